// The base of every model whose configuration block is a table of bit fields: the settings'
// values, block exchange, factory values and presets, driven by the model's table of rows
// (setting_field.h; the code that reads the rows is settings_block.h, included by the base's
// source alone, so a change there recompiles no model's users).
#pragma once

#include "bit_fields.h"
#include "config_block_if.h"
#include "setting_field.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

// What the settings-table models share, whatever their setting count and block length.
class CSettingsBlockBase : public CConfigBlockIF {
public:
    void ClearToFactoryDefaults() override;
    void Save(QSettings& settings) const override;
    // Restores the factory values, then reads every key; the carried bits stay as read. A value
    // a setting cannot hold is refused: the setting keeps the value it had before the load.
    void Load(QSettings& settings) override;
    PresetKeys LastLoadKeys() const override { return m_loadKeys; }
    // The keys Load would refuse and miss, and whether it would take none of the table's nor
    // of the model's own (HoldsOwnKey); the model is left as it is.
    PresetKeys PreviewLoad(const QSettings& settings) const override;
    // Reads the block and keeps it for the carried bits; its length, or 0 with every setting
    // and carried bit kept when the read fails. A setting changed since the block was last
    // read or written keeps its value: the block still holds the older one (a direct write
    // reaches the registers alone, a stored value waits for the next write), and taking it
    // would undo the change and send the old value with the next write. A block write that
    // failed took every such change back (WriteConfigBlock), so the read then gives them all.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override;

    unsigned short GetBlockLength() const override { return m_length; }
    // The byte of a configuration address as StreamOut sends it; 0 for any address outside
    // the block.
    unsigned char GetConfigByte(unsigned short address) const;
    // What the getters answer from: every setting's value, then the block as last read. Two
    // equal snapshots answer every getter alike.
    std::vector<int> GetterSnapshot() const {
        std::vector<int> snapshot = m_values;
        snapshot.insert(snapshot.end(), m_read.begin(), m_read.end());
        return snapshot;
    }

protected:
    // Starts every setting at its factory value. layout (count rows) must outlive the model (a
    // static table); carried names the bits sent back as last read (0 before the first read);
    // firstAddress is the configuration address of block byte 0.
    CSettingsBlockBase(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                       const SettingField* layout, std::size_t count, unsigned short length,
                       unsigned short firstAddress, std::initializer_list<BitField> carried);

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
    bool Store(std::size_t field, int value, bool send = true);
    // Whether the file holds a key the model reads beside its table: a load of such a file
    // changes the model even when the table takes none of its keys (PreviewLoad).
    virtual bool HoldsOwnKey(const QSettings& settings) const;
    // A value the model takes from what it read (out of the block's bytes, or beside the
    // block): the module's, as a read setting is, so a change not yet written keeps its value
    // over it as over the block's (see StreamIn).
    void StoreRead(std::size_t field, int value);
    // For a model that reads keys of its own beside the table: a key the last load lacked, or
    // a key it took after all (read another way) that the table refused.
    void NoteMissingKey(const QString& key) { m_loadKeys.missing << key; }
    void TakeRefusedKey(const QString& key) {
        m_loadKeys.refused.removeAll(key);
        m_loadKeys.notNumbers.removeAll(key);
    }
    // Writes block (m_length bytes, packed from the settings as they are now) as the
    // configuration block; the protocol result. Once it is written the block holds every
    // setting as it is, and a later read replaces them again. When the write to a connected
    // module fails, the settings go back to what the module holds (WriteFailed). A model with
    // its own StreamOut writes its configuration block through this.
    int WriteConfigBlock(CCommProtocol& protocol, const unsigned char* block) const;
    // A block write that did not reach a connected module (refused, unanswered, or not sent at
    // all): the module holds none of the changes it carried, so every setting the module holds
    // takes the value the block holds, the panel shows that, and a later write carries only
    // what is changed after it. A setting the model keeps for itself (no bits in the block,
    // never read) goes back to its value at the last read or write. Without a connection the
    // model is a copy of its own and keeps its values.
    void WriteFailed() const;

private:
    using Block = std::vector<unsigned char>;
    using Values = std::vector<int>;

    bool Fits(const BitField& run) const;
    // The setting was changed after the configuration block was last read or written.
    bool Unwritten(std::size_t field) const { return m_values[field] != m_block[field]; }
    // The carried bits as last read, with every setting packed over them.
    Block Packed() const;

    const SettingField* const m_layout;
    const std::size_t m_count;
    const unsigned short m_length;
    const unsigned short m_firstAddress;
    // The settings; a failed block write (which is const) sets them back (WriteFailed).
    mutable Values m_values;
    Block m_carried; // mask of the carried bits
    Block m_read;    // the block as last read
    // The settings as the configuration block holds them: last read, or last written as the
    // block (set by the write, which is const).
    mutable Values m_block;
    // The settings as they were at the last read or block write.
    mutable Values m_held;
    // The settings the module holds: with bits in the block, or taken from a read (StoreRead).
    std::vector<bool> m_inModule;
    PresetKeys m_loadKeys; // of the last Load
};

// A model of N settings in a Length-byte block. The model gives its layout table (one row per
// setting, in declaration and Save order) and the runs it carries from the module, and adds
// its getters and setters on Value and Store. FirstAddress is the configuration address of
// block byte 0, by which GetConfigByte is asked.
template <std::size_t N, unsigned short Length, unsigned short FirstAddress = 0>
class CSettingsBlock : public CSettingsBlockBase {
public:
    static constexpr unsigned short kBlockLength = Length;
    static constexpr unsigned short kFirstAddress = FirstAddress;

protected:
    CSettingsBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                   const SettingTable<N>& layout, std::initializer_list<BitField> carried = {})
        : CSettingsBlockBase(engine, fpgaID, blockID, layout.data(), N, Length, FirstAddress,
                             carried) {}
};
