// ZUN (region-of-interest scan converter) configuration-block model: 34 settings in a block of
// configuration addresses 3 to 43, and the live input timing read beside it.
#pragma once

#include "settings_block_base.h"

#include <array>

// The block is exchanged as 41 bytes, byte k - 3 holding configuration address k. Every setter
// takes a flush flag: true writes the whole block straight into the FPGA's registers at once;
// false only stores the value. The configuration-block path is FlushConfig (and Set, Flush).
class CZun : public CSettingsBlock<34, 41> {
public:
    // First and last configuration address of the block.
    static constexpr unsigned short kFirstAddress = 3;
    static constexpr unsigned short kLastAddress = 43;
    // First device register of the live input timing, and how many bytes the model keeps.
    static constexpr unsigned short kLiveAddress = 44;
    static constexpr int kLiveCount = 13;

    // SDI output standard codes (bits 6-4 of the output control byte).
    enum SdiStandard : int {
        kSdi1080i = 0,
        kSdi720p = 1,
        kSdi525i = 2,
        kSdi625i = 3,
        kSdi1080p = 4,
        kSdi2048 = 5, // 2048 x 1080, no menu item
    };
    // SDI output frame-rate codes (bits 3-0).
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
    // Genlock source codes (bits 2-1 of the genlock byte).
    enum GenlockSource : int {
        kGenlockAuto = 0,
        kGenlockHdmi = 1,
        kGenlockRefIn = 2,
        kGenlockFree = 3
    };

    CZun(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Reads the block and the live input timing.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override { return StreamOut(protocol, false); }
    int StreamOutFPGA(CCommProtocol& protocol) const override { return StreamOut(protocol, true); }
    // Writes the block on the direct register path (direct) or as the configuration block,
    // then register 23 with its bit 4 set; the block write's result.
    virtual int StreamOut(CCommProtocol& protocol, bool direct) const;

    // The packed byte of one configuration address from 3 to 41; 0 for 25, 40 and any other.
    unsigned char GetConfigByte(unsigned short address) const;
    // The live input timing says the input and output are invalid (bytes 47 and 48 both 0).
    bool InvalidIO() const;
    // The live byte of a device register from 44 to 56; 0 for any other.
    unsigned char GetLiveByte(unsigned short address) const;

    // The live input timing becomes the stored format; with flush, a direct write.
    void StoreCurrentFormat(bool flush);
    // Writes the block on the configuration-block path.
    void FlushConfig() { Set(); }

    unsigned short GetInputActivePixels() const { return Word(kInPixels); }
    unsigned short GetInputActiveLines() const { return Word(kInLines); }
    unsigned short GetInputHStartOffset() const { return Word(kInHStart); }
    unsigned short GetInputVStartOffset() const { return Word(kInVStart); }
    unsigned short GetOutputActivePixels() const { return Word(kOutPixels); }
    unsigned short GetOutputActiveLines() const { return Word(kOutLines); }
    unsigned short GetOutputHStartOffset() const { return Word(kOutHStart); }
    unsigned short GetOutputVStartOffset() const { return Word(kOutVStart); }
    void SetInputActivePixels(unsigned short v, bool flush) { Put(kInPixels, v, flush); }
    void SetInputActiveLines(unsigned short v, bool flush) { Put(kInLines, v, flush); }
    void SetInputHStartOffset(unsigned short v, bool flush) { Put(kInHStart, v, flush); }
    void SetInputVStartOffset(unsigned short v, bool flush) { Put(kInVStart, v, flush); }
    void SetOutputActivePixels(unsigned short v, bool flush) { Put(kOutPixels, v, flush); }
    void SetOutputActiveLines(unsigned short v, bool flush) { Put(kOutLines, v, flush); }
    void SetOutputHStartOffset(unsigned short v, bool flush) { Put(kOutHStart, v, flush); }
    void SetOutputVStartOffset(unsigned short v, bool flush) { Put(kOutVStart, v, flush); }

    bool GetRoiInputEnable() const { return Bits(kRoiCtrl, kRoiInputBit) != 0; }
    bool GetRoiOutputEnable() const { return Bits(kRoiCtrl, kRoiOutputBit) != 0; }
    void SetRoiInputEnable(bool on, bool flush) { PutRoiBit(kRoiInputBit, on, flush); }
    void SetRoiOutputEnable(bool on, bool flush) { PutRoiBit(kRoiOutputBit, on, flush); }
    void SetRoiBGColorEnable(bool on, bool flush) { PutRoiBit(kRoiMatteBit, on, flush); }

    unsigned char GetSdiOutStandard() const { return Bits(kSdiOut, kStandardBits); }
    unsigned char GetSdiOutFrameRate() const { return Bits(kSdiOut, kRateBits); }
    // The whole output control byte: standard * 16 + rate.
    void SetSDIOutVideoCtrl(unsigned char v, bool flush) { Put(kSdiOut, v, flush); }

    void GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const;
    void SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool flush);

    unsigned char GetGenLockSelect() const { return Bits(kGenlock, kGenlockBits); }
    void SetGenLockSelect(unsigned char v, bool flush) { PutRun(kGenlock, kGenlockBits, v, flush); }
    bool GetSmpteRange() const { return Value(kSmpte) != 0; }
    void SetSmpteRange(bool on, bool flush) { Put(kSmpte, on, flush); }

    // Region-constraint menu index and output fit code.
    unsigned char GetConstrainType() const { return Bits(kSwState, kConstrainBits); }
    void SetConstrainType(unsigned char v, bool flush) {
        PutRun(kSwState, kConstrainBits, v, flush);
    }
    unsigned char GetOutFitIndex() const { return Bits(kSwState, kFitBits); }
    void SetOutFitIndex(unsigned char v, bool flush) { PutRun(kSwState, kFitBits, v, flush); }

    bool GetAudioSourceBypass() const { return Bits(kAudio, kBypassBit) != 0; }
    void SetAudioSourceBypass(bool on, bool flush) { PutRun(kAudio, kBypassBit, on, flush); }
    bool GetAudioSelectAnalog() const { return Bits(kAudio, kAnalogBit) != 0; }
    void SetAudioSelectAnalog(bool on, bool flush) { PutRun(kAudio, kAnalogBit, on, flush); }
    unsigned char GetAudioChannelMap() const { return Bits(kAudio, kChannelMapBits); }
    void SetAudioChannelMap(unsigned char v, bool flush) {
        PutRun(kAudio, kChannelMapBits, v, flush);
    }
    bool GetAudioMuteHDMI() const { return Bits(kAudio, kMuteHdmiBit) != 0; }
    void SetAudioMuteHDMI(bool on, bool flush) { PutRun(kAudio, kMuteHdmiBit, on, flush); }
    bool GetAudioMute() const { return Bits(kAudio, kMuteBit) != 0; }
    void SetAudioMute(bool on, bool flush) { PutRun(kAudio, kMuteBit, on, flush); }

    // The audio input menu (0 "HDMI", 1 "Analog", 2 "Analog + HDMI", 3 "None") over the three
    // audio flags: analog select, HDMI mute, mute. "None" sets the mute flag alone; an index
    // above 3 reads as "HDMI". Only the last setter writes, with flush.
    void SetAudioInput(int index, bool flush);
    int GetAudioInput() const;
    // The matte colour's matrix: Rec. 709 but for the standard-definition outputs.
    bool IsHwOut709() const;

    unsigned short GetHorizontalDelay() const { return Word(kHDelay); }
    void SetHorizontalDelay(unsigned short v, bool flush) { Put(kHDelay, v, flush); }
    unsigned short GetVerticalDelay() const { return Word(kVDelay); }
    void SetVerticalDelay(unsigned short v, bool flush) { Put(kVDelay, v, flush); }
    bool GetSharpBlanking() const { return Value(kSharp) != 0; }
    void SetSharpBlanking(bool on, bool flush) { Put(kSharp, on, flush); }
    bool GetFlickerFiltering() const { return Value(kFlicker) != 0; }
    void SetFlickerFiltering(bool on, bool flush) { Put(kFlicker, on, flush); }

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
        kSdiOut,
        kMatteCr,
        kMatteY,
        kMatteCb,
        kGenlock,
        kSmpte,
        kSwState,
        kStoredFirst, // thirteen stored-format bytes, addresses 26 to 38
        kStoredMisc = kStoredFirst + 9,
        kStoredLast = kStoredFirst + 12,
        kAudio,
        kHDelay,
        kVDelay,
        kSharp,
        kFlicker,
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
    static constexpr BitField kConstrainBits{0, 0, 4};
    static constexpr BitField kFitBits{0, 4, 4};
    static constexpr BitField kBypassBit{0, 1, 1};
    static constexpr BitField kAnalogBit{0, 2, 1};
    static constexpr BitField kChannelMapBits{0, 3, 2};
    static constexpr BitField kMuteHdmiBit{0, 6, 1};
    static constexpr BitField kMuteBit{0, 7, 1};

    unsigned short Word(Field f) const { return static_cast<unsigned short>(Value(f)); }
    unsigned char Bits(Field f, BitField run) const;
    void Put(Field f, int value, bool flush);
    // Replaces the run's bits of a one-byte setting; bits that do not fit are dropped.
    void PutRun(Field f, BitField run, unsigned value, bool flush);
    // Sets or clears a region control bit; bit 2 is set with it.
    void PutRoiBit(BitField run, bool on, bool flush);

    static const SettingTable<kFieldCount> kLayout;
    std::array<unsigned char, kLiveCount> mLive{};
};
