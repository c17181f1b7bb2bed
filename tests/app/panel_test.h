// The tests every panel passes, as one test class: a model's test derives from it, gives its
// panel and the rows of each check, and adds slots for what only it does. QtTest runs the
// slots of the base with the model's own.
#pragma once

#include "panel_rig.h"

namespace panel_rig {

class PanelTest : public QObject {
    Q_OBJECT
public:
    explicit PanelTest(PanelUnderTest panel)
        : mPanel(std::move(panel)) {}

protected:
    const PanelUnderTest mPanel;
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QTemporaryDir mFiles;

    // The rows of each check, in the columns its Add...Columns names.
    virtual void ConnectRows() = 0;
    virtual void ControlRows() = 0;
    virtual void StatusRows() = 0;
    virtual void ScreenshotRows() = 0;
    // What else the panel shows after a factory reset.
    virtual void CheckFactoryShown(const MainWindow&) {}

private slots:
    void initTestCase() { QVERIFY(mFiles.isValid() && UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

    void connectShowsThePanel_data() {
        AddConnectColumns();
        ConnectRows();
    }
    void connectShowsThePanel() { CheckConnectShowsThePanel(mPanel); }

    void controlWritesTheBlock_data() {
        AddControlColumns();
        ControlRows();
    }
    void controlWritesTheBlock() {
        // A panel whose settings take another road lists no rows and checks it itself.
        if (QTest::currentDataTag() == nullptr) {
            QSKIP("The panel checks its controls' road itself");
        }
        CheckControlWritesTheBlock(mPanel);
    }

    void controlWritesNothing_data() { AddWritesNothingRows(); }
    void controlWritesNothing() { CheckControlWritesNothing(mPanel); }

    void statusShown_data() {
        AddStatusColumns();
        StatusRows();
    }
    void statusShown() { CheckStatusShown(mPanel); }

    void failedStatusReadShowsUnknown() { CheckFailedStatusReadShowsUnknown(mPanel); }

    void presetRoundTrip() { CheckPresetRoundTrip(mPanel, mFiles.path()); }

    void factoryReset() {
        Rig rig(mPanel);
        CheckFactoryReset(mPanel, rig);
        if (!QTest::currentTestFailed()) {
            CheckFactoryShown(*rig.window);
        }
    }

    void infoSetName() { CheckInfoSetName(mPanel); }

    void choicesWhileWritingFollowInOrder() { CheckChoicesWhileWriting(mPanel); }

    void screenshot_data() {
        AddScreenshotColumns();
        ScreenshotRows();
    }
    void screenshot() { CheckScreenshot(mPanel); }
};

} // namespace panel_rig
