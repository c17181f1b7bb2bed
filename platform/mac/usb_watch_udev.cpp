// USB arrivals and removals from the udev event stream (netlink source "udev", sent after the
// udev rules ran, so device nodes exist), and the attached devices from sysfs.
#include "usb_event_source.h"

#include "serial_devices.h"

#include <QSet>

#include <libudev.h>

namespace {

// Reads a sysfs attribute as a hexadecimal number: "1a2b" with its line end is trimmed and gives
// 6699. A missing attribute or text that is no such number gives 0.
quint16 HexAttribute(udev_device* device, const char* name) {
    const char* text = udev_device_get_sysattr_value(device, name);
    return text ? quint16(QByteArray(text).trimmed().toUShort(nullptr, 16)) : 0;
}

// Describes a USB device (devtype usb_device).
UsbDeviceInfo DescribeUsbDevice(udev_device* usbDevice) {
    // hasSerialPort stays false here; the callers set it, since the device's own attributes are
    // not asked about terminals.
    UsbDeviceInfo info;
    info.sysPath = QString::fromLocal8Bit(udev_device_get_syspath(usbDevice));
    info.busPath = QString::fromLocal8Bit(udev_device_get_sysname(usbDevice));
    info.name = QString::fromLocal8Bit(udev_device_get_sysattr_value(usbDevice, "product"));
    info.vendorId = HexAttribute(usbDevice, "idVendor");
    info.productId = HexAttribute(usbDevice, "idProduct");
    return info;
}

// The USB device a terminal belongs to (owned by the terminal), or null.
udev_device* UsbParent(udev_device* tty) {
    return udev_device_get_parent_with_subsystem_devtype(tty, "usb", "usb_device");
}

class UdevUsbEventSource final : public UsbEventSource {
public:
    ~UdevUsbEventSource() override {
        // The monitor goes before the context it was made from.
        Close();
        if (mContext)
            udev_unref(mContext);
    }

    int Open() override {
        // Drops the monitor of an earlier Open, so that opening twice leaves only one. The context
        // is kept and used again.
        Close();
        if (!mContext)
            mContext = udev_new();
        if (!mContext)
            return -1;
        mMonitor = udev_monitor_new_from_netlink(mContext, "udev");
        if (!mMonitor)
            return -1;
        // The two matches are alternatives: an event passes if it is for a whole USB device or for
        // a terminal. They are added before receiving is enabled, so the stream starts filtered.
        udev_monitor_filter_add_match_subsystem_devtype(mMonitor, "usb", "usb_device");
        udev_monitor_filter_add_match_subsystem_devtype(mMonitor, "tty", nullptr);
        if (udev_monitor_enable_receiving(mMonitor) < 0) {
            Close();
            return -1;
        }
        // The descriptor belongs to the monitor: it is good until Close, and the caller must not
        // close it.
        return udev_monitor_get_fd(mMonitor);
    }

    QList<UsbDeviceInfo> PresentDevices() override {
        QList<UsbDeviceInfo> devices;
        // The context exists from the first successful Open on and outlives Close.
        if (!mContext)
            return devices;
        // Gathered once before the scan, so that each device below costs one lookup instead of a
        // search through the terminals.
        const QSet<QString> serial = SysPathsWithSerialPorts();
        udev_enumerate* scan = udev_enumerate_new(mContext);
        if (!scan)
            return devices;
        udev_enumerate_add_match_subsystem(scan, "usb");
        // The usb subsystem also lists interfaces, such as "1-1.2:1.0" below the device "1-1.2";
        // this property keeps whole devices only.
        udev_enumerate_add_match_property(scan, "DEVTYPE", "usb_device");
        udev_enumerate_scan_devices(scan);
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan)) {
            udev_device* device =
                udev_device_new_from_syspath(mContext, udev_list_entry_get_name(entry));
            // The device may have been unplugged since the scan listed it.
            if (!device)
                continue;
            UsbDeviceInfo info = DescribeUsbDevice(device);
            info.hasSerialPort = serial.contains(info.sysPath);
            devices.append(info);
            udev_device_unref(device);
        }
        udev_enumerate_unref(scan);
        return devices;
    }

    QList<UsbDeviceEvent> ReadEvents() override {
        QList<UsbDeviceEvent> events;
        if (!mMonitor)
            return events;
        // The monitor socket is non-blocking: this ends when the queue is empty.
        while (udev_device* device = udev_monitor_receive_device(mMonitor)) {
            const QByteArray action = udev_device_get_action(device);
            const QByteArray subsystem = udev_device_get_subsystem(device);
            if (subsystem == "usb" && action == "add") {
                // Reported without a serial port, as terminals are announced by events of their
                // own. An adapter therefore gives Added twice with the same sysPath: first with
                // hasSerialPort false, then true from the tty branch.
                events.append({UsbDeviceEvent::Action::Added, DescribeUsbDevice(device)});
            } else if (subsystem == "usb" && action == "remove") {
                // The sysfs entry is gone: only names from the event itself are left.
                UsbDeviceInfo info;
                info.sysPath = QString::fromLocal8Bit(udev_device_get_syspath(device));
                info.busPath = QString::fromLocal8Bit(udev_device_get_sysname(device));
                events.append({UsbDeviceEvent::Action::Removed, info});
            } else if (subsystem == "tty" && action == "add") {
                // A terminal with no USB device above it is passed over. The parent is owned by
                // the terminal's device, so it is described before the unref below.
                if (udev_device* usb = UsbParent(device)) {
                    UsbDeviceInfo info = DescribeUsbDevice(usb);
                    info.hasSerialPort = true;
                    events.append({UsbDeviceEvent::Action::Added, info});
                }
            }
            udev_device_unref(device);
        }
        return events;
    }

    void Close() override {
        if (mMonitor)
            udev_monitor_unref(mMonitor);
        // Makes a second Close harmless and lets ReadEvents return an empty list while closed.
        mMonitor = nullptr;
    }

private:
    // Works upwards from each terminal to its USB device. Several ports on one device leave a
    // single entry, and the paths compare equal to UsbDeviceInfo::sysPath because both come from
    // udev_device_get_syspath. Needs mContext to be set.
    QSet<QString> SysPathsWithSerialPorts() {
        QSet<QString> paths;
        for (const QString& path : DeviceTerminalSysPaths()) {
            udev_device* tty =
                udev_device_new_from_syspath(mContext, path.toLocal8Bit().constData());
            if (!tty)
                continue;
            if (udev_device* usb = UsbParent(tty))
                paths.insert(QString::fromLocal8Bit(udev_device_get_syspath(usb)));
            udev_device_unref(tty);
        }
        return paths;
    }

    udev* mContext = nullptr;
    udev_monitor* mMonitor = nullptr;
};

} // namespace

std::unique_ptr<UsbEventSource> CreateSystemUsbEventSource() {
    return std::make_unique<UdevUsbEventSource>();
}
