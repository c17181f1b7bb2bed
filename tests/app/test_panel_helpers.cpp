// The panel helpers that ask the window: the output delay limit of the shown panel.
#include "panel.h"
#include "window_rig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestPanelHelpers : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    std::unique_ptr<MainWindow> mWindow;

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateConfig(mConfig));
        mWindow = OpenWindow(0);
    }
    void cleanupTestCase() { mWindow.reset(); }

    // --- Output delay ---

    void delayWithoutKnownMaximum() {
        // Panels without a delay table, and the region-of-interest panels for an output
        // their table lacks: 0.
        for (int type : {1, 0, 42, 5, 14, 18, 19, 29}) {
            mWindow->Panels().SelectDeviceUi(type);
            QCOMPARE(mWindow->Panels().ShownPanel().ValidateVDelay(500), 0);
            QCOMPARE(mWindow->Panels().ShownPanel().ValidateHDelay(500), 0);
        }
        mWindow->Panels().SelectDeviceUi(42);
    }
};

QTEST_MAIN(TestPanelHelpers)

#include "test_panel_helpers.moc"
