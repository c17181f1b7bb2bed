// Configuration-block model driven by its table of settings: block exchange, factory values
// and presets, shared by every model whose block is a table of bit fields.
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
#pragma once

#include "bit_fields.h"
#include "cmd_engine.h"
#include "comm_protocol.h"
#include "config_block_if.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <initializer_list>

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
template <std::size_t N>
void PackSettings(const SettingTable<N>& table, const SettingValues<N>& values,
                  unsigned char* block) {
    for (std::size_t i = 0; i < N; ++i) {
        const SettingField& f = table[i];
        if (!Packs(f) || (f.appliesWhen && !f.appliesWhen(values.data())))
            continue;
        const unsigned bits = EncodeBits(f, values[i]);
        for (const BitField& run : f.runs)
            PutBits(block, run, bits);
    }
}

// Unpacks every setting that has bits in the block; the inverse of PackSettings for values
// that fit. Settings without bits keep their values.
template <std::size_t N>
void UnpackSettings(const SettingTable<N>& table, const unsigned char* block,
                    SettingValues<N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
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
template <std::size_t N>
void FactorySettings(const SettingTable<N>& table, SettingValues<N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        if (!(table[i].flags & kKeptByFactory))
            values[i] = table[i].factory;
}

// Writes every setting with a key under it, in table order: as an integer, or as a truth
// value for a kTruthKey row.
template <std::size_t N>
void SaveSettings(const SettingTable<N>& table, const SettingValues<N>& values,
                  QSettings& settings) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].key)
            settings.setValue(QString::fromLatin1(table[i].key), table[i].flags & kTruthKey
                                                                     ? QVariant(values[i] != 0)
                                                                     : QVariant(values[i]));
}

// Reads every setting with a key from it, keeping the current value for a missing key.
template <std::size_t N>
void LoadSettings(const SettingTable<N>& table, SettingValues<N>& values, QSettings& settings) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].key)
            values[i] =
                LoadedValue(table[i], settings.value(QString::fromLatin1(table[i].key), values[i]));
}

// One item of a choice the panel fills in code: the setting's value and its item text.
struct ChoiceItem {
    int value;
    const char* text;
};

// A model of N settings in a Length-byte block. The model gives its layout table (one row per
// setting, in declaration and Save order) and the runs it carries from the module, and adds
// its getters and setters on Value and Store. FirstAddress is the configuration address of
// block byte 0, by which GetConfigByte is asked.
template <std::size_t N, unsigned short Length, unsigned short FirstAddress = 0>
class CSettingsBlock : public CConfigBlockIF {
public:
    static constexpr unsigned short kBlockLength = Length;
    static constexpr unsigned short kFirstAddress = FirstAddress;

    void ClearToFactoryDefaults() override { FactorySettings(m_layout, m_values); }
    void Save(QSettings& settings) const override { SaveSettings(m_layout, m_values, settings); }
    // Restores the factory values, then reads every key; the carried bits stay as read.
    void Load(QSettings& settings) override {
        ClearToFactoryDefaults();
        LoadSettings(m_layout, m_values, settings);
    }
    // Reads the block and keeps it for the carried bits; its length, or 0 with every setting
    // and carried bit kept when the read fails.
    unsigned int StreamIn(CCommProtocol& protocol) override {
        Block block{};
        if (protocol.ReadConfigData(GetFPGAID(), GetBlockID(), block.data(), Length) != kOK)
            return 0;
        UnpackSettings(m_layout, block.data(), m_values);
        m_read = block;
        m_held = m_values;
        m_lost = m_held;
        return Length;
    }
    int StreamOut(CCommProtocol& protocol) const override {
        const Block block = Packed();
        return protocol.WriteConfigData(GetFPGAID(), GetBlockID(), block.data(), Length);
    }

    unsigned short GetBlockLength() const override { return Length; }
    // A write taken as made while the module had not answered yet. When it was a setting's
    // (the values are still those Store took as held), what was held before is the module's;
    // no other write came between, the model being the link's meanwhile.
    void WriteLost() override {
        if (GetEngine().IsConnected() && m_values == m_held)
            m_values = m_held = m_lost;
    }

    // The byte of a configuration address as StreamOut sends it; 0 for any address outside
    // the block.
    unsigned char GetConfigByte(unsigned short address) const {
        const int index = int(address) - FirstAddress;
        return index >= 0 && index < Length ? Packed()[index] : 0;
    }

protected:
    // Starts every setting at its factory value. layout must outlive the model (a static
    // table); carried names the bits sent back as last read (0 before the first read).
    CSettingsBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                   const SettingTable<N>& layout, std::initializer_list<BitField> carried = {})
        : CConfigBlockIF(engine, fpgaID, blockID)
        , m_layout(layout) {
        for (std::size_t i = 0; i < N; ++i) {
            m_values[i] = m_layout[i].factory;
            Q_ASSERT(m_layout[i].coding != BitCoding::kPattern || m_layout[i].patterns);
            for (const BitField& run : m_layout[i].runs)
                Q_ASSERT(Fits(run));
        }
        for (const BitField& run : carried) {
            Q_ASSERT(Fits(run));
            PutBits(m_carried.data(), run, ~0u);
        }
        m_held = m_values;
        m_lost = m_held;
    }

    int Value(std::size_t field) const { return m_values[field]; }
    // For a setting that holds a whole byte (a control byte of flags and small fields): the
    // bits of one run of it, and the byte with that run replaced by value.
    unsigned char ValueBits(std::size_t field, BitField run) const {
        const unsigned char byte = static_cast<unsigned char>(Value(field));
        return static_cast<unsigned char>(GetBits(&byte, run));
    }
    unsigned char WithBits(std::size_t field, BitField run, unsigned value) const {
        unsigned char byte = static_cast<unsigned char>(Value(field));
        PutBits(&byte, run, value);
        return byte;
    }
    // Byte index of the block as last read (0 before the first read), for a model that keeps
    // more of a byte than it sends back.
    unsigned char ReadByte(std::size_t index) const { return m_read[index]; }
    // Stores the value (as the row keeps it); with send, then writes the whole block to the
    // module. Without it the value goes out with the next write, so several setters can share
    // one. When the write to a connected module fails every setting goes back to what the
    // module holds, so none shows as set; without a connection the model is a copy of its own
    // and keeps the value. False when a write was due and did not reach the module.
    bool Store(std::size_t field, int value, bool send = true) {
        m_values[field] = StoredValue(m_layout[field], value);
        if (!send)
            return true;
        // Taken as made before the write goes out: the model is the link's until a write the
        // caller stops waiting for has ended (see WriteLost).
        m_lost = m_held;
        m_held = m_values;
        if (Set())
            return true;
        m_held = m_lost;
        if (GetEngine().IsConnected())
            m_values = m_held;
        return false;
    }

private:
    using Block = std::array<unsigned char, Length>;

    static constexpr bool Fits(const BitField& run) {
        return run.width == 0 ||
               (run.byte >= 0 && run.byte < Length && run.shift >= 0 && run.shift + run.width <= 8);
    }

    // The carried bits as last read, with every setting packed over them.
    Block Packed() const {
        Block block{};
        for (std::size_t i = 0; i < Length; ++i)
            block[i] = static_cast<unsigned char>(m_read[i] & m_carried[i]);
        PackSettings(m_layout, m_values, block.data());
        return block;
    }

    const SettingTable<N>& m_layout;
    SettingValues<N> m_values{};
    Block m_carried{}; // mask of the carried bits
    Block m_read{};    // the block as last read
    // The settings as the module holds them: last read, or last written through Store.
    SettingValues<N> m_held{};
    // m_held before the last write through Store, since the last read.
    SettingValues<N> m_lost{};
};
