// Checks of the panels whose model sits behind the FPGA-alive gate and which reach the FPGA's
// registers directly (the 12G family, the TOVO family): the gate through the panel, and the
// one-byte register writes of the record.
#pragma once

#include "fpga_alive_gate.h"
#include "panel_rig.h"

namespace panel_rig {

constexpr quint8 kPoke = 0x9D;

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

// An FPGA that answers 0xFF gets no block and its status is not read; a choice then is
// reported, not taken for written, and the combo shows the module's value again. With
// probeFails the probes of the next refresh fail: that counts as not up. Once the FPGA
// answers, the status is read and the next change is written.
inline void CheckFpgaNotUp(const PanelUnderTest& panel, const FpgaGateCase& c, bool probeFails) {
    Rig rig(panel);
    QByteArray registers = c.liveRegisters;
    registers[0] = char(kFpgaNotUpAnswer);
    rig.SetRegisters(registers);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    auto* model = dynamic_cast<FpgaGatedModel*>(w.ConfigBlock());
    QVERIFY(model != nullptr);
    auto* label = rig.Find<QLabel>(c.label);
    auto* combo = rig.Find<QComboBox>(c.combo);
    QVERIFY(!model->Gate().getFpgaAlive());
    QCOMPARE(label->text(), QString("??"));
    const int before = combo->currentIndex();
    rig.sim.clearRecord();
    Choose(combo, c.item);
    QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
    QCOMPARE(rig.Status(), FpgaNotUpText());
    QCOMPARE(combo->currentIndex(), before);

    registers[0] = char(0x00);
    rig.SetRegisters(registers);
    if (probeFails) {
        // The probes of the block read and of the status read fail: not up, nothing read.
        rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
        rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
        Refresh(w);
        QVERIFY(!model->Gate().getFpgaAlive());
        QCOMPARE(label->text(), QString("??"));
    }
    Refresh(w);
    QVERIFY(model->Gate().getFpgaAlive());
    QCOMPARE(label->text(), QString(c.liveText));
    Choose(combo, c.item);
    QCOMPARE(rig.sim.configBlock(0, 0), Bytes(c.block));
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

} // namespace panel_rig
