// The operating system's list of serial devices that a converter may sit behind.
#pragma once

#include <QStringList>
#include <QVector>

// Device paths of the USB serial devices present now, in a stable order, followed by the
// paths named in the environment variable DALVOR_EXTRA_PORTS (colon-separated), so that a
// converter on another kind of terminal (a simulated one on a pseudo-terminal) can be found.
QStringList SerialDevicePaths();

// The entries of DALVOR_EXTRA_PORTS, empty ones dropped, in their order.
QStringList ExtraSerialPorts();

// One terminal device as the system lists it.
struct TtyDeviceRecord {
    QString devNode;           // "/dev/ttyUSB0"; empty when the device has no node
    bool hasUsbParent = false; // the terminal belongs to a USB device
};

// Every terminal that belongs to a device, as the system knows them now (the platform's
// enumeration); the virtual consoles and pseudo-terminals, which no converter sits on, are left
// out.
QVector<TtyDeviceRecord> EnumerateTtyDevices();
// The sysfs paths of the same terminals, sorted by name.
QStringList DeviceTerminalSysPaths();

// The device nodes of the USB terminals among the records, each once, sorted by name with
// digit runs compared as numbers ("/dev/ttyUSB2" before "/dev/ttyUSB10").
QStringList UsbSerialDeviceNodes(const QVector<TtyDeviceRecord>& records);

// Orders device names with digit runs compared by value; ties fall back to plain text order.
bool DeviceNameLess(const QString& a, const QString& b);
