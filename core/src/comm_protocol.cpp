// Command protocol: reply headers, the protocol-version exchange, progress and log lines.
#include "comm_protocol.h"

#include "command_log.h"
#include "log_categories.h"
#include "progress_if.h"
#include "serial_if.h"

#include <QDateTime>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// A reply part (header, count, payload) must arrive within one read time-out of the port,
// counted from the read's start (for the header, once the request has been written); USB serial
// bridges may hand it over in several reads inside that window.
constexpr qint64 kReadWindowMs = 500;

// Ten minutes, 600000 ms: how long ReadResponse goes on accepting not-done-yet replies to one
// request unless SetWaitLimits changes it.
constexpr long long kDefaultNotDoneYetLimitMs = 10LL * 60 * 1000;
constexpr long long kDefaultEmptyDataLimitMs = 60LL * 1000;

// A header is the reply code, a 16-bit length with the high byte first, and the status. The length
// counts the header too, so a reply with one payload byte announces 5.
constexpr unsigned int kHeaderLength = 4;
constexpr unsigned char kStatusOK = 0x00;
constexpr unsigned char kStatusNotDoneYet = 0x02;
// The refusals' statuses run from here to 0xFF (TranslateResponseCode).
constexpr unsigned char kLowestRefusalStatus = 0xF8;

} // namespace

CCommProtocol::CCommProtocol(CSerialIF& port, CProgressIF& progress, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_progress(progress)
    , m_windowClock([] {
        // The steady clock keeps the read windows right when the system time is changed. The log
        // stamps use the wall clock instead, so values of the two must not be mixed.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    })
    , m_notDoneYetLimitMs(kDefaultNotDoneYetLimitMs)
    , m_emptyDataLimitMs(kDefaultEmptyDataLimitMs) {}

CCommProtocol::~CCommProtocol() = default;

// ReadResponse looks at the not-done-yet limit after each such reply, so a new value also counts
// for later exchanges without further set-up.
void CCommProtocol::SetWaitLimits(long long notDoneYetMs, long long emptyDataMs) {
    m_notDoneYetLimitMs = notDoneYetMs;
    m_emptyDataLimitMs = emptyDataMs;
}

// --- byte helpers ------------------------------------------------------------------------

unsigned short CCommProtocol::Get16Bit(const unsigned char* p) {
    // The high byte comes first: 01 02 gives 1 * 256 + 2 = 258. The largest sum is 65535, so the
    // cast loses nothing.
    return static_cast<unsigned short>(p[0] * 256 + p[1]);
}

// The inverse of Get16Bit: 300 (0x012C) is stored as 01 2C.
void CCommProtocol::Put16Bit(unsigned char* p, unsigned short value) {
    p[0] = static_cast<unsigned char>(value >> 8);
    p[1] = static_cast<unsigned char>(value & 0xFF);
}

void CCommProtocol::Put32Bit(unsigned char* p, unsigned int value) {
    p[0] = static_cast<unsigned char>(value >> 24);
    p[1] = static_cast<unsigned char>((value >> 16) & 0xFF);
    p[2] = static_cast<unsigned char>((value >> 8) & 0xFF);
    p[3] = static_cast<unsigned char>(value & 0xFF);
}

// --- names ---------------------------------------------------------------------------------

CmdResultCode CCommProtocol::TranslateResponseCode(unsigned char status) {
    // ReadResponse handles 0x00 and 0x02 itself and passes on only the other statuses. One without
    // a case here, such as 0x01, becomes kUnknownError.
    switch (status) {
    case 0x00:
        return kOK;
    case 0xFF:
        return kUnknownCommand;
    case 0xFE:
        return kTimedOut;
    case 0xFD:
        return kBadCmdByteCount;
    case 0xFC:
        return kBadConfigBlockID;
    case 0xFB:
        return kInvalidConfigData;
    case 0xFA:
        return kBadFPGAID;
    case 0xF9:
        return kJtagTdoMismatch;
    case 0xF8:
        return kJtagUnknownInstruction;
    default:
        return kUnknownError;
    }
}

QString CCommProtocol::GetCommandString(int code) const {
    return CommandCodeName(code);
}

QString CCommProtocol::GetResultCodeString(int result) const {
    return ResultCodeName(result);
}

// --- log lines -----------------------------------------------------------------------------

void CCommProtocol::SetRefClock(long long refClockMs) {
    // The origin is subtracted from wall-clock stamps in milliseconds since the epoch, so it must
    // be given on that same scale.
    m_refClock = refClockMs;
}

// The time is the caller's because Exchange takes it before writing but logs only after the write
// succeeded; a request that could not be written leaves no command line.
void CCommProtocol::EmitCommandLine(long long timeMs, unsigned char code) const {
    const CommandLogLine line = MakeCommandLogLine(timeMs - m_refClock, code);
    emit CommandProtocol(line.html, line.text);
}

void CCommProtocol::EmitReplyLine(unsigned char code, int result) const {
    const CommandLogLine line =
        MakeReplyLogLine(QDateTime::currentMSecsSinceEpoch() - m_refClock, code, result);
    emit CommandProtocol(line.html, line.text);
}

// --- progress ------------------------------------------------------------------------------

float CCommProtocol::ComputeProgress() const {
    // Not-done-yet steps count on both sides, so a busy module moves the fraction on without
    // completing it. With 10 packets expected, 4 done and 2 not-done-yet steps, it is (2 + 4) / (2
    // + 10) = 0.5.
    const unsigned int done = m_notDoneYetCount + m_regularCount;
    const unsigned int total = m_notDoneYetCount + m_doneCount;
    // Before any expected count is set there is no fraction to show; 0 stands for it.
    if (total == 0)
        return 0.0f;
    return static_cast<float>(done) / static_cast<float>(total);
}

void CCommProtocol::ResetProgress() {
    m_notDoneYetCount = 0;
    m_regularCount = 0;
    m_doneCount = 0;
    m_progress.SetProgress(0.0f);
}

// Sets the expected count alone: the not-done-yet steps are not rescaled, as SetPacketCount does,
// and nothing is reported to the progress sink.
void CCommProtocol::SetDoneCount(unsigned int count) {
    m_doneCount = count;
}

void CCommProtocol::SetPacketCount(unsigned int count) {
    if (m_doneCount != 0) {
        // Single precision throughout, product before division, cut towards zero.
        const float scaled = static_cast<float>(count) * static_cast<float>(m_notDoneYetCount) /
                             static_cast<float>(m_doneCount);
        // Keeps the ratio of not-done-yet steps to expected packets when the expectation changes.
        // With 3 steps and 10 packets, a new count of 15 gives 15 * 3 / 10 = 4.5, stored as 4. The
        // check above avoids a division by zero before the first count.
        m_notDoneYetCount = static_cast<unsigned int>(scaled);
    }
    m_doneCount = count;
}

void CCommProtocol::AdvanceRegularCount() {
    ++m_regularCount;
    m_progress.SetProgress(ComputeProgress());
}

void CCommProtocol::AdvanceNotDoneYetCount() const {
    // One busy reply weighs as two steps. At 4 of 10 packets the fraction goes from 0.4 to 6 / 12
    // = 0.5, then to 8 / 14, about 0.57: each further reply adds less.
    m_notDoneYetCount += 2;
    m_progress.SetProgress(ComputeProgress());
}

// --- reading -------------------------------------------------------------------------------

bool CCommProtocol::ReadExact(unsigned char* buffer, unsigned int count, unsigned int* got,
                              long long* startedAt) const {
    // Collects count bytes over as many port reads as the window allows. The window is checked
    // after a read, so at least one read is made for a count above 0; a count of 0 succeeds
    // without touching the port. On failure the bytes that came stay in buffer and got tells how
    // many, so that ReadLate can carry on from there.
    unsigned int have = 0;
    const long long start = m_windowClock();
    if (startedAt != nullptr)
        *startedAt = start;
    while (have < count) {
        int n = m_port.StreamIn(buffer + have, count - have);
        // A negative result is a port failure and ends the read at once; 0 only means that nothing
        // came yet, and the loop goes on until the window closes.
        if (n < 0)
            break;
        m_bytesReceived += static_cast<unsigned int>(n);
        // The clamp keeps have from passing count, on which the unsigned count - have of the next
        // read depends.
        have += std::min(static_cast<unsigned int>(n), count - have);
        if (have < count && m_windowClock() - start >= kReadWindowMs) {
            // The window is over: one last look, without waiting, at what came inside it, which
            // a reading thread scheduled late on a busy machine finds only now.
            while (have < count && m_port.WaitForInput(0) &&
                   (n = m_port.StreamIn(buffer + have, count - have)) > 0) {
                m_bytesReceived += static_cast<unsigned int>(n);
                have += std::min(static_cast<unsigned int>(n), count - have);
            }
            break;
        }
    }
    if (got != nullptr)
        *got = have;
    return have == count;
}

bool CCommProtocol::LateReplyCame(qint64 ms) const {
    // A reply that came, however wrong or refusing, is known at once: nothing is late.
    if (!m_replyMissed)
        return false;
    // m_replyMissed belongs to the last exchange, since Exchange clears it at each start. From
    // here a single byte is enough to count as a late reply; ms bounds only the wait for that
    // first byte.
    const long long start = m_windowClock();
    unsigned char header[kHeaderLength] = {};
    while (!Abandoned() && m_windowClock() - start < ms) {
        const int n = m_port.StreamIn(header, kHeaderLength);
        if (n < 0)
            return false;
        if (n > 0) {
            m_bytesReceived += static_cast<unsigned int>(n);
            // The whole reply is taken, so that no part of it that comes in a later read is
            // taken for the reply to the next request.
            const unsigned int got = static_cast<unsigned int>(n);
            // IsFrameHeader guarantees a length of at least 4, without which the subtraction for
            // the rest would wrap to a huge size. Bytes that form no header, such as the tail of a
            // payload, are left to the flush below.
            if (ReadExact(header + got, kHeaderLength - got) && IsFrameHeader(header)) {
                std::vector<unsigned char> rest(Get16Bit(header + 1) - kHeaderLength);
                ReadExact(rest.data(), static_cast<unsigned int>(rest.size()));
            }
            m_port.FlushInput();
            return true;
        }
    }
    return false;
}

// Carries on where ReadExact stopped: with 2 of 4 header bytes there, the caller passes header + 2
// and 2. The clock starts anew, so this wait is added to the read window already spent. Abandoning
// the link ends it early.
bool CCommProtocol::ReadLate(unsigned char* buffer, unsigned int count) const {
    const long long start = m_windowClock();
    unsigned int have = 0;
    while (have < count && !m_abandoned && m_windowClock() - start < m_lateReplyMs) {
        const int n = m_port.StreamIn(buffer + have, count - have);
        if (n < 0)
            return false;
        m_bytesReceived += static_cast<unsigned int>(n);
        have += std::min(static_cast<unsigned int>(n), count - have);
    }
    return have == count;
}

// Runs after a good header, when Exchange has already set m_lastGood; a missing payload must
// therefore go through NoteFailure to take that back. Payloads get the plain read window, without
// the ReadLate wait that headers have.
CmdResultCode CCommProtocol::ReadPayload(unsigned char* buffer, unsigned int count) const {
    if (ReadExact(buffer, count))
        return kOK;
    m_replyMissed = true;
    m_port.FlushInput();
    NoteFailure();
    return kTimedOut;
}

// Continues the run instead of starting a new one: m_failedRun is cleared only when the next
// Exchange finds m_lastGood set. After two failures, a good header with a missing payload makes
// the run 3, not 1.
void CCommProtocol::NoteFailure() const {
    m_lastGood = false;
    ++m_failedRun;
}

int CCommProtocol::FailedExchangeRun() const {
    // While m_lastGood is set the counter may still hold the old run, because only the next
    // Exchange clears it; hence the 0 here.
    return m_lastGood.load() ? 0 : m_failedRun.load();
}

// Tells protocol frames from other bytes by code, length and status together. C0 00 05 00 passes;
// the same header with a length of 3 or a status of 0x01 does not.
bool CCommProtocol::IsFrameHeader(const unsigned char* header) {
    const unsigned char code = header[0];
    const unsigned char status = header[3];
    const bool replyCode = (code >= ResponseFor(kReadProtocolVersionCmd) &&
                            code <= ResponseFor(kReadModuleName16Cmd)) ||
                           code == kUnknownCommandResponse;
    const bool knownStatus =
        status == kStatusOK || status == kStatusNotDoneYet || status >= kLowestRefusalStatus;
    return replyCode && Get16Bit(header + 1) >= kHeaderLength && knownStatus;
}

CmdResultCode CCommProtocol::ReadResponse(unsigned char* header,
                                          CmdResponseByteCode expected) const {
    // The wait through not-done-yet replies runs from the first header read's window on.
    long long busySince = -1;
    // Each pass takes one reply; only a not-done-yet reply leads to another pass, and every other
    // outcome returns.
    for (;;) {
        unsigned int got = 0;
        long long readSince = 0;
        bool whole = ReadExact(header, kHeaderLength, &got, &readSince);
        if (busySince < 0)
            busySince = readSince;
        // A module that answers after the read window, within the late reply wait: its reply
        // is the one asked for.
        if (!whole && m_lateReplyMs > 0 && ReadLate(header + got, kHeaderLength - got)) {
            whole = true;
            ++m_lateReplies;
            qCWarning(lcProtocol, "Reply 0x%02X came after its read window", header[0]);
        }
        // The flush drops a partly received reply, so that what has arrived of it is not read as
        // the start of the next one. Setting m_replyMissed is what lets LateReplyCame wait for the
        // rest afterwards.
        if (!whole) {
            m_replyMissed = true;
            m_port.FlushInput();
            const CommandLogLine line = MakeReplyLogLine(
                QDateTime::currentMSecsSinceEpoch() - m_refClock, header[0], kTimedOut);
            // The log line's own line end would print an empty line after it.
            const QString text = line.text.trimmed();
            // got is the count from the read window alone; bytes that ReadLate took afterwards are
            // not in it.
            const QString wanted = QString("Wanted %1 bytes, got %2.").arg(kHeaderLength).arg(got);
            // Quiet failures only lower the severity of these messages; the command log gets its
            // line either way.
            if (m_quietFailures) {
                qCDebug(lcProtocol).noquote() << text;
                qCDebug(lcProtocol).noquote() << wanted;
            } else {
                qCWarning(lcProtocol).noquote() << text;
                qCWarning(lcProtocol).noquote() << wanted;
            }
            emit CommandProtocol(line.html, line.text);
            return kTimedOut;
        }
        // Counted before the code is compared with the expected one, so a well-formed reply to
        // some other request still shows that the device speaks the protocol.
        if (IsFrameHeader(header))
            ++m_framesReceived;
        const unsigned char code = header[0];
        const unsigned char status = header[3];
        // Tested before the comparison with expected, which would otherwise report this answer as
        // kWrongResponse and hide that the module does not know the command.
        if (code == kUnknownCommandResponse) {
            m_port.FlushInput();
            EmitReplyLine(code, kUnknownCommand);
            return kUnknownCommand;
        }
        if (code != expected) {
            m_port.FlushInput();
            EmitReplyLine(code, kWrongResponse);
            return kWrongResponse;
        }
        // The one reply outcome that leaves the input unflushed: the payload is still waiting
        // there for Transact to read.
        if (status == kStatusOK) {
            EmitReplyLine(code, kOK);
            return kOK;
        }
        if (status != kStatusNotDoneYet) {
            m_port.FlushInput();
            const CmdResultCode result = TranslateResponseCode(status);
            EmitReplyLine(code, result);
            return result;
        }
        // Not done yet: drop its payload and wait for the next reply.
        EmitReplyLine(code, kNotDoneYet);
        const unsigned short payload =
            static_cast<unsigned short>(Get16Bit(header + 1) - kHeaderLength);
        if (payload != 0) {
            // The payload has to leave the input, or its bytes would be read as the next reply's
            // header. A length of 6 means 2 bytes to drop.
            std::vector<unsigned char> scratch(payload);
            ReadExact(scratch.data(), payload);
        }
        AdvanceNotDoneYetCount();
        if (Abandoned()) {
            m_port.FlushInput();
            return kOpAborted;
        }
        // Measured from the first header read, not from the last reply. With the default limit a
        // busy reply after 599999 ms is still followed by another read, one after 600000 ms ends
        // the wait. A module that falls silent is caught earlier by the header read. m_replyMissed
        // stays false here, so LateReplyCame will not wait after this time-out.
        const long long busy = m_windowClock() - busySince;
        if (busy >= m_notDoneYetLimitMs) {
            m_port.FlushInput();
            qCWarning(lcProtocol, "Module still busy after %lld ms; giving up", busy);
            return kTimedOut;
        }
    }
}

// --- exchanges -----------------------------------------------------------------------------

QByteArray CCommProtocol::MakeRequest(CmdByteCode code, int length) {
    // length covers the whole request, code and length field included, so it must be at least 3;
    // MakeRequest(code, 3) has no parameters. Bytes from index 3 on are zero until the caller
    // fills them.
    QByteArray request(length, '\0');
    auto* p = reinterpret_cast<unsigned char*>(request.data());
    p[0] = code;
    Put16Bit(p + 1, static_cast<unsigned short>(length));
    return request;
}

CmdResultCode CCommProtocol::Exchange(const QByteArray& request, unsigned char* header) const {
    const auto* p = reinterpret_cast<const unsigned char*>(request.constData());
    const long long now = QDateTime::currentMSecsSinceEpoch();
    // The previous exchange went through whole: its run of failures is over.
    if (m_lastGood.exchange(false))
        m_failedRun = 0;
    m_replyMissed = false;
    // An abandoned link sends nothing, and the attempt counts neither as an exchange nor as a
    // failure.
    if (Abandoned())
        return kOpAborted;
    // Counted before the write, so a request the port refuses is included.
    ++m_exchangeCount;
    if (!m_port.StreamOut(p, static_cast<unsigned int>(request.size()))) {
        NoteFailure();
        return kWriteFailed;
    }
    EmitCommandLine(now, p[0]);
    // The expected reply code is derived from the request's first byte, so a request needs its
    // command code there.
    const CmdResultCode result = ReadResponse(header, ResponseFor(static_cast<CmdByteCode>(p[0])));
    // A good header ends the failure run unless the rest of the reply then fails.
    if (result != kOK) {
        m_port.FlushInput();
        NoteFailure();
    } else {
        m_lastGood = true;
    }
    return result;
}

CmdResultCode CCommProtocol::Transact(const QByteArray& request, LengthRule rule,
                                      unsigned char* payload, unsigned int payloadLength) const {
    unsigned char header[kHeaderLength] = {};
    const CmdResultCode result = Exchange(request, header);
    if (result != kOK)
        return result;
    // Both sides include the header: for the protocol version the reply announces 5 and wanted is
    // 4 + 1.
    const unsigned int length = Get16Bit(header + 1);
    const unsigned int wanted = kHeaderLength + payloadLength;
    if ((rule == LengthRule::kExact && length != wanted) ||
        (rule == LengthRule::kAtLeast && length < wanted)) {
        // The header was good, so Exchange recorded a success; NoteFailure takes it back, and the
        // flush removes the payload that will not be read.
        m_port.FlushInput();
        NoteFailure();
        return kBadCmdByteCount;
    }
    if (payloadLength == 0)
        return kOK;
    // Reads exactly payloadLength bytes; under kAtLeast, any the reply has beyond them stay in the
    // input.
    return ReadPayload(payload, payloadLength);
}

// Request 80 00 03; reply C0 00 05 00 <version>.
CmdResultCode CCommProtocol::ReadProtocolVersion(unsigned char& version) const {
    // Old input, such as a reply that arrived after its exchange had ended, would otherwise be
    // taken for this reply.
    m_port.FlushInput();
    // Read into a local first, so that version keeps its value when the exchange fails.
    unsigned char payload = 0;
    const CmdResultCode result =
        Transact(MakeRequest(kReadProtocolVersionCmd, 3), LengthRule::kExact, &payload, 1);
    if (result == kOK)
        version = payload;
    return result;
}
