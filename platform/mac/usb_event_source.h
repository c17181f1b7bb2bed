// The stream of USB device arrivals and removals that the device watch listens to.
#pragma once

#include <QList>
#include <QString>

#include <memory>

// One USB device as the watch sees it.
struct UsbDeviceInfo {
    QString sysPath;       // identity of the device while it is attached
    QString busPath;       // bus and port path, the sysfs name: "1-1.2" is bus 1, port 1, port 2
    QString name;          // product text of the device; may be empty
    quint16 vendorId = 0;  // USB vendor id
    quint16 productId = 0; // USB product id
    bool hasSerialPort = false; // a terminal device (serial port) sits below it
};

struct UsbDeviceEvent {
    enum class Action { Added, Removed };
    Action action = Action::Added;
    UsbDeviceInfo device; // on removal only sysPath and busPath are sure to be filled
};

// A source of USB device events whose descriptor becomes readable when events wait.
// A device that gains a serial port is reported as Added again, with hasSerialPort set.
class UsbEventSource {
public:
    virtual ~UsbEventSource() = default;

    // Starts listening and returns the descriptor to watch, or -1 when the system offers no
    // event stream (then nothing else is called but Close).
    virtual int Open() = 0;
    // The USB devices attached now.
    virtual QList<UsbDeviceInfo> PresentDevices() = 0;
    // Takes every event waiting on the descriptor, oldest first; never blocks.
    virtual QList<UsbDeviceEvent> ReadEvents() = 0;
    // Stops listening; Open may be called again afterwards.
    virtual void Close() = 0;
};

// The operating system's USB event source, or null when there is none.
std::unique_ptr<UsbEventSource> CreateSystemUsbEventSource();
