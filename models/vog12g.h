// VOG-12G (12G-SDI or optical input to HDMI 2.0) configuration-block model: its settings in a
// 42-byte block written by the configuration-block transfer or straight into the FPGA's
// registers, the HDR mastering metadata among them, and the custom gamut the HDR tab keeps as
// texts.
#pragma once

#include "fpga_alive_gate.h"
#include "hdr_settings.h"
#include "settings_block_base.h"

#include <QString>

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address. Its FPGA
// comes up after the module answers: writes on either path and the status reads wait for it
// (the FPGA-alive gate).
class CVog12G : public CHdrSettings<CVog12G, CFpgaGated<CSettingsBlock<38, 42, 3>>> {
public:
    // Setting codes: the positions of the panel's combo items unless noted.
    enum InputRGBRange : int { kInputRangeAuto = 0, kInputRangeSMPTE = 1, kInputRangeFull = 2 };
    enum InputVideoBitDepth : int {
        kInputBitDepthAuto = 0,
        kInputBitDepth8 = 1,
        kInputBitDepth10 = 2
    };
    enum InputVideoColor : int {
        kInputColorAuto = 0,
        kInputColor422YCbCr = 1,
        kInputColor444RGB = 2,
        kInputColor444YCbCr = 3,
    };
    enum InputVideoFormat : int {
        kInputFormatAuto = 0,
        kInputFormatProgressive = 1,
        kInputFormatInterlaced = 2,
        kInputFormatPsF = 3,
    };
    // The panel's items skip 2 and 3: item i is mode i up to 1, then i + 2.
    enum InputLinkMode : int {
        kLinkModeAuto = 0,
        kLinkModeLevelBDL = 1,
        kLinkModeBDSLink1 = 4,
        kLinkModeBDSLink2 = 5,
    };
    enum SwitchOverMode : int {
        kSwitchOverLastValid = 0,
        kSwitchOverSdi = 1,
        kSwitchOverOptical = 2
    };
    enum VideoSource : int { kSourceAutoSwitchOver = 0, kSourceSdi = 1, kSourceOptical = 2 };
    enum InputMapping : int { kMappingAuto = 0 }; // 0 to 3
    enum OutputVideoRGBRange : int {
        kOutputRangeAuto = 0,
        kOutputRangeSMPTE = 1,
        kOutputRangeFull = 2,
    };
    enum OutputVideoBitDepth : int {
        kOutputBitDepthAuto = 0,
        kOutputBitDepth8 = 1,
        kOutputBitDepth10 = 2,
    };
    enum OutputVideoColor : int {
        kOutputColorAuto = 0,
        kOutputColor422YCbCr = 1,
        kOutputColor444RGB = 2,
        kOutputColor444YCbCr = 3,
        kOutputColor420YCbCr = 4,
    };
    enum OutputUHDFrameSpec : int { kUHDFrameSpecAuto = 0 }; // 0 to 3
    enum Output2K : int { kOutput2KAuto = 0, kOutput2KOff = 1, kOutput2KOn = 2 };
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum OutCtrlPsF : int { kPsFOff = 0, kPsFOn = 1 };
    enum InputAudioChannelSource : int { kAudioChannels1To8 = 0, kAudioChannels9To16 = 1 };
    // SDI channels 1+2 (0) up to 15+16 (7).
    enum OutputAnalogAudChnls : int { kAnalogChannels1And2 = 0 };
    enum OutputAudioChannels : int {
        kOutputAudioAuto = 0,
        kOutputAudio2 = 1,
        kOutputAudio8 = 2,
    };
    enum HDREnabled : int { kHdrOff = 1, kHdrOn = 2 };
    enum Colorimetry : int {
        kColorimetryAuto = 0,
        kColorimetryNoData = 1,
        kColorimetryRec601 = 2,
        kColorimetryRec709 = 3,
        kColorimetryBt2020NonCL = 4,
        kColorimetryBt2020CL = 5,
    };
    // 4 to 7 are reserved codes.
    enum EOTF : int { kEotfSdr = 0, kEotfHdr = 1, kEotfPQ = 2, kEotfHLG = 3 };

    CVog12G(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
    // The direct path: the whole block into FPGA registers 3 to 44, in one exchange; refused,
    // as the other path, while the gate is probing.
    int StreamOutFPGA(CCommProtocol& protocol) const override;

    VideoSource GetInputVideoSource() const { return VideoSource(Value(kSource)); }
    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Value(kInLink)); }
    InputMapping GetInputMapping() const { return InputMapping(Value(kInMapping)); }
    // The switch-over priority; the factory reset leaves it.
    SwitchOverMode GetSwitchOverMode() const { return SwitchOverMode(Value(kSwitchOver)); }
    OutputVideoColor GetOutputVideoColor() const { return OutputVideoColor(Value(kOutColor)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    OutputUHDFrameSpec GetOutputUHDFrameSpec() const { return OutputUHDFrameSpec(Value(kUhd)); }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
    OutCtrlPsF GetOutCtrlPsF() const { return OutCtrlPsF(Value(kPsF)); }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(Value(kAudioGroup));
    }
    OutputAnalogAudChnls GetOutputAnalogAudChnls() const {
        return OutputAnalogAudChnls(Value(kAnalog));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(Value(kAudioChannels));
    }
    // In sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return Value(kDelay); }
    HDREnabled GetHdrMode() const { return HDREnabled(Value(kHdr)); }
    Colorimetry GetWcgMode() const { return Colorimetry(Value(kColorimetry)); }
    Colorimetry GetColorimetryMode() const { return GetWcgMode(); }
    EOTF GetEotfStatus() const { return EOTF(Value(kEotf)); }

    // Each of these stores the value and writes the whole block to the module.
    void SetInputVideoSource(VideoSource value) { Store(kSource, value); }
    void SetSwitchOverMode(SwitchOverMode value) { Store(kSwitchOver, value); }
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputLinkMode(InputLinkMode value) { Store(kInLink, value); }
    void SetInputMapping(InputMapping value) { Store(kInMapping, value); }
    void SetOutputVideoColor(OutputVideoColor value) { Store(kOutColor, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetOutputUHDFrameSpec(OutputUHDFrameSpec value) { Store(kUhd, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    // Not in the block: stored, and the block sent again unchanged.
    void SetOutCtrlPsF(OutCtrlPsF value) { Store(kPsF, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetOutputAnalogAudChnls(OutputAnalogAudChnls value) { Store(kAnalog, value); }
    void SetHdrMode(HDREnabled value) { Store(kHdr, value); }
    void SetColorimetryMode(Colorimetry value) { Store(kColorimetry, value); }

    // Stores the low 8 bits of the offset (300 is 44) and writes the block by the direct path;
    // the configuration block goes out with the panel's configuration timer.
    void SetOutputAudioDelay(int sixteenths) {
        Store(kDelay, sixteenths, false);
        SetFPGA();
    }
    // Stores only: the EOTF goes out with the next write.
    void SetEotfStatus(EOTF value) { Store(kEotf, value, false); }

    // MaxFALL, the last value an apply stores, then writes the block by the direct path.
    void setMaxFall(int value) {
        CHdrSettings::setMaxFall(value);
        SetFPGA();
    }

    // The update's flag: kept by the model, neither sent nor saved, left by the factory reset.
    void SetFreshlyUpdated(bool on) { Store(kFresh, on ? 1 : 0, false); }
    bool GetFreshlyUpdated() const { return Value(kFresh) != 0; }

private:
    // Settings in Save order, then those presets do not hold; the index of each in the table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kInLink,
        kSwitchOver,
        kInMapping,
        kOutColor,
        kOutDepth,
        kOutRange,
        kOutMode,
        kSource,
        kOut2K,
        kUhd,
        kDelay,
        kAnalog,
        kAudioGroup,
        kAudioChannels,
        kMaxLum,
        kMinLum,
        kMaxCll,
        kMaxFall,
        kHdr,
        kColorimetry,
        kEotf,
        kPsF, // "P to PsF": stored only
        kX0,  // the chromaticities in HdrField order: sent, not saved
        kY0,
        kX1,
        kY1,
        kX2,
        kY2,
        kWhiteX,
        kWhiteY,
        kCustomSel, // the HDR tab's and the update's flags: neither sent nor saved
        kAllowCustom,
        kLoadCustom,
        kFresh,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
    template <class, class>
    friend class CHdrSettings;
};
