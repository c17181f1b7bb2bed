// VOG-12G (12G-SDI or optical input to HDMI 2.0) configuration-block model: its settings in a
// 42-byte block written by the configuration-block transfer or straight into the FPGA's
// registers, the HDR mastering metadata among them, and the custom gamut the HDR tab keeps as
// texts.
#pragma once

#include "fpga_alive_gate.h"
#include "settings_block_base.h"
#include "vog4k_line.h"

#include <QString>

// Its codes beside the line's: the positions of the panel's combo items unless noted.
struct Vog12GCodes : Vog4kLineCodes, Vog4kHdrCodes {
    enum InputRGBRange : int { kInputRangeAuto = 0, kInputRangeSMPTE = 1, kInputRangeFull = 2 };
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
    enum OutputVideoColor : int {
        kOutputColorAuto = 0,
        kOutputColor422YCbCr = 1,
        kOutputColor444RGB = 2,
        kOutputColor444YCbCr = 3,
        kOutputColor420YCbCr = 4,
    };
    enum OutputUHDFrameSpec : int { kUHDFrameSpecAuto = 0 }; // 0 to 3
    enum OutCtrlPsF : int { kPsFOff = 0, kPsFOn = 1 };
    // SDI channels 1+2 (0) up to 15+16 (7).
    enum OutputAnalogAudChnls : int { kAnalogChannels1And2 = 0 };
    enum OutputAudioChannels : int {
        kOutputAudioAuto = 0,
        kOutputAudio2 = 1,
        kOutputAudio8 = 2,
    };
    enum HDREnabled : int { kHdrOff = 1, kHdrOn = 2 };
};

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address. Its FPGA
// comes up after the module answers: writes on either path and the status reads wait for it
// (the FPGA-alive gate).
class CVog12G
    : public CVog4kLineModel<CVog12G, Vog12GCodes, CFpgaGated<CSettingsBlock<38, 42, 3>>, 18> {
public:
    CVog12G(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
    // The direct path: the whole block into FPGA registers 3 to 44, in one exchange; refused,
    // as the other path, while the gate is probing.
    int StreamOutFPGA(CCommProtocol& protocol) const override;

    // Its own settings and codes; each setter stores the value and writes the whole block.
    // The switch-over priority; the factory reset leaves it.
    SwitchOverMode GetSwitchOverMode() const { return SwitchOverMode(Value(kSwitchOver)); }
    OutputVideoColor GetOutputVideoColor() const { return OutputVideoColor(Value(kOutColor)); }
    OutCtrlPsF GetOutCtrlPsF() const { return OutCtrlPsF(Value(kPsF)); }
    OutputAnalogAudChnls GetOutputAnalogAudChnls() const {
        return OutputAnalogAudChnls(Value(kAnalog));
    }
    HDREnabled GetHdrMode() const { return HDREnabled(Value(kHdr)); }

    void SetSwitchOverMode(SwitchOverMode value) { Store(kSwitchOver, value); }
    void SetOutputVideoColor(OutputVideoColor value) { Store(kOutColor, value); }
    // Not in the block: stored, and the block sent again unchanged.
    void SetOutCtrlPsF(OutCtrlPsF value) { Store(kPsF, value); }
    void SetOutputAnalogAudChnls(OutputAnalogAudChnls value) { Store(kAnalog, value); }
    void SetHdrMode(HDREnabled value) { Store(kHdr, value); }

    // Stores the low 8 bits of the offset (300 is 44) and writes the block by the direct path;
    // the configuration block goes out with the panel's configuration timer.
    void SetOutputAudioDelay(int sixteenths) {
        Store(kDelay, sixteenths, false);
        SetFPGA();
    }
    // MaxFALL, the last value an apply stores, then writes the block by the direct path.
    void setMaxFall(int value) {
        CHdrSettings::setMaxFall(value);
        SetFPGA();
    }

    // The update's flag: kept by the model, neither sent nor saved, left by the factory reset.
    void SetFreshlyUpdated(bool on) { Store(kFresh, on ? 1 : 0, false); }
    bool GetFreshlyUpdated() const { return Value(kFresh) != 0; }

private:
    // Its settings in Save order before the line's (Vog4kLineFields); the index of each in the
    // table.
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
        kOwnCount
    };
    static_assert(std::size_t(kOwnCount) == kMaxLum, "the line's rows follow its own");
    // After the line's: "P to PsF", stored only; the update's flag, neither sent nor saved.
    enum { kPsF = kLineEnd, kFresh, kFieldCount };
    static const SettingTable<kFieldCount> kLayout;
    template <class, class>
    friend class CHdrSettings;
    template <class, class, class, std::size_t>
    friend class CVog4kLineModel;
};
