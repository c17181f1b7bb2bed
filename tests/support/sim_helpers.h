// Simulated converters for tests: settings that match the test catalogues, starting one on its
// pseudo-terminal, opening its port, and reading its record of requests.
#pragma once

#include "sim_converter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

class CSerialIF;

// A converter of the given module type running its application at release 1.0, board
// assembly "BA-1", with no FPGAs yet.
SimSettings SimModule(quint8 moduleType, const QByteArray& serial = "SN000001",
                      const QByteArray& name = "Vog");

// An FPGA whose registers are on (iface, deviceId) with its version at versionAddress, and
// whose image is written to (imageIface, imageDeviceId) from imageStart.
SimFpga SimFpgaAt(quint8 iface, quint8 deviceId, quint16 versionAddress, quint8 imageIface,
                  quint8 imageDeviceId, quint32 imageStart, SimVersion version);

// FPGA 0 as MainFpgaXml describes it, at version 3.4: registers on SPI Control device 0,
// version at 0x20, image on SPI Config device 1 at 0x1000. With lookupTables, LUTs 0 and 1 on
// device 1 at 0x60000 and 0x70000 (register 0x80100) at versions 5.6 and 7.8.
SimFpga SimMainFpga(bool lookupTables = true);

// FPGA 0 as the shipped module type files describe it, at version 1.0: registers on SPI
// Control device 0, version at address 1, image on SPI Config device 0.
SimFpga SimShippedFpga();

// A fault on the next count requests of the command code (-1: for ever), value by kind.
SimFault Fault(SimFaultKind kind, int command, int value = 0, int count = 1);

// Starts the simulators that are not running yet and names their pseudo-terminals in
// DALVOR_EXTRA_PORTS, in order; false (with the reason logged) when one does not start.
bool StartSimulators(const std::vector<SimConverter*>& sims);
// Stops the simulator and takes its device node out of the ports the window probes, as an
// unplugged converter leaves the system's list of devices. (The node itself is gone once the
// simulator stops, and its number goes to no other program while this one runs.)
void UnplugSimulator(SimConverter& sim);
inline bool StartSimulator(SimConverter& sim) {
    return StartSimulators({&sim});
}

// Lists the serial ports and opens the simulator's; false when it is not listed or does not
// open.
bool OpenSimulatorPort(CSerialIF& port, const SimConverter& sim);

// The command code of each request in the simulator's record, in order.
QList<int> RequestCodes(const SimConverter& sim);
// How many requests of the record carry the command code.
int RequestCount(const SimConverter& sim, quint8 code);

// Hex text of bytes, "80 00 03".
QString Hex(const QByteArray& bytes);
