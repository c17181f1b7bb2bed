// PYX-12G status: register layout and format names.
#include "pyx12g_status.h"

#include "bit_fields.h"
#include "hdmi_readout.h"
#include "line_rate.h"
#include "pyx12g.h"
#include "vog12g_status.h"

namespace {

// Status registers (bit 7 .. bit 0; "-" ignored):
//   9    die temperature, whole degrees Celsius
//   13   - - - - - - -  range                          input colour range
//   16   lock  -  dvi  fractional  rate[4]             the HDMI input
//   17   scan[2]  cinema[2]  raster[4]
//   18   -  range  depth[3]  samp[3]                   the input image
//   19   - - -  lineRate[5]
//   20   -  subtype[2]  type[5]                        non-PCM audio, IEC 61937
//   21   nonPcm  - - - - - - -
//   24   -  frozen  da  psf  levelB  rate[3]           the outputs
//   25   scan[2]  cinema[2]  raster[4]
//   26   - - -  fractional  rate[4]
//   27   -  freerun  range  depth[2]  samp[3]
//   28   - - - -  mapping[2]  crop[2]
//   31   - -  audio  format[5]                         EDID overrides in force
//   81   - - - - -  eotf[3]
//   83..106  x0 y0 x1 y1 x2 y2 wx wy max min cll fall  16 bits each, low byte first
//   109  hdr  - - - - - - -                           HDR static metadata received
//   110  - - -  colorimetry[5]
//   208  - -  det5 edid lol hpd2 hpd1 decider        diagnostics, latched until written 0
constexpr BitField kDieTemp{9, 0, 8};
// This and the two range bits below are single-bit fields; a zero reads "SMPTE" and a one "Full"
// in RangeText.
constexpr BitField kInRange{13, 0, 1};
constexpr BitField kLocked{16, 7, 1};
constexpr BitField kDvi{16, 5, 1};
constexpr BitField kInFractional{16, 4, 1};
// The fractional rates have codes of their own here (2 is "59.94", 4 is "29.97", 7 is "23.98"), so
// the format name needs no help from kInFractional.
constexpr BitField kInFps{16, 0, 4};
constexpr BitField kInScan{17, 6, 2};
constexpr BitField kInCinema{17, 4, 2};
constexpr BitField kInRaster{17, 0, 4};
constexpr BitField kInImageRange{18, 6, 1};
constexpr BitField kInDepth{18, 3, 3};
constexpr BitField kInSamp{18, 0, 3};
constexpr BitField kLineRate{19, 0, 5};
constexpr BitField kNonPcmSubtype{20, 5, 2};
constexpr BitField kNonPcmType{20, 0, 5};
constexpr BitField kNonPcm{21, 7, 1};
// Register 24 mixes the freeze flag with the output flags, so each must keep its own shift;
// kOutRate takes the low three bits.
constexpr BitField kFrozen{24, 6, 1};
constexpr BitField kDa{24, 5, 1};
constexpr BitField kPsF{24, 4, 1};
constexpr BitField kLevelB{24, 3, 1};
constexpr BitField kOutRate{24, 0, 3};
constexpr BitField kOutScan{25, 6, 2};
constexpr BitField kOutCinema{25, 4, 2};
constexpr BitField kOutRaster{25, 0, 4};
constexpr BitField kOutFractional{26, 4, 1};
constexpr BitField kOutFps{26, 0, 4};
constexpr BitField kFreeRun{27, 6, 1};
constexpr BitField kOutRange{27, 5, 1};
// Two bits wide, unlike the three-bit input depth, so the input and output depth codes are not
// interchangeable.
constexpr BitField kOutDepth{27, 3, 2};
constexpr BitField kOutSamp{27, 0, 3};
constexpr BitField kMapping{28, 2, 2};
constexpr BitField kCrop{28, 0, 2};
constexpr BitField kEdidAudio{31, 5, 1};
constexpr BitField kEdidFormat{31, 0, 5};
constexpr BitField kEotf{81, 0, 3};
// The first of twelve 16-bit values: 12 x 2 bytes run from register 83 to 106, and a moved start
// shifts all of them.
constexpr int kHdrFirst = 83;
constexpr BitField kHdrPresent{109, 7, 1};
constexpr BitField kColorimetry{110, 0, 5};
constexpr BitField kDiagnostics{208, 0, 6};
constexpr BitField kDdr{24, 7, 1};

// The position is the register code, so entries may only be appended; the four-bit field can also
// deliver 7 to 15, which Entry turns into an empty string.
const char* const kInputRasters[] = {"480",       "576",       "1280x720", "1920x1080",
                                     "2048x1080", "3840x2160", "4096x2160"};
// Differs from the input names only in codes 0 and 1, which are named by total lines (525, 625)
// instead of active lines (480, 576).
const char* const kOutputRasters[] = {"525",       "625",       "1280x720", "1920x1080",
                                      "2048x1080", "3840x2160", "4096x2160"};
// One table serves input and output, indexed by the four-bit rate code; codes 9 to 15 lie past its
// end.
const char* const kRates[] = {"", "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};

// Returns a null string for a code outside the table, which the format-name functions detect with
// isEmpty() and turn into the unknown-format text.
QString Entry(const char* const* table, std::size_t size, int code) {
    return code >= 0 && std::size_t(code) < size ? QLatin1String(table[code]) : QString();
}
// Deduces the size from the array itself, so a table can grow without a separate count to keep in
// step.
template <std::size_t N>
QString Entry(const char* const (&table)[N], int code) {
    return Entry(table, N, code);
}

// Shared by the input and output names so that both report an unnamed raster or rate with the same
// text.
QString UnknownFormat() {
    return QStringLiteral("Unknown Video Format");
}

// Stands for "does not apply" or "no signal" in the read-outs; it has seven dashes, while an
// unnamed EDID code shows eight.
const char* const kDashes = "-------";
// The EDID preferred format in force, by its code; 18 to 31 have no name.
const char* const kEdidInForce[] = {
    "Default", "480p60",  "576p60",  "720p50", "720p59", "720p60", "1080i50", "1080i59", "1080i60",
    "1080p50", "1080p59", "1080p60", "UHDp50", "UHDp59", "UHDp60", "4Kp50",   "4Kp59",   "4Kp60"};
const char* const kEdidUnnamed = "--------";
// Output colour space: the Output tab's text and the picture's.
struct OutputColorName {
    // Rows are initialised by position, tab text first and picture text second.
    const char* tab;
    const char* picture;
};
// Sampling codes 0 to 2; the field is three bits wide, so 3 to 7 take kOutputColorUnknown. Row 1
// must stay RGB, because kRgbSampling relies on that code.
const OutputColorName kOutputColors[] = {
    {"YCbCr 4:2:2", "YCbCr 4:2:2"}, {"RGB 4:4:4", "RGB 4:4:4"}, {"YCbCr 4:4:4", "YCbCr 4:4:4"}};
const OutputColorName kOutputColorUnknown = {"Unknown", "Color Space: Unknown"};
// The leading space separates the depth from the colour name it is appended to, as in "RGB 4:4:4
// 10 Bit". The last entry is also the fallback for a code outside the table.
const char* const kOutputDepths[] = {" 8 Bit", " 10 Bit", " 12 Bit", " ?? Bit"};
// Three names for a two-bit field: code 3 has none and is shown as dashes.
const char* const kCrops[] = {"Off", "Pad", "Crop"};
// The sampling structure whose range is reported: RGB 4:4:4.
constexpr int kRgbSampling = 1;

// Zero is the limited range and anything else full; callers must first check that the sampling is
// RGB, since the function cannot tell.
QString RangeText(int range) {
    return QLatin1String(range == 0 ? "SMPTE" : "Full");
}

} // namespace

// Copies raw codes without judging them: naming and range checks are left to the describing
// functions. The image must reach register 208, the highest one read. For example, 0xB2 in
// register 16 gives statInHdmiLocked, statInIsDVI and statInIsFractionalRate true and inStatFps 2,
// the code for "59.94".
Pyx12GSignals DecodePyx12GSignals(const unsigned char* r) {
    Pyx12GSignals s;
    s.dieTemp = int(GetBits(r, kDieTemp));
    s.hdmiFreezeStat = GetBits(r, kFrozen) != 0;
    s.statInHdmiLocked = GetBits(r, kLocked) != 0;
    s.statInIsDVI = GetBits(r, kDvi) != 0;
    s.statInIsFractionalRate = GetBits(r, kInFractional) != 0;
    s.inStatFps = int(GetBits(r, kInFps));
    s.outStatEDIDOverride = int(GetBits(r, kEdidFormat));
    s.outStatEDIDAudioOverride = int(GetBits(r, kEdidAudio));
    s.inStatScan = int(GetBits(r, kInScan));
    s.inStatDigiCinema = int(GetBits(r, kInCinema));
    s.inStatResolution = int(GetBits(r, kInRaster));
    s.inStatColorRange = int(GetBits(r, kInRange));
    s.inImageStatColorRange = int(GetBits(r, kInImageRange));
    s.inStatBitDepth = int(GetBits(r, kInDepth));
    s.inStatSampStr = int(GetBits(r, kInSamp));
    s.inStatLineRate = int(GetBits(r, kLineRate));
    s.statOutDAEnable = GetBits(r, kDa) != 0;
    s.statOutIsPsF = GetBits(r, kPsF) != 0;
    s.statOutIsLevelB = GetBits(r, kLevelB) != 0;
    s.outStatRate = int(GetBits(r, kOutRate));
    // Register 25 splits into three codes: 0x43 gives scan 1 (progressive), cinema 0 and raster 3,
    // which is "1920x1080".
    s.outStatScan = int(GetBits(r, kOutScan));
    s.outStatDigiCinema = int(GetBits(r, kOutCinema));
    s.outStatResolution = int(GetBits(r, kOutRaster));
    s.statOutIsFractionalRate = GetBits(r, kOutFractional) != 0;
    s.outStatFps = int(GetBits(r, kOutFps));
    s.outStatFreerun = int(GetBits(r, kFreeRun));
    s.outStatColorRange = int(GetBits(r, kOutRange));
    s.outStatBitDepth = int(GetBits(r, kOutDepth));
    s.outStatSampStr = int(GetBits(r, kOutSamp));
    s.outStatMapping = int(GetBits(r, kMapping));
    s.outStat4k2kCrop = int(GetBits(r, kCrop));
    s.eotf = int(GetBits(r, kEotf));
    s.inNonPcmDetectStatus = int(GetBits(r, kNonPcm));
    s.inNonPcmDataTypeStatus = int(GetBits(r, kNonPcmType));
    s.inNonPcmDataSubtypeStatus = int(GetBits(r, kNonPcmSubtype));
    // The values are taken whether or not metadata was received; hdrPresent travels beside them so
    // that the display can decide.
    s.hdr = HdrValuesAt(r, kHdrFirst);
    s.hdrPresent = GetBits(r, kHdrPresent) != 0;
    s.statOutColorimetry = int(GetBits(r, kColorimetry));
    // The six latches stay packed in one number and are split into single digits only for display.
    s.diagnosticLatches = int(GetBits(r, kDiagnostics));
    s.ddrCalibrated = GetBits(r, kDdr) != 0;
    return s;
}

// The unnamed third parameter is the cinema code, which has no influence because the 2048 and 4096
// widths have raster codes of their own. Raster 3, scan 0 and rate 5 give "1920x1080i25"; a
// non-zero scan code reads "p".
QString Pyx12GVideoInFormatName(int raster, int scan, int, int rate) {
    const QString rasterText = Entry(kInputRasters, raster);
    const QString rateText = Entry(kRates, rate);
    // One missing part discards the whole name, so a half-built text such as a raster without a
    // rate is not shown.
    if (rasterText.isEmpty() || rateText.isEmpty())
        return UnknownFormat();
    return QStringLiteral("%1%2%3").arg(rasterText, scan == 0 ? "i" : "p", rateText);
}

// Builds the name as for the input, but from the output rasters, and adds the level at 3G. With
// levelB set, SDI rate 2, raster 3, scan 1 and rate 1, the result is "1920x1080p60 3G-B".
QString Pyx12GVideoOutFormatName(bool levelB, int sdiRate, int raster, int scan, int, int rate,
                                 bool psf) {
    // The PsF flag is tested first, so it wins over whatever scan code is reported.
    const QString scanText = psf ? QStringLiteral("psf") : scan == 0 ? "i" : "p";
    const QString rasterText = Entry(kOutputRasters, raster);
    const QString rateText = Entry(kRates, rate);
    if (rasterText.isEmpty() || rateText.isEmpty())
        return UnknownFormat();
    const QString name = QStringLiteral("%1%2%3").arg(rasterText, scanText, rateText);
    // The level bit has meaning only at the 3G rate; at other rates it is ignored and the name
    // ends after the rate.
    if (sdiRate != Pyx12GCodes::kOutRate3G)
        return name;
    return QStringLiteral("%1 %2").arg(name, levelB ? "3G-B" : "3G-A");
}

// Turns codes into texts paired with two flags, in the order text, ok, automatic. Ok is mostly the
// input lock. Automatic mostly says that the value was not forced by a setting, so it is also
// raised while there is no lock. The function reads the settings but changes nothing in the model.
Pyx12GStatus DescribePyx12GStatus(const Pyx12GSignals& s, const CPyx12G& m, bool developer) {
    Pyx12GStatus d;
    const bool lock = s.statInHdmiLocked;
    d.lockLamp = DataRateLampPicture(lock, unsigned(s.outStatRate));
    d.lineRate = developer ? HdmiLineRateText(unsigned(s.inStatLineRate)) : QString();

    // The HDMI input.
    QString protocol = QStringLiteral("No Input");
    QString inFormat, inColor, inDepth;
    // These defaults are what the panel shows without a lock; format, colour space and depth stay
    // empty instead of dashed.
    QString inRange = kDashes, imageRange = kDashes, edid = kDashes, edidAudio = kDashes;
    // Without a lock the input codes are not translated, so leftover register contents do not
    // reach these texts.
    if (lock) {
        inFormat = Pyx12GVideoInFormatName(s.inStatResolution, s.inStatScan, s.inStatDigiCinema,
                                           s.inStatFps);
        protocol = QLatin1String(s.statInIsDVI ? "HDMI" : "DVI");
        // The five-bit code can be 0 to 31; those past the table take the unnamed text.
        edid =
            QLatin1String(CodeEntry(kEdidInForce, unsigned(s.outStatEDIDOverride), kEdidUnnamed));
        edidAudio = QLatin1String(s.outStatEDIDAudioOverride == 0 ? "2 Ch" : "8 Ch");
        inColor = HdmiColorSpaceText(s.inStatSampStr);
        inDepth = HdmiBitsPerPixelText(s.inStatSampStr, s.inStatBitDepth);
        // Both ranges are reported for RGB only; YCbCr input keeps the dashes even while locked.
        if (s.inStatSampStr == kRgbSampling) {
            inRange = RangeText(s.inStatColorRange);
            imageRange = RangeText(s.inImageStatColorRange);
        }
        // A plain string without flags, so it simply stays empty when there is no lock.
        d.imagePcmAudioStatus = HdmiAudioText(s.inNonPcmDetectStatus != 0, s.inNonPcmDataTypeStatus,
                                              s.inNonPcmDataSubtypeStatus);
    }
    d.imageHdmiInProtocol = {protocol, lock, true};
    d.inputEDID = {edid, lock, true};
    d.inputEDIDAudio = {edidAudio, lock, true};
    d.imageHdmiInFormat = {inFormat, lock, true};
    d.imageHdmiInColorSpace = {inColor, lock, true};
    d.imageHdmiInBitDepth = {inDepth, lock, true};
    d.imageHdmiInColorRange = {imageRange, lock, true};
    // Automatic turns false in one case only: a locked input with a range setting other than Auto.
    d.inputRGBRange = {inRange, lock, m.getInCtrlColorRange() == CPyx12G::kInRangeAuto || !lock};

    // The outputs.
    const bool is3G = s.outStatRate == Pyx12GCodes::kOutRate3G;
    // Worked out before the lock is tested, so the level text follows the registers even without
    // an input; only the ok flag shows the loss.
    const QString level =
        is3G ? QLatin1String(s.statOutIsLevelB ? "Level B" : "Level A") : QLatin1String(kDashes);
    QString outFormat = QStringLiteral("Disconnected");
    QString colorAndDepth, outColor = kDashes, outRange = kDashes, crop = kDashes;
    if (lock) {
        outFormat = Pyx12GVideoOutFormatName(s.statOutIsLevelB, s.outStatRate, s.outStatResolution,
                                             s.outStatScan, s.outStatDigiCinema, s.outStatFps,
                                             s.statOutIsPsF);
        // One table row supplies both texts, so the Output tab and the picture cannot disagree
        // about the colour space.
        const OutputColorName& color =
            CodeEntry(kOutputColors, unsigned(s.outStatSampStr), kOutputColorUnknown);
        outColor = QLatin1String(color.tab);
        colorAndDepth =
            QLatin1String(color.picture) +
            QLatin1String(CodeEntry(kOutputDepths, unsigned(s.outStatBitDepth), kOutputDepths[3]));
        // As for the input, the range is named only when RGB is sent.
        if (s.outStatSampStr == kRgbSampling)
            outRange = RangeText(s.outStatColorRange);
        crop = QLatin1String(CodeEntry(kCrops, unsigned(s.outStat4k2kCrop), kDashes));
    }
    // Shared by the per-output colour text and the Output tab, so both switch their look together
    // when the colour space is forced.
    const bool colorActive = m.getOutCtrlSampStr() == CPyx12G::kSampAuto || !lock;
    d.outSDI1Format = {outFormat, lock, true};
    // The registers hold one format for the outputs as a whole, so the four connectors show the
    // same name and differ only in the SFP prefixes.
    d.outSDI2Format = d.outSDI1Format;
    d.outSFP1Format = {QStringLiteral("SFP 1: ") + outFormat, lock, true};
    d.outSFP2Format = {QStringLiteral("SFP: ") + outFormat, lock, true};
    d.outSDI1RateLevel = {colorAndDepth, lock, colorActive};
    // Assignment runs from right to left, so the finished SDI 1 value is copied into the other
    // three; outSDI1RateLevel must be set before this.
    d.outSDI2RateLevel = d.outSFP1RateLevel = d.outSFP2RateLevel = d.outSDI1RateLevel;
    d.outputColorSpace = {outColor, lock, colorActive};
    d.outputRGBRange = {outRange, lock,
                        m.getOutCtrlColorRange() == CPyx12G::kOutRangeAuto || !lock};
    // Here automatic marks a mismatch between the reported and the chosen PsF: On reported with
    // Off chosen sets it. A missing lock does not raise it by itself.
    d.outputPtoPsF = {QLatin1String(s.statOutIsPsF ? "On" : "Off"), lock,
                      s.statOutIsPsF != (m.GetOutCtrlPsF() == CPyx12G::kPsFOn)};
    // Automatic is raised outside 3G, where the level has no meaning, and at 3G when the reported
    // level differs from the setting.
    d.output3GSDIMode = {level, lock, !is3G || s.statOutIsLevelB != (m.getOutCtrlSdiLevelB() != 0)};
    // Judged by the reported crop code, not by a setting: code 0 ("Off") counts as automatic.
    d.output2kCenterCut = {crop, lock, s.outStat4k2kCrop == 0 || !lock};

    // The received HDR metadata.
    const HdrReadoutStatus hdr =
        DescribeHdrReadout(lock, s.hdrPresent, s.eotf, s.statOutColorimetry, s.hdr);
    // The shared HDR helper has already been given the lock and the presence flag, so its results
    // are copied without further tests.
    d.hdrStatus = hdr.hdrStatus;
    d.extColorStatus = hdr.colorimetry;
    d.eotfStatus = hdr.eotf;
    d.hdrValues = hdr.values;
    d.gamut = hdr.gamut;

    // Developer read-outs.
    d.frozen = s.hdmiFreezeStat;
    d.freezeStatus = QLatin1String(s.hdmiFreezeStat ? "On" : "Off");
    d.dieTemperature = QStringLiteral("%1 C").arg(s.dieTemp);
    // Walks the latches from the highest bit down so that entry 0 is bit 5 and entry 5 is bit 0. A
    // latch value of 33 (binary 100001) gives "1", "0", "0", "0", "0", "1".
    for (int n = 0; n < kPyx12GDiagnosticCount; ++n) {
        const int bit = kPyx12GDiagnosticCount - 1 - n;
        d.diagnostics[n] = QString::number((s.diagnosticLatches >> bit) & 1);
    }
    // The ok flag is the calibration result itself, not the input lock, so this line stays valid
    // with no input connected.
    d.ddrCalibration = {QLatin1String(s.ddrCalibrated ? "Pass" : "Fail"), s.ddrCalibrated, true};
    return d;
}
