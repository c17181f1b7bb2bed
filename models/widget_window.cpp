// The FPGA widget window: the texts as register bytes, and the exchanges over it.
#include "widget_window.h"

namespace {

// Two characters of text from position as one hexadecimal byte; 0 when they are no number.
unsigned char PairAt(const QString& text, int position) {
    // Each pair fails on its own: "12G4" still yields 0x12 for its first pair and 0 for "G4".
    bool ok = false;
    const unsigned value = text.mid(position, 2).toUInt(&ok, 16);
    return ok ? static_cast<unsigned char>(value) : 0;
}

QString Padded(const QString& text, int width) {
    // rightJustified does not truncate by default, so a text longer than width keeps its first
    // characters at the positions the callers read.
    return text.rightJustified(width, QLatin1Char('0'));
}

int Run(const WidgetPort& port, const std::vector<WidgetRegisterWrite>& writes) {
    for (const WidgetRegisterWrite& w : writes) {
        if (const int result = port.write(w.address, w.value)) {
            return result;
        }
    }
    return 0;
}

} // namespace

std::array<unsigned char, 2> WidgetNumberBytes(const QString& text) {
    const QString padded = Padded(text, 4);
    // "1A2" is padded to "01A2" and gives {0xA2, 0x01}.
    return {PairAt(padded, 2), PairAt(padded, 0)};
}

unsigned char WidgetRegisterByte(const QString& text) {
    bool ok = false;
    // Parsing 64 bits before masking lets "1F9" give 0xF9; a value too large for 64 bits clears ok
    // and gives 0.
    const qulonglong value = text.toULongLong(&ok, 16);
    return ok ? static_cast<unsigned char>(value & 0xFFu) : 0;
}

std::array<unsigned char, 4> WidgetDataBytes(const QString& text) {
    const QString padded = Padded(text, 8);
    // "12345" becomes "00012345" and gives {0x45, 0x23, 0x01, 0x00}.
    return {PairAt(padded, 6), PairAt(padded, 4), PairAt(padded, 2), PairAt(padded, 0)};
}

QString WidgetResultText(const std::array<unsigned char, 4>& data) {
    QString text;
    for (int i = 3; i >= 0; --i) {
        // The fixed width of two keeps a byte such as 0x05 as "05"; a lone digit would shift every
        // digit before it.
        text += QStringLiteral("%1").arg(data[i], 2, 16, QLatin1Char('0'));
    }
    return text;
}

std::vector<WidgetRegisterWrite> WidgetReadSequence(unsigned char control, const QString& number,
                                                    const QString& reg) {
    const std::array<unsigned char, 2> n = WidgetNumberBytes(number);
    // The control byte must stay last, because writing it starts the transfer with whatever number
    // and register are then in place. A control byte of 0x81 goes out as 0x80.
    return {{kWidgetNumberLow, n[0]},
            {kWidgetNumberHigh, n[1]},
            {kWidgetRegister, WidgetRegisterByte(reg)},
            {kWidgetControl, static_cast<unsigned char>(control & ~kWidgetStartWrite)}};
}

std::vector<WidgetRegisterWrite> WidgetWriteSequence(unsigned char control, const QString& number,
                                                     const QString& reg, const QString& data) {
    std::vector<WidgetRegisterWrite> writes = WidgetReadSequence(control, number, reg);
    // Drops the control write that would start a read before the data is in place; this relies on
    // WidgetReadSequence putting it last.
    writes.pop_back();
    const std::array<unsigned char, 4> d = WidgetDataBytes(data);
    for (unsigned i = 0; i < 4; ++i) {
        writes.push_back({kWidgetData + i, d[i]});
    }
    writes.push_back({kWidgetControl, static_cast<unsigned char>(control | kWidgetStartWrite)});
    return writes;
}

int WriteWidgetData(const WidgetPort& port, const QString& number, const QString& reg,
                    const QString& data) {
    unsigned char control = 0;
    if (const int result = port.read(kWidgetControl, control)) {
        return result;
    }
    return Run(port, WidgetWriteSequence(control, number, reg, data));
}

int GetWidgetDataReady(const WidgetPort& port, const QString& number, const QString& reg) {
    unsigned char control = 0;
    if (const int result = port.read(kWidgetControl, control)) {
        return result;
    }
    // Returns once the start is written, without waiting for the data, which GetWidgetDataAct
    // collects in a separate call.
    return Run(port, WidgetReadSequence(control, number, reg));
}

QString GetWidgetDataAct(const WidgetPort& port, int* result) {
    std::array<unsigned char, 4> data{};
    int first = 0;
    for (unsigned i = 0; i < 4; ++i) {
        unsigned char value = 0;
        // Reading into a local keeps data[i] at 0 when the read fails, even if the port changed
        // value. The loop goes on, so later bytes are still fetched.
        const int r = port.read(kWidgetData + i, value);
        if (r == 0) {
            data[i] = value;
        } else if (first == 0) {
            first = r;
        }
    }
    if (result != nullptr) {
        *result = first;
    }
    return WidgetResultText(data);
}
