// Terminal device enumeration through libudev; it reads sysfs, so no udev daemon is needed.
#include "serial_devices.h"

#include <QDir>
#include <QFileInfo>

#include <libudev.h>

// The virtual consoles and the pseudo-terminal masters (most of a system's terminals, under
// /sys/devices/virtual) are left out by their link alone: udev would read each one's path a
// folder at a time.
QStringList DeviceTerminalSysPaths() {
    QStringList paths;
    const QDir classFolder(QStringLiteral("/sys/class/tty"));
    const QFileInfoList entries =
        classFolder.entryInfoList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.isSymLink() ? entry.symLinkTarget() : entry.absoluteFilePath();
        if (!path.isEmpty() && !path.contains(QStringLiteral("/devices/virtual/")))
            paths.append(path);
    }
    return paths;
}

QVector<TtyDeviceRecord> EnumerateTtyDevices() {
    QVector<TtyDeviceRecord> records;
    udev* context = udev_new();
    if (!context)
        return records;
    for (const QString& path : DeviceTerminalSysPaths()) {
        udev_device* device = udev_device_new_from_syspath(context, path.toLocal8Bit().constData());
        if (!device)
            continue;
        TtyDeviceRecord record;
        record.devNode = QString::fromLocal8Bit(udev_device_get_devnode(device));
        // The parent is owned by the child device: not unreferenced here.
        record.hasUsbParent =
            udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device") != nullptr;
        records.append(record);
        udev_device_unref(device);
    }
    udev_unref(context);
    return records;
}
