// A status poll as data: what the window's thread settles before the poll (the registers a
// panel decodes and, for a model behind the FPGA-alive gate, the probe that goes first), and
// what the link brought back. The link reads a plan through the engine alone: no panel code
// runs there.
#pragma once

#include "status_text.h"

#include <utility>
#include <vector>

class CConfigBlockIF;
struct LinkRegisters;

struct StatusReads {
    // Status registers (SPI Control, device 0) as first and count, read in this order.
    std::vector<std::pair<int, int>> ranges;
    // A range that fails ends the read; otherwise every range is asked for.
    bool stopAtFailure = false;
    // The FPGA probe goes first on this device, and the registers are read only when it
    // answers; kNoProbe for none.
    int probeDevice = kNoProbe;
    // False: nothing is read (no model that may be read, an FPGA check that waits).
    bool readable = true;
    // The model sits behind the FPGA-alive gate: the link decides the probe and whether the
    // registers may be read from the gate as the model holds it then, and hands the probe's
    // answer to it.
    bool gated = false;

    static constexpr int kNoProbe = -1;

    // The registers from 0 up to end, in reads of size (the last one shorter).
    static StatusReads InReadsOf(int size, int end);
};

// A status poll's outcome.
struct StatusRead {
    StatusReads plan;
    RegisterImage image{};
    // The ranges asked for, in order (a read that stops at a failure asks for fewer).
    std::vector<std::pair<int, int>> ranges;
    // The probe's answer (an FpgaGateEvent), kNoAnswer when none was made.
    int probeAnswer = kNoAnswer;
    // Every range asked for was read.
    bool ok = false;
    // The module was not connected when the link came to the read: nothing was asked.
    bool skipped = false;

    static constexpr int kNoAnswer = -1;

    // The same ranges read alike: a panel shows from this what it showed from other.
    bool SameAs(const StatusRead& other) const;
};

// On the link, through link: the probe and the ranges of read.plan, into read; model is the
// connected module's (null for none), whose gate a gated plan consults and takes the probe's
// answer.
void ReadStatusOnLink(const LinkRegisters& link, StatusRead& read, CConfigBlockIF* model = nullptr);
