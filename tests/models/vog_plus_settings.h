// The VOG-PLUS and VOG-FIBR settings as rows of integers, for data-driven tests, and what the
// shared model checks know of the model.
#pragma once

#include "model_check.h"
#include "module_ids.h"
#include "vog_plus.h"

#include <initializer_list>
#include <utility>

// The model with its stored values in reach, for the settings that have no accessor.
template <class M>
class Probe : public M {
public:
    using M::M;
    using M::Store;
    using M::Value;
};
using VogPlus = Probe<CVogPlus>;

// The 25 settings in Save order: input format, bit depth, colour, RGB range, link mode; output
// format, bit depth, RGB range, mode; video source; 2K crop, dither; audio offset, channel
// group, SDI source, output channels, analog pair; delayed pairs 1-4; pairs 1-4.
enum : int { kLinkMode = 4, kVideoSource = 9, kDither = 11, kDelay = 12, kPairs = 17 };
const Values kVogPlusFactory = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 2, 0, 0, 1, 2, 3, 0, 1, 2, 3};

// The block as hex text: the factory block (byte 7 = 80, bytes 27 and 28 = E4) with the given
// bytes changed.
inline QString VogPlusBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray block(32, '\0');
    block[7] = char(0x80);
    block[27] = char(0xE4);
    block[28] = char(0xE4);
    for (const auto& [index, value] : bytes)
        block[index] = char(value);
    return Hex(block);
}

template <class M>
Values Read(const Probe<M>& m) {
    Values v = {m.GetInputVideoFormat(),    m.GetInputBitDepth(),
                m.GetInputColor(),          m.GetInputRGBRange(),
                m.GetInputLinkMode(),       m.GetOutputVideoFormat(),
                m.GetOutputBitDepth(),      m.GetOutputRGBRange(),
                m.GetOutputVideoMode(),     m.Value(kVideoSource),
                m.GetOutputVideo2K(),       int(m.GetOutputVideoDitherMode()),
                m.GetOutputAudioDelay(),    m.GetInputAudioChannelSource(),
                m.GetInputAudioSDISource(), m.GetOutputAudioChannels(),
                m.GetAnalogAudioSelect()};
    for (int i = kPairs; i < kPairs + 8; ++i)
        v << m.Value(i);
    return v;
}

// Stores every value without writing, as the setters and a preset would give them.
template <class M>
void Apply(Probe<M>& m, const Values& v) {
    for (int i = 0; i < v.size(); ++i)
        m.Store(i, v[i], false);
}

const ModelFacts<VogPlus> kVogPlus{kModuleVogPlus,
                                   "VOG-PLUS",
                                   kVogPlusFactory,
                                   VogPlusBlock(),
                                   {"_inputVideoFormat",    "_inputVideoBitDepth",
                                    "_inputVideoColor",     "_inputVideoRGBRange",
                                    "_inputLinkMode",       "_outputVideoFormat",
                                    "_outputVideoBitDepth", "_outputVideoRGBRange",
                                    "_outputVideoMode",     "_videoSource",
                                    "_outputVideo2K",       "_outputVideoDitherMode",
                                    "_outputAudioDelay",    "_inputAudioChannelSource",
                                    "_inputAudioSDISource", "_outputAudioChannels",
                                    "_analogAudioSelect",   "_delayedAudIn1ChPair",
                                    "_delayedAudIn2ChPair", "_delayedAudIn3ChPair",
                                    "_delayedAudIn4ChPair", "_audIn1ChPair",
                                    "_audIn2ChPair",        "_audIn3ChPair",
                                    "_audIn4ChPair"}};
