// Video-format texts ("1920x1080p59.94  3G-A") of the status codes the converters report.
#pragma once

#include "status_text.h"

#include <QString>

// Format texts from format and frame-rate codes; "?? video" for a rate code outside 1 to 8.
// A 3G signal gets its level ("3G-A", "3G-B") after two blanks.
QString GetSdiVideoFormat_3GQX_QXA(unsigned char format, unsigned char rate, bool is3G, bool levelB,
                                   bool psf);
// Format codes 4 and 6 name the quad size at data-rate codes 4 and 5; the 2K and progressive
// flags change nothing.
QString GetSdiVideoFormat_12GQX_QXA(unsigned char format, unsigned char rate, bool is3G,
                                    unsigned char dataRate, bool is2K, bool levelB,
                                    bool progressive, bool psf);
// The VOG-4K family's input format, from the codes at register base or base + 2 (wrapping at
// 255), and its output format ("00" for an unknown rate); both read the register image.
QString GetVideoInFormatVog4kDerivatives(const RegisterImage& image, unsigned char base, bool is3G,
                                         bool levelB);
QString GetVideoOutFormatVog4kDerivatives(const RegisterImage& image, unsigned char formatReg,
                                          unsigned char rateReg);
// The same output format with each code read as (register & mask) >> shift, for a converter
// whose rate code shares its register with other fields.
QString GetVideoOutFormatVog4kDerivativesShift(const RegisterImage& image, unsigned char formatReg,
                                               unsigned char formatMask, unsigned char formatShift,
                                               unsigned char rateReg, unsigned char rateMask,
                                               unsigned char rateShift);
