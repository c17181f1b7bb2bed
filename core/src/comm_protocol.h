// The converter command protocol: framing, reply checks, progress, log lines and the command set.
#pragma once

#include "module_ids.h"
#include "protocol_codes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <iosfwd>

class CSerialIF;
class CProgressIF;

// Payload of the module-information reply (0x81): boot-loader version (2), control-application
// version (2), status byte; the module description unpacks it.
constexpr unsigned int kModuleInfoPayloadLength = 5;

// Widths in bytes of the protocol's zero-padded UTF-8 text fields.
constexpr int kModuleName8Width = 8;
constexpr int kModuleName16Width = 16;
constexpr int kBoardAssemblyIDWidth = 9;
constexpr int kSerialIDWidth = 8;

// Every exchange is one request written in one piece and one reply read through ReadResponse.
// Nothing here takes a lock: callers keep exchanges from overlapping.
class CCommProtocol : public QObject {
    Q_OBJECT
public:
    // Neither the port nor the progress sink is owned.
    CCommProtocol(CSerialIF& port, CProgressIF& progress, QObject* parent = nullptr);
    ~CCommProtocol() override;

    // --- framing -------------------------------------------------------------------------

    // Reads and checks one reply header into header (4 bytes), waiting through not-done-yet
    // replies. On kOK the reply's length - 4 payload bytes are still unread on the port.
    CmdResultCode ReadResponse(unsigned char* header, CmdResponseByteCode expected) const;
    // 0x80: the module's protocol version; set only on kOK.
    CmdResultCode ReadProtocolVersion(unsigned char& version) const;

    // The result of a reply status byte other than 0x00 and 0x02.
    static CmdResultCode TranslateResponseCode(unsigned char status);
    QString GetCommandString(int code) const;
    QString GetResultCodeString(int result) const;

    static unsigned short Get16Bit(const unsigned char* p);
    static void Put16Bit(unsigned char* p, unsigned short value);
    static void Put32Bit(unsigned char* p, unsigned int value);

    // Bounds of the two waits on a busy module: a run of not-done-yet replies (10 minutes)
    // and a run of empty data replies in RequestData (60 seconds); both end with kTimedOut.
    void SetWaitLimits(long long notDoneYetMs, long long emptyDataMs);
    long long NotDoneYetLimit() const { return m_notDoneYetLimitMs; }
    long long EmptyDataLimit() const { return m_emptyDataLimitMs; }

    // --- link health (read from any thread) ------------------------------------------------

    // Request and reply exchanges so far, and how many of the last ones in a row failed (not
    // written, no reply, a wrong or refusing reply); a good reply ends the run.
    unsigned long long ExchangeCount() const { return m_exchangeCount.load(); }
    int FailedExchangeRun() const;
    // Bytes read from the port so far: whether anything answered at all.
    unsigned long long BytesReceived() const { return m_bytesReceived.load(); }
    // Reply headers read so far that were frames of this protocol, whatever they answered (see
    // IsFrameHeader). Where bytes came and none was a frame, what answered is no converter.
    unsigned long long FramesReceived() const { return m_framesReceived.load(); }
    // Whether a 4-byte reply header is a frame of this protocol: a reply code (0xC0 to 0xE3, or
    // 0xFF for an unknown command), a length of at least the header's 4 bytes and a status the
    // protocol knows (0x00, 0x02 not done yet, 0xF8 to 0xFF).
    static bool IsFrameHeader(const unsigned char* header);
    // After an exchange whose reply, or part of it, did not come within its read window: whether
    // anything comes within ms more (the reply to it, too late), counted on the window's clock
    // (UseWindowClock); the reply that comes is read whole and thrown away. False at once after
    // any other exchange: a reply that came, wrong, refusing or busy, is late for nothing.
    // Nothing is sent, and the wait ends once the link is abandoned.
    bool LateReplyCame(qint64 ms) const;
    // How long a reply header that did not come whole within its read window is waited for
    // beyond it, counted on the window's clock (UseWindowClock); 0, the default: not at all.
    // A reply that comes within it is taken as one in time would be, and counted
    // (LateReplies). The wait ends once the link is abandoned. Set before the exchanges.
    void SetLateReplyWait(long long ms) { m_lateReplyMs = ms; }
    long long LateReplyWait() const { return m_lateReplyMs; }
    // Replies taken after their read window so far (SetLateReplyWait).
    unsigned long long LateReplies() const { return m_lateReplies.load(); }
    // Transfer ends (0x8A) sent and not answered so far: no reply came, or only not-done-yet
    // replies until the link was abandoned. The module had the whole transfer and may have
    // taken it.
    unsigned long long UnansweredTransferEnds() const { return m_unansweredEnds.load(); }
    // A search's probe of a device that may be no converter (most serial devices never
    // answer): its failed replies are debug lines, not warnings. Set before the exchanges.
    void SetQuietFailures(bool quiet) { m_quietFailures = quiet; }
    bool QuietFailures() const { return m_quietFailures; }

    // --- progress ------------------------------------------------------------------------

    // fraction = (not-done-yet + regular) / (not-done-yet + done)
    void ResetProgress();
    void SetDoneCount(unsigned int count);
    // Rescales the not-done-yet count to a new expected count so the fraction stays put.
    void SetPacketCount(unsigned int count);
    void AdvanceRegularCount();
    void AdvanceNotDoneYetCount() const;
    float ComputeProgress() const;

    // --- command log ---------------------------------------------------------------------

    // Origin of the log's time stamps in ms since the epoch; 0 gives absolute stamps.
    void SetRefClock(long long refClockMs);
    long long RefClock() const { return m_refClock.load(); }
    // The clock a reply part's read window, the two waits on a busy module (SetWaitLimits) and
    // the wait for a late reply (LateReplyCame) are counted by, in ms (a test's, to end them or
    // hold them open); the steady clock by default. Set before the exchanges.
    void UseWindowClock(std::function<long long()> clock) { m_windowClock = std::move(clock); }
    const std::function<long long()>& WindowClock() const { return m_windowClock; }

    // --- bulk transfers ------------------------------------------------------------------

    // Sends count bytes in 0x88 packets of at most packetSize (not 0) bytes, then 0x8A.
    CmdResultCode SendData(std::istream& source, unsigned int count, unsigned short packetSize);
    CmdResultCode SendData(const unsigned char* data, unsigned int count,
                           unsigned short packetSize);
    // Fetches count bytes with 0x89 requests of at most packetSize (not 0) bytes, then 0x8A.
    CmdResultCode RequestData(unsigned char* buffer, unsigned int count,
                              unsigned short packetSize) const;
    // 0x8A: closes a bulk phase.
    CmdResultCode TransferComplete() const;
    // For good (the program closes): nothing more is sent, and a not-done-yet wait or a bulk
    // transfer under way ends at its next reply or packet with kOpAborted.
    void Abandon() { m_abandoned = true; }
    // Abandoned with leader too (a search's probe with the engine's link); leader outlives this.
    void AbandonWith(const CCommProtocol& leader) { m_leader = &leader; }
    bool Abandoned() const {
        return m_abandoned.load() || (m_leader != nullptr && m_leader->Abandoned());
    }

    // --- identification and configuration ------------------------------------------------

    // 0x81: the 5-byte module-information payload, for CModuleType::StreamIn.
    CmdResultCode ReadModuleInfo(unsigned char (&payload)[kModuleInfoPayloadLength]);
    // 0x82: sends the configuration header that CModuleType::StreamOut builds.
    CmdResultCode WriteModuleInfo(const QByteArray& configHeader);
    // 0x83: the module type; 0xFF reads as 0.
    CmdResultCode ReadModuleTypeID(ModuleTypeID& type);
    CmdResultCode WriteModuleTypeID(ModuleTypeID type);
    // 0x84: version of an FPGA image at a 16-bit address of a device.
    CmdResultCode ReadFPGAFirmwareRevision(InterfaceDefinition iface, unsigned char deviceID,
                                           unsigned short address, unsigned char& major,
                                           unsigned char& minor);
    // 0xA2: version of a lookup-table image at a 32-bit address.
    CmdResultCode ReadLUTFirmwareRevision(InterfaceDefinition iface, unsigned char deviceID,
                                          unsigned char lutID, unsigned int address,
                                          unsigned char& major, unsigned char& minor);
    // 0x8B / 0x8C: a configuration block of length bytes, then its bulk phase.
    CmdResultCode WriteConfigData(unsigned char fpgaID, unsigned char blockID,
                                  const unsigned char* buffer, unsigned short length);
    CmdResultCode ReadConfigData(unsigned char fpgaID, unsigned char blockID, unsigned char* buffer,
                                 unsigned short length);
    // 0x95 / 0x96
    CmdResultCode ReadReleaseVersion(unsigned char& major, unsigned char& minor) const;
    CmdResultCode WriteReleaseVersion(unsigned char major, unsigned char minor);
    // 0x97 / 0xA3 read, 0x98 writes (8 or 16 bytes, told apart by the request length)
    CmdResultCode ReadModuleName8(QString& name) const;
    CmdResultCode ReadModuleName16(QString& name) const;
    CmdResultCode WriteModuleName8(QString name);
    CmdResultCode WriteModuleName16(QString name);
    // 0x99 / 0x9A
    CmdResultCode ReadBoardAssemblyID(QString& id) const;
    CmdResultCode WriteBoardAssemblyID(QString id);
    // 0x9B / 0x9C
    CmdResultCode ReadSerialID(QString& serial) const;
    CmdResultCode WriteSerialID(QString serial);

    // A text as a field of width bytes: UTF-8, cut at a character boundary, zero-padded.
    static QByteArray EncodeTextField(const QString& text, int width);
    // A field of width bytes decoded as UTF-8 up to its first zero byte.
    static QString DecodeTextField(const unsigned char* field, int width);

    // --- firmware, device access and control ---------------------------------------------

    // 0x85 / 0x86: images of 65536 bytes or more are refused (kIllegalArgument) before
    // anything is sent, since the size goes out in 16 bits.
    CmdResultCode ZevaZadaFirmwareUpdate(std::istream& image, unsigned int size);
    CmdResultCode CNCAppFirmwareUpdate(std::istream& image, unsigned int size);
    // 0x87: a non-zero packetSizeOverride replaces the packet size the module names.
    CmdResultCode FPGAFirmwareUpdate(InterfaceDefinition iface, unsigned char deviceID,
                                     unsigned int startAddress, std::istream& image,
                                     unsigned int size, unsigned short packetSizeOverride);
    // 0xA1
    CmdResultCode LUTFirmwareUpdate(InterfaceDefinition iface, unsigned char deviceID,
                                    unsigned char lutDeviceID, unsigned int lutRegisterAddress,
                                    unsigned int lutStartAddress, std::istream& image,
                                    unsigned int size);
    // 0x8D / 0x8E
    CmdResultCode WriteConfigParameter(unsigned char fpgaID, unsigned char blockID,
                                       unsigned short offset, const unsigned char* data,
                                       unsigned short count);
    CmdResultCode ReadConfigParameter(unsigned char fpgaID, unsigned char blockID,
                                      unsigned short offset, unsigned char* buffer,
                                      unsigned short count) const;
    // 0x8F / 0x90: not implemented by the protocol; nothing is sent.
    CmdResultCode WriteConfigSubblock(unsigned char fpgaID, unsigned char blockID,
                                      unsigned short offset, const unsigned char* data,
                                      unsigned short count);
    CmdResultCode ReadConfigSubblock(unsigned char fpgaID, unsigned char blockID,
                                     unsigned short offset, unsigned char* buffer,
                                     unsigned short count);
    // 0x91
    CmdResultCode SendAbort() const;
    // 0x92
    CmdResultCode RefreshFPGA(unsigned char fpgaID, unsigned char blockID);
    // 0x93 / 0x94: bulk device data at a 32-bit start address.
    CmdResultCode WriteDeviceData(InterfaceDefinition iface, unsigned char deviceID,
                                  unsigned int startAddress, const unsigned char* data,
                                  unsigned int size);
    CmdResultCode WriteDeviceData(InterfaceDefinition iface, unsigned char deviceID,
                                  unsigned int startAddress, std::istream& data, unsigned int size);
    CmdResultCode ReadDeviceData(InterfaceDefinition iface, unsigned char deviceID,
                                 unsigned int startAddress, unsigned char* buffer,
                                 unsigned int size) const;
    // 0x9D / 0x9E: up to 255 register bytes in one exchange.
    CmdResultCode WriteDeviceDataImmediate(InterfaceDefinition iface, unsigned char deviceID,
                                           unsigned int address, const unsigned char* data,
                                           unsigned char count);
    CmdResultCode ReadDeviceDataImmediate(InterfaceDefinition iface, unsigned char deviceID,
                                          unsigned int address, unsigned char* buffer,
                                          unsigned char count) const;
    // 0xA0
    CmdResultCode ResetModule();

signals:
    // One command log line: HTML form, plain-text form.
    void CommandProtocol(const QString& html, const QString& text) const;

private:
    // How an exchange judges the length field of its reply header.
    enum class LengthRule { kNotExamined, kExact, kAtLeast };

    static QByteArray MakeRequest(CmdByteCode code, int length);
    // Writes the request in one piece, logs it and reads the reply header; on any failure
    // after the write the unread input is discarded.
    CmdResultCode Exchange(const QByteArray& request, unsigned char* header) const;
    // Exchange, then the length test against 4 + payloadLength and the payload read.
    CmdResultCode Transact(const QByteArray& request, LengthRule rule, unsigned char* payload,
                           unsigned int payloadLength) const;
    // Reads exactly count bytes, completing short reads within one read window; false when
    // they do not all arrive in time. got receives the bytes read, startedAt the window's start.
    bool ReadExact(unsigned char* buffer, unsigned int count, unsigned int* got = nullptr,
                   long long* startedAt = nullptr) const;
    // The rest of a reply header after its read window, within the late reply wait; false
    // when it does not all come.
    bool ReadLate(unsigned char* buffer, unsigned int count) const;
    // Reads exactly count payload bytes; kTimedOut (input discarded) when they fall short.
    CmdResultCode ReadPayload(unsigned char* buffer, unsigned int count) const;
    CmdResultCode ReadText(CmdByteCode code, int width, QString& text) const;
    CmdResultCode WriteText(CmdByteCode code, int width, const QString& text);
    CmdResultCode TransactVersion(const QByteArray& request, unsigned char& major,
                                  unsigned char& minor) const;
    CmdResultCode SendProcessorImage(CmdByteCode code, std::istream& image, unsigned int size);
    // Common part of the four image announcements: progress set-up, the discard of unread
    // input (FPGA and LUT images), the announcement, the packet size from its reply (or the
    // override) and the image.
    CmdResultCode AnnounceImage(const QByteArray& request, std::istream& image, unsigned int size,
                                unsigned short packetSizeOverride, bool controlApplication,
                                bool discardFirst);
    // Sends the request that opens a bulk transfer and takes the packet size from its reply;
    // a size of 0 is refused with the input discarded.
    CmdResultCode OpenTransfer(const QByteArray& request, LengthRule rule,
                               unsigned short& packetSize) const;
    template <class Fill>
    CmdResultCode SendPackets(unsigned int count, unsigned short packetSize, Fill fill);

    void EmitCommandLine(long long timeMs, unsigned char code) const;
    void EmitReplyLine(unsigned char code, int result) const;

    CSerialIF& m_port;
    CProgressIF& m_progress;
    // Counts a failed exchange (nothing written, no reply, a wrong or refusing reply, a
    // short payload) into the run.
    void NoteFailure() const;

    std::atomic<bool> m_abandoned{false};
    const CCommProtocol* m_leader = nullptr;
    mutable std::atomic<unsigned long long> m_exchangeCount{0};
    mutable std::atomic<unsigned long long> m_bytesReceived{0};
    mutable std::atomic<unsigned long long> m_framesReceived{0};
    mutable std::atomic<unsigned long long> m_lateReplies{0};
    mutable std::atomic<unsigned long long> m_unansweredEnds{0};
    mutable std::atomic<int> m_failedRun{0};
    // The last exchange's reply came through so far; the next exchange ends the run.
    mutable std::atomic<bool> m_lastGood{false};
    // The last exchange's reply, or part of it, did not come within its read window.
    mutable bool m_replyMissed = false;
    mutable unsigned int m_notDoneYetCount = 0;
    unsigned int m_regularCount = 0;
    unsigned int m_doneCount = 0;
    std::atomic<long long> m_refClock{0};
    std::function<long long()> m_windowClock;
    long long m_notDoneYetLimitMs;
    long long m_emptyDataLimitMs;
    long long m_lateReplyMs = 0;
    bool m_quietFailures = false;
};
