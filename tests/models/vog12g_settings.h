// The VOG-12G settings as rows of integers, for data-driven tests, and what the shared model
// checks know of it.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "vog12g.h"
#include "vog4k_line_settings.h"

#include <initializer_list>
#include <utility>

// The 25 settings presets hold, in Save order: input scan, bit depth, colour, RGB range, link
// mode, switch-over priority, mapping; output colour, bit depth, RGB range, mode; video
// source, 2K crop, UHD frame sampling, audio offset, analog pair, channel group, HDMI channels;
// max, min mastering luminance, MaxCLL, MaxFALL; HDR insertion (1 off, 2 on), colorimetry,
// EOTF.
const Values kVog12GFactory = {0, 0, 0, 0, 0, 0,    0, 0,    0,   0, 0, 0, 0,
                               0, 0, 0, 0, 0, 1000, 5, 1000, 400, 1, 0, 2};

// The factory block, configuration addresses 3 to 44.
const QByteArray kVog12GFactoryBlock =
    QByteArray(13, '\0') + QByteArray::fromHex("400200") + Vog4kLineFactoryTail();

// The factory block with the given configuration addresses holding the given bytes, as hex.
inline QString Vog12GBlock(std::initializer_list<std::pair<int, int>> addressBytes) {
    return Vog4kLineBlock(kVog12GFactoryBlock, addressBytes);
}

inline Values Read(const CVog12G& m) {
    Values v{
        m.GetInputVideoFormat(),     m.GetInputBitDepth(),           m.GetInputColor(),
        m.GetInputRGBRange(),        m.GetInputLinkMode(),           m.GetSwitchOverMode(),
        m.GetInputMapping(),         m.GetOutputVideoColor(),        m.GetOutputBitDepth(),
        m.GetOutputRGBRange(),       m.GetOutputVideoMode(),         m.GetInputVideoSource(),
        m.GetOutputVideo2K(),        m.GetOutputUHDFrameSpec(),      m.GetOutputAudioDelay(),
        m.GetOutputAnalogAudChnls(), m.GetInputAudioChannelSource(), m.GetOutputAudioChannels()};
    v += Vog4kLineHdrValues(m);
    return v;
}

inline void Apply(CVog12G& m, const Values& v) {
    m.SetInputVideoFormat(CVog12G::InputVideoFormat(v[0]));
    m.SetInputBitDepth(CVog12G::InputVideoBitDepth(v[1]));
    m.SetInputColor(CVog12G::InputVideoColor(v[2]));
    m.SetInputRGBRange(CVog12G::InputRGBRange(v[3]));
    m.SetInputLinkMode(CVog12G::InputLinkMode(v[4]));
    m.SetSwitchOverMode(CVog12G::SwitchOverMode(v[5]));
    m.SetInputMapping(CVog12G::InputMapping(v[6]));
    m.SetOutputVideoColor(CVog12G::OutputVideoColor(v[7]));
    m.SetOutputBitDepth(CVog12G::OutputVideoBitDepth(v[8]));
    m.SetOutputRGBRange(CVog12G::OutputVideoRGBRange(v[9]));
    m.SetOutputVideoMode(CVog12G::OutputMode(v[10]));
    m.SetInputVideoSource(CVog12G::VideoSource(v[11]));
    m.SetOutputVideo2K(CVog12G::Output2K(v[12]));
    m.SetOutputUHDFrameSpec(CVog12G::OutputUHDFrameSpec(v[13]));
    m.SetOutputAudioDelay(v[14]);
    m.SetOutputAnalogAudChnls(CVog12G::OutputAnalogAudChnls(v[15]));
    m.SetInputAudioChannelSource(CVog12G::InputAudioChannelSource(v[16]));
    m.SetOutputAudioChannels(CVog12G::OutputAudioChannels(v[17]));
    ApplyVog4kLineHdr(m, v, 18);
}

const ModelFacts<CVog12G> kVog12G{
    kModuleVog12G,
    "VOG-12G",
    kVog12GFactory,
    Hex(kVog12GFactoryBlock),
    QStringList{"_inputVideoFormat", "_inputVideoBitDepth", "_inputVideoColor",
                "_inputVideoRGBRange", "_inputLinkMode", "_switchOverMode", "_inputMapping",
                "_outputVideoColor", "_outputVideoBitDepth", "_outputVideoRGBRange",
                "_outputVideoMode", "_videoSource", "_outputVideo2K", "_outputUHDFrameSpec",
                "_outputAudioDelay", "_outputAnalogAudioChnls", "_inputAudioChannelSrc",
                "_outputAudioChannels"} +
        kVog4kLineHdrKeys,
    kVog4kLineGamutKeys};
