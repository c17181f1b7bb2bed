// The POSIX serial port against a pseudo-terminal the test opens itself.
#include "mac_serial_if.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QStringList* sMessages = nullptr;

// The error the stand-in open gives for every device; set before a port opens.
int sRefusal = 0;

int RefusingOpen(const char*, int) {
    errno = sRefusal;
    return -1;
}

void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (sMessages != nullptr)
        *sMessages << message;
}

} // namespace

class TestMacSerialIF : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusedIndex_data();
    void refusedIndex();
    void refusedIndexKeepsOpenPort();
    void openAndCloseTwice();
    void lineSettingsAndRestore();
    void openAfterUnrestoredUse();
    void exclusiveWhileOpen_data();
    void exclusiveWhileOpen();
    void lockedWhileOpen_data();
    void lockedWhileOpen();
    void streamInOnClosedPort();
    void streamInTimesOut();
    void partialRead();
    void streamOut();
    void streamOutOnClosedPort();
    void openFailure_data();
    void openFailure();
    void missingDevice();
    void siblingKeepsTheList();

private:
    // Opens the port on the pseudo-terminal, which the list holds last.
    bool OpenPty(MacSerialIF& port);

    int m_master = -1;
    QByteArray m_slavePath;
};

void TestMacSerialIF::initTestCase() {
    // The port's messages are debug lines, off unless turned on.
    QLoggingCategory::setFilterRules("dalvor.serial.debug=true");
}

void TestMacSerialIF::init() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(m_master >= 0);
    QVERIFY(grantpt(m_master) == 0);
    QVERIFY(unlockpt(m_master) == 0);
    m_slavePath = ptsname(m_master);
    qputenv("DALVOR_EXTRA_PORTS", m_slavePath);
}

void TestMacSerialIF::cleanup() {
    MacSerialIF::SetOpenFunction(nullptr);
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    qunsetenv("DALVOR_EXTRA_PORTS");
}

bool TestMacSerialIF::OpenPty(MacSerialIF& port) {
    port.QuerySerialPorts();
    return port.OpenSerialPort(port.GetSerialPortCount() - 1);
}

void TestMacSerialIF::refusedIndex_data() {
    QTest::addColumn<int>("offset"); // from the count
    QTest::newRow("count") << 0;
    QTest::newRow("count + 1") << 1;
    QTest::newRow("negative") << -1000;
}

void TestMacSerialIF::refusedIndex() {
    QFETCH(int, offset);
    MacSerialIF port;
    port.QuerySerialPorts();
    const int count = port.GetSerialPortCount();
    QVERIFY(count >= 1);
    const int index = offset < 0 ? -1 : count + offset;
    QTest::ignoreMessage(
        QtDebugMsg,
        qPrintable(QString("Opened serial port %1 only %2 ports available").arg(index).arg(count)));
    QVERIFY(!port.OpenSerialPort(index));
    QVERIFY(!port.IsOpen());
}

void TestMacSerialIF::refusedIndexKeepsOpenPort() {
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    const int count = port.GetSerialPortCount();
    QTest::ignoreMessage(
        QtDebugMsg,
        qPrintable(QString("Opened serial port %1 only %1 ports available").arg(count)));
    QVERIFY(!port.OpenSerialPort(count));
    QVERIFY(port.IsOpen());
}

void TestMacSerialIF::openAndCloseTwice() {
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    QVERIFY(port.IsOpen());
    // Opening again closes the open port first, then opens anew.
    QVERIFY(port.OpenSerialPort(port.GetSerialPortCount() - 1));
    QVERIFY(port.IsOpen());
    port.CloseSerialPort();
    QVERIFY(!port.IsOpen());
    port.CloseSerialPort();
    QVERIFY(!port.IsOpen());
    QVERIFY(OpenPty(port));
    QVERIFY(port.IsOpen());
    port.CloseSerialPort();
    port.FlushInput(); // on a closed port: no effect
    QVERIFY(!port.IsOpen());
}

// The line settings of a converter while open, and the saved ones again after close.
void TestMacSerialIF::lineSettingsAndRestore() {
    struct termios before {};
    QVERIFY(tcgetattr(m_master, &before) == 0);
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    struct termios open {};
    QVERIFY(tcgetattr(m_master, &open) == 0);
    QCOMPARE(int(open.c_cc[VMIN]), 0);
    QCOMPARE(int(open.c_cc[VTIME]), 5);
    QCOMPARE(cfgetispeed(&open), speed_t(B38400));
    QCOMPARE(cfgetospeed(&open), speed_t(B38400));
    QCOMPARE(open.c_cflag & CSIZE, tcflag_t(CS8));
    // A pseudo-terminal always clears PARENB, so parity shows only as PARODD here.
    const tcflag_t lineFlags = CREAD | PARODD | CLOCAL;
    QCOMPARE(open.c_cflag & lineFlags, lineFlags);
    QCOMPARE(open.c_lflag & (ICANON | ECHO | ECHOE | ISIG), tcflag_t(0));
    QCOMPARE(open.c_oflag & OPOST, tcflag_t(0));
    port.CloseSerialPort();
    struct termios after {};
    QVERIFY(tcgetattr(m_master, &after) == 0);
    QCOMPARE(after.c_lflag, before.c_lflag);
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(after.c_oflag, before.c_oflag);
}

// A previous user that ended without closing leaves our line settings behind; a pseudo-terminal
// then refuses the same settings again (it cannot take the parity bit), yet the port must open.
void TestMacSerialIF::openAfterUnrestoredUse() {
    {
        // Opened before the port: its exclusive use refuses later opens to all but root.
        const int fd = ::open(m_slavePath.constData(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        MacSerialIF first;
        QVERIFY(OpenPty(first));
        struct termios left {};
        QVERIFY(tcgetattr(m_master, &left) == 0);
        // Keep the settings as a killed process would leave them.
        first.CloseSerialPort();
        QVERIFY(tcsetattr(fd, TCSANOW, &left) == 0);
        ::close(fd);
    }
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    QVERIFY(port.IsOpen());
    port.CloseSerialPort();
}

// The port is the terminal's only user while open, and the lock goes with the close: it is the
// terminal's, so while another process holds the device open (a simulator does) a lock left
// behind would refuse every later open but root's. The tests run as root, whom the lock never
// refuses, so it is read back with TIOCGEXCL.
void TestMacSerialIF::exclusiveWhileOpen_data() {
    QTest::addColumn<bool>("destroyed"); // ended by the destructor rather than a close
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

void TestMacSerialIF::exclusiveWhileOpen() {
    QFETCH(bool, destroyed);
    const auto exclusive = [](int fd) {
        int locked = -1;
        return ::ioctl(fd, TIOCGEXCL, &locked) == 0 ? locked : -1;
    };
    const int other = ::open(m_slavePath.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(other >= 0);
    auto port = std::make_unique<MacSerialIF>();
    QVERIFY(OpenPty(*port));
    QCOMPARE(exclusive(other), 1);
    if (destroyed)
        port.reset();
    else
        port->CloseSerialPort();
    QCOMPARE(exclusive(other), 0);
    ::close(other);
}

// A port in use is refused to a second opener, whoever runs it (root passes the terminal's
// exclusive lock): the device's advisory lock, per open, so two opens in
// one process meet it as two programs do. The refusal is told as a device another program has
// open and leaves the user's line as it is; the lock goes with the close, also while a copy of
// the descriptor lives on (in a child process the program started meanwhile, a viewer).
void TestMacSerialIF::lockedWhileOpen_data() {
    QTest::addColumn<bool>("destroyed"); // ended by the destructor rather than a close
    QTest::addColumn<bool>("copied");    // a copy of the port's descriptor outlives it
    QTest::newRow("closed") << false << false;
    QTest::newRow("destroyed") << true << false;
    QTest::newRow("closed, a copy of its descriptor kept") << false << true;
}

void TestMacSerialIF::lockedWhileOpen() {
    QFETCH(bool, destroyed);
    QFETCH(bool, copied);
    // Reads the line as the first opener leaves it, without a lock of its own; opened before
    // the port, whose exclusive use refuses later opens to all but root.
    const int line = ::open(m_slavePath.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(line >= 0);
    auto first = std::make_unique<MacSerialIF>();
    QVERIFY(OpenPty(*first));
    // The port's descriptor is the process's only other one on the device.
    int copy = -1;
    if (copied) {
        for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System)) {
            if (fd.symLinkTarget() == QString(m_slavePath) && fd.fileName().toInt() != line)
                copy = ::dup(fd.fileName().toInt());
        }
        QVERIFY(copy >= 0);
    }
    struct termios inUse {};
    QVERIFY(tcgetattr(line, &inUse) == 0);

    MacSerialIF second;
    QVERIFY(!OpenPty(second));
    QVERIFY(!second.IsOpen());
    QCOMPARE(second.LastOpenFailure().error, EBUSY);
    QCOMPARE(second.LastOpenFailure().path, QString(m_slavePath));
    QVERIFY(first->IsOpen());
    struct termios after {};
    QVERIFY(tcgetattr(line, &after) == 0);
    int exclusive = -1;
    QVERIFY(::ioctl(line, TIOCGEXCL, &exclusive) == 0);
    ::close(line);
    QCOMPARE(after.c_cflag, inUse.c_cflag);
    QCOMPARE(after.c_lflag, inUse.c_lflag);
    QCOMPARE(exclusive, 1);

    if (destroyed)
        first.reset();
    else
        first->CloseSerialPort();
    QVERIFY(OpenPty(second));
    QCOMPARE(second.LastOpenFailure().error, 0);
    if (copy >= 0)
        ::close(copy);
}

void TestMacSerialIF::streamInOnClosedPort() {
    MacSerialIF port;
    unsigned char buffer[4] = {1, 2, 3, 4};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(port.StreamIn(buffer, 4), 0);
    // Back before an open port's read time-out (0.5 s) could have run out: it did not wait.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(int(buffer[0]), 1);
}

void TestMacSerialIF::streamInTimesOut() {
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    unsigned char buffer[4] = {};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(port.StreamIn(buffer, 4), 0);
    // The terminal's read time-out of 0.5 s, which the system counts: not before it, and back
    // at all (ten times that is room for any loaded machine).
    QVERIFY2(clock.elapsed() >= 400 && clock.elapsed() < 5000,
             qPrintable(QString::number(clock.elapsed())));
}

void TestMacSerialIF::partialRead() {
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    QCOMPARE(::write(m_master, "\xC0\x00", 2), ssize_t(2));
    unsigned char buffer[4] = {};
    QCOMPARE(port.StreamIn(buffer, 4), 2);
    QCOMPARE(int(buffer[0]), 0xC0);
    // What was not read is discarded by FlushInput.
    QCOMPARE(::write(m_master, "\x01\x02", 2), ssize_t(2));
    QVERIFY(port.WaitForInput(5000));
    port.FlushInput();
    QCOMPARE(port.StreamIn(buffer, 4), 0);
}

void TestMacSerialIF::streamOut() {
    MacSerialIF port;
    QVERIFY(OpenPty(port));
    const unsigned char request[3] = {0x80, 0x00, 0x03};
    QVERIFY(port.StreamOut(request, 3));
    char received[8] = {};
    QCOMPARE(::read(m_master, received, sizeof received), ssize_t(3));
    QCOMPARE(QByteArray(received, 3), QByteArray("\x80\x00\x03", 3));
}

void TestMacSerialIF::streamOutOnClosedPort() {
    QStringList messages;
    sMessages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
    MacSerialIF port;
    const unsigned char request[3] = {0x80, 0x00, 0x03};
    const bool written = port.StreamOut(request, 3);
    qInstallMessageHandler(previous);
    sMessages = nullptr;
    QVERIFY(!written);
    QVERIFY(messages.isEmpty());
}

// A refused open names the device, the error and, for a refused access, the group that owns the
// device file; the next open that succeeds clears it.
void TestMacSerialIF::openFailure_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("group");
    QTest::newRow("permission denied") << EACCES << "dialout";
    QTest::newRow("held by another program") << EBUSY << "";
}

void TestMacSerialIF::openFailure() {
    QFETCH(int, error);
    QFETCH(QString, group);
    // The pseudo-terminal is given the group a USB serial device has; a root user (the tests')
    // is never refused, so the refusal comes from a stand-in for the open call.
    const struct group* dialout = getgrnam("dialout");
    if (dialout == nullptr || ::chown(m_slavePath.constData(), uid_t(-1), dialout->gr_gid) != 0)
        QSKIP("the pseudo-terminal cannot be given the group dialout here");
    sRefusal = error;
    MacSerialIF::SetOpenFunction(RefusingOpen);
    MacSerialIF port;
    QVERIFY(!OpenPty(port));
    QVERIFY(!port.IsOpen());
    const SerialOpenFailure failure = port.LastOpenFailure();
    QCOMPARE(failure.path, QString(m_slavePath));
    QCOMPARE(failure.error, error);
    QCOMPARE(failure.group, group);

    MacSerialIF::SetOpenFunction(nullptr);
    QVERIFY(OpenPty(port));
    QCOMPARE(port.LastOpenFailure().error, 0);
    QCOMPARE(port.LastOpenFailure().path, QString(m_slavePath));
}

// A device gone between listing and opening is named with the system's own error.
void TestMacSerialIF::missingDevice() {
    qputenv("DALVOR_EXTRA_PORTS", "/dev/dalvor-no-such-device");
    MacSerialIF port;
    QVERIFY(!OpenPty(port));
    QCOMPARE(port.LastOpenFailure().path, QString("/dev/dalvor-no-such-device"));
    QCOMPARE(port.LastOpenFailure().error, ENOENT);
}

// A sibling is a closed port of its own whose port numbers name the devices of the list it was
// made from, though the system's list has changed since.
void TestMacSerialIF::siblingKeepsTheList() {
    qputenv("DALVOR_EXTRA_PORTS", "/dev/dalvor-no-such-device:" + m_slavePath);
    MacSerialIF port;
    port.QuerySerialPorts();
    const int count = port.GetSerialPortCount();
    qputenv("DALVOR_EXTRA_PORTS", m_slavePath);

    const std::unique_ptr<CSerialIF> sibling = port.NewSibling();
    QVERIFY(sibling != nullptr);
    QVERIFY(!sibling->IsOpen());
    QCOMPARE(sibling->GetSerialPortCount(), count);
    QVERIFY(!sibling->OpenSerialPort(count - 2));
    QCOMPARE(sibling->LastOpenFailure().path, QString("/dev/dalvor-no-such-device"));

    QVERIFY(sibling->OpenSerialPort(count - 1));
    QVERIFY(!port.IsOpen());
    const unsigned char request[3] = {0x80, 0x00, 0x03};
    QVERIFY(sibling->StreamOut(request, 3));
    char received[8] = {};
    QCOMPARE(::read(m_master, received, sizeof received), ssize_t(3));
    QCOMPARE(QByteArray(received, 3), QByteArray("\x80\x00\x03", 3));
}

QTEST_APPLESS_MAIN(TestMacSerialIF)

#include "test_mac_serial_if.moc"
