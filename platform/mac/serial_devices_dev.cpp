// Serial device list from the /dev names of USB serial adapters.
#include "serial_devices.h"

#include <QDir>

QStringList ExtraSerialPorts() {
    const QString extra = qEnvironmentVariable("DALVOR_EXTRA_PORTS");
    return extra.split(':', Qt::SkipEmptyParts);
}

QStringList SerialDevicePaths() {
    QStringList paths;
    const QDir dev("/dev");
    for (const QString& name :
         dev.entryList({"ttyUSB*", "ttyACM*"}, QDir::System | QDir::Files, QDir::Name))
        paths << dev.filePath(name);
    return paths + ExtraSerialPorts();
}
