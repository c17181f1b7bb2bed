// TYV-DVI panel end to end: the window connected to the simulated converter over a
// pseudo-terminal, with the shipped catalogue. What the DVI row changes (the input kind and
// whole rates, "DVI Connected", the size warning, the refresh's one direct write, the output
// view's hint), its own timers and preference keys, the genlock menu's codes, a drag and its
// release, and the shared mends through this row.
#include "catalogue_files.h"
#include "form_setup.h"
#include "matrix_screen_proxy.h"
#include "panel_registry.h"
#include "roi_panel_rig.h"
#include "screen_proxy.h"
#include "tyv_dvi.h"
#include "tyv_dvi_panel.h"
#include "tyv_hdmi_panel.h"
#include "ui_TyvDviUi.h"
#include "ui_TyvHdmiUi.h"

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using panel_rig::kWriteBlock;

// The shipped example: the TYV wall block, a 1920 x 1200 DVI input at 59.94 Hz matching the
// stored format, genlock locked to the input, a 1080i29.97 reference.
const char* const kLive = "700780208020B044D3D092DF06000000";

// A converter whose input (live and stored) is width x height.
SimSettings Converter(int selectionByte, QSize input) {
    QByteArray block = QByteArray::fromHex(kTyvWallBlock);
    block[24 - 3] = char(selectionByte);
    QByteArray live = QByteArray::fromHex(kLive);
    live[60 - 59] = char(input.width() >> 8);
    live[61 - 59] = char(input.width() & 0xFF);
    live[65 - 59] = char(input.height() & 0xFF);
    live[66 - 59] = char(((input.height() >> 8) << 4) | 0x04);
    // The stored format's size (addresses 27, 28, 32, 33) and rate (36 to 38) as the input's.
    for (const int address : {27, 28, 32, 33, 36, 37, 38})
        block[address - 3] = live[address - 26]; // address 26 + k holds register 59 + k
    return TyvConverter(kModuleTyvDvi, "SN000018", "DVI wall", block, live);
}

class Rig : public RoiRig<TyvDviPanel, Ui_TyvDviUi, CTyvDvi> {
public:
    explicit Rig(int selectionByte = 0x11, QSize input = QSize(1920, 1200))
        : RoiRig(Converter(selectionByte, input), kModuleTyvDvi) {}

    const Ui_TyvDviUi& Ui() const { return Form(); }
};

using panel_rig::Choose;

class TestTyvDviPanel : public RoiPanelTest {
    Q_OBJECT
private slots:

    // A drag with its release, a spin box, a menu and an input change seen by the status poll
    // write on the link: the window's thread waits for no exchange.
    void actionsWaitForNoExchange_data() { AddRegionActionRows(); }
    void actionsWaitForNoExchange() {
        Rig rig;
        CheckActionWaitsForNoExchange(rig);
    }

    // The form as built, before any refresh: the TYV-DP form less the DisplayPort controls,
    // with its own genlock and audio tabs.
    void formAsBuilt() {
        QWidget page;
        Ui_TyvDviUi ui;
        SetUpForm(ui, &page);
        for (const char* absent :
             {"tab_2", "mEdidSelectComboBox", "mAudioDpInputSelectComboBox", "mTunePacketSize",
              "mTyvDviDebugUpdatePushButton", "mTyvDviDebugFpgaUpdate", "mEdidNameLabel"})
            QVERIFY2(!page.findChild<QObject*>(absent), absent);
        QCOMPARE(ui.mGroupBox->widget(1)->objectName(), QString("EDID"));
        QCOMPARE(ui.mOutHDelaySpinner->text(), QString("720 pixels"));
        QCOMPARE(ui.mOutVDelaySpinner->text(), QString("720 lines"));
        for (const QSlider* s : {ui.mOutHDelaySlider, ui.mOutVDelaySlider}) {
            QCOMPARE(s->value(), 0);
            QCOMPARE(s->pageStep(), 16);
            QCOMPARE(s->singleStep(), 1);
        }
        QCOMPARE(ui.mOutHDelaySpinner->singleStep(), 1);
        QCOMPARE(Items(ui.mAudioInputSelectComboBox),
                 (QStringList{"HDMI", "Analog", "Analog + HDMI", "None"}));
        QCOMPARE(ui.mAudioHDMIConvLabel->text(), QString("HDMI Conversion:"));
        QCOMPARE(ui.mImageSdiIn1aLabel->text(), QString("DVI In"));
        QCOMPARE(ui.mTyvDviDebugTab->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                     .size(),
                 3);
    }

    // The page shows the converter: a DVI input at 59.94 Hz in whole hertz, the output sink,
    // the four genlock choices.
    void connectShowsTheConverter() {
        Rig rig;
        QVERIFY(rig.Start());
        QCOMPARE(rig.window->CurrentDeviceUi(), int(kModuleTyvDvi));
        const Ui_TyvDviUi& ui = rig.Ui();
        QCOMPARE(ui.mImageDviInEnabledLabel->text(), QString("DVI 60Hz"));
        QCOMPARE(ui.mImageDviOutEnabledLabel->text(), QString("DVI Connected"));
        QCOMPARE(ui.mImageDviInSizeLabel->text().trimmed(), QString("1920x1200"));
        QCOMPARE(Items(ui.mOutGenlockComboBox),
                 (QStringList{"Auto", "Free Run", "Ref In", "HDMI"}));
        QCOMPARE(ui.mOutFitComboBox->currentText(), QString("Fixed Aspect - Matte"));
        QCOMPARE(RoiOf(*rig.Panel().InView()), rig.InputRegion());
        QCOMPARE(ui.mGroupBox->count(), 9);
    }

    // Genlock "HDMI" is selection 1 in address 20 bits 2-1, written straight to the registers.
    void genlockToTheInput() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        // The save waits, however long the choice's write took.
        const SaveTicksHeld saveHeld(rig.window);
        Choose(rig.Ui().mOutGenlockComboBox, 3);
        QCOMPARE(int(rig.Model().GetGenLockSelect()), int(CTyvDvi::kGenlockInput));
        QCOMPARE((rig.Register(20) >> 1) & 3, 1);
        QVERIFY(rig.Panel().ConfigTimer()->isActive());
    }

    // Every refresh of a connected converter writes the block once on the direct path (its
    // Auto Bypass step), even with nothing changed; the TYV-HDMI's refresh writes nothing.
    void refreshWritesTheBlockOnce() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        rig.Panel().Update();
        QVERIFY(rig.Drain());
        QCOMPARE(rig.Requests(kDirectWrite), 2); // the block, then address 23
        QCOMPARE(rig.Requests(kWriteBlock), 0);
        rig.sim.clearRecord();
        rig.window->Disconnect();
        rig.Panel().Update();
        QCoreApplication::processEvents();
        QCOMPARE(rig.Requests(kDirectWrite), 0);
    }

    // The precision hint shows on every press in the output view, whatever the scaling mode;
    // the release hides it and restarts the configuration timer.
    void outputHintOnEveryPress_data() {
        QTest::addColumn<int>("selectionByte");
        QTest::newRow("fit Auto") << 0x01;
        QTest::newRow("Fixed Aspect - Matte") << 0x11;
        QTest::newRow("Variable") << 0x41;
    }
    void outputHintOnEveryPress() {
        QFETCH(int, selectionByte);
        Rig rig(selectionByte);
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDviUi& ui = rig.Ui();
        emit rig.Panel().OutView()->MouseDown();
        QVERIFY(!ui.mOutScreeProxyInfo->isHidden());
        emit rig.Panel().OutView()->MouseUp();
        QVERIFY(ui.mOutScreeProxyInfo->isHidden());
        QVERIFY(rig.Panel().ConfigTimer()->isActive());
    }

    // A press on the input view in Auto asks before leaving Auto for "Fixed Aspect".
    void autoQuestion() {
        Rig rig(0x00);
        CheckAutoQuestionOnThePress(rig,
                                    "ROI will enter 'Fixed Aspect' mode on clicking Continue.");
    }

    // A fixed size larger than the input warns in the DVI words and falls back to Variable.
    void fixedSizeLargerThanTheInput() {
        Rig rig(0x11, QSize(1280, 1024));
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        rig.Panel().SelectRoiConstraints(3, 0, 4, true); // Fixed Size 1080HD
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kWarning);
        QCOMPARE(dialogs.requests[0].text,
                 QString("Your DVI input device (size: 1280x1024) is not large enough to "
                         "contain the full size of the SDI output raster (size: "
                         "1920x1080)."));
        QCOMPARE(rig.Ui().mInConstraintsComboBox->currentIndex(), 1);
    }

    // The panel's own preference keys, timers and forms: none is the TYV-HDMI panel's.
    void ownNamesAndObjects() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        rig.Panel().SelectRoiConstraints(2, 1, 0, true);
        rig.Panel().SelectRoiFit(2, true); // runs once the fit throttle reopens
        QTRY_COMPARE(QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
                         .value("TyvDviSelectRoiFitIndex")
                         .toInt(),
                     2);
        const struct {
            const char* key;
            int value;
        } keys[] = {{"TyvDviSelectRoiConstraintTypeIndex", 2},
                    {"TyvDviSelectRoiFixedAspectIndex", 1},
                    {"TyvDviSelectRoiFitIndex", 2}};
        const QSettings settings(QSettings::UserScope, "QYR", "QYR Dalvor");
        for (const auto& k : keys) {
            QCOMPARE(settings.value(k.key).toInt(), k.value);
            QVERIFY(!settings.contains(QString(k.key).replace("TyvDvi", "TyvHdmi")));
        }
        auto& hdmi = dynamic_cast<TyvHdmiPanel&>(rig.window->Panels().PanelFor(kModuleTyvHdmi));
        TyvDviPanel& dvi = rig.Panel();
        QVERIFY(hdmi.ConfigTimer() && dvi.ConfigTimer());
        QVERIFY(static_cast<QObject*>(hdmi.ConfigTimer()) != dvi.ConfigTimer());
        QVERIFY(static_cast<QObject*>(hdmi.InView()) != dvi.InView());
        QVERIFY(hdmi.Form()->mInConstraintsComboBox != dvi.Form()->mInConstraintsComboBox);
        // The selection tooltips are each panel's own list.
        hdmi.Form()->mInConstraintsComboBox->setItemData(1, "changed", Qt::ToolTipRole);
        QVERIFY(dvi.Form()->mInConstraintsComboBox->itemData(1, Qt::ToolTipRole).toString() !=
                "changed");
    }

    // A drag and its release end in the region the view shows; addresses 40, 43 and 44 go out
    // as 0.
    void dragAndRelease() {
        Rig rig;
        CheckDragAndRelease(rig, true);
        const QByteArray block = rig.sim.configBlock(0, 0);
        QCOMPARE(int(block[40 - 3]) | int(block[43 - 3]) | int(block[44 - 3]), 0);
    }

    // Menu indices from outside the menus change no setting of theirs, and the matrix keeps at
    // least one row and column.
    void indicesOutsideTheMenus() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        TyvDviPanel& p = rig.Panel();
        Choose(rig.Ui().mOutGenlockComboBox, 2); // "Ref In"
        const int genlock = rig.Model().GetGenLockSelect();
        const int format = rig.Model().GetConfigByte(16);
        const int rotation = rig.Model().GetRotation();
        p.SelectGenlock(9);
        p.SelectSdiOutFormat(-1);
        p.SelectRotation(7);
        p.SelectMatrixRows(40);
        p.SelectMatrixCols(-2);
        p.SelectMatrixBezel(99);
        // What those calls may have queued has ended: the model is read afresh.
        QVERIFY(rig.Drain());
        const CTyvDvi& m = rig.Model();
        QCOMPARE(genlock, int(CTyvDvi::kGenlockRefIn));
        QCOMPARE(int(m.GetGenLockSelect()), genlock);
        QCOMPARE(int(m.GetConfigByte(16)), format);
        QCOMPARE(m.GetRotation(), rotation);
        int x = 0, y = 0, w = 0, h = 0;
        p.MatrixView()->CalculateSelectedCellValues(x, y, w, h);
        QVERIFY(x >= 0 && y >= 0);
    }

    // The configuration timer stops with the panel and writes nothing once the module has
    // gone.
    void configTimerEndsWithThePanel() {
        Rig rig;
        CheckConfigTimerStopsWithThePanel(rig, [&rig] { Choose(rig.Ui().mSmpteRangeComboBox, 1); });
        CheckConfigTimeOutWritesNothingOnceGone(rig);
    }

    // The live input size is the status poll's registers 60 and 61 (width), 65 and 66 (height): no
    // byte is read on its own.
    void liveInputSizeFromThePoll() {
        Rig rig;
        panel_rig::CheckLiveSizeFromThePoll(rig, 60, 65);
    }
};

QTEST_MAIN(TestTyvDviPanel)

#include "test_tyv_dvi_panel.moc"
