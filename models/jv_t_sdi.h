// JV-T-SDI (SDI to HDBaseT transmitter) configuration-block model: 24 settings in a 32-byte
// block, the audio offset among them.
#pragma once

#include "vog_plus_line.h"

// Block byte 0 holds configuration address 3; GetConfigByte takes the address.
class CJvTSdi : public CVogPlusLineModel<CJvTSdi, 24> {
public:
    // Its setting codes are the shared ones (SdiInputCodes); the output video format is the
    // colour space of the HDBaseT output.
    CJvTSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

private:
    // Settings in Save order; the index of each in the layout table. The output video mode,
    // the video source and the channel pairs have no accessor: reads, presets and the factory
    // reset change them.
    enum Field {
        kInFormat,
        kInDepth,
        kInColor,
        kInRange,
        kInLink,
        kOutFormat,
        kOutDepth,
        kOutRange,
        kOutMode,
        kVideoSource,
        kOut2K,
        kOutDither,
        kAudioDelay,
        kAudioGroup,
        kAudioSdi,
        kAudioChannels,
        kDelayedAudIn1ChPair,
        kDelayedAudIn2ChPair,
        kDelayedAudIn3ChPair,
        kDelayedAudIn4ChPair,
        kAudIn1ChPair,
        kAudIn2ChPair,
        kAudIn3ChPair,
        kAudIn4ChPair,
        kFieldCount
    };
    static const SettingTable<kFieldCount> kLayout;
    template <class, std::size_t>
    friend class CVogPlusLineModel;
};
