// The window's panels: made when first needed, the page switch, the close-down of the panel
// shown, and the panels' timers with the saves kept across a disconnection.
#include "panel_deck.h"

#include "session_state.h"
#include "steady_ms.h"

#include "engine_link.h"
#include "module_type.h"
#include "panel.h"
#include "panel_registry.h"
#include "tab_order.h"
#include "ui_MainWindowUi.h"
#include "user_dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// How often the close's wait looks at its clock.
constexpr int kCloseCheckMs = 20;

} // namespace

PanelDeck::PanelDeck(QObject& timerParent, PanelHost& host, Ui_MainWindowUi& form,
                     const CEngineLink& link, const SettingWriter& writer, SessionState& state)
    : mTimerParent(timerParent)
    , mHost(host)
    , mForm(form)
    , mLink(link)
    , mWriter(writer)
    , mState(state)
    , mPen(state)
    , mClock(SteadyMs) {}

PanelDeck::~PanelDeck() {
    for (QTimer* timer : mPanelTimers) {
        delete timer;
    }
}

Panel& PanelDeck::ShownPanel() const {
    return PanelFor(CurrentDeviceUi());
}

int PanelDeck::CurrentDeviceUi() const {
    return mState.CurrentDeviceUi();
}

Panel& PanelDeck::PanelFor(int type) const {
    const PanelRow& row = PanelRegistry::Row(type);
    const PanelRow& shown = row.HasPanel() ? row : PanelRegistry::Row(kModuleUnknown);
    std::unique_ptr<Panel>& panel = mPanels[shown.type];
    // A panel is made, and its form built, when the window first needs it (the callers that
    // only read a panel hold a const deck).
    if (panel == nullptr) {
        panel = shown.create(mHost, shown.type, mForm.*(shown.page));
        panel->BuildForm();
        // Tab leads from the device selector into the page's tabs, then on to the window's
        // other controls; it passes over the pages not shown.
        const SharedTabs& tabs = panel->Widgets();
        ChainTabWidget(mForm.mGlobalDeviceComboBox, tabs.tabs, tabs.tabStops);
    }
    return *panel;
}

bool PanelDeck::FormBuilt(int type) const {
    const PanelRow& row = PanelRegistry::Row(type);
    const Panel* panel = row.HasPanel() ? mPanels[row.type].get() : mPanels[kModuleUnknown].get();
    return panel != nullptr && panel->FormBuilt();
}

void PanelDeck::SelectDeviceUi(int type) {
    if (type == CurrentDeviceUi()) {
        return;
    }
    Panel& panel = PanelFor(type);
    QWidget* shown = panel.Page();
    // A model's page names the converter under its picture from its first showing on, never
    // the form's sample; the generic page says what it shows itself (UnknownPanel).
    if (PanelRegistry::Row(type).HasPanel()) {
        mHost.SharedTabs().UpdateImageSummaryString(panel.Widgets().caption);
    }
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Rows()[t];
        if (row.page != nullptr) {
            QWidget* page = mForm.*(row.page);
            if (page != shown) {
                page->setVisible(false);
            }
        }
    }
    shown->setVisible(true);

    // The previous panel's timers (and, with PageShown, its register image) belong to the type
    // that is leaving.
    StopPanelTimers();
    mPen.SetCurrentDeviceUi(type);
    // The update pane's text (a failed update's, say) goes with the window, not the panel, and
    // so does a chain's hold on the Update button.
    if (QLabel* label = panel.Widgets().updateMessage) {
        label->setText(mState.UpdateMessage());
    }
    panel.CloseUpdateForChain();
    emit PageShown(type);
}

void PanelDeck::TerminateUi() {
    // A save's changes are kept before the panel forgets its connection.
    StopPanelTimers();
    ShownPanel().Terminate();
}

unsigned char PanelDeck::ReadRegister(unsigned char reg, unsigned char mask,
                                      unsigned char shift) const {
    return ::ReadRegister(mHost.Registers(), reg, mask, shift);
}

QTimer* PanelDeck::NewTimer(int intervalMs, bool singleShot) {
    auto* timer = new QTimer(&mTimerParent);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    mPanelTimers.push_back(timer);
    return timer;
}

// The time-out waits for a search to end while the type's page shows.
QTimer* PanelDeck::CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                    std::function<void()> onTimeout) {
    QTimer* timer = NewTimer(intervalMs, singleShot);
    QObject::connect(timer, &QTimer::timeout, [this, type, timer, fn = std::move(onTimeout)] {
        if (mState.IsDiscovering() && mLink.IsConnected() && CurrentDeviceUi() == type) {
            // A search holds the port for a moment, the connected module's page still shows:
            // its waiting re-read follows the search.
            timer->start();
        } else if (!PanelMayWrite(type)) {
            timer->stop();
        } else {
            fn();
        }
    });
    return timer;
}

QTimer* PanelDeck::CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                                   PanelSave save) {
    auto entry = std::make_unique<Save>();
    entry->timer = NewTimer(intervalMs, true);
    entry->type = type;
    entry->write = std::move(onTimeout);
    entry->save = std::move(save);
    Save* saved = entry.get();
    QObject::connect(saved->timer, &QTimer::timeout, [this, saved] { SaveTimedOut(*saved); });
    mSaves.push_back(std::move(entry));
    return saved->timer;
}

void PanelDeck::SaveTimedOut(Save& save) {
    const bool shown = mLink.IsConnected() && CurrentDeviceUi() == save.type;
    if (shown && !mState.FreeForPanelWork()) {
        // A search or a transfer holds the link for a while: the save follows it.
        save.timer->start();
    } else if (!mLink.IsConnected()) {
        // The converter is away: the connection that follows decides.
        Hold(save);
    } else if (!PanelMayWrite(save.type)) {
        // Another module's page shows: these changes are not its to write.
        const QStringList settings = save.save.unsaved();
        save.save.drop();
        TellNotSaved(save.type, mState.LastConnectedSerialNumber(), settings,
                     QCoreApplication::translate(
                         "MainWindow", "Another module was shown before they were written."));
    } else {
        save.held = false;
        FollowWrite(Write::Kind::kSave, save.type, mState.LastConnectedSerialNumber(),
                    save.save.unsaved(), [&save] {
                        save.write();
                        return true;
                    });
    }
}

void PanelDeck::Hold(Save& save) {
    save.timer->stop();
    const bool waits = save.save.waits ? save.save.waits() : !save.save.unsaved().isEmpty();
    if (save.held || !waits) {
        return;
    }
    save.held = true;
    // A connection under way may have named its converter already: the changes are the one's
    // that left.
    save.serial = mAway ? mAwaySerial : mState.LastConnectedSerialNumber();
}

void PanelDeck::ConverterLeaving() {
    if (!mAway) {
        mAway = true;
        mAwaySerial = mState.LastConnectedSerialNumber();
    }
    StopPanelTimers();
}

bool PanelDeck::KeepSaveWhileAway(QTimer* timer) {
    if (!mAway) {
        return false;
    }
    for (const std::unique_ptr<Save>& save : mSaves) {
        if (save->timer == timer) {
            Hold(*save);
        }
    }
    return true;
}

void PanelDeck::StopPanelTimers() {
    // A save stopped with changes waiting keeps them for the connection that follows.
    for (const std::unique_ptr<Save>& save : mSaves) {
        if (save->timer->isActive()) {
            Hold(*save);
        }
    }
    for (QTimer* timer : mPanelTimers) {
        timer->stop();
    }
}

// The saves kept go to the converter they were made on (serial, its settings read) and are
// dropped otherwise, the user told which changes were not saved.
void PanelDeck::SettleSaves(const QString& serial, bool settingsRead, const QString& failure) {
    // The close that waits for this connection goes on once the saves are settled; what it
    // resumes is written within the close's wait, or told.
    if (mClosing) {
        mSettledOnClose = true;
        if (mCloseWait != nullptr) {
            mCloseWait->quit();
        }
    }
    // A chain's reconnection (an update's restart): the saves stay held until the connection
    // after the chain, which may write them.
    if (mState.EngineBusy()) {
        return;
    }
    mAway = false;
    int type = kNoModuleType;
    QString heldSerial;
    QStringList notSaved;
    bool sameConverter = false;
    for (const std::unique_ptr<Save>& save : mSaves) {
        if (!std::exchange(save->held, false)) {
            continue;
        }
        const QStringList settings = save->save.unsaved();
        sameConverter = serial == save->serial;
        // Queued on the link after the connection's reads and before its refresh: the
        // refresh reads back what the save wrote.
        if (sameConverter && settingsRead && save->type == CurrentDeviceUi() &&
            FollowWrite(Write::Kind::kResumed, save->type, save->serial, settings,
                        [&save] { return save->save.resume(); })) {
            continue;
        }
        save->save.drop();
        type = save->type;
        heldSerial = save->serial;
        for (const QString& setting : settings) {
            if (!notSaved.contains(setting)) {
                notSaved << setting;
            }
        }
    }
    if (notSaved.isEmpty()) {
        return;
    }
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("MainWindow", text);
    };
    const QString why =
        serial.isEmpty()
            ? (failure.isEmpty()
                   ? tr("No converter answered.")
                   : tr("A converter answered, but it could not be connected: %1.").arg(failure))
        : !sameConverter
            ? tr("The converter with serial number %1 answered instead; nothing was sent to it.")
                  .arg(serial)
        : !settingsRead ? tr("It answered again, but its settings could not be read.")
                        : tr("It answered again, but the changes could not be written to it.");
    TellNotSaved(type, heldSerial, notSaved, why);
}

QString PanelDeck::PanelName(int type) const {
    return PanelRegistry::Row(type).HasPanel()
               ? PanelFor(type).ModelName()
               : CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(type));
}

// Tells the user, once the work under way has ended, which changes were not saved in the
// converter with serial number serial, and why.

void PanelDeck::TellNotSaved(int type, const QString& serial, const QStringList& settings,
                             const QString& why) {
    if (settings.isEmpty()) {
        return;
    }
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("MainWindow", text);
    };
    const QString text = ChangesText(type, serial, settings, false);
    const QString informative = why + ' ' + tr("Make them again once it is connected.");
    // A box queued now would come after the window has gone.
    if (mClosing) {
        mNotSavedOnClose.append({text, informative});
        return;
    }
    // After the connection under way has ended: the box waits for the user, the link does not.
    QMetaObject::invokeMethod(
        &mTimerParent,
        [&host = mHost, text, informative] {
            host.Dialogs().ShowMessage(MessageKind::kWarning, "QYR Dalvor", text, informative);
        },
        Qt::QueuedConnection);
}

QString PanelDeck::ChangesText(int type, const QString& serial, const QStringList& settings,
                               bool beingWritten) const {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("MainWindow", text);
    };
    const QString changes =
        beingWritten ? tr("Changes on the %1 panel were being written to the converter with "
                          "serial number %2 when the program ended")
                     : tr("Changes on the %1 panel were not saved in the converter with serial "
                          "number %2");
    return changes.arg(PanelName(type), serial.isEmpty() ? tr("unknown") : serial) +
           (settings.isEmpty() ? QString(".") : ": " + settings.join(", ") + '.');
}

void PanelDeck::FlushSaves(int waitMs) {
    if (QueueSaves()) {
        mLink.WaitLinkIdle(waitMs);
    }
}

bool PanelDeck::QueueSaves() {
    bool queued = false;
    for (const std::unique_ptr<Save>& save : mSaves) {
        if (save->timer->isActive() && PanelMayWrite(save->type)) {
            save->timer->stop();
            FollowWrite(Write::Kind::kSave, save->type, mState.LastConnectedSerialNumber(),
                        save->save.unsaved(), [&save] {
                            save->write();
                            return true;
                        });
            queued = true;
        }
    }
    return queued;
}

// The jobs queue put on the setting writer are the write's; none, and nothing is followed.
bool PanelDeck::FollowWrite(Write::Kind kind, int type, const QString& serial,
                            const QStringList& settings, const std::function<bool()>& queue) {
    const unsigned long long before = mWriter.Posted();
    const bool queued = queue();
    Write write{kind, type, serial, settings, {}, {}};
    for (unsigned long long job = before + 1; job <= mWriter.Posted(); ++job) {
        write.jobs.push_back(job);
    }
    if (!write.jobs.empty()) {
        mWrites.push_back(std::move(write));
    }
    return queued;
}

PanelDeck::Write* PanelDeck::FollowedWrite(unsigned long long job) {
    for (Write& write : mWrites) {
        if (std::find(write.jobs.begin(), write.jobs.end(), job) != write.jobs.end()) {
            return &write;
        }
    }
    return nullptr;
}

bool PanelDeck::Begun(const Write& write) const {
    return mWriter.Begun() >= write.jobs.front();
}

bool PanelDeck::Ended(const Write& write) const {
    return mWriter.Ended() >= write.jobs.back();
}

bool PanelDeck::WritesEnded() const {
    return mWriter.WritesQueued().empty() &&
           std::all_of(mWrites.begin(), mWrites.end(),
                       [this](const Write& write) { return Ended(write); });
}

void PanelDeck::WriteJobEnded(unsigned long long job, const SettingWriter::BlockWrites& writes) {
    if (Write* write = FollowedWrite(job)) {
        write->writes += writes;
    } else if (mClosing) {
        mOtherWrites += writes;
    }
    if (!mClosing) {
        mWrites.erase(std::remove_if(mWrites.begin(), mWrites.end(),
                                     [this](const Write& write) { return Ended(write); }),
                      mWrites.end());
    } else if (mCloseWait != nullptr && WritesEnded()) {
        mCloseWait->quit();
    }
}

void PanelDeck::TellWritesOnClose() {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("MainWindow", text);
    };
    // The panel's other writes: those that ended meanwhile, and those still on the link.
    Write others{Write::Kind::kOther, mCloseType, mCloseSerial, {}, {}, mOtherWrites};
    for (unsigned long long job : mWriter.WritesQueued()) {
        if (FollowedWrite(job) == nullptr) {
            others.jobs.push_back(job);
        }
    }
    std::vector<Write> writes = std::exchange(mWrites, {});
    writes.push_back(std::move(others));
    const QString mayHold = tr("The converter had not confirmed the write: it may hold them, or "
                               "its settings from before. Check them once it is connected again.");
    for (const Write& write : writes) {
        const bool resumed = write.kind == Write::Kind::kResumed;
        // A save that holds none of the user's changes (a refresh applying the converter's
        // settings again) is no change to tell.
        if (write.kind != Write::Kind::kOther && write.settings.isEmpty()) {
            continue;
        }
        const bool ended = write.jobs.empty() || Ended(write);
        if (ended && write.writes.failed > 0) {
            mNotSavedOnClose.append(
                {ChangesText(write.type, write.serial, write.settings, false),
                 (resumed ? tr("It answered again, but the changes could not be written to it.")
                          : tr("They could not be written to it.")) +
                     ' ' + tr("Make them again once it is connected.")});
        } else if (!ended && !Begun(write)) {
            mNotSavedOnClose.append(
                {ChangesText(write.type, write.serial, write.settings, false),
                 (resumed ? tr("It answered again, but the program ended before they were sent "
                               "to it.")
                          : tr("The program ended before they were sent to it.")) +
                     ' ' + tr("Make them again once it is connected.")});
        } else if (!ended || write.writes.unconfirmed > 0) {
            // Sent, perhaps whole: the converter may have stored them, and had not said so.
            mNotSavedOnClose.append(
                {ChangesText(write.type, write.serial, write.settings, true), mayHold});
        }
    }
}

QList<PanelDeck::NotSaved> PanelDeck::CloseSaves(int waitMs) {
    mClosing = true;
    mCloseType = CurrentDeviceUi();
    mCloseSerial = mState.LastConnectedSerialNumber();
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("MainWindow", text);
    };
    // One bound for the whole wait: a search that holds saves settles them (SettleSaves), the
    // writes on the link end (those handed over, by its connection or by one before the close,
    // among them), and then the saves still waiting are written, all within it.
    const qint64 deadline = mClock() + waitMs;
    if (HeldSaves() > 0 && mState.IsDiscovering()) {
        WaitWhileClosing(deadline, [this] { return mSettledOnClose; });
    }
    WaitWhileClosing(deadline, [this] { return WritesEnded(); });
    bool unconfirmed = !WritesEnded();
    if (!unconfirmed && QueueSaves()) {
        WaitWhileClosing(deadline, [this] { return WritesEnded(); });
        unconfirmed = !WritesEnded();
    }
    // A write not confirmed within the bound: the link's work ends now, the write at its next
    // reply or packet, and nothing more is sent (what the write would have sent after, what
    // its panel would queue on its failure, the saves still waiting).
    if (unconfirmed) {
        if (CEngineLink* link = mHost.Link()) {
            link->AbandonLink();
        }
    }
    TellWritesOnClose();
    const QString why =
        unconfirmed ? tr("The program ended before the converter had confirmed an earlier write.")
        : mState.EngineBusy()    ? tr("The program ended while a transfer held the converter.")
        : mState.IsDiscovering() ? tr("The program ended before the search had connected the "
                                      "converter again.")
                                 : tr("The program ended while the converter was not connected.");
    // Held across the disconnection, or waiting for a link that may not be written to now.
    for (const std::unique_ptr<Save>& save : mSaves) {
        if (!save->held && !save->timer->isActive()) {
            continue;
        }
        save->timer->stop();
        const QStringList settings = save->save.unsaved();
        const QString serial = save->held ? save->serial : mState.LastConnectedSerialNumber();
        save->held = false;
        save->save.drop();
        TellNotSaved(save->type, serial, settings, why);
    }
    return std::exchange(mNotSavedOnClose, {});
}

// The window's own events run (not the user's) until done holds or the clock reaches deadline;
// SettleSaves and the end of the writes waited for end the wait at once.
void PanelDeck::WaitWhileClosing(qint64 deadline, const std::function<bool()>& done) {
    if (done() || mClock() >= deadline) {
        return;
    }
    QEventLoop wait;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &wait, [&] {
        if (done() || mClock() >= deadline) {
            wait.quit();
        }
    });
    check.start(kCloseCheckMs);
    mCloseWait = &wait;
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    mCloseWait = nullptr;
}

std::vector<QTimer*> PanelDeck::SaveTimers() const {
    std::vector<QTimer*> timers;
    for (const std::unique_ptr<Save>& save : mSaves) {
        timers.push_back(save->timer);
    }
    return timers;
}

int PanelDeck::HeldSaves() const {
    return static_cast<int>(
        std::count_if(mSaves.begin(), mSaves.end(), [](const auto& save) { return save->held; }));
}

bool PanelDeck::PanelMayWrite(int type) const {
    // A search, or a connection, uses the port as a chain does; the module's type is asked
    // only when neither runs on the link.
    return mLink.IsConnected() && CurrentDeviceUi() == type && mState.FreeForPanelWork() &&
           mLink.GetModuleTypeID() == type;
}
