// Who holds the link, as the session's facts say it: the first holder that applies, whether the
// link is busy for the panels, and one announcement per change, on the window's thread.
#include "catalogue_files.h"
#include "cmd_engine.h"
#include "session_state.h"
#include "test_app_if.h"

#include <QSignalSpy>
#include <QtTest>

#include <thread>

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

void Apply(SessionState& state, const Facts& facts) {
    state.SetSearching(facts.searching);
    state.SetConnecting(facts.connecting);
    state.SetReconnecting(facts.reconnecting);
    state.SetUpdateInProgress(facts.updating);
    state.SetChainState(facts.chain);
    state.SetLutTransfer(facts.lut);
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
        Facts f;
        QTest::newRow("nothing") << f << int(Holder::kIdle) << false;
        f = {};
        f.searching = true;
        QTest::newRow("search") << f << int(Holder::kSearching) << false;
        f = {};
        f.connecting = true;
        QTest::newRow("connection under way") << f << int(Holder::kConnecting) << false;
        f.searching = true;
        QTest::newRow("search and its connection") << f << int(Holder::kSearching) << false;
        f = {};
        f.chain = Chain::kQueued;
        QTest::newRow("chain queued") << f << int(Holder::kUpdateChain) << true;
        f = {};
        f.updating = true;
        f.chain = Chain::kRunning;
        QTest::newRow("update step") << f << int(Holder::kUpdateChain) << true;
        f.chain = Chain::kNone;
        QTest::newRow("update after its chain") << f << int(Holder::kUpdateChain) << true;
        f = {};
        f.updating = true;
        f.chain = Chain::kRunning;
        f.reconnecting = true;
        f.searching = true;
        QTest::newRow("update's reconnection searching") << f << int(Holder::kReconnecting) << true;
        f = {};
        f.lut = true;
        f.chain = Chain::kRunning;
        QTest::newRow("LUT transfer") << f << int(Holder::kLutChain) << true;
        f.chain = Chain::kNone;
        QTest::newRow("LUT transfer after its chain") << f << int(Holder::kLutChain) << true;
    }
    void linkHolder() {
        QFETCH(Facts, facts);
        QFETCH(int, holder);
        QFETCH(bool, busy);
        SessionState state(mEngine);
        Apply(state, facts);
        QCOMPARE(int(state.LinkHolder()), holder);
        QCOMPARE(state.EngineBusy(), busy);
        QCOMPARE(state.IsDiscovering(), facts.searching || facts.connecting);
    }

    // Each change is announced once; a fact written again unchanged says nothing.
    void oneAnnouncementPerChange() {
        SessionState state(mEngine);
        QSignalSpy changed(&state, &SessionState::Changed);
        state.SetLastConnectedSerialNumber("QYR-0001");
        state.SetLastConnectedSerialNumber("QYR-0001");
        state.SetCurrentDeviceUi(kModuleUnknown);
        state.SetCurrentDeviceUi(kModuleUnknown);
        state.SetUpdateMessage("Updating");
        state.SetUpdateSerialNumber("QYR-0001");
        state.SetSearching(false);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(state.LastConnectedSerialNumber(), QString("QYR-0001"));
        QCOMPARE(state.CurrentDeviceUi(), int(kModuleUnknown));
    }

    // The link's jobs write the re-read flag: it holds at once, and its announcement reaches
    // the window's thread.
    void rereadFromTheLink() {
        SessionState state(mEngine);
        QSignalSpy changed(&state, &SessionState::Changed);
        std::thread link([&state] { state.SetRereadingConfig(true); });
        link.join();
        QVERIFY(state.RereadingConfig());
        QCOMPARE(changed.count(), 0);
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 1);
        state.SetRereadingConfig(true);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestSessionState)

#include "test_session_state.moc"
