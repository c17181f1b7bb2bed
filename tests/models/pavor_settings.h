// The PAVOR settings as rows of integers, for data-driven tests, and what the shared model
// checks know of it.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "pavor.h"
#include "sim_helpers.h"

#include <initializer_list>
#include <utility>

// The 22 settings in Save order: input scan, bit depth, colour, RGB range, link mode, mapping;
// 4K conversion, 2K crop, edge filtering, P2I, SDI passthrough, SDI 3G mode; HDMI colour, bit
// depth, RGB range, mode; video source, dither, audio offset, channel group, audio SDI input,
// HDMI channels.
enum PavorValue : int {
    kPavorLinkMode = 4,
    kPavorEdge = 8,
    kPavorP2I = 9,
    kPavorSource = 16,
    kPavorDither = 17,
    kPavorDelay = 18,
    kPavorGroup = 19,
    kPavorSdi = 20,
};
const Values kPavorFactory = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The factory block, configuration addresses 3 to 17, with the given addresses holding the
// given bytes, as hex.
inline QString PavorBlock(std::initializer_list<std::pair<int, int>> addressBytes = {}) {
    QByteArray block(Cpavor::kBlockLength, '\0');
    block[7 - 3] = char(0x40);
    for (const auto& [address, byte] : addressBytes)
        block[address - 3] = char(byte);
    return Hex(block);
}

inline Values Read(const Cpavor& m) {
    return {m.GetInputVideoFormat(),     m.GetInputBitDepth(),
            m.GetInputColor(),           m.GetInputRGBRange(),
            m.GetInputLinkMode(),        m.GetInputMapping(),
            m.GetOutput4kConvertMode(),  m.GetOutputVideo2K(),
            m.GetEdgeFiltering(),        int(m.GetP2IEnable()),
            m.GetOutputSdiPassthrough(), m.GetOutputSdi3GMode(),
            m.GetOutputVideoFormat(),    m.GetOutputBitDepth(),
            m.GetOutputRGBRange(),       m.GetOutputVideoMode(),
            m.GetInputVideoSource(),     int(m.GetOutputVideoDitherMode()),
            m.GetOutputAudioDelay(),     m.GetInputAudioChannelSource(),
            m.GetInputAudioSDISource(),  m.GetOutputAudioChannels()};
}

inline void Apply(Cpavor& m, const Values& v) {
    m.SetInputVideoFormat(Cpavor::InputVideoFormat(v[0]));
    m.SetInputBitDepth(Cpavor::InputVideoBitDepth(v[1]));
    m.SetInputColor(Cpavor::InputVideoColor(v[2]));
    m.SetInputRGBRange(Cpavor::InputRGBRange(v[3]));
    m.SetInputLinkMode(Cpavor::InputLinkMode(v[4]));
    m.SetInputMapping(Cpavor::InputMapping(v[5]));
    m.SetOutput4kConvertMode(Cpavor::Output4kConvertMode(v[6]));
    m.SetOutputVideo2K(Cpavor::Output2K(v[7]));
    m.SetEdgeFiltering(Cpavor::EdgeFiltering(v[8]));
    m.SetP2IEnable(v[9] != 0);
    m.SetOutputSdiPassthrough(Cpavor::OutputSdiPassthrough(v[10]));
    m.SetOutputSdi3GMode(Cpavor::OutputSdi3GMode(v[11]));
    m.SetOutputVideoFormat(Cpavor::OutputVideoFormat(v[12]));
    m.SetOutputBitDepth(Cpavor::OutputVideoBitDepth(v[13]));
    m.SetOutputRGBRange(Cpavor::OutputVideoRGBRange(v[14]));
    m.SetOutputVideoMode(Cpavor::OutputMode(v[15]));
    m.SetInputVideoSource(Cpavor::VideoSource4K(v[16]));
    m.SetOutputVideoDitherMode(v[17] != 0);
    m.SetOutputAudioDelay(v[18]);
    m.SetInputAudioChannelSource(Cpavor::InputAudioChannelSource(v[19]));
    m.SetInputAudioSDISource(Cpavor::InputAudioSDISource(v[20]));
    m.SetOutputAudioChannels(Cpavor::OutputAudioChannels(v[21]));
}

const ModelFacts<Cpavor> kPavor{kModulePavor,
                                "PAVOR",
                                kPavorFactory,
                                PavorBlock(),
                                {"_inputVideoFormat",     "_inputVideoBitDepth",
                                 "_inputVideoColor",      "_inputVideoRGBRange",
                                 "_inputLinkMode",        "_inputMapping",
                                 "_output4kCvtMode",      "_outputVideo2K",
                                 "_edgeFiltering",        "_p2iEnable",
                                 "_outputSdiPassthrough", "_outputSdi3gMode",
                                 "_outputVideoFormat",    "_outputVideoBitDepth",
                                 "_outputVideoRGBRange",  "_outputVideoMode",
                                 "_videoSource",          "_outputVideoDitherMode",
                                 "_outputAudioDelay",     "_inputAudioChannelSource",
                                 "_inputAudioSDISource",  "_outputAudioChannels"}};
