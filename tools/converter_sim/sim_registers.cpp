// The simulated converter's register image in pages.
#include "sim_registers.h"

#include <algorithm>
#include <cstring>

// Keeps registers as bytes in pages that are made on demand. Writers reach them through Page(),
// which adds a missing page to the map, while value() only looks one up, so reading unset
// registers costs no memory. Address 0x1234 lies in the page that starts at 0x1000, at offset
// 0x234.
QByteArray& SimRegisters::Page(const SimRegKey& key, quint32& offset) {
    const quint32 address = std::get<2>(key);
    offset = address % kPageSize;
    QByteArray& page = m_pages[SimRegKey(std::get<0>(key), std::get<1>(key), address - offset)];
    if (page.isEmpty())
        page = QByteArray(int(kPageSize), '\0');
    return page;
}

quint8& SimRegisters::operator[](const SimRegKey& key) {
    quint32 offset = 0;
    QByteArray& page = Page(key, offset);
    // data() detaches the page from copies of this object that share its bytes. Don't keep the
    // reference across such a copy, or a write through it could reach both.
    return reinterpret_cast<quint8&>(page.data()[offset]);
}

quint8 SimRegisters::value(const SimRegKey& key) const {
    const quint32 address = std::get<2>(key);
    const quint32 offset = address % kPageSize;
    const auto it = m_pages.find(SimRegKey(std::get<0>(key), std::get<1>(key), address - offset));
    return it == m_pages.end() ? 0 : quint8(it->second.at(int(offset)));
}

void SimRegisters::fill(quint8 iface, quint8 deviceId, quint32 address, quint32 count,
                        quint8 byte) {
    while (count > 0) {
        quint32 offset = 0;
        QByteArray& page = Page(SimRegKey(iface, deviceId, address), offset);
        // Stops at the page's end: 10 registers from address 4090 go as 6, then 4 at offset 0 of
        // the next page.
        const quint32 n = std::min(count, kPageSize - offset);
        std::memset(page.data() + offset, byte, n);
        address += n;
        count -= n;
    }
}

void SimRegisters::write(quint8 iface, quint8 deviceId, quint32 address, const QByteArray& bytes) {
    quint32 done = 0;
    const quint32 count = quint32(bytes.size());
    while (done < count) {
        quint32 offset = 0;
        QByteArray& page = Page(SimRegKey(iface, deviceId, address + done), offset);
        const quint32 n = std::min(count - done, kPageSize - offset);
        std::memcpy(page.data() + offset, bytes.constData() + done, n);
        done += n;
    }
}
