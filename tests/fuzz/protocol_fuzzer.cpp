// Fuzz target: the command protocol's reply parsing, the input being what the converter sends
// over the serial port. A byte of the input picks the next command, the bytes after it are the
// port's received data, and so on until the input runs out.
#include "fuzz_support.h"

#include "comm_protocol.h"
#include "module_type.h"
#include "progress_if.h"
#include "serial_if.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

namespace {

// A port whose received bytes are the rest of the input. Reads hand over what is asked for
// while input remains and report an error once it is used up, so no read waits out a time-out.
// A flush drops nothing: the input's later bytes count as arriving after it.
class InputPort : public CSerialIF {
public:
    InputPort(const uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    void QuerySerialPorts() override {}
    bool OpenSerialPort(int) override { return true; }
    void CloseSerialPort() override {}
    bool IsOpen() override { return true; }
    int GetSerialPortCount() const override { return 1; }
    int StreamIn(unsigned char* buffer, unsigned int count) override {
        if (m_position >= m_size)
            return -1;
        const std::size_t n = std::min<std::size_t>(count, m_size - m_position);
        std::copy(m_data + m_position, m_data + m_position + n, buffer);
        m_position += n;
        return static_cast<int>(n);
    }
    bool StreamOut(const unsigned char*, unsigned int) override { return true; }
    void FlushInput() override {}

    // The next input byte, taken past the port; false when none is left.
    bool Take(unsigned char& byte) {
        if (m_position >= m_size)
            return false;
        byte = m_data[m_position++];
        return true;
    }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

class NoProgress : public CProgressIF {
public:
    void SetProgress(float fraction) override { m_fraction = fraction; }
    float GetProgress() override { return m_fraction; }

private:
    float m_fraction = 0;
};

constexpr unsigned int kImageSize = 300;

void RunCommand(CCommProtocol& protocol, unsigned char selector) {
    std::array<unsigned char, 1024> buffer{};
    const std::array<unsigned char, kImageSize> image{};
    std::istringstream stream(std::string(kImageSize, '\x5A'));
    unsigned char major = 0;
    unsigned char minor = 0;
    QString text;
    switch (selector % 22) {
    case 0:
        protocol.ReadProtocolVersion(major);
        break;
    case 1: {
        unsigned char payload[kModuleInfoPayloadLength] = {};
        if (protocol.ReadModuleInfo(payload) == kOK) {
            CModuleType module;
            module.StreamIn(payload, kModuleInfoPayloadLength);
        }
        break;
    }
    case 2: {
        ModuleTypeID type = kModuleUnknown;
        protocol.ReadModuleTypeID(type);
        break;
    }
    case 3:
        protocol.ReadFPGAFirmwareRevision(kInterfaceNone, 1, 0x0100, major, minor);
        break;
    case 4:
        protocol.ReadLUTFirmwareRevision(kInterfaceNone, 1, 2, 0x00010000, major, minor);
        break;
    case 5:
        protocol.ReadConfigData(0, 0, buffer.data(), 42);
        break;
    case 6:
        protocol.ReadReleaseVersion(major, minor);
        break;
    case 7:
        protocol.ReadModuleName8(text);
        break;
    case 8:
        protocol.ReadModuleName16(text);
        break;
    case 9:
        protocol.ReadBoardAssemblyID(text);
        break;
    case 10:
        protocol.ReadSerialID(text);
        break;
    case 11:
        protocol.ReadConfigParameter(0, 0, 4, buffer.data(), 16);
        break;
    case 12:
        protocol.ReadDeviceData(kInterfaceNone, 1, 0x1000, buffer.data(), kImageSize);
        break;
    case 13:
        protocol.ReadDeviceDataImmediate(kInterfaceNone, 1, 0x20, buffer.data(), 255);
        break;
    case 14:
        protocol.RequestData(buffer.data(), kImageSize, 64);
        break;
    case 15:
        protocol.WriteConfigData(0, 0, image.data(), 42);
        break;
    case 16:
        protocol.SendData(image.data(), kImageSize, 64);
        break;
    case 17:
        protocol.FPGAFirmwareUpdate(kInterfaceNone, 1, 0, stream, kImageSize, 0);
        break;
    case 18:
        protocol.LUTFirmwareUpdate(kInterfaceNone, 1, 2, 0x10, 0x20000, stream, kImageSize);
        break;
    case 19:
        protocol.CNCAppFirmwareUpdate(stream, kImageSize);
        break;
    case 20:
        protocol.WriteDeviceData(kInterfaceNone, 1, 0x1000, image.data(), kImageSize);
        break;
    default:
        protocol.WriteDeviceDataImmediate(kInterfaceNone, 1, 0x20, image.data(), 8);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder(); // quiets the log
    InputPort port(data, size);
    NoProgress progress;
    CCommProtocol protocol(port, progress);
    unsigned char selector = 0;
    while (port.Take(selector))
        RunCommand(protocol, selector);
    return 0;
}
