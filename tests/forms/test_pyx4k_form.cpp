// Tests of the PYX-4K panel form: page, tabs, every combo box's items (the EDID menu against the
// shared code table), the HDR tab's read-outs, the settings of its check box, packet size and
// fields, the Debug tab's buttons and the overlays.
#include "dalvor_forms.h"
#include "hdmi_readout.h"
#include "panel_form_test.h"
#include "ui_Pyx4kUi.h"

#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Pyx4kUi>;

} // namespace

// Supplies the expected page facts, combo box items and settings of one panel form through three
// overrides of FormTablesTest, and adds slots for the details outside those tables. The slots that
// check something start from a new form, so they see the state the form is built with and can run
// in any order. The EDID menu is covered twice: comboRows fixes its texts and their order, and
// edidItemsMatchTheCodes ties its length and last entry to the code table.
class TestPyx4kForm : public FormTablesTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "Pyx4kUi";
        f.pageName = "mPyx4kWidget";
        f.setUp = setUpForm<Ui_Pyx4kUi>;
        // The names are object names exactly as the form spells them, including "tab" for the EDID
        // page and Pyx4kHdrTab without a leading m. They pair by position with the eight titles
        // below.
        f.tabPages = QStringList{
            "mPyx4kInputTab",  "tab",           "mPyx4kOutputTab", "Pyx4kHdrTab", "mPyx4kAudioTab",
            "mPyx4kUpdateTab", "mPyx4kInfoTab", "mPyx4kDebugTab"};
        f.tabTitles =
            QStringList{"Input", "EDID", "Output", "HDR", "Audio", "Update", "Info", "Debug"};
        // Just the picture's size is given here; pictureAt keeps whatever FormFacts starts with.
        f.pictureSize = QSize(440, 293);
        return f;
    }

    // A row names a combo box and lists its complete menu. The order counts as much as the texts,
    // since an item's position is its index.
    void comboRows() override {
        const QStringList range = {"Auto", "SMPTE", "Full"};
        const QStringList offOn = {"Off", "On"};
        QTest::newRow("input range") << "mInputRGBRangeComboBox" << range;
        QTest::newRow("EDID YCbCr") << "mEDIDColorSpaceComboBox" << QStringList{"Yes", "No"};
        QTest::newRow("EDID audio")
            << "mEDIDAudioChComboBox" << QStringList{"2 Channels", "8 Channels"};
        QTest::newRow("colour space") << "mOutputColorSpaceComboBox"
                                      << QStringList{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
        QTest::newRow("output range") << "mOutputRGBRangeComboBox" << range;
        QTest::newRow("pad/crop") << "mOutput2kCenterCutComboBox"
                                  << QStringList{"Off", "Pad", "Crop"};
        QTest::newRow("genlock") << "mGenlockComboBox" << QStringList{"HDMI In", "Free Run"};
        QTest::newRow("mapping") << "mOutputMappingComboBox" << QStringList{"Quadrant", "2SI"};
        QTest::newRow("3G") << "mOutput3GSDIModeComboBox" << QStringList{"Level A", "Level B"};
        QTest::newRow("PsF") << "mOutputEnablePtoPsFComboBox" << offOn;
        QTest::newRow("DA") << "mOutputDaFunctionComboBox" << offOn;
        QTest::newRow("LFR") << "mOutputLFRComboBox"
                             << QStringList{"Quad 1.5 Gbps", "Dual 3.0 Gbps"};
        QTest::newRow("FRC") << "mOutputFRCComboBox" << QStringList{"Off", "Fractional", "Integer"};
        QTest::newRow("SRC") << "mAudioSRCComboBox" << QStringList{"Convert", "Pass-Through"};
        QTest::newRow("embed") << "mAudioEmbedToSDIComboBox"
                               << QStringList{"Channels 1-8", "Channels 9-16"};
        // These eleven texts are written out rather than taken from the code table, so a changed
        // menu shows up here even when its length stays the same. 3840x2160p60 stands at index 10.
        QTest::newRow("EDID format")
            << "mEDIDFormatComboBox"
            << QStringList{"Auto",         "1280x720p50",  "1280x720p60",  "1920x1080i25",
                           "1920x1080i30", "1920x1080p50", "1920x1080p60", "2048x1080p50",
                           "2048x1080p60", "3840x2160p50", "3840x2160p60"};
    }

    // The settings the form gives its check box, packet size and fields; the name takes 8
    // characters.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addTick(t, "mShowGamutGraphCheckbox", "QCheckBox", "Show CIE 1931 Diagram", 0);
        addPacketSize(t);
        addVersionAndInfoFields(t, 8);
        addDebugText(t, "mPyx4kDebugTextEdit");
        return t.rows;
    }

private slots:
    // The diagram's place on the page, shown.
    void gamutPlot() {
        FormOnPage f;
        // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
        // while a parent is not on screen, so it would not do for this check.
        QVERIFY(!f.ui.mGamutPlotWidget->isHidden());
        QCOMPARE(f.ui.mGamutPlotWidget->geometry(), QRect(20, 130, 140, 140));
    }

    // The EDID menu has exactly the items the code table offers.
    void edidItemsMatchTheCodes() {
        FormOnPage f;
        QCOMPARE(f.ui.mEDIDFormatComboBox->count(), kEdidFormatItems);
        // findText gives the position of the text, 10 in the list of comboRows, and the code table
        // has to give the same position for code 18. A missing text would give -1.
        QCOMPARE(EdidFormatIndex(18), f.ui.mEDIDFormatComboBox->findText("3840x2160p60"));
    }

    // Checks the read-outs as the form is built, before a signal's values are written to them.
    void hdrTab() {
        FormOnPage f;
        QCOMPARE(f.ui.mHdrStatusStatTag->text(), QString("NO"));
        QCOMPARE(f.ui.mExtColorStatTag->text(), QString("Non-Const Luma"));
        QCOMPARE(f.ui.mEotfStatTag->text(), QString("Trad. Gamma SDR"));
        // Five of the numeric read-outs stand as samples. A failed comparison leaves hdrTab at
        // once, so the later ones are then not compared.
        for (QLabel* value :
             {f.ui.mDigitalPrimariesX0StatTag, f.ui.mDigitalPrimariesY2StatTag,
              f.ui.mWhitePointXStatTag, f.ui.mMinDispMastLumStatTag, f.ui.mMaxFallStatTag})
            QCOMPARE(value->text(), QString("0.0"));
        // The match stops at "cd/m", so the exponent of the unit is not tested.
        QVERIFY(f.ui.mMinDispMastLumStatTag->toolTip().contains("6.5535 cd/m"));
        QVERIFY(f.ui.mHdrStatusStatTag->toolTip().contains("CTA-861.3"));
    }

    // Covers the captions alone; nothing is clicked, so what the buttons do is not tested here.
    void debugButtons() {
        FormOnPage f;
        QCOMPARE(f.ui.mPyx4kDebugDumpHtml->text(), QString("HtmlDump"));
        QCOMPARE(f.ui.mPyx4kDebugDumpTxt->text(), QString("TxtDump"));
    }

    // The status labels over the picture, where the panel's texts fit them (the HDMI lines end a
    // pixel short of the jack).
    void overlays_data() {
        // There is no text column here, unlike in the PYX-12G test; the rows give just a name and
        // a place.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("protocol") << "mImageHdmiInProtocolLabel" << QRect(67, 48, 139, 15);
        // The protocol label spans x 67 to 205 and the lamp of the next row starts at 206 (67 +
        // 139), so these two rows have to be changed together.
        QTest::newRow("lamp") << "mImageLedIconLabel" << QRect(206, 40, 10, 13);
        QTest::newRow("audio") << "mImagePcmAudioStatusLabel" << QRect(50, 104, 160, 30);
        QTest::newRow("sdi 1") << "mImageSdiOut1FormatLabel" << QRect(530, 39, 170, 15);
        QTest::newRow("sdi 4 colour") << "mImageSdiOut4ColorSpaceLabel" << QRect(530, 193, 168, 15);
        QTest::newRow("sdi 3 mapping")
            << "mImageSdiOut3MappingStatusLabel" << QRect(515, 159, 145, 15);
    }
    void overlays() {
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        // Kept as the last statement: a failed Qt Test check inside a helper returns from the
        // helper, not from this slot.
        verifyPictureLabel(FormOnPage(), label, geometry);
    }
};

// Creates the application object that widgets need and runs this single class.
QTEST_MAIN(TestPyx4kForm)

#include "test_pyx4k_form.moc"
