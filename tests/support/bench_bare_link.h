// The benches' bare baseline: requests written and replies read on a port with nothing around
// them, the least any program can take for the same exchanges on the same simulated line. A
// bench's ratio to it is what the program adds; its own ratio to the wire is what the line's
// simulation and the system's wake-ups add.
#pragma once

#include "mac_serial_if.h"
#include "serial_if.h"
#include "sim_converter.h"
#include "sim_helpers.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bare_link {

// The bare loop's own simulated converter, set like the measured one, and a port on it.
struct Line {
    explicit Line(const SimSettings& settings)
        : sim(settings) {}
    ~Line() { port.CloseSerialPort(); }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    // Starts the converter and opens the port; false, with the reason told, when either fails.
    bool Open() {
        if (StartSimulator(sim) && OpenSimulatorPort(port, sim))
            return true;
        std::fprintf(stderr, "cannot start the bare loop's simulated converter\n");
        return false;
    }

    SimConverter sim;
    MacSerialIF port;
};

inline void Put32(std::vector<unsigned char>& bytes, unsigned int value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// One exchange: the request written, the reply's header and payload read as they come; true
// when the whole reply came with status 0.
inline bool Exchange(CSerialIF& port, const std::vector<unsigned char>& request) {
    if (!port.StreamOut(request.data(), static_cast<unsigned int>(request.size())))
        return false;
    unsigned char reply[300];
    unsigned int have = 0;
    unsigned int want = 4;
    QElapsedTimer limit;
    limit.start();
    while (have < want && limit.elapsed() < 2000) {
        const int n = port.StreamIn(reply + have, want - have);
        if (n < 0)
            return false;
        have += static_cast<unsigned int>(n);
        if (have >= 3)
            want = std::min<unsigned int>(sizeof reply, reply[1] * 256u + reply[2]);
    }
    return have == want && reply[3] == 0;
}

// A register write of count bytes (0x9D) or a read of count bytes (0x9E).
inline bool Poke(CSerialIF& port, unsigned char iface, unsigned char device, unsigned int address,
                 const unsigned char* data, unsigned char count) {
    std::vector<unsigned char> request = {0x9D, 0x00, static_cast<unsigned char>(10 + count), iface,
                                          device};
    Put32(request, address);
    request.push_back(count);
    request.insert(request.end(), data, data + count);
    return Exchange(port, request);
}
inline bool Peek(CSerialIF& port, unsigned char iface, unsigned char device, unsigned int address,
                 unsigned char count) {
    std::vector<unsigned char> request = {0x9E, 0x00, 0x0A, iface, device};
    Put32(request, address);
    request.push_back(count);
    return Exchange(port, request);
}

// Bytes that crossed the line (requests and replies) in a record.
inline qint64 WireBytes(const QVector<SimEvent>& events) {
    qint64 bytes = 0;
    for (const SimEvent& event : events)
        if (event.kind != SimEvent::Dropped)
            bytes += event.bytes.size();
    return bytes;
}

// The time from the end of each reply on the line to the end of the next request, less the
// wire time of that request: what the host and the simulated line spend between exchanges.
// Prints its median and 99th percentile in microseconds.
inline void PrintGaps(const char* indent, const QVector<SimEvent>& events) {
    std::vector<double> gaps;
    qint64 replyEnd = -1;
    for (const SimEvent& e : events) {
        const qint64 wire = e.bytes.size() * SimConverter::kByteTimeNs;
        if (e.kind == SimEvent::Reply) {
            replyEnd = e.timeNs + wire;
        } else if (e.kind == SimEvent::Request && replyEnd >= 0) {
            gaps.push_back((e.timeNs - wire - replyEnd) / 1e3);
            replyEnd = -1;
        }
    }
    if (gaps.empty())
        return;
    std::sort(gaps.begin(), gaps.end());
    std::printf("%sbetween exchanges beyond the wire: median %6.0f us, p99 %6.0f us\n", indent,
                gaps[gaps.size() / 2], gaps[std::min(gaps.size() - 1, gaps.size() * 99 / 100)]);
}

} // namespace bare_link
