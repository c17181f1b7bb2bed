// Command engine against the simulated converter: construction, module check, connection,
// module type loading and the mapping of protocol results.
#include "assemblies.h"
#include "assemblies_xml.h"
#include "engine_rig.h"
#include "file_faults.h"
#include "held_clock.h"
#include "late_answer.h"
#include "module_type_xml.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

const QStringList kIdentify = {"80 00 03", "81 00 03", "9B 00 03",
                               "95 00 03", "99 00 03", "83 00 03"};
// Versions of FPGA 0 (with LUTs 0 and 1 at 0x60000 + 1 and 0x70000 + 1) and FPGA 1.
const QStringList kVersions = {"84 00 07 01 00 00 20", "A2 00 0A 01 00 00 00 06 00 01",
                               "A2 00 0A 01 00 01 00 07 00 01", "84 00 07 03 02 00 30"};
// The 16-byte block 0 of FPGA 0 in one 0x89 request.
const QStringList kBlockRead = {"8C 00 07 00 00 00 10", "89 00 05 00 10", "8A 00 03"};

QStringList FPGAIDs(const CCmdEngine& engine) {
    std::vector<unsigned char> ids;
    engine.GetModuleType()->GetFPGAIDList(ids);
    QStringList list;
    for (unsigned char id : ids)
        list << QString::number(id);
    return list;
}

QString VersionText(const CVersion* version) {
    return version
               ? QString("%1.%2").arg(version->GetMajorVersion()).arg(version->GetMinorVersion())
               : QString("none");
}

// What stops a catalogue reading, asked before each chunk of the file, held at its second ask
// (the reading has read one chunk) until it says stop.
struct ReadHold {
    QSemaphore held;
    std::atomic<int> asks{0};
    bool Ask(const std::function<bool()>& stop) {
        if (++asks == 2) {
            held.release();
            QDeadlineTimer bound(60000);
            while (!stop() && !bound.hasExpired())
                QThread::msleep(1);
        }
        return stop();
    }
};

// A catalogue reader whose reading is held as ReadHold holds it.
template <class Reader>
class HeldReader : public Reader {
public:
    explicit HeldReader(std::shared_ptr<ReadHold> hold)
        : m_hold(std::move(hold)) {}
    void StopReadingWhen(std::function<bool()> stop) override {
        Reader::StopReadingWhen([hold = m_hold, stop] { return hold->Ask(stop); });
    }

private:
    std::shared_ptr<ReadHold> m_hold;
};

// Makes held readers of module type files, or of assembly files.
class HeldReadsApp : public TestAppIF {
public:
    HeldReadsApp(const QString& resources, std::shared_ptr<ReadHold> hold, bool moduleTypeFiles)
        : TestAppIF(resources)
        , m_hold(std::move(hold))
        , m_moduleTypeFiles(moduleTypeFiles) {}
    CModuleTypeXMLIF* GetModuleTypeXMLObject() const override {
        return m_moduleTypeFiles ? new HeldReader<CModuleTypeXML>(m_hold)
                                 : TestAppIF::GetModuleTypeXMLObject();
    }
    CAssembliesXMLIF* GetAssembliesXMLObject() const override {
        return m_moduleTypeFiles ? TestAppIF::GetAssembliesXMLObject()
                                 : new HeldReader<CAssembliesXML>(m_hold);
    }

private:
    std::shared_ptr<ReadHold> m_hold;
    bool m_moduleTypeFiles;
};

} // namespace

class TestCmdEngineConnect : public QObject {
    Q_OBJECT
private slots:
    void resultMapping_data();
    void resultMapping();
    void constructionSelectsType();
    void connectSequence_data();
    void connectSequence();
    void connectFillsDescription();
    void bootLoaderModule();
    void unsetSerialIsAccepted();
    void identificationReadFailure_data();
    void identificationReadFailure();
    void noAnswerWritesLine();
    void releaseChoosesAssembly_data();
    void releaseChoosesAssembly();
    void missingDescriptionEmptiesFPGAs_data();
    void missingDescriptionEmptiesFPGAs();
    void scanProblems_data();
    void scanProblems();
    void scanBeforeFirstUse_data();
    void scanBeforeFirstUse();
    void failedExchangeRun_data();
    void failedExchangeRun();
    void typeZeroFromApplication();
    void versionReadFailures();
    void configDataResults();
    void isModuleAndDisconnect();
    void identificationAnsweredTooLate_data();
    void identificationAnsweredTooLate();
    void replyInTimeIsToldAtOnce_data();
    void replyInTimeIsToldAtOnce();
    void slowProbeAnswer_data();
    void slowProbeAnswer();
    void probeOfAnotherPort_data();
    void probeOfAnotherPort();
    void probeTellsWhatAnswered_data();
    void probeTellsWhatAnswered();
    void probeTakesALateReply_data();
    void probeTakesALateReply();
    void probeEndsWithTheLink();
    void catalogueReadingStopsWithTheLink_data();
    void catalogueReadingStopsWithTheLink();
};

void TestCmdEngineConnect::resultMapping_data() {
    using M = CCmdEngine::Mapping;
    QTest::addColumn<int>("mapping");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("engine");
    struct Row {
        const char* name;
        M mapping;
        int protocol;
        int engine;
    };
    const Row rows[] = {
        {"ok", M::kStandard, kOK, CCmdEngine::kSuccess},
        {"write failed", M::kStandard, kWriteFailed, CCmdEngine::kPortWriteFailed},
        {"unknown command", M::kStandard, kUnknownCommand, CCmdEngine::kBadModuleResponse},
        {"bad byte count", M::kStandard, kBadCmdByteCount, CCmdEngine::kBadModuleResponse},
        {"wrong response", M::kStandard, kWrongResponse, CCmdEngine::kBadModuleResponse},
        {"timed out", M::kStandard, kTimedOut, CCmdEngine::kModuleTimedOut},
        {"unknown error", M::kStandard, kUnknownError, CCmdEngine::kCommandFailed},
        {"packet size 0", M::kStandard, kPacketSizeOfZero, CCmdEngine::kCommandFailed},
        {"no memory", M::kStandard, kCannotAllocateMemory, CCmdEngine::kCommandFailed},
        {"bad fpga", M::kStandard, kBadFPGAID, CCmdEngine::kCommandFailed},
        {"bad interface", M::kStandard, kBadInterface, CCmdEngine::kCommandFailed},
        {"image packet size 0", M::kImage, kPacketSizeOfZero, CCmdEngine::kBadModuleResponse},
        {"image no memory", M::kImage, kCannotAllocateMemory, CCmdEngine::kNoMemory},
        {"image stream", M::kImage, kCannotReadFromStream, CCmdEngine::kImageStreamError},
        {"image stream count", M::kImage, kBadByteCountFromStream, CCmdEngine::kImageStreamError},
        {"image aborted", M::kImage, kOpAborted, CCmdEngine::kTransferAborted},
        {"image bad fpga", M::kImage, kBadFPGAID, CCmdEngine::kCommandFailed},
        {"image jtag tdo", M::kImage, kJtagTdoMismatch, CCmdEngine::kCommandFailed},
        {"image timed out", M::kImage, kTimedOut, CCmdEngine::kModuleTimedOut},
        {"fpga packet size 0", M::kFPGAImage, kPacketSizeOfZero, CCmdEngine::kBadModuleResponse},
        {"fpga aborted", M::kFPGAImage, kOpAborted, CCmdEngine::kTransferAborted},
        {"fpga bad fpga", M::kFPGAImage, kBadFPGAID, CCmdEngine::kIllegalFPGA},
        {"fpga jtag tdo", M::kFPGAImage, kJtagTdoMismatch, CCmdEngine::kFPGATdoMismatch},
        {"fpga jtag instruction", M::kFPGAImage, kJtagUnknownInstruction,
         CCmdEngine::kFPGAUnknownInstruction},
        {"fpga bad interface", M::kFPGAImage, kBadInterface, CCmdEngine::kCommandFailed},
        {"register bad interface", M::kRegister, kBadInterface, CCmdEngine::kIllegalInterface},
        {"register length mismatch", M::kRegister, kParameterLengthMismatch,
         CCmdEngine::kCommandFailed},
        {"register packet size 0", M::kRegister, kPacketSizeOfZero, CCmdEngine::kCommandFailed},
        {"register aborted", M::kRegister, kOpAborted, CCmdEngine::kCommandFailed},
        {"register write failed", M::kRegister, kWriteFailed, CCmdEngine::kPortWriteFailed},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << static_cast<int>(row.mapping) << row.protocol << row.engine;
}

void TestCmdEngineConnect::resultMapping() {
    QFETCH(int, mapping);
    QFETCH(int, protocol);
    QFETCH(int, engine);
    QCOMPARE(static_cast<int>(
                 CCmdEngine::MapResult(protocol, static_cast<CCmdEngine::Mapping>(mapping))),
             engine);
}

void TestCmdEngineConnect::constructionSelectsType() {
    EngineRig rig;
    QVERIFY(rig.sim.start());
    CCmdEngine engine(rig.app->GetSerialIF(), rig.reporter, *rig.app, kModuleVog3G);
    // No release known: the newest assembly (2.0, FPGA 0 only) describes the module.
    QCOMPARE(engine.GetModuleTypeID(), kModuleVog3G);
    QCOMPARE(FPGAIDs(engine), QStringList{"0"});
    QCOMPARE(rig.app->events, QStringList{"type"});
    QVERIFY(!engine.IsConnected());
    QCOMPARE(engine.GetProgress(), 0.0f);

    CCmdEngine unlisted(rig.app->GetSerialIF(), rig.reporter, *rig.app, kModuleUnknown);
    QCOMPARE(unlisted.GetModuleTypeID(), kModuleUnknown);
    QVERIFY(FPGAIDs(unlisted).isEmpty());
    QCOMPARE(rig.app->events, QStringList{"type"});
    QVERIFY(rig.sim.requests().isEmpty());
}

void TestCmdEngineConnect::connectSequence_data() {
    QTest::addColumn<int>("simType");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("protocolVersion");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("expectedSerial");
    QTest::addColumn<bool>("manufacturing");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("events");

    const QStringList full = kIdentify + QStringList{"97 00 03"} + kVersions + kBlockRead;
    QTest::newRow("application") << 1 << 1 << 1 << false << QString() << false
                                 << int(CCmdEngine::kSuccess) << full << true
                                 << QStringList{"type", "new"};
    QTest::newRow("expected serial matches")
        << 1 << 1 << 1 << false << QString("SN000001") << false << int(CCmdEngine::kSuccess) << full
        << true << QStringList{"type", "new"};
    QTest::newRow("boot loader") << 1 << 0 << 1 << false << QString() << false
                                 << int(CCmdEngine::kSuccess) << QStringList{"80 00 03", "81 00 03"}
                                 << true << QStringList{"type", "new"};
    QTest::newRow("unlisted type, end user")
        << 5 << 1 << 1 << false << QString() << false << int(CCmdEngine::kTypeSupportNotInstalled)
        << kIdentify << false << QStringList{"type"};
    // Taken as type 0: nothing described, so the block reading finds no FPGA.
    QTest::newRow("unlisted type, manufacturing")
        << 5 << 1 << 1 << false << QString() << true << int(CCmdEngine::kDataConfigDisabled)
        << kIdentify + QStringList{"97 00 03"} << true << QStringList{"new"};
    QTest::newRow("type 42, end user")
        << 42 << 1 << 1 << false << QString() << false << int(CCmdEngine::kBadModuleType)
        << kIdentify << false << QStringList{"type"};
    QTest::newRow("type 42, manufacturing")
        << 42 << 1 << 1 << false << QString() << true << int(CCmdEngine::kDataConfigDisabled)
        << kIdentify + QStringList{"97 00 03"} << true << QStringList{"new"};
    // Every failed attempt drops the description of the module connected before it.
    QTest::newRow("wrong module") << 1 << 1 << 1 << false << QString("SN999999") << false
                                  << int(CCmdEngine::kWrongModule)
                                  << QStringList{"80 00 03", "81 00 03", "9B 00 03"} << false
                                  << QStringList{"type"};
    QTest::newRow("protocol 2") << 1 << 1 << 2 << false << QString() << false
                                << int(CCmdEngine::kProtocolMismatch) << QStringList{"80 00 03"}
                                << false << QStringList{"type"};
    QTest::newRow("no answer") << 1 << 1 << 1 << true << QString() << false
                               << int(CCmdEngine::kUnknownDevice) << QStringList{"80 00 03"}
                               << false << QStringList{"type"};
}

// An identification read answered after its read's time-out is a converter answering too
// late, told apart from one that never answers and naming the read (none for the protocol
// version's); nothing more is asked of it and it is not connected. The late answer's time is
// counted on a clock the converter moves, which the read's window and the wait for a late
// answer go by (LateAnswer). (In real time, a loaded machine could read an answer meant for
// after the window inside it, or end the wait before it.)
void TestCmdEngineConnect::identificationAnsweredTooLate_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("answered"); // false: no answer at all
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("read"); // FailedIdentificationRead
    const int late = CCmdEngine::kAnsweredTooLate;
    QTest::newRow("protocol version") << 0x80 << true << late << int(CCmdEngine::kNoFailedRead);
    QTest::newRow("module information")
        << 0x81 << true << late << int(CCmdEngine::kModuleInformationRead);
    QTest::newRow("serial number") << 0x9B << true << late << int(CCmdEngine::kSerialNumberRead);
    QTest::newRow("release version")
        << 0x95 << true << late << int(CCmdEngine::kReleaseVersionRead);
    QTest::newRow("board assembly") << 0x99 << true << late << int(CCmdEngine::kBoardAssemblyRead);
    QTest::newRow("module type") << 0x83 << true << late << int(CCmdEngine::kModuleTypeRead);
    QTest::newRow("protocol version, no answer")
        << 0x80 << false << int(CCmdEngine::kUnknownDevice) << int(CCmdEngine::kNoFailedRead);
}

void TestCmdEngineConnect::identificationAnsweredTooLate() {
    QFETCH(int, code);
    QFETCH(bool, answered);
    QFETCH(int, result);
    QFETCH(int, read);
    EngineRig rig;
    QVERIFY(rig.open());
    std::unique_ptr<LateAnswer> late;
    if (answered) {
        late = std::make_unique<LateAnswer>(rig.sim, quint8(code));
        rig.engine->UseWindowClock(late->Clock());
    } else {
        rig.sim.addFault(SimFault{SimFaultKind::Silence, code, -1, 0, {}, 0});
        rig.paceClockByConverter();
    }
    rig.attachOnAnnouncement();
    if (code == 0x80)
        QTest::ignoreMessage(QtWarningMsg, "ReadProtocolVersion failed -4");
    QCOMPARE(static_cast<int>(rig.engine->Connect(QString())), result);
    QCOMPARE(static_cast<int>(rig.engine->FailedIdentificationRead()), read);
    if (late)
        QVERIFY(late->Answered());
    const int asked = kIdentify.indexOf(Hex(QByteArray(1, char(code))) + " 00 03");
    QCOMPARE(rig.requests(), kIdentify.mid(0, asked + 1));
    QVERIFY(!rig.engine->IsConnected());
}

// A reply that came in time is told at once, however wrong or refusing (the converter's own
// time-out status among them): the identification waits for no late reply after it. The read
// window clock stands for good, so that a wait for a late reply would never end; the test then
// lets it run. (A wrong reply kept the connection 3 s more.)
void TestCmdEngineConnect::replyInTimeIsToldAtOnce_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("read"); // FailedIdentificationRead
    const int status = int(SimFaultKind::Status);
    const int unknown = int(SimFaultKind::UnknownCommand);
    const int none = CCmdEngine::kNoFailedRead;
    QTest::newRow("protocol version: time-out status")
        << 0x80 << status << 0xFE << int(CCmdEngine::kUnknownDevice) << none;
    QTest::newRow("protocol version: unknown command")
        << 0x80 << unknown << 0 << int(CCmdEngine::kUnknownDevice) << none;
    QTest::newRow("module information: time-out status")
        << 0x81 << status << 0xFE << int(CCmdEngine::kNoModuleInformation) << none;
    QTest::newRow("serial number: time-out status")
        << 0x9B << status << 0xFE << int(CCmdEngine::kModuleTimedOut)
        << int(CCmdEngine::kSerialNumberRead);
    QTest::newRow("board assembly: refused")
        << 0x99 << status << 0x01 << int(CCmdEngine::kCommandFailed)
        << int(CCmdEngine::kBoardAssemblyRead);
    QTest::newRow("module type: unknown command")
        << 0x83 << unknown << 0 << int(CCmdEngine::kBadModuleResponse)
        << int(CCmdEngine::kModuleTypeRead);
}

void TestCmdEngineConnect::replyInTimeIsToldAtOnce() {
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(int, result);
    QFETCH(int, read);
    EngineRig rig;
    rig.sim.addFault(SimFault{SimFaultKind(kind), code, 1, value, {}, 0});
    QVERIFY(rig.open());
    const auto clock = std::make_shared<HeldClock>();
    clock->Hold();
    rig.engine->UseWindowClock([clock] { return clock->Now(); });
    std::atomic<bool> done{false};
    std::atomic<int> connected{CCmdEngine::kSuccess};
    std::thread identification([&] {
        connected = rig.engine->Connect(QString());
        done = true;
    });
    // Whatever fails below, a wait for a late reply ends and the identification is over.
    const auto over = qScopeGuard([&] {
        clock->Release();
        identification.join();
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
    QCOMPARE(connected.load(), result);
    QCOMPARE(static_cast<int>(rig.engine->FailedIdentificationRead()), read);
    const int asked = kIdentify.indexOf(Hex(QByteArray(1, char(code))) + " 00 03");
    QCOMPARE(rig.requests(), kIdentify.mid(0, asked + 1));
}

void TestCmdEngineConnect::connectSequence() {
    QFETCH(int, simType);
    QFETCH(int, running);
    QFETCH(int, protocolVersion);
    QFETCH(bool, silent);
    QFETCH(QString, expectedSerial);
    QFETCH(bool, manufacturing);
    QFETCH(int, result);
    QFETCH(QStringList, requests);
    QFETCH(bool, connected);
    QFETCH(QStringList, events);

    EngineRig rig;
    rig.sim.setModuleType(static_cast<quint8>(simType));
    rig.sim.setRunning(static_cast<quint8>(running));
    rig.sim.setProtocolVersion(static_cast<quint8>(protocolVersion));
    if (silent)
        rig.sim.addFault(SimFault{SimFaultKind::Silence, -1, -1, 0, {}, 0});
    rig.app->manufacturing = manufacturing;
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    rig.app->events.clear();

    QCOMPARE(static_cast<int>(rig.engine->Connect(expectedSerial)), result);
    QCOMPARE(rig.requests(), requests);
    QCOMPARE(rig.engine->IsConnected(), connected);
    QCOMPARE(rig.app->events, events);
}

void TestCmdEngineConnect::connectFillsDescription() {
    EngineRig rig;
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);

    const CModuleType* module = rig.engine->GetModuleType();
    QCOMPARE(module->GetModuleTypeID(), kModuleVog3G);
    QCOMPARE(module->GetSerial(), QString("SN000001"));
    QCOMPARE(module->GetBoardAssembly(), QString("BA-1"));
    QCOMPARE(module->GetModuleName(), QString("Vog"));
    QCOMPARE(VersionText(module->GetReleaseVersion()), QString("1.0"));
    QVERIFY(module->IsCNCAppRunning());
    QCOMPARE(FPGAIDs(*rig.engine), (QStringList{"0", "1"}));
    QCOMPARE(VersionText(module->GetFPGAFirmwareVersion(0)), QString("3.4"));
    QCOMPARE(VersionText(module->GetLUTFirmwareVersion(0, 0)), QString("5.6"));
    QCOMPARE(VersionText(module->GetLUTFirmwareVersion(0, 1)), QString("7.8"));
    QCOMPARE(VersionText(module->GetFPGAFirmwareVersion(1)), QString("9.1"));
    QVERIFY(rig.engine->IsConfigHeaderValid());
    // The model attached on the announcement holds the block the module sent.
    QCOMPARE(rig.model()->bytes, rig.sim.configBlock(0, 0));
    QCOMPARE(rig.model()->streamIns, 1);
    QVERIFY(rig.reporter.messages.isEmpty());
}

void TestCmdEngineConnect::bootLoaderModule() {
    EngineRig rig;
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);

    // Back in its boot loader after an update: type 0, empty texts, release 0.0.
    rig.sim.setRunning(kSimBootLoader);
    rig.sim.setVersions({2, 1}, {0, 0});
    rig.engine->Disconnect();
    QVERIFY(rig.engine->GetSerialIF()->OpenSerialPort(
        rig.engine->GetSerialIF()->GetSerialPortCount() - 1));
    rig.app->events.clear();
    rig.sim.clearRecord();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);

    const CModuleType* module = rig.engine->GetModuleType();
    QCOMPARE(module->GetModuleTypeID(), kModuleUnknown);
    QVERIFY(module->GetSerial().isEmpty());
    QVERIFY(module->GetBoardAssembly().isEmpty());
    QVERIFY(module->GetModuleName().isEmpty());
    QCOMPARE(VersionText(module->GetReleaseVersion()), QString("0.0"));
    QCOMPARE(VersionText(module->GetZevaZadaVersion()), QString("2.1"));
    QVERIFY(module->IsZevaZadaRunning());
    QVERIFY(rig.engine->IsConnected());
    QVERIFY(!rig.engine->IsConfigHeaderValid());
    // The application's FPGAs and blocks are not carried over to the boot loader.
    QCOMPARE(rig.app->events, (QStringList{"type", "new"}));
    QVERIFY(FPGAIDs(*rig.engine).isEmpty());
    QCOMPARE(rig.requests(), (QStringList{"80 00 03", "81 00 03"}));

    // Type 0 without FPGAs has no block to read.
    rig.sim.clearRecord();
    QCOMPARE(rig.engine->GetConfigData(), CCmdEngine::kDataConfigDisabled);
    QVERIFY(rig.sim.requests().isEmpty());
}

void TestCmdEngineConnect::unsetSerialIsAccepted() {
    EngineRig rig;
    rig.sim.setSerial(QByteArray(8, '\xFF'));
    QVERIFY(rig.open());
    QCOMPARE(rig.engine->Connect("SN000001"), CCmdEngine::kSuccess);
    QVERIFY(CCmdEngine::IsUnset(rig.engine->GetModuleType()->GetSerial()));
    QVERIFY(!CCmdEngine::IsUnset("SN000001"));
    QVERIFY(!CCmdEngine::IsUnset(QString()));
}

void TestCmdEngineConnect::identificationReadFailure_data() {
    QTest::addColumn<int>("faultCommand");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("failing"); // the request whose exchange fails
    QTest::addColumn<int>("result");
    const int noInfo = CCmdEngine::kNoModuleInformation;
    const int timedOut = CCmdEngine::kModuleTimedOut;
    const int badReply = CCmdEngine::kBadModuleResponse;
    const int failed = CCmdEngine::kCommandFailed;
    const int writeFailed = CCmdEngine::kPortWriteFailed;
    struct Row {
        const char* name;
        int faultCommand;
        SimFaultKind kind;
        int value;
        int failing;
        int result;
    };
    // A line that goes after one reply fails the write of the next request.
    const Row rows[] = {
        {"information silent", 0x81, SimFaultKind::Silence, 0, 0x81, noInfo},
        {"serial silent", 0x9B, SimFaultKind::Silence, 0, 0x9B, timedOut},
        {"serial short", 0x9B, SimFaultKind::ShortReply, 6, 0x9B, timedOut},
        {"serial wrong code", 0x9B, SimFaultKind::WrongResponse, 0, 0x9B, badReply},
        {"serial not written", 0x81, SimFaultKind::Hangup, 0, 0x9B, writeFailed},
        {"release refused", 0x95, SimFaultKind::UnknownCommand, 0, 0x95, badReply},
        {"release status 0x01", 0x95, SimFaultKind::Status, 0x01, 0x95, failed},
        {"release not written", 0x9B, SimFaultKind::Hangup, 0, 0x95, writeFailed},
        {"board status 0x01", 0x99, SimFaultKind::Status, 0x01, 0x99, failed},
        {"board silent", 0x99, SimFaultKind::Silence, 0, 0x99, timedOut},
        {"board not written", 0x95, SimFaultKind::Hangup, 0, 0x99, writeFailed},
        {"type silent", 0x83, SimFaultKind::Silence, 0, 0x83, timedOut},
        {"type unknown command", 0x83, SimFaultKind::UnknownCommand, 0, 0x83, badReply},
        {"type short", 0x83, SimFaultKind::ShortReply, -1, 0x83, timedOut},
        {"type wrong code", 0x83, SimFaultKind::WrongResponse, 0, 0x83, badReply},
        {"type status 0x01", 0x83, SimFaultKind::Status, 0x01, 0x83, failed},
        {"type status 0xFD", 0x83, SimFaultKind::Status, 0xFD, 0x83, badReply},
        {"type status 0xFE", 0x83, SimFaultKind::Status, 0xFE, 0x83, timedOut},
        {"type not written", 0x99, SimFaultKind::Hangup, 0, 0x83, writeFailed},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.faultCommand << int(row.kind) << row.value << row.failing
                                << row.result;
}

// A module known only in part is not connected: after it nothing of the module connected
// before is described, no model is attached and the port is closed. The result is that of
// the exchange that failed.
void TestCmdEngineConnect::identificationReadFailure() {
    QFETCH(int, faultCommand);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(int, failing);
    QFETCH(int, result);
    EngineRig rig;
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);
    TestModel* previous = rig.model();
    QVERIFY(!FPGAIDs(*rig.engine).isEmpty());

    // Another module in its place, whose identification fails at one step.
    rig.engine->Disconnect();
    rig.sim.setSerial("SN000002");
    rig.sim.addFault(SimFault{static_cast<SimFaultKind>(kind), faultCommand, 1, value, {}, 0});
    QVERIFY(rig.engine->GetSerialIF()->OpenSerialPort(
        rig.engine->GetSerialIF()->GetSerialPortCount() - 1));
    rig.app->onChangeModuleType = nullptr;
    rig.app->events.clear();
    // A reply short or missing is waited for until the converter has sent all it will.
    rig.paceClockByConverter();
    QCOMPARE(static_cast<int>(rig.engine->Connect(QString())), result);

    QVERIFY(!rig.engine->IsConnected());
    QVERIFY(!rig.engine->GetSerialIF()->IsOpen());
    QCOMPARE(rig.app->events, QStringList{"type"});
    const auto position = [](int command) {
        return int(
            kIdentify.indexOf(QString("%1 00 03").arg(command, 2, 16, QChar('0')).toUpper()));
    };
    // A request that could not be written never reached the module.
    const int received =
        result == CCmdEngine::kPortWriteFailed ? position(failing) : position(failing) + 1;
    QCOMPARE(rig.requests(), kIdentify.mid(0, received));
    const CModuleType* module = rig.engine->GetModuleType();
    QCOMPARE(module->GetModuleTypeID(), kModuleUnknown);
    QVERIFY(module->GetSerial().isEmpty());
    QVERIFY(FPGAIDs(*rig.engine).isEmpty());
    // Nothing is left to write through.
    QVERIFY(!previous->Set());
    QCOMPARE(rig.sim.requests().size(), received);
}

void TestCmdEngineConnect::noAnswerWritesLine() {
    EngineRig rig;
    rig.sim.addFault(SimFault{SimFaultKind::Silence, -1, -1, 0, {}, 0});
    QVERIFY(rig.open());
    QTest::ignoreMessage(QtWarningMsg, "ReadProtocolVersion failed -4");
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kUnknownDevice);
    QVERIFY(!rig.engine->IsModule());
}

void TestCmdEngineConnect::releaseChoosesAssembly_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("releaseReadFails");
    QTest::addColumn<QStringList>("fpgas");
    QTest::newRow("release 1.0") << 1 << 0 << false << QStringList{"0", "1"};
    QTest::newRow("release 2.0") << 2 << 0 << false << QStringList{"0"};
    QTest::newRow("release 0.0 takes the newest") << 0 << 0 << false << QStringList{"0"};
    // A failed release read ends the connection: nothing is described.
    QTest::newRow("failed read describes nothing") << 1 << 0 << true << QStringList{};
}

void TestCmdEngineConnect::releaseChoosesAssembly() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, releaseReadFails);
    QFETCH(QStringList, fpgas);
    EngineRig rig;
    rig.sim.setRelease({static_cast<quint8>(major), static_cast<quint8>(minor)});
    if (releaseReadFails)
        rig.sim.addFault(SimFault{SimFaultKind::UnknownCommand, 0x95, 1, 0, {}, 0});
    QVERIFY(rig.open());
    QCOMPARE(rig.engine->Connect(QString()) == CCmdEngine::kBadModuleResponse, releaseReadFails);
    QCOMPARE(FPGAIDs(*rig.engine), fpgas);
}

void TestCmdEngineConnect::missingDescriptionEmptiesFPGAs_data() {
    QTest::addColumn<QString>("secondFile");
    QTest::addColumn<bool>("reader");
    QTest::addColumn<int>("secondRelease");
    QTest::addColumn<QString>("problem"); // what the connection names, empty for nothing
    // Why no block can be read, where no catalogue problem says it.
    QTest::addColumn<QString>("unreadable");
    const QString refused = "types/vog/assembly.xml: module type file refused: ";
    QTest::newRow("no assembly of the release")
        << QString("types/vog/vog.xml") << true << 3 << QString()
        << "the catalogue names no release 3.0 for its type (types/vog/assembly.xml)";
    QTest::newRow("no reader") << QString("types/vog/vog.xml") << false << 2 << QString()
                               << "no reader of module type files";
    QTest::newRow("missing file") << QString("types/vog/missing.xml") << true << 2
                                  << QString("types/vog/missing.xml: missing") << QString();
    QTest::newRow("malformed file")
        << QString("types/vog/broken.xml") << true << 2
        << QString("types/vog/broken.xml: XML error at line 2, column 0: ") << QString();
    // Module type files refused for what they hold; the deep one must not take the program
    // down when a converter of the type connects. Line 4 holds the 60,000 FPGA start tags (as
    // many as a file within the bound on catalogue files holds); the 65th level is the 63rd of
    // them.
    QTest::newRow("nested 60,000 levels deep")
        << QString("types/vog/deep.xml") << true << 2
        << QString("types/vog/deep.xml: XML error at line 4, column 378: elements nested deeper "
                   "than 64 levels")
        << QString();
    QTest::newRow("invalid UTF-8") << QString("types/vog/latin1.xml") << true << 2
                                   << QString("types/vog/latin1.xml: XML error at line 4, "
                                              "column 21: text is not valid UTF-8")
                                   << QString();
    QTest::newRow("unknown type name")
        << QString("types/vog/mistyped.xml") << true << 2
        << QString("types/vog/mistyped.xml: ModuleType type=\"VOG3G\" at line 3 is not a module "
                   "type name")
        << QString();
    QTest::newRow("one byte too large")
        << QString("types/vog/big.xml") << true << 2
        << QString("types/vog/big.xml: File too large: 1048577 bytes, where a catalogue file holds "
                   "at most 1048576 bytes")
        << QString();
    // Not opened: opening a FIFO waits for a writer for good.
    QTest::newRow("FIFO") << QString("types/vog/fifo.xml") << true << 2
                          << QString("types/vog/fifo.xml: Not a regular file") << QString();
    QTest::newRow("FPGA id 300") << QString("types/vog/wide.xml") << true << 2
                                 << QString("types/vog/wide.xml: FPGA id=\"300\" at line 4 is out "
                                            "of range 0 to 255")
                                 << QString();
    QTest::newRow("leads outside") << QString("types/../../outside.xml") << true << 2
                                   << refused + "Catalogue file name leads outside " << QString();
    QTest::newRow("absolute") << QString("%1/types/vog/vog.xml") << true << 2
                              << refused + "Catalogue file name is not relative: " << QString();
}

// A type change that finds no description must not keep the previous one's FPGAs, blocks
// and model references under the new id.
void TestCmdEngineConnect::missingDescriptionEmptiesFPGAs() {
    QFETCH(QString, secondFile);
    QFETCH(bool, reader);
    QFETCH(int, secondRelease);
    QFETCH(QString, problem);
    QFETCH(QString, unreadable);
    EngineRig rig;
    if (secondFile.contains("%1"))
        secondFile = secondFile.arg(rig.catalogue.root());
    rig.catalogue.write("types/vog/broken.xml", "<Module\n");
    rig.catalogue.write("types/vog/deep.xml",
                        ModuleTypeFileXml("VOG-3G", QByteArray("<FPGA>").repeated(60000) +
                                                        QByteArray("</FPGA>").repeated(60000)));
    rig.catalogue.write("types/vog/latin1.xml",
                        ModuleTypeFileXml("VOG-3G", "<FPGA id=\"0\" name=\"M\xE4in\"/>\n"));
    rig.catalogue.write("types/vog/mistyped.xml", ModuleTypeFileXml("VOG3G", MainFpgaXml()));
    rig.catalogue.write("types/vog/wide.xml", ModuleTypeFileXml("VOG-3G", "<FPGA id=\"300\"/>\n"));
    if (secondFile.endsWith("big.xml"))
        rig.catalogue.write(secondFile, PaddedXml(ModuleTypeFileXml("VOG-3G", MainFpgaXml()),
                                                  CCommonXML::kMaxFileBytes + 1));
    FifoCatch fifo(rig.catalogue.path("types/vog/fifo.xml"));
    QVERIFY(fifo.IsMade());
    rig.catalogue.write("types/vog/assembly.xml",
                        AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "types/vog/vog.xml") +
                                                      AssemblyXml(2, "2.0", secondFile.toUtf8())));
    // A valid file one level above the resource folder.
    rig.catalogue.write("../outside.xml", ModuleTypeFileXml("VOG-3G", MainFpgaXml()));
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);
    QCOMPARE(FPGAIDs(*rig.engine), (QStringList{"0", "1"}));
    TestModel* first = rig.model();
    QCOMPARE(rig.engine->TakeCatalogueProblems(), QStringList());
    QCOMPARE(rig.engine->UnreadableConfiguration(), QString());

    rig.sim.setRelease({static_cast<quint8>(secondRelease), 0});
    rig.app->makeModuleTypeReader = reader;
    rig.app->onChangeModuleType = nullptr; // the new type has no model class
    rig.app->events.clear();
    rig.sim.clearRecord();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kDataConfigDisabled);
    QVERIFY(FPGAIDs(*rig.engine).isEmpty());
    // The file and its problem are named once.
    const QStringList problems = rig.engine->TakeCatalogueProblems();
    QCOMPARE(problems.size(), problem.isEmpty() ? 0 : 1);
    if (!problem.isEmpty())
        QVERIFY2(problems.first().startsWith(problem), qPrintable(problems.first()));
    // Why nothing can be read: the problem itself where there is one.
    const QString reason = problem.isEmpty() ? unreadable : problems.first();
    QCOMPARE(rig.engine->UnreadableConfiguration(), reason);

    QCOMPARE(rig.app->events, (QStringList{"type", "new"}));
    QCOMPARE(first->streamIns, 1);
    // Nothing of the old type is left to write through.
    QVERIFY(!first->Set());
    QCOMPARE(rig.codes().count(0x84), 0);
    rig.engine->Connect(QString());
    QCOMPARE(rig.engine->TakeCatalogueProblems(), QStringList());
    // Named once, the reason stays with every connection.
    QCOMPARE(rig.engine->UnreadableConfiguration(), reason);
    QCOMPARE(fifo.Readers(), 0);
    QFile::remove(rig.catalogue.root() + "/../outside.xml");
}

void TestCmdEngineConnect::scanProblems_data() {
    QTest::addColumn<QString>("file"); // below the resource folder
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("fifo"); // the file is a FIFO, not opened
    QTest::newRow("malformed assembly file")
        << "types/vog/assembly.xml" << QByteArray("<Module type=\"VOG-3G\">\n<Assembly")
        << "types/vog/assembly.xml: XML error at line 2, column 9: " << false;
    // Assembly files refused for what they hold. The deep one is read when the catalogue is
    // first needed, whatever converter connects. Line 4 holds the 40,000 Assembly start tags (as
    // many as a file within the bound holds); the 65th level is the 63rd of them.
    QTest::newRow("assembly file nested 40,000 levels deep")
        << "types/vog/assembly.xml"
        << AssemblyFileXml("VOG-3G", QByteArray("<Assembly>").repeated(40000) +
                                         QByteArray("</Assembly>").repeated(40000))
        << "types/vog/assembly.xml: XML error at line 4, column 630: elements nested deeper "
           "than 64 levels"
        << false;
    QTest::newRow("assembly file not in UTF-8")
        << "types/vog/assembly.xml"
        << AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "types/vog/vog\xE9.xml"))
        << "types/vog/assembly.xml: XML error at line 4, column 79: text is not valid UTF-8"
        << false;
    QTest::newRow("unknown type name")
        << "types/vog/assembly.xml"
        << AssemblyFileXml("VOG 3G", AssemblyXml(1, "1.0", "types/vog/vog.xml"))
        << "types/vog/assembly.xml: Module type=\"VOG 3G\" at line 3 is not a module type name"
        << false;
    QTest::newRow("unparsable release")
        << "types/vog/assembly.xml"
        << AssemblyFileXml("VOG-3G", AssemblyXml(1, "1,0", "types/vog/vog.xml"))
        << "types/vog/assembly.xml: Release version=\"1,0\" at line 4 is not a version "
           "(major.minor, each 0 to 255)"
        << false;
    QTest::newRow("assembly id 300")
        << "types/vog/assembly.xml"
        << AssemblyFileXml("VOG-3G", AssemblyXml(300, "1.0", "types/vog/vog.xml"))
        << "types/vog/assembly.xml: Assembly id=\"300\" at line 4 is out of range 0 to 255"
        << false;
    // Refused unread: reading and parsing it held the connection and the program's end. The
    // file is well-formed and one byte past the bound.
    QTest::newRow("assembly file one byte too large")
        << "types/vog/assembly.xml"
        << PaddedXml(AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "types/vog/vog.xml")),
                     CCommonXML::kMaxFileBytes + 1)
        << "types/vog/assembly.xml: File too large: 1048577 bytes, where a catalogue file holds "
           "at most 1048576 bytes"
        << false;
    QTest::newRow("assembly file of another format")
        << "types/vog/assembly.xml" << QByteArray("<Module type=\"VOG-3G\" version=\"9\"/>")
        << "types/vog/assembly.xml: Expected data format version" << false;
    QTest::newRow("folder without assembly file")
        << "types/vog/vog.xml" << QByteArray() << "types/vog/assembly.xml: missing" << false;
    // Read when the catalogue is first needed, whatever converter connects: opening it would
    // wait for good.
    QTest::newRow("assembly file a FIFO") << "types/vog/assembly.xml" << QByteArray()
                                          << "types/vog/assembly.xml: Not a regular file" << true;
    QTest::newRow("no types folder")
        << QString() << QByteArray() << "types: folder missing from the resource folder %1"
        << false;
}

// What the scan leaves out is named with its file or folder; the module then reads as a type
// whose support is not installed.
void TestCmdEngineConnect::scanProblems() {
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);
    QFETCH(bool, fifo);
    EngineRig rig;
    // The folder searched, where the problem names it.
    if (problem.contains("%1"))
        problem = problem.arg(QDir::toNativeSeparators(QDir(rig.catalogue.root()).absolutePath()));
    QVERIFY(QDir(rig.catalogue.path("types")).removeRecursively());
    std::unique_ptr<FifoCatch> catcher;
    if (fifo) {
        QVERIFY(QDir().mkpath(QFileInfo(rig.catalogue.path(file)).path()));
        catcher = std::make_unique<FifoCatch>(rig.catalogue.path(file));
        QVERIFY(catcher->IsMade());
    } else if (!file.isEmpty()) {
        QVERIFY(rig.catalogue.write(file, contents));
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Catalogue: " + QRegularExpression::escape(problem)));
    QVERIFY(rig.open());
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kTypeSupportNotInstalled);
    const QStringList problems = rig.engine->TakeCatalogueProblems();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().startsWith(problem), qPrintable(problems.first()));
    if (catcher)
        QCOMPARE(catcher->Readers(), 0);
}

namespace {

// The ways the catalogue is first asked for once the engine is built for type 0, as the window
// builds it.
enum class FirstUse { kProblems, kUnreadable, kSilentModule, kReleases, kLinkIdentification };

// The catalogue's warnings, from whichever thread writes them.
QMutex sCatalogueWarningsMutex;
QStringList sCatalogueWarnings;

void CollectCatalogueWarning(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (QByteArray(context.category) == "dalvor.catalogue") {
        QMutexLocker lock(&sCatalogueWarningsMutex);
        sCatalogueWarnings << text;
    }
}

QStringList CatalogueWarnings() {
    QMutexLocker lock(&sCatalogueWarningsMutex);
    return sCatalogueWarnings;
}

} // namespace

void TestCmdEngineConnect::scanBeforeFirstUse_data() {
    QTest::addColumn<int>("use");
    QTest::newRow("its problems") << int(FirstUse::kProblems);
    QTest::newRow("why no configuration is read") << int(FirstUse::kUnreadable);
    QTest::newRow("a module that does not answer") << int(FirstUse::kSilentModule);
    QTest::newRow("a type's releases") << int(FirstUse::kReleases);
    QTest::newRow("an identification on the link") << int(FirstUse::kLinkIdentification);
}

// Building the engine and starting its link read nothing of the catalogue. Whatever asks for
// it first finds it scanned, with a folder the scan left out told on standard error by then; the
// problem is taken once.
void TestCmdEngineConnect::scanBeforeFirstUse() {
    QFETCH(int, use);
    EngineRig rig;
    QVERIFY(rig.catalogue.write("types/zz_broken/assembly.xml", "<Module"));
    const QString problem = "types/zz_broken/assembly.xml: XML error at line 1";
    sCatalogueWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectCatalogueWarning);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    QVERIFY(rig.open());
    CCmdEngine* engine = rig.engine.get();
    // Work run on the link, as the window runs a connection there.
    const auto onLink = [engine](const std::function<void()>& work) {
        engine->Post(work);
        return engine->WaitLinkIdle(10000);
    };
    engine->StartLink();
    QVERIFY(onLink([] {}));
    QCOMPARE(CatalogueWarnings(), QStringList());
    CCmdEngine::ResultCode result = CCmdEngine::kNotConnected;
    switch (FirstUse(use)) {
    case FirstUse::kProblems:
        break;
    case FirstUse::kUnreadable:
        // Built for type 0, which the catalogue does not describe.
        QCOMPARE(engine->UnreadableConfiguration(),
                 QString("the converter reports no module type"));
        break;
    case FirstUse::kSilentModule:
        rig.sim.addFault(SimFault{SimFaultKind::Silence, -1, -1, 0, {}, 0});
        QVERIFY(onLink([&] { result = engine->Connect(QString()); }));
        QCOMPARE(result, CCmdEngine::kUnknownDevice);
        break;
    case FirstUse::kReleases: {
        CAssemblies releases;
        engine->LoadAssemblyDefinitions(kModuleVog3G, releases);
        std::vector<unsigned char> ids;
        releases.GetNumericallySortedList(QString(), ids);
        QCOMPARE(ids, (std::vector<unsigned char>{2, 1}));
        break;
    }
    case FirstUse::kLinkIdentification:
        QVERIFY(onLink([&] { result = engine->Identify(QString()); }));
        QCOMPARE(result, CCmdEngine::kSuccess);
        break;
    }
    if (FirstUse(use) != FirstUse::kProblems) {
        QCOMPARE(CatalogueWarnings().size(), 1);
        QVERIFY2(CatalogueWarnings().first().startsWith("Catalogue: " + problem),
                 qPrintable(CatalogueWarnings().first()));
    }
    const QStringList problems = engine->TakeCatalogueProblems();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().startsWith(problem), qPrintable(problems.first()));
    QCOMPARE(engine->TakeCatalogueProblems(), QStringList());
    QCOMPARE(CatalogueWarnings().size(), 1);
}

void TestCmdEngineConnect::failedExchangeRun_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::newRow("silence") << int(SimFaultKind::Silence) << 0;
    QTest::newRow("short payload") << int(SimFaultKind::ShortReply) << -1;
    QTest::newRow("short header") << int(SimFaultKind::ShortReply) << 3;
    QTest::newRow("wrong code") << int(SimFaultKind::WrongResponse) << 0;
    QTest::newRow("refusing status") << int(SimFaultKind::Status) << 0x01;
}

// Failed exchanges in a row are counted whatever went wrong, a reply read whole ends the run.
void TestCmdEngineConnect::failedExchangeRun() {
    QFETCH(int, kind);
    QFETCH(int, value);
    EngineRig rig;
    QVERIFY(rig.open());
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);
    QCOMPARE(rig.engine->FailedExchangeRun(), 0);
    const unsigned long long before = rig.engine->ExchangeCount();
    rig.sim.addFault(SimFault{static_cast<SimFaultKind>(kind), 0x9E, 3, value, {}, 0});
    unsigned char registers[16] = {};
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(rig.engine->PeekDataBuffer(kInterfaceSPIControl, 0, 0, registers, 16) !=
                CCmdEngine::kSuccess);
        QCOMPARE(rig.engine->FailedExchangeRun(), i);
    }
    QCOMPARE(rig.engine->PeekDataBuffer(kInterfaceSPIControl, 0, 0, registers, 16),
             CCmdEngine::kSuccess);
    QCOMPARE(rig.engine->FailedExchangeRun(), 0);
    QCOMPARE(rig.engine->ExchangeCount() - before, 4ull);
}

void TestCmdEngineConnect::typeZeroFromApplication() {
    EngineRig rig;
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);

    rig.sim.setModuleType(0);
    rig.app->events.clear();
    rig.sim.clearRecord();
    rig.engine->Connect(QString());
    // Described as type 0, not as the type connected before.
    QCOMPARE(rig.engine->GetModuleTypeID(), kModuleUnknown);
    QCOMPARE(rig.app->events, QStringList{"new"});
    QCOMPARE(rig.codes().count(0x8C), 0);
}

void TestCmdEngineConnect::versionReadFailures() {
    {
        // The first FPGA's version read fails: nothing more is read.
        EngineRig rig;
        rig.sim.addFault(SimFault{SimFaultKind::Status, 0x84, 1, 0xFA, {}, 0});
        QVERIFY(rig.open());
        rig.engine->Connect(QString());
        QCOMPARE(rig.codes().count(0x84), 1);
        QCOMPARE(rig.codes().count(0xA2), 0);
        const CModuleType* module = rig.engine->GetModuleType();
        QCOMPARE(VersionText(module->GetFPGAFirmwareVersion(0)), QString("255.255"));
        QCOMPARE(VersionText(module->GetFPGAFirmwareVersion(1)), QString("255.255"));
    }
    {
        // A failed LUT read leaves that LUT alone and the pass goes on.
        EngineRig rig;
        rig.sim.addFault(SimFault{SimFaultKind::Silence, 0xA2, 1, 0, {}, 0});
        QVERIFY(rig.open());
        rig.engine->Connect(QString());
        QCOMPARE(rig.codes().count(0x84), 2);
        QCOMPARE(rig.codes().count(0xA2), 2);
        const CModuleType* module = rig.engine->GetModuleType();
        QCOMPARE(VersionText(module->GetLUTFirmwareVersion(0, 0)), QString("0.0"));
        QCOMPARE(VersionText(module->GetLUTFirmwareVersion(0, 1)), QString("7.8"));
        QCOMPARE(VersionText(module->GetFPGAFirmwareVersion(1)), QString("9.1"));

        // ReadFPGAVersion sums major and minor of the last FPGA read, modulo 256.
        rig.sim.setFpgaVersion(1, {200, 100});
        QCOMPARE(int(rig.engine->ReadFPGAVersion()), 44);
    }
}

void TestCmdEngineConnect::configDataResults() {
    EngineRig rig;
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);
    QVERIFY(rig.engine->IsConfigHeaderValid());

    // A second model on FPGA 1 is read after FPGA 0's.
    TestModel second(*rig.engine, 1, 0, 4);
    rig.engine->AddConfigBlock(&second);
    rig.sim.clearRecord();
    QCOMPARE(rig.engine->GetConfigData(), CCmdEngine::kSuccess);
    QCOMPARE(rig.codes(), (QList<int>{0x8C, 0x89, 0x8A, 0x8C, 0x89, 0x8A}));
    QCOMPARE(second.bytes, QByteArray("\x01\x02\x03\x04", 4));

    // FPGA 0's block fails: FPGA 1's is not read and the header turns invalid.
    rig.sim.addFault(SimFault{SimFaultKind::Status, 0x8C, 1, 0xFC, {}, 0});
    rig.sim.clearRecord();
    QCOMPARE(rig.engine->GetConfigData(), CCmdEngine::kDataConfigDisabled);
    QCOMPARE(rig.codes(), QList<int>{0x8C});
    QVERIFY(!rig.engine->IsConfigHeaderValid());
    QCOMPARE(second.streamIns, 1);

    // Disconnecting leaves the header flag as it was.
    rig.engine->Disconnect();
    QVERIFY(!rig.engine->IsConfigHeaderValid());
}

void TestCmdEngineConnect::isModuleAndDisconnect() {
    EngineRig rig;
    rig.sim.setProtocolVersion(2);
    QVERIFY(rig.open());
    QVERIFY(rig.engine->IsModule()); // a module answers, whatever its version
    QCOMPARE(rig.engine->CheckModule(), CCmdEngine::kProtocolMismatch);

    rig.sim.setProtocolVersion(1);
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);
    rig.sim.clearRecord();
    QVERIFY(rig.engine->IsModule());
    QVERIFY(rig.sim.requests().isEmpty());

    rig.app->events.clear();
    rig.engine->Disconnect();
    QVERIFY(!rig.engine->IsConnected());
    QVERIFY(!rig.engine->GetSerialIF()->IsOpen());
    QCOMPARE(rig.app->events, QStringList{"dis"});
    rig.engine->Disconnect(); // nothing connected: harmless
    QVERIFY(!rig.engine->IsModule());
}

// The probe's first answer counts when it comes within the port's read time-out of 0.5 s,
// however busy the machine is; one that comes after it does not. The window is counted on a clock
// the test moves, and the converter's answer waits until the test lets it go: the engine has looked
// at its port with the clock at the row's time and found nothing, then the answer comes. (With the
// converter's delay in real time, a loaded machine made an answer meant to come inside the window
// come after it.)
void TestCmdEngineConnect::slowProbeAnswer_data() {
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("found");
    QTest::newRow("answer after 350 ms") << 350 << true;
    QTest::newRow("answer after 550 ms, past the read window") << 550 << false;
    QTest::newRow("answer after 1 s") << 1000 << false;
}

void TestCmdEngineConnect::slowProbeAnswer() {
    QFETCH(int, delayMs);
    QFETCH(bool, found);
    EngineRig rig;
    QVERIFY(rig.open());
    // The clock stands until the test moves it; each look at it is counted, apart before and
    // after the move.
    std::atomic<long long> now{0};
    QSemaphore looksBefore;
    QSemaphore looksAfter;
    rig.engine->UseWindowClock([&] {
        const long long time = now.load();
        (time == 0 ? looksBefore : looksAfter).release();
        return time;
    });
    QSemaphore asked;
    QSemaphore answer;
    rig.sim.setHandler(
        0x80,
        [&](const QByteArray&, SimContext&) {
            asked.release();
            answer.acquire();
            SimReply reply;
            reply.payload = QByteArray(1, '\x01');
            return reply;
        },
        3);
    std::atomic<bool> isModule{!found};
    std::thread probe([&] { isModule = rig.engine->IsModule(); });
    // Whatever fails below, the window ends, the answer goes and the probe is over.
    const auto over = qScopeGuard([&] {
        now = 1000000;
        answer.release();
        if (probe.joinable())
            probe.join();
    });
    // The request has reached the converter, and the read of its answer has begun: the window
    // started on the clock at 0.
    QVERIFY(asked.tryAcquire(1, 30000));
    QVERIFY(looksBefore.tryAcquire(1, 30000));
    now = delayMs;
    // The engine's read has come back empty and looked at the clock: the window judged at the
    // row's time, with nothing received.
    QVERIFY(looksAfter.tryAcquire(1, 30000));
    // An answer inside the window goes now. One past it goes only once the probe has given up:
    // sent at once, it could reach the port before the engine's last look at what arrived in
    // the window, which a loaded machine makes late.
    if (found)
        answer.release();
    probe.join();
    answer.release();
    QCOMPARE(isModule.load(), found);
    // The answer was read, or it came after the probe had given up.
    QCOMPARE(rig.sim.requests(), QVector<QByteArray>{QByteArray::fromHex("800003")});
}

// A search's probe of a port other than the engine's asks what IsModule, GetModuleName and
// GetSerialID ask, with the name's width of the module connected last, and nothing of the
// engine's own port.
void TestCmdEngineConnect::probeOfAnotherPort_data() {
    QTest::addColumn<int>("connectedMinor"); // application 0.n connected before; -1: none
    QTest::addColumn<int>("protocolVersion");
    QTest::addColumn<int>("silenced"); // command code answered with nothing; -1: none
    QTest::addColumn<int>("refused");  // command code answered "unknown command"; -1: none
    QTest::addColumn<bool>("isModule");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("serial"); // empty: its read fails
    const QStringList asked{"80 00 03", "97 00 03", "9B 00 03"};
    QTest::newRow("converter") << -1 << 1 << -1 << -1 << true << asked << "Probed"
                               << "SN000777";
    QTest::newRow("other protocol version") << -1 << 2 << -1 << -1 << true << asked << "Probed"
                                            << "SN000777";
    QTest::newRow("silent") << -1 << 1 << 0x80 << -1 << false << QStringList{"80 00 03"} << ""
                            << "";
    QTest::newRow("serial number refused") << -1 << 1 << -1 << 0x9B << true << asked << "Probed"
                                           << "";
    QTest::newRow("after a 0.45 application: 16-byte name")
        << 45 << 1 << -1 << -1 << true << QStringList{"80 00 03", "A3 00 03", "9B 00 03"}
        << "Probed"
        << "SN000777";
}

void TestCmdEngineConnect::probeOfAnotherPort() {
    QFETCH(int, connectedMinor);
    QFETCH(int, protocolVersion);
    QFETCH(int, silenced);
    QFETCH(int, refused);
    QFETCH(bool, isModule);
    QFETCH(QStringList, requests);
    QFETCH(QString, name);
    QFETCH(QString, serial);
    EngineRig rig;
    if (connectedMinor >= 0)
        rig.sim.setVersions({1, 0}, {0, static_cast<quint8>(connectedMinor)});
    QVERIFY(rig.open());
    if (connectedMinor >= 0)
        QVERIFY(rig.engine->Connect(QString()) == CCmdEngine::kSuccess);
    rig.sim.clearRecord();

    SimSettings settings = SimModule(kModuleVog3G, "SN000777", "Probed");
    settings.protocolVersion = static_cast<quint8>(protocolVersion);
    if (silenced >= 0)
        settings.faults.push_back(Fault(SimFaultKind::Silence, silenced, 0, -1));
    if (refused >= 0)
        settings.faults.push_back(Fault(SimFaultKind::UnknownCommand, refused, 0, -1));
    SimConverter probed(settings);
    QVERIFY(probed.start());
    qputenv("DALVOR_EXTRA_PORTS", probed.slavePath().toUtf8());
    const std::unique_ptr<CSerialIF> port(rig.app->GetSerialIF());
    QVERIFY(OpenSimulatorPort(*port, probed));

    const CCmdEngine::ModuleProbe probe =
        rig.engine->ProbeModule(*port, rig.engine->TermsOfProbes());
    QCOMPARE(probe.isModule, isModule);
    QStringList asked;
    for (const QByteArray& request : probed.requests())
        asked << Hex(request);
    QCOMPARE(asked, requests);
    if (isModule) {
        QCOMPARE(probe.nameResult, CCmdEngine::kSuccess);
        QCOMPARE(probe.name, name);
        QCOMPARE(probe.serialResult == CCmdEngine::kSuccess, !serial.isEmpty());
        if (!serial.isEmpty())
            QCOMPARE(probe.serial, serial);
    }
    QVERIFY(rig.sim.requests().isEmpty());
    QVERIFY(port->IsOpen());
}

// What a search's probe learns from what came back to its version query: a converter (its
// answer), a converter busy with other requests (frames of the protocol that answer something
// else: not done yet with another request, a reply to another, the unknown-command frame), a
// device of another kind (bytes, none of them a frame), or nothing. A reply left waiting from
// an earlier exchange is discarded before the query. The probe's request is the same in each.
void TestCmdEngineConnect::probeTellsWhatAnswered_data() {
    QTest::addColumn<QByteArray>("earlier"); // a request of an earlier exchange, left unread
    QTest::addColumn<int>("kind");           // SimFaultKind of the fault, -1 for none
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("isModule");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("framed");
    const int none = -1;
    const QByteArray information("\x81\x00\x03", 3);
    QTest::newRow("version answer")
        << QByteArray() << none << 0 << 0 << QByteArray() << true << true << true;
    QTest::newRow("reply of an earlier exchange waiting")
        << information << none << 0 << 0 << QByteArray() << true << true << true;
    QTest::newRow("another request not done yet")
        << information << int(SimFaultKind::NotDoneYet) << 0x81 << -1 << QByteArray() << false
        << true << true;
    QTest::newRow("another request's reply")
        << QByteArray() << int(SimFaultKind::WrongResponse) << 0x80 << 0xD7 << QByteArray() << false
        << true << true;
    QTest::newRow("unknown-command frame") << QByteArray() << int(SimFaultKind::UnknownCommand)
                                           << 0x80 << 0 << QByteArray() << false << true << true;
    QTest::newRow("text") << QByteArray() << int(SimFaultKind::RawReply) << 0x80 << 0
                          << QByteArray("\r\nERROR\r\n") << false << true << false;
    QTest::newRow("silence") << QByteArray() << int(SimFaultKind::Silence) << 0x80 << 0
                             << QByteArray() << false << false << false;
}

void TestCmdEngineConnect::probeTellsWhatAnswered() {
    QFETCH(QByteArray, earlier);
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(int, value);
    QFETCH(QByteArray, payload);
    QFETCH(bool, isModule);
    QFETCH(bool, answered);
    QFETCH(bool, framed);
    EngineRig rig;
    QVERIFY(rig.open());
    SimSettings settings = SimModule(kModuleVog3G, "SN000777", "Probed");
    if (kind >= 0) {
        SimFault fault = Fault(static_cast<SimFaultKind>(kind), command, value);
        fault.payload = payload;
        // Not done yet every 50 ms, until the probe is over: it comes in the middle of them.
        fault.intervalMs = 50;
        settings.faults.push_back(fault);
    }
    SimConverter probed(settings);
    QVERIFY(probed.start());
    qputenv("DALVOR_EXTRA_PORTS", probed.slavePath().toUtf8());
    const std::unique_ptr<CSerialIF> port(rig.app->GetSerialIF());
    QVERIFY(OpenSimulatorPort(*port, probed));
    if (!earlier.isEmpty()) {
        QVERIFY(port->StreamOut(reinterpret_cast<const unsigned char*>(earlier.constData()),
                                static_cast<unsigned int>(earlier.size())));
        // Its first reply, or its first not-done-yet reply, has come.
        QVERIFY(port->WaitForInput(5000));
    }
    probed.clearRecord();

    const CCmdEngine::ModuleProbe probe =
        rig.engine->ProbeModule(*port, rig.engine->TermsOfProbes());
    probed.openGate();
    QCOMPARE(probe.isModule, isModule);
    QCOMPARE(probe.answered, answered);
    QCOMPARE(probe.framed, framed);
    QCOMPARE(probe.Foreign(), answered && !framed);
}

// A search's probe whose name or serial number read is answered after its window takes the late
// reply, whole, before the port goes on: the next exchange there (the connection) reads its own
// reply, and the converter is connected. (The late reply was read as the connection's version
// answer, and the converter told as an unknown device.) The lateness is counted as LateAnswer
// counts it; at the line's pace the reply comes a byte at a time, the serial number request
// going out meanwhile.
void TestCmdEngineConnect::probeTakesALateReply_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("paced");
    QTest::newRow("name") << 0x97 << false;
    QTest::newRow("serial number") << 0x9B << false;
    QTest::newRow("name at the line's pace") << 0x97 << true;
}

void TestCmdEngineConnect::probeTakesALateReply() {
    QFETCH(int, code);
    QFETCH(bool, paced);
    EngineRig rig;
    rig.sim.setPacing(paced);
    QVERIFY(rig.open());
    LateAnswer late(rig.sim, quint8(code));
    rig.engine->UseWindowClock(late.Clock());
    CCmdEngine::ProbeTerms terms = rig.engine->TermsOfProbes();
    terms.clock = late.Clock();
    const CCmdEngine::ModuleProbe probe =
        rig.engine->ProbeModule(*rig.engine->GetSerialIF(), terms);
    rig.attachOnAnnouncement();
    QCOMPARE(rig.engine->Connect(QString()), CCmdEngine::kSuccess);
    QVERIFY(late.Answered());
    QVERIFY(probe.isModule);
    QCOMPARE(probe.nameResult == CCmdEngine::kSuccess, code != 0x97);
    QCOMPARE(probe.serialResult == CCmdEngine::kSuccess, code != 0x9B);
}

// A probe listening for the late reply of its serial number read, which does not come, stops
// listening once the engine's link is abandoned (the program ends): the window's close does not
// wait for it. The wait is counted on a clock that stands once the read's window is over.
void TestCmdEngineConnect::probeEndsWithTheLink() {
    EngineRig rig;
    QVERIFY(rig.open());
    rig.sim.addFault(Fault(SimFaultKind::Silence, 0x9B, 0, -1));
    const auto clock = std::make_shared<HeldClock>();
    clock->Hold();
    QSemaphore listening;
    std::atomic<int> looksSinceAsked{0};
    CCmdEngine::ProbeTerms terms = rig.engine->TermsOfProbes();
    terms.clock = [&, clock] {
        // The first look once the request has come moves the clock past the read's window, which
        // ends at the next; the third is the wait for a late reply beginning.
        const long long now = clock->Now();
        if (looksSinceAsked > 0 || RequestCount(rig.sim, 0x9B) > 0) {
            if (++looksSinceAsked == 1)
                clock->MoveOn(1000);
            else if (looksSinceAsked == 3)
                listening.release();
        }
        return now;
    };
    std::atomic<bool> done{false};
    std::thread probe([&] {
        rig.engine->ProbeModule(*rig.engine->GetSerialIF(), terms);
        done = true;
    });
    // Whatever fails below, the wait ends and the probe is over.
    const auto over = qScopeGuard([&] {
        clock->Release();
        probe.join();
    });
    QVERIFY(listening.tryAcquire(1, 30000));
    rig.engine->AbandonLink();
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 20000);
}

// A catalogue file the link is reading as the program ends (its link abandoned, as the window's
// close abandons it) is read no further than the chunk under way, whatever its size, and nothing
// is said of it: the link is let go without waiting for the file. The file, well-formed and
// within the bound, is read in more than two chunks; the reading is held at its second.
void TestCmdEngineConnect::catalogueReadingStopsWithTheLink_data() {
    QTest::addColumn<bool>("moduleTypeFile"); // else the type's assembly file
    QTest::newRow("module type file") << true;
    QTest::newRow("assembly file") << false;
}

void TestCmdEngineConnect::catalogueReadingStopsWithTheLink() {
    QFETCH(bool, moduleTypeFile);
    EngineRig rig;
    const QByteArray assemblies =
        AssemblyXml(1, "1.0", "types/vog/vog.xml") + AssemblyXml(2, "2.0", "types/vog/vog2.xml");
    QVERIFY(moduleTypeFile
                ? rig.catalogue.write("types/vog/vog.xml",
                                      PaddedXml(ModuleTypeFileXml("VOG-3G", MainFpgaXml()), 300000))
                : rig.catalogue.write("types/vog/assembly.xml",
                                      PaddedXml(AssemblyFileXml("VOG-3G", assemblies), 300000)));
    const auto hold = std::make_shared<ReadHold>();
    rig.app = std::make_unique<HeldReadsApp>(rig.catalogue.root(), hold, moduleTypeFile);
    QVERIFY(rig.open());
    rig.attachOnAnnouncement();
    CCmdEngine* engine = rig.engine.get();
    engine->StartLink();
    engine->Post([engine] { engine->Connect(QString()); });
    QVERIFY(hold->held.tryAcquire(1, 30000));
    engine->AbandonLink();
    QVERIFY(engine->WaitLinkIdle(30000));
    // Not asked again: no chunk was read after the one under way.
    QCOMPARE(hold->asks.load(), 2);
    QCOMPARE(engine->TakeCatalogueProblems(), QStringList());
}

QTEST_APPLESS_MAIN(TestCmdEngineConnect)

#include "test_cmd_engine_connect.moc"
