// ZUN status display: register bytes in, label texts and colours out.
#include "status_check.h"
#include "test_main.h"
#include "zun_status.h"

#include <QtTest>

// Checks how raw register bytes become label texts and colour flags, using a plain register image
// instead of a device or model. Most tests are a pair: Qt Test runs the _data slot to fill a
// table, then the slot of the same name once per row, where QFETCH must use the column's name and
// type. A row's bytes go through ImageOf into DecodeZunStatus, and coloured labels are compared as
// a whole StatusText, so the text and both flags must match together. The audio menu text is the
// exception, made from an index alone.
class TestZunStatus : public QObject {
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
    void sdiAudio_data();
    void sdiAudio();
    void dviOutAndVersion();
};

// Registers "53=.. 54=.. 55=.. 56=..": the frame period in 27 MHz cycles, 54 first.
void TestZunStatus::inputText_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    // 27 000 000 / 59.94 = 450450 = 0x6DF92; 27 000 000 / 60 = 450000 = 0x6DDD0.
    QTest::newRow("HDMI 59.94") << "54=92 55=DF 56=06"
                                << "HDMI 59.94Hz";
    QTest::newRow("HDMI 60") << "54=D0 55=DD 56=06"
                             << "HDMI 60Hz";
    // Bit 6 of register 53 selects DVI. The period is the 59.94 Hz one from the first row, but the
    // DVI text rounds to a whole number, so it can't tell 59.94 from 60.
    QTest::newRow("DVI 59.94 reads whole") << "53=40 54=92 55=DF 56=06"
                                           << "DVI 60Hz";
    QTest::newRow("DVI 60") << "53=40 54=D0 55=DD 56=06"
                            << "DVI 60Hz";
    // Low byte first, the period is 0x083D60 = 540000 cycles, and 27 000 000 / 540000 = 50.
    QTest::newRow("HDMI 50") << "54=60 55=3D 56=08"
                             << "HDMI 50Hz";
    // Without a period there is nothing to divide by, so dashes stand in for the rate while the
    // protocol name stays.
    QTest::newRow("no period: no rate") << ""
                                        << "HDMI --Hz";
    QTest::newRow("DVI, no period") << "53=40"
                                    << "DVI --Hz";
}

void TestZunStatus::inputText() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QCOMPARE(ZunInputProtocolString(ImageOf(registers)), text);
    QCOMPARE(DecodeZunStatus(ImageOf(registers)).inputText, text);
}

// Register 42: present, standard, rate.
void TestZunStatus::reference_data() {
    QTest::addColumn<int>("reg42");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    // 0x92 has bit 7 set (present), 1 in bits 6-4 (720p) and 2 in the low bits (59.94). The absent
    // row differs in bit 7 alone.
    QTest::newRow("720p59.94") << 0x92 << "720p59.94" << true;
    QTest::newRow("absent") << 0x12 << "No Ref" << false;
    QTest::newRow("rate code 0 reads 60") << 0x80 << "1080i60" << true;
    // 0xE4 holds standard 6 and rate 4: the standard falls back to 1080i, but the rate is still
    // decoded.
    QTest::newRow("standard 6 reads 1080i") << 0xE4 << "1080i29.97" << true;
    QTest::newRow("625i25") << 0xB5 << "625i25" << true;
    QTest::newRow("1080p23.98") << 0xC7 << "1080p23.98" << true;
}

void TestZunStatus::reference() {
    QFETCH(int, reg42);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    const StatusText s =
        DecodeZunStatus(ImageOf(QString("42=%1").arg(reg42, 2, 16, QChar('0')))).imageGenlockFormat;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(s, (StatusText{text, ok, true}));
}

// Register 53 bit 6 (DVI) wins over bit 7 (2 channels); coloured by the input connection.
void TestZunStatus::inputAudio_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("DVI, 2ch bit set") << "43=80 53=C0"
                                      << "No audio" << true;
    QTest::newRow("HDMI 2 channels") << "43=80 53=80"
                                     << "Audio 2Ch" << true;
    QTest::newRow("HDMI 8 channels") << "43=80 53=00"
                                     << "Audio 8Ch" << true;
    // The text still follows register 53 when bit 7 of register 43 is clear; only the ok flag
    // drops.
    QTest::newRow("disconnected") << "53=00"
                                  << "Audio 8Ch" << false;
}

void TestZunStatus::inputAudio() {
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(DecodeZunStatus(ImageOf(registers)).imageDviInAudio, (StatusText{text, ok, true}));
}

// Genlock source (register 20 bits 2-1) against lock state (53 bits 5-4): a mismatch dark red,
// Auto blue, a chosen source that holds black.
void TestZunStatus::genlock_data() {
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("pictureText");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("automatic");
    // Both fields use the same codes: 0x04 in register 20 gives 2, and 0x20 in register 53 gives
    // 2, so the choice holds. Only such matches of a chosen source clear the automatic flag.
    QTest::newRow("Ref In locked to ref") << "20=04 53=20"
                                          << "RefIn"
                                          << "Lock RefIn" << true << false;
    QTest::newRow("Ref In free running") << "20=04 53=30"
                                         << "Free Run"
                                         << "Free Run" << false << true;
    QTest::newRow("Auto locked to HDMI") << "20=00 53=10"
                                         << "HDMI"
                                         << "Lock HDMI" << true << true;
    // Auto has no fixed source to mismatch, yet ok is false here because nothing is locked.
    QTest::newRow("Auto locking") << "20=00 53=00"
                                  << "Locking"
                                  << "Locking" << false << true;
    QTest::newRow("HDMI locked to HDMI") << "20=02 53=10"
                                         << "HDMI"
                                         << "Lock HDMI" << true << false;
    QTest::newRow("HDMI locked to ref") << "20=02 53=20"
                                        << "RefIn"
                                        << "Lock RefIn" << false << true;
    QTest::newRow("Free Run free running") << "20=06 53=30"
                                           << "Free Run"
                                           << "Free Run" << true << false;
}

void TestZunStatus::genlock() {
    QFETCH(QString, registers);
    QFETCH(QString, menuText);
    QFETCH(QString, pictureText);
    QFETCH(bool, ok);
    QFETCH(bool, automatic);
    const ZunStatus s = DecodeZunStatus(ImageOf(registers));
    QCOMPARE(s.outGenlockStatus, (StatusText{menuText, ok, automatic}));
    QCOMPARE(s.imageSdiOutGenLock, (StatusText{pictureText, ok, automatic}));
}

void TestZunStatus::sdiAudio_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("HDMI") << 0 << "Aud: HDMI";
    QTest::newRow("Analog") << 1 << "Aud: Analog";
    QTest::newRow("both") << 2 << "Analog+HDMI";
    QTest::newRow("None") << 3 << "Aud: None";
    // Indexes outside 0 to 3, on either side, fall back to the HDMI text.
    QTest::newRow("beyond") << 4 << "Aud: HDMI";
    QTest::newRow("none chosen") << -1 << "Aud: HDMI";
}

void TestZunStatus::sdiAudio() {
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(ZunSdiOutAudioText(index), text);
}

void TestZunStatus::dviOutAndVersion() {
    QCOMPARE(DecodeZunStatus(ImageOf("53=00")).imageDviOutEnabled,
             (StatusText{"DVI Connected", true, true}));
    // Bit 3 is inverted: set means disconnected.
    QCOMPARE(DecodeZunStatus(ImageOf("53=08")).imageDviOutEnabled,
             (StatusText{"Disconnected", false, true}));
    // The bytes are printed in decimal, so 0x0B becomes 11.
    QCOMPARE(DecodeZunStatus(ImageOf("1=02 2=0B")).fpgaVersion, QString("2.11"));
    QVERIFY(DecodeZunStatus(ImageOf("43=80")).inputConnected);
    // 0x7F sets every bit except 7, which shows that bit 7 alone decides the connection.
    QVERIFY(!DecodeZunStatus(ImageOf("43=7F")).inputConnected);
}

DALVOR_TEST_APPLESS_MAIN(test_zun_status, TestZunStatus)
#include "test_zun_status.moc"
