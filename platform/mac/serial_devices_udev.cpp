// Terminal device enumeration through libudev; it reads sysfs, so no udev daemon is needed.
#include "serial_devices.h"

#include <libudev.h>

QVector<TtyDeviceRecord> EnumerateTtyDevices() {
    QVector<TtyDeviceRecord> records;
    udev* context = udev_new();
    if (!context)
        return records;
    udev_enumerate* scan = udev_enumerate_new(context);
    if (scan) {
        udev_enumerate_add_match_subsystem(scan, "tty");
        udev_enumerate_scan_devices(scan);
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan)) {
            udev_device* device =
                udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (!device)
                continue;
            TtyDeviceRecord record;
            record.devNode = QString::fromLocal8Bit(udev_device_get_devnode(device));
            // The parent is owned by the child device: not unreferenced here.
            record.hasUsbParent = udev_device_get_parent_with_subsystem_devtype(
                                      device, "usb", "usb_device") != nullptr;
            records.append(record);
            udev_device_unref(device);
        }
        udev_enumerate_unref(scan);
    }
    udev_unref(context);
    return records;
}
