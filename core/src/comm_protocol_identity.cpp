// Identification and configuration commands: module information, type, versions, texts, blocks.
#include "comm_protocol.h"

#include "comm_protocol_wire.h"
#include "serial_if.h"

#include <algorithm>
#include <cstring>

using wire::Bytes;

namespace {

constexpr int kMaxRequestLength = 0xFFFF;

} // namespace

// 81 00 03; reply C1 00 09 00 <5-byte module information>. Input is not discarded first.
CmdResultCode CCommProtocol::ReadModuleInfo(unsigned char (&payload)[kModuleInfoPayloadLength]) {
    unsigned char info[kModuleInfoPayloadLength] = {};
    const CmdResultCode result = Transact(MakeRequest(kReadModuleInfoCmd, 3), LengthRule::kExact,
                                          info, kModuleInfoPayloadLength);
    if (result == kOK)
        std::memcpy(payload, info, kModuleInfoPayloadLength);
    return result;
}

// 82 <3 + header length: 16> <configuration header>; the reply's length is not examined.
CmdResultCode CCommProtocol::WriteModuleInfo(const QByteArray& configHeader) {
    const int length = 3 + configHeader.size();
    if (length > kMaxRequestLength)
        return kIllegalArgument; // the length field has 16 bits
    QByteArray request = MakeRequest(kWriteModuleInfoCmd, 3) + configHeader;
    Put16Bit(Bytes(request) + 1, static_cast<unsigned short>(length));
    return Transact(request, LengthRule::kNotExamined, nullptr, 0);
}

// 83 00 03; reply C3 00 05 00 <type>.
CmdResultCode CCommProtocol::ReadModuleTypeID(ModuleTypeID& type) {
    m_port.FlushInput();
    unsigned char value = 0;
    const CmdResultCode result =
        Transact(MakeRequest(kReadModuleTypeIDCmd, 3), LengthRule::kExact, &value, 1);
    if (result == kOK)
        type = static_cast<ModuleTypeID>(value == 0xFF ? 0 : value);
    return result;
}

// 9F 00 04 <type>; reply DF 00 04 00.
CmdResultCode CCommProtocol::WriteModuleTypeID(ModuleTypeID type) {
    m_port.FlushInput();
    QByteArray request = MakeRequest(kWriteModuleTypeIDCmd, 4);
    Bytes(request)[3] = static_cast<unsigned char>(type & 0xFF);
    return Transact(request, LengthRule::kExact, nullptr, 0);
}

// Reply <code> 00 06 00 <major> <minor>; the version is taken only on success.
CmdResultCode CCommProtocol::TransactVersion(const QByteArray& request, unsigned char& major,
                                             unsigned char& minor) const {
    unsigned char version[2] = {};
    const CmdResultCode result = Transact(request, LengthRule::kExact, version, 2);
    if (result == kOK) {
        major = version[0];
        minor = version[1];
    }
    return result;
}

// 84 00 07 <interface> <device> <address: 16>; reply C4 00 06 00 <major> <minor>.
CmdResultCode CCommProtocol::ReadFPGAFirmwareRevision(InterfaceDefinition iface,
                                                      unsigned char deviceID,
                                                      unsigned short address, unsigned char& major,
                                                      unsigned char& minor) {
    m_port.FlushInput();
    QByteArray request = MakeRequest(kReadFPGAFirmwareVersionCmd, 7);
    unsigned char* p = Bytes(request);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    Put16Bit(p + 5, address);
    return TransactVersion(request, major, minor);
}

// A2 00 0A <interface> <device> <lut> <address: 32>; reply E2 00 06 00 <major> <minor>.
CmdResultCode CCommProtocol::ReadLUTFirmwareRevision(InterfaceDefinition iface,
                                                     unsigned char deviceID, unsigned char lutID,
                                                     unsigned int address, unsigned char& major,
                                                     unsigned char& minor) {
    m_port.FlushInput();
    QByteArray request = MakeRequest(kReadLUTFirmwareVersionCmd, 10);
    unsigned char* p = Bytes(request);
    p[3] = wire::Interface(iface);
    p[4] = deviceID;
    p[5] = lutID;
    Put32Bit(p + 6, address);
    return TransactVersion(request, major, minor);
}

namespace {

// <code> 00 07 <fpga> <block> <length: 16>
QByteArray ConfigDataRequest(QByteArray request, unsigned char fpgaID, unsigned char blockID,
                             unsigned short length) {
    unsigned char* p = reinterpret_cast<unsigned char*>(request.data());
    p[3] = fpgaID;
    p[4] = blockID;
    CCommProtocol::Put16Bit(p + 5, length);
    return request;
}

} // namespace

// 8B 00 07 <fpga> <block> <length: 16>; reply CB 00 06 00 <packet size: 16>; then 0x88 packets.
CmdResultCode CCommProtocol::WriteConfigData(unsigned char fpgaID, unsigned char blockID,
                                             const unsigned char* buffer, unsigned short length) {
    m_port.FlushInput();
    unsigned short packetSize = 0;
    const CmdResultCode result = OpenTransfer(
        ConfigDataRequest(MakeRequest(kWriteConfigDataCmd, 7), fpgaID, blockID, length),
        LengthRule::kExact, packetSize);
    return result != kOK ? result : SendData(buffer, length, packetSize);
}

// 8C 00 07 <fpga> <block> <length: 16>; reply CC <6 or more> 00 <packet size: 16> ...;
// then 0x89 requests. Input is not discarded first.
CmdResultCode CCommProtocol::ReadConfigData(unsigned char fpgaID, unsigned char blockID,
                                            unsigned char* buffer, unsigned short length) {
    unsigned short packetSize = 0;
    const CmdResultCode result =
        OpenTransfer(ConfigDataRequest(MakeRequest(kReadConfigDataCmd, 7), fpgaID, blockID, length),
                     LengthRule::kAtLeast, packetSize);
    return result != kOK ? result : RequestData(buffer, length, packetSize);
}

// 95 00 03; reply D5 00 06 00 <major> <minor>.
CmdResultCode CCommProtocol::ReadReleaseVersion(unsigned char& major, unsigned char& minor) const {
    m_port.FlushInput();
    return TransactVersion(MakeRequest(kReadReleaseVersionCmd, 3), major, minor);
}

// 96 00 05 <major> <minor>; reply D6 00 04 00.
CmdResultCode CCommProtocol::WriteReleaseVersion(unsigned char major, unsigned char minor) {
    m_port.FlushInput();
    QByteArray request = MakeRequest(kWriteReleaseVersionCmd, 5);
    Bytes(request)[3] = major;
    Bytes(request)[4] = minor;
    return Transact(request, LengthRule::kExact, nullptr, 0);
}

// --- texts -----------------------------------------------------------------------------------

QByteArray CCommProtocol::EncodeTextField(const QString& text, int width) {
    const QByteArray utf8 = text.toUtf8();
    int cut = std::min(utf8.size(), width);
    // A cut inside a multi-byte character would leave half a character in the field: back
    // off to that character's first byte.
    while (cut < utf8.size() && cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    QByteArray field(width, '\0');
    std::memcpy(field.data(), utf8.constData(), static_cast<size_t>(cut));
    return field;
}

QString CCommProtocol::DecodeTextField(const unsigned char* field, int width) {
    const auto* begin = reinterpret_cast<const char*>(field);
    const int length = static_cast<int>(std::find(begin, begin + width, '\0') - begin);
    return QString::fromUtf8(begin, length);
}

// <code> 00 03; reply <code + 0x40> <4 + width: 16> 00 <width-byte text field>.
CmdResultCode CCommProtocol::ReadText(CmdByteCode code, int width, QString& text) const {
    m_port.FlushInput();
    QByteArray field(width, '\0');
    const CmdResultCode result =
        Transact(MakeRequest(code, 3), LengthRule::kExact, Bytes(field), width);
    if (result == kOK)
        text = DecodeTextField(reinterpret_cast<const unsigned char*>(field.constData()), width);
    return result;
}

// <code> <3 + width: 16> <width-byte text field>; reply <code + 0x40> 00 04 00.
// Input is not discarded first.
CmdResultCode CCommProtocol::WriteText(CmdByteCode code, int width, const QString& text) {
    QByteArray request = MakeRequest(code, 3 + width);
    request.replace(3, width, EncodeTextField(text, width));
    return Transact(request, LengthRule::kExact, nullptr, 0);
}

CmdResultCode CCommProtocol::ReadModuleName8(QString& name) const {
    return ReadText(kReadModuleNameCmd, kModuleName8Width, name);
}

CmdResultCode CCommProtocol::ReadModuleName16(QString& name) const {
    return ReadText(kReadModuleName16Cmd, kModuleName16Width, name);
}

// Both name writes are 0x98: the module tells them apart by the request length.
CmdResultCode CCommProtocol::WriteModuleName8(QString name) {
    return WriteText(kWriteModuleNameCmd, kModuleName8Width, name);
}

CmdResultCode CCommProtocol::WriteModuleName16(QString name) {
    return WriteText(kWriteModuleNameCmd, kModuleName16Width, name);
}

CmdResultCode CCommProtocol::ReadBoardAssemblyID(QString& id) const {
    return ReadText(kReadBoardAssemblyIDCmd, kBoardAssemblyIDWidth, id);
}

CmdResultCode CCommProtocol::WriteBoardAssemblyID(QString id) {
    return WriteText(kWriteBoardAssemblyIDCmd, kBoardAssemblyIDWidth, id);
}

CmdResultCode CCommProtocol::ReadSerialID(QString& serial) const {
    return ReadText(kReadSerialIDCmd, kSerialIDWidth, serial);
}

CmdResultCode CCommProtocol::WriteSerialID(QString serial) {
    return WriteText(kWriteSerialIDCmd, kSerialIDWidth, serial);
}
