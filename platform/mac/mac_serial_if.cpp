// Serial port over POSIX termios: exclusive, raw, 38400 baud, 8 data bits, odd parity.
#include "mac_serial_if.h"

#include "serial_devices.h"

#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

MacSerialIF::MacSerialIF() = default;

MacSerialIF::~MacSerialIF() {
    if (IsOpen())
        CloseSerialPort();
}

void MacSerialIF::QuerySerialPorts() {
    m_ports = SerialDevicePaths();
}

int MacSerialIF::GetSerialPortCount() const {
    return m_ports.size();
}

bool MacSerialIF::IsOpen() {
    return m_fd >= 0;
}

bool MacSerialIF::OpenSerialPort(int index) {
    if (index < 0 || index >= m_ports.size()) {
        qDebug("Opened serial port %d only %d ports available", index, m_ports.size());
        return false;
    }
    if (IsOpen())
        CloseSerialPort();

    char path[256];
    qstrncpy(path, m_ports.at(index).toUtf8().constData(), sizeof path);

    m_fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        m_fd = -1;
        return false;
    }
    auto fail = [this, path](const char* what) {
        const int error = errno;
        qDebug("%s %s - %s(%d).", what, path, strerror(error), error);
        CloseSerialPort();
        return false;
    };
    if (::ioctl(m_fd, TIOCEXCL) == -1)
        return fail("Error setting TIOCEXCL on");
    // Back to blocking reads and writes.
    if (::fcntl(m_fd, F_SETFL, 0) == -1)
        return fail("Error clearing O_NONBLOCK");
    if (::tcgetattr(m_fd, &m_savedSettings) == -1)
        return fail("Error getting tty attributes");
    m_haveSavedSettings = true;

    struct termios settings = m_savedSettings;
    ::cfmakeraw(&settings);
    // A read returns as soon as a byte is there, or with nothing after 0.5 s.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 5;
    ::cfsetspeed(&settings, B38400);
    settings.c_cflag |= (CS8 | CREAD | PARENB | PARODD | CLOCAL);
    settings.c_lflag &= ~(ICANON | ECHO | ECHOE | ISIG);
    settings.c_oflag &= ~OPOST;
    if (::tcsetattr(m_fd, TCSANOW, &settings) == -1)
        return fail("Error setting tty attributes");

    int handshake = 0;
    if (::ioctl(m_fd, TIOCMGET, &handshake) == -1) {
        const int error = errno;
        qDebug("Error getting handshake lines %s - %s(%d).", path, strerror(error), error);
    }
    return true;
}

void MacSerialIF::CloseSerialPort() {
    if (m_fd < 0)
        return;
    if (::tcdrain(m_fd) == -1) {
        const int error = errno;
        qDebug("Error waiting for drain - %s(%d).", strerror(error), error);
    }
    if (m_haveSavedSettings && ::tcsetattr(m_fd, TCSANOW, &m_savedSettings) == -1) {
        const int error = errno;
        qDebug("Error resetting tty attributes - %s(%d).", strerror(error), error);
    }
    ::close(m_fd);
    m_fd = -1;
    m_haveSavedSettings = false;
}

int MacSerialIF::StreamIn(unsigned char* buffer, unsigned int count) {
    if (m_fd < 0)
        return 0;
    return static_cast<int>(::read(m_fd, buffer, count));
}

bool MacSerialIF::StreamOut(const unsigned char* data, unsigned int count) {
    if (m_fd < 0)
        return false;
    const ssize_t written = ::write(m_fd, data, count);
    if (written != static_cast<ssize_t>(count)) {
        qDebug("Could not send all data to serial device %d %d", static_cast<int>(written),
               static_cast<int>(count));
        return false;
    }
    return true;
}

void MacSerialIF::FlushInput() {
    ::tcflush(m_fd, TCIFLUSH);
}
