// TYV-HDMI (HDMI region-of-interest scan converter) configuration-block model: 46 settings in
// a block of configuration addresses 3 to 44, and the live input timing read beside it.
#pragma once

#include "settings_block_base.h"

#include <array>

// The block is exchanged as 42 bytes, byte k - 3 holding configuration address k. Every setter
// takes a send flag: true writes the whole block straight into the FPGA's registers at once;
// false only stores the value. The configuration-block path is FlushConfig (and Set, Flush).
class CTyvHdmi : public CSettingsBlock<46, 42> {
public:
    // First and last configuration address of the block.
    static constexpr unsigned short kFirstAddress = 3;
    static constexpr unsigned short kLastAddress = 44;
    // First device register of the live timing and status, and how many the model reads.
    static constexpr unsigned short kLiveAddress = 59;
    static constexpr int kLiveCount = 16;

    // SDI output standard codes (bits 6-4 of the output control byte).
    enum SdiStandard : int {
        kSdi1080i = 0,
        kSdi720p = 1,
        kSdi525i = 2,
        kSdi625i = 3,
        kSdi1080p = 4
    };
    // Genlock source codes (bits 2-1 of the genlock byte).
    enum GenlockSource : int {
        kGenlockAuto = 0,
        kGenlockHdmi = 1,
        kGenlockRefIn = 2,
        kGenlockFree = 3
    };
    // The preferred video format announced in the input EDID.
    enum EDIDFormat : int {
        kEdidAuto = 0,
        kEdid720p50 = 4,
        kEdid720p60 = 6,
        kEdid1080i25 = 7,
        kEdid1080i30 = 9,
        kEdid1080p50 = 10,
        kEdid1080p60 = 12
    };
    // Whether the EDID announces YCbCr support.
    enum EDIDSampStr : int { kEdidYcbcr = 0, kEdidNoYcbcr = 1 };
    // The most audio channels the EDID announces.
    enum EDIDMaxAudioChannel : int { kEdid2Channels = 0, kEdid8Channels = 1 };
    // Region selection modes, fixed aspects and fixed sizes of SetConstrainType.
    enum ConstrainMode : int {
        kModeAuto = 0,
        kModeVariable = 1,
        kModeFixedAspect = 2,
        kModeFixedSize = 3,
        kModeSdiOut = 4
    };

    CTyvHdmi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Reads the block and then the live registers 59 to 74; a failed live read keeps the last
    // good live bytes.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override { return StreamOut(protocol, false); }
    int StreamOutFPGA(CCommProtocol& protocol) const override { return StreamOut(protocol, true); }
    // Writes the block on the direct register path (direct) or as the configuration block,
    // then register 23 with its bit 4 set whatever the first write gave; the block write's
    // result.
    virtual int StreamOut(CCommProtocol& protocol, bool direct) const;
    // Restores the factory values, reads every key, and keeps of each value what the model
    // holds: 16 bits of the region values and delays, 8 bits of the byte settings.
    void Load(QSettings& settings) override;

    // The packed byte of one configuration address from 3 to 42; 0 for 40 and any other.
    unsigned char GetConfigByte(unsigned short address) const;
    // The live timing says the module measures no input (registers 62 and 63 both 0).
    bool InvalidIO() const;
    // The live byte of a device register from 59 to 74; 0 for any other.
    unsigned char GetLiveByte(unsigned short address) const;

    // The live input timing becomes the stored format; with send, a direct write.
    void StoreCurrentFormat(bool send);
    // Writes the block on the configuration-block path; false when it did not go out.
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
    bool GetRoiEdgeFiltering() const { return Value(kEdgeFilter) != 0; }
    void SetRoiEdgeFiltering(bool on, bool send) { Put(kEdgeFilter, on, send); }
    unsigned short GetHorizontalDelay() const { return Word(kHDelay); }
    void SetHorizontalDelay(unsigned short v, bool send) { Put(kHDelay, v, send); }
    unsigned short GetVerticalDelay() const { return Word(kVDelay); }
    void SetVerticalDelay(unsigned short v, bool send) { Put(kVDelay, v, send); }
    bool GetSmpteRange() const { return Value(kSmpte) != 0; }
    void SetSmpteRange(bool on, bool send) { Put(kSmpte, on, send); }
    bool GetSharpBlanking() const { return Value(kSharp) != 0; }
    void SetSharpBlanking(bool on, bool send) { Put(kSharp, on, send); }
    bool GetFlickerFiltering() const { return Value(kFlicker) != 0; }
    void SetFlickerFiltering(bool on, bool send) { Put(kFlicker, on, send); }

    // Region selection: mode (ConstrainMode), the fixed aspect (0 4:3, 1 16:9, 2 3:4, 3 9:16)
    // with mode 2, the fixed size (0 DV, 1 NTSC, 2 PAL, 3 720HD, 4 1080HD) with mode 3, as the
    // selection code in bits 3-0 of the selection byte.
    void GetConstrainType(int& mode, int& aspect, int& size) const;
    void SetConstrainType(unsigned char mode, unsigned char aspect, unsigned char size, bool send);
    unsigned char GetOutFitIndex() const { return Bits(kSwState, kFitBits); }
    void SetOutFitIndex(unsigned char v, bool send) { PutRun(kSwState, kFitBits, v, send); }

    // Rotation as the user sees it: 0 0°, 1 90°, 2 180°, 3 270°. A rotation by 180° goes out
    // as both flips inverted and a flag; any other index changes nothing.
    int GetRotation() const;
    void SetRotation(int index, bool send);
    // The flips as the user sees them (the stored flips, inverted while rotated 180°).
    bool GetHorizontalFlip() const;
    bool GetVerticalFlip() const;
    void SetHorizontalFlip(bool on, bool send) { SetFlip(kHFlip, on, send); }
    void SetVerticalFlip(bool on, bool send) { SetFlip(kVFlip, on, send); }
    // Frame delay in force: always while rotated or flipped, else the user's choice.
    bool GetFrameDelay() const;
    // Sets the user's choice; it takes effect only while neither rotated nor flipped.
    void SetFrameDelay(bool on, bool send);
    unsigned char GetFrameDelayChecked() const { return Bits(kSwState2, kChoiceBit); }
    void SetFrameDelayChecked(unsigned char v, bool send) {
        PutRun(kSwState2, kChoiceBit, v, send);
    }
    unsigned char GetRotated180() const { return Bits(kSwState2, kRotated180Bit); }
    void SetRotated180(unsigned char v, bool send) { PutRun(kSwState2, kRotated180Bit, v, send); }

    bool GetAudioMuteOnBlack() const { return Value(kMuteOnBlack) != 0; }
    void SetAudioMuteOnBlack(bool on, bool send) { Put(kMuteOnBlack, on, send); }
    unsigned char GetAudioMuteDelay() const {
        return static_cast<unsigned char>(Value(kMuteDelay));
    }
    void SetAudioMuteDelay(unsigned char v, bool send) { Put(kMuteDelay, v, send); }
    bool GetAudioSourceBypass() const { return Bits(kAudio, kBypassBit) != 0; }
    void SetAudioSourceBypass(bool on, bool send) { PutRun(kAudio, kBypassBit, on, send); }
    bool GetAudioSelectAnalog() const { return Bits(kAudio, kAnalogBit) != 0; }
    void SetAudioSelectAnalog(bool on, bool send) { PutRun(kAudio, kAnalogBit, on, send); }
    unsigned char GetAudioChannelMap() const { return Bits(kAudio, kChannelMapBits); }
    void SetAudioChannelMap(unsigned char v, bool send) {
        PutRun(kAudio, kChannelMapBits, v, send);
    }
    bool GetAudioMuteHDMI() const { return Bits(kAudio, kMuteHdmiBit) != 0; }
    void SetAudioMuteHDMI(bool on, bool send) { PutRun(kAudio, kMuteHdmiBit, on, send); }
    bool GetAudioMute() const { return Bits(kAudio, kMuteBit) != 0; }
    void SetAudioMute(bool on, bool send) { PutRun(kAudio, kMuteBit, on, send); }

    EDIDSampStr GetEDIDSampStr() const { return static_cast<EDIDSampStr>(Value(kEdidSamp)); }
    void SetEDIDSampStr(EDIDSampStr v, bool send) { Put(kEdidSamp, v, send); }
    EDIDMaxAudioChannel GetEDIDMaxAudioChannel() const {
        return static_cast<EDIDMaxAudioChannel>(Value(kEdidAudio));
    }
    void SetEDIDMaxAudioChannel(EDIDMaxAudioChannel v, bool send) { Put(kEdidAudio, v, send); }
    EDIDFormat GetEDIDFormat() const { return static_cast<EDIDFormat>(Value(kEdidFormat)); }
    void SetEDIDFormat(EDIDFormat v, bool send) { Put(kEdidFormat, v, send); }

    // Live status read with the block.
    bool IsProcLimitExceeded() const;
    bool GetClockTooHigh() const;
    bool GetSyncMode() const;

    // Settings in declaration (and Save) order; the index of each in the layout table.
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
        kGenlock,
        kSmpte,
        kSwState,
        kSwState2,
        kStoredFirst, // thirteen stored-format bytes, addresses 26 to 38
        kStoredMisc = kStoredFirst + 9,
        kStoredLast = kStoredFirst + 12,
        kAudio,
        kHDelay,
        kVDelay,
        kSharp,
        kFlicker,
        kRotation,
        kVFlip,
        kHFlip,
        kFrameDelay,
        kEdgeFilter,
        kMuteOnBlack,
        kMuteDelay,
        kEdidSamp,
        kEdidAudio,
        kEdidFormat,
        kFieldCount
    };

private:
    // Bit runs inside one setting's value (byte 0 of a one-byte value).
    static constexpr BitField kRoiInputBit{0, 0, 1};
    static constexpr BitField kRoiOutputBit{0, 1, 1};
    static constexpr BitField kRoiChangedBit{0, 2, 1};
    static constexpr BitField kRoiMatteBit{0, 4, 1};
    static constexpr BitField kStandardBits{0, 4, 3};
    static constexpr BitField kRateBits{0, 0, 4};
    static constexpr BitField kGenlockBits{0, 1, 2};
    static constexpr BitField kSelectionBits{0, 0, 4};
    static constexpr BitField kFitBits{0, 4, 4};
    static constexpr BitField kChoiceBit{0, 0, 1};
    static constexpr BitField kRotated180Bit{0, 1, 1};
    static constexpr BitField kBypassBit{0, 1, 1};
    static constexpr BitField kAnalogBit{0, 2, 1};
    static constexpr BitField kChannelMapBits{0, 3, 2};
    static constexpr BitField kMuteHdmiBit{0, 6, 1};
    static constexpr BitField kMuteBit{0, 7, 1};

    unsigned short Word(Field f) const { return static_cast<unsigned short>(Value(f)); }
    unsigned char Bits(Field f, BitField run) const;
    void Put(Field f, int value, bool send);
    // Replaces the run's bits of a one-byte setting; bits that do not fit are dropped.
    void PutRun(Field f, BitField run, unsigned value, bool send);
    // Sets or clears a region control bit; bit 2 is set with it.
    void PutRoiBit(BitField run, bool on, bool send);
    // Sets a flip as the user sees it; turning it off gives the frame-delay bit the user's
    // choice back.
    void SetFlip(Field flip, bool on, bool send);
    // Inverts both stored flips (entering or leaving a rotation by 180°).
    void InvertFlips();
    bool Rotated180() const { return GetRotated180() != 0; }

    static const SettingTable<kFieldCount> kLayout;
    std::array<unsigned char, kLiveCount> mLive{};
};
