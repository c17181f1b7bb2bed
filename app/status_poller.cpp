// The status poll of the panel shown.
#include "status_poller.h"

#include "panel_deck.h"
#include "session_state.h"
#include "setting_writer.h"

#include "cmd_engine.h"
#include "panel.h"

#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Failed exchanges in a row after which the module counts as lost.
constexpr int kLostAfterFailures = 3;
constexpr int kPollIntervalMs = 1000;

// The tab a panel shows; its status decodes into that tab's labels among others.
const QWidget* ShownTab(const Panel& panel) {
    const QTabWidget* tabs = panel.Widgets().tabs;
    return tabs != nullptr ? tabs->currentWidget() : nullptr;
}

} // namespace

StatusPoller::StatusPoller(CCmdEngine& engine, SettingWriter& writer, const SessionState& state,
                           QObject* parent)
    : QObject(parent)
    , mEngine(engine)
    , mWriter(writer)
    , mState(state)
    , mTimer(new QTimer(this)) {
    connect(mTimer, &QTimer::timeout, this, &StatusPoller::Tick);
}

void StatusPoller::Wire(const PanelDeck& deck) {
    mDeck = &deck;
}

void StatusPoller::SetImage(const RegisterImage& image, bool valid) {
    mImage = image;
    mImageValid = valid;
}

void StatusPoller::Forget() {
    mImageValid = false;
    mShownRead.reset();
    // A page not built yet has taken nothing.
    if (mDeck->FormBuilt(mState.CurrentDeviceUi())) {
        mDeck->ShownPanel().RegistersForgotten();
    }
}

void StatusPoller::Start() {
    mTimer->start(kPollIntervalMs);
}

void StatusPoller::Stop() {
    mTimer->stop();
}

bool StatusPoller::Polling() const {
    return mTimer->isActive();
}

void StatusPoller::Abandon() {
    mTimer->stop();
    mPending = false;
    mAgain = false;
}

// Shown at once from the image as it is while a chain owns the link, and as unknown without a
// module.
void StatusPoller::UpdateStatusUi(bool viewAsked) {
    mViewAsked = mViewAsked || viewAsked;
    // A queued chain owns the serial link: the image stays as it was.
    const bool connected = mEngine.IsConnected();
    const bool held = mState.EngineBusy();
    if (!held && connected) {
        Poll(); // read on the link, shown when the read has ended
        return;
    }
    if (!held) {
        mImageValid = false; // no module: nothing read
    }
    mShownRead.reset();
    mDeck->ShownPanel().UpdateStatus(mImageValid);
    emit Shown(std::exchange(mViewAsked, false));
}

// Nothing while a search holds the port; the status as last read while a chain owns the link.
void StatusPoller::Tick() {
    // A search uses the port; a connection under way is refreshed when it ends.
    if (!mEngine.IsConnected() || mState.IsDiscovering()) {
        return;
    }
    // A chain owns the link and judges its own failures; the status shows as last read.
    if (mState.EngineBusy()) {
        mShownRead.reset();
        mDeck->ShownPanel().UpdateStatus(mImageValid);
        return;
    }
    Poll(false);
}

// The timer's poll shows changes alone; anyone else's may follow a change of what the panel
// shows, so a read alike the one shown is decoded again when showAlike.
void StatusPoller::Poll(bool showAlike) {
    if (showAlike) {
        mShownRead.reset();
    }
    // One poll at a time: the link is still on the last one. That read may have been queued
    // before what asks now (a write and its refresh), so one more follows it.
    if (mPending) {
        mAgain = true;
        return;
    }
    mPending = true;
    Panel& panel = mDeck->ShownPanel();
    auto read = std::make_shared<StatusRead>();
    read->plan = panel.StatusPlan();
    // Only a read behind the FPGA-alive gate may change the model (its probe's answer goes to
    // the gate); any other reads registers alone, and the model's copy shown stays.
    const bool mayChangeModel = read->plan.gated;
    CCmdEngine* engine = &mEngine;
    QPointer<StatusPoller> self(this);
    mWriter.Post(
        [engine, read](CConfigBlockIF* model) {
            if (!engine->IsConnected()) {
                read->skipped = true;
                return;
            }
            const unsigned long long exchanges = engine->ExchangeCount();
            ReadStatusOnLink(LinkRegisters::Of(*engine), *read, model);
            // A panel that reads no status still learns whether the module answers.
            if (engine->ExchangeCount() == exchanges) {
                engine->CheckModule();
            }
        },
        [self, &panel, read] {
            if (self == nullptr) {
                return;
            }
            self->Ended(panel, read);
        },
        mayChangeModel ? SettingWriter::Effect::kMayChangeModel
                       : SettingWriter::Effect::kLeavesModel);
}

void StatusPoller::Ended(Panel& panel, std::shared_ptr<const StatusRead> read) {
    mPending = false;
    const bool again = std::exchange(mAgain, false);
    const bool viewAsked = std::exchange(mViewAsked, false);
    Show(panel, std::move(read), viewAsked);
    if (again && mEngine.IsConnected()) {
        mViewAsked = viewAsked;
        Poll(true);
    }
}

bool StatusPoller::Take(Panel& panel, const StatusRead& read) {
    // The registers belong to the panel that asked; another type's page shows now.
    if (read.skipped || &panel != &mDeck->ShownPanel()) {
        return false;
    }
    for (const auto& [first, count] : read.ranges) {
        std::copy(read.image.begin() + first, read.image.begin() + first + count,
                  mImage.begin() + first);
    }
    mImageValid = panel.RegistersRead(read);
    return true;
}

// Shown by panel when it is still shown and the read differs from the one it shows, or the
// panel shows another tab since.
void StatusPoller::Show(Panel& panel, std::shared_ptr<const StatusRead> read, bool viewAsked) {
    if (!Take(panel, *read) || !mEngine.IsConnected()) {
        mShownRead.reset();
        return;
    }
    // Registers read while nothing else holds the link: what the panel shows on a tab follows
    // from them alone, so a read alike the one it shows is not decoded again (a refresh, which
    // may change what the panel shows, polls with showAlike). A tab newly shown (a Debug tab's
    // readings) is decoded, and so is a panel that shows readings of its own besides.
    const bool plain =
        read->ok && mImageValid && mEngine.FailedExchangeRun() == 0 && mState.FreeForPanelWork();
    const QWidget* tab = ShownTab(panel);
    if (!plain || mShownRead == nullptr || tab != mShownTab || panel.ShowsOwnReadings() ||
        !read->SameAs(*mShownRead)) {
        panel.UpdateStatus(mImageValid);
    }
    mShownRead = plain ? std::move(read) : nullptr;
    mShownTab = tab;
    emit Shown(viewAsked);
    if (!mState.EngineBusy() && mEngine.FailedExchangeRun() >= kLostAfterFailures) {
        emit ModuleLost();
    }
}
