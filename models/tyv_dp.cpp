// TYV-DP configuration-block model, which the TYV-DVI shares: the layout of its settings and the
// audio embedding menu.
#include "tyv_dp.h"

#include <algorithm>

namespace {

// The "Embed into SDI" menu over address 39: analog select (bit 2), DisplayPort audio left out
// (bit 6); "None" sets the mute bit (7) alone and leaves the other two.
enum EmbedItem : int { kEmbedNone = 0, kEmbedDp = 1, kEmbedAnalog = 2, kEmbedBoth = 3 };
struct EmbedFlags {
    int item;
    bool analog;
    bool dpLeftOut;
};
constexpr EmbedFlags kEmbedFlags[] = {
    {kEmbedDp, false, false}, {kEmbedAnalog, true, true}, {kEmbedBoth, true, false}};

} // namespace

// Configuration addresses (bit 7 .. bit 0); 3 to 14 are the region values, 21 and 22 and the
// delay bits elsewhere the delays, as the family's rows (roi_model.h) give them.
//   15  roiCtrl: bit 0 input region, 1 output region, 2 changed, 4 matte, 5 saveRoi;
//       3, 6, 7 carried in the byte's own row
//   16  carried  standard[3]  rate[4]
//   17 18 19   matte Cr, Y, Cb
//   20  vdelay[9]  genlock[6]: bits 6-3 carried, 2-1 the source  edgeFilterOff
//   21  hdelay[7:0]
//   22  vdelay[7:0]
//   23  sharpOff  smpte  flicker  -  rotation[2]  vflip  hflip
//       (bit 2 is the frame delay OR'ed with rotation bit 0; bit 4 only in the follow-up)
//   24  fit[4]  constraint[4]
//   25  muteDelay[4]  muteOnBlack  0  rotated180  frameDelayChoice
//   26 .. 38   stored format (copies of live registers 59 .. 71); 35 holds bits 2-0 of it:
//   35  vdelay[8]  hdelay[11:8]  misc[3]
//   39  audio: bit 7 mute, 6 DP left out, 4-3 channel map, 2 analog, 1 bypass; 0, 5 carried
//   40  0
//   41  vdelay[11:10]  0  edidSwitch  audioDp  0 0 0
//   42  sampStr[2]  maxAudioChannel  edidFormat[5]
//   43, 44  0
// The factory settings give addresses 3 to 25 as
// D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 04 00 00 00 00 00.
// Later rows win where two name one bit: saveRoi over roiCtrl, the edge filter over the
// genlock byte, the delays over the stored signal flags.
namespace {
// The EDID flow-through and the audio into the DisplayPort output, address 41 bits 4 and 3.
constexpr SettingField kDisplayPortRows[] = {
    {"_edidSwitch", 1, {{roi_rows::At(41), 4, 1}}, BitCoding::kFlag},
    {"_audioDpSelectIndex", 0, {{roi_rows::At(41), 3, 1}}, BitCoding::kFlag},
};
// The family's rows with genlock selection 2 ("Ref In") from the factory.
constexpr SettingTable<CTyvRoiModel::kFieldCount>
DpLayout(SettingTable<CTyvRoiModel::kFieldCount> table) {
    table[CTyvRoiModel::kGenlock].factory = 4;
    return table;
}
} // namespace

const SettingTable<CTyvRoiModel::kFieldCount> CTyvRoiModel::kLayout =
    DpLayout(JoinRows<CTyvRoiModel::kFieldCount>(
        roi_rows::kRegions, roi_rows::kRoiCtrl, roi_rows::kSaveRoi, roi_rows::kOutputAndMatte,
        roi_rows::kSelections, roi_rows::kSwState2, roi_rows::kStoredBeforeMisc,
        roi_rows::kStoredMiscWhole, roi_rows::kStoredAfterMisc, roi_rows::kAudioControl,
        roi_rows::kDelays, roi_rows::kFilters, roi_rows::kTurn, kDisplayPortRows,
        roi_rows::kEdgeAndMute, roi_rows::kEdid));

CTyvRoiModel::CTyvRoiModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                           const ModelRow& row)
    // 42 bytes to address 44, all held; the live bytes from register 59; the stored signal
    // flags' row is the whole of address 35.
    : CTyvEdidModel(engine, fpgaID, blockID,
                    {row.layout.data(), kFieldCount, kBlockLength, 44, 59, row.liveCount,
                     row.liveCount, true, false}) {}

CTyvDp::CTyvDp(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvRoiModel(engine, fpgaID, blockID, {kLayout, 43}) {}

bool CTyvRoiModel::SetEmbedIntoSdi(int index, bool send) {
    if (index == kEmbedNone)
        return SetAudioMute(true, send);
    const auto* flags = std::find_if(std::begin(kEmbedFlags), std::end(kEmbedFlags),
                                     [index](const EmbedFlags& e) { return e.item == index; });
    if (flags == std::end(kEmbedFlags))
        return Send(send);
    SetAudioSelectAnalog(flags->analog, false);
    SetAudioMuteHDMI(flags->dpLeftOut, false);
    return SetAudioMute(false, send);
}

int CTyvRoiModel::GetEmbedIntoSdi() const {
    if (GetAudioMute())
        return kEmbedNone;
    for (const EmbedFlags& e : kEmbedFlags)
        if (e.analog == GetAudioSelectAnalog() && e.dpLeftOut == GetAudioMuteHDMI())
            return e.item;
    return kEmbedDp;
}

bool CTyvRoiModel::PutOrFlush(int field, bool on, bool send) {
    Store(field, on, false);
    return send ? SetFPGA() : Set();
}
