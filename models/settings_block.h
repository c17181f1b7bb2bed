// The settings table's code: a model's settings packed into its configuration block and
// unpacked from it, factory values and presets, by the rows of its table (setting_field.h).
// The model base that runs them (settings_block_base.h) is the only model code that includes
// this header; models' headers see the rows alone.
//
// A model is its enumerations, one table of settings (one row per setting, in declaration and
// Save order), the runs of block bits it carries from the module, and thin getters and setters
// on Value and Store. What a row says, and where:
//   - its bits: up to kMaxRuns runs, each naming the lowest value bit it holds, so one value
//     may sit in several places of the block (low byte here, bit 8 there, bits 11-10 elsewhere);
//   - how its value becomes those bits: its coding (BitCoding), turned into bits by EncodeBits
//     and back by DecodeBits, nowhere else; a value written as a stated bit pattern and read
//     back by a stated priority is the kPattern coding with the row's BitPatterns;
//   - a setting the factory reset leaves alone: kKeptByFactory;
//   - a setting stored and saved that never reaches the block: a row without runs (reading
//     the block leaves it too);
//   - a setting in the block that presets do not hold: a row without a key;
//   - a setting the model keeps in one byte (a signed offset, an 8-bit selector): kByteStored,
//     so a preset or a setter value keeps its low 8 bits, sign-extended for a kSigned row;
//   - a setting written only while other settings allow it (a pedestal that only some input
//     formats carry): the row's condition (appliesWhen) over the values of the whole table;
//     while it does not hold, packing leaves the row's bits as the rows before it left them,
//     and reading takes them as always.
// Bits that the module owns and no setting holds are the model's carried runs: they go back
// as the block was last read. The factory reset and a preset load leave them, as no preset
// holds them; carried bits that a preset does hold (a control byte whose spare bits go back as
// read) belong to a row of their own, which reads, saves, loads and sends them whole.
//
// Codings still to come each have one place: one more BitCoding (EncodeBits, DecodeBits);
// flags loaded as truth values, 8- and 16-bit storage on load and a preset key read by preset
// version are conversions in StoredValue (which Store applies too) and LoadedValue.
//
// A preset value the setting cannot hold (more than its bits, not a number at all) is refused
// rather than cut to its bits: the setting keeps the value it had, and the load names the key,
// and whether its text was a whole number at all (HoldsValue, PresetValue, IsWholeNumberText,
// LoadSettings). A flag holds any whole number: any but 0 is on.
#pragma once

#include "config_block_if.h"
#include "setting_field.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <limits>
#include <optional>

// Whether the setting has bits in the block.
constexpr bool InBlock(const SettingField& f) {
    for (const BitField& run : f.runs)
        if (run.width != 0)
            return true;
    return false;
}

// Whether packing writes the setting's bits.
constexpr bool Packs(const SettingField& f) {
    return InBlock(f) && !(f.flags & kReadOnly);
}

// How many value bits the runs hold: one past the highest.
constexpr int ValueWidth(const SettingField& f) {
    int width = 0;
    for (const BitField& run : f.runs)
        if (run.width != 0 && run.valueShift + run.width > width)
            width = run.valueShift + run.width;
    return width;
}

// The value as its runs carry it; the runs keep its low bits.
constexpr unsigned EncodeBits(const SettingField& f, int value) {
    switch (f.coding) {
    case BitCoding::kValue:
    case BitCoding::kSigned:
        return static_cast<unsigned>(value);
    case BitCoding::kFlagOff:
        return value == 0 ? 1u : 0u;
    case BitCoding::kIsOne:
        return value == 1 ? 1u : 0u;
    case BitCoding::kFlag:
        return value != 0 ? 1u : 0u;
    case BitCoding::kPattern:
        for (std::size_t i = 0; i < f.patterns->count; ++i)
            if (f.patterns->patterns[i].value == value)
                return f.patterns->patterns[i].bits;
        return f.patterns->fallback.bits;
    }
    return 0;
}

// The value that the bits of its runs (each at its value position) stand for.
constexpr int DecodeBits(const SettingField& f, unsigned bits) {
    switch (f.coding) {
    case BitCoding::kValue:
    case BitCoding::kIsOne:
    case BitCoding::kFlag:
        return static_cast<int>(bits);
    case BitCoding::kSigned: {
        const int width = ValueWidth(f);
        if (width == 0)
            return 0;
        const unsigned sign = 1u << (width - 1);
        return static_cast<int>(bits ^ sign) - static_cast<int>(sign);
    }
    case BitCoding::kFlagOff:
        return static_cast<int>(bits ^ 1u);
    case BitCoding::kPattern:
        for (std::size_t i = 0; i < f.patterns->count; ++i)
            if ((bits & f.patterns->patterns[i].readAny) != 0)
                return f.patterns->patterns[i].value;
        return f.patterns->fallback.value;
    }
    return 0;
}

// The value the model keeps for a value given to it: as it is, except that a kByteStored row
// keeps its low 8 bits (sign-extended for a kSigned row) and a kStoredAsInt8 row its low 8
// bits read as a signed byte.
constexpr int StoredValue(const SettingField& f, int value) {
    if (f.flags & kStoredAsInt8)
        return static_cast<int>(static_cast<signed char>(value & 0xFF));
    if (!(f.flags & kByteStored))
        return value;
    const int low = value & 0xFF;
    return f.coding == BitCoding::kSigned && low >= 0x80 ? low - 0x100 : low;
}

// The setting a preset value gives: as the setting stores it, except that a flag (kFlagOff,
// kFlag) is on for any non-zero value and a kLoadedAsFlag row reads a truth value.
inline int LoadedValue(const SettingField& f, const QVariant& stored) {
    if (f.flags & (kLoadedAsFlag | kTruthKey))
        return int(stored.toBool());
    const int value = StoredValue(f, stored.toInt());
    const bool flag = f.coding == BitCoding::kFlagOff || f.coding == BitCoding::kFlag;
    return flag ? int(value != 0) : value;
}

// Packs every setting into block over what it holds, in table order: bits no row names keep
// their value (the caller starts from zeros or from the carried bits), where two rows name
// one bit the later row's bit goes out, and a row whose condition does not hold writes
// nothing.
inline void PackSettings(const SettingField* table, const int* values, std::size_t count,
                         unsigned char* block) {
    for (std::size_t i = 0; i < count; ++i) {
        const SettingField& f = table[i];
        if (!Packs(f) || (f.appliesWhen && !f.appliesWhen(values)))
            continue;
        const unsigned bits = EncodeBits(f, values[i]);
        for (const BitField& run : f.runs)
            PutBits(block, run, bits);
    }
}

// Unpacks every setting that has bits in the block; the inverse of PackSettings for values
// that fit. Settings without bits keep their values.
inline void UnpackSettings(const SettingField* table, const unsigned char* block, int* values,
                           std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const SettingField& f = table[i];
        if (!InBlock(f))
            continue;
        unsigned bits = 0;
        for (const BitField& run : f.runs)
            bits |= GetBits(block, run);
        values[i] = DecodeBits(f, bits);
    }
}

// Sets every setting to its factory value but those the factory reset leaves alone.
inline void FactorySettings(const SettingField* table, int* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (!(table[i].flags & kKeptByFactory))
            values[i] = table[i].factory;
}

// Writes every setting with a key under it, in table order: as an integer, or as a truth
// value for a kTruthKey row.
inline void SaveSettings(const SettingField* table, const int* values, std::size_t count,
                         QSettings& settings) {
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].key)
            settings.setValue(QString::fromLatin1(table[i].key), table[i].flags & kTruthKey
                                                                     ? QVariant(values[i] != 0)
                                                                     : QVariant(values[i]));
}

// Whether the setting is a flag, 0 or 1.
constexpr bool IsFlag(const SettingField& f) {
    return f.coding == BitCoding::kFlag || f.coding == BitCoding::kFlagOff ||
           (f.flags & (kLoadedAsFlag | kTruthKey));
}

// Whether the setting can hold value as the block carries it: within its runs' bits (two's
// complement for a kSigned row), one of its patterns' values for a pattern; a row without bits
// within the byte it keeps (kByteStored, kStoredAsInt8) or any int. A flag holds any value, as
// on or off.
constexpr bool HoldsValue(const SettingField& f, long long value) {
    if (IsFlag(f))
        return true;
    if (f.coding == BitCoding::kPattern) {
        for (std::size_t i = 0; i < f.patterns->count; ++i)
            if (f.patterns->patterns[i].value == value)
                return true;
        return f.patterns->fallback.value == value;
    }
    long long lowest = std::numeric_limits<int>::min();
    long long highest = std::numeric_limits<int>::max();
    if (InBlock(f)) {
        const int width = ValueWidth(f);
        const bool sign = f.coding == BitCoding::kSigned;
        lowest = sign ? -(1LL << (width - 1)) : 0;
        highest = sign ? (1LL << (width - 1)) - 1 : (1LL << width) - 1;
    } else if (f.flags & kStoredAsInt8 ||
               (f.flags & kByteStored && f.coding == BitCoding::kSigned)) {
        lowest = -128;
        highest = 127;
    } else if (f.flags & kByteStored) {
        lowest = 0;
        highest = 255;
    }
    return value >= lowest && value <= highest;
}

// The setting a preset's text gives, as LoadedValue makes it (a flag on for any whole number
// but 0, however large); none when the text is not a whole number the setting can hold
// (HoldsValue), or for a row read as a truth value "true" or "false".
inline std::optional<int> PresetValue(const SettingField& f, const QVariant& stored) {
    const QString text = stored.toString().trimmed();
    if ((f.flags & (kLoadedAsFlag | kTruthKey)) &&
        (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
         text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0))
        return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    // A list (a text with commas) or anything but a number is refused.
    if (stored.userType() == QMetaType::QStringList)
        return std::nullopt;
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || !HoldsValue(f, value))
        return std::nullopt;
    if (IsFlag(f))
        return value != 0 ? 1 : 0;
    return LoadedValue(f, QVariant(int(value)));
}

// Whether a preset's text is a whole number (of any size, "+" or "-" before it), as against
// a word, a fraction or a list: what a refused key is told as.
inline bool IsWholeNumberText(const QVariant& stored) {
    if (stored.userType() == QMetaType::QStringList)
        return false;
    const QString text = stored.toString().trimmed();
    int i = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!text[i].isDigit() || text[i].unicode() > 0x7F)
            return false;
    return true;
}

// Reads every setting with a key from it. A missing key leaves the value as it is; a value the
// setting cannot hold (PresetValue) is refused and the setting takes its kept value (the value
// it had before the load). Names the keys refused (and of those, the ones that are no whole
// number) and missing, in table order.
inline CConfigBlockIF::PresetKeys LoadSettings(const SettingField* table, int* values,
                                               const int* kept, std::size_t count,
                                               const QSettings& settings) {
    CConfigBlockIF::PresetKeys keys;
    keys.tookNoKey = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (!table[i].key)
            continue;
        const QString key = QString::fromLatin1(table[i].key);
        if (!settings.contains(key)) {
            keys.missing << key;
            continue;
        }
        const QVariant stored = settings.value(key);
        if (const std::optional<int> value = PresetValue(table[i], stored)) {
            values[i] = *value;
            keys.tookNoKey = false;
        } else {
            values[i] = kept[i];
            keys.refused << key;
            if (!IsWholeNumberText(stored))
                keys.notNumbers << key;
        }
    }
    return keys;
}

// The same over a whole table and its values.
template <std::size_t N>
void PackSettings(const SettingTable<N>& table, const SettingValues<N>& values,
                  unsigned char* block) {
    PackSettings(table.data(), values.data(), N, block);
}
template <std::size_t N>
void UnpackSettings(const SettingTable<N>& table, const unsigned char* block,
                    SettingValues<N>& values) {
    UnpackSettings(table.data(), block, values.data(), N);
}
template <std::size_t N>
void FactorySettings(const SettingTable<N>& table, SettingValues<N>& values) {
    FactorySettings(table.data(), values.data(), N);
}
template <std::size_t N>
void SaveSettings(const SettingTable<N>& table, const SettingValues<N>& values,
                  QSettings& settings) {
    SaveSettings(table.data(), values.data(), N, settings);
}
// A key missing or refused keeps the current value.
template <std::size_t N>
CConfigBlockIF::PresetKeys LoadSettings(const SettingTable<N>& table, SettingValues<N>& values,
                                        QSettings& settings) {
    const SettingValues<N> kept = values;
    return LoadSettings(table.data(), values.data(), kept.data(), N, settings);
}
