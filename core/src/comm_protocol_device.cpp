// Firmware images, configuration parameters, device access and control commands.
#include "comm_protocol.h"

#include "comm_protocol_wire.h"
#include "serial_if.h"

#include <cstring>
#include <vector>

using wire::Bytes;

namespace {

// The boot-loader and control-application announcements carry the image size in 16 bits.
constexpr unsigned int kMaxShortImageSize = 0xFFFF;
constexpr unsigned int kMaxRequestLength = 0xFFFF;
// Expected count of the preparation phase of an image announcement.
constexpr unsigned int kPreparationSteps = 200;

} // namespace

// --- images ----------------------------------------------------------------------------------

CmdResultCode CCommProtocol::AnnounceImage(const QByteArray& request, std::istream& image,
                                           unsigned int size, unsigned short packetSizeOverride,
                                           bool controlApplication, bool discardFirst) {
    ResetProgress();
    SetDoneCount(kPreparationSteps);
    // The bar stands at 0 before anything can wait on the port.
    if (discardFirst)
        m_port.FlushInput();
    unsigned char reply[2] = {};
    const CmdResultCode result = Transact(request, LengthRule::kAtLeast, reply, 2);
    if (result != kOK)
        return result;
    unsigned short packetSize = Get16Bit(reply);
    if (packetSizeOverride != 0)
        packetSize = packetSizeOverride;
    if (packetSize == 0) {
        m_port.FlushInput();
        return kPacketSizeOfZero;
    }
    const unsigned int packets = wire::PacketCount(size, packetSize);
    // The control application's count is a twentieth larger, so the bar stops just short of
    // full until the module has restarted.
    SetPacketCount(controlApplication ? packets + packets / 20 : packets);
    return SendData(image, size, packetSize);
}

// 85 00 05 <size: 16>; reply C5 <6 or more> 00 <packet size: 16>; then the image.
CmdResultCode CCommProtocol::ZevaZadaFirmwareUpdate(std::istream& image, unsigned int size) {
    return SendProcessorImage(kZevaZadaFirmwareUpdateCmd, image, size);
}

// 86 00 05 <size: 16>; reply C6 <6 or more> 00 <packet size: 16>; then the image.
CmdResultCode CCommProtocol::CNCAppFirmwareUpdate(std::istream& image, unsigned int size) {
    return SendProcessorImage(kCNCAppFirmwareUpdateCmd, image, size);
}

// The two processor images announce their size in 16 bits: larger ones are refused before
// anything is sent.
CmdResultCode CCommProtocol::SendProcessorImage(CmdByteCode code, std::istream& image,
                                                unsigned int size) {
    if (size > kMaxShortImageSize)
        return kIllegalArgument;
    QByteArray request = MakeRequest(code, 5);
    Put16Bit(Bytes(request) + 3, static_cast<unsigned short>(size));
    return AnnounceImage(request, image, size, 0, code == kCNCAppFirmwareUpdateCmd, false);
}

// 87 00 0D <interface> <device> <start address: 32> <size: 32>;
// reply C7 <6 or more> 00 <packet size: 16>; then the image.
CmdResultCode CCommProtocol::FPGAFirmwareUpdate(InterfaceDefinition iface, unsigned char deviceID,
                                                unsigned int startAddress, std::istream& image,
                                                unsigned int size,
                                                unsigned short packetSizeOverride) {
    QByteArray request = MakeRequest(kFPGAFirmwareUpdateCmd, 13);
    unsigned char* p = Bytes(request);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    Put32Bit(p + 5, startAddress);
    Put32Bit(p + 9, size);
    return AnnounceImage(request, image, size, packetSizeOverride, false, true);
}

// A1 00 12 <interface> <device> <LUT device> <LUT start address: 32> <size: 32>
// <LUT register address: 32>; reply E1 <6 or more> 00 <packet size: 16>; then the image.
CmdResultCode CCommProtocol::LUTFirmwareUpdate(InterfaceDefinition iface, unsigned char deviceID,
                                               unsigned char lutDeviceID,
                                               unsigned int lutRegisterAddress,
                                               unsigned int lutStartAddress, std::istream& image,
                                               unsigned int size) {
    QByteArray request = MakeRequest(kLUTFirmwareUpdateCmd, 18);
    unsigned char* p = Bytes(request);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    p[5] = lutDeviceID;
    Put32Bit(p + 6, lutStartAddress);
    Put32Bit(p + 10, size);
    Put32Bit(p + 14, lutRegisterAddress);
    return AnnounceImage(request, image, size, 0, false, true);
}

// --- configuration parameters --------------------------------------------------------------

// 8D <9 + n: 16> <fpga> <block> <offset: 16> <n: 16> <n bytes>; reply not examined.
CmdResultCode CCommProtocol::WriteConfigParameter(unsigned char fpgaID, unsigned char blockID,
                                                  unsigned short offset, const unsigned char* data,
                                                  unsigned short count) {
    if (9u + count > kMaxRequestLength)
        return kIllegalArgument; // the length field has 16 bits
    QByteArray request = MakeRequest(kWriteConfigParameterCmd, 9 + count);
    unsigned char* p = Bytes(request);
    p[3] = fpgaID;
    p[4] = blockID;
    Put16Bit(p + 5, offset);
    Put16Bit(p + 7, count);
    if (count != 0)
        std::memcpy(p + 9, data, count);
    return Transact(request, LengthRule::kNotExamined, nullptr, 0);
}

// 8E 00 09 <fpga> <block> <offset: 16> <n: 16>; reply CE .. 00 <m: 16> <m bytes>, m <= n.
CmdResultCode CCommProtocol::ReadConfigParameter(unsigned char fpgaID, unsigned char blockID,
                                                 unsigned short offset, unsigned char* buffer,
                                                 unsigned short count) const {
    QByteArray request = MakeRequest(kReadConfigParameterCmd, 9);
    unsigned char* p = Bytes(request);
    p[3] = fpgaID;
    p[4] = blockID;
    Put16Bit(p + 5, offset);
    Put16Bit(p + 7, count);
    CmdResultCode result = Transact(request, LengthRule::kNotExamined, nullptr, 0);
    if (result != kOK)
        return result;
    unsigned char countBytes[2] = {};
    result = ReadPayload(countBytes, 2);
    if (result != kOK)
        return result;
    const unsigned short m = Get16Bit(countBytes);
    if (m > count) {
        m_port.FlushInput();
        return kParameterLengthMismatch;
    }
    std::vector<unsigned char> data(m);
    result = ReadPayload(data.data(), m);
    if (result == kOK && m != 0)
        std::memcpy(buffer, data.data(), m);
    return result;
}

CmdResultCode CCommProtocol::WriteConfigSubblock(unsigned char, unsigned char, unsigned short,
                                                 const unsigned char*, unsigned short) {
    return kUnimplementedCommand;
}

CmdResultCode CCommProtocol::ReadConfigSubblock(unsigned char, unsigned char, unsigned short,
                                                unsigned char*, unsigned short) {
    return kUnimplementedCommand;
}

// --- control ---------------------------------------------------------------------------------

// 91 00 03; reply D1, length not examined.
CmdResultCode CCommProtocol::SendAbort() const {
    m_port.FlushInput();
    return Transact(MakeRequest(kAbortCmd, 3), LengthRule::kNotExamined, nullptr, 0);
}

// 92 00 05 <fpga> <block>; reply D2, length not examined.
CmdResultCode CCommProtocol::RefreshFPGA(unsigned char fpgaID, unsigned char blockID) {
    m_port.FlushInput();
    QByteArray request = MakeRequest(kRefreshConfigCmd, 5);
    Bytes(request)[3] = fpgaID;
    Bytes(request)[4] = blockID;
    return Transact(request, LengthRule::kNotExamined, nullptr, 0);
}

// A0 00 03; reply E0, length not examined.
CmdResultCode CCommProtocol::ResetModule() {
    m_port.FlushInput();
    return Transact(MakeRequest(kResetCmd, 3), LengthRule::kNotExamined, nullptr, 0);
}

// --- device data -----------------------------------------------------------------------------

namespace {

// 93/94 00 0D <interface> <device> <start address: 32> <size: 32>
QByteArray DeviceDataRequest(CmdByteCode code, InterfaceDefinition iface, unsigned char deviceID,
                             unsigned int startAddress, unsigned int size) {
    QByteArray request(13, '\0');
    unsigned char* p = Bytes(request);
    p[0] = code;
    CCommProtocol::Put16Bit(p + 1, 13);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    CCommProtocol::Put32Bit(p + 5, startAddress);
    CCommProtocol::Put32Bit(p + 9, size);
    return request;
}

} // namespace

// Reply <code> <length> 00 <packet size: 16> ...
CmdResultCode CCommProtocol::OpenTransfer(const QByteArray& request, LengthRule rule,
                                          unsigned short& packetSize) const {
    unsigned char reply[2] = {};
    const CmdResultCode result = Transact(request, rule, reply, 2);
    if (result != kOK)
        return result;
    packetSize = Get16Bit(reply);
    if (packetSize == 0) {
        m_port.FlushInput();
        return kPacketSizeOfZero;
    }
    return kOK;
}

// Reply D3 00 06 00 <packet size: 16>; then 0x88 packets from the buffer.
CmdResultCode CCommProtocol::WriteDeviceData(InterfaceDefinition iface, unsigned char deviceID,
                                             unsigned int startAddress, const unsigned char* data,
                                             unsigned int size) {
    m_port.FlushInput();
    if (!IsLegalInterface(iface))
        return kBadInterface;
    unsigned short packetSize = 0;
    const CmdResultCode result =
        OpenTransfer(DeviceDataRequest(kWriteDeviceDataCmd, iface, deviceID, startAddress, size),
                     LengthRule::kExact, packetSize);
    return result != kOK ? result : SendData(data, size, packetSize);
}

// The same from a stream; resets the progress and does not test the interface.
CmdResultCode CCommProtocol::WriteDeviceData(InterfaceDefinition iface, unsigned char deviceID,
                                             unsigned int startAddress, std::istream& data,
                                             unsigned int size) {
    ResetProgress();
    m_port.FlushInput();
    unsigned short packetSize = 0;
    const CmdResultCode result =
        OpenTransfer(DeviceDataRequest(kWriteDeviceDataCmd, iface, deviceID, startAddress, size),
                     LengthRule::kExact, packetSize);
    return result != kOK ? result : SendData(data, size, packetSize);
}

// Reply D4 00 06 00 <packet size: 16>; then 0x89 requests into the buffer.
CmdResultCode CCommProtocol::ReadDeviceData(InterfaceDefinition iface, unsigned char deviceID,
                                            unsigned int startAddress, unsigned char* buffer,
                                            unsigned int size) const {
    m_port.FlushInput();
    if (!IsLegalInterface(iface))
        return kBadInterface;
    unsigned short packetSize = 0;
    const CmdResultCode result =
        OpenTransfer(DeviceDataRequest(kReadDeviceDataCmd, iface, deviceID, startAddress, size),
                     LengthRule::kExact, packetSize);
    return result != kOK ? result : RequestData(buffer, size, packetSize);
}

// 9D <10 + n: 16> <interface> <device> <address: 32> <n> <n bytes>; reply DD, not examined.
CmdResultCode CCommProtocol::WriteDeviceDataImmediate(InterfaceDefinition iface,
                                                      unsigned char deviceID, unsigned int address,
                                                      const unsigned char* data,
                                                      unsigned char count) {
    m_port.FlushInput();
    if (!IsLegalInterface(iface))
        return kBadInterface;
    QByteArray request = MakeRequest(kWriteDeviceDataImmediateCmd, 10 + count);
    unsigned char* p = Bytes(request);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    Put32Bit(p + 5, address);
    p[9] = count;
    if (count != 0)
        std::memcpy(p + 10, data, count);
    return Transact(request, LengthRule::kNotExamined, nullptr, 0);
}

// 9E 00 0A <interface> <device> <address: 32> <n>; reply DE .. 00 <m> <m bytes>, m == n.
CmdResultCode CCommProtocol::ReadDeviceDataImmediate(InterfaceDefinition iface,
                                                     unsigned char deviceID, unsigned int address,
                                                     unsigned char* buffer,
                                                     unsigned char count) const {
    m_port.FlushInput();
    if (!IsLegalInterface(iface))
        return kBadInterface;
    QByteArray request = MakeRequest(kReadDeviceDataImmediateCmd, 10);
    unsigned char* p = Bytes(request);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    Put32Bit(p + 5, address);
    p[9] = count;
    CmdResultCode result = Transact(request, LengthRule::kNotExamined, nullptr, 0);
    if (result != kOK)
        return result;
    unsigned char m = 0;
    result = ReadPayload(&m, 1);
    if (result != kOK)
        return result;
    if (m != count) {
        m_port.FlushInput();
        return kParameterLengthMismatch;
    }
    unsigned char data[255];
    result = ReadPayload(data, m);
    if (result == kOK && m != 0)
        std::memcpy(buffer, data, m);
    return result;
}
