// ZUN configuration-block model: the layout of its settings, the two write paths and the live
// input timing.
#include "zun.h"

#include "comm_protocol.h"
#include "module_ids.h"
#include "roi_region.h"

namespace {

// Buffer byte of a configuration address.
constexpr int At(int address) {
    return address - CZun::kFirstAddress;
}

// Register 23 as the follow-up write sends it: the block's byte with bit 4 set, which tells
// the converter to take the new settings.
constexpr unsigned char kApplyBit = 0x10;
constexpr unsigned short kApplyAddress = 23;
// Addresses the model holds nothing for; GetConfigByte gives 0 there.
constexpr unsigned short kUnheld[] = {25, 40};
constexpr unsigned short kLastPacked = 41;
// Live bytes 47 and 48: the input's horizontal total, 0 while input and output are invalid.
constexpr unsigned short kLiveHTotal = 47;
constexpr unsigned short kLiveHTotalHigh = 48;
// Live byte 53 (signal flags): only bits 2-0 are stored with the format.
constexpr unsigned short kLiveMisc = 53;
constexpr unsigned char kStoredMiscMask = 0x07;
// How many bytes one live read asks for (the model keeps the first kLiveCount).
constexpr unsigned char kLiveReadCount = 16;

} // namespace

// Configuration addresses (bit 7 .. bit 0). Region values are 12-bit pairs in three bytes:
// the first value's bits 7-0, a byte of both values' bits 11-8 (first in the high nibble),
// the second value's bits 7-0.
//   3  4  5    input width, input height
//   6  7  8    input left, input top
//   9  10 11   output width, output height
//   12 13 14   output left, output top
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
const SettingTable<CZun::kFieldCount> CZun::kLayout = {{
    {"_inputActivePixels", 720, {{At(3), 0, 8}, {At(4), 4, 4, 8}}},
    {"_inputActiveLines", 486, {{At(5), 0, 8}, {At(4), 0, 4, 8}}},
    {"_inputHStartOffset", 600, {{At(6), 0, 8}, {At(7), 4, 4, 8}}},
    {"_inputVStartOffset", 357, {{At(8), 0, 8}, {At(7), 0, 4, 8}}},
    {"_outputActivePixels", 1600, {{At(9), 0, 8}, {At(10), 4, 4, 8}}},
    {"_outputActiveLines", 1080, {{At(11), 0, 8}, {At(10), 0, 4, 8}}},
    {"_outputHStartOffset", 160, {{At(12), 0, 8}, {At(13), 4, 4, 8}}},
    {"_outputVStartOffset", 0, {{At(14), 0, 8}, {At(13), 0, 4, 8}}},
    {"_roiCtrl", 0x57, {{At(15), 0, 8}}},
    {"_sdiOutVideoCtrl", 4, {{At(16), 0, 8}}},
    {"_backColorCr", 128, {{At(17), 0, 8}}},
    {"_backColorY", 16, {{At(18), 0, 8}}},
    {"_backColorCb", 128, {{At(19), 0, 8}}},
    {"_genLockCtrl", 0, {{At(20), 0, 7}}},
    {"_isSmpte", 0, {{At(23), 6, 1}}, BitCoding::kFlag},
    {"_swStateSelect", 0, {{At(24), 0, 8}}},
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
}};

CZun::CZun(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : CSettingsBlock(engine, fpgaID, blockID, kLayout, {{At(42), 0, 8}, {At(43), 0, 8}}) {}

unsigned int CZun::StreamIn(CCommProtocol& protocol) {
    const unsigned int read = CSettingsBlock::StreamIn(protocol);
    if (read == 0)
        return 0;
    // The live timing beside the block; a failed read keeps the bytes of the last good one.
    std::array<unsigned char, kLiveReadCount> live{};
    if (protocol.ReadDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kLiveAddress,
                                         live.data(), kLiveReadCount) == kOK)
        std::copy(live.begin(), live.begin() + kLiveCount, mLive.begin());
    return read;
}

int CZun::StreamOut(CCommProtocol& protocol, bool direct) const {
    std::array<unsigned char, kBlockLength> block{};
    for (unsigned short address = kFirstAddress; address <= kLastAddress; ++address)
        block[At(address)] = address <= kLastPacked ? GetConfigByte(address)
                                                    : CSettingsBlock::GetConfigByte(At(address));
    const int result =
        direct ? protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kFirstAddress,
                                                   block.data(), kBlockLength)
               : WriteConfigBlock(protocol, block.data());
    const unsigned char apply = GetConfigByte(kApplyAddress) | kApplyBit;
    protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kApplyAddress, &apply, 1);
    return result;
}

unsigned char CZun::GetConfigByte(unsigned short address) const {
    if (address < kFirstAddress || address > kLastPacked)
        return 0;
    for (unsigned short unheld : kUnheld)
        if (address == unheld)
            return 0;
    return CSettingsBlock::GetConfigByte(At(address));
}

bool CZun::InvalidIO() const {
    return GetLiveByte(kLiveHTotal) == 0 && GetLiveByte(kLiveHTotalHigh) == 0;
}

unsigned char CZun::GetLiveByte(unsigned short address) const {
    if (address < kLiveAddress || address >= kLiveAddress + kLiveCount)
        return 0;
    return mLive[address - kLiveAddress];
}

void CZun::StoreCurrentFormat(bool flush) {
    for (int i = 0; i < kLiveCount; ++i)
        Store(kStoredFirst + i, mLive[i], false);
    // Address 35 keeps the signal flags' bits 2-0 beside the delay bits the block packs there.
    const unsigned char delays = CSettingsBlock::GetConfigByte(At(35)) & ~kStoredMiscMask;
    Store(kStoredMisc, (GetLiveByte(kLiveMisc) & kStoredMiscMask) | delays, false);
    if (flush)
        SetFPGA();
}

void CZun::GetBackgroundColor(unsigned char& y, unsigned char& cb, unsigned char& cr) const {
    y = static_cast<unsigned char>(Value(kMatteY));
    cb = static_cast<unsigned char>(Value(kMatteCb));
    cr = static_cast<unsigned char>(Value(kMatteCr));
}

void CZun::SetBackgroundColor(unsigned char y, unsigned char cb, unsigned char cr, bool flush) {
    Store(kMatteY, y, false);
    Store(kMatteCb, cb, false);
    Put(kMatteCr, cr, flush);
}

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

bool CZun::IsHwOut709() const {
    return IsRec709Standard(GetSdiOutStandard());
}

unsigned char CZun::Bits(Field f, BitField run) const {
    return ValueBits(f, run);
}

void CZun::Put(Field f, int value, bool flush) {
    Store(f, value, false);
    if (flush)
        SetFPGA();
}

void CZun::PutRun(Field f, BitField run, unsigned value, bool flush) {
    Put(f, WithBits(f, run, value), flush);
}

void CZun::PutRoiBit(BitField run, bool on, bool flush) {
    unsigned char byte = WithBits(kRoiCtrl, run, on ? 1u : 0u);
    ::PutBits(&byte, kRoiChangedBit, 1u);
    Put(kRoiCtrl, byte, flush);
}
