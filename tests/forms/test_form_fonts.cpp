// The forms' fonts in pixels as SetUpForm gives them after setupUi: a form's point is one pixel,
// for the fonts the forms set and for the font sizes of their style sheets, while other texts
// (rich text in labels) keep theirs.
#include "build_paths.h"
#include "dalvor_forms.h"
#include "form_fonts.h"
#include "form_list.h"
#include "mac_if.h"

#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QWidget>
#include <QtTest>

namespace {

QString FormFile(const char* name) {
    return SourcePath("app/forms/" + QString::fromLatin1(name) + ".ui");
}

// What a form's .ui file gives one widget: whether it sets a font size, and its sheet (null for
// none).
struct UiFont {
    QString widget;
    bool fontSize = false;
    QString sheet;
};

QDomElement Property(const QDomElement& widget, const QString& name) {
    for (QDomElement p = widget.firstChildElement("property"); !p.isNull();
         p = p.nextSiblingElement("property")) {
        if (p.attribute("name") == name) {
            return p;
        }
    }
    return {};
}

// The fonts and sheets of a widget element and of the widgets below it, directly or in layouts.
void CollectFonts(const QDomElement& element, QList<UiFont>& out) {
    if (element.tagName() == "widget") {
        UiFont row;
        row.widget = element.attribute("name");
        row.fontSize = !Property(element, "font")
                            .firstChildElement("font")
                            .firstChildElement("pointsize")
                            .isNull();
        const QDomElement sheet = Property(element, "styleSheet").firstChildElement("string");
        if (!sheet.isNull()) {
            row.sheet = sheet.text();
        }
        if (row.fontSize || !row.sheet.isNull()) {
            out << row;
        }
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == "widget" || child.tagName() == "layout" ||
            child.tagName() == "item") {
            CollectFonts(child, out);
        }
    }
}

// The fonts and sheets the named form's .ui file gives its widgets; false where it cannot be read.
bool ReadFormFonts(const char* name, QList<UiFont>& fonts) {
    QFile file(FormFile(name));
    QDomDocument ui;
    if (!file.open(QIODevice::ReadOnly) || !ui.setContent(&file)) {
        return false;
    }
    CollectFonts(ui.documentElement().firstChildElement("widget"), fonts);
    return true;
}

} // namespace

class TestFormFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InitDalvorImages();
        InstallFormFontSubstitutes();
    }

    // A form's fonts as PixelFormFonts leaves them: a widget given a point size has that many
    // pixels, rounded half away from zero; a widget whose font sets no size keeps inheriting it
    // (from a converted parent: in pixels; from outside the form: as it is); a font already in
    // pixels, and rich text, stay.
    void formFontsInPixels() {
        QWidget outside;
        QFont outsideFont;
        outsideFont.setPointSize(9);
        outside.setFont(outsideFont);
        auto* form = new QWidget(&outside);
        auto* sized = new QWidget(form);
        QFont thirteen;
        thirteen.setPointSize(13);
        thirteen.setBold(true);
        sized->setFont(thirteen);
        auto* italicChild = new QWidget(sized);
        QFont italic;
        italic.setItalic(true);
        italicChild->setFont(italic);
        auto* plainChild = new QWidget(sized);
        auto* sameSizeChild = new QWidget(sized);
        QFont alsoThirteen;
        alsoThirteen.setPointSize(13);
        sameSizeChild->setFont(alsoThirteen);
        auto* unsized = new QWidget(form);
        unsized->setFont(italic);
        auto* fraction = new QWidget(form);
        QFont tenAndAHalf;
        tenAndAHalf.setPointSizeF(10.5);
        fraction->setFont(tenAndAHalf);
        auto* pixels = new QWidget(form);
        QFont sevenPixels;
        sevenPixels.setPixelSize(7);
        pixels->setFont(sevenPixels);
        auto* rich = new QLabel("<span style=\"font-size:18pt;\">SARN</span>", form);
        rich->setStyleSheet("font: 11pt \"Lucida Grande\";\ncolor: rgb(96, 96, 96);");

        PixelFormFonts(form);

        QCOMPARE(sized->font().pixelSize(), 13);
        QVERIFY(sized->font().bold());
        QCOMPARE(plainChild->font().pixelSize(), 13);
        QCOMPARE(sameSizeChild->font().pixelSize(), 13);
        QCOMPARE(italicChild->font().pixelSize(), 13);
        QVERIFY(italicChild->font().italic());
        QVERIFY(italicChild->font().bold());
        QCOMPARE(unsized->font().pointSize(), 9);
        QVERIFY(unsized->font().italic());
        QCOMPARE(form->font().pointSize(), 9);
        QCOMPARE(fraction->font().pixelSize(), 11);
        QCOMPARE(pixels->font().pixelSize(), 7);
        QCOMPARE(rich->text(), QString("<span style=\"font-size:18pt;\">SARN</span>"));
        QCOMPARE(rich->styleSheet(),
                 QString("font: 11px \"Lucida Grande\";\ncolor: rgb(96, 96, 96);"));

        // The sizes inherited stay inherited.
        QFont twenty;
        twenty.setPixelSize(20);
        sized->setFont(twenty);
        QCOMPARE(italicChild->font().pixelSize(), 20);
        QCOMPARE(plainChild->font().pixelSize(), 20);
        QCOMPARE(sameSizeChild->font().pixelSize(), 13);
        QFont eleven;
        eleven.setPointSize(11);
        outside.setFont(eleven);
        QCOMPARE(unsized->font().pointSize(), 11);
    }

    // A widget setupUi has polished already (a tab widget polishes its pages) under a sheet in
    // points takes the sheet in pixels too.
    void sheetInPixelsOverWidgetsPolished() {
        QWidget form;
        form.setStyleSheet("font: 11pt;");
        auto* group = new QWidget(&form);
        group->setStyleSheet("QLabel { font: 13pt; }");
        auto* label = new QLabel("Input", group);
        auto* page = new QWidget(&form);
        page->ensurePolished();
        label->ensurePolished();
        QCOMPARE(page->font().pointSize(), 11);
        QCOMPARE(label->font().pointSize(), 13);

        PixelFormFonts(&form);

        QCOMPARE(page->font().pixelSize(), 11);
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(group->font().pixelSize(), 11);
    }

    // The sheets' rule, for the sheets made in code and for each sheet of a form.
    void sheetInPixels_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "color: white;"
                              << "color: white;";
        QTest::newRow("two rules") << "* { font: 13pt; } QTabBar { font: 8pt; }"
                                   << "* { font: 13px; } QTabBar { font: 8px; }";
        QTest::newRow("two lines") << "font: 11pt \"MS Shell Dlg 2\";\ncolor: rgb(96, 96, 96);"
                                   << "font: 11px \"MS Shell Dlg 2\";\ncolor: rgb(96, 96, 96);";
        QTest::newRow("blank before pt, family after") << "font: 18 pt \"Lucida Grande\";"
                                                       << "font: 18px \"Lucida Grande\";";
        QTest::newRow("fractions rounded, 0 is 1") << "font: 10.5pt; a: 7.49pt; b: 0pt;"
                                                   << "font: 11px; a: 7px; b: 1px;";
        QTest::newRow("not a whole word") << "a: 3pts; b: 4ptx; c: 5pt_; d: 6pt"
                                          << "a: 3pts; b: 4ptx; c: 5pt_; d: 6px";
        QTest::newRow("digits after a letter") << "x12pt; 1.pt"
                                               << "x12px; 1.pt";
        QTest::newRow("a number of two dots") << "1.2.3pt"
                                              << "1.2px";
    }
    void sheetInPixels() {
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        QCOMPARE(PixelFontSheet(sheet), expected);
        QWidget form;
        form.setStyleSheet(sheet);
        auto* child = new QWidget(&form);
        child->setStyleSheet(sheet);
        PixelFormFonts(&form);
        QCOMPARE(form.styleSheet(), expected);
        QCOMPARE(child->styleSheet(), expected);
    }

    void everyFormInPixels_data() {
        QTest::addColumn<int>("form");
        for (int i = 0; i < int(DalvorForms().size()); ++i) {
            QTest::newRow(DalvorForms()[i].name) << i;
        }
    }
    // Each form as built: every widget its .ui gives a font has a font of its own, every sheet is
    // the .ui's with its point sizes in pixels, and once shown under the window's font no widget
    // is left with a font in points (the sizes shown are the form tests' own rows).
    void everyFormInPixels() {
        QFETCH(int, form);
        const FormEntry& entry = DalvorForms()[form];
        QList<UiFont> fonts;
        QVERIFY2(ReadFormFonts(entry.name, fonts), entry.name);
        QVERIFY(!fonts.isEmpty());

        QWidget host;
        host.setStyleSheet(PixelFontSheet(MacIF::FontStyleSheet()));
        auto* page = new QWidget(&host);
        entry.build(page);
        for (const UiFont& row : fonts) {
            QWidget* w =
                page->objectName() == row.widget ? page : page->findChild<QWidget*>(row.widget);
            QVERIFY2(w != nullptr, qPrintable(row.widget));
            if (row.fontSize) {
                QVERIFY2(w->testAttribute(Qt::WA_SetFont), qPrintable(row.widget));
            }
            if (!row.sheet.isNull()) {
                QCOMPARE(w->styleSheet(), PixelFontSheet(row.sheet));
            }
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QList<QWidget*> widgets = page->findChildren<QWidget*>();
        widgets.prepend(page);
        for (const QWidget* w : widgets) {
            QVERIFY2(w->font().pixelSize() > 0, qPrintable(w->objectName()));
        }
    }

    void formSheetsInPixels_data() { everyFormInPixels_data(); }
    // Each form's style sheets give their font sizes in pixels, as the form shows them: setupUi
    // styles the widgets with the sheets they keep, where a sheet given in pixels after it would
    // restyle its widget and every widget below it, a second styling of the form at its first
    // show.
    void formSheetsInPixels() {
        QFETCH(int, form);
        const FormEntry& entry = DalvorForms()[form];
        QList<UiFont> fonts;
        QVERIFY2(ReadFormFonts(entry.name, fonts), entry.name);
        for (const UiFont& row : fonts) {
            if (!row.sheet.isNull()) {
                QVERIFY2(PixelFontSheet(row.sheet) == row.sheet,
                         qPrintable(row.widget + ": a font size in points in \"" + row.sheet +
                                    "\"; a form's point is one pixel: write it in px"));
            }
        }
    }
};

QTEST_MAIN(TestFormFonts)

#include "test_form_fonts.moc"
