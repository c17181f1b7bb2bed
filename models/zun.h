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

    // 2048 x 1080, a standard code without a menu item.
    static constexpr SdiStandard kSdi2048 = SdiStandard(5);
    static constexpr GenlockSource kGenlockHdmi = GenlockSource(1);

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
