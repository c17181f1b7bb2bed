// Who holds the link, and the facts of the session the owners would otherwise ask one another
// for: the converter connected last, the one being updated, the type shown, whether the
// configuration is being read again, and the update's message.
//
// Each fact has one writer: the connection (the search, a connection under way, the update's
// reconnection, the converter connected, the re-reads), the firmware update (an update and the
// window's thread chain, the converter it updates, its message), the LUT transfers (a transfer
// under way) and the panels' deck (the type whose page shows). Every owner reads it instead of
// asking another. A change is announced by Changed, on the window's thread.
//
// Facts are written and read on the window's thread, except the re-read flag, which the link's
// jobs read and write too (an atomic).
#pragma once

#include "module_ids.h"

#include <QObject>
#include <QString>

#include <atomic>

class CEngineLink;

class SessionState : public QObject {
    Q_OBJECT
public:
    // Who holds the link now, the first that applies: a LUT transfer, the update's reconnection
    // (the update lends the link to the connection), an update or the window's thread chain, a
    // search, a connection under way, a connected converter, nothing.
    enum class Holder {
        kIdle,
        kConnected,
        kConnecting,
        kSearching,
        kUpdateChain,
        kReconnecting,
        kLutChain
    };
    // The window's thread chain: none, steps queued but not started, or a step started whose
    // end has not been taken yet.
    enum class Chain { kNone, kQueued, kRunning };

    // link: whether a converter is connected is the engine's to say.
    SessionState(const CEngineLink& link, QObject* parent = nullptr);

    // --- Who holds the link ---
    Holder LinkHolder() const;
    // A thread chain holds the link: a firmware update (its reconnection included) or a LUT
    // transfer. Nothing else may exchange with the converter meanwhile.
    bool EngineBusy() const;
    // A search, or the connection that follows it, is under way.
    bool IsDiscovering() const { return mSearching || mConnecting; }
    // A search is under way: it holds the port.
    bool IsSearching() const { return mSearching; }
    // A connection, queued on the link or begun there by a search, has not ended yet.
    bool IsConnecting() const { return mConnecting; }
    // The update's reconnect step has lent the link to the connection.
    bool Reconnecting() const { return mReconnecting; }
    // From an update's request until its clean-up step has ended its state.
    bool UpdateInProgress() const { return mUpdateInProgress; }
    Chain ChainState() const { return mChain; }

    // --- Which converter, which panel ---
    // The converter connected last (remembered across runs).
    const QString& LastConnectedSerialNumber() const { return mLastConnectedSerialNumber; }
    // The converter the update, or the LUT transfer, works on.
    const QString& UpdateSerialNumber() const { return mUpdateSerialNumber; }
    // The module type whose page is shown; kNoModuleType before the first is.
    int CurrentDeviceUi() const { return mCurrentDeviceUi; }
    // The configuration the connection could not read is being read again: a refresh
    // meanwhile reads nothing. From any thread.
    bool RereadingConfig() const { return mRereadingConfig.load(); }
    // The update pane's text; it stays when another panel is shown.
    const QString& UpdateMessage() const { return mUpdateMessage; }

    // --- The connection writes ---
    void SetSearching(bool searching);
    void SetConnecting(bool connecting);
    void SetReconnecting(bool reconnecting);
    void SetLastConnectedSerialNumber(const QString& serial);
    // From any thread (the link's jobs write it too).
    void SetRereadingConfig(bool rereading);
    // --- The firmware update writes ---
    void SetUpdateInProgress(bool running);
    void SetChainState(Chain chain);
    void SetUpdateSerialNumber(const QString& serial);
    void SetUpdateMessage(const QString& text);
    // --- The LUT transfers write ---
    void SetLutTransfer(bool running);
    // --- The panels' deck writes ---
    void SetCurrentDeviceUi(int type);

signals:
    // A fact has changed.
    void Changed();

private:
    template <class T>
    void Set(T& fact, const T& value);

    const CEngineLink& mLink;
    bool mSearching = false;
    bool mConnecting = false;
    bool mReconnecting = false;
    QString mLastConnectedSerialNumber;
    std::atomic<bool> mRereadingConfig{false};
    bool mUpdateInProgress = false;
    Chain mChain = Chain::kNone;
    QString mUpdateSerialNumber;
    QString mUpdateMessage;
    bool mLutTransfer = false;
    int mCurrentDeviceUi = kNoModuleType;
};
