// Byte-level helpers shared by the command protocol's request builders.
#pragma once

#include "module_ids.h"

#include <QByteArray>

namespace wire {

inline unsigned char* Bytes(QByteArray& request) {
    return reinterpret_cast<unsigned char*>(request.data());
}

// The interface byte of a request: -1 (none) goes out as 0xFF.
inline unsigned char Interface(InterfaceDefinition iface) {
    return static_cast<unsigned char>(iface & 0xFF);
}

// Packets of count bytes, rounded up; wide enough that no count wraps.
inline unsigned int PacketCount(unsigned int count, unsigned short packetSize) {
    return static_cast<unsigned int>((static_cast<unsigned long long>(count) + packetSize - 1) /
                                     packetSize);
}

} // namespace wire
