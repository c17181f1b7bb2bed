// Simulated QYR converter: framing, dispatch table, bulk phases, faults, pacing and record.
#include "sim_converter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Plays the device end of a serial protocol on a pseudo-terminal. One serving thread reads the
// master side, cuts length-framed requests, looks their code up in a table of handlers and writes
// framed replies, with faults, line-rate pacing and reboots worked in. Settings, handler table,
// record and images are shared with the callers' threads under m_mutex; the input buffer, the
// silence deadline and the held replies are used by the serving thread while it runs. Handlers run
// with m_mutex held, so they must not call public methods that lock it. A bulk transfer spans
// several requests: an announcement opens m_transfer, data commands move it on and 0x8A closes it.
constexpr quint8 kStatusOk = 0x00;
constexpr quint8 kStatusNotDoneYet = 0x02;
constexpr quint8 kStatusBadByteCount = 0xFD;
constexpr quint8 kStatusBadConfigBlock = 0xFC;
constexpr quint8 kStatusBadFpga = 0xFA;
constexpr quint8 kUnknownCommandCode = 0xFF;
// The end of a reboot that lasts until the test ends it (SimConverter::endReboot).
constexpr qint64 kSilentUntilEnded = std::numeric_limits<qint64>::max();

// The cast matters where char is signed: a byte 0xFD would otherwise widen to -3 and spoil the
// shifts and comparisons made with it. The index must be in range, so variable-length requests
// have their size checked first.
quint8 at(const QByteArray& b, int i) {
    return static_cast<quint8>(b.at(i));
}
// Most significant byte first: the bytes 01 2C give 300, and put16 writes 300 back as 01 2C.
quint16 get16(const QByteArray& b, int i) {
    return quint16((at(b, i) << 8) | at(b, i + 1));
}
// Each byte is widened to 32 unsigned bits before its shift; a top byte of 0x80 or more shifted by
// 24 as an int would run into the sign bit.
quint32 get32(const QByteArray& b, int i) {
    return (quint32(at(b, i)) << 24) | (quint32(at(b, i + 1)) << 16) |
           (quint32(at(b, i + 2)) << 8) | quint32(at(b, i + 3));
}
void put16(QByteArray& b, quint16 v) {
    b.append(char(v >> 8));
    b.append(char(v & 0xFF));
}
QByteArray versionBytes(SimVersion v) {
    QByteArray b;
    b.append(char(v.major));
    b.append(char(v.minor));
    return b;
}
// Text field of fixed width: the stored bytes cut or padded with zero bytes.
QByteArray field(const QByteArray& text, int width) {
    // Cutting first keeps the padding count from going negative. With width 8, "AB" gets six zero
    // bytes, and a text of ten bytes loses two and has no terminating zero.
    QByteArray f = text.left(width);
    f.append(QByteArray(width - f.size(), '\0'));
    return f;
}
QByteArray packetSizePayload(quint16 packetSize) {
    QByteArray b;
    put16(b, packetSize);
    return b;
}
SimReply status(quint8 s) {
    SimReply r;
    r.status = s;
    return r;
}
SimReply payload(const QByteArray& p) {
    SimReply r;
    r.payload = p;
    return r;
}

} // namespace

// Holds a slave descriptor open for the rest of the process, so that the system cannot give its
// terminal number to a new pseudo-terminal. The list is shared by all simulators, which may be
// destroyed in different threads, hence its own mutex.
void KeepTerminalNumber(int slaveFd) {
    // Closed when the program ends.
    static std::mutex mutex;
    static std::vector<int> kept;
    std::lock_guard<std::mutex> lock(mutex);
    kept.push_back(slaveFd);
}

// Opens a receiving transfer in place of whatever transfer was open. The packet limit is fixed
// now, so a later change of the setting does not touch this transfer. The callback runs at 0x8A,
// once exactly `size` bytes have come, and the status it returns goes into that reply.
void SimContext::receiveBulk(quint32 size, std::function<quint8(const QByteArray&)> done) {
    m_sim.m_transfer = SimConverter::Transfer();
    m_sim.m_transfer.kind = SimConverter::Transfer::Receive;
    m_sim.m_transfer.size = size;
    m_sim.m_transfer.maxPacket = settings.packetSize;
    m_sim.m_transfer.done = std::move(done);
}

// The transfer keeps its own copy of the data, so a change to the source while the host is still
// fetching does not show in what it reads.
void SimContext::sendBulk(const QByteArray& data) {
    m_sim.m_transfer = SimConverter::Transfer();
    m_sim.m_transfer.kind = SimConverter::Transfer::Send;
    m_sim.m_transfer.size = quint32(data.size());
    m_sim.m_transfer.data = data;
}

// The clock's zero is taken here, so recorded times count from construction and run on over a stop
// and restart. The built-in rows are installed now rather than in start(), so that setHandler can
// replace one before serving begins.
SimConverter::SimConverter(const SimSettings& settings)
    : m_settings(settings) {
    m_startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    installHandlers();
}

// The order matters: stop() is what moves the current slave descriptor into m_keptSlaves, from
// where it goes to the process-wide list.
SimConverter::~SimConverter() {
    stop();
    for (int slave : m_keptSlaves)
        KeepTerminalNumber(slave);
}

// The alternative to the destructor's keeping: the descriptors are closed and their terminal
// numbers may be used again. The list is emptied in the same step, so the destructor does not pass
// on closed descriptors.
void SimConverter::releaseTerminals() {
    stop();
    for (int slave : std::exchange(m_keptSlaves, {}))
        close(slave);
}

// A steady clock, since deadlines and pacing are worked out from differences and must not jump
// when the system time is set.
qint64 SimConverter::nowNs() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count() -
           m_startNs;
}

// Prepares the terminal and the wake pipe before the thread that uses them exists. Each failure
// stores its message first and calls stop() after, because the closing done there could overwrite
// errno. Settings, record and images carry over from an earlier run.
bool SimConverter::start() {
    if (isRunning())
        return true;
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        m_error =
            QStringLiteral("pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        stop();
        return false;
    }
    char name[256] = {};
    // The reentrant form, because ptsname() returns a static buffer that simulators starting in
    // other threads would share.
    if (ptsname_r(m_master, name, sizeof name) != 0) {
        m_error = QStringLiteral("ptsname: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        stop();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Our own slave descriptor keeps the master readable while the host closes and reopens.
    m_slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (m_slave < 0 || tcgetattr(m_slave, &tio) != 0) {
        m_error = QStringLiteral("slave %1: %2")
                      .arg(m_slavePath, QString::fromLocal8Bit(strerror(errno)));
        stop();
        return false;
    }
    // In the default line mode the terminal would echo replies, hold bytes back until a newline,
    // and treat values such as 0x03 as control characters, none of which binary frames survive.
    cfmakeraw(&tio);
    tcsetattr(m_slave, TCSANOW, &tio);
    // The read loop in run() ends when a read would block, and writePaced has to get back to its
    // poll to notice a stop; both need a master that does not block.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // stop() writes one byte to this pipe and nobody reads it, so from then on each poll and each
    // sleepNs sees it, however deep in a reply the thread is.
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        stop();
        return false;
    }
    // What an earlier run left on the line is forgotten. No lock is needed, as the serving thread
    // starts only below.
    m_rx.clear();
    m_silentUntilNs = -1;
    m_hungUp = false;
    m_held.clear();
    m_thread = std::thread([this] { run(); });
    return true;
}

// Ends the thread before any descriptor is closed, since the thread uses them until it is joined.
// It may be called again, or after a failed start: there is no thread to join then, and closed
// descriptors are marked -1. A handler must not call it, because the serving thread cannot join
// itself.
void SimConverter::stop() {
    if (m_thread.joinable()) {
        const char c = 'q';
        (void)!write(m_wake[1], &c, 1);
        m_thread.join();
    }
    // Tests name the path to the program they try: it must not come to mean a terminal
    // another test (another process) opens after this one.
    if (m_slave >= 0)
        m_keptSlaves.push_back(std::exchange(m_slave, -1));
    // The master may be -1 already, when a hang-up has closed it.
    for (int* fd : {&m_wake[0], &m_wake[1], &m_master}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

// Exclusive mode belongs to the terminal and not to the descriptor that asked for it. As our slave
// stays open, the mode outlives the host's close and would refuse the next open by an ordinary
// user.
void SimConverter::releaseExclusiveUse() {
    if (m_slave >= 0)
        ioctl(m_slave, TIOCNXCL);
}

// ---- settings -------------------------------------------------------------------------------

SimSettings SimConverter::settings() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}
void SimConverter::setSettings(const SimSettings& settings) {
    modify([&](SimSettings& s) { s = settings; });
}
// The settings' setters go through here. The change runs with the mutex held, so it falls between
// two handlers and never into one, and it must not call a method of this object that takes the
// mutex again.
void SimConverter::modify(const std::function<void(SimSettings&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_settings);
}
void SimConverter::setIdentity(const SimIdentity& identity) {
    modify([&](SimSettings& s) { s.identity = identity; });
}
SimIdentity SimConverter::identity() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings.identity;
}
void SimConverter::setModuleType(quint8 type) {
    modify([&](SimSettings& s) { s.identity.moduleType = type; });
}
void SimConverter::setVersions(SimVersion boot, SimVersion app) {
    modify([&](SimSettings& s) {
        s.identity.bootVersion = boot;
        s.identity.appVersion = app;
    });
}
void SimConverter::setRunning(quint8 running) {
    modify([&](SimSettings& s) { s.identity.running = running; });
}
void SimConverter::setSerial(const QByteArray& serial) {
    modify([&](SimSettings& s) { s.identity.serial = serial; });
}
void SimConverter::setBoardAssembly(const QByteArray& board) {
    modify([&](SimSettings& s) { s.identity.boardAssembly = board; });
}
void SimConverter::setName(const QByteArray& name) {
    modify([&](SimSettings& s) { s.identity.name = name; });
}
void SimConverter::setRelease(SimVersion release) {
    modify([&](SimSettings& s) { s.identity.release = release; });
}
void SimConverter::setProtocolVersion(quint8 version) {
    modify([&](SimSettings& s) { s.protocolVersion = version; });
}
void SimConverter::setPacketSize(quint16 size) {
    modify([&](SimSettings& s) { s.packetSize = size; });
}
void SimConverter::setPacing(bool on) {
    modify([&](SimSettings& s) { s.pacing = on; });
}
void SimConverter::setFpga(quint8 fpgaId, const SimFpga& fpga) {
    modify([&](SimSettings& s) { s.fpgas[fpgaId] = fpga; });
}
// An unknown id is created here with default addresses, and likewise a LUT in setLutVersion. The
// version commands search by address, so describe the FPGA with setFpga first.
void SimConverter::setFpgaVersion(quint8 fpgaId, SimVersion version) {
    modify([&](SimSettings& s) { s.fpgas[fpgaId].version = version; });
}
void SimConverter::setLutVersion(quint8 fpgaId, quint8 lutId, SimVersion version) {
    modify([&](SimSettings& s) { s.fpgas[fpgaId].luts[lutId].version = version; });
}
// The length of the contents becomes the block's length, which 0x8B and 0x8C demand exactly as
// their byte count.
void SimConverter::setConfigBlock(quint8 fpgaId, quint8 blockId, const QByteArray& contents) {
    modify([&](SimSettings& s) { s.configBlocks[{fpgaId, blockId}] = contents; });
}
QByteArray SimConverter::configBlock(quint8 fpgaId, quint8 blockId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An absent block and an empty one both come back as an empty array.
    auto it = m_settings.configBlocks.find({fpgaId, blockId});
    return it == m_settings.configBlocks.end() ? QByteArray() : it->second;
}
void SimConverter::setRegisters(quint8 iface, quint8 deviceId, quint32 address,
                                const QByteArray& bytes) {
    // Goes straight to the stored registers, so the write reactions that a host's write sets off
    // in writeRegister do not apply.
    modify([&](SimSettings& s) { s.registers.write(iface, deviceId, address, bytes); });
}
// A computed flag's condition: its connection bit set, every compared register alike.
static bool flagHolds(const SimSettings& s, const SimComputedFlag& f) {
    // Reads the stored bytes directly, so a flag's condition sees neither other computed flags nor
    // banked windows.
    const auto value = [&](quint32 address) {
        return s.registers.value(SimRegKey(f.iface, f.deviceId, address));
    };
    if ((value(f.connected) & f.connectedBit) == 0)
        return false;
    // Each mask byte covers one pair of registers. The XOR leaves the bits that differ and the
    // mask picks those that count: 0x35 and 0xA5 differ by 0x90, which a mask of 0x0F ignores, so
    // they are alike. Without masks the connection bit alone decides.
    for (int i = 0; i < f.masks.size(); ++i)
        if (((value(f.stored + quint32(i)) ^ value(f.live + quint32(i))) & quint8(f.masks[i])) != 0)
            return false;
    return true;
}
// One register as read: from the bank its window's selector chooses, a computed flag worked
// out, else as stored.
static quint8 readRegister(const SimSettings& s, quint8 iface, quint8 dev, quint32 address) {
    // Flags are looked at before windows, so a computed flag inside a banked window is still
    // worked out.
    for (const SimComputedFlag& f : s.computedFlags) {
        if (f.iface != iface || f.deviceId != dev || f.flag != address)
            continue;
        const quint8 held = s.registers.value(SimRegKey(iface, dev, address));
        // Only the flag's own bit is computed. With 0x81 stored and flag bit 0x80, the read gives
        // 0x81 when the condition holds and 0x01 when it does not.
        return flagHolds(s, f) ? held | f.flagBit : held & ~f.flagBit;
    }
    for (const SimBankedWindow& w : s.bankedWindows) {
        // One unsigned comparison tests both ends of the window. With a window at 0x100 of width
        // 0x10, address 0x10F gives 0x0F and is inside, while 0x0FF wraps round to 0xFFFFFFFF and
        // is outside.
        if (w.iface != iface || w.deviceId != dev || address - w.window >= w.width)
            continue;
        auto bank = w.banks.find(s.registers.value(SimRegKey(iface, dev, w.selector)));
        const quint32 offset = address - w.window;
        // A selector without a bank, or a bank shorter than the window, reads as 0 and not as the
        // register stored at that address.
        if (bank == w.banks.end() || offset >= quint32(bank->second.size()))
            return 0;
        return quint8(bank->second.at(int(offset)));
    }
    return s.registers.value(SimRegKey(iface, dev, address));
}
// One register written: the byte stored, unless a reaction to it says otherwise.
static void writeRegister(SimSettings& s, quint8 iface, quint8 dev, quint32 address, quint8 value) {
    const SimRegKey key(iface, dev, address);
    // The first matching reaction handles the write and ends the function, so the order of the
    // reactions decides when two overlap. The span test wraps as in readRegister.
    for (const SimWriteReaction& r : s.writeReactions) {
        if (r.iface != iface || r.deviceId != dev || address - r.address >= r.span ||
            (!r.anyValue && r.value != value))
            continue;
        // The fill comes before the register is looked at: its range may cover the written
        // address, and the bits tested next are then the filled ones.
        s.registers.fill(iface, dev, r.fillStart, r.fillLength, r.fillByte);
        quint8& held = s.registers[key];
        // All required bits must be set: with 0x05 held, 0x04 required and 0x80 to set, the
        // register becomes 0x85. If nothing is required the bits are set each time.
        if ((held & r.requireBits) == r.requireBits)
            held |= r.setBits;
        // The written byte replaces the whole register here, including bits set just above.
        // Without `store` the written value itself is not kept.
        if (r.store)
            held = value;
        return;
    }
    s.registers[key] = value;
}

static QByteArray readRegisters(const SimSettings& s, quint8 iface, quint8 dev, quint32 address,
                                quint32 count) {
    QByteArray out;
    // Each address is resolved on its own, so one range may run across plain registers, flags and
    // windows.
    for (quint32 i = 0; i < count; ++i)
        out.append(char(readRegister(s, iface, dev, address + i)));
    return out;
}
QByteArray SimConverter::registers(quint8 iface, quint8 deviceId, quint32 address,
                                   int count) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The same view a host gets, with flags and banks worked out. A negative count reads nothing.
    return readRegisters(m_settings, iface, deviceId, address, quint32(std::max(count, 0)));
}
void SimConverter::addFault(const SimFault& fault) {
    modify([&](SimSettings& s) { s.faults.push_back(fault); });
}
// A fault already picked for the request being served is a copy and still plays out.
void SimConverter::clearFaults() {
    modify([&](SimSettings& s) { s.faults.clear(); });
}
// Replaces a built-in row or adds a new code. The length counts the whole request with its 3
// header bytes; a length above 0 is checked before the handler runs, while 0 leaves the check to
// the handler.
void SimConverter::setHandler(quint8 code, SimHandler handler, int requestLength) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rows[code] = Row{std::move(handler), requestLength};
}

// ---- record ---------------------------------------------------------------------------------

void SimConverter::recordEvent(SimEvent::Kind kind, const QByteArray& bytes) {
    {
        // The time is taken under the lock, which keeps the times in the record in the order of
        // its entries.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_record.append(SimEvent{kind, bytes, nowNs()});
    }
    // Told after the lock is released, so that a woken waiter can take it at once.
    m_recordChanged.notify_all();
}
QVector<SimEvent> SimConverter::record() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_record;
}
// Also restarts the count that waitForRequests looks at. A request being served at this moment
// leaves with the old record but is counted in the new period.
QVector<SimEvent> SimConverter::takeRecord() {
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<SimEvent> r;
    r.swap(m_record);
    m_handled = 0;
    return r;
}
void SimConverter::clearRecord() {
    takeRecord();
}
static QVector<QByteArray> eventsOf(const QVector<SimEvent>& record, SimEvent::Kind kind) {
    QVector<QByteArray> out;
    for (const SimEvent& e : record)
        if (e.kind == kind)
            out.append(e.bytes);
    return out;
}
QVector<QByteArray> SimConverter::requests() const {
    return eventsOf(record(), SimEvent::Request);
}
QVector<QByteArray> SimConverter::replies() const {
    return eventsOf(record(), SimEvent::Reply);
}
// Counts requests whose serving has ended, so a reply due to them has been written by then. The
// count starts again at takeRecord or clearRecord. False means the time ran out.
bool SimConverter::waitForRequests(int count, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_recordChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_handled >= count; });
}
// Returns as soon as the request is in the record, which is before it is served. An earlier
// request with this code that is still in the record satisfies it at once.
bool SimConverter::waitForRequest(quint8 code, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_recordChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::any_of(m_record.begin(), m_record.end(), [code](const SimEvent& e) {
            return e.kind == SimEvent::Request && !e.bytes.isEmpty() && quint8(e.bytes[0]) == code;
        });
    });
}
QVector<SimImage> SimConverter::takeImages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<SimImage> r;
    r.swap(m_images);
    return r;
}
int SimConverter::rebootCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reboots;
}

// ---- serving thread -------------------------------------------------------------------------

bool SimConverter::sleepNs(qint64 ns) {
    if (ns <= 0)
        return true;
    // The sleep is a poll on the wake pipe, so a stop cuts it short. Only a run-out time makes
    // ppoll return 0, and callers give up the reply on anything else.
    pollfd p{m_wake[0], POLLIN, 0};
    // The nanosecond part has to stay below one second: 1500000000 becomes 1 s and 500000000 ns.
    timespec ts{time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
    return ppoll(&p, 1, &ts, nullptr) == 0;
}

// A line that goes between two exchanges: a closed pseudo-terminal throws away what the host
// has not read yet, so output flow control is turned on and a stop character follows the reply,
// written with its last byte: by the time the host can have read the whole reply, its line is
// stopped and its next write waits on it until the close fails it. The line closes once the
// reply has been read, however long the host takes over it (the simulator's stop ends the wait).
void SimConverter::hangUp(const QByteArray& reply) {
    termios tio{};
    tcgetattr(m_slave, &tio);
    tio.c_iflag |= IXON;
    tcsetattr(m_slave, TCSANOW, &tio);
    // The last byte is held back so that it can share one write with the stop character. The reply
    // comes from frame() and has at least 4 bytes, so there is a byte to hold back.
    if (!writePaced(reply.chopped(1)))
        return;
    bool pacing;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pacing = m_settings.pacing;
    }
    // The last byte's time on the line is waited for here, because the write below goes unpaced.
    if (pacing && !sleepNs(kByteTimeNs))
        return;
    // The stop character is taken from the terminal's own settings, so it is the one its flow
    // control reacts to.
    if (!writePaced(reply.right(1) + char(tio.c_cc[VSTOP]), false))
        return;
    // The terminal takes what was written in order: once the stop character has stopped the
    // line (the terminal refuses to be written to), the whole reply is in its input, and it has
    // been read once that is empty. Both are looked at every millisecond.
    for (;;) {
        pollfd p{m_slave, POLLOUT, 0};
        if (poll(&p, 1, 0) == 0)
            break;
        if (!sleepNs(1000000))
            return;
    }
    for (;;) {
        int waiting = 0;
        ioctl(m_slave, FIONREAD, &waiting);
        if (waiting == 0)
            break;
        if (!sleepNs(1000000))
            return;
    }
    // Closing the master is what the host sees as the hang-up. The -1 keeps stop() from closing it
    // again and makes ppoll in run() pass over it.
    close(m_master);
    m_master = -1;
    m_hungUp = true;
}

// Writes all bytes; at the line rate when pacing is on and mayPace. False when the simulator is
// stopping.
bool SimConverter::writePaced(const QByteArray& bytes, bool mayPace) {
    bool pacing;
    {
        // Read once per call, so a change of pacing takes effect with the next reply.
        std::lock_guard<std::mutex> lock(m_mutex);
        pacing = m_settings.pacing && mayPace;
    }
    const qint64 start = nowNs();
    int written = 0;
    while (written < bytes.size()) {
        int due = bytes.size();
        if (pacing) {
            // A byte is handed over once its whole byte-time on the line has passed.
            due = int(std::min<qint64>(bytes.size(), (nowNs() - start) / kByteTimeNs));
            if (due <= written) {
                // The wait is measured from the start of the reply and not from the last write, so
                // late wake-ups do not add up over a long one.
                if (!sleepNs(start + qint64(written + 1) * kByteTimeNs - nowNs()))
                    return false;
                continue;
            }
        }
        // The terminal may take fewer bytes than offered; the loop carries on from what it took.
        ssize_t n = write(m_master, bytes.constData() + written, size_t(due - written));
        if (n > 0) {
            written += int(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            // The terminal's buffer is full because the host is not reading. Waits for room or for
            // a stop, and tries again after 100 ms in any case.
            pollfd p[2] = {{m_master, POLLOUT, 0}, {m_wake[0], POLLIN, 0}};
            poll(p, 2, 100);
            if (p[1].revents)
                return false;
        }
    }
    return true;
}

// Each round works out the nearest deadline, sleeps until input, a stop or that deadline, reads
// all there is, ends a reboot that is due and then serves complete requests. It returns once the
// wake pipe becomes readable.
void SimConverter::run() {
    char buf[4096];
    for (;;) {
        qint64 now = nowNs();
        int staleMs;
        bool pacing;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            staleMs = m_settings.staleRequestMs;
            pacing = m_settings.pacing;
        }
        // Wake-up for the next deadline: end of a reboot, a stale partial request, or the time
        // a paced request has been "received".
        qint64 deadline = -1;
        // Keeps the earliest moment; -1 stands for no deadline, which makes ppoll wait without
        // limit.
        auto consider = [&](qint64 t) {
            if (deadline < 0 || t < deadline)
                deadline = t;
        };
        // A reboot until told: its end is looked for every millisecond.
        if (m_silentUntilNs == kSilentUntilEnded && m_rebootEnded)
            m_silentUntilNs = now;
        if (m_silentUntilNs == kSilentUntilEnded)
            consider(now + 1000000LL);
        else if (m_silentUntilNs >= 0)
            consider(m_silentUntilNs);
        if (!m_rx.isEmpty()) {
            consider(m_rxLastByteNs + qint64(staleMs) * 1000000LL);
            if (pacing && m_rx.size() >= 3) {
                const int len = std::max<int>(3, get16(m_rx, 1));
                // The same moment processInput works out for this request, so the round that wakes
                // for it finds it due.
                consider(std::max(m_rxFirstByteNs, m_rxWireFreeNs) + len * kByteTimeNs);
            }
        }
        // After a hang-up there is nothing left to time. The poll then waits for the stop alone.
        if (m_hungUp)
            deadline = -1;
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        timespec ts{};
        timespec* tsp = nullptr;
        if (deadline >= 0) {
            // A deadline already past becomes a wait of zero, since ppoll refuses a negative time.
            const qint64 wait = std::max<qint64>(0, deadline - now);
            ts = timespec{time_t(wait / 1000000000LL), long(wait % 1000000000LL)};
            tsp = &ts;
        }
        if (ppoll(p, 2, tsp, nullptr) < 0 && errno != EINTR)
            return;
        if (p[1].revents)
            return;
        if (p[0].revents & POLLIN) {
            for (;;) {
                const ssize_t n = read(m_master, buf, sizeof buf);
                if (n <= 0)
                    break;
                now = nowNs();
                const QByteArray chunk(buf, int(n));
                // Bytes that arrive during a reboot are lost to the converter but stay visible in
                // the record, so a test can see what the host sent too early.
                if (m_silentUntilNs >= 0 && now < m_silentUntilNs) {
                    recordEvent(SimEvent::Dropped, chunk);
                    continue;
                }
                // Marks when a request began to cross the line; pacing counts its byte-times from
                // here.
                if (m_rx.isEmpty())
                    m_rxFirstByteNs = now;
                m_rxLastByteNs = now;
                m_rx.append(chunk);
            }
        } else if (p[0].revents & (POLLHUP | POLLERR)) {
            sleepNs(10000000); // no slave open; cannot happen while we hold ours
        }
        now = nowNs();
        // A reboot that is due ends before the input is looked at, so requests can be served again
        // in this same round.
        if (m_silentUntilNs >= 0 && now >= m_silentUntilNs)
            finishReboot();
        if (m_silentUntilNs < 0)
            processInput(now);
    }
}

// Cuts complete requests off the input and serves them.
void SimConverter::processInput(qint64 now) {
    bool pacing;
    int staleMs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pacing = m_settings.pacing;
        staleMs = m_settings.staleRequestMs;
    }
    // The silence is tested on each turn because a request just served may have started a reboot,
    // and nothing more may be answered then.
    while (m_rx.size() >= 3 && m_silentUntilNs < 0) {
        // A length below 3 cannot frame anything; such a request is taken as its 3 header bytes.
        const int len = std::max<int>(3, get16(m_rx, 1));
        if (m_rx.size() < len)
            break;
        if (pacing) {
            // The line carries one request at a time. With a byte-time T, a 5-byte request whose
            // first byte came at 0 while the line was busy until 2T counts as received at 7T.
            const qint64 receivedAt = std::max(m_rxFirstByteNs, m_rxWireFreeNs) + len * kByteTimeNs;
            // The request stays in the buffer, and run() wakes again at this moment.
            if (now < receivedAt)
                return;
            m_rxWireFreeNs = receivedAt;
        }
        const QByteArray request = m_rx.left(len);
        m_rx.remove(0, len);
        // Bytes left over came with the last read at the latest, so its time stands for their
        // first byte.
        m_rxFirstByteNs = m_rxLastByteNs;
        handleRequest(request);
        now = nowNs();
    }
    // An unfinished request is thrown away after the quiet time. Otherwise its missing bytes would
    // be taken from the next request and all later framing would be shifted.
    if (!m_rx.isEmpty() && now - m_rxLastByteNs >= qint64(staleMs) * 1000000LL) {
        recordEvent(SimEvent::Dropped, m_rx);
        m_rx.clear();
    }
}

// The reply code is the request code plus 0x40, and the length counts the 4 header bytes. Reading
// 2 registers with 0x9E makes a payload of 3 bytes, so the frame starts DE 00 07 00 02.
QByteArray SimConverter::frame(quint8 code, const SimReply& reply) const {
    QByteArray b;
    b.append(char(code + 0x40));
    put16(b, quint16(4 + reply.payload.size()));
    b.append(char(reply.status));
    b.append(reply.payload);
    return b;
}

// Keeps the recording and counting apart from serveRequest, whose many early returns all come back
// here, so m_handled goes up for unanswered requests too.
void SimConverter::handleRequest(const QByteArray& request) {
    recordEvent(SimEvent::Request, request);
    serveRequest(request);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_handled;
    }
    m_recordChanged.notify_all();
}

// Picks the faults and builds the reply under the mutex, then lets it go before any waiting or
// writing, so that a test can change settings or open the gate meanwhile.
void SimConverter::serveRequest(const QByteArray& request) {
    const quint8 code = at(request, 0);

    // At most one fault of each sort acts on a request: busy replies that go ahead of the answer,
    // and one fault that replaces or alters the answer. Both may act on the same request.
    std::optional<SimFault> notDoneYet;
    std::optional<SimFault> replace;
    QByteArray reply;
    bool answer = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto& faults = m_settings.faults;
        for (auto it = faults.begin(); it != faults.end();) {
            // A negative command matches any request.
            if (it->command >= 0 && it->command != code) {
                ++it;
                continue;
            }
            // Lets that many matching requests pass first: with `after` at 2, the third one is
            // hit.
            if (it->after > 0) {
                --it->after;
                ++it;
                continue;
            }
            const bool prefix = it->kind == SimFaultKind::NotDoneYet;
            // The place is taken by an earlier fault, so this one keeps its count for a later
            // request.
            if (prefix ? notDoneYet.has_value() : replace.has_value()) {
                ++it;
                continue;
            }
            (prefix ? notDoneYet : replace) = *it;
            // A count of 2 acts on two requests and is then removed. A count of 0 or less is not
            // counted down and lasts until the faults are cleared.
            if (it->count > 0 && --it->count == 0)
                it = faults.erase(it);
            else
                ++it;
        }
        // NotDoneYet cannot be a replacing fault, so it serves as the value for none.
        const SimFaultKind kind = replace ? replace->kind : SimFaultKind::NotDoneYet;
        if (replace && kind == SimFaultKind::Silence) {
            answer = false;
        } else if (replace && kind == SimFaultKind::Status) {
            // This fault and the next two answer without running the handler, so the command
            // changes nothing in the converter.
            reply = frame(code, status(quint8(replace->value)));
        } else if (replace && kind == SimFaultKind::UnknownCommand) {
            // The length is given because the reply contains a zero byte, at which a plain string
            // literal would end.
            reply = QByteArray("\xFF\x00\x04\xFF", 4);
        } else if (replace && kind == SimFaultKind::RawReply) {
            reply = replace->payload;
        } else {
            auto row = m_rows.find(code);
            if (row == m_rows.end()) {
                reply = QByteArray("\xFF\x00\x04\xFF", 4);
            } else if (row->second.requestLength > 0 &&
                       request.size() != row->second.requestLength) {
                reply = frame(code, status(kStatusBadByteCount));
            } else {
                // The handler gets the live settings and runs under the lock, so its changes are
                // seen whole or not at all.
                SimContext ctx(m_settings, *this);
                const SimReply r = row->second.handler(request, ctx);
                answer = !r.silent;
                reply = frame(code, r);
            }
            // The handler has run and its effects stand; only the code is altered. With no value
            // given it is one above the right one, so 0x80 is answered with C1 instead of C0.
            if (replace && kind == SimFaultKind::WrongResponse)
                reply[0] = char(replace->value ? replace->value : code + 0x41);
            // A negative value cuts one byte, so a 5-byte reply goes out as 4. Its length field
            // still says 5, which leaves the host waiting for the rest.
            if (replace && kind == SimFaultKind::ShortReply)
                reply.truncate(replace->value >= 0 ? replace->value : reply.size() - 1);
        }
    }
    if (!answer)
        return;
    if (replace && replace->kind == SimFaultKind::Held) {
        // The command has been carried out; only its answer waits, until a later request is
        // answered or a reboot discards it.
        m_held.append(reply);
        return;
    }
    if (replace && replace->kind == SimFaultKind::Delay &&
        !sleepNs(qint64(std::max(replace->value, 0)) * 1000000LL))
        return;
    // The gate is looked at every millisecond; a stop ends the wait.
    while (replace && replace->kind == SimFaultKind::Gated && !m_gateOpen) {
        if (!sleepNs(1000000LL))
            return;
    }
    // The backlog of a converter that answers again, before anything of this request.
    for (const QByteArray& held : std::exchange(m_held, {})) {
        recordEvent(SimEvent::Reply, held);
        if (!writePaced(held))
            return;
    }
    if (notDoneYet) {
        SimReply busy;
        busy.status = kStatusNotDoneYet;
        busy.payload = notDoneYet->payload;
        const QByteArray busyBytes = frame(code, busy);
        // A count of them, or as many as go until the gate opens, paced then so that the line
        // is not flooded meanwhile.
        const bool untilGate = notDoneYet->value < 0;
        // Without a gate to wait for, the interval is taken as given and may be 0.
        const int pauseMs =
            untilGate ? std::max(notDoneYet->intervalMs, 1) : notDoneYet->intervalMs;
        // When waiting for the gate, one busy reply goes out even if the gate is open already.
        for (int sent = 0; untilGate ? sent == 0 || !m_gateOpen : sent < notDoneYet->value;
             ++sent) {
            if (!sleepNs(qint64(pauseMs) * 1000000LL))
                return;
            // Recorded before it is written: whoever has read a reply finds it recorded.
            recordEvent(SimEvent::Reply, busyBytes);
            ++m_notDoneYetCount;
            if (!writePaced(busyBytes))
                return;
        }
    }
    recordEvent(SimEvent::Reply, reply);
    if (replace && replace->kind == SimFaultKind::Hangup) {
        hangUp(reply);
        return;
    }
    if (!writePaced(reply))
        return;
    // Acted on only now that the whole reply is written, so the host gets its answer before the
    // silence begins.
    if (m_rebootAfterReply) {
        m_rebootAfterReply = false;
        beginReboot();
    }
}

void SimConverter::beginReboot() {
    int silenceMs;
    bool untilEnded;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_reboots;
        // A restart loses whatever was in progress: the open transfer, and below it the unread
        // input and the held replies.
        m_transfer = Transfer();
        silenceMs = m_settings.rebootSilenceMs;
        untilEnded = m_settings.rebootUntilEnded;
    }
    m_rx.clear();
    m_held.clear();
    if (untilEnded) {
        // Cleared before the silence starts, so that an end signalled for an earlier reboot does
        // not end this one.
        m_rebootEnded = false;
        m_silentUntilNs = kSilentUntilEnded;
        return;
    }
    m_silentUntilNs = nowNs() + qint64(std::max(silenceMs, 0)) * 1000000LL;
    // Without a silence the reboot ends here and not in run(). finishReboot takes the mutex
    // itself, so it must stay outside the locked block above.
    if (silenceMs <= 0)
        finishReboot();
}

void SimConverter::finishReboot() {
    m_silentUntilNs = -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    SimIdentity& id = m_settings.identity;
    // The other module first; the application the host wrote runs on top of it.
    if (m_settings.identityAfterReboot) {
        id = *m_settings.identityAfterReboot;
        // The replacement identity is used for one reboot only, while appVersionAfterWrite stays
        // for later writes.
        m_settings.identityAfterReboot.reset();
    }
    if (m_appWritten && m_settings.appVersionAfterWrite) {
        id.appVersion = *m_settings.appVersionAfterWrite;
        id.running = kSimApplication;
    }
    m_appWritten = false;
}

// ---- command set ----------------------------------------------------------------------------

// Reply to an announcement: the packet size, then the bulk phase that `done` closes.
SimReply SimConverter::imageAnnouncement(SimContext& ctx, const QByteArray& req, quint32 size,
                                         std::function<void(SimSettings&)> installed) {
    // Runs at 0x8A under the mutex, long after the announcing request is gone, so the request is
    // captured by value and m_settings is used instead of the context. The image is stored before
    // `installed` runs, because the one of 0x93 reads it back from m_images.
    ctx.receiveBulk(size, [this, req, installed](const QByteArray& data) {
        m_images.append(SimImage{at(req, 0), req, data});
        installed(m_settings);
        return kStatusOk;
    });
    return payload(packetSizePayload(ctx.settings.packetSize));
}

// Fills the table with the built-in commands. A row's length covers the whole request, header
// included; rows with 0 take requests of varying size and check it themselves where they need to.
// Every handler runs in serveRequest with the mutex held.
void SimConverter::installHandlers() {
    auto row = [this](quint8 code, int length, SimHandler h) { m_rows[code] = Row{h, length}; };
    using Req = const QByteArray&;

    // 0x80 protocol version: reply C0 00 05 00 <version>.
    row(0x80, 3, [](Req, SimContext& c) {
        return payload(QByteArray(1, char(c.settings.protocolVersion)));
    });
    // 0x81 module information: boot major, minor, application major, minor,
    // status (bit 7 flag, bits 0-6 running application).
    row(0x81, 3, [](Req, SimContext& c) {
        const SimIdentity& id = c.settings.identity;
        QByteArray p = versionBytes(id.bootVersion) + versionBytes(id.appVersion);
        // With the flag set and program 1 running the byte is 0x81.
        p.append(char((id.statusFlag ? 0x80 : 0) | (id.running & 0x7F)));
        return payload(p);
    });
    // 0x82 configuration header: kept whole.
    row(0x82, 0, [](Req r, SimContext& c) {
        c.settings.configHeader = r.mid(3);
        return SimReply();
    });
    row(0x83, 3, [](Req, SimContext& c) {
        return payload(QByteArray(1, char(c.settings.identity.moduleType)));
    });
    // 0x84 FPGA version: interface, device, 16-bit version address.
    row(0x84, 7, [](Req r, SimContext& c) {
        for (const auto& f : c.settings.fpgas) {
            const SimFpga& fpga = f.second;
            if (fpga.iface == at(r, 3) && fpga.deviceId == at(r, 4) &&
                fpga.versionAddress == get16(r, 5))
                return payload(versionBytes(fpga.version));
        }
        return status(kStatusBadFpga);
    });
    // 0x85 boot-loader image, 0x86 control-application image: 16-bit size.
    row(0x85, 5, [this](Req r, SimContext& c) {
        return imageAnnouncement(c, r, get16(r, 3), [](SimSettings&) {});
    });
    row(0x86, 5, [this](Req r, SimContext& c) {
        // Takes effect when the transfer is closed, so the reboot follows the reply to 0x8A and
        // not the one to this announcement.
        return imageAnnouncement(c, r, get16(r, 3), [this](SimSettings& s) {
            m_appWritten = true;
            if (s.rebootAfterAppWrite)
                m_rebootAfterReply = true;
        });
    });
    // 0x87 FPGA image: interface, device, start address, size; any packet length is taken.
    row(0x87, 13, [this](Req r, SimContext& c) {
        for (auto& f : c.settings.fpgas) {
            SimFpga& fpga = f.second;
            if (fpga.imageIface != at(r, 3) || fpga.imageDeviceId != at(r, 4) ||
                fpga.imageStartAddress != get32(r, 5))
                continue;
            const quint8 id = f.first;
            // The id is captured and not the FPGA itself, as the settings may be replaced before
            // the transfer ends.
            SimReply reply = imageAnnouncement(c, r, get32(r, 9), [id](SimSettings& s) {
                SimFpga& target = s.fpgas[id];
                if (target.versionAfterWrite)
                    target.version = *target.versionAfterWrite;
            });
            // Lifts the packet limit. It has to come after the announcement, which sets up the
            // transfer with the normal one.
            m_transfer.maxPacket = 0;
            return reply;
        }
        return status(kStatusBadFpga);
    });
    // 0xA1 LUT image: interface, device, LUT device, LUT start, size, LUT register address.
    row(0xA1, 18, [this](Req r, SimContext& c) {
        for (auto& f : c.settings.fpgas) {
            if (f.second.iface != at(r, 3) || f.second.deviceId != at(r, 4))
                continue;
            for (auto& l : f.second.luts) {
                const SimLut& lut = l.second;
                if (lut.lutDeviceId != at(r, 5) || lut.startAddress != get32(r, 6) ||
                    lut.registerAddress != get32(r, 14))
                    continue;
                const quint8 fpgaId = f.first, lutId = l.first;
                return imageAnnouncement(c, r, get32(r, 10), [fpgaId, lutId](SimSettings& s) {
                    SimLut& target = s.fpgas[fpgaId].luts[lutId];
                    if (target.versionAfterWrite)
                        target.version = *target.versionAfterWrite;
                });
            }
        }
        return status(kStatusBadFpga);
    });
    // 0xA2 LUT version: interface, device, LUT id, 32-bit address (the LUT's start + 1).
    row(0xA2, 10, [](Req r, SimContext& c) {
        for (const auto& f : c.settings.fpgas) {
            if (f.second.iface != at(r, 3) || f.second.deviceId != at(r, 4))
                continue;
            auto lut = f.second.luts.find(at(r, 5));
            if (lut != f.second.luts.end() && lut->second.startAddress + 1 == get32(r, 6))
                return payload(versionBytes(lut->second.version));
        }
        return status(kStatusBadFpga);
    });

    // 0x88 data packet: k (2 bytes), then k bytes; reply C8 00 04 00.
    row(0x88, 0, [this](Req r, SimContext&) {
        Transfer& t = m_transfer;
        if (r.size() < 5 || t.kind != Transfer::Receive)
            return status(kStatusBadByteCount);
        const quint16 k = get16(r, 3);
        // The 5 bytes are the header and the count, so 256 data bytes make a request of 261. A
        // limit of 0 means any length. A refused packet adds nothing and leaves the transfer open.
        if (k == 0 || r.size() != k + 5 || (t.maxPacket && k > t.maxPacket) ||
            quint32(t.data.size()) + k > t.size)
            return status(kStatusBadByteCount);
        t.data.append(r.mid(5));
        return SimReply();
    });
    // 0x89 data request: a (2 bytes); reply C9 <len> 00 m(2) <m bytes>, m at most the packet
    // size and the bytes still to go.
    row(0x89, 5, [this](Req r, SimContext& c) {
        Transfer& t = m_transfer;
        if (t.kind != Transfer::Send)
            return status(kStatusBadByteCount);
        // If the host asks for 256 bytes and 100 are left, it gets 100; once everything is sent it
        // gets a count of 0 and no data.
        quint32 m = std::min<quint32>(get16(r, 3), t.size - t.sent);
        if (c.settings.packetSize)
            m = std::min<quint32>(m, c.settings.packetSize);
        QByteArray p;
        put16(p, quint16(m));
        p.append(t.data.mid(int(t.sent), int(m)));
        t.sent += m;
        return payload(p);
    });
    // 0x8A end of transfer: stores what was received when every byte came.
    row(0x8A, 3, [this](Req, SimContext&) {
        // Taken out and reset first, so the transfer is closed whatever the outcome, and a failed
        // one has to be announced again.
        Transfer t = std::move(m_transfer);
        m_transfer = Transfer();
        switch (t.kind) {
        case Transfer::Receive:
            // With bytes missing the callback is not run, and nothing is stored.
            if (quint32(t.data.size()) != t.size)
                return status(kStatusBadByteCount);
            return status(t.done ? t.done(t.data) : kStatusOk);
        case Transfer::Send:
            // Ending before everything was fetched is reported to the host as a wrong byte count.
            return status(t.sent == t.size ? kStatusOk : kStatusBadByteCount);
        case Transfer::None:
            break;
        }
        return SimReply();
    });

    // Configuration blocks: FPGA id, block id, byte count (must be the block's length).
    auto block = [](SimContext& c, Req r, QByteArray** out) -> quint8 {
        auto it = c.settings.configBlocks.find({at(r, 3), at(r, 4)});
        if (it == c.settings.configBlocks.end())
            return kStatusBadConfigBlock;
        if (get16(r, 5) != it->second.size())
            return kStatusBadByteCount;
        *out = &it->second;
        return kStatusOk;
    };
    row(0x8B, 7, [this, block](Req r, SimContext& c) {
        QByteArray* contents = nullptr;
        // Works because the good status is 0: any other value is an error and goes straight into
        // the reply.
        if (const quint8 s = block(c, r, &contents))
            return status(s);
        const SimBlockKey key(at(r, 3), at(r, 4));
        // The block is looked up again by its key at the end of the transfer; the pointer found
        // above may be stale by then.
        c.receiveBulk(get16(r, 5), [this, key](const QByteArray& data) {
            m_settings.configBlocks[key] = data;
            return kStatusOk;
        });
        return payload(packetSizePayload(c.settings.packetSize));
    });
    row(0x8C, 7, [block](Req r, SimContext& c) {
        QByteArray* contents = nullptr;
        if (const quint8 s = block(c, r, &contents))
            return status(s);
        c.sendBulk(*contents);
        return payload(packetSizePayload(c.settings.packetSize));
    });
    // 0x8D / 0x8E configuration parameter: FPGA id, block id, offset, n (, n data bytes).
    auto parameter = [](SimContext& c, Req r, QByteArray** out) -> quint8 {
        auto it = c.settings.configBlocks.find({at(r, 3), at(r, 4)});
        if (it == c.settings.configBlocks.end())
            return kStatusBadConfigBlock;
        // The sum is made as an int, so a large offset cannot wrap round. In a block of 16 bytes,
        // offset 12 with 4 bytes fits and with 5 does not.
        if (get16(r, 5) + get16(r, 7) > it->second.size())
            return kStatusBadByteCount;
        *out = &it->second;
        return kStatusOk;
    };
    row(0x8D, 0, [parameter](Req r, SimContext& c) {
        QByteArray* contents = nullptr;
        // The size is tested first, because the count itself lies in bytes 7 and 8.
        if (r.size() < 9 || r.size() != 9 + get16(r, 7))
            return status(kStatusBadByteCount);
        if (const quint8 s = parameter(c, r, &contents))
            return status(s);
        // As many bytes are put in as are taken out, so the block keeps its length.
        contents->replace(get16(r, 5), get16(r, 7), r.mid(9));
        return SimReply();
    });
    row(0x8E, 9, [parameter](Req r, SimContext& c) {
        QByteArray* contents = nullptr;
        if (const quint8 s = parameter(c, r, &contents))
            return status(s);
        QByteArray p;
        put16(p, get16(r, 7));
        p.append(contents->mid(get16(r, 5), get16(r, 7)));
        return payload(p);
    });
    row(0x91, 3, [this](Req, SimContext&) {
        // Drops an open transfer without running its callback, so nothing received so far is
        // stored.
        m_transfer = Transfer();
        return SimReply();
    });
    row(0x92, 5, [](Req r, SimContext& c) {
        return status(c.settings.configBlocks.count({at(r, 3), at(r, 4)}) ? kStatusOk
                                                                          : kStatusBadConfigBlock);
    });
    // 0x93 / 0x94 bulk device data: interface, device, start address, size.
    row(0x93, 13, [this](Req r, SimContext& c) {
        const quint8 iface = at(r, 3), dev = at(r, 4);
        const quint32 start = get32(r, 5);
        // The registers are written when the transfer ends, byte by byte in rising order and
        // through writeRegister, so write reactions fire as they do for 0x9D.
        return imageAnnouncement(c, r, get32(r, 9), [this, iface, dev, start](SimSettings& s) {
            const QByteArray& data = m_images.last().data;
            for (int i = 0; i < data.size(); ++i)
                writeRegister(s, iface, dev, start + quint32(i), at(data, i));
        });
    });
    row(0x94, 13, [](Req r, SimContext& c) {
        // All registers are read now; changes made while the host fetches the data do not show.
        c.sendBulk(readRegisters(c.settings, at(r, 3), at(r, 4), get32(r, 5), get32(r, 9)));
        return payload(packetSizePayload(c.settings.packetSize));
    });

    // Identity fields.
    row(0x95, 3,
        [](Req, SimContext& c) { return payload(versionBytes(c.settings.identity.release)); });
    row(0x96, 5, [](Req r, SimContext& c) {
        c.settings.identity.release = SimVersion{at(r, 3), at(r, 4)};
        return SimReply();
    });
    row(0x97, 3, [](Req, SimContext& c) { return payload(field(c.settings.identity.name, 8)); });
    row(0xA3, 3, [](Req, SimContext& c) { return payload(field(c.settings.identity.name, 16)); });
    // 0x98: the request length tells the forms apart, 11 bytes for 8, 19 bytes for 16.
    row(0x98, 0, [](Req r, SimContext& c) {
        if (r.size() != 11 && r.size() != 19)
            return status(kStatusBadByteCount);
        // Kept as sent, with any padding; the two read commands cut or pad it to their own width.
        c.settings.identity.name = r.mid(3);
        return SimReply();
    });
    row(0x99, 3,
        [](Req, SimContext& c) { return payload(field(c.settings.identity.boardAssembly, 9)); });
    row(0x9A, 12, [](Req r, SimContext& c) {
        c.settings.identity.boardAssembly = r.mid(3);
        return SimReply();
    });
    row(0x9B, 3, [](Req, SimContext& c) { return payload(field(c.settings.identity.serial, 8)); });
    row(0x9C, 11, [](Req r, SimContext& c) {
        c.settings.identity.serial = r.mid(3);
        return SimReply();
    });
    row(0x9F, 4, [](Req r, SimContext& c) {
        c.settings.identity.moduleType = at(r, 3);
        return SimReply();
    });

    // 0x9D immediate write: interface, device, address, n, n data bytes.
    row(0x9D, 0, [](Req r, SimContext& c) {
        // At least 10 bytes must be there before the count in byte 9 can be read.
        if (r.size() < 10 || r.size() != 10 + at(r, 9))
            return status(kStatusBadByteCount);
        const quint32 address = get32(r, 5);
        for (int i = 0; i < at(r, 9); ++i)
            writeRegister(c.settings, at(r, 3), at(r, 4), address + quint32(i), at(r, 10 + i));
        return SimReply();
    });
    // 0x9E immediate read: interface, device, address, n; reply DE <len> 00 n <n bytes>.
    row(0x9E, 10, [](Req r, SimContext& c) {
        QByteArray p(1, char(at(r, 9)));
        p.append(readRegisters(c.settings, at(r, 3), at(r, 4), get32(r, 5), at(r, 9)));
        return payload(p);
    });
    // 0xA0 reset: answered, then the module reboots.
    row(0xA0, 3, [this](Req, SimContext&) {
        // Only asks for the reboot; serveRequest starts it once the reply is out, since beginning
        // it here would silence the converter before it had answered.
        m_rebootAfterReply = true;
        return SimReply();
    });
}
