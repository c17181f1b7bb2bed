// A TYV panel in the whole window, connected to a simulated converter with the shipped
// catalogue: the panel, its form and model, the requests the converter saw and its registers.
// Header-only: for the tests that link the application library.
#pragma once

#include "panel_rig.h"

#include <QComboBox>
#include <QStringList>
#include <QTimer>

template <class P, class Ui, class M>
class TyvRig : public WindowRig {
public:
    TyvRig(const SimSettings& settings, int type)
        : WindowRig(settings)
        , mType(type) {}

    bool Start(int runMode = 0) { return WindowRig::Start(runMode) && window->ConfigValid(); }
    P& Panel() const { return dynamic_cast<P&>(window->PanelFor(mType)); }
    const Ui& Form() const { return *Panel().Form(); }
    M& Model() const { return *dynamic_cast<M*>(window->ConfigBlock()); }
    // Waits until no configuration write is pending, then forgets the requests so far.
    bool Settle() {
        const bool idle =
            QTest::qWaitFor([this] { return !Panel().ConfigTimer()->isActive(); }, 10000);
        QTest::qWait(50);
        sim.clearRecord();
        return idle;
    }
    int Requests(quint8 code) const { return RequestCount(sim, code); }
    int Register(int address) const {
        return quint8(sim.registers(kInterfaceSPIControl, 0, quint32(address), 1)[0]);
    }

private:
    int mType;
};

// A menu's item texts.
inline QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
