// TOVO-family core: the FPGA's checksum and widget windows, the checksum cycle and the block
// layout of the thirteen settings.
#include "tovo_core.h"

#include "cmd_engine.h"
#include "widget_window.h"

namespace tovo_fpga {

namespace {

// The count is narrowed to one byte, so it must not exceed 255. Without an engine nothing is
// transferred and kNotConnected is returned.
int Peek(CCmdEngine* engine, unsigned char fpgaID, unsigned address, unsigned char* data,
         int count) {
    if (engine == nullptr)
        return CCmdEngine::kNotConnected;
    return engine->PeekDataBuffer(kInterfaceSPIControl, fpgaID, address, data,
                                  static_cast<unsigned char>(count));
}

int Poke(CCmdEngine* engine, unsigned char fpgaID, unsigned address, unsigned char value) {
    if (engine == nullptr)
        return CCmdEngine::kNotConnected;
    return engine->PokeDataBuffer(kInterfaceSPIControl, fpgaID, address, &value, 1);
}

// Both functions capture the engine pointer and the FPGA by value, so the port can outlive this
// call but not the engine. Each call moves a single byte.
WidgetPort Port(CCmdEngine* engine, unsigned char fpgaID) {
    return {[=](unsigned address, unsigned char& value) {
                return Peek(engine, fpgaID, address, &value, 1);
            },
            [=](unsigned address, unsigned char value) {
                return Poke(engine, fpgaID, address, value);
            }};
}

} // namespace

// Writes the same register that IsCksmBlockReady reads: a write selects a block, while a non-zero
// value read back reports one ready.
bool ReadyCksmBlock(CCmdEngine* engine, unsigned char fpgaID, unsigned char block) {
    return Poke(engine, fpgaID, kTovoChecksumBlockRegister, block) == 0;
}

// A failed read reports no block ready, so no word is read on a byte that did not arrive.
bool IsCksmBlockReady(CCmdEngine* engine, unsigned char fpgaID) {
    unsigned char byte = 0;
    return Peek(engine, fpgaID, kTovoChecksumBlockRegister, &byte, 1) == 0 && byte != 0;
}

// data must have room for count bytes.
bool LoadCksmBlock(CCmdEngine* engine, unsigned char fpgaID, unsigned char* data,
                   unsigned char address, int count) {
    return Peek(engine, fpgaID, address, data, count) == 0;
}

int WriteWidgetData(CCmdEngine* engine, unsigned char fpgaID, const QString& widget,
                    const QString& reg, const QString& data) {
    // The leading :: names the global function that takes a port, not this wrapper of the same
    // name.
    return ::WriteWidgetData(Port(engine, fpgaID), widget, reg, data);
}

int GetWidgetDataReady(CCmdEngine* engine, unsigned char fpgaID, const QString& widget,
                       const QString& reg) {
    return ::GetWidgetDataReady(Port(engine, fpgaID), widget, reg);
}

QString GetWidgetDataAct(CCmdEngine* engine, unsigned char fpgaID) {
    return ::GetWidgetDataAct(Port(engine, fpgaID));
}

} // namespace tovo_fpga

TovoChecksumRound RunTovoChecksumCycle(TovoFamilyModel& model, CCmdEngine* engine, int block) {
    TovoChecksumRound round;
    round.block = block;
    if (round.block < kTovoChecksumBlocks) {
        for (int i = 0; i < kTovoChecksumWords; ++i) {
            // Readiness is asked again before each word. A word that is not ready or fails to load
            // is skipped, keeping read[i] false and words[i] 0, and the later words are still
            // tried.
            if (!model.IsCksmBlockReady(engine))
                continue;
            unsigned char bytes[4] = {};
            const unsigned char address =
                static_cast<unsigned char>(kTovoChecksumWordsRegister + 4 * i);
            if (!model.LoadCksmBlock(engine, bytes, address, 4))
                continue;
            // The flag tells a checksum that is really zero from a word that was not read.
            round.read[i] = true;
            // Bytes 78 56 34 12 (hex) give 0x12345678. Each byte is widened to quint32 before its
            // shift, so a top byte of 0x80 or more does not run into the sign bit of an int.
            round.words[i] = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 |
                             quint32(bytes[3]) << 24;
        }
    }
    // Blocks follow in the order 0, 1, 2, 0.
    round.next =
        static_cast<unsigned char>(round.block < kTovoChecksumBlocks - 1 ? round.block + 1 : 0);
    // The next block is selected only after the reads, since the words read above belong to the
    // block shown until now. It is selected even when no word could be read, so the cycle moves
    // on.
    model.ReadyCksmBlock(engine, round.next);
    return round;
}

// Block bytes (bit 7 .. bit 0; "-" written as 0, ignored when read). Byte n holds configuration
// address n + 3; only bytes 1, 2, 5 and 6 are used:
//   1 (address 4)  inDepth[2]  inMap[2]  -  inSrc[3]
//   2 (address 5)  - -  inScan[2]  -  inSamp[3]
//   5 (address 8)  -  outMap[2]  da  outLink[2]  out3G[2]
//   6 (address 9)  outDepth[2]  frc[2]  psf  outSamp[3]
// The factory settings (automatic everywhere, DA, PsF and frame-rate conversion off) give ten
// zero bytes.
const SettingTable<CTovoThirteen::kFieldCount> CTovoThirteen::kLayout = {{
    {"_inCtrl2SI", kInMapAuto, {{1, 4, 2}}},
    {"_inCtrlVidSrc", kInSrcAuto, {{1, 0, 3}}},
    {nullptr, kInDepthAuto, {{1, 6, 2}}},
    {nullptr, kInSampAuto, {{2, 0, 3}}},
    {nullptr, kInScanAuto, {{2, 4, 2}}},
    {"_outCtrl2SI", kOutMapAuto, {{5, 5, 2}}},
    {"_outCtrlDA", kDAOff, {{5, 4, 1}}},
    {"_outCtrlPhysLink", kOutLinkAuto, {{5, 2, 2}}},
    {"_outCtrl3GLvl", kOut3GAuto, {{5, 0, 2}}},
    {nullptr, kOutSampAuto, {{6, 0, 3}}},
    {nullptr, kOutDepthAuto, {{6, 6, 2}}},
    {nullptr, kPsFOff, {{6, 3, 1}}},
    {"_frc", kFrcOff, {{6, 4, 2}}},
}};

// The base keeps a reference to row, so the row must outlive the model; a static row such as
// CTOVO::kRow does. A row without a layout function gets kLayout.
CTovoThirteen::CTovoThirteen(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                             const TovoModelRow& row)
    : CTovoCore(engine, fpgaID, blockID, row, row.layout != nullptr ? row.layout() : kLayout) {}

// Works on a copy, so kLayout stays as it is. Field is the index, so the rows of kLayout must keep
// the order of the enum. Without({kFrc}) drops the key "_frc" and the position {6, 4, 2}, leaving
// only the factory value kFrcOff.
SettingTable<CTovoThirteen::kFieldCount>
CTovoThirteen::Without(std::initializer_list<Field> lacking) {
    SettingTable<kFieldCount> table = kLayout;
    for (Field field : lacking)
        table[field] = SettingField{nullptr, kLayout[field].factory};
    return table;
}

bool CTovoThirteen::SetFields(std::initializer_list<std::pair<Field, int>> values) {
    bool changed = false;
    for (const auto& [field, value] : values) {
        // The comparison must come before Store, which replaces the value it looks at.
        changed = changed || Value(field) != value;
        Store(field, value, false);
    }
    // Nothing differed, so no write is needed and the call counts as a success.
    if (!changed || values.size() == 0)
        return true;
    const auto& last = *(values.end() - 1);
    // Storing the last value again, now with send, writes the whole block and so carries the
    // values stored unsent in the loop: four settings cost one write instead of four.
    return Store(last.first, last.second, true);
}

// Returns a copy of nine settings, which does not follow later changes. Input scan, 3G level, PsF
// and frame-rate conversion are not part of it.
TovoDisplaySettings CTovoThirteen::DisplaySettings() const {
    TovoDisplaySettings s;
    s.inVidSrc = GetInCtrlVidSrc();
    s.inMap = GetInCtrl2SI();
    s.inSamp = GetInCtrlSampStr();
    s.inDepth = GetInCtrlBitDepth();
    s.outMap = GetOutCtrl2SI();
    s.outLink = GetOutCtrlSdiPhysicalLink();
    s.outSamp = GetOutCtrlSampStr();
    s.outDepth = GetOutCtrlBitDepth();
    s.outDA = GetOutCtrlDA();
    return s;
}

// If only the output depth was set, say to kOutDepth12, the other three compare equal, yet that
// one difference is enough for the single write. With all four already Auto it returns true
// without reaching the module.
bool CTovoThirteen::SetColourDepthAuto() {
    return SetFields({{kInSamp, kInSampAuto},
                      {kInDepth, kInDepthAuto},
                      {kOutSamp, kOutSampAuto},
                      {kOutDepth, kOutDepthAuto}});
}
