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
    int inputs = 4;          // SDI inputs with a payload identifier
    // The placeholder texts follow one another (the SARN's and the ZUDERA-R's views show all
    // five) rather than each replacing the text.
    bool placeholdersAppend = false;
};

const DebugReportRow& DebugReportRowOf(DebugReportPanel panel);

// An SDI payload identifier (SMPTE 352) as the converters report it in two registers, decoded
// into codes: standard 0 1080i, 1 720p, 2 525i, 3 625i, 4 1080p, 5 1556, 6 2K1080p, 7 2K1080i;
// rate 1 60, 2 59.94, 3 30, 4 29.97, 5 25, 6 24, 7 23.98, 8 50, 0 none; link 1 single, 2 dual,
// 3 dual stream, 0 none; the two scans 1 interlaced, 2 progressive; bit depth 1 8-bit, 2
// 10-bit, 3 12-bit, 0 none; sampling 1 YCbCr 4:2:2, 2 RGB 4:4:4, 3 YCbCr 4:4:4, 4 XYZ 4:4:4.
struct SdiPayloadId {
    bool present = false;
    int videoStandard = 0;
    int frameRate = 0;
    int linkMode = 0;
    int pictureScan = 0;
    int transportScan = 0;
    int bitDepth = 0;
    int sample = 0;
};
// Register A: bit 7 present, bits 6-4 standard, bits 3-0 rate; register B: bits 7-6 link, bit 5
// picture scan, bit 4 transport scan, bits 3-2 bit depth, bits 1-0 sampling.
SdiPayloadId DecodeSdiPayloadId(unsigned char a, unsigned char b);
// The report's lines of one identifier: "   No Payload ID detected.\n", or the format line and
// the transport line.
QString SdiPayloadIdLines(const SdiPayloadId& id);

// Appends the EDID report to text; a placeholder row replaces the whole text instead, or appends
// its placeholder where the row says so.
void UpdateDebugEdid(DebugReportPanel panel, const RegisterImage& image, QString& text);
// Appends the payload-ID report of SDI input (0 to the row's inputs - 1) to text; a placeholder
// row replaces the whole text instead (or appends, as the EDID placeholder); nothing for a panel
// without payload reports or an input it does not have.
void UpdateDebugSdiPayloadID(DebugReportPanel panel, int input, const RegisterImage& image,
                             QString& text);
// The whole text of a Debug tab's view: the EDID report, then the payload-ID reports of the
// row's inputs.
QString DebugReportText(DebugReportPanel panel, const RegisterImage& image);

// The FPGA version a Debug tab shows: registers 1 and 2 as decimal numbers, "%1.%2" ("2.13").
QString DebugFpgaVersion(const RegisterImage& image);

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
