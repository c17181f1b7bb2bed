// Bulk phase of the command protocol: data packets out (0x88), data requests in (0x89), 0x8A.
#include "comm_protocol.h"

#include "comm_protocol_wire.h"
#include "serial_if.h"

#include <QDateTime>

#include <algorithm>
#include <istream>
#include <vector>

// Data packet: 88 <k + 5: 16> <k: 16> <k data bytes>; reply C8 header only.
template <class Fill>
CmdResultCode CCommProtocol::SendPackets(unsigned int count, unsigned short packetSize, Fill fill) {
    // Bytes left over from an earlier exchange would otherwise be read as the reply to the first
    // packet.
    m_port.FlushInput();
    // One buffer serves all packets: 5 header bytes, then up to packetSize data bytes. A shorter
    // last packet leaves old bytes behind it, which stay unsent because the write stops at k + 5.
    std::vector<unsigned char> packet(packetSize + 5u);
    packet[0] = kSendDataCmd;
    const unsigned int packets = wire::PacketCount(count, packetSize);
    unsigned int remaining = count;
    for (unsigned int i = 0; i < packets; ++i) {
        if (Abandoned())
            return kOpAborted;
        // With count 1000 and packetSize 256, k is 256 three times and then 232, the length fields
        // are 261 and then 237, and fill gets the offsets 0, 256, 512 and 768.
        const unsigned int k = std::min<unsigned int>(remaining, packetSize);
        Put16Bit(&packet[1], static_cast<unsigned short>(k + 5));
        Put16Bit(&packet[3], static_cast<unsigned short>(k));
        const CmdResultCode filled = fill(&packet[5], k, count - remaining);
        if (filled != kOK)
            return filled;
        const long long now = QDateTime::currentMSecsSinceEpoch();
        if (!m_port.StreamOut(packet.data(), k + 5))
            return kWriteFailed;
        EmitCommandLine(now, kSendDataCmd);
        unsigned char header[4] = {};
        const CmdResultCode result = ReadResponse(header, kSendDataResponse);
        if (result != kOK) {
            m_port.FlushInput();
            return result;
        }
        remaining -= k;
        // Counted only once the module has accepted the packet, so a failed packet never moves the
        // progress.
        AdvanceRegularCount();
    }
    // Reached only when every packet was accepted; the early returns above leave the bulk phase
    // without its 0x8A.
    return TransferComplete();
}

CmdResultCode CCommProtocol::SendData(std::istream& source, unsigned int count,
                                      unsigned short packetSize) {
    return SendPackets(count, packetSize,
                       [&source](unsigned char* out, unsigned int k, unsigned int) {
                           source.read(reinterpret_cast<char*>(out), k);
                           // A read that gets fewer than k bytes sets failbit, so a source that
                           // ends before count bytes stops here with this packet unsent, though
                           // earlier packets have already gone out.
                           if (source.fail())
                               return kCannotReadFromStream;
                           if (source.gcount() != static_cast<std::streamsize>(k))
                               return kBadByteCountFromStream;
                           return kOK;
                       });
}

CmdResultCode CCommProtocol::SendData(const unsigned char* data, unsigned int count,
                                      unsigned short packetSize) {
    return SendPackets(count, packetSize,
                       [data](unsigned char* out, unsigned int k, unsigned int offset) {
                           std::copy(data + offset, data + offset + k, out);
                           return kOK;
                       });
}

// Data request: 89 00 05 <a: 16>; reply C9 <length: 16> <status> <m: 16> <m data bytes>.
CmdResultCode CCommProtocol::RequestData(unsigned char* buffer, unsigned int count,
                                         unsigned short packetSize) const {
    m_port.FlushInput();
    unsigned int remaining = count;
    unsigned char* position = buffer;
    long long emptySince = -1; // while the module answers with empty data replies
    while (remaining > 0) {
        if (Abandoned())
            return kOpAborted;
        unsigned char request[5] = {kRequestDataCmd, 0x00, 0x05, 0x00, 0x00};
        // Asks for no more than is still missing: 600 bytes at packetSize 256 are requested as
        // 256, 256 and 88 if each reply is full.
        Put16Bit(request + 3,
                 static_cast<unsigned short>(std::min<unsigned int>(remaining, packetSize)));
        const long long now = QDateTime::currentMSecsSinceEpoch();
        if (!m_port.StreamOut(request, sizeof request))
            return kWriteFailed;
        EmitCommandLine(now, kRequestDataCmd);
        unsigned char header[4] = {};
        const CmdResultCode result = ReadResponse(header, kRequestDataResponse);
        if (result != kOK) {
            m_port.FlushInput();
            return result;
        }
        unsigned char countBytes[2] = {};
        // No flush is needed on this path, as ReadPayload discards the input itself when bytes
        // fall short.
        if (ReadPayload(countBytes, 2) != kOK)
            return kTimedOut;
        const unsigned int m = Get16Bit(countBytes);
        // The module chooses m, and it may be less than was asked; the next request then starts
        // from the new remainder. More than remaining would write past the end of buffer, so it is
        // refused before any data is read.
        if (m > remaining) {
            m_port.FlushInput();
            return kByteCountMismatch;
        }
        if (m == 0) {
            const long long now = m_windowClock();
            // The first empty reply of a run starts the clock. With a limit of 60000 ms and a
            // start at 5000, the first empty reply at 65000 or later gives up; until then the same
            // request is repeated.
            if (emptySince < 0)
                emptySince = now;
            if (now - emptySince >= m_emptyDataLimitMs) {
                m_port.FlushInput();
                return kTimedOut;
            }
            continue;
        }
        // Data ends the run, so the limit bounds each silent stretch and not the whole transfer.
        emptySince = -1;
        // Straight into the caller's buffer: a short reply leaves what did arrive there.
        if (ReadPayload(position, m) != kOK)
            return kTimedOut;
        position += m;
        remaining -= m;
    }
    return TransferComplete();
}

// 8A 00 03; reply CA header only. Input is not discarded first.
CmdResultCode CCommProtocol::TransferComplete() const {
    unsigned char header[4] = {};
    // An abandoned link can yield kOpAborted with nothing sent; comparing the count before and
    // after tells that case apart.
    const unsigned long long before = m_exchangeCount;
    const CmdResultCode result = Exchange(MakeRequest(kTransferCompleteCmd, 3), header);
    // Sent (the exchange counted) and not answered: the module had the whole transfer.
    if ((result == kTimedOut || result == kOpAborted) && m_exchangeCount != before)
        ++m_unansweredEnds;
    return result;
}
