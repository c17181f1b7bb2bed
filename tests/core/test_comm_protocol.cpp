// Reply headers, result codes, not-done-yet waits, split replies, log lines and progress.
#include "command_log.h"
#include "scripted_serial.h"

#include <QRegularExpression>
#include <QtTest>

// Drives CCommProtocol through whole request and reply exchanges on a scripted serial port, and
// checks its status mapping, byte helpers, names, log lines and progress arithmetic directly.
// QTest runs a slot once per row of the matching _data slot. An exchange test builds its own
// ProtocolFixture, queues the reply bytes, and then looks at the result, the output argument and
// what the port and the log recorded. A reply starts with a four-byte header: code, two-byte
// length with the high byte first, status. The length counts the header too, so 0005 means one
// payload byte. Timeouts are measured on the port's own clock, which lets the tests check exact
// milliseconds.
class TestCommProtocol : public QObject {
    Q_OBJECT
private slots:
    void translateStatus_data();
    void translateStatus();
    void protocolVersionReply_data();
    void protocolVersionReply();
    void writeFailureLeavesNoLine();
    void notDoneYetRepliesAreWaitedThrough();
    void notDoneYetWithoutPayloadReadsNothing();
    void splitReplyIsCompleted_data();
    void splitReplyIsCompleted();
    void lateReplyPartTimesOut_data();
    void lateReplyPartTimesOut();
    void shortHeaderIsReported();
    void framesOfTheProtocolCounted_data();
    void framesOfTheProtocolCounted();
    void notDoneYetRunIsBounded();
    void emptyDataRunIsBounded();
    void emptyDataRunRestartsAfterData();
    void names_data();
    void names();
    void resultNames_data();
    void resultNames();
    void byteHelpers();
    void commandLogLine_data();
    void commandLogLine();
    void replyLogLine_data();
    void replyLogLine();
    void exchangeLogsCommandThenReply();
    void progressWorkedExample();
    void progressRescaleCutsTowardsZero();
    void progressWithoutNotDoneYet();
};

// Only 0x00 and 0xF8 to 0xFF have results of their own. F7, just below that range, and 01, just
// above zero, pin both edges: they must fall through to kUnknownError and not to a neighbour.
void TestCommProtocol::translateStatus_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("00") << 0x00 << int(kOK);
    QTest::newRow("FF") << 0xFF << int(kUnknownCommand);
    QTest::newRow("FE") << 0xFE << int(kTimedOut);
    QTest::newRow("FD") << 0xFD << int(kBadCmdByteCount);
    QTest::newRow("FC") << 0xFC << int(kBadConfigBlockID);
    QTest::newRow("FB") << 0xFB << int(kInvalidConfigData);
    QTest::newRow("FA") << 0xFA << int(kBadFPGAID);
    QTest::newRow("F9") << 0xF9 << int(kJtagTdoMismatch);
    QTest::newRow("F8") << 0xF8 << int(kJtagUnknownInstruction);
    QTest::newRow("F7") << 0xF7 << int(kUnknownError);
    QTest::newRow("01") << 0x01 << int(kUnknownError);
}

void TestCommProtocol::translateStatus() {
    QFETCH(int, status);
    QFETCH(int, result);
    QCOMPARE(int(CCommProtocol::TranslateResponseCode(static_cast<unsigned char>(status))), result);
}

// The protocol-version exchange against one reply: result, version, whether input was
// discarded after the write, and the reply line.
void TestCommProtocol::protocolVersionReply_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("after"); // bytes that follow the reply in the same read
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("replyLine");

    QTest::newRow("ok") << Hex("C0 0005 00 01") << Hex("99 99") << int(kOK) << 1
                        << "0xc0 kReadProtocolVersionResponse 0 kOK";
    // The reply code is judged before the status: FF gives kUnknownCommand although its status
    // byte is 00. The 0x77 in the failing rows is the caller's initial value, so it also proves
    // that the output is left alone.
    QTest::newRow("unknown command, status ignored")
        << Hex("FF 0005 00 01") << Hex("99 99") << int(kUnknownCommand) << 0x77
        << "0xff kUnknownCommandResponse -2 kUnknownCommand";
    QTest::newRow("wrong response") << Hex("C1 0005 00 01") << Hex("99 99") << int(kWrongResponse)
                                    << 0x77 << "0xc1 kReadModuleInfoResponse -6 kWrongResponse";
    QTest::newRow("status FE") << Hex("C0 0004 FE") << Hex("99 99") << int(kTimedOut) << 0x77
                               << "0xc0 kReadProtocolVersionResponse -4 kTimedOut";
    QTest::newRow("status F8") << Hex("C0 0004 F8") << Hex("99 99") << int(kJtagUnknownInstruction)
                               << 0x77
                               << "0xc0 kReadProtocolVersionResponse -21 kJtagUnknownInstruction";
    QTest::newRow("status 01") << Hex("C0 0004 01") << Hex("99 99") << int(kUnknownError) << 0x77
                               << "0xc0 kReadProtocolVersionResponse -1 kUnknownError";
    QTest::newRow("status FF") << Hex("C0 0004 FF") << Hex("99 99") << int(kUnknownCommand) << 0x77
                               << "0xc0 kReadProtocolVersionResponse -2 kUnknownCommand";
    // Length 6 announces two payload bytes where a version reply carries one. The header itself is
    // sound, so the log line says kOK while the call returns kBadCmdByteCount: the line is made
    // from the header, before the payload is judged. The next row shows the same split for a
    // payload that never arrives.
    QTest::newRow("length 6") << Hex("C0 0006 00 01 02") << Hex("99 99") << int(kBadCmdByteCount)
                              << 0x77 << "0xc0 kReadProtocolVersionResponse 0 kOK";
    QTest::newRow("payload missing") << Hex("C0 0005 00") << QByteArray() << int(kTimedOut) << 0x77
                                     << "0xc0 kReadProtocolVersionResponse 0 kOK";
}

void TestCommProtocol::protocolVersionReply() {
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, after);
    QFETCH(int, result);
    QFETCH(int, version);
    QFETCH(QString, replyLine);

    ProtocolFixture f;
    // If these bytes survived until the reply is read, EE would be taken for the reply code and
    // even the "ok" row would fail.
    f.port.AddInput(Hex("EE EE")); // stale input, discarded before the request
    f.port.QueueReply(reply + after);
    // A value no row's reply delivers, so an output that was written by mistake on failure shows
    // up.
    unsigned char got = 0x77;
    QCOMPARE(int(f.protocol.ReadProtocolVersion(got)), result);
    QCOMPARE(int(got), version);
    // The request is its code and a length of 3, which is the code plus the length field itself.
    // Requests have no status byte, so their header is one byte shorter than a reply's.
    QCOMPARE(f.port.writes, QList<QByteArray>{Hex("80 0003")});
    QCOMPARE(f.port.events.first(), QString("flush"));
    // Every failure after the write discards what is left; success leaves the rest unread.
    QCOMPARE(f.port.events.size() > 2, result != kOK);
    // Rows without trailing bytes are skipped, because an empty port could not tell a discard from
    // a reply that was simply read to its end.
    if (!after.isEmpty())
        QCOMPARE(f.port.PendingBytes() == 0, result != kOK);
    QCOMPARE(f.LineSummaries(), QStringList({"0x80 kReadProtocolVersionCmd", replyLine}));
}

// The command is logged only once its write has succeeded, so a failed write leaves the log empty.
// The queued reply would be a valid one, yet nothing may be read, the version stays 0x77, and no
// second flush follows.
void TestCommProtocol::writeFailureLeavesNoLine() {
    ProtocolFixture f;
    f.port.FailWrite(0);
    f.port.QueueReply(Hex("C0 0005 00 01"));
    unsigned char version = 0x77;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kWriteFailed);
    QCOMPARE(int(version), 0x77);
    QVERIFY(f.lines.isEmpty());
    QCOMPARE(f.port.readCount, 0);
    QCOMPARE(f.port.events, QStringList{"flush"}); // the one before the write only
}

// Status 02 means that the real answer is still to come. The first reply's length 6 less the 4
// header bytes gives the payload AA BB, which must be read and dropped. Otherwise AA would be
// taken for the code of the next header. Each waiting reply gets its own log line and moves the
// progress.
void TestCommProtocol::notDoneYetRepliesAreWaitedThrough() {
    ProtocolFixture f;
    f.protocol.SetDoneCount(200);
    // Both replies belong to one request: the wait goes on reading and does not send the command
    // again.
    f.port.QueueReply({{Hex("C0 0006 02 AA BB"), 0}, {Hex("C0 0005 00 01"), 0}});
    unsigned char version = 0;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kOK);
    QCOMPARE(int(version), 1);
    QCOMPARE(f.LineSummaries(), QStringList({"0x80 kReadProtocolVersionCmd",
                                             "0xc0 kReadProtocolVersionResponse -23 kNotDoneYet",
                                             "0xc0 kReadProtocolVersionResponse 0 kOK"}));
    // The not-done-yet count grew by 2: 2 / (2 + 200).
    QCOMPARE(f.progress.values, QList<float>{2.0f / 202.0f});
}

// Length 4 less the 4 header bytes leaves no payload, so the next read has to begin exactly at the
// second C0.
void TestCommProtocol::notDoneYetWithoutPayloadReadsNothing() {
    ProtocolFixture f;
    // Both headers in one piece: reading a payload for the first would eat the second.
    f.port.QueueReply(Hex("C0 0004 02 C0 0005 00 01"));
    unsigned char version = 0;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kOK);
    QCOMPARE(int(version), 1);
}

// A USB bridge may split a reply over several reads; the pieces arrive within the window, by the
// port's clock (a read window of 0.5 s from the start of each part's read).
void TestCommProtocol::splitReplyIsCompleted_data() {
    QTest::addColumn<QList<ReplyChunk>>("chunks");
    // Header and payload are separate reads. The first three pieces make up the header C0 0005 00,
    // and the last piece is the payload.
    QTest::newRow("header in three reads")
        << QList<ReplyChunk>{{Hex("C0"), 0}, {Hex("00 05"), 0}, {Hex("00"), 0}, {Hex("01"), 0}};
    QTest::newRow("pieces 150 ms apart") << QList<ReplyChunk>{
        {Hex("C0 00"), 0}, {Hex("05"), 150}, {Hex("00"), 150}, {Hex("01"), 150}};
    // The window includes its end: a part that arrives at 500 ms still counts. The row with 501 ms
    // in the late-reply test is the other side of this edge.
    QTest::newRow("header rest at the window's last moment")
        << QList<ReplyChunk>{{Hex("C0 00"), 0}, {Hex("05 00 01"), 500}};
    QTest::newRow("not-done-yet payload split") << QList<ReplyChunk>{
        {Hex("C0 0007 02 AA"), 0}, {Hex("BB"), 100}, {Hex("CC"), 100}, {Hex("C0 0005 00 01"), 0}};
}

// Returning kOK is not enough here. Version 1 shows that the pieces were joined in order, with no
// byte lost between two reads.
void TestCommProtocol::splitReplyIsCompleted() {
    QFETCH(QList<ReplyChunk>, chunks);
    ProtocolFixture f;
    f.port.QueueReply(chunks);
    unsigned char version = 0;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kOK);
    QCOMPARE(int(version), 1);
}

void TestCommProtocol::lateReplyPartTimesOut_data() {
    QTest::addColumn<QList<ReplyChunk>>("chunks");
    QTest::addColumn<bool>("headerShort");
    QTest::newRow("header rest late")
        << QList<ReplyChunk>{{Hex("C0 00"), 0}, {Hex("05 00 01"), 700}} << true;
    QTest::newRow("header rest just past the window")
        << QList<ReplyChunk>{{Hex("C0 00"), 0}, {Hex("05 00 01"), 501}} << true;
    // The header is complete at 0 ms, so the payload's window also starts at 0 and closes at 500,
    // well before the byte due at 700. This row expects no warning, unlike the two with a short
    // header.
    QTest::newRow("payload late") << QList<ReplyChunk>{{Hex("C0 0005 00"), 0}, {Hex("01"), 700}}
                                  << false;
}

void TestCommProtocol::lateReplyPartTimesOut() {
    QFETCH(QList<ReplyChunk>, chunks);
    QFETCH(bool, headerShort);
    ProtocolFixture f;
    f.port.QueueReply(chunks);
    // QTest fails a test when an announced message does not appear, so the warning may be
    // announced only for the rows that produce it.
    if (headerShort)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kTimedOut"));
    unsigned char version = 0x77;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kTimedOut);
    QCOMPARE(int(version), 0x77);
    // Given up at the window's end, not at the late part's arrival.
    QCOMPARE(f.port.Now(), qint64(500));
}

// Three of four header bytes arrive. The first one is enough to name the reply in the warning and
// in the log line, and the result there is -4, kTimedOut. A second warning gives the wanted and
// received byte counts.
void TestCommProtocol::shortHeaderIsReported() {
    ProtocolFixture f;
    f.port.QueueReply(Hex("C0 00 05"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^\\d+ms\\s*\t0xc0\\s*\tkReadProtocolVersionResponse"
                                            "\\s*\t-4\\s*\tkTimedOut"));
    QTest::ignoreMessage(QtWarningMsg, "Wanted 4 bytes, got 3.");
    unsigned char version = 0x77;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kTimedOut);
    QCOMPARE(f.LineSummaries().last(), QString("0xc0 kReadProtocolVersionResponse -4 kTimedOut"));
}

// Whether what came back to a request was a frame of this protocol, whatever it answered: a
// reply code (the request's + 0x40, 0xC0 to 0xE3, or 0xFF for an unknown command), a length
// of at least the header's 4 bytes and a known status (0x00, 0x02 not done yet, 0xF8 to 0xFF).
// Frames that answer something else come from a converter busy with other requests; bytes that
// are no frame come from a device of another kind.
void TestCommProtocol::framesOfTheProtocolCounted_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("frames");

    QTest::newRow("version answer") << Hex("C0 0005 00 01") << int(kOK) << 1;
    // Both headers count, the waiting one and the final one, which makes 2 frames for a single
    // request.
    QTest::newRow("not done yet, then the answer")
        << Hex("C0 0004 02 C0 0005 00 01") << int(kOK) << 2;
    // Status 02 under a foreign code is not waited on. The code mismatch decides first and gives
    // kWrongResponse, though the header still counts as a frame.
    QTest::newRow("another request's not done yet")
        << Hex("C1 0004 02") << int(kWrongResponse) << 1;
    QTest::newRow("another request's reply")
        << Hex("C1 0009 00 01 00 01 00 01") << int(kWrongResponse) << 1;
    // E3 is the top of the counted range, with E4 below as the first code outside it. The range is
    // wider than the name table, where E3 has no name.
    QTest::newRow("last reply code") << Hex("E3 0005 00 41") << int(kWrongResponse) << 1;
    QTest::newRow("unknown command") << Hex("FF 0004 FF") << int(kUnknownCommand) << 1;
    QTest::newRow("refused, status F8") << Hex("C0 0004 F8") << int(kJtagUnknownInstruction) << 1;
    // These four characters fill one header exactly: the code would be 0x4F, far below 0xC0, so
    // the result is kWrongResponse and no frame is counted.
    QTest::newRow("text") << QByteArray("OK\r\n") << int(kWrongResponse) << 0;
    QTest::newRow("request echoed") << Hex("80 0003 80 0003") << int(kWrongResponse) << 0;
    QTest::newRow("code past the replies") << Hex("E4 0004 00") << int(kWrongResponse) << 0;
    QTest::newRow("code before the replies") << Hex("BF 0004 00") << int(kWrongResponse) << 0;
    QTest::newRow("length below a header") << Hex("C0 0003 00 01") << int(kBadCmdByteCount) << 0;
    QTest::newRow("unknown status") << Hex("C0 0004 01") << int(kUnknownError) << 0;
    // Result and count are decided separately: FF alone settles kUnknownCommand, but the status 01
    // keeps the header from counting as a frame.
    QTest::newRow("unknown command, unknown status")
        << Hex("FF 0004 01") << int(kUnknownCommand) << 0;
    QTest::newRow("short header") << Hex("C0 00") << int(kTimedOut) << 0;
    QTest::newRow("silence") << QByteArray() << int(kTimedOut) << 0;
}

void TestCommProtocol::framesOfTheProtocolCounted() {
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(int, frames);
    ProtocolFixture f;
    f.protocol.SetQuietFailures(true);
    // These bytes form a valid frame on purpose. If the flush missed them, the frame count would
    // be one too high, and the silence row would see received bytes.
    f.port.AddInput(Hex("C1 0004 02")); // stale input, discarded before the request
    if (!reply.isEmpty())
        f.port.QueueReply(reply);
    unsigned char version = 0;
    QCOMPARE(int(f.protocol.ReadProtocolVersion(version)), result);
    QCOMPARE(f.protocol.FramesReceived(), static_cast<unsigned long long>(frames));
    QCOMPARE(f.protocol.BytesReceived() > 0, !reply.isEmpty());
}

// The first wait limit bounds a run of not-done-yet replies. The script stays busy for 40 * 20 =
// 800 ms before the good answer, but the call gives up at 100 ms, after about five replies. The
// last log line therefore still shows kNotDoneYet, while the caller gets kTimedOut.
void TestCommProtocol::notDoneYetRunIsBounded() {
    ProtocolFixture f;
    f.protocol.SetWaitLimits(100, 60000);
    QList<ReplyChunk> busy;
    for (int i = 0; i < 40; ++i)
        busy.append({Hex("C0 0004 02"), 20});
    busy.append({Hex("C0 0005 00 01"), 0});
    f.port.QueueReply(busy);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("still busy"));
    unsigned char version = 0x77;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kTimedOut);
    QCOMPARE(f.port.Now(), qint64(100));
    QCOMPARE(int(version), 0x77);
    QVERIFY(f.LineSummaries().last().endsWith("-23 kNotDoneYet"));
}

// The second wait limit bounds a run of data replies that carry no data. C9 0006 00 0000 is the
// header plus a two-byte data count of zero. RequestData asks again after such a reply, so at 20
// ms each the 80 ms limit ends the run after a few requests, far fewer than the 30 replies queued.
void TestCommProtocol::emptyDataRunIsBounded() {
    ProtocolFixture f;
    f.protocol.SetWaitLimits(600000, 80);
    for (int i = 0; i < 30; ++i)
        f.port.QueueReply({{Hex("C9 0006 00 0000"), 20}});
    unsigned char buffer[16] = {};
    QCOMPARE(f.protocol.RequestData(buffer, 16, 64), kTimedOut);
    QVERIFY(f.port.writes.size() < 10);
    // The transfer-complete command must not go out when the data never came.
    QVERIFY(!f.port.writes.contains(Hex("8A 0003")));
}

// Each run lasts 3 * 30 = 90 ms, under the limit of 100, but the two together last 180 ms. The
// call succeeds only if the one data byte between them starts the measurement afresh.
void TestCommProtocol::emptyDataRunRestartsAfterData() {
    ProtocolFixture f;
    f.protocol.SetWaitLimits(600000, 100);
    // Two runs of empty replies, each shorter than the limit, with data between them.
    for (int i = 0; i < 3; ++i)
        f.port.QueueReply({{Hex("C9 0006 00 0000"), 30}});
    f.port.QueueReply(Hex("C9 0007 00 0001 11"));
    for (int i = 0; i < 3; ++i)
        f.port.QueueReply({{Hex("C9 0006 00 0000"), 30}});
    f.port.QueueReply(Hex("C9 0007 00 0001 22"));
    // Once both bytes are in, RequestData sends the transfer-complete command, and this is the
    // reply to it.
    f.port.QueueReply(Hex("CA 0004 00"));
    unsigned char buffer[2] = {};
    QCOMPARE(f.protocol.RequestData(buffer, 2, 64), kOK);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 2), Hex("11 22"));
}

// One lookup serves commands and replies, and a reply's code is its command's plus 0x40, as 80 and
// C0 or A2 and E2 show. The rows on either side of both ranges (7F, A3, BF, E3) must give the
// fallback name. FF is a lone entry above them, so FE is unknown again.
void TestCommProtocol::names_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("80") << 0x80 << "kReadProtocolVersionCmd";
    QTest::newRow("8A") << 0x8A << "kTransferCompleteCmd";
    QTest::newRow("9D") << 0x9D << "kWriteDeviceDataImmediateCmd";
    QTest::newRow("A2") << 0xA2 << "kReadLUTFirmwareVersionCmd";
    QTest::newRow("A3") << 0xA3 << "Unknown Command";
    QTest::newRow("7F") << 0x7F << "Unknown Command";
    QTest::newRow("00") << 0x00 << "Unknown Command";
    QTest::newRow("C0") << 0xC0 << "kReadProtocolVersionResponse";
    QTest::newRow("E0") << 0xE0 << "kResetResponse";
    QTest::newRow("E2") << 0xE2 << "kReadLUTFirmwareVersionResponse";
    QTest::newRow("E3") << 0xE3 << "Unknown Command";
    QTest::newRow("BF") << 0xBF << "Unknown Command";
    QTest::newRow("FE") << 0xFE << "Unknown Command";
    QTest::newRow("FF") << 0xFF << "kUnknownCommandResponse";
}

void TestCommProtocol::names() {
    QFETCH(int, code);
    QFETCH(QString, name);
    ProtocolFixture f;
    QCOMPARE(f.protocol.GetCommandString(code), name);
}

void TestCommProtocol::resultNames_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "kOK";
    QTest::newRow("-4") << -4 << "kTimedOut";
    QTest::newRow("-14") << -14 << "kByteCountMismatch";
    QTest::newRow("-22") << -22 << "kBadDevice";
    QTest::newRow("-23") << -23 << "kNotDoneYet";
    // The names end at -23. The code for a failed write lies just past them and gets the fallback,
    // as a positive value does.
    QTest::newRow("-24 write failed") << -24 << "Unknown Status";
    QTest::newRow("1") << 1 << "Unknown Status";
}

void TestCommProtocol::resultNames() {
    QFETCH(int, result);
    QFETCH(QString, name);
    ProtocolFixture f;
    QCOMPARE(f.protocol.GetResultCodeString(result), name);
}

// Multi-byte values go out with the high byte first. A small value must clear the upper bytes left
// by the call before, and A1B2C3D4 has its top bit set. FF FE must read back as 255 * 256 + 254 =
// 65534, not as a negative number.
void TestCommProtocol::byteHelpers() {
    unsigned char bytes[4] = {};
    CCommProtocol::Put16Bit(bytes, 0x1234);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(bytes), 2), Hex("12 34"));
    CCommProtocol::Put32Bit(bytes, 1);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(bytes), 4), Hex("00 00 00 01"));
    CCommProtocol::Put32Bit(bytes, 0x0102);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(bytes), 4), Hex("00 00 01 02"));
    CCommProtocol::Put32Bit(bytes, 0xA1B2C3D4);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(bytes), 4), Hex("A1 B2 C3 D4"));
    const unsigned char high[2] = {0xFF, 0xFE};
    QCOMPARE(int(CCommProtocol::Get16Bit(high)), 65534);
}

// In the text form the stamp and the code are padded to 10 characters and the name to 40, with
// tabs between them. The HTML form has no padding.
void TestCommProtocol::commandLogLine_data() {
    QTest::addColumn<qlonglong>("stamp");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("protocol version, 1234 ms")
        << 1234LL << 0x80
        << "<span class=\"cmd\"><span class=\"ts\">1234ms</span><span class=\"cmdCode\">0x80"
           "</span><span class=\"cmdStr\">kReadProtocolVersionCmd</span></span><br/>"
        << "1234ms    \t0x80      \tkReadProtocolVersionCmd                 \n";
    QTest::newRow("5 ms, 0xA3")
        << 5LL << 0xA3
        << "<span class=\"cmd\"><span class=\"ts\">5ms</span><span class=\"cmdCode\">0xa3"
           "</span><span class=\"cmdStr\">Unknown Command</span></span><br/>"
        << "5ms       \t0xa3      \tUnknown Command                         \n";
    // Padding is a minimum width: this stamp takes 15 characters and pushes the later columns
    // right instead of losing digits.
    QTest::newRow("13 digits not cut")
        << 1700000000000LL << 0x8A
        << "<span class=\"cmd\"><span class=\"ts\">1700000000000ms</span><span "
           "class=\"cmdCode\">0x8a</span><span class=\"cmdStr\">kTransferCompleteCmd</span>"
           "</span><br/>"
        << "1700000000000ms\t0x8a      \tkTransferCompleteCmd                    \n";
    // The code is printed without leading zeros, so 0x05 becomes 0x5, and a stamp before the
    // reference clock keeps its minus sign.
    QTest::newRow("negative stamp") << -3LL << 0x05
                                    << "<span class=\"cmd\"><span class=\"ts\">-3ms</span><span "
                                       "class=\"cmdCode\">0x5</span><span class=\"cmdStr\">"
                                       "Unknown Command</span></span><br/>"
                                    << "-3ms      \t0x5       \tUnknown Command                 "
                                       "        \n";
}

void TestCommProtocol::commandLogLine() {
    QFETCH(qlonglong, stamp);
    QFETCH(int, code);
    QFETCH(QString, html);
    QFETCH(QString, text);
    const CommandLogLine line = MakeCommandLogLine(stamp, code);
    QCOMPARE(line.html, html);
    QCOMPARE(line.text, text);
}

// A reply line adds the numeric result, padded to 10 characters, and its name. The name is the
// last column and is followed directly by the newline.
void TestCommProtocol::replyLogLine_data() {
    QTest::addColumn<qlonglong>("stamp");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown command reply")
        << 12LL << 0xFF << -2
        << "<span class=\"response\"><span class=\"ts\">12ms</span><span class=\"cmdCode\">0xff"
           "</span><span class=\"cmdStr\">kUnknownCommandResponse</span><span class=\"resCode\">"
           "-2</span><span class=\"resStr\">kUnknownCommand</span></span><br/>"
        << "12ms      \t0xff      \tkUnknownCommandResponse                 \t-2        \t"
           "kUnknownCommand\n";
    QTest::newRow("not done yet")
        << 0LL << 0xCA << -23
        << "<span class=\"response\"><span class=\"ts\">0ms</span><span class=\"cmdCode\">0xca"
           "</span><span class=\"cmdStr\">kTransferCompleteResponse</span><span "
           "class=\"resCode\">-23</span><span class=\"resStr\">kNotDoneYet</span></span><br/>"
        << "0ms       \t0xca      \tkTransferCompleteResponse               \t-23       \t"
           "kNotDoneYet\n";
    QTest::newRow("ok") << 7LL << 0xC0 << 0
                        << "<span class=\"response\"><span class=\"ts\">7ms</span><span "
                           "class=\"cmdCode\">0xc0</span><span class=\"cmdStr\">"
                           "kReadProtocolVersionResponse</span><span class=\"resCode\">0</span>"
                           "<span class=\"resStr\">kOK</span></span><br/>"
                        << "7ms       \t0xc0      \tkReadProtocolVersionResponse            \t0"
                           "         \tkOK\n";
}

void TestCommProtocol::replyLogLine() {
    QFETCH(qlonglong, stamp);
    QFETCH(int, code);
    QFETCH(int, result);
    QFETCH(QString, html);
    QFETCH(QString, text);
    const CommandLogLine line = MakeReplyLogLine(stamp, code, result);
    QCOMPARE(line.html, html);
    QCOMPARE(line.text, text);
}

void TestCommProtocol::exchangeLogsCommandThenReply() {
    ProtocolFixture f;
    // Moving the reference back makes the expected stamps at least 1234. The upper bound of 2000
    // leaves 766 ms for a slow machine.
    f.protocol.SetRefClock(QDateTime::currentMSecsSinceEpoch() - 1234);
    f.port.QueueReply(Hex("C0 0005 00 01"));
    unsigned char version = 0;
    QCOMPARE(f.protocol.ReadProtocolVersion(version), kOK);
    QCOMPARE(f.lines.size(), 2);
    // Stamps count from the reference clock, about 1234 ms back.
    const QRegularExpression stamp("^(\\d+)ms");
    for (const auto& line : f.lines) {
        const QRegularExpressionMatch match = stamp.match(line.second);
        QVERIFY(match.hasMatch());
        QVERIFY(match.captured(1).toInt() >= 1234 && match.captured(1).toInt() < 2000);
        QVERIFY(line.first.endsWith("<br/>"));
    }
    QVERIFY(f.lines[0].first.startsWith("<span class=\"cmd\">"));
    QVERIFY(f.lines[1].first.startsWith("<span class=\"response\">"));
}

// Progress is (waiting + regular) / (waiting + expected total), and one not-done-yet step adds 2.
// Ten steps give 20 / (20 + 200). Setting the packet count changes the total to 1050 and scales
// the waiting part with it, so the fraction stays 1/11 and the bar does not jump. A thousand
// packets then give (105 + 1000) / 1155.
void TestCommProtocol::progressWorkedExample() {
    ProtocolFixture f;
    f.protocol.ResetProgress();
    QCOMPARE(f.progress.values, QList<float>{0.0f});
    f.protocol.SetDoneCount(200);
    for (int i = 0; i < 10; ++i)
        f.protocol.AdvanceNotDoneYetCount();
    QCOMPARE(f.progress.values.last(), 20.0f / 220.0f);
    f.protocol.SetPacketCount(1050); // not-done-yet 1050 * 20 / 200 = 105
    QCOMPARE(f.protocol.ComputeProgress(), 105.0f / 1155.0f);
    for (int i = 0; i < 1000; ++i)
        f.protocol.AdvanceRegularCount();
    QCOMPARE(f.progress.values.last(), 1105.0f / 1155.0f);
}

// The rescale uses whole numbers and drops the fraction.
void TestCommProtocol::progressRescaleCutsTowardsZero() {
    ProtocolFixture f;
    f.protocol.ResetProgress();
    f.protocol.SetDoneCount(200);
    for (int i = 0; i < 10; ++i)
        f.protocol.AdvanceNotDoneYetCount(); // 20
    f.protocol.SetPacketCount(70);           // 70 * 20 / 200 = 7
    // This replaces the total but leaves the waiting count at 7. That is why the next step divides
    // 7 by 200 and not by 70.
    f.protocol.SetDoneCount(200);
    f.protocol.SetPacketCount(100); // 100 * 7 / 200 = 3.5, cut to 3
    // One packet on top of the 3 waiting steps gives (3 + 1) / (3 + 100).
    f.protocol.AdvanceRegularCount();
    QCOMPARE(f.progress.values.last(), 4.0f / 103.0f);
}

// With no waiting steps the rescale has nothing to carry over, 50 * 0 / 200 = 0, and progress is
// plain packets over total: 1 / 50 = 0.02.
void TestCommProtocol::progressWithoutNotDoneYet() {
    ProtocolFixture f;
    f.protocol.ResetProgress();
    f.protocol.SetDoneCount(200);
    f.protocol.SetPacketCount(50);
    f.protocol.AdvanceRegularCount();
    QCOMPARE(f.progress.values.last(), 0.02f);
}

// Runs the slots without creating a Qt application object, so the code under test must not depend
// on one or on an event loop. The moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_APPLESS_MAIN(TestCommProtocol)

#include "test_comm_protocol.moc"
