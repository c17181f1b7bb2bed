// TYV-SDI (SDI region-of-interest scan converter) configuration-block model: 55 settings in a
// block of configuration addresses 3 to 45, and the live status bytes read beside it.
#pragma once

#include "settings_block_base.h"

#include <array>

// Every setter takes a send flag: true writes the whole block straight into the FPGA's
// registers; false only stores the value. FlushConfig writes it as configuration data.
class CTyvSdi : public CSettingsBlock<55, 43, 3> {
public:
    static constexpr unsigned short kLastAddress = 45;
    // First device register of the live status bytes, and how many the model reads.
    static constexpr unsigned short kLiveAddress = 48;
    static constexpr int kLiveCount = 27;

    enum SDIColorRange : int { kColorAuto = 0, kColorSmpte = 1, kColorFull = 2 };
    enum SDIBitDepth : int { kDepthAuto = 0, kDepth8 = 1, kDepth10 = 2 };
    enum SDIFormat : int { kFormatAuto = 0, kFormat422 = 1, kFormat444Rgb = 2, kFormat444Yuv = 3 };
    enum SDIDVI : int { kLinkAuto = 0, kLinkHdmi = 1, kLinkDvi = 2 };
    // A channel pair: 0 "Ch 1-2" .. 3 "Ch 7-8".
    enum AnalogAudioSelect : int { kAnalog12 = 0, kAnalog34 = 1, kAnalog56 = 2, kAnalog78 = 3 };
    enum SDIAudioSelect : int { kHdmi12 = 0, kHdmi34 = 1, kHdmi56 = 2, kHdmi78 = 3 };
    // 0 is the factory value and counts as one pair.
    enum HdmiAudioChannelRange : int { kRangeFactory = 0, kRangePair = 1, kRangeAll = 2 };
    // Output standard codes (bits 6-4 of the output control byte) and frame-rate codes.
    enum SdiStandard : int {
        kSdi1080i = 0,
        kSdi720p = 1,
        kSdi525i = 2,
        kSdi625i = 3,
        kSdi1080p = 4
    };
    enum SdiRate : int {
        kRate60 = 1,
        kRate5994 = 2,
        kRate30 = 3,
        kRate2997 = 4,
        kRate25 = 5,
        kRate24 = 6,
        kRate2398 = 7,
        kRate50 = 8,
    };
    enum GenlockSource : int {
        kGenlockAuto = 0,
        kGenlockSdi = 1,
        kGenlockRefIn = 2,
        kGenlockFree = 3
    };
    // Constraint types as the constraint list orders them.
    enum ConstrainType : int {
        kAuto = 0,
        kVariable = 1,
        kFixedAspect = 2,
        kFixedSize = 3,
        kSdiOutType = 4
    };

    CTyvSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Reads the block and then the live status bytes; 43, or 0 with nothing changed.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override { return StreamOut(protocol, false); }
    int StreamOutFPGA(CCommProtocol& protocol) const override { return StreamOut(protocol, true); }
    // Writes the block on the direct register path (direct) or as configuration data, then
    // register 23 with its bit 4 set; the block write's result.
    virtual int StreamOut(CCommProtocol& protocol, bool direct) const;

    // The byte the block carries at a configuration address from 3 to 45; 0 outside.
    unsigned char GetConfigByte(unsigned short address) const;
    // The live byte of a device register from 48 to 74; 0 for any other.
    unsigned char GetLiveByte(unsigned short address) const;
    // Live bytes 51 and 52 (the measured horizontal total) both 0.
    bool InvalidIO() const;
    bool IsProcLimitExceeded() const;
    bool GetClockTooHigh() const;

    // The live input timing becomes the stored one; with send, a direct write.
    void StoreCurrentFormat(bool send);
    // Writes the block as configuration data; false when the converter has no such block.
    bool FlushConfig() { return Set(); }

    unsigned short GetInputActivePixels() const { return Word(kInPixels); }
    unsigned short GetInputActiveLines() const { return Word(kInLines); }
    unsigned short GetInputHStartOffset() const { return Word(kInHStart); }
    unsigned short GetInputVStartOffset() const { return Word(kInVStart); }
    unsigned short GetOutputActivePixels() const { return Word(kOutPixels); }
    unsigned short GetOutputActiveLines() const { return Word(kOutLines); }
    unsigned short GetOutputHStartOffset() const { return Word(kOutHStart); }
    unsigned short GetOutputVStartOffset() const { return Word(kOutVStart); }
    void SetInputActivePixels(unsigned short v, bool send) { Put(kInPixels, v, send); }
    void SetInputActiveLines(unsigned short v, bool send) { Put(kInLines, v, send); }
    void SetInputHStartOffset(unsigned short v, bool send) { Put(kInHStart, v, send); }
    void SetInputVStartOffset(unsigned short v, bool send) { Put(kInVStart, v, send); }
    void SetOutputActivePixels(unsigned short v, bool send) { Put(kOutPixels, v, send); }
    void SetOutputActiveLines(unsigned short v, bool send) { Put(kOutLines, v, send); }
    void SetOutputHStartOffset(unsigned short v, bool send) { Put(kOutHStart, v, send); }
    void SetOutputVStartOffset(unsigned short v, bool send) { Put(kOutVStart, v, send); }
    unsigned short GetHorizontalDelay() const { return Word(kHDelay); }
    unsigned short GetVerticalDelay() const { return Word(kVDelay); }
    void SetHorizontalDelay(unsigned short v, bool send) { Put(kHDelay, v, send); }
    void SetVerticalDelay(unsigned short v, bool send) { Put(kVDelay, v, send); }

    bool GetRoiInputEnable() const { return Bits(kRoiCtrl, kRoiInputBit) != 0; }
    bool GetRoiOutputEnable() const { return Bits(kRoiCtrl, kRoiOutputBit) != 0; }
    void SetRoiInputEnable(bool on, bool send) { PutRoiBit(kRoiInputBit, on, send); }
    void SetRoiOutputEnable(bool on, bool send) { PutRoiBit(kRoiOutputBit, on, send); }
    void SetRoiBGColorEnable(bool on, bool send) { PutRoiBit(kRoiMatteBit, on, send); }
    bool GetSaveRoi() const { return Value(kSaveRoi) != 0; }
    void SetSaveRoi(bool on, bool send) { Put(kSaveRoi, on, send); }

    unsigned char GetSdiOutStandard() const { return Bits(kSdiOut, kStandardBits); }
    unsigned char GetSdiOutFrameRate() const { return Bits(kSdiOut, kRateBits); }
    // The whole output control byte: standard * 16 + rate.
    void SetSDIOutVideoCtrl(unsigned char v, bool send) { Put(kSdiOut, v, send); }

    void GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const;
    void SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool send);

    unsigned char GetGenLockSelect() const { return Bits(kGenlock, kGenlockBits); }
    void SetGenLockSelect(unsigned char v, bool send) { PutRun(kGenlock, kGenlockBits, v, send); }

    // Constraint type with its aspect (type 2) or size (type 3), as the lists index them.
    void SetConstrainType(unsigned char type, unsigned char aspect, unsigned char size, bool send);
    void GetConstrainType(int& type, int& aspect, int& size) const;
    unsigned char GetOutFitIndex() const { return Bits(kSwState, kFitBits); }
    void SetOutFitIndex(unsigned char v, bool send) { PutRun(kSwState, kFitBits, v, send); }

    bool GetSmpteRange() const { return Value(kSmpte) != 0; }
    void SetSmpteRange(bool on, bool send) { Put(kSmpte, on, send); }
    bool GetSharpBlanking() const { return Value(kSharp) != 0; }
    void SetSharpBlanking(bool off, bool send) { Put(kSharp, off, send); }
    bool GetRoiEdgeFiltering() const { return Value(kEdgeOff) != 0; }
    void SetRoiEdgeFiltering(bool off, bool send) { Put(kEdgeOff, off, send); }
    bool GetFlickerFiltering() const { return Value(kFlicker) != 0; }
    void SetFlickerFiltering(bool on, bool send) { Put(kFlicker, on, send); }

    // Rotation 0 to 3 (0, 90, 180, 270 degrees); a half turn is both flips and the mark.
    void SetRotation(int rotation, bool send);
    int GetRotation() const;
    void SetFrameDelay(bool on, bool send);
    bool GetFrameDelay() const;
    // The flips as the user chose them, whatever the rotation.
    void SetHorizontalFlip(bool on, bool send) { PutFlip(kHFlip, on, send); }
    void SetVerticalFlip(bool on, bool send) { PutFlip(kVFlip, on, send); }
    bool GetHorizontalFlip() const { return (Value(kHFlip) != 0) != HalfTurn(); }
    bool GetVerticalFlip() const { return (Value(kVFlip) != 0) != HalfTurn(); }
    unsigned char GetRotated180() const { return Bits(kSwState2, kHalfTurnBit); }
    void SetRotated180(unsigned char v, bool send) { PutRun(kSwState2, kHalfTurnBit, v, send); }
    unsigned char GetFrameDelayChecked() const { return Bits(kSwState2, kDelayChoiceBit); }
    void SetFrameDelayChecked(unsigned char v, bool send) {
        PutRun(kSwState2, kDelayChoiceBit, v, send);
    }

    // Requests go out in the block; the getters give what the converter has in force.
    void SetHdmiColorRange(SDIColorRange v, bool send) { Put(kHdmiRange, v, send); }
    void SetHdmiBitDepth(SDIBitDepth v, bool send) { Put(kHdmiDepth, v, send); }
    void SetHdmiFormat(SDIFormat v, bool send) { Put(kHdmiFormat, v, send); }
    void SetHdmiDVI(SDIDVI v, bool send) { Put(kHdmiLink, v, send); }
    int GetHdmiOutColorRange() const;
    int GetHdmiOutBitDepth() const;
    int GetHdmiOutFormat() const;
    int GetHdmiOutHdmiDvi() const;

    AnalogAudioSelect GetAnalogAudioSelect() const {
        return AnalogAudioSelect(Value(kAnalogSelect));
    }
    void SetAnalogAudioSelect(AnalogAudioSelect v, bool send) { Put(kAnalogSelect, v, send); }
    SDIAudioSelect GetHdmiAudioSelect() const { return SDIAudioSelect(Value(kHdmiSelect)); }
    void SetHdmiAudioSelect(SDIAudioSelect v, bool send) { Put(kHdmiSelect, v, send); }
    HdmiAudioChannelRange GetHdmiAudioChannelRange() const {
        return HdmiAudioChannelRange(Value(kChannelRange));
    }
    void SetHdmiAudioChannelRange(HdmiAudioChannelRange v, bool send) {
        Put(kChannelRange, v, send);
    }
    bool GetMuteAnalog() const { return Value(kMuteAnalog) != 0; }
    void SetMuteAnalog(bool on, bool send) { Put(kMuteAnalog, on, send); }
    bool GetMuteEmbedded() const { return Value(kMuteEmbedded) != 0; }
    void SetMuteEmbedded(bool on, bool send) { Put(kMuteEmbedded, on, send); }
    bool GetMuteHdmi() const { return Value(kMuteHdmi) != 0; }
    void SetMuteHdmi(bool on, bool send) { Put(kMuteHdmi, on, send); }
    unsigned char GetAudioMuteDelay() const {
        return static_cast<unsigned char>(Value(kMuteDelay));
    }
    void SetAudioMuteDelay(unsigned char v, bool send) { Put(kMuteDelay, v, send); }
    bool GetAudioMuteOnBlack() const { return Value(kMuteOnBlack) != 0; }
    void SetAudioMuteOnBlack(bool on, bool send) { Put(kMuteOnBlack, on, send); }

    // The SDI input's format and frame-rate codes (live register 69) as last read.
    int GetSdiInputFormat() const { return Value(kInFormat); }
    int GetSdiInputFps() const { return Value(kInFps); }

    // Settings in table order (Save order).
    enum Field {
        kInPixels,
        kInLines,
        kInHStart,
        kInVStart,
        kOutPixels,
        kOutLines,
        kOutHStart,
        kOutVStart,
        kRoiCtrl,
        kSaveRoi,
        kSdiOut,
        kMatteCr,
        kMatteY,
        kMatteCb,
        kHdmiRange,
        kHdmiDepth,
        kHdmiFormat,
        kHdmiLink,
        kAnalogSelect,
        kHdmiSelect,
        kChannelRange,
        kMuteAnalog,
        kMuteEmbedded,
        kMuteHdmi,
        kGenlock,
        kSmpte,
        kSwState,
        kSwState2,
        kStoredFirst, // thirteen stored-timing bytes, addresses 26 to 38
        kStoredMisc = kStoredFirst + 9,
        kStoredLast = kStoredFirst + 12,
        kAudioControl,
        kHDelay,
        kVDelay,
        kSharp,
        kFlicker,
        kRotation,
        kVFlip,
        kHFlip,
        kFrameDelayBit,
        kInFormat,
        kInFps,
        kEdgeOff,
        kMuteOnBlack,
        kMuteDelay,
        kFieldCount
    };

private:
    static constexpr BitField kRoiInputBit{0, 0, 1};
    static constexpr BitField kRoiOutputBit{0, 1, 1};
    static constexpr BitField kRoiChangedBit{0, 2, 1};
    static constexpr BitField kRoiMatteBit{0, 4, 1};
    static constexpr BitField kStandardBits{0, 4, 3};
    static constexpr BitField kRateBits{0, 0, 4};
    static constexpr BitField kGenlockBits{0, 1, 2};
    static constexpr BitField kConstrainBits{0, 0, 4};
    static constexpr BitField kFitBits{0, 4, 4};
    static constexpr BitField kDelayChoiceBit{0, 0, 1};
    static constexpr BitField kHalfTurnBit{0, 1, 1};

    unsigned short Word(Field f) const { return static_cast<unsigned short>(Value(f)); }
    unsigned char Bits(Field f, BitField run) const;
    void Put(Field f, int value, bool send);
    void PutRun(Field f, BitField run, unsigned value, bool send);
    void PutRoiBit(BitField run, bool on, bool send);
    void PutFlip(Field f, bool on, bool send);
    bool HalfTurn() const { return GetRotated180() != 0; }
    // Inverts both flips and the half-turn mark, without a write.
    void ToggleHalfTurn();

    static const SettingTable<kFieldCount> kLayout;
    std::array<unsigned char, kLiveCount> mLive{};
};
