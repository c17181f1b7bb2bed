// The status poll of the panel shown: the one-second timer, the register image the panels
// decode, and the poll. A poll reads the panel's plan (Panel::StatusPlan) on the link, and the
// image takes what was read on the window's thread: the image has one answer, and no panel code
// runs on the link.
#pragma once

#include "status_reads.h"

#include <QObject>

#include <functional>
#include <memory>

class CCmdEngine;
class CConfigBlockIF;
class Panel;
class QTimer;
class QWidget;

class StatusPoller : public QObject {
    Q_OBJECT
public:
    // What the poller asks of the window.
    struct Window {
        std::function<Panel&()> shownPanel;
        // A thread chain (a firmware update, a LUT transfer) owns the link.
        std::function<bool()> chainOwnsLink;
        // A search, or the connection after it, holds the port.
        std::function<bool()> searching;
        // The panel has shown a status; viewAsked: the register view asked for it.
        std::function<void(bool viewAsked)> shown;
        // The module stopped answering: exchanges failed in a row.
        std::function<void()> lost;
        // Queues a read on the link with the connected module's model (null for none), after
        // the work on the model queued before it; done runs afterwards, once the model's copy
        // is published where the read may change the model.
        std::function<void(std::function<void(CConfigBlockIF*)> read, std::function<void()> done,
                           bool mayChangeModel)>
            postRead;
    };

    StatusPoller(Window window, QObject* parent);

    // The engine the polls go through; null detaches it (the window closes).
    void SetEngine(CCmdEngine* engine) { mEngine = engine; }

    const RegisterImage& Image() const { return mImage; }
    // The image holds registers read from the connected module by the last poll.
    bool ImageValid() const { return mImageValid; }
    // The image belongs to the type that is leaving, or to a module that is gone.
    void Forget();

    // The one-second poll.
    void Start();
    void Stop();
    bool Polling() const;
    QTimer* Timer() const { return mTimer; }

    // The status of the panel shown: read on the link and shown when read; shown at once from
    // the image as it is while a chain owns the link, and as unknown without a module. viewAsked:
    // the register view shows the registers afterwards.
    void Update(bool viewAsked = false);
    // Queues a poll, which is never waited for. A read alike the one the panel shows is decoded
    // again only when showAlike (the timer's poll shows changes alone; anyone else's may follow a
    // change of what the panel shows).
    void Poll(bool showAlike = true);
    // The window closes: the poll on the link will not end.
    void Abandon();
    // The timer's poll: nothing while a search holds the port; the status as last read while
    // a chain owns the link.
    void Tick();

private:
    // A poll has ended: shown by panel when it is still shown and the read differs from the one
    // it shows, or the panel shows another tab since.
    void Show(Panel& panel, std::shared_ptr<const StatusRead> read, bool viewAsked);
    // The ranges read go to the image, when panel is still shown.
    // The poll's read has ended: shown, and the poll asked for meanwhile queued.
    void Ended(Panel& panel, std::shared_ptr<const StatusRead> read);
    bool Take(Panel& panel, const StatusRead& read);

    Window mWindow;
    CCmdEngine* mEngine = nullptr;
    QTimer* mTimer = nullptr;
    RegisterImage mImage{};
    bool mImageValid = false;
    // A poll is queued on the link; another was asked for meanwhile: it follows that one.
    bool mPending = false;
    bool mAgain = false;
    // The register view asked for the poll under way.
    bool mViewAsked = false;
    // The read the panel's status was last decoded from, when the registers were read while
    // nothing else held the link; null when the status was shown otherwise since, or is to be
    // decoded again.
    std::shared_ptr<const StatusRead> mShownRead;
    // The tab the panel showed when its status was decoded from mShownRead.
    const QWidget* mShownTab = nullptr;

    friend class WindowProbe;
};
