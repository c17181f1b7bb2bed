// Who holds the link, as the session's facts say it: the first holder that applies, whether the
// link is busy, free for the panels' work or for work queued on the link, and one announcement
// of each new holder, on the window's thread.
#include "catalogue_files.h"
#include "cmd_engine.h"
#include "session_state.h"
#include "test_app_if.h"

#include <QtTest>

#include <thread>

// Every writer's pen, as their owners make them.
struct SessionStatePens {
    explicit SessionStatePens(SessionState& state)
        : connection(state)
        , update(state)
        , lut(state)
        , deck(state) {}
    SessionState::ConnectionPen connection;
    SessionState::UpdatePen update;
    SessionState::LutPen lut;
    SessionState::DeckPen deck;
};

namespace {

using Holder = SessionState::Holder;
using Chain = SessionState::Chain;

// The facts a row sets; the rest stay as a new session has them.
struct Facts {
    bool searching = false;
    bool connecting = false;
    bool reconnecting = false;
    bool updating = false;
    Chain chain = Chain::kNone;
    bool lut = false;
};

void Apply(const SessionStatePens& pens, const Facts& facts) {
    pens.connection.SetSearching(facts.searching);
    pens.connection.SetConnecting(facts.connecting);
    pens.connection.SetReconnecting(facts.reconnecting);
    pens.update.SetUpdateInProgress(facts.updating);
    pens.update.SetChainState(facts.chain);
    pens.lut.SetLutTransfer(facts.lut);
}

} // namespace

Q_DECLARE_METATYPE(Facts)

class TestSessionState : public QObject {
    Q_OBJECT
private:
    // No converter is connected: the engine's port is closed.
    TestAppIF mApp{ShippedResources()};
    TestErrorReport mReporter;
    CCmdEngine mEngine{mApp.GetSerialIF(), mReporter, mApp, kModuleUnknown};

private slots:
    // A chain (an update, its reconnection, a LUT transfer) holds the link over a search or a
    // connection; the update's reconnection is the chain's own, so the link stays busy for the
    // panels while the connection reads.
    void linkHolder_data() {
        QTest::addColumn<Facts>("facts");
        QTest::addColumn<int>("holder");
        QTest::addColumn<bool>("busy");
        // Free for the panels' work (a save due, a poll), and for work queued on the link.
        QTest::addColumn<bool>("panelFree");
        QTest::addColumn<bool>("linkFree");
        Facts f;
        QTest::newRow("nothing") << f << int(Holder::kIdle) << false << true << true;
        f = {};
        f.searching = true;
        QTest::newRow("search") << f << int(Holder::kSearching) << false << false << false;
        f = {};
        f.connecting = true;
        QTest::newRow("connection under way")
            << f << int(Holder::kConnecting) << false << false << true;
        f.searching = true;
        QTest::newRow("search and its connection")
            << f << int(Holder::kSearching) << false << false << false;
        f = {};
        f.chain = Chain::kQueued;
        QTest::newRow("chain queued") << f << int(Holder::kUpdateChain) << true << false << false;
        f = {};
        f.updating = true;
        f.chain = Chain::kRunning;
        QTest::newRow("update step") << f << int(Holder::kUpdateChain) << true << false << false;
        f.chain = Chain::kNone;
        QTest::newRow("update after its chain")
            << f << int(Holder::kUpdateChain) << true << false << false;
        f = {};
        f.updating = true;
        f.chain = Chain::kRunning;
        f.reconnecting = true;
        f.searching = true;
        QTest::newRow("update's reconnection searching")
            << f << int(Holder::kReconnecting) << true << false << false;
        f = {};
        f.lut = true;
        f.chain = Chain::kRunning;
        QTest::newRow("LUT transfer") << f << int(Holder::kLutChain) << true << false << false;
        f.chain = Chain::kNone;
        QTest::newRow("LUT transfer after its chain")
            << f << int(Holder::kLutChain) << true << false << false;
    }
    void linkHolder() {
        QFETCH(Facts, facts);
        QFETCH(int, holder);
        QFETCH(bool, busy);
        QFETCH(bool, panelFree);
        QFETCH(bool, linkFree);
        SessionState state(mEngine);
        Apply(SessionStatePens(state), facts);
        QCOMPARE(int(state.LinkHolder()), holder);
        QCOMPARE(state.EngineBusy(), busy);
        QCOMPARE(state.IsDiscovering(), facts.searching || facts.connecting);
        QCOMPARE(state.FreeForPanelWork(), panelFree);
        QCOMPARE(state.FreeForQueuedLinkWork(), linkFree);
    }

    // Each new holder is announced once, with its value; a fact that leaves the holder as it
    // was, or is written again unchanged, says nothing.
    void holderAnnouncedOnce() {
        SessionState state(mEngine);
        const SessionStatePens pens(state);
        QList<Holder> heard;
        connect(&state, &SessionState::HolderChanged, this,
                [&heard](Holder holder) { heard << holder; });
        pens.connection.SetLastConnectedSerialNumber("QYR-0001");
        pens.deck.SetCurrentDeviceUi(kModuleUnknown);
        pens.update.SetUpdateMessage("Updating");
        pens.update.SetUpdateSerialNumber("QYR-0001");
        pens.connection.SetRereadingConfig(true);
        pens.connection.LinkChanged();
        QCOMPARE(heard, QList<Holder>());

        pens.connection.SetSearching(true);
        pens.connection.SetSearching(true);
        pens.connection.SetConnecting(true);        // the search still holds the link
        pens.connection.SetSearching(false);        // its connection now
        pens.update.SetUpdateInProgress(true);      // an update
        pens.update.SetChainState(Chain::kRunning); // still the update
        pens.connection.SetReconnecting(true);      // its reconnection
        pens.connection.SetReconnecting(false);     // the update again
        pens.update.SetChainState(Chain::kNone);    // still the update
        pens.update.SetUpdateInProgress(false);     // the connection under way
        pens.connection.SetConnecting(false);       // nothing: no converter is connected
        QCOMPARE(heard, QList<Holder>({Holder::kSearching, Holder::kConnecting,
                                       Holder::kUpdateChain, Holder::kReconnecting,
                                       Holder::kUpdateChain, Holder::kConnecting, Holder::kIdle}));
        QCOMPARE(state.LastConnectedSerialNumber(), QString("QYR-0001"));
        QCOMPARE(state.CurrentDeviceUi(), int(kModuleUnknown));
    }

    // The converter a search prefers: the one connected last, except while an update's
    // reconnection waits, when it is the converter being updated, also once another converter
    // has been connected meanwhile (the one connected last then); the reconnection's end gives
    // the preference back to the one connected last.
    void searchPreference() {
        SessionState state(mEngine);
        const SessionStatePens pens(state);
        pens.connection.RecallLastConnectedSerialNumber("QYR-0001");
        QCOMPARE(state.PreferredSerialNumber(), QString("QYR-0001"));
        pens.update.SetUpdateSerialNumber("QYR-0002");
        QCOMPARE(state.PreferredSerialNumber(), QString("QYR-0001"));
        pens.connection.SetReconnecting(true);
        QCOMPARE(state.PreferredSerialNumber(), QString("QYR-0002"));
        pens.connection.SetLastConnectedSerialNumber("QYR-0003");
        QCOMPARE(state.PreferredSerialNumber(), QString("QYR-0002"));
        QCOMPARE(state.LastConnectedSerialNumber(), QString("QYR-0003"));
        pens.connection.SetReconnecting(false);
        QCOMPARE(state.PreferredSerialNumber(), QString("QYR-0003"));
    }

    // The link's jobs write the re-read flag: it holds at once, on any thread.
    void rereadFromTheLink() {
        SessionState state(mEngine);
        const SessionState::ConnectionPen pen = SessionStatePens(state).connection;
        std::thread link([pen] { pen.SetRereadingConfig(true); });
        link.join();
        QVERIFY(state.RereadingConfig());
        std::thread again([pen] { pen.SetRereadingConfig(false); });
        again.join();
        QVERIFY(!state.RereadingConfig());
    }
};

QTEST_MAIN(TestSessionState)

#include "test_session_state.moc"
