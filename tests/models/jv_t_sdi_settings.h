// The JV-T-SDI settings as rows of integers, for data-driven tests of the model and its status
// display, and what the shared model checks know of the model.
#pragma once

#include "jv_t_sdi.h"
#include "model_check.h"
#include "module_ids.h"

#include <initializer_list>
#include <utility>

// The model with its stored values in reach, for the settings that have no accessor.
class JvTSdi : public CJvTSdi {
public:
    using CJvTSdi::CJvTSdi;
    using CJvTSdi::Store;
    using CJvTSdi::Value;
};

// The 24 settings in Save order: input format, bit depth, colour, RGB range, link mode; output
// format, bit depth, RGB range, video mode; video source; 2K crop, dither; audio offset,
// channel group, SDI source, output channels; delayed pairs 1-4; pairs 1-4.
enum : int { kLinkMode = 4, kVideoMode = 8, kVideoSource = 9, kDither = 11, kDelay = 12 };
enum : int { kPairs = 16 };
inline const Values kFactory = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                0, 0, 0, 2, 0, 1, 2, 3, 0, 1, 2, 3};

// The factory block (byte 3 = 01, byte 7 = 80, bytes 27 and 28 = E4) with the given bytes
// changed.
inline QString JvTSdiBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray block(32, '\0');
    block[3] = char(0x01);
    block[7] = char(0x80);
    block[27] = char(0xE4);
    block[28] = char(0xE4);
    for (const auto& [index, value] : bytes)
        block[index] = char(value);
    return Hex(block);
}

inline const ModelFacts<JvTSdi> kJvTSdi{kModuleJvTSdi,
                                        "JV-T-SDI",
                                        kFactory,
                                        JvTSdiBlock(),
                                        {"_inputVideoFormat",    "_inputVideoBitDepth",
                                         "_inputVideoColor",     "_inputVideoRGBRange",
                                         "_inputLinkMode",       "_outputVideoFormat",
                                         "_outputVideoBitDepth", "_outputVideoRGBRange",
                                         "_outputVideoMode",     "_videoSource",
                                         "_outputVideo2K",       "_outputVideoDitherMode",
                                         "_outputAudioDelay",    "_inputAudioChannelSource",
                                         "_inputAudioSDISource", "_outputAudioChannels",
                                         "_delayedAudIn1ChPair", "_delayedAudIn2ChPair",
                                         "_delayedAudIn3ChPair", "_delayedAudIn4ChPair",
                                         "_audIn1ChPair",        "_audIn2ChPair",
                                         "_audIn3ChPair",        "_audIn4ChPair"}};

inline Values Read(const JvTSdi& m) {
    Values v = {m.GetInputVideoFormat(),    m.GetInputBitDepth(),
                m.GetInputColor(),          m.GetInputRGBRange(),
                m.GetInputLinkMode(),       m.GetOutputVideoFormat(),
                m.GetOutputBitDepth(),      m.GetOutputRGBRange(),
                m.Value(kVideoMode),        m.Value(kVideoSource),
                m.GetOutputVideo2K(),       int(m.GetOutputVideoDitherMode()),
                m.GetOutputAudioDelay(),    m.GetInputAudioChannelSource(),
                m.GetInputAudioSDISource(), m.GetOutputAudioChannels()};
    for (int i = kPairs; i < kPairs + 8; ++i)
        v << m.Value(i);
    return v;
}

// Stores every value without writing, as the setters and a preset would give them.
inline void Apply(JvTSdi& m, const Values& v) {
    for (int i = 0; i < v.size(); ++i)
        m.Store(i, v[i], false);
}
