// The rows of a model's settings table: where each setting's bits lie in its configuration
// block, how its value is coded there, and what presets and the factory reset do with it. The
// code that packs, unpacks, saves and loads by these rows is settings_block.h; models' headers
// need only the rows.
#pragma once

#include "bit_fields.h"

#include <array>
#include <cstddef>

// How a setting's value becomes the bits of its runs.
enum class BitCoding {
    kValue,   // the value's low bits
    kSigned,  // two's complement over the runs' width, read back sign-extended
    kFlagOff, // a flag (0 or 1; any other value loads as 1) whose one bit is set when it is 0
    kIsOne,   // one bit, set exactly when the value is 1
    kFlag,    // a flag (0 or 1; any other value loads as 1) whose one bit is set when it is on
    kPattern, // each value a stated bit pattern (the row's BitPatterns)
};

// One value of a pattern coding: the bits written for it, and the bits that read back as it.
struct BitPattern {
    int value;
    unsigned bits;    // written for the value, each at its value position
    unsigned readAny; // read back as the value when any of these bits is set
};

// A value stored as a bit pattern. Writing gives the value's pattern, and any value no pattern
// names the fallback's bits. Reading tries the patterns in order (their priority): the first
// with a set bit among its readAny gives its value; when none has, the fallback's value.
struct BitPatterns {
    const BitPattern* patterns = nullptr;
    std::size_t count = 0;
    BitPattern fallback{0, 0, 0}; // its readAny is not used
};

template <std::size_t N>
constexpr BitPatterns Patterns(const BitPattern (&patterns)[N], BitPattern fallback) {
    return BitPatterns{patterns, N, fallback};
}

// Row flags (SettingField::flags).
enum SettingFlag : unsigned {
    kKeptByFactory = 0x1, // the factory reset leaves the value, so a load without its key does
    kByteStored = 0x2,    // the model keeps the low 8 bits (sign-extended when kSigned)
    kLoadedAsFlag = 0x4,  // a load reads a truth value ("true", "false", a number): 1 or 0
    kStoredAsInt8 = 0x8,  // held as a signed byte whatever the coding of its (narrower) bits
    kTruthKey = 0x10,     // a flag saved as a truth value ("true", "false") and loaded as one
    kReadOnly = 0x20,     // read from the block, saved and loaded, never packed (0 goes out)
};

// The most runs one setting spreads over (a 12-bit delay in four places of its block).
constexpr std::size_t kMaxRuns = 4;

// One setting of a model: its preset key, factory value, block bits and coding. Models keep
// their values in an int array in table order, so a row drives packing, unpacking, factory
// values, Save and Load alike.
struct SettingField {
    const char* key;              // preset key; nullptr: presets do not hold the setting
    int factory;                  // after the factory reset; a new model starts every row here
    BitField runs[kMaxRuns] = {}; // runs of width 0 are unused; none used: not in the block
    BitCoding coding = BitCoding::kValue;
    unsigned flags = 0;                    // SettingFlag bits
    const BitPatterns* patterns = nullptr; // the patterns of a kPattern coding
    // When the row is written: given the values of every row, in table order; null: always.
    bool (*appliesWhen)(const int* values) = nullptr;
};

template <std::size_t N>
using SettingTable = std::array<SettingField, N>;
template <std::size_t N>
using SettingValues = std::array<int, N>;

// One item of a choice the panel fills in code: the setting's value and its item text.
struct ChoiceItem {
    int value;
    const char* text;
};
