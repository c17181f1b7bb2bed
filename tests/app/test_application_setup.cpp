// The process set-up after the application object: the window draws with the style its forms are
// laid out for and the program's light palette whatever style the desktop names, and its menu
// bar and icon load no image plugin (both are read as PNG); the window has the program's icon and
// names its desktop entry; under a dark desktop style every text of the forms stays readable and
// whole.
#include "application_setup.h"
#include "dalvor_forms.h"
#include "drawn_picture.h"
#include "form_fonts.h"
#include "form_list.h"
#include "mac_if.h"
#include "status_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(QWidget*)>)

namespace {

// Threads of Qt's pool in this process.
int PooledThreads() {
    int pooled = 0;
    for (const QString& task :
         QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        pooled += name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)");
    }
    return pooled;
}

bool ImagePluginLoaded() {
    QFile maps("/proc/self/maps");
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

// A desktop's dark theme as some desktops deliver it, a style of its own rather than a palette:
// its own dark palette (standard, and forced on whatever palette it polishes), command buttons
// and combo boxes painted dark whatever the palette says, and larger metrics than the style the
// forms are laid out for (wider frames, taller tabs, wider button margins).
class DarkDesktopStyle : public QProxyStyle {
public:
    DarkDesktopStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {
        setObjectName(QStringLiteral("darkdesktop"));
    }

    static QPalette Dark() {
        const QColor ground(49, 54, 59);
        const QColor field(35, 38, 41);
        const QColor text(239, 240, 241);
        QPalette dark(text, ground, ground.lighter(130), ground.darker(130), ground.darker(110),
                      text, text, field, ground);
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::ToolTipBase, ground);
        dark.setColor(QPalette::ToolTipText, text);
        return dark;
    }

    QPalette standardPalette() const override { return Dark(); }
    void polish(QPalette& palette) override { palette = Dark(); }
    using QProxyStyle::polish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int own = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_DefaultFrameWidth:
            return own + 4;
        case PM_TabBarTabVSpace:
            return own + 16;
        case PM_ButtonMargin:
            return own + 12;
        default:
            return own;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand || element == PE_PanelButtonBevel) {
            painter->fillRect(option->rect, QColor(40, 40, 40));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ComboBox) {
            painter->fillRect(option->rect, QColor(40, 40, 40));
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// The desktop names its dark style before the program configures itself, and the application
// takes the style's palette, as it does at start.
void UseDarkDesktopStyle() {
    QApplication::setStyle(new DarkDesktopStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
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
    void initTestCase() { InitDalvorImages(); }
    // The desktop's theme is a dark style before the program configures itself.
    void init() { UseDarkDesktopStyle(); }

    // The process's first set-up: the style the forms are laid out for (Fusion) whatever style
    // the desktop names, and a window with its menu bar and icon shown before any image plugin
    // loads.
    void menuBarArrowsWithoutImagePlugins() {
        QCOMPARE(QApplication::style()->objectName(), QString("darkdesktop"));
        ConfigureApplication();
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QCOMPARE(style->baseStyle()->objectName(), QString("fusion"));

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
    // each size it is drawn in. The icon goes to the desktop as X takes it, unpremultiplied, at
    // every size when the window is made: handed over so, it starts no thread of Qt's pool.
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
            const QImage handed =
                icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(handed.size(), size);
        }
        QCOMPARE(PooledThreads(), 0);
        for (const QSize& size : sizes) {
            const QString file = QStringLiteral(":/icons/dalvor-%1.png").arg(size.width());
            QCOMPARE(AsDrawn(icon.pixmap(size)), PictureFile(file));
        }
    }

    // Under a dark desktop style the window keeps its own style and light palette, against which
    // the forms' fixed colours were chosen: the status texts beside the picture in each status
    // colour, the fields on their fixed grounds, the boxes, buttons and check boxes are drawn
    // readable (a contrast of 4.5 at least, the usual measure for body text).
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
        QTest::newRow("combo box") << "mHdrEnableComboBox" << std::function<void(QWidget*)>();
        QTest::newRow("push button") << "mApplyGamutButton" << std::function<void(QWidget*)>();
        QTest::newRow("check box") << "mShowGamutGraphCheckbox" << std::function<void(QWidget*)>();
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

    // Under a dark desktop style with larger metrics the HDR page stays whole: every widget lies
    // inside the page that shows it (the last row, the diagram's box and the CLL/FALL fields,
    // among them), and each field shows its longest value whole.
    void darkDesktopFormFits() {
        ConfigureApplication();
        ShownForm shown("Vog4kUi");
        QVERIFY(QTest::qWaitForWindowExposed(&shown.host));
        auto* tabs = shown.Find<QTabWidget>("mGroupBox");
        QVERIFY(tabs != nullptr);
        tabs->setCurrentIndex(2);
        QWidget* hdr = tabs->currentWidget();
        QVERIFY(hdr->findChild<QCheckBox*>("mShowGamutGraphCheckbox") != nullptr);
        QStringList misfits;
        for (QWidget* w : hdr->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isHidden() && !hdr->rect().contains(w->geometry())) {
                misfits << QStringLiteral("%1 lies past the page's edge").arg(w->objectName());
            }
        }
        for (QLineEdit* field : hdr->findChildren<QLineEdit*>()) {
            field->setText(QString("0.70800").left(field->maxLength()));
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            // A line edit keeps two pixels clear at each side of its contents.
            const int room = field->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                 .width() -
                             4;
            const int need = field->fontMetrics().horizontalAdvance(field->text());
            if (need > room) {
                misfits << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px")
                               .arg(field->objectName(), field->text())
                               .arg(need)
                               .arg(room);
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    }
};

QTEST_MAIN(TestApplicationSetup)

#include "test_application_setup.moc"
