// 12G embedder status: register bytes in, decoded fields of both inputs out; decoded fields and
// settings in, label texts, colours and lamps out.
#include "embedder12g_settings.h"
#include "status_check.h"

#include <QtTest>

namespace {

// Settings of a row: AES (12G-QX), BNC input selected, HANC pass, disembed group, the stream
// control at "Stream B".
Embedder12gShown Shown(const Values& v) {
    // The columns are read by position, so a settings list needs all five entries. The switches
    // treat any nonzero value as on, while the disembed group passes through as a zero-based
    // number: group 4 is written as 3.
    Embedder12gShown shown;
    shown.aes = v[0] != 0;
    shown.bncSelected = v[1] != 0;
    shown.hancPass = v[2] != 0;
    shown.disembedGroup = v[3];
    shown.streamBShown = v[4] != 0;
    return shown;
}

// The three base settings differ in one column each from kQxA: kQx turns AES on, kSfp selects the
// SFP input instead of the BNC. Rows that need another value replace one column with With, for
// example With(a, 4, 1) for stream B.
const Values kQxA = {0, 1, 1, 0, 0};
const Values kQx = {1, 1, 1, 0, 0};
const Values kSfp = {0, 0, 1, 0, 0};

EmbedderStatus Describe(const QString& registers, const Values& settings) {
    // The word "unknown" in the register column stands for a failed read. It becomes a null
    // pointer and never reaches ImageOf, so such a row tests the describe function's own fallback
    // and not a register image full of zeros.
    if (registers == "unknown")
        return DescribeEmbedder12gStatus(nullptr, Shown(settings));
    // The image and the decoded fields are named locals because both are handed on by pointer and
    // have to stay alive until the describe call returns.
    const RegisterImage image = ImageOf(registers);
    const Embedder12gRegisters decoded = DecodeEmbedder12gRegisters(image.data());
    return DescribeEmbedder12gStatus(&decoded, Shown(settings));
}

// Maps the name in a row's field column to the label it checks. A new label row needs its name
// here first; labels carry a text and a colour, so plain strings and flags go into kTexts instead.
const StatusFields<EmbedderStatus> kLabels = {
    {"bnc", &EmbedderStatus::imageSdiInFormat},
    {"sfp", &EmbedderStatus::imageSfpInFormat},
    {"out", &EmbedderStatus::imageSdiOutFormat},
    {"selected", &EmbedderStatus::imageSelectedInput},
    {"stream", &EmbedderStatus::audioLinkABStatus},
    {"hanc", &EmbedderStatus::audioInEmbeddedStatus},
    {"bncGroups", &EmbedderStatus::embInGrpPresentStatus},
    {"sfpGroups", &EmbedderStatus::sfpEmbInGrpPresentStatus},
    {"outGroups", &EmbedderStatus::embOutGrpPresentStatus},
    {"aesIn", &EmbedderStatus::aesInStatus},
    {"audioOut", &EmbedderStatus::audioOutStatus},
};

// These fields are compared as plain strings without a colour. The two flags go through
// QString::number, so the rows expect "1" or "0".
const StatusFields<EmbedderStatus, QString> kTexts = {
    {"bncLamp", &EmbedderStatus::imageLed1Icon},
    {"sfpLamp", &EmbedderStatus::imageLed1SfpIcon},
    {"hancShown",
     [](const EmbedderStatus& s) { return QString::number(s.audioInEmbeddedVisible); }},
    {"lockedOut", [](const EmbedderStatus& s) { return QString::number(s.lockedOut); }},
};

// The colour fills %1, so arg("red") gives ":/media/images/ledreddot.png". Since arg returns a new
// string, the shared pattern stays unchanged from row to row.
const QString kDot = ":/media/images/led%1dot.png";

} // namespace

// QTest finds the tests through the private slots and feeds each one from the slot of the same
// name ending in _data, so the two names must change together. Because the Q_OBJECT class sits in
// a .cpp file, its .moc file has to be included at the end.
class TestEmbedder12gStatus : public QObject {
    Q_OBJECT
private slots:
    void inputs_data();
    void inputs();
    void module_data();
    void module();
    void modelGetters();
    void labels_data();
    void labels();
    void codeTables_data();
    void codeTables();
    void texts_data();
    void texts();
};

void TestEmbedder12gStatus::inputs_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<bool>("sfp");
    // locked, standard, rate, PsF, 2K, progressive, level B, data rate
    QTest::addColumn<Values>("fields");
    // Register 5 packs lock in bit 7, the standard in bits 6 to 4 and the rate in bits 3 to 0: 86
    // is locked, standard 0, rate 6. Register 24 has its top bit clear here, so register 5 stands,
    // and 1080 at 24 counts as PsF by its rate alone.
    QTest::newRow("BNC 1080 at 24 is PsF")
        << "5=86 24=00" << false << Values{1, 0, 6, 1, 0, 0, 0, 0};
    QTest::newRow("BNC 1080 at 59.94 is not") << "5=82" << false << Values{1, 0, 2, 0, 0, 0, 0, 0};
    // A set top bit in register 24 makes its standard and rate replace those of register 5: F2
    // alone would give standard 7 and rate 2, but 8B gives 0 and 11. The lock still comes from
    // register 5.
    QTest::newRow("BNC VPID wins") << "5=F2 24=8B" << false << Values{1, 0, 11, 0, 0, 0, 0, 0};
    // Once the VPID supplies the format, PsF depends on the scan flags in register 25 and no
    // longer on the rate. Flag 20 alone means PsF; the next rows show that 30, with both flags,
    // and 00 do not, even at rate 6.
    QTest::newRow("BNC VPID scan: PsF")
        << "24=8B 25=20" << false << Values{0, 0, 11, 1, 0, 0, 0, 0};
    QTest::newRow("BNC VPID scan: both flags")
        << "24=8B 25=30" << false << Values{0, 0, 11, 0, 0, 0, 0, 0};
    QTest::newRow("BNC VPID scan: none at 24")
        << "24=86 25=00" << false << Values{0, 0, 6, 0, 0, 0, 0, 0};
    // C6 is standard 4 at rate 6. A progressive standard is never PsF, whether the rate (here) or
    // the VPID scan flag (the 720 row below) would suggest it.
    QTest::newRow("BNC 1080p at 24 never") << "5=C6" << false << Values{1, 4, 6, 0, 0, 0, 0, 0};
    QTest::newRow("BNC 720 with VPID scan never")
        << "24=96 25=20" << false << Values{0, 1, 6, 0, 0, 0, 0, 0};
    // B5 sets bits 7, 5 and 4 for the three flags and leaves 5 in the low three bits as the data
    // rate. The next row, 48, sets just the remaining bits 6 and 3, which must not leak into a
    // field.
    QTest::newRow("BNC register 6") << "6=B5" << false << Values{0, 0, 0, 0, 1, 1, 1, 5};
    QTest::newRow("BNC register 6, other bits")
        << "6=48" << false << Values{0, 0, 0, 0, 0, 0, 0, 0};
    // Each input's VPID stands for it alone.
    QTest::newRow("SFP ignores the BNC VPID")
        << "15=92 24=80" << true << Values{1, 1, 2, 0, 0, 0, 0, 0};
    // The SFP input repeats the BNC layout with registers 15 and 16 for lock, format and data
    // rate, and 26 and 27 for the VPID. C2 gives standard 4 and rate 2 while the lock stays 0,
    // because it is read from register 15.
    QTest::newRow("SFP VPID") << "15=00 26=C2" << true << Values{0, 4, 2, 0, 0, 0, 0, 0};
    QTest::newRow("SFP 625 at 23.98") << "15=B7" << true << Values{1, 3, 7, 1, 0, 0, 0, 0};
    QTest::newRow("SFP VPID scan") << "26=87 27=20" << true << Values{0, 0, 7, 1, 0, 0, 0, 0};
    QTest::newRow("SFP register 16") << "16=B4" << true << Values{0, 0, 0, 0, 1, 1, 1, 4};
}

void TestEmbedder12gStatus::inputs() {
    QFETCH(QString, registers);
    QFETCH(bool, sfp);
    QFETCH(Values, fields);
    const RegisterImage image = ImageOf(registers);
    const Embedder12gRegisters r = DecodeEmbedder12gRegisters(image.data());
    // Both inputs decode to the same type, so one set of expected fields serves either. The
    // reference points into r, which lives to the end of the function.
    const Embedder12gInput& in = sfp ? r.sfp : r.bnc;
    const Values got{in.locked, in.VideoStandard(), in.FrameRate(), in.Psf(),
                     in.is2K,   in.progressive,     in.levelB,      in.dataRate};
    QCOMPARE(got, fields);
}

void TestEmbedder12gStatus::module_data() {
    QTest::addColumn<QString>("registers");
    // output groups, BNC groups, SFP groups, AES pairs, local mode, forced delete
    QTest::addColumn<Values>("fields");
    // Register 11 holds two group masks: 5A gives 5 for the output in the high half and 10 for the
    // BNC in the low half. From register 13 just the low half counts, so F6 gives 6.
    QTest::newRow("groups") << "11=5A 13=F6" << Values{5, 10, 6, 0, 0, 0};
    QTest::newRow("AES pairs") << "12=F9" << Values{0, 0, 0, 9, 0, 0};
    // Bit 7 of register 18 is local mode and bit 3 the forced delete. The row with 77 sets the
    // other six bits and expects neither.
    QTest::newRow("local mode and forced delete") << "18=88" << Values{0, 0, 0, 0, 1, 1};
    QTest::newRow("other bits of 18") << "18=77" << Values{0, 0, 0, 0, 0, 0};
}

void TestEmbedder12gStatus::module() {
    QFETCH(QString, registers);
    QFETCH(Values, fields);
    const RegisterImage image = ImageOf(registers);
    const Embedder12gRegisters r = DecodeEmbedder12gRegisters(image.data());
    const Values got{r.outGroups, r.bncGroups, r.sfpGroups, r.aesPairs, r.localMode, r.forceDelete};
    QCOMPARE(got, fields);
}

// The models decode through ParseHardwareStatusRegisters.
void TestEmbedder12gStatus::modelGetters() {
    // The rig owns the engine the model is built on. It is declared first so that it is destroyed
    // after the model.
    OfflineRig rig;
    const C12gQx model(*rig.engine, 0, 0);
    const Embedder12gRegisters r =
        model.ParseHardwareStatusRegisters(ImageOf("5=86 11=5A 12=03 15=00 18=80 26=C2"));
    QVERIFY(r.bnc.locked);
    QVERIFY(r.bnc.Psf());
    QCOMPARE(r.sfp.VideoStandard(), 4);
    QCOMPARE(r.sfp.FrameRate(), 2);
    QCOMPARE(int(r.outGroups), 5);
    QCOMPARE(int(r.bncGroups), 10);
    QCOMPARE(int(r.aesPairs), 3);
    QVERIFY(r.localMode);
    // One flag alone means PsF and both together do not, the same outcome as the register 25 rows
    // with 20 and 30.
    QVERIFY(model.GetStatVpidScanPsF(true, false));
    QVERIFY(!model.GetStatVpidScanPsF(true, true));
}

void TestEmbedder12gStatus::labels_data() {
    AddStatusColumns();
    const Values a = kQxA;
    const Values q = kQx;
    const Values s = kSfp;
    // Register 6 / 16 data rate: 1 HD, 2 3G, 4 and 5 the 2160-line rates.
    AddStatusRow("BNC 1080i59.94", "bnc", "5=82 6=01", a, "1920x1080i59.94", "blue");
    // Standard 4 shares its code between 1080p and 2160p, and the data rate decides: 4 and 5 give
    // 3840x2160, 3 gives 1920x1080. Standard 6 splits the same way into 4096x2160 and 2048x1080.
    AddStatusRow("BNC 2160p at data rate 5", "bnc", "5=C2 6=05", a, "3840x2160p59.94", "blue");
    AddStatusRow("BNC 1080p at data rate 3", "bnc", "5=C2 6=03", a, "1920x1080p59.94", "blue");
    AddStatusRow("BNC 4096 at data rate 4", "bnc", "5=E8 6=04", a, "4096x2160p50", "blue");
    AddStatusRow("BNC 2048 at data rate 1", "bnc", "5=E8 6=01", a, "2048x1080p50", "blue");
    AddStatusRow("BNC PsF", "bnc", "5=86 6=01", a, "1920x1080PsF24", "blue");
    // 12 is level B (bit 4) with data rate 2, and the 3G suffix follows two spaces. The suffix
    // hangs on data rate 2: the row with 11 has level B set at data rate 1 and gets none.
    AddStatusRow("BNC 3G level B", "bnc", "5=82 6=12", a, "1920x1080i59.94  3G-B", "blue");
    AddStatusRow("BNC 3G level A", "bnc", "5=82 6=02", a, "1920x1080i59.94  3G-A", "blue");
    AddStatusRow("level B off the 3G rate", "bnc", "5=82 6=11", a, "1920x1080i59.94", "blue");
    AddStatusRow("BNC rate 0", "bnc", "5=80 6=01", a, "?? video", "blue");
    AddStatusRow("BNC unlocked", "bnc", "5=02 6=01 11=0F", a, "No Video", "red");
    AddStatusRow("SFP locked beside it", "sfp", "5=02 15=A5 16=01", a, "525i25", "blue");
    AddStatusRow("SFP unlocked", "sfp", "15=25", a, "No Video", "red");
    // The selected input goes out.
    AddStatusRow("out: BNC", "out", "5=82 6=01 15=A5 16=01", a, "1920x1080i59.94", "blue");
    AddStatusRow("out: SFP", "out", "5=82 6=01 15=A5 16=01", s, "525i25", "blue");
    AddStatusRow("out: SFP unlocked", "out", "5=82 6=01", s, "No Video", "red");
    AddStatusRow("selected SDI", "selected", "5=82", a, "Selected Input: SDI", "blue");
    // The text names the selected input even without a signal; the colour is the lock of that
    // input, not of the locked BNC beside it.
    AddStatusRow("selected SFP, unlocked", "selected", "5=82", s, "Selected Input: SFP", "red");
    // The stream of a 3G level B input is the control's; any other input shows none.
    AddStatusRow("stream B shown", "stream", "5=82 6=12", With(a, 4, 1), "Stream B", "black");
    AddStatusRow("stream A shown", "stream", "5=82 6=12", a, "Stream A", "black");
    // Stream B is chosen in the settings, yet level A has no such choice, so dashes appear. Their
    // colour again tells the lock: blue here, red in the unlocked row.
    AddStatusRow("3G level A: none", "stream", "5=82 6=02", With(a, 4, 1), "------", "blue");
    AddStatusRow("not 3G: none", "stream", "5=82 6=11", a, "------", "blue");
    AddStatusRow("unlocked: none", "stream", "5=02 6=12", a, "------", "red");
    AddStatusRow("SFP level B", "stream", "5=82 6=01 15=82 16=12", With(s, 4, 1), "Stream B",
                 "black");
    AddStatusRow("HANC notice", "hanc", "18=08", a, "HANC Pass: Not Supported", "red");
    // The low half of 5A is 1010, so groups 2 and 4 are present and the dashes hold the places of
    // 1 and 3. The output row below reads the high half, 0101, as groups 1 and 3.
    AddStatusRow("BNC groups 2 and 4", "bncGroups", "5=80 11=5A", a, "------- Grp2 ------- Grp4",
                 "blue");
    AddStatusRow("BNC groups, unlocked", "bncGroups", "11=5A", a, "", "red");
    AddStatusRow("output groups 1 and 3", "outGroups", "5=80 11=5A", a, "Grp1 ------- Grp3 -------",
                 "blue");
    AddStatusRow("output groups follow the SFP", "outGroups", "5=80 11=5A", s, "", "red");
    AddStatusRow("SFP groups 1 and 3", "sfpGroups", "13=05 15=80", a, "Grp1 ------- Grp3 -------",
                 "blue");
    // 09 is binary 1001, the first and last pair. AES inputs do not depend on SDI lock: the label
    // is blue here with no lock bit set, and red when no pair is present.
    AddStatusRow("AES pairs 1/2 and 7/8", "aesIn", "12=09", q, "Ch1/2 ------- ------- Ch7/8",
                 "blue");
    AddStatusRow("AES none, unlocked", "aesIn", "12=00", q, "------- ------- ------- -------",
                 "red");
    // On the analog module the setting names one group, so 3 shows Grp4. With AES it names a pair
    // of groups: 0 for 1/2 and 1 for 3/4.
    AddStatusRow("analog group 4", "audioOut", "", With(a, 3, 3), "Grp4", "black");
    AddStatusRow("AES groups 1/2", "audioOut", "", q, "Grp1 Grp2", "black");
    AddStatusRow("AES groups 3/4", "audioOut", "", With(q, 3, 1), "Grp3 Grp4", "black");
    AddStatusRow("failed read", "bnc", "unknown", a, "??", "black");
    AddStatusRow("failed read, stream", "stream", "unknown", a, "??", "black");
    AddStatusRow("failed read keeps the configuration", "audioOut", "unknown", With(q, 3, 1),
                 "Grp3 Grp4", "black");
}

void TestEmbedder12gStatus::labels() {
    VerifyStatusField(kLabels, Describe);
}

// Every standard and frame-rate code of the register tables the labels above leave out.
void TestEmbedder12gStatus::codeTables_data() {
    AddStatusColumns();
    const Values a = kQxA;
    // The middle digit moves through the standards while the rate stays at 2 (59.94). Standard 5
    // has no scan letter, so its number and rate run together as "155659.94".
    AddStatusRow("standard 1", "bnc", "5=92 6=01", a, "1280x720p59.94", "blue");
    AddStatusRow("standard 2", "bnc", "5=A2 6=01", a, "525i59.94", "blue");
    AddStatusRow("standard 3", "bnc", "5=B2 6=01", a, "625i59.94", "blue");
    AddStatusRow("standard 5", "bnc", "5=D2 6=01", a, "155659.94", "blue");
    AddStatusRow("standard 7", "bnc", "5=F2 6=01", a, "2048x1080i59.94", "blue");
    // At rate 6 the interlaced standards 2, 3 and 7 switch from "i" to "PsF", while the
    // progressive standard 1 keeps its "p".
    AddStatusRow("standard 2 at 24", "bnc", "5=A6 6=01", a, "525PsF24", "blue");
    AddStatusRow("standard 3 at 24", "bnc", "5=B6 6=01", a, "625PsF24", "blue");
    AddStatusRow("standard 7 at 24", "bnc", "5=F6 6=01", a, "2048x1080PsF24", "blue");
    AddStatusRow("standard 1 at 24", "bnc", "5=96 6=01", a, "1280x720p24", "blue");
    AddStatusRow("standard 4 at data rate 4", "bnc", "5=C2 6=04", a, "3840x2160p59.94", "blue");
    AddStatusRow("standard 6 at data rate 5", "bnc", "5=E2 6=05", a, "4096x2160p59.94", "blue");
    AddStatusRow("standard 6 at data rate 3", "bnc", "5=E2 6=03", a, "2048x1080p59.94", "blue");
    AddStatusRow("rate 1", "bnc", "5=81 6=01", a, "1920x1080i60", "blue");
    AddStatusRow("rate 3", "bnc", "5=83 6=01", a, "1920x1080i30", "blue");
    AddStatusRow("rate 4", "bnc", "5=84 6=01", a, "1920x1080i29.97", "blue");
    AddStatusRow("rate 5", "bnc", "5=85 6=01", a, "1920x1080i25", "blue");
    AddStatusRow("rate 7", "bnc", "5=87 6=01", a, "1920x1080PsF23.98", "blue");
    AddStatusRow("rate 8", "bnc", "5=88 6=01", a, "1920x1080i50", "blue");
    AddStatusRow("rate 9", "bnc", "5=89 6=01", a, "?? video", "blue");
}

void TestEmbedder12gStatus::codeTables() {
    // QTest fetches data from the running test's own table, so calling labels() here checks the
    // codeTables rows, not the labels rows.
    labels();
}

void TestEmbedder12gStatus::texts_data() {
    // Passing false leaves out the colour column, which the text rows do not fill.
    AddStatusColumns(false);
    const Values a = kQxA;
    AddStatusTextRow("data rate 0 red", "bncLamp", "5=82 6=00", a, kDot.arg("red"));
    AddStatusTextRow("data rate 1 green", "bncLamp", "5=82 6=01", a, kDot.arg("green"));
    AddStatusTextRow("data rate 2 amber", "bncLamp", "5=82 6=02", a, kDot.arg("amber"));
    AddStatusTextRow("data rate 3 off", "bncLamp", "5=82 6=03", a, kDot.arg("off"));
    AddStatusTextRow("data rate 4 purple", "bncLamp", "5=82 6=04", a, kDot.arg("purple"));
    AddStatusTextRow("data rate 5 blue", "bncLamp", "5=82 6=05", a, kDot.arg("blue"));
    AddStatusTextRow("data rate 7 off", "bncLamp", "5=82 6=07", a, kDot.arg("off"));
    // Data rate 1 would light the lamp green, so "off" shows that the lock is checked before the
    // data rate.
    AddStatusTextRow("unlocked off", "bncLamp", "5=02 6=01", a, kDot.arg("off"));
    AddStatusTextRow("SFP lamp", "sfpLamp", "15=82 16=05", a, kDot.arg("blue"));
    AddStatusTextRow("SFP lamp unlocked", "sfpLamp", "15=02 16=05", a, kDot.arg("off"));
    AddStatusTextRow("lamps off after a failed read", "sfpLamp", "unknown", a, kDot.arg("off"));
    // The notice needs both the HANC pass setting and the forced delete bit. The next row keeps
    // the bit, sets HANC to remove and expects it hidden.
    AddStatusTextRow("HANC pass, forced delete", "hancShown", "18=08", a, "1");
    AddStatusTextRow("HANC remove, forced delete", "hancShown", "18=08", With(a, 2, 0), "0");
    AddStatusTextRow("local mode", "lockedOut", "18=80", a, "1");
    AddStatusTextRow("no local mode", "lockedOut", "18=7F", a, "0");
}

void TestEmbedder12gStatus::texts() {
    VerifyStatusField(kTexts, Describe);
}

// The lamp icons are compared as path strings and not loaded, so these tests need no application
// object.
QTEST_APPLESS_MAIN(TestEmbedder12gStatus)

#include "test_embedder12g_status.moc"
