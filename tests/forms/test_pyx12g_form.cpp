// Tests of the PYX-12G panel form: page, tabs, every combo box's items (the EDID menu against
// the shared code table), the settings of the radio buttons, the check box, the packet size and
// the Update and Info fields, and the overlays over the picture.
#include "dalvor_forms.h"
#include "hdmi_readout.h"
#include "panel_form_test.h"
#include "ui_Pyx12GUi.h"

#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Pyx12GUi>;

} // namespace

// Describes one panel form as expected data and hands it to the base class, FormTablesTest.
// formFacts, comboRows and settingRows supply the page facts, the combo box items and the control
// settings, while the private slots check what does not fit those tables. The checking slots build
// a form of their own, so no state passes between them and their order does not matter.
// overlays_data has to keep its name, because Qt Test finds the rows for overlays by the _data
// suffix.
class TestPyx12GForm : public FormTablesTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "Pyx12GUi";
        f.pageName = "mPyx12GWidget";
        f.setUp = setUpForm<Ui_Pyx12GUi>;
        // The two tab lists go together by position: the fourth page, mPyx12GGamutTab, carries the
        // fourth title, HDR. Adding or moving a tab means changing both lists at the same place.
        f.tabPages = QStringList{"mPyx12GInputTab",  "EDID",
                                 "mPyx12GOutputTab", "mPyx12GGamutTab",
                                 "mPyx12GAudioTab",  "mPyx12GUpdateTab",
                                 "mPyx12GInfoTab",   "mPyx12GDebugTab",
                                 "mPyx12GDebugTab2"};
        f.tabTitles = QStringList{"Input",  "EDID", "Output", "HDR",    "Audio",
                                  "Update", "Info", "Debug",  "Debug 2"};
        f.pictureSize = QSize(441, 253);
        // The rectangle repeats the 441 by 253 of pictureSize, so a picture of another size has to
        // be entered in both.
        f.pictureAt = QRect(128, 2, 441, 253);
        return f;
    }

    // A row holds the object name of a combo box and its items in menu order. No columns are added
    // here, so they must exist before this runs.
    void comboRows() override {
        const QStringList range = {"Auto", "SMPTE", "Full"};
        const QStringList offOn = {"Off", "On"};
        const QStringList mute = {"Un-Mute", "Mute"};
        QTest::newRow("input range") << "mInputRGBRangeComboBox" << range;
        QTest::newRow("input scan")
            << "mInputScanComboBox" << QStringList{"Auto", "Interlaced", "Progressive", "PsF"};
        QTest::newRow("EDID YCbCr") << "mEDIDColorSpaceComboBox" << QStringList{"Yes", "No"};
        QTest::newRow("EDID audio") << "mSetEDIDAudioComboBox" << QStringList{"2 Ch", "8 Ch"};
        QTest::newRow("colour space") << "mOutputColorSpaceComboBox"
                                      << QStringList{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
        QTest::newRow("output range") << "mOutputRGBRangeComboBox" << range;
        QTest::newRow("P to PsF") << "mOutputPtoPsFComboBox" << offOn;
        QTest::newRow("3G-SDI") << "mOutput3GSDIModeComboBox" << QStringList{"Level A", "Level B"};
        QTest::newRow("pad/crop") << "mOutput2kCenterCutComboBox"
                                  << QStringList{"Off", "Pad", "Crop"};
        QTest::newRow("frame rate")
            << "mOutputFRCComboBox" << QStringList{"Off", "Fractional", "Integer"};
        QTest::newRow("audio input") << "mAudioInputSelectComboBox"
                                     << QStringList{"HDMI", "Analog", "Analog + HDMI", "None"};
        QTest::newRow("analog pair") << "mAnalogAudioChannelsComboBox"
                                     << QStringList{"Ch 1+2", "Ch 3+4", "Ch 5+6", "Ch 7+8"};
        QTest::newRow("channel group")
            << "mAudioEmbedToSDIComboBox" << QStringList{"Channels 1-8", "Channels 9-16"};
        QTest::newRow("freeze") << "mInputHdmiFreezeComboBox" << offOn;
        // The pair serves both as the row's tag and as part of the object name: "12" gives
        // mAudioMute12ComboBox.
        for (const char* pair : {"12", "34", "56", "78"})
            QTest::newRow(pair) << QString("mAudioMute%1ComboBox").arg(pair) << mute;
    }

    // The settings the form gives its controls and fields.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addTick(t, "mAudioHDMIConvRadio1", "QRadioButton", "Convert Rate", 1);
        addTick(t, "mAudioHDMIConvRadio2", "QRadioButton", "Pass Through", 0);
        addTick(t, "mShowGamutGraphCheckbox", "QCheckBox", "Show CIE 1931 Diagram", 0);
        addPacketSize(t);
        addVersionAndInfoFields(t);
        return t.rows;
    }

private slots:
    // The diagram's place on the page.
    void gamutPlot() {
        FormOnPage f;
        // geometry() is relative to the parent widget, so moving the parent leaves this check
        // untouched.
        QCOMPARE(f.ui.mGamutPlotWidget->geometry(), QRect(20, 130, 140, 140));
    }

    // The EDID menu offers the codes of the shared table, "Auto" first and 3840x2160p60 last.
    void edidMenu() {
        FormOnPage f;
        QCOMPARE(f.ui.mSetEDIDComboBox->count(), kEdidFormatItems);
        QCOMPARE(f.ui.mSetEDIDComboBox->itemText(0), QString("Auto"));
        QCOMPARE(f.ui.mSetEDIDComboBox->itemText(10), QString("3840x2160p60"));
        // Position 10 in the menu has to give code 18, which ties the text checked above to its
        // code. The PYX-4K test goes the other way, from code 18 to the position.
        QCOMPARE(EdidFormatCode(10), 18);
    }

    // The overlays stand where the connectors of the picture are.
    void overlays_data() {
        // The columns must match the order and types of the values streamed below and the names
        // fetched in overlays.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("HDMI IN") << "mImageSdiIn1aLabel" << QRect(382, 39, 71, 20) << "HDMI IN";
        QTest::newRow("SDI OUT 1")
            << "mImageSdiIn1aLabel_2" << QRect(240, 33, 71, 20) << "SDI OUT 1";
        QTest::newRow("OPTICAL OUT")
            << "mImageSdiIn1aLabel_4" << QRect(240, 140, 121, 20) << "OPTICAL OUT";
        QTest::newRow("SDI 1 format")
            << "mOutSDI1FormatStatusLabel" << QRect(0, 20, 160, 15) << "720p59.94";
        QTest::newRow("SFP format")
            << "mOutSFP2FormatStatusLabel" << QRect(10, 130, 180, 15) << "720p59.94";
        QTest::newRow("input format")
            << "mImageHdmiInFormatLabel" << QRect(510, 38, 160, 15) << "720p59.94";
        QTest::newRow("LOCK") << "mImageSdiLockLabel2" << QRect(397, 57, 71, 20) << "LOCK";
        // The lamp is expected to carry no text.
        QTest::newRow("lamp") << "mImageLockLight" << QRect(431, 60, 10, 13) << "";
        QTest::newRow("audio") << "mImagePcmAudioStatusLabel" << QRect(510, 108, 160, 30)
                               << "uninitialized";
    }
    void overlays() {
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // The temporary form lives until the end of this statement, which is long enough for the
        // call. The expected texts are therefore those of a freshly built form, such as
        // "uninitialized" for audio.
        verifyPictureLabel(FormOnPage(), label, geometry, text);
    }
};

// Supplies main for this one test class. Because the class has Q_OBJECT in a .cpp file, the
// generated .moc has to be included after it.
QTEST_MAIN(TestPyx12GForm)

#include "test_pyx12g_form.moc"
