// Configuration-block model driven by its table of settings: block exchange, factory values
// and presets, shared by every model whose block is a table of bit fields.
#pragma once

#include "bit_fields.h"
#include "comm_protocol.h"
#include "config_block_if.h"

#include <array>
#include <cstddef>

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
