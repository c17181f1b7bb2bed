// TOVO-family status: the register image and the link-timing bytes decoded, the skew count,
// and against the simulated converter the checksum cycle and the FPGA widget window.
#include "tovo.h"
#include "tovo_family_rig.h"
#include "tovo_settings.h"

#include <QtTest>

#include <vector>

namespace {

// The image comes in by value, so a temporary from Image and a const array both reach Bytes as a
// modifiable local that lives through the decode.
TovoStatus Parse(QByteArray image) {
    return ParseTovoStatusRegisters(Bytes(image));
}

} // namespace

// QtTest runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the table for its namesake. The tests share no members; those that need an engine or a
// simulated converter build their own rig.
class TestTovoStatus : public QObject {
    Q_OBJECT

private slots:
    void aggregates();
    void links();
    void zeroImage();
    void unusedRegistersIgnored();
    void timingBytes();
    void skew_data();
    void skew();
    void nullImageChangesNothing();
    void checksumCycle_data();
    void checksumCycle();
    void checksumReadFailureKeepsWord();
    void widgetWrite();
    void widgetRead();
    void widgetControlReadFails();
};

void TestTovoStatus::aggregates() {
    const TovoStatus s = Parse(Image({{7, 47},
                                      {15, 0x52},
                                      {48, 0x9E},
                                      {49, 0xA9},
                                      {50, 0x53},
                                      {52, 0xA2},
                                      {53, 0xBE},
                                      {54, 0x45},
                                      {55, 0x6B},
                                      {56, 0x80}}));
    QCOMPARE(s.dieTemp, 47);
    // Register 15 is 0x52, so the block number comes from the low bits, and the 5 in the high
    // nibble must not leak into it.
    QCOMPARE(s.curCksmBlock, 2);
    // Register 48 is 0x9E, or 10 01 11 10 in bit pairs: 2, 1, 3 and 2 from the top, as in this and
    // the next three checks.
    QCOMPARE(s.in2SIInterp, 2);
    QCOMPARE(s.inBitDepth, 1);
    QCOMPARE(s.inSampStruct, 3);
    QCOMPARE(s.inScan, 2);
    // Register 49 0xA9: SQD, level B dual link, full range, quad link.
    QCOMPARE(s.in2SI, 2);
    QCOMPARE(s.in3GBMode, 2);
    QCOMPARE(s.inColorRange, 1);
    QCOMPARE(s.inSource, 1);
    // Register 50 splits by nibble: 0x53 gives rate code 5 and standard code 3.
    QCOMPARE(s.inFPS, 5);
    QCOMPARE(s.inVidStd, 3);
    // The high nibble of register 52 has one bit per output, the lowest for the first: 0xA is
    // 1010, which read upwards is 0, 1, 0, 1. The low nibble, 2, is the mapping.
    QCOMPARE(s.outTxEnabled, (std::array<int, 4>{0, 1, 0, 1}));
    QCOMPARE(s.outMapping, 2);
    QCOMPARE(s.outDAEnabled, 1);
    QCOMPARE(s.outTxRate, 3);
    QCOMPARE(s.outPhysLink, 3);
    QCOMPARE(s.outLevelLinkStream, 2);
    QCOMPARE(s.outVidStandard, 5);
    QCOMPARE(s.outColorRange, 1);
    QCOMPARE(s.outScanType, 2);
    QCOMPARE(s.outBitDepth, 2);
    QCOMPARE(s.outSampStr, 3);
    QCOMPARE(s.outFPS, 8);
}

// Input 3 from registers 74-78 and 90-92, output 4 from 108-111.
void TestTovoStatus::links() {
    // Inputs take five registers each from 64 and three timing bytes each from 84, and outputs
    // four each from 96. Index 2 therefore starts at 64 + 10 = 74 and 84 + 6 = 90, and output
    // index 3 at 96 + 12 = 108.
    const TovoStatus s = Parse(Image({{74, 0x85},
                                      {75, 0xD3},
                                      {76, 0x84},
                                      {78, 0x29},
                                      {90, 0x9C},
                                      {91, 0xFF},
                                      {92, 0xFF},
                                      {108, 0x53},
                                      {109, 0x0C},
                                      {110, 0x48},
                                      {111, 0x1A}}));
    const TovoInputLink& in = s.in[2];
    QCOMPARE(in.fps, 8);
    QCOMPARE(in.vidStandard, 5);
    // Register 75 is 0xD3, or 1 1 010 011 from the top: the 2SI flag, the lock, 3GB detection 2
    // and SDI mode 3.
    QCOMPARE(in.is2SI, 1);
    QCOMPARE(in.rxModeLock, 1);
    QCOMPARE(in.detect3GB, 2);
    QCOMPARE(in.sdiMode, 3);
    QCOMPARE(in.scan, 2);
    QCOMPARE(in.bitRate, 4);
    QCOMPARE(in.bitDepth, 2);
    QCOMPARE(in.colorRange, 1);
    QCOMPARE(in.sampStruct, 1);
    // The bytes 9C FF FF, low byte first, form 0xFFFF9C, which is 100 short of 0x1000000 and so
    // reads as -100.
    QCOMPARE(TovoSkewCount(in), -100);
    const TovoOutputLink& out = s.out[3];
    QCOMPARE(out.fps, 5);
    QCOMPARE(out.vidStandard, 3);
    // Register 109 is 0x0C: bit 3 is the level B flag and the bits below it, 100, are mode 4.
    QCOMPARE(out.levelB, 1);
    QCOMPARE(out.sdiMode, 4);
    QCOMPARE(out.scan, 1);
    QCOMPARE(out.bitRate, 8);
    QCOMPARE(out.bitDepth, 1);
    QCOMPARE(out.colorRange, 1);
    QCOMPARE(out.sampStruct, 2);
    // The other inputs must stay at zero; a wrong stride between the register groups would put
    // input 3's values into one of them.
    for (int n : {0, 1, 3}) {
        QCOMPARE(s.in[n].fps + s.in[n].rxModeLock + TovoSkewCount(s.in[n]), 0);
    }
}

void TestTovoStatus::zeroImage() {
    const TovoStatus s = Parse(Image({}));
    QCOMPARE(s.dieTemp, 0);
    QCOMPARE(s.curCksmBlock, 0);
    QCOMPARE(s.inSource, 0);
    QCOMPARE(s.outTxEnabled, (std::array<int, 4>{}));
    QCOMPARE(s.outTxRate, 0);
    QCOMPARE(s.out[0].scan + s.out[0].sampStruct + s.out[0].bitDepth, 0);
}

void TestTovoStatus::unusedRegistersIgnored() {
    // Every register starts at 0xFF and those the decoder may use are then cleared, so a decoder
    // that picked up bits from another register would differ from the all-zero image.
    QByteArray image(256, char(0xFF));
    for (int r : {7, 15, 48, 49, 50, 51, 52, 53, 54, 55, 56})
        image[r] = 0;
    // This range spans the per-link registers: inputs 64 to 83, timing 84 to 95, outputs 96 to
    // 111.
    for (int r = 64; r < 112; ++r)
        image[r] = 0;
    const TovoStatus s = Parse(image);
    const TovoStatus zero = Parse(Image({}));
    // Comparing the object bytes covers fields without naming them, including ones added later. It
    // relies on TovoStatus staying a plain value type whose bytes are its values.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s), sizeof s),
             QByteArray(reinterpret_cast<const char*>(&zero), sizeof zero));
}

void TestTovoStatus::timingBytes() {
    OfflineRig rig;
    CTOVO m(*rig.engine, 0, 0);
    // Register 84 is also input 1's low timing byte. The 0x55 here must give way to the 1 from the
    // separate timing read, while the rate and standard from register 64 must survive that second
    // step.
    QByteArray image = Image({{64, 0x53}, {84, 0x55}});
    const TovoStatus decoded = m.ParseHardwareStatusRegisters(Bytes(image));
    const unsigned char timing[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const TovoStatus s = m.ParseTimingStatusRegisters(timing, decoded);
    QCOMPARE(int(s.GetSDIIn1AlignLSB()), 1);
    QCOMPARE(int(s.GetSDIIn1AlignMidSB()), 2);
    QCOMPARE(int(s.GetSDIIn1AlignMSB()), 3);
    QCOMPARE(int(s.GetSDIIn2AlignLSB()), 4);
    // Three bytes per input, low first: the middle byte of input 3 is at index 2 * 3 + 1 = 7,
    // which holds 8.
    QCOMPARE(int(s.GetSDIIn3AlignMidSB()), 8);
    QCOMPARE(int(s.GetSDIIn4AlignMSB()), 12);
    QCOMPARE(s.GetSDIIn1Fps(), 5);
    QCOMPARE(s.GetSDIIn1VidStandard(), 3);
}

void TestTovoStatus::skew_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("mid");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("count");
    QTest::newRow("16") << 0x10 << 0x00 << 0x00 << 16;
    QTest::newRow("-1") << 0xFF << 0xFF << 0xFF << -1;
    QTest::newRow("-100") << 0x9C << 0xFF << 0xFF << -100;
    // Bit 23 is the sign: 0x800000 less 0x1000000 is -8388608, and 0x7FFFFF in the next row is the
    // largest positive count.
    QTest::newRow("lowest") << 0x00 << 0x00 << 0x80 << -8388608;
    QTest::newRow("highest") << 0xFF << 0xFF << 0x7F << 8388607;
}

void TestTovoStatus::skew() {
    QFETCH(int, low);
    QFETCH(int, mid);
    QFETCH(int, high);
    QFETCH(int, count);
    TovoInputLink link;
    link.alignLSB = static_cast<unsigned char>(low);
    link.alignMidSB = static_cast<unsigned char>(mid);
    link.alignMSB = static_cast<unsigned char>(high);
    QCOMPARE(int(TovoSkewCount(link)), count);
}

void TestTovoStatus::nullImageChangesNothing() {
    OfflineRig rig;
    CTOVO m(*rig.engine, 0, 0);
    const QByteArray image = Image({{7, 40}, {49, 0xA9}});
    // With no image the status passed in comes back as it was, so the values decoded from the
    // earlier image must still be there.
    const TovoStatus s = m.ParseHardwareStatusRegisters(nullptr, Parse(image));
    QCOMPARE(s.GetDieTemp(), 40);
    QCOMPARE(s.GetStatInSource(), 1);
}

// The cycle reads the words of the block shown (0 to 2) while register 15 reads non-zero, then
// selects the next block; a block above 2 is skipped.
void TestTovoStatus::checksumCycle_data() {
    QTest::addColumn<int>("block");
    QTest::addColumn<QVector<int>>("reads");
    QTest::addColumn<int>("next");
    // Six words, each preceded by a read of register 15: word k is at 16 + 4k, so the last is at
    // 36.
    QTest::newRow("block 1") << 1 << QVector<int>{15, 16, 15, 20, 15, 24, 15, 28, 15, 32, 15, 36}
                             << 2;
    // Block 2 is the last, so the selection wraps to 0.
    QTest::newRow("block 2") << 2 << QVector<int>{15, 16, 15, 20, 15, 24, 15, 28, 15, 32, 15, 36}
                             << 0;
    // An out-of-range block costs no reads, but 0 is still written, which brings the cycle back
    // into range.
    QTest::newRow("block 5") << 5 << QVector<int>{} << 0;
}

void TestTovoStatus::checksumCycle() {
    QFETCH(int, block);
    QFETCH(QVector<int>, reads);
    QFETCH(int, next);
    ModelSimRig<CTOVO> rig(kModuleTovo, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVO* m = rig.model();
    QVERIFY(m);
    // The cycle polls register 15 in the simulator, not in the decoded image, so it must be
    // non-zero here for the words to be read.
    rig.sim.setRegisters(kSpi, 0, 15, QByteArray(1, char(block)));
    // Register 24 holds word 2 (16 + 4 * 2), low byte first: E9 F8 7E BC becomes 0xBC7EF8E9.
    rig.sim.setRegisters(kSpi, 0, 24, QByteArray::fromHex("E9F87EBC"));
    QByteArray image = Image({{15, 0x50 | block}});
    const TovoStatus s = m->ParseHardwareStatusRegisters(Bytes(image));
    // Drops the traffic recorded so far, since the full lists of reads and writes are compared
    // below.
    rig.sim.clearRecord();
    const TovoChecksumRound round = RunTovoChecksumCycle(*m, rig.engine.get(), s.curCksmBlock);
    QCOMPARE(Reads(rig.sim), reads);
    QCOMPARE(Writes(rig.sim), (QVector<QPair<int, int>>{{15, next}}));
    QCOMPARE(int(round.next), next);
    if (!reads.isEmpty()) {
        QVERIFY(round.read[2]);
        QCOMPARE(round.words[2], quint32(0xBC7EF8E9));
    } else {
        QCOMPARE(round.read, (std::array<bool, 6>{}));
    }
}

// A word whose read fails is not reported read; neither is one while register 15 reads 0.
void TestTovoStatus::checksumReadFailureKeepsWord() {
    ModelSimRig<CTOVO> rig(kModuleTovo, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVO* m = rig.model();
    rig.sim.setRegisters(kSpi, 0, 15, QByteArray(1, char(1)));
    QByteArray image = Image({{15, 1}});
    const TovoStatus s = m->ParseHardwareStatusRegisters(Bytes(image));
    rig.sim.clearRecord();
    // The ready read of word 0 fails: word 0 is not read.
    rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01));
    TovoChecksumRound round = RunTovoChecksumCycle(*m, rig.engine.get(), s.curCksmBlock);
    QVERIFY(!round.read[0]);
    // The fault costs one word, not the round: the cycle goes on to word 1.
    QVERIFY(round.read[1]);
    QVERIFY(!Reads(rig.sim).contains(16));

    // The first round ended by writing the next block to register 15, so it is set to 0 again. The
    // block passed in is still 1, a valid one, which leaves the ready check as the reason nothing
    // is read.
    rig.sim.setRegisters(kSpi, 0, 15, QByteArray(1, char(0)));
    round = RunTovoChecksumCycle(*m, rig.engine.get(), s.curCksmBlock);
    QCOMPARE(round.read, (std::array<bool, 6>{}));
}

// Widget 1A, register 5, data 1234: the number, the register, the data, then the control byte
// as read with bit 0 set.
void TestTovoStatus::widgetWrite() {
    ModelSimRig<CTOVO> rig(kModuleTovo, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVO* m = rig.model();
    // 0x86 has bit 0 clear and others set, so the final 0x87 shows that the other bits are carried
    // over.
    rig.sim.setRegisters(kSpi, 0, 248, QByteArray(1, char(0x86)));
    rig.sim.clearRecord();
    QCOMPARE(m->WriteWidgetData(rig.engine.get(), "1A", "5", "1234"), 0);
    // Text is parsed as hex and split low byte first: 1A fills 250 and 251, and 1234 goes out as
    // 34 12 00 00. The control byte comes last, once the number, register and data are in place.
    QCOMPARE(Writes(rig.sim), (QVector<QPair<int, int>>{{250, 0x1A},
                                                        {251, 0x00},
                                                        {249, 0x05},
                                                        {252, 0x34},
                                                        {253, 0x12},
                                                        {254, 0x00},
                                                        {255, 0x00},
                                                        {248, 0x87}}));
}

void TestTovoStatus::widgetRead() {
    ModelSimRig<CTOVO> rig(kModuleTovo, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVO* m = rig.model();
    rig.sim.setRegisters(kSpi, 0, 248, QByteArray::fromHex("01"));
    rig.sim.setRegisters(kSpi, 0, 252, QByteArray::fromHex("0A00FF12"));
    rig.sim.clearRecord();
    // G is not a hex digit, and the register goes out as 0. For a read, bit 0 of the control byte
    // is cleared, so 0x01 is written back as 0x00. This selection comes before GetWidgetDataAct
    // fetches the data.
    QCOMPARE(m->GetWidgetDataReady(rig.engine.get(), "", "G"), 0);
    QCOMPARE(Writes(rig.sim),
             (QVector<QPair<int, int>>{{250, 0x00}, {251, 0x00}, {249, 0x00}, {248, 0x00}}));
    // Registers 252 to 255 hold 0A 00 FF 12, low byte first, shown as eight lower-case digits with
    // the leading zeros of each byte kept.
    QCOMPARE(m->GetWidgetDataAct(rig.engine.get()), QString("12ff000a"));
}

// A control byte that could not be read is never written back.
void TestTovoStatus::widgetControlReadFails() {
    ModelSimRig<CTOVO> rig(kModuleTovo, TovoBlock("00", "00", "00", "00"));
    QCOMPARE(rig.connect(), 0);
    CTOVO* m = rig.model();
    rig.sim.clearRecord();
    rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01));
    QVERIFY(m->WriteWidgetData(rig.engine.get(), "1A", "5", "1234") != 0);
    // No write at all, not even of the number or data, means the control byte is read before the
    // first write goes out.
    QVERIFY(Writes(rig.sim).isEmpty());
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTovoStatus)

#include "test_tovo_status.moc"
