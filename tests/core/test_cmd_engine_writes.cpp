// Command engine against the simulated converter: identity writes, module type change,
// image transfers with progress, block writes through a model and register access.
#include "comm_protocol.h"
#include "engine_rig.h"
#include "link_read_clock.h"

#include <QtTest>

#include <atomic>
#include <sstream>
#include <thread>

namespace {

// A connected rig whose model is attached at FPGA 0, block 0 (16 bytes).
struct Connected {
    explicit Connected(const SimSettings& settings = StandardSimSettings())
        : rig(settings) {}
    // Gives false when the port does not open or Connect fails. The model is registered for
    // attachment before Connect, because the announcement comes during it. The records are cleared
    // last, so requests, events and progress seen by a test begin after the connection.
    bool connect() {
        if (!rig.open())
            return false;
        rig.attachOnAnnouncement();
        const bool ok = rig.engine->Connect(QString()) == CCmdEngine::kSuccess;
        rig.sim.clearRecord();
        rig.app->events.clear();
        rig.engine->progress.clear();
        return ok;
    }
    EngineRig rig;
};

// Byte i is i * 7 + 1 cut to 8 bits: 1, 8, 15, and at i = 37 the 260 wraps to 4. As 7 is odd, the
// pattern repeats only after 256 bytes, so neighbouring 64-byte packets differ and swapping them
// would show in the comparison.
std::string Image(int size) {
    std::string image(static_cast<size_t>(size), '\0');
    for (int i = 0; i < size; ++i)
        image[static_cast<size_t>(i)] = static_cast<char>(i * 7 + 1);
    return image;
}

// Takes the pointer as the module type hands it out; null gives "none", so a missing version fails
// a comparison with readable text instead of crashing.
QString VersionText(const CVersion* version) {
    return version
               ? QString("%1.%2").arg(version->GetMajorVersion()).arg(version->GetMinorVersion())
               : QString("none");
}

// The fractions rise from 0 to 1 without ever going back.
bool RisesToOne(const std::vector<float>& progress) {
    if (progress.empty() || progress.front() != 0.0f || progress.back() != 1.0f)
        return false;
    for (size_t i = 1; i < progress.size(); ++i)
        if (progress[i] < progress[i - 1])
            return false;
    return true;
}

} // namespace

// Every test builds its own rig, so faults, versions and stored blocks do not leak from one to the
// next. Most checks have two sides: the result the engine gives, and what the simulated module
// recorded or stored. An empty request list after a clearRecord proves that a call was refused
// before anything went out.
class TestCmdEngineWrites : public QObject {
    Q_OBJECT
private slots:
    void moduleNameWidth_data();
    void moduleNameWidth();
    void identityWrites();
    void setModuleType();
    void setModuleTypeReportsFirstFailure_data();
    void setModuleTypeReportsFirstFailure();
    void resetModule_data();
    void resetModule();
    void fpgaImage();
    void fpgaImageFailures_data();
    void fpgaImageFailures();
    void fpgaImageRefusedWithoutDescription();
    void lookupTableImage();
    void lookupTableRefused_data();
    void lookupTableRefused();
    void processorImages();
    void blockWrites();
    void blockWriteFailures();
    void blockWriteAnsweredLate_data();
    void blockWriteAnsweredLate();
    void commitAndRestore();
    void peekAndPoke();
    void registerFailures_data();
    void registerFailures();
};

// The rows sit on the edges of the range that uses the wide name: 0.39 is still 8 bytes, 0.40 and
// 0.99 are 16, and 0.100 is 8 again. An engine that has not connected knows no version and uses 8.
void TestCmdEngineWrites::moduleNameWidth_data() {
    QTest::addColumn<bool>("connect");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("width");
    QTest::newRow("fresh engine") << false << 0 << 0 << 8;
    QTest::newRow("0.39") << true << 0 << 39 << 8;
    QTest::newRow("0.40") << true << 0 << 40 << 16;
    QTest::newRow("0.99") << true << 0 << 99 << 16;
    QTest::newRow("0.100") << true << 0 << 100 << 8;
    QTest::newRow("1.0") << true << 1 << 0 << 8;
    QTest::newRow("2.3") << true << 2 << 3 << 8;
}

void TestCmdEngineWrites::moduleNameWidth() {
    QFETCH(bool, connect);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, width);
    EngineRig rig;
    // Set before Connect, because the engine picks the name width from what it learned while
    // connecting.
    rig.sim.setVersions({1, 0}, {static_cast<quint8>(major), static_cast<quint8>(minor)});
    QVERIFY(rig.open());
    if (connect)
        rig.engine->Connect(QString());
    rig.sim.clearRecord();

    QCOMPARE(rig.engine->SetModuleName("Studio A"), CCmdEngine::kSuccess);
    QString name;
    QCOMPARE(rig.engine->GetModuleName(name), CCmdEngine::kSuccess);
    QCOMPARE(name, QString("Studio A"));
    const QVector<QByteArray> requests = rig.sim.requests();
    QCOMPARE(requests.size(), 2);
    // A request starts with its code and a two-byte total length, so the name field is what
    // follows the first 3 bytes: 11 bytes in all for width 8, 19 for width 16. "Studio A" has
    // exactly 8 characters and fits both.
    QCOMPARE(requests[0].size(), 3 + width);
    QCOMPARE(Hex(requests[1]), QString(width == 16 ? "A3 00 03" : "97 00 03"));
}

// Goes through three states of the link in order: answering, silent and closed. The module pointer
// is taken once and read throughout, to compare the engine's copy of the identity with what the
// module holds.
void TestCmdEngineWrites::identityWrites() {
    Connected c;
    QVERIFY(c.connect());
    CCmdEngine& engine = *c.rig.engine;
    const CModuleType* module = engine.GetModuleType();

    QCOMPARE(engine.SetBoardAssemblyID("BA-77"), CCmdEngine::kSuccess);
    QCOMPARE(engine.SetSerialID("SN424242"), CCmdEngine::kSuccess);
    // The text is padded with zeros to the 9 bytes of the field; the explicit length keeps
    // QByteArray from stopping at the first zero.
    QCOMPARE(c.rig.sim.identity().boardAssembly, QByteArray("BA-77\0\0\0\0", 9));
    QString serial;
    QCOMPARE(engine.GetSerialID(serial), CCmdEngine::kSuccess);
    QCOMPARE(serial, QString("SN424242"));
    QCOMPARE(engine.SetReleaseVersion(1, 7), CCmdEngine::kSuccess);
    QCOMPARE(VersionText(module->GetReleaseVersion()), QString("1.7"));

    // Writes that fail: the setters still hold the new text, the release does not change.
    c.rig.sim.addFault(Fault(SimFaultKind::Silence, -1, 0, -1));
    // One fault covers every command from here until clearFaults, so each of the calls below times
    // out.
    QCOMPARE(engine.SetModuleName("Lost"), CCmdEngine::kModuleTimedOut);
    QCOMPARE(module->GetModuleName(), QString("Lost"));
    QCOMPARE(engine.SetSerialID("SN000009"), CCmdEngine::kModuleTimedOut);
    QCOMPARE(module->GetSerial(), QString("SN000009"));
    QCOMPARE(engine.SetBoardAssemblyID("BA-9"), CCmdEngine::kModuleTimedOut);
    QCOMPARE(module->GetBoardAssembly(), QString("BA-9"));
    QCOMPARE(engine.SetReleaseVersion(3, 3), CCmdEngine::kModuleTimedOut);
    QCOMPARE(VersionText(module->GetReleaseVersion()), QString("1.7"));
    QCOMPARE(engine.UpdateModuleName(), CCmdEngine::kModuleTimedOut);
    QCOMPARE(module->GetModuleName(), QString("Lost"));
    // A marker value: a failed read must leave the caller's string as it was.
    serial = "kept";
    QCOMPARE(engine.GetSerialID(serial), CCmdEngine::kModuleTimedOut);
    QCOMPARE(serial, QString("kept"));

    c.rig.sim.clearFaults();
    QCOMPARE(engine.UpdateModuleName(), CCmdEngine::kSuccess);
    // "Vog" is the module's own name, so the timed-out "Lost" was held only by the engine, and a
    // successful read replaces it.
    QCOMPARE(module->GetModuleName(), QString("Vog"));

    // On a closed port nothing can be written.
    engine.Disconnect();
    // With the port closed the failure is in writing, not in waiting for a reply, hence a
    // different result than the timeouts above.
    QCOMPARE(engine.SetSerialID("SN1"), CCmdEngine::kPortWriteFailed);
}

// Checks the whole chain that a type change sets off, by the order of the recorded requests, and
// then that the chain does not start at all while the boot loader runs.
void TestCmdEngineWrites::setModuleType() {
    Connected c;
    QVERIFY(c.connect());
    CCmdEngine& engine = *c.rig.engine;

    QCOMPARE(engine.SetModuleType(kModuleVog3G, CVersion(2, 0)), CCmdEngine::kSuccess);
    const QStringList requests = c.rig.requests();
    // Type, release, module information, configuration header (FPGA 0 of release 2.0 with
    // its block 0 at 3, 16 bytes), versions, then the new model's factory block.
    QCOMPARE(requests.mid(0, 4), (QStringList{"9F 00 04 01", "96 00 05 02 00", "81 00 03",
                                              "82 00 0D 01 00 01 01 00 00 00 03 00 10"}));
    // After the four requests compared in full come the version reads (0x84, and 0xA2 twice), then
    // a block write as announcement 0x8B, data 0x88 and end 0x8A. A 16-byte block needs just one
    // data packet.
    QCOMPARE(c.rig.codes().mid(4), (QList<int>{0x84, 0xA2, 0xA2, 0x8B, 0x88, 0x8A}));
    QCOMPARE(c.rig.app->events, QStringList{"type"});
    QCOMPARE(c.rig.sim.configBlock(0, 0), QByteArray(16, '\0'));
    QCOMPARE(VersionText(engine.GetModuleType()->GetReleaseVersion()), QString("2.0"));

    // The boot loader takes no module type.
    c.rig.sim.setRunning(kSimBootLoader);
    // The engine learns what is running while it connects, so the switch to the boot loader takes
    // effect only after closing, reopening and connecting again.
    c.rig.engine->Disconnect();
    QVERIFY(engine.GetSerialIF()->OpenSerialPort(engine.GetSerialIF()->GetSerialPortCount() - 1));
    engine.Connect(QString());
    // Drops the requests of the reconnection, so that the empty list below speaks for
    // SetModuleType alone.
    c.rig.sim.clearRecord();
    QCOMPARE(engine.SetModuleType(kModuleVog3G, CVersion(2, 0)),
             CCmdEngine::kApplicationNotRunning);
    QVERIFY(c.rig.sim.requests().isEmpty());
}

// Two failures end the chain before the configuration header: without the type write or the module
// information there is nothing to build on. After the others the remaining steps still run, so
// headerSent is true although the result is an error.
void TestCmdEngineWrites::setModuleTypeReportsFirstFailure_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("headerSent");
    QTest::newRow("type write") << 0x9F << int(SimFaultKind::UnknownCommand)
                                << int(CCmdEngine::kBadModuleResponse) << false;
    QTest::newRow("release write")
        << 0x96 << int(SimFaultKind::Silence) << int(CCmdEngine::kModuleTimedOut) << true;
    QTest::newRow("module information")
        << 0x81 << int(SimFaultKind::Silence) << int(CCmdEngine::kNoModuleInformation) << false;
    QTest::newRow("configuration header")
        << 0x82 << int(SimFaultKind::UnknownCommand) << int(CCmdEngine::kBadModuleResponse) << true;
    QTest::newRow("version read") << 0x84 << int(SimFaultKind::Silence)
                                  << int(CCmdEngine::kModuleTimedOut) << true;
    QTest::newRow("block write") << 0x8B << int(SimFaultKind::Silence)
                                 << int(CCmdEngine::kModuleTimedOut) << true;
}

// Failures after the type is written no longer vanish: the first one is the result, while
// the remaining steps still run.
void TestCmdEngineWrites::setModuleTypeReportsFirstFailure() {
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(bool, headerSent);
    Connected c;
    QVERIFY(c.connect());
    // The fault is tied to one command code, so the steps around it are answered normally and the
    // result can come only from that step.
    c.rig.sim.addFault(Fault(static_cast<SimFaultKind>(kind), command));
    QCOMPARE(static_cast<int>(c.rig.engine->SetModuleType(kModuleVog3G, CVersion(1, 0))), result);
    QCOMPARE(c.rig.codes().contains(0x82), headerSent);
    // The block write comes last in the chain, so its 0x8B shows that the chain went through to
    // the block and did not stop at the failed step.
    if (headerSent)
        QCOMPARE(c.rig.codes().contains(0x8B), true);
}

// An unknown command has its own result here, kResetNotSupported; the other tables of this class
// map the same fault to kBadModuleResponse.
void TestCmdEngineWrites::resetModule_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << 0 << false << int(CCmdEngine::kSuccess);
    QTest::newRow("unknown command")
        << int(SimFaultKind::UnknownCommand) << true << int(CCmdEngine::kResetNotSupported);
    QTest::newRow("silence") << int(SimFaultKind::Silence) << true
                             << int(CCmdEngine::kModuleTimedOut);
    QTest::newRow("wrong response")
        << int(SimFaultKind::WrongResponse) << true << int(CCmdEngine::kBadModuleResponse);
}

void TestCmdEngineWrites::resetModule() {
    QFETCH(int, kind);
    QFETCH(bool, fault);
    QFETCH(int, result);
    Connected c;
    QVERIFY(c.connect());
    // The flag decides, not the kind: the 0 in the "ok" row is a filler and must not be turned
    // into a fault.
    if (fault)
        c.rig.sim.addFault(Fault(static_cast<SimFaultKind>(kind), 0xA0));
    QCOMPARE(static_cast<int>(c.rig.engine->ResetModule()), result);
    // Checked in the failing rows too, since each of those results has to come from the module's
    // behaviour after the reset was sent. With no request recorded, value(0) gives an empty string
    // and the comparison fails cleanly.
    QCOMPARE(c.rig.requests().value(0), QString("A0 00 03"));
}

// Sends the same image three times over one connection: with the module's packet size, with the
// caller's, and with a failing version read afterwards. The order matters, as the 3.5 learned in
// the first transfer is what the last one has to leave in place.
void TestCmdEngineWrites::fpgaImage() {
    SimSettings settings = StandardSimSettings();
    // The module reports 3.5 once the image is written, so seeing it later proves a fresh read and
    // not the value from connecting.
    settings.fpgas[0].versionAfterWrite = SimVersion{3, 5};
    Connected c(settings);
    QVERIFY(c.connect());
    RecordingEngine& engine = *c.rig.engine;

    const std::string image = Image(6400);
    std::istringstream stream(image);
    QCOMPARE(engine.FPGAFirmwareUpdate(0, stream, 6400, 0), CCmdEngine::kSuccess);
    const QVector<SimImage> images = c.rig.sim.takeImages();
    QCOMPARE(images.size(), 1);
    // Firmware location of FPGA 0: SPI Config, device 1, 0x1000; size 6400.
    QCOMPARE(Hex(images[0].announcement), QString("87 00 0D 02 01 00 00 10 00 00 00 19 00"));
    QCOMPARE(images[0].data, QByteArray::fromStdString(image));
    // 100 packets of 64 bytes: 0, then 1/100 per packet up to 1.
    QCOMPARE(engine.progress.size(), size_t(101));
    QVERIFY(RisesToOne(engine.progress));
    // Entry 0 is the starting 0, so entry 50 stands for 50 of 100 packets.
    QCOMPARE(engine.progress[50], 0.5f);
    QCOMPARE(engine.GetProgress(), 1.0f);
    // The transfer ends with a version read, which is how the module type gets the new number
    // without reconnecting.
    QCOMPARE(c.rig.codes().last(), 0x84);
    QCOMPARE(VersionText(engine.GetModuleType()->GetFPGAFirmwareVersion(0)), QString("3.5"));

    // A packet size of the caller's; the busy module's not-done-yet replies count too.
    c.rig.sim.clearRecord();
    c.rig.sim.addFault(SimFault{SimFaultKind::NotDoneYet, 0x87, 1, 3, {}, 0});
    engine.progress.clear();
    // A new stream for each transfer, because the previous one has been read to its end.
    std::istringstream again(image);
    QCOMPARE(engine.FPGAFirmwareUpdate(0, again, 6400, 200), CCmdEngine::kSuccess);
    // 6400 bytes in packets of 200 make 32 data packets, where the module's own size of 64 made
    // 100.
    QCOMPARE(c.rig.codes().count(0x88), 32);
    QVERIFY(RisesToOne(engine.progress));

    // The version re-read fails: still a success, the version stays.
    c.rig.sim.addFault(Fault(SimFaultKind::Silence, 0x84));
    // The module now has 4.0 to report, so an unchanged 3.5 shows that the failed read neither
    // updated nor cleared the version.
    c.rig.sim.modify([](SimSettings& s) { s.fpgas[0].versionAfterWrite = SimVersion{4, 0}; });
    std::istringstream third(image);
    QCOMPARE(engine.FPGAFirmwareUpdate(0, third, 6400, 0), CCmdEngine::kSuccess);
    QCOMPARE(VersionText(engine.GetModuleType()->GetFPGAFirmwareVersion(0)), QString("3.5"));
}

// A kind of -1 means no fault; those rows fail through the packet size or the stream instead.
// Statuses 0xFA, 0xF9 and 0xF8 in reply to the announcement 0x87 each have a result of their own,
// while status 0x01 for a data packet gives the general kCommandFailed.
void TestCmdEngineWrites::fpgaImageFailures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("streamSize");
    QTest::addColumn<int>("packetSize");
    QTest::addColumn<int>("result");
    const int bad = int(SimFaultKind::Status);
    QTest::newRow("bad fpga") << bad << 0x87 << 0xFA << 640 << 64 << int(CCmdEngine::kIllegalFPGA);
    QTest::newRow("jtag tdo") << bad << 0x87 << 0xF9 << 640 << 64
                              << int(CCmdEngine::kFPGATdoMismatch);
    QTest::newRow("jtag instruction")
        << bad << 0x87 << 0xF8 << 640 << 64 << int(CCmdEngine::kFPGAUnknownInstruction);
    QTest::newRow("unknown command") << int(SimFaultKind::UnknownCommand) << 0x87 << 0 << 640 << 64
                                     << int(CCmdEngine::kBadModuleResponse);
    QTest::newRow("silence") << int(SimFaultKind::Silence) << 0x87 << 0 << 640 << 64
                             << int(CCmdEngine::kModuleTimedOut);
    // The test passes 0 as the caller's packet size, which leaves the choice to the module. If
    // that is 0 as well, the image cannot be cut into packets, and the engine has to report this
    // instead of dividing by it.
    QTest::newRow("packet size 0")
        << -1 << 0 << 0 << 640 << 0 << int(CCmdEngine::kBadModuleResponse);
    // The stream holds 600 bytes but 640 are promised: nine packets of 64 take 576, and the tenth
    // finds only 24.
    QTest::newRow("short stream") << -1 << 0 << 0 << 600 << 64
                                  << int(CCmdEngine::kImageStreamError);
    QTest::newRow("packet refused")
        << bad << 0x88 << 0x01 << 640 << 64 << int(CCmdEngine::kCommandFailed);
}

void TestCmdEngineWrites::fpgaImageFailures() {
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(int, value);
    QFETCH(int, streamSize);
    QFETCH(int, packetSize);
    QFETCH(int, result);
    Connected c;
    QVERIFY(c.connect());
    c.rig.sim.setPacketSize(static_cast<quint16>(packetSize));
    // Only kinds from 0 up are real faults; -1 must not reach the cast.
    if (kind >= 0)
        c.rig.sim.addFault(Fault(static_cast<SimFaultKind>(kind), command, value));
    std::istringstream stream(Image(streamSize));
    QCOMPARE(static_cast<int>(c.rig.engine->FPGAFirmwareUpdate(0, stream, 640, 0)), result);
    // Whichever step failed, the module must not have a finished image, and the engine must keep
    // the 3.4 it read while connecting.
    QVERIFY(c.rig.sim.takeImages().isEmpty());
    QCOMPARE(VersionText(c.rig.engine->GetModuleType()->GetFPGAFirmwareVersion(0)), QString("3.4"));
}

// No flashing at interface 0xFF and address 0 for an FPGA the description lacks.
void TestCmdEngineWrites::fpgaImageRefusedWithoutDescription() {
    Connected c;
    // Written before connect, so the engine works from this description. FPGA 2 is listed with an
    // interface and a device but no firmware location, and FPGA 7 is not listed at all; both must
    // give kIllegalFPGA.
    c.rig.catalogue.write(
        "types/vog/vog.xml",
        ModuleTypeFileXml(
            "VOG-3G", MainFpgaXml() + "  <FPGA id=\"2\" interfaceID=\"JTAG\" deviceID=\"2\"/>\n"));
    QVERIFY(c.connect());
    std::istringstream stream(Image(640));
    QCOMPARE(c.rig.engine->FPGAFirmwareUpdate(7, stream, 640, 0), CCmdEngine::kIllegalFPGA);
    QCOMPARE(c.rig.engine->FPGAFirmwareUpdate(2, stream, 640, 0), CCmdEngine::kIllegalFPGA);
    QVERIFY(c.rig.sim.requests().isEmpty());
}

// Covers both ways of placing a table: looked up in the description by FPGA and LUT number, or
// taken from a fixed mode. The fifth argument of LookupTableUpdate chooses between them.
void TestCmdEngineWrites::lookupTableImage() {
    SimSettings settings = StandardSimSettings();
    settings.fpgas[0].luts[1].versionAfterWrite = SimVersion{7, 9};
    Connected c(settings);
    QVERIFY(c.connect());
    RecordingEngine& engine = *c.rig.engine;

    const std::string image = Image(0x8000);
    std::istringstream stream(image);
    QCOMPARE(engine.LookupTableUpdate(0, 1, stream, 0x8000, true, 0), CCmdEngine::kSuccess);
    QVector<SimImage> images = c.rig.sim.takeImages();
    QCOMPARE(images.size(), 1);
    // SPI Control device 0, LUT device 1, start 0x70000, size 0x8000, register 0x80100.
    QCOMPARE(Hex(images[0].announcement),
             QString("A1 00 12 01 00 01 00 07 00 00 00 00 80 00 00 08 01 00"));
    QCOMPARE(images[0].data, QByteArray::fromStdString(image));
    QVERIFY(RisesToOne(engine.progress));
    // After the image only this table's version is read, at the same device and start address as
    // in the announcement, and the result lands in the entry for FPGA 0, LUT 1.
    QCOMPARE(c.rig.requests().last(), QString("A2 00 0A 01 00 01 00 07 00 01"));
    QCOMPARE(VersionText(engine.GetModuleType()->GetLUTFirmwareVersion(0, 1)), QString("7.9"));

    // Fixed locations instead of the described ones (mode 2: 0x70000).
    std::istringstream fixed(image);
    // There is no FPGA 9 or LUT 9, yet the call succeeds: with the flag false the numbers are not
    // looked up, and mode 2 alone gives the place.
    QCOMPARE(engine.LookupTableUpdate(9, 9, fixed, 0x8000, false, 2), CCmdEngine::kSuccess);
    images = c.rig.sim.takeImages();
    QCOMPARE(images.size(), 1);
    // Compares only the three bytes after the code and length: interface 1, device 0, LUT device
    // 1.
    QCOMPARE(Hex(images[0].announcement.mid(3, 3)), QString("01 00 01"));

    // The module refuses the table.
    c.rig.sim.addFault(Fault(SimFaultKind::Status, 0xA1, 0xFA));
    std::istringstream refused(image);
    // The same status 0xFA gives kIllegalFPGA when it answers an FPGA image; for a table it is the
    // general failure.
    QCOMPARE(engine.LookupTableUpdate(0, 0, refused, 0x8000, true, 0), CCmdEngine::kCommandFailed);
}

// The FPGA is judged before the table. FPGA 5 does not exist, so its LUT number does not matter;
// FPGA 1 exists but has no tables, so even LUT 0 is illegal there.
void TestCmdEngineWrites::lookupTableRefused_data() {
    QTest::addColumn<int>("fpga");
    QTest::addColumn<int>("lut");
    QTest::addColumn<int>("result");
    QTest::newRow("no such FPGA") << 5 << 0 << int(CCmdEngine::kIllegalFPGA);
    QTest::newRow("no such LUT") << 0 << 7 << int(CCmdEngine::kIllegalLUT);
    QTest::newRow("FPGA without LUTs") << 1 << 0 << int(CCmdEngine::kIllegalLUT);
}

// A table the description lacks is refused before anything is sent, not reported sent.
void TestCmdEngineWrites::lookupTableRefused() {
    QFETCH(int, fpga);
    QFETCH(int, lut);
    QFETCH(int, result);
    Connected c;
    QVERIFY(c.connect());
    std::istringstream stream(Image(64));
    QCOMPARE(static_cast<int>(c.rig.engine->LookupTableUpdate(static_cast<unsigned char>(fpga),
                                                              static_cast<unsigned char>(lut),
                                                              stream, 64, true, 0)),
             result);
    QVERIFY(c.rig.sim.requests().isEmpty());
}

// These images go to the module's processors, so the announcement holds no interface or address,
// only the size. Checks the progress of a normal transfer and then both sides of the size limit.
void TestCmdEngineWrites::processorImages() {
    Connected c;
    QVERIFY(c.connect());
    RecordingEngine& engine = *c.rig.engine;

    const std::string image = Image(6400);
    std::istringstream stream(image);
    QCOMPARE(engine.CNCAppFirmwareUpdate(stream, 6400), CCmdEngine::kSuccess);
    const QVector<SimImage> images = c.rig.sim.takeImages();
    QCOMPARE(images.size(), 1);
    // Code, total length 5, then the size: 0x1900 is 6400.
    QCOMPARE(Hex(images[0].announcement), QString("86 00 05 19 00"));
    QCOMPARE(images[0].data, QByteArray::fromStdString(image));
    // 100 packets against an expected count of 105 (the module's restart stays to come).
    QCOMPARE(engine.progress.size(), size_t(101));
    // RisesToOne does not fit here, because the last fraction stays below 1, at about 0.95.
    QCOMPARE(engine.progress.front(), 0.0f);
    QCOMPARE(engine.progress.back(), 100.0f / 105.0f);

    // The announced size has 16 bits: 65535 bytes go, 65536 are refused before sending.
    const std::string largest = Image(65535);
    std::istringstream fits(largest);
    QCOMPARE(engine.CNCAppFirmwareUpdate(fits, 65535), CCmdEngine::kSuccess);
    QCOMPARE(c.rig.sim.takeImages().value(0).data.size(), 65535);
    c.rig.sim.clearRecord();
    // 65536 is 0x10000; cut to 16 bits it would announce a size of 0, so it has to be refused.
    const std::string tooLarge = Image(65536);
    std::istringstream large(tooLarge);
    QCOMPARE(engine.CNCAppFirmwareUpdate(large, 65536), CCmdEngine::kImageTooLarge);
    QCOMPARE(engine.ZevaZadaFirmwareUpdate(large, 65536), CCmdEngine::kImageTooLarge);
    QVERIFY(c.rig.sim.requests().isEmpty());
}

// Follows a block from the model's bytes into the module on three paths: Set, Flush and SetFPGA.
// The last part pins down which writes without effect count as success.
void TestCmdEngineWrites::blockWrites() {
    Connected c;
    QVERIFY(c.connect());
    CCmdEngine& engine = *c.rig.engine;
    TestModel& model = *c.rig.model();

    model.bytes = QByteArray("0123456789abcdef");
    QVERIFY(model.Set());
    QCOMPARE(c.rig.sim.configBlock(0, 0), model.bytes);
    // The last two bytes of the announcement are the block's size, 0x0010 for 16 bytes.
    QCOMPARE(c.rig.requests().value(0), QString("8B 00 07 00 00 00 10"));
    // One changed byte tells the block written by Flush from the one Set has already stored.
    model.bytes[0] = 'X';
    QVERIFY(model.Flush());
    QCOMPARE(c.rig.sim.configBlock(0, 0), model.bytes);

    // The base FPGA path sends nothing; a model's own writes its registers.
    c.rig.sim.clearRecord();
    QVERIFY(model.SetFPGA());
    QVERIFY(c.rig.sim.requests().isEmpty());
    // From here the model writes its bytes straight to the registers, starting at address 3,
    // instead of using the block transfer.
    model.directFPGA = true;
    QVERIFY(model.SetFPGA());
    QCOMPARE(c.rig.sim.registers(kInterfaceSPIControl, 0, 3, 16), model.bytes);

    // A block without a model counts as written; a missing block does not.
    c.rig.sim.clearRecord();
    // FPGA 1 has a block 0 but no model is attached to it, so there is nothing to send and that is
    // no error. Block 9 and FPGA 4 do not exist and have to fail.
    QVERIFY(engine.Set(1, 0));
    QVERIFY(!engine.Set(0, 9));
    QVERIFY(!engine.SetFPGA(4, 0));
    // A model made for a missing block has to fail through its own Set too, not only through the
    // engine's.
    TestModel stray(engine, 0, 9, 4);
    QVERIFY(!stray.Set());
    QVERIFY(c.rig.sim.requests().isEmpty());
}

// A write that does not reach the module is a failure, not a success.
void TestCmdEngineWrites::blockWriteFailures() {
    Connected c;
    QVERIFY(c.connect());
    TestModel& model = *c.rig.model();
    // A fill that differs from the stored block, so any byte that got through would show in the
    // comparison below.
    model.bytes.fill('Z');

    c.rig.sim.addFault(Fault(SimFaultKind::Silence, 0x8B));
    QVERIFY(!model.Set());
    // Here the announcement and the data are accepted and only the end is refused, so the module
    // has seen the bytes but must not keep them.
    c.rig.sim.addFault(Fault(SimFaultKind::Status, 0x8A, 0xFB));
    QVERIFY(!model.Flush());
    QCOMPARE(c.rig.sim.configBlock(0, 0), StandardSimSettings().configBlocks.at({0, 0}));

    model.directFPGA = true;
    // 0x9D is the register write that the direct path uses; a fault on a block command would not
    // touch it.
    c.rig.sim.addFault(Fault(SimFaultKind::UnknownCommand, 0x9D));
    QVERIFY(!model.SetFPGA());

    c.rig.engine->Disconnect();
    QVERIFY(!model.Set());
}

// Commit writes the models' blocks; Restore refreshes each block in the module and reads it back.
// A block write whose announcement, data packet or end is answered after its read window (on the
// engine's clock), within the wait for a late reply, was written: it is counted as late, not as
// failed. A data packet never answered ends the transfer before its end: not written. The end
// never answered, the module having had the whole block: neither written for certain nor failed,
// it counts as not confirmed, and Set says it may have reached the module.
void TestCmdEngineWrites::blockWriteAnsweredLate_data() {
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("set"); // what Set gives
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("failed");
    QTest::addColumn<int>("unconfirmed");
    QTest::addColumn<int>("late");
    QTest::newRow("announcement answered late") << 0x8B << true << true << true << 0 << 0 << 1;
    QTest::newRow("data packet answered late") << 0x88 << true << true << true << 0 << 0 << 1;
    QTest::newRow("end answered late") << 0x8A << true << true << true << 0 << 0 << 1;
    QTest::newRow("data packet never answered") << 0x88 << false << false << false << 1 << 0 << 0;
    // Set gives true although the simulated module stores nothing: with all the data sent, the
    // engine cannot tell a lost end from a lost answer. The unconfirmed counter is what marks the
    // difference.
    QTest::newRow("end never answered") << 0x8A << false << true << false << 0 << 1 << 0;
}

// Set blocks until its exchange is over, so it runs on a second thread while this one moves the
// engine's clock. The order is fixed: wait until the chosen request is out, let its read window
// pass, and only then open the gate or let the time for a late reply run out as well.
void TestCmdEngineWrites::blockWriteAnsweredLate() {
    QFETCH(int, request);
    QFETCH(bool, answered);
    QFETCH(bool, set);
    QFETCH(bool, stored);
    QFETCH(int, failed);
    QFETCH(int, unconfirmed);
    QFETCH(int, late);
    Connected c;
    QVERIFY(c.connect());
    CCmdEngine& engine = *c.rig.engine;
    TestModel& model = *c.rig.model();
    model.bytes.fill('L');
    const QByteArray before = c.rig.sim.configBlock(0, 0);
    LinkReadClock clock(engine);
    // A gated reply is held until openGate, a silent one never comes. The fault is added after
    // connecting, so only the block write meets it.
    c.rig.sim.addFault(
        Fault(answered ? SimFaultKind::Gated : SimFaultKind::Silence, request, 0, 1));
    // -1 stands for a Set that has not returned, apart from its two results 0 and 1.
    std::atomic<int> written{-1};
    std::thread writer([&] { written = model.Set() ? 1 : 0; });
    // Moving the clock before the request is out would use up time that belongs to an earlier
    // step, and the reply would not be late.
    const bool asked =
        QTest::qWaitFor([&] { return RequestCount(c.rig.sim, quint8(request)) > 0; }, 30000);
    const bool passed = asked && clock.PassWindow(1500);
    if (answered)
        c.rig.sim.openGate();
    else
        clock.MoveOn(3000);
    // If a step above went wrong, the clock has to run by itself, or the writer could wait forever
    // and join would hang.
    if (!passed)
        clock.Run();
    // Join comes before the first check, because a failing QVERIFY returns at once, and destroying
    // a std::thread that is still joinable ends the whole program.
    writer.join();
    QVERIFY(passed);
    QCOMPARE(written.load(), set ? 1 : 0);
    QCOMPARE(c.rig.sim.configBlock(0, 0) == model.bytes, stored);
    // Together with the line above this rules out a half-written block: it is either the new bytes
    // in full or exactly the old ones.
    QCOMPARE(c.rig.sim.configBlock(0, 0) == before, !stored);
    QCOMPARE(int(engine.FailedBlockWrites()), failed);
    QCOMPARE(int(engine.UnconfirmedBlockWrites()), unconfirmed);
    QCOMPARE(int(engine.LateBlockWrites()), late);
}

// Runs Commit and Restore on the module type directly, with a protocol object built over the
// engine's own serial interface. Each step uses different bytes, so no comparison can pass on what
// an earlier one left behind.
void TestCmdEngineWrites::commitAndRestore() {
    Connected c;
    QVERIFY(c.connect());
    CCmdEngine& engine = *c.rig.engine;
    TestModel& model = *c.rig.model();
    CCommProtocol protocol(*engine.GetSerialIF(), engine);

    model.bytes = QByteArray("committed-block!");
    engine.GetModuleType()->Commit(protocol);
    QCOMPARE(c.rig.sim.configBlock(0, 0), model.bytes);
    model.bytes = QByteArray("only-this-block!");
    engine.GetModuleType()->Commit(protocol, 0, 0);
    QCOMPARE(c.rig.sim.configBlock(0, 0), model.bytes);

    // Changes the block in the module behind the engine's back, so the model can get these bytes
    // only by reading them.
    c.rig.sim.setConfigBlock(0, 0, QByteArray("stored-in-module"));
    c.rig.sim.clearRecord();
    engine.GetModuleType()->Restore(protocol);
    QCOMPARE(model.bytes, QByteArray("stored-in-module"));
    const QVector<QByteArray> requests = c.rig.sim.requests();
    QVERIFY(!requests.isEmpty());
    // 0x92 refreshes the block in the module and 0x8C reads it; the other way round, the model
    // would get the bytes from before the refresh. The casts are needed because a signed char
    // would turn 0x92 into a negative number.
    QCOMPARE(static_cast<unsigned char>(requests.first().at(0)), (unsigned char)0x92);
    QCOMPARE(static_cast<unsigned char>(requests.value(1).at(0)), (unsigned char)0x8C);

    // A block that is not described restores nothing.
    c.rig.sim.clearRecord();
    engine.GetModuleType()->Restore(protocol, 0, 9);
    QVERIFY(c.rig.sim.requests().isEmpty());
}

// Each write is followed by a read of the same place, and the requests are compared only at the
// end, as one list in the order sent.
void TestCmdEngineWrites::peekAndPoke() {
    Connected c;
    QVERIFY(c.connect());
    CCmdEngine& engine = *c.rig.engine;

    unsigned char out[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    QCOMPARE(engine.PokeDataBuffer(kInterfaceSPIControl, 0, 0x100, out, 4), CCmdEngine::kSuccess);
    QCOMPARE(c.rig.sim.registers(kInterfaceSPIControl, 0, 0x100, 4),
             QByteArray("\xDE\xAD\xBE\xEF", 4));
    unsigned char in[4] = {};
    QCOMPARE(engine.PeekDataBuffer(kInterfaceSPIControl, 0, 0x100, in, 4), CCmdEngine::kSuccess);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(in), 4), QByteArray("\xDE\xAD\xBE\xEF", 4));
    // The four address bytes all differ, so the recorded request shows their order: 01 02 03 04,
    // high byte first.
    QCOMPARE(engine.PokeData(kInterfaceI2C, 3, 0x01020304, 0x5A), CCmdEngine::kSuccess);
    unsigned char value = 0;
    QCOMPARE(engine.PeekData(kInterfaceI2C, 3, 0x01020304, value), CCmdEngine::kSuccess);
    QCOMPARE(int(value), 0x5A);
    // After the code and length come interface, device, four address bytes and a count, then the
    // data of a write. The first is 3 + 1 + 1 + 4 + 1 + 4 = 14 bytes, 0x0E. The single-byte calls
    // use the same form with a count of 1.
    QCOMPARE(
        c.rig.requests(),
        (QStringList{"9D 00 0E 01 00 00 00 01 00 04 DE AD BE EF", "9E 00 0A 01 00 00 00 01 00 04",
                     "9D 00 0B 00 03 01 02 03 04 01 5A", "9E 00 0A 00 03 01 02 03 04 01"}));
}

// Interface numbers just outside the range, 4 and -1, are refused without sending. A short reply
// counts as a timeout, since the missing bytes never come.
void TestCmdEngineWrites::registerFailures_data() {
    QTest::addColumn<int>("iface");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("sent");
    QTest::newRow("interface 4") << 4 << -1 << int(CCmdEngine::kIllegalInterface) << false;
    QTest::newRow("interface -1") << -1 << -1 << int(CCmdEngine::kIllegalInterface) << false;
    QTest::newRow("unknown command")
        << 1 << int(SimFaultKind::UnknownCommand) << int(CCmdEngine::kBadModuleResponse) << true;
    QTest::newRow("silence") << 1 << int(SimFaultKind::Silence) << int(CCmdEngine::kModuleTimedOut)
                             << true;
    QTest::newRow("short reply") << 1 << int(SimFaultKind::ShortReply)
                                 << int(CCmdEngine::kModuleTimedOut) << true;
}

void TestCmdEngineWrites::registerFailures() {
    QFETCH(int, iface);
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(bool, sent);
    Connected c;
    QVERIFY(c.connect());
    // The last argument lets the fault strike twice, once for the read and once for the write;
    // both must give the same result.
    if (kind >= 0)
        c.rig.sim.addFault(Fault(static_cast<SimFaultKind>(kind), -1, -1, 2));
    unsigned char value = 0x77;
    QCOMPARE(static_cast<int>(
                 c.rig.engine->PeekData(static_cast<InterfaceDefinition>(iface), 0, 0, value)),
             result);
    QCOMPARE(static_cast<int>(
                 c.rig.engine->PokeData(static_cast<InterfaceDefinition>(iface), 0, 0, value)),
             result);
    // One request per call: a failed register access is not sent again by itself.
    QCOMPARE(c.rig.sim.requests().size(), sent ? 2 : 0);
}

// This main creates no QCoreApplication; a test that needs queued events delivered would have to
// bring one.
QTEST_APPLESS_MAIN(TestCmdEngineWrites)

#include "test_cmd_engine_writes.moc"
