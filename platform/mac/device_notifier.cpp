// General USB device watch over an event source and a socket notifier.
#include "device_notifier.h"

#include "log_categories.h"

#include <QSocketNotifier>

#include <algorithm>

namespace {

// Picks the (descriptor, type) overload of QSocketNotifier::activated; the signal's last,
// private argument type is deduced, as it cannot be named here.
template <typename... Private>
auto ReadySignal(void (QSocketNotifier::*signal)(QSocketDescriptor, QSocketNotifier::Type,
                                                 Private...)) {
    return signal;
}

} // namespace

bool UsbDeviceMatch::Matches(const UsbDeviceInfo& device) const {
    return (vendorId == 0 || device.vendorId == vendorId) &&
           (productId == 0 || device.productId == productId) &&
           (!serialOnly || device.hasSerialPort);
}

DeviceNotifier::DeviceNotifier(DeviceNotifierCallbackFn callback, void* refcon)
    : DeviceNotifier(callback, refcon, nullptr) {}

DeviceNotifier::DeviceNotifier(DeviceNotifierCallbackFn callback, void* refcon,
                               std::unique_ptr<UsbEventSource> source)
    : mRefcon(refcon)
    , mCallback(callback)
    , mSource(std::move(source)) {}

DeviceNotifier::~DeviceNotifier() {
    Uninstall();
    mCallback = nullptr;
    mRefcon = nullptr;
}

bool DeviceNotifier::Install(const UsbDeviceMatch* match) {
    Uninstall();
    mMatch = match ? std::optional<UsbDeviceMatch>(*match) : CreateMatchingDictionary();
    if (!mMatch) {
        qCWarning(lcUsb, "DeviceNotifier::Install error: NULL matching service directory");
        return false;
    }
    if (!mSource)
        mSource = CreateSystemUsbEventSource();
    if (!mSource) {
        qCWarning(lcUsb, "DeviceNotifier::Install error: could not retrieve mater port");
        return false;
    }
    const int fd = mSource->Open();
    if (fd < 0) {
        mSource->Close();
        qCWarning(lcUsb, "DeviceNotifier::Install error: failed to create notification port");
        return false;
    }
    mSocketNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(mSocketNotifier.get(), ReadySignal(&QSocketNotifier::activated),
                     mSocketNotifier.get(), [this] { ReadEvents(); });
    // Listening started before the scan, so a device arriving meanwhile is seen at least once;
    // AddMatching drops the second sighting.
    AddMatching(mSource->PresentDevices());
    return IsInstalled(); // a callback may have uninstalled it already
}

void DeviceNotifier::Uninstall() {
    mNotifications.clear();
    mInterests.clear();
    if (mSocketNotifier) {
        mSocketNotifier.reset();
        mSource->Close();
    }
    mMatch.reset();
}

void DeviceNotifier::SetCallback(DeviceNotifierCallbackFn callback, void* refcon) {
    mCallback = callback;
    mRefcon = refcon;
}

std::optional<UsbDeviceMatch> DeviceNotifier::CreateMatchingDictionary() {
    return std::nullopt;
}

void DeviceNotifier::DeviceAdded(const QList<UsbDeviceInfo>& devices) {
    for (const UsbDeviceInfo& device : devices)
        AddGeneralInterest(device);
    if (!devices.isEmpty())
        Report(kDeviceMessageMatched);
}

void DeviceNotifier::DeviceChanged(const UsbDeviceInfo&, unsigned long messageType) {
    if (messageType != kDeviceMessageArrived)
        Report(messageType);
}

void DeviceNotifier::AddGeneralInterest(const UsbDeviceInfo& device) {
    mInterests.append(device.sysPath);
}

void DeviceNotifier::Report(unsigned long message) {
    if (mCallback)
        mCallback(message, mRefcon);
}

bool DeviceNotifier::IsWatched(const QString& sysPath) const {
    return mNotifications.contains(sysPath) || mInterests.contains(sysPath);
}

void DeviceNotifier::AddMatching(const QList<UsbDeviceInfo>& devices) {
    QList<UsbDeviceInfo> fresh;
    for (const UsbDeviceInfo& device : devices) {
        // A device is announced once while it stays attached, however often it is seen
        // (the scan at installation, its own arrival, each serial port below it).
        const bool seen = std::any_of(fresh.cbegin(), fresh.cend(), [&](const UsbDeviceInfo& d) {
            return d.sysPath == device.sysPath;
        });
        if (mMatch && mMatch->Matches(device) && !seen && !IsWatched(device.sysPath))
            fresh.append(device);
    }
    if (!fresh.isEmpty())
        DeviceAdded(fresh);
}

void DeviceNotifier::ReadEvents() {
    if (!mSocketNotifier)
        return;
    const QList<UsbDeviceEvent> events = mSource->ReadEvents();
    QList<UsbDeviceInfo> added;
    for (const UsbDeviceEvent& event : events) {
        if (!IsInstalled())
            return; // a callback uninstalled the watch
        if (event.action == UsbDeviceEvent::Action::Added) {
            added.append(event.device);
            continue;
        }
        // Arrivals before this removal are handled first, keeping the order of events.
        AddMatching(added);
        added.clear();
        // The removed device cannot send anything more: its registration ends here, so a
        // device plugged in again is watched (and reported) once, not twice.
        const int removed = mNotifications.removeAll(event.device.sysPath) +
                            mInterests.removeAll(event.device.sysPath);
        for (int i = 0; i < removed && IsInstalled(); ++i)
            DeviceChanged(event.device, kDeviceMessageTerminated);
    }
    if (IsInstalled())
        AddMatching(added);
}
