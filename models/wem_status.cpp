// WEM2 and WEM3 status display: register layout, the rows that set the twins apart and the
// code-to-text tables of their labels.
#include "wem_status.h"

#include "wem.h"

#include <iterator>

namespace {

// Status registers both models share (bit 7 .. bit 0):
//   13  -  line[3]  rate[4]                      SDI input line and rate codes
//   15  present  2K  - - - - - -                 an SDI input is present; its raster is 2K
//   20  valid  -  audio  -  color[2]  - -       output valid; HDMI audio 0 two / 1 eight
//                                                channels; WEM3 output colour space
//   22  standard[4]  rate[4]                     WEM3 output standard and frame rate
//   24  - -  timing[6]                           WEM2 output timing index
//   45  range[2]  deep[2]  color[2]  mode[2]     output range, deep colour, WEM2 colour space,
//                                                HDMI/DVI
//   46  - -  scaling[2]  - - - -                 output scaling
//   47  standard[4]  rate[4]                     WEM2 output standard and frame rate
constexpr BitField kInputLine{13, 4, 3};
constexpr BitField kInputRate{13, 0, 4};
constexpr BitField kInputPresent{15, 7, 1};
constexpr BitField kInput2K{15, 6, 1};
constexpr BitField kOutputValid{20, 7, 1};
constexpr BitField kHdmiAudio{20, 5, 1};
constexpr BitField kOutputRange{45, 6, 2};
constexpr BitField kOutputDeep{45, 4, 2};
constexpr BitField kOutputMode{45, 0, 2};
constexpr BitField kOutputScaling{46, 4, 2};

// Where the twins' registers differ, and what their displays add.
struct WemStatusRow {
    BitField outputColor;
    BitField outputRate;
    BitField outputStandard;
    bool sizeByStandard; // picture size named by the output standard, not the timing index
    bool amberFor3G;     // 1080p at 60, 59.94 or 50 lights the lamp amber
};
constexpr BitField kWem2TimingIndex{24, 0, 6};
constexpr WemStatusRow kWem2Status{{45, 2, 2}, {47, 0, 4}, {47, 4, 4}, false, false};
constexpr WemStatusRow kWem3Status{{20, 2, 2}, {22, 0, 4}, {22, 4, 4}, true, true};

constexpr unsigned kCode2 = 2; // the "other" choice of every two-choice output field
constexpr unsigned kLine1080p = 4;

// Input rate codes; 0, 9 to 12 and 15 read 60.
const char* const kInputRates[] = {
    QT_TRANSLATE_NOOP("MainWindow", "60"),    QT_TRANSLATE_NOOP("MainWindow", "60"),
    QT_TRANSLATE_NOOP("MainWindow", "59.94"), QT_TRANSLATE_NOOP("MainWindow", "30"),
    QT_TRANSLATE_NOOP("MainWindow", "29.97"), QT_TRANSLATE_NOOP("MainWindow", "25"),
    QT_TRANSLATE_NOOP("MainWindow", "24"),    QT_TRANSLATE_NOOP("MainWindow", "23.98"),
    QT_TRANSLATE_NOOP("MainWindow", "50"),    QT_TRANSLATE_NOOP("MainWindow", "60"),
    QT_TRANSLATE_NOOP("MainWindow", "60"),    QT_TRANSLATE_NOOP("MainWindow", "60"),
    QT_TRANSLATE_NOOP("MainWindow", "60"),    QT_TRANSLATE_NOOP("MainWindow", "15"),
    QT_TRANSLATE_NOOP("MainWindow", "14.98"), QT_TRANSLATE_NOOP("MainWindow", "60")};
// Input line codes 1 to 5; 0, 6 and 7 read 1080i, or 1080psf at rates 24 and 23.98.
const char* const kInputLines[] = {nullptr,
                                   QT_TRANSLATE_NOOP("MainWindow", "720p"),
                                   QT_TRANSLATE_NOOP("MainWindow", "525i"),
                                   QT_TRANSLATE_NOOP("MainWindow", "625i"),
                                   QT_TRANSLATE_NOOP("MainWindow", "1080p"),
                                   QT_TRANSLATE_NOOP("MainWindow", "2K1556psf")};
constexpr unsigned kRate24 = 6;
constexpr unsigned kRate2398 = 7;
constexpr unsigned kRate60 = 1;
constexpr unsigned kRate5994 = 2;
constexpr unsigned kRate50 = 8;
constexpr unsigned kLine525i = 2;
constexpr unsigned kLine625i = 3;

// Output frame rate codes; 0, 1 and 7 to 14 read 24/23.98.
const char* const kOutputRates[] = {
    QT_TRANSLATE_NOOP("MainWindow", "24/23.98"), QT_TRANSLATE_NOOP("MainWindow", "24/23.98"),
    QT_TRANSLATE_NOOP("MainWindow", "25"),       QT_TRANSLATE_NOOP("MainWindow", "30/29.97"),
    QT_TRANSLATE_NOOP("MainWindow", "48/47.95"), QT_TRANSLATE_NOOP("MainWindow", "50"),
    QT_TRANSLATE_NOOP("MainWindow", "60/59.94"), QT_TRANSLATE_NOOP("MainWindow", "24/23.98"),
    QT_TRANSLATE_NOOP("MainWindow", "24/23.98"), QT_TRANSLATE_NOOP("MainWindow", "24/23.98"),
    QT_TRANSLATE_NOOP("MainWindow", "24/23.98"), QT_TRANSLATE_NOOP("MainWindow", "24/23.98"),
    QT_TRANSLATE_NOOP("MainWindow", "24/23.98"), QT_TRANSLATE_NOOP("MainWindow", "24/23.98"),
    QT_TRANSLATE_NOOP("MainWindow", "24/23.98"), QT_TRANSLATE_NOOP("MainWindow", "VESA")};
// Output standard codes; 0 and 1 read Native, as do 10 to 15 where the row names none of them.
const char* const kOutputStandards[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Native"), QT_TRANSLATE_NOOP("MainWindow", "Native"),
    QT_TRANSLATE_NOOP("MainWindow", "720p"),   QT_TRANSLATE_NOOP("MainWindow", "1080p"),
    QT_TRANSLATE_NOOP("MainWindow", "1080i"),  QT_TRANSLATE_NOOP("MainWindow", "480i"),
    QT_TRANSLATE_NOOP("MainWindow", "480p"),   QT_TRANSLATE_NOOP("MainWindow", "576i"),
    QT_TRANSLATE_NOOP("MainWindow", "576p"),   QT_TRANSLATE_NOOP("MainWindow", "WUXGA"),
    QT_TRANSLATE_NOOP("MainWindow", "UXGA"),   QT_TRANSLATE_NOOP("MainWindow", "WSXGA+"),
    QT_TRANSLATE_NOOP("MainWindow", "SXGA"),   QT_TRANSLATE_NOOP("MainWindow", "XGA")};
constexpr unsigned kWem2Standards = 10; // codes 0 to 9; the computer standards read Native

// Picture sizes (plain texts): the WEM2's by groups of four timing indexes, the WEM3's by
// output standard code.
const char* const kTimingSizes[] = {"(1920x1200)", "(1920x1080p)", "(1920x1080p)", "(1680x1050)",
                                    "(1600x1200)", "(1280x1024)",  "(1280x720p)",  "(1280x720p)",
                                    "(1024x768)",  "(720x576p)",   "(720x480p)",   "(720x576i)",
                                    "(720x480i)",  "(1920x1080i)", "(?x?)",        "(?x?)"};
const char* const kStandardSizes[] = {
    "(?x?)",        "ERROR 16",    "(1280x720p)", "(1920x1080p)", "(1920x1080i)", "ERROR 80",
    "(720x480p)",   "(720x576i)",  "(720x576p)",  "(1920x1200p)", "(1600x1200p)", "(1680x1050p)",
    "(1280x1024p)", "(1024x768p)", "(?x?)",       "(?x?)"};

// Output colour space codes.
const char* const kOutputColors[] = {
    QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"), QT_TRANSLATE_NOOP("MainWindow", "422 YCbCr"),
    QT_TRANSLATE_NOOP("MainWindow", "444 RGB"), QT_TRANSLATE_NOOP("MainWindow", "444 YCbCr")};

// The analog pair: its status text and the channels beside L and R on the picture.
struct AnalogPairRow {
    const char* pair;
    const char* left;
    const char* right;
};
const AnalogPairRow kAnalogPairs[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Channel 1+2"), "Channel 1", "Channel 2"},
    {QT_TRANSLATE_NOOP("MainWindow", "Channel 3+4"), "Channel 3", "Channel 4"},
    {QT_TRANSLATE_NOOP("MainWindow", "Channel 5+6"), "Channel 5", "Channel 6"},
    {QT_TRANSLATE_NOOP("MainWindow", "Channel 7+8"), "Channel 7", "Channel 8"},
};

// The text of a two-choice output field: code 2 gives the second.
QString Choice(const RegisterImage& image, BitField field, const char* other, const char* two) {
    return TrStatus(ReadField(image, field) == kCode2 ? two : other);
}

template <std::size_t N>
QString Text(const char* const (&table)[N], unsigned code, const char* fallback) {
    return TrStatus(CodeEntry(table, code, fallback));
}

template <class Model>
WemStatus Decode(const RegisterImage& image, const Model& model, const WemStatusRow& row) {
    using S = WemSettings;
    const bool present = ReadField(image, kInputPresent) != 0;
    const bool valid = ReadField(image, kOutputValid) != 0;
    bool isSD = false;
    bool is3G = false;
    const QString input =
        present ? WemVideoInFormat(image, isSD, is3G) : QStringLiteral("No Video");
    // The output colour of a setting: blue or dark red by the output state when it is Auto.
    const auto output = [valid](const QString& text, int setting) {
        return StatusText{text, valid, setting == 0};
    };

    WemStatus s;
    s.imageSdiInFormat = {input, present, true};
    s.imageSdiOutFormat = {input, true, true};

    const unsigned colorCode = ReadField(image, row.outputColor);
    s.videoColorSpace =
        output(Text(kOutputColors, colorCode, kOutputColors[0]), model.GetOutputVideoFormat());
    s.videoSDFormat = {
        TrStatus(model.GetOutputSDFormat() == S::kSDFormatAnamorphic ? "Anamorphic" : "Normal"),
        true, false};
    s.videoProtocol = output(Choice(image, kOutputMode, "HDMI", "DVI"), model.GetOutputVideoMode());
    s.videoDeepColor = output(Choice(image, kOutputDeep, "Off", "On"), model.GetOutputDeepColor());
    s.videoColorRange =
        output(Choice(image, kOutputRange, "SMPTE", "Full"), model.GetOutputColorRange());

    const int hdmiAudio = model.GetHDMIAudio();
    const int audioCode =
        hdmiAudio != S::kHDMIAudioAuto ? hdmiAudio : int(ReadField(image, kHdmiAudio)) + 1;
    s.videoHdmiChannel = output(
        TrStatus(audioCode == S::kHDMIAudio8Channel ? "8 Channels" : "2 Channels"), hdmiAudio);
    const AnalogPairRow& pair =
        CodeEntry(kAnalogPairs, unsigned(model.GetAnalogAudio()), kAnalogPairs[0]);
    s.videoAnalogChannel = {TrStatus(pair.pair), true, false};

    s.videoScaling =
        output(Choice(image, kOutputScaling, "1:1", "Scale"), model.GetOutputScaling());
    s.videoFrameRate = output(Text(kOutputRates, ReadField(image, row.outputRate), "24/23.98"),
                              model.GetOutputFrameRate());
    const unsigned standard = ReadField(image, row.outputStandard);
    const unsigned standards =
        Model::kRow.computerStandards ? unsigned(std::size(kOutputStandards)) : kWem2Standards;
    s.videoStandard =
        output(standard < standards ? TrStatus(kOutputStandards[standard]) : TrStatus("Native"),
               model.GetOutputFormat());

    s.imageAudioLeftStatus = {QLatin1String(pair.left), true, false};
    s.imageAudioRightStatus = {QLatin1String(pair.right), true, false};
    s.imageDviOutStandard = s.videoStandard;
    s.imageDviOutRate = s.videoFrameRate;
    s.imageDviOutColorSpace = s.videoColorSpace;
    s.imageDviOutColorRange = s.videoColorRange;
    s.imageDviOutColorRangeVisible = colorCode == kCode2;
    s.imageDviOutProtocol = s.videoProtocol;
    s.imageDviOutDeepColorOk = valid;
    s.imageDviOutDeepColorAuto = model.GetOutputDeepColor() == S::kDeepColorAuto;
    s.imageDviOutDeepColorVisible = ReadField(image, kOutputDeep) == kCode2;
    const char* size = row.sizeByStandard ? kStandardSizes[standard]
                                          : kTimingSizes[ReadField(image, kWem2TimingIndex) / 4];
    s.imageHdmiGeometry = output(QLatin1String(size), model.GetOutputFormat());
    s.imageHdmiScale = s.videoScaling;
    s.imageHdmiSdFormatVisible = model.GetOutputSDFormat() == S::kSDFormatAnamorphic && isSD;
    s.imageHdmiOutAudioCh = ReadField(image, kOutputMode) == kCode2
                                ? StatusText{QStringLiteral("No Audio"), valid, true}
                                : s.videoHdmiChannel;

    if (!present)
        s.ledIcon = QLatin1String(kLedOffIcon);
    else if (row.amberFor3G && is3G)
        s.ledIcon = QLatin1String(kLedAmberIcon);
    else
        s.ledIcon = QLatin1String(isSD ? kLedGreenIcon : kLedRedIcon);
    return s;
}

} // namespace

QString WemVideoInFormat(const RegisterImage& image, bool& isSD, bool& is3G) {
    const unsigned line = ReadField(image, kInputLine);
    const unsigned rate = ReadField(image, kInputRate);
    isSD = line == kLine525i || line == kLine625i;
    is3G = line == kLine1080p && (rate == kRate60 || rate == kRate5994 || rate == kRate50);
    const char* const noLine = nullptr;
    const char* lineText = CodeEntry(kInputLines, line, noLine);
    if (lineText == nullptr)
        lineText = rate == kRate24 || rate == kRate2398 ? QT_TRANSLATE_NOOP("MainWindow", "1080psf")
                                                        : QT_TRANSLATE_NOOP("MainWindow", "1080i");
    const QString rateText = TrStatus(kInputRates[rate]);
    if (ReadField(image, kInput2K) != 0)
        return QStringLiteral("%1%2%3").arg(QStringLiteral("2K"), TrStatus(lineText), rateText);
    return QStringLiteral("%1%2").arg(TrStatus(lineText), rateText);
}

WemStatus DecodeWemStatus(const RegisterImage& image, const CWem2& model) {
    return Decode(image, model, kWem2Status);
}

WemStatus DecodeWemStatus(const RegisterImage& image, const CWem3& model) {
    return Decode(image, model, kWem3Status);
}
