// The TOVO settings that presets hold, as rows of integers, for data-driven tests, and what the
// shared model checks know of the model.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "tovo.h"

// The seven keyed settings in Save order: input mapping, input video source, output mapping,
// DA function, physical link, 3G level, frame-rate conversion. The six others have no key.
const Values kTovoFactory = {0, 0, 0, 0, 0, 0, 0};

// A ten-byte block from its bytes of addresses 4, 5, 8 and 9; the rest 0.
inline QString TovoBlock(const QString& a4, const QString& a5, const QString& a8,
                         const QString& a9) {
    return QString("00 %1 %2 00 00 %3 %4 00 00 00").arg(a4, a5, a8, a9);
}

inline Values Read(const CTOVO& m) {
    return {m.GetInCtrl2SI(), m.GetInCtrlVidSrc(),           m.GetOutCtrl2SI(),
            m.GetOutCtrlDA(), m.GetOutCtrlSdiPhysicalLink(), m.GetOutCtrlSdi3GLevel(),
            m.GetFRC()};
}

inline void Apply(CTOVO& m, const Values& v) {
    m.SetInCtrl2SI(CTOVO::InCtrl2SI(v[0]), false);
    m.SetInCtrlVidSrc(CTOVO::InCtrlVidSrc(v[1]), false);
    m.SetOutCtrl2SI(CTOVO::OutCtrl2SI(v[2]), false);
    m.SetOutCtrlDA(CTOVO::OutCtrlDA(v[3]), false);
    m.SetOutCtrlSdiPhysicalLink(CTOVO::OutCtrlSdiPhysicalLink(v[4]), false);
    m.SetOutCtrlSdi3GLevel(CTOVO::OutCtrlSdi3GLevel(v[5]), false);
    m.SetFRC(CTOVO::FrameRateConverter(v[6]), false);
}

const ModelFacts<CTOVO> kTovo{kModuleTovo,
                              "TOVO",
                              kTovoFactory,
                              TovoBlock("00", "00", "00", "00"),
                              {"_inCtrl2SI", "_inCtrlVidSrc", "_outCtrl2SI", "_outCtrlDA",
                               "_outCtrlPhysLink", "_outCtrl3GLvl", "_frc"}};
