// The forms' fonts: point sizes to pixel sizes, and the families the forms name.
#include "form_fonts.h"

#include "form_font_size.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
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

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length of the font size in points at `from` ("11pt", "10.5 pt" where "pt" ends the word),
// its number in `points`; 0 where none starts there.
int PointSizeAt(const QString& sheet, int from, double& points) {
    const int size = sheet.size();
    int at = from;
    while (at < size && IsDigit(sheet[at])) {
        ++at;
    }
    if (at == from) {
        return 0;
    }
    if (at + 1 < size && sheet[at] == QLatin1Char('.') && IsDigit(sheet[at + 1])) {
        at += 2;
        while (at < size && IsDigit(sheet[at])) {
            ++at;
        }
    }
    const int numberEnd = at;
    while (at < size && sheet[at].isSpace()) {
        ++at;
    }
    if (!QStringView(sheet).mid(at).startsWith(QLatin1String("pt"))) {
        return 0;
    }
    at += 2;
    if (at < size && (sheet[at].isLetterOrNumber() || sheet[at] == QLatin1Char('_'))) {
        return 0;
    }
    points = QStringView(sheet).mid(from, numberEnd - from).toDouble();
    return at - from;
}

// Whether the widget's font has a point size set on the widget itself. The font's resolve mask
// tells what was set on the widget or on a widget it inherits from; an inherited size is its
// parent's, which is already in pixels where the form set it (parents are converted first), so a
// point size other than the parent's is the widget's own. A point size the same as one the
// parent has from outside the form is taken as inherited: the window's fonts are in pixels.
bool HasOwnPointSize(const QWidget& w) {
    const QFont font = w.font();
    if (!w.testAttribute(Qt::WA_SetFont) || (font.resolve() & QFont::SizeResolved) == 0 ||
        font.pointSizeF() <= 0) {
        return false;
    }
    const QWidget* parent = w.isWindow() ? nullptr : w.parentWidget();
    if (parent == nullptr) {
        return true;
    }
    const QFont inherited = parent->font();
    return (inherited.resolve() & QFont::SizeResolved) == 0 ||
           inherited.pointSizeF() != font.pointSizeF();
}

} // namespace

QString PixelFontSheet(const QString& sheet) {
    // A plain scan rather than a regular expression: this runs at start-up, before anything
    // else would load and compile one.
    QString result;
    result.reserve(sheet.size());
    for (int at = 0; at < sheet.size();) {
        double points = 0;
        if (const int length = PointSizeAt(sheet, at, points)) {
            result += QString::number(FormPixelsOf(points)) + QLatin1String("px");
            at += length;
        } else {
            result += sheet[at++];
        }
    }
    return result;
}

void PixelFormFonts(QWidget* form) {
    // Parents before their children (findChildren lists a child before its own children), so
    // a font that inherits its size from a converted font is already in pixels.
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        const QString sheet = w->styleSheet();
        if (!sheet.isEmpty()) {
            const QString pixels = PixelFontSheet(sheet);
            if (pixels != sheet) {
                // setupUi has polished some widgets already (a tab widget polishes its pages),
                // with the sheets in points; a new sheet restyles a widget and those below it
                // only once the widget is polished.
                w->ensurePolished();
                w->setStyleSheet(pixels);
            }
        }
        if (HasOwnPointSize(*w)) {
            QFont font = w->font();
            font.setPixelSize(FormPixelsOf(font.pointSizeF()));
            w->setFont(font);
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
