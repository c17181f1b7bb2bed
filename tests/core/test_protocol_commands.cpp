// The command set: exact request bytes, reply rules per command, texts, bulk phases, images.
#include "scripted_serial.h"

#include <QtTest>

#include <functional>
#include <sstream>

using Call = std::function<int(CCommProtocol&)>;
// Lets a std::function be stored as a column of test data and fetched again with QFETCH. The macro
// has to stand outside any namespace and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(Call)

namespace {

// Builds the expected content of a fixed-width text field: Text("AB", 8) gives 41 42 and six zero
// bytes. The text must not be longer than width, since nothing is cut here and the result would
// grow beyond the field.
QByteArray Text(const char* ascii, int width) {
    QByteArray field(width, '\0');
    const QByteArray text(ascii);
    return field.replace(0, text.size(), text);
}

// Copies count bytes into a QByteArray, so that QCOMPARE compares raw buffers by content and
// prints them on failure.
QByteArray Bytes(const unsigned char* data, int count) {
    return QByteArray(reinterpret_cast<const char*>(data), count);
}

// count bytes of bulk data that differ from packet to packet.
QByteArray Pattern(int count) {
    QByteArray data(count, '\0');
    for (int i = 0; i < count; ++i)
        data[i] = static_cast<char>(i * 7);
    return data;
}

// Payloads shared by the tests. kTwo is what appears as AB CD at the end of the expected requests.
const unsigned char kBlock[3] = {0x11, 0x22, 0x33};
const unsigned char kTwo[2] = {0xAB, 0xCD};

} // namespace

// The tests queue the module's replies on a scripted serial port, call one protocol method and
// then compare four records: the bytes written, the order of port events, the logged lines and the
// progress values. Replies have to be queued before the call, because each method writes its
// request and waits for the answer before it returns. Single commands come first, then the bulk
// transfers that send or fetch data in packets, then the image updates that announce a size and
// continue as a bulk transfer.
class TestProtocolCommands : public QObject {
    Q_OBJECT
private slots:
    void request_data();
    void request();
    // Uses the rows of request again, so a command added there is also tested for a failing write.
    void writeFailure_data() { request_data(); }
    void writeFailure();
    void replyLengthRule_data();
    void replyLengthRule();
    void moduleTypeByte_data();
    void moduleTypeByte();
    void readsUnpack();
    void textField_data();
    void textField();
    void textRoundTrip_data();
    void textRoundTrip();
    void readTextField_data();
    void readTextField();
    void configBlockWrite();
    void configBlockRead();
    void packetSizeZero_data();
    void packetSizeZero();
    void bulkPacketFailureStops();
    void bulkEmpty();
    void bulkShortStream();
    void bulkWriteFailures_data();
    void bulkWriteFailures();
    void requestDataShortReply();
    void requestDataTooMany();
    void controlApplicationImage();
    void imageTooLarge_data();
    void imageTooLarge();
    void oversizedRequestsRefused();
    void imageAnnouncementReplies();
    void imageAnnouncementOrder_data();
    void imageAnnouncementOrder();
    void imageProgressThroughPreparation();
    void fpgaImageOverride();
    void lutImageRequest();
    void badInterface_data();
    void badInterface();
    void immediateRead();
    void subblocksSendNothing();
};

// Each command against a good reply: the exact request, whether input was discarded before
// it, the result and one command line plus one reply line.
void TestProtocolCommands::request_data() {
    // A request is the command byte, a 16-bit length with the high byte first, and the payload;
    // the length counts the whole frame, so a bare command has length 3. A reply has the command
    // byte plus 0x40, the same kind of length and a status byte before its payload. For example,
    // 80 0003 is answered by C0 0005 00 01: 1 + 2 + 1 + 1 = 5 bytes.
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("expected");
    // True where unread input is discarded before the request is written. This differs from
    // command to command and is part of the expected behaviour, so a new row has to state it.
    QTest::addColumn<bool>("flushFirst");

    QTest::newRow("80 protocol version") << Call([](CCommProtocol& p) {
        unsigned char v = 0;
        return int(p.ReadProtocolVersion(v));
    }) << Hex("C0 0005 00 01") << Hex("80 0003")
                                         << true;
    QTest::newRow("81 module info") << Call([](CCommProtocol& p) {
        unsigned char info[kModuleInfoPayloadLength];
        return int(p.ReadModuleInfo(info));
    }) << Hex("C1 0009 00 01 02 03 04 81")
                                    << Hex("81 0003") << false;
    // The 15 bytes are passed on unchanged behind the header: 3 + 15 = 18, hence the length 0x12.
    QTest::newRow("82 configuration header") << Call([](CCommProtocol& p) {
        return int(p.WriteModuleInfo(Hex("01 00 02 02 10 00 00 03 00 20 01 01 00 00 04")));
    }) << Hex("C2 0004 00")
                                             << Hex("82 0012 01 00 02 02 10 00 00 03 00 20 01 01 "
                                                    "00 00 04")
                                             << false;
    QTest::newRow("83 module type") << Call([](CCommProtocol& p) {
        ModuleTypeID t = kModuleUnknown;
        return int(p.ReadModuleTypeID(t));
    }) << Hex("C3 0005 00 07") << Hex("83 0003")
                                    << true;
    // The type goes out as a single byte; kModuleTovo is 31, written 1F.
    QTest::newRow("9F write module type")
        << Call([](CCommProtocol& p) { return int(p.WriteModuleTypeID(kModuleTovo)); })
        << Hex("DF 0004 00") << Hex("9F 0004 1F") << true;
    // The register address is sent in 16 bits here, while the LUT version request in the next row
    // sends its address in 32 bits.
    QTest::newRow("84 FPGA version") << Call([](CCommProtocol& p) {
        unsigned char major = 0, minor = 0;
        return int(p.ReadFPGAFirmwareRevision(kInterfaceSPIConfig, 0x10, 0x1234, major, minor));
    }) << Hex("C4 0006 00 01 02") << Hex("84 0007 02 10 1234")
                                     << true;
    // Carries interface, device and LUT number in one byte each and then the address in four: 3 +
    // 3 + 4 = 10, the length 0x0A.
    QTest::newRow("A2 LUT version") << Call([](CCommProtocol& p) {
        unsigned char major = 0, minor = 0;
        return int(p.ReadLUTFirmwareRevision(kInterfaceSPIControl, 2, 3, 0x00060001, major, minor));
    }) << Hex("E2 0006 00 03 04") << Hex("A2 000A 01 02 03 00060001")
                                    << true;
    QTest::newRow("95 release") << Call([](CCommProtocol& p) {
        unsigned char major = 0, minor = 0;
        return int(p.ReadReleaseVersion(major, minor));
    }) << Hex("D5 0006 00 01 02")
                                << Hex("95 0003") << true;
    QTest::newRow("96 write release")
        << Call([](CCommProtocol& p) { return int(p.WriteReleaseVersion(1, 2)); })
        << Hex("D6 0004 00") << Hex("96 0005 01 02") << true;
    QTest::newRow("97 name") << Call([](CCommProtocol& p) {
        QString s;
        return int(p.ReadModuleName8(s));
    }) << Reply(0xD7, 0, Text("AB", 8))
                             << Hex("97 0003") << true;
    QTest::newRow("A3 long name") << Call([](CCommProtocol& p) {
        QString s;
        return int(p.ReadModuleName16(s));
    }) << Reply(0xE3, 0, Text("AB", 16))
                                  << Hex("A3 0003") << true;
    QTest::newRow("98 name, short")
        << Call([](CCommProtocol& p) { return int(p.WriteModuleName8("ABC")); })
        << Hex("D8 0004 00") << Hex("98 000B") + Text("ABC", 8) << false;
    // Short and long names are written with the same command, 0x98, and differ only in the field
    // width: 3 + 8 = 0x0B against 3 + 16 = 0x13. Reading them takes two commands, 0x97 and 0xA3.
    QTest::newRow("98 name, long")
        << Call([](CCommProtocol& p) { return int(p.WriteModuleName16("ABC")); })
        << Hex("D8 0004 00") << Hex("98 0013") + Text("ABC", 16) << false;
    QTest::newRow("99 board assembly") << Call([](CCommProtocol& p) {
        QString s;
        return int(p.ReadBoardAssemblyID(s));
    }) << Reply(0xD9, 0, Text("AB", 9)) << Hex("99 0003")
                                       << true;
    // The board assembly field is 9 bytes wide, one more than the serial number: 3 + 9 = 0x0C.
    QTest::newRow("9A write board assembly")
        << Call([](CCommProtocol& p) { return int(p.WriteBoardAssemblyID("12-34")); })
        << Hex("DA 0004 00") << Hex("9A 000C") + Text("12-34", 9) << false;
    QTest::newRow("9B serial") << Call([](CCommProtocol& p) {
        QString s;
        return int(p.ReadSerialID(s));
    }) << Reply(0xDB, 0, Text("AB", 8))
                               << Hex("9B 0003") << true;
    QTest::newRow("9C write serial")
        << Call([](CCommProtocol& p) { return int(p.WriteSerialID("S1")); }) << Hex("DC 0004 00")
        << Hex("9C 000B") + Text("S1", 8) << false;
    // Two single bytes, a 16-bit address, a 16-bit byte count and the data: 3 + 2 + 2 + 2 + 2 =
    // 11, the length 0x0B.
    QTest::newRow("8D write parameter")
        << Call([](CCommProtocol& p) { return int(p.WriteConfigParameter(1, 2, 0x0304, kTwo, 2)); })
        << Hex("CD 0004 00") << Hex("8D 000B 01 02 0304 0002 AB CD") << false;
    // The reply repeats the byte count in 16 bits before the data: 4 + 2 + 2 = 8.
    QTest::newRow("8E read parameter") << Call([](CCommProtocol& p) {
        unsigned char buffer[2] = {};
        return int(p.ReadConfigParameter(1, 2, 0x0304, buffer, 2));
    }) << Hex("CE 0008 00 0002 AA BB") << Hex("8E 0009 01 02 0304 0002")
                                       << false;
    QTest::newRow("91 abort") << Call([](CCommProtocol& p) { return int(p.SendAbort()); })
                              << Hex("D1 0004 00") << Hex("91 0003") << true;
    QTest::newRow("92 refresh") << Call([](CCommProtocol& p) { return int(p.RefreshFPGA(1, 2)); })
                                << Hex("D2 0004 00") << Hex("92 0005 01 02") << true;
    // The immediate commands have a 32-bit address but a byte count of one byte only, unlike the
    // 16-bit count of the parameter commands above.
    QTest::newRow("9D immediate write") << Call([](CCommProtocol& p) {
        return int(p.WriteDeviceDataImmediate(kInterfaceSPIControl, 2, 0x100, kTwo, 2));
    }) << Hex("DD 0004 00") << Hex("9D 000C 01 02 00000100 02 AB CD")
                                        << true;
    // A null pointer is accepted together with a count of 0; the request then ends with the count
    // byte.
    QTest::newRow("9D immediate write, no data") << Call([](CCommProtocol& p) {
        return int(p.WriteDeviceDataImmediate(kInterfaceI2C, 2, 0x100, nullptr, 0));
    }) << Hex("DD 0004 00") << Hex("9D 000A 00 02 00000100 00")
                                                 << true;
    QTest::newRow("9E immediate read") << Call([](CCommProtocol& p) {
        unsigned char buffer[2] = {};
        return int(p.ReadDeviceDataImmediate(kInterfaceJTAG, 2, 0x01020304, buffer, 2));
    }) << Hex("DE 0007 00 02 11 22") << Hex("9E 000A 03 02 01020304 02")
                                       << true;
    QTest::newRow("A0 reset") << Call([](CCommProtocol& p) { return int(p.ResetModule()); })
                              << Hex("E0 0004 00") << Hex("A0 0003") << true;
    // The reset command accepts a reply longer than the bare 4 bytes, here with five extra bytes,
    // instead of insisting on an exact length.
    QTest::newRow("A0 reset, long reply")
        << Call([](CCommProtocol& p) { return int(p.ResetModule()); })
        << Hex("E0 0009 00 01 02 03 04 05") << Hex("A0 0003") << true;
    // The length field says 2, less than the 4 bytes of code, length and status, and the command
    // still succeeds: for 0x82 the length of the reply is not checked.
    QTest::newRow("82 reply of any length")
        << Call([](CCommProtocol& p) { return int(p.WriteModuleInfo(Hex("00"))); })
        << Hex("C2 0002 00") << Hex("82 0004 00") << false;
}

void TestProtocolCommands::request() {
    QFETCH(Call, call);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, expected);
    QFETCH(bool, flushFirst);
    ProtocolFixture f;
    f.port.QueueReply(reply);
    QCOMPARE(call(f.protocol), int(kOK));
    // Comparing the whole list also proves that the command wrote exactly once.
    QCOMPARE(f.port.writes, QList<QByteArray>{expected});
    QCOMPARE(f.port.events.first(), flushFirst ? QString("flush") : QString("write"));
    QCOMPARE(f.lines.size(), 2);
    // The cast to unsigned char matters: command bytes are 0x80 and above, which would be negative
    // as a signed char and would not print as two hex digits.
    const QString code = QString::number(static_cast<unsigned char>(expected[0]), 16);
    QVERIFY(f.lines[0].second.contains("0x" + code));
    QVERIFY(f.lines[1].second.contains(
        "0x" + QString::number(static_cast<unsigned char>(expected[0]) + 0x40, 16)));
}

// A request that cannot be written is a failure, never a success, and leaves no line.
void TestProtocolCommands::writeFailure() {
    QFETCH(Call, call);
    QFETCH(QByteArray, reply);
    ProtocolFixture f;
    // Writes are counted from 0, so this makes the very first one fail.
    f.port.FailWrite(0);
    // A good reply is waiting all the same. A method that ignored the failed write would find it
    // and report success.
    f.port.QueueReply(reply);
    QCOMPARE(call(f.protocol), int(kWriteFailed));
    QVERIFY(f.lines.isEmpty());
    QCOMPARE(f.port.readCount, 0);
    QVERIFY(!f.port.events.contains("write"));
    QVERIFY(f.port.events.size() <= 1); // at most the discard before the request
}

void TestProtocolCommands::replyLengthRule_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    const Call moduleInfo = [](CCommProtocol& p) {
        unsigned char info[kModuleInfoPayloadLength];
        return int(p.ReadModuleInfo(info));
    };
    const Call release = [](CCommProtocol& p) {
        unsigned char major = 0, minor = 0;
        return int(p.ReadReleaseVersion(major, minor));
    };
    const Call name = [](CCommProtocol& p) { return int(p.WriteModuleName8("A")); };
    // The reply to 0x81 must have length 9, that is 4 bytes of header and 5 of payload. Length 8
    // is refused as a wrong count.
    QTest::newRow("81 length 8") << moduleInfo << Hex("C1 0008 00 01 02 03 04")
                                 << int(kBadCmdByteCount);
    // The length field is right, but two of the five payload bytes are missing. The length check
    // passes and the wait for the rest runs out, so the result is a timeout and not a wrong count.
    QTest::newRow("81 payload short") << moduleInfo << Hex("C1 0009 00 01 02 03") << int(kTimedOut);
    QTest::newRow("95 length 7") << release << Hex("D5 0007 00 01 02 03") << int(kBadCmdByteCount);
    QTest::newRow("98 length 5") << name << Hex("D8 0005 00 00") << int(kBadCmdByteCount);
    // Here the length is correct and the result comes from the status byte: FD is the module's own
    // report of a wrong byte count.
    QTest::newRow("98 status FD") << name << Hex("D8 0004 FD") << int(kBadCmdByteCount);
    // D6 answers command 0x96, not 0x95, so it cannot be taken as the reply to this request.
    QTest::newRow("95 other response") << release << Hex("D6 0004 00") << int(kWrongResponse);
}

void TestProtocolCommands::replyLengthRule() {
    QFETCH(Call, call);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    ProtocolFixture f;
    // The additional byte stands for input left behind a bad reply. It has to be discarded, or the
    // next command would take it for the start of its own reply.
    f.port.QueueReply(reply + Hex("77"));
    QCOMPARE(call(f.protocol), result);
    QCOMPARE(f.port.events.last(), QString("flush"));
}

void TestProtocolCommands::moduleTypeByte_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("type");
    // FF is turned into type 0. The other values are passed on as they are; 31 is also the number
    // of kModuleTovo, as its write request shows.
    QTest::newRow("FF reads as 0") << 0xFF << 0;
    QTest::newRow("42 stays 42") << 42 << 42;
    QTest::newRow("31") << 31 << 31;
}

void TestProtocolCommands::moduleTypeByte() {
    QFETCH(int, byte);
    QFETCH(int, type);
    ProtocolFixture f;
    f.port.QueueReply(Reply(0xC3, 0, QByteArray(1, static_cast<char>(byte))));
    // Starts with a type that none of the rows expects, so a method that left the variable alone
    // would be noticed.
    ModuleTypeID read = kModuleVog3G;
    QCOMPARE(f.protocol.ReadModuleTypeID(read), kOK);
    QCOMPARE(int(read), type);
}

void TestProtocolCommands::readsUnpack() {
    ProtocolFixture f;
    unsigned char info[kModuleInfoPayloadLength] = {};
    f.port.QueueReply(Hex("C1 0009 00 01 02 03 04 81"));
    QCOMPARE(f.protocol.ReadModuleInfo(info), kOK);
    // The last byte, 0x81, has its top bit set and must arrive unchanged.
    QCOMPARE(Bytes(info, 5), Hex("01 02 03 04 81"));

    unsigned char major = 9, minor = 9;
    f.port.QueueReply(Hex("C4 0006 00 05 06"));
    QCOMPARE(f.protocol.ReadFPGAFirmwareRevision(kInterfaceI2C, 0, 0, major, minor), kOK);
    // Compares both bytes at once and would also catch an exchange of the two: 5 * 256 + 6 is
    // 0x0506, the other way round it would be 0x0605.
    QCOMPARE(int(major) * 256 + minor, 0x0506);
    f.port.QueueReply(Hex("E2 0006 00 07 08"));
    QCOMPARE(f.protocol.ReadLUTFirmwareRevision(kInterfaceI2C, 0, 0, 0, major, minor), kOK);
    QCOMPARE(int(major) * 256 + minor, 0x0708);
    f.port.QueueReply(Hex("D5 0006 00 02 03"));
    QCOMPARE(f.protocol.ReadReleaseVersion(major, minor), kOK);
    QCOMPARE(int(major) * 256 + minor, 0x0203);

    // Out-parameters keep their values on failure.
    f.port.QueueReply(Hex("D5 0006 FB"));
    // The length field promises two payload bytes that never come, yet the result is the error for
    // status FB and not a timeout: the status is judged before the payload is waited for. Major
    // and minor stay at 2 and 3.
    QCOMPARE(f.protocol.ReadReleaseVersion(major, minor), kInvalidConfigData);
    QCOMPARE(int(major) * 256 + minor, 0x0203);
    f.port.QueueReply(Hex("C1 0009 00 09 09"));
    // Two of the five bytes arrive before the timeout. They must not reach the caller's array,
    // which still holds the values of the first read.
    QCOMPARE(f.protocol.ReadModuleInfo(info), kTimedOut);
    QCOMPARE(Bytes(info, 5), Hex("01 02 03 04 81"));
}

// Fields of fixed byte width: UTF-8, zero-padded, cut where a whole character ends.
void TestProtocolCommands::textField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("empty") << "" << 8 << Hex("0000000000000000");
    QTest::newRow("fills the field") << "ABCDEFGH" << 8 << QByteArray("ABCDEFGH");
    QTest::newRow("ten into nine") << "ABCDEFGHIJ" << 9 << QByteArray("ABCDEFGHI");
    // The literal is split after A4 because a hex escape takes in all hex digits that follow, and
    // b, c and d are hex digits. The width counts bytes: the first character takes two, so five
    // bytes are used and three zeros fill the rest.
    QTest::newRow("four characters, five bytes") << QString::fromUtf8("\xC3\xA4"
                                                                      "bcd")
                                                 << 8 << Hex("C3A4 626364 000000");
    // Seven letters and a two-byte character need nine bytes. Half a character would be invalid
    // UTF-8, so the character is dropped whole and a zero byte takes the free place.
    QTest::newRow("two-byte character across the end")
        << QString::fromUtf8("ABCDEFG\xC3\xA4") << 8 << Hex("41424344454647 00");
    QTest::newRow("three-byte character across the end")
        << QString::fromUtf8("ABCDEF\xE2\x82\xAC") << 8 << Hex("414243444546 0000");
    // Five letters and three bytes fill the field exactly, so the character stays and only the X
    // is cut.
    QTest::newRow("three-byte character ends at the end") << QString::fromUtf8("ABCDE\xE2\x82\xAC"
                                                                               "X")
                                                          << 8 << Hex("4142434445 E282AC");
    // Six letters and a four-byte character need ten bytes where nine are available, which leaves
    // three zero bytes.
    QTest::newRow("four-byte character across the end")
        << QString::fromUtf8("ABCDEF\xF0\x9F\x98\x80") << 9 << Hex("414243444546 000000");
}

void TestProtocolCommands::textField() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QCOMPARE(CCommProtocol::EncodeTextField(text, width), field);
}

// What a write sends comes back whole from a read of the same field.
void TestProtocolCommands::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("eight ASCII") << "ABCDEFGH"
                                 << "ABCDEFGH";
    // The two-byte character would end at byte nine, so it is lost in the write and the text reads
    // back one character shorter.
    QTest::newRow("cut before a character") << QString::fromUtf8("ABCDEFG\xC3\xA4") << "ABCDEFG";
    QTest::newRow("umlauts") << QString::fromUtf8("\xC3\xA4\xC3\xB6\xC3\xBC")
                             << QString::fromUtf8("\xC3\xA4\xC3\xB6\xC3\xBC");
}

void TestProtocolCommands::textRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    ProtocolFixture f;
    f.port.QueueReply(Hex("DC 0004 00"));
    QCOMPARE(f.protocol.WriteSerialID(text), kOK);
    // Skips the command byte and the two length bytes; what is left is the text field as it was
    // sent.
    const QByteArray field = f.port.writes.last().mid(3);
    QCOMPARE(field.size(), kSerialIDWidth);
    // The field goes back unchanged as the reply to the read command, so encoding and decoding are
    // tested against each other.
    f.port.QueueReply(Reply(0xDB, 0, field));
    // A non-empty start value shows in the empty row that the read really overwrites the string.
    QString read = "old";
    QCOMPARE(f.protocol.ReadSerialID(read), kOK);
    QCOMPARE(read, readBack);
}

void TestProtocolCommands::readTextField_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("first byte zero") << Hex("00 41 42 43 44 45 46 47") << "";
    // Bytes after the first zero are ignored even when they are not zero themselves.
    QTest::newRow("stops at the first zero") << Hex("41 42 00 43 44 45 46 47") << "AB";
    // A full field has no zero byte at its end, so decoding has to stop at the width of the field.
    QTest::newRow("no zero byte") << QByteArray("ABCDEFGH") << "ABCDEFGH";
}

void TestProtocolCommands::readTextField() {
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    ProtocolFixture f;
    f.port.QueueReply(Reply(0xD7, 0, field));
    QString read = "old";
    QCOMPARE(f.protocol.ReadModuleName8(read), kOK);
    QCOMPARE(read, text);
    // Every byte of an all-0xFF field is decoded (an unset serial number).
    f.port.QueueReply(Reply(0xDB, 0, QByteArray(8, '\xFF')));
    // FF does not occur in valid UTF-8, so the exact text is left open. It is only required that
    // such a field does not read as empty.
    QCOMPARE(f.protocol.ReadSerialID(read), kOK);
    QVERIFY(!read.isEmpty());
}

// 0x8B, then 1000 bytes in packets of 256: k = 256, 256, 256, 232; then 0x8A.
void TestProtocolCommands::configBlockWrite() {
    ProtocolFixture f;
    const QByteArray data = Pattern(1000);
    // The module chooses the packet size in its reply to the announcement; 0x0100 is 256. The
    // caller passes only the total of 1000 bytes.
    f.port.QueueReply(Hex("CB 0006 00 0100"));
    for (int i = 0; i < 4; ++i)
        f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("CA 0004 00"));
    QCOMPARE(f.protocol.WriteConfigData(
                 1, 2, reinterpret_cast<const unsigned char*>(data.constData()), 1000),
             kOK);
    QCOMPARE(f.port.writes.size(), 6);
    // Two single bytes and the total in 16 bits: 1000 is 0x03E8.
    QCOMPARE(f.port.writes[0], Hex("8B 0007 01 02 03E8"));
    // The packet starts with its own count of data bytes: 3 + 2 + 256 = 261, the length 0x0105.
    QCOMPARE(f.port.writes[1], Hex("88 0105 0100") + data.mid(0, 256));
    QCOMPARE(f.port.writes[2], Hex("88 0105 0100") + data.mid(256, 256));
    QCOMPARE(f.port.writes[3], Hex("88 0105 0100") + data.mid(512, 256));
    // The last packet carries the remaining 1000 - 3 * 256 = 232 bytes, 0xE8, and is not filled up
    // to the packet size. Its length is 5 + 232 = 237, 0xED.
    QCOMPARE(f.port.writes[4], Hex("88 00ED 00E8") + data.mid(768, 232));
    QCOMPARE(f.port.writes[5], Hex("8A 0003"));
    // Input is discarded before the announcement and once more before the first packet, at the
    // start of the data phase.
    QCOMPARE(f.port.events.mid(0, 4), QStringList({"flush", "write", "flush", "write"}));
    QCOMPARE(f.progress.values.size(), 4); // the regular count grew by 4
    // Six exchanges make twelve lines, a command and its reply in turn: the announcement, four
    // packets and the end of transfer.
    QCOMPARE(f.LineSummaries(),
             QStringList({"0x8b kWriteConfigDataCmd", "0xcb kWriteConfigDataResponse 0 kOK",
                          "0x88 kSendDataCmd", "0xc8 kSendDataResponse 0 kOK", "0x88 kSendDataCmd",
                          "0xc8 kSendDataResponse 0 kOK", "0x88 kSendDataCmd",
                          "0xc8 kSendDataResponse 0 kOK", "0x88 kSendDataCmd",
                          "0xc8 kSendDataResponse 0 kOK", "0x8a kTransferCompleteCmd",
                          "0xca kTransferCompleteResponse 0 kOK"}));
}

// 0x8C with a reply of 7 bytes (the extra byte stays unread, then is discarded by the data
// phase); 100 bytes with packets of 64, the module first giving only 40.
void TestProtocolCommands::configBlockRead() {
    ProtocolFixture f;
    const QByteArray data = Pattern(100);
    f.port.QueueReply(Hex("CC 0007 00 0040 EE"));
    // 64 bytes were requested, but the module may give fewer. The count in the reply, 0x28 for 40,
    // decides where the next data go in the buffer.
    f.port.QueueReply(Reply(0xC9, 0, Hex("0028") + data.mid(0, 40)));
    f.port.QueueReply(Reply(0xC9, 0, Hex("003C") + data.mid(40, 60)));
    f.port.QueueReply(Hex("CA 0004 00"));
    unsigned char buffer[100] = {};
    QCOMPARE(f.protocol.ReadConfigData(1, 2, buffer, 100), kOK);
    QCOMPARE(Bytes(buffer, 100), data);
    // The first request asks for a full packet of 0x40 bytes. After 40 have come, 60 are left,
    // which is less than 64, so the second one asks for 0x3C.
    QCOMPARE(f.port.writes, QList<QByteArray>({Hex("8C 0007 01 02 0064"), Hex("89 0005 0040"),
                                               Hex("89 0005 003C"), Hex("8A 0003")}));
    QCOMPARE(f.port.events.first(), QString("write")); // no discard before 0x8C
}

void TestProtocolCommands::packetSizeZero_data() {
    QTest::addColumn<bool>("write");
    QTest::newRow("8B") << true;
    QTest::newRow("8C") << false;
}

void TestProtocolCommands::packetSizeZero() {
    QFETCH(bool, write);
    ProtocolFixture f;
    // A packet size of 0 would never get the data across. Both directions must therefore end with
    // an error right after the announcement, without a packet or an end of transfer.
    f.port.QueueReply(write ? Hex("CB 0006 00 0000") : Hex("CC 0006 00 0000"));
    unsigned char buffer[3] = {1, 2, 3};
    QCOMPARE(write ? f.protocol.WriteConfigData(0, 0, kBlock, 3)
                   : f.protocol.ReadConfigData(0, 0, buffer, 3),
             kPacketSizeOfZero);
    QCOMPARE(f.port.writes.size(), 1);
    QCOMPARE(f.port.events.last(), QString("flush"));
    // A reply of 7 bytes to 0x8B breaks its exact length.
    if (write) {
        // The write announcement wants a length of exactly 6, whereas the read announcement
        // accepts 7 in configBlockRead.
        f.port.QueueReply(Hex("CB 0007 00 0040 00"));
        QCOMPARE(f.protocol.WriteConfigData(0, 0, kBlock, 3), kBadCmdByteCount);
        // One write from the first call and one from this: again nothing follows the refused
        // announcement.
        QCOMPARE(f.port.writes.size(), 2);
    }
}

void TestProtocolCommands::bulkPacketFailureStops() {
    ProtocolFixture f;
    const QByteArray data = Pattern(300);
    // SendData is called directly here, without an announcement. 300 bytes in packets of 100 make
    // three packets, and the second one is answered with an error status.
    f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("C8 0004 FB"));
    f.port.QueueReply(Hex("C8 0004 00"));
    QCOMPARE(
        f.protocol.SendData(reinterpret_cast<const unsigned char*>(data.constData()), 300, 100),
        kInvalidConfigData);
    // The third packet and the end of transfer are not sent, although a good reply is still
    // queued.
    QCOMPARE(f.port.writes.size(), 2);
    QCOMPARE(f.progress.values.size(), 1); // counters stand as at the failure
}

void TestProtocolCommands::bulkEmpty() {
    ProtocolFixture f;
    f.port.QueueReply(Hex("CA 0004 00"));
    // With no data there is no packet, but the module is still told that the transfer is complete.
    QCOMPARE(f.protocol.SendData(kBlock, 0, 64), kOK);
    f.port.QueueReply(Hex("CA 0004 FE"));
    unsigned char buffer[1] = {};
    // The reply to the end of transfer decides the result even though no data were due: status FE
    // comes back as kTimedOut.
    QCOMPARE(f.protocol.RequestData(buffer, 0, 64), kTimedOut);
    QCOMPARE(f.port.writes, QList<QByteArray>({Hex("8A 0003"), Hex("8A 0003")}));
}

void TestProtocolCommands::bulkShortStream() {
    ProtocolFixture f;
    // The stream holds 150 bytes where the call promises 200. The first packet of 100 goes out;
    // for the second only 50 are left.
    std::istringstream stream(std::string(150, 'x'));
    f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("C8 0004 00"));
    QCOMPARE(f.protocol.SendData(stream, 200, 100), kCannotReadFromStream);
    QCOMPARE(f.port.writes.size(), 1); // the short packet is not written, no 0x8A
}

// A packet, a data request or the end of transfer that cannot be written fails the transfer.
void TestProtocolCommands::bulkWriteFailures_data() {
    QTest::addColumn<bool>("send");
    // Counted from 0 over all writes of the transfer, including the end of transfer.
    QTest::addColumn<int>("failingWrite");
    QTest::newRow("second packet") << true << 1;
    QTest::newRow("end of send") << true << 2;
    QTest::newRow("first request") << false << 0;
    QTest::newRow("end of request") << false << 1;
}

void TestProtocolCommands::bulkWriteFailures() {
    QFETCH(bool, send);
    QFETCH(int, failingWrite);
    ProtocolFixture f;
    f.port.FailWrite(failingWrite);
    unsigned char buffer[3] = {};
    if (send) {
        f.port.QueueReply(Hex("C8 0004 00"));
        f.port.QueueReply(Hex("C8 0004 00"));
        // Three bytes in packets of two are sent as 2 + 1. The packets are writes 0 and 1 and the
        // end of transfer is write 2, which matches the two rows that send.
        QCOMPARE(f.protocol.SendData(kBlock, 3, 2), kWriteFailed);
    } else {
        // All three bytes arrive with the first request, so write 1 is the end of transfer. Its
        // failure fails the call although the data are complete.
        f.port.QueueReply(Hex("C9 0009 00 0003 11 22 33"));
        QCOMPARE(f.protocol.RequestData(buffer, 3, 64), kWriteFailed);
    }
    // As many writes succeeded as came before the failing one, and none was tried after it.
    QCOMPARE(f.port.writes.size(), failingWrite);
}

void TestProtocolCommands::requestDataShortReply() {
    ProtocolFixture f;
    // The count field announces five data bytes, but only two follow. Unlike ReadModuleInfo, the
    // bulk read puts bytes straight into the caller's buffer, so after an error the buffer may be
    // partly filled.
    f.port.QueueReply(Hex("C9 0009 00 0005 11 22"));
    unsigned char buffer[5] = {};
    QCOMPARE(f.protocol.RequestData(buffer, 5, 64), kTimedOut);
    QCOMPARE(Bytes(buffer, 2), Hex("11 22")); // what arrived stays in the buffer
}

void TestProtocolCommands::requestDataTooMany() {
    ProtocolFixture f;
    f.port.QueueReply(Hex("C9 0007 00 0002 11 22"));
    // Two bytes are still wanted, and the module sends three. Taking them would write beyond the
    // four bytes of the buffer.
    f.port.QueueReply(Hex("C9 0008 00 0003 33 44 55"));
    unsigned char buffer[4] = {};
    QCOMPARE(f.protocol.RequestData(buffer, 4, 64), kByteCountMismatch);
    // The packet with the wrong count is rejected as a whole; not even the two bytes that would
    // fit are stored.
    QCOMPARE(Bytes(buffer, 4), Hex("11 22 00 00"));
    QCOMPARE(f.port.writes.last(), Hex("89 0005 0002"));
    // The rejected bytes are removed from the input, so that they cannot be read as the start of a
    // later reply.
    QCOMPARE(f.port.PendingBytes(), 0);
}

// 6400 bytes with packets of 64: size 0x1900, expected count 105, 100 packets, 0x8A.
void TestProtocolCommands::controlApplicationImage() {
    ProtocolFixture f;
    std::istringstream image(std::string(6400, 'i'));
    f.port.QueueReply(Hex("C6 0006 00 0040"));
    for (int i = 0; i < 100; ++i)
        f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("CA 0004 00"));
    QCOMPARE(f.protocol.CNCAppFirmwareUpdate(image, 6400), kOK);
    QCOMPARE(f.port.writes.first(), Hex("86 0005 1900"));
    // One announcement, 100 packets and one end of transfer.
    QCOMPARE(f.port.writes.size(), 102);
    QCOMPARE(f.port.events.first(), QString("write")); // no discard before 0x86
    QCOMPARE(f.progress.values.first(), 0.0f);
    // The bar ends short of full: the 100 packets are counted against an expected 105, and the end
    // of transfer adds nothing.
    QCOMPARE(f.progress.values.last(), 100.0f / 105.0f);
}

// The 16-bit size field of 0x85 and 0x86 cannot carry 65536 or more.
void TestProtocolCommands::imageTooLarge_data() {
    QTest::addColumn<bool>("bootLoader");
    QTest::addColumn<unsigned int>("size");
    QTest::addColumn<int>("result");
    QTest::newRow("control application 65536") << false << 65536u << int(kIllegalArgument);
    QTest::newRow("control application 70000") << false << 70000u << int(kIllegalArgument);
    QTest::newRow("boot loader 65536") << true << 65536u << int(kIllegalArgument);
    // The largest size that fits. It is announced, and the reply queued in the test then ends the
    // call with kUnknownCommand, so no packet follows.
    QTest::newRow("control application 65535") << false << 65535u << int(kUnknownCommand);
}

void TestProtocolCommands::imageTooLarge() {
    QFETCH(bool, bootLoader);
    QFETCH(unsigned int, size);
    QFETCH(int, result);
    ProtocolFixture f;
    std::istringstream image(std::string(size, 'i'));
    // Answers with response code FF. For the accepted size this stops the transfer straight after
    // the announcement; for the refused sizes it is not read.
    f.port.QueueReply(Hex("FF 0004 00"));
    QCOMPARE(int(bootLoader ? f.protocol.ZevaZadaFirmwareUpdate(image, size)
                            : f.protocol.CNCAppFirmwareUpdate(image, size)),
             result);
    if (result == kIllegalArgument) {
        // The size is checked before the port is touched: there is no discard, no write and no log
        // line.
        QVERIFY(f.port.events.isEmpty());
        QVERIFY(f.lines.isEmpty());
    } else {
        QCOMPARE(f.port.writes, QList<QByteArray>{Hex("86 0005 FFFF")});
    }
}

// Requests whose 16-bit length field could not hold their length are not sent.
void TestProtocolCommands::oversizedRequestsRefused() {
    ProtocolFixture f;
    // The length counts the three header bytes too: 65533 + 3 = 65536, one more than 16 bits can
    // hold.
    QCOMPARE(f.protocol.WriteModuleInfo(QByteArray(65533, '\0')), kIllegalArgument);
    const QByteArray data(65527, '\0');
    // This request has nine bytes before its data, so the limit is reached earlier: 65527 + 9 =
    // 65536.
    QCOMPARE(f.protocol.WriteConfigParameter(
                 0, 0, 0, reinterpret_cast<const unsigned char*>(data.constData()), 65527),
             kIllegalArgument);
    QVERIFY(f.port.events.isEmpty());
    f.port.QueueReply(Hex("C2 0004 00"));
    // The longest request that can be sent: 65532 + 3 = 65535, which is FFFF in the length field.
    QCOMPARE(f.protocol.WriteModuleInfo(QByteArray(65532, '\0')), kOK);
    QCOMPARE(f.port.writes.last().left(3), Hex("82 FFFF"));
}

void TestProtocolCommands::imageAnnouncementReplies() {
    ProtocolFixture f;
    std::istringstream image(std::string(10, 'i'));
    // Length 5 leaves one byte where the 16-bit packet size is expected, so the announcement
    // fails.
    f.port.QueueReply(Hex("C6 0005 00 00"));
    QCOMPARE(f.protocol.CNCAppFirmwareUpdate(image, 10), kBadCmdByteCount);
    // A longer reply is taken; its extra bytes go with the discard at the data phase.
    f.port.QueueReply(Hex("C6 0008 00 0040 EE EE"));
    f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("CA 0004 00"));
    // Uses the same stream as the failed call above. That works because the stream is not read
    // until the announcement has been accepted, so its ten bytes are still there.
    QCOMPARE(f.protocol.CNCAppFirmwareUpdate(image, 10), kOK);
    QCOMPARE(f.port.writes.last(), Hex("8A 0003"));
    // An empty image sends no packet, only the end of transfer.
    std::istringstream empty;
    f.port.QueueReply(Hex("C6 0006 00 0040"));
    f.port.QueueReply(Hex("CA 0004 00"));
    QCOMPARE(f.protocol.CNCAppFirmwareUpdate(empty, 0), kOK);
    // The port keeps the writes of the earlier calls too, so only the last two are compared: the
    // announcement of size 0 and the end of transfer.
    QCOMPARE(f.port.writes.mid(f.port.writes.size() - 2),
             QList<QByteArray>({Hex("86 0005 0000"), Hex("8A 0003")}));
}

// The FPGA and LUT image announcements set the bar to 0, then discard unread input, then
// announce; the processor images announce without a discard.
void TestProtocolCommands::imageAnnouncementOrder_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("events");
    // The names under which progress calls and port calls are recorded in one common list.
    const QStringList discarding = {"progress 0", "flush", "write"};
    QTest::newRow("87 FPGA image") << Call([](CCommProtocol& p) {
        std::istringstream image(std::string(4, 'i'));
        return int(p.FPGAFirmwareUpdate(kInterfaceSPIConfig, 1, 0, image, 4, 0));
    }) << Hex("C7 0006 00 0040") << discarding;
    QTest::newRow("A1 LUT image") << Call([](CCommProtocol& p) {
        std::istringstream image(std::string(4, 'i'));
        return int(p.LUTFirmwareUpdate(kInterfaceSPIConfig, 1, 2, 0x10, 0x20, image, 4));
    }) << Hex("E1 0006 00 0040") << discarding;
    QTest::newRow("86 control application") << Call([](CCommProtocol& p) {
        std::istringstream image(std::string(4, 'i'));
        return int(p.CNCAppFirmwareUpdate(image, 4));
    }) << Hex("C6 0006 00 0040") << QStringList({"progress 0", "write"});
}

void TestProtocolCommands::imageAnnouncementOrder() {
    QFETCH(Call, call);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, events);
    ProtocolFixture f;
    // Sends the progress events into the port's own list. Only so can the test tell whether the
    // bar was reset before or after the discard.
    f.progress.events = &f.port.events;
    f.port.AddInput(Hex("EE EE")); // stale bytes before the announcement
    f.port.QueueReply(reply);
    f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("CA 0004 00"));
    // The result is not checked, because this test is about the order of the first events alone.
    call(f.protocol);
    // Compares only as many events as the row lists; the packets that follow are left out.
    QCOMPARE(f.port.events.mid(0, events.size()), events);
}

// Not-done-yet replies to an announcement move the bar; the packet count keeps it in place.
void TestProtocolCommands::imageProgressThroughPreparation() {
    ProtocolFixture f;
    std::istringstream image(std::string(100, 'i'));
    QList<ReplyChunk> busy;
    // Status 02 means not done yet. Ten such replies come before the real one, and each of them
    // moves the bar.
    for (int i = 0; i < 10; ++i)
        busy.append({Hex("C7 0004 02"), 0});
    // Now the module is ready and gives a packet size of 10, so the 100 bytes take ten packets.
    busy.append({Hex("C7 0006 00 000A"), 0});
    f.port.QueueReply(busy);
    for (int i = 0; i < 10; ++i)
        f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("CA 0004 00"));
    QCOMPARE(f.protocol.FPGAFirmwareUpdate(kInterfaceSPIConfig, 1, 0, image, 100, 0), kOK);
    // Index 0 is the reset to zero, so index 10 is the tenth busy reply. 20 / 220 is 1 / 11, the
    // same position as (1 + 0) / (1 + 10) after the change to packet counting, so the bar does not
    // jump back.
    QCOMPARE(f.progress.values[10], 20.0f / 220.0f);
    // SetPacketCount(10): not-done-yet 10 * 20 / 200 = 1; first packet (1 + 1) / (1 + 10).
    QCOMPARE(f.progress.values[11], 2.0f / 11.0f);
    // After the tenth packet the bar stands at (1 + 10) / (1 + 10).
    QCOMPARE(f.progress.values.last(), 1.0f);
}

void TestProtocolCommands::fpgaImageOverride() {
    ProtocolFixture f;
    std::istringstream image(std::string(100, 'i'));
    f.port.QueueReply(Hex("C7 0006 00 0000"));
    f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("C8 0004 00"));
    f.port.QueueReply(Hex("CA 0004 00"));
    // The last argument is a packet size that takes the place of the module's when it is not 0.
    // The module answers with 0 here, which would otherwise end the call, and the transfer runs
    // with 64.
    QCOMPARE(f.protocol.FPGAFirmwareUpdate(kInterfaceNone, 5, 0x00010203, image, 100, 64), kOK);
    // kInterfaceNone is sent as FF. Device, 32-bit address and 32-bit size follow: 3 + 2 + 4 + 4 =
    // 13, the length 0x0D. With 32 bits for the size, this command can announce images larger than
    // the 16-bit field of 0x85 and 0x86 can.
    QCOMPARE(f.port.writes[0], Hex("87 000D FF 05 00010203 00000064"));
    QCOMPARE(f.port.writes[1].left(5), Hex("88 0045 0040"));
    // The remaining 100 - 64 = 36 bytes, 0x24, in a frame of 5 + 36 = 41 bytes, 0x29.
    QCOMPARE(f.port.writes[2].left(5), Hex("88 0029 0024"));
    QCOMPARE(f.port.events.mid(0, 2), QStringList({"flush", "write"}));

    std::istringstream again(std::string(100, 'i'));
    f.port.QueueReply(Hex("C7 0006 00 0000"));
    // An override of 0 means none, so the module's packet size counts again, and that is 0.
    QCOMPARE(f.protocol.FPGAFirmwareUpdate(kInterfaceSPIConfig, 5, 0, again, 100, 0),
             kPacketSizeOfZero);
    // Four writes from the first transfer and only the announcement from the second.
    QCOMPARE(f.port.writes.size(), 5);
}

void TestProtocolCommands::lutImageRequest() {
    ProtocolFixture f;
    std::istringstream image;
    f.port.QueueReply(Hex("E1 0004 F9"));
    QCOMPARE(
        f.protocol.LUTFirmwareUpdate(kInterfaceSPIControl, 0, 1, 0x80100, 0x60000, image, 0x8000),
        kJtagTdoMismatch);
    // The order in the request differs from that of the arguments: the second address, 0x60000,
    // comes first, then the size, 0x8000, and the first address, 0x80100, last. The two addresses
    // are easily exchanged, which is why the test gives them different values. The error status F9
    // ends the call before any data are sent.
    QCOMPARE(f.port.writes, QList<QByteArray>{Hex("A1 0012 01 00 01 00060000 00008000 00080100")});
}

void TestProtocolCommands::badInterface_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("iface");
    // The values just outside the valid interfaces, which run from 0 to 3.
    for (int iface : {4, -1}) {
        const auto id = static_cast<InterfaceDefinition>(iface);
        const QByteArray tag = QByteArray::number(iface);
        // The number is captured by value, since the stored function is called long after the loop
        // has ended.
        QTest::newRow("9D " + tag) << Call([id](CCommProtocol& p) {
            return int(p.WriteDeviceDataImmediate(id, 0, 0, kTwo, 2));
        }) << iface;
        QTest::newRow("9E " + tag) << Call([id](CCommProtocol& p) {
            unsigned char buffer[2] = {};
            return int(p.ReadDeviceDataImmediate(id, 0, 0, buffer, 2));
        }) << iface;
        QTest::newRow("93 " + tag)
            << Call([id](CCommProtocol& p) { return int(p.WriteDeviceData(id, 0, 0, kTwo, 2)); })
            << iface;
        QTest::newRow("94 " + tag) << Call([id](CCommProtocol& p) {
            unsigned char buffer[2] = {};
            return int(p.ReadDeviceData(id, 0, 0, buffer, 2));
        }) << iface;
    }
}

void TestProtocolCommands::badInterface() {
    QFETCH(Call, call);
    ProtocolFixture f;
    f.port.AddInput(Hex("EE"));
    QCOMPARE(call(f.protocol), int(kBadInterface));
    // The discard comes before the interface is checked, so the stale byte is removed although
    // nothing is sent.
    QCOMPARE(f.port.events, QStringList{"flush"});
    QCOMPARE(f.port.PendingBytes(), 0);
    QVERIFY(f.lines.isEmpty());
}

void TestProtocolCommands::immediateRead() {
    ProtocolFixture f;
    unsigned char buffer[4] = {9, 9, 9, 9};
    f.port.QueueReply(Hex("DE 0008 00 03 11 22 33"));
    // Four bytes are wanted and the module has three. The counts must be equal, so the read is
    // refused, the buffer keeps its 9s and the three bytes are still taken out of the input.
    QCOMPARE(f.protocol.ReadDeviceDataImmediate(kInterfaceI2C, 1, 2, buffer, 4),
             kParameterLengthMismatch);
    QCOMPARE(Bytes(buffer, 4), Hex("09 09 09 09"));
    QCOMPARE(f.port.PendingBytes(), 0);

    f.port.QueueReply(Hex("DE 0005 00 00"));
    // A read of 0 bytes is valid when the module also answers with count 0; the buffer is not
    // touched.
    QCOMPARE(f.protocol.ReadDeviceDataImmediate(kInterfaceI2C, 1, 2, buffer, 0), kOK);
    QCOMPARE(Bytes(buffer, 4), Hex("09 09 09 09"));

    f.port.QueueReply(Hex("DE 0009 00 04 11 22 33 44"));
    QCOMPARE(f.protocol.ReadDeviceDataImmediate(kInterfaceI2C, 1, 2, buffer, 4), kOK);
    QCOMPARE(Bytes(buffer, 4), Hex("11 22 33 44"));

    // The data fall short: the buffer keeps its contents.
    f.port.QueueReply(Hex("DE 0009 00 04 55 66"));
    QCOMPARE(f.protocol.ReadDeviceDataImmediate(kInterfaceI2C, 1, 2, buffer, 4), kTimedOut);
    QCOMPARE(Bytes(buffer, 4), Hex("11 22 33 44"));
}

void TestProtocolCommands::subblocksSendNothing() {
    ProtocolFixture f;
    unsigned char buffer[2] = {};
    // These two methods return before they touch the port: there is not even the discard that a
    // bad interface causes.
    QCOMPARE(f.protocol.WriteConfigSubblock(0, 0, 0, kTwo, 2), kUnimplementedCommand);
    QCOMPARE(f.protocol.ReadConfigSubblock(0, 0, 0, buffer, 2), kUnimplementedCommand);
    QVERIFY(f.port.events.isEmpty());
    QVERIFY(f.lines.isEmpty());
}

QTEST_APPLESS_MAIN(TestProtocolCommands)

#include "test_protocol_commands.moc"
