// TYV-HDMI status display, what only it decodes: the live flags, the input size and the
// TYV-DVI's row. The signal labels it shares with the ZUN and TYV-DP are test_roi_status's.
#include "status_check.h"
#include "tyv_hdmi_status.h"

#include <QtTest>

class TestTyvHdmiStatus : public QObject {
    Q_OBJECT

private slots:
    void inputFlags();
    void inputSize_data();
    void inputSize();
    void dviRow_data();
    void dviRow();
};

void TestTyvHdmiStatus::inputFlags() {
    const TyvHdmiStatus s = DecodeTyvHdmiStatus(ImageOf("58=80 74=A0"));
    QVERIFY(s.inputConnected);
    QVERIFY(s.exceedsRate);
    QVERIFY(s.syncMode);
    const TyvHdmiStatus none = DecodeTyvHdmiStatus(ImageOf("58=7F 74=5F"));
    QVERIFY(!none.inputConnected);
    QVERIFY(!none.exceedsRate);
    QVERIFY(!none.syncMode);
    QCOMPARE(TyvHdmiLockState(0xEF), 2);
}

// Width from a high nibble (bits 3-0) and a low byte, height from a low byte and a high
// nibble (bits 7-4); the other nibbles are not part of the size.
void TestTyvHdmiStatus::inputSize_data() {
    QTest::addColumn<QString>("bytes"); // width high, width low, height low, height high
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920x1200") << "07 80 B0 40" << QSize(1920, 1200);
    QTest::newRow("other nibbles ignored") << "F5 00 D0 2F" << QSize(1280, 720);
    QTest::newRow("none") << "00 00 00 00" << QSize(0, 0);
}

void TestTyvHdmiStatus::inputSize() {
    QFETCH(QString, bytes);
    QFETCH(QSize, size);
    const QByteArray b = QByteArray::fromHex(bytes.toLatin1());
    QCOMPARE(TyvHdmiInputSize(b[0], b[1], b[2], b[3]), size);
}

// The TYV-DVI's row: register 68 bit 6 names a DVI input, which always shows a whole rate; the
// output label reads "DVI Connected"; everything else decodes as the TYV-HDMI's.
void TestTyvHdmiStatus::dviRow_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("DVI at 59.94") << "68=40 69=92 70=DF 71=06"
                                  << "DVI 60Hz"
                                  << "DVI Connected";
    QTest::newRow("HDMI at 59.94") << "69=92 70=DF 71=06"
                                   << "HDMI 59.94Hz"
                                   << "DVI Connected";
    QTest::newRow("DVI at 50, no sink") << "68=48 69=60 70=3D 71=08"
                                        << "DVI 50Hz"
                                        << "Disconnected";
    QTest::newRow("DVI without count") << "68=40"
                                       << "DVI --Hz"
                                       << "DVI Connected";
}

void TestTyvHdmiStatus::dviRow() {
    QFETCH(QString, registers);
    QFETCH(QString, input);
    QFETCH(QString, output);
    const RegisterImage image = ImageOf(registers);
    const TyvHdmiStatus dvi = DecodeTyvDviStatus(image);
    QCOMPARE(GetInputProtocolStringTyvDvi(image), input);
    QCOMPARE(dvi.inputText, input);
    QCOMPARE(dvi.imageHdmiOutEnabled.text, output);
    const TyvHdmiStatus hdmi = DecodeTyvHdmiStatus(image);
    QCOMPARE(dvi.imageHdmiInAudio.text, hdmi.imageHdmiInAudio.text);
    QCOMPARE(dvi.outGenlockStatus.text, hdmi.outGenlockStatus.text);
    QCOMPARE(dvi.lockState, hdmi.lockState);
}

QTEST_APPLESS_MAIN(TestTyvHdmiStatus)

#include "test_tyv_hdmi_status.moc"
