// The base of the settings-table models: block exchange, factory values and presets by the
// model's rows.
#include "settings_block_base.h"

#include "cmd_engine.h"
#include "comm_protocol.h"
#include "settings_block.h"

#include <QtGlobal>

CSettingsBlockBase::CSettingsBlockBase(CCmdEngine& engine, unsigned char fpgaID,
                                       unsigned char blockID, const SettingField* layout,
                                       std::size_t count, unsigned short length,
                                       unsigned short firstAddress,
                                       std::initializer_list<BitField> carried)
    : CConfigBlockIF(engine, fpgaID, blockID)
    , m_layout(layout)
    , m_count(count)
    , m_length(length)
    , m_firstAddress(firstAddress)
    , m_values(count)
    , m_carried(length)
    , m_read(length)
    , m_inModule(count) {
    // A kPattern row without patterns would make EncodeBits and DecodeBits dereference null.
    // Q_ASSERT checks this, and the runs, in debug builds only.
    for (std::size_t i = 0; i < m_count; ++i) {
        m_values[i] = m_layout[i].factory;
        m_inModule[i] = InBlock(m_layout[i]);
        Q_ASSERT(m_layout[i].coding != BitCoding::kPattern || m_layout[i].patterns);
        for (const BitField& run : m_layout[i].runs)
            Q_ASSERT(Fits(run));
    }
    // The mask gets ones where a carried run lies: shift 4 and width 3 set 0x70 in that byte.
    for (const BitField& run : carried) {
        Q_ASSERT(Fits(run));
        PutBits(m_carried.data(), run, ~0u);
    }
    m_block = m_values;
    m_held = m_values;
}

void CSettingsBlockBase::ClearToFactoryDefaults() {
    FactorySettings(m_layout, m_values.data(), m_count);
}

void CSettingsBlockBase::Save(QSettings& settings) const {
    SaveSettings(m_layout, m_values.data(), m_count, settings);
}

void CSettingsBlockBase::Load(QSettings& settings) {
    // Taken before the reset, so a refused key can return to it. With 5 held and factory value 0,
    // a missing key gives 0 and a refused one 5.
    const Values before = m_values;
    ClearToFactoryDefaults();
    m_loadKeys = LoadSettings(m_layout, m_values.data(), before.data(), m_count, settings);
    m_loadKeys.tookNoKey = m_loadKeys.tookNoKey && !HoldsOwnKey(settings);
}

CConfigBlockIF::PresetKeys CSettingsBlockBase::PreviewLoad(const QSettings& settings) const {
    // A scratch copy takes the loaded values. No factory reset is needed, since only the key lists
    // are returned.
    Values loaded = m_values;
    PresetKeys keys = LoadSettings(m_layout, loaded.data(), m_values.data(), m_count, settings);
    keys.tookNoKey = keys.tookNoKey && !HoldsOwnKey(settings);
    return keys;
}

bool CSettingsBlockBase::HoldsOwnKey(const QSettings&) const {
    return false;
}

unsigned int CSettingsBlockBase::StreamIn(CCommProtocol& protocol) {
    Block block(m_length);
    if (protocol.ReadConfigData(GetFPGAID(), GetBlockID(), block.data(), m_length) != kOK)
        return 0;
    // Settings without bits in the block keep the value the block was last taken to hold.
    Values read = m_block;
    UnpackSettings(m_layout, block.data(), read.data(), m_count);
    // Must run before m_block is replaced, because Unwritten compares against the old block. If
    // the block held 2 and 3 was stored without sending, reading 2 again leaves 3 in place and
    // still unwritten.
    for (std::size_t i = 0; i < m_count; ++i)
        if (!Unwritten(i))
            m_values[i] = read[i];
    m_block = read;
    m_read = block;
    m_held = m_values;
    return m_length;
}

int CSettingsBlockBase::StreamOut(CCommProtocol& protocol) const {
    const Block block = Packed();
    return WriteConfigBlock(protocol, block.data());
}

int CSettingsBlockBase::WriteConfigBlock(CCommProtocol& protocol,
                                         const unsigned char* block) const {
    // Copied before the write, so the records below match the values as they stood when it began.
    const Values sent = m_values;
    const int result = protocol.WriteConfigData(GetFPGAID(), GetBlockID(), block, m_length);
    if (result == kOK) {
        m_block = sent;
        m_held = sent;
    } else {
        WriteFailed();
    }
    return result;
}

void CSettingsBlockBase::WriteFailed() const {
    if (!GetEngine().IsConnected())
        return;
    // m_held serves the settings that m_block does not track from the module.
    for (std::size_t i = 0; i < m_count; ++i)
        m_values[i] = m_inModule[i] ? m_block[i] : m_held[i];
}

// The comparison comes before m_block changes, as in StreamIn. Setting m_inModule makes a later
// failed write restore this value from m_block, even for a row without bits.
void CSettingsBlockBase::StoreRead(std::size_t field, int value) {
    const int stored = StoredValue(m_layout[field], value);
    if (!Unwritten(field))
        m_values[field] = stored;
    m_block[field] = stored;
    m_inModule[field] = true;
}

unsigned char CSettingsBlockBase::GetConfigByte(unsigned short address) const {
    // Signed arithmetic turns an address below the first into a negative index: address 2 with
    // first address 3 gives -1, hence 0.
    const int index = int(address) - m_firstAddress;
    return index >= 0 && index < m_length ? Packed()[std::size_t(index)] : 0;
}

bool CSettingsBlockBase::Store(std::size_t field, int value, bool send) {
    m_values[field] = StoredValue(m_layout[field], value);
    // True here means only that no write was due; the value stays unwritten until the next block
    // write.
    if (!send)
        return true;
    if (Set())
        return true;
    // Also when no write went out at all (the block is not in the module's description).
    WriteFailed();
    // If WriteConfigBlock has already restored the settings, the second pass assigns the same
    // values again.
    return false;
}

// An unused run of width 0 passes. A run may not cross a byte: shift 6 with width 2 fits, with
// width 3 it does not.
bool CSettingsBlockBase::Fits(const BitField& run) const {
    return run.width == 0 ||
           (run.byte >= 0 && run.byte < m_length && run.shift >= 0 && run.shift + run.width <= 8);
}

CSettingsBlockBase::Block CSettingsBlockBase::Packed() const {
    Block block(m_length);
    // With mask 0xF0 and read byte 0xA5 the block starts from 0xA0. Settings are packed
    // afterwards, so a row naming a carried bit overrides it.
    for (std::size_t i = 0; i < m_length; ++i)
        block[i] = static_cast<unsigned char>(m_read[i] & m_carried[i]);
    PackSettings(m_layout, m_values.data(), m_count, block.data());
    return block;
}
