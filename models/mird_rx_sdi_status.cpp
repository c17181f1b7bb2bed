// ZUDERA-R status: register layout, transport table, format names and the rules of the status
// display.
#include "mird_rx_sdi_status.h"

#include "mird_rx_sdi.h"
#include "pyx4k_status.h"

#include <iterator>

namespace {

// Status registers (bit 7 .. bit 0; "-" ignored):
//   16   lock  -  hdmi  fractional  rate[4]           the HDBaseT input
//   17   scan[2]  cinema[2]  standard[4]
//   18   -  range  depth[3]  color[3]
//   19   - - -  transport[5]                          the SDI outputs
//   20   - - -  da  sdi4 sdi3 sdi2 sdi1
//   21   -  dcv  fdrop[2]  rate[4]
//   22   - -  cinema[2]  standard[4]
//   23   -  mapping[2]  - - - - -                     0 none, 1 quadrant, 2 2SI
//   24   - - - - -  color[3]
//   32   standard[4]  rate[4]                         the reference input
//   33   - - - - - -  source  locked
//   36   - - - - -  board[3]
//   37   temperature + 128
constexpr BitField kHdmiLock{16, 7, 1};
// Each entry gives the register, the lowest bit and the width, in that order: {16, 0, 4} is bits 3
// to 0 of register 16. A wrong shift still compiles and silently reads a neighbouring field, so
// check entries against the layout above.
constexpr BitField kHdmiProtocol{16, 5, 1};
constexpr BitField kHdmiFractional{16, 4, 1};
constexpr BitField kHdmiRate{16, 0, 4};
// A register 17 value of 0x53 splits into scan 1, cinema 1 and standard 3, which is a progressive
// picture of 2048x1080.
constexpr BitField kHdmiScan{17, 6, 2};
constexpr BitField kHdmiCinema{17, 4, 2};
constexpr BitField kHdmiStandard{17, 0, 4};
constexpr BitField kHdmiRange{18, 6, 1};
constexpr BitField kHdmiDepth{18, 3, 3};
constexpr BitField kHdmiColor{18, 0, 3};
constexpr BitField kTransport{19, 0, 5};
constexpr BitField kDa{20, 4, 1};
constexpr BitField kSdiEnabled{20, 0, 1}; // output n at shift n
constexpr BitField kDcv{21, 6, 1};
constexpr BitField kFdrop{21, 4, 2};
constexpr BitField kSdiRate{21, 0, 4};
constexpr BitField kSdiCinema{22, 4, 2};
constexpr BitField kSdiStandard{22, 0, 4};
constexpr BitField kMapping{23, 5, 2};
constexpr BitField kSdiColor{24, 0, 3};
constexpr BitField kRefStandard{32, 4, 4};
constexpr BitField kRefRate{32, 0, 4};
constexpr BitField kRefSource{33, 1, 1};
constexpr BitField kRefLocked{33, 0, 1};
constexpr BitField kBoard{36, 0, 3};
constexpr BitField kTemperature{37, 0, 8};

using C = MirdRxSdiCodes;

// The lamp by the input's raster: SD 1, HD 2, UHD 3.
const int kLedOfStandard[] = {1, 1, 2, 2, 3};

// The transport codes 0 to 21.
const MirdSdiTransport kTransports[] = {
    {C::kInterlaced, C::kVidStd480, C::kBandwidthSD, C::kSingleLink},
    {C::kInterlaced, C::kVidStd576, C::kBandwidthSD, C::kSingleLink},
    {C::kInterlaced, C::kVidStd1080, C::kBandwidth15G, C::kSingleLink},
    {C::kInterlaced, C::kVidStd1080, C::kBandwidth3GB, C::kSingleLink},
    {C::kInterlaced, C::kVidStd1080, C::kBandwidth3GA, C::kSingleLink},
    {C::kPsF, C::kVidStd1080, C::kBandwidth15G, C::kSingleLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth15G, C::kSingleLink},
    {C::kProgressive, C::kVidStd720, C::kBandwidth15G, C::kSingleLink},
    {C::kProgressive, C::kVidStd720, C::kBandwidth3GA, C::kSingleLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GB, C::kSingleLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GA, C::kSingleLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth15G, C::kDualLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GB, C::kSingleLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GA, C::kSingleLink},
    {C::kPsF, C::kVidStd1080, C::kBandwidth15G, C::kQuadLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth15G, C::kQuadLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GB, C::kQuadLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GA, C::kQuadLink},
    {C::kPsF, C::kVidStd1080, C::kBandwidth3GB, C::kDualLink},
    {C::kProgressive, C::kVidStd1080, C::kBandwidth3GB, C::kDualLink},
    {C::kProgressive, C::kVidStd2160, C::kBandwidth6GNamed, C::kSingleLink},
    {C::kProgressive, C::kVidStd2160, C::kBandwidth6G, C::kSingleLink},
};

// Raster names, television and cinema width.
struct RasterName {
    const char* television;
    const char* cinema;
};
// Indexed by the VidStd codes, so the order has to follow that enum. The two SD rasters have no
// cinema width and carry the same name twice.
const RasterName kRasters[] = {
    {"480", "480"},
    {"576", "576"},
    {"1280x720", "1280x720"},
    {"1920x1080", "2048x1080"},
    {"3840x2160", "4096x2160"},
};
const RasterName kNoRaster = {"", ""};

// The output and reference rates by code (0: none).
const char* const kRates[] = {"", "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
// Indexed by the ScanType codes: the position is the code.
const char* const kScans[] = {"i", "p", "PsF"};
// Indexed by the SdiOutBandwidth codes. kBandwidth15G and kBandwidthSD (4 and 5) lie past the end
// and take the fallback of NameOf.
const char* const kBandwidths[] = {"3G-A", "3G-B", "", "6G"};
// The rate is appended directly to these names, hence the blank kept inside "SD ": standard 1 with
// rate 2 reads "SD 59.94", standard 3 with rate 2 reads "1920x1080i59.94".
const char* const kRefStandards[] = {"",           "SD ",        "1280x720p", "1920x1080i",
                                     "1920x1080p", "2048x1080p", "2048x1080i"};

// The register field has three bits, so codes 5 to 7 can arrive and take the caller's fallback
// text.
const char* const kInputColors[] = {"YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4", "XYZ 4:4:4",
                                    "YC 4:2:0"};
const char* const kBitsPerPixel[] = {"Bits Per Pixel: 24", "Bits Per Pixel: 30",
                                     "Bits Per Pixel: 36", "Bits Per Pixel: 48"};
// The length of this table also decides which colour codes DescribeMirdRxSdiStatus treats as
// known, so a name added here extends that range too.
const char* const kSdiColors[] = {"YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4"};
const char* const kMappings[] = {"-------", "Quadrant", "2SI"};
const char* const kFdrops[] = {"Pass Through", "1080p 25/29", "1080i 25/29"};

const char* const kDashes = "-------";
const char* const kShortDashes = "------";
const char* const kUnknownFormat = "Unknown Video Format";

// The name of a code, or fallback for a code past the table.
template <std::size_t N>
const char* NameOf(const char* const (&table)[N], int code, const char* fallback) {
    // The code is tested as a signed number, so a negative one gives the fallback instead of
    // indexing before the table. The result points to a string literal or to the caller's
    // fallback; nothing is allocated.
    return code >= 0 && code < int(N) ? table[code] : fallback;
}

QString OnOff(bool on) {
    return QLatin1String(on ? "On" : "Off");
}

// The transport codes whose PsF state the panel shows.
bool ShowsPsF(int code) {
    // These are three pairs of PsF and progressive transports that agree in raster, bandwidth and
    // links: 5 and 6, 14 and 15, 18 and 19. They have to be kept in step with the positions in
    // kTransports.
    for (int c : {5, 6, 14, 15, 18, 19})
        if (code == c)
            return true;
    return false;
}

// The UHD link mode a transport stands for, and the setting it matches (-1 none).
struct LinkMode {
    const char* text;
    int setting;
};
LinkMode LinkModeOf(const MirdSdiTransport& t) {
    // Level A and level B have the same link rate, so both count as 3G when the link mode is
    // chosen.
    const bool is3G = t.bandwidth == C::kBandwidth3GA || t.bandwidth == C::kBandwidth3GB;
    if (t.requiredBnc == C::kQuadLink && t.bandwidth == C::kBandwidth15G)
        return {"Quad 1.5 Gbps", CMirdRxSdi::kLfrQuad15};
    if (t.requiredBnc == C::kDualLink && is3G)
        return {"Dual 3.0 Gbps", CMirdRxSdi::kLfrDual30};
    // Quad 3G has a name but no matching value in the OutputLFR setting, so its setting stays -1
    // and can never equal the configured one.
    if (t.requiredBnc == C::kQuadLink && is3G)
        return {"Quad 3.0 Gbps", -1};
    // The two 6G codes differ in whether the format name ends in a bandwidth, not in the link
    // mode, so both are accepted.
    if (t.requiredBnc == C::kSingleLink &&
        (t.bandwidth == C::kBandwidth6G || t.bandwidth == C::kBandwidth6GNamed))
        return {"Single 6.0 Gbps", CMirdRxSdi::kLfrSingle60};
    // Reached by transports such as a single 1.5G link or the dual 1.5G link of code 11, which
    // stand for none of the UHD modes.
    return {"", -1};
}

} // namespace

bool ParseMirdSdiOutStatus(int code, MirdSdiTransport& current) {
    // The register field has five bits and can hold 22 to 31, which the table does not cover. In
    // that case current is left untouched, so the caller must pass an initialised transport.
    if (code < 0 || code >= int(std::size(kTransports)))
        return false;
    current = kTransports[code];
    return true;
}

// Registers up to 37 are read, so the image must reach at least that far. Codes are stored raw,
// including those without a name; the naming functions deal with them later.
MirdRxSdiSignals DecodeMirdRxSdiSignals(const unsigned char* r) {
    MirdRxSdiSignals s;
    s.hdmiLock = GetBits(r, kHdmiLock) != 0;
    s.hdmiProtocol = GetBits(r, kHdmiProtocol) != 0;
    s.hdmiFractionRate = GetBits(r, kHdmiFractional) != 0;
    s.hdmiFrameRate = int(GetBits(r, kHdmiRate));
    s.hdmiScanType = int(GetBits(r, kHdmiScan));
    s.hdmiDigitalCinema = int(GetBits(r, kHdmiCinema));
    s.hdmiVidStd = int(GetBits(r, kHdmiStandard));
    // This needs the lock and the standard decoded above it. A locked input with standard 3 gives
    // 2; without lock, or with a standard past the table, the result is 0 and the lamp stays off.
    s.ledState = s.hdmiLock ? CodeEntry(kLedOfStandard, unsigned(s.hdmiVidStd), 0) : 0;
    s.hdmiColorRange = int(GetBits(r, kHdmiRange));
    s.hdmiBitDepth = int(GetBits(r, kHdmiDepth));
    s.hdmiColorSpace = int(GetBits(r, kHdmiColor));
    s.sdiOutTransport = int(GetBits(r, kTransport));
    s.daStatus = GetBits(r, kDa) != 0;
    for (int n = 0; n < 4; ++n) {
        // A copy of the constant field is moved by the output's index: index 0 reads bit 0 (SDI 1)
        // and index 3 reads bit 3 (SDI 4).
        BitField enabled = kSdiEnabled;
        enabled.shift += n;
        s.sdiEnabled[n] = GetBits(r, enabled) != 0;
    }
    s.outputDownconvertStatus = int(GetBits(r, kDcv));
    s.outputFdropStatus = int(GetBits(r, kFdrop));
    s.sdiTpFrameRate = int(GetBits(r, kSdiRate));
    s.sdiDigitalCinema = int(GetBits(r, kSdiCinema));
    s.sdiFmtVidStd = int(GetBits(r, kSdiStandard));
    s.outputMappingStatus = int(GetBits(r, kMapping));
    s.sdiColorSpace = int(GetBits(r, kSdiColor));
    s.extRefStd = int(GetBits(r, kRefStandard));
    s.extRefFps = int(GetBits(r, kRefRate));
    s.extRefSource = GetBits(r, kRefSource) != 0;
    s.extRefLocked = GetBits(r, kRefLocked) != 0;
    s.pcbVersion = int(GetBits(r, kBoard));
    // Kept as the raw byte; the offset of 128 is taken off when the text is made.
    s.pcbTempRaw = int(GetBits(r, kTemperature));
    return s;
}

// The input is named as the PYX-4K names its HDMI input.
QString MirdRxSdiVideoInFormatName(int standard, int scan, int cinema, int rate, bool fractional) {
    // The callee takes the scan before the standard, the reverse of this function's parameters.
    // Both are plain ints, so the compiler would not notice a swap.
    return Pyx4kVideoInFormatName(standard, scan, cinema, rate, fractional);
}

// Transport 10 with cinema 1 and rate 7 gives "2048x1080p23.98 3G-A". Cinema codes other than 1
// select the television width.
QString MirdRxSdiVideoOutFormatName(const MirdSdiTransport& t, int cinema, int rate) {
    const RasterName& raster = CodeEntry(kRasters, unsigned(t.raster), kNoRaster);
    const QString rasterText =
        QLatin1String(cinema == C::kCinemaWidth ? raster.cinema : raster.television);
    const QString rateText = QLatin1String(NameOf(kRates, rate, kRates[0]));
    // A raster or rate code outside its table ends here as well, because both lookups fall back to
    // the entry without a name.
    if (rasterText.isEmpty() || rateText.isEmpty())
        return QLatin1String(kUnknownFormat);
    // One arg call fills all four places in a single pass, so inserted text is not searched again
    // for place markers.
    return QStringLiteral("%1%2%3 %4")
        .arg(rasterText, QLatin1String(NameOf(kScans, t.scanType, "")), rateText,
             QLatin1String(NameOf(kBandwidths, t.bandwidth, "")));
}

// The two rates use different code sets: inputRate is a FrameRateFlat code, referenceRate a
// FrameRateOut code. A reference suits when it has the input's rate or, for the 25/50 and 30/60
// families, the other rate of the same family.
bool IsReferenceSignalValid(int inputRate, bool fractional, int referenceRate) {
    auto either = [referenceRate](int a, int b) {
        return referenceRate == a || referenceRate == b;
    };
    switch (inputRate) {
    case 0:
        // A 24 Hz input accepts a single reference rate: 23.98 (code 7) with the fraction flag, 24
        // (code 6) without it.
        return referenceRate == (fractional ? 7 : 6);
    case 1:
    case 4:
        // Inputs at 25 or 50 accept a reference of 25 or 50; the fraction flag plays no part.
        return either(5, 8);
    case 2:
    case 5:
        // A fractional 60 input (code 5) accepts 59.94 or 29.97, so reference code 4 passes and
        // code 1, which is 60, does not.
        return fractional ? either(2, 4) : either(1, 3);
    default:
        // Input rates without a name match no reference.
        return false;
    }
}

MirdRxSdiStatus DescribeMirdRxSdiStatus(const MirdRxSdiSignals& s, const MirdSdiTransport& t,
                                        const CMirdRxSdi& m) {
    // The transport must belong to the same refresh as the signals, since the rules below combine
    // its fields with s.sdiOutTransport. The settings are only read.
    MirdRxSdiStatus d;
    const bool locked = s.hdmiLock;
    // The three raster classes of ledState collapse into one lit lamp here.
    d.ledIcon = QLatin1String(s.ledState != 0 ? kLedOnDotIcon : kLedOffDotIcon);

    // The HDBaseT input, and the received picture beside the HDMI output.
    QString protocol = QStringLiteral("Disconnected");
    QString hdmi = QStringLiteral("No Input");
    // These stay empty without lock, so the register fields of an unlocked input do not reach the
    // input texts.
    QString format, colorSpace, bitDepth;
    QString inputRange = QLatin1String(kDashes);
    if (locked) {
        protocol = QStringLiteral("HDBaseT");
        hdmi = QLatin1String(s.hdmiProtocol ? "HDMI" : "DVI");
        format = MirdRxSdiVideoInFormatName(s.hdmiVidStd, s.hdmiScanType, s.hdmiDigitalCinema,
                                            s.hdmiFrameRate, s.hdmiFractionRate);
        colorSpace = QLatin1String(NameOf(kInputColors, s.hdmiColorSpace, "Color Space: Unknown"));
        // The depth is shown for RGB 4:4:4, YCbCr 4:4:4 and YC 4:2:0; for YCbCr 4:2:2, XYZ and
        // unknown codes the text stays empty.
        if (s.hdmiColorSpace == 1 || s.hdmiColorSpace == 2 || s.hdmiColorSpace == 4)
            bitDepth =
                QLatin1String(NameOf(kBitsPerPixel, s.hdmiBitDepth, "Bits Per Pixel: Unknown"));
        inputRange = QLatin1String(s.hdmiColorRange == 0 ? "SMPTE" : "Full");
    }
    // This lamp follows the lock alone, while ledIcon also needs a raster with a name: a locked
    // input with standard 7 lights this one and leaves the other off.
    d.linkLed = QLatin1String(locked ? kLedOnDotIcon : kLedOffDotIcon);
    d.imageHbInProtocol = {protocol, locked, true};
    d.imageHbInFormat = {format, locked, true};
    d.imageHbInColorSpace = {colorSpace, locked, true};
    d.imageHbInBitDepth = {bitDepth, locked, true};
    // The last value turns false when the input is locked and the range setting is SMPTE or Full
    // rather than Auto.
    d.inputRGBRange = {inputRange, locked,
                       m.GetInputRGBRange() == CMirdRxSdi::kRGBRangeAuto || !locked};
    d.imageHdmiOutProtocol = {hdmi, locked, true};
    d.imageHdmiOutFormat = {format, locked, true};
    d.imageHdmiOutColorSpace = {colorSpace, locked, true};
    d.imageHdmiOutBitDepth = {bitDepth, locked, true};

    // The reference input.
    d.lockLed = QLatin1String(s.extRefLocked && s.extRefSource ? kLedOnDotIcon : kLedOffDotIcon);
    // Rate code 0 and codes past the table give the same entry, whose first character is the
    // terminator; the test on the next line turns both into "No Reference Input".
    const char* rate = NameOf(kRates, s.extRefFps, kRates[0]);
    const QString rateText = *rate ? QLatin1String(rate) : QStringLiteral("No Reference Input");
    const bool valid = IsReferenceSignalValid(s.hdmiFrameRate, s.hdmiFractionRate, s.extRefFps);
    d.extRefValid = {valid ? QString() : QStringLiteral("Invalid Reference"), valid, true};
    // The text follows the source the receiver reports, not the genlock setting held in the model.
    d.genlock = {QLatin1String(s.extRefSource ? "Ext. Reference" : "HDBaseT Input"), locked, true};
    d.extRef = {QLatin1String(NameOf(kRefStandards, s.extRefStd, "")) + rateText,
                s.extRefStd != 0 && s.extRefFps != 0, true};

    // The SDI outputs.
    const bool any = s.sdiEnabled[0] || s.sdiEnabled[1] || s.sdiEnabled[2] || s.sdiEnabled[3];
    // The SDI texts below need both a locked input and at least one enabled output.
    const bool outputOk = locked && any;
    const bool is3G = t.bandwidth == C::kBandwidth3GA || t.bandwidth == C::kBandwidth3GB;
    // The comparison with 0 and 1 stands for k3GLevelA and k3GLevelB: it holds when the level
    // being sent is the one configured.
    const bool levelMatch = (t.bandwidth == C::kBandwidth3GA && m.GetOutput3GSDIMode() == 0) ||
                            (t.bandwidth == C::kBandwidth3GB && m.GetOutput3GSDIMode() == 1);
    const bool colorActive = m.GetOutputColorSpace() == CMirdRxSdi::kColorSpaceAuto || !locked;
    const bool rangeActive = m.GetOutputRGBRange() == CMirdRxSdi::kRGBRangeAuto || !locked;
    const int code = s.sdiOutTransport;

    // For transports outside the three pairs the text is dashes and the last value is true; inside
    // them the text tells PsF from progressive.
    d.outputEnablePtoPsF = {ShowsPsF(code) ? OnOff(t.scanType == C::kPsF) : QLatin1String(kDashes),
                            outputOk, !ShowsPsF(code)};
    // On a quad link one picture takes all four outputs, so the DA state is replaced by dashes.
    d.outputDaFunction = {t.requiredBnc == C::kQuadLink ? QLatin1String(kDashes)
                                                        : OnOff(s.daStatus),
                          outputOk, t.requiredBnc == C::kQuadLink};
    d.outputMapping = {TrStatus(NameOf(kMappings, s.outputMappingStatus, "???")), outputOk, true};
    // Down-conversion concerns a 2160-line input; with any other raster the panel gets dashes
    // whatever the status bit says.
    d.outputDcv = {s.hdmiVidStd == C::kVidStd2160 ? OnOff(s.outputDownconvertStatus == 1)
                                                  : QLatin1String(kShortDashes),
                   locked, true};
    d.outputFdrop = {s.hdmiVidStd == C::kVidStd1080
                         ? QLatin1String(NameOf(kFdrops, s.outputFdropStatus, "??"))
                         : QLatin1String(kShortDashes),
                     locked, true};
    const LinkMode link = LinkModeOf(t);
    // Transports 14 to 21 each have a link mode name. The last value is false only when the mode
    // has a matching setting and equals the configured one: a dual 3G transport with kLfrDual30
    // gives false.
    d.outputLFR = {code >= 14 ? QLatin1String(link.text) : QLatin1String(kDashes), outputOk,
                   link.setting < 0 || link.setting != m.GetOutputLFR()};

    QString level, shortColor = QLatin1String(kDashes), outputRange = QLatin1String(kDashes);
    for (int n = 0; n < 4; ++n) {
        // These texts remain when no output is enabled; otherwise the loop further down replaces
        // the text and keeps the other two values set here.
        d.imageSdiOutFormat[n] = {QStringLiteral("Disconnected"), locked && s.sdiEnabled[n], true};
        d.imageSdiOutColorSpace[n] = {QString(), locked && s.sdiEnabled[n], colorActive};
    }
    if (any) {
        level = t.bandwidth == C::kBandwidth3GA   ? QStringLiteral("Level A")
                : t.bandwidth == C::kBandwidth3GB ? QStringLiteral("Level B")
                                                  : QLatin1String(kDashes);
        // The outputs share one transport, rate and cinema code, so the name is built once and
        // used for each enabled output.
        const QString out = MirdRxSdiVideoOutFormatName(t, s.sdiDigitalCinema, s.sdiTpFrameRate);
        const bool known = s.sdiColorSpace >= 0 && s.sdiColorSpace < int(std::size(kSdiColors));
        shortColor = QLatin1String(known ? kSdiColors[s.sdiColorSpace] : "Unknown");
        // The picture caption spells out an unknown colour space, while the settings label gets
        // the short "Unknown".
        const QString longColor = known ? shortColor : QStringLiteral("Color Space: Unknown");
        for (int n = 0; n < 4; ++n) {
            // "Disabled" marks an output that is off while another is on. With outputs 1 and 3
            // enabled, 2 and 4 read "Disabled"; with all four off, each keeps "Disconnected".
            d.imageSdiOutFormat[n].text = s.sdiEnabled[n] ? out : QStringLiteral("Disabled");
            d.imageSdiOutColorSpace[n].text = s.sdiEnabled[n] ? longColor : QString();
        }
        // A fixed range setting is shown as configured. Auto repeats the input's range text, which
        // is dashes while the input is unlocked.
        outputRange = m.GetOutputRGBRange() == CMirdRxSdi::kRGBRangeSMPTE  ? QStringLiteral("SMPTE")
                      : m.GetOutputRGBRange() == CMirdRxSdi::kRGBRangeFull ? QStringLiteral("Full")
                                                                           : inputRange;
    }
    d.outputColorSpace = {shortColor, outputOk, colorActive};
    d.outputRGBRange = {outputRange, outputOk, rangeActive};
    // The last value is false in one case: a 3G transport whose level differs from the setting,
    // such as level B sent while level A is configured.
    d.output3GSDIMode = {level, outputOk, levelMatch || !is3G};

    // A raw value of 165 reads "37"; the byte covers -128 to 127 degrees.
    d.temperature = QString::number(s.pcbTempRaw - 128);
    d.boardVersion = QString::number(s.pcbVersion);
    return d;
}
