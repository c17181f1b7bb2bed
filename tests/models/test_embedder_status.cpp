// What every embedder status display shows alike: the word of each audio group and AES pair, the
// disembedded groups and the rate converter modes, one row per code.
#include "embedder_status.h"
#include "status_check.h"

#include <QtTest>

// Checks the texts shown for embedder status against fixed tables, with no module involved. Qt
// Test runs each checking slot once per row that its _data partner adds, and the two halves meet
// only through the column names, which are looked up as strings at run time. The presence mask
// feeds both the group words and the AES pair words, so one table covers both.
class TestEmbedderStatus : public QObject {
    Q_OBJECT
private slots:
    void presence_data();
    void presence();
    void disembedded_data();
    void disembedded();
    void srcModes_data();
    void srcModes();
};

// Bit n fills position n, and an absent entry keeps its seven dashes so the others stay in place:
// 0x4 puts Grp3 and Ch5/6 third.
void TestEmbedderStatus::presence_data() {
    QTest::addColumn<unsigned>("mask");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("colour"); // of the AES input pairs
    // Red needs an empty mask; a single pair is enough for blue.
    QTest::newRow("none") << 0x0u << "------- ------- ------- -------"
                          << "------- ------- ------- -------"
                          << "red";
    QTest::newRow("bit 0") << 0x1u << "Grp1 ------- ------- -------"
                           << "Ch1/2 ------- ------- -------"
                           << "blue";
    QTest::newRow("bit 1") << 0x2u << "------- Grp2 ------- -------"
                           << "------- Ch3/4 ------- -------"
                           << "blue";
    QTest::newRow("bit 2") << 0x4u << "------- ------- Grp3 -------"
                           << "------- ------- Ch5/6 -------"
                           << "blue";
    QTest::newRow("bit 3") << 0x8u << "------- ------- ------- Grp4"
                           << "------- ------- ------- Ch7/8"
                           << "blue";
    QTest::newRow("all") << 0xFu << "Grp1 Grp2 Grp3 Grp4"
                         << "Ch1/2 Ch3/4 Ch5/6 Ch7/8"
                         << "blue";
}

void TestEmbedderStatus::presence() {
    QFETCH(unsigned, mask);
    QTEST(EmbedderGroupsText(mask), "groups");
    const StatusText aes = EmbedderAesInText(mask);
    QTEST(aes.text, "pairs");
    QTEST(Colour(aes), "colour");
}

// The group index counts from 0. With groupPair set it selects the pair holding that group, so 2
// and 3 both give "Grp3 Grp4".
void TestEmbedderStatus::disembedded_data() {
    QTest::addColumn<bool>("groupPair");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::newRow("group 0") << false << 0 << "Grp1";
    QTest::newRow("group 1") << false << 1 << "Grp2";
    QTest::newRow("group 2") << false << 2 << "Grp3";
    QTest::newRow("group 3") << false << 3 << "Grp4";
    QTest::newRow("AES, group 0") << true << 0 << "Grp1 Grp2";
    QTest::newRow("AES, group 1") << true << 1 << "Grp1 Grp2";
    QTest::newRow("AES, group 2") << true << 2 << "Grp3 Grp4";
    QTest::newRow("AES, group 3") << true << 3 << "Grp3 Grp4";
}

void TestEmbedderStatus::disembedded() {
    QFETCH(bool, groupPair);
    QFETCH(int, group);
    QTEST(EmbedderDisembeddedText(groupPair, group), "text");
}

void TestEmbedderStatus::srcModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Auto";
    QTest::newRow("1") << 1 << "On";
    QTest::newRow("2") << 2 << "Off";
    // Any other value leaves the label as it is.
    QTest::newRow("3") << 3 << "";
    // A negative code must give the same empty text as one past the last mode.
    QTest::newRow("-1") << -1 << "";
}

void TestEmbedderStatus::srcModes() {
    QFETCH(int, mode);
    QTEST(EmbedderSrcText(mode), "text");
}

QTEST_APPLESS_MAIN(TestEmbedderStatus)

#include "test_embedder_status.moc"
