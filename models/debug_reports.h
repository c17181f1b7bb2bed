// The developer Debug tabs' reports of the VOG family and its relatives: the EDID summary of the
// sink on the HDMI (or HDBaseT) output and the SDI payload identifiers of the inputs, built from
// the status register image. One code for every panel; a panel is one row of the table.
#pragma once

#include "status_text.h"

#include <QString>

// The panels whose Debug tab shows the reports, or a placeholder text in their place.
enum class DebugReportPanel {
    kVogPlus,
    kVogFiber,
    kJvTSdi,
    kVog4k,
    kVog4kPlus,
    kVog12G,
    kPavor,
    kKavelo,
    kPyx4k,
    kTovo,
    kTovoFull,
    kSarn,
    kMirdRxSdi,
    kPyx12G,
};

// A register the report leaves out.
constexpr int kNoReportRegister = -1;

// One panel's reports: the registers the EDID report reads (sink: bit 6 set when a sink is
// detected; flags: the sink's capabilities; 4K VIC; the manufacturer and product codes, high
// byte then low byte), the label of its output line, and register A of input 0's payload
// identifier (input n at A + 4n and B = A + 1 + 4n). A report without a 4K VIC register has no
// VIC block; one without manufacturer registers ends after the flags (or the VIC block).
struct DebugReportRow {
    DebugReportPanel panel;
    bool placeholder; // the reports are the placeholder texts "DebugEdid", "Debug SDI Payload %1"
    int sink;
    int flags;
    int vic;
    int mfgrHigh;
    int mfgrLow;
    int prodHigh;
    int prodLow;
    const char* outputLabel; // "      HDMI: %1\n"
    int payloadA;            // kNoReportRegister: the panel shows the EDID report alone
};

const DebugReportRow& DebugReportRowOf(DebugReportPanel panel);

// Appends the EDID report to text; a placeholder row replaces the whole text instead.
void UpdateDebugEdid(DebugReportPanel panel, const RegisterImage& image, QString& text);
// Appends the payload-ID report of SDI input (0 to 3) to text; a placeholder row replaces the
// whole text instead; nothing for a panel without payload reports.
void UpdateDebugSdiPayloadID(DebugReportPanel panel, int input, const RegisterImage& image,
                             QString& text);
// The whole text of a Debug tab's view: the EDID report, then the payload-ID reports of inputs
// 0 to 3.
QString DebugReportText(DebugReportPanel panel, const RegisterImage& image);

// The three letters of a 16-bit EDID code: five bits each, 1 to 26 for A to Z.
QString EdidCodeLetters(unsigned code);

// The read-outs beside a Debug tab's report: the FPGA version (registers 1 and 2, "1.10"), and
// on the VOG-12G the decider version (register 3) and the die temperature (register 69,
// "45 C"); the VOG-4K-P shows the first alone.
struct DebugReadouts {
    QString fpgaVersion;
    QString deciderVersion;
    QString dieTemperature;
};
DebugReadouts DebugReadoutsOf(const RegisterImage& image);
