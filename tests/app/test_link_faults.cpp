// The window when the link misbehaves, against the simulated converter: a module that fails its
// identification, a module that goes away and comes back, a setting the module did not take.
#include "cmd_engine.h"
#include "panel_rig.h"
#include "serial_if.h"
#include "vog.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({}), "", {}, "", "", "", "", "",
};

constexpr quint8 kReadType = 0x83;
constexpr quint8 kDirectWrite = 0x8D;
constexpr const char* kColourCombo = "mInputColorSpaceComboBox";

// The codes of the simulator's requests from the first one of code on; empty when none.
QList<int> CodesFrom(const SimConverter& sim, int code) {
    const QList<int> codes = RequestCodes(sim);
    const int first = codes.indexOf(code);
    return first < 0 ? QList<int>() : codes.mid(first);
}

} // namespace

class TestLinkFaults : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

    // Another module in the connected one's place, whose type read comes back corrupt: it is
    // never written to, and the window says the connection failed.
    void swapWithFailedTypeRead() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.sim.setSerial("SN000077");
        rig.sim.addFault(Fault(SimFaultKind::WrongResponse, kReadType, 0, -1));
        rig.sim.clearRecord();
        w.Refresh();
        QVERIFY(WaitForSearch(w));

        QVERIFY(!w.Link()->IsConnected());
        QCOMPARE(w.CurrentDeviceUi(), kNoModuleType);
        QCOMPARE(w.ConfigBlock(), nullptr);
        QCOMPARE(rig.Status(),
                 QString("Unknown connection error (reading the module type failed)"));
        QCOMPARE(UnknownUi(w).mImageUnknownNameLabel->text(), QString("No Device"));

        // The hidden VOG-3G panel's control, reached anyway, writes nothing.
        Choose(rig.Find<QComboBox>(kColourCombo), 2);
        const QList<int> after = CodesFrom(rig.sim, kReadType);
        QVERIFY(!after.isEmpty());
        for (int code : {int(kWriteBlock), int(kDataPacket), int(kDirectWrite)}) {
            QVERIFY2(!after.contains(code), qPrintable(Hex(QByteArray(1, char(code)))));
        }
    }

    // The converter goes away without a USB notice: the loss is said and polling stops within
    // a few seconds, and nothing of the lost converter stays on show (its selector entry, the
    // message its update left); when it answers again on a listed port it is connected without
    // a search asked for.
    void lossShownAndRecovered() {
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QComboBox* selector = w.MainUi().mGlobalDeviceComboBox;
        QCOMPARE(selector->count(), 1);
        w.PostUpdateProgressMessage("Module configure succeeded", 0);
        UnplugSimulator(rig.sim);
        QVERIFY2(QTest::qWaitFor([&] { return w.Connection().ConnectionIsLost(); }, 5000),
                 qPrintable(rig.Status()));
        QCOMPARE(rig.Status(), QString("Connection to the converter lost"));
        QVERIFY(!w.Link()->IsConnected());
        QVERIFY(!EngineOf(w).GetSerialIF()->IsOpen());
        QCOMPARE(w.CurrentDeviceUi(), kNoModuleType);
        QCOMPARE(UnknownUi(w).mImageUnknownNameLabel->text(), QString("No Device"));
        QCOMPARE(selector->count(), 0);
        QCOMPARE(UnknownUi(w).mUpdateProgressMessageLabel->text(), QString());
        // Nothing is polled while lost, however often the poll comes: the exchanges are the
        // quiet searches' only.
        const unsigned long long exchanges = EngineOf(w).ExchangeCount();
        for (int tick = 0; tick < 3; ++tick) {
            w.StatusTimer();
            Settle(&w);
        }
        QVERIFY(EngineOf(w).ExchangeCount() - exchanges <= 2);

        QVERIFY(StartSimulator(rig.sim));
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return w.Link()->IsConnected() && !w.Connection().IsDiscovering(); }, 10000),
            qPrintable(rig.Status()));
        // What the connection queued has run, and its completions with it.
        Settle(&w);
        QCOMPARE(w.CurrentDeviceUi(), int(kModuleVog3G));
        // Connected by the window itself: the module is named.
        QCOMPARE(rig.Status(),
                 QString("Connected to module VOG-3G \"Desk\" (serial number SN000042)"));
        QVERIFY(!w.Connection().ConnectionIsLost());
        QCOMPARE(selector->count(), 1);
    }

    // A converter that refuses its configuration-block read: each connection reads the block
    // with the VOG-3G's model attached, and says that the settings are being read again.
    void unreadableBlockSaid() {
        Rig rig(kVog);
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x01, -1));
        QVERIFY(rig.WindowRig::Start(0));
        MainWindow& w = *rig.window;
        for (int connection = 1; connection <= 8; ++connection) {
            if (connection > 1) {
                w.Refresh();
                QVERIFY(WaitForSearch(w));
            }
            QCOMPARE(w.CurrentDeviceUi(), int(kModuleVog3G));
            QVERIFY2(rig.Status().endsWith(": reading its settings"),
                     qPrintable(QString("connection %1: %2").arg(connection).arg(rig.Status())));
            QVERIFY(!EngineOf(w).ConfigReadAtConnection());
            Settle(&w);
            QVERIFY(!w.ConfigValid());
        }
    }

    // A setting the module does not take is reported and the control shows the module's
    // value again: read back when the module answers, the last one read when it is silent.
    void failedWriteReported_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("module refuses the block") << int(SimFaultKind::Status) << 1;
        QTest::newRow("module silent") << int(SimFaultKind::Silence) << -1;
    }
    void failedWriteReported() {
        QFETCH(int, kind);
        QFETCH(int, count);
        Rig rig(kVog);
        QVERIFY(rig.Start());
        auto* combo = rig.Find<QComboBox>(kColourCombo);
        const int shown = combo->currentIndex();
        SimFault fault = Fault(SimFaultKind(kind), count < 0 ? -1 : kWriteBlock, 0x01, count);
        rig.sim.addFault(fault);
        const QByteArray before = rig.sim.configBlock(0, 0);
        ChooseNow(combo, shown == 3 ? 2 : 3);
        // The change runs on the link; a silent module fails it there.
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.Status(), QString("The setting could not be written to the converter"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(combo->currentIndex(), shown, 5000);
        QCOMPARE(rig.sim.configBlock(0, 0), before);
    }
};

QTEST_MAIN(TestLinkFaults)

#include "test_link_faults.moc"
