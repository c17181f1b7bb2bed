// TYV-DP status display, what only it decodes: the live flags, the receiver read-out and the
// EDID name. The signal labels it shares with the ZUN and TYV-HDMI are test_roi_status's.
#include "status_check.h"
#include "tyv_dp_status.h"

#include <QtTest>

class TestTyvDpStatus : public QObject {
    Q_OBJECT

private slots:
    void liveFlags();
    void debugReadout_data();
    void debugReadout();
    void edidName_data();
    void edidName();
};

// Register 74: bit 7 the input rate too high, bit 5 the sync mode.
void TestTyvDpStatus::liveFlags() {
    TyvDpStatus s = DecodeTyvDpStatus(ImageOf("74=A0"));
    QVERIFY(s.syncMode);
    QVERIFY(s.clockTooHigh);
    s = DecodeTyvDpStatus(ImageOf("74=5F"));
    QVERIFY(!s.syncMode);
    QVERIFY(!s.clockTooHigh);
}

// One line of the read-out per row: the label padded to 30, the value to 10.
void TestTyvDpStatus::debugReadout_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<int>("line"); // after the heading
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::newRow("Misc0 binary") << "75=14" << 0 << "(0x4b) MSA Misc0"
                                  << "00010100";
    QTest::newRow("VHEIGHT") << "77=38 78=04" << 2 << "(0x4d,0x4e) MSA VHEIGHT"
                             << "1080 (10)";
    QTest::newRow("HWIDTH") << "79=80 80=07" << 3 << "(0x4f,0x50) MSA HWIDTH"
                            << "1920 (10)";
    QTest::newRow("lanes of 8A") << "87=8a" << 10 << "(0x57) LANE COUNT[6:2]"
                                 << "2 (10)";
    QTest::newRow("rate of 8A") << "87=8a" << 11 << "(0x57) RATE[1:0]"
                                << "5.40 GHz";
    QTest::newRow("lanes of 84") << "87=84" << 10 << "(0x57) LANE COUNT[6:2]"
                                 << "1 (10)";
    QTest::newRow("rate of 84") << "87=84" << 11 << "(0x57) RATE[1:0]"
                                << "1.62 GHz";
    QTest::newRow("rate of 91") << "87=91" << 11 << "(0x57) RATE[1:0]"
                                << "2.70 GHz";
    QTest::newRow("rate 3") << "87=03" << 11 << "(0x57) RATE[1:0]"
                            << "5.40 GHz";
}

void TestTyvDpStatus::debugReadout() {
    QFETCH(QString, registers);
    QFETCH(int, line);
    QFETCH(QString, label);
    QFETCH(QString, value);
    const QString text = TyvDpDebugRegisters(ImageOf(registers));
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.first(), QString("- - - DP RX Debug - - -"));
    QCOMPARE(lines.size(), 14); // heading, twelve rows, and the empty rest after the last \n
    QCOMPARE(lines[line + 1], label.leftJustified(30) + value.leftJustified(10));
}

void TestTyvDpStatus::edidName_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("EDID padding") << QByteArray("STUDIO MON\n  ") << "STUDIO MON";
    QTest::newRow("stops at zero") << QByteArray("AB\0CD", 5) << "AB";
    QTest::newRow("non-printables gone (a tab too), runs one blank")
        << QByteArray(" A\x01\x7F  B\tC\xC3\xA9 ") << "A BC";
    QTest::newRow("empty") << QByteArray(13, '\0') << "";
}

void TestTyvDpStatus::edidName() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(TyvDpEdidName(bytes), name);
}

QTEST_APPLESS_MAIN(TestTyvDpStatus)

#include "test_tyv_dp_status.moc"
