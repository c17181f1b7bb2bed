// The KAVELO settings as rows of integers, for data-driven tests, and what the shared model
// checks know of it.
#pragma once

#include "kavelo.h"
#include "model_check.h"
#include "module_ids.h"

#include <initializer_list>
#include <utility>

// The model with its stored values in reach, for the settings that have no accessor.
class Kavelo : public CKavelo {
public:
    using CKavelo::CKavelo;
    using CKavelo::Store;
    using CKavelo::Value;
};

// The 32 settings presets hold, in Save order: input scan, bit depth, colour, RGB range; 3D LUT
// on, bank; 1D LUT on, bank; HDMI bit depth, RGB range, mode; video source; 2K crop; SDI RGB
// range, PsF, pass-through, 3G level; audio offset, channel group, SDI source, output channels,
// analog pair; delayed pairs 1-4; pairs 1-4; LUT input and output range. Then the two module
// fields of address 8, which presets do not hold.
enum : int { kKaveloDelay = 17, kKaveloPairs = 22, kKaveloLutIn = 30, kKaveloAddr8 = 32 };
const Values kKaveloFactory = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, 2, 0, 0, 1, 2, 3, 0, 1, 2, 3, 1, 1};

// The factory block 00 02 00 00 20 00 00 80 00 00 E4 E4 and 20 bytes 00, with the given bytes
// changed, as hex.
inline QString KaveloBlock(std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray block = QByteArray::fromHex("000200002000008000"
                                           "00E4E4") +
                       QByteArray(20, '\0');
    for (const auto& [index, value] : bytes)
        block[index] = char(value);
    return Hex(block);
}

inline Values Read(const Kavelo& m) {
    Values v;
    for (int i = 0; i < kKaveloAddr8; ++i)
        v << m.Value(i);
    return v;
}

// Stores every value without writing, as the setters and a preset would give them.
inline void Apply(Kavelo& m, const Values& v) {
    for (int i = 0; i < v.size(); ++i)
        m.Store(i, v[i], false);
}

const ModelFacts<Kavelo> kKavelo{kModuleKavelo,
                                 "KAVELO",
                                 kKaveloFactory,
                                 KaveloBlock(),
                                 {"_inputVideoFormat",
                                  "_inputVideoBitDepth",
                                  "_inputVideoColor",
                                  "_inputVideoRGBRange",
                                  "_enable3DLut",
                                  "_lut3dBankSelect",
                                  "_enable1DLut",
                                  "_lut1dBankSelect",
                                  "_outputVideoBitDepth",
                                  "_outputVideoRGBRange",
                                  "_outputVideoMode",
                                  "_videoSource",
                                  "_outputVideo2K",
                                  "_sdiOutputVideoRGBRange",
                                  "_sdiOutPsFMode",
                                  "_sdiOutPassThrough",
                                  "_sdiOut3GLevelB",
                                  "_outputAudioDelay",
                                  "_inputAudioChannelSource",
                                  "_inputAudioSDISource",
                                  "_outputAudioChannels",
                                  "_analogAudioSelect",
                                  "_delayedAudIn1ChPair",
                                  "_delayedAudIn2ChPair",
                                  "_delayedAudIn3ChPair",
                                  "_delayedAudIn4ChPair",
                                  "_audIn1ChPair",
                                  "_audIn2ChPair",
                                  "_audIn3ChPair",
                                  "_audIn4ChPair",
                                  "_lutInputColorRange",
                                  "_lutOutputColorRange"}};
