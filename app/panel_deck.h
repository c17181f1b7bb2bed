// The window's panels: one per module type that has its own and the generic one for the rest,
// each made and its form built when first needed; the page shown and the type it shows, the
// close-down of the panel shown, and the panels' timers (the saves among them kept across a
// disconnection) with whether a panel may write.
//
// The deck tells which page it shows (PageShown) and writes its type to the session's facts;
// it reads the rest there (a search, a chain holding the link, the converter connected last,
// the update's message). It follows the saves' writes, and at the close every write, on the
// setting writer until they end.
#pragma once

#include "module_ids.h"
#include "panel_host.h"
#include "session_state.h"
#include "setting_writer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CEngineLink;
class Panel;
class QEventLoop;
class QTimer;
class Ui_MainWindowUi;

class PanelDeck : public QObject {
    Q_OBJECT
public:
    // The panels see the window through host and are built on the pages of its form; their
    // timers are children of timerParent (the window), and go with the deck. Of the session's
    // facts (state) the deck writes the type whose page shows. The writes are followed on
    // writer, whose ends reach the deck through WriteJobEnded.
    PanelDeck(QObject& timerParent, PanelHost& host, Ui_MainWindowUi& form, const CEngineLink& link,
              const SettingWriter& writer, SessionState& state);
    // The timers go first, then the panels.
    ~PanelDeck() override;

    // The panel the window shows for a type, its own or the generic one; built when first asked.
    Panel& PanelFor(int type) const;
    Panel& ShownPanel() const;
    // Whether the form of the panel of a type has been built.
    bool FormBuilt(int type) const;
    // The module type whose page is shown; kNoModuleType before the first is.
    int CurrentDeviceUi() const;

    // Shows the page of a type and hides all others.
    void SelectDeviceUi(int type);
    // The panel shown forgets its connection; its timers stop.
    void TerminateUi();
    // A field of the status register image: (byte AND mask) shifted right.
    unsigned char ReadRegister(unsigned char reg, unsigned char mask, unsigned char shift) const;

    // A panel's timer (PanelHost::CreatePanelTimer), stopped by StopPanelTimers.
    QTimer* CreatePanelTimer(int type, int intervalMs, bool singleShot,
                             std::function<void()> onTimeout);
    // A save (PanelHost::CreateSaveTimer): it also waits while a chain owns the link.
    QTimer* CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                            PanelSave save);
    // Connected, the type shown, the module of that type, the link not held.
    bool PanelMayWrite(int type) const;
    // Every panel timer stops; a save whose changes wait is kept for the next connection.
    void StopPanelTimers();
    // The converter connected last goes (a search, a connection or the program disconnects
    // it): the panel timers stop, and until the connection that follows settles the saves, the
    // converter is away (ConverterAway) and the saves are kept for it.
    void ConverterLeaving();
    // PanelHost::ConverterAway and PanelHost::KeepSaveWhileAway.
    bool ConverterAway() const { return mAway; }
    bool KeepSaveWhileAway(QTimer* timer);
    // A connection after a disconnection settles the saves kept: the converter connected
    // (serial, its settings read), or none (serial empty): none answered, or one answered and
    // could not be connected (failure says what failed).
    void SettleSaves(const QString& serial, bool settingsRead, const QString& failure);
    // The saves still waiting are written now; the link gets waitMs.
    void FlushSaves(int waitMs);
    // A job of the setting writer has ended (SettingWriter::JobEnded).
    void WriteJobEnded(unsigned long long job, const SettingWriter::BlockWrites& writes);
    // Changes a save could not write, named for the user as the dropped-save box names them.
    struct NotSaved {
        QString text;
        QString informative;
    };
    // The window closes, and everything below happens within waitMs (the window's own events
    // run meanwhile, not the user's): a search under way that holds saves is waited for, so
    // that its connection writes them to their converter, or drops them; then the writes on
    // the link (those handed over by that connection or one before, the saves' and the panel's
    // others, queued or under way) end; then the saves still waiting are written, and those
    // writes end. A write not confirmed by then ends the link's work at once: nothing more is
    // sent. Nothing is written that would undo a block the converter may have stored. What was
    // not saved for certain is returned, to be told, with what happened: the search had not
    // connected, or it had and the write failed, was never sent, or was sent and not confirmed.
    QList<NotSaved> CloseSaves(int waitMs);
    // The clock the close's wait is bounded by, in ms (a test's, to drive it).
    void UseClock(std::function<qint64()> clock) { mClock = std::move(clock); }
    // Saves kept for the next connection.
    int HeldSaves() const;
    // The timers of the saves.
    std::vector<QTimer*> SaveTimers() const;
    // The model a converter of type is named by in the boxes and the status line: its panel's,
    // else the catalogue's type name.
    QString PanelName(int type) const;

signals:
    // The page of a type shows now; the registers and timers of the one before are over.
    void PageShown(int type);

private:
    struct Save {
        QTimer* timer = nullptr;
        int type = kNoModuleType;
        std::function<void()> write;
        PanelSave save;
        // Kept across a disconnection, with the serial number of the converter it belongs to.
        bool held = false;
        QString serial;
    };

    QTimer* NewTimer(int intervalMs, bool singleShot);
    // A save's time-out: it writes, waits, is kept or is dropped.
    void SaveTimedOut(Save& save);
    // Stops a save's timer; its changes, if any, are kept for the next connection.
    void Hold(Save& save);
    // In a box once the work under way has ended; kept for CloseSaves while the window closes.
    void TellNotSaved(int type, const QString& serial, const QStringList& settings,
                      const QString& why);
    // "Changes on the <panel> panel were not saved in / were being written to the converter
    // with serial number <serial> [...]: <settings>.", the settings left out when none are
    // named.
    QString ChangesText(int type, const QString& serial, const QStringList& settings,
                        bool beingWritten) const;
    // While the window closes: its own events run until done holds or the clock reaches
    // deadline.
    void WaitWhileClosing(qint64 deadline, const std::function<bool()>& done);

    QObject& mTimerParent;
    PanelHost& mHost;
    Ui_MainWindowUi& mForm;
    const CEngineLink& mLink;
    const SettingWriter& mWriter;
    const SessionState& mState;
    const SessionState::DeckPen mPen;
    // The panels by module type, each made when first shown; none for a type without its own.
    mutable std::array<std::unique_ptr<Panel>, kModuleTypeCount> mPanels;
    std::vector<QTimer*> mPanelTimers;
    std::vector<std::unique_ptr<Save>> mSaves;
    // The window is closing: what was not saved is kept here, to be told before it goes.
    bool mClosing = false;
    // From the converter's leaving to the connection that settles the saves: the serial number
    // of the converter that left, which the saves kept meanwhile belong to.
    bool mAway = false;
    QString mAwaySerial;
    QList<NotSaved> mNotSavedOnClose;
    std::function<qint64()> mClock;
    // While the close waits for a search's connection to settle the saves, then for the writes
    // on the link (CloseSaves).
    QEventLoop* mCloseWait = nullptr;
    bool mSettledOnClose = false;
    // A write the deck follows on the setting writer until its jobs have ended: a save's,
    // queued by its timer or by the close (kSave) or resumed by a connection (kResumed), and,
    // while the window closes, the panel's other writes (kOther, named by no setting). Outside
    // the close a write that failed is said by its panel, and its record goes when it ends; the
    // close says what came of each write it waited for.
    struct Write {
        enum class Kind { kSave, kResumed, kOther };
        Kind kind;
        int type;
        QString serial;
        QStringList settings;
        std::vector<unsigned long long> jobs;
        SettingWriter::BlockWrites writes;
    };
    std::vector<Write> mWrites;
    // While the window closes: what came of the writes ended that the deck did not follow, and
    // the panel and converter they were for.
    SettingWriter::BlockWrites mOtherWrites;
    int mCloseType = kNoModuleType;
    QString mCloseSerial;
    // Queues a save's write (queue) and follows the jobs it queued; what queue returned.
    bool FollowWrite(Write::Kind kind, int type, const QString& serial, const QStringList& settings,
                     const std::function<bool()>& queue);
    // The write a job belongs to; null for none.
    Write* FollowedWrite(unsigned long long job);
    bool Begun(const Write& write) const;
    bool Ended(const Write& write) const;
    // Every write followed has ended, and no other write is left on the setting writer.
    bool WritesEnded() const;
    // The saves waiting are written now, each write followed; false when none was.
    bool QueueSaves();
    // What came of the writes when the window closes, told where they were not saved for
    // certain.
    void TellWritesOnClose();
};
