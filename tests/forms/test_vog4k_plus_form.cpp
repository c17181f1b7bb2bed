// Tests of the VOG-4K-P panel form: what it changes against the VOG-4K form (12-bit and 4:2:0
// items, the HDMI 1.4/2.0 box and its two top-aligned notes, colorimetry on the Output tab,
// BT.709, the audio source and channel group, the register dump, the line rate, the picture).
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "test_main.h"
#include "ui_Vog4kPlusUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Vog4kPlusUi>;

} // namespace

class TestVog4kPlusForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void page() {
        FormOnPage unnamed;
        QCOMPARE(unnamed.page.objectName(), QString("Vog4kPlusUi"));
        FormOnPage named("mVog4kPlusWidget");
        QCOMPARE(named.page.objectName(), QString("mVog4kPlusWidget"));
        QCOMPARE(named.ui.mGroupBox->indexOf(named.ui.mVog4kPlusGamutTab), 2);
        QCOMPARE(named.ui.mGroupBox->indexOf(named.ui.mVog4kPlusDebugTab), 6);
    }

    void comboItems() {
        FormOnPage f;
        const QStringList depths = {"Auto", "8 Bit", "10 Bit", "12 Bit"};
        QCOMPARE(::comboItems(f.ui.mInputBitDepthComboBox), depths);
        QCOMPARE(::comboItems(f.ui.mOutputBitDepthComboBox), depths);
        QCOMPARE(::comboItems(f.ui.mOutputColorSpaceComboBox),
                 QStringList({"Auto", "422 YCbCr", "444 RGB", "444 YCbCr", "420 YCbCr"}));
        QCOMPARE(::comboItems(f.ui.mOutputUHDFrameSpecComboBox),
                 QStringList({"Auto", "HDMI 1.4", "HDMI 2.0"}));
        QCOMPARE(::comboItems(f.ui.mGamutSelectComboBox),
                 QStringList({"DCI-P3 D65", "BT.2020", "BT.709", "Custom"}));
        QCOMPARE(::comboItems(f.ui.mInputAudioSourceComboBox),
                 QStringList({"Follow Video", "SDI 1", "SDI 2", "SDI 3", "SDI 4"}));
        QCOMPARE(::comboItems(f.ui.mInputAudioChannelComboBox), QStringList({"Ch 1-8", "Ch 9-16"}));
    }

    // Colorimetry sits on the Output tab; no dithering widget is left.
    void movedAndRemoved() {
        FormOnPage f;
        QCOMPARE(f.ui.mWcgSelectComboBox->parentWidget(), f.ui.mVog4kPlusOutputTab);
        QCOMPARE(f.ui.mWcgEnableTag->parentWidget(), f.ui.mVog4kPlusOutputTab);
        QCOMPARE(f.ui.mWcgSelectComboBox->geometry(), QRect(117, 123, 120, 20));
        QVERIFY(f.page.findChild<QWidget*>("mOutputColorDitherComboBox") == nullptr);
        QVERIFY(f.page.findChild<QWidget*>("mImageDitherLabel") == nullptr);
        QCOMPARE(f.ui.mMaxDispMastLumLabel_2->text(), QString("min"));
        QCOMPARE(f.ui.mMinDispMastLumLabel->text(), QString("max"));
        QCOMPARE(f.ui.mMaxDispMastLumLabel_2->geometry().x(), 430);
    }

    // The two HDMI notes start at their top edge, room for two lines.
    void notes() {
        FormOnPage f;
        QVERIFY(f.ui.mOutputUHDFrameSpecStatusLabel->alignment() & Qt::AlignTop);
        QCOMPARE(f.ui.mOutputUHDFrameSpecStatusLabel->geometry(), QRect(560, 92, 121, 31));
        QVERIFY(f.ui.mOutputWhatDroppedLabel->alignment() & Qt::AlignTop);
        QCOMPARE(f.ui.mOutputWhatDroppedLabel->geometry(), QRect(560, 122, 121, 41));
        QVERIFY(f.ui.mOutputColorSpaceStatusLabel->alignment() & Qt::AlignVCenter);
    }

    void debugAndPicture() {
        FormOnPage f;
        QCOMPARE(f.ui.mVog4kPlusDebugRegisterDump->text(), QString("Register Dump"));
        QCOMPARE(f.ui.mVog4kPlusDebugRegisterDump->parentWidget(), f.ui.mVog4kPlusDebugTab);
        QCOMPARE(f.ui.mVog4kPlusImageHDMILineRateLabel->text(), QString("."));
        QCOMPARE(f.ui.mVog4kPlusImageHDMILineRateLabel->geometry(), QRect(10, 110, 181, 16));
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(439, 292));
        QCOMPARE(f.ui.mInfoNameLineEdit->text(), QString("My Vog-4k-Plus"));
        QCOMPARE(f.ui.mOutputAudioDelaySlider->minimum(), -16);
    }
};

DALVOR_TEST_MAIN(test_vog4k_plus_form, TestVog4kPlusForm)
#include "test_vog4k_plus_form.moc"
