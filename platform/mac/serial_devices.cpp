// Serial device list: USB terminals first, then the extra ports named in the environment.
#include "serial_devices.h"

#include <algorithm>

namespace {

// Splits at the boundaries between digit runs and other text.
QStringList NameChunks(const QString& name) {
    QStringList chunks;
    for (const QChar c : name) {
        if (chunks.isEmpty() || chunks.last().at(0).isDigit() != c.isDigit())
            chunks.append(QString());
        chunks.last().append(c);
    }
    return chunks;
}

// Compares two digit runs by value without converting them (runs may be long).
int CompareDigits(QString a, QString b) {
    while (a.size() > 1 && a.startsWith('0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith('0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool DeviceNameLess(const QString& a, const QString& b) {
    const QStringList ca = NameChunks(a);
    const QStringList cb = NameChunks(b);
    for (int i = 0; i < ca.size() && i < cb.size(); ++i) {
        const bool digits = ca[i].at(0).isDigit() && cb[i].at(0).isDigit();
        const int c = digits ? CompareDigits(ca[i], cb[i]) : ca[i].compare(cb[i]);
        if (c != 0)
            return c < 0;
    }
    if (ca.size() != cb.size())
        return ca.size() < cb.size();
    return a < b;
}

QStringList UsbSerialDeviceNodes(const QVector<TtyDeviceRecord>& records) {
    QStringList nodes;
    for (const TtyDeviceRecord& r : records) {
        if (r.hasUsbParent && !r.devNode.isEmpty() && !nodes.contains(r.devNode))
            nodes.append(r.devNode);
    }
    std::sort(nodes.begin(), nodes.end(), DeviceNameLess);
    return nodes;
}

QStringList ExtraSerialPorts() {
    const QString extra = qEnvironmentVariable("DALVOR_EXTRA_PORTS");
    return extra.split(':', Qt::SkipEmptyParts);
}

QStringList SerialDevicePaths() {
    return UsbSerialDeviceNodes(EnumerateTtyDevices()) + ExtraSerialPorts();
}
