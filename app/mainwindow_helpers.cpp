// Helpers the model panels share: status lamps, SDI input status, output delay, number entry
// and the work folder's files.
#include "mainwindow.h"

#include "region_limits.h"
#include "status_codes.h"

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

// --- SDI input status ---

void MainWindow::SetSdiInputStatusVog4kDerivatives(int input, QLabel* label, int selection,
                                                   bool locked, bool is3GB, int linkType,
                                                   const QString& referenceFormat,
                                                   const QString& inputFormat) {
    label->setText(SdiInputStatusTextVog4kDerivatives(input, selection, locked, is3GB, linkType,
                                                      referenceFormat, inputFormat));
    SetStatusColor(label, true, false);
}

// --- Output delay ---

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

// --- Number entry ---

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
