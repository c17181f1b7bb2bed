// What the HDMI-input converters read out of their HDMI input and show: the EDID preferred
// formats of the EDID menu, the received HDR static metadata values as texts, the EOTF and
// colorimetry of the received InfoFrames, and the input's colour space, bits per pixel and
// audio coding. Pure functions, one table each, shared by the PYX-4K and PYX-12G panels.
#pragma once

#include "hdr_metadata.h"
#include "menu_map.h"
#include "status_text.h"

#include <QString>

// --- EDID preferred video format ---
// The 5-bit EDID preferred-format codes by menu position: items 0 to 10 ("Auto",
// "1280x720p50", ..., "3840x2160p60"), then positions 11 and 12 for codes 19 and 21, which a
// module may report but no item offers (a combo of eleven items then shows no current item).
// A code the table does not list shows no item either; a position past the table writes 0.
const MenuMap& EdidFormatMenu();
// The items the menu offers.
constexpr int kEdidFormatItems = 11;
inline int EdidFormatCode(int index) {
    return EdidFormatMenu().ValueAt(index);
}
inline int EdidFormatIndex(int code) {
    return EdidFormatMenu().IndexOf(code);
}

// --- Received HDR static metadata ---
// What every value of the HDR read-out shows while no metadata is received.
QString NoHdrReadout();
// A received value as its label shows it: a chromaticity (steps of 0.00002) with five
// decimals ("0.68000"), the minimum luminance (0.0001 cd/m2) with four ("0.0050"), the maximum
// luminance, MaxCLL and MaxFALL as whole cd/m2 ("1000").
QString HdrReadoutText(HdrField field, int value);
// The plot coordinate of a received chromaticity: value / 50000.
double ChromaticityOf(int value);

// The twelve values of the HDR InfoFrame as the status registers hold them from first on: 16 bits
// each, low byte first, in HdrField order.
HdrValues HdrValuesAt(const unsigned char* registers, int first);

// The HDR read-out of one status refresh: whether metadata is received, the colorimetry, the
// EOTF, the twelve values and the plot points.
struct HdrReadoutStatus {
    StatusText hdrStatus;
    StatusText colorimetry;
    StatusText eotf;
    std::array<StatusText, kHdrFieldCount> values; // in HdrField order
    GamutPoints gamut{};                           // the origin while nothing is received
};
// "YES" and the values in blue while a locked input carries metadata, "NO" and "---" in dark
// red otherwise; the colorimetry while locked, in blue, else "---" in dark red.
HdrReadoutStatus DescribeHdrReadout(bool locked, bool present, int eotf, int colorimetry,
                                    const HdrValues& values);

// The EOTF code (0 to 7) of the HDR InfoFrame: "Trad. Gamma SDR", ..., "Reserved [7]".
QString EotfText(int code);
// The colorimetry of the AVI InfoFrame, C1 C0 in bits 4-3 and the extended colorimetry EC2 EC1
// EC0 in bits 2-0: "No Data", "Rec. 601", "Rec. 709", then by the extended code for C1 C0 = 3
// ("xvYCC601" ... "Reserved (EC 111)"). Bits above 4 are ignored.
QString ColorimetryText(int code);

// --- The HDMI input's picture and audio ---
// The input colour space (sampling) code: "YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4",
// "XYZ 4:4:4", "YCbCr 4:2:0", any other "Color Space: Unknown".
QString HdmiColorSpaceText(int colorSpace);
// Bits per pixel: 24 for 4:2:2 whatever the depth; by the bit depth (24, 30, 36, 48, else
// "Unknown") for colour spaces 1 to 4; empty for an unknown colour space.
QString HdmiBitsPerPixelText(int colorSpace, int bitDepth);
// The audio coding from the non-PCM detection and its IEC 61937 data type and subtype:
// "Audio: AC-3", "Audio: Enhanced AC-3", else "Audio: PCM".
QString HdmiAudioText(bool nonPcmDetected, int dataType, int dataSubtype);
