// Tests of the VOG-12G panel form: its eight tabs, every combo box's items, the HDR fields and
// the stacking of the HDR tab, the offset widgets, the Debug tab's fields, the picture and the
// focus chain.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "test_main.h"
#include "ui_Vog12GUi.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Vog12GUi>;

const QStringList kAutoRange = {"Auto", "SMPTE", "Full"};
const QStringList kAutoDepth = {"Auto", "8 Bit", "10 Bit"};

} // namespace

class TestVog12GForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void page() {
        FormOnPage named("mVog12GWidget");
        QCOMPARE(named.page.objectName(), QString("mVog12GWidget"));
        QCOMPARE(named.page.size(), QSize(709, 470));
        QCOMPARE(named.page.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        FormOnPage unnamed;
        QCOMPARE(unnamed.page.objectName(), QString("Vog12GUi"));
        QCOMPARE(unnamed.ui.mGroupBox->geometry(), QRect(20, 277, 671, 193));
    }

    void tabs() {
        FormOnPage f;
        QStringList titles;
        for (int i = 0; i < f.ui.mGroupBox->count(); ++i)
            titles << f.ui.mGroupBox->tabText(i);
        QCOMPARE(titles, QStringList({"Input", "Output", "HDR", "Audio", "Update", "Info", "Debug",
                                      "Debug 2"}));
        QCOMPARE(f.ui.mGroupBox->indexOf(f.ui.mVog12GGamutTab), 2);
        QCOMPARE(f.ui.mGroupBox->indexOf(f.ui.tab), 7);
        QCOMPARE(f.ui.mGroupBox->currentIndex(), 0);
    }

    // Each item index is what the panel maps to the model: the order is binding.
    void comboItems_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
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
        QTest::newRow("EOTF") << "mEotfSelectComboBox"
                              << QStringList{"Trad Gamma SDR",   "Trad Gamma HDR", "ST 2084 - PQ",
                                             "Hybrid Log-Gamma", "Reserved [4]",   "Reserved [5]",
                                             "Reserved [6]",     "Reserved [7]"};
        QTest::newRow("gamut") << "mGamutSelectComboBox"
                               << QStringList{"DCI-P3 D65", "BT.2020", "BT.709", "Custom"};
        QTest::newRow("HDMI source")
            << "mInputAudioSourceComboBox" << QStringList{"SDI Ch 1-8", "SDI Ch 9-16"};
        QTest::newRow("channels") << "mOutputAudioChannelsComboBox"
                                  << QStringList{"Auto", "2 Channels", "8 Channels"};
        QTest::newRow("analog") << "mAnalogAudioChannelsComboBox"
                                << QStringList{"SDI Ch 1+2",   "SDI Ch 3+4",  "SDI Ch 5+6",
                                               "SDI Ch 7+8",   "SDI Ch 9+10", "SDI Ch 11+12",
                                               "SDI Ch 13+14", "SDI Ch 15+16"};
    }
    void comboItems() {
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        FormOnPage f;
        auto* box = f.page.findChild<QComboBox*>(combo);
        QVERIFY2(box, qPrintable(combo));
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(box->currentIndex(), 0);
    }

    // The twelve fields start read-only, take at most their characters and show their first
    // texts.
    void hdrFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        for (const char* name : {"mDigitalPrimariesX0LineEdit", "mDigitalPrimariesY0LineEdit",
                                 "mDigitalPrimariesX1LineEdit", "mDigitalPrimariesY1LineEdit",
                                 "mDigitalPrimariesX2LineEdit", "mDigitalPrimariesY2LineEdit",
                                 "mWhitePointXLineEdit", "mWhitePointYLineEdit"})
            QTest::newRow(name) << name << 7 << "0.0";
        QTest::newRow("min") << "mMinDispMastLumLineEdit" << 6 << "0.0005";
        QTest::newRow("max") << "mMaxDispMastLumLineEdit" << 5 << "1000";
        QTest::newRow("CLL") << "mMaxCllLineEdit" << 5 << "1000";
        QTest::newRow("FALL") << "mMaxFallLineEdit" << 5 << "400";
    }
    void hdrFields() {
        QFETCH(QString, field);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        FormOnPage f;
        auto* edit = f.page.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->toolTip().isEmpty());
    }

    // The row captions lie beneath the left column's widgets they overlap.
    void hdrStacking_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EOTF box over Blue:") << QPoint(280, 72) << "mEotfSelectComboBox";
        QTest::newRow("gamut box over White Point:") << QPoint(280, 98) << "mGamutSelectComboBox";
        QTest::newRow("apply over the luminance caption")
            << QPoint(250, 125) << "mApplyGamutButton";
        QTest::newRow("caption right of the column") << QPoint(380, 20) << "mHDRTypeLabel";
    }
    void hdrStacking() {
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        FormOnPage f;
        f.ui.mGroupBox->setCurrentIndex(2);
        f.page.show();
        QWidget* top = f.ui.mVog12GGamutTab->childAt(at);
        QVERIFY(top);
        while (top->parentWidget() != f.ui.mVog12GGamutTab)
            top = top->parentWidget();
        QCOMPARE(top->objectName(), expected);
    }

    void offsetWidgets() {
        FormOnPage f;
        QSlider* slider = f.ui.mOutputAudioDelaySlider;
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 112);
        QCOMPARE(slider->pageStep(), 16);
        QCOMPARE(slider->tickInterval(), 16);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
        QDoubleSpinBox* spin = f.ui.mOutputAudioDelaySpinBox;
        QCOMPARE(spin->decimals(), 4);
        QCOMPARE(spin->minimum(), -1000.0);
        QCOMPARE(spin->maximum(), 1000.0);
        QCOMPARE(spin->singleStep(), 0.0625);
        QVERIFY(!spin->keyboardTracking());
    }

    // The Debug tab's widget fields, the packet size and the progress bar's range.
    void debugAndUpdate() {
        FormOnPage f;
        QCOMPARE(f.ui.mWidNumLineEdit->maxLength(), 4);
        QCOMPARE(f.ui.mWidRegLineEdit->maxLength(), 2);
        QCOMPARE(f.ui.mWriteWidDataLineEdit->maxLength(), 32);
        QCOMPARE(f.ui.mTunePacketSize->minimum(), 32);
        QCOMPARE(f.ui.mTunePacketSize->maximum(), 224);
        QCOMPARE(f.ui.mTunePacketSize->singleStep(), 32);
        QCOMPARE(f.ui.mTunePacketSize->value(), 128);
        QCOMPARE(f.ui.mUpdateProgressProgressBar->maximum(), 320);
        QCOMPARE(f.ui.mDeciderDdrLabel_2->text(), QString("NA"));
        QCOMPARE(f.ui.mInfoNameLineEdit->maxLength(), 16);
        QCOMPARE(f.ui.mInfoTypeLineEdit->maxLength(), 8);
    }

    // The picture and its lock lamps, and the diagram place over the optical labels.
    void picture() {
        FormOnPage f;
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
        for (QLabel* lamp : {f.ui.mImageLockLight1, f.ui.mImageLockLight2}) {
            QVERIFY(!lamp->pixmap(Qt::ReturnByValue).isNull());
            QVERIFY(lamp->hasScaledContents());
        }
        QCOMPARE(f.ui.mGamutPlotWidget->geometry(), QRect(20, 130, 140, 140));
        const QObjectList& children = f.page.children();
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) < children.indexOf(f.ui.mImageSdiIn1aLabel));
        QVERIFY(children.indexOf(f.ui.mInSFPFormatStatusLabel) <
                children.indexOf(f.ui.mGamutPlotWidget));
        QCOMPARE(f.ui.mVog12GImageUSBStatusLabel->text(), QString("Connected"));
    }

    // The focus chain runs from the last Recall button to the tab widget, then to the input
    // range box.
    void focusChain() {
        FormOnPage f;
        QCOMPARE(f.ui.mInfoRecallSnPushButton->nextInFocusChain(),
                 static_cast<QWidget*>(f.ui.mGroupBox));
        QWidget* next = f.ui.mGroupBox;
        for (int step = 0; step < 5 && next != f.ui.mInputRGBRangeComboBox; ++step)
            next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(f.ui.mInputRGBRangeComboBox));
    }
};

DALVOR_TEST_MAIN(test_vog12g_form, TestVog12GForm)
#include "test_vog12g_form.moc"
