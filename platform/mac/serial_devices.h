// The operating system's list of serial devices that a converter may sit behind.
#pragma once

#include <QStringList>

// Device paths of the USB serial devices present now, in a stable order, followed by the
// paths named in the environment variable DALVOR_EXTRA_PORTS (colon-separated), so that a
// converter on another kind of terminal (a simulated one on a pseudo-terminal) can be found.
QStringList SerialDevicePaths();

// The entries of DALVOR_EXTRA_PORTS, empty ones dropped, in their order.
QStringList ExtraSerialPorts();
