// The converters' USB watch: reports each converter that arrives and each watched converter
// that goes away.
#pragma once

#include "device_notifier.h"

// The converters' USB vendor and product ids. 0 matches any: with both 0 every USB device
// with a serial port below it counts as a converter (the discovery then asks each port).
constexpr quint16 kConverterUsbVendorId = 0;
constexpr quint16 kConverterUsbProductId = 0;

class MirovaNotifier : public DeviceNotifier {
public:
    using DeviceNotifier::DeviceNotifier;

    // USB devices with the converters' ids that have a serial port.
    std::optional<UsbDeviceMatch> CreateMatchingDictionary() override;
    // For each converter: records its name and location, registers it for its removal and
    // reports kDeviceMessageArrived.
    void DeviceAdded(const QList<UsbDeviceInfo>& devices) override;

    // Name and location (bus and port path) of the converter that arrived last.
    QString DeviceName() const { return mDeviceName; }
    QString LocationId() const { return mLocationId; }

private:
    QString mDeviceName;
    QString mLocationId;
};
