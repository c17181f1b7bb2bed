// Checks of the panels whose model sits behind the FPGA-alive gate and which reach the FPGA's
// registers directly (the 12G family, the TOVO family): the gate through the panel, the
// one-byte register writes of the record, the widget window, and the test class that runs the
// gate's checks for a panel.
#pragma once

#include "fpga_alive_gate.h"
#include "fpga_gate_panel.h"
#include "panel_rig.h"
#include "panel_test.h"

namespace panel_rig {

// The one-byte register writes since the record was cleared, as "FA=1A FB=00 ...".
inline QString RegisterPokes(const SimConverter& sim) {
    QStringList items;
    for (const QByteArray& r : sim.requests()) {
        if (quint8(r.at(0)) == kPoke && quint8(r.at(9)) == 1) {
            const quint32 address = (quint32(quint8(r.at(5))) << 24) |
                                    (quint32(quint8(r.at(6))) << 16) |
                                    (quint32(quint8(r.at(7))) << 8) | quint8(r.at(8));
            items << QString("%1=%2")
                         .arg(address, 2, 16, QChar('0'))
                         .arg(quint8(r.at(10)), 2, 16, QChar('0'))
                         .toUpper();
        }
    }
    return items.join(' ');
}

// What the gate check shows and chooses: the live registers (register 0 is the probe's
// answer), a label they fill and its text, a combo, the item chosen and the block it writes.
struct FpgaGateCase {
    QByteArray liveRegisters;
    const char* label;
    const char* liveText;
    const char* combo;
    int item;
    QString block;
};

// The case's live registers with the FPGA answering that it is not up, set on the converter.
inline QByteArray SetFpgaNotUp(Rig& rig, const FpgaGateCase& c) {
    QByteArray registers = c.liveRegisters;
    registers[0] = char(kFpgaNotUpAnswer);
    rig.SetRegisters(registers);
    return registers;
}

// An FPGA that answers 0xFF gets no block and its status is not read; a choice then is
// reported, not taken for written, and the combo shows the module's value again. With
// probeFails the probes of the next refresh fail: that counts as not up. Once the FPGA
// answers, the status is read and the next change is written.
inline void CheckFpgaNotUp(const PanelUnderTest& panel, const FpgaGateCase& c, bool probeFails) {
    Rig rig(panel);
    QByteArray registers = SetFpgaNotUp(rig, c);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    // The probes are the test's own: a status poll's probe meanwhile would take a refusal
    // meant for a refresh, or find the FPGA up before the refresh that is to find it.
    w.StopStatusTimer();
    Settle(&w);
    // The model's copy as the link published it last.
    const auto gated = [&w] { return dynamic_cast<const FpgaGatedModel*>(w.ConfigBlock()); };
    QVERIFY(gated() != nullptr);
    auto* label = rig.Find<QLabel>(c.label);
    auto* combo = rig.Find<QComboBox>(c.combo);
    QVERIFY(!gated()->Gate().getFpgaAlive());
    QCOMPARE(label->text(), QString("??"));
    const int before = combo->currentIndex();
    const QByteArray block = rig.sim.configBlock(0, 0);
    rig.sim.clearRecord();
    Choose(combo, c.item);
    QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    QCOMPARE(rig.sim.configBlock(0, 0), block);
    QCOMPARE(rig.Status(), FpgaNotUpText());
    QCOMPARE(combo->currentIndex(), before);

    registers[0] = char(0x00);
    rig.SetRegisters(registers);
    if (probeFails) {
        // The probes of the block read and of the status read fail: not up, nothing read.
        rig.RefuseNextReads(2);
        Refresh(w);
        QVERIFY(!gated()->Gate().getFpgaAlive());
        QCOMPARE(label->text(), QString("??"));
    }
    Refresh(w);
    QVERIFY(gated()->Gate().getFpgaAlive());
    QCOMPARE(label->text(), QString(c.liveText));
    Choose(combo, c.item);
    QCOMPARE(rig.sim.configBlock(0, 0), Bytes(c.block));
}

// The first refresh after a connection lifts the FPGA check and probes at once: the FPGA is
// alive before the user's first edit, which is written once and shown, and the status is read.
inline void CheckReleaseProbesAtOnce(const PanelUnderTest& panel, const FpgaGateCase& c) {
    Rig rig(panel);
    rig.SetRegisters(c.liveRegisters);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    const auto* gated = dynamic_cast<const FpgaGatedModel*>(w.ConfigBlock());
    QVERIFY(gated != nullptr);
    QVERIFY(gated->Gate().getFpgaAlive());
    QCOMPARE(rig.Find<QLabel>(c.label)->text(), QString(c.liveText));
    auto* combo = rig.Find<QComboBox>(c.combo);
    rig.sim.clearRecord();
    Choose(combo, c.item);
    QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
    QCOMPARE(rig.sim.configBlock(0, 0), Bytes(c.block));
    QCOMPARE(combo->currentIndex(), c.item);
}

// The 32-register status reads since the record was cleared.
inline int StatusBlockReads(const SimConverter& sim) {
    int reads = 0;
    for (const QByteArray& r : sim.requests())
        if (r.size() > 9 && quint8(r.at(0)) == kPeek && quint8(r.at(9)) == 32)
            ++reads;
    return reads;
}

// One status poll as the status timer makes it, ended.
inline void PollOnce(MainWindow& w) {
    w.StatusTimer();
    Settle(&w);
}

// The FPGA-alive probe travels with the status poll, on the link. While the FPGA answers 0xFF
// a poll sends the one-byte probe and no status read, and the status stays unknown; once it
// answers (0x5A: neither the not-up answer nor the simulator's default) the same poll reads
// the status and shows it, and the polls after it probe no more. At a firmware update's end
// the check is lifted without a probe: the change made next probes first, on the link, and
// is written. None of it asks the engine for anything on the window's thread.
inline void CheckFpgaProbeOnTheLink(const PanelUnderTest& panel, const FpgaGateCase& c) {
    Rig rig(panel);
    QByteArray registers = SetFpgaNotUp(rig, c);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    w.StopStatusTimer();
    Settle(&w);
    // The model's copy as the link published it last.
    const auto gated = [&w] { return dynamic_cast<const FpgaGatedModel*>(w.ConfigBlock()); };
    QVERIFY(gated() != nullptr);
    auto* label = rig.Find<QLabel>(c.label);
    const unsigned int guiExchanges = LinkOf(w).GuiThreadExchanges();

    rig.sim.clearRecord();
    PollOnce(w);
    QCOMPARE(OneByteReads(rig.sim), 1);
    QCOMPARE(StatusBlockReads(rig.sim), 0);
    QCOMPARE(gated()->Gate().State(), FpgaGateState::kProbing);
    QCOMPARE(label->text(), QString("??"));

    registers[0] = char(0x5A);
    rig.SetRegisters(registers);
    rig.sim.clearRecord();
    PollOnce(w);
    QCOMPARE(OneByteReads(rig.sim), 1);
    QVERIFY(StatusBlockReads(rig.sim) > 0);
    QCOMPARE(gated()->Gate().State(), FpgaGateState::kAlive);
    QCOMPARE(label->text(), QString(c.liveText));
    rig.sim.clearRecord();
    PollOnce(w);
    QCOMPARE(OneByteReads(rig.sim), 0);
    QVERIFY(StatusBlockReads(rig.sim) > 0);

    QVERIFY(rig.template ChangeModel<FpgaGatedModel>(
        [](FpgaGatedModel& model) { model.setSuspendFpgaCheck(true); }));
    rig.sim.clearRecord();
    QVERIFY(ReleaseFpgaCheckWhenIdle(w));
    QTRY_COMPARE(gated()->Gate().State(), FpgaGateState::kProbing);
    // The release itself sends nothing: the next read or write probes.
    QCOMPARE(OneByteReads(rig.sim), 0);
    Choose(rig.Find<QComboBox>(c.combo), c.item);
    QCOMPARE(rig.sim.configBlock(0, 0), Bytes(c.block));
    QCOMPARE(OneByteReads(rig.sim), 1);
    QCOMPARE(rig.Codes().mid(0, 1), QVector<quint8>{kWriteBlock});
    QCOMPARE(quint8(rig.sim.requests().at(0).at(0)), kPeek);
    QCOMPARE(gated()->Gate().State(), FpgaGateState::kAlive);
    QCOMPARE(LinkOf(w).GuiThreadExchanges(), guiExchanges);
}

// The widget window: the widget number, register and data typed; the one-byte writes the
// Write button sends; the four data registers from 0xFC and the text a read shows.
struct WidgetWindowCase {
    const char* number;
    const char* reg;
    const char* data;
    const char* pokes;
    const char* registers;
    const char* shown;
};

// A write sends the number, the register, the data and the control byte; a read request, once
// it has reached the module, starts the 100 ms timer (readTimer) whose time-out fetches the
// data into the read label.
template <class Ui>
inline void CheckWidgetWindow(Rig& rig, const Ui& ui, QTimer* readTimer,
                              const WidgetWindowCase& c) {
    // The registers written are the widget window's alone: a developer's status poll of the TOVO
    // family, due on a slow machine, writes the checksum block's number among them.
    rig.StopTimedReads();
    ui.mWidNumLineEdit->setText(c.number);
    ui.mWidRegLineEdit->setText(c.reg);
    ui.mWriteWidDataLineEdit->setText(c.data);
    rig.sim.clearRecord();
    ui.mWriteWidDataButton->click();
    Settle(rig.window.get());
    QCOMPARE(RegisterPokes(rig.sim), QString(c.pokes));

    rig.sim.setRegisters(kInterfaceSPIControl, 0, 0xFC, Bytes(c.registers));
    rig.sim.clearRecord();
    ui.mReadWidDataButton->click();
    Settle(rig.window.get());
    QVERIFY(readTimer->isActive());
    QCOMPARE(readTimer->interval(), 100);
    QVERIFY(ui.mReadWidDataLabel->text() != QString(c.shown)); // not before the time-out
    FirePanelTimer(readTimer);
    Settle(rig.window.get());
    QCOMPARE(ui.mReadWidDataLabel->text(), QString(c.shown));
}

// A failed read of the widget window's control register ends the exchange: no register is
// written, and the status line says so.
inline void CheckWidgetControlReadFails(Rig& rig, QAbstractButton* write) {
    rig.sim.clearRecord();
    rig.RefuseNextReads();
    write->click();
    Settle(rig.window.get());
    QCOMPARE(RegisterPokes(rig.sim), QString());
    QVERIFY(rig.Status().startsWith("The FPGA widget registers could not be reached"));
}

// The tests every panel behind the FPGA-alive gate passes besides every panel's: the gate
// through the panel, on the case the model's test gives.
class FpgaPanelTest : public PanelTest {
    Q_OBJECT
public:
    FpgaPanelTest(PanelUnderTest panel, FpgaGateCase gate)
        : PanelTest(std::move(panel))
        , mGate(std::move(gate)) {}

protected:
    // The live registers, a label they fill, a combo and the block it writes.
    const FpgaGateCase mGate;

private slots:
    // An FPGA that answers 0xFF gets no block and its status is not read; a choice then is
    // reported, not taken for written; a probe that fails counts as not up and is tried again;
    // once the FPGA answers, the status is read and the next change is written.
    void fpgaNotUp_data() {
        QTest::addColumn<bool>("probeFails");
        QTest::newRow("answers 0xFF") << false;
        QTest::newRow("probe fails") << true;
    }
    void fpgaNotUp() {
        QFETCH(bool, probeFails);
        CheckFpgaNotUp(mPanel, mGate, probeFails);
    }

    // The probe travels with the status poll, on the link, and a change after the check is
    // lifted probes first where it goes; the window's thread waits on none of it.
    void fpgaProbeOnTheLink() { CheckFpgaProbeOnTheLink(mPanel, mGate); }
};

} // namespace panel_rig
