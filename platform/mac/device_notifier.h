// General USB device watch: reports matching devices that arrive and watched devices that go
// away through one plain callback, on the thread that installed it.
#pragma once

#include "device_message.h"
#include "usb_event_source.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class QSocketNotifier;

// Which USB devices a watch reports.
struct UsbDeviceMatch {
    quint16 vendorId = 0;    // 0: any vendor
    quint16 productId = 0;   // 0: any product
    bool serialOnly = false; // only devices with a serial port below them

    bool Matches(const UsbDeviceInfo& device) const;
};

class DeviceNotifier {
public:
    // Stores callback and reference value; the operating system's event source is opened by
    // Install.
    DeviceNotifier(DeviceNotifierCallbackFn callback, void* refcon);
    // The same on an event source of the caller's (null: the operating system's).
    DeviceNotifier(DeviceNotifierCallbackFn callback, void* refcon,
                   std::unique_ptr<UsbEventSource> source);
    DeviceNotifier(const DeviceNotifier&) = delete;
    DeviceNotifier& operator=(const DeviceNotifier&) = delete;
    virtual ~DeviceNotifier();

    // Starts watching on the calling thread's event loop; false on failure (then nothing is
    // reported). Without a match of the caller's, CreateMatchingDictionary() gives it. The
    // devices that match already are handed to DeviceAdded before this returns.
    virtual bool Install(const UsbDeviceMatch* match = nullptr);
    // Stops watching and forgets every registration; may be called more than once.
    virtual void Uninstall();
    // Replaces callback and reference value.
    virtual void SetCallback(DeviceNotifierCallbackFn callback, void* refcon);

    // The match used when Install gets none; none here.
    virtual std::optional<UsbDeviceMatch> CreateMatchingDictionary();
    // Matching devices arrived: registers each for its removal and reports
    // kDeviceMessageMatched once.
    virtual void DeviceAdded(const QList<UsbDeviceInfo>& devices);
    // A message of a watched device: passed to the callback unless it is kDeviceMessageArrived.
    virtual void DeviceChanged(const UsbDeviceInfo& device, unsigned long messageType);
    // Registers one device for its messages (the interest list).
    virtual void AddGeneralInterest(const UsbDeviceInfo& device);

    bool IsInstalled() const { return mSocketNotifier != nullptr; }
    // Devices registered for their messages (both lists).
    int WatchedDeviceCount() const { return mNotifications.size() + mInterests.size(); }

protected:
    // Calls the callback with the message when one is set.
    void Report(unsigned long message);

    void* mRefcon = nullptr;
    DeviceNotifierCallbackFn mCallback = nullptr;
    // Registrations by device identity (sysPath): per-device registrations that subclasses
    // make themselves, and those made by AddGeneralInterest.
    QStringList mNotifications;
    QStringList mInterests;

private:
    void ReadEvents();
    bool IsWatched(const QString& sysPath) const;
    void AddMatching(const QList<UsbDeviceInfo>& devices);

    std::unique_ptr<UsbEventSource> mSource;
    std::unique_ptr<QSocketNotifier> mSocketNotifier;
    std::optional<UsbDeviceMatch> mMatch;
};
