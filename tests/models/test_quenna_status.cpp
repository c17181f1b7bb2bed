// QUENNA status display: registers and settings in; label texts, colours, the analog output
// bracket, the lamp and the control state out.
#include "quenna_settings.h"
#include "quenna_status.h"
#include "status_check.h"
#include "test_main.h"

#include <QtTest>

namespace {

// The rows give registers as "10=C0 11=01".
QuennaStatus Decode(const QString& registers, const Values& settings) {
    OfflineRig rig;
    CQuenna model(*rig.engine, 0, 0);
    Apply(model, settings);
    return DecodeQuennaStatus(ImageOf(registers), model);
}

const StatusFields<QuennaStatus> kLabels = {
    {"downconvert", &QuennaStatus::downconvert},
    {"aspectConvert", &QuennaStatus::aspectConvert},
    {"focus", &QuennaStatus::focus},
    {"graticule", &QuennaStatus::graticule},
    {"analogFormat", &QuennaStatus::analogFormat},
    {"colorSpace", &QuennaStatus::colorSpace},
    {"pedestal", &QuennaStatus::pedestal},
    {"sdiIn", &QuennaStatus::imageSdiIn1Format},
    {"sdiOut", &QuennaStatus::imageSdiOutFormat},
    {"hdSdiOut", &QuennaStatus::imageHdSdiOutFormat},
    {"out1", &QuennaStatus::imageYGOutput},
    {"out2", &QuennaStatus::imagePbBOutput},
    {"out3", &QuennaStatus::imagePrROutput},
    {"analogOut", &QuennaStatus::imageAnalogOutFormat},
    {"cmpstOut", &QuennaStatus::imageAnalogOutCmpstFormat},
    {"group", &QuennaStatus::imageAnalogOutColorSpace},
};

// Settings: analog format (index 8) and the two colour flags (space 7, difference 5).
const Values kComposite = kQuennaFactory;
const Values kRgb = With(With(kQuennaFactory, 8, 1), 7, 1);
const Values kSmpte = With(kQuennaFactory, 8, 1);
const Values kBetacam = With(With(kQuennaFactory, 8, 1), 5, 1);

} // namespace

class TestQuennaStatus : public QObject {
    Q_OBJECT
private slots:
    void labels_data() {
        AddStatusColumns();
        const Values f = kQuennaFactory;
        // Inputs. An HD input decodes the down-convert mode in effect, an SD one the aspect
        // conversion; without video both are decoded.
        AddStatusRow("HD input", "sdiIn", "10=C0 11=01 12=01", f, "1080i29.97", "blue");
        AddStatusRow("HD input: loop output", "hdSdiOut", "10=C0 11=01 12=01", f, "1080i29.97",
                     "blue");
        AddStatusRow("HD input whole rate", "sdiIn", "10=C7 12=01", f, "720p60", "blue");
        AddStatusRow("HD input code 15", "sdiIn", "10=CF 12=01", f, "No Video", "red");
        AddStatusRow("HD: down-convert", "downconvert", "10=C0 12=01 14=02", f, "Anamorphic",
                     "black");
        AddStatusRow("HD: down-convert code 5", "downconvert", "10=C0 12=01 14=05", f, "???",
                     "black");
        AddStatusRow("HD: no aspect", "aspectConvert", "10=C0 12=01 15=40", f, "-------", "black");
        AddStatusRow("SD 525", "sdiIn", "10=D0 11=04 12=01", f, "525i29.97", "blue");
        AddStatusRow("SD 625", "sdiIn", "10=D0 11=06 12=01", f, "625i25", "blue");
        AddStatusRow("SD: no down-convert", "downconvert", "10=D0 11=04 12=01 14=02", f, "-------",
                     "black");
        AddStatusRow("SD: aspect", "aspectConvert", "10=D0 11=04 12=01 15=40", f, "Pillarbox",
                     "black");
        AddStatusRow("SD: aspect code 7", "aspectConvert", "10=D0 11=04 12=01 15=E0", f, "???",
                     "black");
        AddStatusRow("1080p59.94", "sdiIn", "10=ED 11=01 12=01", f, "1080p59.94", "blue");
        AddStatusRow("1080p kind, other code", "sdiIn", "10=E3 12=01", f, "No Video", "red");
        AddStatusRow("1080p kind: neither HD nor SD", "downconvert", "10=ED 12=01 14=00", f,
                     "-------", "black");
        AddStatusRow("kind 3", "sdiIn", "10=F0 12=01", f, "No Video", "red");
        AddStatusRow("no video: bit 7 clear", "sdiIn", "10=40 12=01", f, "No Video", "red");
        AddStatusRow("no video: output", "sdiOut", "10=40 12=01 17=24", f, "No Video", "red");
        AddStatusRow("no video: analog caption", "analogOut", "10=40 12=01", f, "No Video", "red");
        AddStatusRow("no video: down-convert decoded", "downconvert", "10=40 12=01 14=01", f,
                     "Crop", "black");
        AddStatusRow("no video: aspect decoded", "aspectConvert", "10=40 12=01 15=A0", f, "Off",
                     "black");
        AddStatusRow("no video: pedestal", "pedestal", "10=40 12=01", f, "-------", "black");
        // Outputs.
        AddStatusRow("525 output", "sdiOut", "10=C0 12=01 17=24", f, "525i29.97", "blue");
        AddStatusRow("525 output: pedestal shown", "pedestal", "10=C0 12=01 17=24", f, "Off",
                     "black");
        AddStatusRow("625 output", "sdiOut", "10=C0 12=01 17=35", f, "625i25", "blue");
        AddStatusRow("625 output: no pedestal", "pedestal", "10=C0 12=01 17=35", f, "-------",
                     "black");
        AddStatusRow("PsF output", "sdiOut", "10=C0 12=01 15=10 17=02", f, "1080psf59.94", "blue");
        AddStatusRow("interlaced output", "sdiOut", "10=C0 12=01 17=02", f, "1080i59.94", "blue");
        AddStatusRow("2K output", "sdiOut", "10=C0 12=01 17=C1", f, "2Kx1080p60", "blue");
        AddStatusRow("1080p output", "sdiOut", "10=C0 12=01 17=48", f, "1080p50", "blue");
        AddStatusRow("unknown kind and rate", "sdiOut", "10=C0 12=01 17=50", f, "??", "blue");
        AddStatusRow("rate code 9", "sdiOut", "10=C0 12=01 17=19", f, "720p?", "blue");
        AddStatusRow("analog composite caption", "cmpstOut", "10=C0 12=01 17=35", f, "625i25",
                     "blue");
        // Software control: the settings' own values.
        AddStatusRow("Auto AFD with video: highlighted", "downconvert", "10=C0 12=01 14=00",
                     With(f, 9, 4), "Letterbox", "blue");
        AddStatusRow("Auto AFD without video", "downconvert", "10=40 12=01 14=00", With(f, 9, 4),
                     "Letterbox", "red");
        AddStatusRow("focus", "focus", "10=C0 12=01", With(f, 0, 1), "On", "black");
        AddStatusRow("focus on: no graticule", "graticule", "10=C0 12=01 14=00 22=80",
                     With(f, 0, 1), "-------", "black");
        AddStatusRow("graticule on a letterbox", "graticule", "10=C0 12=01 14=00 22=80", f, "On",
                     "black");
        AddStatusRow("graticule on an anamorphic picture", "graticule", "10=C0 12=01 14=02", f,
                     "Off", "black");
        AddStatusRow("no graticule on a crop", "graticule", "10=C0 12=01 14=01 22=80", f, "-------",
                     "black");
        // The SD input reads no down-convert code: the graticule is not applicable.
        AddStatusRow("no graticule without a down-convert code", "graticule",
                     "10=D0 11=04 12=01 14=00 22=80", f, "-------", "black");
        AddStatusRow("composite", "analogFormat", "10=C0 12=01", f, "Composite", "black");
        AddStatusRow("composite: no colour space", "colorSpace", "10=C0 12=01", f, "-------",
                     "black");
        AddStatusRow("RGB", "colorSpace", "10=C0 12=01", kRgb, "RGB", "black");
        AddStatusRow("SMPTE", "colorSpace", "10=C0 12=01", kSmpte, "YPbPr (SMPTE)", "black");
        AddStatusRow("Betacam", "colorSpace", "10=C0 12=01 17=35", kBetacam, "YPbPr (Betacam)",
                     "black");
        AddStatusRow("Betacam on 625 lines: SMPTE group", "group", "10=C0 12=01 17=35", kBetacam,
                     "SMPTE", "blue");
        AddStatusRow("Betacam on 525 lines", "group", "10=C0 12=01 17=24", kBetacam, "Betacam",
                     "blue");
        AddStatusRow("SMPTE 525: no pedestal", "pedestal", "10=C0 12=01 17=24", kSmpte, "-------",
                     "black");
        AddStatusRow("RGB 525: pedestal", "pedestal", "10=C0 12=01 17=24", With(kRgb, 6, 1), "On",
                     "black");
        AddStatusRow("composite outputs", "out1", "10=C0 12=01", f, "Composite", "blue");
        AddStatusRow("composite group", "group", "10=C0 12=01", f, "S-Video", "blue");
        AddStatusRow("RGB outputs", "out3", "10=C0 12=01", kRgb, "R", "blue");
        AddStatusRow("SMPTE outputs", "out2", "10=C0 12=01", kSmpte, "Pb", "blue");
        AddStatusRow("unknown format", "out1", "10=C0 12=01", With(f, 8, 3), "???", "blue");
        AddStatusRow("unknown format text", "analogFormat", "10=C0 12=01", With(f, 8, 3), "???",
                     "black");
        // Local control: the switches' values, except the connector names, which follow the
        // settings.
        AddStatusRow("local focus", "focus", "10=C0 12=04", f, "On", "black");
        AddStatusRow("local graticule", "graticule", "10=C0 12=02 14=00", f, "On", "black");
        AddStatusRow("local component", "analogFormat", "10=C0 12=80", f, "Component", "black");
        AddStatusRow("local RGB", "colorSpace", "10=C0 12=40", kSmpte, "RGB", "black");
        AddStatusRow("local YPbPr", "colorSpace", "10=C0 12=00", kRgb, "YPbPr", "black");
        AddStatusRow("local: names follow the settings", "out1", "10=C0 12=80", f, "Composite",
                     "blue");
        AddStatusRow("local component: pedestal from the switch", "pedestal", "10=C0 12=A0 17=24",
                     f, "On", "black");
        AddStatusRow("local YPbPr: pedestal from the setting", "pedestal", "10=C0 12=20 17=24",
                     kSmpte, "Off", "black");
        AddStatusRow("local RGB: pedestal from the switch, not shown", "pedestal",
                     "10=C0 12=60 17=24", kSmpte, "-------", "black");
        // A composite output computes no selection: the pedestal is the setting's.
        AddStatusRow("local composite: pedestal from the setting", "pedestal", "10=C0 12=20 17=24",
                     With(f, 6, 1), "On", "black");
        AddStatusRow("local composite: switch pedestal ignored", "pedestal", "10=C0 12=20 17=24", f,
                     "Off", "black");
    }
    void labels() { VerifyStatusField(kLabels, Decode); }

    // Control, lamp and FPGA version.
    void state_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<bool>("software");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QString>("version");
        QTest::newRow("software control, lamp off") << "12=01" << true << kLedOffIcon << "0.0";
        QTest::newRow("local control, green") << "12=FE 19=40" << false << kLedGreenIcon << "0.0";
        QTest::newRow("red lamp") << "12=01 19=80" << true << kLedRedIcon << "0.0";
        QTest::newRow("amber lamp") << "12=01 19=FF" << true << kLedAmberIcon << "0.0";
        QTest::newRow("FPGA 2.5") << "1=02 2=05 12=01" << true << kLedOffIcon << "2.5";
        QTest::newRow("FPGA 10.12") << "1=0A 2=0C 12=01" << true << kLedOffIcon << "10.12";
    }
    void state() {
        QFETCH(QString, registers);
        const QuennaStatus s = Decode(registers, kQuennaFactory);
        QTEST(s.softwareControl, "software");
        QTEST(s.ledIcon, "lamp");
        QTEST(s.fpgaVersion, "version");
    }

    // The bracket over the analog outputs and its captions' places.
    void grouping_data() {
        QTest::addColumn<QString>("registers");
        QTest::addColumn<Values>("settings");
        QTest::addColumn<bool>("allThree");
        QTest::addColumn<bool>("lowerTwo");
        QTest::addColumn<bool>("captions");
        QTest::addColumn<bool>("composite");
        QTest::addColumn<QPoint>("formatAt");
        QTest::addColumn<QPoint>("colorSpaceAt");
        QTest::newRow("composite") << "10=C0 12=01" << kComposite << false << true << true << true
                                   << QPoint(617, 163) << QPoint(617, 179);
        QTest::newRow("component") << "10=C0 12=01" << kSmpte << true << false << true << false
                                   << QPoint(617, 140) << QPoint(617, 156);
        QTest::newRow("no video") << "10=40 12=01" << kSmpte << false << false << false << false
                                  << QPoint(617, 163) << QPoint(617, 179);
    }
    void grouping() {
        QFETCH(QString, registers);
        QFETCH(Values, settings);
        const QuennaAnalogGrouping g = Decode(registers, settings).grouping;
        QTEST(g.allThree, "allThree");
        QTEST(g.lowerTwo, "lowerTwo");
        QTEST(g.captions, "captions");
        QCOMPARE(g.lowerTick, g.captions);
        QTEST(g.composite, "composite");
        QTEST(g.formatAt, "formatAt");
        QTEST(g.colorSpaceAt, "colorSpaceAt");
    }
};

DALVOR_TEST_APPLESS_MAIN(test_quenna_status, TestQuennaStatus)
#include "test_quenna_status.moc"
