// When the quiet searches may open a serial device: for a while after it appeared or after
// something left no converter connected, and never while it answers as something else.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// While no converter is connected the window looks again quietly for one still booting. Opening
// a serial device raises its DTR line, which resets many microcontroller boards, and the probe's
// bytes reach whatever listens on it; and any USB serial device may be a converter. So a device
// is probed quietly only within a window that opens when it appears, when the converter in use
// is lost, or when a search (a failed update's or LUT transfer's among them) leaves no converter
// connected: every 3 s for 30 s, then once a minute, up to 10 minutes. A booting converter
// answers within the first seconds; a converter that comes back later, or a new one, is found
// by the searches that a USB arrival and Refresh start. A device that answered as something
// other than a converter (bytes, none of them a frame of the protocol) is not probed quietly
// until it answers otherwise (Refresh asks every device) or reappears; a converter busy with
// other requests (not done yet, the replies of exchanges that timed out) keeps its window. On
// the window's thread; times are ms of one monotonic clock.
class QuietProbes {
public:
    // Between quiet probes at first, and how long after a window opened they come that often.
    static constexpr qint64 kFastMs = 3000;
    static constexpr qint64 kFastForMs = 30000;
    // Between quiet probes after that, and how long after it opened a window lasts.
    static constexpr qint64 kSlowMs = 60000;
    static constexpr qint64 kWindowMs = 600000;

    // A search listed devices (every serial device of the system, in port order) and asked
    // those in asked; foreign are those that answered as something other than a converter. A
    // device not listed before has appeared: its window opens, unless a converter is connected.
    // One no longer listed is forgotten.
    void Seen(const QStringList& devices, const QStringList& asked, const QStringList& foreign,
              qint64 now);
    // Every listed device's window opens again: the converter in use was lost, or nothing is
    // connected after a search.
    void WakeAll(qint64 now);
    // Every window closes, and none opens until a wake: a converter is connected.
    void Rest();
    // The devices due a quiet probe at now, marked probed.
    QSet<QString> TakeDue(qint64 now);
    // ms from now until a device is due (0: one is due now); -1 while none will be.
    qint64 NextDue(qint64 now) const;
    // The devices of the last listing: a quiet search asks a device beyond them (it appeared).
    QSet<QString> Listed() const;

private:
    struct Device {
        bool window = false;  // its window is open
        qint64 opened = 0;    // when its window opened
        qint64 probed = 0;    // its last probe since then (or the opening)
        bool foreign = false; // its last probe was answered, not by a converter
    };
    static void Open(Device& device, qint64 now);
    // When the device is due next; -1 for never (no window, the window over, or foreign).
    static qint64 NextProbe(const Device& device);

    QHash<QString, Device> mDevices; // the last listing's
    bool mResting = false;           // a converter is connected: no window opens until a wake
};
