// The simulated converter answers hand-made requests byte for byte, with faults and pacing.
#include "build_paths.h"
#include "sim_converter.h"
#include "sim_settings_json.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

// The host end: the slave opened raw with plain POSIX calls.
class Port {
public:
    explicit Port(const QString& path) {
        m_fd = open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        termios tio{};
        if (m_fd >= 0 && tcgetattr(m_fd, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(m_fd, TCSANOW, &tio);
        }
    }
    ~Port() {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    bool send(const QByteArray& bytes) {
        return write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Up to `count` bytes, waiting at most `timeoutMs` for the whole of them.
    QByteArray read(int count, int timeoutMs = 2000) {
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (out.size() < count) {
            const qint64 left = timeoutMs - timer.elapsed();
            pollfd p{m_fd, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, int(left)) <= 0)
                break;
            char buf[512];
            const ssize_t n = ::read(m_fd, buf, size_t(std::min<int>(count - out.size(), 512)));
            if (n <= 0)
                break;
            out.append(buf, int(n));
        }
        return out;
    }
    // The poll events of a wait of at most `timeoutMs` for the line to take a write or to go;
    // 0 when neither came.
    short writable(int timeoutMs) {
        pollfd p{m_fd, POLLOUT, 0};
        return poll(&p, 1, timeoutMs) > 0 ? p.revents : 0;
    }
    // One exchange: the request, then the reply of the expected length.
    QByteArray exchange(const QByteArray& request, int replyLength) {
        send(request);
        return read(replyLength);
    }

private:
    int m_fd = -1;
};

SimSettings baseSettings() {
    SimSettings s;
    s.identity.moduleType = 0x05;
    s.identity.bootVersion = {1, 2};
    s.identity.appVersion = {3, 4};
    s.identity.statusFlag = true;
    s.identity.running = kSimApplication;
    s.identity.serial = QByteArray(8, '\xFF'); // never written
    s.identity.boardAssembly = "B-1234567";
    s.identity.name = "Studio A long na";
    s.identity.release = {2, 7};
    s.packetSize = 64;
    SimFpga fpga;
    fpga.iface = 2;
    fpga.deviceId = 0x10;
    fpga.versionAddress = 0x0010;
    fpga.imageIface = 1;
    fpga.imageDeviceId = 0;
    fpga.imageStartAddress = 0x00020000;
    fpga.version = {1, 2};
    fpga.versionAfterWrite = SimVersion{1, 3};
    SimLut lut;
    lut.lutDeviceId = 1;
    lut.startAddress = 0x60000;
    lut.registerAddress = 0x80100;
    lut.version = {4, 0};
    lut.versionAfterWrite = SimVersion{4, 1};
    fpga.luts[0] = lut;
    s.fpgas[0] = fpga;
    QByteArray block(100, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i);
    s.configBlocks[{0, 0}] = block;
    return s;
}

QByteArray dataPacket(const QByteArray& data) {
    QByteArray p("\x88", 1);
    const int len = data.size() + 5;
    p.append(char(len >> 8)).append(char(len & 0xFF));
    p.append(char(data.size() >> 8)).append(char(data.size() & 0xFF));
    return p + data;
}

// The program's descriptors of the terminal at path, whose device node may be gone already.
int DescriptorsOf(const QString& path) {
    int count = 0;
    const QByteArray node = path.toLocal8Bit();
    for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System)) {
        char target[256] = {};
        const QByteArray link = QByteArray("/proc/self/fd/") + fd.toLatin1();
        const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
        const QByteArray named(target, n > 0 ? int(n) : 0);
        if (named == node || named == node + " (deleted)")
            ++count;
    }
    return count;
}

class TestConverterSim : public QObject {
    Q_OBJECT

    std::unique_ptr<SimConverter> m_sim;
    std::unique_ptr<Port> m_port;

private slots:
    void init() {
        m_sim = std::make_unique<SimConverter>(baseSettings());
        QVERIFY2(m_sim->start(), qPrintable(m_sim->errorString()));
        m_port = std::make_unique<Port>(m_sim->slavePath());
        QVERIFY(m_port->isOpen());
    }
    void cleanup() {
        m_port.reset();
        m_sim.reset();
    }

    void replies_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("protocol version") << hex("800003") << hex("C000050001");
        QTest::newRow("module information") << hex("810003") << hex("C10009000102030481");
        QTest::newRow("module type") << hex("830003") << hex("C300050005");
        QTest::newRow("release") << hex("950003") << hex("D50006000207");
        QTest::newRow("name 8") << hex("970003") << hex("D7000C00") + "Studio A";
        QTest::newRow("name 16") << hex("A30003") << hex("E3001400") + "Studio A long na";
        QTest::newRow("board assembly") << hex("990003") << hex("D9000D00") + "B-1234567";
        QTest::newRow("serial unset") << hex("9B0003") << hex("DB000C00FFFFFFFFFFFFFFFF");
        QTest::newRow("FPGA version") << hex("84000702100010") << hex("C40006000102");
        QTest::newRow("FPGA version, other address") << hex("84000702100011") << hex("C40004FA");
        QTest::newRow("LUT version at start + 1")
            << hex("A2000A02100000060001") << hex("E20006000400");
        QTest::newRow("LUT version at start") << hex("A2000A02100000060000") << hex("E20004FA");
        QTest::newRow("unknown command") << hex("900003") << hex("FF0004FF");
        QTest::newRow("wrong request length") << hex("80000400") << hex("C00004FD");
        QTest::newRow("peek 4") << hex("9E000A01000000010004") << hex("DE00090004A0A1A2A3");
        QTest::newRow("peek 0") << hex("9E000A01000000010000") << hex("DE00050000");
        QTest::newRow("poke") << hex("9D000E0100000002000401020304") << hex("DD000400");
        QTest::newRow("poke, count beyond data")
            << hex("9D000F010000000200040102030405") << hex("DD0004FD");
        QTest::newRow("write configuration header")
            << hex("820012010002021000000300200101000004") << hex("C2000400");
        QTest::newRow("reset") << hex("A00003") << hex("E0000400");
        QTest::newRow("read unknown block") << hex("8C000700050064") << hex("CC0004FC");
        QTest::newRow("read block, wrong count") << hex("8C000700000063") << hex("CC0004FD");
        QTest::newRow("data request without transfer") << hex("8900050040") << hex("C90004FD");
        QTest::newRow("end of transfer without transfer") << hex("8A0003") << hex("CA000400");
        QTest::newRow("FPGA image, unknown location")
            << hex("87000D01000002000100000064") << hex("C70004FA");
    }
    void replies() {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        QByteArray image;
        for (int i = 0; i < 256; ++i)
            image.append(char(0xA0 + i));
        m_sim->setRegisters(1, 0, 0x100, image); // a whole status image
        QCOMPARE(m_port->exchange(request, reply.size()).toHex(), reply.toHex());
        QCOMPARE(m_port->read(1, 50), QByteArray()); // nothing after the reply
    }

    void identityWrites_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("name 8") << hex("98000B") + "Camera 1" << hex("D8000400") << "name"
                                << QByteArray("Camera 1");
        QTest::newRow("name 16") << hex("980013") + QByteArray("Cam\0\0\0\0\0\0\0\0\0\0\0\0\0", 16)
                                 << hex("D8000400") << "name"
                                 << QByteArray("Cam\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);
        QTest::newRow("name, other length") << hex("98000C") + "Camera 1!" << hex("D80004FD")
                                            << "name" << QByteArray("Studio A long na");
        QTest::newRow("board assembly")
            << hex("9A000C") + "ASM-00042" << hex("DA000400") << "board" << QByteArray("ASM-00042");
        QTest::newRow("serial") << hex("9C000B") + "SN000123" << hex("DC000400") << "serial"
                                << QByteArray("SN000123");
        QTest::newRow("release") << hex("9600050309") << hex("D6000400") << "release"
                                 << hex("0309");
        QTest::newRow("module type") << hex("9F00041B") << hex("DF000400") << "type" << hex("1B");
    }
    void identityWrites() {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        QFETCH(QString, field);
        QFETCH(QByteArray, stored);
        QCOMPARE(m_port->exchange(request, reply.size()).toHex(), reply.toHex());
        const SimIdentity id = m_sim->identity();
        const QMap<QString, QByteArray> fields{
            {"name", id.name},
            {"board", id.boardAssembly},
            {"serial", id.serial},
            {"release", QByteArray(1, char(id.release.major)) + char(id.release.minor)},
            {"type", QByteArray(1, char(id.moduleType))}};
        QCOMPARE(fields.value(field).toHex(), stored.toHex());
    }

    // A 100-byte block in packets of 64: read as 64 + 36, then written back changed.
    void configBlockReadWrite() {
        const QByteArray block = baseSettings().configBlocks[{0, 0}];
        QCOMPARE(m_port->exchange(hex("8C000700000064"), 6).toHex(), QByteArray("cc0006000040"));
        QCOMPARE(m_port->exchange(hex("8900050064"), 70),
                 hex("C9004600") + hex("0040") + block.left(64));
        QCOMPARE(m_port->exchange(hex("8900050024"), 42),
                 hex("C9002A00") + hex("0024") + block.mid(64));
        QCOMPARE(m_port->exchange(hex("8A0003"), 4).toHex(), QByteArray("ca000400"));

        QByteArray changed = block;
        changed[0] = '\x55';
        changed[99] = '\x66';
        QCOMPARE(m_port->exchange(hex("8B000700000064"), 6).toHex(), QByteArray("cb0006000040"));
        QCOMPARE(m_port->exchange(dataPacket(changed.left(64)), 4).toHex(), QByteArray("c8000400"));
        QCOMPARE(m_sim->configBlock(0, 0), block); // stored only when the transfer closes
        QCOMPARE(m_port->exchange(dataPacket(changed.mid(64)), 4).toHex(), QByteArray("c8000400"));
        QCOMPARE(m_port->exchange(hex("8A0003"), 4).toHex(), QByteArray("ca000400"));
        QCOMPARE(m_sim->configBlock(0, 0), changed);
        QCOMPARE(m_sim->requests().size(), 8);
    }

    void configBlockWriteRejected_data() {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QByteArray>("packetReply");
        QTest::addColumn<QByteArray>("closeReply");
        QTest::newRow("packet above packet size")
            << dataPacket(QByteArray(65, 'x')) << hex("C80004FD") << hex("CA0004FD");
        QTest::newRow("transfer closed early")
            << dataPacket(QByteArray(64, 'x')) << hex("C8000400") << hex("CA0004FD");
        QTest::newRow("length field and count disagree")
            << hex("8800080005") + "abc" << hex("C80004FD") << hex("CA0004FD");
    }
    void configBlockWriteRejected() {
        QFETCH(QByteArray, packet);
        QFETCH(QByteArray, packetReply);
        QFETCH(QByteArray, closeReply);
        const QByteArray block = m_sim->configBlock(0, 0);
        QCOMPARE(m_port->exchange(hex("8B000700000064"), 6).toHex(), QByteArray("cb0006000040"));
        QCOMPARE(m_port->exchange(packet, packetReply.size()).toHex(), packetReply.toHex());
        QCOMPARE(m_port->exchange(hex("8A0003"), 4).toHex(), closeReply.toHex());
        QCOMPARE(m_sim->configBlock(0, 0), block);
    }

    void pokeThenPeek() {
        QCOMPARE(m_port->exchange(hex("9D000E0312345678FF0411223344"), 4).toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_sim->registers(3, 0x12, 0x345678FF, 4), hex("11223344")); // crosses 0x...FF
        QCOMPARE(m_port->exchange(hex("9E000A03123456790002"), 7).toHex(),
                 QByteArray("de000700022233"));
        // Bytes a test stores across 0x1000, where the stored registers change page, are peeked
        // as stored; the registers either side read 0.
        m_sim->setRegisters(3, 0x12, 0xFFE, hex("A1B2C3D4"));
        QCOMPARE(m_port->exchange(hex("9E000A031200000FFD06"), 11).toHex(),
                 QByteArray("de000b000600a1b2c3d400"));
    }

    // A banked window serves the bank its selector register chooses: registers 28 to 30 after
    // register 9 (SPI Control, device 0) is written; the registers around it are plain.
    void bankedWindow_data() {
        QTest::addColumn<QByteArray>("select"); // the immediate write of register 9
        QTest::addColumn<QByteArray>("served"); // registers 27 to 31
        QTest::newRow("bank 0") << hex("9D000B0100000000090100") << hex("aa0186a0bb");
        QTest::newRow("bank 3") << hex("9D000B0100000000090103") << hex("aa0061a8bb");
        QTest::newRow("short bank: zeros after it")
            << hex("9D000B0100000000090101") << hex("aa050000bb");
        QTest::newRow("unknown selector: zeros")
            << hex("9D000B0100000000090107") << hex("aa000000bb");
    }
    void bankedWindow() {
        QFETCH(QByteArray, select);
        QFETCH(QByteArray, served);
        m_sim->modify([](SimSettings& s) {
            SimBankedWindow w;
            w.iface = 1;
            w.selector = 9;
            w.window = 28;
            w.width = 3;
            w.banks = {{0, hex("0186a0")}, {1, hex("05")}, {3, hex("0061a8")}};
            s.bankedWindows.push_back(w);
            s.registers[SimRegKey(1, 0, 27)] = 0xAA;
            s.registers[SimRegKey(1, 0, 28)] = 0x77; // covered by the window
            s.registers[SimRegKey(1, 0, 31)] = 0xBB;
        });
        QCOMPARE(m_port->exchange(select, 4).toHex(), QByteArray("dd000400"));
        QCOMPARE(m_port->exchange(hex("9E000A01000000001B05"), 10).toHex(),
                 (hex("DE000A0005") + served).toHex());
        // Another device's registers at the same addresses are not in the window.
        QCOMPARE(m_sim->registers(1, 1, 28, 3), hex("000000"));
    }

    // Write reactions from the settings file: an erase command fills its range (here across
    // 0x60000, where the stored registers change page); a handshake register takes a bit once
    // its ready bits are on and keeps its value.
    void writeReactions() {
        SimSettings settings;
        QString error;
        QVERIFY2(simSettingsFromJson(R"({"writeReactions": [
            {"interface": 1, "address": "0xA0100", "value": "0x81",
             "fillStart": "0x5FFFE", "fillLength": 4},
            {"interface": 1, "address": "0x25", "value": "0x80", "requireBits": "0x05",
             "setBits": "0x10", "store": false},
            {"interface": 1, "address": "0x25", "value": 0, "store": false}]})",
                                     settings, &error),
                 qPrintable(error));
        QCOMPARE(int(settings.writeReactions.size()), 3);
        QCOMPARE(int(settings.writeReactions[0].fillByte), 0xFF);
        settings.registers[SimRegKey(1, 0, 0x5FFFD)] = 0x34;
        settings.registers[SimRegKey(1, 0, 0x60002)] = 0x12;
        m_sim->modify([&](SimSettings& s) {
            s.writeReactions = settings.writeReactions;
            s.registers = settings.registers;
        });
        // The erase: 5FFFE to 60001 read FF, the registers either side stay.
        QCOMPARE(m_port->exchange(hex("9D000B0100000A01000181"), 4).toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_sim->registers(1, 0, 0x5FFFD, 6), hex("34FFFFFFFF12"));
        // The pulse before the ready bits: nothing comes on and nothing is stored.
        QCOMPARE(m_port
                     ->exchange(hex("9D000B01000000002501"
                                    "80"),
                                4)
                     .toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_sim->registers(1, 0, 0x25, 1), hex("00"));
        m_sim->setRegisters(1, 0, 0x25, hex("05"));
        QCOMPARE(m_port
                     ->exchange(hex("9D000B01000000002501"
                                    "80"),
                                4)
                     .toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_port
                     ->exchange(hex("9D000B01000000002501"
                                    "00"),
                                4)
                     .toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_sim->registers(1, 0, 0x25, 1), hex("15"));
        // A value no reaction names is stored as usual.
        QCOMPARE(m_port
                     ->exchange(hex("9D000B01000000002501"
                                    "07"),
                                4)
                     .toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_sim->registers(1, 0, 0x25, 1), hex("07"));
    }

    // A flag worked out from the registers (from the settings file): register 20 bit 6 reads 1
    // while register 40 bit 7 is set and registers 10 to 12 equal 30 to 32, register 11 only in
    // bits 2-0; its other bits read as written, and what was written to bit 6 counts for
    // nothing.
    void computedFlag_data() {
        QTest::addColumn<QByteArray>("written20");
        QTest::addColumn<QByteArray>("connected40");
        QTest::addColumn<QByteArray>("live30");
        QTest::addColumn<QByteArray>("read20");
        QTest::newRow("alike") << hex("06") << hex("80") << hex("A103B2") << hex("46");
        QTest::newRow("alike, bit 6 written clear beside others")
            << hex("86") << hex("81") << hex("A103B2") << hex("C6");
        QTest::newRow("unmasked bits of the masked byte differ")
            << hex("06") << hex("80") << hex("A1FBB2") << hex("46");
        QTest::newRow("a masked bit differs")
            << hex("46") << hex("80") << hex("A107B2") << hex("06");
        QTest::newRow("the first byte differs")
            << hex("46") << hex("80") << hex("A003B2") << hex("06");
        QTest::newRow("the last byte differs")
            << hex("46") << hex("80") << hex("A103B3") << hex("06");
        QTest::newRow("nothing connected") << hex("46") << hex("7F") << hex("A103B2") << hex("06");
    }
    void computedFlag() {
        QFETCH(QByteArray, written20);
        QFETCH(QByteArray, connected40);
        QFETCH(QByteArray, live30);
        QFETCH(QByteArray, read20);
        SimSettings settings;
        QString error;
        QVERIFY2(simSettingsFromJson(R"({"computedFlags": [
            {"interface": 1, "flag": 20, "flagBit": "0x40", "connected": 40,
             "connectedBit": "0x80", "stored": 10, "live": 30, "masks": "FF07FF"}]})",
                                     settings, &error),
                 qPrintable(error));
        m_sim->modify([&](SimSettings& s) { s.computedFlags = settings.computedFlags; });
        m_sim->setRegisters(1, 0, 10, hex("A1FBB2"));
        m_sim->setRegisters(1, 0, 30, live30);
        m_sim->setRegisters(1, 0, 40, connected40);
        QCOMPARE(m_port->exchange(hex("9D000B01000000001401") + written20, 4).toHex(),
                 QByteArray("dd000400"));
        QCOMPARE(m_port->exchange(hex("9E000A01000000001401"), 6).toHex(),
                 (hex("DE00060001") + read20).toHex());
        QCOMPARE(m_sim->registers(1, 0, 20, 1).toHex(), read20.toHex());
        // Another device's register 20 is a plain one.
        m_sim->setRegisters(1, 1, 20, written20);
        QCOMPARE(m_sim->registers(1, 1, 20, 1).toHex(), written20.toHex());
    }

    // An FPGA image in packets larger than the module's size, then a LUT image; each installs
    // the version the test chose.
    void imageTransfers() {
        QByteArray image(100, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 7);
        QCOMPARE(m_port->exchange(hex("87000D01000002000000000064"), 6).toHex(),
                 QByteArray("c70006000040"));
        QCOMPARE(m_port->exchange(dataPacket(image), 4).toHex(), QByteArray("c8000400"));
        QCOMPARE(m_port->exchange(hex("84000702100010"), 6).toHex(), QByteArray("c40006000102"));
        QCOMPARE(m_port->exchange(hex("8A0003"), 4).toHex(), QByteArray("ca000400"));
        QCOMPARE(m_port->exchange(hex("84000702100010"), 6).toHex(), QByteArray("c40006000103"));

        // 0xA1: interface, device, LUT device, LUT start 0x60000, size, register 0x80100.
        QCOMPARE(m_port->exchange(hex("A10012021001000600000000000300080100"), 6).toHex(),
                 QByteArray("e10006000040"));
        QCOMPARE(m_port->exchange(dataPacket("abc"), 4).toHex(), QByteArray("c8000400"));
        QCOMPARE(m_port->exchange(hex("8A0003"), 4).toHex(), QByteArray("ca000400"));
        QCOMPARE(m_port->exchange(hex("A2000A02100000060001"), 6).toHex(),
                 QByteArray("e20006000401"));

        const QVector<SimImage> images = m_sim->takeImages();
        QCOMPARE(images.size(), 2);
        QCOMPARE(images[0].command, quint8(0x87));
        QCOMPARE(images[0].data, image);
        QCOMPARE(images[1].command, quint8(0xA1));
        QCOMPARE(images[1].data, QByteArray("abc"));
    }

    // A control-application write, then a reboot (at the reset, or by itself right after the
    // write): silent while it reboots, then another module (new versions and serial) answers.
    // The reboot lasts until the test ends it, once the request sent meanwhile has been dropped;
    // the module information after it is the first reply the port reads.
    void rebootAfterApplicationWrite_data() {
        QTest::addColumn<bool>("byItself");
        QTest::newRow("at the reset") << false;
        QTest::newRow("right after the write") << true;
    }
    void rebootAfterApplicationWrite() {
        QFETCH(bool, byItself);
        SimIdentity after = m_sim->identity();
        after.serial = "OTHER001";
        after.bootVersion = {1, 9};
        m_sim->modify([&](SimSettings& s) {
            s.appVersionAfterWrite = SimVersion{3, 5};
            s.rebootUntilEnded = true;
            s.rebootAfterAppWrite = byItself;
            s.identityAfterReboot = after;
        });
        QCOMPARE(m_port->exchange(hex("8600050003"), 6).toHex(), QByteArray("c60006000040"));
        QCOMPARE(m_port->exchange(dataPacket("xyz"), 4).toHex(), QByteArray("c8000400"));
        QCOMPARE(m_port->exchange(hex("8A0003"), 4).toHex(), QByteArray("ca000400"));
        if (!byItself) {
            QCOMPARE(m_port->exchange(hex("810003"), 9).toHex(), QByteArray("c10009000102030481"));
            QCOMPARE(m_port->exchange(hex("A00003"), 4).toHex(), QByteArray("e0000400"));
        }
        QVERIFY(m_port->send(hex("800003"))); // rebooting: no answer
        const auto dropped = [this] {
            const QVector<SimEvent> record = m_sim->record();
            return std::any_of(record.begin(), record.end(), [](const SimEvent& e) {
                return e.kind == SimEvent::Dropped && e.bytes == hex("800003");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(dropped(), 10000);
        QCOMPARE(m_sim->identity().serial, QByteArray(8, '\xFF'));
        m_sim->endReboot();
        // The reboot is over once the converter has taken its new identity.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->identity().serial, QByteArray("OTHER001"), 10000);
        QCOMPARE(m_port->exchange(hex("810003"), 9).toHex(), QByteArray("c10009000109030581"));
        QCOMPARE(m_port->exchange(hex("9B0003"), 12), hex("DB000C00") + "OTHER001");
        QCOMPARE(m_sim->rebootCount(), 1);
        QCOMPARE(m_sim->takeImages().value(0).data, QByteArray("xyz"));
    }

    void faults_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("reply");
        const int any = -1;
        QTest::newRow("two not-done-yet") << int(SimFaultKind::NotDoneYet) << any << 2
                                          << QByteArray() << hex("C0000402C0000402C000050001");
        QTest::newRow("not-done-yet with payload") << int(SimFaultKind::NotDoneYet) << 0x80 << 1
                                                   << hex("ABCD") << hex("C0000602ABCDC000050001");
        QTest::newRow("silence") << int(SimFaultKind::Silence) << 0x80 << 0 << QByteArray()
                                 << QByteArray();
        QTest::newRow("wrong response code")
            << int(SimFaultKind::WrongResponse) << any << 0 << QByteArray() << hex("C100050001");
        QTest::newRow("chosen response code")
            << int(SimFaultKind::WrongResponse) << any << 0xC9 << QByteArray() << hex("C900050001");
        QTest::newRow("short reply")
            << int(SimFaultKind::ShortReply) << any << -1 << QByteArray() << hex("C0000500");
        QTest::newRow("header cut")
            << int(SimFaultKind::ShortReply) << any << 3 << QByteArray() << hex("C00005");
        QTest::newRow("forced status")
            << int(SimFaultKind::Status) << any << 0xF8 << QByteArray() << hex("C00004F8");
        QTest::newRow("unknown command")
            << int(SimFaultKind::UnknownCommand) << 0x80 << 0 << QByteArray() << hex("FF0004FF");
        QTest::newRow("raw bytes") << int(SimFaultKind::RawReply) << 0x80 << 0
                                   << QByteArray("\r\nERROR\r\n") << QByteArray("\r\nERROR\r\n");
        QTest::newRow("other command's fault")
            << int(SimFaultKind::Status) << 0x81 << 0xFE << QByteArray() << hex("C000050001");
    }
    // Each fault changes the reply to one request; the next one is answered normally.
    void faults() {
        QFETCH(int, kind);
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, reply);
        SimFault fault;
        fault.kind = SimFaultKind(kind);
        fault.command = command;
        fault.value = value;
        fault.payload = payload;
        m_sim->addFault(fault);
        m_port->send(hex("800003"));
        // The fault's whole reply (none for silence), once the converter has taken the request,
        // however long it takes; a byte more would come ahead of the next request's reply.
        QVERIFY(m_sim->waitForRequest(0x80, 10000));
        QCOMPARE(m_port->read(reply.size(), 10000).toHex(), reply.toHex());
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
        QVERIFY(m_sim->waitForRequests(2, 10000));
    }

    // A fault for the next two requests, whatever their command: neither is answered then.
    // Silence drops them; held replies go out, in the order of their requests, ahead of the
    // reply to the first request the fault no longer holds.
    void faultForNextRequests_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("replies"); // to the third request, 83 00 03
        QTest::newRow("silence") << int(SimFaultKind::Silence) << hex("C300050005");
        QTest::newRow("held: the backlog first")
            << int(SimFaultKind::Held) << hex("C10009000102030481C000050001C300050005");
    }
    void faultForNextRequests() {
        QFETCH(int, kind);
        QFETCH(QByteArray, replies);
        SimFault fault;
        fault.kind = SimFaultKind(kind);
        fault.count = 2;
        m_sim->addFault(fault);
        m_port->send(hex("810003"));
        QVERIFY(m_sim->waitForRequests(1, 10000));
        m_port->send(hex("800003"));
        QVERIFY(m_sim->waitForRequests(2, 10000));
        QCOMPARE(m_port->exchange(hex("830003"), replies.size()).toHex(), replies.toHex());
        QVERIFY(m_sim->settings().faults.empty());
        // Nothing went before the third request.
        const QVector<SimEvent> record = m_sim->record();
        QVERIFY(record.size() > 3);
        for (int i = 0; i < record.size(); ++i)
            QCOMPARE(record[i].kind, i < 3 ? SimEvent::Request : SimEvent::Reply);
    }

    // A delayed reply is the real one, written no sooner than the delay after the request.
    void delayedReply() {
        SimFault fault;
        fault.kind = SimFaultKind::Delay;
        fault.command = 0x80;
        fault.value = 300;
        m_sim->addFault(fault);
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
        const QVector<SimEvent> record = m_sim->takeRecord();
        QCOMPARE(record.size(), 2);
        QCOMPARE(record[0].kind, SimEvent::Request);
        QCOMPARE(record[1].kind, SimEvent::Reply);
        QVERIFY(record[1].timeNs - record[0].timeNs >= 300 * 1000000LL);
        // Served once: the next request is answered as usual.
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
        QVERIFY(m_sim->settings().faults.empty());
    }

    // A gated reply waits, however long, until the gate opens; then the real one goes.
    void gatedReply() {
        SimFault fault;
        fault.kind = SimFaultKind::Gated;
        fault.command = 0x80;
        m_sim->addFault(fault);
        m_port->send(hex("800003"));
        QVERIFY(m_sim->waitForRequest(0x80, 10000));
        const qint64 opened = m_sim->clockNs();
        m_sim->openGate();
        QCOMPARE(m_port->read(5, 10000).toHex(), QByteArray("c000050001"));
        QVERIFY(m_sim->settings().faults.empty());
        // The reply went once the gate was open, not before.
        const QVector<SimEvent> record = m_sim->record();
        QCOMPARE(record.size(), 2);
        QCOMPARE(record[1].kind, SimEvent::Reply);
        QVERIFY(record[1].timeNs >= opened);
    }

    // A converter still booting answers not done yet until the gate opens, however many replies
    // that takes, then the real reply; the next request is answered at once. Every not-done-yet
    // reply written is counted, whatever the record holds since.
    void notDoneYetUntilGateOpens() {
        SimFault fault;
        fault.kind = SimFaultKind::NotDoneYet;
        fault.command = 0x80;
        fault.value = -1;
        m_sim->addFault(fault);
        m_port->send(hex("800003"));
        const QByteArray busy = hex("C0000402");
        constexpr int kRead = 50;
        QCOMPARE(m_port->read(kRead * busy.size(), 10000).toHex(), busy.repeated(kRead).toHex());
        m_sim->clearRecord();
        m_sim->openGate();
        QVERIFY(m_sim->waitForRequests(1, 10000));
        // The replies written since those read, as counted: exactly those left on the line.
        const int more = m_sim->notDoneYetCount() - kRead;
        QVERIFY(more >= 0);
        QCOMPARE(m_port->read(more * busy.size() + 5, 10000).toHex(),
                 (busy.repeated(more) + hex("C000050001")).toHex());
        QVERIFY(m_sim->replies().size() - 1 <= more);
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
        QCOMPARE(m_sim->notDoneYetCount(), kRead + more);
        QVERIFY(m_sim->settings().faults.empty());
    }

    // The line goes after the reply: the reply is read whole, however long the host takes to
    // read it, the line goes once it has been read, the next request cannot be written, and the
    // simulator sees no more requests.
    void hangupAfterReply() {
        SimFault fault;
        fault.kind = SimFaultKind::Hangup;
        fault.command = 0x83;
        m_sim->addFault(fault);
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
        QCOMPARE(m_port->exchange(hex("830003"), 5).toHex(), QByteArray("c300050005"));
        QVERIFY(m_port->writable(10000) & (POLLHUP | POLLERR));
        QVERIFY(!m_port->send(hex("800003")));
        QCOMPARE(m_sim->requests().size(), 2);
    }

    // The record holds requests and replies in order, with time stamps that never go back.
    void recordOrder() {
        SimFault busy;
        busy.kind = SimFaultKind::NotDoneYet;
        busy.value = 1;
        m_sim->addFault(busy);
        m_port->exchange(hex("800003"), 9);
        // A reply that has been read is in the record already.
        QCOMPARE(m_sim->record().size(), 3);
        m_port->exchange(hex("830003"), 5);
        QVERIFY(m_sim->waitForRequests(2, 1000));
        const QVector<SimEvent> record = m_sim->takeRecord();
        QCOMPARE(record.size(), 5);
        const QVector<SimEvent::Kind> kinds{SimEvent::Request, SimEvent::Reply, SimEvent::Reply,
                                            SimEvent::Request, SimEvent::Reply};
        for (int i = 0; i < record.size(); ++i) {
            QCOMPARE(record[i].kind, kinds[i]);
            if (i)
                QVERIFY(record[i].timeNs >= record[i - 1].timeNs);
        }
        QCOMPARE(record[0].bytes, hex("800003"));
        QCOMPARE(record[1].bytes, hex("C0000402"));
        QCOMPARE(record[4].bytes, hex("C300050005"));
        QVERIFY(m_sim->record().isEmpty());
        QVERIFY(!m_sim->waitForRequests(1, 50));
    }

    void stalePartialRequestIsDropped() {
        m_sim->modify([](SimSettings& s) { s.staleRequestMs = 100; });
        m_port->send(hex("8000"));
        // The partial request has gone stale once the converter has dropped it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim->record().isEmpty(), 10000);
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
        const QVector<SimEvent> record = m_sim->record();
        QCOMPARE(record.first().kind, SimEvent::Dropped);
        QCOMPARE(record.first().bytes, hex("8000"));
    }

    // The host closes and opens the port again; the simulator goes on answering.
    void hostReopens() {
        m_port.reset();
        m_sim->releaseExclusiveUse();
        m_port = std::make_unique<Port>(m_sim->slavePath());
        QVERIFY(m_port->isOpen());
        QCOMPARE(m_port->exchange(hex("800003"), 5).toHex(), QByteArray("c000050001"));
    }

    void addedHandler() {
        m_sim->setHandler(0x90, [](const QByteArray& request, SimContext& ctx) {
            SimReply r;
            r.payload = request.mid(3) + char(ctx.settings.identity.moduleType);
            return r;
        });
        QCOMPARE(m_port->exchange(hex("9000047E"), 6).toHex(), QByteArray("d00006007e05"));
    }

    // With pacing, a 10-byte peek and its 260-byte reply take their wire time, 270 byte times.
    void pacing() {
        m_sim->setPacing(true);
        QElapsedTimer timer;
        timer.start();
        const QByteArray reply = m_port->exchange(hex("9E000A010000000000FF"), 260);
        const qint64 elapsedNs = timer.nsecsElapsed();
        QCOMPARE(reply.size(), 260);
        QVERIFY2(elapsedNs >= 270 * SimConverter::kByteTimeNs,
                 qPrintable(QString::number(elapsedNs)));
        QVERIFY(elapsedNs < 2000000000LL);
    }

    void qyrsimPrintsSlavePathFirst() {
        cleanup();
        QProcess sim;
        sim.start(BuildPath("tools/converter_sim/qyrsim"),
                  {"--type", "7", "--serial", "SIM00001", "--app-version", "0.41"});
        QVERIFY(sim.waitForStarted());
        QVERIFY(sim.waitForReadyRead(5000));
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(path.startsWith("/dev/"), qPrintable(path));
        {
            Port port(path);
            QVERIFY(port.isOpen());
            QCOMPARE(port.exchange(hex("830003"), 5).toHex(), QByteArray("c300050007"));
            QCOMPARE(port.exchange(hex("810003"), 9).toHex(), QByteArray("c10009000100002901"));
            QCOMPARE(port.exchange(hex("9B0003"), 12), hex("DB000C00") + "SIM00001");
        }
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
    }

    // A stopped simulator's terminal stays this program's: its device node is gone, and a
    // simulator another program starts then gets another number. So a path a test gave its
    // window reaches that test's simulator or nothing, however the system numbers terminals.
    void stoppedTerminalGoesToNoOtherProgram() {
        const QString path = m_sim->slavePath();
        cleanup();
        QVERIFY(!QFile::exists(path));
        QProcess other;
        other.start(BuildPath("tools/converter_sim/qyrsim"), {"--type", "7"});
        QVERIFY(other.waitForReadyRead(5000));
        const QString otherPath = QString::fromLocal8Bit(other.readLine()).trimmed();
        QVERIFY2(otherPath.startsWith("/dev/"), qPrintable(otherPath));
        QVERIFY2(otherPath != path, qPrintable(path));
        QVERIFY(!Port(path).isOpen());
        other.terminate();
        QVERIFY(other.waitForFinished(5000));
    }

    // A stopped simulator keeps its terminal until its owner, whom nothing names its path to
    // any more, gives it back: then the program holds no descriptor of it, and the system may
    // hand its number out again.
    void releasedTerminalGoesBack() {
        const QString path = m_sim->slavePath();
        m_port.reset();
        m_sim->stop();
        QCOMPARE(DescriptorsOf(path), 1);
        m_sim->releaseTerminals();
        QCOMPARE(DescriptorsOf(path), 0);
    }

    // Numbers of the settings file: whole numbers within the field, as numbers or texts.
    void settingsNumbers_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("packetSize");
        QTest::newRow("number") << QByteArray(R"({"packetSize": 32})") << true << 32;
        QTest::newRow("hex text") << QByteArray(R"({"packetSize": "0x20"})") << true << 32;
        QTest::newRow("field's top") << QByteArray(R"({"packetSize": 65535})") << true << 65535;
        QTest::newRow("above the field") << QByteArray(R"({"packetSize": 65536})") << false << 64;
        QTest::newRow("beyond any integer") << QByteArray(R"({"packetSize": 1e30})") << false << 64;
        QTest::newRow("negative") << QByteArray(R"({"packetSize": -1})") << false << 64;
        QTest::newRow("fraction") << QByteArray(R"({"packetSize": 1.5})") << false << 64;
    }
    void settingsNumbers() {
        QFETCH(QByteArray, json);
        QFETCH(bool, accepted);
        QFETCH(int, packetSize);
        SimSettings settings;
        QString error;
        QCOMPARE(simSettingsFromJson(json, settings, &error), accepted);
        QCOMPARE(error.isEmpty(), accepted);
        QCOMPARE(int(settings.packetSize), packetSize); // a rejected file changes nothing
    }

    // The example settings shipped for trying the program without hardware stay readable.
    void exampleSettings_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<int>("blockLength");
        QTest::newRow("VOG-3G") << "vog.json" << 1 << 4;
        QTest::newRow("VOG-3D") << "vog3d.json" << 3 << 3;
        QTest::newRow("WEM2") << "wem2.json" << 2 << 4;
        QTest::newRow("WEM3") << "wem3.json" << 22 << 5;
        QTest::newRow("QUENNA") << "quenna.json" << 17 << 5;
        QTest::newRow("PYX-PLUS") << "pyx_plus.json" << 10 << 13;
        QTest::newRow("PYX-FIBR") << "pyx_fibr.json" << 26 << 13;
        QTest::newRow("JV-R-SDI") << "jv_r_sdi.json" << 20 << 13;
        QTest::newRow("QUM") << "qum.json" << 4 << 6;
        QTest::newRow("DOVRIN") << "dovrin.json" << 37 << 6;
        QTest::newRow("3G-QXA") << "3g_qxa.json" << 13 << 13;
        QTest::newRow("3G-QX") << "3g_qx.json" << 15 << 13;
        QTest::newRow("KV-3G-QX") << "kv3gqx.json" << 24 << 13;
        QTest::newRow("12G-QXA") << "12g_qxa.json" << 38 << 13;
        QTest::newRow("12G-QX") << "12g_qx.json" << 41 << 15;
        QTest::newRow("TYV-SDI") << "tyv_sdi.json" << 29 << 43;
        QTest::newRow("KAVELO") << "kavelo.json" << 12 << 32;
        QTest::newRow("TOVO") << "tovo.json" << 31 << 10;
        QTest::newRow("TOVOF") << "tovof.json" << 39 << 10;
        QTest::newRow("SARN") << "sarn.json" << 40 << 10;
    }
    void exampleSettings() {
        QFETCH(QString, file);
        QFETCH(int, moduleType);
        QFETCH(int, blockLength);
        QFile json(SourcePath("tools/converter_sim/examples/") + file);
        QVERIFY(json.open(QIODevice::ReadOnly));
        SimSettings settings;
        QString error;
        QVERIFY2(simSettingsFromJson(json.readAll(), settings, &error), qPrintable(error));
        QCOMPARE(int(settings.identity.moduleType), moduleType);
        QCOMPARE(int(settings.configBlocks.at({0, 0}).size()), blockLength);
    }

    // The region converters' examples tell that their input matches the stored format, and stop
    // telling it once the input is unplugged or its timing changes (its frame period's last
    // byte), the stored format's first byte changes, or a stored signal flag does.
    void exampleFormatMatch_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("connected"); // bit 7; the live timing follows it
        for (const auto& [file, connected] : {std::pair{"zun.json", 43},
                                              {"tyv_dp.json", 58},
                                              {"tyv_dvi.json", 58},
                                              {"tyv_hdmi.json", 58},
                                              {"tyv_sdi.json", 47}})
            QTest::newRow(file) << QString(file) << connected;
    }
    void exampleFormatMatch() {
        QFETCH(QString, file);
        QFETCH(int, connected);
        QFile json(SourcePath("tools/converter_sim/examples/") + file);
        QVERIFY(json.open(QIODevice::ReadOnly));
        SimSettings settings;
        QString error;
        QVERIFY2(simSettingsFromJson(json.readAll(), settings, &error), qPrintable(error));
        const quint32 live = quint32(connected) + 1;
        const auto matches = [&](const std::function<void(SimRegisters&)>& change) {
            SimSettings changed = settings;
            change(changed.registers);
            SimConverter sim(changed);
            return (quint8(sim.registers(1, 0, 20, 1)[0]) & 0x40) != 0;
        };
        QVERIFY(matches([](SimRegisters&) {}));
        QVERIFY(!matches([&](SimRegisters& r) { r[{1, 0, quint32(connected)}] &= 0x7F; }));
        QVERIFY(!matches([&](SimRegisters& r) { r[{1, 0, live + 12}] ^= 0x01; }));
        QVERIFY(!matches([](SimRegisters& r) { r[{1, 0, 26}] ^= 0x10; }));
        QVERIFY(!matches([](SimRegisters& r) { r[{1, 0, 35}] ^= 0x04; }));
        QVERIFY(matches([](SimRegisters& r) { r[{1, 0, 35}] ^= 0x08; }));
    }

    // Every example's name is shown whole: it fits the name field the program reads from a
    // converter of its application version (16 bytes above 0.39 and below 1.0, else 8).
    void exampleNamesFit_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(SourcePath("tools/converter_sim/examples"))
                                      .entryList({"*.json"}, QDir::Files, QDir::Name);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }
    void exampleNamesFit() {
        QFETCH(QString, file);
        QFile json(SourcePath("tools/converter_sim/examples/") + file);
        QVERIFY(json.open(QIODevice::ReadOnly));
        SimSettings settings;
        QString error;
        QVERIFY2(simSettingsFromJson(json.readAll(), settings, &error), qPrintable(error));
        const SimVersion app = settings.identity.appVersion;
        const int width = app.major == 0 && app.minor >= 40 && app.minor <= 99 ? 16 : 8;
        QVERIFY2(settings.identity.name.size() <= width, settings.identity.name.constData());
    }
};

QTEST_APPLESS_MAIN(TestConverterSim)

#include "test_converter_sim.moc"
