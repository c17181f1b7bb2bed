// Serial port over POSIX termios: locked while open, raw, 38400 baud, 8 data bits, odd parity.
#include "mac_serial_if.h"

#include "log_categories.h"
#include "serial_devices.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<MacSerialIF::OpenFunction> sOpenFunction{nullptr};

// The name of the group that owns the file at path; empty when it cannot be told.
QString OwningGroup(const QString& path) {
    struct stat info {};
    if (::stat(path.toUtf8().constData(), &info) != 0)
        return QString();
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct group entry {};
    struct group* found = nullptr;
    while (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found != nullptr ? QString::fromLocal8Bit(found->gr_name) : QString();
}

// A terminal without parity (a pseudo-terminal) drops PARENB, and Linux refuses with EINVAL a
// change that leaves nothing to change once it is dropped: the case when the line already
// holds our settings because its last user never restored its own. The line is then as asked.
bool AlreadySet(int fd, const struct termios& wanted) {
    const int error = errno;
    struct termios now {};
    const bool same = error == EINVAL && ::tcgetattr(fd, &now) == 0 &&
                      (now.c_cflag | PARENB) == (wanted.c_cflag | PARENB) &&
                      now.c_iflag == wanted.c_iflag && now.c_oflag == wanted.c_oflag &&
                      now.c_lflag == wanted.c_lflag && now.c_cc[VMIN] == wanted.c_cc[VMIN] &&
                      now.c_cc[VTIME] == wanted.c_cc[VTIME] &&
                      ::cfgetispeed(&now) == ::cfgetispeed(&wanted) &&
                      ::cfgetospeed(&now) == ::cfgetospeed(&wanted);
    errno = error;
    return same;
}

} // namespace

MacSerialIF::MacSerialIF() = default;

void MacSerialIF::SetOpenFunction(OpenFunction open) {
    sOpenFunction.store(open);
}

void MacSerialIF::NoteFailure(const QString& path, int error) {
    mLastFailure.path = path;
    mLastFailure.error = error;
    mLastFailure.group = error == EACCES || error == EPERM ? OwningGroup(path) : QString();
}

MacSerialIF::~MacSerialIF() {
    if (IsOpen())
        CloseSerialPort();
}

void MacSerialIF::QuerySerialPorts() {
    mPorts = SerialDevicePaths();
}

std::unique_ptr<CSerialIF> MacSerialIF::NewSibling() const {
    auto sibling = std::make_unique<MacSerialIF>();
    sibling->mPorts = mPorts;
    return sibling;
}

int MacSerialIF::GetSerialPortCount() const {
    return mPorts.size();
}

bool MacSerialIF::IsOpen() {
    return mFd >= 0;
}

bool MacSerialIF::OpenSerialPort(int index) {
    mLastFailure = SerialOpenFailure();
    if (index < 0 || index >= mPorts.size()) {
        qCDebug(lcSerial, "Opened serial port %d only %d ports available", index, mPorts.size());
        return false;
    }
    if (IsOpen())
        CloseSerialPort();
    mLastFailure.path = mPorts.at(index);

    char path[256];
    qstrncpy(path, mPorts.at(index).toUtf8().constData(), sizeof path);

    const OpenFunction openDevice = sOpenFunction.load();
    const int flags = O_RDWR | O_NOCTTY | O_NONBLOCK;
    mFd = openDevice != nullptr ? openDevice(path, flags) : ::open(path, flags);
    if (mFd < 0) {
        NoteFailure(mPorts.at(index), errno);
        mFd = -1;
        return false;
    }
    auto fail = [this, path, index](const char* what) {
        const int error = errno;
        qCDebug(lcSerial, "%s %s - %s(%d).", what, path, strerror(error), error);
        NoteFailure(mPorts.at(index), error);
        CloseSerialPort();
        return false;
    };
    // The terminal's exclusive lock does not bind root: an advisory lock on the device, as other
    // serial programs take, keeps a second program off a port in use whoever runs it. A device
    // locked so is told as one another program has open, and its line is left as it is.
    if (::flock(mFd, LOCK_EX | LOCK_NB) == -1) {
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        qCDebug(lcSerial, "Error locking %s - %s(%d).", path, strerror(error), error);
        NoteFailure(mPorts.at(index), error);
        ::close(mFd);
        mFd = -1;
        return false;
    }
    mLocked = true;
    if (::ioctl(mFd, TIOCEXCL) == -1)
        return fail("Error setting TIOCEXCL on");
    mExclusive = true;
    // Back to blocking reads and writes.
    if (::fcntl(mFd, F_SETFL, 0) == -1)
        return fail("Error clearing O_NONBLOCK");
    if (::tcgetattr(mFd, &mSavedSettings) == -1)
        return fail("Error getting tty attributes");
    mHaveSavedSettings = true;

    struct termios settings = mSavedSettings;
    ::cfmakeraw(&settings);
    // A read returns as soon as a byte is there, or with nothing after 0.5 s.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 5;
    ::cfsetspeed(&settings, B38400);
    settings.c_cflag |= (CS8 | CREAD | PARENB | PARODD | CLOCAL);
    settings.c_lflag &= ~(ICANON | ECHO | ECHOE | ISIG);
    settings.c_oflag &= ~OPOST;
    if (::tcsetattr(mFd, TCSANOW, &settings) == -1 && !AlreadySet(mFd, settings))
        return fail("Error setting tty attributes");

    int handshake = 0;
    if (::ioctl(mFd, TIOCMGET, &handshake) == -1) {
        const int error = errno;
        // A pseudo-terminal has no handshake lines; nothing depends on them.
        qCDebug(lcSerial, "Error getting handshake lines %s - %s(%d).", path, strerror(error),
                error);
    }
    return true;
}

void MacSerialIF::CloseSerialPort() {
    if (mFd < 0)
        return;
    if (::tcdrain(mFd) == -1) {
        const int error = errno;
        qCDebug(lcSerial, "Error waiting for drain - %s(%d).", strerror(error), error);
    }
    if (mHaveSavedSettings && ::tcsetattr(mFd, TCSANOW, &mSavedSettings) == -1) {
        const int error = errno;
        qCDebug(lcSerial, "Error resetting tty attributes - %s(%d).", strerror(error), error);
    }
    // The lock belongs to the terminal, not to our descriptor: while another process holds the
    // device open (a simulator, a terminal program) it would outlive the close and refuse every
    // later open but root's, our own next connection among them.
    if (mExclusive && ::ioctl(mFd, TIOCNXCL) == -1) {
        const int error = errno;
        qCDebug(lcSerial, "Error clearing TIOCEXCL - %s(%d).", strerror(error), error);
    }
    // Also when a copy of the descriptor outlives ours (a child process's).
    if (mLocked)
        ::flock(mFd, LOCK_UN);
    ::close(mFd);
    mFd = -1;
    mHaveSavedSettings = false;
    mExclusive = false;
    mLocked = false;
}

int MacSerialIF::StreamIn(unsigned char* buffer, unsigned int count) {
    if (mFd < 0)
        return 0;
    return static_cast<int>(::read(mFd, buffer, count));
}

bool MacSerialIF::StreamOut(const unsigned char* data, unsigned int count) {
    if (mFd < 0)
        return false;
    const ssize_t written = ::write(mFd, data, count);
    if (written != static_cast<ssize_t>(count)) {
        qCDebug(lcSerial, "Could not send all data to serial device %d %d",
                static_cast<int>(written), static_cast<int>(count));
        return false;
    }
    return true;
}

void MacSerialIF::FlushInput() {
    ::tcflush(mFd, TCIFLUSH);
}

bool MacSerialIF::WaitForInput(int ms) {
    if (mFd < 0)
        return false;
    struct pollfd wait {
        mFd, POLLIN, 0
    };
    int ready = 0;
    do {
        ready = ::poll(&wait, 1, ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (wait.revents & POLLIN) != 0;
}
