// Who holds the link and the session's facts, with the announcement of a new holder.
#include "session_state.h"

#include "engine_link.h"
#include "gui_thread.h"

SessionState::SessionState(const CEngineLink& link, QObject* parent)
    : QObject(parent)
    , mLink(link) {
    mAnnounced = LinkHolder();
}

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

bool SessionState::Busy(Holder holder) {
    switch (holder) {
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
    Announce();
}

void SessionState::Announce() {
    const Holder holder = LinkHolder();
    if (holder != mAnnounced) {
        mAnnounced = holder;
        emit HolderChanged(holder);
    }
}

// --- The connection ---

void SessionState::ConnectionPen::SetSearching(bool searching) const {
    mState.Set(mState.mSearching, searching);
}

void SessionState::ConnectionPen::SetConnecting(bool connecting) const {
    mState.Set(mState.mConnecting, connecting);
}

void SessionState::ConnectionPen::SetReconnecting(bool reconnecting) const {
    mState.Set(mState.mReconnecting, reconnecting);
}

void SessionState::ConnectionPen::SetLastConnectedSerialNumber(const QString& serial) const {
    mState.Set(mState.mLastConnectedSerialNumber, serial);
}

void SessionState::ConnectionPen::RecallLastConnectedSerialNumber(const QString& serial) const {
    mState.Set(mState.mLastConnectedSerialNumber, serial);
}

void SessionState::ConnectionPen::SetRereadingConfig(bool rereading) const {
    mState.mRereadingConfig.store(rereading);
}

void SessionState::ConnectionPen::LinkChanged() const {
    Q_ASSERT(OnThreadOf(&mState));
    mState.Announce();
}

// --- The firmware update ---

void SessionState::UpdatePen::SetUpdateInProgress(bool running) const {
    mState.Set(mState.mUpdateInProgress, running);
}

void SessionState::UpdatePen::SetChainState(Chain chain) const {
    mState.Set(mState.mChain, chain);
}

void SessionState::UpdatePen::SetUpdateSerialNumber(const QString& serial) const {
    mState.Set(mState.mUpdateSerialNumber, serial);
}

void SessionState::UpdatePen::SetUpdateMessage(const QString& text) const {
    mState.Set(mState.mUpdateMessage, text);
}

// --- The LUT transfers, the deck ---

void SessionState::LutPen::SetLutTransfer(bool running) const {
    mState.Set(mState.mLutTransfer, running);
}

void SessionState::DeckPen::SetCurrentDeviceUi(int type) const {
    mState.Set(mState.mCurrentDeviceUi, type);
}
