// TYV-DP configuration-block model, which the TYV-DVI shares: the layout of its settings and the
// audio embedding menu.
#include "tyv_dp.h"

#include <algorithm>

namespace {

// Buffer byte of a configuration address.
constexpr int At(int address) {
    return address - CTyvRoiModel::kFirstAddress;
}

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
constexpr SettingField kControlRows[] = {
    {"_roiCtrl", 0x57, {{At(15), 0, 8}}},
    {"_saveRoi", 0, {{At(15), 5, 1}}, BitCoding::kFlag, kKeptByFactory},
    {"_sdiOutVideoCtrl", 4, {{At(16), 0, 8}}},
    {"_backColorCr", 128, {{At(17), 0, 8}}},
    {"_backColorY", 16, {{At(18), 0, 8}}},
    {"_backColorCb", 128, {{At(19), 0, 8}}},
    {"_genLockCtrl", 4, {{At(20), 0, 7}}},
    {"_isSmpte", 0, {{At(23), 6, 1}}, BitCoding::kFlag},
    {"_swStateSelect", 0, {{At(24), 0, 8}}},
    {"_swStateSelect2", 0, {{At(25), 0, 2}}},
};
constexpr SettingField kStoredMiscRow[] = {
    {"_stInputMiscSignal", 0, {{At(35), 0, 8}}, BitCoding::kValue, kKeptByFactory},
};
constexpr SettingField kAudioRows[] = {
    {"_audioControl", 0, {{At(39), 0, 8}}},
};
constexpr SettingField kOwnRows[] = {
    {"_sharpBlanking", 0, {{At(23), 7, 1}}, BitCoding::kFlag},
    {"_flickerFiltering", 0, {{At(23), 5, 1}}, BitCoding::kFlag},
    {"_rotation", 0, {{At(23), 2, 2}}},
    {"_verticalFlip", 0, {{At(23), 1, 1}}, BitCoding::kFlag},
    {"_horizontalFlip", 0, {{At(23), 0, 1}}, BitCoding::kFlag},
    // OR'ed into address 23 bit 2 over the rotation code by GetConfigByte and read from it by
    // StreamIn, so the row names no bits.
    {"_frameDelay", 0, {}, BitCoding::kFlag},
    {"_edidSwitch", 1, {{At(41), 4, 1}}, BitCoding::kFlag},
    {"_audioDpSelectIndex", 0, {{At(41), 3, 1}}, BitCoding::kFlag},
    {"_roiEdgeFiltering", 0, {{At(20), 0, 1}}, BitCoding::kFlag},
    {"_muteOnBlack", 0, {{At(25), 3, 1}}, BitCoding::kFlag},
    {"_audioMuteDelay", 0, {{At(25), 4, 4}}},
    {"_edidSampStr", 0, {{At(42), 6, 2}}},
    {"_edidMaxAudioChannel", 0, {{At(42), 5, 1}}},
    {"_edidFormat", 0, {{At(42), 0, 5}}},
};
} // namespace

const SettingTable<CTyvRoiModel::kFieldCount> CTyvRoiModel::kLayout =
    JoinRows<CTyvRoiModel::kFieldCount>(
        roi_rows::kRegions, kControlRows, roi_rows::kStoredBeforeMisc, kStoredMiscRow,
        roi_rows::kStoredAfterMisc, kAudioRows, roi_rows::kDelays, kOwnRows);

CTyvRoiModel::CTyvRoiModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                           const ModelRow& row)
    : CTyvModel(engine, fpgaID, blockID,
                {row.layout.data(), kFieldCount, kBlockLength, kLastAddress, kLiveAddress,
                 row.liveCount, row.liveCount, true, false}) {}

CTyvDp::CTyvDp(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvRoiModel(engine, fpgaID, blockID, {kLayout, kLiveCount}) {}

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

bool CTyvRoiModel::PutOrFlush(Field f, bool on, bool send) {
    Store(f, on, false);
    return send ? SetFPGA() : Set();
}
