// Number entry fields: a validator for plain decimal text and the reading of such text.
#include "number_entry.h"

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

void InitNumberEntry(QLineEdit* edit) {
    edit->setValidator(new QRegularExpressionValidator(PlainDecimal(), edit));
    if (PlainDecimal().match(edit->text()).hasMatch()) {
        edit->setProperty(kLastGoodNumber, edit->text());
    }
}

double textToDouble(QLineEdit* edit) {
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
