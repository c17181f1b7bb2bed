// What a status decoder hands a panel: the register image it reads and the labels it fills.
#pragma once

#include "bit_fields.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>

// The window's image of the connected module's status registers.
using RegisterImage = std::array<unsigned char, 256>;

inline unsigned ReadField(const RegisterImage& image, BitField field) {
    return GetBits(image.data(), field);
}

// The masked bits of one register, shifted down: (image[reg] & mask) >> shift.
inline unsigned char ReadRegister(const RegisterImage& image, unsigned char reg, unsigned char mask,
                                  unsigned char shift) {
    return static_cast<unsigned char>((image[reg] & mask) >> shift);
}

// The entry of a code table for the code a field holds; fallback for a code past the table's
// end, so a table that misses codes shows its placeholder instead of reading beyond itself.
template <class T, std::size_t N>
const T& CodeEntry(const T (&table)[N], unsigned code, const T& fallback) {
    return code < N ? table[code] : fallback;
}

// A status label: its text and the two flags of the window's status colour (black unless
// automatic; then blue when ok, dark red when not).
struct StatusText {
    QString text;
    bool ok = true;
    bool automatic = false;

    bool operator==(const StatusText& o) const {
        return text == o.text && ok == o.ok && automatic == o.automatic;
    }
};

// Status texts are the window's own: they are translated in its context.
inline QString TrStatus(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// The status lamp pictures.
constexpr const char* kLedOffIcon = ":/media/images/ledoff.png";
constexpr const char* kLedGreenIcon = ":/media/images/ledgreen.png";
constexpr const char* kLedRedIcon = ":/media/images/ledred.png";
constexpr const char* kLedAmberIcon = ":/media/images/ledamber.png";
