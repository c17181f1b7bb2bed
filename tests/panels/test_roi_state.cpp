// A region panel's state on its own: what waits for a connection's status read, when the input
// change the status saw runs, what the live registers say of the input, the step each edit is
// named by, the edits of a save the converter did not take, and the edits a Revert or a preset
// replaces.
#include "roi_state.h"

#include <QtTest>

#include <utility>
#include <vector>

namespace {

// A model that records the edits made in it, each as its number.
using Made = std::vector<int>;
using State = RoiState<Made>;

RoiEditQueue<Made>::Apply Edit(int n) {
    return [n](Made& m) { m.push_back(n); };
}

// The live registers at addresses apart from one another: format match, connection, width
// high and low, height low and high, genlock signal.
constexpr RoiLiveRegisters kLive = {20, 58, 60, 61, 65, 66, 62};

RegisterImage Image(std::initializer_list<std::pair<int, int>> bytes) {
    RegisterImage image{};
    for (const auto& [address, value] : bytes)
        image[std::size_t(address)] = static_cast<unsigned char>(value);
    return image;
}

// A connected source of 1920x1080 matching the stored format; bits beyond the size's nibbles
// set, so that a size read without them fails.
const RegisterImage kMatching =
    Image({{20, 0x40}, {58, 0x80}, {60, 0xF7}, {61, 0x80}, {65, 0x38}, {66, 0x4F}});

// Runs the events of a connection's refresh on state, each word one event, and gives what each
// that answers said, in the same words:
//   refresh, deferred: a refresh (a deferred one) of the connected converter: "waits" or "goes";
//   idle-refresh, idle-deferred: the same while not connected and read;
//   read, failed: a good (failed) status read: what waited for it, "nothing", "show" or
//   "refresh"; outdated: a preset's block written, the read before it older;
//   forgotten: the converter's registers forgotten;
//   seen, lost: the status saw an input change, lost the input; take: the input change runs
//   now, "runs" or "no".
QString Run(State& state, const QString& events) {
    QStringList said;
    const auto waited = [](RoiPhase::Waiting w) {
        return w == RoiPhase::Waiting::kRefresh ? "refresh"
               : w == RoiPhase::Waiting::kShow  ? "show"
                                                : "nothing";
    };
    for (const QString& event : events.split(' ', Qt::SkipEmptyParts)) {
        if (event == "refresh" || event == "idle-refresh")
            said << (state.HoldRefresh(event == "refresh") ? "waits" : "goes");
        else if (event == "deferred" || event == "idle-deferred")
            said << (state.HoldDeferred(event == "deferred") ? "waits" : "goes");
        else if (event == "read" || event == "failed")
            said << waited(state.ReadEnded(event == "read", kMatching));
        else if (event == "outdated")
            state.Held().Outdated();
        else if (event == "forgotten")
            state.RegistersForgotten();
        else if (event == "seen")
            state.Phase().InputChangeSeen();
        else if (event == "lost")
            state.Phase().InputLost();
        else if (event == "take")
            said << (state.Phase().TakeInputChange() ? "runs" : "no");
        else
            said << "?" + event;
    }
    return said.join(' ');
}

} // namespace

Q_DECLARE_METATYPE(RegisterImage)
Q_DECLARE_METATYPE(RoiEditStep)

class TestRoiState : public QObject {
    Q_OBJECT

private slots:
    void refreshWaitsForTheConnectionsRead_data();
    void refreshWaitsForTheConnectionsRead();
    void inputChangeFollowsTheRefresh_data();
    void inputChangeFollowsTheRefresh();
    void liveRegistersTellTheInput_data();
    void liveRegistersTellTheInput();
    void editsAreNamedByTheirStep_data();
    void editsAreNamedByTheirStep();
    void saveNotTakenIsVoidOrKept_data();
    void saveNotTakenIsVoidOrKept();
    void replacedEditsAreVoid();
};

// A refresh decides from this connection's registers: before the connection's first good read,
// or after a write made them old, it waits, and the read runs it; a deferred refresh waits to
// show once, and a refresh waiting takes it in.
void TestRoiState::refreshWaitsForTheConnectionsRead_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("said");
    QTest::newRow("before the first read") << "refresh read read"
                                           << "waits refresh nothing";
    QTest::newRow("after a good read") << "read refresh deferred"
                                       << "nothing goes goes";
    QTest::newRow("deferred, shown once") << "deferred read read"
                                          << "waits show nothing";
    QTest::newRow("a waiting refresh takes a deferred one in") << "refresh deferred read"
                                                               << "waits waits refresh";
    QTest::newRow("a deferred one gives way to a refresh") << "deferred refresh read"
                                                           << "waits waits refresh";
    QTest::newRow("a failed read runs nothing") << "refresh failed refresh read"
                                                << "waits nothing waits refresh";
    QTest::newRow("a failed read after a good one") << "read failed refresh read"
                                                    << "nothing nothing waits refresh";
    QTest::newRow("a preset's write outdates the read") << "read outdated refresh read"
                                                        << "nothing waits refresh";
    QTest::newRow("the next connection waits for its own read") << "refresh forgotten read refresh"
                                                                << "waits nothing goes";
    QTest::newRow("not connected: nothing waits") << "idle-refresh idle-deferred read"
                                                  << "goes waits nothing";
}

void TestRoiState::refreshWaitsForTheConnectionsRead() {
    QFETCH(QString, events);
    QFETCH(QString, said);
    State state(kLive);
    QCOMPARE(Run(state, events), said);
}

// The input change the status sees runs after a refresh of this connection has decided, once;
// a lost input drops it; a deferred refresh decides nothing.
void TestRoiState::inputChangeFollowsTheRefresh_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("said");
    QTest::newRow("seen before the refresh") << "read seen take refresh take take"
                                             << "nothing no goes runs no";
    QTest::newRow("seen after the refresh") << "read refresh seen take"
                                            << "nothing goes runs";
    QTest::newRow("the input lost") << "read refresh seen lost take"
                                    << "nothing goes no";
    QTest::newRow("a deferred refresh decides nothing") << "read deferred seen take"
                                                        << "nothing goes no";
    QTest::newRow("the next connection's own refresh")
        << "read refresh forgotten read seen take refresh take"
        << "nothing goes nothing no goes runs";
}

void TestRoiState::inputChangeFollowsTheRefresh() {
    QFETCH(QString, events);
    QFETCH(QString, said);
    State state(kLive);
    QCOMPARE(Run(state, events), said);
}

// The input as this connection's last good read tells it; unknown before one.
void TestRoiState::liveRegistersTellTheInput_data() {
    QTest::addColumn<QVector<RegisterImage>>("goodReads");
    QTest::addColumn<bool>("failedAfter"); // a failed read of a converter without input follows
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("noInput");
    QTest::addColumn<QSize>("size"); // 640x480 given

    const RegisterImage noSource = Image({{20, 0x40}, {58, 0x7F}, {60, 0x07}, {61, 0x80}});
    const RegisterImage otherFormat = Image({{20, 0xBF}, {58, 0x80}, {61, 0x20}, {66, 0x10}});
    QTest::newRow("unknown before a read")
        << QVector<RegisterImage>{} << false << false << false << false << QSize(640, 480);
    QTest::newRow("a matching source")
        << QVector<RegisterImage>{kMatching} << false << true << true << false << QSize(1920, 1080);
    QTest::newRow("the match bit without a source")
        << QVector<RegisterImage>{noSource} << false << false << false << true << QSize(1920, 0);
    QTest::newRow("a source of another format")
        << QVector<RegisterImage>{otherFormat} << false << true << false << false << QSize(32, 256);
    QTest::newRow("the last good read") << QVector<RegisterImage>{noSource, kMatching} << false
                                        << true << true << false << QSize(1920, 1080);
    QTest::newRow("a failed read keeps the good one's")
        << QVector<RegisterImage>{kMatching} << true << true << true << false << QSize(1920, 1080);
}

void TestRoiState::liveRegistersTellTheInput() {
    QFETCH(QVector<RegisterImage>, goodReads);
    QFETCH(bool, failedAfter);
    QFETCH(bool, connected);
    QFETCH(bool, matches);
    QFETCH(bool, noInput);
    QFETCH(QSize, size);
    State state(kLive);
    for (const RegisterImage& image : goodReads)
        state.ReadEnded(true, image);
    if (failedAfter)
        state.ReadEnded(false, RegisterImage{});
    const RoiHeld<Made>& held = state.Held();
    QCOMPARE(held.InputConnected(), connected);
    QCOMPARE(held.InputMatchesStored(), matches);
    QCOMPARE(held.NoInputMeasured(), noInput);
    QCOMPARE(held.InputSizeOr(QSize(640, 480)), size);
    QCOMPARE(held.ReadGood(), !goodReads.isEmpty() && !failedAfter);
}

// An edit is named by the step that makes it: a step the panel takes of itself names what it
// and the steps it runs make; a step following another change is the user's only where the
// user chose it outside every own step. The user's edits alone are the user's to be told of.
void TestRoiState::editsAreNamedByTheirStep_data() {
    QTest::addColumn<RoiEditStep>("outer");
    QTest::addColumn<RoiEditStep>("following");
    QTest::addColumn<bool>("fromUser");
    QTest::addColumn<RoiEditStep>("named");
    using S = RoiEditStep;
    QTest::newRow("the user's choice") << S::kUser << S::kFit << true << S::kUser;
    QTest::newRow("a fit after the user's edit") << S::kUser << S::kFit << false << S::kFit;
    QTest::newRow("a constraint after the user's edit")
        << S::kUser << S::kConstraint << false << S::kConstraint;
    QTest::newRow("the refresh's fit") << S::kRefresh << S::kFit << false << S::kRefresh;
    QTest::newRow("the refresh's, as if chosen")
        << S::kRefresh << S::kConstraint << true << S::kRefresh;
    QTest::newRow("the input change's constraint")
        << S::kInputChange << S::kConstraint << false << S::kInputChange;
}

void TestRoiState::editsAreNamedByTheirStep() {
    QFETCH(RoiEditStep, outer);
    QFETCH(RoiEditStep, following);
    QFETCH(bool, fromUser);
    QFETCH(RoiEditStep, named);
    State state(kLive);
    {
        const auto step = state.Own().Taking(outer);
        {
            const auto follows = state.Own().Following(following, fromUser);
            QVERIFY(!state.AddEdit(1, 5, QRect(), Edit(1), false));
        }
        QCOMPARE(state.Own().Step(), outer);
    }
    QCOMPARE(state.Own().Step(), RoiEditStep::kUser);
    // An edit outside every step is the user's.
    state.AddEdit(2, 6, QRect(), Edit(2), false);
    RoiEditQueue<Made>& edits = state.Unsaved().Edits();
    const std::vector<int> users =
        named == RoiEditStep::kUser ? std::vector<int>{1, 2} : std::vector<int>{2};
    QCOMPARE(edits.UnsavedKeys(true), users);
    QCOMPARE(edits.UnsavedSteps(), RoiEditStepBit(named) | RoiEditStepBit(RoiEditStep::kUser));
    // The batch that carries them names both.
    const std::shared_ptr<RoiEditQueue<Made>::Batch> batch = edits.TakeOpen();
    QVERIFY(batch != nullptr);
    QCOMPARE(batch->Steps(), RoiEditStepBit(named) | RoiEditStepBit(RoiEditStep::kUser));
}

// The edits of a save the converter did not take wait: a good read of it voids them (the user
// was told), its leaving keeps them for it, ahead of the edits made since.
void TestRoiState::saveNotTakenIsVoidOrKept_data() {
    QTest::addColumn<bool>("readBetween");
    QTest::addColumn<std::vector<int>>("kept");
    QTest::newRow("the converter answers") << true << std::vector<int>{3};
    QTest::newRow("the converter leaves") << false << std::vector<int>{1, 2, 3};
}

void TestRoiState::saveNotTakenIsVoidOrKept() {
    QFETCH(bool, readBetween);
    QFETCH(std::vector<int>, kept);
    State state(kLive);
    RoiEditQueue<Made>& edits = state.Unsaved().Edits();
    state.AddEdit(1, 1, QRect(), Edit(1), false);
    state.AddEdit(2, 2, QRect(), Edit(2), false);
    state.Unsaved().SaveNotTaken(edits.TakeUnsavedEdits());
    state.AddEdit(3, 3, QRect(), Edit(3), false);
    if (readBetween)
        state.ReadEnded(true, kMatching);
    QCOMPARE(state.RegistersForgotten(), !readBetween);
    QCOMPARE(edits.UnsavedKeys(), kept);
    // Kept once: a second leaving has none.
    QVERIFY(!state.RegistersForgotten());
}

// A Revert or a preset the user chose replaces the edits not saved yet, those of a save the
// converter did not take among them: none is kept for the converter when it leaves, and an edit
// made after the choice joins no batch queued before it, so that it goes after the chosen block.
void TestRoiState::replacedEditsAreVoid() {
    State state(kLive);
    RoiEditQueue<Made>& edits = state.Unsaved().Edits();
    // Edit 1 went at once (the link took its batch), and its save did not reach the converter.
    state.AddEdit(1, 1, QRect(), Edit(1), true);
    const std::shared_ptr<RoiEditQueue<Made>::Batch> sent = edits.TakeOpen();
    edits.Queued(sent);
    sent->Take();
    state.Unsaved().SaveNotTaken(edits.TakeUnsavedEdits());
    // Edit 2 goes at once: its batch waits on the link, not taken yet.
    state.AddEdit(2, 2, QRect(), Edit(2), true);
    const std::shared_ptr<RoiEditQueue<Made>::Batch> queued = edits.TakeOpen();
    edits.Queued(queued);

    state.Unsaved().Replaced();
    QVERIFY(edits.UnsavedKeys().empty());
    QVERIFY(!state.RegistersForgotten());
    QVERIFY(edits.UnsavedKeys().empty());
    state.AddEdit(3, 3, QRect(), Edit(3), false);
    QVERIFY(edits.HasOpen());
    Made made;
    for (const auto& apply : queued->Take())
        apply(made);
    QCOMPARE(made, Made{2});
}

QTEST_APPLESS_MAIN(TestRoiState)
#include "test_roi_state.moc"
