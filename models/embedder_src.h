// The AES embedders' sample-rate converter of one input pair as a setting: its auto and off
// bits in the block's rate-converter byte.
#pragma once

#include "setting_field.h"

// The converter's modes as every AES embedder numbers them.
enum EmbedderSrcMode : int { kEmbedderSrcAuto = 0, kEmbedderSrcOn = 1, kEmbedderSrcOff = 2 };

// A pair's converter as its auto and off bits (auto at value bit 1, off at bit 0): Auto both
// set, Off the off bit alone, On and any other value neither. Read back, a set auto bit is Auto
// whatever the off bit; else the off bit tells Off from On.
inline constexpr BitPattern kEmbedderSrcPatterns[] = {
    {kEmbedderSrcAuto, 0b11, 0b10},
    {kEmbedderSrcOff, 0b01, 0b01},
};
inline constexpr BitPatterns kEmbedderSrcCoding =
    Patterns(kEmbedderSrcPatterns, {kEmbedderSrcOn, 0b00, 0});

// The converter of pair 0 to 3 in block byte: its auto bit at bit 4 + pair, its off bit at bit
// pair; Auto from the factory.
constexpr SettingField EmbedderSrcRow(const char* key, int byte, int pair) {
    return {
        key, kEmbedderSrcAuto,   {{byte, 4 + pair, 1, 1}, {byte, pair, 1, 0}}, BitCoding::kPattern,
        0,   &kEmbedderSrcCoding};
}
