// What the settings rows of the single-SDI-input converters (VOG-PLUS, VOG-FIBR, JV-T-SDI)
// share: the model with its stored values in reach, the settings stored one by one, and the
// 32-byte block with the audio pairs in order.
#pragma once

#include "model_check.h"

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

// The preset keys every model of the line saves first: input format, bit depth, colour, RGB
// range, link mode; output format, bit depth, RGB range, mode; video source; 2K crop, dither;
// audio offset, channel group, SDI source, output channels.
inline const QStringList kSingleSdiKeys = {
    "_inputVideoFormat",    "_inputVideoBitDepth",      "_inputVideoColor",
    "_inputVideoRGBRange",  "_inputLinkMode",           "_outputVideoFormat",
    "_outputVideoBitDepth", "_outputVideoRGBRange",     "_outputVideoMode",
    "_videoSource",         "_outputVideo2K",           "_outputVideoDitherMode",
    "_outputAudioDelay",    "_inputAudioChannelSource", "_inputAudioSDISource",
    "_outputAudioChannels"};

// The keys of the delayed pairs 1-4 and the pairs 1-4, which every model saves last.
inline const QStringList kSingleSdiPairKeys = {
    "_delayedAudIn1ChPair", "_delayedAudIn2ChPair", "_delayedAudIn3ChPair", "_delayedAudIn4ChPair",
    "_audIn1ChPair",        "_audIn2ChPair",        "_audIn3ChPair",        "_audIn4ChPair"};

// Stores every value without writing, as the setters and a preset would give them.
template <class M>
void Apply(Probe<M>& m, const Values& v) {
    for (int i = 0; i < v.size(); ++i)
        m.Store(i, v[i], false);
}

// The block as hex text: byte 7 = 80, bytes 27 and 28 = E4 (pairs 1-4 in order), then the
// model's own factory bytes, then the given bytes changed.
inline QString SingleSdiBlock(std::initializer_list<std::pair<int, int>> factory,
                              std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray block(32, '\0');
    block[7] = char(0x80);
    block[27] = char(0xE4);
    block[28] = char(0xE4);
    for (const auto& list : {factory, bytes})
        for (const auto& [index, value] : list)
            block[index] = char(value);
    return Hex(block);
}
