// 3G embedder status: register bytes in, decoded fields out; decoded fields and settings in,
// label texts, colours and lamps out.
#include "embedder3g_settings.h"
#include "status_check.h"

#include <QtTest>

namespace {

// Settings of a row: kind (0 analog, 1 AES), HANC pass, disembed group, rate converters 1/2 to
// 7/8.
Embedder3gShown Shown(const Values& v) {
    Embedder3gShown shown;
    // Zero means analog and any other value AES, so the kind column comes first in each settings
    // list.
    shown.kind = v[0] == 0 ? Embedder3gKind::kAnalog : Embedder3gKind::kAes;
    shown.hancPass = v[1] != 0;
    shown.disEmbChannels = v[2];
    // Columns 3 to 6 are the converters 1/2, 3/4, 5/6 and 7/8 in that order, so a list needs all
    // seven entries.
    for (int k = 0; k < 4; ++k)
        shown.src[k] = v[3 + k];
    return shown;
}

// The two bases differ just in the kind; both pass HANC, disembed group 1 and leave the converters
// on auto.
const Values kAnalog = {0, 1, 0, 0, 0, 0, 0};
const Values kAes = {1, 1, 0, 0, 0, 0, 0};

EmbedderStatus Describe(const QString& registers, const Values& settings) {
    // "unknown" stands for a failed read and is passed on as a null pointer, which keeps it apart
    // from a register image that merely reads 0.
    if (registers == "unknown")
        return DescribeEmbedder3gStatus(nullptr, Shown(settings));
    const RegisterImage image = ImageOf(registers);
    const Embedder3gRegisters decoded = DecodeEmbedder3gRegisters(image.data());
    return DescribeEmbedder3gStatus(&decoded, Shown(settings));
}

// The AES inputs appear both as one joined label and as single labels per pair. Pair labels are
// array elements, which a member pointer cannot name, hence the lambdas; 7/8 is index 3.
const StatusFields<EmbedderStatus> kLabels = {
    {"sdiIn", &EmbedderStatus::imageSdiInFormat},
    {"sdiOut", &EmbedderStatus::imageSdiOutFormat},
    {"hanc", &EmbedderStatus::audioInEmbeddedStatus},
    {"groupsIn", &EmbedderStatus::embInGrpPresentStatus},
    {"groupsOut", &EmbedderStatus::embOutGrpPresentStatus},
    {"aesIn", &EmbedderStatus::aesInStatus},
    {"aesIn12", [](const EmbedderStatus& s) { return s.aesInPair[0]; }},
    {"aesIn34", [](const EmbedderStatus& s) { return s.aesInPair[1]; }},
    {"aesIn78", [](const EmbedderStatus& s) { return s.aesInPair[3]; }},
    {"audioOut", &EmbedderStatus::audioOutStatus},
};

// Strings without a colour. The same LED code drives "lamp" and the "sd" and "hd" dots, so a
// change to the code table touches all three.
const StatusFields<EmbedderStatus, QString> kTexts = {
    {"lamp", &EmbedderStatus::imageLed1Icon},
    {"sd", &EmbedderStatus::sdiInLedSD},
    {"hd", &EmbedderStatus::sdiInLedHD},
    {"aesOut", &EmbedderStatus::aesOutPair},
    {"src12", [](const EmbedderStatus& s) { return s.srcMode[0]; }},
    {"src34", [](const EmbedderStatus& s) { return s.srcMode[1]; }},
    {"src56", [](const EmbedderStatus& s) { return s.srcMode[2]; }},
    {"src78", [](const EmbedderStatus& s) { return s.srcMode[3]; }},
    {"hancShown",
     [](const EmbedderStatus& s) { return QString::number(s.audioInEmbeddedVisible); }},
    {"lockedOut", [](const EmbedderStatus& s) { return QString::number(s.lockedOut); }},
};

// The single lamp uses the plain icons and the SD and HD lamps the "dot" ones. The names differ by
// a few letters, so a mix-up shows up only as a failed comparison.
const QString kOff = ":/media/images/ledoff.png";
const QString kRed = ":/media/images/ledred.png";
const QString kGreen = ":/media/images/ledgreen.png";
const QString kAmber = ":/media/images/ledamber.png";
const QString kOffDot = ":/media/images/ledoffdot.png";
const QString kGreenDot = ":/media/images/ledgreendot.png";

} // namespace

class TestEmbedder3gStatus : public QObject {
    Q_OBJECT
private slots:
    void registers_data();
    void registers();
    void modelDecodes();
    void labels_data();
    void labels();
    void codeTables_data();
    void codeTables();
    void texts_data();
    void texts();
    void fpgaVersion_data();
    void fpgaVersion();
};

void TestEmbedder3gStatus::registers_data() {
    QTest::addColumn<QString>("registers");
    // locked, standard, rate, psf, level B, LED, input groups, output groups, AES, remote,
    // force delete
    QTest::addColumn<Values>("fields");
    // Register 13 holds lock in bit 7, the standard in bits 6 to 4 and the rate in the low half:
    // A4 is locked, standard 2, rate 4.
    QTest::newRow("525 29.97 locked") << "13=A4" << Values{1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    // Without a second report, PsF follows from the rate: an interlaced standard at rate 6 or 7
    // counts as PsF, rate 5 does not, and the progressive 720 standard never does.
    QTest::newRow("1080 at 24 is PsF") << "13=86" << Values{1, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("1080 at 23.98 is PsF") << "13=87" << Values{1, 0, 7, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("1080 at 25 is not") << "13=85" << Values{1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("720 at 24 never") << "13=96" << Values{1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    // A set top bit in register 15 marks a second report. PsF then needs bit 20 of register 16, so
    // rate 6 alone is not enough; 1080p stays progressive even with the bit set.
    QTest::newRow("second report, no PsF bit")
        << "15=86" << Values{0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("second report, PsF bit")
        << "15=86 16=20" << Values{0, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("second report 1080p with PsF bit")
        << "15=C6 16=20" << Values{0, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    // The second report replaces standard and rate, but its top bit is not a lock: 94 gives
    // standard 1 and rate 4, while the lock comes from 81 in register 13. With 01 there, the lock
    // reads 0.
    QTest::newRow("second report wins, lock from the first")
        << "13=81 15=94" << Values{1, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("second report, first unlocked")
        << "13=01 15=94" << Values{0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    // Rate codes 9 and 12 are turned into 0 while decoding, so the label code meets them as an
    // unknown rate.
    QTest::newRow("rate code 9 reads 0") << "13=89" << Values{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("rate code 12 reads 0") << "13=8C" << Values{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The halves of register 11 are separate masks: the low 5 is the input groups, the high 3 the
    // output groups.
    QTest::newRow("groups") << "11=35" << Values{0, 0, 0, 0, 0, 0, 5, 3, 0, 0, 0};
    // Level B is bit 4 of register 5. Register 6 counts with its low two bits, so FE gives LED
    // code 2, and register 12 with its low half, so F9 gives 9.
    QTest::newRow("AES, level B, LED")
        << "5=10 6=FE 12=F9" << Values{0, 0, 0, 0, 1, 2, 0, 0, 9, 0, 0};
    QTest::newRow("remote and force delete") << "14=88" << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    // EF and 77 set the bits around the named ones, so a mask that is too wide would show up here.
    QTest::newRow("other bits of 14 and 5")
        << "5=EF 14=77" << Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void TestEmbedder3gStatus::registers() {
    QFETCH(QString, registers);
    QFETCH(Values, fields);
    const RegisterImage image = ImageOf(registers);
    const Embedder3gRegisters r = DecodeEmbedder3gRegisters(image.data());
    // The order must match the column list in registers_data, since the fields are compared by
    // position.
    const Values got{r.sdiLocked,          r.SdiVidStd(),     r.SdiFps(),        r.SdiPsf(),
                     r.rxLevelB,           r.ledColor,        r.embInGrpPresent, r.embOutGrpPresent,
                     r.aesInputSigPresent, r.dipSwitchRemote, r.forceDelete};
    QCOMPARE(got, fields);
}

// The models decode through ParseHardwareStatusRegisters.
void TestEmbedder3gStatus::modelDecodes() {
    // The model uses the rig's engine, so the rig is declared first and destroyed last.
    OfflineRig rig;
    const C3gQx model(*rig.engine, 0, 0);
    const Embedder3gRegisters r =
        model.ParseHardwareStatusRegisters(ImageOf("11=35 12=02 13=A4 14=80"));
    QVERIFY(r.sdiLocked);
    QCOMPARE(r.SdiVidStd(), 2);
    QCOMPARE(int(r.embInGrpPresent), 5);
    QCOMPARE(int(r.aesInputSigPresent), 2);
    QVERIFY(r.dipSwitchRemote);
}

void TestEmbedder3gStatus::labels_data() {
    AddStatusColumns();
    const Values a = kAnalog;
    const Values q = kAes;
    // The two trailing spaces belong to the label: they separate the format from the 3G suffix and
    // remain when there is none.
    AddStatusRow("locked 1080i59.94", "sdiIn", "6=01 13=82", a, "1080i59.94  ", "blue");
    AddStatusRow("both formats alike", "sdiOut", "6=01 13=82", a, "1080i59.94  ", "blue");
    // The suffix needs LED code 2. Level B then picks 3G-B over 3G-A; with code 1 the level B bit
    // has no effect on the text.
    AddStatusRow("3G level B", "sdiIn", "5=10 6=02 13=82", a, "1080i59.94  3G-B", "blue");
    AddStatusRow("3G level A", "sdiIn", "6=02 13=82", a, "1080i59.94  3G-A", "blue");
    AddStatusRow("level B without the 3G lamp", "sdiIn", "5=10 6=01 13=82", a, "1080i59.94  ",
                 "blue");
    AddStatusRow("PsF", "sdiIn", "6=01 13=86", a, "1080psf24  ", "blue");
    // The signal is locked, so the label is blue although the rate has no name. Without lock the
    // text is "No Video" in red, whatever the format bits say.
    AddStatusRow("rate 0", "sdiIn", "13=80", a, "?? video", "blue");
    AddStatusRow("rate 9", "sdiIn", "13=89", a, "?? video", "blue");
    AddStatusRow("no lock", "sdiIn", "6=01 11=FF 13=02", a, "No Video", "red");
    AddStatusRow("no lock, groups empty", "groupsIn", "11=FF 13=02", a, "", "red");
    AddStatusRow("groups 1 and 3", "groupsIn", "11=35 13=82", a, "Grp1 ------- Grp3 -------",
                 "blue");
    AddStatusRow("output groups 1 and 2", "groupsOut", "11=35 13=82", a,
                 "Grp1 Grp2 ------- -------", "blue");
    AddStatusRow("HANC notice", "hanc", "14=08", a, "HANC Pass: Not Supported", "red");
    AddStatusRow("AES pair 3/4", "aesIn", "12=02", q, "------- Ch3/4 ------- -------", "blue");
    // F0 has bits set just in the unused high half, so no pair is present and the label turns red.
    AddStatusRow("AES none", "aesIn", "12=F0", q, "------- ------- ------- -------", "red");
    AddStatusRow("AES pair 3/4 own label", "aesIn34", "12=02", q, "Ch3/4", "blue");
    // The colour of a pair label reflects the AES inputs as a whole: pair 1/2 is absent, yet its
    // dashes are blue because 3/4 is present.
    AddStatusRow("AES pair 1/2 own label, absent", "aesIn12", "12=02", q, "-------", "blue");
    // AES presence does not depend on the SDI lock, which is clear here.
    AddStatusRow("AES pair 7/8 without lock", "aesIn78", "12=08 13=00", q, "Ch7/8", "blue");
    AddStatusRow("analog disembed group 3", "audioOut", "", With(a, 2, 2), "Grp3", "black");
    // Unlike analog, where the setting picks a single group, AES outputs carry two. Settings 0 and
    // 1 show groups 1/2, settings 2 and 3 show 3/4.
    AddStatusRow("AES disembed group 2", "audioOut", "", With(q, 2, 1), "Grp1 Grp2", "black");
    AddStatusRow("AES disembed group 4", "audioOut", "", With(q, 2, 3), "Grp3 Grp4", "black");
    AddStatusRow("failed read", "sdiIn", "unknown", a, "??", "black");
    AddStatusRow("failed read, groups", "groupsOut", "unknown", a, "??", "black");
    AddStatusRow("failed read keeps the configuration", "audioOut", "unknown", With(q, 2, 2),
                 "Grp3 Grp4", "black");
}

void TestEmbedder3gStatus::labels() {
    VerifyStatusField(kLabels, Describe);
}

// Every standard and frame-rate code of the register tables the labels above leave out.
void TestEmbedder3gStatus::codeTables_data() {
    AddStatusColumns();
    const Values a = kAnalog;
    AddStatusRow("standard 1", "sdiIn", "6=01 13=92", a, "720p59.94  ", "blue");
    AddStatusRow("standard 2", "sdiIn", "6=01 13=A2", a, "525i59.94  ", "blue");
    AddStatusRow("standard 3", "sdiIn", "6=01 13=B2", a, "625i59.94  ", "blue");
    AddStatusRow("standard 4", "sdiIn", "6=01 13=C2", a, "1080p59.94  ", "blue");
    // Standard 5 has no scan letter, so 1556 and 59.94 stand side by side.
    AddStatusRow("standard 5", "sdiIn", "6=01 13=D2", a, "155659.94  ", "blue");
    AddStatusRow("standard 6", "sdiIn", "6=01 13=E2", a, "2K1080p59.94  ", "blue");
    AddStatusRow("standard 7", "sdiIn", "6=01 13=F2", a, "2K1080i59.94  ", "blue");
    AddStatusRow("standard 1 at 24", "sdiIn", "6=01 13=96", a, "720p24  ", "blue");
    // At rate 6 the interlaced standards 2, 3 and 7 change from "i" to "psf"; the progressive 1
    // and 4 keep "p".
    AddStatusRow("standard 2 at 24", "sdiIn", "6=01 13=A6", a, "525psf24  ", "blue");
    AddStatusRow("standard 3 at 24", "sdiIn", "6=01 13=B6", a, "625psf24  ", "blue");
    AddStatusRow("standard 4 at 24", "sdiIn", "6=01 13=C6", a, "1080p24  ", "blue");
    AddStatusRow("standard 7 at 24", "sdiIn", "6=01 13=F6", a, "2K1080psf24  ", "blue");
    AddStatusRow("rate 1", "sdiIn", "6=01 13=81", a, "1080i60  ", "blue");
    AddStatusRow("rate 3", "sdiIn", "6=01 13=83", a, "1080i30  ", "blue");
    AddStatusRow("rate 4", "sdiIn", "6=01 13=84", a, "1080i29.97  ", "blue");
    AddStatusRow("rate 5", "sdiIn", "6=01 13=85", a, "1080i25  ", "blue");
    AddStatusRow("rate 7", "sdiIn", "6=01 13=87", a, "1080psf23.98  ", "blue");
    AddStatusRow("rate 8", "sdiIn", "6=01 13=88", a, "1080i50  ", "blue");
    AddStatusRow("rate 15", "sdiIn", "6=01 13=8F", a, "?? video", "blue");
}

void TestEmbedder3gStatus::codeTables() {
    // The data comes from the running test, so labels() checks the codeTables rows when it is
    // called from here.
    labels();
}

void TestEmbedder3gStatus::texts_data() {
    // No colour column, because the text rows give none.
    AddStatusColumns(false);
    const Values a = kAnalog;
    const Values q = kAes;
    AddStatusTextRow("lamp red", "lamp", "6=00 13=82", a, kRed);
    AddStatusTextRow("lamp green", "lamp", "6=01 13=82", a, kGreen);
    AddStatusTextRow("lamp amber", "lamp", "6=02 13=82", a, kAmber);
    AddStatusTextRow("lamp 3 off", "lamp", "6=03 13=82", a, kOff);
    AddStatusTextRow("lamp off without lock", "lamp", "6=01 13=02", a, kOff);
    AddStatusTextRow("lamp off after a failed read", "lamp", "unknown", a, kOff);
    // The SD and HD lamps read the code as a pair: 0 lights HD, 1 lights SD, 2 lights both and 3
    // neither.
    AddStatusTextRow("KV code 0: SD off", "sd", "6=00 13=82", q, kOffDot);
    AddStatusTextRow("KV code 0: HD green", "hd", "6=00 13=82", q, kGreenDot);
    AddStatusTextRow("KV code 1: SD green", "sd", "6=01 13=82", q, kGreenDot);
    AddStatusTextRow("KV code 1: HD off", "hd", "6=01 13=82", q, kOffDot);
    AddStatusTextRow("KV code 2: SD green", "sd", "6=02 13=82", q, kGreenDot);
    AddStatusTextRow("KV code 2: HD green", "hd", "6=02 13=82", q, kGreenDot);
    AddStatusTextRow("KV code 3: SD off", "sd", "6=03 13=82", q, kOffDot);
    AddStatusTextRow("KV code 3: HD off", "hd", "6=03 13=82", q, kOffDot);
    // Code 0 would light HD, so this row shows that a missing lock overrides the code.
    AddStatusTextRow("KV no lock: HD off", "hd", "6=00 13=02", q, kOffDot);
    AddStatusTextRow("HANC pass, force delete", "hancShown", "14=08", a, "1");
    AddStatusTextRow("HANC remove, force delete", "hancShown", "14=08", With(a, 1, 0), "0");
    // F7 sets the other seven bits of register 14, so the notice stays hidden for want of bit 3
    // alone. The row above it fails the other condition, the HANC pass setting.
    AddStatusTextRow("HANC pass, no force delete", "hancShown", "14=F7", a, "0");
    AddStatusTextRow("lock-out", "lockedOut", "14=80", a, "1");
    AddStatusTextRow("no lock-out", "lockedOut", "14=7F", a, "0");
    AddStatusTextRow("AES outputs, groups 1/2", "aesOut", "", q, "Grp1 Grp2");
    AddStatusTextRow("AES outputs, groups 3/4", "aesOut", "", With(q, 2, 2), "Grp3 Grp4");
    // One settings list covers the converter texts: 0 auto, 1 on, 2 off, and 5 as a value without
    // a text.
    const Values src = {1, 1, 0, 0, 1, 2, 5};
    AddStatusTextRow("SRC auto", "src12", "", src, "Auto");
    AddStatusTextRow("SRC on", "src34", "", src, "On");
    AddStatusTextRow("SRC off", "src56", "", src, "Off");
    AddStatusTextRow("SRC 5 leaves the label", "src78", "", src, "");
}

void TestEmbedder3gStatus::texts() {
    VerifyStatusField(kTexts, Describe);
}

void TestEmbedder3gStatus::fpgaVersion_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("version");
    // Register 1 is the part before the dot and register 2 the part after it. Both print as
    // lower-case hex without padding, so 0A becomes "a" and 1F with C0 becomes "1f.c0".
    QTest::newRow("1.a") << "1=01 2=0A"
                         << "1.a";
    QTest::newRow("no leading zeros") << "1=00 2=00"
                                      << "0.0";
    QTest::newRow("two digits") << "1=1F 2=C0"
                                << "1f.c0";
}

void TestEmbedder3gStatus::fpgaVersion() {
    QFETCH(QString, registers);
    // QTEST compares the result with the "version" column of the current row, so that column needs
    // no QFETCH.
    QTEST(EmbedderFpgaVersion(ImageOf(registers)), "version");
}

QTEST_APPLESS_MAIN(TestEmbedder3gStatus)

#include "test_embedder3g_status.moc"
