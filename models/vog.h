// VOG-3G (SDI to HDMI converter) configuration-block model: fourteen settings in 4 bytes.
#pragma once

#include "settings_block_base.h"

#include <QtGlobal>

// The setting count must match the layout table (its type says so).
class CVog : public CSettingsBlock<14, 4> {
public:
    // Setting codes: the positions of the panel's combo items (input bit depth: the items'
    // data). They are not the codes the converter reports in its status registers.
    enum InputVideoFormat : int {
        kInputFormatAuto = 0,
        kInputFormatProgressive = 1,
        kInputFormatInterlaced = 2,
        kInputFormatPsF = 3,
    };
    enum InputVideoBitDepth : int {
        kInputBitDepthAuto = 0,
        // The code goes into bits 5 and 4 of byte 0, so 10 bit gives 0x20 there and 12 bit 0x30.
        // With 1 skipped, an item's position is not its value (10 Bit is item 1, value 2), so the
        // panel has to go by the item data.
        kInputBitDepth10 = 2, // 1 is not used
        kInputBitDepth12 = 3,
    };
    enum InputVideoColor : int {
        kInputColorAuto = 0,
        kInputColorYCbCr = 1,
        kInputColorRGB = 2,
        kInputColorXYZ = 3,
    };
    // One bit without an Auto code: Full is 1 here but 2 in OutputVideoColorRange, so a code
    // cannot be carried from one enum to the other.
    enum InputVideoColorRange : int { kInputRangeSMPTE = 0, kInputRangeFull = 1 };
    enum Input3G_BMode : int { kInput3GBAuto = 0, kInput3GBDualLink = 1, kInput3GB2xHD = 2 };
    enum InputForceSingleLink : int { kForceSingleOff = 0, kForceSingleOn = 1 };
    enum OutputVideoFormat : int {
        kOutputFormatAuto = 0,
        kOutputFormat422YCbCr = 1,
        kOutputFormat444RGB = 2,
        kOutputFormat444YCbCr = 3,
    };
    enum OutputVideoBitDepth : int {
        kOutputBitDepthAuto = 0,
        kOutputBitDepth24 = 1,
        kOutputBitDepth20_30 = 2,
        kOutputBitDepth36 = 3,
    };
    enum OutputVideoColorRange : int {
        kOutputRangeAuto = 0,
        kOutputRangeSMPTE = 1,
        kOutputRangeFull = 2,
    };
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum Output2xHDChannel : int { k2xHDChannel1 = 0, k2xHDChannel2 = 1 };
    enum OutputHDMIAudioChannels : int {
        kHDMIAudioAuto = 0,
        kHDMIAudio2Channel = 1,
        kHDMIAudio8Channel = 2,
    };
    enum OutputAnalogAudio : int {
        kAnalogAudioCh12 = 0,
        kAnalogAudioCh34 = 1,
        kAnalogAudioCh56 = 2,
        kAnalogAudioCh78 = 3,
    };

    // The input bit depth choice, filled by the panel in this order (item data = value).
    static constexpr ChoiceItem kInputBitDepthItems[] = {
        {kInputBitDepthAuto, QT_TRANSLATE_NOOP("MainWindow", "Auto")},
        {kInputBitDepth10, QT_TRANSLATE_NOOP("MainWindow", "10 Bit")},
        {kInputBitDepth12, QT_TRANSLATE_NOOP("MainWindow", "12 Bit")},
    };

    // The class adds no data members of its own; the setting values are reached through the base's
    // Value and Store.
    CVog(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // The getters cast what Value returns without a range check. The enums have a fixed int type,
    // so a number without an enumerator passes through unchanged, such as 3 in a two-bit field
    // that names only 0 to 2.
    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputVideoColorRange GetInputColorRange() const {
        return InputVideoColorRange(Value(kInRange));
    }
    Input3G_BMode GetInputMode() const { return Input3G_BMode(Value(kIn3GB)); }
    InputForceSingleLink GetForceSingleLink() const {
        return InputForceSingleLink(Value(kInSingle));
    }
    OutputVideoFormat GetOutputVideoFormat() const { return OutputVideoFormat(Value(kOutFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoColorRange GetOutputColorRange() const {
        return OutputVideoColorRange(Value(kOutRange));
    }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    Output2xHDChannel Get2xHDChannel() const { return Output2xHDChannel(Value(kOut2xHD)); }
    // The stored value has the plain sense, 1 for on, which is also the factory setting; only the
    // bit in the block is inverted.
    bool Is2KCenterCutOn() const { return Value(kOutCenterCut) != 0; }
    OutputAnalogAudio GetAnalogAudio() const { return OutputAnalogAudio(Value(kOutAnalog)); }
    OutputHDMIAudioChannels GetHDMIAudio() const {
        return OutputHDMIAudioChannels(Value(kOutHdmiAudio));
    }

    // Each setter stores the value and writes the whole block to the module.
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputColorRange(InputVideoColorRange value) { Store(kInRange, value); }
    void SetInputMode(Input3G_BMode value) { Store(kIn3GB, value); }
    void SetForceSingleLink(InputForceSingleLink value) { Store(kInSingle, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { Store(kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputColorRange(OutputVideoColorRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void Set2xHDChannel(Output2xHDChannel value) { Store(kOut2xHD, value); }
    // The layout's kFlagOff coding turns the value round for the block: on leaves bit 5 of byte 3
    // at 0, off sets it (0x20). Inverting it here as well would swap the two.
    void Set2KCenterCut(bool on) { Store(kOutCenterCut, on ? 1 : 0); }
    void SetAnalogAudio(OutputAnalogAudio value) { Store(kOutAnalog, value); }
    void SetHDMIAudio(OutputHDMIAudioChannels value) { Store(kOutHdmiAudio, value); }

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        // Only the position ties a name to its row in kLayout. Swapping two names here without
        // swapping their rows still compiles, and their accessors then work on each other's bits.
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kIn3GB,
        kInSingle,
        kOutFormat,
        kOutDepth,
        kOutRange,
        // Tenth here although it has the lowest two bits of byte 2: the bit positions come from
        // the table's rows, not from this order.
        kOutMode,
        kOut2xHD,
        kOutCenterCut,
        kOutHdmiAudio,
        kOutAnalog,
        // Has to stay last so that it counts the names above it: 14, the first template argument
        // of the base.
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
