// TYV-HDMI configuration-block model: the layout of its settings, the two write paths, the
// rotation and flip rules and the live input timing.
#include "tyv_hdmi.h"

#include "comm_protocol.h"
#include "module_ids.h"

namespace {

// Buffer byte of a configuration address.
constexpr int At(int address) {
    return address - CTyvHdmi::kFirstAddress;
}

// Register 23 as the follow-up write sends it: the block's byte with bit 4 set, which tells
// the converter to take the new settings.
constexpr unsigned char kApplyBit = 0x10;
constexpr unsigned short kApplyAddress = 23;
// Address 23 bits 3-2: the rotation code, OR-ed with the frame-delay bit in bit 2.
constexpr BitField kRotationRun{At(23), 2, 2};
// Addresses the model holds nothing for; they go out as 0.
constexpr unsigned short kUnheld = 40;
constexpr unsigned short kLastPacked = 42;
// Live registers 62 and 63: the input's horizontal total, 0 while no input is measured.
constexpr unsigned short kLiveHTotal = 62;
constexpr unsigned short kLiveHTotalHigh = 63;
// Live register 68 (signal flags): only bits 2-0 are stored with the format.
constexpr unsigned short kLiveMisc = 68;
constexpr unsigned char kStoredMiscMask = 0x07;
// Live status flags.
constexpr unsigned short kLiveLimit = 72;
constexpr unsigned short kLiveClock = 74;
constexpr unsigned char kBit7 = 0x80;
constexpr unsigned char kBit5 = 0x20;

// Rotation codes of address 23 bits 3-2.
constexpr int kCodeNone = 0;
constexpr int kCodeFrameDelay = 1;
constexpr int kCode90 = 2;
constexpr int kCode270 = 3;
// Rotations as the user sees them.
enum Rotation : int { kRot0 = 0, kRot90 = 1, kRot180 = 2, kRot270 = 3 };

// Selection codes (selection byte bits 3-0) of the fixed aspects and sizes, in menu order.
constexpr unsigned char kAspectCodes[] = {4, 7, 2, 8};
constexpr unsigned char kSizeCodes[] = {10, 11, 12, 13, 14};
constexpr unsigned char kCodeVariable = 1;
constexpr unsigned char kCodeSdiOut = 3;

// Rows the model keeps in 16 and in 8 bits (presets may hold wider values).
bool IsWord(int field) {
    return (field >= CTyvHdmi::kInPixels && field <= CTyvHdmi::kOutVStart) ||
           field == CTyvHdmi::kHDelay || field == CTyvHdmi::kVDelay;
}
bool IsByte(int field) {
    return (field >= CTyvHdmi::kRoiCtrl && field <= CTyvHdmi::kStoredLast &&
            field != CTyvHdmi::kSaveRoi && field != CTyvHdmi::kSmpte) ||
           field == CTyvHdmi::kAudio || field == CTyvHdmi::kMuteDelay;
}

} // namespace

// Configuration addresses (bit 7 .. bit 0). Region values are 12-bit pairs in three bytes:
// the first value's bits 7-0, a byte of both values' bits 11-8 (first in the high nibble),
// the second value's bits 7-0.
//   3  4  5    input width, input height
//   6  7  8    input left, input top
//   9  10 11   output width, output height
//   12 13 14   output left, output top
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
const SettingTable<CTyvHdmi::kFieldCount> CTyvHdmi::kLayout = {{
    {"_inputActivePixels", 720, {{At(3), 0, 8}, {At(4), 4, 4, 8}}},
    {"_inputActiveLines", 486, {{At(5), 0, 8}, {At(4), 0, 4, 8}}},
    {"_inputHStartOffset", 600, {{At(6), 0, 8}, {At(7), 4, 4, 8}}},
    {"_inputVStartOffset", 357, {{At(8), 0, 8}, {At(7), 0, 4, 8}}},
    {"_outputActivePixels", 1600, {{At(9), 0, 8}, {At(10), 4, 4, 8}}},
    {"_outputActiveLines", 1080, {{At(11), 0, 8}, {At(10), 0, 4, 8}}},
    {"_outputHStartOffset", 160, {{At(12), 0, 8}, {At(13), 4, 4, 8}}},
    {"_outputVStartOffset", 0, {{At(14), 0, 8}, {At(13), 0, 4, 8}}},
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
    {"_stInputHStartLSB", 0, {{At(26), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHStartAndInputHWidthMSB", 0, {{At(27), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHWidthLSB", 0, {{At(28), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHTotalLSB", 0, {{At(29), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputHTotalAndInputVStartMSB", 0, {{At(30), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVStartLSB", 0, {{At(31), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVHeightLSB", 0, {{At(32), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVHeightAndInputVTotalMSB", 0, {{At(33), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputVTotalLSB", 0, {{At(34), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stInputMiscSignal", 0, {{At(35), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg0", 0, {{At(36), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg1", 0, {{At(37), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_stHzThousandsReg2", 0, {{At(38), 0, 8}}, BitCoding::kValue, kKeptByFactory},
    {"_audioControl", 0, {{At(39), 0, 8}}},
    {"_horizontalDelay", 0, {{At(21), 0, 8}, {At(35), 3, 4, 8}}},
    {"_verticalDelay",
     0,
     {{At(22), 0, 8}, {At(35), 7, 1, 8}, {At(20), 7, 1, 9}, {At(41), 6, 2, 10}}},
    {"_sharpBlanking", 0, {{At(23), 7, 1}}, BitCoding::kFlag},
    {"_flickerFiltering", 0, {{At(23), 5, 1}}, BitCoding::kFlag},
    {"_rotation", 0, {kRotationRun}},
    {"_verticalFlip", 0, {{At(23), 1, 1}}, BitCoding::kFlag},
    {"_horizontalFlip", 0, {{At(23), 0, 1}}, BitCoding::kFlag},
    {"_frameDelay", 0, {{At(23), 2, 1}}, BitCoding::kFlag},
    {"_roiEdgeFiltering", 0, {{At(20), 0, 1}}, BitCoding::kFlag},
    {"_muteOnBlack", 0, {{At(25), 3, 1}}, BitCoding::kFlag},
    {"_audioMuteDelay", 0, {{At(25), 4, 4}}},
    {"_edidSampStr", 0, {{At(42), 6, 2}}},
    {"_edidMaxAudioChannel", 0, {{At(42), 5, 1}}},
    {"_edidFormat", 0, {{At(42), 0, 5}}},
}};

CTyvHdmi::CTyvHdmi(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout) {}

unsigned int CTyvHdmi::StreamIn(CCommProtocol& protocol) {
    const unsigned int read = CSettingsBlock::StreamIn(protocol);
    if (read == 0)
        return 0;
    // The live timing and status beside the block; a failed read keeps the last good bytes.
    std::array<unsigned char, kLiveCount> live{};
    if (protocol.ReadDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kLiveAddress,
                                         live.data(), kLiveCount) == kOK)
        mLive = live;
    return read;
}

int CTyvHdmi::StreamOut(CCommProtocol& protocol, bool direct) const {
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

void CTyvHdmi::Load(QSettings& settings) {
    CSettingsBlock::Load(settings);
    for (int f = 0; f < kFieldCount; ++f) {
        if (IsWord(f))
            Store(f, Value(f) & 0xFFFF, false);
        else if (IsByte(f))
            Store(f, Value(f) & 0xFF, false);
    }
}

unsigned char CTyvHdmi::GetConfigByte(unsigned short address) const {
    if (address < kFirstAddress || address > kLastPacked || address == kUnheld)
        return 0;
    unsigned char byte = CSettingsBlock::GetConfigByte(At(address));
    // The frame-delay row packs bit 2 over the rotation code's; the code's low bit stays in.
    if (address == kApplyAddress)
        byte |= static_cast<unsigned char>((unsigned(Value(kRotation)) << kRotationRun.shift) &
                                           kRotationRun.Mask());
    return byte;
}

bool CTyvHdmi::InvalidIO() const {
    return GetLiveByte(kLiveHTotal) == 0 && GetLiveByte(kLiveHTotalHigh) == 0;
}

unsigned char CTyvHdmi::GetLiveByte(unsigned short address) const {
    if (address < kLiveAddress || address >= kLiveAddress + kLiveCount)
        return 0;
    return mLive[address - kLiveAddress];
}

bool CTyvHdmi::IsProcLimitExceeded() const {
    return (GetLiveByte(kLiveLimit) & kBit7) != 0;
}

bool CTyvHdmi::GetClockTooHigh() const {
    return (GetLiveByte(kLiveClock) & kBit7) != 0;
}

bool CTyvHdmi::GetSyncMode() const {
    return (GetLiveByte(kLiveClock) & kBit5) != 0;
}

void CTyvHdmi::StoreCurrentFormat(bool send) {
    constexpr int kStoredCount = kStoredLast - kStoredFirst + 1;
    for (int i = 0; i < kStoredCount; ++i)
        Store(kStoredFirst + i, mLive[i], false);
    // Address 35 keeps the signal flags' bits 2-0 beside the delay bits the block packs there.
    const unsigned char delays = CSettingsBlock::GetConfigByte(At(35)) & ~kStoredMiscMask;
    Store(kStoredMisc, (GetLiveByte(kLiveMisc) & kStoredMiscMask) | delays, false);
    if (send)
        SetFPGA();
}

void CTyvHdmi::GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const {
    y = static_cast<unsigned char>(Value(kMatteY));
    cb = static_cast<unsigned char>(Value(kMatteCb));
    cr = static_cast<unsigned char>(Value(kMatteCr));
}

void CTyvHdmi::SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool send) {
    Store(kMatteY, y, false);
    Store(kMatteCb, cb, false);
    Put(kMatteCr, cr, send);
}

void CTyvHdmi::GetConstrainType(int& mode, int& aspect, int& size) const {
    aspect = 0;
    size = 0;
    const unsigned char code = Bits(kSwState, kSelectionBits);
    mode = kModeAuto;
    if (code == kCodeVariable)
        mode = kModeVariable;
    else if (code == kCodeSdiOut || code == 9)
        mode = kModeSdiOut;
    else if (code >= kSizeCodes[0] && code <= kSizeCodes[4]) {
        mode = kModeFixedSize;
        size = code - kSizeCodes[0];
    } else if (code >= 2 && code <= 8) {
        // 2 3:4, 7 16:9, 8 9:16; 4 to 6 read as 4:3.
        mode = kModeFixedAspect;
        for (int i = 0; i < 4; ++i)
            if (kAspectCodes[i] == code)
                aspect = i;
    }
}

void CTyvHdmi::SetConstrainType(unsigned char mode, unsigned char aspect, unsigned char size,
                                bool send) {
    unsigned char code = 0;
    switch (mode) {
    case kModeVariable:
        code = kCodeVariable;
        break;
    case kModeFixedAspect:
        code = aspect < 4 ? kAspectCodes[aspect] : kAspectCodes[0];
        break;
    case kModeFixedSize:
        code = size < 5 ? kSizeCodes[size] : kSizeCodes[0];
        break;
    case kModeSdiOut:
        code = kCodeSdiOut;
        break;
    default:
        code = 0;
        break;
    }
    PutRun(kSwState, kSelectionBits, code, send);
}

int CTyvHdmi::GetRotation() const {
    const int code = Value(kRotation) & 3;
    if (code == kCode90)
        return kRot90;
    if (code == kCode270)
        return kRot270;
    return Rotated180() ? kRot180 : kRot0;
}

bool CTyvHdmi::GetHorizontalFlip() const {
    return (Value(kHFlip) != 0) != Rotated180();
}

bool CTyvHdmi::GetVerticalFlip() const {
    return (Value(kVFlip) != 0) != Rotated180();
}

bool CTyvHdmi::GetFrameDelay() const {
    const int code = Value(kRotation) & 3;
    if (code == kCode90 || code == kCode270 || Rotated180() || Value(kHFlip) != 0 ||
        Value(kVFlip) != 0)
        return true;
    return Value(kFrameDelay) != 0;
}

void CTyvHdmi::InvertFlips() {
    Store(kHFlip, Value(kHFlip) == 0, false);
    Store(kVFlip, Value(kVFlip) == 0, false);
}

void CTyvHdmi::SetRotation(int index, bool send) {
    // Leaving a rotation by 180° gives the stored flips back as the user chose them.
    const auto leave180 = [this] {
        if (Rotated180()) {
            InvertFlips();
            SetRotated180(0, false);
        }
    };
    switch (index) {
    case kRot0:
        Store(kRotation, kCodeNone, false);
        Store(kFrameDelay, GetFrameDelayChecked(), false);
        leave180();
        break;
    case kRot90:
        Store(kRotation, kCode90, false);
        Store(kFrameDelay, 0, false);
        leave180();
        break;
    case kRot180:
        Store(kRotation, kCodeNone, false);
        if (!Rotated180())
            InvertFlips();
        SetRotated180(1, false);
        break;
    case kRot270:
        Store(kRotation, kCode270, false);
        leave180();
        break;
    default:
        break;
    }
    if (send)
        SetFPGA();
}

void CTyvHdmi::SetFrameDelay(bool on, bool send) {
    SetFrameDelayChecked(on, false);
    const int code = Value(kRotation) & 3;
    if ((code == kCodeNone || code == kCodeFrameDelay) && Value(kHFlip) == 0 &&
        Value(kVFlip) == 0 && !Rotated180()) {
        Store(kFrameDelay, on, false);
        Store(kRotation, kCodeNone, false);
    }
    if (send)
        SetFPGA();
}

void CTyvHdmi::SetFlip(Field flip, bool on, bool send) {
    Store(flip, on != Rotated180(), false);
    if (!on)
        Store(kFrameDelay, GetFrameDelayChecked(), false);
    if (send)
        SetFPGA();
}

unsigned char CTyvHdmi::Bits(Field f, BitField run) const {
    return ValueBits(f, run);
}

void CTyvHdmi::Put(Field f, int value, bool send) {
    Store(f, value, false);
    if (send)
        SetFPGA();
}

void CTyvHdmi::PutRun(Field f, BitField run, unsigned value, bool send) {
    Put(f, WithBits(f, run, value), send);
}

void CTyvHdmi::PutRoiBit(BitField run, bool on, bool send) {
    unsigned char byte = WithBits(kRoiCtrl, run, on ? 1u : 0u);
    ::PutBits(&byte, kRoiChangedBit, 1u);
    Put(kRoiCtrl, byte, send);
}
