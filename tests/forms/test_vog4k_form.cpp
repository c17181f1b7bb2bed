// Tests of the VOG-4K panel form: the page, its tabs and the picture, and the line's checks from
// its facts: every combo box's items, the HDR fields (coloured by their style sheets), the
// stacking of the HDR tab, the offset widgets and the focus chain.
#include "dalvor_forms.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "test_vog4k_line_form.h"
#include "ui_Vog4kUi.h"

#include <QApplication>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Vog4kUi>;

// Describes the VOG-4K form to the tests it shares with the VOG-12G form and adds two slots of its
// own. The constructor and the overrides supply the set-up function, facts and data rows that
// Vog4kLineFormTest works from. The slots tabFonts() and picture() each build a fresh form on a
// page and check fonts, pictures and child order directly. The list below serves both colour space
// rows, so an edit changes the input and the output expectation together.
const QStringList kAuto422 = {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};

} // namespace

class TestVog4kForm : public Vog4kLineFormTest {
    Q_OBJECT
public:
    // The -16 and true are particular to this form; the VOG-12G test passes 0 and false in these
    // places.
    TestVog4kForm()
        : Vog4kLineFormTest({setUpForm<Ui_Vog4kUi>, "mVog4kGamutTab", -16, true}) {}

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "Vog4kUi";
        f.pageName = "mVog4kWidget";
        f.setUp = setUpForm<Ui_Vog4kUi>;
        // Pages and titles are matched by index, so a tab has to be added at the same position in
        // both lists. Index 2 pairs mVog4kGamutTab with "HDR".
        f.tabPages =
            QStringList{"mVog4kInputTab",  "mVog4kOutputTab", "mVog4kGamutTab", "mVog4kAudioTab",
                        "mVog4kUpdateTab", "mVog4kInfoTab",   "mVog4kDebugTab"};
        f.tabTitles = QStringList{"Input", "Output", "HDR", "Audio", "Update", "Info", "Debug"};
        return f;
    }

    // Adds rows to the data table of the test being prepared, so it must run from a data function.
    // A row holds the combo box's name and its full item list in index order.
    void comboRows() override {
        QTest::newRow("video source")
            << "mInputVideoSourceComboBox"
            << QStringList{"Auto",  "4xSDI 4K", "2xSDI 4K", "2xSDI Dual Link",
                           "SDI 1", "SDI 2",    "SDI 3",    "SDI 4"};
        QTest::newRow("mapping") << "mInputMappingComboBox"
                                 << QStringList{"Auto", "2SI", "Quadrant"};
        QTest::newRow("input colour") << "mInputColorSpaceComboBox" << kAuto422;
        QTest::newRow("input scan") << "mInputVideoFormatComboBox"
                                    << QStringList{"Auto", "Progressive", "Interlaced", "PsF"};
        // Without "Auto" the indexes shift: "SMPTE" is index 0 here but index 1 in the output
        // range box.
        QTest::newRow("input range, no Auto")
            << "mInputRGBRangeComboBox" << QStringList{"SMPTE", "Full"};
        // "Level B-DS" is an item the VOG-12G form does not have, so "B-DS Link 1" is at index 3
        // here and at index 2 there.
        QTest::newRow("3G-B mode")
            << "mInput3gbModeComboBox"
            << QStringList{"Auto", "Level B-DL", "Level B-DS", "B-DS Link 1", "B-DS Link 2"};
        QTest::newRow("input depth")
            << "mInputBitDepthComboBox" << QStringList{"Auto", "8 Bit", "10 Bit"};
        QTest::newRow("output colour") << "mOutputColorSpaceComboBox" << kAuto422;
        QTest::newRow("crop") << "mOutput2kCenterCutComboBox" << QStringList{"Auto", "Off", "On"};
        QTest::newRow("output depth")
            << "mOutputBitDepthComboBox" << QStringList{"Auto", "8 Bit", "10 Bit"};
        QTest::newRow("dither") << "mOutputColorDitherComboBox" << QStringList{"Off", "On"};
        QTest::newRow("output range")
            << "mOutputRGBRangeComboBox" << QStringList{"Auto", "SMPTE", "Full"};
        QTest::newRow("protocol") << "mOutputProtocolComboBox"
                                  << QStringList{"Auto", "HDMI", "DVI"};
        QTest::newRow("HFR mode") << "mOutputUHDFrameSpecComboBox"
                                  << QStringList{"Frame Drop", "4:2:0"};
        QTest::newRow("HDR") << "mHdrEnableComboBox" << QStringList{"Off", "On"};
        QTest::newRow("colorimetry")
            << "mWcgSelectComboBox"
            << QStringList{"Auto", "No Data", "Rec.601", "Rec.709", "BT.2020 Non-CL", "BT.2020 CL"};
        // The bracketed numbers equal the item indexes, 4 to 7.
        QTest::newRow("EOTF") << "mEotfSelectComboBox"
                              << QStringList{"Trad Gamma SDR",   "Trad Gamma HDR", "ST 2084 - PQ",
                                             "Hybrid Log-Gamma", "Reserved [4]",   "Reserved [5]",
                                             "Reserved [6]",     "Reserved [7]"};
        QTest::newRow("gamut") << "mGamutSelectComboBox"
                               << QStringList{"DCI-P3 D65", "BT.2020", "Custom"};
        // Each SDI input takes two items, channels 1-8 and then 9-16, so SDI3 has indexes 4 and 5.
        // The SDI1 texts have a space after "Ch" and the others do not; the spelling is part of
        // the expectation.
        QTest::newRow("audio source")
            << "mInputAudioSourceComboBox"
            << QStringList{"SDI1 Ch 1-8", "SDI1 Ch 9-16", "SDI2 Ch1-8", "SDI2 Ch9-16",
                           "SDI3 Ch1-8",  "SDI3 Ch9-16",  "SDI4 Ch1-8", "SDI4 Ch9-16"};
        QTest::newRow("channels") << "mOutputAudioChannelsComboBox"
                                  << QStringList{"Auto", "2 of 8 Channels", "8 Channels"};
    }
    // In the rows that say "over", the point also touches a caption from the neighbouring column,
    // and the named box or button must be the one found on top.
    void HdrStackingRows() override {
        QTest::newRow("HDR box over Red:") << QPoint(280, 20) << "mHdrEnableComboBox";
        QTest::newRow("colorimetry over Green:") << QPoint(280, 45) << "mWcgSelectComboBox";
        QTest::newRow("EOTF over Blue:") << QPoint(280, 70) << "mEotfSelectComboBox";
        QTest::newRow("gamut over White Point:") << QPoint(280, 97) << "mGamutSelectComboBox";
        QTest::newRow("apply over the luminance title") << QPoint(250, 125) << "mApplyGamutButton";
        QTest::newRow("check box over Maximum:") << QPoint(300, 148) << "mShowGamutGraphCheckbox";
        QTest::newRow("title right of the boxes") << QPoint(380, 20) << "mHDRTypeLabel";
    }

private slots:
    // The tab widget's style sheet gives its pages' texts their size.
    void tabFonts() {
        FormOnPage f;
        f.page.show(); // the style sheets resolve the fonts
        QCOMPARE(f.ui.mGroupBox->font().pixelSize(), FormPixelsOf(13));
        // This label is inside the Update page, so it shows that the size reaches the contents of
        // a page and not just the tab widget itself.
        QCOMPARE(f.ui.mUpdateProgressMessageLabel->font().pixelSize(), FormPixelsOf(13));
    }

    // The picture, the lamps and the diagram place: the labels lie above the picture, the
    // place above everything it overlaps.
    void picture() {
        FormOnPage f;
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
        for (QLabel* lamp : {f.ui.mImageLed1IconLabel, f.ui.mImageLed2IconLabel,
                             f.ui.mImageLed3IconLabel, f.ui.mImageLed4IconLabel}) {
            // Images of different formats compare as unequal even when they look the same, and a
            // pixmap need not keep the format of its file. The expected picture is therefore
            // converted to the lamp's format first.
            QCOMPARE(lamp->pixmap(Qt::ReturnByValue).toImage(),
                     QImage(":/media/images/ledoffright.png")
                         .convertToFormat(lamp->pixmap(Qt::ReturnByValue).toImage().format()));
            QVERIFY(lamp->hasScaledContents());
        }
        QCOMPARE(f.ui.mGamutPlotWidget->geometry(), QRect(20, 130, 140, 140));
        QVERIFY(!f.ui.mGamutImage->pixmap(Qt::ReturnByValue).isNull());
        const QObjectList& children = f.page.children();
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) < children.indexOf(f.ui.mImageSdiIn1aLabel));
        // Being the last child puts the diagram place above its siblings, so a widget added to the
        // page after it would break this check. The cast gives both sides the same type, which
        // QCOMPARE needs.
        QCOMPARE(children.last(), static_cast<QObject*>(f.ui.mGamutPlotWidget));
        // These two captions do not match their widget names: the SdiIn1a label reads "HDMI Out"
        // and the HdmiOut one reads "SDI In 4". Go by the text when looking for a caption.
        QCOMPARE(f.ui.mImageSdiIn1aLabel->text(), QString("HDMI Out"));
        QCOMPARE(f.ui.mImageHdmiOutLabel_4->text(), QString("SDI In 4"));
    }
};

QTEST_MAIN(TestVog4kForm)

#include "test_vog4k_form.moc"
