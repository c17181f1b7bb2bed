// Who holds the link and the session's facts, with their one signal.
#include "session_state.h"

#include "engine_link.h"
#include "gui_thread.h"

SessionState::SessionState(const CEngineLink& link, QObject* parent)
    : QObject(parent)
    , mLink(link) {}

SessionState::Holder SessionState::LinkHolder() const {
    if (mLutTransfer) {
        return Holder::kLutChain;
    }
    if (mReconnecting) {
        return Holder::kReconnecting;
    }
    if (mUpdateInProgress || mChain != Chain::kNone) {
        return Holder::kUpdateChain;
    }
    if (mSearching) {
        return Holder::kSearching;
    }
    if (mConnecting) {
        return Holder::kConnecting;
    }
    return mLink.IsConnected() ? Holder::kConnected : Holder::kIdle;
}

bool SessionState::EngineBusy() const {
    switch (LinkHolder()) {
    case Holder::kUpdateChain:
    case Holder::kReconnecting:
    case Holder::kLutChain:
        return true;
    default:
        return false;
    }
}

// The facts but the re-read flag are the window thread's: a write from elsewhere is a fault.
template <class T>
void SessionState::Set(T& fact, const T& value) {
    Q_ASSERT(OnThreadOf(this));
    if (fact == value) {
        return;
    }
    fact = value;
    emit Changed();
}

void SessionState::SetSearching(bool searching) {
    Set(mSearching, searching);
}

void SessionState::SetConnecting(bool connecting) {
    Set(mConnecting, connecting);
}

void SessionState::SetReconnecting(bool reconnecting) {
    Set(mReconnecting, reconnecting);
}

void SessionState::SetLastConnectedSerialNumber(const QString& serial) {
    Set(mLastConnectedSerialNumber, serial);
}

void SessionState::SetRereadingConfig(bool rereading) {
    if (mRereadingConfig.exchange(rereading) == rereading) {
        return;
    }
    RunOnThreadOf(this, [this] { emit Changed(); });
}

void SessionState::SetUpdateInProgress(bool running) {
    Set(mUpdateInProgress, running);
}

void SessionState::SetChainState(Chain chain) {
    Set(mChain, chain);
}

void SessionState::SetUpdateSerialNumber(const QString& serial) {
    Set(mUpdateSerialNumber, serial);
}

void SessionState::SetUpdateMessage(const QString& text) {
    Set(mUpdateMessage, text);
}

void SessionState::SetLutTransfer(bool running) {
    Set(mLutTransfer, running);
}

void SessionState::SetCurrentDeviceUi(int type) {
    Set(mCurrentDeviceUi, type);
}
