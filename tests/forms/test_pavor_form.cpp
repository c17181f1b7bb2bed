// Tests of the PAVOR panel form: its page, the seven tabs, every combo box's items (the order
// the panel maps to the model), the settings of the offset controls and fields, the offset
// scale, the Info limits, the picture with its captions and lamps, and the focus chain.
#include "dalvor_forms.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "ui_CpavorUi.h"

#include <QLineEdit>
#include <QtTest>

namespace {

using PavorForm = FormPageOf<Ui_CpavorUi>;

} // namespace

// Checks the built PAVOR form against values written out here by hand, so a change to the form has
// to be matched in this class. The three overrides give the base class its tables: the form's
// facts, one row per combo box and the widget settings. The private slots cover what those tables
// do not hold. Each slot builds a PavorForm of its own, so no state passes between them and their
// order does not matter.
class TestPavorForm : public FormTablesTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "CpavorUi";
        f.pageName = "mpavorWidget";
        f.setUp = setUpForm<Ui_CpavorUi>;
        // Page names and tabTitles pair up by position, mpavorHdmiTab with "HDMI" for example, so
        // a new or moved tab changes both lists at the same index.
        f.tabPages =
            QStringList{"mpavorInputTab",  "mpavorOutputTab", "mpavorHdmiTab", "mpavorAudioTab",
                        "mpavorUpdateTab", "mpavorInfoTab",   "mpavorDebugTab"};
        f.tabTitles = QStringList{"Input", "Output", "HDMI", "Audio", "Update", "Info", "Debug"};
        f.tabsAt = QRect(20, 277, 671, 193);
        return f;
    }

    // No columns are added here, so they must exist before this runs: a string for the combo's
    // object name, then a QStringList of its items in index order.
    void comboRows() override {
        // The colour and depth lists serve both the input and the HDMI boxes; if one box gains an
        // item, it needs a list of its own.
        const QStringList colours = {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
        const QStringList depths = {"Auto", "8 Bit", "10 Bit"};
        const QStringList offOn = {"Off", "On"};
        QTest::newRow("video source")
            << "mInputVideoSourceComboBox"
            << QStringList{"Auto",  "4xSDI 4K", "2xSDI 4K", "2xSDI Dual Link",
                           "SDI 1", "SDI 2",    "SDI 3",    "SDI 4"};
        QTest::newRow("input colour") << "mInputColorSpaceComboBox" << colours;
        // Without "Auto", SMPTE is index 0 here but index 1 in the HDMI range box.
        QTest::newRow("input range, no Auto")
            << "mInputRGBRangeComboBox" << QStringList{"SMPTE", "Full"};
        QTest::newRow("input depth") << "mInputBitDepthComboBox" << depths;
        QTest::newRow("mapping") << "mInputMappingComboBox"
                                 << QStringList{"Auto", "2SI", "Quadrant"};
        QTest::newRow("scan") << "mInputVideoFormatComboBox"
                              << QStringList{"Auto", "Progressive", "Interlaced", "PsF"};
        QTest::newRow("3G-B mode")
            << "mInput3gbModeComboBox"
            << QStringList{"Auto", "Level B-DL", "Level B-DS", "B-DS Link 1", "B-DS Link 2"};
        QTest::newRow("4K convert")
            << "mOutput4kConvertComboBox" << QStringList{"Downconvert", "Center Cut"};
        // On is index 0 here, the reverse of offOn, so that list cannot stand in.
        QTest::newRow("2K crop: On first")
            << "mOutput2kCenterCutComboBox" << QStringList{"On", "Off"};
        QTest::newRow("edge filtering") << "mOutputEdgeFilteringComboBox" << offOn;
        QTest::newRow("passthrough")
            << "mOutputSdiPassthroughComboBox" << QStringList{"Auto", "Off", "On"};
        QTest::newRow("SDI 3G mode")
            << "mOutputSdi3GModeComboBox" << QStringList{"Auto", "3G-A", "3G-B"};
        QTest::newRow("P2I") << "mOutputP2IComboBox" << offOn;
        QTest::newRow("HDMI colour") << "mOutputColorSpaceComboBox" << colours;
        QTest::newRow("HDMI depth") << "mOutputBitDepthComboBox" << depths;
        QTest::newRow("HDMI range")
            << "mOutputRGBRangeComboBox" << QStringList{"Auto", "SMPTE", "Full"};
        QTest::newRow("dither") << "mOutputColorDitherComboBox" << offOn;
        QTest::newRow("protocol") << "mOutputProtocolComboBox"
                                  << QStringList{"Auto", "HDMI", "DVI"};
        // Two items per SDI input, lower channels first: SDI3 Ch9-16 is index 2 * (3 - 1) + 1 = 5.
        QTest::newRow("audio source")
            << "mInputAudioSourceComboBox"
            << QStringList{"SDI1 Ch 1-8", "SDI1 Ch 9-16", "SDI2 Ch1-8", "SDI2 Ch9-16",
                           "SDI3 Ch1-8",  "SDI3 Ch9-16",  "SDI4 Ch1-8", "SDI4 Ch9-16"};
        QTest::newRow("channels") << "mOutputAudioChannelsComboBox"
                                  << QStringList{"Auto", "2 of 8 Channels", "8 Channels"};
    }

    // The settings the form gives its offset controls and fields.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addAudioOffset(t, -16);
        addVersionAndInfoFields(t);
        addDebugText(t, "mpavorDebugTextEdit");
        return t.rows;
    }

private slots:
    // The slider's scale of frames, -1 to 7, above it.
    void offsetScale() {
        PavorForm f;
        QStringList scale;
        for (int n = 1; n <= 9; ++n) {
            // Label n carries the text n - 2, so _1 reads "-1" and _9 reads "7". QVERIFY leaves
            // the slot when a label is missing, before mark is dereferenced.
            const auto* mark =
                f.page.findChild<QLabel*>(QString("mOutputAudioChannelsStatusLabel_%1").arg(n));
            QVERIFY(mark);
            QCOMPARE(mark->y(), 93);
            scale << mark->text();
        }
        QCOMPARE(scale, QStringList({"-1", "0", "1", "2", "3", "4", "5", "6", "7"}));
    }

    // Assembly and serial keep the default length; the manufacturing buttons are dark red.
    void infoFields() {
        PavorForm f;
        QCOMPARE(f.ui.mInfoAssemblyLineEdit->maxLength(), 32767);
        QCOMPARE(f.ui.mInfoSnLineEdit->maxLength(), 32767);
        // styleSheet() returns only the sheet set on the button itself, not one inherited from a
        // parent. The text is compared exactly, so even an equivalent spelling of the colour
        // fails.
        QCOMPARE(f.ui.mInfoSetNamePushButton->styleSheet(), QString());
        QCOMPARE(f.ui.mInfoRecallSnPushButton->styleSheet(), QString("color: darkred;"));
    }

    // The picture at its natural size under the captions, lamps and status labels.
    void picture() {
        PavorForm f;
        // A picture that failed to load has a null pixmap of size 0x0 and fails here.
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
        QVERIFY(!f.ui.mImageMainLabel->hasScaledContents());
        // Siblings are painted in child order, later ones on top: the serial number label lies
        // beneath the picture, the USB caption above it.
        const QObjectList& children = f.page.children();
        QVERIFY(children.indexOf(f.ui.mImageSerialNumberLabel) <
                children.indexOf(f.ui.mImageMainLabel));
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) < children.indexOf(f.ui.mImageUSBLabel));
        QStringList captions;
        for (const QLabel* l :
             {f.ui.mImageUSBLabel, f.ui.mpavorImageUSBStatusLabel, f.ui.mImageHDMIOutLabel,
              f.ui.mImageSDIOutLabel, f.ui.mImageSDIInLabel_1, f.ui.mImageSDIInLabel_4})
            captions << l->text();
        QCOMPARE(captions,
                 QStringList({"USB", "Connected", "HDMI Out", "SDI Out", "SDI In 1", "SDI In 4"}));
        const QImage off = QImage(":/media/images/ledoffright.png");
        // The lamps stand 47 pixels apart, at y = 64, 111, 158 and 205.
        int y = 64;
        for (const QLabel* lamp : {f.ui.mImageLed1IconLabel, f.ui.mImageLed2IconLabel,
                                   f.ui.mImageLed3IconLabel, f.ui.mImageLed4IconLabel}) {
            QCOMPARE(lamp->geometry(), QRect(480, y, 10, 13));
            QVERIFY(lamp->hasScaledContents());
            const QImage shown = lamp->pixmap(Qt::ReturnByValue).toImage();
            // QImage equality also compares the pixel format, which the trip through a pixmap can
            // change, so the file's image is converted first.
            QCOMPARE(shown, off.convertToFormat(shown.format()));
            y += 47;
        }
    }

    // The focus chain runs from the last Recall button to the tab widget, then to the input
    // range box.
    void focusChain() {
        PavorForm f;
        // QCOMPARE needs both sides to have the same type, and nextInFocusChain() returns a
        // QWidget*, hence the casts.
        QCOMPARE(f.ui.mInputVideoSourceComboBox->nextInFocusChain(),
                 static_cast<QWidget*>(f.ui.mInputBitDepthComboBox));
        QCOMPARE(f.ui.mInfoRecallSnPushButton->nextInFocusChain(),
                 static_cast<QWidget*>(f.ui.mGroupBox));
        QWidget* next = f.ui.mGroupBox;
        // Other widgets, such as the tab widget's internal ones, may sit in between, so up to five
        // steps are allowed. If the range box is not reached by then, next holds another widget
        // and the comparison fails.
        for (int step = 0; step < 5 && next != f.ui.mInputRGBRangeComboBox; ++step)
            next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(f.ui.mInputRGBRangeComboBox));
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPavorForm)

#include "test_pavor_form.moc"
