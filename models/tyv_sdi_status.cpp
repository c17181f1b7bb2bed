// TYV-SDI status display: register layout and the code-to-text tables of its labels.
#include "tyv_sdi_status.h"

#include "roi_status.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2    FPGA version, major and minor
//   20      - - - - -  genlock[2]  -             the genlock source in force
//   46      present  standard[3]  rate[4]        reference input
//   47      connected  standard[3]  rate[4]      SDI input
//   57      - -  lock[2]  - - - -                genlock state
//   63      tooHigh  - - - - - - -               the input exceeds the maximum rate
//   69      progressive  - - - - - - -           the 2048x1556 input is progressive
constexpr unsigned char kReference = 46;
constexpr BitField kInputConnected{47, 7, 1};
constexpr BitField kInputStandard{47, 4, 3};
constexpr BitField kInputRate{47, 0, 4};
constexpr BitField kLockState{57, 4, 2};
constexpr BitField kClockTooHigh{63, 7, 1};
constexpr BitField kFilmProgressive{69, 7, 1};

// Input standards: raster and scan letter; the film raster's scan is in register 69.
struct InputStandard {
    const char* raster;
    const char* scan;
};
constexpr unsigned kFilmStandard = 5;
const InputStandard kInputStandards[] = {{"1920x1080", "i"}, {"1280x720", "p"},  {"525", "i"},
                                         {"625", "i"},       {"1920x1080", "p"}, {"2048x1556", "i"},
                                         {"2048x1080", "p"}, {"2048x1080", "i"}};
// Rate codes 9 to 15 are past the table.
const char* const kInputRates[] = {"??", "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
constexpr const char* kInvalidRate = "Invalid FPS";
constexpr unsigned kRate24 = 6;
constexpr unsigned kRate2398 = 7;

const char* const kAngles[] = {"0", "90", "180", "270"};

// Label colours: blue or dark red by ok while active, black otherwise.
StatusText Colour(const QString& text, bool ok, bool active) {
    return {text, ok, active};
}
StatusText DarkRed(const QString& text) {
    return {text, false, true};
}
// Dark red where the processing limit turns a setting off that is on, else black.
StatusText OffUnderLimit(const QString& text, bool on) {
    return {text, !on, on};
}
QString OnOff(bool on) {
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

} // namespace

QString TyvSdiInputProtocolString(const RegisterImage& image) {
    const unsigned standard = ReadField(image, kInputStandard);
    const InputStandard& entry = kInputStandards[standard];
    QString scan = QLatin1String(entry.scan);
    if (standard == kFilmStandard && ReadField(image, kFilmProgressive) != 0)
        scan = QStringLiteral("p");
    const unsigned rate = ReadField(image, kInputRate);
    if (scan == QLatin1String("i") && (rate == kRate24 || rate == kRate2398))
        scan = QStringLiteral("PsF");
    return QStringLiteral("%1%2\n%3")
        .arg(QLatin1String(entry.raster), scan,
             QLatin1String(CodeEntry(kInputRates, rate, kInvalidRate)));
}

QString TyvSdiRefInFormat(const RegisterImage& image, bool present) {
    return RoiRefFormatAt(image, kReference, present);
}

bool TyvSdiInputConnected(const RegisterImage& image) {
    return ReadField(image, kInputConnected) != 0;
}

TyvSdiStatus DecodeTyvSdiStatus(const RegisterImage& image, const TyvSdiOrientation& o) {
    TyvSdiStatus s;
    s.inputConnected = TyvSdiInputConnected(image);
    s.exceedsMaxRate = ReadField(image, kClockTooHigh) != 0;
    s.inputText = TyvSdiInputProtocolString(image);
    const QString inText = !s.inputConnected  ? QStringLiteral("Disconnected")
                           : s.exceedsMaxRate ? QStringLiteral("Exceeds max rate")
                                              : s.inputText;
    s.imageInEnabled = Colour(inText, s.inputConnected && !s.exceedsMaxRate, true);
    s.imageInRoi =
        Colour(s.inputConnected ? QString() : QStringLiteral("Sel: 0x0"), s.inputConnected, true);

    s.processingLimit = DarkRed(o.procLimit ? QStringLiteral("Processing Limit") : QString());
    s.processingLimit2 = DarkRed(o.procLimit ? QStringLiteral("Exceeded") : QString());
    const QString degree = QString(QChar(0x00B0));
    if (o.procLimit) {
        s.rotation = OffUnderLimit(QStringLiteral("0") + degree, o.rotation != 0);
        s.frameDelayBox = OffUnderLimit(OnOff(false), o.frameDelayChecked);
        s.hFlipBox = OffUnderLimit(OnOff(false), o.hFlip);
        s.vFlipBox = OffUnderLimit(OnOff(false), o.vFlip);
        s.imageFrameDelay = OffUnderLimit(QStringLiteral("Frame Delay Off"), o.frameDelayChecked);
    } else {
        const unsigned angle = o.rotation < 0 ? 0u : unsigned(o.rotation);
        s.rotation = {QLatin1String(CodeEntry(kAngles, angle, kAngles[0])) + degree, true, false};
        s.frameDelayBox = {OnOff(o.frameDelay), true, false};
        s.hFlipBox = {OnOff(o.hFlip), true, false};
        s.vFlipBox = {OnOff(o.vFlip), true, false};
        s.imageFrameDelay = {TrStatus(o.frameDelay ? "Frame Delay On" : "Frame Delay Off"), true,
                             false};
    }

    const bool present = RoiRefPresentAt(image, kReference);
    s.imageGenlockFormat = Colour(TyvSdiRefInFormat(image, present), present, true);
    const RoiGenlockTexts genlock =
        RoiGenlockStatus(RoiGenlockSelect(image), ReadField(image, kLockState), RoiLockInput::kSdi);
    s.outGenlockStatus = genlock.menu;
    s.imageSdiOutGenLock = genlock.picture;
    s.fpgaVersion = RoiFpgaVersion(image);
    return s;
}
