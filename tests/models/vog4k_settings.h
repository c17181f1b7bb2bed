// The VOG-4K settings as rows of integers, for data-driven tests, and what the shared model
// checks know of it.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "vog4k.h"
#include "vog4k_line_settings.h"

#include <initializer_list>
#include <utility>

// The 25 settings presets hold, in Save order: input scan, bit depth, colour, RGB range, link
// mode, mapping; output colour, bit depth, RGB range, mode; video source, 2K crop, dither, UHD
// frame sampling, audio offset, audio channel group, audio SDI input, output audio channels;
// max, min mastering luminance, MaxCLL, MaxFALL; HDR mode, colorimetry, EOTF.
const Values kVog4kFactory = {0, 0, 0, 0, 0, 0,    0, 0,    0,   0, 0, 0, 0,
                              0, 0, 0, 0, 0, 1000, 5, 1000, 400, 0, 0, 0};

// The factory block, configuration addresses 3 to 44.
const QByteArray kVog4kFactoryBlock = QByteArray(16, '\0') + Vog4kLineFactoryTail();

// The factory block with the given configuration addresses holding the given bytes, as hex.
inline QString Vog4kBlock(std::initializer_list<std::pair<int, int>> addressBytes) {
    return Vog4kLineBlock(kVog4kFactoryBlock, addressBytes);
}

inline Values Read(const CVog4k& m) {
    Values v{m.GetInputVideoFormat(),
             m.GetInputBitDepth(),
             m.GetInputColor(),
             m.GetInputRGBRange(),
             m.GetInputLinkMode(),
             m.GetInputMapping(),
             m.GetOutputVideoFormat(),
             m.GetOutputBitDepth(),
             m.GetOutputRGBRange(),
             m.GetOutputVideoMode(),
             m.GetInputVideoSource(),
             m.GetOutputVideo2K(),
             int(m.GetOutputVideoDitherMode()),
             m.GetOutputUHDFrameSpec(),
             m.GetOutputAudioDelay(),
             m.GetInputAudioChannelSource(),
             m.GetInputAudioSDISource(),
             m.GetOutputAudioChannels()};
    v += Vog4kLineHdrValues(m);
    return v;
}

inline void Apply(CVog4k& m, const Values& v) {
    m.SetInputVideoFormat(CVog4k::InputVideoFormat(v[0]));
    m.SetInputBitDepth(CVog4k::InputVideoBitDepth(v[1]));
    m.SetInputColor(CVog4k::InputVideoColor(v[2]));
    m.SetInputRGBRange(CVog4k::InputRGBRange(v[3]));
    m.SetInputLinkMode(CVog4k::InputLinkMode(v[4]));
    m.SetInputMapping(CVog4k::InputMapping(v[5]));
    m.SetOutputVideoFormat(CVog4k::OutputVideoFormat(v[6]));
    m.SetOutputBitDepth(CVog4k::OutputVideoBitDepth(v[7]));
    m.SetOutputRGBRange(CVog4k::OutputVideoRGBRange(v[8]));
    m.SetOutputVideoMode(CVog4k::OutputMode(v[9]));
    m.SetInputVideoSource(CVog4k::VideoSource4K(v[10]));
    m.SetOutputVideo2K(CVog4k::Output2K(v[11]));
    m.SetOutputVideoDitherMode(v[12] != 0);
    m.SetOutputUHDFrameSpec(CVog4k::OutputUHDFrameSpec(v[13]));
    m.SetOutputAudioDelay(v[14]);
    m.SetInputAudioChannelSource(CVog4k::InputAudioChannelSource(v[15]));
    m.SetInputAudioSDISource(CVog4k::InputAudioSDISource(v[16]));
    m.SetOutputAudioChannels(CVog4k::OutputAudioChannels(v[17]));
    ApplyVog4kLineHdr(m, v, 18);
}

const ModelFacts<CVog4k> kVog4k{
    kModuleVog4k,
    "VOG-4K",
    kVog4kFactory,
    Hex(kVog4kFactoryBlock),
    QStringList{"_inputVideoFormat", "_inputVideoBitDepth", "_inputVideoColor",
                "_inputVideoRGBRange", "_inputLinkMode", "_inputMapping", "_outputVideoFormat",
                "_outputVideoBitDepth", "_outputVideoRGBRange", "_outputVideoMode", "_videoSource",
                "_outputVideo2K", "_outputVideoDitherMode", "_outputUHDFrameSpec",
                "_outputAudioDelay", "_inputAudioChannelSource", "_inputAudioSDISource",
                "_outputAudioChannels"} +
        kVog4kLineHdrKeys,
    kVog4kLineGamutKeys};
