// The region-of-interest converters' shared model code: the block exchange with its follow-up
// write, the live bytes, the stored format and the TYV family's region constraint codes.
#include "roi_model.h"

#include "comm_protocol.h"
#include "module_ids.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace {

// Register 23 as the follow-up write sends it: the block's byte with bit 4 set, which tells
// the converter to take the new settings. The block itself carries bit 4 clear.
constexpr unsigned char kApplyBit = 0x10;
constexpr unsigned short kApplyAddress = 23;
// Address 35 holds the stored signal flags in bits 2-0, the delays' bits above them.
constexpr unsigned short kStoredMiscAddress = 35;
constexpr unsigned char kStoredMiscMask = 0x07;
// The stored format: thirteen bytes, addresses 26 to 38, copies of the first live bytes.
constexpr int kStoredCount = 13;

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

} // namespace

int TyvConstraintCode(int type, int aspect, int size) {
    for (const ConstraintCode& c : kConstraintCodes) {
        if (!c.written || c.type != type)
            continue;
        if ((type == kTypeFixedAspect && c.aspect != aspect) ||
            (type == kTypeFixedSize && c.size != size))
            continue;
        return c.code;
    }
    return -1;
}

void TyvConstraintOfCode(int code, int& type, int& aspect, int& size) {
    const ConstraintCode& c = kConstraintCodes[code & 0x0F];
    type = c.type;
    aspect = c.aspect;
    size = c.size;
}

CRoiBlock::CRoiBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID,
                     const RoiModelRow& row, std::initializer_list<BitField> carried)
    : CSettingsBlockBase(engine, fpgaID, blockID, row.layout, row.count, row.length, kFirstAddress,
                         carried)
    , m_row(row) {
    Q_ASSERT(row.liveReadCount <= kMaxLiveCount && row.liveReadCount >= row.liveCount);
}

unsigned int CRoiBlock::StreamIn(CCommProtocol& protocol) {
    const unsigned int read = CSettingsBlockBase::StreamIn(protocol);
    if (read == 0)
        return 0;
    TakeRead();
    // The live bytes beside the block; a failed read keeps those of the last good one.
    std::array<unsigned char, kMaxLiveCount> live{};
    if (protocol.ReadDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), m_row.liveAddress,
                                         live.data(),
                                         static_cast<unsigned char>(m_row.liveReadCount)) == kOK) {
        std::copy(live.begin(), live.begin() + m_row.liveCount, m_live.begin());
        TakeLive();
    }
    return read;
}

int CRoiBlock::StreamOut(CCommProtocol& protocol, bool direct) const {
    const unsigned short length = GetBlockLength();
    std::vector<unsigned char> block(length);
    for (unsigned short i = 0; i < length; ++i) {
        const unsigned short address = kFirstAddress + i;
        block[i] = CSettingsBlockBase::GetConfigByte(address);
        if (address == kApplyAddress)
            block[i] |= ApplyAddressBits();
    }
    const int result = direct
                           ? protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(),
                                                               kFirstAddress, block.data(), length)
                           : WriteConfigBlock(protocol, block.data());
    const unsigned char apply = GetConfigByte(kApplyAddress) | kApplyBit;
    protocol.WriteDeviceDataImmediate(kInterfaceSPIControl, GetFPGAID(), kApplyAddress, &apply, 1);
    return result;
}

unsigned char CRoiBlock::GetConfigByte(unsigned short address) const {
    if (address > m_row.lastHeld)
        return 0;
    const unsigned char byte = CSettingsBlockBase::GetConfigByte(address);
    return address == kApplyAddress ? byte | ApplyAddressBits() : byte;
}

unsigned char CRoiBlock::GetLiveByte(unsigned short address) const {
    if (address < m_row.liveAddress || address >= m_row.liveAddress + m_row.liveCount)
        return 0;
    return m_live[address - m_row.liveAddress];
}

bool CRoiBlock::InvalidIO() const {
    return GetLiveByte(m_row.liveAddress + kLiveHTotal) == 0 &&
           GetLiveByte(m_row.liveAddress + kLiveHTotal + 1) == 0;
}

bool CRoiBlock::TakeLiveImage(const RegisterImage& image) {
    const std::size_t first = m_row.liveAddress;
    const std::size_t count = static_cast<std::size_t>(m_row.liveCount);
    if (first + count > image.size() ||
        (image[first + kLiveHTotal] == 0 && image[first + kLiveHTotal + 1] == 0))
        return false;
    std::copy(image.begin() + first, image.begin() + first + count, m_live.begin());
    return true;
}

bool CRoiBlock::Put(int field, int value, bool send) {
    Store(field, value, false);
    return Send(send);
}

bool CRoiBlock::PutRoiBit(int roiCtrl, BitField run, bool on, bool send) {
    constexpr BitField kChangedBit{0, 2, 1};
    unsigned char byte = WithBits(roiCtrl, run, on ? 1u : 0u);
    ::PutBits(&byte, kChangedBit, 1u);
    return Put(roiCtrl, byte, send);
}

bool CRoiBlock::StoreFormat(int storedFirst, bool send) {
    for (int i = 0; i < kStoredCount; ++i)
        Store(storedFirst + i, m_live[i], false);
    // Only the signal flags' bits 2-0 are stored; where their row is the whole of address 35,
    // the delay bits the block packs there stay beside them.
    unsigned char misc = m_live[kLiveMisc] & kStoredMiscMask;
    if (m_row.storedMiscKeepsDelays)
        misc |= CSettingsBlockBase::GetConfigByte(kStoredMiscAddress) & ~kStoredMiscMask;
    Store(storedFirst + kLiveMisc, misc, false);
    return Send(send);
}
