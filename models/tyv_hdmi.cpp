// TYV-HDMI configuration-block model: the layout of its settings.
#include "tyv_hdmi.h"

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

constexpr SettingTable<CTyvHdmi::kFieldCount> kLayout = JoinRows<CTyvHdmi::kFieldCount>(
    roi_rows::kRegions, roi_rows::kRoiCtrl, roi_rows::kSaveRoi, roi_rows::kOutputAndMatte,
    roi_rows::kSelections, roi_rows::kSwState2, roi_rows::kStoredBeforeMisc,
    roi_rows::kStoredMiscWhole, roi_rows::kStoredAfterMisc, roi_rows::kAudioControl,
    roi_rows::kDelays, roi_rows::kFilters, roi_rows::kTurn, roi_rows::kEdgeAndMute,
    roi_rows::kEdid);

// 42 bytes to address 44, all held; 16 live bytes from register 59; the stored signal flags'
// row is the whole of address 35.
constexpr RoiModelRow kRow{
    kLayout.data(), CTyvHdmi::kFieldCount, CTyvHdmi::kBlockLength, 44, 59, 16, 16, true, false};

} // namespace

CTyvHdmi::CTyvHdmi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvEdidModel(engine, fpgaID, blockID, kRow) {}
