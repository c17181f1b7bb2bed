// Terminal device enumeration through libudev; it reads sysfs, so no udev daemon is needed.
#include "serial_devices.h"

#include <QDir>
#include <QMap>

#include <dirent.h>
#include <libudev.h>
#include <limits.h>
#include <unistd.h>

// The virtual consoles and the pseudo-terminal masters (most of a system's terminals, under
// /sys/devices/virtual) are left out by their link alone: udev would read each one's path a
// folder at a time. The links are read as they stand, in the order of their names; resolving
// each through the file system took most of a search's listing time.
QStringList DeviceTerminalSysPaths() {
    const QByteArray folder("/sys/class/tty/");
    DIR* entries = ::opendir(folder.constData());
    if (entries == nullptr)
        return {};
    QMap<QByteArray, QString> paths;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(::dirfd(entries), entry->d_name, target, sizeof target);
        // An entry that is no link is the terminal's own folder.
        const QString path =
            length < 0 || length >= ssize_t(sizeof target)
                ? QString::fromLocal8Bit(folder + name)
                : QDir::cleanPath(QString::fromLocal8Bit(folder + QByteArray(target, int(length))));
        if (!path.contains(QStringLiteral("/devices/virtual/")))
            paths.insert(name, path);
    }
    ::closedir(entries);
    return paths.values();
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
