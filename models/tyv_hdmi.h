// TYV-HDMI (HDMI region-of-interest scan converter) configuration-block model: 46 settings in
// a block of configuration addresses 3 to 44, and the live input timing read beside it.
#pragma once

#include "roi_model.h"

// The block is exchanged as 42 bytes, byte k - 3 holding configuration address k. Every setter
// takes a send flag: true writes the whole block straight into the FPGA's registers at once;
// false only stores the value. The configuration-block path is FlushConfig (and Set, Flush).
// The region values, delays, rotation rules, write paths and live bytes are the family's
// (roi_model.h).
class CTyvHdmi : public CTyvModel<CTyvHdmi, void> {
public:
    static constexpr unsigned short kBlockLength = 42;
    // Last configuration address of the block.
    static constexpr unsigned short kLastAddress = 44;
    // First device register of the live timing and status, and how many the model reads.
    static constexpr unsigned short kLiveAddress = 59;
    static constexpr int kLiveCount = 16;

    // The preferred video format announced in the input EDID.
    enum EDIDFormat : int {
        kEdidAuto = 0,
        kEdid720p50 = 4,
        kEdid720p60 = 6,
        kEdid1080i25 = 7,
        kEdid1080i30 = 9,
        kEdid1080p50 = 10,
        kEdid1080p60 = 12
    };
    // Whether the EDID announces YCbCr support.
    enum EDIDSampStr : int { kEdidYcbcr = 0, kEdidNoYcbcr = 1 };
    // The most audio channels the EDID announces.
    enum EDIDMaxAudioChannel : int { kEdid2Channels = 0, kEdid8Channels = 1 };
    // Region selection modes of SetConstrainType; the fixed aspects (0 4:3, 1 16:9, 2 3:4,
    // 3 9:16) with mode 2, the fixed sizes (0 DV, 1 NTSC, 2 PAL, 3 720HD, 4 1080HD) with mode 3.
    enum ConstrainMode : int {
        kModeAuto = 0,
        kModeVariable = 1,
        kModeFixedAspect = 2,
        kModeFixedSize = 3,
        kModeSdiOut = 4
    };

    static constexpr GenlockSource kGenlockHdmi = GenlockSource(1);

    CTyvHdmi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    using CTyvModel::GetAudioChannelMap;
    using CTyvModel::GetAudioMute;
    using CTyvModel::GetAudioMuteHDMI;
    using CTyvModel::GetAudioSelectAnalog;
    using CTyvModel::GetAudioSourceBypass;
    using CTyvModel::GetSyncMode;
    using CTyvModel::SetAudioChannelMap;
    using CTyvModel::SetAudioMute;
    using CTyvModel::SetAudioMuteHDMI;
    using CTyvModel::SetAudioSelectAnalog;
    using CTyvModel::SetAudioSourceBypass;

    EDIDSampStr GetEDIDSampStr() const { return static_cast<EDIDSampStr>(Value(kEdidSamp)); }
    void SetEDIDSampStr(EDIDSampStr v, bool send) { Put(kEdidSamp, v, send); }
    EDIDMaxAudioChannel GetEDIDMaxAudioChannel() const {
        return static_cast<EDIDMaxAudioChannel>(Value(kEdidAudio));
    }
    void SetEDIDMaxAudioChannel(EDIDMaxAudioChannel v, bool send) { Put(kEdidAudio, v, send); }
    EDIDFormat GetEDIDFormat() const { return static_cast<EDIDFormat>(Value(kEdidFormat)); }
    void SetEDIDFormat(EDIDFormat v, bool send) { Put(kEdidFormat, v, send); }

    // Settings in declaration (and Save) order; the index of each in the layout table.
    enum Field {
        kInPixels,
        kInLines,
        kInHStart,
        kInVStart,
        kOutPixels,
        kOutLines,
        kOutHStart,
        kOutVStart,
        kRoiCtrl,
        kSaveRoi,
        kSdiOut,
        kMatteCr,
        kMatteY,
        kMatteCb,
        kGenlock,
        kSmpte,
        kSwState,
        kSwState2,
        kStoredFirst, // thirteen stored-format bytes, addresses 26 to 38
        kStoredMisc = kStoredFirst + 9,
        kStoredLast = kStoredFirst + 12,
        kAudio,
        kHDelay,
        kVDelay,
        kSharp,
        kFlicker,
        kRotation,
        kVFlip,
        kHFlip,
        kFrameDelay,
        kRoiEdge,
        kMuteOnBlack,
        kMuteDelay,
        kEdidSamp,
        kEdidAudio,
        kEdidFormat,
        kFieldCount
    };

private:
    static const SettingTable<kFieldCount> kLayout;
};
