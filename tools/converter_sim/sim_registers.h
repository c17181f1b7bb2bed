// The register image of a simulated converter: one byte per (interface, device id, address).
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <tuple>

/// Register key: interface, device id, 32-bit address.
using SimRegKey = std::tuple<quint8, quint8, quint32>;

/// Registers by key, unset ones reading 0. They are kept in pages of consecutive addresses, so
/// that a flash image stored by a test or an erase that fills a slot is a copy or a fill of a few
/// pages: one map node per register made the simulator take seconds over a 32 KB slot under
/// load, past the host's reply time-out.
class SimRegisters {
public:
    /// The register, made (reading 0) when unset.
    quint8& operator[](const SimRegKey& key);
    /// The register's value; 0 when unset.
    quint8 value(const SimRegKey& key) const;
    /// Sets count registers from address on to byte.
    void fill(quint8 iface, quint8 deviceId, quint32 address, quint32 count, quint8 byte);
    /// Sets the registers from address on to bytes.
    void write(quint8 iface, quint8 deviceId, quint32 address, const QByteArray& bytes);

private:
    static constexpr quint32 kPageSize = 4096;
    // Page start (address rounded down to a page) to its bytes.
    std::map<SimRegKey, QByteArray> m_pages;

    // The page holding key's register, made (zeros) when absent; offset is the register's place
    // in it.
    QByteArray& Page(const SimRegKey& key, quint32& offset);
};
