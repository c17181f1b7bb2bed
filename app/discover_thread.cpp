// Search of the serial ports for converters that answer the protocol, on the engine's link.
#include "discover_thread.h"

#include "cmd_engine.h"
#include "log_categories.h"
#include "serial_if.h"

#include <cerrno>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// What one port gave: why it did not open, or what answered on it.
struct PortProbe {
    bool opened = false;
    SerialOpenFailure failure; // when opened, the device's path and no error
    CCmdEngine::ModuleProbe module;
};

// Probes every port of the engine's port list, one result per port number: side by side when
// the engine's port can make ports like itself.
std::vector<PortProbe> ProbePorts(CCmdEngine& engine) {
    CSerialIF& own = *engine.GetSerialIF();
    const int count = own.GetSerialPortCount();
    std::vector<PortProbe> probes(count);
    // Opens port i, asks whether a converter answers and closes it again; a port that does not
    // open is skipped.
    const auto probe = [&engine](CSerialIF& port, int i, PortProbe& result) {
        port.OpenSerialPort(i);
        result.failure = port.LastOpenFailure();
        if (!port.IsOpen()) {
            return;
        }
        result.opened = true;
        result.module = engine.ProbeModule(port);
        port.CloseSerialPort();
    };
    // Side by side, each port through its own port object: a silent port costs its time-out
    // once for all of them, not once each.
    std::vector<std::unique_ptr<CSerialIF>> siblings;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CSerialIF> sibling = own.NewSibling();
        if (sibling == nullptr) {
            break;
        }
        siblings.push_back(std::move(sibling));
    }
    if (int(siblings.size()) == count) {
        std::vector<std::thread> threads;
        threads.reserve(count);
        for (int i = 0; i < count; ++i) {
            threads.emplace_back(probe, std::ref(*siblings[i]), i, std::ref(probes[i]));
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        return probes;
    }
    // A port that cannot make others probes one port after the other through itself.
    for (int i = 0; i < count; ++i) {
        probe(own, i, probes[i]);
    }
    return probes;
}

} // namespace

void DiscoverThread::start() {
    if (mCmdEngine == nullptr || mRunning) {
        return;
    }
    mRunning = true;
    const bool quiet = mQuiet;
    // The signals raised on the link reach the window queued, before this job's end.
    mCmdEngine->Post([this, quiet] { run(quiet); }, this,
                     [this] {
                         mRunning = false;
                         emit finished();
                     });
}

void DiscoverThread::run(bool quiet) {
    if (!quiet) {
        emit PostAppStatusMessage(tr("Looking for devices"));
    }

    mCmdEngine->GetSerialIF()->QuerySerialPorts();
    const std::vector<PortProbe> probes = ProbePorts(*mCmdEngine);

    QStringList names;
    QIntList ports;
    QStringList serials;
    QStringList unopened;
    QHash<QString, int> failures;
    for (int i = 0; i < int(probes.size()); ++i) {
        const PortProbe& probe = probes[i];
        if (!probe.opened) {
            const SerialOpenFailure& failure = probe.failure;
            if (failure.error != 0) {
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
            continue;
        }
        mAccessTold.remove(probe.failure.path);
        const CCmdEngine::ModuleProbe& module = probe.module;
        if (module.isModule) {
            names.append(QString("Port:%1 (%2)")
                             .arg(i)
                             .arg(module.name.isEmpty() ? tr("untitled") : module.name));
            ports.append(i);
            serials.append(module.serialResult == CCmdEngine::kSuccess ? module.serial
                                                                       : QString("%1").arg(i));
        }
    }

    mOpenFailures = failures;

    if (quiet) {
        // nothing to say
    } else if (!names.isEmpty()) {
        emit PostAppStatusMessage(QString("Found %1 QYR converter devices").arg(names.size()));
    } else if (!unopened.isEmpty()) {
        // A converter may be among them: say why none was found.
        emit PostAppStatusMessage(unopened.join(' '));
    } else {
        emit PostAppStatusMessage(tr("No QYR Converter Devices found"));
    }
    emit PostDeviceAddedList(names, ports, serials);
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
                  "\"sudo usermod -aG %2 $USER\", then log out and log in again.")
            .arg(failure.path, failure.group);
    case EBUSY:
        return tr("Cannot open %1: another program has it open.").arg(failure.path);
    default:
        return tr("Cannot open %1: %2.").arg(failure.path, qt_error_string(failure.error));
    }
}
