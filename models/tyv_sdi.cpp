// TYV-SDI configuration-block model: the layout of its settings, the two write paths, the
// rotation rules and the live status bytes.
#include "tyv_sdi.h"

#include "comm_protocol.h"
#include "module_ids.h"

#include <iterator>

static_assert(CTyvSdi::kFieldCount == 55, "one row per preset key");

namespace {

// Block byte of a configuration address.
constexpr int At(int address) {
    return address - CTyvSdi::kFirstAddress;
}

// Register 23 as the follow-up write sends it: the block's byte with bit 4 set, which tells
// the converter to take the new settings. The block itself carries bit 4 clear.
constexpr unsigned short kApplyAddress = 23;
constexpr unsigned char kApplyBit = 0x10;
// The frame-delay bit shares bit 2 of address 23 with the rotation code.
constexpr unsigned char kFrameDelayMask = 0x04;
// Rotation codes of address 23 bits 3-2.
constexpr int kCodeNone = 0;
constexpr int kCode90 = 2;
constexpr int kCode270 = 3;
// Live registers.
constexpr unsigned short kLiveHTotal = 51;
constexpr unsigned short kLiveHTotalHigh = 52;
constexpr unsigned short kLiveMisc = 57;
constexpr unsigned short kLiveProcLimit = 61;
constexpr unsigned short kLiveClock = 63;
constexpr unsigned short kLiveInput = 69;
constexpr unsigned short kLiveHdmi = 74;
constexpr unsigned char kStoredMiscMask = 0x07;
constexpr unsigned char kTopBit = 0x80;

// Constraint codes of address 24 bits 3-0 by constraint type; a fixed aspect and a fixed size
// have a code per item.
constexpr unsigned char kAspectCodes[] = {4, 7, 2, 8};       // 4:3, 16:9, 3:4, 9:16
constexpr unsigned char kSizeCodes[] = {10, 11, 12, 13, 14}; // DV, NTSC, PAL, 720HD, 1080HD
constexpr unsigned char kVariableCode = 1;
constexpr unsigned char kSdiOutCode = 3;
// Further codes that read back as a type: 5 and 6 as 4:3, 9 as SDI Out (15 and others: Auto).
constexpr unsigned char kAspect43Codes[] = {5, 6};
constexpr unsigned char kSdiOutOtherCode = 9;

} // namespace

// Configuration addresses (bit 7 .. bit 0). Region values are 12-bit pairs in three bytes:
// the first value's bits 7-0, a byte of both values' bits 11-8 (first in the high nibble),
// the second value's bits 7-0.
//   3  4  5    input width, input height
//   6  7  8    input left, input top
//   9  10 11   output width, output height
//   12 13 14   output left, output top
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
const SettingTable<CTyvSdi::kFieldCount> CTyvSdi::kLayout = {{
    {"_inputActivePixels", 720, {{At(3), 0, 8}, {At(4), 4, 4, 8}}},
    {"_inputActiveLines", 486, {{At(5), 0, 8}, {At(4), 0, 4, 8}}},
    {"_inputHStartOffset", 600, {{At(6), 0, 8}, {At(7), 4, 4, 8}}},
    {"_inputVStartOffset", 357, {{At(8), 0, 8}, {At(7), 0, 4, 8}}},
    {"_outputActivePixels", 1600, {{At(9), 0, 8}, {At(10), 4, 4, 8}}},
    {"_outputActiveLines", 1080, {{At(11), 0, 8}, {At(10), 0, 4, 8}}},
    {"_outputHStartOffset", 160, {{At(12), 0, 8}, {At(13), 4, 4, 8}}},
    {"_outputVStartOffset", 0, {{At(14), 0, 8}, {At(13), 0, 4, 8}}},
    {"_roiCtrl", 0x57, {{At(15), 0, 5}, {At(15), 6, 2, 6}}},
    {"_saveRoi", 0, {{At(15), 5, 1}}, BitCoding::kFlag, kKeptByFactory | kLoadedAsFlag},
    {"_sdiOutVideoCtrl", 0x04, {{At(16), 0, 8}}},
    {"_backColorCr", 0x80, {{At(17), 0, 8}}},
    {"_backColorY", 0x10, {{At(18), 0, 8}}},
    {"_backColorCb", 0x80, {{At(19), 0, 8}}},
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
    {"_genLockCtrl", 0, {{At(20), 0, 7}}},
    {"_isSmpte", 0, {{At(23), 6, 1}}, BitCoding::kFlag},
    {"_swStateSelect", 0, {{At(24), 0, 8}}},
    {"_swStateSelect2", 0, {{At(25), 0, 2}}},
    {"_stInputHStartLSB", 0, {{At(26), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHStartAndInputHWidthMSB", 0, {{At(27), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHWidthLSB", 0, {{At(28), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHTotalLSB", 0, {{At(29), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHTotalAndInputVStartMSB", 0, {{At(30), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVStartLSB", 0, {{At(31), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVHeightLSB", 0, {{At(32), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVHeightAndInputVTotalMSB", 0, {{At(33), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVTotalLSB", 0, {{At(34), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputMiscSignal", 0, {{At(35), 0, 3}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg0", 0, {{At(36), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg1", 0, {{At(37), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg2", 0, {{At(38), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    // Address 39 as read; the block sends the channel range in its place.
    {"_audioControl", 0, {}},
    {"_horizontalDelay", 0, {{At(21), 0, 8}, {At(35), 3, 4, 8}}},
    {"_verticalDelay",
     0,
     {{At(22), 0, 8}, {At(35), 7, 1, 8}, {At(20), 7, 1, 9}, {At(41), 6, 2, 10}}},
    {"_sharpBlanking", 0, {{At(23), 7, 1}}, BitCoding::kFlag},
    {"_flickerFiltering", 0, {{At(23), 5, 1}}, BitCoding::kFlag},
    {"_rotation", 0, {{At(23), 2, 2}}},
    {"_verticalFlip", 0, {{At(23), 1, 1}}, BitCoding::kFlag},
    {"_horizontalFlip", 0, {{At(23), 0, 1}}, BitCoding::kFlag},
    // OR-ed into bit 2 of address 23 over the rotation code (GetConfigByte).
    {"_frameDelay", 0, {}, BitCoding::kFlag},
    {"_sdiInputFormat", 0, {}, BitCoding::kValue, kKeptByFactory},
    {"_sdiInputFps", 0, {}, BitCoding::kValue, kKeptByFactory},
    {"_roiEdgeFiltering", 0, {{At(20), 0, 1}}, BitCoding::kFlag},
    {"_muteOnBlack", 0, {{At(25), 3, 1}}, BitCoding::kFlag},
    {"_audioMuteDelay", 0, {{At(25), 4, 4}}},
}};

CTyvSdi::CTyvSdi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

unsigned int CTyvSdi::StreamIn(CCommProtocol& protocol) {
    const unsigned int read = CSettingsBlock::StreamIn(protocol);
    if (read == 0)
        return 0;
    StoreRead(kAudioControl, ReadByte(At(39)));
    StoreRead(kFrameDelayBit, (ReadByte(At(23)) & kFrameDelayMask) != 0);
    // The live bytes beside the block; a failed read keeps those of the last good one.
    std::array<unsigned char, kLiveCount> live{};
    if (protocol.ReadDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kLiveAddress,
                                         live.data(), kLiveCount) == kOK) {
        mLive = live;
        StoreRead(kInFormat, (GetLiveByte(kLiveInput) >> 4) & 0x07);
        StoreRead(kInFps, GetLiveByte(kLiveInput) & 0x0F);
    }
    return read;
}

int CTyvSdi::StreamOut(CCommProtocol& protocol, bool direct) const {
    std::array<unsigned char, kBlockLength> block{};
    for (unsigned short address = kFirstAddress; address <= kLastAddress; ++address)
        block[At(address)] = GetConfigByte(address);
    const int result =
        direct ? protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kFirstAddress,
                                                   block.data(), kBlockLength)
               : WriteConfigBlock(protocol, block.data());
    const unsigned char apply = GetConfigByte(kApplyAddress) | kApplyBit;
    protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kApplyAddress, &apply, 1);
    return result;
}

unsigned char CTyvSdi::GetConfigByte(unsigned short address) const {
    const unsigned char byte = CSettingsBlock::GetConfigByte(address);
    if (address == kApplyAddress && Value(kFrameDelayBit) != 0)
        return byte | kFrameDelayMask;
    return byte;
}

unsigned char CTyvSdi::GetLiveByte(unsigned short address) const {
    if (address < kLiveAddress || address >= kLiveAddress + kLiveCount)
        return 0;
    return mLive[address - kLiveAddress];
}

bool CTyvSdi::InvalidIO() const {
    return GetLiveByte(kLiveHTotal) == 0 && GetLiveByte(kLiveHTotalHigh) == 0;
}

bool CTyvSdi::IsProcLimitExceeded() const {
    return (GetLiveByte(kLiveProcLimit) & kTopBit) != 0;
}

bool CTyvSdi::GetClockTooHigh() const {
    return (GetLiveByte(kLiveClock) & kTopBit) != 0;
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

void CTyvSdi::StoreCurrentFormat(bool send) {
    for (int i = 0; i < 13; ++i)
        Store(kStoredFirst + i, mLive[i], false);
    Store(kStoredMisc, GetLiveByte(kLiveMisc) & kStoredMiscMask, false);
    if (send)
        SetFPGA();
}

void CTyvSdi::GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const {
    y = static_cast<unsigned char>(Value(kMatteY));
    cb = static_cast<unsigned char>(Value(kMatteCb));
    cr = static_cast<unsigned char>(Value(kMatteCr));
}

void CTyvSdi::SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool send) {
    Store(kMatteY, y, false);
    Store(kMatteCb, cb, false);
    Put(kMatteCr, cr, send);
}

void CTyvSdi::SetConstrainType(unsigned char type, unsigned char aspect, unsigned char size,
                               bool send) {
    unsigned char code = 0;
    switch (type) {
    case kVariable:
        code = kVariableCode;
        break;
    case kFixedAspect:
        code = aspect < std::size(kAspectCodes) ? kAspectCodes[aspect] : kAspectCodes[0];
        break;
    case kFixedSize:
        code = size < std::size(kSizeCodes) ? kSizeCodes[size] : kSizeCodes[0];
        break;
    case kSdiOutType:
        code = kSdiOutCode;
        break;
    default:
        break;
    }
    PutRun(kSwState, kConstrainBits, code, send);
}

void CTyvSdi::GetConstrainType(int& type, int& aspect, int& size) const {
    const unsigned char code = Bits(kSwState, kConstrainBits);
    type = kAuto;
    aspect = 0;
    size = 0;
    if (code == kVariableCode) {
        type = kVariable;
        return;
    }
    if (code == kSdiOutCode || code == kSdiOutOtherCode) {
        type = kSdiOutType;
        return;
    }
    for (unsigned char c : kAspect43Codes)
        if (code == c) {
            type = kFixedAspect;
            return;
        }
    for (int i = 0; i < int(std::size(kAspectCodes)); ++i)
        if (code == kAspectCodes[i]) {
            type = kFixedAspect;
            aspect = i;
            return;
        }
    for (int i = 0; i < int(std::size(kSizeCodes)); ++i)
        if (code == kSizeCodes[i]) {
            type = kFixedSize;
            size = i;
            return;
        }
}

// R rotation code, D frame-delay bit, C frame-delay choice, T half-turn mark; a half turn is
// both flips inverted plus the mark, a quarter turn the code (which D would turn from 2 to 3).
void CTyvSdi::SetRotation(int rotation, bool send) {
    switch (rotation) {
    case 0:
        Store(kRotation, kCodeNone, false);
        Store(kFrameDelayBit, GetFrameDelayChecked(), false);
        if (HalfTurn())
            ToggleHalfTurn();
        break;
    case 1:
        Store(kRotation, kCode90, false);
        Store(kFrameDelayBit, 0, false);
        if (HalfTurn())
            ToggleHalfTurn();
        break;
    case 2:
        Store(kRotation, kCodeNone, false);
        if (!HalfTurn())
            ToggleHalfTurn();
        break;
    case 3:
        Store(kRotation, kCode270, false);
        if (HalfTurn())
            ToggleHalfTurn();
        break;
    default:
        return;
    }
    if (send)
        SetFPGA();
}

int CTyvSdi::GetRotation() const {
    if (Value(kRotation) == kCode90)
        return 1;
    if (Value(kRotation) == kCode270)
        return 3;
    return HalfTurn() ? 2 : 0;
}

void CTyvSdi::SetFrameDelay(bool on, bool send) {
    SetFrameDelayChecked(on, false);
    const int r = Value(kRotation);
    if ((r == 0 || r == 1) && Value(kHFlip) == 0 && Value(kVFlip) == 0 && !HalfTurn()) {
        Store(kFrameDelayBit, on, false);
        Store(kRotation, kCodeNone, false);
    }
    if (send)
        SetFPGA();
}

bool CTyvSdi::GetFrameDelay() const {
    const int r = Value(kRotation);
    if (r == kCode90 || r == kCode270 || HalfTurn() || Value(kHFlip) != 0 || Value(kVFlip) != 0)
        return true;
    return Value(kFrameDelayBit) != 0;
}

void CTyvSdi::PutFlip(Field f, bool on, bool send) {
    Store(f, on != HalfTurn(), false);
    if (!on && Value(kRotation) != kCode90)
        Store(kFrameDelayBit, GetFrameDelayChecked(), false);
    if (send)
        SetFPGA();
}

void CTyvSdi::ToggleHalfTurn() {
    Store(kHFlip, Value(kHFlip) == 0, false);
    Store(kVFlip, Value(kVFlip) == 0, false);
    SetRotated180(HalfTurn() ? 0 : 1, false);
}

unsigned char CTyvSdi::Bits(Field f, BitField run) const {
    return ValueBits(f, run);
}

void CTyvSdi::Put(Field f, int value, bool send) {
    Store(f, value, false);
    if (send)
        SetFPGA();
}

void CTyvSdi::PutRun(Field f, BitField run, unsigned value, bool send) {
    Put(f, WithBits(f, run, value), send);
}

void CTyvSdi::PutRoiBit(BitField run, bool on, bool send) {
    unsigned char byte = WithBits(kRoiCtrl, run, on ? 1u : 0u);
    ::PutBits(&byte, kRoiChangedBit, 1u);
    Put(kRoiCtrl, byte, send);
}
