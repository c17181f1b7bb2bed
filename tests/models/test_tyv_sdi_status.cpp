// TYV-SDI status display: register bytes and the model's orientation in, label texts and
// colours out.
#include "status_check.h"
#include "tyv_sdi_status.h"

#include <QtTest>

namespace {

// Settings of a row: processing limit, rotation, frame delay, H flip, V flip, frame-delay box.
TyvSdiOrientation OrientationOf(const Values& v) {
    // A list that does not hold six values is not copied at all, so the row then decodes with an
    // orientation as it is constructed.
    TyvSdiOrientation o;
    if (v.size() == 6) {
        o.procLimit = v[0] != 0;
        // Passed on as a plain number with no range check, which lets rows hand in codes outside 0
        // to 3, such as 4 and -1.
        o.rotation = v[1];
        o.frameDelay = v[2] != 0;
        o.hFlip = v[3] != 0;
        o.vFlip = v[4] != 0;
        o.frameDelayChecked = v[5] != 0;
    }
    return o;
}

// Turns a row's register text and settings list into the two arguments of the decoder. Each call
// builds both afresh, so no row depends on the one before it.
TyvSdiStatus Decode(const QString& registers, const Values& settings) {
    return DecodeTyvSdiStatus(ImageOf(registers), OrientationOf(settings));
}

// Maps the short field name in a row's second argument to the label it checks. A name used in
// labels_data has to appear here, spelled the same.
const StatusFields<TyvSdiStatus> kFields = {
    {"in", [](const TyvSdiStatus& s) { return s.imageInEnabled; }},
    {"roi", [](const TyvSdiStatus& s) { return s.imageInRoi; }},
    {"limit", [](const TyvSdiStatus& s) { return s.processingLimit; }},
    {"limit2", [](const TyvSdiStatus& s) { return s.processingLimit2; }},
    {"rotation", [](const TyvSdiStatus& s) { return s.rotation; }},
    {"frameDelay", [](const TyvSdiStatus& s) { return s.frameDelayBox; }},
    {"hFlip", [](const TyvSdiStatus& s) { return s.hFlipBox; }},
    {"vFlip", [](const TyvSdiStatus& s) { return s.vFlipBox; }},
    {"imageFrameDelay", [](const TyvSdiStatus& s) { return s.imageFrameDelay; }},
    {"reference", [](const TyvSdiStatus& s) { return s.imageGenlockFormat; }},
    {"genlock", [](const TyvSdiStatus& s) { return s.outGenlockStatus; }},
    {"imageGenlock", [](const TyvSdiStatus& s) { return s.imageSdiOutGenLock; }},
};

} // namespace

// Qt Test pairs each slot with the slot of the same name plus _data, runs the _data slot first and
// then calls the test once per row. Renaming one of a pair without the other breaks that link.
class TestTyvSdiStatus : public QObject {
    Q_OBJECT

private slots:
    void inputText_data();
    void inputText();
    void labels_data();
    void labels();
    void fpgaVersion();
};

// Register 47 (connected, standard, rate) and 69 bit 7 (film raster progressive).
void TestTyvSdiStatus::inputText_data() {
    // Column names and types have to match the QFETCH lines in inputText.
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    // 0x86 is bit 7 connected, standard 0 in bits 6-4 and rate 6 in bits 3-0. The interlaced
    // standard at a film rate reads PsF instead of i.
    QTest::newRow("1080i 24 is PsF") << "47=86"
                                     << "1920x1080PsF\n24";
    QTest::newRow("1080i 23.98 is PsF") << "47=87"
                                        << "1920x1080PsF\n23.98";
    QTest::newRow("1080i 59.94") << "47=82"
                                 << "1920x1080i\n59.94";
    // 0xD7 is connected, standard 5, rate 7. The next row keeps this byte and sets only bit 7 of
    // register 69, which turns PsF into p.
    QTest::newRow("film interlaced 23.98 is PsF") << "47=D7"
                                                  << "2048x1556PsF\n23.98";
    QTest::newRow("film progressive 23.98") << "47=D7 69=80"
                                            << "2048x1556p\n23.98";
    // 0x96 is standard 1 at rate 6: a progressive standard keeps its p at the rate that makes
    // 1080i PsF.
    QTest::newRow("720p 24 stays p") << "47=96"
                                     << "1280x720p\n24";
    // Rate code 0 shows question marks, while codes from 9 up show "Invalid FPS"; the standard is
    // still named in both cases.
    QTest::newRow("rate 0") << "47=A0"
                            << "525i\n??";
    QTest::newRow("rate 9") << "47=B9"
                            << "625i\nInvalid FPS";
    QTest::newRow("rate 15") << "47=FF"
                             << "2048x1080i\nInvalid FPS";
    QTest::newRow("2048x1080p 50") << "47=E8"
                                   << "2048x1080p\n50";
    // Every standard code (bits 6-4), at rate code 2.
    QTest::newRow("standard 0") << "47=82"
                                << "1920x1080i\n59.94";
    QTest::newRow("standard 1") << "47=92"
                                << "1280x720p\n59.94";
    QTest::newRow("standard 2") << "47=A2"
                                << "525i\n59.94";
    QTest::newRow("standard 3") << "47=B2"
                                << "625i\n59.94";
    QTest::newRow("standard 4") << "47=C2"
                                << "1920x1080p\n59.94";
    QTest::newRow("standard 5") << "47=D2"
                                << "2048x1556i\n59.94";
    // At 59.94 the choice is between i and p, where the same standard at 23.98 chooses between PsF
    // and p.
    QTest::newRow("standard 5, progressive") << "47=D2 69=80"
                                             << "2048x1556p\n59.94";
    QTest::newRow("standard 6") << "47=E2"
                                << "2048x1080p\n59.94";
    QTest::newRow("standard 7") << "47=F2"
                                << "2048x1080i\n59.94";
    // Every rate code (bits 3-0), at the progressive standard code 4 (no PsF).
    QTest::newRow("rate code 0") << "47=C0"
                                 << "1920x1080p\n??";
    // Codes 2, 9 and 15 are left out of this group because rows above already use them.
    QTest::newRow("rate code 1") << "47=C1"
                                 << "1920x1080p\n60";
    QTest::newRow("rate code 3") << "47=C3"
                                 << "1920x1080p\n30";
    QTest::newRow("rate code 4") << "47=C4"
                                 << "1920x1080p\n29.97";
    QTest::newRow("rate code 5") << "47=C5"
                                 << "1920x1080p\n25";
    QTest::newRow("rate code 6") << "47=C6"
                                 << "1920x1080p\n24";
    QTest::newRow("rate code 7") << "47=C7"
                                 << "1920x1080p\n23.98";
    QTest::newRow("rate code 8") << "47=C8"
                                 << "1920x1080p\n50";
    QTest::newRow("rate code 10") << "47=CA"
                                  << "1920x1080p\nInvalid FPS";
    QTest::newRow("rate code 11") << "47=CB"
                                  << "1920x1080p\nInvalid FPS";
    QTest::newRow("rate code 12") << "47=CC"
                                  << "1920x1080p\nInvalid FPS";
    QTest::newRow("rate code 13") << "47=CD"
                                  << "1920x1080p\nInvalid FPS";
    QTest::newRow("rate code 14") << "47=CE"
                                  << "1920x1080p\nInvalid FPS";
}

void TestTyvSdiStatus::inputText() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    // Calls the text function directly, without the status decoder; the line break between format
    // and rate is part of the comparison.
    QCOMPARE(TyvSdiInputProtocolString(ImageOf(registers)), text);
}

void TestTyvSdiStatus::labels_data() {
    // Qt Test needs the columns to exist before the first row is added.
    AddStatusColumns();
    const Values none{0, 0, 0, 0, 0, 0};
    const Values limited{1, 1, 1, 1, 0, 1}; // 90 degrees, H flip, frame delay checked
    // Built from its code point, so the expected text does not depend on the encoding of the
    // source file.
    const QString deg = QString(QChar(0x00B0));
    AddStatusRow("disconnected", "in", "", none, "Disconnected", "red");
    AddStatusRow("disconnected region", "roi", "", none, "Sel: 0x0", "red");
    AddStatusRow("connected", "in", "47=82", none, "1920x1080i\n59.94", "blue");
    AddStatusRow("connected region: colour only", "roi", "47=82", none, "", "blue");
    // Register 47 still holds a valid 1080i 59.94; bit 7 of register 63 replaces that text and
    // turns the label red.
    AddStatusRow("over rate", "in", "47=82 63=80", none, "Exceeds max rate", "red");
    // 0x12 carries the same low bits as the 720p59.94 row's 0x92, but with bit 7 clear they are
    // ignored.
    AddStatusRow("no reference", "reference", "46=12", none, "No Ref", "red");
    AddStatusRow("reference rate 0", "reference", "46=80", none, "1080i60", "blue");
    AddStatusRow("reference 720p59.94", "reference", "46=92", none, "720p59.94", "blue");
    AddStatusRow("Auto locking", "genlock", "", none, "Locking", "red");
    AddStatusRow("Auto locking, picture", "imageGenlock", "", none, "Locking", "red");
    AddStatusRow("Auto locked to SDI", "genlock", "57=10", none, "SDI", "blue");
    AddStatusRow("Auto locked to SDI, picture", "imageGenlock", "57=10", none, "Lock SDI", "blue");
    // Register 20 bits 2-1 hold the selection: 0x06 is 3, Free Run. The colour compares it with
    // the lock state: black when they agree, red when they differ as in the next row, blue for a
    // source found under Auto.
    AddStatusRow("Free Run selected and running", "genlock", "20=06 57=30", none, "Free Run",
                 "black");
    AddStatusRow("SDI selected, free running", "genlock", "20=02 57=30", none, "Free Run", "red");
    AddStatusRow("Ref In selected and locked", "imageGenlock", "20=04 57=20", none, "Lock RefIn",
                 "black");
    AddStatusRow("limit", "limit", "", limited, "Processing Limit", "red");
    AddStatusRow("limit 2", "limit2", "", limited, "Exceeded", "red");
    // Without the limit only the text goes away; the colour stays red.
    AddStatusRow("no limit", "limit", "", none, "", "red");
    // The settings ask for 90 degrees, but the limit forces 0, and red marks a setting that is
    // overridden.
    AddStatusRow("limit: rotation", "rotation", "", limited, "0" + deg, "red");
    AddStatusRow("limit: frame delay", "frameDelay", "", limited, "Off", "red");
    AddStatusRow("limit: H flip", "hFlip", "", limited, "Off", "red");
    // V flip was not asked for, so the limit overrides nothing and the label stays black.
    AddStatusRow("limit: V flip off stays black", "vFlip", "", limited, "Off", "black");
    AddStatusRow("limit: picture frame delay", "imageFrameDelay", "", limited, "Frame Delay Off",
                 "red");
    AddStatusRow("limit, no rotation", "rotation", "", Values{1, 0, 0, 0, 0, 0}, "0" + deg,
                 "black");
    AddStatusRow("270", "rotation", "", Values{0, 3, 1, 0, 0, 0}, "270" + deg, "black");
    AddStatusRow("frame delay on", "frameDelay", "", Values{0, 3, 1, 0, 0, 0}, "On", "black");
    AddStatusRow("picture frame delay on", "imageFrameDelay", "", Values{0, 3, 1, 0, 0, 0},
                 "Frame Delay On", "black");
    AddStatusRow("V flip on", "vFlip", "", Values{0, 0, 1, 0, 1, 0}, "On", "black");
    // Both genlock labels of every lock state (register 57 bits 5-4), under Auto.
    AddStatusRow("state 0", "genlock", "57=00", none, "Locking", "red");
    AddStatusRow("state 0, picture", "imageGenlock", "57=00", none, "Locking", "red");
    AddStatusRow("state 1", "genlock", "57=10", none, "SDI", "blue");
    AddStatusRow("state 1, picture", "imageGenlock", "57=10", none, "Lock SDI", "blue");
    AddStatusRow("state 2", "genlock", "57=20", none, "RefIn", "blue");
    AddStatusRow("state 2, picture", "imageGenlock", "57=20", none, "Lock RefIn", "blue");
    AddStatusRow("state 3", "genlock", "57=30", none, "Free Run", "blue");
    AddStatusRow("state 3, picture", "imageGenlock", "57=30", none, "Free Run", "blue");
    // Every rotation the model gives, without the processing limit.
    AddStatusRow("rotation 0", "rotation", "", Values{0, 0, 0, 0, 0, 0}, "0" + deg, "black");
    AddStatusRow("rotation 1", "rotation", "", Values{0, 1, 0, 0, 0, 0}, "90" + deg, "black");
    AddStatusRow("rotation 2", "rotation", "", Values{0, 2, 0, 0, 0, 0}, "180" + deg, "black");
    AddStatusRow("rotation 3", "rotation", "", Values{0, 3, 0, 0, 0, 0}, "270" + deg, "black");
    AddStatusRow("rotation 4", "rotation", "", Values{0, 4, 0, 0, 0, 0}, "0" + deg, "black");
    // Codes outside 0 to 3 show 0 degrees; -1 does not wrap round to 270.
    AddStatusRow("rotation -1", "rotation", "", Values{0, -1, 0, 0, 0, 0}, "0" + deg, "black");
}

// Has no QFETCH of its own: the shared helper gets the field table and Decode to check the current
// row.
void TestTyvSdiStatus::labels() {
    VerifyStatusField(kFields, Decode);
}

// Registers 1 and 2 in decimal.
void TestTyvSdiStatus::fpgaVersion() {
    // Register 1 gives the part before the dot and register 2 the part after it; the empty braces
    // pass a value-initialized orientation.
    QCOMPARE(DecodeTyvSdiStatus(ImageOf("1=02 2=05"), {}).fpgaVersion, QString("2.5"));
}

// Runs the tests without creating an application object. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestTyvSdiStatus)

#include "test_tyv_sdi_status.moc"
