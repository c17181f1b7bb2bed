// TYV-DP status display: register bytes in, label texts and colours out; the receiver
// read-out and the EDID name.
#include "status_check.h"
#include "test_main.h"
#include "tyv_dp_status.h"

#include <QtTest>

class TestTyvDpStatus : public QObject {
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
    void dpOutAndVersion();
    void sdiAudio();
    void debugReadout_data();
    void debugReadout();
    void edidName_data();
    void edidName();
};

// Registers 68 (bit 6: whole rate) and 69 to 71: the frame period in 27 MHz cycles.
void TestTyvDpStatus::inputText_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("59.94") << "69=92 70=DF 71=06"
                           << "DP 59.94Hz" << 5994;
    QTest::newRow("60") << "69=D0 70=DD 71=06"
                        << "DP 60Hz" << 6000;
    QTest::newRow("whole mark rounds 59.94") << "68=40 69=92 70=DF 71=06"
                                             << "DP 60Hz" << 5994;
    QTest::newRow("no period: no rate, no division") << ""
                                                     << "DP --Hz" << 0;
}

void TestTyvDpStatus::inputText() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QFETCH(int, hundredths);
    const RegisterImage image = ImageOf(registers);
    QCOMPARE(TyvDpInputProtocolString(image), text);
    QCOMPARE(DecodeTyvDpStatus(image).inputText, text);
    QCOMPARE(TyvDpInputHz(image), hundredths);
}

// Register 57: present, standard, rate.
void TestTyvDpStatus::reference_data() {
    QTest::addColumn<int>("reg57");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("720p29.97") << 0x94 << "720p29.97" << true;
    QTest::newRow("1080i50") << 0x88 << "1080i50" << true;
    QTest::newRow("1080i60") << 0x81 << "1080i60" << true;
    QTest::newRow("absent") << 0x14 << "No Ref" << false;
}

void TestTyvDpStatus::reference() {
    QFETCH(int, reg57);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    RegisterImage image{};
    image[57] = static_cast<unsigned char>(reg57);
    const StatusText expected{text, ok, true};
    QCOMPARE(DecodeTyvDpStatus(image).imageGenlockFormat, expected);
}

// Register 74 bit 6 audio present, 68 bit 7 two channels; coloured by the input (58 bit 7).
void TestTyvDpStatus::inputAudio_data() {
    QTest::addColumn<int>("reg58");
    QTest::addColumn<int>("reg68");
    QTest::addColumn<int>("reg74");
    QTest::addColumn<QString>("text");
    QTest::newRow("no audio") << 0x80 << 0x80 << 0x00 << "No audio";
    QTest::newRow("2 channels") << 0x80 << 0x80 << 0x40 << "Audio 2Ch";
    QTest::newRow("8 channels") << 0x80 << 0x00 << 0x40 << "Audio 8Ch";
    QTest::newRow("input away: red") << 0x00 << 0x00 << 0x40 << "Audio 8Ch";
}

void TestTyvDpStatus::inputAudio() {
    QFETCH(int, reg58);
    QFETCH(int, reg68);
    QFETCH(int, reg74);
    QFETCH(QString, text);
    RegisterImage image{};
    image[58] = static_cast<unsigned char>(reg58);
    image[68] = static_cast<unsigned char>(reg68);
    image[74] = static_cast<unsigned char>(reg74);
    const TyvDpStatus s = DecodeTyvDpStatus(image);
    const StatusText expected{text, reg58 != 0, true};
    QCOMPARE(s.imageDviInAudio, expected);
    QCOMPARE(s.inputConnected, reg58 != 0);
}

// Register 20 bits 2-1 the selection, 68 bits 5-4 the state: red where they disagree.
void TestTyvDpStatus::genlock_data() {
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("red");
    QTest::newRow("Ref In, locked") << 2 << 2 << "RefIn"
                                    << "Lock RefIn" << false;
    QTest::newRow("Ref In, free running") << 2 << 3 << "Free Run"
                                          << "Free Run" << true;
    QTest::newRow("Free Run, state 1") << 3 << 1 << "Locking"
                                       << "Locking" << false;
    QTest::newRow("Free Run, state 0") << 3 << 0 << "Locking"
                                       << "Locking" << true;
    QTest::newRow("Free Run, free running") << 3 << 3 << "Free Run"
                                            << "Free Run" << false;
}

void TestTyvDpStatus::genlock() {
    QFETCH(int, select);
    QFETCH(int, state);
    QFETCH(QString, menu);
    QFETCH(QString, picture);
    QFETCH(bool, red);
    RegisterImage image{};
    image[20] = static_cast<unsigned char>(select << 1);
    image[68] = static_cast<unsigned char>(state << 4);
    const TyvDpStatus s = DecodeTyvDpStatus(image);
    const StatusText m{menu, !red, red};
    const StatusText p{picture, !red, red};
    QCOMPARE(s.outGenlockStatus, m);
    QCOMPARE(s.imageSdiOutGenLock, p);
    QCOMPARE(s.lockState, state);
}

void TestTyvDpStatus::dpOutAndVersion() {
    RegisterImage image{};
    image[1] = 2;
    image[2] = 10;
    image[74] = 0xA0;
    TyvDpStatus s = DecodeTyvDpStatus(image);
    const StatusText connected{"DP Connected", true, true};
    QCOMPARE(s.imageDviOutEnabled, connected);
    QCOMPARE(s.fpgaVersion, QString("2.10"));
    QVERIFY(s.syncMode);
    QVERIFY(s.clockTooHigh);
    image[68] = 0x08;
    s = DecodeTyvDpStatus(image);
    const StatusText away{"Disconnected", false, true};
    QCOMPARE(s.imageDviOutEnabled, away);
}

void TestTyvDpStatus::sdiAudio() {
    const QStringList texts{"Aud: None", "Aud: DP", "Aud: Analog", "Analog+DP", "Aud: None"};
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(TyvDpSdiOutAudioText(i), texts[i]);
    QCOMPARE(TyvDpSdiOutAudioText(-1), QString("Aud: None"));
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

DALVOR_TEST_APPLESS_MAIN(test_tyv_dp_status, TestTyvDpStatus)
#include "test_tyv_dp_status.moc"
