// TYV-SDI configuration-block model: the layout of its settings, the values it reads beside
// them and the HDMI output in force.
#include "tyv_sdi.h"

static_assert(CTyvSdi::kFieldCount == 55, "one row per preset key");

namespace {

using roi_rows::At;

// Live registers.
constexpr unsigned short kLiveInput = 69; // bits 6-4 SDI input format, 3-0 its frame rate
constexpr unsigned short kLiveHdmi = 74;  // the HDMI output in force

} // namespace

// Configuration addresses (bit 7 .. bit 0); 3 to 14 are the region values, 21 and 22 and the
// delay bits elsewhere the delays, as the family's rows (roi_model.h) give them.
//   15  roiCtrl: bit 0 input region, 1 output region, 2 changed, 4 matte, 5 save region;
//       3, 6, 7 as stored
//   16  - standard[3] rate[4]
//   17 18 19   matte Cr, Y, Cb
//   20  vdelay[9]  genlock byte[6:3]  genlock[2]  edge filtering off
//   21  hdelay[7:0]
//   22  vdelay[7:0]
//   23  sharp off  smpte  flicker  0  rotation[2] (frame delay OR-ed into bit 2)  vflip  hflip
//   24  fit[4]  constraint[4]
//   25  mute delay[4]  mute on black  0  half-turn mark  frame-delay choice
//   26 .. 38   stored input timing (as live 48 .. 60); of 35 only bits 2-0:
//   35  vdelay[8]  hdelay[11:8]  misc[3]
//   39  HDMI audio channel range[2]  0
//   40  0
//   41  vdelay[11:10]  0
//   42  HDMI colour range[2]  bit depth[2]  format[2]  HDMI/DVI[2]   (requests)
//   43  0  mute analog  mute embedded  mute HDMI  analog pair[2]  HDMI pair[2]
//   44 45  0
// The genlock byte row comes before the edge-filtering row, whose bit 0 goes out over it.
namespace {
// The region control byte without bit 5, which is the save-region flag's, loaded from a text
// too.
constexpr SettingField kRoiRows[] = {
    {"_roiCtrl", 0x57, {{At(15), 0, 5}, {At(15), 6, 2, 6}}},
    {"_saveRoi", 0, {{At(15), 5, 1}}, BitCoding::kFlag, kKeptByFactory | kLoadedAsFlag},
};
constexpr SettingField kHdmiRows[] = {
    {"_hdmiColorRange", 0, {{At(42), 6, 2}}},
    {"_hdmiBitDepth", 0, {{At(42), 4, 2}}},
    // The key ends in a TAB: preset files hold it so.
    {"_hdmiFormat\t", 0, {{At(42), 2, 2}}},
    {"_hdmiOrDvi", 0, {{At(42), 0, 2}}},
    {"_analogAudioSelect", 0, {{At(43), 2, 2}}},
    {"_hdmiAudioSelect", 0, {{At(43), 0, 2}}},
    {"_HdmiAudioChannelRange", 0, {{At(39), 6, 2}}},
    {"_muteAnalog", 0, {{At(43), 6, 1}}, BitCoding::kFlag},
    {"_muteEmbedded", 0, {{At(43), 5, 1}}, BitCoding::kFlag},
    {"_muteHdmi", 0, {{At(43), 4, 1}}, BitCoding::kFlag},
};
constexpr SettingField kStoredMiscRow[] = {
    {"_stInputMiscSignal", 0, {{At(35), 0, 3}}, BitCoding::kValue, kKeptByFactory},
};
constexpr SettingField kAudioRows[] = {
    // Address 39 as read; the block sends the channel range in its place.
    {"_audioControl", 0, {}},
};
constexpr SettingField kInputRows[] = {
    {"_sdiInputFormat", 0, {}, BitCoding::kValue, kKeptByFactory},
    {"_sdiInputFps", 0, {}, BitCoding::kValue, kKeptByFactory},
};

constexpr SettingTable<CTyvSdi::kFieldCount> kLayout = JoinRows<CTyvSdi::kFieldCount>(
    roi_rows::kRegions, kRoiRows, roi_rows::kOutputAndMatte, kHdmiRows, roi_rows::kSelections,
    roi_rows::kSwState2, roi_rows::kStoredBeforeMisc, kStoredMiscRow, roi_rows::kStoredAfterMisc,
    kAudioRows, roi_rows::kDelays, roi_rows::kFilters, roi_rows::kTurn, kInputRows,
    roi_rows::kEdgeAndMute);

// What the TYV-SDI does differently in the family's code: 43 bytes to address 45, all held;
// 27 live bytes from register 48; the stored signal flags' row holds only bits 2-0 of address
// 35 (false); a flip turned off while rotated by 90 degrees leaves the frame-delay bit clear
// (true).
constexpr RoiModelRow kRow{
    kLayout.data(), CTyvSdi::kFieldCount, CTyvSdi::kBlockLength, 45, 48, 27, 27, false, true};

} // namespace

CTyvSdi::CTyvSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvModel(engine, fpgaID, blockID, kRow) {}

void CTyvSdi::TakeRead() {
    CTyvModel::TakeRead();
    StoreRead(kAudio, ReadByte(At(39)));
}

void CTyvSdi::TakeLive() {
    StoreRead(kInFormat, (GetLiveByte(kLiveInput) >> 4) & 0x07);
    StoreRead(kInFps, GetLiveByte(kLiveInput) & 0x0F);
}

// Live register 74: bits 1-0 format (0 422, 1 444 RGB, else 444 YCbCr), bit 2 10-bit,
// bit 3 SMPTE range, bit 5 HDMI; each given as the value of its request enumeration.
int CTyvSdi::GetHdmiOutColorRange() const {
    return GetLiveByte(kLiveHdmi) & 0x08 ? kColorSmpte : kColorFull;
}

int CTyvSdi::GetHdmiOutBitDepth() const {
    return GetLiveByte(kLiveHdmi) & 0x04 ? kDepth10 : kDepth8;
}

int CTyvSdi::GetHdmiOutFormat() const {
    switch (GetLiveByte(kLiveHdmi) & 0x03) {
    case 0:
        return kFormat422;
    case 1:
        return kFormat444Rgb;
    default:
        return kFormat444Yuv;
    }
}

int CTyvSdi::GetHdmiOutHdmiDvi() const {
    return GetLiveByte(kLiveHdmi) & 0x20 ? kLinkHdmi : kLinkDvi;
}
