// Helpers the model panels share: status lamps, audio source selectors, SDI input status,
// output delay and region limits, rounding, number entry and the work folder's files.
#include "mainwindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVariant>

#include <cmath>

namespace {

// Lamp pictures by colour and form.
enum Lamp { kOff, kGreen, kRed, kAmber, kPurple, kBlue };
enum LampForm { kLeft, kRight, kDot };

QString LampPath(Lamp lamp, LampForm form) {
    static const char* const kColours[] = {"off", "green", "red", "amber", "purple", "blue"};
    static const char* const kForms[] = {"", "right", "dot"};
    return QString(":/media/images/led%1%2.png").arg(kColours[lamp], kForms[form]);
}

// Colour per code 0 to 5 of each row; any other code is off.
Lamp LampColour(MainWindow::LampRow row, int code, bool enabled) {
    static const Lamp k3g[] = {kRed, kGreen, kAmber, kOff, kOff, kOff};
    static const Lamp kVog4k[] = {kOff, kGreen, kRed, kAmber, kOff, kOff};
    static const Lamp k12g[] = {kRed, kGreen, kAmber, kOff, kPurple, kBlue};
    if (code < 0 || code > 5) {
        return kOff;
    }
    switch (row) {
    case MainWindow::LampRow::Embedder3G:
        return k3g[code];
    case MainWindow::LampRow::Vog4kFamily:
        return kVog4k[code];
    case MainWindow::LampRow::Embedder12G:
        return enabled ? k12g[code] : kOff;
    }
    return kOff;
}

void ShowPicture(QLabel* lamp, const QString& path) {
    if (lamp != nullptr) {
        lamp->setPixmap(QPixmap(path));
    }
}

// Last text a number entry read as a number.
const char* const kLastGoodNumber = "dalvorLastGoodNumber";

const QRegularExpression& PlainDecimal() {
    static const QRegularExpression kDecimal("^[0-9]*\\.?[0-9]*$");
    return kDecimal;
}

// Value of a plain decimal text (digits, at most one point), read right to left: digits left
// of the point weigh 1, 10, 100 ..., each digit after it a tenth per place after the point.
double DecimalValue(const QString& text) {
    double sum = 0;
    double place = 0;
    for (int i = text.size() - 1; i >= 0; --i) {
        if (text[i] != '.') {
            sum += (text[i].unicode() - '0') * std::pow(10.0, place);
            place += 1;
            continue;
        }
        sum = 0;
        place = 0;
        for (int j = text.size() - 1; j > i; --j) {
            sum += (text[j].unicode() - '0') / std::pow(10.0, j - i);
        }
    }
    return sum;
}

} // namespace

// --- Status lamps ---

QString MainWindow::LampPicture(LampRow row, int code, bool flag) {
    const Lamp colour = LampColour(row, code, flag);
    if (row == LampRow::Embedder12G) {
        return LampPath(colour, kDot);
    }
    return LampPath(colour, flag ? kRight : kLeft);
}

QStringList MainWindow::KvLampPictures(int code) {
    const bool first = code == 1 || code == 2;
    const bool second = code == 0 || code == 2;
    return {LampPath(first ? kGreen : kOff, kDot), LampPath(second ? kGreen : kOff, kDot)};
}

void MainWindow::SetLEDStatusIcon_3GQX_QXA(QLabel* lamp, int code, bool right) {
    ShowPicture(lamp, LampPicture(LampRow::Embedder3G, code, right));
}

void MainWindow::SetLEDStatusIcon_12GQX_QXA(QLabel* lamp, int code, bool enabled) {
    ShowPicture(lamp, LampPicture(LampRow::Embedder12G, code, enabled));
}

void MainWindow::SetLEDStatusIcon_KV(QLabel* first, QLabel* second, int code) {
    const QStringList pictures = KvLampPictures(code);
    ShowPicture(first, pictures[0]);
    ShowPicture(second, pictures[1]);
}

void MainWindow::SetLEDStatusIconVog4kDerivatives(QLabel* lamp, int code, bool right) {
    ShowPicture(lamp, LampPicture(LampRow::Vog4kFamily, code, right));
}

// --- Audio source selectors ---

int MainWindow::GetAudioChannelSrcVog4kDerivatives(int index) {
    return index >= 0 && index <= 7 ? index % 2 : 0;
}

int MainWindow::GetAudioSDISrcVog4kDerivatives(int index) {
    return index >= 0 && index <= 7 ? index / 2 : 0;
}

int MainWindow::GetInputAudioSDISrcVog4kDerivatives(int sdiInput, int channelGroup) {
    const int input = sdiInput >= 1 && sdiInput <= 3 ? sdiInput : 0;
    return 2 * input + (channelGroup != 0 ? 1 : 0);
}

// --- SDI input status ---

QString MainWindow::GetSdiInStatusVog4kDerivatives(bool formatValid, bool matched, bool showLink,
                                                   int linkType) {
    static const char* const kLinks[] = {"DL", "DS", "DS1", "DS2"};
    if (!formatValid) {
        return "(Invalid Fmt)";
    }
    if (!matched) {
        return "(Mismatch)";
    }
    if (showLink) {
        return linkType >= 0 && linkType <= 3 ? kLinks[linkType] : "";
    }
    return QString();
}

void MainWindow::SetSdiInputStatusVog4kDerivatives(int input, QLabel* label, int selection,
                                                   bool locked, bool is3GB, int linkType,
                                                   const QString& referenceFormat,
                                                   const QString& inputFormat) {
    const bool matched = locked && inputFormat == referenceFormat;
    const bool formatValid = inputFormat.contains("1080");
    QString text = "Disabled";
    if (selection == 1) {
        text = input >= 1 && input <= 4
                   ? QString("Select-4x4K %1")
                         .arg(GetSdiInStatusVog4kDerivatives(formatValid, matched, is3GB, linkType))
                   : QString();
    } else if (selection == 2) {
        if (input == 1 || input == 2) {
            text = is3GB ? QString("Select-2x4K %1")
                               .arg(GetSdiInStatusVog4kDerivatives(formatValid, matched, is3GB,
                                                                   linkType))
                         : QString("Select-2x4K (Require 3Gb)");
        }
    } else if (selection == 3) {
        if (input == 1 || input == 2) {
            text = QString("Select HD-DL %1").arg(matched ? "" : "(Mismatch)");
        }
    } else if (selection >= 4 && selection <= 7 && selection == input + 3) {
        // A single input is always of a valid format for itself.
        text = QString("Select SDI%1 %2")
                   .arg(input)
                   .arg(GetSdiInStatusVog4kDerivatives(true, matched, is3GB, linkType));
    }
    label->setText(text);
    SetStatusColor(label, true, false);
}

// --- Output delay and region limits ---

int MainWindow::LimitDelay(int requested, int maximum) {
    if (maximum == -1) {
        return 0;
    }
    return requested > maximum ? maximum : requested;
}

namespace {

// The region-of-interest converters and their delay getters.
struct DelayGetter {
    int type;
    void (MainWindow::*getter)(int&, int&);
};
const DelayGetter kDelayGetters[] = {
    {kModuleZun, &MainWindow::GetHVDelayMaxZun},
    {kModuleTyvDp, &MainWindow::GetHVDelayMaxTyvDp},
    {kModuleTyvDvi, &MainWindow::GetHVDelayMaxTyvDvi},
    {kModuleTyvHdmi, &MainWindow::GetHVDelayMaxTyvHdmi},
    {kModuleTyvSdi, &MainWindow::GetHVDelayMaxTyvSdi},
};

// The shown converter's largest delays, -1 where none is known.
void DelayMaxima(MainWindow& window, int type, int& hMax, int& vMax) {
    hMax = -1;
    vMax = -1;
    for (const DelayGetter& row : kDelayGetters) {
        if (row.type == type) {
            (window.*row.getter)(hMax, vMax);
        }
    }
}

} // namespace

int MainWindow::ValidateVDelay(int requested) {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(*this, mCurrentDeviceUi, hMax, vMax);
    return LimitDelay(requested, vMax);
}

int MainWindow::ValidateHDelay(int requested) {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(*this, mCurrentDeviceUi, hMax, vMax);
    return LimitDelay(requested, hMax);
}

bool MainWindow::ClipRoi(int& left, int& top, int& width, int& height, int frameWidth,
                         int frameHeight) {
    int newLeft = left + width > frameWidth ? frameWidth - width : left;
    int newTop = top + height > frameHeight ? frameHeight - height : top;
    newLeft = newLeft < 0 ? 0 : newLeft;
    newTop = newTop < 0 ? 0 : newTop;
    const int newWidth = width > frameWidth ? frameWidth : width;
    const int newHeight = height > frameHeight ? frameHeight : height;
    const bool changed =
        newLeft != left || newTop != top || newWidth != width || newHeight != height;
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    return changed;
}

// --- Rounding and number entry ---

int MainWindow::RoundOffDouble(double value) {
    const double below = std::floor(value);
    return static_cast<int>(value - below >= 0.5 ? std::ceil(value) : below);
}

void MainWindow::InitNumberEntry(QLineEdit* edit) {
    edit->setValidator(new QRegularExpressionValidator(PlainDecimal(), edit));
    if (PlainDecimal().match(edit->text()).hasMatch()) {
        edit->setProperty(kLastGoodNumber, edit->text());
    }
}

double MainWindow::textToDouble(QLineEdit* edit) {
    QString text = edit->text();
    if (PlainDecimal().match(text).hasMatch()) {
        edit->setProperty(kLastGoodNumber, text);
    } else {
        // "1,5" or "abc" would read as nonsense digits: keep the last number instead.
        text = edit->property(kLastGoodNumber).toString();
        edit->setText(text);
    }
    return DecimalValue(text) + 1e-9;
}

// --- Work folder ---

bool MainWindow::WriteWorkFile(const QString& name, const QString& text) {
    QFile file(QString("%1/QYR Dalvor/%2").arg(QDir::homePath(), name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) >= 0;
}
