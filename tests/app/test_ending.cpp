// Ending the program against the simulated converter: a close during a busy converter's block
// read that always lets the program quit.
#include "panel_rig.h"
#include "vog.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({{3, 0x21}}), "", {}, "", "", "", "", "",
};

} // namespace

class TestEnding : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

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
            // The search connects the converter within its own job, its block read included.
            QVERIFY(rig.sim.waitForRequest(kReadBlock, 10000));
            QVERIFY(rig.window->Connection().IsSearching());
            QTimer::singleShot(0, rig.window.get(), [&rig] { rig.window->close(); });
            // Bounds the run only: exec returns at once when the application quits.
            QTimer hung;
            hung.setSingleShot(true);
            connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            hung.start(20000);
            QVERIFY2(QApplication::exec() == 0, qPrintable(QString("run %1").arg(run)));
            QVERIFY(!rig.window->isVisible());
        }
    }
};

QTEST_MAIN(TestEnding)

#include "test_ending.moc"
