// TYV-DP configuration-block model, which the TYV-DVI shares: the layout of its settings, the
// two write paths, the rotation rules and the live input status.
#include "tyv_dp.h"

#include "comm_protocol.h"
#include "module_ids.h"

#include <algorithm>

namespace {

// Buffer byte of a configuration address.
constexpr int At(int address) {
    return address - CTyvRoiModel::kFirstAddress;
}

// Register 23 as the follow-up write sends it: the block's byte with bit 4 set, which tells
// the converter to take the new settings.
constexpr unsigned char kApplyBit = 0x10;
constexpr unsigned short kApplyAddress = 23;
// Address 23 bit 2 holds the frame delay OR-ed with bit 0 of the rotation code.
constexpr unsigned char kFrameDelayMask = 0x04;
// Live registers 62 and 63: the input's horizontal total, 0 while no timing is measured.
constexpr unsigned short kLiveHTotal = 62;
constexpr unsigned short kLiveHTotalHigh = 63;
// Live register 68 (signal flags): only bits 2-0 are stored with the format.
constexpr unsigned short kLiveMisc = 68;
constexpr unsigned char kStoredMiscMask = 0x07;
constexpr int kStoredCount = 13;

// Rotation codes of address 23 bits 3-2.
enum RotationCode : int { kCodeNone = 0, kCodeFrameDelay = 1, kCode90 = 2, kCode270 = 3 };

// A region constraint code and the menu indices (type, aspect, size) it stands for.
struct ConstraintCode {
    int code;
    int type;
    int aspect;
    int size;
    bool written; // SetConstrainType stores it; the others are only read back
};
constexpr ConstraintCode kConstraintCodes[] = {
    {0, 0, 0, 0, true},   // Auto
    {1, 1, 0, 0, true},   // Variable
    {2, 2, 2, 0, true},   // Fixed Aspect 3:4
    {3, 4, 0, 0, true},   // SDI Out
    {4, 2, 0, 0, true},   // Fixed Aspect 4:3
    {5, 2, 0, 0, false},  // read back only
    {6, 2, 0, 0, false},  // read back only
    {7, 2, 1, 0, true},   // Fixed Aspect 16:9
    {8, 2, 3, 0, true},   // Fixed Aspect 9:16
    {9, 4, 0, 0, false},  // read back only
    {10, 3, 0, 0, true},  // Fixed Size DV
    {11, 3, 0, 1, true},  // Fixed Size NTSC
    {12, 3, 0, 2, true},  // Fixed Size PAL
    {13, 3, 0, 3, true},  // Fixed Size 720HD
    {14, 3, 0, 4, true},  // Fixed Size 1080HD
    {15, 0, 0, 0, false}, // read back only
};
enum ConstraintType : int { kTypeFixedAspect = 2, kTypeFixedSize = 3 };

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

// Configuration addresses (bit 7 .. bit 0). Region values are 12-bit pairs in three bytes:
// the first value's bits 7-0, a byte of both values' bits 11-8 (first in the high nibble),
// the second value's bits 7-0.
//   3  4  5    input width, input height
//   6  7  8    input left, input top
//   9  10 11   output width, output height
//   12 13 14   output left, output top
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
const SettingTable<CTyvRoiModel::kFieldCount> CTyvRoiModel::kLayout = {{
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
    {"_genLockCtrl", 4, {{At(20), 0, 7}}},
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
}};

CTyvRoiModel::CTyvRoiModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                           const ModelRow& row)
    : CSettingsBlock(engine, fpgaID, blockID, row.layout)
    , mLiveCount(row.liveCount) {
    Q_ASSERT(mLiveCount <= kMaxLiveCount);
}

CTyvDp::CTyvDp(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CTyvRoiModel(engine, fpgaID, blockID, {kLayout, kLiveCount}) {}

unsigned int CTyvRoiModel::StreamIn(CCommProtocol& protocol) {
    const unsigned int read = CSettingsBlock::StreamIn(protocol);
    if (read == 0)
        return 0;
    // The rotation code's bit 0 is the frame delay as read (code 1, and 270 degrees).
    StoreRead(kFrameDelay, (ReadByte(At(kApplyAddress)) & kFrameDelayMask) != 0);
    // A failed live read keeps the bytes of the last good one (zero before any).
    std::array<unsigned char, kMaxLiveCount> live{};
    if (protocol.ReadDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kLiveAddress,
                                         live.data(),
                                         static_cast<unsigned char>(mLiveCount)) == kOK)
        mLive = live;
    return read;
}

int CTyvRoiModel::StreamOut(CCommProtocol& protocol, bool direct) const {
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

unsigned char CTyvRoiModel::GetConfigByte(unsigned short address) const {
    if (address < kFirstAddress || address > kLastAddress)
        return 0;
    unsigned char byte = CSettingsBlock::GetConfigByte(At(address));
    if (address == kApplyAddress && Value(kFrameDelay) != 0)
        byte |= kFrameDelayMask;
    return byte;
}

unsigned char CTyvRoiModel::GetLiveByte(unsigned short address) const {
    if (address < kLiveAddress || address >= kLiveAddress + mLiveCount)
        return 0;
    return mLive[address - kLiveAddress];
}

bool CTyvRoiModel::InvalidIO() const {
    return GetLiveByte(kLiveHTotal) == 0 && GetLiveByte(kLiveHTotalHigh) == 0;
}

bool CTyvRoiModel::StoreCurrentFormat(bool send) {
    for (int i = 0; i < kStoredCount; ++i)
        Store(kStoredFirst + i, mLive[i], false);
    // Address 35 keeps the signal flags' bits 2-0 beside the delay bits the block packs there.
    const unsigned char delays = GetConfigByte(35) & ~kStoredMiscMask;
    Store(kStoredMisc, (GetLiveByte(kLiveMisc) & kStoredMiscMask) | delays, false);
    return Send(send);
}

void CTyvRoiModel::GetBackgroundColor(unsigned char& y, unsigned char& cb,
                                      unsigned char& cr) const {
    y = Byte(kMatteY);
    cb = Byte(kMatteCb);
    cr = Byte(kMatteCr);
}

bool CTyvRoiModel::SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr,
                                      bool send) {
    Store(kMatteY, y, false);
    Store(kMatteCb, cb, false);
    return Put(kMatteCr, cr, send);
}

int CTyvRoiModel::GetRotation() const {
    switch (Value(kRotation)) {
    case kCode90:
        return kRotate90;
    case kCode270:
        return kRotate270;
    case kCodeNone:
    case kCodeFrameDelay:
        return Rotated180() ? kRotate180 : kRotateNone;
    default:
        return kRotateNone;
    }
}

bool CTyvRoiModel::SetRotation(int index, bool send) {
    // Leaving a 180-degree rotation turns the inverted flips back.
    const auto leave180 = [this] {
        if (!Rotated180())
            return;
        Store(kHFlip, Value(kHFlip) == 0, false);
        Store(kVFlip, Value(kVFlip) == 0, false);
        SetRotated180(0, false);
    };
    switch (index) {
    case kRotateNone:
        Store(kRotation, kCodeNone, false);
        Store(kFrameDelay, GetFrameDelayChecked(), false);
        leave180();
        break;
    case kRotate90:
        Store(kRotation, kCode90, false);
        Store(kFrameDelay, 0, false);
        leave180();
        break;
    case kRotate180:
        Store(kRotation, kCodeNone, false);
        // Only entering it inverts the flips; picking it again leaves them.
        if (!Rotated180()) {
            Store(kHFlip, Value(kHFlip) == 0, false);
            Store(kVFlip, Value(kVFlip) == 0, false);
            SetRotated180(1, false);
        }
        break;
    case kRotate270:
        Store(kRotation, kCode270, false);
        leave180();
        break;
    default:
        break;
    }
    return Send(send);
}

bool CTyvRoiModel::GetHorizontalFlip() const {
    return (Value(kHFlip) != 0) != Rotated180();
}

bool CTyvRoiModel::GetVerticalFlip() const {
    return (Value(kVFlip) != 0) != Rotated180();
}

bool CTyvRoiModel::PutFlip(Field f, bool on, bool send) {
    Store(f, on != Rotated180(), false);
    if (!on)
        Store(kFrameDelay, GetFrameDelayChecked(), false);
    return Send(send);
}

bool CTyvRoiModel::GetFrameDelay() const {
    const int code = Value(kRotation);
    if (code == kCode90 || code == kCode270 || Rotated180() || Value(kHFlip) != 0 ||
        Value(kVFlip) != 0)
        return true;
    return Value(kFrameDelay) != 0;
}

bool CTyvRoiModel::SetFrameDelay(bool on, bool send) {
    SetFrameDelayChecked(on ? 1 : 0, false);
    const int code = Value(kRotation);
    if ((code == kCodeNone || code == kCodeFrameDelay) && Value(kHFlip) == 0 &&
        Value(kVFlip) == 0 && !Rotated180()) {
        Store(kFrameDelay, on, false);
        Store(kRotation, kCodeNone, false);
    }
    return Send(send);
}

void CTyvRoiModel::GetConstrainType(int& type, int& aspect, int& size) const {
    const ConstraintCode& c = kConstraintCodes[GetConstrainCode()];
    type = c.type;
    aspect = c.aspect;
    size = c.size;
}

bool CTyvRoiModel::SetConstrainType(unsigned char type, unsigned char aspect, unsigned char size,
                                    bool send) {
    for (const ConstraintCode& c : kConstraintCodes) {
        if (!c.written || c.type != type)
            continue;
        if ((type == kTypeFixedAspect && c.aspect != aspect) ||
            (type == kTypeFixedSize && c.size != size))
            continue;
        PutRun(kSwState, kConstrainBits, static_cast<unsigned>(c.code), false);
        break;
    }
    return Send(send);
}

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

unsigned char CTyvRoiModel::Bits(Field f, BitField run) const {
    return ValueBits(f, run);
}

bool CTyvRoiModel::Put(Field f, int value, bool send) {
    Store(f, value, false);
    return Send(send);
}

bool CTyvRoiModel::PutRun(Field f, BitField run, unsigned value, bool send) {
    return Put(f, WithBits(f, run, value), send);
}

bool CTyvRoiModel::PutRoiBit(BitField run, bool on, bool send) {
    unsigned char byte = WithBits(kRoiCtrl, run, on ? 1u : 0u);
    ::PutBits(&byte, kRoiChangedBit, 1u);
    return Put(kRoiCtrl, byte, send);
}

bool CTyvRoiModel::PutOrFlush(Field f, bool on, bool send) {
    Store(f, on, false);
    return send ? SetFPGA() : Set();
}
