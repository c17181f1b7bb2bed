// Search of the serial ports for converters that answer the protocol, on the engine's link.
#include "discover_thread.h"

#include "cmd_engine.h"
#include "serial_if.h"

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
    CSerialIF* serial = mCmdEngine->GetSerialIF();
    serial->QuerySerialPorts();
    const int count = serial->GetSerialPortCount();
    for (int i = 0; i < count; ++i) {
        serial->OpenSerialPort(i);
        if (!serial->IsOpen()) {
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

    if (quiet) {
        // nothing to say
    } else if (!names.isEmpty()) {
        emit PostAppStatusMessage(QString("Found %1 QYR converter devices").arg(names.size()));
    } else {
        emit PostAppStatusMessage(tr("No QYR Converter Devices found"));
    }
    emit PostDeviceAddedList(names, ports, serials);
}
