// TYV-DP (DisplayPort region-of-interest scan converter) configuration-block model: 48 settings
// in the family's block of configuration addresses 3 to 44, and the live input status read
// beside it. The TYV-DVI model (tyv_dvi.h) is the same block with its own row of differences.
#pragma once

#include "roi_model.h"

// Every setter takes a send flag: true writes the whole block straight into the FPGA's
// registers at once; false only stores the value (but for the EDID flow-through and the
// DisplayPort audio of the TYV-DP, which then write the configuration block). Setters that
// write give whether the write went out. CTyvDp and CTyvDvi are this class with their rows; the
// region values, delays, rotation rules, EDID, write paths and live bytes are the family's
// (roi_model.h).
class CTyvRoiModel : public CTyvEdidModel<CTyvRoiModel, bool>, public TyvFields<0, 2, true> {
public:
    // The TYV-DP's own two, after the flips: the TYV-DVI row has neither key nor bits.
    enum : int { kEdidSwitch = kTurnOwnFirst, kAudioDp };

    // Genlock to the input; the TYV-DVI offers all four sources, the TYV-DP the last two.
    static constexpr GenlockSource kGenlockInput = GenlockSource(1);
    static constexpr unsigned short kBlockLength = 42;

    // The "Embed into SDI" menu (0 "None", 1 "DP", 2 "Analog", 3 "Analog + DP") over the mute,
    // analog select and DisplayPort-left-out flags; "None" sets the mute flag alone.
    bool SetEmbedIntoSdi(int index, bool send);
    int GetEmbedIntoSdi() const;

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
    bool PutOrFlush(int field, bool on, bool send);
};

// The TYV-DP: 43 live bytes, genlock "Ref In" from the factory, and the EDID flow-through and
// audio into the DisplayPort output in address 41.
class CTyvDp : public CTyvRoiModel {
public:
    CTyvDp(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);

    // These two write the configuration block even without send.
    bool GetAudioDpSelectIndex() const { return Value(kAudioDp) != 0; }
    bool SetAudioDpSelectIndex(bool on, bool send) { return PutOrFlush(kAudioDp, on, send); }
    bool GetEdidSwitch() const { return Value(kEdidSwitch) != 0; }
    bool SetEdidSwitch(bool on, bool send) { return PutOrFlush(kEdidSwitch, on, send); }
    // Stored only: the caller writes the configuration block.
    void StoreAudioDpSelectIndex(bool on) { Store(kAudioDp, on, false); }
    void StoreEdidSwitch(bool on) { Store(kEdidSwitch, on, false); }
};
