// Helpers the model panels share: output delay, number entry and the work folder's files.
#include "mainwindow.h"

#include "region_limits.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVariant>

#include <cmath>

namespace {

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
