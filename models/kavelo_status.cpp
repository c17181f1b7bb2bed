// KAVELO status display: register layout and the code-to-text tables of its labels.
#include "kavelo_status.h"

#include "kavelo.h"
#include "status_codes.h"
#include "video_format_names.h"
#include "vog4k_family_status.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2    FPGA version, major and minor
//   16, 20  levelB  line[3]  - - - -             SDI input 1, 2 (payload identifiers 16-19,
//   17, 21  - - - -  lock[2]  rate[2]            20-23 read by the input-format namer); locked
//   18, 22  fromHere  line[3]  - - - -           at lock 3, 3G at rate 2; the line code is
//                                                here when fromHere is set, SD at 2 or 3
//   24      - - - - - - -  remote                the software may control the converter
//   25      - -  depth[2]  color[2]  scan[2]     input
//   26      depth[2]  - -  rate[4]               HDMI bit depth; output rate code
//   27      -  sink  hdmi  crop  format[4]       HDMI output; sink: a display is connected
//   28      - - -  levelB  format[4]             SDI output
//   29      eight  - - - - - - -                 HDMI audio: 1 eight channels, 0 two
//   36      - - - - - -  lamp[2]                 SDI input 1: 0 off, 1 green, 2 red, 3 amber
constexpr BitField kRemote{24, 0, 1};
constexpr BitField kInputScan{25, 0, 2};
constexpr BitField kInputColor{25, 2, 2};
constexpr BitField kInputDepth{25, 4, 2};
constexpr BitField kHdmiDepth{26, 6, 2};
constexpr BitField kCrop{27, 4, 1};
constexpr BitField kHdmi{27, 5, 1};
constexpr BitField kSink{27, 6, 1};
constexpr BitField kSdiLevelB{28, 4, 1};
constexpr BitField kEightChannels{29, 7, 1};
constexpr BitField kLamp{36, 0, 2};

// These name whole registers, because the format functions take a register number and, as
// GetKaveloSDIOutFormat does, mask out the bits they need. Register 26 therefore serves twice: its
// low four bits are the rate code, its top two the HDMI depth of kHdmiDepth.
constexpr unsigned char kHdmiFormatRegister = 27;
constexpr unsigned char kRateRegister = 26;
constexpr unsigned char kSdiFormatRegister = 28;
constexpr unsigned char kScanRegister = 25;

// One SDI input (1 or 2) at base register 12 + 4 x input.
struct SdiInput {
    bool locked = false;
    bool is3G = false;
    bool levelB = false;
    bool valid = false; // locked to an HD signal: an SD one counts as none
    QString text;
};

// Reads three consecutive registers of one input: the base for level B and the line code, base + 1
// for lock and rate, base + 2 for the alternative line code. Input 1 gives base 16, input 2 gives
// base 20.
SdiInput DecodeInput(const RegisterImage& image, int input) {
    const auto base = static_cast<unsigned char>(12 + 4 * input);
    SdiInput in;
    // For example, 0x0E in this register gives lock 3 and rate 2, so the input is locked and 3G.
    // With 0x06 the lock code is 1, and is3G stays false although the rate is still 2.
    in.locked = ReadRegister(image, base + 1, 0x0C, 2) == 3;
    in.is3G = in.locked && ReadRegister(image, base + 1, 0x03, 0) == 2;
    in.levelB = ReadRegister(image, base, 0x80, 7) != 0;
    const bool lineHere = ReadRegister(image, base + 2, 0x80, 7) != 0;
    // Both registers keep the line code in bits 4 to 6; bit 7 of base + 2 decides which of them
    // counts. With 0xA0 there the code is 2, an SD line, so the input is not valid even when
    // locked.
    const unsigned line =
        lineHere ? ReadRegister(image, base + 2, 0x70, 4) : ReadRegister(image, base, 0x70, 4);
    in.valid = in.locked && line != 2 && line != 3;
    // An unlocked input and an SD one get the same text, so text alone cannot tell them apart;
    // locked and valid can.
    in.text = in.valid ? GetVideoInFormatVog4kDerivatives(image, base, in.is3G, in.levelB)
                       : TrStatus("No Video");
    return in;
}

// Texts by register code; every code of the field has an entry.
const char* const kColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "444 RGB"),
    QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "---")};
const char* const kDepthTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "8 Bit"), QT_TRANSLATE_NOOP("MainWindow", "10 Bit"),
    QT_TRANSLATE_NOOP("MainWindow", "12 Bit"), QT_TRANSLATE_NOOP("MainWindow", "---")};
// Code 3, PsF, is the value GetKaveloSDIOutFormat tests for in this same register field.
const char* const kScanTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "---"), QT_TRANSLATE_NOOP("MainWindow", "Progressive"),
    QT_TRANSLATE_NOOP("MainWindow", "Interlaced"), QT_TRANSLATE_NOOP("MainWindow", "PsF")};
// Indexed by the HDMI flag itself, false giving DVI and true HDMI, so the order must stay.
const char* const kProtocolTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "DVI"),
                                      QT_TRANSLATE_NOOP("MainWindow", "HDMI")};
// Settings the model holds, by value.
const char* const kRangeTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "SMPTE"),
                                   QT_TRANSLATE_NOOP("MainWindow", "Full")};
const char* const kPsFTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "PsF"),
                                 QT_TRANSLATE_NOOP("MainWindow", "Progressive")};
const char* const kOffOnTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "Off"),
                                   QT_TRANSLATE_NOOP("MainWindow", "On")};

// Takes the table by reference so that its length N stays part of the type. The tables hold
// untranslated literals, since QT_TRANSLATE_NOOP only marks them for extraction; the lookup must
// come before the translation.
template <std::size_t N>
QString Text(const char* const (&table)[N], unsigned code, const char* none = "---") {
    return TrStatus(CodeEntry(table, code, none));
}

} // namespace

// Joins a line name and a rate into one text. Format code 0 with rate code 3 gives "1080i30", or
// "1080psf30" when the scan code is 3.
QString GetKaveloSDIOutFormat(const RegisterImage& image, unsigned char formatReg,
                              unsigned char rateReg, unsigned char psfReg) {
    struct Line {
        const char* text;
        const char* psf; // nullptr: no PsF form
    };
    // The position is the format code. The four-bit field can hold 8 to 15 too, beyond these eight
    // entries, so the lookup below is also given the first entry to fall back on.
    static const Line kLines[] = {{"1080i", "1080psf"}, {"720p", nullptr},       {"525i", "525psf"},
                                  {"625i", "625psf"},   {"1080p", nullptr},      {"1556", nullptr},
                                  {"2K1080p", nullptr}, {"2K1080i", "2K1080psf"}};
    static const char* const kRates[] = {"60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
    const unsigned rate = ReadRegister(image, rateReg, 0x0F, 0);
    // Rate codes count from 1 while kRates counts from 0. This check must precede the indexing:
    // code 0 would wrap around in the unsigned subtraction, and 9 would read past the end.
    if (rate < 1 || rate > 8)
        return QStringLiteral("?? video");
    const Line& line = CodeEntry(kLines, ReadRegister(image, formatReg, 0x0F, 0), kLines[0]);
    const bool psf = line.psf && ReadRegister(image, psfReg, 0x03, 0) == 3;
    return QString("%1%2").arg(psf ? line.psf : line.text, kRates[rate - 1]);
}

// Words the selection label of one input for the chosen video source. A setting outside the two
// known codes gives an empty text.
QString SdiInputStatusKavelo(int input, int setting, bool valid, const QString& sdi1Text,
                             const QString& inputText) {
    // Equal texts are not enough, because two inputs without a usable signal both read "No Video".
    // For input 1 the caller passes the same text twice, so there only valid decides.
    const bool match = sdi1Text == inputText && valid;
    if (setting == CKavelo::kVideoSourceSDI1) {
        return input == 1 ? QString("Select SDI%1 %2")
                                .arg(input)
                                .arg(GetSdiInStatusVog4kDerivatives(true, match, false, 0))
                          : QStringLiteral("Disabled");
    }
    if (setting == CKavelo::kVideoSourceSDI1And2) {
        return input == 1 || input == 2
                   ? QString("Select HD-DL %1").arg(match ? QString() : QString("(Mismatch)"))
                   : QStringLiteral("Disabled");
    }
    return QString();
}

// Combines what the registers report with what the model has set. In an entry of three values the
// last one, where it compares a setting with Auto, tells that the module chose the shown value
// itself.
KaveloStatus DecodeKaveloStatus(const RegisterImage& image, const CKavelo& model) {
    const SdiInput in1 = DecodeInput(image, 1);
    const SdiInput in2 = DecodeInput(image, 2);
    const bool sink = ReadField(image, kSink) != 0;
    const bool hdmi = ReadField(image, kHdmi) != 0;
    const bool crop = ReadField(image, kCrop) != 0;
    const bool eight = ReadField(image, kEightChannels) != 0;

    KaveloStatus s;
    // These three go by locked, not valid: a locked SD signal still counts as present here, while
    // the input's format label says "No Video".
    s.inputColorSpace = {Text(kColorTexts, ReadField(image, kInputColor)), in1.locked,
                         model.GetInputColor() == CKavelo::kInputVideoColorAuto};
    s.inputBitDepth = {Text(kDepthTexts, ReadField(image, kInputDepth)), in1.locked,
                       model.GetInputBitDepth() == CKavelo::kInputVideoBitDepthAuto};
    s.inputVideoFormat = {Text(kScanTexts, ReadField(image, kInputScan)), in1.locked,
                          model.GetInputVideoFormat() == CKavelo::kInputVideoFormatAuto};

    s.hdmiOutputBitDepth = {Text(kDepthTexts, ReadField(image, kHdmiDepth)), sink,
                            model.GetOutputBitDepth() == CKavelo::kOutputVideoBitDepthAuto};
    // The range is taken from the model, so it shows the setting rather than a value read back
    // from the status registers.
    s.hdmiOutputRange = {Text(kRangeTexts, unsigned(model.GetOutputRGBRange()))};
    s.hdmiOutputProtocol = {Text(kProtocolTexts, hdmi), sink,
                            model.GetOutputVideoMode() == CKavelo::kOutputModeAuto};
    s.hdmiOutput2kCenterCut = {OnOffText(crop)};

    s.sdiOutputRange = {Text(kRangeTexts, unsigned(model.GetSDIOutputRGBRange()))};
    s.sdiOutputPsFMode = {Text(kPsFTexts, unsigned(model.GetSDIOutPsFMode()))};
    s.sdiOutputPassThrough = {Text(kOffOnTexts, unsigned(model.GetSDIOutPassThrough()))};
    s.sdiOutput3GLevelB = {ReadField(image, kSdiLevelB) ? TrStatus("Level B") : TrStatus("Level A"),
                           sink, model.GetSDIOut3GLevelB() == CKavelo::kSDIOut3GAuto};

    s.outputAudioChannels = {eight ? QStringLiteral("8 Channels") : QStringLiteral("2 Channels"),
                             sink,
                             model.GetOutputAudioChannels() == CKavelo::kOutputAudioChannelsAuto};
    s.lutColorRange = {Text(kRangeTexts, unsigned(model.GetLutInputColorRange()), "???")};

    // Input 1 decides for both labels. With a good signal on input 2 alone, its label still reads
    // "(SDI1 Required)", although its format text further down is filled normally.
    if (!in1.valid) {
        s.imageSdiIn1Enabled = {QStringLiteral("Invalid Signal"), false, true};
        s.imageSdiIn2Enabled = {QStringLiteral("(SDI1 Required)"), false, true};
    } else {
        const int source = model.GetInputVideoSource();
        s.imageSdiIn1Enabled = {SdiInputStatusKavelo(1, source, in1.valid, in1.text, in1.text)};
        // Input 2 is compared with input 1's text. With the source set to both inputs and
        // differing formats, this label becomes "Select HD-DL (Mismatch)" while input 1's carries
        // no mismatch note.
        s.imageSdiIn2Enabled = {SdiInputStatusKavelo(2, source, in2.valid, in1.text, in2.text)};
    }
    s.imageSdiIn1Format = {in1.text, in1.valid, true};
    s.imageSdiIn2Format = {in2.text, in2.valid, true};
    s.ledIcon = LampPicture(LampRow::Vog4kFamily, int(ReadField(image, kLamp)), false);
    s.imageConnect = {sink ? QStringLiteral("Connected") : QStringLiteral("Disconnected"), sink,
                      true};
    // The overlay entries copied from the HDMI ones need those filled first, so these assignments
    // must stay below them.
    s.imageHdmiProtocol = s.hdmiOutputProtocol;
    // The text depends on input 1 and the flag on the display: a connected display without a valid
    // input gives "No Video" with the flag set.
    s.imageHdmiOutFormat = {
        in1.valid ? GetVideoOutFormatVog4kDerivatives(image, kHdmiFormatRegister, kRateRegister)
                  : QStringLiteral("No Video"),
        sink, true};
    s.imageHdmiBitDepth = s.hdmiOutputBitDepth;
    s.imageHdmiOutColorSpace = {QStringLiteral("444 RGB"), sink, true};
    s.imageHdmiOutColorRange = s.hdmiOutputRange;
    s.imageHdmi2kCrop = QStringLiteral("Crop:%1").arg(OnOffText(crop));
    s.imageHdmiOutAudioCh = {HdmiAudioCaption(hdmi, eight, model.GetInputAudioSDISource(),
                                              model.GetInputAudioChannelSource())};
    // Here input 1 decides both text and flag, whether or not an HDMI display is connected. The
    // scan register passed is the input's, so a PsF name appears when the input is reported as
    // PsF.
    s.imageSdiOutFormat = {
        in1.valid ? GetKaveloSDIOutFormat(image, kSdiFormatRegister, kRateRegister, kScanRegister)
                  : QStringLiteral("No Video"),
        in1.valid, true};
    s.remote = ReadField(image, kRemote) != 0;
    return s;
}
