// The forms' fonts: point sizes to pixel sizes, and the families the forms name.
#include "form_fonts.h"

#include "form_font_size.h"

#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>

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

void ApplyFormFonts(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->testAttribute(Qt::WA_SetFont) && w->font().pointSizeF() > 0) {
            // Only the size changes; what the widget inherits stays inherited.
            QFont font = w->font();
            const uint own = font.resolve();
            font.setPixelSize(FormPixelsOf(font.pointSizeF()));
            font.resolve(own | QFont::SizeResolved);
            w->setFont(font);
        }
        const QString sheet = w->styleSheet();
        if (sheet.contains(QStringLiteral("pt"))) {
            const QString pixels = PixelFontSheet(sheet);
            if (pixels != sheet) {
                w->setStyleSheet(pixels);
            }
        }
    }
    // Widgets that took the point fonts of the sheets while the form was built keep them, and
    // a new sheet restyles a widget's children before the widget itself, so they inherit its
    // old font: restyle every widget again, parents first (the list is in that order).
    for (QWidget* w : widgets) {
        // A font in points is one the conversion has not reached yet.
        if (w->font().pixelSize() <= 0) {
            w->style()->unpolish(w);
            w->style()->polish(w);
        }
    }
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
