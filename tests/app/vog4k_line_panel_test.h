// What the panel tests of the VOG-4K line's HDR models (VOG-4K, VOG-4K-P, VOG-12G) reach alike:
// the panel of the type and its form, the offset's configuration timer and the HDR timer, the
// HDR fields, and the 42-byte block (configuration addresses 3 to 44). A test class derives
// from Vog4kLineRig of its panel besides its PanelTest, and its members call these as its own.
#pragma once

#include "audio_offset_pair.h"
#include "hdr_tab.h"
#include "panel_rig.h"

#include <QTimer>

#include <array>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace panel_rig {

// The bytes of configuration addresses first to last of a block.
inline QByteArray At(const QByteArray& block, int first, int last) {
    return block.mid(first - 3, last - first + 1);
}

template <class P, int Type, int BlockLength>
struct Vog4kLineRig {
    using Form_t = std::remove_pointer_t<decltype(std::declval<const P&>().Form())>;

    // The block of a converter holding zeros but at the given addresses.
    static QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
        return BlockHex(BlockLength, 3, addressBytes);
    }
    static P& PanelOf(MainWindow& w) { return dynamic_cast<P&>(w.PanelFor(Type)); }
    static Form_t& Form(MainWindow& w) { return *PanelOf(w).Form(); }
    static QTimer* ConfigTimer(MainWindow& w) { return PanelOf(w).Offset()->ConfigTimer(); }
    static QTimer* HdrTimer(MainWindow& w) { return PanelOf(w).Hdr()->HdrTimer(); }
    // The offset's settling time-out, and the write it queues.
    static void Settle(MainWindow& w) {
        FirePanelTimer(ConfigTimer(w));
        ::Settle(&w);
    }
    // The fields of the HDR tab in HdrField order.
    static std::array<QLineEdit*, kHdrFieldCount> Fields(MainWindow& w) {
        return HdrWidgetsOf(const_cast<std::remove_const_t<Form_t>&>(Form(w))).fields;
    }
};

} // namespace panel_rig
