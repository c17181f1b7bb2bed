// The TOVO-family models (TOVO, TOVOFull, SARN): one core for the ten-byte block behind the
// FPGA-alive gate, the status and link-timing registers, the FPGA's checksum blocks and its
// widget window. A model adds its difference row (module type and name) and its settings
// table; the panels reach whichever model is current through TovoFamilyModel.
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
    virtual const TovoStatus& StatusRegisters() const = 0;
    virtual bool GetTiming() const = 0;
    virtual void SetTiming(bool timing) = 0;

    virtual void ParseHardwareStatusRegisters(unsigned char* image) = 0;
    virtual void ParseTimingStatusRegisters(unsigned char* timing) = 0;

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

// One round of the checksum cycle: for the block the status shows (0 to 2) each word is read
// while register 15 reports a block ready; then the next block is selected (0 after block 2,
// and after a block number above 2, whose words are not read).
TovoChecksumRound RunTovoChecksumCycle(TovoFamilyModel& model, CCmdEngine* engine);

// The per-link status getters under their family names, for link n (1 to 4).
#define DALVOR_TOVO_LINK_GETTERS(n)                                                                \
    int GetSDIIn##n##Fps() const {                                                                 \
        return mStatus.in[n - 1].fps;                                                              \
    }                                                                                              \
    int GetSDIIn##n##VidStandard() const {                                                         \
        return mStatus.in[n - 1].vidStandard;                                                      \
    }                                                                                              \
    int GetSDIIn##n##Scan() const {                                                                \
        return mStatus.in[n - 1].scan;                                                             \
    }                                                                                              \
    int GetSDIIn##n##2SI() const {                                                                 \
        return mStatus.in[n - 1].is2SI;                                                            \
    }                                                                                              \
    int GetSDIIn##n##RxModeLock() const {                                                          \
        return mStatus.in[n - 1].rxModeLock;                                                       \
    }                                                                                              \
    int GetSDIIn##n##3GBDetect() const {                                                           \
        return mStatus.in[n - 1].detect3GB;                                                        \
    }                                                                                              \
    int GetSDIIn##n##SDIMode() const {                                                             \
        return mStatus.in[n - 1].sdiMode;                                                          \
    }                                                                                              \
    int GetSDIIn##n##BitRate() const {                                                             \
        return mStatus.in[n - 1].bitRate;                                                          \
    }                                                                                              \
    int GetSDIIn##n##BitDepth() const {                                                            \
        return mStatus.in[n - 1].bitDepth;                                                         \
    }                                                                                              \
    int GetSDIIn##n##SampStruct() const {                                                          \
        return mStatus.in[n - 1].sampStruct;                                                       \
    }                                                                                              \
    unsigned char GetSDIIn##n##AlignLSB() const {                                                  \
        return mStatus.in[n - 1].alignLSB;                                                         \
    }                                                                                              \
    unsigned char GetSDIIn##n##AlignMidSB() const {                                                \
        return mStatus.in[n - 1].alignMidSB;                                                       \
    }                                                                                              \
    unsigned char GetSDIIn##n##AlignMSB() const {                                                  \
        return mStatus.in[n - 1].alignMSB;                                                         \
    }                                                                                              \
    int GetSDIIn##n##ColorRange() const {                                                          \
        return mStatus.in[n - 1].colorRange;                                                       \
    }                                                                                              \
    int GetSDI##n##OutFps() const {                                                                \
        return mStatus.out[n - 1].fps;                                                             \
    }                                                                                              \
    int GetSDI##n##OutVidStandard() const {                                                        \
        return mStatus.out[n - 1].vidStandard;                                                     \
    }                                                                                              \
    int GetSDI##n##OutScan() const {                                                               \
        return mStatus.out[n - 1].scan;                                                            \
    }                                                                                              \
    int GetSDI##n##Out3GBOrT2Detect() const {                                                      \
        return mStatus.out[n - 1].levelB;                                                          \
    }                                                                                              \
    int GetSDI##n##OutSDIMode() const {                                                            \
        return mStatus.out[n - 1].sdiMode;                                                         \
    }                                                                                              \
    int GetSDI##n##OutBitRate() const {                                                            \
        return mStatus.out[n - 1].bitRate;                                                         \
    }                                                                                              \
    int GetSDI##n##OutBitDepth() const {                                                           \
        return mStatus.out[n - 1].bitDepth;                                                        \
    }                                                                                              \
    int GetSDI##n##OutSampStruct() const {                                                         \
        return mStatus.out[n - 1].sampStruct;                                                      \
    }                                                                                              \
    int GetSDIOut##n##ColorRange() const {                                                         \
        return mStatus.out[n - 1].colorRange;                                                      \
    }

// The core of every TOVO-family model: N settings in the ten-byte block, behind the gate.
template <std::size_t N>
class CTovoCore : public CFpgaGated<CSettingsBlock<N, kTovoBlockLength, kTovoFirstAddress>>,
                  public TovoFamilyModel {
public:
    const TovoModelRow& Row() const override { return m_row; }
    FpgaGatedModel& GatedModel() override { return *this; }
    const TovoStatus& StatusRegisters() const override { return mStatus; }

    // A null image changes nothing.
    void ParseHardwareStatusRegisters(unsigned char* image) override {
        if (image != nullptr)
            mStatus = ParseTovoStatusRegisters(image);
    }
    void ParseTimingStatusRegisters(unsigned char* timing) override {
        if (timing != nullptr)
            ParseTovoTimingRegisters(timing, mStatus);
    }
    bool GetTiming() const override { return mTiming; }
    void SetTiming(bool timing) override { mTiming = timing; }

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

    int GetCurCksmBlock() const { return mStatus.curCksmBlock; }
    int GetDieTemp() const { return mStatus.dieTemp; }

    int GetStatIn2SI() const { return mStatus.in2SI; }
    int GetStatIn2SIInterp() const { return mStatus.in2SIInterp; }
    int GetStatInBitDepth() const { return mStatus.inBitDepth; }
    int GetStatInSampStruct() const { return mStatus.inSampStruct; }
    int GetStatInScan() const { return mStatus.inScan; }
    int GetStatIn3GBMode() const { return mStatus.in3GBMode; }
    // No register reports it; 0.
    int GetStatInIs3GB() const { return 0; }
    int GetStatInSource() const { return mStatus.inSource; }
    int GetStatInVidStd() const { return mStatus.inVidStd; }
    int GetStatInFPS() const { return mStatus.inFPS; }
    int GetStatInColorRange() const { return mStatus.inColorRange; }

    int GetStatOutTxEnabled1() const { return mStatus.outTxEnabled[0]; }
    int GetStatOutTxEnabled2() const { return mStatus.outTxEnabled[1]; }
    int GetStatOutTxEnabled3() const { return mStatus.outTxEnabled[2]; }
    int GetStatOutTxEnabled4() const { return mStatus.outTxEnabled[3]; }
    int GetStatOutMapping() const { return mStatus.outMapping; }
    // No register reports it; 0.
    int GetStatOut3GLevel() const { return 0; }
    int GetStatOutDAEnabled() const { return mStatus.outDAEnabled; }
    int GetStatOutTxRate() const { return mStatus.outTxRate; }
    int GetStatOutSdiPhysicalLink() const { return mStatus.outPhysLink; }
    int GetStatOutLevelLinkStream() const { return mStatus.outLevelLinkStream; }
    int GetStatOutVidStandard() const { return mStatus.outVidStandard; }
    int GetStatOutBitDepth() const { return mStatus.outBitDepth; }
    int GetStatOutSampStr() const { return mStatus.outSampStr; }
    int GetStatOutScanType() const { return mStatus.outScanType; }
    int GetStatOutColorRange() const { return mStatus.outColorRange; }
    int GetStatOutFPS() const { return mStatus.outFPS; }

    DALVOR_TOVO_LINK_GETTERS(1)
    DALVOR_TOVO_LINK_GETTERS(2)
    DALVOR_TOVO_LINK_GETTERS(3)
    DALVOR_TOVO_LINK_GETTERS(4)

protected:
    CTovoCore(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
              const TovoModelRow& row, const SettingTable<N>& layout)
        : CFpgaGated<CSettingsBlock<N, kTovoBlockLength, kTovoFirstAddress>>(engine, fpgaID,
                                                                             blockID, layout)
        , m_row(row) {}

private:
    const TovoModelRow& m_row;
    TovoStatus mStatus;
    // The link-timing view's verdict: true until it first finds the links apart.
    bool mTiming = true;
};

#undef DALVOR_TOVO_LINK_GETTERS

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
