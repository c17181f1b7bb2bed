// The process set-up after the application object: the desktop's style keeps its look, and the
// window's menu bar loads no image plugin (its extension arrows are read as PNG).
#include "application_setup.h"
#include "drawn_picture.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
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
};

QTEST_MAIN(TestApplicationSetup)

#include "test_application_setup.moc"
