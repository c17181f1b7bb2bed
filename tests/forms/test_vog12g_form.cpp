// Tests of the VOG-12G panel form: the page, its eight tabs, the Debug tab's fields and the
// picture, and the line's checks from its facts: every combo box's items, the HDR fields, the
// stacking of the HDR tab, the offset widgets (the slider from 0) and the focus chain.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "test_vog4k_line_form.h"
#include "ui_Vog12GUi.h"

#include <QApplication>
#include <QProgressBar>
#include <QSpinBox>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Vog12GUi>;

// Describes the VOG-12G form to the tests it shares with the VOG-4K form and adds two slots of its
// own. The constructor gives Vog4kLineFormTest the set-up function and the HDR page's name, while
// the overrides supply the facts, the data rows and the extra settings. The base is what calls
// those overrides, so a row added there is picked up without a new slot here. The slots
// debugTexts() and picture() each build a fresh form on a page and read its widgets directly.
const QStringList kAutoRange = {"Auto", "SMPTE", "Full"};
// Both lists serve two rows, one for the input box and one for the output box, so an edit changes
// two expectations.
const QStringList kAutoDepth = {"Auto", "8 Bit", "10 Bit"};

} // namespace

class TestVog12GForm : public Vog4kLineFormTest {
    Q_OBJECT
public:
    // The VOG-4K form passes -16 and true in the last two places, so these values must not be
    // copied from one test to the other.
    TestVog12GForm()
        : Vog4kLineFormTest({setUpForm<Ui_Vog12GUi>, "mVog12GGamutTab", 0, false}) {}

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "Vog12GUi";
        f.pageName = "mVog12GWidget";
        f.setUp = setUpForm<Ui_Vog12GUi>;
        // Pages and titles run in parallel by index: mVog12GGamutTab at index 2 is titled "HDR",
        // and the page named plainly "tab" at index 7 is titled "Debug 2".
        f.tabPages = QStringList{
            "mVog12GInputTab",  "mVog12GOutputTab", "mVog12GGamutTab", "mVog12GAudioTab",
            "mVog12GUpdateTab", "mVog12GInfoTab",   "mVog12GDebugTab", "tab"};
        f.tabTitles =
            QStringList{"Input", "Output", "HDR", "Audio", "Update", "Info", "Debug", "Debug 2"};
        f.tabsAt = QRect(20, 277, 671, 193);
        return f;
    }

    // QTest::newRow() adds to the data table of the test being prepared, so this must run from a
    // data function whose columns are a string and a string list. Each row names a combo box and
    // its items in order; the order matters because an item is compared at its index.
    void comboRows() override {
        QTest::newRow("video source")
            << "mInputVideoSourceComboBox"
            << QStringList{"Auto Switch Over", "SDI Input", "Optical Input"};
        QTest::newRow("priority") << "mInputSwitchOverComboBox"
                                  << QStringList{"Last Valid Input", "SDI Input", "Optical Input"};
        QTest::newRow("input colour") << "mInputColorSpaceComboBox"
                                      << QStringList{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
        QTest::newRow("3G-B mode")
            << "mInput3gbModeComboBox"
            << QStringList{"Auto", "Level B-DL", "B-DS Link 1", "B-DS Link 2"};
        QTest::newRow("input range") << "mInputRGBRangeComboBox" << kAutoRange;
        QTest::newRow("input scan") << "mInputVideoFormatComboBox"
                                    << QStringList{"Auto", "Progressive", "Interlaced", "PsF"};
        QTest::newRow("input depth") << "mInputBitDepthComboBox" << kAutoDepth;
        // The output box has a fifth item, 420 YCbCr, that the input box lacks, so the two rows do
        // not share a list.
        QTest::newRow("output colour")
            << "mOutputColorSpaceComboBox"
            << QStringList{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr", "420 YCbCr"};
        QTest::newRow("crop") << "mOutput2kCenterCutComboBox" << QStringList{"Auto", "Off", "On"};
        QTest::newRow("output depth") << "mOutputBitDepthComboBox" << kAutoDepth;
        QTest::newRow("protocol") << "mOutputProtocolComboBox"
                                  << QStringList{"Auto", "HDMI", "DVI"};
        QTest::newRow("output range") << "mOutputRGBRangeComboBox" << kAutoRange;
        QTest::newRow("P to PsF") << "mOutputPtoPsFComboBox" << QStringList{"Off", "On"};
        QTest::newRow("colorimetry")
            << "mWcgSelectComboBox"
            << QStringList{"Auto", "No Data", "Rec.601", "Rec.709", "BT.2020 Non-CL", "BT.2020 CL"};
        QTest::newRow("HDR") << "mHdrEnableComboBox" << QStringList{"Off", "On"};
        // The number in brackets equals the item's index: "Reserved [4]" is the fifth item, at
        // index 4.
        QTest::newRow("EOTF") << "mEotfSelectComboBox"
                              << QStringList{"Trad Gamma SDR",   "Trad Gamma HDR", "ST 2084 - PQ",
                                             "Hybrid Log-Gamma", "Reserved [4]",   "Reserved [5]",
                                             "Reserved [6]",     "Reserved [7]"};
        // BT.709 at index 2 puts "Custom" at index 3, while the VOG-4K form has it at index 2.
        QTest::newRow("gamut") << "mGamutSelectComboBox"
                               << QStringList{"DCI-P3 D65", "BT.2020", "BT.709", "Custom"};
        QTest::newRow("HDMI source")
            << "mInputAudioSourceComboBox" << QStringList{"SDI Ch 1-8", "SDI Ch 9-16"};
        QTest::newRow("channels") << "mOutputAudioChannelsComboBox"
                                  << QStringList{"Auto", "2 Channels", "8 Channels"};
        // Index i holds channels 2i+1 and 2i+2, so index 3 is "SDI Ch 7+8".
        QTest::newRow("analog") << "mAnalogAudioChannelsComboBox"
                                << QStringList{"SDI Ch 1+2",   "SDI Ch 3+4",  "SDI Ch 5+6",
                                               "SDI Ch 7+8",   "SDI Ch 9+10", "SDI Ch 11+12",
                                               "SDI Ch 13+14", "SDI Ch 15+16"};
    }
    // Each row gives a point and the widget expected on top there. Where the row name says "over",
    // the point also touches a caption that the widget has to cover.
    void HdrStackingRows() override {
        QTest::newRow("EOTF box over Blue:") << QPoint(280, 72) << "mEotfSelectComboBox";
        QTest::newRow("gamut box over White Point:") << QPoint(280, 98) << "mGamutSelectComboBox";
        QTest::newRow("apply over the luminance caption")
            << QPoint(250, 125) << "mApplyGamutButton";
        QTest::newRow("caption right of the column") << QPoint(380, 20) << "mHDRTypeLabel";
    }
    // The line's settings, and those of the Debug tab's register fields and packet size.
    QList<WidgetSpec> settingRows() const override {
        // This table is just a collector for the extra rows, which go after those of the base. The
        // qualified call below is needed, since an unqualified one would call this override again
        // without end.
        WidgetTable t;
        addHexFields(t);
        addPacketSize(t);
        return Vog4kLineFormTest::settingRows() + t.rows;
    }

private slots:
    void debugTexts() {
        FormOnPage f;
        QCOMPARE(f.ui.mDeciderDdrLabel_2->text(), QString("NA"));
    }

    // The picture and its lock lamps, and the diagram place over the optical labels.
    void picture() {
        FormOnPage f;
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
        // Scaled contents make a lamp's picture follow the size of its label.
        for (QLabel* lamp : {f.ui.mImageLockLight1, f.ui.mImageLockLight2}) {
            QVERIFY(!lamp->pixmap(Qt::ReturnByValue).isNull());
            QVERIFY(lamp->hasScaledContents());
        }
        QCOMPARE(f.ui.mGamutPlotWidget->geometry(), QRect(20, 130, 140, 140));
        // Qt paints siblings in child order, a later one on top. A smaller index therefore means
        // lying underneath: the picture below the caption, and the optical status label below the
        // diagram place.
        const QObjectList& children = f.page.children();
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) < children.indexOf(f.ui.mImageSdiIn1aLabel));
        QVERIFY(children.indexOf(f.ui.mInSFPFormatStatusLabel) <
                children.indexOf(f.ui.mGamutPlotWidget));
        QCOMPARE(f.ui.mVog12GImageUSBStatusLabel->text(), QString("Connected"));
    }
};

QTEST_MAIN(TestVog12GForm)

#include "test_vog12g_form.moc"
