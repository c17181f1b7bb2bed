// HDMI and HDBaseT to SDI converters: the PYX-PLUS (HDMI to SDI), the PYX-FIBR (its twin with an
// optical output) and the JV-R-SDI (HDBaseT receiver). One configuration-block design of ten
// settings in 13 bytes; the three classes differ only in the names of the input mute's
// accessors, its preset key and the accessors they offer.
#pragma once

#include "settings_block_base.h"
#include "status_text.h"

#include <QString>

// The codes of the status registers.
struct PyxCodes {
    enum VideoStandard : int {
        kVideoStandard1080i = 0,
        kVideoStandard720p = 1,
        kVideoStandard525i = 2,
        kVideoStandard625i = 3,
        kVideoStandard1080p = 4,
        kVideoStandard1556 = 5,
        kVideoStandard2K1080p = 6,
        kVideoStandardUnknown = 7,
    };
    enum FrameRate : int {
        kFrameRateUnknown = 0,
        kFrameRate60 = 1,
        kFrameRate5994 = 2,
        kFrameRate30 = 3,
        kFrameRate2997 = 4,
        kFrameRate25 = 5,
        kFrameRate24 = 6,
        kFrameRate2398 = 7,
        kFrameRate50 = 8,
    };
};

// What the status registers say of the input and of the SDI output (registers 5, 9 and 12).
struct PyxSignals : PyxCodes {
    bool inputLock = false;
    VideoStandard inputStandard = kVideoStandardUnknown;
    FrameRate inputFrameRate = kFrameRateUnknown;
    bool inputProtocol = false;        // HDMI (or HDBaseT) rather than DVI
    unsigned char inputColorSpace = 0; // 0 RGB, 1 YCbCr 4:2:2, 2 YCbCr 4:4:4
    bool sdiLock = false;
    VideoStandard sdiStandard = kVideoStandardUnknown;
    FrameRate sdiFrameRate = kFrameRateUnknown;
};

// The design the three models share. Accessors whose names differ between the models are
// protected here and offered under each model's names.
class CPyxFamily : public CSettingsBlock<10, 13, 3>, public PyxCodes {
public:
    enum kPtoPsF : int { kPtoPsFOff = 0, kPtoPsFOn = 1 };
    enum RGBRange : int { kRGBRangeAuto = 0, kRGBRangeSMPTE = 1, kRGBRangeFull = 2 };
    enum k3GMode : int { k3GModeLevelA = 0, k3GModeLevelB = 1 };

    // Every setter stores the value; with flush it then writes the whole block, so a choice
    // that changes several settings passes false to all but its last setter.
    kPtoPsF GetPtoPsF() const { return kPtoPsF(Value(kPsF)); }
    void SetPtoPsF(kPtoPsF value, bool flush) { Store(kPsF, value, flush); }
    RGBRange GetSmpteRange() const { return RGBRange(Value(kRange)); }
    void SetSmpteRange(RGBRange value, bool flush) { Store(kRange, value, flush); }
    k3GMode Get3GMode() const { return k3GMode(Value(kMode3G)); }
    void Set3GMode(k3GMode value, bool flush) { Store(kMode3G, value, flush); }
    // Any byte value is kept; the block carries its low two bits.
    void SetAudioChannelMap(unsigned char value, bool flush) { Store(kMap, value, flush); }
    bool GetAudioSrcBypass() const { return Value(kBypass) != 0; }
    void SetAudioSrcBypass(bool on, bool flush) { Store(kBypass, on ? 1 : 0, flush); }
    bool GetAudioEmbedG3G4() const { return Value(kEmbed) != 0; }
    void SetAudioEmbedG3G4(bool on, bool flush) { Store(kEmbed, on ? 1 : 0, flush); }
    bool GetAudioMuteAll() const { return Value(kMuteAll) != 0; }
    void SetAudioMuteAll(bool on, bool flush) { Store(kMuteAll, on ? 1 : 0, flush); }

    // The panel's audio input choice: the item the flags select, and the setter calls of an
    // item, every one but the last without flush, so that one write carries the choice.
    virtual int AudioSelectIndex() const = 0;
    virtual void SelectAudio(int index) = 0;

    // Registers 5, 9 and 12 of the status register image decoded, under the names every model
    // shares (the input is the PYX-PLUS's HDMI and the JV-R-SDI's HDBaseT input); the model
    // keeps none of it.
    virtual PyxSignals ParseHardwareStatusRegisters(const RegisterImage& registers) const;

    static VideoStandard GetVideoStandard(unsigned char code);
    static FrameRate GetFrameRate(unsigned char code);
    // "1080i59.94", "1080psf23.98", "720p50"; "?? video" for an unknown rate.
    static QString GetVideoFormatString(VideoStandard standard, FrameRate rate);

    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        kEmbed,
        kMap,
        kSelectAnalog,
        kBypass,
        kSuppress, // no accessor: written back as last read or loaded
        kMuteInput,
        kMuteAll,
        kPsF,
        kMode3G,
        kRange,
        kFieldCount
    };

protected:
    CPyxFamily(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
               const SettingTable<kFieldCount>& layout);

    unsigned char AudioChannelMap() const { return static_cast<unsigned char>(Value(kMap)); }
    bool AudioSelectAnalog() const { return Value(kSelectAnalog) != 0; }
    void StoreAudioSelectAnalog(bool on, bool flush) { Store(kSelectAnalog, on ? 1 : 0, flush); }
    bool AudioMuteInput() const { return Value(kMuteInput) != 0; }
    void StoreAudioMuteInput(bool on, bool flush) { Store(kMuteInput, on ? 1 : 0, flush); }
};

// PYX-PLUS, module type 10, and its twin the PYX-FIBR, module type 26.
class CPyxPlus : public CPyxFamily {
public:
    CPyxPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    unsigned char GetAudioChannelMap() const { return AudioChannelMap(); }
    bool GetAudioSelectAnalog() const { return AudioSelectAnalog(); }
    void SetAudioSelectAnalog(bool on, bool flush) { StoreAudioSelectAnalog(on, flush); }
    bool GetAudioMuteHdmi() const { return AudioMuteInput(); }
    void SetAudioMuteHdmi(bool on, bool flush) { StoreAudioMuteInput(on, flush); }

    // Items "HDMI", "Analog", "Analog + HDMI", "None"; any other index acts as "HDMI".
    int AudioSelectIndex() const override;
    void SelectAudio(int index) override;

private:
    static const SettingTable<kFieldCount> kLayout;
};

class CPyxFiber : public CPyxPlus {
public:
    using CPyxPlus::CPyxPlus;
};

// JV-R-SDI, module type 20: the input is HDBaseT and the panel has no analog audio. The select
// and map bits stay in the block as read or loaded; only the map can be set.
class CJvRSdi : public CPyxFamily {
public:
    CJvRSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    bool GetAudioMuteHdBaseT() const { return AudioMuteInput(); }
    void SetAudioMuteHdBaseT(bool on, bool flush) { StoreAudioMuteInput(on, flush); }

    // Items "HDBaseT", "None"; any other index acts as "HDBaseT".
    int AudioSelectIndex() const override;
    void SelectAudio(int index) override;

private:
    static const SettingTable<kFieldCount> kLayout;
};
