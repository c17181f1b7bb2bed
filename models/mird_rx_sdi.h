// ZUDERA-R (HDBaseT receiver with four SDI outputs) configuration-block model: eighteen settings
// in a 15-byte block, and the decoding of the status the receiver reports of its HDBaseT input,
// SDI outputs and reference input.
#pragma once

#include "mird_rx_sdi_status.h"
#include "settings_block_base.h"

#include <QString>

// Its block holds configuration addresses 3 to 17; GetConfigByte takes the address.
class CMirdRxSdi : public CSettingsBlock<18, 15, 3>, public MirdRxSdiCodes {
public:
    // Setting codes: the positions of the panel's combo items.
    enum RGBRange : int { kRGBRangeAuto = 0, kRGBRangeSMPTE = 1, kRGBRangeFull = 2 };
    enum ColorSpace : int {
        kColorSpaceAuto = 0,
        kColorSpace422YCbCr = 1,
        kColorSpace444RGB = 2,
        kColorSpace444YCbCr = 3,
    };
    enum OutputEnablePtoPsF : int { kPtoPsFOff = 0, kPtoPsFOn = 1 };
    enum OutputMapping : int { kMappingQuadrant = 0, kMapping2SI = 1 };
    enum Genlock : int { kGenlockHdbtInput = 0, kGenlockExtReference = 1 };
    enum OutputDaFunction : int { kDaOff = 0, kDaOn = 1 };
    enum OutputLFR : int { kLfrQuad15 = 0, kLfrDual30 = 1, kLfrSingle60 = 2 };
    enum OutputDownconvert : int { kDownconvertOff = 0, kDownconvertOn = 1 };
    enum OutputFdrop : int { kFdropPassThrough = 0, kFdrop1080p = 1, kFdrop1080i = 2 };
    enum Output3GSDIMode : int { k3GLevelA = 0, k3GLevelB = 1 };
    enum AudioMutePair : int { kAudioUnmuted = 0, kAudioMuted = 1 };
    enum AudioEmbedToSDI : int { kEmbedOff = 0, kEmbedOn = 1 };
    enum AudioSuppress : int { kAudioInsert = 0, kAudioSuppress = 1 };

    CMirdRxSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    RGBRange GetInputRGBRange() const { return RGBRange(Value(kInRange)); }
    RGBRange GetOutputRGBRange() const { return RGBRange(Value(kOutRange)); }
    ColorSpace GetOutputColorSpace() const { return ColorSpace(Value(kOutColor)); }
    OutputEnablePtoPsF GetOutputEnablePtoPsF() const { return OutputEnablePtoPsF(Value(kPsF)); }
    OutputMapping GetOutputMapping() const { return OutputMapping(Value(kMapping)); }
    Genlock GetGenlock() const { return Genlock(Value(kGenlock)); }
    OutputDaFunction GetOutputDaFunction() const { return OutputDaFunction(Value(kDa)); }
    OutputLFR GetOutputLFR() const { return OutputLFR(Value(kLfr)); }
    OutputDownconvert GetOutputDownconvert() const { return OutputDownconvert(Value(kDcv)); }
    OutputFdrop GetOutputFdrop() const { return OutputFdrop(Value(kFdrop)); }
    Output3GSDIMode GetOutput3GSDIMode() const { return Output3GSDIMode(Value(kLevel)); }
    // Pair n of 1 to 4 (pair 1 holds channels 1/2): 1 when muted.
    int GetAudioPairMute(int pair) const { return Value(kMute1 - (pair - 1)); }
    AudioMutePair GetAudioMute12() const { return AudioMutePair(Value(kMute1)); }
    int GetAudioSRC() const { return Value(kSrc); }
    AudioEmbedToSDI GetAudioEmbedToSDI() const { return AudioEmbedToSDI(Value(kEmbed)); }
    AudioSuppress GetAudioSuppress() const { return AudioSuppress(Value(kSuppress)); }

    // Each stores the value as given and writes the whole block; the block carries the value
    // cut to its field.
    void SetInputRGBRange(RGBRange value) { Store(kInRange, value); }
    void SetOutputRGBRange(RGBRange value) { Store(kOutRange, value); }
    void SetOutputColorSpace(ColorSpace value) { Store(kOutColor, value); }
    void SetOutputEnablePtoPsF(OutputEnablePtoPsF value) { Store(kPsF, value); }
    void SetOutputMapping(OutputMapping value) { Store(kMapping, value); }
    void SetGenlock(Genlock value) { Store(kGenlock, value); }
    void SetOutputDaFunction(OutputDaFunction value) { Store(kDa, value); }
    void SetOutputLFR(OutputLFR value) { Store(kLfr, value); }
    void SetOutputDownconvert(OutputDownconvert value) { Store(kDcv, value); }
    void SetOutputFdrop(OutputFdrop value) { Store(kFdrop, value); }
    void SetOutput3GSDIMode(Output3GSDIMode value) { Store(kLevel, value); }
    void SetAudioMute12(AudioMutePair value) { Store(kMute1, value); }
    void SetAudioSuppress(AudioSuppress value) { Store(kSuppress, value); }
    // The audio settings without a control of their own, which presets hold.
    void SetAudioPairMute(int pair, int value) { Store(kMute1 - (pair - 1), value); }
    void SetAudioSRC(int value) { Store(kSrc, value); }
    void SetAudioEmbedToSDI(AudioEmbedToSDI value) { Store(kEmbed, value); }

    // The status register image decoded; the model keeps none of it. The transport of the
    // SDI outputs follows from the decoding's transport code (ParseMirdSdiOutStatus), the board
    // temperature in degrees Celsius is its pcbTempRaw less 128.
    MirdRxSdiSignals ParseHardwareStatusRegisters(const RegisterImage& registers) const;

private:
    // Settings in Save order, then the one presets do not hold; the index of each in the table.
    enum Field {
        kInRange,
        kOutRange,
        kOutColor,
        kPsF,
        kMapping,
        kGenlock,
        kDa,
        kLfr,
        kDcv,
        kLevel,
        kMute4,
        kMute3,
        kMute2,
        kMute1,
        kSrc,
        kEmbed,
        kSuppress,
        kFdrop,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
};
