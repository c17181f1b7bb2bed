// PYX-12G status registers: the decoded fields and the names of the input and output formats.
#include "model_rig.h"
#include "pyx12g.h"
#include "status_text.h"
#include "test_main.h"

#include <QtTest>

class TestPyx12GStatus : public QObject {
    Q_OBJECT

private slots:
    void decode() {
        RegisterImage image{};
        image[9] = 47;
        image[16] = 0x82;
        image[17] = 0x53;
        image[18] = 0x6B;
        image[19] = 0x3F;
        image[20] = 0x6A;
        image[21] = 0x80;
        image[24] = 0x7A;
        image[25] = 0x03;
        image[26] = 0x11;
        image[27] = 0x7F;
        image[28] = 0x0E;
        image[31] = 0x32;
        image[81] = 0x0A;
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

    void inputNames_data() {
        QTest::addColumn<int>("raster");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("name");
        QTest::newRow("480i59.94") << 0 << 0 << 2 << "480i59.94";
        QTest::newRow("4096x2160p50") << 6 << 2 << 8 << "4096x2160p50";
        QTest::newRow("720p23.98") << 2 << 1 << 7 << "1280x720p23.98";
        QTest::newRow("raster 7") << 7 << 1 << 1 << "Unknown Video Format";
        QTest::newRow("rate 0") << 3 << 1 << 0 << "Unknown Video Format";
        QTest::newRow("rate 9") << 3 << 1 << 9 << "Unknown Video Format";
    }
    void inputNames() {
        QFETCH(int, raster);
        QFETCH(int, scan);
        QFETCH(int, rate);
        QFETCH(QString, name);
        QCOMPARE(Pyx12GVideoInFormatName(raster, scan, 1, rate), name);
    }

    void outputNames_data() {
        QTest::addColumn<bool>("levelB");
        QTest::addColumn<int>("sdiRate");
        QTest::addColumn<int>("raster");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("psf");
        QTest::addColumn<QString>("name");
        QTest::newRow("3G level A") << false << 2 << 3 << 1 << 1 << false << "1920x1080p60 3G-A";
        QTest::newRow("3G level B") << true << 2 << 3 << 1 << 1 << false << "1920x1080p60 3G-B";
        QTest::newRow("rate 3: no level, no blank")
            << true << 3 << 3 << 1 << 1 << false << "1920x1080p60";
        QTest::newRow("PsF over the scan") << false << 1 << 3 << 0 << 5 << true << "1920x1080psf25";
        QTest::newRow("525i59.94") << false << 0 << 0 << 0 << 2 << false << "525i59.94";
        QTest::newRow("UHD") << false << 4 << 5 << 1 << 1 << false << "3840x2160p60";
        QTest::newRow("raster 7") << false << 2 << 7 << 1 << 1 << false << "Unknown Video Format";
    }
    void outputNames() {
        QFETCH(bool, levelB);
        QFETCH(int, sdiRate);
        QFETCH(int, raster);
        QFETCH(int, scan);
        QFETCH(int, rate);
        QFETCH(bool, psf);
        QFETCH(QString, name);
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
        QTest::newRow("rate 6") << 0x80 << 6 << ":/media/images/ledoffdot.png";
        QTest::newRow("unlocked") << 0x00 << 1 << ":/media/images/ledoffdot.png";
    }
    void lamp() {
        QFETCH(int, reg16);
        QFETCH(int, rate);
        QFETCH(QString, lamp);
        OfflineRig rig;
        CPyx12G model(*rig.engine, 0, 0);
        RegisterImage image{};
        image[16] = static_cast<unsigned char>(reg16);
        image[24] = static_cast<unsigned char>(rate);
        const Pyx12GStatus d =
            DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
        QCOMPARE(d.lockLamp, lamp);
    }

    // Texts of a locked input, and of none.
    void texts() {
        OfflineRig rig;
        CPyx12G model(*rig.engine, 0, 0);
        RegisterImage image{};
        image[16] = 0x80;
        image[19] = 1;
        image[27] = 0x1C; // sampling 4, depth 3
        image[31] = 20;
        Pyx12GStatus d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, true);
        QCOMPARE(d.outSDI1RateLevel.text, QString("Color Space: Unknown ?? Bit"));
        QCOMPARE(d.outputColorSpace.text, QString("Unknown"));
        QCOMPARE(d.inputEDID.text, QString("--------"));
        QCOMPARE(d.lineRate, QString("5G940000"));
        image[27] = 0x08; // sampling 0, depth 1
        d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
        QCOMPARE(d.outSDI2RateLevel.text, QString("YCbCr 4:2:2 10 Bit"));
        QVERIFY(d.lineRate.isEmpty());

        image[16] = 0;
        image[24] = 0x01;
        d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, false);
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
        image[208] = 0x21;
        image[24] = 0x80;
        const Pyx12GStatus d = DescribePyx12GStatus(DecodePyx12GSignals(image.data()), model, true);
        QCOMPARE(QStringList(d.diagnostics.begin(), d.diagnostics.end()),
                 QStringList({"1", "0", "0", "0", "0", "1"}));
        QCOMPARE(d.ddrCalibration, (StatusText{"Pass", true, true}));
    }
};

DALVOR_TEST_GUILESS_MAIN(test_pyx12g_status, TestPyx12GStatus)
#include "test_pyx12g_status.moc"
