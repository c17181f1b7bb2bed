// When the quiet searches may open a serial device.
#include "quiet_probes.h"

#include <algorithm>

void QuietProbes::Seen(const QStringList& devices, const QStringList& asked,
                       const QStringList& foreign, qint64 now) {
    QHash<QString, Device> listed;
    for (const QString& name : devices) {
        const auto known = mDevices.constFind(name);
        Device device = known != mDevices.constEnd() ? *known : Device();
        if (known == mDevices.constEnd() && !mResting) {
            Open(device, now);
        } else if (asked.contains(name)) {
            device.probed = now;
        }
        if (asked.contains(name)) {
            device.foreign = foreign.contains(name);
        }
        listed.insert(name, device);
    }
    mDevices = listed;
}

void QuietProbes::WakeAll(qint64 now) {
    mResting = false;
    for (Device& device : mDevices) {
        Open(device, now);
    }
}

void QuietProbes::Rest() {
    mResting = true;
    for (Device& device : mDevices) {
        device.window = false;
    }
}

QSet<QString> QuietProbes::TakeDue(qint64 now) {
    QSet<QString> due;
    for (auto device = mDevices.begin(); device != mDevices.end(); ++device) {
        const qint64 next = NextProbe(*device);
        if (next >= 0 && next <= now) {
            device->probed = now;
            due.insert(device.key());
        }
    }
    return due;
}

qint64 QuietProbes::NextDue(qint64 now) const {
    qint64 soonest = -1;
    for (const Device& device : mDevices) {
        const qint64 next = NextProbe(device);
        if (next >= 0) {
            const qint64 wait = std::max<qint64>(0, next - now);
            soonest = soonest < 0 ? wait : std::min(soonest, wait);
        }
    }
    return soonest;
}

QSet<QString> QuietProbes::Listed() const {
    QSet<QString> listed;
    for (auto device = mDevices.cbegin(); device != mDevices.cend(); ++device) {
        listed.insert(device.key());
    }
    return listed;
}

void QuietProbes::Open(Device& device, qint64 now) {
    device.window = true;
    device.opened = now;
    device.probed = now;
}

qint64 QuietProbes::NextProbe(const Device& device) {
    if (!device.window || device.foreign) {
        return -1;
    }
    const qint64 next =
        device.probed + (device.probed - device.opened < kFastForMs ? kFastMs : kSlowMs);
    return next - device.opened <= kWindowMs ? next : -1;
}
