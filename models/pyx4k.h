// PYX-4K (HDMI to quad-link 4K SDI converter) configuration-block model: sixteen settings in a
// 15-byte block, and the status the converter reports of its HDMI input and SDI outputs.
#pragma once

#include "pyx4k_status.h"
#include "settings_block_base.h"

#include <QString>

// Its block holds configuration addresses 3 to 17; GetConfigByte takes the address.
class CPyx4k : public CSettingsBlock<17, 15, 3>, public Pyx4kCodes {
public:
    // Setting codes: the positions of the panel's combo items.
    enum RGBRange : int { kRGBRangeAuto = 0, kRGBRangeSMPTE = 1, kRGBRangeFull = 2 };
    enum ColorSpace : int {
        kColorSpaceAuto = 0,
        kColorSpace422YCbCr = 1,
        kColorSpace444RGB = 2,
        kColorSpace444YCbCr = 3,
    };
    enum Output3GSDIMode : int { k3GLevelA = 0, k3GLevelB = 1 };
    enum Output2kCenterCut : int { k2kOff = 0, k2kPad = 1, k2kCrop = 2 };
    enum OutputDaFunction : int { kDaOff = 0, kDaOn = 1 };
    enum OutputEnablePtoPsF : int { kPtoPsFOff = 0, kPtoPsFOn = 1 };
    enum OutputLFR : int { kLfrQuad15 = 0, kLfrDual30 = 1 };
    enum Genlock : int { kGenlockHdmiIn = 0, kGenlockFreeRun = 1 };
    enum OutputMapping : int { kMappingQuadrant = 0, kMapping2SI = 1 };
    enum AudioSRC : int { kAudioConvert = 0, kAudioPassThrough = 1 };
    enum AudioEmbedToSDI : int { kEmbedChannels1To8 = 0, kEmbedChannels9To16 = 1 };
    enum FrameRateConverter : int { kFrcOff = 0, kFrcFractional = 1, kFrcInteger = 2 };
    enum EDIDSampStr : int { kEdidYCbCrYes = 0, kEdidYCbCrNo = 1 };
    enum EDIDMaxAudioChannel : int { kEdidAudio2 = 0, kEdidAudio8 = 1 };
    // The 5-bit EDID preferred-format code (hdmi_readout.h names the panel's items).
    enum EDIDFormat : int { kEdidFormatAuto = 0 };

    CPyx4k(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    RGBRange GetInputRGBRange() const { return RGBRange(Value(kInRange)); }
    ColorSpace GetOutputColorSpace() const { return ColorSpace(Value(kOutColor)); }
    RGBRange GetOutputRGBRange() const { return RGBRange(Value(kOutRange)); }
    Output3GSDIMode GetOutput3GSDIMode() const { return Output3GSDIMode(Value(kLevel)); }
    Output2kCenterCut GetOutput2kCenterCut() const { return Output2kCenterCut(Value(kPadCrop)); }
    OutputDaFunction GetOutputDaFunction() const { return OutputDaFunction(Value(kDa)); }
    OutputEnablePtoPsF GetOutputEnablePtoPsF() const { return OutputEnablePtoPsF(Value(kPsF)); }
    OutputLFR GetOutputLFR() const { return OutputLFR(Value(kLfr)); }
    Genlock GetGenlock() const { return Genlock(Value(kGenlock)); }
    OutputMapping GetOutputMapping() const { return OutputMapping(Value(kMapping)); }
    AudioSRC GetAudioSRC() const { return AudioSRC(Value(kSrc)); }
    AudioEmbedToSDI GetAudioEmbedToSDI() const { return AudioEmbedToSDI(Value(kEmbed)); }
    FrameRateConverter GetFRC() const { return FrameRateConverter(Value(kFrc)); }
    EDIDSampStr GetEDIDSampStr() const { return EDIDSampStr(Value(kEdidSamp)); }
    EDIDMaxAudioChannel GetEDIDMaxAudioChannel() const {
        return EDIDMaxAudioChannel(Value(kEdidAudio));
    }
    EDIDFormat GetEDIDFormat() const { return EDIDFormat(Value(kEdidFormat)); }

    // Each stores the value as given and writes the whole block; the block carries the value
    // cut to its field.
    void SetInputRGBRange(RGBRange value) { Store(kInRange, value); }
    void SetOutputColorSpace(ColorSpace value) { Store(kOutColor, value); }
    void SetOutputRGBRange(RGBRange value) { Store(kOutRange, value); }
    void SetOutput3GSDIMode(Output3GSDIMode value) { Store(kLevel, value); }
    void SetOutput2kCenterCut(Output2kCenterCut value) { Store(kPadCrop, value); }
    void SetOutputDaFunction(OutputDaFunction value) { Store(kDa, value); }
    void SetOutputEnablePtoPsF(OutputEnablePtoPsF value) { Store(kPsF, value); }
    void SetOutputLFR(OutputLFR value) { Store(kLfr, value); }
    void SetGenlock(Genlock value) { Store(kGenlock, value); }
    void SetOutputMapping(OutputMapping value) { Store(kMapping, value); }
    void SetAudioSRC(AudioSRC value) { Store(kSrc, value); }
    void SetAudioEmbedToSDI(AudioEmbedToSDI value) { Store(kEmbed, value); }
    void SetFRC(FrameRateConverter value) { Store(kFrc, value); }
    void SetEDIDSampStr(EDIDSampStr value) { Store(kEdidSamp, value); }
    void SetEDIDMaxAudioChannel(EDIDMaxAudioChannel value) { Store(kEdidAudio, value); }
    // The flag is accepted and has no effect.
    void SetEDIDFormat(EDIDFormat value, bool) { Store(kEdidFormat, value); }

    // The HDR tab's "Show CIE 1931 Diagram": kept by the model, neither sent nor saved, left by
    // the factory reset. Setting it writes the unchanged block again, as the panel's
    // configuration write does.
    bool GetShowCieDiagram() const { return Value(kShowCie) != 0; }
    void SetShowCieDiagram(bool on) { Store(kShowCie, on ? 1 : 0); }

    // Writes the whole block.
    void FlushConfig() { Set(); }

    // The status register image decoded; the model keeps none of it.
    Pyx4kSignals ParseHardwareStatusRegisters(const RegisterImage& registers) const;

    static QString GetVideoInFormatString(VidStd standard, ScanType scan, DigitalCinema cinema,
                                          FrameRate rate, bool fractional) {
        return Pyx4kVideoInFormatName(standard, scan, cinema, rate, fractional);
    }
    static QString GetVideoOutFormatString(SdiTxStd sdiStandard, SdiTxLevel level, VidStd standard,
                                           ScanType scan, DigitalCinema cinema, FrameRate rate,
                                           bool fractional, bool psf) {
        return Pyx4kVideoOutFormatName(sdiStandard, level, standard, scan, cinema, rate, fractional,
                                       psf);
    }

private:
    // Settings in Save order, then the one presets do not hold; the index of each in the table.
    enum Field {
        kInRange,
        kOutColor,
        kOutRange,
        kLevel,
        kPadCrop,
        kDa,
        kPsF,
        kLfr,
        kGenlock,
        kMapping,
        kSrc,
        kEmbed,
        kEdidSamp,
        kEdidAudio,
        kEdidFormat,
        kFrc,
        kShowCie,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
