// TYV-DP (DisplayPort region-of-interest scan converter) configuration-block model: 48 settings
// in a block of configuration addresses 3 to 44, and the live input status read beside it. The
// TYV-DVI model (tyv_dvi.h) is the same block with its own row of differences.
#pragma once

#include "settings_block_base.h"

#include <array>

// The block is exchanged as 42 bytes, byte k - 3 holding configuration address k. Every setter
// takes a send flag: true writes the whole block straight into the FPGA's registers at once;
// false only stores the value (but for the EDID flow-through and the DisplayPort audio of the
// TYV-DP, which then write the configuration block). Setters that write give whether the write
// went out. CTyvDp and CTyvDvi are this class with their rows.
class CTyvRoiModel : public CSettingsBlock<48, 42> {
public:
    static constexpr unsigned short kFirstAddress = 3;
    static constexpr unsigned short kLastAddress = 44;
    // First device register of the live status and the most bytes one read brings.
    static constexpr unsigned short kLiveAddress = 59;
    static constexpr int kMaxLiveCount = 43;

    // Preferred video format announced in the input EDID.
    enum EDIDFormat : int {
        kEdidAuto = 0,
        kEdid720p50 = 4,
        kEdid720p60 = 6,
        kEdid1080i25 = 7,
        kEdid1080i30 = 9,
        kEdid1080p50 = 10,
        kEdid1080p60 = 12,
    };
    // YCbCr support announced in the input EDID.
    enum EDIDSampStr : int { kYCbCrSupported = 0, kYCbCrNotSupported = 1 };
    // Largest number of audio channels announced.
    enum EDIDMaxAudioChannel : int { kTwoChannels = 0, kEightChannels = 1 };
    // Genlock selection codes (address 20 bits 2-1); the TYV-DVI offers all four, the TYV-DP
    // the last two.
    enum GenlockSource : int {
        kGenlockAuto = 0,
        kGenlockInput = 1,
        kGenlockRefIn = 2,
        kGenlockFree = 3
    };
    // Items of the rotation menu.
    enum Rotation : int { kRotateNone = 0, kRotate90 = 1, kRotate180 = 2, kRotate270 = 3 };

    // Reads the block and then the live status; a failed live read keeps the last good bytes.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override { return StreamOut(protocol, false); }
    int StreamOutFPGA(CCommProtocol& protocol) const override { return StreamOut(protocol, true); }
    // Writes the block on the direct register path (direct) or as the configuration block,
    // then register 23 with its bit 4 set; the block write's result.
    virtual int StreamOut(CCommProtocol& protocol, bool direct) const;

    // The packed byte of one configuration address; 0 for 40, 43, 44 and any address outside.
    unsigned char GetConfigByte(unsigned short address) const;
    // The live byte of a device register the model reads (59 to 101 on the TYV-DP, 59 to 74 on
    // the TYV-DVI); 0 for any other.
    unsigned char GetLiveByte(unsigned short address) const;
    // The module measures no input timing (live registers 62 and 63 both 0).
    bool InvalidIO() const;
    bool IsProcLimitExceeded() const { return GetLiveByte(72) & 0x80; }
    bool GetSyncMode() const { return GetLiveByte(74) & 0x20; }
    bool GetClockTooHigh() const { return GetLiveByte(74) & 0x80; }

    // The live input timing becomes the stored format.
    bool StoreCurrentFormat(bool send);
    // Writes the block on the configuration-block path.
    bool FlushConfig() { return Set(); }

    unsigned short GetInputActivePixels() const { return Word(kInPixels); }
    unsigned short GetInputActiveLines() const { return Word(kInLines); }
    unsigned short GetInputHStartOffset() const { return Word(kInHStart); }
    unsigned short GetInputVStartOffset() const { return Word(kInVStart); }
    unsigned short GetOutputActivePixels() const { return Word(kOutPixels); }
    unsigned short GetOutputActiveLines() const { return Word(kOutLines); }
    unsigned short GetOutputHStartOffset() const { return Word(kOutHStart); }
    unsigned short GetOutputVStartOffset() const { return Word(kOutVStart); }
    bool SetInputActivePixels(unsigned short v, bool send) { return Put(kInPixels, v, send); }
    bool SetInputActiveLines(unsigned short v, bool send) { return Put(kInLines, v, send); }
    bool SetInputHStartOffset(unsigned short v, bool send) { return Put(kInHStart, v, send); }
    bool SetInputVStartOffset(unsigned short v, bool send) { return Put(kInVStart, v, send); }
    bool SetOutputActivePixels(unsigned short v, bool send) { return Put(kOutPixels, v, send); }
    bool SetOutputActiveLines(unsigned short v, bool send) { return Put(kOutLines, v, send); }
    bool SetOutputHStartOffset(unsigned short v, bool send) { return Put(kOutHStart, v, send); }
    bool SetOutputVStartOffset(unsigned short v, bool send) { return Put(kOutVStart, v, send); }

    bool GetRoiInputEnable() const { return Bits(kRoiCtrl, kRoiInputBit) != 0; }
    bool GetRoiOutputEnable() const { return Bits(kRoiCtrl, kRoiOutputBit) != 0; }
    bool SetRoiInputEnable(bool on, bool send) { return PutRoiBit(kRoiInputBit, on, send); }
    bool SetRoiOutputEnable(bool on, bool send) { return PutRoiBit(kRoiOutputBit, on, send); }
    bool SetRoiBGColorEnable(bool on, bool send) { return PutRoiBit(kRoiMatteBit, on, send); }
    bool GetSaveRoi() const { return Value(kSaveRoi) != 0; }
    bool SetSaveRoi(bool on, bool send) { return Put(kSaveRoi, on, send); }

    unsigned char GetSdiOutStandard() const { return Bits(kSdiOut, kStandardBits); }
    unsigned char GetSdiOutFrameRate() const { return Bits(kSdiOut, kRateBits); }
    // The whole output control byte: standard * 16 + rate.
    bool SetSDIOutVideoCtrl(unsigned char v, bool send) { return Put(kSdiOut, v, send); }

    void GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const;
    bool SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool send);

    unsigned char GetGenLockSelect() const { return Bits(kGenlock, kGenlockBits); }
    bool SetGenLockSelect(unsigned char v, bool send) {
        return PutRun(kGenlock, kGenlockBits, v, send);
    }
    bool GetRoiEdgeFiltering() const { return Value(kRoiEdge) != 0; }
    bool SetRoiEdgeFiltering(bool on, bool send) { return Put(kRoiEdge, on, send); }

    unsigned short GetHorizontalDelay() const { return Word(kHDelay); }
    bool SetHorizontalDelay(unsigned short v, bool send) { return Put(kHDelay, v, send); }
    unsigned short GetVerticalDelay() const { return Word(kVDelay); }
    bool SetVerticalDelay(unsigned short v, bool send) { return Put(kVDelay, v, send); }

    // Rotation, flips and frame delay. A 180-degree rotation is sent as both flips inverted,
    // marked in address 25 bit 1, so the flips read back as the user set them; every rotation
    // and flip brings a frame delay, and the user's own frame-delay choice (address 25 bit 0)
    // comes back once the last of them is gone.
    int GetRotation() const;
    bool SetRotation(int index, bool send);
    bool GetHorizontalFlip() const;
    bool SetHorizontalFlip(bool on, bool send) { return PutFlip(kHFlip, on, send); }
    bool GetVerticalFlip() const;
    bool SetVerticalFlip(bool on, bool send) { return PutFlip(kVFlip, on, send); }
    bool GetFrameDelay() const;
    bool SetFrameDelay(bool on, bool send);
    unsigned char GetRotated180() const { return Bits(kSwState2, kRotated180Bit); }
    bool SetRotated180(unsigned char v, bool send) {
        return PutRun(kSwState2, kRotated180Bit, v & 1u, send);
    }
    unsigned char GetFrameDelayChecked() const { return Bits(kSwState2, kFrameDelayBit); }
    bool SetFrameDelayChecked(unsigned char v, bool send) {
        return PutRun(kSwState2, kFrameDelayBit, v & 1u, send);
    }

    bool GetFlickerFiltering() const { return Value(kFlicker) != 0; }
    bool SetFlickerFiltering(bool on, bool send) { return Put(kFlicker, on, send); }
    bool GetSmpteRange() const { return Value(kSmpte) != 0; }
    bool SetSmpteRange(bool on, bool send) { return Put(kSmpte, on, send); }
    bool GetSharpBlanking() const { return Value(kSharp) != 0; }
    bool SetSharpBlanking(bool on, bool send) { return Put(kSharp, on, send); }

    // The region constraint as the panel's three menu indices (type, fixed aspect, fixed
    // size) over one code; aspect and size are 0 where the type has none. A combination
    // without a code leaves the code as it was.
    void GetConstrainType(int& type, int& aspect, int& size) const;
    bool SetConstrainType(unsigned char type, unsigned char aspect, unsigned char size, bool send);
    unsigned char GetConstrainCode() const { return Bits(kSwState, kConstrainBits); }
    unsigned char GetOutFitIndex() const { return Bits(kSwState, kFitBits); }
    bool SetOutFitIndex(unsigned char v, bool send) { return PutRun(kSwState, kFitBits, v, send); }

    bool GetAudioMuteOnBlack() const { return Value(kMuteOnBlack) != 0; }
    bool SetAudioMuteOnBlack(bool on, bool send) { return Put(kMuteOnBlack, on, send); }
    unsigned char GetAudioMuteDelay() const { return Byte(kMuteDelay); }
    bool SetAudioMuteDelay(unsigned char v, bool send) { return Put(kMuteDelay, v, send); }
    bool GetAudioSourceBypass() const { return Bits(kAudio, kBypassBit) != 0; }
    bool SetAudioSourceBypass(bool on, bool send) { return PutRun(kAudio, kBypassBit, on, send); }
    bool GetAudioSelectAnalog() const { return Bits(kAudio, kAnalogBit) != 0; }
    bool SetAudioSelectAnalog(bool on, bool send) { return PutRun(kAudio, kAnalogBit, on, send); }
    unsigned char GetAudioChannelMap() const { return Bits(kAudio, kChannelMapBits); }
    bool SetAudioChannelMap(unsigned char v, bool send) {
        return PutRun(kAudio, kChannelMapBits, v, send);
    }
    bool GetAudioMuteHDMI() const { return Bits(kAudio, kMuteInputBit) != 0; }
    bool SetAudioMuteHDMI(bool on, bool send) { return PutRun(kAudio, kMuteInputBit, on, send); }
    bool GetAudioMute() const { return Bits(kAudio, kMuteBit) != 0; }
    bool SetAudioMute(bool on, bool send) { return PutRun(kAudio, kMuteBit, on, send); }
    // The "Embed into SDI" menu (0 "None", 1 "DP", 2 "Analog", 3 "Analog + DP") over the mute,
    // analog select and DisplayPort-left-out flags; "None" sets the mute flag alone.
    bool SetEmbedIntoSdi(int index, bool send);
    int GetEmbedIntoSdi() const;

    EDIDFormat GetEDIDFormat() const { return static_cast<EDIDFormat>(Value(kEdidFormat)); }
    bool SetEDIDFormat(EDIDFormat v, bool send) { return Put(kEdidFormat, v, send); }
    EDIDMaxAudioChannel GetEDIDMaxAudioChannel() const {
        return static_cast<EDIDMaxAudioChannel>(Value(kEdidChannels));
    }
    bool SetEDIDMaxAudioChannel(EDIDMaxAudioChannel v, bool send) {
        return Put(kEdidChannels, v, send);
    }
    EDIDSampStr GetEDIDSampStr() const { return static_cast<EDIDSampStr>(Value(kEdidSamp)); }
    bool SetEDIDSampStr(EDIDSampStr v, bool send) { return Put(kEdidSamp, v, send); }

    // Settings in Save order; the index of each in the layout table.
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
        kEdidSwitch, // the TYV-DP's own two: the TYV-DVI row has neither key nor bits
        kAudioDp,
        kRoiEdge,
        kMuteOnBlack,
        kMuteDelay,
        kEdidSamp,
        kEdidChannels,
        kEdidFormat,
        kFieldCount
    };

protected:
    // What a model of the family does differently: its settings table and how many live
    // status bytes one read brings from register 59.
    struct ModelRow {
        const SettingTable<kFieldCount>& layout;
        int liveCount;
    };
    CTyvRoiModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                 const ModelRow& row);

    // The TYV-DP's settings table, from which the twins' rows start.
    static const SettingTable<kFieldCount> kLayout;

    // Stores the value and writes the block: on the direct path with send, else as the
    // configuration block.
    bool PutOrFlush(Field f, bool on, bool send);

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
    static constexpr BitField kFrameDelayBit{0, 0, 1};
    static constexpr BitField kRotated180Bit{0, 1, 1};
    static constexpr BitField kBypassBit{0, 1, 1};
    static constexpr BitField kAnalogBit{0, 2, 1};
    static constexpr BitField kChannelMapBits{0, 3, 2};
    static constexpr BitField kMuteInputBit{0, 6, 1};
    static constexpr BitField kMuteBit{0, 7, 1};

    unsigned short Word(Field f) const { return static_cast<unsigned short>(Value(f)); }
    unsigned char Byte(Field f) const { return static_cast<unsigned char>(Value(f)); }
    unsigned char Bits(Field f, BitField run) const;
    // Stores the value; with send, writes the block on the direct path: false when that
    // write failed.
    bool Put(Field f, int value, bool send);
    bool Send(bool send) { return !send || SetFPGA(); }
    // Replaces the run's bits of a one-byte setting; bits that do not fit are dropped.
    bool PutRun(Field f, BitField run, unsigned value, bool send);
    // Sets or clears a region control bit; bit 2 is set with it.
    bool PutRoiBit(BitField run, bool on, bool send);
    bool PutFlip(Field f, bool on, bool send);
    bool Rotated180() const { return GetRotated180() != 0; }

    int mLiveCount;
    std::array<unsigned char, kMaxLiveCount> mLive{};
};

// The TYV-DP: 43 live bytes, genlock "Ref In" from the factory, and the EDID flow-through and
// audio into the DisplayPort output in address 41.
class CTyvDp : public CTyvRoiModel {
public:
    static constexpr int kLiveCount = 43;

    CTyvDp(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // These two write the configuration block even without send.
    bool GetAudioDpSelectIndex() const { return Value(kAudioDp) != 0; }
    bool SetAudioDpSelectIndex(bool on, bool send) { return PutOrFlush(kAudioDp, on, send); }
    bool GetEdidSwitch() const { return Value(kEdidSwitch) != 0; }
    bool SetEdidSwitch(bool on, bool send) { return PutOrFlush(kEdidSwitch, on, send); }
};
