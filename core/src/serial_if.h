// Abstract serial port through which the rest of the program reaches a converter.
#pragma once

#include <QString>

#include <memory>

// Why a device did not open: its path, the system's error number and, for a refused access, the
// name of the group that owns the device file (empty when unknown).
struct SerialOpenFailure {
    QString path;
    int error = 0; // 0: no failure
    QString group;
};

class CSerialIF {
public:
    virtual ~CSerialIF() = default;

    // Rebuilds the list of serial devices; port numbers are positions in that list.
    virtual void QuerySerialPorts() = 0;
    // Closes an open port, then opens and sets up the port at index; true when it is open.
    // An index outside the list is refused and leaves an open port open.
    virtual bool OpenSerialPort(int index) = 0;
    // Drains output, restores the saved settings and closes; nothing when closed.
    virtual void CloseSerialPort() = 0;
    virtual bool IsOpen() = 0;
    // Entries of the last enumeration.
    virtual int GetSerialPortCount() const = 0;
    // The device path of port index in the last enumeration; empty outside it, or when this
    // port names no paths.
    virtual QString GetSerialPortPath(int index) const {
        (void)index;
        return {};
    }
    // One system read of up to count bytes: -1 on error, 0 when the read time-out passed
    // without data, else the bytes read (possibly fewer than count). 0 when closed.
    virtual int StreamIn(unsigned char* buffer, unsigned int count) = 0;
    // One system write; true only when every byte was written. False when closed.
    virtual bool StreamOut(const unsigned char* data, unsigned int count) = 0;
    // Discards received, unread input.
    virtual void FlushInput() = 0;
    // Why the last OpenSerialPort left its device closed; error 0 after a port opened (path then
    // names the device that opened) or an index was refused (path empty).
    virtual SerialOpenFailure LastOpenFailure() const { return {}; }
    // A new, closed port of the same kind that holds this one's list of devices, so that a port
    // number names the same device on both; null when this port cannot make one.
    virtual std::unique_ptr<CSerialIF> NewSibling() const { return nullptr; }

    // Waits up to ms for received input without reading it; true when some is there. A port
    // that cannot wait says false at once.
    virtual bool WaitForInput(int ms) {
        (void)ms;
        return false;
    }
};
