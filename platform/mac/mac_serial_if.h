// Serial port of a converter over the POSIX terminal interface.
#pragma once

#include "serial_if.h"

#include <QStringList>

#include <termios.h>

class MacSerialIF : public CSerialIF {
public:
    MacSerialIF();
    ~MacSerialIF() override;

    MacSerialIF(const MacSerialIF&) = delete;
    MacSerialIF& operator=(const MacSerialIF&) = delete;

    void QuerySerialPorts() override;
    bool OpenSerialPort(int index) override;
    void CloseSerialPort() override;
    bool IsOpen() override;
    int GetSerialPortCount() const override;
    int StreamIn(unsigned char* buffer, unsigned int count) override;
    bool StreamOut(const unsigned char* data, unsigned int count) override;
    void FlushInput() override;

private:
    int m_fd = -1;
    struct termios m_savedSettings {};
    // Whether m_savedSettings came from the open device; a close after a failed read of the
    // settings then writes nothing back.
    bool m_haveSavedSettings = false;
    QStringList m_ports;
};
