// Simulated converters for tests.
#include "sim_helpers.h"

#include "module_ids.h"
#include "serial_devices.h"
#include "serial_if.h"

#include <QStringList>
#include <QtDebug>

SimSettings SimModule(quint8 moduleType, const QByteArray& serial, const QByteArray& name) {
    SimSettings s;
    s.identity.moduleType = moduleType;
    s.identity.running = kSimApplication;
    s.identity.serial = serial;
    s.identity.boardAssembly = "BA-1";
    s.identity.name = name;
    s.identity.release = {1, 0};
    return s;
}

SimFpga SimFpgaAt(quint8 iface, quint8 deviceId, quint16 versionAddress, quint8 imageIface,
                  quint8 imageDeviceId, quint32 imageStart, SimVersion version) {
    SimFpga f;
    f.iface = iface;
    f.deviceId = deviceId;
    f.versionAddress = versionAddress;
    f.imageIface = imageIface;
    f.imageDeviceId = imageDeviceId;
    f.imageStartAddress = imageStart;
    f.version = version;
    return f;
}

SimFpga SimMainFpga(bool lookupTables) {
    SimFpga f = SimFpgaAt(kInterfaceSPIControl, 0, 0x20, kInterfaceSPIConfig, 1, 0x1000, {3, 4});
    if (lookupTables) {
        f.luts[0] = SimLut{1, 0x60000, 0x80100, {5, 6}, std::nullopt};
        f.luts[1] = SimLut{1, 0x70000, 0x80100, {7, 8}, std::nullopt};
    }
    return f;
}

SimFpga SimShippedFpga() {
    return SimFpgaAt(kInterfaceSPIControl, 0, 1, kInterfaceSPIConfig, 0, 0, {1, 0});
}

SimFault Fault(SimFaultKind kind, int command, int value, int count) {
    SimFault fault;
    fault.kind = kind;
    fault.command = command;
    fault.value = value;
    fault.count = count;
    return fault;
}

bool StartSimulators(const std::vector<SimConverter*>& sims) {
    QStringList paths;
    for (SimConverter* sim : sims) {
        if (!sim->isRunning() && !sim->start()) {
            qWarning() << sim->errorString();
            return false;
        }
        paths << sim->slavePath();
    }
    qputenv("DALVOR_EXTRA_PORTS", paths.join(':').toUtf8());
    return true;
}

void UnplugSimulator(SimConverter& sim) {
    QStringList paths = qEnvironmentVariable("DALVOR_EXTRA_PORTS").split(':', Qt::SkipEmptyParts);
    paths.removeAll(sim.slavePath());
    qputenv("DALVOR_EXTRA_PORTS", paths.join(':').toUtf8());
    sim.stop();
}

bool OpenSimulatorPort(CSerialIF& port, const SimConverter& sim) {
    port.QuerySerialPorts();
    const int index = SerialDevicePaths().indexOf(sim.slavePath());
    return index >= 0 && port.OpenSerialPort(index);
}

QList<int> RequestCodes(const SimConverter& sim) {
    QList<int> codes;
    for (const QByteArray& request : sim.requests())
        codes << static_cast<unsigned char>(request.at(0));
    return codes;
}

int RequestCount(const SimConverter& sim, quint8 code) {
    int n = 0;
    for (const QByteArray& request : sim.requests())
        n += !request.isEmpty() && quint8(request[0]) == code ? 1 : 0;
    return n;
}

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}
