// TYV-SDI status display: register bytes and the model's orientation in, label texts and
// colours out.
#include "status_check.h"
#include "test_main.h"
#include "tyv_sdi_status.h"

#include <QtTest>

namespace {

// Settings of a row: processing limit, rotation, frame delay, H flip, V flip, frame-delay box.
TyvSdiOrientation OrientationOf(const Values& v) {
    TyvSdiOrientation o;
    if (v.size() == 6) {
        o.procLimit = v[0] != 0;
        o.rotation = v[1];
        o.frameDelay = v[2] != 0;
        o.hFlip = v[3] != 0;
        o.vFlip = v[4] != 0;
        o.frameDelayChecked = v[5] != 0;
    }
    return o;
}

TyvSdiStatus Decode(const QString& registers, const Values& settings) {
    return DecodeTyvSdiStatus(ImageOf(registers), OrientationOf(settings));
}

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
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::newRow("1080i 24 is PsF") << "47=86"
                                     << "1920x1080PsF\n24";
    QTest::newRow("1080i 23.98 is PsF") << "47=87"
                                        << "1920x1080PsF\n23.98";
    QTest::newRow("1080i 59.94") << "47=82"
                                 << "1920x1080i\n59.94";
    QTest::newRow("film interlaced 23.98 is PsF") << "47=D7"
                                                  << "2048x1556PsF\n23.98";
    QTest::newRow("film progressive 23.98") << "47=D7 69=80"
                                            << "2048x1556p\n23.98";
    QTest::newRow("720p 24 stays p") << "47=96"
                                     << "1280x720p\n24";
    QTest::newRow("rate 0") << "47=A0"
                            << "525i\n??";
    QTest::newRow("rate 9") << "47=B9"
                            << "625i\nInvalid FPS";
    QTest::newRow("rate 15") << "47=FF"
                             << "2048x1080i\nInvalid FPS";
    QTest::newRow("2048x1080p 50") << "47=E8"
                                   << "2048x1080p\n50";
}

void TestTyvSdiStatus::inputText() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QCOMPARE(TyvSdiInputProtocolString(ImageOf(registers)), text);
}

void TestTyvSdiStatus::labels_data() {
    AddStatusColumns();
    const Values none{0, 0, 0, 0, 0, 0};
    const Values limited{1, 1, 1, 1, 0, 1}; // 90 degrees, H flip, frame delay checked
    const QString deg = QString(QChar(0x00B0));
    AddStatusRow("disconnected", "in", "", none, "Disconnected", "red");
    AddStatusRow("disconnected region", "roi", "", none, "Sel: 0x0", "red");
    AddStatusRow("connected", "in", "47=82", none, "1920x1080i\n59.94", "blue");
    AddStatusRow("connected region: colour only", "roi", "47=82", none, "", "blue");
    AddStatusRow("over rate", "in", "47=82 63=80", none, "Exceeds max rate", "red");
    AddStatusRow("no reference", "reference", "46=12", none, "No Ref", "red");
    AddStatusRow("reference rate 0", "reference", "46=80", none, "1080i60", "blue");
    AddStatusRow("reference 720p59.94", "reference", "46=92", none, "720p59.94", "blue");
    AddStatusRow("Auto locking", "genlock", "", none, "Locking", "red");
    AddStatusRow("Auto locking, picture", "imageGenlock", "", none, "Locking", "red");
    AddStatusRow("Auto locked to SDI", "genlock", "57=10", none, "SDI", "blue");
    AddStatusRow("Auto locked to SDI, picture", "imageGenlock", "57=10", none, "Lock SDI", "blue");
    AddStatusRow("Free Run selected and running", "genlock", "20=06 57=30", none, "Free Run",
                 "black");
    AddStatusRow("SDI selected, free running", "genlock", "20=02 57=30", none, "Free Run", "red");
    AddStatusRow("Ref In selected and locked", "imageGenlock", "20=04 57=20", none, "Lock RefIn",
                 "black");
    AddStatusRow("limit", "limit", "", limited, "Processing Limit", "red");
    AddStatusRow("limit 2", "limit2", "", limited, "Exceeded", "red");
    AddStatusRow("no limit", "limit", "", none, "", "red");
    AddStatusRow("limit: rotation", "rotation", "", limited, "0" + deg, "red");
    AddStatusRow("limit: frame delay", "frameDelay", "", limited, "Off", "red");
    AddStatusRow("limit: H flip", "hFlip", "", limited, "Off", "red");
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
}

void TestTyvSdiStatus::labels() {
    VerifyStatusField(kFields, Decode);
}

// Registers 1 and 2 in decimal.
void TestTyvSdiStatus::fpgaVersion() {
    QCOMPARE(DecodeTyvSdiStatus(ImageOf("1=02 2=05"), {}).fpgaVersion, QString("2.5"));
}

DALVOR_TEST_APPLESS_MAIN(test_tyv_sdi_status, TestTyvSdiStatus)
#include "test_tyv_sdi_status.moc"
