// WEM2 and WEM3 (SDI to DVI/HDMI scaling converters) configuration-block models: the twins'
// ten output settings in one implementation, and the row of what sets the two apart.
#pragma once

#include "log_categories.h"
#include "settings_block_base.h"

// The settings both models hold, with their codes and their place in the block.
struct WemSettings {
    // Setting codes: the positions of the panel's combo items (standard and frame rate: the
    // items' data). They are not the codes the converter reports in its status registers.
    enum OutputVideoFormat : int {
        kOutputFormatAuto = 0,
        kOutputFormat422YCbCr = 1,
        kOutputFormat444RGB = 2,
        kOutputFormat444YCbCr = 3,
    };
    enum OutputVideoDeepColor : int { kDeepColorAuto = 0, kDeepColorOff = 1, kDeepColorOn = 2 };
    enum OutputVideoColorRange : int {
        kOutputRangeAuto = 0,
        kOutputRangeSMPTE = 1,
        kOutputRangeFull = 2,
    };
    enum OutputFormat : int {
        kStandardAuto = 0,
        kStandardNative = 1,
        kStandard720p = 2,
        kStandard1080p = 3,
        kStandard1080i = 4,
        kStandard480p = 6, // 5 and 7 are not offered
        kStandard576p = 8,
        kStandardWUXGA = 9,
        kStandardUXGA = 10, // 10 to 13: the WEM3 only
        kStandardWSXGAPlus = 11,
        kStandardSXGA = 12,
        kStandardXGA = 13,
    };
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum OutputFrameRate : int {
        kFrameRateAuto = 0,
        kFrameRate24 = 1,
        kFrameRate25 = 2,
        kFrameRate30 = 3,
        kFrameRate48 = 4,
        kFrameRate50 = 5,
        kFrameRate60 = 6,
        kFrameRateVESA = 15, // 7 to 14 are not offered
    };
    enum OutputScaling : int { kScalingAuto = 0, kScaling1to1 = 1, kScalingScale = 2 };
    enum OutputSDFormat : int { kSDFormatNormal = 0, kSDFormatAnamorphic = 1 };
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

    // The Standard choice in the panel's order (item data = value); the computer standards
    // 10 to 13 are offered by the models whose row says so.
    static constexpr ChoiceItem kStandardItems[] = {
        {kStandardAuto, QT_TRANSLATE_NOOP("MainWindow", "Auto")},
        {kStandardNative, QT_TRANSLATE_NOOP("MainWindow", "Native")},
        {kStandardWUXGA, QT_TRANSLATE_NOOP("MainWindow", "WUXGA")},
        {kStandardUXGA, QT_TRANSLATE_NOOP("MainWindow", "UXGA")},
        {kStandardWSXGAPlus, QT_TRANSLATE_NOOP("MainWindow", "WSXGA+")},
        {kStandardSXGA, QT_TRANSLATE_NOOP("MainWindow", "SXGA")},
        {kStandardXGA, QT_TRANSLATE_NOOP("MainWindow", "XGA")},
        {kStandard1080p, QT_TRANSLATE_NOOP("MainWindow", "1080p")},
        {kStandard1080i, QT_TRANSLATE_NOOP("MainWindow", "1080i")},
        {kStandard720p, QT_TRANSLATE_NOOP("MainWindow", "720p")},
        {kStandard576p, QT_TRANSLATE_NOOP("MainWindow", "576p")},
        {kStandard480p, QT_TRANSLATE_NOOP("MainWindow", "480p")},
    };
    static constexpr bool IsComputerStandard(int value) {
        return value >= kStandardUXGA && value <= kStandardXGA;
    }
    // The Frame Rate choice in the panel's order (item data = value), the same on both.
    static constexpr ChoiceItem kFrameRateItems[] = {
        {kFrameRateAuto, QT_TRANSLATE_NOOP("MainWindow", "Auto")},
        {kFrameRateVESA, QT_TRANSLATE_NOOP("MainWindow", "VESA")},
        {kFrameRate24, QT_TRANSLATE_NOOP("MainWindow", "24/23.98")},
        {kFrameRate25, QT_TRANSLATE_NOOP("MainWindow", "25")},
        {kFrameRate30, QT_TRANSLATE_NOOP("MainWindow", "30/29.97")},
        {kFrameRate48, QT_TRANSLATE_NOOP("MainWindow", "48/47.95")},
        {kFrameRate50, QT_TRANSLATE_NOOP("MainWindow", "50")},
        {kFrameRate60, QT_TRANSLATE_NOOP("MainWindow", "60/59.94")},
    };

    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        kColorSpace,
        kDeepColor,
        kColorRange,
        kStandard,
        kMode,
        kFrameRate,
        kScaling,
        kSDFormat,
        kHdmiAudio,
        kAnalogAudio,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};

// What sets one of the twins apart.
struct WemModelRow {
    int moduleType;
    unsigned short blockLength; // the bytes past the settings are sent as 0
    bool logsFrameRate;         // the frame-rate setter writes "OFR: %d" to the debug output
    bool computerStandards;     // the panel offers the standards 10 to 13
};
inline constexpr WemModelRow kWem2Row{2, 4, false, false};
inline constexpr WemModelRow kWem3Row{22, 5, true, true};

// One implementation of the twins' accessors, for a model's row.
template <const WemModelRow& Row>
class CWemModel : public CSettingsBlock<WemSettings::kFieldCount, Row.blockLength>,
                  public WemSettings {
    using Base = CSettingsBlock<WemSettings::kFieldCount, Row.blockLength>;

public:
    static constexpr const WemModelRow& kRow = Row;
    // The class whose accessors a model's getters and setters are.
    using Accessors = CWemModel;

    CWemModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
        : Base(engine, fpgaID, blockID, kLayout) {}

    // Whether the panel offers the Standard item of the value.
    static constexpr bool OffersStandard(int value) {
        return Row.computerStandards || !IsComputerStandard(value);
    }

    OutputVideoFormat GetOutputVideoFormat() const {
        return OutputVideoFormat(Base::Value(kColorSpace));
    }
    OutputVideoDeepColor GetOutputDeepColor() const {
        return OutputVideoDeepColor(Base::Value(kDeepColor));
    }
    OutputVideoColorRange GetOutputColorRange() const {
        return OutputVideoColorRange(Base::Value(kColorRange));
    }
    OutputFormat GetOutputFormat() const { return OutputFormat(Base::Value(kStandard)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Base::Value(kMode)); }
    OutputFrameRate GetOutputFrameRate() const { return OutputFrameRate(Base::Value(kFrameRate)); }
    OutputScaling GetOutputScaling() const { return OutputScaling(Base::Value(kScaling)); }
    OutputSDFormat GetOutputSDFormat() const { return OutputSDFormat(Base::Value(kSDFormat)); }
    OutputHDMIAudioChannels GetHDMIAudio() const {
        return OutputHDMIAudioChannels(Base::Value(kHdmiAudio));
    }
    OutputAnalogAudio GetAnalogAudio() const {
        return OutputAnalogAudio(Base::Value(kAnalogAudio));
    }

    // Each setter stores the value and writes the whole block to the module.
    void SetOutputVideoFormat(OutputVideoFormat value) { Base::Store(kColorSpace, value); }
    void SetOutputDeepColor(OutputVideoDeepColor value) { Base::Store(kDeepColor, value); }
    void SetOutputColorRange(OutputVideoColorRange value) { Base::Store(kColorRange, value); }
    void SetOutputFormat(OutputFormat value) { Base::Store(kStandard, value); }
    void SetOutputVideoMode(OutputMode value) { Base::Store(kMode, value); }
    void SetOutputFrameRate(OutputFrameRate value) {
        if (Row.logsFrameRate)
            qCDebug(lcModel, "OFR: %d", int(value));
        Base::Store(kFrameRate, value);
    }
    void SetOutputScaling(OutputScaling value) { Base::Store(kScaling, value); }
    void SetOutputSDFormat(OutputSDFormat value) { Base::Store(kSDFormat, value); }
    void SetHDMIAudio(OutputHDMIAudioChannels value) { Base::Store(kHdmiAudio, value); }
    void SetAnalogAudio(OutputAnalogAudio value) { Base::Store(kAnalogAudio, value); }
};

class CWem2 : public CWemModel<kWem2Row> {
public:
    using CWemModel::CWemModel;
};

class CWem3 : public CWemModel<kWem3Row> {
public:
    using CWemModel::CWemModel;
};
