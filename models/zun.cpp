// ZUN configuration-block model: the layout of its settings and the audio input menu.
#include "zun.h"

#include "roi_region.h"

// Configuration addresses (bit 7 .. bit 0); 3 to 14 are the region values, 21 and 22 and the
// delay bits elsewhere the delays, as the family's rows (roi_model.h) give them.
//   15  roiCtrl: bit 0 input region, bit 1 output region, bit 2 changed, bit 4 matte; others
//       carried as read
//   16  - standard[3] rate[4]
//   17 18 19   matte Cr, Y, Cb
//   20  vdelay[9]  genlock[7]          genlock bits 2-1 the source, bit 6 format match
//   21  hdelay[7:0]
//   22  vdelay[7:0]
//   23  sharp  smpte  flicker  - - - - -   (bit 4 only in the follow-up write)
//   24  fit[4]  constraint[4]
//   25  not held
//   26 .. 38   stored format (copies of live bytes 44 .. 56); 35 holds only bits 2-0 of it:
//   35  vdelay[8]  hdelay[11:8]  misc[3]
//   39  audio: bit 7 mute, 6 HDMI mute, 4-3 channel map, 2 analog, 1 bypass; 0 and 5 carried
//   40  not held
//   41  vdelay[11:10]  - - - - - -
//   42, 43  not held: the converter's own status (43 bit 7: input connected, read live by the
//           panel), sent back as last read so a direct write leaves it as it was
// The factory settings give addresses 3 to 24 as
// D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00.
// The stored-format rows come before the delays, so the delays' bits of address 35 go out.
namespace {

constexpr SettingTable<CZun::kFieldCount> kLayout = JoinRows<CZun::kFieldCount>(
    roi_rows::kRegions, roi_rows::kRoiCtrl, roi_rows::kOutputAndMatte, roi_rows::kSelections,
    roi_rows::kStoredBeforeMisc, roi_rows::kStoredMiscWhole, roi_rows::kStoredAfterMisc,
    roi_rows::kAudioControl, roi_rows::kDelays, roi_rows::kFilters);

// What the ZUN does differently in the family's code: 41 bytes to address 43, of which 42 and
// 43 are the converter's own status (GetConfigByte gives 0 there, the block sends them back as
// last read); one live read from register 44 asks for 16 bytes and the model keeps the first
// 13; the stored signal flags' row is the whole of address 35.
constexpr RoiModelRow kRow{
    kLayout.data(), CZun::kFieldCount, CZun::kBlockLength, 41, 44, 13, 16, true, false};

} // namespace

CZun::CZun(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CRoiAudio(engine, fpgaID, blockID, kRow,
                {{roi_rows::At(42), 0, 8}, {roi_rows::At(43), 0, 8}}) {}

void CZun::SetAudioInput(int index, bool flush) {
    const RoiAudioFlags flags = RoiAudioFlagsOf(index);
    if (!flags.keepsOthers) {
        SetAudioSelectAnalog(flags.analog, false);
        SetAudioMuteHDMI(flags.muteHdmi, false);
    }
    SetAudioMute(flags.mute, flush);
}

int CZun::GetAudioInput() const {
    return RoiAudioIndexOf(GetAudioSelectAnalog(), GetAudioMuteHDMI(), GetAudioMute());
}
