// QUENNA status display: register layout and the code-to-text tables of its labels.
#include "quenna_status.h"

#include "quenna.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2  FPGA version, major and minor
//   10    present[2]  kind[2]  code[4]     present 3: a signal is recognised; kind 0 HD, 1 SD,
//                                          2 1080p 50/60, 3 none
//   11    - - - -  standard[3]  frac       standard 2: 525 lines; frac: the 1000/1001 rate
//   12    comp rgb ped - -  focus grat sw  sw: software control; else the switches' settings
//   14    - - - - -  down[3]               down-convert mode in effect
//   15    aspect[3]  psf - - - -           aspect-convert mode in effect, PsF output
//   17    2k  kind[3]  rate[4]             output format
//   19    lamp[2] - - - - - -              0 off, 1 green, 2 red, 3 amber
//   22    grat - - - - - - -               graticule in effect under software control
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
// The three numbers are register, lowest bit and width: {10, 6, 2} takes bits 7 and 6 of register
// 10.
constexpr BitField kInputPresent{10, 6, 2};
constexpr BitField kInputKind{10, 4, 2};
constexpr BitField kInputCode{10, 0, 4};
constexpr BitField kSdStandard{11, 1, 3};
constexpr BitField kFractional{11, 0, 1};
constexpr BitField kSoftwareControl{12, 0, 1};
constexpr BitField kLocalGraticule{12, 1, 1};
constexpr BitField kLocalFocus{12, 2, 1};
constexpr BitField kLocalPedestal{12, 5, 1};
constexpr BitField kLocalRgb{12, 6, 1};
constexpr BitField kLocalComponent{12, 7, 1};
constexpr BitField kDownconvertInEffect{14, 0, 3};
constexpr BitField kAspectInEffect{15, 5, 3};
constexpr BitField kOutputPsf{15, 4, 1};
constexpr BitField kOutput2K{17, 7, 1};
constexpr BitField kOutputKind{17, 4, 3};
constexpr BitField kOutputRate{17, 0, 4};
constexpr BitField kLamp{19, 6, 2};
constexpr BitField kGraticuleInEffect{22, 7, 1};

// Both bits must be set: 1 and 2 read as no video, just like 0.
constexpr unsigned kPresent = 3;
constexpr unsigned kKindHd = 0;
constexpr unsigned kKindSd = 1;
constexpr unsigned kKind1080p = 2;
constexpr unsigned kStandard525 = 2;

// A value the refresh did not read or compute: the down-convert code without an HD input (or
// video), the colour-space selection of a composite output. It matches no code of a table.
constexpr int kNone = -1;

// The macro only marks a text for the translation catalogue; the lookup happens when TrStatus gets
// it. DecodeQuennaStatus recognises missing video by this text.
const char* const kNoVideo = QT_TRANSLATE_NOOP("MainWindow", "No Video");
const char* const kNotApplicable = QT_TRANSLATE_NOOP("MainWindow", "-------");
const char* const kUnknownCode = QT_TRANSLATE_NOOP("MainWindow", "???");

// The HD input formats by code: whole rate, 1000/1001 rate.
struct HdFormat {
    const char* whole;
    const char* fractional;
};
// Indexed directly by the 4-bit input code, so it needs its 16 entries: code 15 is the "No Video"
// pair at the end. Dropping or moving an entry shifts the codes after it and can put code 15 past
// the end.
const HdFormat kHdFormats[] = {
    {"1080i30", "1080i29.97"}, {"1080i25", "1080i25"},    {"1080i30", "1080i29.97"},
    {"1080i25", "1080i25"},    {"1080p30", "1080p29.97"}, {"1080p25", "1080p25"},
    {"1080p24", "1080p23.98"}, {"720p60", "720p59.94"},   {"1080psf24", "1080psf23.98"},
    {"720p50", "720p50"},      {"720p30", "720p30"},      {"720p25", "720p25"},
    {"720p24", "720p24"},      {"1080p60", "1080p59.94"}, {"1080p50", "1080p50"},
    {kNoVideo, kNoVideo},
};
// These two are positions in kHdFormats as well as register codes, and must move with the entries
// there.
constexpr unsigned kCode1080p60 = 13;
constexpr unsigned kCode1080p50 = 14;

// Indexed by the rate code: 4 gives "29.97". Entry 0 doubles as the fallback for codes 9 to 15,
// which the 4-bit field can still deliver.
const char* const kRateSuffixes[] = {"?", "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};

const char* const kDownconvertTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Letterbox"), QT_TRANSLATE_NOOP("MainWindow", "Crop"),
    QT_TRANSLATE_NOOP("MainWindow", "Anamorphic"), QT_TRANSLATE_NOOP("MainWindow", "14x9")};
const char* const kAspectTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Letterbox"), QT_TRANSLATE_NOOP("MainWindow", "H Crop"),
    QT_TRANSLATE_NOOP("MainWindow", "Pillarbox"), QT_TRANSLATE_NOOP("MainWindow", "V Crop"),
    QT_TRANSLATE_NOOP("MainWindow", "14x9"),      QT_TRANSLATE_NOOP("MainWindow", "Off")};
const char* const kOffOnTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "Off"),
                                   QT_TRANSLATE_NOOP("MainWindow", "On")};
const char* const kFormatTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "Composite"),
                                    QT_TRANSLATE_NOOP("MainWindow", "Component")};
// In the order of CQuenna::AnalogOutColorSpace, which is what GetAnalogOutColorSpace returns.
const char* const kColorSpaceTexts[] = {QT_TRANSLATE_NOOP("MainWindow", "RGB"),
                                        QT_TRANSLATE_NOOP("MainWindow", "YPbPr (SMPTE)"),
                                        QT_TRANSLATE_NOOP("MainWindow", "YPbPr (Betacam)")};

// The analog connectors by format and colour-space selection: the three names and the group.
struct AnalogOutputs {
    const char* out1;
    const char* out2;
    const char* out3;
    const char* group;
};
const AnalogOutputs kCompositeOutputs{"Composite", "Y", "C", "S-Video"};
// Same order as kColorSpaceTexts. DecodeQuennaStatus compares the group with "Betacam" literally,
// so that text must stay the same in both places.
const AnalogOutputs kComponentOutputs[] = {
    {"G", "B", "R", "RGB"}, {"Y", "Pb", "Pr", "SMPTE"}, {"Y", "Pb", "Pr", "Betacam"}};
const AnalogOutputs kUnknownOutputs{"???", "???", "???", "???"};

// Four entries for a 2-bit field, so the lamp code indexes it without a range check.
const char* const kLampIcons[] = {kLedOffIcon, kLedGreenIcon, kLedRedIcon, kLedAmberIcon};

// The translated text of a code, "???" for a code outside the table (kNone included).
template <std::size_t N>
QString CodeText(const char* const (&texts)[N], int code) {
    // The sign is tested before the conversion to unsigned, where kNone would turn into a huge
    // index.
    return TrStatus(code < 0 ? kUnknownCode : CodeEntry(texts, unsigned(code), kUnknownCode));
}

} // namespace

// Works in two steps: the presence bits decide whether there is a signal, then the kind selects
// how the code is read. A 1080p 50/60 input returns a format with both flags false, so callers
// can't take two false flags as no video.
QString GetSdiInFormatQuenna(const RegisterImage& image, bool& hdInput, bool& sdInput) {
    hdInput = false;
    sdInput = false;
    if (ReadField(image, kInputPresent) != kPresent)
        return TrStatus(kNoVideo);
    const unsigned kind = ReadField(image, kInputKind);
    const unsigned code = ReadField(image, kInputCode);
    const bool fractional = ReadField(image, kFractional) == 1;
    switch (kind) {
    case kKindHd: {
        // Set before the code is looked up, so code 15 returns "No Video" with hdInput true.
        hdInput = true;
        const HdFormat& f = kHdFormats[code];
        return TrStatus(fractional ? f.fractional : f.whole);
    }
    case kKindSd:
        sdInput = true;
        // SD ignores the input code and the fractional flag. A standard other than 2 reads as 625
        // lines.
        return TrStatus(ReadField(image, kSdStandard) == kStandard525 ? "525i29.97" : "625i25");
    case kKind1080p:
        // Of this kind only codes 13 and 14 count; with the fractional flag, 13 gives
        // "1080p59.94". Other codes are treated as no video, even where kHdFormats has a text for
        // them.
        if (code == kCode1080p60 || code == kCode1080p50)
            return TrStatus(fractional ? kHdFormats[code].fractional : kHdFormats[code].whole);
        return TrStatus(kNoVideo);
    default:
        return TrStatus(kNoVideo);
    }
}

QString GetOutputFormatQuenna(const RegisterImage& image, bool& is525) {
    return GetVidFormatStringQuenna(static_cast<unsigned char>(ReadField(image, kOutputKind)),
                                    static_cast<unsigned char>(ReadField(image, kOutputRate)),
                                    ReadField(image, kOutputPsf) == 1,
                                    ReadField(image, kOutput2K) == 1, is525);
}

// Joins a base chosen by kind with a suffix chosen by rate: kind 0, rate 4 without psf gives
// "1080i29.97". psf matters for kind 0 alone and twoK for kind 4 alone. An unknown kind or rate
// puts "?" in its half and leaves the other half readable.
QString GetVidFormatStringQuenna(unsigned char kind, unsigned char rate, bool psf, bool twoK,
                                 bool& is525) {
    is525 = false;
    QString base;
    switch (kind) {
    case 0:
        base = psf ? "1080psf" : "1080i";
        break;
    case 1:
        base = "720p";
        break;
    case 2:
        base = "525i";
        is525 = true;
        break;
    case 3:
        base = "625i";
        break;
    case 4:
        base = twoK ? "2Kx1080p" : "1080p";
        break;
    default:
        base = "?";
        break;
    }
    return base + CodeEntry(kRateSuffixes, rate, kRateSuffixes[0]);
}

// Reads the model's settings and no register, so the connector names follow the stored settings
// under local control too.
void GetCurrentAnalogOutputStatusQuenna(const CQuenna& model, bool& isComposite, QString& out1,
                                        QString& out2, QString& out3, QString& group) {
    isComposite = false;
    // Stays in force if the format matches neither case, so the four texts are set on every path.
    const AnalogOutputs* outputs = &kUnknownOutputs;
    switch (model.GetAnalogOutFormat()) {
    case CQuenna::kAnalogComposite:
        isComposite = true;
        outputs = &kCompositeOutputs;
        break;
    case CQuenna::kAnalogComponent:
        // Taking the address is sound because the entries and the fallback are namespace constants
        // that outlive the call.
        outputs = &CodeEntry(kComponentOutputs, model.GetAnalogOutColorSpace(), kUnknownOutputs);
        break;
    }
    out1 = outputs->out1;
    out2 = outputs->out2;
    out3 = outputs->out3;
    group = outputs->group;
}

QuennaAnalogGrouping AnalogOutGroupingQuenna(bool isComposite, bool videoPresent) {
    QuennaAnalogGrouping g;
    g.captions = videoPresent;
    g.lowerTick = videoPresent;
    if (videoPresent && !isComposite) {
        g.allThree = true;
        g.formatAt = QPoint(617, 140);
        g.colorSpaceAt = QPoint(617, 156);
    } else {
        // Without video this branch also runs: the brackets and captions are off, and the
        // positions are merely the composite ones, 23 pixels below the component ones.
        g.lowerTwo = videoPresent;
        g.composite = videoPresent;
        g.formatAt = QPoint(617, 163);
        g.colorSpaceAt = QPoint(617, 179);
    }
    return g;
}

// The order matters: the input format decides whether there is video, the output format then sets
// is525, and the down-convert code and focus must be known before the graticule. The pedestal
// needs is525, isComposite and the colour-space selection.
QuennaStatus DecodeQuennaStatus(const RegisterImage& image, const CQuenna& model) {
    QuennaStatus s;
    bool hdInput = false;
    bool sdInput = false;
    const QString input = GetSdiInFormatQuenna(image, hdInput, sdInput);
    // Both sides are translated, so the comparison holds in whatever language is loaded. It also
    // catches the codes that GetSdiInFormatQuenna turns into "No Video" although a signal is
    // present.
    const bool video = input != TrStatus(kNoVideo);
    bool is525 = false;
    // Without video the output registers are not decoded and is525 stays false, which later hides
    // the pedestal.
    const QString output = video ? GetOutputFormatQuenna(image, is525) : TrStatus(kNoVideo);
    const bool software = ReadField(image, kSoftwareControl) == 1;
    s.softwareControl = software;
    const auto tab = [video](const QString& text) { return StatusText{text, video, false}; };

    // Stays kNone for SD and 1080p 50/60 inputs, and that keeps the graticule from showing as
    // applicable.
    int downconvert = kNone;
    if (hdInput || !video) {
        downconvert = int(ReadField(image, kDownconvertInEffect));
        s.downconvert.text = CodeText(kDownconvertTexts, downconvert);
    } else {
        s.downconvert.text = TrStatus(kNotApplicable);
    }
    s.downconvert.ok = video;
    // Taken from the setting, while the text names the mode the register reports: with automatic
    // AFD chosen the label can still read "Crop".
    s.downconvert.automatic = model.GetDownconvertMode() == CQuenna::kDownconvertAutoAfd;

    // Mirrors the down-conversion: it applies to SD inputs, so an HD or 1080p 50/60 input shows
    // dashes. Without video the register's code is still shown.
    s.aspectConvert =
        tab(sdInput || !video ? CodeText(kAspectTexts, int(ReadField(image, kAspectInEffect)))
                              : TrStatus(kNotApplicable));

    const int focus = software ? int(model.GetFocus()) : int(ReadField(image, kLocalFocus));
    s.focus = tab(CodeText(kOffOnTexts, focus));

    // The graticule draws on a letterboxed or anamorphic picture without the focus aid.
    const bool graticuleShown = focus == 0 && (downconvert == CQuenna::kDownconvertLetterbox ||
                                               downconvert == CQuenna::kDownconvertAnamorphic);
    // The state comes from register 22 under software control and from register 12 under local
    // control. It reaches the label only if graticuleShown holds: with Crop in effect or focus on,
    // the label shows dashes.
    const int graticule = int(ReadField(image, software ? kGraticuleInEffect : kLocalGraticule));
    s.graticule = tab(graticuleShown ? CodeText(kOffOnTexts, graticule) : TrStatus(kNotApplicable));

    bool isComposite = false;
    QString out1;
    QString out2;
    QString out3;
    QString group;
    GetCurrentAnalogOutputStatusQuenna(model, isComposite, out1, out2, out3, group);

    // Unlike isComposite, which comes from the model, this follows the switches under local
    // control.
    const int format =
        software ? int(model.GetAnalogOutFormat()) : int(ReadField(image, kLocalComponent));
    s.analogFormat = tab(CodeText(kFormatTexts, format));

    // Under software control the selection is the model's (1 SMPTE); under local control the
    // switch's RGB flag (1 RGB).
    int selection = kNone;
    if (isComposite) {
        s.colorSpace = tab(TrStatus(kNotApplicable));
    } else if (software) {
        selection = model.GetAnalogOutColorSpace();
        s.colorSpace = tab(CodeText(kColorSpaceTexts, selection));
    } else {
        selection = int(ReadField(image, kLocalRgb));
        s.colorSpace = tab(TrStatus(selection == 1 ? "RGB" : "YPbPr"));
    }

    int pedestal = model.GetAnalogOutPedestal();
    if (!software && (ReadField(image, kLocalComponent) == 1 || selection == 1))
        pedestal = int(ReadField(image, kLocalPedestal));
    // Selection 1 means SMPTE under software control and RGB under local control, and both hide
    // the pedestal. For a 525-line component output under software control, Betacam (2) shows On
    // or Off and SMPTE (1) shows dashes. A composite output leaves selection at kNone, and
    // isComposite admits it.
    const bool pedestalShown = is525 && (isComposite || selection != 1);
    s.pedestal = tab(pedestalShown ? CodeText(kOffOnTexts, pedestal) : TrStatus(kNotApplicable));

    const auto picture = [video](const QString& text) { return StatusText{text, video, true}; };
    s.imageSdiIn1Format = picture(input);
    s.imageSdiOutFormat = picture(output);
    s.imageHdSdiOutFormat = picture(input); // the loop output carries the input
    s.imageYGOutput = picture(out1);
    s.imagePbBOutput = picture(out2);
    s.imagePrROutput = picture(out3);
    s.imageAnalogOutFormat = picture(output);
    s.imageAnalogOutCmpstFormat = picture(output);
    // Betacam levels exist on 525-line outputs only.
    if (group == "Betacam" && !is525)
        group = "SMPTE";
    // Without video is525 is false, so a Betacam group arrives here as "SMPTE".
    s.imageAnalogOutColorSpace = picture(group);
    s.grouping = AnalogOutGroupingQuenna(isComposite, video);

    s.ledIcon = QLatin1String(kLampIcons[ReadField(image, kLamp)]);
    // Registers 1 and 2 holding 2 and 5 give "2.5"; the minor number is not padded.
    s.fpgaVersion =
        QString("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return s;
}
