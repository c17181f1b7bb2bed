// The ZUDERA-R settings as rows of integers, for data-driven tests of the model and its status
// display.
#pragma once

#include "mird_rx_sdi.h"
#include "model_check.h"

// The seventeen settings presets hold, in their order: input range, output range, output
// colour space, PsF, mapping, genlock, DA, UHD link format, UHD down-conversion, 3G level,
// mutes of pairs 4 to 1, sample-rate conversion, embedding, audio insertion. The 1080p HFR
// mode, which presets do not hold, has tests of its own.
inline const Values kMirdRxSdiFactory(17, 0);

inline Values Read(const CMirdRxSdi& m) {
    return {m.GetInputRGBRange(),      m.GetOutputRGBRange(), m.GetOutputColorSpace(),
            m.GetOutputEnablePtoPsF(), m.GetOutputMapping(),  m.GetGenlock(),
            m.GetOutputDaFunction(),   m.GetOutputLFR(),      m.GetOutputDownconvert(),
            m.GetOutput3GSDIMode(),    m.GetAudioPairMute(4), m.GetAudioPairMute(3),
            m.GetAudioPairMute(2),     m.GetAudioMute12(),    m.GetAudioSRC(),
            m.GetAudioEmbedToSDI(),    m.GetAudioSuppress()};
}

inline void Apply(CMirdRxSdi& m, const Values& v) {
    m.SetInputRGBRange(CMirdRxSdi::RGBRange(v[0]));
    m.SetOutputRGBRange(CMirdRxSdi::RGBRange(v[1]));
    m.SetOutputColorSpace(CMirdRxSdi::ColorSpace(v[2]));
    m.SetOutputEnablePtoPsF(CMirdRxSdi::OutputEnablePtoPsF(v[3]));
    m.SetOutputMapping(CMirdRxSdi::OutputMapping(v[4]));
    m.SetGenlock(CMirdRxSdi::Genlock(v[5]));
    m.SetOutputDaFunction(CMirdRxSdi::OutputDaFunction(v[6]));
    m.SetOutputLFR(CMirdRxSdi::OutputLFR(v[7]));
    m.SetOutputDownconvert(CMirdRxSdi::OutputDownconvert(v[8]));
    m.SetOutput3GSDIMode(CMirdRxSdi::Output3GSDIMode(v[9]));
    m.SetAudioPairMute(4, v[10]);
    m.SetAudioPairMute(3, v[11]);
    m.SetAudioPairMute(2, v[12]);
    m.SetAudioMute12(CMirdRxSdi::AudioMutePair(v[13]));
    m.SetAudioSRC(v[14]);
    m.SetAudioEmbedToSDI(CMirdRxSdi::AudioEmbedToSDI(v[15]));
    m.SetAudioSuppress(CMirdRxSdi::AudioSuppress(v[16]));
}
