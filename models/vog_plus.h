// VOG-PLUS (SDI to HDMI converter with analog audio and audio offset) and VOG-FIBR (its
// optical-input twin) configuration-block model: 25 settings in 32 bytes.
#pragma once

#include "vog_plus_line.h"

// The setting count must match the layout table (its type says so). Block byte 0 holds
// configuration address 3.
class CVogPlus : public CVogPlusLineModel<CVogPlus, 25> {
public:
    // Setting codes beyond the shared ones: the values the block and the presets carry.
    enum OutputMode : int { kOutputModeAuto = 0, kOutputModeHDMI = 1, kOutputModeDVI = 2 };
    enum AnalogAudioSelect : int {
        kAnalogAudioSelectCh12 = 0,
        kAnalogAudioSelectCh34 = 1,
        kAnalogAudioSelectCh56 = 2,
        kAnalogAudioSelectCh78 = 3,
    };

    CVogPlus(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // Its own settings: the output video mode (HDMI or DVI) and the analog pair, each stored
    // and written with the whole block.
    OutputMode GetOutputVideoMode() const { return OutputMode(Value(kOutMode)); }
    AnalogAudioSelect GetAnalogAudioSelect() const { return AnalogAudioSelect(Value(kAnalog)); }
    void SetOutputVideoMode(OutputMode value) { Store(kOutMode, value); }
    void SetAnalogAudioSelect(AnalogAudioSelect value) { Store(kAnalog, value); }

private:
    // Settings in Save order; the index of each in the layout table.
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
        kAnalog,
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

// The VOG-FIBR: the VOG-PLUS model under its own name, for module type 25.
class CVogFiber : public CVogPlus {
public:
    using CVogPlus::CVogPlus;
};
