// Tests of the KAVELO panel form: its page, the eight tabs, every combo box's items (the order
// the panel maps to the model), the settings of its controls and fields, the offset scale, the
// LUT slot fields, the Debug tab's flash buttons, the picture with its captions and lamp, and
// the focus chain.
#include "dalvor_forms.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "ui_KaveloUi.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using KaveloForm = FormPageOf<Ui_KaveloUi>;

} // namespace

// Compares the built form with expected values written down here, partly through tables and partly
// through direct checks. The three overrides hand the base class its data: the form's identity and
// tabs, the items of the combo boxes, and the settings of single widgets. The private slots cover
// what those tables do not, such as positions, parents, stacking and focus order. Each slot builds
// its own KaveloForm, so no slot depends on the state another one leaves.
class TestKaveloForm : public FormTablesTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "KaveloUi";
        f.pageName = "mKaveloWidget";
        f.setUp = setUpForm<Ui_KaveloUi>;
        // Pages and titles are paired by position: index 2 is mKaveloSDIOutputTab here and "SDI
        // Output" below. A tab moved in the form has to move in both lists.
        f.tabPages = QStringList{"mKaveloInputTab", "mKaveloHdmiOutputTab", "mKaveloSDIOutputTab",
                                 "mKaveloAudioTab", "mKaveloLutConfigTab",  "mKaveloUpdateTab",
                                 "mKaveloInfoTab",  "mKaveloDebugTab"};
        f.tabTitles = QStringList{"Input", "HDMI Output", "SDI Output", "Audio",
                                  "LUT",   "Update",      "Info",       "Debug"};
        f.tabsAt = QRect(20, 277, 671, 193);
        return f;
    }

    // Adds rows only, so the columns for a box name and its item list must exist before this runs.
    // The whole list is given per box because an item's index carries meaning, not just its text.
    void comboRows() override {
        // Shared by the four range boxes, which offer no "Auto": SMPTE is index 0 and Full is
        // index 1.
        const QStringList range = {"SMPTE", "Full"};
        const QStringList offOn = {"Off", "On"};
        QTest::newRow("video source")
            << "mInputVideoSourceComboBox" << QStringList{"SDI 1", "SDI 1+2"};
        QTest::newRow("input colour")
            << "mInputColorSpaceComboBox"
            << QStringList{"Auto", "422 YCbCr (SL)", "444 RGB (DL)", "444 YCbCr (DL)"};
        QTest::newRow("input range") << "mInputRGBRangeComboBox" << range;
        // The lower-case "bit" in the last item is expected here, while the HDMI box has "12 Bit".
        // Texts compare case-sensitively, so making the two lists alike would break one row.
        QTest::newRow("input depth: 12 bit")
            << "mInputBitDepthComboBox" << QStringList{"Auto", "8 Bit", "10 Bit", "12 bit"};
        QTest::newRow("scan") << "mInputVideoFormatComboBox"
                              << QStringList{"Auto", "Progressive", "Interlaced", "PsF"};
        QTest::newRow("HDMI range") << "mHdmiOutputRGBRangeComboBox" << range;
        QTest::newRow("HDMI depth: 12 Bit")
            << "mHdmiOutputBitDepthComboBox" << QStringList{"Auto", "8 Bit", "10 Bit", "12 Bit"};
        QTest::newRow("2K crop") << "mHdmiOutput2kCenterCutComboBox" << offOn;
        QTest::newRow("protocol") << "mHdmiOutputProtocolComboBox"
                                  << QStringList{"Auto", "HDMI", "DVI"};
        QTest::newRow("SDI range") << "mSDIOutputRGBRangeComboBox" << range;
        // The blank after "Progressive" belongs to the item's text, and trimming it makes this row
        // fail.
        QTest::newRow("PsF mode: trailing blank")
            << "mSDIOutputPsFModeComboBox" << QStringList{"PsF", "Progressive "};
        QTest::newRow("pass through") << "mSDIOutputPassThroughComboBox" << offOn;
        QTest::newRow("3G mode") << "mSDIOutput3GLevelBComboBox"
                                 << QStringList{"Auto", "Level A", "Level B"};
        QTest::newRow("audio source")
            << "mInputAudioSourceComboBox" << QStringList{"SDI1 Ch 1-8", "SDI1 Ch 9-16"};
        QTest::newRow("channels") << "mOutputAudioChannelsComboBox"
                                  << QStringList{"Auto", "2 of 8 Channels", "8 Channels"};
        QTest::newRow("analog") << "mAnalogAudioSelectComboBox"
                                << QStringList{"Ch 1-2 (9-10)", "Ch 3-4 (11-12)", "Ch 5-6 (13-14)",
                                               "Ch 7-8 (15-16)"};
        QTest::newRow("LUT range") << "mLutColorRangeComboBox" << range;
    }

    // The settings the form gives its offset controls, LUT switches and slot names, polling switch
    // and fields.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addAudioOffset(t, 0);
        for (const char* lut : {"mEnable1DLutCheckBox", "mEnable3DLutCheckBox"})
            addTick(t, lut, "QCheckBox", "On", 1);
        // The slot names show a name and take no typing and no focus.
        const struct {
            const char* name;
            const char* text;
        } names[] = {{"m1DLutSlotAName", "LUT A"},
                     {"m1DLutSlotBName", "LUT B"},
                     {"m3DLutSlotAName", "LUT A"},
                     {"m3DLutSlotBName", "LUT B"}};
        for (const auto& slot : names) {
            // The row is taken by reference, so the assignments below fill in the table's own
            // entry and not a copy.
            WidgetSpec& s = t.stated(slot.name, "QLineEdit");
            s.text = slot.text;
            s.readOnly = 1;
            s.maxLength = 30;
            // Stated apart from readOnly because a read-only line edit can still be reached by Tab
            // or a click.
            s.properties = {{"focusPolicy", int(Qt::NoFocus)}};
        }
        addTick(t, "mEnablePolling", "QCheckBox", "Polling On", 1);
        // The shared helper adds the version and info rows and returns the name field's row, which
        // then gets this panel's own default text.
        WidgetSpec& name = addVersionAndInfoFields(t);
        name.text = "My Kavelo";
        // "My Kavelo" has nine characters, so position 9 puts the cursor behind the last one.
        name.properties = {{"cursorPosition", 9}};
        addDebugText(t, "mKaveloDebugTextEdit");
        return t.rows;
    }

private slots:
    // The slider's scale of frames, 0 to 7, above it.
    void offsetScale() {
        KaveloForm f;
        QStringList scale;
        // Label numbers start at 1 but the scale starts at 0: mOutputAudioChannelsStatusLabel_1
        // reads "0" and _8 reads "7".
        for (int n = 1; n <= 8; ++n) {
            const auto* mark =
                f.page.findChild<QLabel*>(QString("mOutputAudioChannelsStatusLabel_%1").arg(n));
            // A label that is not found gives null, and this ends the slot before the pointer is
            // used.
            QVERIFY(mark);
            QCOMPARE(mark->geometry().topLeft().y(), 112);
            QCOMPARE(mark->size(), QSize(21, 16));
            scale << mark->text();
        }
        QCOMPARE(scale, QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
    }

    // Two group boxes of one layout; the name fields show a name and take no typing.
    void lutSlots() {
        KaveloForm f;
        QCOMPARE(f.ui.m1DLutGroupBox->title(), QString("1D-LUT"));
        QCOMPARE(f.ui.m3DLutGroupBox->title(), QString("3D-LUT"));
        QCOMPARE(f.ui.m3DLutGroupBox->geometry(), QRect(338, 30, 317, 130));
        QCOMPARE(f.ui.mApply3DLutSlotButton->text(), QString("A/B"));
        // Geometry is relative to the parent, so a slot field put in the wrong group could keep
        // its coordinates and still show in the wrong place.
        QCOMPARE(f.ui.m3DLutSlotAName->parentWidget(), f.ui.m3DLutGroupBox);
        QCOMPARE(f.ui.m1DLutSlotBName->parentWidget(), f.ui.m1DLutGroupBox);
        for (QLineEdit* name : {f.ui.m1DLutSlotAName, f.ui.m1DLutSlotBName, f.ui.m3DLutSlotAName,
                                f.ui.m3DLutSlotBName}) {
            // The style is compared as plain text, so even a changed blank or a different order of
            // the declarations fails.
            QCOMPARE(name->styleSheet(),
                     QString("border: none; background-color: rgb(243,243,243);"));
            QCOMPARE(name->width(), 221);
        }
    }

    // The flash tools: erase, read and write buttons per sector in a grid, the polling switch.
    void debugFlashTools() {
        KaveloForm f;
        // The left edge of the button for each sector n. The gaps are uneven (83, 84, 84), which
        // is why the positions are listed and not computed.
        const int columns[] = {4, 87, 171, 255};
        // One entry per grid row: the part used in the object name, the part shown on the button,
        // and the top edge.
        const struct {
            const char* key;
            const char* text;
            int y;
        } rows[] = {{"SE", "SEr", 96}, {"SR", "SRd", 118}, {"SW", "SWr", 140}};
        for (const auto& row : rows) {
            for (int n = 0; n < 4; ++n) {
                // Row "SR" with n = 2 looks for mKaveloDebugFlashSR2Button, expected at (171, 118)
                // with the text "SRd 2".
                const auto* button = f.page.findChild<QPushButton*>(
                    QString("mKaveloDebugFlash%1%2Button").arg(row.key).arg(n));
                QVERIFY(button);
                QCOMPARE(button->geometry(), QRect(columns[n], row.y, 75, 20));
                QCOMPARE(button->text(), QString("%1 %2").arg(row.text).arg(n));
            }
        }
        QCOMPARE(f.ui.mFlashAddr->toolTip(), QString("Addr in Hex"));
        QCOMPARE(f.ui.mKaveloDebugFlashWriteAddrButton->text(), QString("Write 0x33"));
    }

    // The manufacturing buttons are dark red.
    void infoButtons() {
        KaveloForm f;
        // A null QString equals an empty one, so this passes for any button without a style of its
        // own.
        QCOMPARE(f.ui.mInfoSetNamePushButton->styleSheet(), QString());
        QCOMPARE(f.ui.mInfoRecallNamePushButton->styleSheet(), QString("color: darkred;"));
    }

    // The picture at its natural size under the captions, lamp and status labels.
    void picture() {
        KaveloForm f;
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
        // The label is 253 high and the picture 293. Without scaled contents the picture keeps its
        // size, so 40 of its rows do not fit; scaling would squeeze it instead.
        QCOMPARE(f.ui.mImageMainLabel->geometry(), QRect(128, 2, 441, 253));
        QVERIFY(!f.ui.mImageMainLabel->hasScaledContents());
        // Qt keeps sibling widgets in stacking order, so a lower index lies further down. The
        // serial number label therefore lies below the picture, and the USB and SDI format labels
        // lie above it.
        const QObjectList& children = f.page.children();
        QVERIFY(children.indexOf(f.ui.mImageSerialNumberLabel) <
                children.indexOf(f.ui.mImageMainLabel));
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) < children.indexOf(f.ui.mImageUSBLabel));
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) <
                children.indexOf(f.ui.mImageSdiOutFormatLabel));
        QStringList captions;
        for (const QLabel* l :
             {f.ui.mImageUSBLabel, f.ui.mKaveloImageUSBStatusLabel, f.ui.mImageHdmiOutLabel,
              f.ui.mImageSDIInLabel, f.ui.mImageSDILockLabel, f.ui.mImageSdiOutLabel,
              f.ui.mAudioOutRightLabel, f.ui.mAudioOutDisplayLabel, f.ui.mAudioOutLeftLabel})
            captions << l->text();
        QCOMPARE(captions, QStringList({"USB", "Connected", "HDMI", "SDI In 1", "SDI In 2",
                                        "SDI Out", "R", "AUDIO", "L"}));
        const QLabel* lamp = f.ui.mImageLed1IconLabel;
        QCOMPARE(lamp->geometry(), QRect(177, 68, 10, 13));
        // The lamp differs from the main picture here: its image is stretched to the 10 by 13
        // label.
        QVERIFY(lamp->hasScaledContents());
        const QImage off = QImage(":/media/images/ledoff.png");
        // Images of different pixel formats never compare equal, so the file's image is first
        // converted to the format the pixmap gives back.
        const QImage shown = lamp->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(shown, off.convertToFormat(shown.format()));
    }

    // The focus chain runs from the last Recall button to the tab widget, then to the input
    // range box.
    void focusChain() {
        KaveloForm f;
        // The cast gives both sides the type QWidget*, as QCOMPARE needs matching types.
        QCOMPARE(f.ui.mInputBitDepthComboBox->nextInFocusChain(),
                 static_cast<QWidget*>(f.ui.mInputColorSpaceComboBox));
        QCOMPARE(f.ui.mInputVideoFormatComboBox->nextInFocusChain(),
                 static_cast<QWidget*>(f.ui.mSDIOutputRGBRangeComboBox));
        QCOMPARE(f.ui.mInfoRecallSnPushButton->nextInFocusChain(),
                 static_cast<QWidget*>(f.ui.mGroupBox));
        QWidget* next = f.ui.mGroupBox;
        // The tab widget brings inner widgets of its own into the chain, so the range box need not
        // follow directly. The chain is a ring, and the limit of five steps ends the walk even
        // when the box is not on the way; the comparison below then fails.
        for (int step = 0; step < 5 && next != f.ui.mInputRGBRangeComboBox; ++step)
            next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(f.ui.mInputRGBRangeComboBox));
    }
};

// Supplies main() with the application object that must exist before a widget is built.
QTEST_MAIN(TestKaveloForm)

#include "test_kavelo_form.moc"
