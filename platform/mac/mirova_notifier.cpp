// The converters' USB watch.
#include "mirova_notifier.h"

#include "log_categories.h"

std::optional<UsbDeviceMatch> MirovaNotifier::CreateMatchingDictionary() {
    UsbDeviceMatch match;
    match.vendorId = kConverterUsbVendorId;
    match.productId = kConverterUsbProductId;
    // A converter is of use once its serial port exists: discovery opens that port.
    match.serialOnly = true;
    return match;
}

void MirovaNotifier::DeviceAdded(const QList<UsbDeviceInfo>& devices) {
    for (const UsbDeviceInfo& device : devices) {
        if (!IsInstalled())
            break; // the callback uninstalled the watch
        mDeviceName = device.name;
        if (device.busPath.isEmpty()) {
            qCDebug(lcUsb, "USB device without a bus/port path: %s", qPrintable(device.sysPath));
            continue;
        }
        qCDebug(lcUsb, "Location ID: %s", qPrintable(device.busPath));
        mLocationId = device.busPath;
        mNotifications.append(device.sysPath);
        Report(kDeviceMessageArrived);
    }
}
