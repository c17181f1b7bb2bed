// Search of the serial ports for converters that answer the protocol, on the engine's link.
#include "discover_thread.h"

#include "cmd_engine.h"
#include "log_categories.h"
#include "serial_if.h"

#include <cerrno>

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

    QStringList names;
    QIntList ports;
    QStringList serials;
    QStringList unopened;
    QHash<QString, int> failures;
    CSerialIF* serial = mCmdEngine->GetSerialIF();
    serial->QuerySerialPorts();
    const int count = serial->GetSerialPortCount();
    for (int i = 0; i < count; ++i) {
        serial->OpenSerialPort(i);
        if (!serial->IsOpen()) {
            const SerialOpenFailure failure = serial->LastOpenFailure();
            if (failure.error != 0) {
                const QString text = OpenFailureText(failure);
                unopened.append(text);
                failures.insert(failure.path, failure.error);
                if (mOpenFailures.value(failure.path) != failure.error) {
                    qCWarning(lcSerial).noquote() << text;
                    emit PostAppStatusMessage(text);
                }
            }
            continue;
        }
        if (mCmdEngine->IsModule()) {
            QString name;
            mCmdEngine->GetModuleName(name);
            names.append(
                QString("Port:%1 (%2)").arg(i).arg(name.isEmpty() ? tr("untitled") : name));
            ports.append(i);
            QString serialNumber;
            if (mCmdEngine->GetSerialID(serialNumber) == 0) {
                serials.append(serialNumber);
            } else {
                serials.append(QString("%1").arg(i));
            }
        }
        serial->CloseSerialPort();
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
