// The forms' point-to-pixel rule.
#include "form_font_size.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>

int FormPixelsOf(double points) {
    return std::max(1, static_cast<int>(std::lround(points)));
}

QFont FormFont(double points, const QString& family) {
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPixelSize(FormPixelsOf(points));
    return font;
}

QFont FormFont(double points) {
    return FormFont(points, QString());
}
