// Simulated QYR converter: serves the module side of the wire protocol on a pseudo-terminal.
#pragma once

#include "sim_settings.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

/// One entry of the exchange record.
struct SimEvent {
    enum Kind {
        Request, // a whole request as received
        Reply,   // one reply as written (not-done-yet replies are replies of their own)
        Dropped, // bytes thrown away: a stale partial request, or input while rebooting
    };
    Kind kind = Request;
    QByteArray bytes;
    qint64 timeNs = 0; // monotonic, since the simulator started; when the bytes were complete
};

/// An image that the host wrote (0x85, 0x86, 0x87, 0xA1, 0x93), kept when its transfer closed.
struct SimImage {
    quint8 command = 0;
    QByteArray announcement; // the announcing request
    QByteArray data;
};

/// What a command handler answers. The simulator frames it as code + 0x40, length, status,
/// payload, unless `silent` is set.
struct SimReply {
    quint8 status = 0;
    QByteArray payload;
    bool silent = false;
};

class SimContext;
/// Handler of one command code. Runs on the simulator's thread with the settings locked.
using SimHandler = std::function<SimReply(const QByteArray& request, SimContext& ctx)>;

/// What a handler may use: the module state and the bulk phase that follows an announcement.
class SimContext {
public:
    SimSettings& settings;
    /// The host will send `size` bytes in 0x88 packets; `done` gets them when 0x8A closes the
    /// transfer with every byte received and returns the status of the 0x8A reply.
    void receiveBulk(quint32 size, std::function<quint8(const QByteArray&)> done);
    /// The host will fetch `data` with 0x89 requests, closed by 0x8A.
    void sendBulk(const QByteArray& data);

private:
    friend class SimConverter;
    SimContext(SimSettings& s, class SimConverter& sim)
        : settings(s)
        , m_sim(sim) {}
    SimConverter& m_sim;
};

/// Keeps a pseudo-terminal's slave descriptor open until the program ends. The system hands
/// the terminal's number to no other program meanwhile, and once its master is closed its
/// device node is gone: a path that named the terminal reaches it or nothing, never another
/// program's terminal that was given the same number.
void KeepTerminalNumber(int slaveFd);

class SimConverter {
public:
    /// 11 bits (start, 8 data, parity, stop) at 38400 baud.
    static constexpr qint64 kByteTimeNs = 11LL * 1000000000LL / 38400LL;

    explicit SimConverter(const SimSettings& settings = SimSettings());
    ~SimConverter();
    SimConverter(const SimConverter&) = delete;
    SimConverter& operator=(const SimConverter&) = delete;

    /// Opens the pseudo-terminal and starts serving. False (with errorString()) on failure.
    bool start();
    /// Stops serving and closes the terminal; its number stays this program's
    /// (KeepTerminalNumber), so a start after it gets another path.
    void stop();
    /// Stops and gives up the numbers of the terminals this simulator had, for an owner that
    /// knows nothing names their paths any more (its engine gone, its path out of every port
    /// list): each is a terminal the system holds for the program otherwise, and the system has
    /// a few thousand for all programs.
    void releaseTerminals();
    bool isRunning() const { return m_thread.joinable(); }
    QString errorString() const { return m_error; }
    /// Path of the slave side, for the host to open (valid after start()).
    QString slavePath() const { return m_slavePath; }
    /// Clears the exclusive-use flag a host set on the slave: the simulator keeps a slave
    /// descriptor open, so the flag outlives the host's close and would refuse a non-root reopen.
    void releaseExclusiveUse();

    // Settings, whole or in part; every call is thread-safe and takes effect at the next request.
    SimSettings settings() const;
    void setSettings(const SimSettings& settings);
    /// Runs `change` on the live settings under the lock, for edits no setter covers.
    void modify(const std::function<void(SimSettings&)>& change);
    void setIdentity(const SimIdentity& identity);
    SimIdentity identity() const;
    void setModuleType(quint8 type);
    void setVersions(SimVersion boot, SimVersion app);
    void setRunning(quint8 running);
    void setSerial(const QByteArray& serial);
    void setBoardAssembly(const QByteArray& board);
    void setName(const QByteArray& name);
    void setRelease(SimVersion release);
    void setProtocolVersion(quint8 version);
    void setPacketSize(quint16 size);
    void setPacing(bool on);
    void setFpga(quint8 fpgaId, const SimFpga& fpga);
    void setFpgaVersion(quint8 fpgaId, SimVersion version);
    void setLutVersion(quint8 fpgaId, quint8 lutId, SimVersion version);
    void setConfigBlock(quint8 fpgaId, quint8 blockId, const QByteArray& contents);
    QByteArray configBlock(quint8 fpgaId, quint8 blockId) const;
    /// Fills consecutive registers from `address` on (a 256-byte status image in one call).
    void setRegisters(quint8 iface, quint8 deviceId, quint32 address, const QByteArray& bytes);
    QByteArray registers(quint8 iface, quint8 deviceId, quint32 address, int count) const;
    void addFault(const SimFault& fault);
    void clearFaults();
    /// Lets the replies of Gated faults go, the one waiting now and every later one, and ends
    /// the not-done-yet replies that go on until it opens.
    void openGate() { m_gateOpen = true; }
    /// Ends the reboot under way of a converter that reboots until told (rebootUntilEnded);
    /// every later reboot waits for a call of its own.
    void endReboot() { m_rebootEnded = true; }

    /// Adds or replaces the handler of a command code; `requestLength` > 0 makes the simulator
    /// answer status 0xFD to a request of any other length before the handler is called.
    void setHandler(quint8 code, SimHandler handler, int requestLength = 0);

    // Record of the exchanges.
    /// The clock of the record's times: nanoseconds since the simulator started.
    qint64 clockNs() const { return nowNs(); }
    QVector<SimEvent> record() const;
    QVector<SimEvent> takeRecord(); // returns the record and clears it
    void clearRecord();
    /// The requests of the record, in order.
    QVector<QByteArray> requests() const;
    /// The replies of the record, in order.
    QVector<QByteArray> replies() const;
    /// Waits until `count` requests have been handled (answered, or left unanswered by a fault)
    /// since the record was last taken or cleared; false on time-out.
    bool waitForRequests(int count, int timeoutMs) const;
    /// Waits until the record holds a request with the command code `code`; false on time-out.
    bool waitForRequest(quint8 code, int timeoutMs) const;
    QVector<SimImage> takeImages();
    /// Number of resets and reboots so far.
    int rebootCount() const;
    /// Not-done-yet replies written since the start, whatever the record holds: what a test's
    /// clock may count a busy converter's time by.
    int notDoneYetCount() const { return m_notDoneYetCount.load(); }

private:
    friend class SimContext;
    struct Row {
        SimHandler handler;
        int requestLength = 0;
    };
    struct Transfer {
        enum Kind { None, Receive, Send } kind = None;
        quint32 size = 0;
        QByteArray data;
        quint32 sent = 0;
        quint16 maxPacket = 0; // largest data packet taken, 0 for any
        std::function<quint8(const QByteArray&)> done;
    };

    void installHandlers();
    void run();
    void processInput(qint64 now);
    void handleRequest(const QByteArray& request);
    void serveRequest(const QByteArray& request);
    QByteArray frame(quint8 code, const SimReply& reply) const;
    bool writePaced(const QByteArray& bytes, bool mayPace = true);
    void recordEvent(SimEvent::Kind kind, const QByteArray& bytes);
    void beginReboot();
    void finishReboot();
    qint64 nowNs() const;
    bool sleepNs(qint64 ns); // false when stopping
    // Holds the host's next write on the line, then closes the line once the reply is read.
    void hangUp(const QByteArray& reply);

    // Handlers of the built-in command set.
    SimReply imageAnnouncement(SimContext& ctx, const QByteArray& req, quint32 size,
                               std::function<void(SimSettings&)> installed);

    mutable std::mutex m_mutex; // settings, handlers, transfer, record, images
    mutable std::condition_variable m_recordChanged;
    SimSettings m_settings;
    std::map<quint8, Row> m_rows;
    Transfer m_transfer;
    QVector<SimEvent> m_record;
    int m_handled = 0; // requests handled since the record was last taken
    QVector<SimImage> m_images;
    bool m_appWritten = false;
    bool m_rebootAfterReply = false;
    int m_reboots = 0;

    // Owned by the serving thread while it runs.
    QByteArray m_rx;
    qint64 m_rxFirstByteNs = 0; // arrival of the first byte of the request in m_rx
    qint64 m_rxLastByteNs = 0;
    qint64 m_rxWireFreeNs = 0; // pacing: the incoming line is busy until then
    qint64 m_silentUntilNs = -1;
    bool m_hungUp = false;      // the line was closed by a fault: nothing more is served
    QVector<QByteArray> m_held; // replies a Held fault keeps back, in order

    int m_master = -1;
    int m_slave = -1;
    std::vector<int> m_keptSlaves; // the stopped terminals' slave descriptors
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_gateOpen{false};
    std::atomic<int> m_notDoneYetCount{0};
    std::atomic<bool> m_rebootEnded{false};
    QString m_slavePath;
    QString m_error;
    std::thread m_thread;
    qint64 m_startNs = 0;
};
