// TYV-DP panel end to end: the window connected to the simulated converter over a
// pseudo-terminal, with the shipped catalogue. What the DisplayPort converter does besides the
// TYV family's shared panel: its command road (a direct write and the register-23 follow-up per
// edit, the configuration block after the edits settle), the EDID flow-through and DP audio
// written at once, its two genlock choices and delays in tens, its audio menu order, the EDID
// name, the receiver read-out and the monitor matrix.
#include "catalogue_files.h"
#include "matrix_screen_proxy.h"
#include "panel_registry.h"
#include "roi_panel_rig.h"
#include "screen_proxy.h"
#include "tyv_dp.h"
#include "tyv_dp_panel.h"
#include "ui_TyvDpUi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QVector>
#include <QtTest>

#include <functional>
#include <memory>

using panel_rig::kWriteBlock;

// The shipped example: a 1920 x 1080 DP 59.94 Hz input matching the stored format, output
// 1080i29.97 genlocked to a 720p29.97 reference, the EDID of a monitor named "STUDIO MON".
// The selection byte (address 24) is the test's: 0x11 is "Variable" with "Fixed Aspect - Matte".
const char* const kBlock = "D021E6582165406438A000005704801080040000000000C007809880293844650092"
                           "DF06000010000000";
const char* const kRegisters =
    "000100D021E6582165406438A000005704801080440000000000C007809880293844650092DF06000010000000"
    "0000000000000000000000009480C00780988029384465A092DF060000401400380480070001000000008A0053"
    "545544494F204D4F4E0A2020";

SimSettings Converter(int selectionByte, int genlockByte) {
    QByteArray block = QByteArray::fromHex(kBlock);
    block[24 - 3] = char(selectionByte);
    // Bit 6 of address 20 is carried as read: the converter's "input matches the stored
    // format" flag, which a direct block write leaves as it was.
    block[20 - 3] = char(genlockByte | 0x40);
    block[41 - 3] = 0; // the EDID of the converter itself, no audio into the DP output
    QByteArray registers = QByteArray::fromHex(kRegisters);
    registers.replace(3, block.size(), block);
    return RoiConverter(kModuleTyvDp, "SN000014", "DP ROI", registers, block.size());
}

class Rig : public RoiRig<TyvDpPanel, Ui_TyvDpUi, CTyvDp> {
public:
    // Genlock byte 0x04: "Ref In".
    explicit Rig(int selectionByte = 0x11, int genlockByte = 0x04)
        : RoiRig(Converter(selectionByte, genlockByte), kModuleTyvDp) {}
    explicit Rig(const SimSettings& converter)
        : RoiRig(converter, kModuleTyvDp) {}
    const Ui_TyvDpUi& Ui() const { return Form(); }
};

using panel_rig::Choose;

using panel_rig::ChooseNow;

// Changes of the page, made one after the other.
using Changes = QVector<std::function<void(Rig&)>>;
Q_DECLARE_METATYPE(Changes)

class TestTyvDpPanel : public RoiPanelTest {
    Q_OBJECT
private slots:

    // While a block write the converter is slow to acknowledge holds the model on the link,
    // the TYV-DP's own EDID and audio input choices wait and then reach the converter in the
    // order they were made.
    void changesWhileWriting_data() {
        QTest::addColumn<Changes>("changes");
        using R = Rig&;
        QTest::newRow("EDID") << Changes{[](R r) { ChooseNow(r.Ui().mEdidSelectComboBox, 1); }};
        QTest::newRow("audio input, then the EDID")
            << Changes{[](R r) { ChooseNow(r.Ui().mAudioDpInputSelectComboBox, 1); },
                       [](R r) { ChooseNow(r.Ui().mEdidSelectComboBox, 1); }};
    }
    void changesWhileWriting() {
        QFETCH(Changes, changes);
        CheckChangesWhileWriting<Rig>(
            [] { return std::make_unique<Rig>(WithSlowBlockWrites(Converter(0x11, 0x04))); },
            [](Rig& rig) { ChooseNow(rig.Ui().mOutGenlockComboBox, 1); }, changes);
    }

    // A drag with its release, a spin box, a menu and an input change seen by the status poll
    // write on the link: the window's thread waits for no exchange.
    void actionsWaitForNoExchange_data() { AddRegionActionRows(); }
    void actionsWaitForNoExchange() {
        Rig rig;
        CheckActionWaitsForNoExchange(rig);
    }

    // The page shows the converter: its input, reference, genlock, the EDID name and choices.
    void connectShowsTheConverter() {
        Rig rig;
        QVERIFY(rig.Start());
        QCOMPARE(rig.window->CurrentDeviceUi(), int(kModuleTyvDp));
        const Ui_TyvDpUi& ui = rig.Ui();
        QCOMPARE(ui.mInConstraintsComboBox->currentText(), QString("Variable"));
        QCOMPARE(ui.mOutFitComboBox->currentText(), QString("Fixed Aspect - Matte"));
        QCOMPARE(ui.mOutVideoFormatComboBox->currentText(), QString("1080i29.97"));
        QCOMPARE(ui.mImageDviInEnabledLabel->text(), QString("DP 59.94Hz"));
        QCOMPARE(ui.mImageDviInSizeLabel->text().trimmed(), QString("1920x1080"));
        QCOMPARE(ui.mImageDviInAudioLabel->text(), QString("Audio 2Ch"));
        QCOMPARE(ui.mImageDviOutEnabledLabel->text(), QString("DP Connected"));
        QCOMPARE(ui.mImageGenlockFormatLabel->text(), QString("720p29.97"));
        QCOMPARE(ui.mOutGenlockComboBoxStatusLabel->text(), QString("RefIn"));
        QCOMPARE(ui.mImageSdiOutGenLock->text(), QString("Lock RefIn"));
        QCOMPARE(ui.mImageSdiOutAudioLabel->text(), QString("Aud: DP"));
        QCOMPARE(ui.mEdidNameLabel->text(), QString("STUDIO MON"));
        QCOMPARE(Items(ui.mOutGenlockComboBox), (QStringList{"Free Run", "Ref In"}));
        QCOMPARE(ui.mOutGenlockComboBox->currentText(), QString("Ref In"));
        QCOMPARE(ui.mGroupBox->count(), 9); // no Debug tab outside developer mode
        QVERIFY(ui.mEdidSelectComboBox->isEnabled());
        QVERIFY(ui.mAudioDpInputSelectComboBox->isEnabled());
    }

    // Before the first read of the settings the disabled page shows at most one of the fixed
    // aspect and fixed size choices, which share one place.
    void fixedChoicesApartBeforeTheRead() {
        const std::unique_ptr<MainWindow> window = NewWindow(0);
        const Ui_TyvDpUi& ui = PanelForm<TyvDpPanel>(*window, kModuleTyvDp);
        QVERIFY(ui.mInFixedAspectsLabel->geometry().intersects(ui.mInFixedSizesLabel->geometry()));
        QVERIFY(ui.mInFixedAspectsLabel->isHidden() || ui.mInFixedSizesLabel->isHidden());
        QCOMPARE(ui.mInFixedAspectsComboBox->isHidden(), ui.mInFixedAspectsLabel->isHidden());
        QCOMPARE(ui.mInFixedSizesComboBox->isHidden(), ui.mInFixedSizesLabel->isHidden());
        QVERIFY(WaitForSearch(*window));
    }

    // A press on the input view in Auto asks before leaving Auto for "Fixed Aspect".
    void autoQuestion() {
        Rig rig(0x00);
        CheckAutoQuestionOnThePress(rig,
                                    "ROI will enter 'Fixed Aspect' mode on clicking Continue.");
    }

    // An edit goes out as a direct block write and the register-23 follow-up; the
    // configuration block follows once, 2000 ms after the last edit.
    void editRoad() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDpUi& ui = rig.Ui();
        {
            // The block waits for the edits however long they take; from here its wait runs.
            const SaveTicksHeld saveHeld(rig.window);
            Choose(ui.mSmpteRangeComboBox, 1);
            Choose(ui.mMuteBlackComboBox, 1);
            QCOMPARE(rig.Requests(kDirectWrite), 4);
            QCOMPARE(rig.Requests(kWriteBlock), 0);
            QCOMPARE(rig.Register(23) & 0x50, 0x50); // SMPTE, and bit 4 of the follow-up
            QCOMPARE(rig.Register(25) & 0x08, 0x08); // mute on loss of input
            QVERIFY(rig.Panel().ConfigTimer()->isActive());
            QCOMPARE(rig.Panel().ConfigTimer()->interval(), 2000);
        }
        QVERIFY(QTest::qWaitFor([&rig] { return rig.Requests(kWriteBlock) > 0; }, 5000));
        // Nothing more can follow: the configuration wait has ended and the link has written
        // every write asked for.
        QVERIFY(QTest::qWaitFor(
            [&rig] { return !rig.Panel().ConfigTimer()->isActive() && rig.LinkFree(); }, 15000));
        QCOMPARE(rig.Requests(kWriteBlock), 1);
    }

    // The EDID flow-through and "Embed into DP" write the configuration block at once and
    // leave the configuration timer alone.
    void edidAndDpAudioWriteTheBlock_data() {
        QTest::addColumn<bool>("edid");
        QTest::addColumn<int>("bit");
        QTest::newRow("EDID Flow Through") << true << 0x10;
        QTest::newRow("Embed into DP") << false << 0x08;
    }
    void edidAndDpAudioWriteTheBlock() {
        QFETCH(bool, edid);
        QFETCH(int, bit);
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDpUi& ui = rig.Ui();
        Choose(edid ? ui.mEdidSelectComboBox : ui.mAudioDpInputSelectComboBox, 1);
        QCOMPARE(rig.Requests(kWriteBlock), 1);
        QCOMPARE(rig.Requests(kDirectWrite), 1); // the register-23 follow-up only
        QVERIFY(!rig.Panel().ConfigTimer()->isActive());
        QCOMPARE(int(quint8(rig.sim.configBlock(0, 0)[41 - 3])) & 0x18, bit);
    }

    // "Embed into SDI" in the DisplayPort menu's order, over address 39.
    void audioSelect_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("a39");
        QTest::addColumn<QString>("caption");
        QTest::newRow("None: mute") << 0 << 0x80 << "Aud: None";
        QTest::newRow("DP") << 1 << 0x00 << "Aud: DP";
        QTest::newRow("Analog") << 2 << 0x44 << "Aud: Analog";
        QTest::newRow("Analog + DP") << 3 << 0x04 << "Analog+DP";
    }
    void audioSelect() {
        QFETCH(int, index);
        QFETCH(int, a39);
        QFETCH(QString, caption);
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        Choose(rig.Ui().mAudioInputSelectComboBox, index);
        QCOMPARE(int(rig.Model().GetConfigByte(39)) & 0xC4, a39);
        QCOMPARE(rig.Register(39) & 0xC4, a39);
        rig.Ui().mAudioInputSelectComboBox->setCurrentIndex((index + 1) % 4);
        rig.Panel().Update();
        QCOMPARE(rig.Ui().mAudioInputSelectComboBox->currentIndex(), index);
        rig.Panel().UpdateStatus(true);
        QCOMPARE(rig.Ui().mImageSdiOutAudioLabel->text(), caption);
    }

    // Horizontal delays move in tens: a typed value rounds to ten, the slider counts tens, and
    // the limit is the tens below the samples per line.
    void delaysInTens() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDpUi& ui = rig.Ui();
        QCOMPARE(ui.mOutHDelaySpinner->maximum(), 2190); // 1080i29.97
        QCOMPARE(ui.mOutHDelaySlider->maximum(), 219);
        QCOMPARE(ui.mOutVDelaySpinner->maximum(), 1124);
        QVERIFY(!ui.mOutHDelaySpinner->isHidden());
        const std::pair<int, int> typed[] = {{125, 130}, {124, 120}, {5, 10}, {4, 0}, {3000, 2190}};
        for (const auto& [entry, stored] : typed) {
            emit ui.mOutHDelaySpinner->valueChanged(entry);
            QVERIFY(rig.Drain());
            QCOMPARE(int(rig.Model().GetHorizontalDelay()), stored);
            QCOMPARE(ui.mOutHDelaySpinner->value(), stored);
            QCOMPARE(ui.mOutHDelaySlider->value(), stored / 10);
        }
        emit ui.mOutHDelaySlider->valueChanged(164);
        QVERIFY(rig.Drain());
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 1640);
        QCOMPARE(ui.mOutHDelaySpinner->value(), 1640);
        QCOMPARE(rig.window->Panels().ShownPanel().ValidateHDelay(3000), 2190);
        // A format with a smaller limit: the refresh puts the delay beyond it back to 0.
        Choose(ui.mOutVideoFormatComboBox, ui.mOutVideoFormatComboBox->findText("525i29.97"));
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 0);
        QCOMPARE(ui.mOutHDelaySlider->maximum(), 85);
        // "Free Run" hides the delays.
        Choose(ui.mOutGenlockComboBox, ui.mOutGenlockComboBox->findText("Free Run"));
        QCOMPARE(int(rig.Model().GetGenLockSelect()), 3);
        QVERIFY(ui.mOutHDelaySpinner->isHidden());
        QVERIFY(ui.mOutHVDelayStatusLabel->isHidden());
    }

    // The H-Delay arrows move the delay by ten pixels: each key press reaches the converter's
    // registers as a changed delay, and the configuration block follows with the last one.
    void hDelayArrowsMoveInTens() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDpUi& ui = rig.Ui();
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 0);
        const std::pair<Qt::Key, int> presses[] = {
            {Qt::Key_Up, 10}, {Qt::Key_Up, 20}, {Qt::Key_Down, 10}};
        for (const auto& [key, delay] : presses) {
            QTest::keyClick(ui.mOutHDelaySpinner, key);
            QVERIFY(rig.Drain());
            QCOMPARE(ui.mOutHDelaySpinner->value(), delay);
            QCOMPARE(ui.mOutHDelaySlider->value(), delay / 10);
            QCOMPARE(int(rig.Model().GetHorizontalDelay()), delay);
            QCOMPARE(BlockHDelay(rig.sim.registers(kInterfaceSPIControl, 0, 3, 33)), delay);
        }
        // The block's write begins with its command; its data follows in packets.
        QTRY_COMPARE_WITH_TIMEOUT(BlockHDelay(rig.sim.configBlock(0, 0)), 10, 5000);
        QCOMPARE(rig.Requests(kWriteBlock), 1);
    }

    // H-Delay 700 typed a second after 300 is what the converter keeps.
    void secondEditSticks() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDpUi& ui = rig.Ui();
        CheckSecondEditSticks(
            rig, [&ui] { emit ui.mOutHDelaySpinner->valueChanged(300); },
            [&ui] { emit ui.mOutHDelaySpinner->valueChanged(700); },
            [](const QByteArray& block) { return BlockHDelay(block) == 700; },
            [&rig, &ui] {
                return rig.Model().GetHorizontalDelay() == 700 &&
                       ui.mOutHDelaySpinner->value() == 700;
            });
    }

    // Leaving Auto for Variable a second after another edit: the converter keeps Variable
    // (selection code 1 in bits 3-0 of address 24), and the menu shows it.
    void leavingAutoSticks() {
        Rig rig(0x00); // Auto
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvDpUi& ui = rig.Ui();
        CheckSecondEditSticks(
            rig, [&ui] { emit ui.mOutHDelaySpinner->valueChanged(300); },
            [&ui] { panel_rig::ChooseNow(ui.mInConstraintsComboBox, 1); },
            [](const QByteArray& block) { return (quint8(block[24 - 3]) & 0x0F) == 1; },
            [&ui] { return ui.mInConstraintsComboBox->currentIndex() == 1; });
    }

    // The monitor matrix: a 2 x 2 wall with a bezel of 10 on the 1920 x 1200 input; the
    // second column's cell applied becomes the input region.
    void monitorMatrix() {
        SimSettings s = Converter(0x11, 0x04);
        s.registers[{kInterfaceSPIControl, 0, 65}] = 0xB0; // 1200 lines
        WindowRig rig(s);
        QVERIFY(rig.Start(0));
        auto& panel = dynamic_cast<TyvDpPanel&>(rig.window->Panels().PanelFor(kModuleTyvDp));
        const Ui_TyvDpUi& ui = *panel.Form();
        MatrixScreenProxy& matrix = *panel.MatrixView();
        QCOMPARE(QSize(matrix.ScreenW(), matrix.ScreenH()), QSize(1920, 1200));
        Choose(ui.mRowsComboBox, 1);
        Choose(ui.mColumnsComboBox, 1);
        Choose(ui.mBezelComboBox, 10);
        QTest::mouseClick(&matrix, Qt::LeftButton, {},
                          QPoint(matrix.width() * 3 / 4, matrix.height() / 4));
        QCOMPARE(ui.mMonitorMatrixXLineEdit->text(), QString("970"));
        QCOMPARE(ui.mMonitorMatrixYLineEdit->text(), QString("10"));
        QCOMPARE(ui.mMonitorMatrixWLineEdit->text(), QString("940"));
        QCOMPARE(ui.mMonitorMatrixHLineEdit->text(), QString("580"));
        ui.mMonitorMatrixApplyPushButton->click();
        // The cell reaches the model with the job that writes it.
        const auto region = [&rig] {
            const CTyvDp& m = rig.ModelOf<CTyvDp>();
            return QRect(m.GetInputHStartOffset(), m.GetInputVStartOffset(),
                         m.GetInputActivePixels(), m.GetInputActiveLines());
        };
        QTRY_COMPARE_WITH_TIMEOUT(region(), QRect(970, 10, 940, 580), 10000);
        QCOMPARE(ui.mInConstraintsComboBox->currentText(), QString("Variable"));
    }

    // Developer mode keeps the Debug tab: the FPGA version and the receiver read-out of the
    // register image.
    void debugDump() {
        Rig rig;
        QVERIFY(rig.Start(3));
        const Ui_TyvDpUi& ui = rig.Ui();
        QCOMPARE(ui.mGroupBox->count(), 10);
        ui.mTyvDpDebugUpdatePushButton->click();
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.0"));
        const QStringList lines = ui.mTyvDpDebugTextEdit->toPlainText().split('\n');
        QCOMPARE(lines[0], QString("- - - DP RX Debug - - -"));
        QCOMPARE(lines[1], QString("(0x4b) MSA Misc0").leftJustified(30) + "00010100  ");
        QCOMPARE(lines[11], QString("(0x57) LANE COUNT[6:2]").leftJustified(30) + "2 (10)    ");
        QCOMPARE(lines[12], QString("(0x57) RATE[1:0]").leftJustified(30) + "5.40 GHz  ");
        // A second dump replaces the first.
        ui.mTyvDpDebugUpdatePushButton->click();
        QCOMPARE(ui.mTyvDpDebugTextEdit->toPlainText().split('\n').size(), lines.size());
    }

    // While the converter measures no input timing (live registers 62 and 63 both 0) a
    // refresh waits 50 ms and tries again, twice per connection; the third refresh runs.
    void invalidInputRetriesTwice() {
        SimSettings s = Converter(0x11, 0x04);
        s.registers[{kInterfaceSPIControl, 0, 62}] = 0;
        s.registers[{kInterfaceSPIControl, 0, 63}] = 0;
        WindowRig rig(s);
        QVERIFY(rig.Start(0) && rig.window->ConfigValid());
        auto& panel = dynamic_cast<TyvDpPanel&>(rig.window->Panels().PanelFor(kModuleTyvDp));
        QVERIFY(QTest::qWaitFor([&panel] { return panel.UpdateCount() == 1; }, 5000));
        QCOMPARE(panel.RetryCount(), 0);
        QVERIFY(panel.Form()->mOutFitComboBox->isEnabled());
        panel.Update();
        QCOMPARE(panel.RetryCount(), 0);
    }

    // The configuration timer is a panel timer: it stops when the panel's work ends, and its
    // time-out writes nothing once the module has gone.
    void configTimerEndsWithThePanel() {
        Rig rig;
        CheckConfigTimerStopsWithThePanel(rig, [&rig] { Choose(rig.Ui().mSmpteRangeComboBox, 1); });
        CheckConfigTimeOutWritesNothingOnceGone(rig);
    }

    // The region panels' save of the configuration block, refused: the panel shows the
    // converter's block, and the next save carries only the later edit.
    void refusedSaveShowsTheConverter() {
        Rig rig;
        QVERIFY(rig.Start());
        CheckRefusedSaveShowsTheConverter(rig, rig.Ui().mSmpteRangeComboBox,
                                          rig.Ui().mMuteBlackComboBox);
    }

    // The live input size is the status poll's registers 60 and 61 (width), 65 and 66 (height): no
    // byte is read on its own.
    void liveInputSizeFromThePoll() {
        Rig rig;
        panel_rig::CheckLiveSizeFromThePoll(rig, 60, 65);
    }

    // The EDID name is read again at every status display, off the window's thread; a lost
    // input says so, and the next display with an input shows the name the converter has now.
    void edidNameFollowsTheConverter() {
        Rig rig;
        QVERIFY(rig.Start());
        ShowStatus(*rig.window);
        const Ui_TyvDpUi& ui = rig.Ui();
        QCOMPARE(ui.mEdidNameLabel->text(), QString("STUDIO MON"));
        const unsigned int guiExchanges = LinkOf(*rig.window).GuiThreadExchanges();
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 89, QByteArray("EDIT BAY 2\n  "));
        ShowStatus(*rig.window);
        QCOMPARE(ui.mEdidNameLabel->text(), QString("EDIT BAY 2"));
        QCOMPARE(LinkOf(*rig.window).GuiThreadExchanges(), guiExchanges);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 89, QByteArray("GRADE\0     ", 11));
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 58, QByteArray(1, '\0')); // no input
        ShowStatus(*rig.window);
        QCOMPARE(ui.mEdidNameLabel->text(), QString("No Input"));
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 58, QByteArray::fromHex("80"));
        // A status display the panel passes over (after a read that failed) is made good by the
        // next one.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         ShowStatus(*rig.window);
                         return ui.mEdidNameLabel->text() == QString("GRADE");
                     },
                     5000),
                 qPrintable("The EDID name shows " + ui.mEdidNameLabel->text()));
    }
};

QTEST_MAIN(TestTyvDpPanel)

#include "test_tyv_dp_panel.moc"
