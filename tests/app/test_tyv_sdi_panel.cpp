// TYV-SDI panel end to end: the window connected to the simulated converter over a
// pseudo-terminal, with the shipped catalogue. What a connection shows, the deferred refresh
// while no input is measured, the output format and its delay limits, the HDMI audio map, the
// regions of the selection menus, buttons, spin boxes and fits, a drag and its release, the
// matte dialog's Cancel, and the shell rules: a failed status read, an input over the rate
// limit, and the configuration timer's life.
#include "catalogue_files.h"
#include "color_matrix.h"
#include "roi_panel_rig.h"
#include "roi_region.h"
#include "roi_shared.h"
#include "screen_proxy.h"
#include "tyv_sdi.h"
#include "tyv_sdi_panel.h"
#include "tyv_tooltips.h"
#include "ui_TyvSdiUi.h"
#include "window_rig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QVector>
#include <QtTest>

#include <functional>
#include <memory>

using panel_rig::kBlack;
using panel_rig::kPeek;
using panel_rig::kReadBlock;
using panel_rig::kWriteBlock;

// Registers 0 to 74 of the shipped example: a connected 1080i59.94 SDI input (1920 x 1080)
// matching the stored format, output 1080i29.97, genlock Auto locked to the SDI input, a
// 1080i59.94 reference; the block is registers 3 to 45.
const char* const kRegisters =
    "000105D021E6582165406438A000005704801080400000000000C007809880143844650024BF0D0000000000"
    "00008282C007809880143844651024BF0D0000000000000000020000000028";

// An SDI input: register 47 (connected, standard, rate) and its raster.
struct Input {
    quint8 status;
    int width;
    int height;
};
const Input k1080i{0x82, 1920, 1080};
const Input k525i{0xA4, 720, 486};

SimSettings Converter(int selectionByte, Input input) {
    QByteArray r = QByteArray::fromHex(kRegisters);
    r[2] = 0; // FPGA 1.0, the shipped release's
    r[24] = char(selectionByte);
    r[47] = char(input.status);
    // Live (49, 50, 54, 55) and stored (27, 28, 32, 33) rasters alike.
    for (int offset : {0, 22}) {
        r[27 + offset] = char(input.width >> 8);
        r[28 + offset] = char(input.width & 0xFF);
        r[32 + offset] = char(input.height & 0xFF);
        r[33 + offset] = char((input.height >> 8) << 4);
    }
    return RoiConverter(kModuleTyvSdi, "SN000029", "Stage ROI", r, 43);
}

class Rig : public RoiRig<TyvSdiPanel, Ui_TyvSdiUi, CTyvSdi> {
public:
    // Selection "Variable" and fit "Fixed Aspect - Matte" unless told.
    explicit Rig(int selectionByte = 0x11, Input input = k1080i)
        : RoiRig(Converter(selectionByte, input), kModuleTyvSdi) {}
    explicit Rig(const SimSettings& converter)
        : RoiRig(converter, kModuleTyvSdi) {}

    const Ui_TyvSdiUi& Ui() const { return Form(); }
    // The write throttles as 25 ms after the last write, without running the event loop (where
    // the window's re-reads of a module whose versions match no release could come between).
    void OpenThrottles() {
        RoiShared& shared = RoiShared::Of(window.get());
        shared.mCalcAllowed = shared.mCalcOutAllowed = shared.mResizeAllowed = true;
    }
    // Puts a region in the model and shows it, as a converter's block would.
    void SetInputRegion(const QRect& r) {
        QVERIFY(ChangeModel<CTyvSdi>([r](CTyvSdi& model) { StoreInRegion(model, r, false); }));
        Panel().UpdateInProxy();
    }
};

using panel_rig::Choose;
// Chooses the item of a text as the user does and lets the window finish with it.
void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    Choose(combo, index);
}

using panel_rig::ChooseNow;

// Changes of the page, made one after the other.
using Changes = QVector<std::function<void(Rig&)>>;
Q_DECLARE_METATYPE(Changes)

class TestTyvSdiPanel : public RoiPanelTest {
    Q_OBJECT
private slots:

    // While a block write the converter is slow to acknowledge holds the model on the link,
    // the TYV-SDI's own HDMI output and audio controls wait and then reach the converter in
    // the order they were made.
    void changesWhileWriting_data() {
        QTest::addColumn<Changes>("changes");
        using R = Rig&;
        QTest::newRow("HDMI format")
            << Changes{[](R r) { ChooseNow(r.Ui().mOutHdmiFormatComboBox, 1); }};
        QTest::newRow("HDMI map, then a mute")
            << Changes{[](R r) { ChooseNow(r.Ui().mAudioHdmiOutMapComboBox, 2); },
                       [](R r) { r.Ui().mMuteAnalogCheckBox->toggle(); }};
    }
    void changesWhileWriting() {
        QFETCH(Changes, changes);
        CheckChangesWhileWriting<Rig>(
            [] { return std::make_unique<Rig>(WithSlowBlockWrites(Converter(0x11, k1080i))); },
            [](Rig& rig) { ChooseNow(rig.Ui().mOutGenlockComboBox, 1); }, changes);
    }

    // A drag with its release, a spin box, a menu and an input change seen by the status poll
    // write on the link: the window's thread waits for no exchange.
    void actionsWaitForNoExchange_data() { AddRegionActionRows(); }
    void actionsWaitForNoExchange() {
        Rig rig;
        CheckActionWaitsForNoExchange(rig);
    }

    // The page shows the stored choices, its own lists and the converter's status.
    void connectShowsTheStoredChoices() {
        Rig rig;
        QVERIFY(rig.Start());
        QCOMPARE(rig.window->CurrentDeviceUi(), int(kModuleTyvSdi));
        const Ui_TyvSdiUi& ui = rig.Ui();
        QCOMPARE(ui.mInConstraintsComboBox->currentText(), QString("Variable"));
        QCOMPARE(ui.mInConstraintsComboBox->itemData(4, Qt::ToolTipRole).toString(),
                 TyvSelectionTooltips()[4]);
        QCOMPARE(ui.mOutFitComboBox->currentText(), QString("Fixed Aspect - Matte"));
        QCOMPARE(ui.mOutVideoFormatComboBox->count(), 16);
        QCOMPARE(ui.mOutVideoFormatComboBox->itemText(0), QString("525i29.97"));
        QCOMPARE(ui.mOutVideoFormatComboBox->itemText(15), QString("1920x1080p60"));
        QCOMPARE(ui.mOutVideoFormatComboBox->currentText(), QString("1920x1080i29.97"));
        QCOMPARE(ui.mImageSdiOutFormat->text(), QString("1920x1080i29.97"));
        QCOMPARE(Items(ui.mOutGenlockComboBox), (QStringList{"Auto", "Free Run", "Ref In", "SDI"}));
        QCOMPARE(Items(ui.mAudioHdmiOutMapComboBox).first(), QString("Ch 1-8"));
        QCOMPARE(ui.mGroupBox->count(), 9); // no Debug tab outside developer mode
        QCOMPARE(ui.mGroupBox->tabText(3), QString("HDMI"));
        QCOMPARE(ui.mImageHdmiInEnabledLabel->text(), QString("1920x1080i\n59.94"));
        QCOMPARE(ui.mImageGenlockFormatLabel->text(), QString("1080i59.94"));
        QCOMPARE(ui.mOutGenlockComboBoxStatusLabel->text(), QString("SDI"));
        QCOMPARE(ui.mImageSdiOutGenLock->text(), QString("Lock SDI"));
        QCOMPARE(ui.mImageSdiOutFitLabel->text(), QString("Scale Aspect"));
        QCOMPARE(ui.mAudioSdiStatus->text(), QString("Audio:\nCh1-8"));
        QCOMPARE(ui.mAudioAnalogStatus->text(), QString("Audio:\nCh1-2"));
        const ScreenProxy& in = *rig.Panel().InView();
        QCOMPARE(QSize(in.ScreenW(), in.ScreenH()), QSize(1920, 1080));
        QCOMPARE(RoiOf(in), rig.InputRegion());
        QCOMPARE(ui.mMonitorMatrixWLineEdit->text(), QString("1920"));
    }

    // While the converter measures no input, the first two refreshes only arm the 10 s wait;
    // the third is the first refresh, once the status poll has read the live bytes.
    void invalidInputDefersTwice() {
        Rig rig;
        rig.SetRegister(51, 0);
        rig.SetRegister(52, 0);
        QVERIFY(rig.Start());
        QVERIFY(rig.Model().InvalidIO());
        TyvSdiPanel& panel = rig.Panel();
        rig.window->Panels().TerminateUi();
        for (int retries : {1, 0}) {
            panel.Update();
            QCOMPARE(panel.RetryCount(), retries);
            QCOMPARE(panel.UpdateCount(), 0);
            QVERIFY(panel.RetryTimer()->isActive());
            QCOMPARE(panel.RetryTimer()->interval(), 10000);
        }
        panel.Update();
        QCOMPARE(panel.UpdateCount(), 0);
        ShowStatus(*rig.window);
        QCOMPARE(panel.UpdateCount(), 1);
    }

    // A new output format lowers the delay limits; a delay above the new limit ends at it and
    // reaches the converter.
    void outputFormatLimitsTheDelays() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvSdiUi& ui = rig.Ui();
        Choose(ui.mOutVideoFormatComboBox, "1920x1080i25");
        QCOMPARE(int(rig.Model().GetConfigByte(16)), 0x05);
        rig.Panel().SelectOutHDelay(2000);
        QVERIFY(rig.Drain());
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 2000);
        Choose(ui.mOutVideoFormatComboBox, "1280x720p60");
        QCOMPARE(int(rig.Model().GetConfigByte(16)), 0x11);
        QCOMPARE(ui.mOutHDelaySpinner->maximum(), 1649);
        QCOMPARE(ui.mOutVDelaySpinner->maximum(), 749);
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 1649);
        QCOMPARE(rig.window->Panels().ShownPanel().ValidateHDelay(3000), 1649);
        // In the converter's registers: address 21 and bits 6-3 of address 35.
        QCOMPARE(rig.Register(21) + ((rig.Register(35) >> 3) & 0x0F) * 256, 1649);
    }

    // The HDMI output map: the whole range or one pair, and when the converter is read back.
    void hdmiAudioMap_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("select");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("wait");
        QTest::newRow("Ch 1-8") << 0 << 1 << 2 << 2000;
        QTest::newRow("Ch 5-6") << 3 << 2 << 1 << 200;
    }
    void hdmiAudioMap() {
        QFETCH(int, index);
        QFETCH(int, select);
        QFETCH(int, range);
        QFETCH(int, wait);
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        Choose(rig.Ui().mAudioHdmiOutMapComboBox, index);
        QCOMPARE(int(rig.Model().GetHdmiAudioSelect()), select);
        QCOMPARE(int(rig.Model().GetHdmiAudioChannelRange()), range);
        QCOMPARE(rig.Panel().ConfigTimer()->interval(), wait);
        // In the converter's registers: address 39 bits 7-6 and address 43 bits 1-0.
        QCOMPARE(rig.Register(39) >> 6, range);
        QCOMPARE(rig.Register(43) & 0x03, select);
    }

    // A press on the input view in Auto asks before leaving Auto for "Fixed Aspect".
    void autoQuestion() {
        Rig rig(0x00);
        CheckAutoQuestionOnThePress(rig,
                                    "ROI will enter 'Fixed Aspect' mode on clicking Continue.");
    }

    // "SDI Out" larger than the input warns and falls back to Variable with the whole input.
    void sdiOutLargerThanTheInput() {
        Rig rig(0x11, k525i);
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        Choose(rig.Ui().mInConstraintsComboBox, 4);
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kWarning);
        QCOMPARE(dialogs.requests[0].title, QString());
        const QString text = dialogs.requests[0].text;
        QVERIFY2(text.contains("(size: 720x486)") && text.contains("(size: 1920x1080)"),
                 qPrintable(text));
        QCOMPARE(dialogs.requests[0].informative,
                 QString("Your region of interest will be clipped."));
        QCOMPARE(rig.Ui().mInConstraintsComboBox->currentText(), QString("Variable"));
        QCOMPARE(rig.InputRegion(), QRect(0, 0, 720, 486));
        QCOMPARE(rig.Model().GetConfigByte(24) & 0x0F, 1);
    }

    // The input region by spin box and button.
    void regionControls() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        TyvSdiPanel& panel = rig.Panel();
        QComboBox* selection = rig.Ui().mInConstraintsComboBox;
        QComboBox* aspects = rig.Ui().mInFixedAspectsComboBox;

        // Variable: the smallest width is 4; Center on the 1920 x 1080 input.
        panel.SelectInWidth(3);
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion().width(), 4);
        rig.SetInputRegion(QRect(0, 0, 720, 486));
        panel.CenterRoiButtonChanged();
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), QRect(600, 297, 720, 486));

        // Fixed aspect 16:9: a typed width resizes from the right edge keeping the aspect.
        aspects->setCurrentIndex(1);
        Choose(selection, 2);
        rig.SetInputRegion(QRect(0, 0, 1280, 720));
        panel.SelectInWidth(1440);
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), QRect(0, 0, 1440, 810));

        // Fixed aspect 4:3: Full Screen is the largest 4:3 region, centred.
        Choose(aspects, 0);
        panel.SelectAllRoiButtonChanged();
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), QRect(150, 0, 1620, 1080));
    }

    // The output region of a fit, through the panel: the pixel aspect of a 525-line input,
    // and an unscaled region centred in a 720-line output.
    void fitMapsTheRegion_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("input");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRect>("out");
        QTest::newRow("aspect, 525 into 1080")
            << int(k525i.status) << QSize(720, 486) << "1920x1080i29.97" << QRect(0, 0, 720, 486)
            << 1 << QRect(240, 0, 1440, 1080);
        QTest::newRow("none, 640x360 into 720")
            << int(k1080i.status) << QSize(1920, 1080) << "1280x720p60" << QRect(0, 0, 640, 360)
            << 3 << QRect(320, 180, 640, 360);
    }
    void fitMapsTheRegion() {
        QFETCH(int, status);
        QFETCH(QSize, input);
        QFETCH(QString, format);
        QFETCH(QRect, region);
        QFETCH(int, fit);
        QFETCH(QRect, out);
        Rig rig(0x11, Input{quint8(status), input.width(), input.height()});
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        Choose(rig.Ui().mOutVideoFormatComboBox, format);
        rig.SetInputRegion(region);
        rig.OpenThrottles();
        Choose(rig.Ui().mOutFitComboBox, fit);
        QCOMPARE(rig.OutputRegion(), out);
        QCOMPARE(int(rig.Model().GetOutFitIndex()), fit);
    }

    // Drag steps inside the 25 ms write the first; the release writes the last, and the fit
    // asked for inside the window runs once it reopens, for the region the view shows.
    void dragReleaseAndDeferredFit() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        ScreenProxy& view = *rig.Panel().InView();
        const QRect start(100, 100, 800, 450);
        rig.SetInputRegion(start);
        rig.OpenThrottles();
        // No event loop between the steps, so no throttle reopens.
        emit view.RoiChanged(QRect(100, 100, 960, 540));
        const QRect last(100, 100, 1280, 540);
        emit view.RoiChanged(last);
        QVERIFY(RoiShared::Of(rig.window.get()).FitPending());
        // The first step reaches the model with the job that writes it.
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), QRect(100, 100, 960, 540));
        emit view.MouseUp();
        QCOMPARE(RoiOf(view), last);
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), last);
        QCOMPARE(RoiOf(view), last);
        const QRect fitted =
            CalcOutputMappingZun(kFitAspect, last, QSize(1920, 1080), QSize(1920, 1080));
        QTRY_COMPARE(rig.OutputRegion(), fitted);
        QVERIFY(!RoiShared::Of(rig.window.get()).FitPending());
    }

    // Cancel in the matte dialog puts the stored bytes back as they were, also where their
    // RGB form would not give them again.
    void matteCancelRestoresTheStoredBytes() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const unsigned char y = 235, cb = 16, cr = 16;
        unsigned char r = 0, g = 0, b = 0, y2 = 0, cb2 = 0, cr2 = 0;
        ConvertYCbCrToRGB(y, cb, cr, r, g, b, true);
        ConvertRGBToYCbCr(r, g, b, y2, cb2, cr2, true);
        QVERIFY(y2 != y || cb2 != cb || cr2 != cr);
        QVERIFY(rig.ChangeModel<CTyvSdi>(
            [=](CTyvSdi& model) { model.SetBackgroundColor(y, cb, cr, false); }));
        // Blue is shown on the way, then the dialog is cancelled.
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.AnswerColor(Qt::blue, false);
        rig.Panel().OpenColorPicker();
        QCOMPARE(dialogs.Of(DialogRequest::kColor).size(), 1);
        unsigned char y3 = 0, cb3 = 0, cr3 = 0;
        rig.Model().GetBackgroundColor(y3, cb3, cr3);
        QCOMPARE(QList<int>({y3, cb3, cr3}), QList<int>({y, cb, cr}));
        QVERIFY(rig.Panel().ConfigTimer()->isActive());
    }

    // A failed status read shows nothing known, not the "connected, over the rate" of bytes
    // that never came; the next good read shows the converter again.
    void failedStatusReadShowsUnknown() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvSdiUi& ui = rig.Ui();
        rig.RefuseNextReads();
        ShowStatus(*rig.window);
        for (QLabel* label :
             {ui.mImageHdmiInEnabledLabel, ui.mImageGenlockFormatLabel, ui.mImageSdiOutGenLock}) {
            QCOMPARE(label->text(), QString("??"));
            QCOMPARE(label->styleSheet(), QString(kBlack));
        }
        ShowStatus(*rig.window);
        QCOMPARE(ui.mImageHdmiInEnabledLabel->text(), QString("1920x1080i\n59.94"));
    }

    // The first refresh waits for the panel's first good status read: a failed read decides
    // nothing from bytes that never came (the status shows them unknown) and the refresh waits
    // on; the next good read runs it.
    void firstRefreshAfterAFailedStatusRead() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        TyvSdiPanel& panel = rig.Panel();
        rig.window->Panels().TerminateUi();
        panel.Update();
        QCOMPARE(panel.UpdateCount(), 0);
        rig.RefuseNextReads();
        ShowStatus(*rig.window);
        QCOMPARE(panel.UpdateCount(), 0);
        QVERIFY(panel.RefreshWaitsForRead());
        QCOMPARE(rig.Ui().mImageHdmiInEnabledLabel->text(), QString("??"));
        ShowStatus(*rig.window);
        QCOMPARE(panel.UpdateCount(), 1);
        QVERIFY(!panel.RefreshWaitsForRead());
        QCOMPARE(rig.Ui().mImageHdmiInEnabledLabel->text(), QString("1920x1080i\n59.94"));
        QCOMPARE(rig.Ui().mInConstraintsComboBox->currentIndex(), 1);
    }

    // An input over the rate limit shows so, without counting as a new input at every status
    // read: no re-read of the block and no restart of the configuration timer. A new raster
    // is a new input.
    void inputOverTheRateIsNoInputChange() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        rig.SetRegister(63, 0x80);
        for (int i = 0; i < 3; ++i)
            ShowStatus(*rig.window);
        QCOMPARE(rig.Ui().mImageHdmiInEnabledLabel->text(), QString("Exceeds max rate"));
        QCOMPARE(rig.Requests(kReadBlock), 0);
        QVERIFY(!rig.Panel().ConfigTimer()->isActive());

        rig.SetRegister(50, 0x00); // 1792 wide
        ShowStatus(*rig.window);
        QCOMPARE(rig.Panel().InView()->ScreenW(), 1792);
        QCOMPARE(rig.Requests(kReadBlock), 1);
    }

    // The configuration timer is the panel's: the quick wait after an HDMI output choice,
    // stopped when the panel's work ends, and writing nothing without a connection.
    void configTimerEndsWithThePanel() {
        Rig rig;
        CheckConfigTimerStopsWithThePanel(rig, [&rig] {
            Choose(rig.Ui().mOutHdmiFormatComboBox, 2);
            QCOMPARE(rig.Panel().ConfigTimer()->interval(), 200);
        });
        TyvSdiPanel& panel = rig.Panel();

        const SaveTicksHeld saveHeld(rig.window);
        Choose(rig.Ui().mMuteBlackComboBox, 1);
        QVERIFY(panel.ConfigTimer()->isActive());
        rig.window->Disconnect();
        QVERIFY(!panel.ConfigTimer()->isActive());
        rig.sim.clearRecord();
        panel.UpdateConfig();
        QCOMPARE(rig.Requests(kWriteBlock), 0);
    }

    // Every tab of the connected panel shows; saved as pictures where DALVOR_SCREENSHOT_DIR
    // names a folder.
    void screenshot_data() {
        QTest::addColumn<int>("tab");
        const char* const tabs[] = {"Input",   "Output", "Output 2", "HDMI", "Matrix",
                                    "Genlock", "Audio",  "Update",   "Info"};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(tabs[i]) << i;
    }
    void screenshot() {
        QFETCH(int, tab);
        Rig rig;
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.Ui().mGroupBox->setCurrentIndex(tab);
        Refresh(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(rig.Ui().mGroupBox->currentWidget()->isVisible());
        const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(shot.save(folder + "/tyv_sdi_" + QTest::currentDataTag() + ".png"));
    }

    // The live input size is the status poll's registers 49 and 50 (width), 54 and 55 (height): no
    // byte is read on its own.
    void liveInputSizeFromThePoll() {
        Rig rig;
        panel_rig::CheckLiveSizeFromThePoll(rig, 49, 54);
    }
};

QTEST_MAIN(TestTyvSdiPanel)

#include "test_tyv_sdi_panel.moc"
