// The LUT slots on a simulated KAVELO: a slot written block by block after its erase and
// committed by the handshake, read back, its name read from the image header; failures end a
// transfer where they happen.
#include "cmd_engine.h"
#include "kavelo.h"
#include "kavelo_flash_sim.h"
#include "lut_if.h"
#include "lut_image.h"
#include "lut_slots.h"
#include "model_rig.h"
#include "module_ids.h"
#include "protocol_codes.h"

#include <QtTest>

namespace {

constexpr quint8 kSpi = kInterfaceSPIControl;

quint32 Get32(const QByteArray& request, int at) {
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(request.at(at + i));
    return value;
}

// An image whose bytes count up, so every block differs.
QByteArray CountingImage() {
    QByteArray image(kLutImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7 + i / 256);
    return image;
}

// The KAVELO simulator with its erase and commit reactions.
struct KaveloSim {
    KaveloSim() { rig.sim.modify(AddKaveloFlashReactions); }
    ModelSimRig<CKavelo> rig{kModuleKavelo, QString(64, '0')};
};

} // namespace

class TestLutSlots : public QObject {
    Q_OBJECT

private slots:
    void writeEraseThenBlocks();
    void failedBlockStopsTheWrite();
    void wrongSizedImageTouchesNoFlash();
    void commitHandshake_data();
    void commitHandshake();
    void readBack();
    void failedReadFailsTheRead();
    void names_data();
    void names();
    void toolTipShowsTheNameAsText();
    void readDialog_data();
    void readDialog();
    void readPath_data();
    void readPath();
};

// Slot 2: 0x81 to 0xB0100, then 1024 writes of 32 bytes from 0x70000, the last at 0x77FE0;
// progress by whole percent after blocks 0, 9, 10 and 1023 is 0, 0, 1 and 100.
void TestLutSlots::writeEraseThenBlocks() {
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    k.rig.sim.setRegisters(kSpi, 0, 0x70000, QByteArray(kLutSlotSpan, '\x55'));
    k.rig.sim.clearRecord();
    EngineLutFlash flash(*k.rig.engine);
    QVector<int> percent;
    const QByteArray image = CountingImage();
    QCOMPARE(WriteLutSlot(flash, 2, image, [&](double f) { percent << int(f * 100); }), 0);

    QCOMPARE(k.rig.sim.registers(kSpi, 0, 0x70000, kLutImageSize), image);
    QCOMPARE(percent.size(), kLutBlocks);
    QCOMPARE((QVector<int>{percent[0], percent[9], percent[10], percent[1023]}),
             (QVector<int>{0, 0, 1, 100}));
    const QVector<QByteArray> requests = k.rig.sim.requests();
    QCOMPARE(requests.size(), 1 + kLutBlocks);
    QCOMPARE(Get32(requests[0], 5), 0xB0100u);
    QCOMPARE(int(static_cast<unsigned char>(requests[0].at(10))), int(kLutEraseCommand));
    QCOMPARE(Get32(requests[1], 5), 0x70000u);
    QCOMPARE(Get32(requests.last(), 5), 0x77FE0u);
    QCOMPARE(int(static_cast<unsigned char>(requests.last().at(9))), kLutBlockSize);
}

// A refused block ends the write with the engine's result: the blocks before it are in the
// slot, progress stopped at 9 %, and no commit follows (the caller commits only on success).
void TestLutSlots::failedBlockStopsTheWrite() {
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    SimFault fault;
    fault.kind = SimFaultKind::Status;
    fault.command = kWriteDeviceDataImmediateCmd;
    fault.value = 0x01;
    fault.after = 1 + 100; // the erase and blocks 0 to 99
    k.rig.sim.addFault(fault);
    EngineLutFlash flash(*k.rig.engine);
    int last = -1;
    const QByteArray image = CountingImage();
    const int result = WriteLutSlot(flash, 0, image, [&](double f) { last = int(f * 100); });
    QVERIFY(result < 0);
    QCOMPARE(last, 9);
    QCOMPARE(k.rig.sim.registers(kSpi, 0, 0x60000, 3200), image.left(3200));
    QCOMPARE(k.rig.sim.registers(kSpi, 0, 0x60000 + 3200, 32), QByteArray(32, '\xFF'));
}

void TestLutSlots::wrongSizedImageTouchesNoFlash() {
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    k.rig.sim.clearRecord();
    EngineLutFlash flash(*k.rig.engine);
    QCOMPARE(WriteLutSlot(flash, 1, QByteArray(kLutImageSize - 1, '\0'), {}),
             int(kLutSlotBadImage));
    QVERIFY(k.rig.sim.requests().isEmpty());
}

// The pulse goes out once, only after bits 2 and 0 read 1, and the handshake ends when bit 4
// does; a converter that never gets ready is given up on, at once when the program ends.
void TestLutSlots::commitHandshake_data() {
    QTest::addColumn<QByteArray>("register25");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<int>("endAfter"); // the link is abandoned after this many pauses (-1: never)
    QTest::addColumn<int>("pauses");
    QTest::newRow("ready") << QByteArray("\x05", 1) << 0 << 1 << -1 << 0;
    QTest::newRow("ready with other bits") << QByteArray("\x47", 1) << 0 << 1 << -1 << 0;
    QTest::newRow("bit 0 only") << QByteArray("\x01", 1) << int(kLutSlotNoCommit) << 0 << -1 << 20;
    QTest::newRow("never ready") << QByteArray("\x00", 1) << int(kLutSlotNoCommit) << 0 << -1 << 20;
    // The program ends meanwhile: the wait gives up at once, not after all its reads.
    QTest::newRow("link abandoned while waiting")
        << QByteArray("\x00", 1) << int(kLutSlotNoCommit) << 0 << 3 << 3;
}

void TestLutSlots::commitHandshake() {
    QFETCH(QByteArray, register25);
    QFETCH(int, result);
    QFETCH(int, pulses);
    QFETCH(int, endAfter);
    QFETCH(int, pauses);
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    k.rig.sim.setRegisters(kSpi, 0, kLutCommitRegister, register25);
    k.rig.sim.clearRecord();
    EngineLutFlash flash(*k.rig.engine);
    int paused = 0;
    QCOMPARE(CommitLutSlot(
                 flash,
                 [&](int) {
                     if (++paused == endAfter)
                         k.rig.engine->AbandonLink();
                 },
                 20),
             result);

    QVector<int> written;
    for (const QByteArray& request : k.rig.sim.requests())
        if (static_cast<unsigned char>(request.at(0)) == kWriteDeviceDataImmediateCmd)
            written << static_cast<unsigned char>(request.at(10));
    QCOMPARE(written.size(), 2 * pulses);
    if (pulses) {
        QCOMPARE(written, (QVector<int>{0x80, 0x00}));
        QVERIFY(k.rig.sim.registers(kSpi, 0, kLutCommitRegister, 1).at(0) & kLutCommitDone);
    } else {
        QCOMPARE(paused, pauses);
    }
}

void TestLutSlots::readBack() {
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    const QByteArray image = CountingImage();
    k.rig.sim.setRegisters(kSpi, 0, LutSlotBase(3), image);
    EngineLutFlash flash(*k.rig.engine);
    QByteArray read;
    int calls = 0;
    QCOMPARE(ReadLutSlot(flash, 3, read, [&](double) { ++calls; }), 0);
    QCOMPARE(read, image);
    QCOMPARE(calls, kLutBlocks);
}

// A block that cannot be read fails the whole read, with no partial image.
void TestLutSlots::failedReadFailsTheRead() {
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    SimFault fault;
    fault.kind = SimFaultKind::Status;
    fault.command = kReadDeviceDataImmediateCmd;
    fault.value = 0x01;
    fault.after = 500;
    k.rig.sim.addFault(fault);
    EngineLutFlash flash(*k.rig.engine);
    QByteArray read;
    QVERIFY(ReadLutSlot(flash, 0, read, {}) < 0);
    QVERIFY(read.isEmpty());
}

// Names from the image header: format suffix, length, a zero byte, an erased slot.
void TestLutSlots::names_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::newRow("cube") << LutImageHeader(0x01, "Sunset") << "Sunset.cube";
    QTest::newRow("3D from a .txt") << LutImageHeader(0x06, "look") << "look.txt";
    QTest::newRow("1D .lut") << LutImageHeader(0x35, "curve") << "curve.lut";
    QTest::newRow("no name") << LutImageHeader(0x01, QString()) << ".cube";
    QTest::newRow("40 bytes") << LutImageHeader(0x03, QString(40, 'n'))
                              << QString(40, 'n') + ".3dl";
    QTest::newRow("zero byte ends it") << QByteArray::fromHex("0105616200636400") << "ab.cube";
    QTest::newRow("erased") << QByteArray(8, '\xFF') << QString();
    QTest::newRow("format 4") << QByteArray::fromHex("0803414243") << QString();
}

void TestLutSlots::names() {
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    KaveloSim k;
    QCOMPARE(k.rig.connect(), 0);
    k.rig.sim.setRegisters(kSpi, 0, LutSlotBase(1), header.left(300));
    EngineLutFlash flash(*k.rig.engine);
    QCOMPARE(ReadLutName(flash, 1), name);
}

// A name from flash is the converter's text, not markup.
void TestLutSlots::toolTipShowsTheNameAsText() {
    const QString tip = LutNameToolTip("<b>Grade</b> & \"look\"");
    QVERIFY(tip.contains("&lt;b&gt;Grade&lt;/b&gt; &amp; &quot;look&quot;</p>"));
    QVERIFY(!tip.contains("<b>"));
    QVERIFY(tip.startsWith("<!DOCTYPE HTML"));
}

// The read dialog proposes the slot's name in its folder and picks the filter of its suffix;
// a name with folder parts proposes no path outside the folder.
void TestLutSlots::readDialog_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<QString>("selected");
    QTest::newRow("1D txt") << 1 << "Film.txt"
                            << "/luts/Film"
                            << "TXT (*.txt)";
    QTest::newRow("no name") << 1 << ""
                             << "/luts"
                             << "Any (*.*)";
    QTest::newRow("3D from a .txt") << 0 << "look.txt"
                                    << "/luts/look"
                                    << "Any (*.*)";
    QTest::newRow("3D 3dl") << 2 << "a.b.3dl"
                            << "/luts/a.b"
                            << "3DL (*.3dl)";
    QTest::newRow("upper-case suffix") << 2 << "a.CUBE"
                                       << "/luts/a"
                                       << "Any (*.*)";
    QTest::newRow("folder parts") << 0 << "../../etc/x.cube"
                                  << "/luts/x"
                                  << "CUBE (*.cube)";
    QTest::newRow("only dots") << 3 << "...lut"
                               << "/luts"
                               << "LUT (*.lut)";
}

void TestLutSlots::readDialog() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, proposal);
    QFETCH(QString, selected);
    const LutReadDialog dialog = LutReadDialogFor(slot, "/luts", name);
    QCOMPARE(dialog.proposal, proposal);
    QCOMPARE(dialog.selectedFilter, selected);
    QVERIFY(dialog.filters.contains(selected));
}

// The file a read goes to: the chosen filter's suffix is added to a name that ends in no LUT
// suffix, and a LUT suffix the user typed stays as typed.
void TestLutSlots::readPath_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::newRow("proposal, CUBE") << "/luts/Sunset"
                                    << "CUBE (*.cube)"
                                    << "/luts/Sunset.cube";
    QTest::newRow("proposal, 3DL") << "/luts/Sunset"
                                   << "3DL (*.3dl)"
                                   << "/luts/Sunset.3dl";
    QTest::newRow("proposal, TXT") << "/luts/Film"
                                   << "TXT (*.txt)"
                                   << "/luts/Film.txt";
    QTest::newRow("dotted proposal") << "/luts/Film v1.2"
                                     << "TXT (*.txt)"
                                     << "/luts/Film v1.2.txt";
    QTest::newRow("dotted folder") << "/luts.d/grade"
                                   << "LUT (*.lut)"
                                   << "/luts.d/grade.lut";
    QTest::newRow("trailing dot") << "/luts/grade."
                                  << "CUBE (*.cube)"
                                  << "/luts/grade.cube";
    QTest::newRow("any file") << "/luts/grade"
                              << "Any (*.*)"
                              << "/luts/grade";
    QTest::newRow("typed suffix") << "/luts/grade.lut"
                                  << "CUBE (*.cube)"
                                  << "/luts/grade.lut";
    QTest::newRow("typed in capitals") << "/luts/grade.CUBE"
                                       << "3DL (*.3dl)"
                                       << "/luts/grade.CUBE";
}

void TestLutSlots::readPath() {
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QCOMPARE(LutReadPath(chosen, filter), path);
}

QTEST_MAIN(TestLutSlots)

#include "test_lut_slots.moc"
