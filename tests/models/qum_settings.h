// The QUM and DOVRIN settings as rows of integers, for data-driven tests, and what the shared
// model checks know of both.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "qum.h"

// The thirteen settings in declaration order: output format, 3:2 pulldown, genlock, up-,
// down- and aspect conversion, HDMI protocol, colour space, colour range, analog pair, HDMI
// audio, loss of input, mute delay.
enum QumSetting {
    kQumFormat,
    kQumPulldown,
    kQumGenlock,
    kQumUp,
    kQumDown,
    kQumAspect,
    kQumProtocol,
    kQumSpace,
    kQumRange,
    kQumAnalog,
    kQumHdmiAudio,
    kQumLoss,
    kQumDelay,
};
const Values kQumFactory = {3, 0, 3, 2, 1, 5, 0, 0, 0, 0, 0, 0, 0};

inline Values Read(const CQumBlock& m) {
    return {m.GetVideoOutputFormatMode(),
            int(m.GetVideoOutputAdd3_2Pulldown()),
            m.GetGenlockMode(),
            m.GetUpconvertMode(),
            m.GetDownconvertMode(),
            m.GetAspectConvertMode(),
            m.GetHdmiProtocol(),
            m.GetHdmiColorSpace(),
            m.GetHdmiColorRange(),
            m.GetAnalogAudio(),
            m.GetHDMIAudio(),
            m.GetLossOfInputMode(),
            m.GetOutputAudioDelay()};
}

inline void Apply(CQumBlock& m, const Values& v) {
    using B = CQumBlock;
    m.SetVideoOutputFormatSelect(B::VidOutFormatMode(v[kQumFormat]));
    m.SetVideoOutputAdd3_2Pulldown(v[kQumPulldown] != 0);
    m.SetGenlockMode(B::GenlockMode(v[kQumGenlock]));
    m.SetUpconvertMode(B::UpconvertMode(v[kQumUp]));
    m.SetDownconvertMode(B::DownconvertMode(v[kQumDown]));
    m.SetAspectConvertMode(B::AspectConvertMode(v[kQumAspect]));
    m.SetHdmiProtocol(B::HdmiProtocolMode(v[kQumProtocol]));
    m.SetHdmiColorSpace(B::HdmiColorSpaceMode(v[kQumSpace]));
    m.SetHdmiColorRange(B::HdmiColorRangeMode(v[kQumRange]));
    m.SetAnalogAudio(B::AnalogAudioOutMode(v[kQumAnalog]));
    m.SetHDMIAudio(B::HdmiAudioOutMode(v[kQumHdmiAudio]));
    m.SetLossOfInputMode(B::LossOfInputMode(v[kQumLoss]));
    m.SetOutputAudioDelay(v[kQumDelay]);
}

// The thirteen keys, in Values order.
inline const QStringList kQumKeys = {"_vidOutFormat",    "_add32Pulldown",   "_genlockMode",
                                     "_upconvertMode",   "_downconvertMode", "_aspectConvertMode",
                                     "_hdmiProtocol",    "_hdmiColorSpace",  "_hdmiColorRange",
                                     "_analogAudioOut",  "_hdmiAudioOut",    "_lossOfInputMode",
                                     "_outputAudioDelay"};

const ModelFacts<CQUM> kQum{kModuleQum, "QUM", kQumFactory, "03 00 11 A3 00 00", kQumKeys};
const ModelFacts<CDovrin> kDovrin{kModuleDovrin, "DOVRIN", kQumFactory, "03 00 11 A3 00 00",
                                  kQumKeys};
