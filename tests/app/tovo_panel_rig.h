// What the tests of the TOVO-family panels share: blocks and register images of the simulated
// converter, the panel's facts, and a timer tick run by hand.
#pragma once

#include "panel_rig.h"
#include "tovo_core.h"

#include <QMetaObject>
#include <QTimer>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tovo_panel_rig {

// The 10-byte block, configuration addresses 3 to 12, holding zeros but at the given addresses.
inline QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
    return panel_rig::BlockHex(kTovoBlockLength, kTovoFirstAddress, addressBytes);
}

// SDI IN 1 locked at HD (its lamp red), 1920x1080 on its Standard row.
inline const QByteArray kLive = panel_rig::Regs({{64, 0x53}, {65, 0x40}, {66, 0x02}});

// A TOVO-family panel as the checks every panel passes see it: its type and name, the block,
// SDI IN 1's red lamp and Standard row, input mapping 2SI in a preset, DA on as a non-factory
// block.
inline panel_rig::PanelUnderTest TovoFamilyPanel(int type, const char* name) {
    return {type,
            name,
            kTovoBlockLength,
            panel_rig::Regs({}),
            "mInput2SIComboBox",
            kLive,
            "mSdiIn1FormatStatusLabel",
            "mInput2SIComboBox",
            "00100000000000000000",
            "00000000001000000000",
            "mOutputDaFunctionComboBox",
            nullptr,
            "mImageLockLight1",
            ":/media/images/ledreddot.png",
            ":/media/images/ledoffdot.png"};
}

// A quad link 3840x2160p50 as 2SI over four 3G level A links, 10-bit 4:2:2, and four outputs
// sending it on at 3G level A; die temperature 47, FPGA 2.10, decider 7.
inline QByteArray QuadLink(std::initializer_list<std::pair<int, int>> changes = {}) {
    std::vector<std::pair<int, int>> r = {{1, 2},     {2, 10},    {3, 7},     {7, 47},
                                          {48, 0x50}, {49, 0x51}, {50, 0x85}, {52, 0xF1},
                                          {53, 0x2D}, {54, 0x05}, {55, 0x04}, {56, 0x80}};
    for (int k = 0; k < 4; ++k) {
        r.insert(r.end(), {{64 + 5 * k, 0x83},
                           {65 + 5 * k, 0xCA},
                           {66 + 5 * k, 0x03},
                           {68 + 5 * k, 0x10},
                           {96 + 4 * k, 0x83},
                           {97 + 4 * k, 0x02},
                           {98 + 4 * k, 0x04},
                           {99 + 4 * k, 0x10}});
    }
    r.insert(r.end(), changes);
    QByteArray bytes(256, '\0');
    for (const auto& [index, value] : r) {
        bytes[index] = char(value);
    }
    return bytes;
}

// Runs one tick of a panel timer as its time-out would, and lets the read it queued on the
// link end and show.
inline void Tick(QTimer* timer) {
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    if (auto* window = qobject_cast<QWidget*>(timer->parent()))
        Settle(window);
}

} // namespace tovo_panel_rig
