// Messages of the USB device watch and the dispatcher that turns them into arrival and
// removal actions.
#pragma once

#include <functional>

// Callback of the device watch: the message and the reference value given with it.
using DeviceNotifierCallbackFn = void (*)(unsigned long message, void* refcon);

// A watched converter went away (the value of the terminated-service message).
constexpr unsigned long kDeviceMessageTerminated = 0xE0000010;
// A converter arrived (the value of the attempting-open message, which a device never passes
// on through the watch).
constexpr unsigned long kDeviceMessageArrived = 0xE0000101;
// The generic watch saw at least one matching device arrive.
constexpr unsigned long kDeviceMessageMatched = 0xAA1;

// What to do on arrival and on removal; an empty function does nothing.
struct DeviceMessageHandlers {
    std::function<void()> deviceAdded;
    std::function<void()> deviceRemoved;
};

// A watch callback whose reference value is a DeviceMessageHandlers: kDeviceMessageArrived
// runs deviceAdded, kDeviceMessageTerminated runs deviceRemoved, any other message nothing.
// A null reference value is logged ("DeviceNotifierCallback - NULL refcon") and ignored.
void DeviceMessageCallback(unsigned long message, void* refcon);
