// The SARN settings that presets hold, as rows of integers, for data-driven tests, and what the
// shared model checks know of the model.
#pragma once

#include "sarn.h"
#include "tovo_settings.h"

// The six keyed settings in Save order: input mapping, input video source, output mapping, DA
// function, physical link, 3G level. The four colour and bit-depth settings have no key.
const Values kSarnFactory = {0, 0, 0, 0, 0, 0};

inline Values Read(const CSARN& m) {
    return {m.GetInCtrl2SI(), m.GetInCtrlVidSrc(),           m.GetOutCtrl2SI(),
            m.GetOutCtrlDA(), m.GetOutCtrlSdiPhysicalLink(), m.GetOutCtrlSdi3GLevel()};
}

inline void Apply(CSARN& m, const Values& v) {
    m.SetInCtrl2SI(CSARN::InCtrl2SI(v[0]), false);
    m.SetInCtrlVidSrc(CSARN::InCtrlVidSrc(v[1]), false);
    m.SetOutCtrl2SI(CSARN::OutCtrl2SI(v[2]), false);
    m.SetOutCtrlDA(CSARN::OutCtrlDA(v[3]), false);
    m.SetOutCtrlSdiPhysicalLink(CSARN::OutCtrlSdiPhysicalLink(v[4]), false);
    m.SetOutCtrlSdi3GLevel(CSARN::OutCtrlSdi3GLevel(v[5]), false);
}

const ModelFacts<CSARN> kSarn{kModuleSarn,
                              "SARN",
                              kSarnFactory,
                              TovoBlock("00", "00", "00", "00"),
                              {"_inCtrl2SI", "_inCtrlVidSrc", "_outCtrl2SI", "_outCtrlDA",
                               "_outCtrlPhysLink", "_outCtrl3GLvl"}};
