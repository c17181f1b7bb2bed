// The forms' fonts in pixels as the build writes each form's header: a form's point is one
// pixel, for the fonts the forms set and for the font sizes of their style sheets, while other
// texts (rich text in labels) keep theirs.
#include "build_paths.h"
#include "dalvor_forms.h"
#include "form_fonts.h"
#include "form_list.h"
#include "mac_if.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

// The build's cmake, as the build folder's cache names it.
QString CMakeCommand() {
    QFile cache(BuildPath("CMakeCache.txt"));
    if (cache.open(QIODevice::ReadOnly)) {
        const QByteArray key = "CMAKE_COMMAND:INTERNAL=";
        while (!cache.atEnd()) {
            const QByteArray line = cache.readLine().trimmed();
            if (line.startsWith(key)) {
                return QString::fromLocal8Bit(line.mid(key.size()));
            }
        }
    }
    return QStringLiteral("cmake");
}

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

} // namespace

class TestFormFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InitDalvorImages();
        InstallFormFontSubstitutes();
    }

    // The build's rewrite of a header as uic writes it: each font point size, and each font size
    // in points within a setStyleSheet statement, become the same number of pixels (rounded half
    // away from zero, at least 1); a size that is not a whole word, and every other text, stay.
    void headerRewrite_data() {
        QTest::addColumn<QString>("uic");
        QTest::addColumn<QString>("expected");
        QTest::newRow("font point size") << "        font1.setPointSize(13);\n"
                                         << "        font1.setPixelSize(13);\n";
        QTest::newRow("font point size 0 is 1 px") << "        font.setPointSize(0);\n"
                                                   << "        font.setPixelSize(1);\n";
        QTest::newRow("sheet") << "        w->setStyleSheet(QString::fromUtf8(\"font: 11pt;\"));\n"
                               << "        w->setStyleSheet(QString::fromUtf8(\"font: 11px;\"));\n";
        QTest::newRow("sheet of two rules")
            << "        w->setStyleSheet(QString::fromUtf8(\"* { font: 13pt; } QTabBar { font: "
               "8pt; }\"));\n"
            << "        w->setStyleSheet(QString::fromUtf8(\"* { font: 13px; } QTabBar { font: "
               "8px; }\"));\n";
        QTest::newRow("sheet over two lines, family quoted")
            << "        w->setStyleSheet(QString::fromUtf8(\"font: 11pt \\\"Lucida "
               "Grande\\\";\\n\"\n"
               "\"color: rgb(96, 96, 96); font: 18 pt;\"));\n"
            << "        w->setStyleSheet(QString::fromUtf8(\"font: 11px \\\"Lucida "
               "Grande\\\";\\n\"\n"
               "\"color: rgb(96, 96, 96); font: 18px;\"));\n";
        QTest::newRow("sheet, fractions rounded")
            << "        w->setStyleSheet(QString::fromUtf8(\"font: 10.5pt; a: 7.49pt; b: "
               "0pt;\"));\n"
            << "        w->setStyleSheet(QString::fromUtf8(\"font: 11px; a: 7px; b: 1px;\"));\n";
        QTest::newRow("not a point size: pts, ptx")
            << "        w->setStyleSheet(QString::fromUtf8(\"a: 3pts; b: 4ptx; c: 5pt\"));\n"
            << "        w->setStyleSheet(QString::fromUtf8(\"a: 3pts; b: 4ptx; c: 5px\"));\n";
        QTest::newRow("rich text keeps its points")
            << "        l->setText(QCoreApplication::translate(\"F\", \"<span "
               "style=\\\"font-size:18pt;\\\">SARN</span>\", nullptr));\n"
               "        w->setStyleSheet(QString());\n"
            << "        l->setText(QCoreApplication::translate(\"F\", \"<span "
               "style=\\\"font-size:18pt;\\\">SARN</span>\", nullptr));\n"
               "        w->setStyleSheet(QString());\n";
    }
    void headerRewrite() {
        QFETCH(QString, uic);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile in(dir.filePath("ui_in.h"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(uic.toUtf8());
        in.close();
        QProcess cmake;
        cmake.start(CMakeCommand(), {"-DIN=" + in.fileName(), "-DOUT=" + dir.filePath("ui_out.h"),
                                     "-P", SourcePath("app/forms/form_pixel_fonts.cmake")});
        QVERIFY(cmake.waitForFinished(30000));
        QVERIFY2(cmake.exitCode() == 0, cmake.readAllStandardError().constData());
        QFile out(dir.filePath("ui_out.h"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(out.readAll()), expected);
    }

    // The same rule at run time, for the sheets made in code.
    void sheetInPixels_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "color: white;"
                              << "color: white;";
        QTest::newRow("two rules") << "* { font: 13pt; } QTabBar { font: 8pt; }"
                                   << "* { font: 13px; } QTabBar { font: 8px; }";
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
        QFile file(FormFile(entry.name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QDomDocument ui;
        QVERIFY(ui.setContent(&file));
        QList<UiFont> fonts;
        CollectFonts(ui.documentElement().firstChildElement("widget"), fonts);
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
};

QTEST_MAIN(TestFormFonts)

#include "test_form_fonts.moc"
