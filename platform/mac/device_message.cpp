// Dispatch of device watch messages to arrival and removal handlers.
#include "device_message.h"

#include <QtGlobal>

void DeviceMessageCallback(unsigned long message, void* refcon) {
    if (!refcon) {
        qDebug("DeviceNotifierCallback - NULL refcon\n");
        return;
    }
    const auto* handlers = static_cast<const DeviceMessageHandlers*>(refcon);
    if (message == kDeviceMessageTerminated && handlers->deviceRemoved)
        handlers->deviceRemoved();
    else if (message == kDeviceMessageArrived && handlers->deviceAdded)
        handlers->deviceAdded();
}
