// PYX-4K status: register layout, format names and the rules of the status display.
#include "pyx4k_status.h"

#include "hdmi_readout.h"
#include "pyx4k.h"

#include <iterator>

namespace {

// Status registers (bit 7 .. bit 0; "-" ignored):
//   16   lock  -  hdmi  fractional  rate[4]            the HDMI input
//   17   scan[2]  cinema[2]  standard[4]
//   18   -  range  depth[3]  color[3]
//   19   - - - -  mapping[2]  - -                     0 none, 1 quadrant, 2 2SI
//   20   sdi4 sdi3 sdi2 sdi1  psf  levelB  std[2]     the SDI outputs
//   21   scan[2]  cinema[2]  standard[4]
//   22   -  da  -  fractional  rate[4]
//   23   - - - - -  color[3]
//   26   -  subtype[2]  type[5]                        non-PCM audio, IEC 61937
//   27   nonPcm  - - - - - - -
//   81   - - - - -  eotf[3]
//   83..106  x0 y0 x1 y1 x2 y2 wx wy max min cll fall  16 bits each, low byte first
//   109  hdr  - - - - - - -                           HDR static metadata received
//   110  - - -  colorimetry[5]
constexpr BitField kHdmiLock{16, 7, 1};
// Set for HDMI and clear for DVI, as the describing function reads it.
constexpr BitField kHdmiProtocol{16, 5, 1};
// Selects the second name of a rate row: the rate code alone does not tell 60 from 59.94.
constexpr BitField kHdmiFractional{16, 4, 1};
constexpr BitField kHdmiRate{16, 0, 4};
constexpr BitField kHdmiScan{17, 6, 2};
constexpr BitField kHdmiCinema{17, 4, 2};
constexpr BitField kHdmiStandard{17, 0, 4};
constexpr BitField kHdmiRange{18, 6, 1};
constexpr BitField kHdmiDepth{18, 3, 3};
constexpr BitField kHdmiColor{18, 0, 3};
// Counts from "none", so its codes are one higher than the positions of the mapping setting.
constexpr BitField kMapping{19, 2, 2};
constexpr BitField kSdiEnabled{20, 4, 1}; // output n at shift 4 + n
constexpr BitField kSdiPsF{20, 3, 1};
constexpr BitField kSdiLevel{20, 2, 1};
// The level bit beside it is named only when this field says 3G.
constexpr BitField kSdiStd{20, 0, 2};
constexpr BitField kSdiScan{21, 6, 2};
constexpr BitField kSdiCinema{21, 4, 2};
constexpr BitField kSdiStandard{21, 0, 4};
constexpr BitField kDa{22, 6, 1};
constexpr BitField kSdiFractional{22, 4, 1};
constexpr BitField kSdiRate{22, 0, 4};
constexpr BitField kSdiColor{23, 0, 3};
constexpr BitField kNonPcmSubtype{26, 5, 2};
constexpr BitField kNonPcmType{26, 0, 5};
constexpr BitField kNonPcm{27, 7, 1};
constexpr BitField kEotf{81, 0, 3};
// Twelve 16-bit values follow each other from here, ending at register 106.
constexpr int kHdrFirst = 83;
constexpr BitField kHdrPresent{109, 7, 1};
constexpr BitField kColorimetry{110, 0, 5};

// The lamp by the input's standard: 525 and 625 lines green, 720 and 1080 red, 2160 amber.
const int kLedOfStandard[] = {1, 1, 2, 2, 3};
// Indexed by the lamp state, so the order off, green, red, amber must match the numbers in
// kLedOfStandard.
const char* const kLedIcons[] = {kLedOffIcon, kLedGreenIcon, kLedRedIcon, kLedAmberIcon};

// Rate names, plain and fractional (null: no name).
struct RateName {
    // Both names of a row must be null or both set, because RateText tests only this one before it
    // returns either.
    const char* plain;
    const char* fractional;
};
// The position is the rate code: 3 is a hole and codes above 5 lie past the end. The 25 and 50
// rows repeat their name, so the fractional flag makes no difference there.
const RateName kRates[] = {
    {"24", "23.98"},    {"25", "25"}, {"30", "29.97"},
    {nullptr, nullptr}, {"50", "50"}, {"60", "59.94"},
};
// Resolution names, television and cinema width (null: no name).
struct ResolutionName {
    // The cinema code picks the column; standards without a wider cinema form repeat the same name
    // in both.
    const char* television;
    const char* cinema;
};
const ResolutionName kInputResolutions[] = {
    {"480", "480"},
    {"576", "576"},
    {"1280x720", "1280x720"},
    {"1920x1080", "2048x1080"},
    {"3840x2160", "4096x2160"},
};
// Row 4, the 2160-line standard, carries the 1080-line names, because the quad-link outputs are
// named by the raster on a link: a 3840x2160 input reads "1920x1080" on the outputs.
const ResolutionName kOutputResolutions[] = {
    {"525", "525"},
    {"625", "625"},
    {"1280x720", "1280x720"},
    {"1920x1080", "2048x1080"},
    {"1920x1080", "2048x1080"},
};

const char* const kUnknownFormat = "Unknown Video Format";
const char* const kDashes = "-------";

// Returns an empty string for a negative code, one past the table or the hole at 3, which the name
// functions take as unknown. Code 5 gives "60", or "59.94" with the fractional flag.
QString RateText(int rate, bool fractional) {
    if (rate < 0 || rate >= int(std::size(kRates)) || kRates[rate].plain == nullptr)
        return QString();
    return QLatin1String(fractional ? kRates[rate].fractional : kRates[rate].plain);
}

// Works for the input and output tables alike, taking the row count from the array. Only the
// cinema-width code selects the second column; other cinema codes fall back to television.
// Standard 3 gives "1920x1080" or "2048x1080"; standards from 5 up give an empty string.
template <std::size_t N>
QString ResolutionText(const ResolutionName (&table)[N], int standard, int cinema) {
    if (standard < 0 || standard >= int(N))
        return QString();
    return QLatin1String(cinema == Pyx4kCodes::kCinemaWidth ? table[standard].cinema
                                                            : table[standard].television);
}

// SDI output colour space: the picture's text and the Output tab's.
struct SdiColorName {
    // The picture text comes first in this row type, while MappingName below starts with the tab
    // text; rows are filled by position, so mixing the two orders swaps the labels.
    const char* picture;
    const char* tab;
};
const SdiColorName kSdiColors[] = {
    {"YCbCr 4:2:2", "YCbCr 4:2:2"}, {"RGB 4:4:4", "RGB 4:4:4"}, {"YCbCr 4:4:4", "YCbCr 4:4:4"}};
// Used for colour codes 3 to 7, which the three-bit field can hold but the table does not name.
const SdiColorName kSdiColorUnknown = {"Color Space: Unknown", "Unknown"};

// Reported link mapping: the Output tab's text and the picture's.
struct MappingName {
    const char* tab;
    const char* picture;
};
const MappingName kMappings[] = {{kDashes, ""}, {"Quadrant", "Quad"}, {"2SI", "2SI"}};
const MappingName kMappingUnknown = {"???", "???"};

// The state a detected on/off matches its setting in: "On"/"Off", else dashes, coloured
// while it differs.
StatusText MatchText(bool detected, int setting, bool ok) {
    // The settings compared here use 1 for On, so any other setting value counts as Off.
    const bool match = detected == (setting == 1);
    if (!match)
        return {kDashes, ok, true};
    return {detected ? QStringLiteral("On") : QStringLiteral("Off"), ok, false};
}

} // namespace

// Turns the register image into codes, plus one derived value, the lamp state. The image must
// reach register 110. The model's settings play no part, so the same image gives the same signals.
Pyx4kSignals DecodePyx4kSignals(const unsigned char* r) {
    Pyx4kSignals s;
    s.hdmiLock = GetBits(r, kHdmiLock) != 0;
    s.hdmiProtocol = GetBits(r, kHdmiProtocol) != 0;
    s.hdmiFractionRate = GetBits(r, kHdmiFractional) != 0;
    s.hdmiFrameRate = int(GetBits(r, kHdmiRate));
    s.hdmiScanType = int(GetBits(r, kHdmiScan));
    s.hdmiDigitalCinema = int(GetBits(r, kHdmiCinema));
    s.hdmiVidStd = int(GetBits(r, kHdmiStandard));
    // Needs the lock and the standard decoded above, so it must stay after them. Without a lock,
    // or for a standard past the table, the state is 0 (off); a locked 2160-line input, standard
    // 4, gives 3 (amber).
    s.ledState = s.hdmiLock ? CodeEntry(kLedOfStandard, unsigned(s.hdmiVidStd), 0) : 0;
    s.hdmiColorRange = int(GetBits(r, kHdmiRange));
    s.hdmiBitDepth = int(GetBits(r, kHdmiDepth));
    s.hdmiColorSpace = int(GetBits(r, kHdmiColor));
    s.outputMappingStatus = int(GetBits(r, kMapping));
    for (int n = 0; n < 4; ++n) {
        // A copy of the field is shifted for each output: n = 0 reads bit 4 (SDI 1) and n = 3
        // reads bit 7 (SDI 4).
        BitField enabled = kSdiEnabled;
        enabled.shift += n;
        s.sdiEnabled[n] = GetBits(r, enabled) != 0;
    }
    s.sdiPsF = GetBits(r, kSdiPsF) != 0;
    s.sdiTxLevel = int(GetBits(r, kSdiLevel));
    s.sdiTxStd = int(GetBits(r, kSdiStd));
    s.sdiScanType = int(GetBits(r, kSdiScan));
    s.sdiDigitalCinema = int(GetBits(r, kSdiCinema));
    s.sdiVidStd = int(GetBits(r, kSdiStandard));
    s.daStatus = GetBits(r, kDa) != 0;
    s.sdiFractionRate = GetBits(r, kSdiFractional) != 0;
    s.sdiFrameRate = int(GetBits(r, kSdiRate));
    s.sdiColorSpace = int(GetBits(r, kSdiColor));
    s.eotfStatus = int(GetBits(r, kEotf));
    s.hdrStatus = GetBits(r, kHdrPresent) != 0;
    s.inNonPcmDataSubtypeStatus = int(GetBits(r, kNonPcmSubtype));
    s.inNonPcmDataTypeStatus = int(GetBits(r, kNonPcmType));
    s.inNonPcmDetectStatus = int(GetBits(r, kNonPcm));
    s.extendedColorStatus = int(GetBits(r, kColorimetry));
    // Decoded even when no metadata was received; hdrStatus goes with it so that the display can
    // tell.
    s.hdr = HdrValuesAt(r, kHdrFirst);
    return s;
}

// Joins resolution, scan letter and rate. Standard 4 with the cinema width, scan 1, rate 0 and the
// fractional flag gives "4096x2160p23.98".
QString Pyx4kVideoInFormatName(int standard, int scan, int cinema, int rate, bool fractional) {
    const QString resolution = ResolutionText(kInputResolutions, standard, cinema);
    const QString rateText = RateText(rate, fractional);
    // Either part missing makes the whole name unknown, so no partial name appears.
    if (resolution.isEmpty() || rateText.isEmpty())
        return QLatin1String(kUnknownFormat);
    return QStringLiteral("%1%2%3").arg(resolution, QLatin1String(scan != 0 ? "p" : "i"), rateText);
}

// Names what a link carries, using the output table, and adds the level at 3G. Standard 3, scan 1,
// rate 5, television width and level 0 at 3G give "1920x1080p60 3G-A".
QString Pyx4kVideoOutFormatName(int sdiStandard, int level, int standard, int scan, int cinema,
                                int rate, bool fractional, bool psf) {
    // PsF takes precedence over the scan code; otherwise any non-zero scan code counts as
    // progressive.
    const char* scanText = psf ? "psf" : scan != 0 ? "p" : "i";
    const QString resolution = ResolutionText(kOutputResolutions, standard, cinema);
    const QString rateText = RateText(rate, fractional);
    if (resolution.isEmpty() || rateText.isEmpty())
        return QLatin1String(kUnknownFormat);
    // The level is looked at only at 3G, where 0 is A and anything else B.
    const char* levelText = sdiStandard != Pyx4kCodes::kSdi3G ? "" : level != 0 ? "3G-B" : "3G-A";
    return QStringLiteral("%1%2%3 %4")
        .arg(resolution, QLatin1String(scanText), rateText, QLatin1String(levelText));
}

// Combines the decoded signals with the model's settings. Texts come from the registers where a
// status exists and from the settings where it does not, as for the link mode and the RGB output
// range. Each result carries an ok flag for a live signal and an automatic flag that decides its
// colouring; the settings themselves are left alone.
Pyx4kStatus DescribePyx4kStatus(const Pyx4kSignals& s, const CPyx4k& m) {
    Pyx4kStatus d;
    const bool locked = s.hdmiLock;
    const bool anyOutput = s.sdiEnabled[0] || s.sdiEnabled[1] || s.sdiEnabled[2] || s.sdiEnabled[3];
    // The shared output labels need a locked input and at least one enabled SDI output; the labels
    // of a single output use that output's own flag instead.
    const bool outputOk = locked && anyOutput;
    d.ledIcon = QLatin1String(CodeEntry(kLedIcons, unsigned(s.ledState), kLedIcons[0]));

    // The HDMI input.
    QString inputRange = kDashes;
    // The input codes are translated only under lock; otherwise format, colour space and depth
    // stay empty and the range keeps its dashes.
    if (locked) {
        d.imageHdmiInProtocol.text = QLatin1String(s.hdmiProtocol ? "HDMI" : "DVI");
        d.imageHdmiInFormat.text = Pyx4kVideoInFormatName(
            s.hdmiVidStd, s.hdmiScanType, s.hdmiDigitalCinema, s.hdmiFrameRate, s.hdmiFractionRate);
        d.imageHdmiInColorSpace.text = HdmiColorSpaceText(s.hdmiColorSpace);
        // The depth is worked out together with the colour space, so both codes must come from the
        // same register image.
        d.imageHdmiInBitDepth.text = HdmiBitsPerPixelText(s.hdmiColorSpace, s.hdmiBitDepth);
        // Kept in a local variable because the output range repeats it further down when its
        // setting is Auto.
        inputRange = QLatin1String(s.hdmiColorRange == 0 ? "SMPTE" : "Full");
        d.imagePcmAudioStatus = HdmiAudioText(s.inNonPcmDetectStatus != 0, s.inNonPcmDataTypeStatus,
                                              s.inNonPcmDataSubtypeStatus);
    } else {
        d.imageHdmiInProtocol.text = QStringLiteral("No Input");
    }
    // Runs after both branches so that the "No Input" text gets its flags too; the texts set above
    // are left untouched.
    for (StatusText* t : {&d.imageHdmiInProtocol, &d.imageHdmiInFormat, &d.imageHdmiInColorSpace,
                          &d.imageHdmiInBitDepth}) {
        t->ok = locked;
        t->automatic = true;
    }
    // The automatic flag drops only when a locked input has its range forced by the setting.
    d.inputRGBRange = {inputRange, locked,
                       m.GetInputRGBRange() == CPyx4k::kRGBRangeAuto || !locked};

    // The SDI outputs: the texts that do not depend on the lock.
    const bool colorActive = m.GetOutputColorSpace() == CPyx4k::kColorSpaceAuto || !locked;
    // Follows the setting and the lock, like colorActive, so a forced range is marked only while
    // there is an input to force.
    const bool rangeActive = m.GetOutputRGBRange() == CPyx4k::kRGBRangeAuto || !locked;
    const bool is3G = s.sdiTxStd == Pyx4kCodes::kSdi3G;
    // Automatic is raised when the reported level differs from the chosen one, and outside 3G,
    // where the text is dashes.
    d.output3GSDIMode = {is3G ? QLatin1String(s.sdiTxLevel == 0 ? "Level A" : "Level B")
                              : QLatin1String(kDashes),
                         outputOk, m.GetOutput3GSDIMode() != s.sdiTxLevel || !is3G};
    // With PsF chosen and reported, the text is "On"; chosen but not reported, it is dashes with
    // the automatic flag raised. The DA label below follows the same rule.
    d.outputEnablePtoPsF = MatchText(s.sdiPsF, m.GetOutputEnablePtoPsF(), outputOk);
    d.outputDaFunction = MatchText(s.daStatus, m.GetOutputDaFunction(), outputOk);
    // The mapping label is coloured when the reported mapping is the one chosen.
    const MappingName& mapping =
        CodeEntry(kMappings, unsigned(s.outputMappingStatus), kMappingUnknown);
    // The reported codes are one above the setting's: quadrant is 0 as a setting and 1 in the
    // register, 2SI is 1 and 2. A reported 0 (none) therefore matches neither choice.
    const bool mappingActive = s.outputMappingStatus == m.GetOutputMapping() + 1;
    d.outputMapping = {TrStatus(mapping.tab), outputOk, mappingActive};
    // Iterates by reference, since the entries themselves are to be filled; all get the same text
    // because one mapping is reported for the links together.
    for (StatusText& t : d.imageSdiOutMappingStatus)
        t = {TrStatus(mapping.picture), outputOk, mappingActive};
    // The link mode applies to a 2160-line input below 50 Hz.
    const bool lfrApplies = s.hdmiVidStd == Pyx4kCodes::kVidStd2160 &&
                            s.hdmiFrameRate != Pyx4kCodes::kRate50 &&
                            s.hdmiFrameRate != Pyx4kCodes::kRate60;
    // The text repeats the chosen link mode, not a reported one. The lock is not part of
    // lfrApplies, so without an input it shows only through the ok flag.
    d.outputLFR = {lfrApplies
                       ? QLatin1String(m.GetOutputLFR() == CPyx4k::kLfrDual30 ? "Dual 3.0 Gbps"
                                                                              : "Quad 1.5 Gbps")
                       : QLatin1String(kDashes),
                   outputOk, !lfrApplies};

    // The texts that depend on the lock.
    QString outputColor = kDashes;
    QString outputRange = kDashes;
    QString padCrop = kDashes;
    // Sets the flags of each output once, for both the locked and unlocked case; under lock only
    // the texts are replaced below.
    for (int n = 0; n < 4; ++n) {
        d.imageSdiOutFormat[n] = {QStringLiteral("Disconnected"), locked && s.sdiEnabled[n], true};
        d.imageSdiOutColorSpace[n] = {QString(), locked && s.sdiEnabled[n], colorActive};
    }
    if (locked) {
        // One name is built for all four outputs, because the registers describe a single SDI
        // format.
        const QString format = Pyx4kVideoOutFormatName(s.sdiTxStd, s.sdiTxLevel, s.sdiVidStd,
                                                       s.sdiScanType, s.sdiDigitalCinema,
                                                       s.sdiFrameRate, s.sdiFractionRate, s.sdiPsF);
        const SdiColorName& color =
            s.sdiColorSpace >= 0
                ? CodeEntry(kSdiColors, unsigned(s.sdiColorSpace), kSdiColorUnknown)
                : kSdiColorUnknown;
        // Under lock an output that is switched off reads "Disabled" with no colour text, which
        // sets it apart from the "Disconnected" shown without an input.
        for (int n = 0; n < 4; ++n) {
            d.imageSdiOutFormat[n].text = s.sdiEnabled[n] ? format : QStringLiteral("Disabled");
            d.imageSdiOutColorSpace[n].text =
                s.sdiEnabled[n] ? QLatin1String(color.picture) : QString();
        }
        outputColor = QLatin1String(color.tab);
        // Taken from the setting, as the status holds no output range. With Auto it takes over the
        // input's text, so a limited-range input shows "SMPTE" here as well.
        outputRange = m.GetOutputRGBRange() == CPyx4k::kRGBRangeSMPTE  ? QStringLiteral("SMPTE")
                      : m.GetOutputRGBRange() == CPyx4k::kRGBRangeFull ? QStringLiteral("Full")
                                                                       : inputRange;
        // Padding and cropping are shown only for progressive input of 1080 or 2160 lines; an
        // interlaced 1080 input gets dashes unless the setting is Off.
        const bool eligible =
            (s.hdmiVidStd == Pyx4kCodes::kVidStd1080 || s.hdmiVidStd == Pyx4kCodes::kVidStd2160) &&
            s.hdmiScanType == Pyx4kCodes::kProgressive;
        const int cut = m.GetOutput2kCenterCut();
        // Off is shown for any locked input. Crop needs an eligible input with cinema code 1 and
        // Pad one with cinema code 0: with Crop chosen, a progressive 1080-line input of cinema
        // code 1 reads "Crop", while the same input with code 0 keeps the dashes.
        if (cut == CPyx4k::k2kOff)
            padCrop = QStringLiteral("Off");
        else if (cut == CPyx4k::k2kCrop)
            padCrop = eligible && s.hdmiDigitalCinema == 1 ? QStringLiteral("Crop") : padCrop;
        else
            padCrop = eligible && s.hdmiDigitalCinema == 0 ? QStringLiteral("Pad") : padCrop;
    }
    d.outputColorSpace = {outputColor, outputOk, colorActive};
    d.outputRGBRange = {outputRange, outputOk, rangeActive};
    // The flag is found by comparing the finished text with the dashes, so padCrop must be final
    // here and its "does not apply" value must remain kDashes.
    d.output2kCenterCut = {padCrop, outputOk, padCrop == QLatin1String(kDashes)};

    // The HDR static metadata and colorimetry received.
    const HdrReadoutStatus hdr =
        DescribeHdrReadout(locked, s.hdrStatus, s.eotfStatus, s.extendedColorStatus, s.hdr);
    // The HDR helper received the lock and the presence flag with the values, so its results are
    // passed on unchanged.
    d.hdrStatus = hdr.hdrStatus;
    d.extColorStatus = hdr.colorimetry;
    d.eotfStatus = hdr.eotf;
    d.hdrValues = hdr.values;
    d.gamut = hdr.gamut;
    return d;
}
