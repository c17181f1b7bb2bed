// Bit fields of configuration blocks and status registers, and table-driven settings.
#pragma once

#include <QSettings>
#include <QString>

#include <array>
#include <cstddef>

// A run of bits inside one byte of a byte buffer: bits shift .. shift + width - 1 of byte
// (bit 0 the least significant). valueShift names the lowest value bit the run holds, for a
// value split over several runs (its low bits here, its high bits elsewhere).
struct BitField {
    int byte = 0;
    int shift = 0;
    int width = 0; // 0: no run (an unused second piece of a setting)
    int valueShift = 0;

    constexpr unsigned Mask() const { return ((1u << width) - 1u) << shift; }
};

// Stores the field's share of value into its bits; the byte's other bits stay.
inline void PutBits(unsigned char* bytes, BitField f, unsigned value) {
    if (f.width == 0)
        return;
    const unsigned bits = ((value >> f.valueShift) << f.shift) & f.Mask();
    bytes[f.byte] = static_cast<unsigned char>((bytes[f.byte] & ~f.Mask()) | bits);
}

// The field's bits, placed at their value position.
inline unsigned GetBits(const unsigned char* bytes, BitField f) {
    if (f.width == 0)
        return 0;
    return ((bytes[f.byte] & f.Mask()) >> f.shift) << f.valueShift;
}

// How a setting's value becomes its block bits.
enum class BitCoding {
    kValue,   // the value's low bits
    kFlagOff, // a flag (0 or 1; any other value loads as 1) whose one bit is set when it is 0
    kIsOne,   // one bit, set exactly when the value is 1
};

// One setting of a model: its settings key, factory value and block bits (one run, or two
// for a value split over both ends of a byte). Models keep their values in an int array in
// table order, so a row drives packing, unpacking, factory values, Save and Load alike.
struct SettingField {
    const char* key;
    int factory;
    BitField bits;
    BitField highBits = {};
    BitCoding coding = BitCoding::kValue;
};

template <std::size_t N>
using SettingTable = std::array<SettingField, N>;
template <std::size_t N>
using SettingValues = std::array<int, N>;

// Packs every setting into block (length bytes, cleared first). Bits no field names stay 0.
template <std::size_t N>
void PackSettings(const SettingTable<N>& table, const SettingValues<N>& values,
                  unsigned char* block, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        block[i] = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const SettingField& f = table[i];
        unsigned value = static_cast<unsigned>(values[i]);
        if (f.coding == BitCoding::kFlagOff)
            value = values[i] == 0 ? 1u : 0u;
        else if (f.coding == BitCoding::kIsOne)
            value = values[i] == 1 ? 1u : 0u;
        PutBits(block, f.bits, value);
        PutBits(block, f.highBits, value);
    }
}

// Unpacks every setting from block; the inverse of PackSettings for values that fit.
template <std::size_t N>
void UnpackSettings(const SettingTable<N>& table, const unsigned char* block,
                    SettingValues<N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
        const SettingField& f = table[i];
        unsigned value = GetBits(block, f.bits) | GetBits(block, f.highBits);
        if (f.coding == BitCoding::kFlagOff)
            value ^= 1u;
        values[i] = static_cast<int>(value);
    }
}

template <std::size_t N>
void FactorySettings(const SettingTable<N>& table, SettingValues<N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        values[i] = table[i].factory;
}

// Writes every setting as an integer under its key, in table order.
template <std::size_t N>
void SaveSettings(const SettingTable<N>& table, const SettingValues<N>& values,
                  QSettings& settings) {
    for (std::size_t i = 0; i < N; ++i)
        settings.setValue(QString::fromLatin1(table[i].key), values[i]);
}

// Reads every setting from its key, keeping the current value for a missing key. Values are
// taken as they are (packing cuts them to their bits); a flag is on for any non-zero value.
template <std::size_t N>
void LoadSettings(const SettingTable<N>& table, SettingValues<N>& values, QSettings& settings) {
    for (std::size_t i = 0; i < N; ++i) {
        const int value = settings.value(QString::fromLatin1(table[i].key), values[i]).toInt();
        values[i] = table[i].coding == BitCoding::kFlagOff ? int(value != 0) : value;
    }
}

// One item of a choice the panel fills in code: the setting's value and its item text.
struct ChoiceItem {
    int value;
    const char* text;
};
