// The status poll of the panel shown: the one-second timer, the register image the panels
// decode, and the poll. A poll reads the panel's plan (Panel::StatusPlan) on the link, and the
// image takes what was read on the window's thread: the image has one answer, and no panel code
// runs on the link.
//
// The poller tells when a status has shown and when the module stopped answering; it asks the
// deck for the panel shown, given once all are built (Wire), and reads the session's facts
// (whether a search or a chain holds the link).
#pragma once

#include "status_reads.h"

#include <QObject>

#include <memory>

class CCmdEngine;
class Panel;
class PanelDeck;
class QTimer;
class QWidget;
class SessionState;
class SettingWriter;

class StatusPoller : public QObject {
    Q_OBJECT
public:
    // The polls go through engine, queued with the model's work on writer; state: who holds
    // the link.
    StatusPoller(CCmdEngine& engine, SettingWriter& writer, const SessionState& state,
                 QObject* parent);
    // The owners the poller asks; given once, before anything runs.
    void Wire(const PanelDeck& deck);

    const RegisterImage& Image() const { return mImage; }
    // The image holds registers read from the connected module by the last poll.
    bool ImageValid() const { return mImageValid; }
    // The image as a test sets it up.
    void SetImage(const RegisterImage& image, bool valid);
    // The image belongs to the type that is leaving, or to a module that is gone; the panel
    // shown forgets what it took from it.
    void Forget();

    // The one-second poll.
    void Start();
    void Stop();
    bool Polling() const;
    QTimer* Timer() const { return mTimer; }

    // The status of the panel shown: read on the link and shown when read (viewAsked: the
    // register view shows the registers afterwards).
    void UpdateStatusUi(bool viewAsked = false);
    // Queues a poll, which is never waited for; showAlike: a read alike the one shown is
    // decoded again.
    void Poll(bool showAlike = true);
    // The window closes: the poll on the link will not end.
    void Abandon();
    // The timer's poll.
    void Tick();

signals:
    // The panel has shown a status; viewAsked: the register view asked for it.
    void Shown(bool viewAsked);
    // The module stopped answering: exchanges failed in a row.
    void ModuleLost();

private:
    // The poll's read has ended: shown, and the poll asked for meanwhile queued.
    void Ended(Panel& panel, std::shared_ptr<const StatusRead> read);
    void Show(Panel& panel, std::shared_ptr<const StatusRead> read, bool viewAsked);
    // The ranges read go to the image, when panel is still shown.
    bool Take(Panel& panel, const StatusRead& read);

    CCmdEngine& mEngine;
    SettingWriter& mWriter;
    const SessionState& mState;
    const PanelDeck* mDeck = nullptr;
    QTimer* mTimer = nullptr;
    RegisterImage mImage{};
    bool mImageValid = false;
    // A poll is queued on the link; another was asked for meanwhile: it follows that one.
    bool mPending = false;
    bool mAgain = false;
    bool mViewAsked = false; // the register view asked for the poll under way
    // The read the panel's status was last decoded from while nothing else held the link;
    // null when it is to be decoded again.
    std::shared_ptr<const StatusRead> mShownRead;
    const QWidget* mShownTab = nullptr; // the tab shown when it was decoded
};
