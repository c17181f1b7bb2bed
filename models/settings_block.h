// Configuration-block model driven by its table of settings: block exchange, factory values
// and presets, shared by every model whose block is a table of bit fields.
#pragma once

#include "bit_fields.h"
#include "comm_protocol.h"
#include "config_block_if.h"

#include <QSettings>
#include <QString>

#include <array>
#include <cstddef>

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

// A model of N settings in a Length-byte block. The model gives its layout table (one row per
// setting, in declaration and Save order) and adds its getters and setters on Value and Store.
template <std::size_t N, unsigned short Length>
class CSettingsBlock : public CConfigBlockIF {
public:
    static constexpr unsigned short kBlockLength = Length;

    void ClearToFactoryDefaults() override { FactorySettings(m_layout, m_values); }
    void Save(QSettings& settings) const override { SaveSettings(m_layout, m_values, settings); }
    void Load(QSettings& settings) override {
        ClearToFactoryDefaults();
        LoadSettings(m_layout, m_values, settings);
    }
    // Reads the block; its length, or 0 with every setting kept when the read fails.
    unsigned int StreamIn(CCommProtocol& protocol) override {
        Block block{};
        if (protocol.ReadConfigData(GetFPGAID(), GetBlockID(), block.data(), Length) != kOK)
            return 0;
        UnpackSettings(m_layout, block.data(), m_values);
        return Length;
    }
    int StreamOut(CCommProtocol& protocol) const override {
        const Block block = Packed();
        return protocol.WriteConfigData(GetFPGAID(), GetBlockID(), block.data(), Length);
    }

    // Block byte index packed from the settings; 0 for any index outside the block.
    unsigned char GetConfigByte(unsigned short index) const {
        return index < Length ? Packed()[index] : 0;
    }

protected:
    // Starts from the factory settings. layout must outlive the model (a static table).
    CSettingsBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                   const SettingTable<N>& layout)
        : CConfigBlockIF(engine, fpgaID, blockID)
        , m_layout(layout) {
        FactorySettings(m_layout, m_values);
    }

    int Value(std::size_t field) const { return m_values[field]; }
    // Stores the value and writes the whole block to the module.
    void Store(std::size_t field, int value) {
        m_values[field] = value;
        Set();
    }

private:
    using Block = std::array<unsigned char, Length>;

    Block Packed() const {
        Block block{};
        PackSettings(m_layout, m_values, block.data(), block.size());
        return block;
    }

    const SettingTable<N>& m_layout;
    SettingValues<N> m_values{};
};
