// What the TOVO-family status tests share: a register image from a few registers, and the
// register reads and writes the simulated converter recorded.
#pragma once

#include "model_rig.h"
#include "module_ids.h"
#include "protocol_codes.h"

#include <QByteArray>
#include <QPair>
#include <QVector>

#include <initializer_list>
#include <utility>

constexpr quint8 kSpi = kInterfaceSPIControl;

// A 256-byte image, zero but for the registers given.
inline QByteArray Image(std::initializer_list<std::pair<int, int>> registers) {
    QByteArray image(256, '\0');
    for (const auto& [address, value] : registers)
        image[address] = char(value);
    return image;
}

inline unsigned char* Bytes(QByteArray& image) {
    return reinterpret_cast<unsigned char*>(image.data());
}

// The register writes of the record since it was last cleared: address and byte.
inline QVector<QPair<int, int>> Writes(const SimConverter& sim) {
    QVector<QPair<int, int>> writes;
    for (const QByteArray& request : sim.requests())
        if (static_cast<unsigned char>(request.at(0)) == kWriteDeviceDataImmediateCmd)
            writes << qMakePair(int(static_cast<unsigned char>(request.at(8))),
                                int(static_cast<unsigned char>(request.at(10))));
    return writes;
}

// The register reads of the record: first address of each.
inline QVector<int> Reads(const SimConverter& sim) {
    QVector<int> reads;
    for (const QByteArray& request : sim.requests())
        if (static_cast<unsigned char>(request.at(0)) == kReadDeviceDataImmediateCmd)
            reads << int(static_cast<unsigned char>(request.at(8)));
    return reads;
}
