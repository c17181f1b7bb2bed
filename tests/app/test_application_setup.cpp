// The process set-up after the application object: the desktop's style keeps its look, and the
// window's menu bar and icon load no image plugin (both are read as PNG); the window has the
// program's icon and names its desktop entry; on a dark desktop every text of the forms stays
// readable.
#include "application_setup.h"
#include "dalvor_forms.h"
#include "drawn_picture.h"
#include "form_fonts.h"
#include "form_list.h"
#include "mac_if.h"
#include "status_widgets.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(std::function<void(QWidget*)>)

namespace {

bool ImagePluginLoaded() {
    QFile maps("/proc/self/maps");
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

// The palette a dark desktop theme gives the program before it configures itself: light texts
// on dark grounds.
QPalette DarkDesktopPalette() {
    const QColor ground(49, 54, 59);
    const QColor field(35, 38, 41);
    const QColor text(239, 240, 241);
    QPalette dark(text, ground, ground.lighter(130), ground.darker(130), ground.darker(110), text,
                  text, field, ground);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, ground);
    dark.setColor(QPalette::ToolTipText, text);
    return dark;
}

// The relative luminance of a colour on a screen (sRGB).
double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a widget's text stands out as it is drawn: the contrast between its ground (the
// colour most of the drawn pixels have) and the pixel that stands out most from it.
double DrawnTextContrast(QWidget* widget, QString* seen) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    QColor ink;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = Contrast(QColor(ground), QColor(it.key()));
        if (contrast > best) {
            best = contrast;
            ink = QColor(it.key());
        }
    }
    *seen = QStringLiteral("%1 on %2").arg(ink.name(), QColor(ground).name());
    return best;
}

// A form as the window shows it: on a page below a widget carrying the window's font.
struct ShownForm {
    QWidget host;
    QWidget* page;

    explicit ShownForm(const char* name)
        : page(new QWidget(&host)) {
        host.setStyleSheet(PixelFontSheet(MacIF::FontStyleSheet()));
        for (const FormEntry& form : DalvorForms()) {
            if (qstrcmp(form.name, name) == 0) {
                form.build(page);
            }
        }
        host.resize(page->size().expandedTo(QSize(1, 1)));
        host.show();
    }
    template <class W>
    W* Find(const char* name) const {
        return page->findChild<W*>(name);
    }
};

} // namespace

class TestApplicationSetup : public QObject {
    Q_OBJECT
private slots:
    // The desktop's theme is dark before the program configures itself.
    void initTestCase() {
        InitDalvorImages();
        QApplication::setPalette(DarkDesktopPalette());
    }

    // The process's first set-up: the desktop's style under the program's, and a window with
    // its menu bar and icon shown before any image plugin loads.
    void menuBarArrowsWithoutImagePlugins() {
        const QString desktopStyle = QApplication::style()->objectName();
        ConfigureApplication();
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QCOMPARE(style->baseStyle()->objectName(), desktopStyle);

        QMainWindow window;
        window.menuBar()->addMenu("File");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!ImagePluginLoaded());
        auto* arrows = window.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(arrows != nullptr);

        // The same pictures the desktop's style gives, in every size it has.
        const QIcon own =
            style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!own.availableSizes().isEmpty());
        QCOMPARE(arrows->icon().availableSizes(), own.availableSizes());
        for (const QSize& size : own.availableSizes()) {
            QCOMPARE(AsDrawn(arrows->icon().pixmap(size)), AsDrawn(own.pixmap(size)));
        }
        const QIcon vertical = style->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
        const QIcon ownVertical =
            style->baseStyle()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
        QCOMPARE(vertical.availableSizes(), ownVertical.availableSizes());
        QStyleOption rightToLeft;
        rightToLeft.direction = Qt::RightToLeft;
        const QSize size = own.availableSizes().constFirst();
        QCOMPARE(
            AsDrawn(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft)
                        .pixmap(size)),
            AsDrawn(style->baseStyle()
                        ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft)
                        .pixmap(size)));
    }

    // The window is tied to the desktop entry dalvor.desktop and shows the program's icon, at
    // each size it is drawn in.
    void desktopEntryAndIcon() {
        ConfigureApplication();
        QCOMPARE(QGuiApplication::desktopFileName(), QString("dalvor"));
        const QList<QSize> sizes = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                    {64, 64}, {128, 128}, {256, 256}};
        QMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QIcon icon = window.windowHandle()->icon();
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize& size : sizes) {
            const QString file = QStringLiteral(":/icons/dalvor-%1.png").arg(size.width());
            QCOMPARE(AsDrawn(icon.pixmap(size)), PictureFile(file));
        }
    }

    // On a dark desktop the window keeps one light palette, against which the forms' fixed
    // colours were chosen: the status texts beside the picture in each status colour and the
    // fields on their fixed grounds are drawn readable (a contrast of 4.5 at least, the usual
    // measure for body text).
    void darkDesktopReadable_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<std::function<void(QWidget*)>>("state");
        const auto status = [](bool ok, bool automatic) {
            return std::function<void(QWidget*)>(
                [ok, automatic](QWidget* w) { SetStatusColor(w, ok, automatic); });
        };
        QTest::newRow("status text, set (black)")
            << "mImageSdiIn1FormatLabel" << status(true, false);
        QTest::newRow("status text, good (blue)")
            << "mImageSdiIn1FormatLabel" << status(true, true);
        QTest::newRow("status text, bad (dark red)")
            << "mImageSdiIn1FormatLabel" << status(false, true);
        const auto readOnly = [](bool locked) {
            return std::function<void(QWidget*)>(
                [locked](QWidget* w) { static_cast<QLineEdit*>(w)->setReadOnly(locked); });
        };
        QTest::newRow("HDR field (white)") << "mMaxCllLineEdit" << readOnly(false);
        QTest::newRow("HDR field, read-only (grey)") << "mMaxCllLineEdit" << readOnly(true);
        QTest::newRow("version field (light grey)")
            << "mUpdateCurrVersionLineEdit" << std::function<void(QWidget*)>();
    }
    void darkDesktopReadable() {
        QFETCH(QString, widget);
        QFETCH(std::function<void(QWidget*)>, state);
        ConfigureApplication();
        ShownForm shown("Vog4kUi");
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        auto* w = shown.Find<QWidget>(qPrintable(widget));
        QVERIFY(w != nullptr);
        if (state) {
            state(w);
        }
        QString seen;
        const double contrast = DrawnTextContrast(w, &seen);
        QVERIFY2(
            contrast >= 4.5,
            qPrintable(
                QStringLiteral("%1: %2, contrast %3").arg(widget, seen).arg(contrast, 0, 'f', 1)));
    }
};

QTEST_MAIN(TestApplicationSetup)

#include "test_application_setup.moc"
