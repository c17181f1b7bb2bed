// The PYX-4K settings as rows of integers, for data-driven tests of the model and its status
// display.
#pragma once

#include "model_check.h"
#include "pyx4k.h"

// The sixteen settings in declaration order: input RGB range, output colour space, output RGB
// range, 3G level, 2K pad/crop, DA, PsF, link format, genlock, mapping, audio SRC, audio
// embedding, frame-rate converter, EDID YCbCr, EDID audio channels, EDID format.
inline const Values kPyx4kFactory(16, 0);

inline Values Read(const CPyx4k& m) {
    return {m.GetInputRGBRange(),
            m.GetOutputColorSpace(),
            m.GetOutputRGBRange(),
            m.GetOutput3GSDIMode(),
            m.GetOutput2kCenterCut(),
            m.GetOutputDaFunction(),
            m.GetOutputEnablePtoPsF(),
            m.GetOutputLFR(),
            m.GetGenlock(),
            m.GetOutputMapping(),
            m.GetAudioSRC(),
            m.GetAudioEmbedToSDI(),
            m.GetFRC(),
            m.GetEDIDSampStr(),
            m.GetEDIDMaxAudioChannel(),
            m.GetEDIDFormat()};
}

inline void Apply(CPyx4k& m, const Values& v) {
    m.SetInputRGBRange(CPyx4k::RGBRange(v[0]));
    m.SetOutputColorSpace(CPyx4k::ColorSpace(v[1]));
    m.SetOutputRGBRange(CPyx4k::RGBRange(v[2]));
    m.SetOutput3GSDIMode(CPyx4k::Output3GSDIMode(v[3]));
    m.SetOutput2kCenterCut(CPyx4k::Output2kCenterCut(v[4]));
    m.SetOutputDaFunction(CPyx4k::OutputDaFunction(v[5]));
    m.SetOutputEnablePtoPsF(CPyx4k::OutputEnablePtoPsF(v[6]));
    m.SetOutputLFR(CPyx4k::OutputLFR(v[7]));
    m.SetGenlock(CPyx4k::Genlock(v[8]));
    m.SetOutputMapping(CPyx4k::OutputMapping(v[9]));
    m.SetAudioSRC(CPyx4k::AudioSRC(v[10]));
    m.SetAudioEmbedToSDI(CPyx4k::AudioEmbedToSDI(v[11]));
    m.SetFRC(CPyx4k::FrameRateConverter(v[12]));
    m.SetEDIDSampStr(CPyx4k::EDIDSampStr(v[13]));
    m.SetEDIDMaxAudioChannel(CPyx4k::EDIDMaxAudioChannel(v[14]));
    m.SetEDIDFormat(CPyx4k::EDIDFormat(v[15]), true);
}
