// PYX-12G status registers: the decoded fields and the names of the input and output formats.
#include "model_rig.h"
#include "pyx12g.h"
#include "status_check.h"
#include "status_text.h"

#include <QtTest>

namespace {

// The texts of the display for registers written "16=80 31=05", with a new model's settings.
Pyx12GStatus Describe(const QString& registers, const Values&) {
    // The second parameter has no name because the texts checked through this function come from
    // the registers and a new model alone. In the register string the number before the equals
    // sign is decimal and the value after it is hex, so "31=20" puts 0x20 in register 31. The last
    // argument is false, which leaves lineRate empty; that field is checked in texts() instead.
    OfflineRig rig;
    CPyx12G model(*rig.engine, 0, 0);
    const RegisterImage image = ImageOf(registers);
    return DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
}

// The string of an entry is the field name that rows in codeTables_data pass as their second
// argument, so renaming an entry means renaming it in its rows too. The lambdas pick the text
// alone; the two flags of a StatusText are compared in texts() and diagnostics().
const StatusFields<Pyx12GStatus, QString> kTexts = {
    {"protocol", [](const Pyx12GStatus& s) { return s.imageHdmiInProtocol.text; }},
    {"edid", [](const Pyx12GStatus& s) { return s.inputEDID.text; }},
    {"edid audio", [](const Pyx12GStatus& s) { return s.inputEDIDAudio.text; }},
    {"in range", [](const Pyx12GStatus& s) { return s.inputRGBRange.text; }},
    {"image range", [](const Pyx12GStatus& s) { return s.imageHdmiInColorRange.text; }},
    {"sdi1", [](const Pyx12GStatus& s) { return s.outSDI1Format.text; }},
    {"rate level", [](const Pyx12GStatus& s) { return s.outSDI1RateLevel.text; }},
    {"sfp rate level", [](const Pyx12GStatus& s) { return s.outSFP2RateLevel.text; }},
    {"out colour", [](const Pyx12GStatus& s) { return s.outputColorSpace.text; }},
    {"out range", [](const Pyx12GStatus& s) { return s.outputRGBRange.text; }},
    {"psf", [](const Pyx12GStatus& s) { return s.outputPtoPsF.text; }},
    {"3G", [](const Pyx12GStatus& s) { return s.output3GSDIMode.text; }},
    {"crop", [](const Pyx12GStatus& s) { return s.output2kCenterCut.text; }},
};

} // namespace

// Checks the status path in two stages: decode() pins which register bits land in which field of
// Pyx12GSignals, and the later slots pin the words that DescribePyx12GStatus and the two
// format-name functions make of those fields. Qt Test pairs a slot with the slot of the same name
// ending in _data and runs it once for each row, so the two names must change together. No state
// passes between slots, as each builds its own image and model.
class TestPyx12GStatus : public QObject {
    Q_OBJECT

private slots:
    // Registers that hold several fields get values whose bits can be told apart in the expected
    // numbers, so a wrong shift or mask gives a different result.
    void decode() {
        // The braces zero the whole image, so a register not set below reads as 0.
        RegisterImage image{};
        image[9] = 47;
        image[16] = 0x82;
        // 0x53 holds raster 3 in its low four bits and a 1 in each of the two bit pairs above,
        // which are scan and digital cinema.
        image[17] = 0x53;
        // 0x6B is 0 1 101 011 in binary: range 1 in bit 6, depth 5 in bits 5-3, sampling 3 in bits
        // 2-0.
        image[18] = 0x6B;
        // 0x3F has six bits set but the expected line rate is 31, so bit 5 must be masked off.
        image[19] = 0x3F;
        // 0x6A splits into 011 and 01010: subtype 3 in the top three bits, type 10 below.
        image[20] = 0x6A;
        image[21] = 0x80;
        image[24] = 0x7A;
        image[25] = 0x03;
        image[26] = 0x11;
        // 0x7F gives range 1 (bit 5), depth 3 (bits 4-3) and sampling 7 (bits 2-0), the largest
        // value that each of the three can hold.
        image[27] = 0x7F;
        image[28] = 0x0E;
        // 0x32 is audio 1 in bit 5 and format 18 (10010 in binary) in bits 4-0. Format 18 is one
        // past the last named format, which does not matter here because decoding passes raw codes
        // on.
        image[31] = 0x32;
        image[81] = 0x0A;
        // HDR values take two registers with the low byte first: 0xD0 here and 0x84 in the next
        // make 0x84D0, which is 34000. Registers 105 and 106 make 0x1234 in the same way.
        image[83] = 0xD0;
        image[84] = 0x84;
        image[105] = 0x34;
        image[106] = 0x12;
        image[109] = 0x80;
        image[110] = 0xFF;
        const Pyx12GSignals s = DecodePyx12GSignals(image.data());
        QCOMPARE(s.dieTemp, 47);
        QCOMPARE(s.inStatScan, 1);
        QCOMPARE(s.inStatDigiCinema, 1);
        QCOMPARE(s.inStatResolution, 3);
        QVERIFY(s.statInHdmiLocked);
        QVERIFY(!s.statInIsDVI);
        QCOMPARE(s.inStatFps, 2);
        // Joins the two stages: the codes just decoded, raster 3, scan 1 and rate 2, must give the
        // name that a user sees.
        QCOMPARE(Pyx12GVideoInFormatName(s.inStatResolution, s.inStatScan, s.inStatDigiCinema,
                                         s.inStatFps),
                 QString("1920x1080p59.94"));
        QCOMPARE(s.inImageStatColorRange, 1);
        QCOMPARE(s.inStatBitDepth, 5);
        QCOMPARE(s.inStatSampStr, 3);
        QCOMPARE(s.inStatLineRate, 31);
        QCOMPARE(s.inNonPcmDataSubtypeStatus, 3);
        QCOMPARE(s.inNonPcmDataTypeStatus, 10);
        QCOMPARE(s.inNonPcmDetectStatus, 1);
        QVERIFY(s.hdmiFreezeStat);
        QVERIFY(s.statOutDAEnable);
        QVERIFY(s.statOutIsPsF);
        QVERIFY(s.statOutIsLevelB);
        QCOMPARE(s.outStatRate, 2);
        QCOMPARE(s.outStatResolution, 3);
        QVERIFY(s.statOutIsFractionalRate);
        QCOMPARE(s.outStatFps, 1);
        QCOMPARE(s.outStatFreerun, 1);
        QCOMPARE(s.outStatColorRange, 1);
        QCOMPARE(s.outStatBitDepth, 3);
        QCOMPARE(s.outStatSampStr, 7);
        QCOMPARE(s.outStatMapping, 3);
        QCOMPARE(s.outStat4k2kCrop, 2);
        QCOMPARE(s.outStatEDIDAudioOverride, 1);
        QCOMPARE(s.outStatEDIDOverride, 18);
        QCOMPARE(s.eotf, 2);
        QCOMPARE(s.hdr[kHdrX0], 34000);
        QCOMPARE(s.hdr[kHdrMaxFall], 0x1234);
        QVERIFY(s.hdrPresent);
        QCOMPARE(s.statOutColorimetry, 31);
    }

    // Scan code 0 gives "i", while 1, 2 and 3 each give "p" in the rows below. Rates 1 to 8 read
    // 60, 59.94, 30, 29.97, 25, 24, 23.98 and 50.
    void inputNames_data() {
        QTest::addColumn<int>("raster");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("name");
        // Input rasters 0 and 1 are named by their line count alone; the known rasters above them
        // are written as width x height.
        QTest::newRow("480i59.94") << 0 << 0 << 2 << "480i59.94";
        QTest::newRow("4096x2160p50") << 6 << 2 << 8 << "4096x2160p50";
        QTest::newRow("720p23.98") << 2 << 1 << 7 << "1280x720p23.98";
        // One code outside its table is enough to replace the whole name: here the rate is valid
        // and the raster is not, and in the next row it is the other way round.
        QTest::newRow("raster 7") << 7 << 1 << 1 << "Unknown Video Format";
        QTest::newRow("rate 0") << 3 << 1 << 0 << "Unknown Video Format";
        QTest::newRow("rate 9") << 3 << 1 << 9 << "Unknown Video Format";
        // Every raster and rate code once.
        QTest::newRow("576i60") << 1 << 0 << 1 << "576i60";
        QTest::newRow("1920x1080p30") << 3 << 3 << 3 << "1920x1080p30";
        QTest::newRow("2048x1080p29.97") << 4 << 1 << 4 << "2048x1080p29.97";
        QTest::newRow("3840x2160p25") << 5 << 1 << 5 << "3840x2160p25";
        QTest::newRow("576p24") << 1 << 1 << 6 << "576p24";
        // 15 is the largest code that four bits can hold, so the name lookup must cope with the
        // full range and not just the first code past the table.
        QTest::newRow("raster 15") << 15 << 1 << 1 << "Unknown Video Format";
        QTest::newRow("rate 15") << 3 << 1 << 15 << "Unknown Video Format";
    }
    void inputNames() {
        QFETCH(int, raster);
        QFETCH(int, scan);
        QFETCH(int, rate);
        QFETCH(QString, name);
        // The digital cinema code stays at 1 in all rows, so its effect on the name is not covered
        // here.
        QCOMPARE(Pyx12GVideoInFormatName(raster, scan, 1, rate), name);
    }

    // Values are streamed in the order in which the columns are added, and the types must match,
    // so a new column has to be added at the same place in each row.
    void outputNames_data() {
        QTest::addColumn<bool>("levelB");
        QTest::addColumn<int>("sdiRate");
        QTest::addColumn<int>("raster");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("psf");
        QTest::addColumn<QString>("name");
        // SDI rate 2 is the one rate in these rows that adds a level to the name; the levelB flag
        // then picks 3G-A or 3G-B.
        QTest::newRow("3G level A") << false << 2 << 3 << 1 << 1 << false << "1920x1080p60 3G-A";
        QTest::newRow("3G level B") << true << 2 << 3 << 1 << 1 << false << "1920x1080p60 3G-B";
        QTest::newRow("rate 3: no level, no blank")
            << true << 3 << 3 << 1 << 1 << false << "1920x1080p60";
        // The scan code 0 alone would give "i", but the psf flag takes its place and the name
        // reads "psf".
        QTest::newRow("PsF over the scan") << false << 1 << 3 << 0 << 5 << true << "1920x1080psf25";
        // Output rasters 0 and 1 are called 525 and 625, where the input names for the same codes
        // say 480 and 576.
        QTest::newRow("525i59.94") << false << 0 << 0 << 0 << 2 << false << "525i59.94";
        QTest::newRow("UHD") << false << 4 << 5 << 1 << 1 << false << "3840x2160p60";
        QTest::newRow("raster 7") << false << 2 << 7 << 1 << 1 << false << "Unknown Video Format";
        // Every raster and rate code once.
        QTest::newRow("625i30") << false << 0 << 1 << 0 << 3 << false << "625i30";
        QTest::newRow("1280x720p29.97") << false << 1 << 2 << 1 << 4 << false << "1280x720p29.97";
        // Both rules at once: psf replaces the "p" of scan 1, and SDI rate 2 with levelB set adds
        // 3G-B.
        QTest::newRow("2048x1080psf24")
            << true << 2 << 4 << 1 << 6 << true << "2048x1080psf24 3G-B";
        QTest::newRow("4096x2160p23.98") << false << 5 << 6 << 2 << 7 << false << "4096x2160p23.98";
        QTest::newRow("1920x1080i50") << false << 7 << 3 << 0 << 8 << false << "1920x1080i50";
        QTest::newRow("rate 0") << false << 2 << 3 << 1 << 0 << false << "Unknown Video Format";
        QTest::newRow("rate 12") << false << 2 << 3 << 1 << 12 << false << "Unknown Video Format";
        QTest::newRow("raster 15") << false << 2 << 15 << 1 << 1 << false << "Unknown Video Format";
    }
    void outputNames() {
        QFETCH(bool, levelB);
        QFETCH(int, sdiRate);
        QFETCH(int, raster);
        QFETCH(int, scan);
        QFETCH(int, rate);
        QFETCH(bool, psf);
        QFETCH(QString, name);
        // The casts let a row hand over codes that have no name of their own, such as raster 15.
        // Such codes can come straight from a register, so they must give the unknown text.
        QCOMPARE(CPyx12G::GetVideoOutFormatString(
                     levelB, CPyx12G::OutStatRate(sdiRate), CPyx12G::OutStatResolution(raster),
                     CPyx12G::OutStatScan(scan), CPyx12G::OutStatDigiCinema(0),
                     CPyx12G::OutStatFps(rate), psf),
                 name);
    }

    // The lamp by the output rate while the input is locked: 0 red to 4 blue, 5 to 7 off.
    void lamp_data() {
        QTest::addColumn<int>("reg16");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("lamp");
        QTest::newRow("red") << 0x80 << 0 << ":/media/images/ledreddot.png";
        QTest::newRow("green") << 0x80 << 1 << ":/media/images/ledgreendot.png";
        QTest::newRow("amber") << 0x80 << 2 << ":/media/images/ledamberdot.png";
        QTest::newRow("purple") << 0x80 << 3 << ":/media/images/ledpurpledot.png";
        QTest::newRow("blue") << 0x80 << 4 << ":/media/images/ledbluedot.png";
        QTest::newRow("rate 5") << 0x80 << 5 << ":/media/images/ledoffdot.png";
        QTest::newRow("rate 6") << 0x80 << 6 << ":/media/images/ledoffdot.png";
        QTest::newRow("rate 7") << 0x80 << 7 << ":/media/images/ledoffdot.png";
        // Rate 1 would be green; with bit 7 of register 16 clear the lamp is off whatever the rate
        // says.
        QTest::newRow("unlocked") << 0x00 << 1 << ":/media/images/ledoffdot.png";
    }
    void lamp() {
        QFETCH(int, reg16);
        QFETCH(int, rate);
        QFETCH(QString, lamp);
        // The rig must come before the model, which is built on its engine. Locals are destroyed
        // in reverse order, so the model also goes first.
        OfflineRig rig;
        CPyx12G model(*rig.engine, 0, 0);
        RegisterImage image{};
        image[16] = static_cast<unsigned char>(reg16);
        image[24] = static_cast<unsigned char>(rate);
        const Pyx12GStatus d =
            DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
        QCOMPARE(d.lockLamp, lamp);
    }

    // Every code of every table of a locked input once.
    void codeTables_data() {
        AddStatusColumns(false);
        // Describe ignores this argument, but the row helper takes one, so an empty list is passed
        // throughout.
        const Values none;
        // Register 16: lock, protocol flag.
        AddStatusTextRow("protocol flag set", "protocol", "16=A0", none, "HDMI");
        // 0xDF sets every bit except bit 5, so the input stays locked and no other bit may turn
        // the text to HDMI.
        AddStatusTextRow("protocol flag clear", "protocol", "16=DF", none, "DVI");
        // Register 31: audio (bit 5), preferred format (bits 4-0).
        const char* const edid[] = {"Default", "480p60",  "576p60",  "720p50",  "720p59",
                                    "720p60",  "1080i50", "1080i59", "1080i60", "1080p50",
                                    "1080p59", "1080p60", "UHDp50",  "UHDp59",  "UHDp60",
                                    "4Kp50",   "4Kp59",   "4Kp60"};
        // Or-ing in 0x20 keeps the audio bit set beside each format code, so a mask that is too
        // wide would miss the table: code 17 is sent as 0x31 and must still read "4Kp60".
        for (int code = 0; code < 18; ++code)
            AddStatusTextRow(qPrintable(QString("EDID %1").arg(code)), "edid",
                             QString("16=80 31=%1").arg(code | 0x20, 2, 16, QChar('0')), none,
                             edid[code]);
        // A code past the table gives eight dashes, while a field that does not apply gives seven.
        // The two texts differ on purpose in these checks, so keep the lengths.
        AddStatusTextRow("EDID 31", "edid", "16=80 31=1F", none, "--------");
        AddStatusTextRow("EDID audio 0", "edid audio", "16=80 31=1F", none, "2 Ch");
        AddStatusTextRow("EDID audio 1", "edid audio", "16=80 31=20", none, "8 Ch");
        // Input ranges, for RGB sampling only: register 13 bit 0 and register 18 bit 6 apart.
        AddStatusTextRow("input range 0", "in range", "13=FE 16=80 18=41", none, "SMPTE");
        // The two range bits are set opposite to each other: register 13 bit 0 is 1 and register
        // 18 bit 6 is 0. Reading the wrong register would therefore swap Full and SMPTE and fail.
        // The 1 in the low bits of register 18 is the RGB sampling without which no range is
        // shown.
        AddStatusTextRow("input range 1", "in range", "13=01 16=80 18=01", none, "Full");
        AddStatusTextRow("image range 0", "image range", "13=01 16=80 18=01", none, "SMPTE");
        AddStatusTextRow("image range 1", "image range", "13=FE 16=80 18=41", none, "Full");
        AddStatusTextRow("input range, sampling 2", "in range", "13=01 16=80 18=42", none,
                         "-------");
        AddStatusTextRow("image range, sampling 0", "image range", "13=01 16=80 18=40", none,
                         "-------");
        // Register 27: range (bit 5), depth (bits 4-3), sampling (bits 2-0).
        AddStatusTextRow("out colour 0", "out colour", "16=80 27=38", none, "YCbCr 4:2:2");
        AddStatusTextRow("out colour 1", "out colour", "16=80 27=01", none, "RGB 4:4:4");
        AddStatusTextRow("out colour 2", "out colour", "16=80 27=02", none, "YCbCr 4:4:4");
        AddStatusTextRow("out colour 3", "out colour", "16=80 27=03", none, "Unknown");
        AddStatusTextRow("out colour 5", "out colour", "16=80 27=05", none, "Unknown");
        AddStatusTextRow("colour 0 depth 0", "rate level", "16=80 27=20", none,
                         "YCbCr 4:2:2 8 Bit");
        AddStatusTextRow("colour 1 depth 1", "rate level", "16=80 27=09", none, "RGB 4:4:4 10 Bit");
        AddStatusTextRow("colour 2 depth 2", "sfp rate level", "16=80 27=12", none,
                         "YCbCr 4:4:4 12 Bit");
        // An unknown sampling carries the prefix "Color Space:" in this field, while the colour
        // field alone says just "Unknown".
        AddStatusTextRow("colour 3 depth 3", "rate level", "16=80 27=1B", none,
                         "Color Space: Unknown ?? Bit");
        AddStatusTextRow("colour 7 depth 0", "rate level", "16=80 27=07", none,
                         "Color Space: Unknown 8 Bit");
        AddStatusTextRow("out range 0", "out range", "16=80 27=19", none, "SMPTE");
        AddStatusTextRow("out range 1", "out range", "16=80 27=21", none, "Full");
        AddStatusTextRow("out range, sampling 2", "out range", "16=80 27=22", none, "-------");
        // Register 24: PsF (bit 4), level B (bit 3), rate (bits 2-0).
        AddStatusTextRow("PsF on", "psf", "16=80 24=10", none, "On");
        // 0x6F sets every bit of the register but PsF (bit 4) and bit 7.
        AddStatusTextRow("PsF off", "psf", "16=80 24=6F", none, "Off");
        AddStatusTextRow("level A", "3G", "16=80 24=12", none, "Level A");
        AddStatusTextRow("level B", "3G", "16=80 24=0A", none, "Level B");
        // 0x0B has the level B bit set, yet the level is shown for rate 2 only, so the field stays
        // blank.
        AddStatusTextRow("rate 3: no level", "3G", "16=80 24=0B", none, "-------");
        AddStatusTextRow("rate 0: no level", "3G", "16=80 24=08", none, "-------");
        // Register 28: mapping (bits 3-2), crop (bits 1-0).
        AddStatusTextRow("crop 0", "crop", "16=80 28=0C", none, "Off");
        AddStatusTextRow("crop 1", "crop", "16=80 28=01", none, "Pad");
        AddStatusTextRow("crop 2", "crop", "16=80 28=02", none, "Crop");
        AddStatusTextRow("crop 3", "crop", "16=80 28=03", none, "-------");
        // 0x02 is rate 2 with the level bit clear, so 3G-A. 0x43 holds raster 3 and a progressive
        // scan, and the low four bits of 0x15 are rate 5, which is 25.
        AddStatusTextRow("output format", "sdi1", "16=80 24=02 25=43 26=15", none,
                         "1920x1080p25 3G-A");
    }
    void codeTables() { VerifyStatusField(kTexts, Describe); }

    // Texts of a locked input, and of none.
    void texts() {
        OfflineRig rig;
        CPyx12G model(*rig.engine, 0, 0);
        RegisterImage image{};
        image[16] = 0x80;
        image[19] = 1;
        image[27] = 0x1C; // sampling 4, depth 3
        image[31] = 20;
        // With the last argument true, line-rate code 1 is shown as text. The call with false
        // below uses the same register 19 and must leave lineRate empty.
        Pyx12GStatus d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, true);
        QCOMPARE(d.outSDI1RateLevel.text, QString("Color Space: Unknown ?? Bit"));
        QCOMPARE(d.outputColorSpace.text, QString("Unknown"));
        QCOMPARE(d.inputEDID.text, QString("--------"));
        QCOMPARE(d.lineRate, QString("5G940000"));
        image[27] = 0x08; // sampling 0, depth 1
        d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
        QCOMPARE(d.outSDI2RateLevel.text, QString("YCbCr 4:2:2 10 Bit"));
        QVERIFY(d.lineRate.isEmpty());

        // Only the lock goes away; register 31 still holds 20. The EDID text changes from eight
        // dashes to seven, which shows that the lock is looked at before the code.
        image[16] = 0;
        image[24] = 0x01;
        d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
        // The extra parentheses are needed because QCOMPARE is a macro and would split its
        // arguments at the commas inside the braces. Comparing the whole StatusText covers both
        // flags as well as the text.
        QCOMPARE(d.outSFP2Format, (StatusText{"SFP: Disconnected", false, true}));
        QCOMPARE(d.inputEDID.text, QString("-------"));
        QCOMPARE(d.output3GSDIMode, (StatusText{"-------", false, true}));
        QCOMPARE(d.ddrCalibration, (StatusText{"Fail", false, true}));
    }

    // The diagnostics latches from bit 5 down; DDR calibration from register 24 bit 7.
    void diagnostics() {
        OfflineRig rig;
        CPyx12G model(*rig.engine, 0, 0);
        RegisterImage image{};
        // 0x21 has bits 5 and 0 set, which makes the first and the last of the six entries "1".
        image[208] = 0x21;
        image[24] = 0x80;
        // Register 16 is left at 0, so the input is not locked: the latches and the calibration
        // result are shown all the same.
        const Pyx12GStatus d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, true);
        QCOMPARE(QStringList(d.diagnostics.begin(), d.diagnostics.end()),
                 QStringList({"1", "0", "0", "0", "0", "1"}));
        QCOMPARE(d.ddrCalibration, (StatusText{"Pass", true, true}));
    }
};

QTEST_GUILESS_MAIN(TestPyx12GStatus)

#include "test_pyx12g_status.moc"
