// VOG-4K status display: the status register image decoded into the panel's labels, lamps and
// HDR boxes.
#pragma once

#include "status_text.h"
#include "vog4k_quad_registers.h"

class CVog4k;

// Everything the VOG-4K panel shows of one status refresh, named after its labels: the quad-link
// models', then its own.
struct Vog4kStatus : Vog4kQuadStatus {
    QString outputColorDither; // keeps its colour
    QString imageDither;       // keeps its colour
};

// Decodes status registers 0 to 78 together with the model's settings.
Vog4kStatus DecodeVog4kStatus(const RegisterImage& image, const CVog4k& model);
