// Status texts the region converters share: the input rate of a frame period and the
// reference format of a standard and rate code.
#include "roi_status.h"
#include "test_main.h"

#include <QtTest>

class TestRoiStatus : public QObject {
    Q_OBJECT

private slots:
    // A frame period in 27 MHz cycles as a rate: whole hertz where the rate has no
    // hundredths or whole is asked, two decimals otherwise, "--" without a period.
    void inputText_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("59.94") << 450450 << false << "DP 59.94Hz" << 5994;
        QTest::newRow("60") << 450000 << false << "DP 60Hz" << 6000;
        QTest::newRow("23.98") << 1126125 << false << "DP 23.98Hz" << 2397;
        QTest::newRow("29.97") << 900900 << false << "DP 29.97Hz" << 2997;
        QTest::newRow("60.06") << 449550 << false << "DP 60.06Hz" << 6006;
        QTest::newRow("5999 hundredths keep two decimals")
            << 450005 << false << "DP 60.00Hz" << 5999;
        QTest::newRow("whole rounds 59.94 up") << 450450 << true << "DP 60Hz" << 5994;
        QTest::newRow("no period") << 0 << false << "DP --Hz" << 0;
        QTest::newRow("no period, whole") << 0 << true << "DP --Hz" << 0;
    }
    void inputText() {
        QFETCH(int, count);
        QFETCH(bool, whole);
        QFETCH(QString, text);
        QFETCH(int, hundredths);
        QCOMPARE(RoiInputProtocolString(QStringLiteral("DP"), unsigned(count), whole), text);
        QCOMPARE(RoiInputHz(unsigned(count)), hundredths);
    }

    // The reference format of register bits 6-4 (standard) and 3-0 (rate), as every region
    // converter names it: one row per code of both tables.
    void referenceFormat_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("720p29.97") << 0x94 << true << "720p29.97";
        QTest::newRow("1080i50") << 0x88 << true << "1080i50";
        QTest::newRow("1080i60") << 0x81 << true << "1080i60";
        QTest::newRow("standard 7 as 1080i, rate 0 as 60") << 0x70 << true << "1080i60";
        QTest::newRow("1080p23.98") << 0x47 << true << "1080p23.98";
        QTest::newRow("rate 15 as 60") << 0x3F << true << "625i60";
        QTest::newRow("absent") << 0x94 << false << "No Ref";
        // Every standard code (bits 6-4), at rate code 2.
        QTest::newRow("standard 0") << 0x02 << true << "1080i59.94";
        QTest::newRow("standard 1") << 0x12 << true << "720p59.94";
        QTest::newRow("standard 2") << 0x22 << true << "525i59.94";
        QTest::newRow("standard 3") << 0x32 << true << "625i59.94";
        QTest::newRow("standard 4") << 0x42 << true << "1080p59.94";
        QTest::newRow("standard 5") << 0x52 << true << "1080i59.94";
        QTest::newRow("standard 6") << 0x62 << true << "1080i59.94";
        QTest::newRow("standard 7") << 0x72 << true << "1080i59.94";
        // Every rate code (bits 3-0), at standard code 3.
        QTest::newRow("rate 0") << 0x30 << true << "625i60";
        QTest::newRow("rate 1") << 0x31 << true << "625i60";
        QTest::newRow("rate 3") << 0x33 << true << "625i30";
        QTest::newRow("rate 4") << 0x34 << true << "625i29.97";
        QTest::newRow("rate 5") << 0x35 << true << "625i25";
        QTest::newRow("rate 6") << 0x36 << true << "625i24";
        QTest::newRow("rate 7") << 0x37 << true << "625i23.98";
        QTest::newRow("rate 8") << 0x38 << true << "625i50";
        QTest::newRow("rate 9") << 0x39 << true << "625i60";
        QTest::newRow("rate 10") << 0x3A << true << "625i60";
        QTest::newRow("rate 11") << 0x3B << true << "625i60";
        QTest::newRow("rate 12") << 0x3C << true << "625i60";
        QTest::newRow("rate 13") << 0x3D << true << "625i60";
        QTest::newRow("rate 14") << 0x3E << true << "625i60";
    }
    void referenceFormat() {
        QFETCH(int, code);
        QFETCH(bool, present);
        QFETCH(QString, text);
        QCOMPARE(RoiRefInFormat(unsigned(code >> 4) & 7, unsigned(code) & 15, present), text);
    }
};

DALVOR_TEST_APPLESS_MAIN(test_roi_status, TestRoiStatus)
#include "test_roi_status.moc"
