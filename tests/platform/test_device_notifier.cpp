// USB watch: arrivals and removals through a fake event stream, the real udev source, and the
// dispatch of watch messages to arrival and removal handlers.
#include "device_message.h"
#include "device_message_rows.h"
#include "mirova_notifier.h"

#include <QLoggingCategory>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// An event stream of our own: a pipe that becomes readable when events are pushed.
class FakeUsbSource : public UsbEventSource {
public:
    // Both pipe ends go with the source. Called from the destructor, Close resolves to this
    // class's own version.
    ~FakeUsbSource() override { Close(); }

    // Every attempt counts in opens, a failed one too, so a test can tell "never tried" from
    // "tried and failed". The result is the pipe's read end, or -1 when there is no stream.
    int Open() override {
        ++opens;
        if (!streamAvailable)
            return -1;
        // A second Open would otherwise overwrite the two descriptors and leak them. Close also
        // drops events left from the earlier stream.
        Close();
        // Without O_NONBLOCK the draining loop in ReadEvents would hang once the pipe is empty, as
        // this object holds the write end open itself.
        if (pipe2(mPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return -1;
        return mPipe[0];
    }
    QList<UsbDeviceInfo> PresentDevices() override {
        // Counted so that noEventStream can check that no scan follows a failed Open.
        ++scans;
        return present;
    }
    QList<UsbDeviceEvent> ReadEvents() override {
        char buffer[64];
        // Each Push writes one byte, and the pipe stays readable until all are taken. After three
        // pushes the first read takes 3 bytes and the next gives -1, which ends the loop. On a
        // closed source the descriptor is -1 and read fails at once.
        while (read(mPipe[0], buffer, sizeof buffer) > 0) {
        }
        QList<UsbDeviceEvent> events;
        // The whole batch leaves mPending here, before the caller handles its first event. A Close
        // during the handling can therefore no longer take back the events that remain.
        events.swap(mPending);
        return events;
    }
    void Close() override {
        // By reference, so that each descriptor is set to -1 in the array itself: a repeated Close
        // then closes nothing twice, and IsOpen turns false.
        for (int& fd : mPipe) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        mPending.clear();
    }

    bool IsOpen() const { return mPipe[0] >= 0; }
    // Events pushed that the notifier has not read yet.
    bool HasPending() const { return !mPending.isEmpty(); }
    void Push(UsbDeviceEvent::Action action, const UsbDeviceInfo& device) {
        if (!IsOpen())
            return; // nobody listens: the event is lost, as on a closed socket
        mPending.append({action, device});
        const char wake = 1;
        QCOMPARE(write(mPipe[1], &wake, 1), ssize_t(1));
    }

    // Set to false, it makes Open fail before any pipe is made.
    bool streamAvailable = true;
    QList<UsbDeviceInfo> present;
    int opens = 0;
    int scans = 0;

private:
    int mPipe[2] = {-1, -1};
    QList<UsbDeviceEvent> mPending;
};

// Both paths come from busPath, so two calls with the same busPath describe one device at one
// place, even where serial differs. The tests use this for a device whose serial ports come later
// or are already gone.
UsbDeviceInfo Usb(const QString& busPath, bool serial, quint16 vendor = 0x0403,
                  quint16 product = 0x6001) {
    UsbDeviceInfo d;
    d.sysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/" + busPath;
    d.busPath = busPath;
    d.name = "Converter " + busPath;
    d.vendorId = vendor;
    d.productId = product;
    d.hasSerialPort = serial;
    return d;
}

// The refcon handed to the notifier: the messages in the order they came and, where set, a
// notifier to uninstall from inside the callback.
struct Recorder {
    QList<unsigned long> messages;
    DeviceNotifier* uninstallOnMessage = nullptr;
};

void Record(unsigned long message, void* refcon) {
    auto* r = static_cast<Recorder*>(refcon);
    // Recorded before the uninstall below, so that the message that triggers it is in the list
    // too.
    r->messages.append(message);
    if (r->uninstallOnMessage)
        r->uninstallOnMessage->Uninstall();
}

using Messages = QList<unsigned long>;
const unsigned long kArrived = kDeviceMessageArrived;
const unsigned long kGone = kDeviceMessageTerminated;

// Each test gets a fresh, not yet installed notifier from init, over a fake source it fills
// through mSource, and reads the outcome from mRecorder. Events pushed into the source arrive only
// when the event loop runs.
class TestDeviceNotifier : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presentConvertersReportedAtInstall();
    void removalReportedOncePerWatchedDevice();
    void arrivalOnceThenRemovalAndReplug();
    void arrivalAndRemovalKeepEventOrder();
    void matchByIds_data();
    void matchByIds();
    void noCallbackStillWatches();
    void uninstall();
    void noEventStream();
    void callbackUninstallingMidBatch();
    void genericNotifier();
    void systemSource();

    void dispatch_data();
    void dispatch();
    void dispatchNullRefcon();

private:
    // Lets the notifier read every event pushed so far (it reports each as it reads them) and
    // runs what was posted meanwhile; false when it did not read them.
    bool Settle() {
        // qWaitFor returns at once when nothing is pending, so the two calls below are needed to
        // let other posted work run in that case.
        const bool read = QTest::qWaitFor([this] { return !mSource->HasPending(); }, 5000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return read;
    }

    FakeUsbSource* mSource = nullptr; // owned by mNotifier
    // Declared before mNotifier and so destroyed after it: the notifier is given this object's
    // address as its refcon.
    Recorder mRecorder;
    std::unique_ptr<MirovaNotifier> mNotifier;
};

void TestDeviceNotifier::init() {
    auto source = std::make_unique<FakeUsbSource>();
    // Taken before the move below, which leaves source empty.
    mSource = source.get();
    mRecorder = Recorder();
    mNotifier = std::make_unique<MirovaNotifier>(Record, &mRecorder, std::move(source));
}

void TestDeviceNotifier::cleanup() {
    // The source is destroyed with the notifier, so mSource dangles until the next line clears it.
    mNotifier.reset();
    mSource = nullptr;
}

void TestDeviceNotifier::presentConvertersReportedAtInstall() {
    mSource->present = {Usb("1-1", true), Usb("1-2", false, 0x046d, 0xc31c), Usb("2-3.4", true)};
    QVERIFY(mNotifier->Install());
    // Reported during Install, before the event loop runs.
    QCOMPARE(mRecorder.messages, (Messages{kArrived, kArrived}));
    QCOMPARE(mNotifier->WatchedDeviceCount(), 2);
    // Of the two converters reported, the later one gives the location and the name.
    QCOMPARE(mNotifier->LocationId(), QString("2-3.4"));
    QCOMPARE(mNotifier->DeviceName(), QString("Converter 2-3.4"));
    QVERIFY(Settle());
    QCOMPARE(mRecorder.messages.size(), 2);
}

void TestDeviceNotifier::removalReportedOncePerWatchedDevice() {
    mSource->present = {Usb("1-1", true), Usb("1-2", false), Usb("1-3", true)};
    QVERIFY(mNotifier->Install());
    // Drops the two arrivals of Install, so that the comparisons below see removals alone.
    mRecorder.messages.clear();

    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-1", true));
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-1", true));  // seen twice
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-2", false)); // never watched
    QTRY_COMPARE(mRecorder.messages, (Messages{kGone}));
    // QTRY_COMPARE stops at the first match, so a surplus message could still follow. Settling and
    // comparing again would catch it.
    QVERIFY(Settle());
    QCOMPARE(mRecorder.messages, (Messages{kGone}));
    QCOMPARE(mNotifier->WatchedDeviceCount(), 1);

    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-3", true));
    QTRY_COMPARE(mRecorder.messages, (Messages{kGone, kGone}));
    QCOMPARE(mNotifier->WatchedDeviceCount(), 0);
}

void TestDeviceNotifier::arrivalOnceThenRemovalAndReplug() {
    QVERIFY(mNotifier->Install());
    QVERIFY(mRecorder.messages.isEmpty());

    // The USB device appears first, its serial ports a moment later.
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-4", false));
    // An empty list proves something only once the notifier has read the event, which Settle
    // confirms.
    QVERIFY(Settle());
    QVERIFY(mRecorder.messages.isEmpty());
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-4", true));
    QTRY_COMPARE(mRecorder.messages, (Messages{kArrived}));
    QCOMPARE(mNotifier->LocationId(), QString("1-4"));
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-4", true)); // its second port
    QVERIFY(Settle());
    QCOMPARE(mRecorder.messages, (Messages{kArrived}));

    // The removal carries no serial port and is still reported: a device once watched need not
    // meet the match again to be removed.
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-4", false));
    QTRY_COMPARE(mRecorder.messages, (Messages{kArrived, kGone}));

    // Plugged in again at the same place: one arrival and one removal again.
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-4", true));
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-4", false));
    QTRY_COMPARE(mRecorder.messages, (Messages{kArrived, kGone, kArrived, kGone}));
    QVERIFY(Settle());
    QCOMPARE(mRecorder.messages.size(), 4);
    QCOMPARE(mNotifier->WatchedDeviceCount(), 0);
}

void TestDeviceNotifier::arrivalAndRemovalKeepEventOrder() {
    QVERIFY(mNotifier->Install());
    // One batch: a removal between two arrivals is handled in its place.
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-5", true));
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-5", true));
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-6", true));
    QTRY_COMPARE(mRecorder.messages, (Messages{kArrived, kGone, kArrived}));
    // 1-5 came and went, 1-6 stays. Handling the arrivals before the removal would end in the same
    // count, so the message order above is what tells the difference.
    QCOMPARE(mNotifier->WatchedDeviceCount(), 1);
}

// Each row after the first differs from the match in one field only, so that a field left
// unchecked fails its own row.
void TestDeviceNotifier::matchByIds_data() {
    QTest::addColumn<quint16>("vendor");
    QTest::addColumn<quint16>("product");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("reported");

    QTest::newRow("converter") << quint16(0x1234) << quint16(0x5678) << true << true;
    QTest::newRow("other vendor") << quint16(0x1235) << quint16(0x5678) << true << false;
    QTest::newRow("other product") << quint16(0x1234) << quint16(0x5679) << true << false;
    QTest::newRow("no serial port yet") << quint16(0x1234) << quint16(0x5678) << false << false;
}

void TestDeviceNotifier::matchByIds() {
    QFETCH(quint16, vendor);
    QFETCH(quint16, product);
    QFETCH(bool, serial);
    QFETCH(bool, reported);

    const UsbDeviceMatch match{0x1234, 0x5678, true};
    mSource->present = {Usb("3-1", serial, vendor, product)};
    QVERIFY(mNotifier->Install(&match));
    QCOMPARE(mRecorder.messages.size(), reported ? 1 : 0);

    // The match must hold on both ways in: 3-1 is found by the scan at Install, 3-2 comes as an
    // event. A reported row thus gives two arrivals, then the removal of 3-1.
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("3-2", serial, vendor, product));
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("3-1", serial, vendor, product));
    const Messages expected = reported ? Messages{kArrived, kArrived, kGone} : Messages{};
    // For a row that expects nothing, the wait would succeed at once on the empty list. There only
    // the Settle below gives a wrong message time to show.
    if (reported)
        QTRY_COMPARE(mRecorder.messages, expected);
    QVERIFY(Settle());
    QCOMPARE(mRecorder.messages, expected);
}

void TestDeviceNotifier::noCallbackStillWatches() {
    mNotifier->SetCallback(nullptr, nullptr);
    mSource->present = {Usb("1-1", true), Usb("1-2", true)};
    QVERIFY(mNotifier->Install());
    QCOMPARE(mNotifier->WatchedDeviceCount(), 2);
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-1", true));
    // With no callback there is no message to wait for, so the count shows when the event was
    // handled.
    QTRY_COMPARE(mNotifier->WatchedDeviceCount(), 1);

    // A callback set later hears what comes later.
    mNotifier->SetCallback(Record, &mRecorder);
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-2", true));
    QTRY_COMPARE(mRecorder.messages, (Messages{kGone}));
}

void TestDeviceNotifier::uninstall() {
    mNotifier->Uninstall(); // never installed: nothing happens
    QVERIFY(!mNotifier->IsInstalled());
    QCOMPARE(mSource->opens, 0);

    mSource->present = {Usb("1-1", true)};
    QVERIFY(mNotifier->Install());
    QVERIFY(mNotifier->IsInstalled());
    mNotifier->Uninstall();
    mNotifier->Uninstall();
    QVERIFY(!mNotifier->IsInstalled());
    QVERIFY(!mSource->IsOpen());
    QCOMPARE(mNotifier->WatchedDeviceCount(), 0);
    // The source is closed by now: Push drops the event, and Settle has nothing to wait for.
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-1", true));
    QVERIFY(Settle());
    QCOMPARE(mRecorder.messages, (Messages{kArrived}));

    // Installed again, the present converter is reported again.
    QVERIFY(mNotifier->Install());
    // The uninstall forgot the device, so the new scan counts it as an arrival.
    QCOMPARE(mRecorder.messages, (Messages{kArrived, kArrived}));
}

void TestDeviceNotifier::noEventStream() {
    // No udev daemon or no netlink access: the watch is absent and reports nothing.
    mSource->streamAvailable = false;
    // A converter is present, so the empty recorder below is due to the failed Open and not to an
    // empty list.
    mSource->present = {Usb("1-1", true)};
    QVERIFY(!mNotifier->Install());
    QVERIFY(!mNotifier->IsInstalled());
    QCOMPARE(mSource->scans, 0);
    QVERIFY(mRecorder.messages.isEmpty());
    mNotifier->Uninstall();
}

void TestDeviceNotifier::callbackUninstallingMidBatch() {
    QVERIFY(mNotifier->Install());
    mRecorder.uninstallOnMessage = mNotifier.get();
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-1", true));
    mSource->Push(UsbDeviceEvent::Action::Added, Usb("1-2", true));
    // All three events are pushed before the loop runs, so one ReadEvents hands them over
    // together. The uninstall comes while the first is being reported, when the other two have
    // already left the source, so the notifier itself has to drop them.
    mSource->Push(UsbDeviceEvent::Action::Removed, Usb("1-1", true));
    QTRY_VERIFY(!mNotifier->IsInstalled());
    QVERIFY(Settle());
    // Nothing after the uninstall is registered or reported.
    QCOMPARE(mRecorder.messages, (Messages{kArrived}));
    QCOMPARE(mNotifier->WatchedDeviceCount(), 0);
}

// The base class used directly, with a source and recorder of its own; the notifier made by init
// stays uninstalled.
void TestDeviceNotifier::genericNotifier() {
    auto source = std::make_unique<FakeUsbSource>();
    FakeUsbSource* fake = source.get();
    Recorder recorder;
    DeviceNotifier notifier(Record, &recorder, std::move(source));

    // No match of its own.
    QVERIFY(!notifier.Install());
    QVERIFY(!notifier.IsInstalled());

    fake->present = {Usb("1-1", true), Usb("1-2", false)};
    // A default match accepts every device here, 1-2 without a serial port included.
    const UsbDeviceMatch any;
    QVERIFY(notifier.Install(&any));
    // One message stands for both devices found, unlike MirovaNotifier, which reports each one.
    // The removal below is again reported for the single device.
    QCOMPARE(recorder.messages, (Messages{kDeviceMessageMatched}));
    QCOMPARE(notifier.WatchedDeviceCount(), 2);

    fake->Push(UsbDeviceEvent::Action::Removed, Usb("1-2", false));
    QTRY_COMPARE(recorder.messages, (Messages{kDeviceMessageMatched, kGone}));
    QCOMPARE(notifier.WatchedDeviceCount(), 1);
}

void TestDeviceNotifier::systemSource() {
    // The real udev source: a machine or container without USB devices or without a udev
    // daemon gives an empty list or no event stream; neither is an error here.
    std::unique_ptr<UsbEventSource> source = CreateSystemUsbEventSource();
    QVERIFY(source);
    const int fd = source->Open();
    // Asked for even when Open gave -1: listing devices must work without an event stream.
    const QList<UsbDeviceInfo> devices = source->PresentDevices();
    for (const UsbDeviceInfo& d : devices) {
        QVERIFY(!d.sysPath.isEmpty());
        QVERIFY(!d.busPath.isEmpty());
    }
    if (fd >= 0)
        QVERIFY(source->ReadEvents().size() >= 0); // never blocks
    source->Close();

    Recorder recorder;
    MirovaNotifier notifier(Record, &recorder);
    const bool installed = notifier.Install(nullptr);
    QCOMPARE(notifier.IsInstalled(), installed);
    // Holds whether or not the watch was installed: one arrival for each watched device, or 0 and
    // 0. No event loop runs in between, so a device plugged in meanwhile cannot upset it.
    QCOMPARE(notifier.WatchedDeviceCount(), int(recorder.messages.size()));
    notifier.Uninstall();
    qInfo() << "USB devices here:" << devices.size() << "watch installed:" << installed;
}

void TestDeviceNotifier::dispatch_data() {
    AddDeviceMessageRows();
}

void TestDeviceNotifier::dispatch() {
    QFETCH(qulonglong, message);
    QFETCH(int, added);
    QFETCH(int, removed);

    int a = 0;
    int r = 0;
    // Arrival handler first, removal handler second; swapped counters would fail the "arrival" and
    // "terminated" rows.
    DeviceMessageHandlers handlers{[&] { ++a; }, [&] { ++r; }};
    DeviceMessageCallback(message, &handlers);
    QCOMPARE(a, added);
    QCOMPARE(r, removed);

    DeviceMessageHandlers empty;
    DeviceMessageCallback(message, &empty); // no handler: nothing happens
}

void TestDeviceNotifier::dispatchNullRefcon() {
    // Must come before the call, as a disabled category prints nothing and the expected message
    // below would then be missing, which fails the test.
    QLoggingCategory::setFilterRules("dalvor.usb.debug=true"); // a debug line, off by default
    QTest::ignoreMessage(QtDebugMsg, "DeviceNotifierCallback - NULL refcon\n");
    DeviceMessageCallback(kDeviceMessageArrived, nullptr);
}

// The watch needs an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDeviceNotifier)

#include "test_device_notifier.moc"
