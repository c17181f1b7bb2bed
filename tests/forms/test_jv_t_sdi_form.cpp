// Tests of the JV-T-SDI panel form: page, tabs, every combo box's items, the settings of the
// audio offset's slider and spin box and of the fields, the offset scale, the Debug and Info
// tabs, and the captions over the picture.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "ui_JvTSdiUi.h"

#include <QLineEdit>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_JvTSdiUi>;

} // namespace

class TestJvTSdiForm : public FormTablesTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "JvTSdiUi";
        f.pageName = "mJvTSdiWidget";
        f.setUp = setUpForm<Ui_JvTSdiUi>;
        f.tabPages = QStringList{"mJvTSdiInputTab",  "mJvTSdiOutputTab", "mJvTSdiAudioTab",
                                 "mJvTSdiUpdateTab", "mJvTSdiInfoTab",   "mJvTSdiDebugTab"};
        f.tabTitles = QStringList{"Input", "Output", "Audio", "Update", "Info", "Debug"};
        f.pictureSize = QSize(440, 293);
        f.pictureAt = QRect(128, 2, 441, 253);
        return f;
    }

    void comboRows() override {
        const QStringList color = {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
        const QStringList depth = {"Auto", "8 Bit", "10 Bit", "12 Bit"};
        QTest::newRow("input colour") << "mInputColorSpaceComboBox" << color;
        QTest::newRow("input depth") << "mInputBitDepthComboBox" << depth;
        QTest::newRow("input range") << "mInputRGBRangeComboBox" << QStringList{"SMPTE", "Full"};
        QTest::newRow("input format") << "mInputVideoFormatComboBox"
                                      << QStringList{"Auto", "Progressive", "Interlaced", "PsF"};
        QTest::newRow("3G-B mode") << "mInput3gbModeComboBox"
                                   << QStringList{"Auto", "Dual Link", "1xHD DS 1", "1xHD DS 2"};
        QTest::newRow("output colour") << "mOutputColorSpaceComboBox" << color;
        QTest::newRow("output depth") << "mOutputBitDepthComboBox" << depth;
        QTest::newRow("output range")
            << "mOutputRGBRangeComboBox" << QStringList{"Auto", "SMPTE", "Full"};
        QTest::newRow("2K") << "mOutput2kCenterCutComboBox" << QStringList{"Auto", "Off", "On"};
        QTest::newRow("dither") << "mOutputColorDitherComboBox" << QStringList{"Off", "On"};
        QTest::newRow("audio source")
            << "mInputAudioSourceComboBox" << QStringList{"Channels 1-8", "Channels 9-16"};
        QTest::newRow("audio channels") << "mOutputAudioChannelsComboBox"
                                        << QStringList{"Auto", "2 of 8 Channels", "8 Channels"};
    }

    // The settings the form gives its offset controls and fields.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addAudioOffset(t, 0);
        addVersionAndInfoFields(t);
        addDebugText(t, "mJvTSdiDebugTextEdit");
        return t.rows;
    }

private slots:
    // A digit over each whole frame of the audio offset slider.
    void offsetScale() {
        FormOnPage f;
        const int xs[] = {244, 277, 310, 343, 374, 408, 441, 474};
        for (int k = 1; k <= 8; ++k) {
            auto* digit =
                f.page.findChild<QLabel*>(QString("mOutputAudioChannelsStatusLabel_%1").arg(k));
            QVERIFY(digit != nullptr);
            QCOMPARE(digit->text(), QString::number(k - 1));
            QCOMPARE(digit->x(), xs[k - 1]);
        }
    }

    void debugAndInfo() {
        FormOnPage f;
        QCOMPARE(f.ui.mJvTSdiDebugUpdatePushButton->text(), QString("Update"));
        QCOMPARE(f.ui.mInfoSnLineEdit->maxLength(), QLineEdit().maxLength());
    }

    // The captions over the picture, where the panel's texts fit them.
    void overlays_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("input format") << "mImageSdiIn1FormatLabel" << QRect(530, 58, 145, 15);
        QTest::newRow("lamp") << "mImageLed1IconLabel" << QRect(480, 86, 10, 13);
        QTest::newRow("range") << "mImageHdBaseTOutColorRangeLabel" << QRect(10, 53, 81, 15);
        QTest::newRow("audio") << "mImageHdBaseTOutAudioChLabel" << QRect(80, 80, 115, 15);
        // The output format wide enough for "1920x1080i59.94", the protocol left of it.
        QTest::newRow("output format") << "mImageHdBaseTOutFormatLabel" << QRect(100, 39, 101, 15);
        QTest::newRow("protocol") << "mImageHdBaseTProtocolLabel" << QRect(16, 39, 81, 15);
    }
    void overlays() {
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        verifyPictureLabel(FormOnPage(), label, geometry);
    }
};

QTEST_MAIN(TestJvTSdiForm)

#include "test_jv_t_sdi_form.moc"
