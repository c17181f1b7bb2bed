// The forms' fonts: point sizes to pixel sizes, and the families the forms name.
#include "form_fonts.h"

#include "form_font_size.h"

#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// A family the forms name, and what stands in for it where it is not installed: a family of
// the same metrics first where one exists, then a sans family of the system.
struct FamilySubstitute {
    const char* family;
    const char* substitutes[3];
};
constexpr FamilySubstitute kFamilySubstitutes[] = {
    {"Lucida Grande", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
    {"MS Shell Dlg 2", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
    {"Calibri", {"Carlito", "DejaVu Sans", "Sans Serif"}},
};

} // namespace

QString PixelFontSheet(const QString& sheet) {
    static const QRegularExpression kPoints(QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*pt\\b"));
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator it = kPoints.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += sheet.mid(from, m.capturedStart() - from);
        result += QString::number(FormPixelsOf(m.captured(1).toDouble())) + QStringLiteral("px");
        from = m.capturedEnd();
    }
    return result + sheet.mid(from);
}

void InstallFormFontSubstitutes() {
    const QStringList installed = QFontDatabase().families();
    for (const FamilySubstitute& row : kFamilySubstitutes) {
        const QString family = QString::fromLatin1(row.family);
        if (installed.contains(family, Qt::CaseInsensitive)) {
            continue;
        }
        QStringList substitutes;
        for (const char* name : row.substitutes) {
            substitutes << QString::fromLatin1(name);
        }
        QFont::insertSubstitutions(family, substitutes);
    }
}
