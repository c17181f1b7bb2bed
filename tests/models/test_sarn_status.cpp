// SARN status through its row of the TOVO family: the register image and the timing bytes
// decoded, the link-timing figures and pair check, and against the simulated converter the
// checksum cycle and the FPGA widget window.
#include "cmd_engine.h"
#include "sarn.h"
#include "sarn_settings.h"
#include "tovo_display.h"
#include "tovo_family_rig.h"

#include <QtTest>

namespace {

// The sign is built from its code point, U+00B5, so the expected text does not depend on the
// source encoding. The Greek mu, U+03BC, looks the same but would fail the comparisons.
const QString kMicro = QString(QChar(0x00B5)) + "s";

// Input n's format and skew registers of an image: standard, frame rate and link rate, then the
// three skew bytes, low byte first.
void SetInput(QByteArray& image, int n, int standard, int fps, int rate, quint32 count) {
    // n counts from 1. Each input has five format registers from 64 and three skew registers from
    // 84, so input 2 starts at 69 and 87.
    const int b = 64 + 5 * (n - 1);
    const int s = 84 + 3 * (n - 1);
    // Neither value is masked, so both must fit four bits: frame rate 5 and standard 3 give 0x53,
    // but a standard above 15 would run into the frame rate.
    image[b] = char(fps << 4 | standard);
    image[b + 2] = char(rate);
    // Only the low 24 bits are stored: 11000 is 0x2AF8 and becomes F8 2A 00. A negative skew must
    // arrive in two's complement.
    image[s] = char(count & 0xFF);
    image[s + 1] = char(count >> 8 & 0xFF);
    image[s + 2] = char(count >> 16 & 0xFF);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test it is named after. Each test builds its own rig, so no simulator or model state passes from
// one to the next.
class TestSarnStatus : public QObject {
    Q_OBJECT

private slots:
    void startsAtZero();
    void decode();
    void allOnes();
    void timingBytes();
    void alignment_data();
    void alignment();
    void totalsApart_data();
    void totalsApart();
    void checksumCycle_data();
    void checksumCycle();
    void widgetWrite_data();
    void widgetWrite();
    void widgetRead();
    void widgetOffline();
    void widgetControlReadFails();
};

// Before the first decoding (a null image over no status) every status field reads 0.
void TestSarnStatus::startsAtZero() {
    // The rig is declared before the model so that it is destroyed after it, and the engine the
    // model was built on outlives it.
    OfflineRig rig;
    CSARN m(*rig.engine, 0, 0);
    const TovoStatus s = m.ParseHardwareStatusRegisters(nullptr);
    const TovoStatus zero;
    // Comparing the object's bytes with a default-constructed status reaches the fields without
    // naming them, so one added later is covered too.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s), sizeof s),
             QByteArray(reinterpret_cast<const char*>(&zero), sizeof zero));
}

void TestSarnStatus::decode() {
    OfflineRig rig;
    CSARN m(*rig.engine, 0, 0);
    // The pairs are register and value. Two-part registers mostly hold unequal halves, so swapped
    // nibbles show up: register 50 as 0x53 must give frame rate 5 and standard 3, register 69 as
    // 0x42 must give 4 and 2.
    QByteArray image = Image({{7, 52},
                              {15, 0x12},
                              {49, 0xA1},
                              {50, 0x53},
                              {52, 0x91},
                              {53, 0xBE},
                              {69, 0x42},
                              {70, 0xD2},
                              {100, 0x35},
                              {101, 0x0B}});
    const TovoStatus s = m.ParseHardwareStatusRegisters(Bytes(image));
    QCOMPARE(s.GetDieTemp(), 52);
    // Register 15 holds 0x12 and the block is 2: the upper nibble is not part of the block number.
    QCOMPARE(s.GetCurCksmBlock(), 2);
    QCOMPARE(s.GetStatIn2SI(), 2);
    QCOMPARE(s.GetStatIn3GBMode(), 2);
    QCOMPARE(s.GetStatInSource(), 1);
    QCOMPARE(s.GetStatInFPS(), 5);
    QCOMPARE(s.GetStatInVidStd(), 3);
    QCOMPARE(s.GetStatOutTxEnabled1(), 1);
    QCOMPARE(s.GetStatOutTxEnabled4(), 1);
    QCOMPARE(s.GetStatOutTxEnabled2() + s.GetStatOutTxEnabled3(), 0);
    QCOMPARE(s.GetStatOutMapping(), 1);
    QCOMPARE(s.GetStatOutDAEnabled(), 1);
    QCOMPARE(s.GetStatOutTxRate(), 3);
    QCOMPARE(s.GetStatOutSdiPhysicalLink(), 3);
    QCOMPARE(s.GetStatOutLevelLinkStream(), 2);
    QCOMPARE(s.GetSDIIn2Fps(), 4);
    QCOMPARE(s.GetSDIIn2VidStandard(), 2);
    QCOMPARE(s.GetSDIIn22SI(), 1);
    QCOMPARE(s.GetSDIIn2RxModeLock(), 1);
    QCOMPARE(s.GetSDIIn23GBDetect(), 2);
    QCOMPARE(s.GetSDIIn2SDIMode(), 2);
    QCOMPARE(s.GetSDI2OutFps(), 3);
    QCOMPARE(s.GetSDI2OutVidStandard(), 5);
    QCOMPARE(s.GetSDI2Out3GBOrT2Detect(), 1);
    QCOMPARE(s.GetSDI2OutSDIMode(), 3);

    // Without an image the status passed in is carried over, so the temperature from the earlier
    // decoding stays.
    QCOMPARE(m.ParseHardwareStatusRegisters(nullptr, s).GetDieTemp(), 52);
}

// A register read as 0xFF (a failed 32-byte read) decodes to all ones in every field.
void TestSarnStatus::allOnes() {
    OfflineRig rig;
    CSARN m(*rig.engine, 0, 0);
    QByteArray image(256, char(0xFF));
    const TovoStatus s = m.ParseHardwareStatusRegisters(Bytes(image));
    // A byte widened with its sign would give -1 here. The expected values below also fix the
    // field widths: 15 for four bits, 7 for three.
    QCOMPARE(s.GetDieTemp(), 255);
    QCOMPARE(s.GetCurCksmBlock(), 15);
    QCOMPARE(s.GetStatInSource(), 7);
    QCOMPARE(s.GetStatInFPS(), 15);
    QCOMPARE(s.GetStatInVidStd(), 15);
    QCOMPARE(s.GetSDIIn4Fps(), 15);
    QCOMPARE(s.GetSDIIn4SDIMode(), 7);
    QCOMPARE(s.GetSDI4OutBitRate(), 15);
    QCOMPARE(int(s.GetSDIIn4AlignMSB()), 0xFF);
}

// Registers 84-86 reach the skew bytes as read, from the image and from the direct read.
void TestSarnStatus::timingBytes() {
    OfflineRig rig;
    CSARN m(*rig.engine, 0, 0);
    QByteArray image = Image({{84, 0x01}, {85, 0x02}, {86, 0x83}});
    const TovoStatus s = m.ParseHardwareStatusRegisters(Bytes(image));
    QCOMPARE(int(s.GetSDIIn1AlignLSB()), 0x01);
    QCOMPARE(int(s.GetSDIIn1AlignMidSB()), 0x02);
    // 0x83 has its top bit set, so this byte also shows that the sign of the 24-bit skew is not
    // applied to the single byte.
    QCOMPARE(int(s.GetSDIIn1AlignMSB()), 0x83);
    // Three bytes per input, low byte first: input 3 starts at index 6, value 7, and input 4 ends
    // at index 11, value 12.
    const unsigned char timing[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The earlier status is the base, and the direct read replaces its skew bytes: input 1's high
    // byte goes from 0x83 to 3.
    const TovoStatus t = m.ParseTimingStatusRegisters(timing, s);
    QCOMPARE(int(t.GetSDIIn1AlignMSB()), 3);
    QCOMPARE(int(t.GetSDIIn3AlignLSB()), 7);
    QCOMPARE(int(t.GetSDIIn4AlignMSB()), 12);
}

// Input 2 against SDI IN 1 (1080p60 on 3 Gb/s), from a register image the SARN decodes:
// direction, pixels, pixel time, lines, total. The total is the time of the whole samples.
void TestSarnStatus::alignment_data() {
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("rate");
    QTest::addColumn<quint32>("count");
    QTest::addColumn<QStringList>("texts");
    const auto us = [](const char* t) { return QString(t) + kMicro; };
    // 0xFFFFFF is -1 in 24 bits. One sample at 148.5 MHz lasts 0.0067 µs, shown as 0.007.
    QTest::newRow("-1 at 3G 1080p60")
        << 3 << 1 << 3 << quint32(0xFFFFFF)
        << QStringList{"Advanced", "-1", us("-0.007"), "0", us("-0.007")};
    // A 1080p60 line has 2200 samples, so -2200 is exactly one line back with no pixels left over:
    // 2200 / 148.5 MHz is 14.815 µs.
    QTest::newRow("minus one line")
        << 3 << 1 << 3 << quint32(-2200 & 0xFFFFFF)
        << QStringList{"Advanced", "0", us("0.000"), "-1", us("-14.815")};
    // At 1.5 Gb/s two counts make one sample, so 11000 counts are 5500 samples. A 1080p25 line has
    // 2640, which leaves 2 lines and 220 pixels; 5500 / 74.25 MHz is 74.074 µs.
    QTest::newRow("11000 at 1.5G 1080p25")
        << 3 << 5 << 2 << quint32(11000)
        << QStringList{"Delayed", "+220", us("+2.963"), "+2", us("+74.074")};
    // Five counts last about 0.034 µs but do not fill one SD sample, so the total is 0.000. The
    // direction is empty but not null, unlike the row without figures.
    QTest::newRow("5 at 270M SD: no whole sample")
        << 1 << 5 << 1 << quint32(5) << QStringList{"", "0", us("0.000"), "0", us("0.000")};
    // 3962 counts are 1981 samples, one more than the 1980 of a 720p50 line, so both the line and
    // the pixel figure are 1.
    QTest::newRow("720p50") << 2 << 8 << 2 << quint32(3962)
                            << QStringList{"Delayed", "+1", us("+0.013"), "+1", us("+26.680")};
    QTest::newRow("link rate 15: no figures")
        << 3 << 1 << 15 << quint32(11)
        << QStringList{QString(), "------", "------", "------", "------"};
}

void TestSarnStatus::alignment() {
    QFETCH(int, standard);
    QFETCH(int, fps);
    QFETCH(int, rate);
    QFETCH(quint32, count);
    QFETCH(QStringList, texts);
    OfflineRig rig;
    CSARN m(*rig.engine, 0, 0);
    QByteArray image = Image({});
    // Input 1 is the reference: standard 3, frame rate 1, link rate 3 and no skew, whatever the
    // row gives input 2.
    SetInput(image, 1, 3, 1, 3, 0);
    SetInput(image, 2, standard, fps, rate, count);
    const TovoAlignmentView v =
        DescribeTovoAlignment(m.ParseHardwareStatusRegisters(Bytes(image)), 2);
    QCOMPARE((QStringList{v.direction, v.pixels, v.pixelTime, v.lines, v.total}), texts);
    // QString treats null and empty as equal, so the list comparison cannot tell "no figures" from
    // "no offset". This line does.
    QCOMPARE(v.direction.isNull(), texts[0].isNull());
}

// The pair check's limit is 0.4 µs, both ways inclusive.
void TestSarnStatus::totalsApart_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("apart");
    QTest::newRow("+0.400") << "+0.400"
                            << "0.000" << true;
    QTest::newRow("-0.400") << "-0.400"
                            << "0.000" << true;
    QTest::newRow("+0.399") << "+0.399"
                            << "0.000" << false;
    // The figure is the second argument here, so the difference is also taken with the operands
    // exchanged.
    QTest::newRow("-0.399") << "0.000"
                            << "-0.399" << false;
}

void TestSarnStatus::totalsApart() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, apart);
    // The function takes totals as displayed, with their unit, so the suffix is added to the bare
    // numbers of the rows.
    QCOMPARE(TovoTotalsApart(first + kMicro, second + kMicro), apart);
}

// Register 15 0x10: block 0's words read while it reads non-zero, then block 1 selected; 0x00:
// no word read, block 1 selected.
void TestSarnStatus::checksumCycle_data() {
    QTest::addColumn<int>("register15");
    QTest::addColumn<QVector<int>>("reads");
    // Six four-byte words start at registers 16 to 36, and register 15 is read again before each
    // one. When it reads 0 the word is skipped, but the polling still runs six times.
    QTest::newRow("0x10") << 0x10 << QVector<int>{15, 16, 15, 20, 15, 24, 15, 28, 15, 32, 15, 36};
    QTest::newRow("0x00") << 0x00 << QVector<int>{15, 15, 15, 15, 15, 15};
}

void TestSarnStatus::checksumCycle() {
    QFETCH(int, register15);
    QFETCH(QVector<int>, reads);
    ModelSimRig<CSARN> rig(kModuleSarn, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    QVERIFY(m);
    rig.sim.setRegisters(kSpi, 0, 15, QByteArray(1, char(register15)));
    // Register 24 starts word 2, since (24 - 16) / 4 = 2. Its bytes are low first, so E9 F8 7E BC
    // is expected as 0xBC7EF8E9.
    rig.sim.setRegisters(kSpi, 0, 24, QByteArray::fromHex("E9F87EBC"));
    // The image supplies the current block number, while the simulator's register 15 answers the
    // polling, so both get the same value.
    QByteArray image = Image({{15, register15}});
    const TovoStatus s = m->ParseHardwareStatusRegisters(Bytes(image));
    // Connecting causes transfers of its own; clearing the record leaves only those of the cycle
    // to compare.
    rig.sim.clearRecord();
    const TovoChecksumRound round = RunTovoChecksumCycle(*m, rig.engine.get(), s.curCksmBlock);
    QCOMPARE(Reads(rig.sim), reads);
    QCOMPARE(Writes(rig.sim), (QVector<QPair<int, int>>{{15, 1}}));
    // The round reports the block its words belong to, not block 1, which was selected for the
    // next round.
    QCOMPARE(round.block, 0);
    QCOMPARE(round.read[2], register15 != 0);
    if (round.read[2])
        QCOMPARE(round.words[2], quint32(0xBC7EF8E9));
}

// Number, register, data as typed: the number's bytes, the register, the data's four bytes,
// then the control byte as read with bit 0 set, last.
void TestSarnStatus::widgetWrite_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QVector<int>>("bytes");
    // Short data is padded with zeros on the left to eight digits: 000A5C1E, sent low byte first.
    QTest::newRow("a5c1e") << "a5c1e" << QVector<int>{0x1E, 0x5C, 0x0A, 0x00};
    // Of ten digits the first eight are kept, A1B2C3D4, and the last two are dropped.
    QTest::newRow("a1b2c3d4e5: eight digits")
        << "a1b2c3d4e5" << QVector<int>{0xD4, 0xC3, 0xB2, 0xA1};
}

void TestSarnStatus::widgetWrite() {
    QFETCH(QString, data);
    QFETCH(QVector<int>, bytes);
    ModelSimRig<CSARN> rig(kModuleSarn, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    // Bit 6 is set beforehand so that the final 0x41 shows the control byte was read and changed,
    // not overwritten with 1.
    rig.sim.setRegisters(kSpi, 0, 248, QByteArray(1, char(0x40)));
    rig.sim.clearRecord();
    QCOMPARE(m->WriteWidgetData(rig.engine.get(), "1a2", "3", data), 0);
    // The vector comparison checks order as well as values: a control write ahead of the address
    // or data would fail.
    QCOMPARE(Writes(rig.sim), (QVector<QPair<int, int>>{{250, 0xA2},
                                                        {251, 0x01},
                                                        {249, 0x03},
                                                        {252, bytes[0]},
                                                        {253, bytes[1]},
                                                        {254, bytes[2]},
                                                        {255, bytes[3]},
                                                        {248, 0x41}}));
}

void TestSarnStatus::widgetRead() {
    ModelSimRig<CSARN> rig(kModuleSarn, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    // Bit 0 starts set and must go out cleared, which asks for a read, while bit 1 is kept: 0x03
    // becomes 0x02.
    rig.sim.setRegisters(kSpi, 0, 248, QByteArray::fromHex("03"));
    rig.sim.setRegisters(kSpi, 0, 252, QByteArray::fromHex("0A00FF01"));
    rig.sim.clearRecord();
    QCOMPARE(m->GetWidgetDataReady(rig.engine.get(), "1a2", "3"), 0);
    QCOMPARE(Writes(rig.sim),
             (QVector<QPair<int, int>>{{250, 0xA2}, {251, 0x01}, {249, 0x03}, {248, 0x02}}));
    // This call takes no address, so it depends on the request made just before. The text keeps
    // leading zeros and lists the high byte first.
    QCOMPARE(m->GetWidgetDataAct(rig.engine.get()), QString("01ff000a"));
}

// Offline, a read sends nothing and starts no transfer.
void TestSarnStatus::widgetOffline() {
    ModelSimRig<CSARN> rig(kModuleSarn, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    // The model is fetched while connected and used after the disconnect. The record is cleared
    // afterwards, so traffic from disconnecting does not count.
    rig.engine->Disconnect();
    rig.sim.clearRecord();
    QVERIFY(m->GetWidgetDataReady(rig.engine.get(), "1a2", "3") != 0);
    QVERIFY(rig.sim.requests().isEmpty());
}

// A failed read of the control register ends the exchange before any write.
void TestSarnStatus::widgetControlReadFails() {
    ModelSimRig<CSARN> rig(kModuleSarn, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CSARN* m = rig.model();
    rig.sim.clearRecord();
    // The fault is added after connecting, so it meets the control register read and not a read
    // made by the connection.
    rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01));
    QVERIFY(m->GetWidgetDataReady(rig.engine.get(), "1a2", "3") != 0);
    QVERIFY(Writes(rig.sim).isEmpty());
}

QTEST_GUILESS_MAIN(TestSarnStatus)

#include "test_sarn_status.moc"
