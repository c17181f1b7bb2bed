// Tests of the VOG-4K panel form: tabs, every combo box's items, the HDR fields, the stacking of
// the HDR tab, the offset widgets, the picture and the focus chain.
#include "dalvor_forms.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "test_main.h"
#include "ui_Vog4kUi.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Vog4kUi>;

const QStringList kAuto422 = {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};

} // namespace

class TestVog4kForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void page() {
        FormOnPage named("mVog4kWidget");
        QCOMPARE(named.page.objectName(), QString("mVog4kWidget"));
        QCOMPARE(named.page.size(), QSize(709, 470));
        QCOMPARE(named.page.styleSheet(), QString("font: 11pt;"));
        FormOnPage unnamed;
        QCOMPARE(unnamed.page.objectName(), QString("Vog4kUi"));
    }

    void tabs() {
        FormOnPage f;
        QStringList titles;
        for (int i = 0; i < f.ui.mGroupBox->count(); ++i)
            titles << f.ui.mGroupBox->tabText(i);
        QCOMPARE(titles,
                 QStringList({"Input", "Output", "HDR", "Audio", "Update", "Info", "Debug"}));
        QCOMPARE(f.ui.mGroupBox->indexOf(f.ui.mVog4kGamutTab), 2);
        QCOMPARE(f.ui.mGroupBox->currentIndex(), 0);
        f.page.show(); // the style sheets resolve the fonts
        QCOMPARE(f.ui.mGroupBox->font().pointSize(), 13);
        QCOMPARE(f.ui.mUpdateProgressMessageLabel->font().pointSize(), 13);
    }

    // Each item index is what the panel maps to the model: the order is binding.
    void comboItems_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("video source")
            << "mInputVideoSourceComboBox"
            << QStringList{"Auto",  "4xSDI 4K", "2xSDI 4K", "2xSDI Dual Link",
                           "SDI 1", "SDI 2",    "SDI 3",    "SDI 4"};
        QTest::newRow("mapping") << "mInputMappingComboBox"
                                 << QStringList{"Auto", "2SI", "Quadrant"};
        QTest::newRow("input colour") << "mInputColorSpaceComboBox" << kAuto422;
        QTest::newRow("input scan") << "mInputVideoFormatComboBox"
                                    << QStringList{"Auto", "Progressive", "Interlaced", "PsF"};
        QTest::newRow("input range, no Auto")
            << "mInputRGBRangeComboBox" << QStringList{"SMPTE", "Full"};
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
        QTest::newRow("EOTF") << "mEotfSelectComboBox"
                              << QStringList{"Trad Gamma SDR",   "Trad Gamma HDR", "ST 2084 - PQ",
                                             "Hybrid Log-Gamma", "Reserved [4]",   "Reserved [5]",
                                             "Reserved [6]",     "Reserved [7]"};
        QTest::newRow("gamut") << "mGamutSelectComboBox"
                               << QStringList{"DCI-P3 D65", "BT.2020", "Custom"};
        QTest::newRow("audio source")
            << "mInputAudioSourceComboBox"
            << QStringList{"SDI1 Ch 1-8", "SDI1 Ch 9-16", "SDI2 Ch1-8", "SDI2 Ch9-16",
                           "SDI3 Ch1-8",  "SDI3 Ch9-16",  "SDI4 Ch1-8", "SDI4 Ch9-16"};
        QTest::newRow("channels") << "mOutputAudioChannelsComboBox"
                                  << QStringList{"Auto", "2 of 8 Channels", "8 Channels"};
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
        // Filled again, not doubled, by another retranslation.
        RetranslateForm(f.ui, &f.page);
        QCOMPARE(box->count(), items.size());
    }

    // The twelve fields start read-only and grey, take at most their characters, and turn
    // white while writable.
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
        f.page.show();
        const QColor grey(215, 215, 215);
        QCOMPARE(edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2), grey);
        edit->setReadOnly(false);
        QCOMPARE(edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2),
                 QColor(Qt::white));
        edit->setText("1234567890");
        QCOMPARE(edit->text().size(), maxLength);
    }

    // The row titles lie beneath the boxes, button and check box they overlap.
    void hdrStacking_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("HDR box over Red:") << QPoint(280, 20) << "mHdrEnableComboBox";
        QTest::newRow("colorimetry over Green:") << QPoint(280, 45) << "mWcgSelectComboBox";
        QTest::newRow("EOTF over Blue:") << QPoint(280, 70) << "mEotfSelectComboBox";
        QTest::newRow("gamut over White Point:") << QPoint(280, 97) << "mGamutSelectComboBox";
        QTest::newRow("apply over the luminance title") << QPoint(250, 125) << "mApplyGamutButton";
        QTest::newRow("check box over Maximum:") << QPoint(300, 148) << "mShowGamutGraphCheckbox";
        QTest::newRow("title right of the boxes") << QPoint(380, 20) << "mHDRTypeLabel";
    }
    void hdrStacking() {
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        FormOnPage f;
        f.ui.mGroupBox->setCurrentIndex(2);
        f.page.show();
        QWidget* top = f.ui.mVog4kGamutTab->childAt(at);
        QVERIFY(top);
        while (top->parentWidget() != f.ui.mVog4kGamutTab)
            top = top->parentWidget();
        QCOMPARE(top->objectName(), expected);
    }

    void offsetWidgets() {
        FormOnPage f;
        QSlider* slider = f.ui.mOutputAudioDelaySlider;
        QCOMPARE(slider->minimum(), -16);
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

    // The picture, the lamps and the diagram place: the labels lie above the picture, the
    // place above everything it overlaps.
    void picture() {
        FormOnPage f;
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
        for (QLabel* lamp : {f.ui.mImageLed1IconLabel, f.ui.mImageLed2IconLabel,
                             f.ui.mImageLed3IconLabel, f.ui.mImageLed4IconLabel}) {
            QCOMPARE(lamp->pixmap(Qt::ReturnByValue).toImage(),
                     QImage(":/media/images/ledoffright.png")
                         .convertToFormat(lamp->pixmap(Qt::ReturnByValue).toImage().format()));
            QVERIFY(lamp->hasScaledContents());
        }
        QCOMPARE(f.ui.mGamutPlotWidget->geometry(), QRect(20, 130, 140, 140));
        QVERIFY(!f.ui.mGamutImage->pixmap(Qt::ReturnByValue).isNull());
        const QObjectList& children = f.page.children();
        QVERIFY(children.indexOf(f.ui.mImageMainLabel) < children.indexOf(f.ui.mImageSdiIn1aLabel));
        QCOMPARE(children.last(), static_cast<QObject*>(f.ui.mGamutPlotWidget));
        QCOMPARE(f.ui.mImageSdiIn1aLabel->text(), QString("HDMI Out"));
        QCOMPARE(f.ui.mImageHdmiOutLabel_4->text(), QString("SDI In 4"));
    }

    // The focus chain runs from the last Recall button to the tab widget, then to the input
    // range box before any other setting control.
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

DALVOR_TEST_MAIN(test_vog4k_form, TestVog4kForm)
#include "test_vog4k_form.moc"
