// Every panel as a user works it, against the simulated converter of its shipped example: each
// tab shown, each choice, box, number and text field changed, the status polled. From the
// window's start on (search, connection and refresh included) its thread asks the engine for no
// exchange and waits for no work on the link.
#include "build_paths.h"
#include "module_type.h"
#include "panel_registry.h"
#include "panel_rig.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace panel_rig;

namespace {

// Shows the tab of every tab widget between the page and the control.
void ShowTabsOf(QWidget* control, QWidget* page) {
    for (QWidget* w = control; w != nullptr && w != page; w = w->parentWidget()) {
        QWidget* stack = w->parentWidget();
        auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs != nullptr && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    }
}

// Changes a control as a user would; false for a kind of control it leaves alone (buttons start
// transfers, updates and resets: their own tests cover them).
bool Act(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->count() < 2)
            return false;
        ChooseNow(combo, (combo->currentIndex() + 1) % combo->count());
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->click();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        if (spin->isReadOnly())
            return false;
        spin->stepBy(1);
        emit spin->editingFinished();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) ||
            qobject_cast<QComboBox*>(edit->parentWidget()))
            return false;
        emit edit->returnPressed();
        emit edit->editingFinished();
    } else {
        return false;
    }
    return true;
}

} // namespace

class TestWindowThread : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }

    void everyControlOfEveryPanel_data() {
        QTest::addColumn<QString>("example");
        QDir folder(SourcePath("tools/converter_sim/examples"));
        for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
            SimSettings settings;
            const QString path = folder.filePath(name);
            if (!ReadExample(path, settings))
                continue;
            const int type = settings.identity.moduleType;
            if (type < PanelRegistry::RowCount() && PanelRegistry::Row(type).HasPanel())
                QTest::newRow(qPrintable(name)) << path;
        }
    }
    void everyControlOfEveryPanel() {
        QFETCH(QString, example);
        SimSettings settings;
        QVERIFY(ReadExample(example, settings));
        WindowRig rig(settings);
        QVERIFY(rig.Start(0));
        MainWindow& w = *rig.window;
        QVERIFY(QTest::qWaitFor([&w] { return w.ConfigValid(); }, 10000));
        w.show();
        Settle(&w);
        // A question a control asks is cancelled: the window's scripted dialogs have no answer
        // ready.

        const CEngineLink& engine = LinkOf(w);
        QWidget* page = w.MainUi().*(PanelRegistry::Row(settings.identity.moduleType).page);
        int acted = 0;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            ShowTabsOf(control, page);
            if (!control->isVisible() || !control->isEnabled() || !Act(control))
                continue;
            ++acted;
            Settle(&w);
            ShowStatus(w);
        }
        QVERIFY(acted > 0);
        QCOMPARE(engine.GuiThreadExchanges(), 0u);
        QCOMPARE(engine.GuiThreadWaits(), 0u);
    }
};

QTEST_MAIN(TestWindowThread)

#include "test_window_thread.moc"
