// TYV-HDMI configuration-block model: the layout of its settings.
#include "tyv_hdmi.h"

namespace {

// Buffer byte of a configuration address.
constexpr int At(int address) {
    return address - CTyvHdmi::kFirstAddress;
}

} // namespace

// Configuration addresses (bit 7 .. bit 0); 3 to 14 are the region values, 21 and 22 and the
// delay bits elsewhere the delays, as the family's rows (roi_model.h) give them.
//   15  roiCtrl[7:6]  saveRoi  roiCtrl[4:0]   bit 0 input region, 1 output region, 2 changed,
//       4 matte
//   16  - standard[3] rate[4]
//   17 18 19   matte Cr, Y, Cb
//   20  vdelay[9]  genlock[6:1]  edgeFilter      genlock bits 2-1 the source
//   21  hdelay[7:0]
//   22  vdelay[7:0]
//   23  sharp  smpte  flicker  0  rotation[2]  vflip  hflip
//       (bit 2 is the rotation code's low bit OR the frame-delay bit; bit 4 only in the
//       follow-up write)
//   24  fit[4]  selection[4]
//   25  muteDelay[4]  muteOnBlack  0  rotated180  frameDelayChoice
//   26 .. 38   stored format (copies of live registers 59 .. 71); 35 holds only bits 2-0 of it:
//   35  vdelay[8]  hdelay[11:8]  misc[3]
//   39  audio: bit 7 mute, 6 HDMI mute, 4-3 channel map, 2 analog, 1 bypass; 0 and 5 kept
//   40  0
//   41  vdelay[11:10]  0 0 0 0 0 0
//   42  edidYcbcr[2]  edidAudio  edidFormat[5]
//   43, 44  0
// Where two rows share a bit the later row's bit goes out: the save-region flag over bit 5 of
// address 15, the edge filter over bit 0 of address 20 and the delays over the stored byte 35.
// The factory settings give addresses 3 to 25 as
// D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00.
namespace {
constexpr SettingField kControlRows[] = {
    {"_roiCtrl", 0x57, {{At(15), 0, 8}}},
    {"_saveRoi", 0, {{At(15), 5, 1}}, BitCoding::kFlag, kKeptByFactory},
    {"_sdiOutVideoCtrl", 4, {{At(16), 0, 8}}},
    {"_backColorCr", 128, {{At(17), 0, 8}}},
    {"_backColorY", 16, {{At(18), 0, 8}}},
    {"_backColorCb", 128, {{At(19), 0, 8}}},
    {"_genLockCtrl", 0, {{At(20), 0, 7}}},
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
    {"_frameDelay", 0, {{At(23), 2, 1}}, BitCoding::kFlag},
    {"_roiEdgeFiltering", 0, {{At(20), 0, 1}}, BitCoding::kFlag},
    {"_muteOnBlack", 0, {{At(25), 3, 1}}, BitCoding::kFlag},
    {"_audioMuteDelay", 0, {{At(25), 4, 4}}},
    {"_edidSampStr", 0, {{At(42), 6, 2}}},
    {"_edidMaxAudioChannel", 0, {{At(42), 5, 1}}},
    {"_edidFormat", 0, {{At(42), 0, 5}}},
};
} // namespace

const SettingTable<CTyvHdmi::kFieldCount> CTyvHdmi::kLayout = JoinRows<CTyvHdmi::kFieldCount>(
    roi_rows::kRegions, kControlRows, roi_rows::kStoredBeforeMisc, kStoredMiscRow,
    roi_rows::kStoredAfterMisc, kAudioRows, roi_rows::kDelays, kOwnRows);

CTyvHdmi::CTyvHdmi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvModel(engine, fpgaID, blockID,
                {kLayout.data(), kFieldCount, kBlockLength, kLastAddress, kLiveAddress, kLiveCount,
                 kLiveCount, true, false}) {}
