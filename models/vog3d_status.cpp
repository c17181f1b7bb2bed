// VOG-3D status display: register layout, format names, pictures and the output icon layout.
#include "vog3d_status.h"

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2    FPGA version, major and minor
//   6 / 8   lock[2]  standard[2]  format[4]    input 1 / input 2; lock 3: locked;
//                                              standard 0 HD, 1 SD, 2 3G level A, 3 none
//   7 / 9   - -  flip[2]  sd[3]  fractional    sd 2: 525 lines, else 625; fractional: / 1.001
//   10      ok  - - - - - - -                  the output is good
//   11      - - - - - -  control  progressive  control: the converter accepts control
//   12      3d[1:0]  protocol[2]  space[2]  inUse[2]
//   13      lamp[2]  audio[2]  range[2]  3d[3:2]
struct InputRegisters {
    // Both inputs are described with the same members, so one decoding path serves either one by
    // picking kInput1 or kInput2.
    BitField lock;
    BitField standard;
    BitField format;
    BitField fractional;
    BitField sdSystem;
    BitField flip;
};
// The values follow the member order of InputRegisters, so reordering the members means reordering
// these rows. Each field is register, lowest bit, width: {7, 1, 3} is sdSystem in bits 3..1 of
// register 7.
constexpr InputRegisters kInput1{{6, 6, 2}, {6, 4, 2}, {6, 0, 4}, {7, 0, 1}, {7, 1, 3}, {7, 4, 2}};
constexpr InputRegisters kInput2{{8, 6, 2}, {8, 4, 2}, {8, 0, 4}, {9, 0, 1}, {9, 1, 3}, {9, 4, 2}};
constexpr BitField kFpgaMajor{1, 0, 8};
constexpr BitField kFpgaMinor{2, 0, 8};
constexpr BitField kOutputOk{10, 7, 1};
constexpr BitField kControlAllowed{11, 1, 1};
constexpr BitField kProgressiveOut{11, 0, 1};
constexpr BitField kInputInUse{12, 0, 2};
constexpr BitField kOutputColor{12, 2, 2};
constexpr BitField kOutputProtocol{12, 4, 2};
constexpr BitField kFormat3dLow{12, 6, 2};
// The fourth number puts these two bits at bit 2 of the value read, so the result can be ORed with
// kFormat3dLow without a further shift.
constexpr BitField kFormat3dHigh{13, 0, 2, 2};
constexpr BitField kOutputRange{13, 2, 2};
constexpr BitField kHdmiAudio{13, 4, 2};
constexpr BitField kLamp{13, 6, 2};

constexpr unsigned kLocked = 3;
constexpr unsigned kStandardHD = 0;
constexpr unsigned kStandardSD = 1;
constexpr unsigned kStandard3GA = 2;
constexpr unsigned kSd525 = 2;
constexpr unsigned kInUseSdi1 = 1;
constexpr unsigned kInUseSdi2 = 2;
constexpr unsigned kInUse3d = 3;
constexpr unsigned kColorYCbCr10 = 3;
constexpr unsigned kProtocolDVI = 2;
constexpr unsigned kRangeFull = 2;
constexpr unsigned kAudio8Channel = 2;

// HD format codes: the name at a fractional and at a whole rate; codes 2, 3 and 8 have
// other names when a progressive output asks for them. 3G level A shares codes 13 and 14.
struct HdFormatRow {
    const char* fractional;
    const char* whole;
    // Null means the code has no separate progressive name. The lookup tests only
    // progressiveWhole, so a row must set both progressive names or neither.
    const char* progressiveFractional = nullptr;
    const char* progressiveWhole = nullptr;
};
// Indexed directly by the 4-bit format code, so the table needs all 16 rows in code order.
// QT_TRANSLATE_NOOP only marks the strings for extraction; the chosen name is translated when it
// is looked up.
const HdFormatRow kHdFormats[16] = {
    {QT_TRANSLATE_NOOP("MainWindow", "1080i29.97"), QT_TRANSLATE_NOOP("MainWindow", "1080i30")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080i25"), QT_TRANSLATE_NOOP("MainWindow", "1080i25")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080i29.97"), QT_TRANSLATE_NOOP("MainWindow", "1080i30"),
     QT_TRANSLATE_NOOP("MainWindow", "1080p29.97"), QT_TRANSLATE_NOOP("MainWindow", "1080p30")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080i25"), QT_TRANSLATE_NOOP("MainWindow", "1080i25"),
     QT_TRANSLATE_NOOP("MainWindow", "1080p25"), QT_TRANSLATE_NOOP("MainWindow", "1080p25")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p29.97"), QT_TRANSLATE_NOOP("MainWindow", "1080p30")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p25"), QT_TRANSLATE_NOOP("MainWindow", "1080p25")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p23.98"), QT_TRANSLATE_NOOP("MainWindow", "1080p24")},
    {QT_TRANSLATE_NOOP("MainWindow", "720p59.94"), QT_TRANSLATE_NOOP("MainWindow", "720p60")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080sf23.98"), QT_TRANSLATE_NOOP("MainWindow", "1080sf24"),
     QT_TRANSLATE_NOOP("MainWindow", "1080p23.98"), QT_TRANSLATE_NOOP("MainWindow", "1080p24")},
    {QT_TRANSLATE_NOOP("MainWindow", "720p50"), QT_TRANSLATE_NOOP("MainWindow", "720p50")},
    {QT_TRANSLATE_NOOP("MainWindow", "720p30"), QT_TRANSLATE_NOOP("MainWindow", "720p30")},
    {QT_TRANSLATE_NOOP("MainWindow", "720p25"), QT_TRANSLATE_NOOP("MainWindow", "720p25")},
    {QT_TRANSLATE_NOOP("MainWindow", "720p24"), QT_TRANSLATE_NOOP("MainWindow", "720p24")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p59.94a"), QT_TRANSLATE_NOOP("MainWindow", "1080p60a")},
    {QT_TRANSLATE_NOOP("MainWindow", "1080p50a"), QT_TRANSLATE_NOOP("MainWindow", "1080p50a")},
    {QT_TRANSLATE_NOOP("MainWindow", "No Video"), QT_TRANSLATE_NOOP("MainWindow", "No Video")},
};
constexpr unsigned k3gaFormats[] = {13, 14};

// Flip: the part of the picture name, the Video tab name and the picture caption.
struct FlipRow {
    const char* iconPart;
    const char* status;
    const char* picture;
};
const FlipRow kFlips[] = {
    {"", QT_TRANSLATE_NOOP("MainWindow", "None"), QT_TRANSLATE_NOOP("MainWindow", "No Flip")},
    {"FlipHorizontal", QT_TRANSLATE_NOOP("MainWindow", "Horizontal"),
     QT_TRANSLATE_NOOP("MainWindow", "Flip Horiz")},
    {"FlipVertical", QT_TRANSLATE_NOOP("MainWindow", "Vertical"),
     QT_TRANSLATE_NOOP("MainWindow", "Flip Vert")},
    {"FlipHorzVert", QT_TRANSLATE_NOOP("MainWindow", "Horiz/Vert"),
     QT_TRANSLATE_NOOP("MainWindow", "Flip H/V")},
};
// A flip outside 0 to 3 falls back to the row for no flip. Flips read from the registers are two
// bits wide and cannot get there; the check covers values that other callers pass.
const FlipRow& FlipOf(int flip) {
    return kFlips[flip >= 0 && flip < 4 ? flip : 0];
}

// 3D format: the Video tab name, and the HDMI and SDI captions (the SDI output shows a frame
// packed picture side by side). Formats 5 to 15 read as side by side.
struct Format3dRow {
    const char* name;
    const char* hdmiCaption;
    const char* sdiCaption;
};
// Serves as rows 0 and 1 of the table below and as the fallback for codes beyond it, so these
// cases cannot drift apart.
const Format3dRow kSideBySide{"Side by Side", "-SS", "-SS"};
const Format3dRow kFormats3d[] = {
    kSideBySide,
    kSideBySide,
    {"Top Bottom", "-TB", "-TB"},
    {"Frame Packed", "-FP", "-SS"},
    {"Anaglyph", "-Ana", "-Ana"},
};
const Format3dRow& Format3dOf(unsigned format) {
    return format < 5 ? kFormats3d[format] : kSideBySide;
}

// Indexed by the two-bit input code from register 12, hence four entries.
const char* const kInUseTexts[] = {"SDI 1", "SDI 1", "SDI 2", "3D SDI 1+2"};
const char* const kOutputColorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "RGB 8Bit"), QT_TRANSLATE_NOOP("MainWindow", "RGB 8Bit"),
    QT_TRANSLATE_NOOP("MainWindow", "RGB 10Bit"), QT_TRANSLATE_NOOP("MainWindow", "YCbCr 10Bit")};

// Analog pair setting: status text and the channels beside L and R; other values read as 0.
struct AnalogPairRow {
    const char* pair;
    const char* left;
    const char* right;
};
const AnalogPairRow kAnalogPairs[] = {
    {"Channel 1+2", "Channel 1", "Channel 2"},
    {"Channel 3+4", "Channel 3", "Channel 4"},
    {"Channel 5+6", "Channel 5", "Channel 6"},
    {"Channel 7+8", "Channel 7", "Channel 8"},
};

const char* const kLampIcons[] = {kLedOffIcon, kLedGreenIcon, kLedRedIcon, kLedAmberIcon};

// Whole pixels of a positive distance: rounded half up.
int Pixels(double distance) {
    // The cast truncates toward zero, so the half added here rounds properly only from zero up:
    // 2.6 gives 3, but -2.6 would give -2. Callers therefore pass a magnitude and apply the sign
    // themselves.
    return static_cast<int>(distance + 0.5);
}

// One output's pictures: a single eye, or both for a 3D output.
Vog3dOutputPicture OutputPicture(const QRect& reference, unsigned inUse, unsigned format3d,
                                 bool hdmi, const QString (&eyeIcons)[2]) {
    // Only texts, pictures and rectangles are filled in here. The ok and automatic flags of the
    // captions depend on the model and the output state, and DecodeVog3dStatus adds them
    // afterwards.
    Vog3dOutputPicture out;
    if (inUse == kInUseSdi1 || inUse == kInUseSdi2) {
        const bool right = inUse == kInUseSdi2;
        out.select.text = hdmi ? (right ? QStringLiteral("Right") : QStringLiteral("Left"))
                               : (right ? QStringLiteral("SDI Right") : QStringLiteral("SDI Left"));
        out.icon = eyeIcons[right ? 1 : 0];
        // With is3d false the layout argument is ignored: the first rectangle is the reference
        // itself and the second is empty.
        const Vog3dIconRects rects = Vog3dOutIconRects(reference, false, CVog3d::k3dModeSideBySide);
        out.geometry = rects.first;
        out.geometry2 = rects.second;
        return out;
    }
    const Format3dRow& row = Format3dOf(format3d);
    // Codes 5 to 15 may be passed on as they are: Vog3dOutIconRects lays out unknown values side
    // by side, which agrees with the row that Format3dOf returns for them.
    int layout = static_cast<int>(format3d);
    // Keeps the icon layout in step with the caption, since the frame packed row has "-SS" as its
    // SDI caption.
    if (!hdmi && format3d == CVog3d::k3dModeFramePacked)
        layout = CVog3d::k3dModeSideBySide;
    const Vog3dIconRects rects =
        Vog3dOutIconRects(reference, true, static_cast<CVog3d::Hdmi3dMode>(layout));
    out.geometry = rects.first;
    out.geometry2 = rects.second;
    out.icon2Visible = rects.secondVisible;
    // The order is fixed by the caller: element 0 is the left eye (input 1), element 1 the right
    // eye (input 2).
    out.icon = eyeIcons[0];
    out.icon2 = eyeIcons[1];
    out.select.text = hdmi ? QStringLiteral("3D") : QStringLiteral("SDI 3D");
    out.mode3d.text = QLatin1String(hdmi ? row.hdmiCaption : row.sdiCaption);
    out.mode3dVisible = true;
    return out;
}

} // namespace

// Checks the lock first, then the standard, and only then the format code. An unlocked input,
// standard 3, a 3G level A code other than 13 or 14, and HD code 15 all end in the same "No Video"
// text, which DecodeVog3dStatus compares against.
QString Vog3dSdiInFormat(const RegisterImage& image, int input, bool progressive) {
    const InputRegisters& in = input == 1 ? kInput1 : kInput2;
    // Both the caller and register 11 must ask for progressive names; input labels pass false and
    // so keep the interlaced or segmented name.
    const bool asProgressive = progressive && ReadField(image, kProgressiveOut) != 0;
    const bool fractional = ReadField(image, in.fractional) != 0;
    const QString noVideo = TrStatus("No Video");
    if (ReadField(image, in.lock) != kLocked)
        return noVideo;

    const unsigned format = ReadField(image, in.format);
    switch (ReadField(image, in.standard)) {
    case kStandardSD:
        // An SD name depends on the sdSystem field alone; the format code, the fractional bit and
        // the progressive request have no effect on it.
        return TrStatus(ReadField(image, in.sdSystem) == kSd525 ? "525i29.97" : "625i25");
    case kStandard3GA:
        if (format != k3gaFormats[0] && format != k3gaFormats[1])
            return noVideo;
        break;
    case kStandardHD:
        break;
    default:
        return noVideo;
    }
    // The format field is four bits wide, so the index stays within the 16 rows.
    const HdFormatRow& row = kHdFormats[format];
    // Code 2 with the fractional bit set gives "1080p29.97" here, but "1080i29.97" without the
    // progressive request. Code 0 has no progressive names and stays "1080i29.97" either way.
    if (asProgressive && row.progressiveWhole)
        return TrStatus(fractional ? row.progressiveFractional : row.progressiveWhole);
    return TrStatus(fractional ? row.fractional : row.whole);
}

// Builds a resource path that must match the picture file names, so its parts are not translated.
// A left eye flipped horizontally for anaglyph gives ":/media/images/ALeftFlipHorizontal.png"; an
// unflipped right eye without video gives ":/media/images/RightNone.png".
QString Vog3dFlipIcon(CVog3d::InputFlip flip, bool valid, bool left, bool anaglyph) {
    return QStringLiteral(":/media/images/%1%2%3%4.png")
        .arg(anaglyph ? QStringLiteral("A") : QString(),
             left ? QStringLiteral("Left") : QStringLiteral("Right"),
             QLatin1String(FlipOf(flip).iconPart), valid ? QString() : QStringLiteral("None"));
}

Vog3dFlipNames Vog3dFlipName(CVog3d::InputFlip flip) {
    const FlipRow& row = FlipOf(flip);
    return {TrStatus(row.status), TrStatus(row.picture)};
}

Vog3dIconRects Vog3dOutIconRects(const QRect& reference, bool is3d, CVog3d::Hdmi3dMode layout) {
    const int x = reference.x();
    const int y = reference.y();
    const int w = reference.width();
    const int h = reference.height();
    if (!is3d)
        return {reference, QRect(), false};
    switch (layout) {
    case CVog3d::k3dModeTopBottom: {
        // For a height of 91 each half is 46 rows: the first covers rows 0 to 45, the second rows
        // 45 to 90.
        const int half = h / 2 + 1; // the halves share one pixel row
        return {QRect(x, y, w, half), QRect(x, y + half - 1, w, half), true};
    }
    case CVog3d::k3dModeFramePacked:
        // Both frames keep the full reference size and are only shifted, in proportion to it. With
        // a 56 by 30 reference the first moves 3 left and 4 up, the second 4 right and 7 down.
        return {QRect(x - Pixels(w * 3.0 / 56.0), y - Pixels(h * 2.0 / 15.0), w, h),
                QRect(x + Pixels(w / 14.0), y + Pixels(h * 7.0 / 30.0), w, h), true};
    // Takes every other value, which includes automatic and anaglyph as well as side by side. A
    // width of 101 gives two halves of 51 columns, the second starting at column 50.
    default: {
        const int half = w / 2 + 1; // the halves share one pixel column
        return {QRect(x, y, half, h), QRect(x + half - 1, y, half, h), true};
    }
    }
}

// The registers say what the converter is doing now. The model supplies the analog audio pair and
// tells which settings are on automatic. Most labels are then built as text, ok flag and automatic
// flag.
Vog3dStatus DecodeVog3dStatus(const RegisterImage& image, const CVog3d& model,
                              const QRect& hdmiOutIconGeometry, const QRect& sdiOutIconGeometry) {
    const QString input1 = Vog3dSdiInFormat(image, 1, false);
    const QString input2 = Vog3dSdiInFormat(image, 2, false);
    // The output names differ from the input names only when the converter reports a progressive
    // output and the code has progressive names.
    const QString output1 = Vog3dSdiInFormat(image, 1, true);
    const QString output2 = Vog3dSdiInFormat(image, 2, true);
    const QString noVideo = TrStatus("No Video");
    // Validity is judged by comparing translated texts, so this text and the one used by
    // Vog3dSdiInFormat and the format table must remain identical. If one changed alone, an input
    // without video would count as valid.
    const bool valid1 = input1 != noVideo;
    const bool valid2 = input2 != noVideo;
    const bool outputOk = ReadField(image, kOutputOk) != 0;
    const unsigned inUse = ReadField(image, kInputInUse);
    // The cast needs no conversion table because the registers report flips in the same codes as
    // the setting.
    const auto flip1 = static_cast<CVog3d::InputFlip>(ReadField(image, kInput1.flip));
    const auto flip2 = static_cast<CVog3d::InputFlip>(ReadField(image, kInput2.flip));
    // Joins the split 3D code: low bits 00 in register 12 and high bits 01 in register 13, read as
    // 4, give 4, anaglyph.
    const unsigned format3d = ReadField(image, kFormat3dLow) | ReadField(image, kFormat3dHigh);
    const bool anaglyph = format3d == CVog3d::k3dModeAnaglyph;

    // These flags come from the settings because the registers report only the value in effect,
    // not whether it was picked automatically.
    const bool selectAuto = model.GetHdmiVideoSelect() == CVog3d::kVideoSelectAuto;
    const bool modeAuto = model.GetHdmi3dMode() == CVog3d::k3dModeAuto;
    const bool protocolAuto = model.GetProtocol() == CVog3d::kProtocolAuto;
    const bool spaceAuto = model.GetColorSpace() == CVog3d::kColorSpaceAuto;
    const bool rangeAuto = model.GetColorRange() == CVog3d::kColorRangeAuto;
    const bool audioAuto = model.GetHDMIAudio() == CVog3d::kHdmiAudioAuto;

    Vog3dStatus s;
    s.videoSdiInSelectStatus = {QLatin1String(kInUseTexts[inUse]), true, selectAuto};

    // Input pictures never use the anaglyph variants; those are reserved for the output icons
    // built further down.
    s.imageSdiIn1Icon = Vog3dFlipIcon(flip1, valid1, true, false);
    s.imageSdiIn2Icon = Vog3dFlipIcon(flip2, valid2, false, false);
    const Vog3dFlipNames names1 = Vog3dFlipName(flip1);
    const Vog3dFlipNames names2 = Vog3dFlipName(flip2);
    s.videoLeftFlipStatus = names1.status;
    s.imageSdiIn1Trans = names1.picture;
    s.videoRightFlipStatus = names2.status;
    s.imageSdiIn2Trans = names2.picture;

    // The 3D code is named only while both inputs are in use. Otherwise the label reads "2D" and
    // is marked ok and automatic, whatever the 3D mode setting is.
    if (inUse == kInUse3d)
        s.video3dModeStatus = {QLatin1String(Format3dOf(format3d).name), outputOk, modeAuto};
    else
        s.video3dModeStatus = {QStringLiteral("2D"), true, true};

    // Only code 2 reads as DVI; the remaining codes all show HDMI.
    const QString protocol =
        TrStatus(ReadField(image, kOutputProtocol) == kProtocolDVI ? "DVI" : "HDMI");
    s.videoHdmiProtocolStatus = {protocol, outputOk, protocolAuto};
    const unsigned color = ReadField(image, kOutputColor);
    s.videoHdmiColorSpaceStatus = {TrStatus(kOutputColorTexts[color]), outputOk, spaceAuto};
    const QString range = TrStatus(ReadField(image, kOutputRange) == kRangeFull ? "FULL" : "SMPTE");
    s.videoHdmiColorRangeStatus = {range, outputOk, rangeAuto};

    // The analog pair is shown from the setting, not from a status register, so these labels show
    // what was requested. A value outside 0 to 3 falls back to channels 1 and 2.
    const int pairSetting = model.GetAnalogAudio();
    const AnalogPairRow& pair = kAnalogPairs[pairSetting >= 0 && pairSetting < 4 ? pairSetting : 0];
    s.audioAnalogStatus = QLatin1String(pair.pair);
    s.imageAudioLeftStatus = QLatin1String(pair.left);
    s.imageAudioRightStatus = QLatin1String(pair.right);

    const QString channels =
        TrStatus(ReadField(image, kHdmiAudio) == kAudio8Channel ? "8 Ch" : "2 Ch");
    // The short text is completed in place: "8 Ch" becomes "8 Channel" here and "8 Ch Audio" on
    // the picture. A translation of the short text has to work with both endings.
    s.audioSelectStatus = {QStringLiteral("%1annel").arg(channels), outputOk, audioAuto};

    s.controlAllowed = ReadField(image, kControlAllowed) != 0;

    s.imageSdiIn1Format = {input1, valid1, true};
    s.imageSdiIn2Format = {input2, valid2, true};
    // Both outputs show one format name. With 3D in use it is that of input 1.
    const QString& output = inUse == kInUseSdi2 ? output2 : output1;
    s.imageHdmiOutFormat = {output, outputOk, true};
    // The SDI output format is marked ok regardless of the output-good bit, which is applied to
    // the HDMI labels.
    s.imageSdiOutFormat = {output, true, true};
    s.imageHdmiOutProtocol = {protocol, outputOk, protocolAuto};

    // Each eye keeps the flip and validity of its own input; only the anaglyph choice is common to
    // both.
    const QString eyeIcons[2] = {Vog3dFlipIcon(flip1, valid1, true, anaglyph),
                                 Vog3dFlipIcon(flip2, valid2, false, anaglyph)};
    s.hdmiOut = OutputPicture(hdmiOutIconGeometry, inUse, format3d, true, eyeIcons);
    s.hdmiOut.select.ok = outputOk;
    s.hdmiOut.select.automatic = selectAuto;
    s.hdmiOut.mode3d.ok = outputOk;
    s.hdmiOut.mode3d.automatic = modeAuto;
    s.sdiOut = OutputPicture(sdiOutIconGeometry, inUse, format3d, false, eyeIcons);
    // Only automatic is set for the SDI captions; their ok flag keeps the default of StatusText.
    s.sdiOut.select.automatic = selectAuto;
    s.sdiOut.mode3d.automatic = modeAuto;

    // Copies the finished Video tab labels, so these lines must stay after the ones that fill them
    // in.
    s.imageHdmiOutColorSpace = s.videoHdmiColorSpaceStatus;
    s.imageHdmiOutColorRange = s.videoHdmiColorRangeStatus;
    s.imageHdmiOutColorRangeVisible = color != kColorYCbCr10;
    s.imageHdmiOutAudioChannels = {QStringLiteral("%1 Audio").arg(channels), outputOk, audioAuto};

    s.ledIcon = QLatin1String(kLampIcons[ReadField(image, kLamp)]);
    // Both numbers are printed in decimal without padding, so registers holding 2 and 10 give
    // "2.10".
    s.fpgaVersion =
        QStringLiteral("%1.%2").arg(ReadField(image, kFpgaMajor)).arg(ReadField(image, kFpgaMinor));
    return s;
}
