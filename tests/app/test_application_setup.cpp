// The process set-up after the application object: the desktop's style keeps its look, and the
// window's menu bar and icon load no image plugin (both are read as PNG); the window has the
// program's icon and names its desktop entry.
#include "application_setup.h"
#include "drawn_picture.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {

bool ImagePluginLoaded() {
    QFile maps("/proc/self/maps");
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

} // namespace

class TestApplicationSetup : public QObject {
    Q_OBJECT
private slots:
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
};

QTEST_MAIN(TestApplicationSetup)

#include "test_application_setup.moc"
