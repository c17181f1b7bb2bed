// TYV-HDMI panel end to end: the window connected to the simulated converter over a
// pseudo-terminal, with the shipped catalogue. The stored choices shown, the first refresh's
// one block write, the menus' codes (output format, genlock, EDID, audio), the delay limits, a
// drag and its release, a fit code from outside the menu, and the configuration timer's
// life.
#include "catalogue_files.h"
#include "panel_registry.h"
#include "roi_panel_rig.h"
#include "screen_proxy.h"
#include "tyv_hdmi.h"
#include "tyv_hdmi_panel.h"
#include "tyv_tooltips.h"
#include "ui_TyvHdmiUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QVector>
#include <QtTest>

#include <functional>
#include <memory>

using panel_rig::kWriteBlock;

// The converter of the shipped example: the TYV wall block, a 1920 x 1200 HDMI 60 Hz input
// matching the stored format, genlock locked to HDMI, a 1080i29.97 reference.
const char* const kLive = "700780208020B044D390D0DD06000000";

SimSettings Converter(int selectionByte) {
    QByteArray block = QByteArray::fromHex(kTyvWallBlock);
    block[24 - 3] = char(selectionByte);
    return TyvConverter(kModuleTyvHdmi, "SN000019", "Wall", block, QByteArray::fromHex(kLive));
}

class Rig : public RoiRig<TyvHdmiPanel, Ui_TyvHdmiUi, CTyvHdmi> {
public:
    explicit Rig(int selectionByte = 0x11)
        : RoiRig(Converter(selectionByte), kModuleTyvHdmi) {}
    explicit Rig(const SimSettings& converter)
        : RoiRig(converter, kModuleTyvHdmi) {}

    const Ui_TyvHdmiUi& Ui() const { return Form(); }
};

using panel_rig::Choose;
using panel_rig::ChooseNow;
using panel_rig::OneByteReads;

// Changes of the page, made one after the other.
using Changes = QVector<std::function<void(Rig&)>>;
Q_DECLARE_METATYPE(Changes)

class TestTyvHdmiPanel : public RoiPanelTest {
    Q_OBJECT
private slots:

    // While a block write the converter is slow to acknowledge holds the model on the link,
    // changes on any tab wait and then reach the converter in the order they were made.
    void changesWhileWriting_data() {
        QTest::addColumn<Changes>("changes");
        using R = Rig&;
        QTest::newRow("genlock") << Changes{[](R r) { ChooseNow(r.Ui().mOutGenlockComboBox, 2); }};
        QTest::newRow("output fit") << Changes{[](R r) { ChooseNow(r.Ui().mOutFitComboBox, 1); }};
        QTest::newRow("rotation") << Changes{[](R r) { ChooseNow(r.Ui().mRotationComboBox, 2); }};
        QTest::newRow("horizontal flip")
            << Changes{[](R r) { r.Ui().mHorizontalFlipCheckBox->toggle(); }};
        QTest::newRow("input X offset") << Changes{[](R r) { Nudge(r.Ui().mInXOffsetSpinner, 8); }};
        QTest::newRow("two steps, then the fit")
            << Changes{[](R r) { Nudge(r.Ui().mOutHDelaySpinner, 1); },
                       [](R r) { Nudge(r.Ui().mOutHDelaySpinner, 1); },
                       [](R r) { ChooseNow(r.Ui().mOutFitComboBox, 1); }};
        QTest::newRow("genlock, then rotation twice")
            << Changes{[](R r) { ChooseNow(r.Ui().mOutGenlockComboBox, 2); },
                       [](R r) { ChooseNow(r.Ui().mRotationComboBox, 1); },
                       [](R r) { ChooseNow(r.Ui().mRotationComboBox, 3); }};
    }
    void changesWhileWriting() {
        QFETCH(Changes, changes);
        CheckChangesWhileWriting<Rig>(
            [] { return std::make_unique<Rig>(WithSlowBlockWrites(Converter(0x11))); },
            [](Rig& rig) { ChooseNow(rig.Ui().mOutGenlockComboBox, 1); }, changes);
    }

    // A drag with its release, a spin box, a menu and an input change seen by the status poll
    // write on the link: the window's thread waits for no exchange.
    void actionsWaitForNoExchange_data() { AddRegionActionRows(); }
    void actionsWaitForNoExchange() {
        Rig rig;
        CheckActionWaitsForNoExchange(rig);
    }

    // The page shows the stored choices, the filled menus and the converter's input.
    void connectShowsTheStoredChoices() {
        Rig rig;
        QVERIFY(rig.Start());
        QCOMPARE(rig.window->CurrentDeviceUi(), int(kModuleTyvHdmi));
        const Ui_TyvHdmiUi& ui = rig.Ui();
        QCOMPARE(Items(ui.mInConstraintsComboBox),
                 (QStringList{"Auto", "Variable", "Fixed Aspect", "Fixed Size", "SDI Out"}));
        QCOMPARE(ui.mInConstraintsComboBox->currentText(), QString("Variable"));
        QCOMPARE(ui.mInConstraintsComboBox->itemData(4, Qt::ToolTipRole).toString(),
                 TyvSelectionTooltips()[4]);
        QVERIFY(ui.mInFixedAspectsComboBox->isHidden() && ui.mInFixedSizesComboBox->isHidden());
        QCOMPARE(ui.mOutFitComboBox->currentText(), QString("Fixed Aspect - Matte"));
        QCOMPARE(ui.mOutVideoFormatComboBox->count(), 16);
        QCOMPARE(ui.mOutVideoFormatComboBox->itemText(0), QString("525i29.97"));
        QCOMPARE(ui.mOutVideoFormatComboBox->currentText(), QString("1080i29.97"));
        QCOMPARE(Items(ui.mRotationComboBox).first(), QString("0") + QChar(0x00B0));
        QCOMPARE(ui.mRowsComboBox->count(), 20);
        QCOMPARE(ui.mBezelComboBox->itemText(19), QString("19"));
        QCOMPARE(ui.mImageHdmiInEnabledLabel->text(), QString("HDMI 60Hz"));
        QCOMPARE(ui.mImageHdmiInSizeLabel->text().trimmed(), QString("1920x1200"));
        QCOMPARE(ui.mImageGenlockFormatLabel->text(), QString("1080i29.97"));
        QCOMPARE(ui.mOutGenlockComboBoxStatusLabel->text(), QString("HDMI"));
        QCOMPARE(ui.mImageSdiOutFitLabel->text(), QString("Scale Aspect"));
        const ScreenProxy& in = *rig.Panel().InView();
        QCOMPARE(QSize(in.ScreenW(), in.ScreenH()), QSize(1920, 1200));
        QCOMPARE(RoiOf(in), rig.InputRegion());
        QCOMPARE(ui.mMonitorMatrixWLineEdit->text(), QString("1920"));
        QCOMPARE(ui.mGroupBox->count(), 9); // no Debug tab outside developer mode
        QVERIFY(ui.mSaveRoiCheckBox->isChecked());
    }

    // The first refresh writes the block once when neither the selection nor the fit is Auto,
    // and not at all when one is.
    void firstRefreshWritesOnce_data() {
        QTest::addColumn<int>("selectionByte");
        QTest::addColumn<int>("writes");
        QTest::newRow("Variable, Fixed Aspect - Matte") << 0x11 << 1;
        QTest::newRow("Auto, Auto") << 0x00 << 0;
    }
    void firstRefreshWritesOnce() {
        QFETCH(int, selectionByte);
        QFETCH(int, writes);
        Rig rig(selectionByte);
        // The configuration timer's block write comes later, after its wait, however long the
        // connection and its refresh took.
        const SaveTicksHeld saveHeld(rig.window);
        QVERIFY(rig.Start());
        QVERIFY(rig.Panel().ConfigTimer()->isActive());
        QCOMPARE(rig.Requests(kWriteBlock), writes);
    }

    // A press on the input view in Auto asks before leaving Auto for "Fixed Aspect".
    void autoQuestion() {
        Rig rig(0x00);
        CheckAutoQuestionOnThePress(rig,
                                    "ROI will enter 'Fixed Aspect' mode on clicking Continue.");
    }

    // The menus' codes as the model stores them.
    void outputFormatAndGenlockCodes() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvHdmiUi& ui = rig.Ui();
        Choose(ui.mOutVideoFormatComboBox, ui.mOutVideoFormatComboBox->findText("720p50"));
        // A choice made while a status poll holds the model is stored once the poll ends.
        QTRY_COMPARE(int(rig.Model().GetConfigByte(16)), 0x18);
        QTRY_COMPARE(rig.Register(16), 0x18);
        QCOMPARE(ui.mOutHDelaySpinner->maximum(), 1979);
        QCOMPARE(ui.mOutVDelaySpinner->maximum(), 749);
        const int codes[] = {0, 3, 2, 1}; // Auto, Free Run, Ref In, HDMI
        for (int i = 0; i < 4; ++i) {
            Choose(ui.mOutGenlockComboBox, i);
            QCOMPARE(int(rig.Model().GetGenLockSelect()), codes[i]);
        }
        // Genlock HDMI hides the delays.
        QVERIFY(ui.mOutHDelaySpinner->isHidden());
        QVERIFY(ui.mOutHVDelayStatusLabel->isHidden());
    }

    // Genlock "Ref In" chosen a second after "Free Run" is what the converter keeps.
    void secondEditSticks() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvHdmiUi& ui = rig.Ui();
        QComboBox* genlock = ui.mOutGenlockComboBox;
        CheckSecondEditSticks(
            rig, [genlock] { Choose(genlock, genlock->findText("Free Run")); },
            [genlock] { Choose(genlock, genlock->findText("Ref In")); },
            // Address 20, bits 2-1: the genlock code, 2 for the reference input.
            [](const QByteArray& block) { return ((quint8(block[20 - 3]) >> 1) & 3) == 2; },
            [&rig, genlock] {
                return rig.Model().GetGenLockSelect() == 2 &&
                       genlock->currentText() == QString("Ref In");
            });
    }

    // A delay beyond the output format's limit is stored as the limit.
    void delayLimits() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvHdmiUi& ui = rig.Ui();
        Choose(ui.mOutVideoFormatComboBox, ui.mOutVideoFormatComboBox->findText("1080p30"));
        rig.Panel().SelectOutHDelay(3000);
        QCOMPARE(ui.mOutHDelaySpinner->value(), 2199);
        QVERIFY(rig.Drain());
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 2199);
        QCOMPARE(ui.mOutHDelaySpinner->value(), 2199);
        QCOMPARE(ui.mOutHDelaySlider->value(), 2199);
        QCOMPARE(rig.window->Panels().ShownPanel().ValidateHDelay(3000), 2199);
    }

    // EDID menu index and the preferred format code, both ways.
    void edidFormats_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        const int codes[] = {0, 4, 6, 7, 9, 10, 12};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << codes[i];
    }
    void edidFormats() {
        QFETCH(int, index);
        QFETCH(int, code);
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        Choose(rig.Ui().mEDIDFormatComboBox, index);
        QCOMPARE(int(rig.Model().GetEDIDFormat()), code);
        QCOMPARE(rig.Register(42) & 0x1F, code);
        // Shown back from the model.
        rig.Ui().mEDIDFormatComboBox->setCurrentIndex(index == 0 ? 1 : 0);
        rig.Panel().Update();
        QCOMPARE(rig.Ui().mEDIDFormatComboBox->currentIndex(), index);
    }

    // The audio input menu over the analog, HDMI mute and mute bits of address 39.
    void audioSelect_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("a39");
        QTest::newRow("HDMI") << 0 << 0x00;
        QTest::newRow("Analog") << 1 << 0x44;
        QTest::newRow("Analog + HDMI") << 2 << 0x04;
        QTest::newRow("None: mute") << 3 << 0x80;
    }
    void audioSelect() {
        QFETCH(int, index);
        QFETCH(int, a39);
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        Choose(rig.Ui().mAudioInputSelectComboBox, index);
        QCOMPARE(int(rig.Model().GetConfigByte(39)), a39);
        QCOMPARE(rig.Register(39), a39);
    }

    // Drag steps within 25 ms write once; the release writes the region the view shows, and the
    // configuration block follows.
    void dragAndRelease() {
        Rig rig;
        CheckDragAndRelease(rig, true);
    }

    // The live input size is the status poll's: registers 60 (bits 3-0) and 61 the width, 65
    // and 66 (bits 7-4) the height. A status read shows what they hold, and neither it nor the
    // refresh after it reads a byte of its own.
    void liveInputSizeFromThePoll_data() {
        QTest::addColumn<QByteArray>("width");  // registers 60, 61
        QTest::addColumn<QByteArray>("height"); // registers 65, 66
        QTest::addColumn<QString>("shown");
        QTest::newRow("1280x720") << QByteArray::fromHex("0500") << QByteArray::fromHex("D024")
                                  << "1280x720";
        QTest::newRow("720x480") << QByteArray::fromHex("02D0") << QByteArray::fromHex("E014")
                                 << "720x480";
        // Bits 7-4 of register 60 and 3-0 of register 66 are other fields.
        QTest::newRow("other bits set")
            << QByteArray::fromHex("F780") << QByteArray::fromHex("B04F") << "1920x1200";
    }
    void liveInputSizeFromThePoll() {
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, height);
        QFETCH(QString, shown);
        Rig rig;
        QVERIFY(rig.Start());
        ShowStatus(*rig.window);
        QVERIFY(rig.SettleNow());
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 60, width);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 65, height);
        ShowStatus(*rig.window);
        const Ui_TyvHdmiUi& ui = rig.Ui();
        QCOMPARE(ui.mImageHdmiInSizeLabel->text(), shown);
        QCOMPARE(QString("%1x%2")
                     .arg(rig.Panel().InView()->ScreenW())
                     .arg(rig.Panel().InView()->ScreenH()),
                 shown);
        rig.Panel().Update();
        QCOMPARE(OneByteReads(rig.sim), 0);
    }

    // A fit code from the converter outside the menu shows as Auto, with Auto's tooltip. (With
    // a Variable selection the panel then writes the fit the user chose last, and shows it.)
    void fitCodeOutsideTheMenu() {
        Rig rig(0x70); // Auto, fit 7
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_TyvHdmiUi& ui = rig.Ui();
        QCOMPARE(ui.mOutFitComboBox->currentIndex(), 0);
        QCOMPARE(ui.mOutFitComboBox->toolTip(), TyvFitTooltips()[0]);
    }

    // The configuration timer is the panel's: it stops when the panel's work ends, and writes
    // nothing after the module has gone.
    void configTimerEndsWithThePanel() {
        Rig rig;
        CheckConfigTimerStopsWithThePanel(rig, [&rig] {
            Choose(rig.Ui().mSmpteRangeComboBox, 1);
            QCOMPARE(rig.Requests(kDirectWrite), 2);
        });
        CheckConfigTimeOutWritesNothingOnceGone(rig);
    }
};

QTEST_MAIN(TestTyvHdmiPanel)

#include "test_tyv_hdmi_panel.moc"
