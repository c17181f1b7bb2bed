// TYV-SDI (SDI region-of-interest scan converter) configuration-block model: 55 settings in a
// block of configuration addresses 3 to 45, and the live status bytes read beside it.
#pragma once

#include "roi_model.h"

// Every setter takes a send flag: true writes the whole block straight into the FPGA's
// registers; false only stores the value. FlushConfig writes it as configuration data. The
// region values, delays, rotation rules, write paths and live bytes are the family's
// (roi_model.h); the sharp-blanking and edge-filtering flags are set to turn the filter off.
class CTyvSdi : public CTyvModel<CTyvSdi, void>, public TyvFields<10, 2, false> {
public:
    // The model's own rows: the HDMI output and audio after the matte, the SDI input's format
    // after the flips.
    enum : int {
        kHdmiRange = kOwnFirst,
        kHdmiDepth,
        kHdmiFormat,
        kHdmiLink,
        kAnalogSelect,
        kHdmiSelect,
        kChannelRange,
        kMuteAnalog,
        kMuteEmbedded,
        kMuteHdmi
    };
    enum : int { kInFormat = kTurnOwnFirst, kInFps };

    enum SDIColorRange : int { kColorAuto = 0, kColorSmpte = 1, kColorFull = 2 };
    enum SDIBitDepth : int { kDepthAuto = 0, kDepth8 = 1, kDepth10 = 2 };
    enum SDIFormat : int { kFormatAuto = 0, kFormat422 = 1, kFormat444Rgb = 2, kFormat444Yuv = 3 };
    enum SDIDVI : int { kLinkAuto = 0, kLinkHdmi = 1, kLinkDvi = 2 };
    // A channel pair: 0 "Ch 1-2" .. 3 "Ch 7-8".
    enum AnalogAudioSelect : int { kAnalog12 = 0, kAnalog34 = 1, kAnalog56 = 2, kAnalog78 = 3 };
    enum SDIAudioSelect : int { kHdmi12 = 0, kHdmi34 = 1, kHdmi56 = 2, kHdmi78 = 3 };
    // 0 is the factory value and counts as one pair.
    enum HdmiAudioChannelRange : int { kRangeFactory = 0, kRangePair = 1, kRangeAll = 2 };
    // Constraint types as the constraint list orders them.
    enum ConstrainType : int {
        kAuto = 0,
        kVariable = 1,
        kFixedAspect = 2,
        kFixedSize = 3,
        kSdiOutType = 4
    };

    static constexpr GenlockSource kGenlockSdi = GenlockSource(1);
    static constexpr unsigned short kBlockLength = 43;

    CTyvSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Requests go out in the block; the getters give what the converter has in force.
    void SetHdmiColorRange(SDIColorRange v, bool send) { Put(kHdmiRange, v, send); }
    void SetHdmiBitDepth(SDIBitDepth v, bool send) { Put(kHdmiDepth, v, send); }
    void SetHdmiFormat(SDIFormat v, bool send) { Put(kHdmiFormat, v, send); }
    void SetHdmiDVI(SDIDVI v, bool send) { Put(kHdmiLink, v, send); }
    int GetHdmiOutColorRange() const;
    int GetHdmiOutBitDepth() const;
    int GetHdmiOutFormat() const;
    int GetHdmiOutHdmiDvi() const;

    AnalogAudioSelect GetAnalogAudioSelect() const {
        return AnalogAudioSelect(Value(kAnalogSelect));
    }
    void SetAnalogAudioSelect(AnalogAudioSelect v, bool send) { Put(kAnalogSelect, v, send); }
    SDIAudioSelect GetHdmiAudioSelect() const { return SDIAudioSelect(Value(kHdmiSelect)); }
    void SetHdmiAudioSelect(SDIAudioSelect v, bool send) { Put(kHdmiSelect, v, send); }
    HdmiAudioChannelRange GetHdmiAudioChannelRange() const {
        return HdmiAudioChannelRange(Value(kChannelRange));
    }
    void SetHdmiAudioChannelRange(HdmiAudioChannelRange v, bool send) {
        Put(kChannelRange, v, send);
    }
    bool GetMuteAnalog() const { return Value(kMuteAnalog) != 0; }
    void SetMuteAnalog(bool on, bool send) { Put(kMuteAnalog, on, send); }
    bool GetMuteEmbedded() const { return Value(kMuteEmbedded) != 0; }
    void SetMuteEmbedded(bool on, bool send) { Put(kMuteEmbedded, on, send); }
    bool GetMuteHdmi() const { return Value(kMuteHdmi) != 0; }
    void SetMuteHdmi(bool on, bool send) { Put(kMuteHdmi, on, send); }

    // The SDI input's format and frame-rate codes (live register 69) as last read.
    int GetSdiInputFormat() const { return Value(kInFormat); }
    int GetSdiInputFps() const { return Value(kInFps); }

protected:
    // Address 39 as read.
    void TakeRead() override;
    // The SDI input's format and frame rate.
    void TakeLive() override;
};
