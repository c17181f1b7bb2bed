// What the VOG-4K line's models with an HDR tab (VOG-4K, VOG-4K-P, VOG-12G) share in their
// tests: the end of the factory block, the block with some bytes changed, and the HDR
// settings as rows of integers after each model's own.
#pragma once

#include "sim_helpers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <type_traits>
#include <utility>

// The factory block from configuration address 19 on: the DCI-P3 primaries and the D65 white
// point, the luminance values 1000, 5, 1000, 400 (16 bits each, low byte first), two zero bytes.
inline QByteArray Vog4kLineFactoryTail() {
    return QByteArray::fromHex("C233C4864C1DB80BD084803E133D4240E8030500E8039001") +
           QByteArray(2, '\0');
}

// The block with the given configuration addresses (from 3) holding the given bytes, as hex.
inline QString Vog4kLineBlock(QByteArray block,
                              std::initializer_list<std::pair<int, int>> addressBytes) {
    for (const auto& [address, byte] : addressBytes)
        block[address - 3] = char(byte);
    return Hex(block);
}

// The preset keys of the HDR settings, which every model saves after its own.
inline const QStringList kVog4kLineHdrKeys = {"_maxDispLum", "_minDispLum",  "_maxCll", "_maxFall",
                                              "_HdrEnabled", "_colorimetry", "_Eotf"};

// The texts Save writes for the custom gamut.
inline const QStringList kVog4kLineGamutKeys = {
    "_savedDigitalPrimariesX0", "_savedDigitalPrimariesX1", "_savedDigitalPrimariesX2",
    "_savedDigitalPrimariesY0", "_savedDigitalPrimariesY1", "_savedDigitalPrimariesY2",
    "_savedWhitePointX",        "_savedWhitePointY"};

// The HDR settings in Save order: max, min mastering luminance, MaxCLL, MaxFALL, HDR mode,
// colorimetry, EOTF.
template <class M>
Values Vog4kLineHdrValues(const M& m) {
    return {m.getMaxDispLum(),   m.getMinDispLum(),           m.getMaxCll(),         m.getMaxFall(),
            int(m.GetHdrMode()), int(m.GetColorimetryMode()), int(m.GetEotfStatus())};
}

// Sets the HDR settings from v[at] on, in Save order.
template <class M>
void ApplyVog4kLineHdr(M& m, const Values& v, int at) {
    m.setMaxDispLum(v[at]);
    m.setMinDispLum(v[at + 1]);
    m.setMaxCll(v[at + 2]);
    m.setMaxFall(v[at + 3]);
    using HdrMode = decltype(m.GetHdrMode());
    if constexpr (std::is_same_v<HdrMode, bool>)
        m.SetHdrMode(v[at + 4] != 0);
    else
        m.SetHdrMode(HdrMode(v[at + 4]));
    m.SetColorimetryMode(typename M::Colorimetry(v[at + 5]));
    m.SetEotfStatus(typename M::EOTF(v[at + 6]));
}
