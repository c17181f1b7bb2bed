// In-memory serial port for protocol tests: records what is written and serves scripted replies.
// Time is the port's own: a read that waits moves its clock on instead of sleeping, so that when
// a piece arrives against the read window is the script's alone, never the machine's speed.
#pragma once

#include "comm_protocol.h"
#include "progress_if.h"
#include "serial_if.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QStringList>

// One piece of a reply as a read hands it over: the bytes, arriving delayMs after the piece
// before it (the first piece: after the request that triggers the reply was written), by the
// port's clock.
struct ReplyChunk {
    QByteArray bytes;
    int delayMs = 0;
};
Q_DECLARE_METATYPE(ReplyChunk)

// Reply bytes: code, 16-bit total length (header included), status, payload. lengthField
// overrides the length written into the header.
QByteArray Reply(unsigned char code, unsigned char status, const QByteArray& payload = {},
                 int lengthField = -1);
QByteArray Hex(const char* hex);

class ScriptedSerial : public CSerialIF {
public:
    ScriptedSerial();

    // The reply to the next request written that has no reply yet; delivered whole by one read.
    void QueueReply(const QByteArray& bytes);
    // The same, delivered in pieces: each read hands over at most one piece.
    void QueueReply(const QList<ReplyChunk>& chunks);
    // Bytes already waiting before the next request (stale input).
    void AddInput(const QByteArray& bytes);
    // Makes the write with this 0-based number fail (nothing is recorded for it).
    void FailWrite(int writeNumber) { m_failWrite = writeNumber; }
    // Read time-out of the emulated port (VTIME).
    int readTimeoutMs = 500;
    // The port's clock in ms: a read moves it on to the arrival of what it hands over, or by
    // the read time-out when nothing arrives within it.
    qint64 Now() const { return m_now; }

    // Every successful write, in order.
    QList<QByteArray> writes;
    // "write" and "flush" in the order they happened.
    QStringList events;
    int flushCount = 0;
    int readCount = 0;
    // Bytes arrived or scheduled and not yet read or flushed.
    int PendingBytes() const;

    void QuerySerialPorts() override {}
    bool OpenSerialPort(int) override { return true; }
    void CloseSerialPort() override {}
    bool IsOpen() override { return true; }
    int GetSerialPortCount() const override { return 1; }
    int StreamIn(unsigned char* buffer, unsigned int count) override;
    bool StreamOut(const unsigned char* data, unsigned int count) override;
    void FlushInput() override;

private:
    struct Incoming {
        QByteArray bytes;
        qint64 arrivalMs;
    };
    qint64 m_now = 0;
    QList<QList<ReplyChunk>> m_replies;
    QList<Incoming> m_incoming;
    int m_writeNumber = 0;
    int m_failWrite = -1;
};

// Progress sink that keeps every fraction it is given.
class RecordingProgress : public CProgressIF {
public:
    QList<float> values;
    // When set, each report is also noted there as "progress <fraction>" (the port's events).
    QStringList* events = nullptr;
    void SetProgress(float fraction) override {
        values << fraction;
        if (events != nullptr)
            *events << QStringLiteral("progress %1").arg(double(fraction));
    }
    float GetProgress() override { return values.isEmpty() ? 0.0f : values.last(); }
};

// A protocol over a scripted port, with its progress and log lines recorded; the protocol's
// read window and busy waits are counted by the port's clock.
struct ProtocolFixture {
    ScriptedSerial port;
    RecordingProgress progress;
    CCommProtocol protocol{port, progress};
    QList<QPair<QString, QString>> lines; // (html, text)

    ProtocolFixture();
    // Plain-text lines reduced to "code name result" columns, blanks squeezed.
    QStringList LineSummaries() const;
};
