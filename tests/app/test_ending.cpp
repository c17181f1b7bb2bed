// Ending the program against the simulated converter: the question before a quit that would cut
// a LUT write short, a termination signal that closes the window at a packet boundary without
// asking, and a close during a busy converter's block read that always lets the program quit.
#include "kavelo.h"
#include "kavelo_flash_sim.h"
#include "lut_if.h"
#include "lut_slot_transfers.h"
#include "mac_serial_if.h"
#include "panel_rig.h"
#include "system_sleep_notifier.h"
#include "termination_signals.h"
#include "vog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({{3, 0x21}}), "", {}, "", "", "", "", "",
};

// A KAVELO of release 2.0 whose LUT flash takes writes, remote control allowed.
const PanelUnderTest kKavelo{
    kModuleKavelo,
    "KAVELO",
    CKavelo::kBlockLength,
    Regs({{24, 0x01}, {63, 0}}),
    "",
    {},
    "",
    "",
    "",
    "",
    "",
};

// The slot the tests write: 1D-LUT slot A, from a 1D ramp in the text format.
constexpr int kSlot = 1;
// The block writes the converter answers slowly (the erase among them), so that a close meets
// the write under way; the close comes after kBlocksBeforeClose blocks.
constexpr int kSlowBlocks = 200;
constexpr int kBlocksBeforeClose = 60;

void LutReady(SimSettings& s) {
    AddKaveloFlashReactions(s);
    SetKaveloCommitReady(s);
    s.identity.release = {2, 0};
}

// The user's LUT file and the slot image the converter makes of it; empty when not made.
struct LutFile {
    QString path;
    QByteArray image;
};
LutFile RampFile(const QTemporaryDir& folder) {
    LutFile file;
    file.path = folder.filePath("ramp.txt");
    QFile text(file.path);
    if (!text.open(QIODevice::WriteOnly) || text.write(Ramp1D()) != Ramp1D().size()) {
        return {};
    }
    text.close();
    if (!QDir().mkpath(folder.filePath("work"))) {
        return {};
    }
    CLutIF lut(folder.filePath("work"));
    QStringList files{QString(), QString(), QString(), QString()};
    files[kSlot] = file.path;
    if (lut.LoadLutFile(files, kSlot)) {
        QFile image(lut.ImagePath());
        if (image.open(QIODevice::ReadOnly)) {
            file.image = image.readAll();
        }
    }
    return file;
}

// The block writes of the slot in the converter's record.
int BlockWrites(const SimConverter& sim) {
    int blocks = 0;
    for (const QByteArray& request : sim.requests()) {
        if (request.size() == 10 + kLutBlockSize && quint8(request[0]) == kPoke) {
            ++blocks;
        }
    }
    return blocks;
}

// The close stopped the write at a packet boundary: every request in the record was whole and
// answered, the last a block write, and the slot holds the blocks written and erased bytes
// after them; *blocks is the count of blocks written.
void CheckStoppedAtABlock(const SimConverter& sim, const QByteArray& image, int* blocks) {
    const QVector<SimEvent> record = sim.record();
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.last().kind, SimEvent::Reply);
    int requests = 0;
    for (const SimEvent& event : record) {
        QVERIFY(event.kind != SimEvent::Dropped);
        requests += event.kind == SimEvent::Request ? 1 : 0;
    }
    QCOMPARE(requests * 2, record.size());
    const QByteArray last = record[record.size() - 2].bytes;
    QCOMPARE(int(quint8(last[0])), int(kPoke));
    QCOMPARE(last.size(), 10 + kLutBlockSize);

    *blocks = BlockWrites(sim);
    QVERIFY(*blocks >= kBlocksBeforeClose);
    QVERIFY(*blocks < kLutBlocks);
    const int bytes = *blocks * kLutBlockSize;
    QCOMPARE(sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot), bytes), image.left(bytes));
    QCOMPARE(sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot) + bytes, kLutBlockSize),
             QByteArray(kLutBlockSize, '\xFF'));
}

// Runs what the close left queued, and lets end any chain step that started meanwhile: the
// close starts none, so no failure of the cut transfer follows what the close said.
void RunWhatTheCloseLeftQueued(MainWindow& w) {
    QCoreApplication::sendPostedEvents();
    for (QThread* step : w.LutTransfers().Steps()) {
        step->wait();
    }
    QCoreApplication::sendPostedEvents();
}

// What the close says a write cut short left in the slot, with the blocks written.
QString LeftText(int blocks) {
    return QString("The write of 1D-LUT slot A was stopped as the program ended: the slot holds "
                   "part of the new table (%1 of 1024 blocks written). Write the LUT file to it "
                   "again.")
        .arg(blocks);
}

// A connected KAVELO, its window shown, writing the ramp into the slot; it answers the first
// kSlowBlocks block writes slowly, so that a close meets the write under way.
class SlowLutWrite {
public:
    QTemporaryDir folder;
    LutFile file = RampFile(folder);
    Rig rig{kKavelo};

    // True once kBlocksBeforeClose blocks have been written.
    bool Start() {
        rig.sim.modify(LutReady);
        if (file.image.size() != kLutImageSize || !rig.Start()) {
            return false;
        }
        rig.window->show();
        rig.sim.addFault(Fault(SimFaultKind::Delay, kPoke, 10, kSlowBlocks));
        rig.sim.clearRecord();
        rig.Dialogs().requests.clear();
        QStringList files{QString(), QString(), QString(), QString()};
        files[kSlot] = file.path;
        rig.window->LutTransfers().UploadLutTable(files, kSlot);
        // The window's thread turns meanwhile: it starts each step of the chain.
        return QTest::qWaitFor([this] { return BlockWrites(rig.sim) >= kBlocksBeforeClose; },
                               20000);
    }
};

} // namespace

class TestEnding : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateHome(mHome, mConfig));
        // As the program does first: the workers (the link above all) keep the signals off.
        TerminationSignals::HoldFromNewThreads();
    }
    void init() { ClearUserSettings(); }

    // Quitting during a LUT write asks first, Don't Quit being the default: declined, the write
    // goes on to the end; accepted, the window closes, the write stops at the block on the wire
    // and the log and status line say what the slot holds.
    void quitDuringALutWriteAsks_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("Don't Quit") << false;
        QTest::newRow("Quit") << true;
    }
    void quitDuringALutWriteAsks() {
        QFETCH(bool, quit);
        SlowLutWrite write;
        QVERIFY(write.Start());
        Rig& rig = write.rig;
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.AnswerQuestion(quit);
        if (quit) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The write of 1D-LUT slot A was stopped"));
        }
        w.close();

        QCOMPARE(dialogs.requests.size(), 1);
        const DialogRequest asked = dialogs.requests[0];
        QCOMPARE(asked.kind, DialogRequest::kQuestion);
        QCOMPARE(QStringList({asked.title, asked.text, asked.informative}),
                 QStringList({"QYR Dalvor",
                              "1D-LUT slot A is being written. If you quit now, the slot will "
                              "hold part of the new table.",
                              "Quit all the same?"}));
        QCOMPARE(asked.buttons, QStringList({"Quit", "Don't Quit"}));
        QCOMPARE(w.isVisible(), !quit);
        if (!quit) {
            // The write goes on: the whole table, committed, and no failure.
            QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy(); }, 60000));
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot), kLutImageSize),
                     write.file.image);
            QCOMPARE(dialogs.requests.size(), 1);
            return;
        }
        int blocks = 0;
        CheckStoppedAtABlock(rig.sim, write.file.image, &blocks);
        QVERIFY(!QTest::currentTestFailed());
        RunWhatTheCloseLeftQueued(w);
        QCOMPARE(rig.Status(), LeftText(blocks));
        QCOMPARE(dialogs.requests.size(), 1);
        // The write's progress dialog went with the window.
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            QVERIFY2(!shown->isVisible(), qPrintable(shown->metaObject()->className()));
        }
        // Nothing follows the close.
        const int recorded = rig.sim.record().size();
        rig.window.reset();
        QCOMPARE(rig.sim.record().size(), recorded);
    }

    // SIGTERM (as at logout or shutdown) during a LUT write closes the window as its close
    // button does, without a question, also when the user's quit question is open then (it is
    // left unanswered: nobody may be there): the preferences are written, the write stops at
    // the block on the wire, the port and its lock are let go and the sleep inhibitor released,
    // and the log and status line say what the slot holds.
    void terminationSignalClosesAtAPacket_data() {
        QTest::addColumn<bool>("asking"); // the user's quit question is open
        QTest::newRow("nothing asked") << false;
        QTest::newRow("the quit question open") << true;
    }
    void terminationSignalClosesAtAPacket() {
        QFETCH(bool, asking);
        SlowLutWrite write;
        QVERIFY(write.Start());
        Rig& rig = write.rig;
        MainWindow& w = *rig.window;
        TerminationSignals ending;
        QVERIFY(ending.IsActive());
        connect(&ending, &TerminationSignals::Received, &w, &MainWindow::EndOnSignal);
        QSignalSpy received(&ending, &TerminationSignals::Received);
        ScriptedDialogs& dialogs = rig.Dialogs();
        const QString serial = w.Connection().LastConnectedSerialNumber();
        QVERIFY(!serial.isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The write of 1D-LUT slot A was stopped"));

        if (asking) {
            // The signal comes while the question is open; the question stays unanswered.
            dialogs.AnswerQuestion(false, [&received] {
                QCOMPARE(::kill(::getpid(), SIGTERM), 0);
                QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
            });
            w.close();
        } else {
            QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10000);
        QCOMPARE(received.count(), 1);
        QCOMPARE(dialogs.Of(DialogRequest::kQuestion).size(), asking ? 1 : 0);

        int blocks = 0;
        CheckStoppedAtABlock(rig.sim, write.file.image, &blocks);
        QVERIFY(!QTest::currentTestFailed());
        RunWhatTheCloseLeftQueued(w);
        QCOMPARE(dialogs.requests.size(), asking ? 1 : 0);
        QCOMPARE(rig.Status(), LeftText(blocks));
        QSettings preferences(QSettings::UserScope, "QYR", "QYR Dalvor");
        QCOMPARE(preferences.value("mLastConnectedSerialNumber").toString(), serial);
        // Another program opens the port now, the window still there.
        MacSerialIF other;
        QVERIFY(OpenSimulatorPort(other, rig.sim));
        other.CloseSerialPort();
        QVERIFY(w.SleepNotifier() == nullptr);
        const int recorded = rig.sim.record().size();
        rig.window.reset();
        QCOMPARE(rig.sim.record().size(), recorded);
    }

    // A close while the converter answers the search's block read not-done-yet for ever: the
    // application quits every time. (The end of the search the close cut short once showed the
    // closed window again, and the program went on with no window.)
    void closeDuringABusyReadQuits() {
        for (int run = 0; run < 30; ++run) {
            Rig rig(kVog);
            SimFault busy = Fault(SimFaultKind::NotDoneYet, kReadBlock, 1000000, -1);
            busy.intervalMs = 20;
            rig.sim.addFault(busy);
            QVERIFY(StartSimulator(rig.sim));
            rig.window = NewWindow(0);
            rig.window->show();
            // The search connects the converter within its own job, its block read included,
            // which lasts 2 s; the window turns meanwhile (a search that found nothing is
            // followed by another).
            QVERIFY(
                QTest::qWaitFor([&rig] { return RequestCount(rig.sim, kReadBlock) > 0; }, 30000));
            QVERIFY(rig.window->Connection().IsSearching());
            QSignalSpy said(&rig.window->Connection(), &ModuleConnection::Say);
            QTimer::singleShot(0, rig.window.get(), [&rig] { rig.window->close(); });
            // Bounds the run only: exec returns at once when the application quits.
            QTimer hung;
            hung.setSingleShot(true);
            connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            hung.start(20000);
            QVERIFY2(QApplication::exec() == 0, qPrintable(QString("run %1").arg(run)));
            QVERIFY(!rig.window->isVisible());
            // The end of the connection the close cut short says nothing: it names no module
            // ("Connected to module: (Data config disabled)"), and the window has gone.
            rig.window->Link()->WaitLinkIdle(10000);
            QCoreApplication::sendPostedEvents();
            for (const QList<QVariant>& text : said) {
                QVERIFY2(!text.value(0).toString().contains("to module"),
                         qPrintable(text.value(0).toString()));
            }
        }
    }
};

QTEST_MAIN(TestEnding)

#include "test_ending.moc"
