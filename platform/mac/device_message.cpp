// Dispatch of device watch messages to arrival and removal handlers.
#include "device_message.h"

#include "log_categories.h"

void DeviceMessageCallback(unsigned long message, void* refcon) {
    if (!refcon) {
        qCDebug(lcUsb, "DeviceNotifierCallback - NULL refcon\n");
        return;
    }
    // The cast is unchecked, so refcon must point to a DeviceMessageHandlers that is still alive.
    const auto* handlers = static_cast<const DeviceMessageHandlers*>(refcon);
    // The handler is tested before the call because calling an empty std::function throws.
    if (message == kDeviceMessageTerminated && handlers->deviceRemoved)
        handlers->deviceRemoved();
    else if (message == kDeviceMessageArrived && handlers->deviceAdded)
        handlers->deviceAdded();
}
