// Search of the serial ports for converters that answer the protocol, on the engine's link.
#include "discover_thread.h"

#include "cmd_engine.h"
#include "log_categories.h"
#include "serial_if.h"
#include "setting_writer.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <utility>

// What one port gave: why it did not open, or what answered on it.
struct PortProbe {
    QString device;     // its path in the port list
    bool asked = false; // the search asked it; one not asked is neither opened nor refused
    bool opened = false;
    SerialOpenFailure failure; // when opened, the device's path and no error
    CCmdEngine::ModuleProbe module;
};

namespace {

// Every port of own's list, marked asked when asks accepts its device (every port for none).
std::vector<PortProbe> PortsOf(const CSerialIF& own, const DiscoverThread::Asks& asks) {
    std::vector<PortProbe> ports(std::max(0, own.GetSerialPortCount()));
    for (int i = 0; i < int(ports.size()); ++i) {
        ports[i].device = own.GetSerialPortPath(i);
        ports[i].asked = !asks || asks(ports[i].device);
    }
    return ports;
}

// Opens port i through port into probe; whether it opened.
bool OpenPort(CSerialIF& port, int i, PortProbe& probe) {
    port.OpenSerialPort(i);
    probe.failure = port.LastOpenFailure();
    probe.opened = port.IsOpen();
    return probe.opened;
}

// Asks whether a converter answers on the open port, and closes it again.
CCmdEngine::ModuleProbe AskPort(const CCmdEngine& engine, const CCmdEngine::ProbeTerms& terms,
                                CSerialIF& port) {
    CCmdEngine::ModuleProbe module = engine.ProbeModule(port, terms);
    port.CloseSerialPort();
    return module;
}

// The ports asked among own's list probed one after the other through own; a port that does
// not open is skipped.
std::vector<PortProbe> OneByOne(const CCmdEngine& engine, const CCmdEngine::ProbeTerms& terms,
                                CSerialIF& own, std::vector<PortProbe> probes) {
    for (int i = 0; i < int(probes.size()); ++i) {
        if (probes[i].asked && OpenPort(own, i, probes[i])) {
            probes[i].module = AskPort(engine, terms, own);
        }
    }
    return probes;
}

// The probes of the ports asked among a list side by side, each port through a port object of
// its own on a thread of its own: a silent port costs its time-out once for all of them, not
// once each.
class SideBySide {
public:
    // Starts the probes of the ports asked among own's list (ports); null when own cannot make
    // ports like itself. The converter that answers with the serial number preferred (none when
    // empty) is told ahead.
    static std::shared_ptr<SideBySide> Start(const CCmdEngine& engine,
                                             const CCmdEngine::ProbeTerms& terms,
                                             const CSerialIF& own, const QString& preferred,
                                             std::vector<PortProbe> ports) {
        std::shared_ptr<SideBySide> probes(new SideBySide(engine, terms, preferred));
        const int count = int(ports.size());
        probes->mPorts.resize(count);
        for (int i = 0; i < count; ++i) {
            if (!ports[i].asked) {
                continue;
            }
            probes->mPorts[i] = own.NewSibling();
            if (probes->mPorts[i] == nullptr) {
                return nullptr;
            }
            ++probes->mUntried;
        }
        probes->mRunning = probes->mUntried;
        probes->mResults = std::move(ports);
        for (int i = 0; i < count; ++i) {
            if (probes->mPorts[i] != nullptr) {
                probes->mThreads.emplace_back(&SideBySide::Run, probes.get(), i);
            }
        }
        return probes;
    }
    ~SideBySide() { Join(); }
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

    // Waits until every probe has ended (-1), or until every port has been opened or refused
    // and the converter with the preferred serial number has answered and been closed again:
    // its port.
    int WaitForChoice() {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mRunning == 0 || (mAhead >= 0 && mUntried == 0); });
        return mRunning == 0 ? -1 : mAhead;
    }
    // What the probes gave so far: after WaitForChoice, every port's opening and the answers
    // of the ports that have ended.
    std::vector<PortProbe> Results() const {
        std::lock_guard<std::mutex> lock(mMutex);
        return mResults;
    }
    // Waits for every probe to end; what they gave, one result per port number.
    std::vector<PortProbe> Join() {
        for (std::thread& thread : mThreads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
        return Results();
    }

private:
    SideBySide(const CCmdEngine& engine, const CCmdEngine::ProbeTerms& terms,
               const QString& preferred)
        : mEngine(engine)
        , mTerms(terms)
        , mPreferred(preferred) {}

    void Run(int i) {
        CSerialIF& port = *mPorts[i];
        PortProbe result;
        OpenPort(port, i, result);
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mResults[i].opened = result.opened;
            mResults[i].failure = result.failure;
            --mUntried;
        }
        mChanged.notify_all();
        if (result.opened) {
            result.module = AskPort(mEngine, mTerms, port);
        }
        const CCmdEngine::ModuleProbe& module = result.module;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mResults[i].module = module;
            --mRunning;
            if (mAhead < 0 && !mPreferred.isEmpty() && module.isModule &&
                module.serialResult == CCmdEngine::kSuccess && module.serial == mPreferred) {
                mAhead = i;
            }
        }
        mChanged.notify_all();
    }

    const CCmdEngine& mEngine;
    const CCmdEngine::ProbeTerms mTerms;
    const QString mPreferred;
    std::vector<std::unique_ptr<CSerialIF>> mPorts; // by port number; null when not asked
    std::vector<std::thread> mThreads;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<PortProbe> mResults;
    int mUntried = 0; // ports whose opening was not tried yet
    int mRunning = 0; // probes not ended
    int mAhead = -1;  // the port of the converter with the preferred serial number
};

// The selector's entries of the converters found: of every port, or of the port only.
struct DeviceList {
    QStringList names;
    QIntList ports;
    QStringList serials;
};

DeviceList ListOf(const std::vector<PortProbe>& probes, int only = -1) {
    DeviceList list;
    for (int i = 0; i < int(probes.size()); ++i) {
        const CCmdEngine::ModuleProbe& module = probes[i].module;
        if (!probes[i].opened || !module.isModule || (only >= 0 && i != only)) {
            continue;
        }
        list.names.append(
            QString("Port:%1 (%2)")
                .arg(i)
                .arg(module.name.isEmpty() ? DiscoverThread::tr("untitled") : module.name));
        list.ports.append(i);
        list.serials.append(module.serialResult == CCmdEngine::kSuccess ? module.serial
                                                                        : QString("%1").arg(i));
    }
    return list;
}

} // namespace

DiscoverThread::~DiscoverThread() {
    JoinLeftProbes();
}

void DiscoverThread::start() {
    if (mCmdEngine == nullptr || mWriter == nullptr || mRunning) {
        return;
    }
    mRunning = true;
    mListPending = true;
    mConnectWanted = true;
    const bool quiet = mQuiet;
    const unsigned long long search = ++mSearch;
    auto outcome = std::make_shared<Outcome>();
    Connector connector = std::exchange(mConnector, Connector());
    std::function<void()> ended = std::move(connector.ended);
    // A writer's job: its end shows the model of the connection it made. The signals raised on
    // the link reach the window queued, before the job's end.
    mWriter->Post(
        [this, quiet, preferred = mPreferredSerial, connector = std::move(connector),
         asks = std::exchange(mAsks, Asks()), search,
         outcome](CConfigBlockIF*) { *outcome = run(quiet, preferred, connector, asks, search); },
        [this, search, outcome, ended = std::move(ended)] {
            mRunning = false;
            if (outcome->listed && search == mSearch) {
                mListPending = false;
            }
            if (outcome->connected && ended) {
                ended();
            }
            emit finished();
        });
}

int DiscoverThread::Choice(const QIntList& ports, const QStringList& serials, int rememberedPort,
                           const QString& lastSerial) {
    const int count = ports.size();
    const int last = serials.indexOf(lastSerial);
    if (last >= 0 && last < count) {
        return last;
    }
    const int remembered = ports.indexOf(rememberedPort);
    return remembered >= 0 ? remembered : (count == 0 ? -1 : 0);
}

int DiscoverThread::PortToConnect(const QIntList& ports, int entry,
                                  const Connector& connector) const {
    return entry >= 0 && entry < ports.size() && connector.connect && mConnectWanted ? ports[entry]
                                                                                     : -1;
}

void DiscoverThread::Abandon() {
    mRunning = false;
    mListPending = false;
    ++mSearch;
}

void DiscoverThread::JoinProbes() {
    JoinLeftProbes();
}

void DiscoverThread::JoinLeftProbes() {
    std::lock_guard<std::mutex> lock(mLeftMutex);
    if (mLeft.joinable()) {
        mLeft.join();
    }
}

DiscoverThread::Outcome DiscoverThread::run(bool quiet, const QString& preferred,
                                            const Connector& connector, const Asks& asks,
                                            unsigned long long search) {
    if (!quiet) {
        emit PostAppStatusMessage(tr("Looking for devices"));
    }
    // The ports that the search before left being asked are free again before they are asked.
    JoinLeftProbes();

    CSerialIF& own = *mCmdEngine->GetSerialIF();
    own.QuerySerialPorts();
    const CCmdEngine::ProbeTerms terms = mCmdEngine->TermsOfProbes();
    const std::vector<PortProbe> ports = PortsOf(own, asks);
    // A single port has nothing to be asked beside: it is asked on the link itself.
    const std::shared_ptr<SideBySide> sideBySide =
        std::count_if(ports.begin(), ports.end(), [](const PortProbe& p) { return p.asked; }) > 1
            ? SideBySide::Start(*mCmdEngine, terms, own, preferred, ports)
            : nullptr;
    std::vector<PortProbe> probes;
    if (sideBySide == nullptr) {
        // One port, or a port that cannot make others: one port after the other through it.
        probes = OneByOne(*mCmdEngine, terms, own, ports);
    } else if (const int ahead = sideBySide->WaitForChoice(); ahead >= 0) {
        // The converter connected last has answered, and the window chooses it whatever the
        // ports still being asked say: it is posted alone, to be connected while they time out
        // beside the link, and the whole list follows when they have ended. Every port has
        // been opened or refused by now, so the texts of those that did not open come first.
        const std::vector<PortProbe> opened = sideBySide->Results();
        NoteOpenFailures(opened);
        const DeviceList chosen = ListOf(opened, ahead);
        const int connecting = PortToConnect(chosen.ports, 0, connector);
        emit PostDeviceAddedList(chosen.names, chosen.ports, chosen.serials, connecting);
        {
            std::lock_guard<std::mutex> lock(mLeftMutex);
            mLeft = std::thread([this, sideBySide, ahead, search, quiet] {
                const std::vector<PortProbe> results = sideBySide->Join();
                QMetaObject::invokeMethod(
                    this,
                    [this, results, ahead, search, quiet] {
                        // A later search, or the window's closing, replaced it.
                        if (search != mSearch) {
                            return;
                        }
                        const DeviceList all = ListOf(results);
                        mListPending = false;
                        mAheadPort = ahead;
                        TellPortsSeen(results);
                        // The whole count, as every search says it; the connection's own
                        // text follows it (ModuleConnection).
                        if (!quiet) {
                            emit PostAppStatusMessage(
                                QString("Found %1 QYR converter devices").arg(all.names.size()));
                        }
                        emit PostDeviceAddedList(all.names, all.ports, all.serials, -1);
                        mAheadPort = -1;
                    },
                    Qt::QueuedConnection);
            });
        }
        if (connecting >= 0) {
            connector.connect(connecting);
        }
        return {false, connecting >= 0};
    } else {
        probes = sideBySide->Join();
    }

    const QStringList unopened = NoteOpenFailures(probes);
    const DeviceList list = ListOf(probes);
    TellPortsSeen(probes);
    if (quiet) {
        // nothing to say
    } else if (!list.names.isEmpty()) {
        emit PostAppStatusMessage(QString("Found %1 QYR converter devices").arg(list.names.size()));
    } else if (!unopened.isEmpty()) {
        // A converter may be among them: say why none was found.
        emit PostAppStatusMessage(unopened.join(' '));
    } else {
        emit PostAppStatusMessage(tr("No QYR Converter Devices found"));
    }
    const int connecting = PortToConnect(
        list.ports, Choice(list.ports, list.serials, connector.rememberedPort, preferred),
        connector);
    emit PostDeviceAddedList(list.names, list.ports, list.serials, connecting);
    if (connecting >= 0) {
        connector.connect(connecting);
    }
    return {true, connecting >= 0};
}

QStringList DiscoverThread::NoteOpenFailures(const std::vector<PortProbe>& probes) {
    QStringList unopened;
    QHash<QString, int> failures;
    for (const PortProbe& probe : probes) {
        const SerialOpenFailure& failure = probe.failure;
        // A device this search did not ask keeps what the last one that did found.
        if (!probe.asked) {
            if (mOpenFailures.contains(probe.device)) {
                failures.insert(probe.device, mOpenFailures.value(probe.device));
            }
            continue;
        }
        if (probe.opened) {
            mAccessTold.remove(failure.path);
            continue;
        }
        if (failure.error == 0) {
            continue;
        }
        const QString text = OpenFailureText(failure);
        unopened.append(text);
        failures.insert(failure.path, failure.error);
        if (mOpenFailures.value(failure.path) != failure.error) {
            qCWarning(lcSerial).noquote() << text;
            emit PostAppStatusMessage(text);
        }
        if ((failure.error == EACCES || failure.error == EPERM) &&
            !mAccessTold.contains(failure.path)) {
            mAccessTold.insert(failure.path);
            emit AccessRefused(text);
        }
    }
    mOpenFailures = failures;
    return unopened;
}

void DiscoverThread::TellPortsSeen(const std::vector<PortProbe>& probes) {
    QStringList devices;
    QStringList asked;
    QStringList foreign;
    for (const PortProbe& probe : probes) {
        devices.append(probe.device);
        if (probe.asked) {
            asked.append(probe.device);
        }
        // Frames of the protocol that answer something else come from a converter busy with
        // other requests (still booting, or answering exchanges that timed out): not foreign.
        if (probe.opened && probe.module.Foreign()) {
            foreign.append(probe.device);
        }
    }
    emit PortsSeen(devices, asked, foreign);
}

QString DiscoverThread::OpenFailureText(const SerialOpenFailure& failure) {
    switch (failure.error) {
    case EACCES:
    case EPERM:
        // Joining the root group would open far more than serial devices: no such advice.
        if (failure.group.isEmpty() || failure.group == "root") {
            return tr("Cannot open %1: permission denied.").arg(failure.path);
        }
        return tr("Cannot open %1: permission denied. Join its group \"%2\" with "
                  "su -c \"usermod -aG %2 $USER\", then log out and log in again.")
            .arg(failure.path, failure.group);
    case EBUSY:
        return tr("Cannot open %1: another program has it open.").arg(failure.path);
    default:
        return tr("Cannot open %1: %2.").arg(failure.path, qt_error_string(failure.error));
    }
}
