// VOG-3G (SDI to HDMI converter) configuration-block model: fourteen settings in 4 bytes.
#pragma once

#include "bit_fields.h"
#include "config_block_if.h"

#include <QtGlobal>

class CVog : public CConfigBlockIF {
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
        kInputBitDepth10 = 2, // 1 is not used
        kInputBitDepth12 = 3,
    };
    enum InputVideoColor : int {
        kInputColorAuto = 0,
        kInputColorYCbCr = 1,
        kInputColorRGB = 2,
        kInputColorXYZ = 3,
    };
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

    static constexpr unsigned short kBlockLength = 4;

    // The input bit depth choice, filled by the panel in this order (item data = value).
    static constexpr ChoiceItem kInputBitDepthItems[] = {
        {kInputBitDepthAuto, QT_TRANSLATE_NOOP("MainWindow", "Auto")},
        {kInputBitDepth10, QT_TRANSLATE_NOOP("MainWindow", "10 Bit")},
        {kInputBitDepth12, QT_TRANSLATE_NOOP("MainWindow", "12 Bit")},
    };

    CVog(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    void ClearToFactoryDefaults() override;
    void Save(QSettings& settings) const override;
    void Load(QSettings& settings) override;
    // Reads the 4-byte block; 4, or 0 with every setting kept when the read fails.
    unsigned int StreamIn(CCommProtocol& protocol) override;
    int StreamOut(CCommProtocol& protocol) const override;

    // Block byte index (0 to 3) packed from the settings; 0 for any other index.
    unsigned char GetConfigByte(unsigned short index) const;

    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(m_values[kInFormat]); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(m_values[kInDepth]); }
    InputVideoColor GetInputColor() const { return InputVideoColor(m_values[kInColor]); }
    InputVideoColorRange GetInputColorRange() const {
        return InputVideoColorRange(m_values[kInRange]);
    }
    Input3G_BMode GetInputMode() const { return Input3G_BMode(m_values[kIn3GB]); }
    InputForceSingleLink GetForceSingleLink() const {
        return InputForceSingleLink(m_values[kInSingle]);
    }
    OutputVideoFormat GetOutputVideoFormat() const {
        return OutputVideoFormat(m_values[kOutFormat]);
    }
    OutputVideoBitDepth GetOutputBitDepth() const {
        return OutputVideoBitDepth(m_values[kOutDepth]);
    }
    OutputVideoColorRange GetOutputColorRange() const {
        return OutputVideoColorRange(m_values[kOutRange]);
    }
    OutputMode GetOutputVideoMode() const { return OutputMode(m_values[kOutMode]); }
    Output2xHDChannel Get2xHDChannel() const { return Output2xHDChannel(m_values[kOut2xHD]); }
    bool Is2KCenterCutOn() const { return m_values[kOutCenterCut] != 0; }
    OutputAnalogAudio GetAnalogAudio() const { return OutputAnalogAudio(m_values[kOutAnalog]); }
    OutputHDMIAudioChannels GetHDMIAudio() const {
        return OutputHDMIAudioChannels(m_values[kOutHdmiAudio]);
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
    void Set2KCenterCut(bool on) { Store(kOutCenterCut, on ? 1 : 0); }
    void SetAnalogAudio(OutputAnalogAudio value) { Store(kOutAnalog, value); }
    void SetHDMIAudio(OutputHDMIAudioChannels value) { Store(kOutHdmiAudio, value); }

private:
    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kIn3GB,
        kInSingle,
        kOutFormat,
        kOutDepth,
        kOutRange,
        kOutMode,
        kOut2xHD,
        kOutCenterCut,
        kOutHdmiAudio,
        kOutAnalog,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;

    void Store(Field field, int value);

    SettingValues<kFieldCount> m_values{};
};
