// A status poll as data, and its read on the link.
#include "status_reads.h"

#include "config_block_if.h"
#include "fpga_alive_gate.h"
#include "link_registers.h"

#include <algorithm>

StatusReads StatusReads::InReadsOf(int size, int end) {
    StatusReads reads;
    for (int at = 0; at < end; at += size) {
        reads.ranges.emplace_back(at, std::min(size, end - at));
    }
    return reads;
}

bool StatusRead::SameAs(const StatusRead& other) const {
    if (skipped || other.skipped || ok != other.ok || plan.readable != other.plan.readable ||
        ranges != other.ranges) {
        return false;
    }
    return std::all_of(ranges.begin(), ranges.end(), [&](const std::pair<int, int>& range) {
        const auto first = image.begin() + range.first;
        return std::equal(first, first + range.second, other.image.begin() + range.first);
    });
}

void ReadStatusOnLink(const LinkRegisters& link, StatusRead& read, CConfigBlockIF* model) {
    read.ok = false;
    FpgaGatedModel* gated = read.plan.gated ? dynamic_cast<FpgaGatedModel*>(model) : nullptr;
    if (read.plan.gated) {
        // A module whose FPGA comes up later is found by the next status read, not only by
        // the next block read.
        const bool probe = gated != nullptr && gated->Gate().WantsProbe();
        read.plan.readable = probe || (gated != nullptr && gated->Gate().MayReadRegisters());
        read.plan.probeDevice = probe ? gated->ProbeDevice() : StatusReads::kNoProbe;
    }
    if (!read.plan.readable) {
        return;
    }
    if (read.plan.probeDevice != StatusReads::kNoProbe) {
        const FpgaGateEvent event =
            ReadFpgaProbe(link.engine, static_cast<unsigned char>(read.plan.probeDevice));
        read.probeAnswer = int(event);
        if (gated != nullptr) {
            gated->TakeProbeAnswer(event);
        }
        if (event != FpgaGateEvent::kProbeAnswered) {
            return;
        }
    }
    bool ok = !read.plan.ranges.empty();
    for (const auto& [first, count] : read.plan.ranges) {
        if (first < 0 || count <= 0 || first + count > int(read.image.size())) {
            ok = false;
            break;
        }
        read.ranges.emplace_back(first, count);
        const bool got = link.readBlock(unsigned(first), &read.image[first],
                                        static_cast<unsigned char>(count)) == 0;
        ok = ok && got;
        if (!got && read.plan.stopAtFailure) {
            break;
        }
    }
    read.ok = ok;
}
