// The window in tests: a private settings store, a window with its first search over, and a
// window connected to a simulated converter. For the tests that link the application library;
// window_rig.cpp joins each program that uses UnknownUi.
#pragma once

#include "cmd_engine.h"
#include "engine_link.h"
#include "firmware_update.h"
#include "info_pane.h"
#include "lut_slot_transfers.h"
#include "mainwindow.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "panel_refresh.h"
#include "poke_area.h"
#include "run_mode.h"
#include "scripted_dialogs.h"
#include "sim_helpers.h"
#include "status_poller.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "ui_UnknownUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSemaphore>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps the window's settings store in the given folder (XDG_CONFIG_HOME) and names no extra
// ports, so a window finds no converter until a test starts one; false when the folder was
// not made.
inline bool UsePrivateConfig(const QTemporaryDir& dir) {
    if (!dir.isValid())
        return false;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qunsetenv("DALVOR_EXTRA_PORTS");
    return true;
}

// Empties the window's settings store.
inline void ClearUserSettings() {
    QSettings settings(QSettings::UserScope, "QYR", "QYR Dalvor");
    settings.clear();
    settings.sync();
}

// The engine's queueing face of a window: what its link runs and published.
inline CEngineLink& LinkOf(const MainWindow& window) {
    return *window.Link();
}

// The engine's link side, which the window hands to no panel: for tests that drive it alone or
// read what only it counts.
inline CCmdEngine& EngineOf(const MainWindow& window) {
    return static_cast<CCmdEngine&>(LinkOf(window));
}

// Lets the window of a widget finish what a user's action queued on the link: the link idle
// and the completions run, until two rounds of them queue nothing more (a completion may
// queue a refresh, whose end queues a status read).
inline void Settle(QWidget* widget) {
    auto* window = qobject_cast<MainWindow*>(widget->window());
    CEngineLink* engine = window != nullptr ? &LinkOf(*window) : nullptr;
    int quiet = 0;
    for (int round = 0; round < 20 && quiet < 2; ++round) {
        if (engine != nullptr)
            engine->WaitLinkIdle(10000);
        // The completions the link posted, and what they post in turn for the window's thread
        // (the models' return, a deferred refresh), run before the link is looked at again.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        quiet = engine == nullptr || engine->LinkPending() == 0 ? quiet + 1 : 0;
    }
}

// Waits for the window's running search, its whole list and the automatic choice that follows
// it; false when the search did not end in time.
inline bool WaitForSearch(MainWindow& window) {
    const bool over = QTest::qWaitFor(
        [&window] {
            return !window.Connection().IsDiscovering() &&
                   !window.Connection().Discovery().ListPending();
        },
        30000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return over;
}

// The window thread's calls that would wait on the link, each refused (and a fault that stops
// a debug build): none while the window queues its link work.
inline unsigned int GuiLinkCalls(MainWindow& window) {
    return LinkOf(window).GuiThreadWaits() + LinkOf(window).GuiThreadExchanges();
}

// Holds the window's link with a job of its own until released (at the latest when it goes):
// what a user's action queues meanwhile waits behind it.
class LinkHold {
public:
    explicit LinkHold(MainWindow& window) {
        LinkOf(window).Post([gate = mGate] { gate->acquire(); });
    }
    ~LinkHold() { Release(); }
    LinkHold(const LinkHold&) = delete;
    LinkHold& operator=(const LinkHold&) = delete;
    void Release() {
        if (!std::exchange(mReleased, true))
            mGate->release();
    }

private:
    std::shared_ptr<QSemaphore> mGate = std::make_shared<QSemaphore>();
    bool mReleased = false;
};

// Holds back the ticks of a window's save timers (PanelDeck::SaveTimers) while it lives, from
// the window's first save timer if it is made later: a save that falls due meanwhile waits, and
// goes only when the test fires its timer (FirePanelTimer) or the deck flushes the saves,
// however long the work before it took on a loaded machine. A check that a save waits, or a
// fault meant for the save, then does not depend on the machine's speed.
class SaveTicksHeld : public QObject {
public:
    explicit SaveTicksHeld(const std::unique_ptr<MainWindow>& window)
        : mWindow(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Timer || mWindow == nullptr)
            return false;
        const std::vector<QTimer*> saves = mWindow->Panels().SaveTimers();
        return std::find(saves.begin(), saves.end(), object) != saves.end();
    }

private:
    const std::unique_ptr<MainWindow>& mWindow;
};

// Reads and shows the status as the poll does, and lets that read end; a poll already on the
// link ends first.
inline void ShowStatus(MainWindow& window) {
    Settle(&window);
    window.Status().UpdateStatusUi();
    Settle(&window);
}

// Reads the settings and refreshes the page as the window does, and lets that read end (see
// ShowStatus).
inline void Refresh(MainWindow& window) {
    Settle(&window);
    window.UpdateUi();
    Settle(&window);
}

// The dialogs NewWindow gave a window: they answer at once and keep what was asked.
inline ScriptedDialogs& DialogsOf(MainWindow& window) {
    return dynamic_cast<ScriptedDialogs&>(window.ShownDialogs());
}

// A press on a region panel's input view while its region selection is Auto asks first, naming
// the mode that Continue enters in the informative text, in the window's dialogs; Cancel leaves
// the selection as it was.
template <class P>
void CheckAutoQuestion(P& panel, ScriptedDialogs& dialogs, const QString& informative) {
    const int selection = panel.Form()->mInConstraintsComboBox->currentIndex();
    dialogs.requests.clear();
    dialogs.AnswerQuestion(false);
    emit panel.InView()->MouseDown();
    QCOMPARE(dialogs.requests.size(), 1);
    const DialogRequest& asked = dialogs.requests[0];
    QCOMPARE(asked.kind, DialogRequest::kQuestion);
    QCOMPARE(QStringList({asked.title, asked.text, asked.informative}),
             QStringList({"QYR Dalvor",
                          "You must leave Auto mode in order to manually resize the "
                          "screen selection. Do you wish to continue?",
                          informative}));
    QCOMPARE(asked.buttons, QStringList({"Continue", "Cancel"}));
    QCOMPARE(panel.Form()->mInConstraintsComboBox->currentIndex(), selection);
}

// The size of the window's form (the status line's parent).
inline QSize FormSize(const MainWindow& window) {
    return window.MainUi().mGlobalStatusLabel->parentWidget()->size();
}

// The form of the panel a window shows for a type (the generic one for a type without its own);
// the caller includes the panel's header.
template <class P>
auto& PanelForm(const MainWindow& window, int type) {
    return *dynamic_cast<const P&>(window.Panels().PanelFor(type)).Form();
}
// Out of line, so that a test of the window alone does not include the panels' base.
const Ui_UnknownUi& UnknownUi(const MainWindow& window);

// A new window in the given run mode, its dialogs scripted (DialogsOf); its first search is
// running.
inline std::unique_ptr<MainWindow> NewWindow(int runMode) {
    sUserRunMode = runMode;
    return std::make_unique<MainWindow>(nullptr, std::make_unique<ScriptedDialogs>());
}

// A window in the given run mode, with its first search over.
inline std::unique_ptr<MainWindow> OpenWindow(int runMode) {
    std::unique_ptr<MainWindow> window = NewWindow(runMode);
    WaitForSearch(*window);
    return window;
}

// A simulated converter and a window in a run mode that has found and connected it.
class WindowRig {
public:
    SimConverter sim;
    std::unique_ptr<MainWindow> window;

    // A test of the engine's refusal of such calls makes them on purpose.
    bool allowGuiLinkCalls = false;

    explicit WindowRig(const SimSettings& settings)
        : sim(settings) {}
    // Also checks that the window's thread asked the engine for no exchange and waited for no
    // work on the link, whatever the test did with the window.
    ~WindowRig() {
        const unsigned int guiLinkCalls = window != nullptr ? GuiLinkCalls(*window) : 0;
        window.reset();
        sim.stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
        if (!allowGuiLinkCalls) {
            QCOMPARE(guiLinkCalls, 0u);
        }
    }

    // True when the window's search ended connected to the simulator.
    bool Start(int runMode) {
        if (!StartSimulator(sim))
            return false;
        window = NewWindow(runMode);
        if (!WaitForSearch(*window) || !LinkOf(*window).IsConnected())
            return false;
        // What the first refresh queued (a flag's write, names read) has ended.
        Settle(window.get());
        return true;
    }
    QString Status() const { return window->MainUi().mGlobalStatusLabel->text(); }
    // Stops the window's own timed reads (the status timer, a panel's timers) and lets a read
    // already queued end: what the converter is asked from then on is what the test does, however
    // long the test took on a loaded machine. A test drives the timers it needs itself.
    void StopTimedReads() {
        window->StopStatusTimer();
        window->Panels().StopPanelTimers();
        Settle(window.get());
    }
    // The converter refuses the next `count` register reads. The window's timed reads stop first:
    // a tick's read would take a refusal meant for the read the test makes, or a good read after
    // it show the status again before the test looks.
    void RefuseNextReads(int count = 1) {
        StopTimedReads();
        constexpr int kPeekCode = 0x9E;
        for (int i = 0; i < count; ++i)
            sim.addFault(Fault(SimFaultKind::Status, kPeekCode, 0x05));
    }
    // The window's dialogs, which answer at once.
    ScriptedDialogs& Dialogs() const { return DialogsOf(*window); }
    // The copy of the window's model the link published last: read it afresh after work on the
    // link, which publishes another.
    template <class M>
    const M& ModelOf() const {
        const auto* model = dynamic_cast<const M*>(window->ConfigBlock());
        if (model == nullptr)
            qFatal("The window shows no model of that type");
        return *model;
    }
    // Changes the window's model on the link, as a panel's queued work does, and waits until
    // the copy that shows the change is published; false when nothing was queued.
    template <class M, class F>
    bool ChangeModel(F change) const {
        const bool queued = window->QueueModelWork(
            [change](CConfigBlockIF& block, const LinkRegisters&) {
                if (auto* model = dynamic_cast<M*>(&block))
                    change(*model);
            },
            {});
        return queued && QTest::qWaitFor([this] { return window->Writer().Pending() == 0; }, 10000);
    }
};
