// Who holds the link, and the facts of the session the owners would otherwise ask one another
// for: the converter connected last, the one a search prefers, the one being updated, the type
// shown, whether the configuration is being read again, and the update's message.
//
// Each fact has one writer, which alone can make the pen that writes it: the connection (the
// search, a connection under way, the update's reconnection, the converter connected, the
// re-reads), the firmware update (an update and the window's thread chain, the converter it
// updates, its message), the LUT transfers (a transfer under way) and the panels' deck (the
// type whose page shows). Every owner reads a const record instead of asking another. A change
// of who holds the link is announced with the new holder, on the window's thread.
//
// Facts are written and read on the window's thread, except the re-read flag, which the link's
// jobs read and write too (an atomic).
#pragma once

#include "module_ids.h"

#include <QObject>
#include <QString>

#include <atomic>

class CEngineLink;
class FirmwareUpdate;
class LutSlotTransfers;
class ModuleConnection;
class PanelDeck;
struct SessionStatePens;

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
    Q_ENUM(Holder)
    // The window's thread chain: none, steps queued but not started, or a step started whose
    // end has not been taken yet.
    enum class Chain { kNone, kQueued, kRunning };

    // link: whether a converter is connected is the engine's to say.
    SessionState(const CEngineLink& link, QObject* parent = nullptr);

    // --- Who holds the link ---
    Holder LinkHolder() const;
    // A thread chain holds the link: a firmware update (its reconnection included) or a LUT
    // transfer. Nothing else may exchange with the converter meanwhile.
    static bool Busy(Holder holder);
    bool EngineBusy() const { return Busy(LinkHolder()); }
    // Free for the panels' own work on the shown converter (a save or a re-read due, a status
    // poll, a quiet probe): no search, no connection under way, no chain. Such work takes the
    // type shown and the converter connected for granted, and a connection may change both.
    bool FreeForPanelWork() const { return !IsDiscovering() && !EngineBusy(); }
    // Free for work queued on the link behind what waits there (a register read or poked from
    // the panel): no search and no chain. A connection under way does its reads on the link
    // too, so such work follows them, on the converter they connected; a search works the
    // ports besides the link, and a chain holds it whole.
    bool FreeForQueuedLinkWork() const { return !mSearching && !EngineBusy(); }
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
    // The converter a search connects first when it answers: while an update's reconnection
    // waits, the converter being updated, whatever started the search and whatever was
    // connected meanwhile; else the one connected last.
    const QString& PreferredSerialNumber() const {
        return mReconnecting ? mUpdateSerialNumber : mLastConnectedSerialNumber;
    }
    // The converter the update, or the LUT transfer, works on.
    const QString& UpdateSerialNumber() const { return mUpdateSerialNumber; }
    // The module type whose page is shown; kNoModuleType before the first is.
    int CurrentDeviceUi() const { return mCurrentDeviceUi; }
    // The configuration the connection could not read is being read again: a refresh
    // meanwhile reads nothing. From any thread.
    bool RereadingConfig() const { return mRereadingConfig.load(); }
    // The update pane's text; it stays when another panel is shown.
    const QString& UpdateMessage() const { return mUpdateMessage; }

    // --- The writers' pens: each is made only by its owner ---
    class ConnectionPen {
    public:
        void SetSearching(bool searching) const;
        void SetConnecting(bool connecting) const;
        void SetReconnecting(bool reconnecting) const;
        void SetLastConnectedSerialNumber(const QString& serial) const;
        // Remembered across runs: read from the preferences, before any connection.
        void RecallLastConnectedSerialNumber(const QString& serial) const;
        // From any thread (the link's jobs write it too).
        void SetRereadingConfig(bool rereading) const;
        // The engine has connected a converter or let it go.
        void LinkChanged() const;

    private:
        friend class ModuleConnection;
        friend struct SessionStatePens;
        explicit ConnectionPen(SessionState& state)
            : mState(state) {}
        SessionState& mState;
    };
    class UpdatePen {
    public:
        void SetUpdateInProgress(bool running) const;
        void SetChainState(Chain chain) const;
        void SetUpdateSerialNumber(const QString& serial) const;
        void SetUpdateMessage(const QString& text) const;

    private:
        friend class FirmwareUpdate;
        friend struct SessionStatePens;
        explicit UpdatePen(SessionState& state)
            : mState(state) {}
        SessionState& mState;
    };
    class LutPen {
    public:
        void SetLutTransfer(bool running) const;

    private:
        friend class LutSlotTransfers;
        friend struct SessionStatePens;
        explicit LutPen(SessionState& state)
            : mState(state) {}
        SessionState& mState;
    };
    class DeckPen {
    public:
        void SetCurrentDeviceUi(int type) const;

    private:
        friend class PanelDeck;
        friend struct SessionStatePens;
        explicit DeckPen(SessionState& state)
            : mState(state) {}
        SessionState& mState;
    };

signals:
    // Another holds the link now: every change, once, on the window's thread.
    void HolderChanged(SessionState::Holder holder);

private:
    template <class T>
    void Set(T& fact, const T& value);
    // Announces the holder when it is not the one announced last.
    void Announce();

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
    Holder mAnnounced = Holder::kIdle;
};
