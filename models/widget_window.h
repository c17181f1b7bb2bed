// The FPGA widget window of the 12G-family converters: eight FPGA registers through which the
// host reaches the registers of the FPGA's internal function blocks (widgets). The texts the
// developer types convert to register bytes by pure functions; an exchange runs over one-byte
// register reads and writes that the caller supplies (the window's immediate register access).
//
//   0xF8  control: bit 0 set starts a write, clear starts a read; other bits go back as read
//   0xF9  register number within the widget
//   0xFA  widget number, low byte
//   0xFB  widget number, high byte
//   0xFC..0xFF  data, 32 bits, least significant byte at 0xFC
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

constexpr unsigned kWidgetControl = 0xF8;
constexpr unsigned kWidgetRegister = 0xF9;
constexpr unsigned kWidgetNumberLow = 0xFA;
constexpr unsigned kWidgetNumberHigh = 0xFB;
constexpr unsigned kWidgetData = 0xFC; // to 0xFF
constexpr unsigned char kWidgetStartWrite = 0x01;

// Texts to bytes. Each text is hexadecimal without prefix, either case; a pair of characters
// (or the register text) that is no hexadecimal number gives 0.
// The widget number, left-padded with "0" to four characters: characters 1-2 the high byte,
// 3-4 the low byte, later ones ignored. Returns {low, high}.
std::array<unsigned char, 2> WidgetNumberBytes(const QString& text);
// The widget register: the whole text as one number, its low 8 bits.
unsigned char WidgetRegisterByte(const QString& text);
// The data, left-padded to eight characters: characters 1-2 for 0xFF ... 7-8 for 0xFC, later
// ones ignored. Returns the bytes of 0xFC, 0xFD, 0xFE and 0xFF.
std::array<unsigned char, 4> WidgetDataBytes(const QString& text);
// Bytes of 0xFC to 0xFF to the result text: eight lower-case digits, 0xFF's byte first.
QString WidgetResultText(const std::array<unsigned char, 4>& data);

// One register write of an exchange.
struct WidgetRegisterWrite {
    unsigned address;
    unsigned char value;

    bool operator==(const WidgetRegisterWrite& o) const {
        return address == o.address && value == o.value;
    }
};
// The writes of a widget register write, in order: the widget number (0xFA, 0xFB), the
// register (0xF9), the data (0xFC to 0xFF), then the control byte read before with bit 0 set.
std::vector<WidgetRegisterWrite> WidgetWriteSequence(unsigned char control, const QString& number,
                                                     const QString& reg, const QString& data);
// The writes that start a read: the widget number, the register, then the control byte with
// bit 0 clear. The data registers are not touched.
std::vector<WidgetRegisterWrite> WidgetReadSequence(unsigned char control, const QString& number,
                                                    const QString& reg);

// One-byte register access of the FPGA that holds the window; each returns 0 on success.
struct WidgetPort {
    std::function<int(unsigned address, unsigned char& value)> read;
    std::function<int(unsigned address, unsigned char value)> write;
};

// The exchanges. Each reads the control register first; when that read fails nothing is
// written (an unknown control byte would start a transfer of its own). Writes stop at the first
// that fails, so the control byte never starts a transfer over registers left half written.
// Each returns 0, or the result of the exchange that failed.
int WriteWidgetData(const WidgetPort& port, const QString& number, const QString& reg,
                    const QString& data);
int GetWidgetDataReady(const WidgetPort& port, const QString& number, const QString& reg);
// Reads 0xFC to 0xFF into the result text; a byte whose read fails counts as 0. result, when
// given, receives 0 or the result of the first read that failed.
QString GetWidgetDataAct(const WidgetPort& port, int* result = nullptr);
