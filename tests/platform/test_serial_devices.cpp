// Serial device list: filtering and order of terminal records, extra ports, real enumeration.
#include "serial_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

// Tests the serial device list from its parts up to the whole. UsbSerialDeviceNodes gets made-up
// records and must filter and sort them, ExtraSerialPorts must split DALVOR_EXTRA_PORTS, and
// SerialDevicePaths must put the extra ports behind the system's devices. The last test compares a
// real enumeration with /sys/class/tty. The metatype declaration lets a record list be a column of
// test data.
Q_DECLARE_METATYPE(QVector<TtyDeviceRecord>)

class TestSerialDevices : public QObject {
    Q_OBJECT

private slots:
    void usbSerialDeviceNodes_data();
    void usbSerialDeviceNodes();
    void extraPorts_data();
    void extraPorts();
    void systemEnumeration();
};

void TestSerialDevices::usbSerialDeviceNodes_data() {
    QTest::addColumn<QVector<TtyDeviceRecord>>("records");
    QTest::addColumn<QStringList>("nodes");

    QTest::newRow("none") << QVector<TtyDeviceRecord>{} << QStringList{};
    // Records flagged false are dropped, and ttyACM0 comes before ttyUSB0 although the input has
    // them the other way round.
    QTest::newRow("only USB terminals") << QVector<TtyDeviceRecord>{{"/dev/ttyS0", false},
                                                                    {"/dev/ttyUSB0", true},
                                                                    {"/dev/tty1", false},
                                                                    {"/dev/ttyACM0", true}}
                                        << QStringList{"/dev/ttyACM0", "/dev/ttyUSB0"};
    // Plain text order would put ttyUSB10 before ttyUSB2; here the digits count as a number, after
    // the name before them has decided, so ttyACM11 still precedes ttyUSB1.
    QTest::newRow("numbers by value")
        << QVector<TtyDeviceRecord>{{"/dev/ttyUSB10", true},
                                    {"/dev/ttyUSB2", true},
                                    {"/dev/ttyUSB1", true},
                                    {"/dev/ttyACM11", true}}
        << QStringList{"/dev/ttyACM11", "/dev/ttyUSB1", "/dev/ttyUSB2", "/dev/ttyUSB10"};
    // 9 comes before 10, while 0010 and 010 have the same value. That tie needs a fixed order too,
    // or the reversed input in usbSerialDeviceNodes would give another result.
    QTest::newRow("leading zeros") << QVector<TtyDeviceRecord>{{"/dev/ttyX010", true},
                                                               {"/dev/ttyX9", true},
                                                               {"/dev/ttyX0010", true}}
                                   << QStringList{"/dev/ttyX9", "/dev/ttyX0010", "/dev/ttyX010"};
    QTest::newRow("no node, duplicate")
        << QVector<TtyDeviceRecord>{{"", true}, {"/dev/ttyUSB0", true}, {"/dev/ttyUSB0", true}}
        << QStringList{"/dev/ttyUSB0"};
}

void TestSerialDevices::usbSerialDeviceNodes() {
    QFETCH(QVector<TtyDeviceRecord>, records);
    QFETCH(QStringList, nodes);
    QCOMPARE(UsbSerialDeviceNodes(records), nodes);
    // QFETCH made a local copy, so reversing it leaves the table's row as it was.
    std::reverse(records.begin(), records.end());
    QCOMPARE(UsbSerialDeviceNodes(records), nodes); // the order does not follow the input
}

void TestSerialDevices::extraPorts_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QStringList>("ports");

    // A null array, unlike an empty one, makes extraPorts remove the variable instead of setting
    // it.
    QTest::newRow("unset") << QByteArray() << QStringList{};
    QTest::newRow("one") << QByteArray("/tmp/pty-a") << QStringList{"/tmp/pty-a"};
    QTest::newRow("empty entries dropped")
        << QByteArray(":/dev/pts/3::/tmp/pty-b:") << QStringList{"/dev/pts/3", "/tmp/pty-b"};
}

void TestSerialDevices::extraPorts() {
    QFETCH(QByteArray, variable);
    QFETCH(QStringList, ports);
    if (variable.isNull())
        qunsetenv("DALVOR_EXTRA_PORTS");
    else
        qputenv("DALVOR_EXTRA_PORTS", variable);
    QCOMPARE(ExtraSerialPorts(), ports);
    // The extra ports follow the system's devices.
    const QStringList all = SerialDevicePaths();
    // Keeps the start index below from going negative. How many devices the machine has is
    // unknown, so only the tail is compared: with two devices and two ports, entries 2 and 3.
    QVERIFY(all.size() >= ports.size());
    QCOMPARE(all.mid(all.size() - ports.size()), ports);
    qunsetenv("DALVOR_EXTRA_PORTS");
}

void TestSerialDevices::systemEnumeration() {
    // Runs the real enumeration; a machine or container without USB terminals lists none.
    const QVector<TtyDeviceRecord> records = EnumerateTtyDevices();
    QStringList nodes;
    for (const TtyDeviceRecord& r : records) {
        // A record may come without a node; UsbSerialDeviceNodes is what drops those.
        if (!r.devNode.isEmpty())
            QVERIFY2(r.devNode.startsWith("/dev/"), qPrintable(r.devNode));
        nodes << r.devNode;
    }
    // Each terminal of a device is listed, and no virtual one (a console, a pseudo-terminal
    // master), as the system's terminal folder links them.
    const QFileInfoList terminals =
        QDir("/sys/class/tty").entryInfoList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& terminal : terminals) {
        const QString node = "/dev/" + terminal.fileName();
        // A container may show the host's terminals in /sys without having their nodes in /dev;
        // those can't be judged.
        if (!QFileInfo::exists(node))
            continue;
        const bool isVirtual = terminal.symLinkTarget().contains("/devices/virtual/");
        // The inequality of two booleans works as an exclusive or: a node must be listed exactly
        // when it is not virtual, so both a missing device and a listed console fail.
        QVERIFY2(nodes.contains(node) != isVirtual, qPrintable(node));
    }
    // A failed check in extraPorts returns before its own clean-up, so the variable is cleared
    // again; with it unset, the paths must equal the filtered records.
    qunsetenv("DALVOR_EXTRA_PORTS");
    const QStringList paths = SerialDevicePaths();
    QCOMPARE(paths, UsbSerialDeviceNodes(records));
    qInfo() << "USB serial devices here:" << paths;
}

QTEST_APPLESS_MAIN(TestSerialDevices)

#include "test_serial_devices.moc"
