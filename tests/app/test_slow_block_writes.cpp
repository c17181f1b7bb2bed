// Every panel against a converter that is slow to acknowledge block writes: the window queues
// the write and lends the models to the link meanwhile; no panel may touch a model then. Each
// registry row that has a simulated converter among the examples connects, changes one setting
// and sees two status polls through while the write is under way. A crash or a sanitizer report
// fails the test.
#include "cmd_engine.h"
#include "module_type.h"
#include "panel_registry.h"
#include "panel_rig.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <map>

namespace {

constexpr quint8 kWriteBlock = 0x8B;
// How long the converter takes to acknowledge each block write: several status polls long.
constexpr int kAcknowledgeMs = 300;
// The window's status poll, shortened from its second so that two polls come within the write.
constexpr int kPollMs = 40;

// The requests that are no part of a block write: the status polls.
int RegisterReads(const SimConverter& sim) {
    int count = 0;
    for (const QByteArray& request : sim.requests()) {
        const quint8 code = quint8(request.at(0));
        if (code != panel_rig::kWriteBlock && code != panel_rig::kDataPacket &&
            code != panel_rig::kEndTransfer) {
            ++count;
        }
    }
    return count;
}

// The example files by the module type of their converter.
std::map<int, QString> ExamplesByType() {
    std::map<int, QString> examples;
    for (const QString& name :
         QDir(panel_rig::ExamplesFolder()).entryList({"*.json"}, QDir::Files, QDir::Name)) {
        SimSettings settings;
        if (panel_rig::ReadExample(name, settings)) {
            examples.emplace(settings.identity.moduleType, name);
        }
    }
    return examples;
}

// The first combo of a page the user can choose from: enabled, with two items or more.
QComboBox* SettingCombo(QWidget* page) {
    for (QComboBox* combo : page->findChildren<QComboBox*>()) {
        if (combo->isEnabled() && combo->count() > 1) {
            return combo;
        }
    }
    return nullptr;
}

} // namespace

class TestSlowBlockWrites : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(panel_rig::UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

    void panelSurvivesSlowWrites_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("example");
        const std::map<int, QString> examples = ExamplesByType();
        QVERIFY(!examples.empty());
        for (int t = 1; t < PanelRegistry::RowCount(); ++t) {
            const auto example = examples.find(t);
            if (PanelRegistry::Row(t).HasPanel() && example != examples.end()) {
                QTest::newRow(qPrintable(CModuleType::GetModuleTypeIDName(ModuleTypeID(t))))
                    << t << example->second;
            }
        }
    }
    void panelSurvivesSlowWrites() {
        QFETCH(int, type);
        QFETCH(QString, example);
        SimSettings converter;
        QVERIFY(panel_rig::ReadExample(example, converter));
        // A dialog that a choice opens is cancelled, as a user in a hurry would: the window's
        // scripted dialogs have no answer ready.
        WindowRig rig(converter);
        QVERIFY(rig.Start(0));
        MainWindow& w = *rig.window;
        CEngineLink& engine = LinkOf(w);
        QCOMPARE(w.CurrentDeviceUi(), type);
        QTRY_VERIFY_WITH_TIMEOUT(w.Writer().Pending() == 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.ConfigValid(), 10000);

        QComboBox* combo = SettingCombo(w.MainUi().*(PanelRegistry::Row(type).page));
        QVERIFY(combo != nullptr);
        // From the connection on, the link's read window and its wait through the busy replies
        // stand (set on the link between two of its exchanges), and the converter is slow to
        // acknowledge: its acknowledgement counts however late a loaded machine makes it.
        CCmdEngine& link = EngineOf(w);
        engine.Post([&link] { link.UseWindowClock([] { return 0LL; }); });
        Settle(combo);
        SimFault slow = Fault(SimFaultKind::NotDoneYet, kWriteBlock, 1, -1);
        slow.intervalMs = kAcknowledgeMs;
        rig.sim.addFault(slow);
        w.Status().Timer()->setInterval(kPollMs);
        rig.sim.clearRecord();
        panel_rig::ChooseNow(combo, (combo->currentIndex() + 1) % combo->count());
        // At once or after the panel's configuration wait, the write goes out; the polls come
        // while the converter has not acknowledged it.
        QTRY_VERIFY_WITH_TIMEOUT(RequestCount(rig.sim, kWriteBlock) > 0, 10000);
        // Two status reads reach the wire after the write.
        const int readsBefore = RegisterReads(rig.sim);
        QTRY_VERIFY_WITH_TIMEOUT(RegisterReads(rig.sim) >= readsBefore + 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.Writer().Pending() == 0, 10000);
        Settle(combo);
        QVERIFY(engine.IsConnected());
        QVERIFY(w.ConfigBlock() != nullptr);
        // The write was acknowledged, late as it was.
        QVERIFY2(!rig.Status().contains("could not"), qPrintable(rig.Status()));
    }
};

int main(int argc, char* argv[]) {
    return panel_rig::RunPanelTest<TestSlowBlockWrites>(argc, argv);
}

#include "test_slow_block_writes.moc"
