// In-memory serial port for protocol tests.
#include "scripted_serial.h"

#include <QObject>

#include <algorithm>

QByteArray Reply(unsigned char code, unsigned char status, const QByteArray& payload,
                 int lengthField) {
    const int length = lengthField >= 0 ? lengthField : 4 + payload.size();
    QByteArray reply;
    reply.append(static_cast<char>(code));
    reply.append(static_cast<char>((length >> 8) & 0xFF));
    reply.append(static_cast<char>(length & 0xFF));
    reply.append(static_cast<char>(status));
    return reply + payload;
}

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

ScriptedSerial::ScriptedSerial() = default;

void ScriptedSerial::QueueReply(const QByteArray& bytes) {
    m_replies.append({ReplyChunk{bytes, 0}});
}

void ScriptedSerial::QueueReply(const QList<ReplyChunk>& chunks) {
    m_replies.append(chunks);
}

void ScriptedSerial::AddInput(const QByteArray& bytes) {
    m_incoming.append({bytes, m_now});
}

int ScriptedSerial::PendingBytes() const {
    int total = 0;
    for (const Incoming& in : m_incoming)
        total += in.bytes.size();
    return total;
}

int ScriptedSerial::StreamIn(unsigned char* buffer, unsigned int count) {
    ++readCount;
    if (m_incoming.isEmpty() || m_incoming.first().arrivalMs > m_now + readTimeoutMs) {
        m_now += readTimeoutMs;
        return 0;
    }
    Incoming& next = m_incoming.first();
    m_now = std::max(m_now, next.arrivalMs);
    const int n = std::min(static_cast<int>(count), next.bytes.size());
    std::copy(next.bytes.constBegin(), next.bytes.constBegin() + n, buffer);
    next.bytes.remove(0, n);
    if (next.bytes.isEmpty())
        m_incoming.removeFirst();
    return n;
}

bool ScriptedSerial::StreamOut(const unsigned char* data, unsigned int count) {
    if (m_writeNumber++ == m_failWrite)
        return false;
    writes << QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(count));
    events << QStringLiteral("write");
    if (!m_replies.isEmpty()) {
        qint64 at = m_now;
        for (const ReplyChunk& chunk : m_replies.takeFirst()) {
            at += chunk.delayMs;
            m_incoming.append({chunk.bytes, at});
        }
    }
    return true;
}

void ScriptedSerial::FlushInput() {
    ++flushCount;
    events << QStringLiteral("flush");
    while (!m_incoming.isEmpty() && m_incoming.first().arrivalMs <= m_now)
        m_incoming.removeFirst();
}

ProtocolFixture::ProtocolFixture() {
    protocol.UseWindowClock([this] { return port.Now(); });
    QObject::connect(
        &protocol, &CCommProtocol::CommandProtocol,
        [this](const QString& html, const QString& text) { lines << qMakePair(html, text); });
}

QStringList ProtocolFixture::LineSummaries() const {
    QStringList summaries;
    for (const auto& line : lines) {
        QStringList columns = line.second.split('\t');
        columns.removeFirst(); // time stamp
        for (QString& column : columns)
            column = column.trimmed();
        summaries << columns.join(' ');
    }
    return summaries;
}
