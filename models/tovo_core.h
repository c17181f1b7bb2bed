// The TOVO-family models (TOVO, TOVOFull, SARN): one core for the ten-byte block behind the
// FPGA-alive gate, the decoding of the status and link-timing registers (the status is the
// caller's to keep), the FPGA's checksum blocks and its widget window. A model adds its difference
// row (module type and name) and its settings table; the panels reach whichever model is current
// through TovoFamilyModel.
#pragma once

#include "fpga_alive_gate.h"
#include "settings_block_base.h"
#include "tovo_display.h"
#include "tovo_status.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <utility>

// The settings of the TOVO family, in table order (CTovoThirteen).
constexpr std::size_t kTovoSettingCount = 13;

// What tells one TOVO-family model from another besides its settings table.
struct TovoModelRow {
    unsigned char moduleType;
    const char* typeName;
    // The model's own table of the thirteen settings where it differs from the TOVO's (see
    // CTovoThirteen::Without); null: the TOVO's.
    const SettingTable<kTovoSettingCount>& (*layout)() = nullptr;
};

constexpr unsigned short kTovoBlockLength = 10;
// Block byte 0 holds configuration address 3.
constexpr unsigned short kTovoFirstAddress = 3;

// One run of the checksum cycle: the words of the block shown now that could be read, and the
// block selected next.
struct TovoChecksumRound {
    int block = 0;                                   // the block the words belong to
    std::array<bool, kTovoChecksumWords> read{};     // word i was read
    std::array<quint32, kTovoChecksumWords> words{}; // least significant byte at register 16+4i
    unsigned char next = 0;                          // written to register 15
};

// What the TOVO-family panels read and drive of the current model, whichever type it is.
class TovoFamilyModel {
public:
    virtual const TovoModelRow& Row() const = 0;
    virtual FpgaGatedModel& GatedModel() = 0;

    // The status registers decoded, the model unchanged: the 256-byte register image gives
    // every field a register reports, over held; a null image gives held back. The caller
    // keeps the status.
    TovoStatus ParseHardwareStatusRegisters(const unsigned char* image,
                                            const TovoStatus& held = {}) const {
        return image != nullptr ? ParseTovoStatusRegisters(image) : held;
    }
    // held with the twelve skew bytes (registers 84 to 95 in order) in its input links.
    TovoStatus ParseTimingStatusRegisters(const unsigned char* timing, TovoStatus held) const {
        ParseTovoTimingRegisters(timing, held);
        return held;
    }

    // The stored settings the status display compares with what the links report.
    virtual TovoDisplaySettings DisplaySettings() const = 0;
    // Stores Auto in the input and output sampling and bit depth and writes the block once,
    // only when one of them was not Auto: false when that write did not reach the module.
    virtual bool SetColourDepthAuto() = 0;

    // The checksum window (register 15 and words at 16-39) and the widget window (248-255) of
    // the model's FPGA. Each returns false (or a non-zero result) when the engine reports a
    // failure, so a caller never shows bytes that were not read.
    virtual bool ReadyCksmBlock(CCmdEngine* engine, unsigned char block) = 0;
    virtual bool IsCksmBlockReady(CCmdEngine* engine) = 0;
    virtual bool LoadCksmBlock(CCmdEngine* engine, unsigned char* data, unsigned char address,
                               int count) = 0;
    virtual int WriteWidgetData(CCmdEngine* engine, QString widget, QString reg, QString data) = 0;
    virtual int GetWidgetDataReady(CCmdEngine* engine, QString widget, QString reg) = 0;
    virtual QString GetWidgetDataAct(CCmdEngine* engine) = 0;

protected:
    ~TovoFamilyModel() = default;
};

// The FPGA operations on an engine (SPI Control, the given FPGA as device).
namespace tovo_fpga {
bool ReadyCksmBlock(CCmdEngine* engine, unsigned char fpgaID, unsigned char block);
bool IsCksmBlockReady(CCmdEngine* engine, unsigned char fpgaID);
bool LoadCksmBlock(CCmdEngine* engine, unsigned char fpgaID, unsigned char* data,
                   unsigned char address, int count);
int WriteWidgetData(CCmdEngine* engine, unsigned char fpgaID, const QString& widget,
                    const QString& reg, const QString& data);
int GetWidgetDataReady(CCmdEngine* engine, unsigned char fpgaID, const QString& widget,
                       const QString& reg);
QString GetWidgetDataAct(CCmdEngine* engine, unsigned char fpgaID);
} // namespace tovo_fpga

// One round of the checksum cycle: for the block the status shows (its current checksum block,
// 0 to 2) each word is read while register 15 reports a block ready; then the next block is
// selected (0 after block 2, and after a block number above 2, whose words are not read).
TovoChecksumRound RunTovoChecksumCycle(TovoFamilyModel& model, CCmdEngine* engine, int block);

// The core of every TOVO-family model: N settings in the ten-byte block, behind the gate.
template <std::size_t N>
class CTovoCore : public CFpgaGated<CSettingsBlock<N, kTovoBlockLength, kTovoFirstAddress>>,
                  public TovoFamilyModel {
public:
    const TovoModelRow& Row() const override { return m_row; }
    FpgaGatedModel& GatedModel() override { return *this; }

    bool ReadyCksmBlock(CCmdEngine* engine, unsigned char block) override {
        return tovo_fpga::ReadyCksmBlock(engine, this->GetFPGAID(), block);
    }
    bool IsCksmBlockReady(CCmdEngine* engine) override {
        return tovo_fpga::IsCksmBlockReady(engine, this->GetFPGAID());
    }
    bool LoadCksmBlock(CCmdEngine* engine, unsigned char* data, unsigned char address,
                       int count) override {
        return tovo_fpga::LoadCksmBlock(engine, this->GetFPGAID(), data, address, count);
    }
    int WriteWidgetData(CCmdEngine* engine, QString widget, QString reg, QString data) override {
        return tovo_fpga::WriteWidgetData(engine, this->GetFPGAID(), widget, reg, data);
    }
    int GetWidgetDataReady(CCmdEngine* engine, QString widget, QString reg) override {
        return tovo_fpga::GetWidgetDataReady(engine, this->GetFPGAID(), widget, reg);
    }
    QString GetWidgetDataAct(CCmdEngine* engine) override {
        return tovo_fpga::GetWidgetDataAct(engine, this->GetFPGAID());
    }

protected:
    CTovoCore(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
              const TovoModelRow& row, const SettingTable<N>& layout)
        : CFpgaGated<CSettingsBlock<N, kTovoBlockLength, kTovoFirstAddress>>(engine, fpgaID,
                                                                             blockID, layout)
        , m_row(row) {}

private:
    const TovoModelRow& m_row;
};

// The thirteen settings of the TOVO and the TOVOFull, in table (and Save) order; seven have
// preset keys.
class CTovoThirteen : public CTovoCore<13> {
public:
    enum InCtrl2SI : int { kInMapAuto = 0, kInMap2SI = 1, kInMapSQD = 2 };
    enum InCtrlVidSrc : int {
        kInSrcAuto = 0,
        kInSrcQuad = 1,
        kInSrcSdi1 = 4,
        kInSrcSdi2 = 5,
        kInSrcSdi3 = 6,
        kInSrcSdi4 = 7
    };
    enum InCtrlBitDepth : int { kInDepthAuto = 0, kInDepth10 = 2, kInDepth12 = 3 };
    enum InCtrlSampStr : int {
        kInSampAuto = 0,
        kInSampYCbCr422 = 1,
        kInSampRGB444 = 2,
        kInSampYCbCr444 = 3
    };
    enum InCtrlScan : int {
        kInScanAuto = 0,
        kInScanInterlaced = 1,
        kInScanProgressive = 2,
        kInScanPsF = 3
    };
    enum OutCtrl2SI : int { kOutMapAuto = 0, kOutMap2SI = 1, kOutMapSQD = 2 };
    enum OutCtrlDA : int { kDAOff = 0, kDAOn = 1 };
    enum OutCtrlSdiPhysicalLink : int { kOutLinkAuto = 0, kOutLinkSingle = 1, kOutLinkQuad = 3 };
    enum OutCtrlSdi3GLevel : int { kOut3GAuto = 0, kOut3GLevelA = 1, kOut3GLevelBDL = 2 };
    enum OutCtrlSampStr : int {
        kOutSampAuto = 0,
        kOutSampYCbCr422 = 1,
        kOutSampRGB444 = 2,
        kOutSampYCbCr444 = 3
    };
    enum OutCtrlBitDepth : int { kOutDepthAuto = 0, kOutDepth10 = 2, kOutDepth12 = 3 };
    enum OutCtrlScan : int { kPsFOff = 0, kPsFOn = 1 };
    enum FrameRateConverter : int { kFrcOff = 0, kFrcFractional = 1, kFrcInteger = 2 };

    // Settings in table order.
    enum Field : std::size_t {
        kInMap,
        kInSrc,
        kInDepth,
        kInSamp,
        kInScan,
        kOutMap,
        kOutDA,
        kOutLink,
        kOut3G,
        kOutSamp,
        kOutDepth,
        kOutPsF,
        kFrc,
        kFieldCount
    };

    InCtrl2SI GetInCtrl2SI() const { return InCtrl2SI(Value(kInMap)); }
    InCtrlVidSrc GetInCtrlVidSrc() const { return InCtrlVidSrc(Value(kInSrc)); }
    InCtrlBitDepth GetInCtrlBitDepth() const { return InCtrlBitDepth(Value(kInDepth)); }
    InCtrlSampStr GetInCtrlSampStr() const { return InCtrlSampStr(Value(kInSamp)); }
    InCtrlScan GetInCtrlScan() const { return InCtrlScan(Value(kInScan)); }
    OutCtrl2SI GetOutCtrl2SI() const { return OutCtrl2SI(Value(kOutMap)); }
    OutCtrlDA GetOutCtrlDA() const { return OutCtrlDA(Value(kOutDA)); }
    OutCtrlSdiPhysicalLink GetOutCtrlSdiPhysicalLink() const {
        return OutCtrlSdiPhysicalLink(Value(kOutLink));
    }
    OutCtrlSdi3GLevel GetOutCtrlSdi3GLevel() const { return OutCtrlSdi3GLevel(Value(kOut3G)); }
    OutCtrlSampStr GetOutCtrlSampStr() const { return OutCtrlSampStr(Value(kOutSamp)); }
    OutCtrlBitDepth GetOutCtrlBitDepth() const { return OutCtrlBitDepth(Value(kOutDepth)); }
    OutCtrlScan GetOutCtrlScan() const { return OutCtrlScan(Value(kOutPsF)); }
    FrameRateConverter GetFRC() const { return FrameRateConverter(Value(kFrc)); }

    // Each setter stores the value; with send it then writes the whole block: false when the
    // write did not reach the module (the FPGA not up, or the write failed).
    bool SetInCtrl2SI(InCtrl2SI v, bool send = true) { return Store(kInMap, v, send); }
    bool SetInCtrlVidSrc(InCtrlVidSrc v, bool send = true) { return Store(kInSrc, v, send); }
    bool SetInCtrlBitDepth(InCtrlBitDepth v, bool send = true) { return Store(kInDepth, v, send); }
    bool SetInCtrlSampStr(InCtrlSampStr v, bool send = true) { return Store(kInSamp, v, send); }
    bool SetInCtrlScan(InCtrlScan v, bool send = true) { return Store(kInScan, v, send); }
    bool SetOutCtrl2SI(OutCtrl2SI v, bool send = true) { return Store(kOutMap, v, send); }
    bool SetOutCtrlDA(OutCtrlDA v, bool send = true) { return Store(kOutDA, v, send); }
    bool SetOutCtrlSdiPhysicalLink(OutCtrlSdiPhysicalLink v, bool send = true) {
        return Store(kOutLink, v, send);
    }
    bool SetOutCtrlSdi3GLevel(OutCtrlSdi3GLevel v, bool send = true) {
        return Store(kOut3G, v, send);
    }
    bool SetOutCtrlSampStr(OutCtrlSampStr v, bool send = true) { return Store(kOutSamp, v, send); }
    bool SetOutCtrlBitDepth(OutCtrlBitDepth v, bool send = true) {
        return Store(kOutDepth, v, send);
    }
    bool SetOutCtrlScan(OutCtrlScan v, bool send = true) { return Store(kOutPsF, v, send); }
    bool SetFRC(FrameRateConverter v, bool send = true) { return Store(kFrc, v, send); }

    // Stores several settings and writes the block once: false when that write did not reach
    // the module. Nothing is written when every value already holds.
    bool SetFields(std::initializer_list<std::pair<Field, int>> values);

    TovoDisplaySettings DisplaySettings() const override;
    bool SetColourDepthAuto() override;

protected:
    CTovoThirteen(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                  const TovoModelRow& row);

    // The TOVO's table without the given settings: each keeps its factory value, never reaches
    // the block and has no preset key.
    static SettingTable<kFieldCount> Without(std::initializer_list<Field> lacking);

private:
    static const SettingTable<kFieldCount> kLayout;
    static_assert(kFieldCount == kTovoSettingCount, "the row names a table of every setting");
};
