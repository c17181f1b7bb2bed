// VOG-4K (quad-link 4K SDI to HDMI converter with HDR metadata) configuration-block model: its
// settings in a 42-byte block, the HDR mastering metadata among them, and the custom gamut the
// HDR tab keeps as texts.
#pragma once

#include "hdr_metadata.h"
#include "settings_block.h"
#include "vog4k_family_codes.h"

#include <QString>

// Its block holds configuration addresses 3 to 44; GetConfigByte takes the address.
class CVog4k : public CSettingsBlock<37, 42, 3>, public Vog4kFamilyCodes {
public:
    // Setting codes of its own beside the family's: the positions of the panel's combo items.
    enum Output2K : int { kOutput2KAuto = 0, kOutput2KOff = 1, kOutput2KOn = 2 };
    enum OutputUHDFrameSpec : int { kUHDFrameDrop = 0, kUHD420 = 1 };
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

    CVog4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Also brings back the factory custom gamut texts.
    void ClearToFactoryDefaults() override;
    // The settings and the custom gamut texts; the chromaticities themselves are not saved.
    void Save(QSettings& settings) const override;
    void Load(QSettings& settings) override;

    VideoSource4K GetInputVideoSource() const { return VideoSource4K(Value(kSource)); }
    InputVideoFormat GetInputVideoFormat() const { return InputVideoFormat(Value(kInFormat)); }
    InputVideoBitDepth GetInputBitDepth() const { return InputVideoBitDepth(Value(kInDepth)); }
    InputRGBRange GetInputRGBRange() const { return InputRGBRange(Value(kInRange)); }
    InputVideoColor GetInputColor() const { return InputVideoColor(Value(kInColor)); }
    InputLinkMode GetInputLinkMode() const { return InputLinkMode(Value(kInLink)); }
    InputMapping GetInputMapping() const { return InputMapping(Value(kInMapping)); }
    OutputVideoFormat GetOutputVideoFormat() const { return OutputVideoFormat(Value(kOutFormat)); }
    OutputVideoBitDepth GetOutputBitDepth() const { return OutputVideoBitDepth(Value(kOutDepth)); }
    OutputVideoRGBRange GetOutputRGBRange() const { return OutputVideoRGBRange(Value(kOutRange)); }
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    bool GetOutputVideoDitherMode() const { return Value(kDither) != 0; }
    OutputUHDFrameSpec GetOutputUHDFrameSpec() const { return OutputUHDFrameSpec(Value(kUhd)); }
    Output2K GetOutputVideo2K() const { return Output2K(Value(kOut2K)); }
    InputAudioSDISource GetInputAudioSDISource() const {
        return InputAudioSDISource(Value(kAudioSdi));
    }
    InputAudioChannelSource GetInputAudioChannelSource() const {
        return InputAudioChannelSource(Value(kAudioGroup));
    }
    OutputAudioChannels GetOutputAudioChannels() const {
        return OutputAudioChannels(Value(kAudioChannels));
    }
    // In sixteenths of a frame, -128 to 127.
    int GetOutputAudioDelay() const { return Value(kDelay); }
    bool GetHdrMode() const { return Value(kHdr) != 0; }
    Colorimetry GetColorimetryMode() const { return Colorimetry(Value(kColorimetry)); }
    EOTF GetEotfStatus() const { return EOTF(Value(kEotf)); }

    // Each of these stores the value and writes the whole block to the module.
    void SetInputVideoSource(VideoSource4K value) { Store(kSource, value); }
    void SetInputVideoFormat(InputVideoFormat value) { Store(kInFormat, value); }
    void SetInputBitDepth(InputVideoBitDepth value) { Store(kInDepth, value); }
    void SetInputRGBRange(InputRGBRange value) { Store(kInRange, value); }
    void SetInputColor(InputVideoColor value) { Store(kInColor, value); }
    void SetInputLinkMode(InputLinkMode value) { Store(kInLink, value); }
    void SetInputMapping(InputMapping value) { Store(kInMapping, value); }
    void SetOutputVideoFormat(OutputVideoFormat value) { Store(kOutFormat, value); }
    void SetOutputBitDepth(OutputVideoBitDepth value) { Store(kOutDepth, value); }
    void SetOutputRGBRange(OutputVideoRGBRange value) { Store(kOutRange, value); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetOutputVideoDitherMode(bool on) { Store(kDither, on ? 1 : 0); }
    void SetOutputUHDFrameSpec(OutputUHDFrameSpec value) { Store(kUhd, value); }
    void SetOutputVideo2K(Output2K value) { Store(kOut2K, value); }
    void SetInputAudioSDISource(InputAudioSDISource value) { Store(kAudioSdi, value); }
    void SetInputAudioChannelSource(InputAudioChannelSource value) { Store(kAudioGroup, value); }
    void SetOutputAudioChannels(OutputAudioChannels value) { Store(kAudioChannels, value); }
    void SetHdrMode(bool on) { Store(kHdr, on ? 1 : 0); }
    void SetColorimetryMode(Colorimetry value) { Store(kColorimetry, value); }

    // These only store: the value goes out with the next block write (the configuration
    // timer's). The offset keeps its low 8 bits as a signed value (200 is -56).
    void SetOutputAudioDelay(int sixteenths) { Store(kDelay, sixteenths, false); }
    void SetEotfStatus(EOTF value) { Store(kEotf, value, false); }

    // The HDR metadata, each stored only, as its magnitude limited to 50000 (chromaticities)
    // or 65535 (luminance values).
    int GetHdrValue(HdrField field) const { return Value(HdrRow(field)); }
    void SetHdrValue(HdrField field, int value) {
        Store(HdrRow(field), LimitHdrValue(field, value), false);
    }
    int getDigitalPrimariesX0() const { return GetHdrValue(kHdrX0); }
    int getDigitalPrimariesX1() const { return GetHdrValue(kHdrX1); }
    int getDigitalPrimariesX2() const { return GetHdrValue(kHdrX2); }
    int getDigitalPrimariesY0() const { return GetHdrValue(kHdrY0); }
    int getDigitalPrimariesY1() const { return GetHdrValue(kHdrY1); }
    int getDigitalPrimariesY2() const { return GetHdrValue(kHdrY2); }
    int getWhitePointX() const { return GetHdrValue(kHdrWhiteX); }
    int getWhitePointY() const { return GetHdrValue(kHdrWhiteY); }
    int getMaxDispLum() const { return GetHdrValue(kHdrMaxLum); }
    int getMinDispLum() const { return GetHdrValue(kHdrMinLum); }
    int getMaxCll() const { return GetHdrValue(kHdrMaxCll); }
    int getMaxFall() const { return GetHdrValue(kHdrMaxFall); }
    void setDigitalPrimariesX0(int value) { SetHdrValue(kHdrX0, value); }
    void setDigitalPrimariesX1(int value) { SetHdrValue(kHdrX1, value); }
    void setDigitalPrimariesX2(int value) { SetHdrValue(kHdrX2, value); }
    void setDigitalPrimariesY0(int value) { SetHdrValue(kHdrY0, value); }
    void setDigitalPrimariesY1(int value) { SetHdrValue(kHdrY1, value); }
    void setDigitalPrimariesY2(int value) { SetHdrValue(kHdrY2, value); }
    void setWhitePointX(int value) { SetHdrValue(kHdrWhiteX, value); }
    void setWhitePointY(int value) { SetHdrValue(kHdrWhiteY, value); }
    void setMaxDispLum(int value) { SetHdrValue(kHdrMaxLum, value); }
    void setMinDispLum(int value) { SetHdrValue(kHdrMinLum, value); }
    void setMaxCll(int value) { SetHdrValue(kHdrMaxCll, value); }
    void setMaxFall(int value) { SetHdrValue(kHdrMaxFall, value); }

    // The custom gamut as texts, saved in presets but never sent.
    void savePrimaries(QString x0, QString x1, QString x2, QString y0, QString y1, QString y2,
                       QString wx, QString wy);
    // The text saved under "x0", "x1", "x2", "y0", "y1", "y2", "wx" or "wy" (exactly so);
    // "0.0001" for any other name.
    QString getPrimary(QString name) const;

    // The HDR tab's flags: kept by the model, neither sent nor saved, left by the factory
    // reset. Setting allow-custom or load-custom also writes the whole block.
    void setCustomGamutSel(bool on) { Store(kCustomSel, on ? 1 : 0, false); }
    bool getCustomGamutSel() const { return Value(kCustomSel) != 0; }
    void SetAllowCustomG(bool on) { Store(kAllowCustom, on ? 1 : 0); }
    bool GetAllowCustomG() const { return Value(kAllowCustom) != 0; }
    void SetLoadCustomGamuts(bool on) { Store(kLoadCustom, on ? 1 : 0); }
    bool GetLoadCustomGamuts() const { return Value(kLoadCustom) != 0; }

    // Writes the whole block.
    void FlushConfig() { Set(); }

private:
    // Settings in Save order, then those presets do not hold; the index of each in the table.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kInLink,
        kInMapping,
        kOutFormat,
        kOutDepth,
        kOutRange,
        kOutMode,
        kSource,
        kOut2K,
        kDither,
        kUhd,
        kDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kMaxLum,
        kMinLum,
        kMaxCll,
        kMaxFall,
        kHdr,
        kColorimetry,
        kEotf,
        kRetained, // bit 1 of address 7, sent back as read
        kX0,       // the chromaticities in HdrField order: sent, not saved
        kY0,
        kX1,
        kY1,
        kX2,
        kY2,
        kWhiteX,
        kWhiteY,
        kCustomSel, // the HDR tab's flags: neither sent nor saved
        kAllowCustom,
        kLoadCustom,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;

    static Field HdrRow(HdrField field) {
        return IsChromaticity(field) ? Field(kX0 + field) : Field(kMaxLum + field - kHdrMaxLum);
    }

    ChromaticityTexts mSaved; // the custom gamut, in HdrField order
};
