// VOG-12G status display: register layout and the code-to-text tables of its labels.
#include "vog12g_status.h"

#include "line_rate.h"

namespace {

// Status registers (bit 7 .. bit 0); the optical input (SFP) repeats the SDI input's three
// registers 7 higher:
//   48 / 55   raster[4]  rate[4]                  picture size, frame rate
//   49 / 56   -  2si  locked  -  levelB  datarate[3]
//   50 / 57   - - - - - -  scan[2]
//   64        range  -  depth[2]  sampling[2]  scan[2]       the input in use
//   65        -  ddr  mode3gb[2]  switchover[2]  source[2]   ddr: calibration passed
//   66        depth[2]  sampling[2]  rate[4]                 the HDMI output
//   67        range  hotplug  hdmi  crop  standard[4]
//   68        - - - -  hdr  colorimetry[3]
//   70        channels[2]  group  - - - - -                  embedded audio found, group sent
//   128       - - -  linerate[5]
struct InputRegisters {
    int base; // raster and rate; + 1 lock and rate, + 2 scan
};
constexpr InputRegisters kSdi{48};
constexpr InputRegisters kSfp{55};

// The braces give register, lowest bit and width. Register 48 reading 0x32 splits into raster 3
// (1920x1080) and rate 2 (59.94).
BitField Raster(InputRegisters in) {
    return {in.base, 4, 4};
}
BitField Rate(InputRegisters in) {
    return {in.base, 0, 4};
}
// Register 49 reading 0x2A means locked (bit 5), level B (bit 3) and data rate 2 (3Gb/s).
BitField Locked(InputRegisters in) {
    return {in.base + 1, 5, 1};
}
BitField LevelB(InputRegisters in) {
    return {in.base + 1, 3, 1};
}
BitField DataRate(InputRegisters in) {
    return {in.base + 1, 0, 3};
}
BitField Scan(InputRegisters in) {
    return {in.base + 2, 0, 2};
}

// Registers 64 and 65 describe the input in use, whichever connector it is. Register 64 reading
// 0xA5 gives range 1 (Full), depth 2 (12 Bit), sampling 1 (444 RGB) and scan 1 (Progressive).
constexpr BitField kInRange{64, 7, 1};
constexpr BitField kInDepth{64, 4, 2};
constexpr BitField kInSampling{64, 2, 2};
constexpr BitField kInScan{64, 0, 2};
constexpr BitField kDdrPassed{65, 6, 1};
constexpr BitField kMode3gb{65, 4, 2};
constexpr BitField kSwitchOver{65, 2, 2};
constexpr BitField kSource{65, 0, 2};
constexpr BitField kOutDepth{66, 6, 2};
constexpr BitField kOutSampling{66, 4, 2};
constexpr BitField kOutRate{66, 0, 4};
constexpr BitField kOutRange{67, 7, 1};
constexpr BitField kHotPlug{67, 6, 1};
constexpr BitField kOutHdmi{67, 5, 1};
constexpr BitField kOutCrop{67, 4, 1};
// Register 67 reading 0x68 means hot plug and HDMI set, crop off, range SMPTE and standard 8
// (3840x2160p).
constexpr BitField kOutStandard{67, 0, 4};
constexpr BitField kOutHdr{68, 3, 1};
constexpr BitField kOutColorimetry{68, 0, 3};
constexpr BitField kAudioChannels{70, 6, 2};
constexpr BitField kAudioGroup{70, 5, 1};
constexpr BitField kLineRate{128, 0, 5};

constexpr unsigned kSourceSdi = 1;
constexpr unsigned kSourceOptical = 2;
// Serves both the input and the output, since code 1 is RGB in both sampling tables; a change to
// either table's order has to keep that.
constexpr unsigned kSamplingRGB = 1;
constexpr unsigned kDataRate3G = 2;

const char* const kNone = "";
const char* const kDashes5 = "-----";
const char* const kDashes6 = "------";

// Texts by register code; a code past a table's end keeps the starting text.
const char* const kRasters[] = {nullptr,     nullptr,     "1280x720", "1920x1080",
                                "2048x1080", "3840x2160", "4096x2160"};
const char* const kInScanSuffix[] = {"", "p", "i", "PsF"};
// Code 0 keeps its place in the table so that the rates start at code 1.
const char* const kRates[] = {"", "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
// Ordered by register code, not by speed. kLamps has the same index, so code 2 is both 3Gb/s and
// the amber lamp; the two tables have to change together.
const char* const kDataRates[] = {"1.5Gb/s", "270Mb/s", "3Gb/s", "6Gb/s", "12Gb/s"};
const char* const kLamps[] = {":/media/images/ledreddot.png", ":/media/images/ledgreendot.png",
                              ":/media/images/ledamberdot.png", ":/media/images/ledpurpledot.png",
                              ":/media/images/ledbluedot.png"};
const char* const kLampOff = ":/media/images/ledoffdot.png";
const char* const kMode3gbTexts[] = {"Level B-DL", "Level B-DS", "B-DS Link 1", "B-DS Link 2"};
const char* const kScanTexts[] = {kDashes6, "Progressive", "Interlace", "PsF"};
const char* const kInSamplingTexts[] = {"422 YCbCr", "444 RGB", "444 YCbCr", "------ "};
const char* const kRangeTexts[] = {"SMPTE", "Full"};
const char* const kInDepthTexts[] = {"8 Bit", "10 Bit", "12 Bit", kDashes6};
const char* const kAnalogTexts[] = {"SDI Ch 1+2",  "SDI Ch 3+4",   "SDI Ch 5+6",   "SDI Ch 7+8",
                                    "SDI Ch 9+10", "SDI Ch 11+12", "SDI Ch 13+14", "SDI Ch 15+16"};
const char* const kSwitchOverTexts[] = {"Last Valid Input", "SDI Input", "Optical Input"};
const char* const kOutDepthTexts[] = {"8Bit", "10Bit", "12Bit"};
// The blank at the end separates the sampling from the depth where the two are joined: "444 RGB "
// and "10Bit" give "444 RGB 10Bit".
const char* const kOutSamplingTexts[] = {"422 YCbCr ", "444 RGB ", "444 YCbCr ", "420 YCbCr "};
// Ten entries for a four-bit code: 10 to 15 show the dashes instead.
const char* const kStandards[] = {"1920x1080i", "1280x720p", "480i",       "576i",
                                  "1920x1080p", "2048x1556", "2048x1080p", "2048x1080i",
                                  "3840x2160p", "4096x2160p"};
const char* const kProtocolTexts[] = {"DVI", "HDMI"};
const char* const kColorimetryTexts[] = {"No Data", "Rec.601", "Rec.709", "BT.2020 Non-CL",
                                         "BT.2020 CL"};

// Taking the table by reference to an array lets the compiler deduce its length, which CodeEntry
// needs to tell a code past the end. A plain pointer would not be accepted here.
template <std::size_t N>
QString Entry(const char* const (&table)[N], unsigned code, const char* fallback) {
    return QLatin1String(CodeEntry(table, code, fallback));
}

// The picture texts of one input: its format and its rate and level.
struct InputTexts {
    // The starting values are the texts of an input without a lock, so DecodeInput can return them
    // as they are.
    bool locked = false;
    bool levelB = false;
    QString format = QStringLiteral("--");
    QString rate;
    QString lamp = QLatin1String(kLampOff);
};

InputTexts DecodeInput(const RegisterImage& image, InputRegisters in) {
    InputTexts t;
    t.locked = ReadField(image, Locked(in)) != 0;
    t.levelB = ReadField(image, LevelB(in)) != 0;
    // Without a lock the remaining fields are not read and the starting texts stand. The level B
    // flag is already filled and holds the register's bit even then.
    if (!t.locked) {
        return t;
    }
    const unsigned raster = ReadField(image, Raster(in));
    const unsigned rate = ReadField(image, Rate(in));
    // Raster 1 has no name in kRasters because the line count follows from the rate: code 4
    // (29.97) is 525 and code 5 (25) is 625. Another rate keeps the "--".
    if (raster == 1) {
        // Standard definition by its rate.
        t.format = rate == 4 ? QStringLiteral("525") : rate == 5 ? QStringLiteral("625") : t.format;
    } else if (const char* name = CodeEntry(kRasters, raster, static_cast<const char*>(nullptr))) {
        // Raster 0 and the codes above 6 have no name, so the format stays "--" and the scan and
        // rate are appended to that.
        t.format = QLatin1String(name);
    }
    // Size, scan and rate are joined without blanks: raster 3, scan 2 and rate 2 give
    // "1920x1080i59.94".
    t.format += Entry(kInScanSuffix, ReadField(image, Scan(in)), kNone);
    t.format += Entry(kRates, rate, kNone);
    const unsigned dataRate = ReadField(image, DataRate(in));
    t.rate = Entry(kDataRates, dataRate, kNone);
    // Only 3Gb/s gets a level after the rate, as in "3Gb/s Level B"; at other rates the level bit
    // leaves this text alone.
    if (dataRate == kDataRate3G) {
        t.rate += QLatin1String(t.levelB ? " Level B" : " Level A");
    }
    t.lamp = DataRateLampPicture(true, dataRate);
    return t;
}

// The last member marks the text as coloured, and ok picks between its two states.
StatusText Coloured(const QString& text, bool ok) {
    return StatusText{text, ok, true};
}

} // namespace

// The lock has to be tested first: data-rate code 0 is a real rate with the red lamp, so an input
// without a signal could otherwise show as 1.5Gb/s. A locked input with a code above 4 gets the
// off lamp.
QString DataRateLampPicture(bool locked, unsigned dataRate) {
    return QLatin1String(locked ? CodeEntry(kLamps, dataRate, kLampOff) : kLampOff);
}

// Works in two halves. The input texts start as dashes and are filled once either input is locked;
// the output texts need a connected display as well. Each half then copies its texts into the
// result with the flag that colours them.
Vog12GStatus DecodeVog12GStatus(const RegisterImage& image, const Vog12GRequest& request) {
    const InputTexts sdi = DecodeInput(image, kSdi);
    const InputTexts sfp = DecodeInput(image, kSfp);
    const bool anyLocked = sdi.locked || sfp.locked;

    QString selected = QStringLiteral("No Input");
    bool valid = false;
    bool levelB = false;
    bool inputRGB = false;
    QString switchOver = QLatin1String(kDashes5);
    QString sampling = switchOver;
    QString range = switchOver;
    QString depth = switchOver;
    QString scan = switchOver;
    QString mode3gb = switchOver;
    QString channels = QLatin1String(kDashes6);
    QString analog = channels;
    QString group = channels;
    QString pictureAudio = channels;
    if (anyLocked) {
        const bool upper = ReadField(image, kAudioGroup) != 0;
        group = QLatin1String(upper ? "SDI Ch 9-16" : "SDI Ch 1-8");
        // Code 0 is no audio and 1 is two channels; 2 and 3 both count as eight. Two channels are
        // the first pair of the group sent, so the upper group gives "SDI Ch 9-10", while eight
        // channels fill the group and take its text.
        switch (ReadField(image, kAudioChannels)) {
        case 0:
            channels = pictureAudio = QStringLiteral("No Audio");
            break;
        case 1:
            channels = QStringLiteral("2 Channels");
            pictureAudio = QLatin1String(upper ? "SDI Ch 9-10" : "SDI Ch 1-2");
            break;
        default:
            channels = QStringLiteral("8 Channels");
            pictureAudio = group;
            break;
        }
        const unsigned source = ReadField(image, kSource);
        // Source codes 0 and 3 name no input. The texts below are still filled from the registers
        // then, but valid stays false and levelB too, so the 3G mode keeps its dashes.
        if (source == kSourceSdi || source == kSourceOptical) {
            selected = QLatin1String(source == kSourceSdi ? "SDI Input" : "Optical Input");
            valid = true;
            levelB = source == kSourceSdi ? sdi.levelB : sfp.levelB;
        } else {
            selected = QStringLiteral("No Input on Selection");
        }
        if (levelB) {
            mode3gb = Entry(kMode3gbTexts, ReadField(image, kMode3gb), kDashes5);
        }
        scan = Entry(kScanTexts, ReadField(image, kInScan), kDashes5);
        const unsigned inSampling = ReadField(image, kInSampling);
        sampling = Entry(kInSamplingTexts, inSampling, kDashes5);
        inputRGB = inSampling == kSamplingRGB;
        // For the YCbCr samplings the range bit is not read and the dashes stay.
        if (inputRGB) {
            range = Entry(kRangeTexts, ReadField(image, kInRange), kDashes5);
        }
        depth = Entry(kInDepthTexts, ReadField(image, kInDepth), kDashes5);
        // This text comes from the request, not from a register. A negative value would become a
        // very large unsigned one and so fall back to the dashes.
        analog = Entry(kAnalogTexts, unsigned(request.analogPair), kDashes6);
        // The priority is shown only while the request asks for automatic switch-over; with a
        // fixed source the dashes stay whatever the register holds.
        if (request.autoSwitchOver) {
            switchOver = Entry(kSwitchOverTexts, ReadField(image, kSwitchOver), kDashes5);
        }
    }

    Vog12GStatus s;
    s.inSdiFormat = Coloured(sdi.format, sdi.locked);
    s.inSdiRateLevel = Coloured(sdi.rate, sdi.locked);
    s.inSfpFormat = Coloured(sfp.format, sfp.locked);
    s.inSfpRateLevel = Coloured(sfp.rate, sfp.locked);
    s.sdiLamp = sdi.lamp;
    s.sfpLamp = sfp.lamp;
    s.inputImgSource = Coloured(QStringLiteral("Selected Input: %1").arg(selected), valid);
    s.inputVideoSource = Coloured(selected, valid);
    s.inputColorSpace = Coloured(sampling, valid);
    // The range means something for RGB only: black then, coloured while it does not apply.
    s.inputRGBRange = StatusText{range, valid, !inputRGB};
    s.input3gbMode = Coloured(mode3gb, valid);
    s.inputBitDepth = Coloured(depth, valid);
    s.inputVideoFormat = Coloured(scan, valid);
    s.inputSwitchOver = Coloured(switchOver, valid);
    s.inputAudioSource = Coloured(group, valid);
    s.outputAudioChannels = Coloured(channels, valid);
    s.analogAudioChannels = Coloured(analog, valid);

    const bool hotPlug = ReadField(image, kHotPlug) != 0;
    // Live decides whether the output registers are decoded, while hotPlug alone colours the
    // texts. A connected display without a locked input therefore shows dashes in the connected
    // state.
    const bool live = hotPlug && anyLocked;
    const QString dashes = QLatin1String(kDashes6);
    QString outDepth = dashes;
    QString outSampling = dashes;
    QString format = dashes;
    QString outRange = dashes;
    QString protocol = dashes;
    QString crop = dashes;
    QString hdr = dashes;
    QString colorimetry = dashes;
    if (live) {
        outDepth = Entry(kOutDepthTexts, ReadField(image, kOutDepth), kDashes6);
        const unsigned outSamplingCode = ReadField(image, kOutSampling);
        outSampling = Entry(kOutSamplingTexts, outSamplingCode, kDashes6);
        format = Entry(kStandards, ReadField(image, kOutStandard), kDashes6) +
                 Entry(kRates, ReadField(image, kOutRate), kNone);
        if (outSamplingCode == kSamplingRGB) {
            outRange = Entry(kRangeTexts, ReadField(image, kOutRange), kDashes6);
        }
        protocol = Entry(kProtocolTexts, ReadField(image, kOutHdmi), kDashes6);
        crop = QLatin1String(ReadField(image, kOutCrop) ? "On" : "Off");
        colorimetry = Entry(kColorimetryTexts, ReadField(image, kOutColorimetry), kDashes6);
        hdr = QLatin1String(ReadField(image, kOutHdr) ? "On" : "Off");
        // Filled only for a developer request on a live output; otherwise the member keeps its
        // default.
        if (request.developer) {
            s.hdmiLineRate = HdmiLineRateText(ReadField(image, kLineRate));
        }
    }
    s.imageConnect = Coloured(QLatin1String(hotPlug ? "Connected" : "Disconnected"), hotPlug);
    s.outputCaptionsVisible = live;
    s.imageHdmiOutFormat = Coloured(format, hotPlug);
    s.imageHdmiProtocol = Coloured(protocol, hotPlug);
    s.imageHdmiOutColorRange = Coloured(outRange, hotPlug);
    // When the output is not live, both parts are six dashes and the joined text shows twelve.
    s.imageHdmiOutColorSpace = Coloured(outSampling + outDepth, hotPlug);
    s.imageHdmi2kCrop = Coloured(live ? QStringLiteral("Crop: %1").arg(crop) : QString(), hotPlug);
    // Unlike its neighbours this text depends on the input lock alone, so it still names the
    // channels when the display is unplugged; only its colour state changes.
    s.imageHdmiOutAudioCh = Coloured(pictureAudio, hotPlug);
    s.outputProtocol = Coloured(protocol, hotPlug);
    s.outputColorRange = Coloured(outRange, hotPlug);
    s.outputColorSpace = Coloured(outSampling, hotPlug);
    s.outputBitDepth = Coloured(outDepth, hotPlug);
    s.output2kCenterCut = Coloured(crop, hotPlug);
    s.outputColorimetry = Coloured(colorimetry, hotPlug);
    s.outputHdr = Coloured(hdr, hotPlug);

    // Read whatever the lock and the hot plug say, so the calibration result also shows with
    // nothing connected.
    const bool ddr = ReadField(image, kDdrPassed) != 0;
    s.ddrCalibration = Coloured(QLatin1String(ddr ? "Pass" : "Fail"), ddr);
    return s;
}
