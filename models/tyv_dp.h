// TYV-DP (DisplayPort region-of-interest scan converter) configuration-block model: 48 settings
// in a block of configuration addresses 3 to 44, and the live input status read beside it. The
// TYV-DVI model (tyv_dvi.h) is the same block with its own row of differences.
#pragma once

#include "roi_model.h"

// The block is exchanged as 42 bytes, byte k - 3 holding configuration address k. Every setter
// takes a send flag: true writes the whole block straight into the FPGA's registers at once;
// false only stores the value (but for the EDID flow-through and the DisplayPort audio of the
// TYV-DP, which then write the configuration block). Setters that write give whether the write
// went out. CTyvDp and CTyvDvi are this class with their rows; the region values, delays,
// rotation rules, write paths and live bytes are the family's (roi_model.h).
class CTyvRoiModel : public CTyvModel<CTyvRoiModel, bool> {
public:
    static constexpr unsigned short kBlockLength = 42;
    static constexpr unsigned short kLastAddress = 44;
    // First device register of the live status.
    static constexpr unsigned short kLiveAddress = 59;

    // Preferred video format announced in the input EDID.
    enum EDIDFormat : int {
        kEdidAuto = 0,
        kEdid720p50 = 4,
        kEdid720p60 = 6,
        kEdid1080i25 = 7,
        kEdid1080i30 = 9,
        kEdid1080p50 = 10,
        kEdid1080p60 = 12,
    };
    // YCbCr support announced in the input EDID.
    enum EDIDSampStr : int { kYCbCrSupported = 0, kYCbCrNotSupported = 1 };
    // Largest number of audio channels announced.
    enum EDIDMaxAudioChannel : int { kTwoChannels = 0, kEightChannels = 1 };

    // Genlock to the input; the TYV-DVI offers all four sources, the TYV-DP the last two.
    static constexpr GenlockSource kGenlockInput = GenlockSource(1);

    using CTyvModel::GetSyncMode;

    unsigned char GetConstrainCode() const { return ValueBits(kSwState, kConstrainBits); }

    using CTyvModel::GetAudioChannelMap;
    using CTyvModel::GetAudioMute;
    using CTyvModel::GetAudioMuteHDMI;
    using CTyvModel::GetAudioSelectAnalog;
    using CTyvModel::GetAudioSourceBypass;
    using CTyvModel::SetAudioChannelMap;
    using CTyvModel::SetAudioMute;
    using CTyvModel::SetAudioMuteHDMI;
    using CTyvModel::SetAudioSelectAnalog;
    using CTyvModel::SetAudioSourceBypass;
    // The "Embed into SDI" menu (0 "None", 1 "DP", 2 "Analog", 3 "Analog + DP") over the mute,
    // analog select and DisplayPort-left-out flags; "None" sets the mute flag alone.
    bool SetEmbedIntoSdi(int index, bool send);
    int GetEmbedIntoSdi() const;

    EDIDFormat GetEDIDFormat() const { return static_cast<EDIDFormat>(Value(kEdidFormat)); }
    bool SetEDIDFormat(EDIDFormat v, bool send) { return Put(kEdidFormat, v, send); }
    EDIDMaxAudioChannel GetEDIDMaxAudioChannel() const {
        return static_cast<EDIDMaxAudioChannel>(Value(kEdidChannels));
    }
    bool SetEDIDMaxAudioChannel(EDIDMaxAudioChannel v, bool send) {
        return Put(kEdidChannels, v, send);
    }
    EDIDSampStr GetEDIDSampStr() const { return static_cast<EDIDSampStr>(Value(kEdidSamp)); }
    bool SetEDIDSampStr(EDIDSampStr v, bool send) { return Put(kEdidSamp, v, send); }

    // Settings in Save order; the index of each in the layout table.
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
        kEdidSwitch, // the TYV-DP's own two: the TYV-DVI row has neither key nor bits
        kAudioDp,
        kRoiEdge,
        kMuteOnBlack,
        kMuteDelay,
        kEdidSamp,
        kEdidChannels,
        kEdidFormat,
        kFieldCount
    };

protected:
    // What a model of the family does differently: its settings table and how many live
    // status bytes one read brings from register 59.
    struct ModelRow {
        const SettingTable<kFieldCount>& layout;
        int liveCount;
    };
    CTyvRoiModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                 const ModelRow& row);

    // The TYV-DP's settings table, from which the twins' rows start.
    static const SettingTable<kFieldCount> kLayout;

    // Stores the value and writes the block: on the direct path with send, else as the
    // configuration block.
    bool PutOrFlush(Field f, bool on, bool send);
};

// The TYV-DP: 43 live bytes, genlock "Ref In" from the factory, and the EDID flow-through and
// audio into the DisplayPort output in address 41.
class CTyvDp : public CTyvRoiModel {
public:
    static constexpr int kLiveCount = 43;

    CTyvDp(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // These two write the configuration block even without send.
    bool GetAudioDpSelectIndex() const { return Value(kAudioDp) != 0; }
    bool SetAudioDpSelectIndex(bool on, bool send) { return PutOrFlush(kAudioDp, on, send); }
    bool GetEdidSwitch() const { return Value(kEdidSwitch) != 0; }
    bool SetEdidSwitch(bool on, bool send) { return PutOrFlush(kEdidSwitch, on, send); }
};
