// ZUN (region-of-interest scan converter) configuration-block model: 34 settings in a block of
// configuration addresses 3 to 43, and the live input timing read beside it.
#pragma once

#include "roi_model.h"

// The block is exchanged as 41 bytes, byte k - 3 holding configuration address k. Every setter
// takes a flush flag: true writes the whole block straight into the FPGA's registers at once;
// false only stores the value. The configuration-block path is FlushConfig (and Set, Flush).
// The region values, delays, write paths and live bytes are the family's (roi_model.h).
class CZun : public CRoiModel<CZun, void> {
public:
    static constexpr unsigned short kBlockLength = 41;
    // Last configuration address of the block.
    static constexpr unsigned short kLastAddress = 43;
    // First device register of the live input timing, and how many bytes the model keeps.
    static constexpr unsigned short kLiveAddress = 44;
    static constexpr int kLiveCount = 13;

    // SDI output standard codes (bits 6-4 of the output control byte).
    enum SdiStandard : int {
        kSdi1080i = 0,
        kSdi720p = 1,
        kSdi525i = 2,
        kSdi625i = 3,
        kSdi1080p = 4,
        kSdi2048 = 5, // 2048 x 1080, no menu item
    };
    // SDI output frame-rate codes (bits 3-0).
    enum SdiRate : int {
        kRate60 = 1,
        kRate5994 = 2,
        kRate30 = 3,
        kRate2997 = 4,
        kRate25 = 5,
        kRate24 = 6,
        kRate2398 = 7,
        kRate50 = 8,
    };
    // Genlock source codes (bits 2-1 of the genlock byte).
    enum GenlockSource : int {
        kGenlockAuto = 0,
        kGenlockHdmi = 1,
        kGenlockRefIn = 2,
        kGenlockFree = 3
    };

    CZun(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    using CRoiModel::GetAudioChannelMap;
    using CRoiModel::GetAudioMute;
    using CRoiModel::GetAudioMuteHDMI;
    using CRoiModel::GetAudioSelectAnalog;
    using CRoiModel::GetAudioSourceBypass;
    using CRoiModel::SetAudioChannelMap;
    using CRoiModel::SetAudioMute;
    using CRoiModel::SetAudioMuteHDMI;
    using CRoiModel::SetAudioSelectAnalog;
    using CRoiModel::SetAudioSourceBypass;

    // Region-constraint menu index.
    unsigned char GetConstrainType() const { return ValueBits(kSwState, kConstrainBits); }
    void SetConstrainType(unsigned char v, bool flush) {
        PutRun(kSwState, kConstrainBits, v, flush);
    }

    // The audio input menu (0 "HDMI", 1 "Analog", 2 "Analog + HDMI", 3 "None") over the three
    // audio flags: analog select, HDMI mute, mute. "None" sets the mute flag alone; an index
    // above 3 reads as "HDMI". Only the last setter writes, with flush.
    void SetAudioInput(int index, bool flush);
    int GetAudioInput() const;
    // The matte colour's matrix: Rec. 709 but for the standard-definition outputs.
    bool IsHwOut709() const;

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
        kSdiOut,
        kMatteCr,
        kMatteY,
        kMatteCb,
        kGenlock,
        kSmpte,
        kSwState,
        kStoredFirst, // thirteen stored-format bytes, addresses 26 to 38
        kStoredMisc = kStoredFirst + 9,
        kStoredLast = kStoredFirst + 12,
        kAudio,
        kHDelay,
        kVDelay,
        kSharp,
        kFlicker,
        kFieldCount
    };

private:
    static const SettingTable<kFieldCount> kLayout;
};
