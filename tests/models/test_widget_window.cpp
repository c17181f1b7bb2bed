// The FPGA widget window: texts to register bytes and back, the order of the writes of a write
// and of a read request, and an exchange cut short by a failed register access.
#include "widget_window.h"

#include <QtTest>

#include <map>

namespace {

// The writes as "FA=1A FB=00 ...".
QString Text(const std::vector<WidgetRegisterWrite>& writes) {
    QStringList items;
    for (const WidgetRegisterWrite& w : writes)
        items << QString("%1=%2")
                     .arg(w.address, 2, 16, QChar('0'))
                     .arg(w.value, 2, 16, QChar('0'))
                     .toUpper();
    return items.join(' ');
}

// Registers in memory; each access recorded, the ones at failAt refused.
struct FakeFpga {
    std::map<unsigned, unsigned char> registers;
    std::vector<WidgetRegisterWrite> writes;
    QStringList reads;
    unsigned failAt = 0x100;
    bool failWrites = false;

    WidgetPort Port() {
        return {[this](unsigned address, unsigned char& value) {
                    reads << QString::number(address, 16).toUpper();
                    if (address == failAt && !failWrites)
                        return -13;
                    value = registers[address];
                    return 0;
                },
                [this](unsigned address, unsigned char value) {
                    if (address == failAt && failWrites)
                        return -13;
                    writes.push_back({address, value});
                    registers[address] = value;
                    return 0;
                }};
    }
};

} // namespace

class TestWidgetWindow : public QObject {
    Q_OBJECT

private slots:
    void numberBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("1A") << "1A" << 0x1A << 0x00;
        QTest::newRow("12345: the fifth ignored") << "12345" << 0x34 << 0x12;
        QTest::newRow("lower case") << "beef" << 0xEF << 0xBE;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("no number, pair by pair") << "zz7f" << 0x7F << 0;
    }
    void numberBytes() {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        const auto bytes = WidgetNumberBytes(text);
        QCOMPARE(int(bytes[0]), low);
        QCOMPARE(int(bytes[1]), high);
    }

    void registerByte_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte");
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("ff") << "ff" << 0xFF;
        QTest::newRow("low 8 bits") << "1234" << 0x34;
        QTest::newRow("no number") << "g" << 0;
    }
    void registerByte() {
        QFETCH(QString, text);
        QFETCH(int, byte);
        QCOMPARE(int(WidgetRegisterByte(text)), byte);
    }

    void dataBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes"); // 0xFC first
        QTest::newRow("ABC") << "ABC"
                             << "bc0a0000";
        QTest::newRow("123456789: the ninth ignored") << "123456789"
                                                      << "78563412";
        QTest::newRow("empty") << ""
                               << "00000000";
    }
    void dataBytes() {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        const auto d = WidgetDataBytes(text);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.data()), 4).toHex(), bytes.toLatin1());
    }

    // 0xFC to 0xFF holding 00 0A FF 01 read as 01ff0a00.
    void resultText() {
        QCOMPARE(WidgetResultText({0x00, 0x0A, 0xFF, 0x01}), QString("01ff0a00"));
        QCOMPARE(QString("01ff0a00").toUInt(nullptr, 16), 0x01FF0A00u);
    }

    // A write: the widget number, the register, the data, then the control byte as read with
    // bit 0 set; a read request leaves the data alone and clears bit 0.
    void sequences() {
        QCOMPARE(Text(WidgetWriteSequence(0x80, "1A", "5", "ABC")),
                 QString("FA=1A FB=00 F9=05 FC=BC FD=0A FE=00 FF=00 F8=81"));
        QCOMPARE(Text(WidgetReadSequence(0x81, "1A", "5")), QString("FA=1A FB=00 F9=05 F8=80"));
    }

    void exchanges() {
        FakeFpga fpga;
        fpga.registers = {{0xF8, 0x40}, {0xFC, 0x00}, {0xFD, 0x0A}, {0xFE, 0xFF}, {0xFF, 0x01}};
        QCOMPARE(GetWidgetDataReady(fpga.Port(), "12345", "7"), 0);
        QCOMPARE(Text(fpga.writes), QString("FA=34 FB=12 F9=07 F8=40"));
        QCOMPARE(GetWidgetDataAct(fpga.Port()), QString("01ff0a00"));
        fpga.writes.clear();
        QCOMPARE(WriteWidgetData(fpga.Port(), "1", "2", "3"), 0);
        QCOMPARE(Text(fpga.writes), QString("FA=01 FB=00 F9=02 FC=03 FD=00 FE=00 FF=00 F8=41"));
    }

    // A failed read of the control register writes nothing at all; a failed write ends the
    // exchange before the control byte; a failed data read counts as 0.
    void failures() {
        FakeFpga control;
        control.failAt = kWidgetControl;
        QCOMPARE(WriteWidgetData(control.Port(), "1", "2", "3"), -13);
        QCOMPARE(GetWidgetDataReady(control.Port(), "1", "2"), -13);
        QVERIFY(control.writes.empty());

        FakeFpga data;
        data.failAt = kWidgetData + 1;
        data.failWrites = true;
        QCOMPARE(WriteWidgetData(data.Port(), "1", "2", "3"), -13);
        QCOMPARE(Text(data.writes), QString("FA=01 FB=00 F9=02 FC=03"));

        FakeFpga read;
        read.registers = {{0xFC, 0x11}, {0xFD, 0x22}, {0xFE, 0x33}, {0xFF, 0x44}};
        read.failAt = 0xFE;
        int result = 0;
        QCOMPARE(GetWidgetDataAct(read.Port(), &result), QString("44002211"));
        QCOMPARE(result, -13);
    }
};

QTEST_APPLESS_MAIN(TestWidgetWindow)

#include "test_widget_window.moc"
