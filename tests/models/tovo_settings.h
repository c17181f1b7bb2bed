// The settings of the thirteen-setting TOVO-family models (TOVO, TOVOFull) as rows of integers,
// for data-driven tests, and what the shared model checks know of each model.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "tovo.h"
#include "tovo_full.h"

// The seven keyed settings in Save order: input mapping, input video source, output mapping,
// DA function, physical link, 3G level, frame-rate conversion. The six others have no key.
const Values kTovoFactory = {0, 0, 0, 0, 0, 0, 0};

// A ten-byte block from its bytes of addresses 4, 5, 8 and 9; the rest 0.
inline QString TovoBlock(const QString& a4, const QString& a5, const QString& a8,
                         const QString& a9) {
    return QString("00 %1 %2 00 00 %3 %4 00 00 00").arg(a4, a5, a8, a9);
}

inline Values Read(const CTovoThirteen& m) {
    return {m.GetInCtrl2SI(), m.GetInCtrlVidSrc(),           m.GetOutCtrl2SI(),
            m.GetOutCtrlDA(), m.GetOutCtrlSdiPhysicalLink(), m.GetOutCtrlSdi3GLevel(),
            m.GetFRC()};
}

inline void Apply(CTovoThirteen& m, const Values& v) {
    using M = CTovoThirteen;
    m.SetInCtrl2SI(M::InCtrl2SI(v[0]), false);
    m.SetInCtrlVidSrc(M::InCtrlVidSrc(v[1]), false);
    m.SetOutCtrl2SI(M::OutCtrl2SI(v[2]), false);
    m.SetOutCtrlDA(M::OutCtrlDA(v[3]), false);
    m.SetOutCtrlSdiPhysicalLink(M::OutCtrlSdiPhysicalLink(v[4]), false);
    m.SetOutCtrlSdi3GLevel(M::OutCtrlSdi3GLevel(v[5]), false);
    m.SetFRC(M::FrameRateConverter(v[6]), false);
}

// All thirteen settings in table order: input mapping, source, bit depth, colour, scan; output
// mapping, DA, link, 3G level, colour, bit depth, PsF; frame-rate conversion.
inline void ApplyAll(CTovoThirteen& m, const Values& v) {
    using M = CTovoThirteen;
    m.SetInCtrl2SI(M::InCtrl2SI(v[0]), false);
    m.SetInCtrlVidSrc(M::InCtrlVidSrc(v[1]), false);
    m.SetInCtrlBitDepth(M::InCtrlBitDepth(v[2]), false);
    m.SetInCtrlSampStr(M::InCtrlSampStr(v[3]), false);
    m.SetInCtrlScan(M::InCtrlScan(v[4]), false);
    m.SetOutCtrl2SI(M::OutCtrl2SI(v[5]), false);
    m.SetOutCtrlDA(M::OutCtrlDA(v[6]), false);
    m.SetOutCtrlSdiPhysicalLink(M::OutCtrlSdiPhysicalLink(v[7]), false);
    m.SetOutCtrlSdi3GLevel(M::OutCtrlSdi3GLevel(v[8]), false);
    m.SetOutCtrlSampStr(M::OutCtrlSampStr(v[9]), false);
    m.SetOutCtrlBitDepth(M::OutCtrlBitDepth(v[10]), false);
    m.SetOutCtrlScan(M::OutCtrlScan(v[11]), false);
    m.SetFRC(M::FrameRateConverter(v[12]), false);
}

inline Values ReadAll(const CTovoThirteen& m) {
    return {m.GetInCtrl2SI(),
            m.GetInCtrlVidSrc(),
            m.GetInCtrlBitDepth(),
            m.GetInCtrlSampStr(),
            m.GetInCtrlScan(),
            m.GetOutCtrl2SI(),
            m.GetOutCtrlDA(),
            m.GetOutCtrlSdiPhysicalLink(),
            m.GetOutCtrlSdi3GLevel(),
            m.GetOutCtrlSampStr(),
            m.GetOutCtrlBitDepth(),
            m.GetOutCtrlScan(),
            m.GetFRC()};
}

const ModelFacts<CTOVO> kTovo{kModuleTovo,
                              "TOVO",
                              kTovoFactory,
                              TovoBlock("00", "00", "00", "00"),
                              {"_inCtrl2SI", "_inCtrlVidSrc", "_outCtrl2SI", "_outCtrlDA",
                               "_outCtrlPhysLink", "_outCtrl3GLvl", "_frc"}};

const ModelFacts<CTOVOFull> kTovoFull{kModuleTovoFull, "TOVOF", kTovoFactory,
                                      TovoBlock("00", "00", "00", "00"), kTovo.presetKeys};
