// The WEM2 and WEM3 settings as rows of integers, for data-driven tests, and what the shared
// model checks know of both.
#pragma once

#include "model_check.h"
#include "wem.h"

// The ten settings in declaration order: colour space, deep colour, RGB range, standard,
// HDMI/DVI, frame rate, scaling, SD format, HDMI audio, analog pair.
const Values kWemFactory(10, 0);

template <const WemModelRow& R>
Values Read(const CWemModel<R>& m) {
    return {m.GetOutputVideoFormat(), m.GetOutputDeepColor(), m.GetOutputColorRange(),
            m.GetOutputFormat(),      m.GetOutputVideoMode(), m.GetOutputFrameRate(),
            m.GetOutputScaling(),     m.GetOutputSDFormat(),  m.GetHDMIAudio(),
            m.GetAnalogAudio()};
}

template <const WemModelRow& R>
void Apply(CWemModel<R>& m, const Values& v) {
    using S = WemSettings;
    m.SetOutputVideoFormat(S::OutputVideoFormat(v[0]));
    m.SetOutputDeepColor(S::OutputVideoDeepColor(v[1]));
    m.SetOutputColorRange(S::OutputVideoColorRange(v[2]));
    m.SetOutputFormat(S::OutputFormat(v[3]));
    m.SetOutputVideoMode(S::OutputMode(v[4]));
    m.SetOutputFrameRate(S::OutputFrameRate(v[5]));
    m.SetOutputScaling(S::OutputScaling(v[6]));
    m.SetOutputSDFormat(S::OutputSDFormat(v[7]));
    m.SetHDMIAudio(S::OutputHDMIAudioChannels(v[8]));
    m.SetAnalogAudio(S::OutputAnalogAudio(v[9]));
}

const QStringList kWemPresetKeys = {"_outputVideoFormat",       "_outputVideoDeepColor",
                                    "_outputVideoColorRange",   "_outputFormat",
                                    "_outputVideoMode",         "_outputFrameRate",
                                    "_outputScaling",           "_outputSDFormat",
                                    "_outputHDMIAudioChannels", "_outputAnalogAudio"};

const ModelFacts<CWem2> kWem2{2, "WEM2", kWemFactory, "00 00 00 00", kWemPresetKeys};
const ModelFacts<CWem3> kWem3{22, "WEM3", kWemFactory, "00 00 00 00 00", kWemPresetKeys};
