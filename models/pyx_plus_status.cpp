// Status display of the HDMI and HDBaseT to SDI converters: register layout, format names and
// the rules of each model.
#include "pyx_plus_status.h"

#include "status_codes.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Status registers (bit 7 .. bit 0):
//   1, 2  FPGA version, major and minor part
//   5     - -  lamp[2]  colour[2]  hdmi  hdcp     lamp 0 red, 1 green, 2 amber, 3 unchanged;
//                                                 colour 0 RGB, 1 YCbCr 4:2:2, 2 YCbCr 4:4:4
//   8     VIC of the input
//   9     lock  standard[3]  rate[4]              the input
//   12    lock  standard[3]  rate[4]              the SDI output
constexpr BitField kHdcp{5, 0, 1};
constexpr BitField kProtocol{5, 1, 1};
constexpr BitField kColorSpace{5, 2, 2};
constexpr BitField kLamp{5, 4, 2};
constexpr int kInputRegister = 9;
constexpr int kSdiRegister = 12;
constexpr unsigned kLampUnchanged = 3;

const PyxStatusRules kRules[] = {
    // PYX-PLUS
    {"HDMI", false, false, false, false},
    // PYX-FIBR
    {"HDMI", true, false, false, false},
    // JV-R-SDI
    {"HDBaseT", true, true, true, true},
};

// Standard texts by code, plain and in PsF form (null: none).
struct StandardName {
    const char* plain;
    const char* psf;
};
const StandardName kStandards[] = {
    {"1080i", "1080psf"}, {"720p", nullptr}, {"525i", "525psf"},   {"625i", "625psf"},
    {"1080p", nullptr},   {"1556", nullptr}, {"2K1080p", nullptr}, {"1080i", nullptr},
};
const char* const kRates[] = {nullptr, "60", "59.94", "30", "29.97", "25", "24", "23.98", "50"};
const char* const kColorSpaces[] = {"RGB", "YCbCr 4:2:2", "YCbCr 4:4:4", ""};

// The input formats 3G level B carries.
const QStringList kLevelBFormats = {"1080p50",   "1080p59.94",   "1080p60",
                                    "2K1080p50", "2K1080p59.94", "2K1080p60"};

QString ReplaceI(QString text, const QString& by) {
    return text.replace(QRegularExpression(QStringLiteral("i")), by);
}

} // namespace

const PyxStatusRules& PyxRules(PyxModel model) {
    return kRules[static_cast<int>(model)];
}

PyxSignals::VideoStandard PyxVideoStandard(unsigned char code) {
    return code <= 6 ? PyxSignals::VideoStandard(code) : PyxSignals::kVideoStandardUnknown;
}

PyxSignals::FrameRate PyxFrameRate(unsigned char code) {
    return code >= 1 && code <= 8 ? PyxSignals::FrameRate(code) : PyxSignals::kFrameRateUnknown;
}

QString PyxVideoFormatName(PyxSignals::VideoStandard standard, PyxSignals::FrameRate rate) {
    if (rate < PyxSignals::kFrameRate60 || rate > PyxSignals::kFrameRate50)
        return QStringLiteral("?? video");
    const StandardName& name =
        CodeEntry(kStandards, unsigned(standard), kStandards[PyxSignals::kVideoStandardUnknown]);
    const bool psfRate = rate == PyxSignals::kFrameRate24 || rate == PyxSignals::kFrameRate2398;
    const char* text = psfRate && name.psf != nullptr ? name.psf : name.plain;
    return QStringLiteral("%1%2").arg(QLatin1String(text), QLatin1String(kRates[rate]));
}

PyxSignals DecodePyxSignals(const unsigned char* registers) {
    PyxSignals s;
    const unsigned char sdi = registers[kSdiRegister];
    s.sdiLock = (sdi & 0x80) != 0;
    s.sdiStandard = PyxVideoStandard((sdi & 0x70) >> 4);
    s.sdiFrameRate = PyxFrameRate(sdi & 0x0F);
    const unsigned char input = registers[kInputRegister];
    s.inputLock = (input & 0x80) != 0;
    s.inputStandard = PyxVideoStandard((input & 0x70) >> 4);
    s.inputFrameRate = PyxFrameRate(input & 0x0F);
    s.inputProtocol = GetBits(registers, kProtocol) != 0;
    s.inputColorSpace = static_cast<unsigned char>(GetBits(registers, kColorSpace));
    return s;
}

QString PyxLampOff(PyxModel model) {
    return LampPicture(LampRow::Embedder3G, int(kLampUnchanged), PyxRules(model).rightLamp);
}

PyxStatus DecodePyxStatus(const RegisterImage& image, const PyxSignals& decoded, bool psf,
                          int level3G, PyxModel model) {
    const PyxStatusRules& rules = PyxRules(model);
    const bool lock = decoded.inputLock;
    const bool hdcp = ReadField(image, kHdcp) != 0;
    const unsigned lampState = ReadField(image, kLamp);

    // The input: "HDCP" while protected, else its format, protocol and colour space.
    QString protocol = QStringLiteral("HDCP");
    QString format;
    QString colorSpace;
    if (!hdcp && lock) {
        format = PyxVideoFormatName(decoded.inputStandard, decoded.inputFrameRate);
        // The SD rasters at their own rates arrive progressive.
        if ((decoded.inputStandard == PyxSignals::kVideoStandard525i &&
             decoded.inputFrameRate == PyxSignals::kFrameRate5994) ||
            (decoded.inputStandard == PyxSignals::kVideoStandard625i &&
             decoded.inputFrameRate == PyxSignals::kFrameRate50))
            format = ReplaceI(format, QStringLiteral("p"));
        protocol = QLatin1String(decoded.inputProtocol ? rules.lockedProtocol : "DVI");
        colorSpace = QLatin1String(kColorSpaces[decoded.inputColorSpace & 3]);
    } else if (!hdcp) {
        protocol = QStringLiteral("No Input");
    }

    // The SDI output.
    PyxStatus s;
    QString sdiFormat = QStringLiteral("HDCP");
    QString sdiColorSpace;
    const QString off = PyxLampOff(model);
    if (hdcp && rules.hdcpSkipsOutput) {
        // Texts and lamp stay as they start.
    } else if (lock || hdcp) {
        if (lampState != kLampUnchanged)
            s.lamp = LampPicture(LampRow::Embedder3G, int(lampState), rules.rightLamp);
        if (decoded.sdiLock) {
            sdiFormat = PyxVideoFormatName(decoded.sdiStandard, decoded.sdiFrameRate);
            sdiColorSpace = QStringLiteral("YCbCr");
            // A progressive input at a segmented-frame rate goes out as PsF or progressive.
            const bool segmentedRate = decoded.sdiFrameRate >= PyxSignals::kFrameRate30 &&
                                       decoded.sdiFrameRate <= PyxSignals::kFrameRate2398;
            if (decoded.inputStandard == PyxSignals::kVideoStandard1080p &&
                decoded.sdiStandard == PyxSignals::kVideoStandard1080i && segmentedRate)
                sdiFormat = ReplaceI(sdiFormat, QLatin1String(psf ? "psf" : "p"));
        } else {
            sdiFormat = QStringLiteral("No Output");
            if (rules.lampOffWithoutSdi)
                s.lamp = off;
        }
    } else {
        s.lamp = off;
        sdiFormat = QStringLiteral("No Input");
    }

    const bool inputOk = lock && !hdcp;
    s.inputProtocol = {protocol, inputOk, true};
    s.inputFormat = {format, inputOk, true};
    s.inputColorSpace = {colorSpace, inputOk, true};
    const bool sdiOk = rules.sdiOkNeedsSdiLock ? lock && decoded.sdiLock && !hdcp : lock || hdcp;
    s.sdiFormat = {sdiFormat, sdiOk, true};
    s.sdiColorSpace = {sdiColorSpace, sdiOk, true};

    // The 3G level setting, dark red when level B does not suit the input.
    QString levelText;
    bool levelOk = true;
    if (level3G == CPyxFamily::k3GModeLevelA) {
        levelText = QStringLiteral("3G-Level A");
    } else if (level3G == CPyxFamily::k3GModeLevelB) {
        levelText = QStringLiteral("3G-Level B");
        levelOk = kLevelBFormats.contains(format);
    }
    s.level3G = {levelText, levelOk, !levelOk};

    s.fpgaVersion = QStringLiteral("%1.%2").arg(image[1], 0, 16).arg(image[2], 0, 16);
    s.vic = QString::number(image[8]);
    return s;
}
