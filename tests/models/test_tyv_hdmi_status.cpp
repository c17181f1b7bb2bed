// TYV-HDMI status display: register bytes in, label texts and colours out; the input size and
// rate from their registers.
#include "status_check.h"
#include "test_main.h"
#include "tyv_hdmi_status.h"

#include <QtTest>

class TestTyvHdmiStatus : public QObject {
    Q_OBJECT

private slots:
    void inputText_data();
    void inputText();
    void reference_data();
    void reference();
    void inputAudio_data();
    void inputAudio();
    void genlock_data();
    void genlock();
    void inputFlags();
    void inputSize_data();
    void inputSize();
    void hdmiOutAndVersion();
    void dviRow_data();
    void dviRow();
};

// Registers "69=.. 70=.. 71=..": the frame length in 27 MHz cycles, 69 first; register 68
// bit 6 (no audio) asks for whole hertz. The stored count (36 to 38) gives the stored rate.
void TestTyvHdmiStatus::inputText_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hz"); // hundredths
    // 27 000 000 / 59.94 = 450450 = 0x6DF92; 27 000 000 / 60 = 450000 = 0x6DDD0.
    QTest::newRow("59.94") << "69=92 70=DF 71=06"
                           << "HDMI 59.94Hz" << 5994;
    QTest::newRow("60") << "69=D0 70=DD 71=06"
                        << "HDMI 60Hz" << 6000;
    QTest::newRow("450008: 60.00") << "69=D8 70=DD 71=06"
                                   << "HDMI 60.00Hz" << 5999;
    QTest::newRow("449993: 60") << "69=C9 70=DD 71=06"
                                << "HDMI 60Hz" << 6000;
    QTest::newRow("no audio: whole hertz") << "68=40 69=92 70=DF 71=06"
                                           << "HDMI 60Hz" << 5994;
    QTest::newRow("no count: no rate") << ""
                                       << "HDMI --Hz" << 0;
}

void TestTyvHdmiStatus::inputText() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QFETCH(int, hz);
    const RegisterImage live = ImageOf(registers);
    QCOMPARE(GetInputProtocolStringTyvHdmi(live), text);
    QCOMPARE(DecodeTyvHdmiStatus(live).inputText, text);
    QCOMPARE(GetInputHzTyvHdmi(live), hz);
    // The same count in the stored registers.
    RegisterImage stored{};
    for (int i = 0; i < 3; ++i)
        stored[36 + i] = live[69 + i];
    QCOMPARE(GetConfigInputHzTyvHdmi(stored), hz);
}

// Register 57: present, standard, rate.
void TestTyvHdmiStatus::reference_data() {
    QTest::addColumn<int>("reg57");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("720p59.94") << 0x92 << "720p59.94" << true;
    QTest::newRow("1080i60") << 0x80 << "1080i60" << true;
    QTest::newRow("absent") << 0x12 << "No Ref" << false;
    QTest::newRow("625i25") << 0xB5 << "625i25" << true;
}

void TestTyvHdmiStatus::reference() {
    QFETCH(int, reg57);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    const TyvHdmiStatus s =
        DecodeTyvHdmiStatus(ImageOf(QString("57=%1").arg(reg57, 2, 16, QChar('0'))));
    QCOMPARE(s.imageGenlockFormat, (StatusText{text, ok, true}));
    QCOMPARE(s.refPresent, ok);
}

// Register 68 bit 6 (no audio) wins over bit 7 (2 channels); coloured by the connection.
void TestTyvHdmiStatus::inputAudio_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("no audio, 2ch bit set") << "58=80 68=C0"
                                           << "No audio" << true;
    QTest::newRow("2 channels") << "58=80 68=80"
                                << "Audio 2Ch" << true;
    QTest::newRow("8 channels") << "58=80 68=00"
                                << "Audio 8Ch" << true;
    QTest::newRow("disconnected") << "68=40"
                                  << "No audio" << false;
}

void TestTyvHdmiStatus::inputAudio() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(DecodeTyvHdmiStatus(ImageOf(registers)).imageHdmiInAudio,
             (StatusText{text, ok, true}));
}

// Genlock source (register 20 bits 2-1) against lock state (68 bits 5-4): a mismatch dark red,
// Auto blue, a chosen source that holds black.
void TestTyvHdmiStatus::genlock_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("pictureText");
    QTest::addColumn<QString>("colour");
    QTest::newRow("HDMI chosen, locked to ref") << "20=02 68=20"
                                                << "RefIn"
                                                << "Lock RefIn"
                                                << "red";
    QTest::newRow("Auto locked to HDMI") << "20=00 68=10"
                                         << "HDMI"
                                         << "Lock HDMI"
                                         << "blue";
    QTest::newRow("Free Run free running") << "20=06 68=30"
                                           << "Free Run"
                                           << "Free Run"
                                           << "black";
    QTest::newRow("Ref In locking") << "20=04 68=00"
                                    << "Locking"
                                    << "Locking"
                                    << "red";
}

void TestTyvHdmiStatus::genlock() {
    QFETCH(QString, registers);
    QFETCH(QString, menuText);
    QFETCH(QString, pictureText);
    QFETCH(QString, colour);
    const TyvHdmiStatus s = DecodeTyvHdmiStatus(ImageOf(registers));
    QCOMPARE(s.outGenlockStatus.text, menuText);
    QCOMPARE(s.imageSdiOutGenLock.text, pictureText);
    QCOMPARE(Colour(s.outGenlockStatus), colour);
    QCOMPARE(Colour(s.imageSdiOutGenLock), colour);
}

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

void TestTyvHdmiStatus::hdmiOutAndVersion() {
    QCOMPARE(DecodeTyvHdmiStatus(ImageOf("68=00")).imageHdmiOutEnabled,
             (StatusText{"HDMI Connected", true, true}));
    QCOMPARE(DecodeTyvHdmiStatus(ImageOf("68=08")).imageHdmiOutEnabled,
             (StatusText{"Disconnected", false, true}));
    QCOMPARE(DecodeTyvHdmiStatus(ImageOf("1=02 2=0B")).fpgaVersion, QString("2.11"));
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

DALVOR_TEST_APPLESS_MAIN(test_tyv_hdmi_status, TestTyvHdmiStatus)
#include "test_tyv_hdmi_status.moc"
