// Tests of the TYV-SDI panel form: the page and its tabs, the ranges and states the panel relies
// on, the lists it keeps, the shared rectangle of the fixed menus, and the picture with the
// overlays above it.
#include "dalvor_forms.h"
#include "form_check.h"
#include "form_setup.h"
#include "ui_TyvSdiUi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

class TestTyvSdiForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void tabsAndPage() {
        QWidget page;
        page.setObjectName("mTyvSdiWidget");
        Ui_TyvSdiUi ui;
        SetUpForm(ui, &page);
        QCOMPARE(page.objectName(), QString("mTyvSdiWidget"));
        QCOMPARE(page.size(), QSize(709, 470));
        QStringList titles;
        for (int i = 0; i < ui.mGroupBox->count(); ++i)
            titles << ui.mGroupBox->tabText(i);
        QCOMPARE(titles, (QStringList{"Input", "Output", "Output 2", "HDMI", "Matrix", "Genlock",
                                      "Audio", "Update", "Info", "Debug"}));
        QCOMPARE(ui.mGroupBox->currentIndex(), 0);
        QCOMPARE(ui.mGroupBox->widget(9), ui.mTyvSdiDebugTab);
        QWidget unnamed;
        Ui_TyvSdiUi other;
        SetUpForm(other, &unnamed);
        QCOMPARE(unnamed.objectName(), QString("TyvSdiUi"));
    }

    // Ranges, suffixes, tracking and starting states the panel's handlers rely on.
    void controls() {
        QWidget page;
        Ui_TyvSdiUi ui;
        SetUpForm(ui, &page);
        const struct {
            QSpinBox* box;
            int maximum;
            int value;
            QString suffix;
        } spins[] = {{ui.mInXOffsetSpinner, 9999, 0, ""},
                     {ui.mInWidthSpinner, 1920, 720, ""},
                     {ui.mInHeightSpinner, 1200, 480, ""},
                     {ui.mOutYOffsetSpinner, 9999, 0, ""},
                     {ui.mOutHeightSpinner, 1200, 480, ""},
                     {ui.mOutHDelaySpinner, 4095, 720, " pixels"},
                     {ui.mOutVDelaySpinner, 4095, 720, " lines"}};
        for (const auto& s : spins) {
            QCOMPARE(s.box->minimum(), 0);
            QCOMPARE(s.box->maximum(), s.maximum);
            QCOMPARE(s.box->value(), s.value);
            QCOMPARE(s.box->suffix(), s.suffix);
            QVERIFY(!s.box->keyboardTracking());
        }
        QVERIFY(ui.mAudioMuteDelaySpinBox->keyboardTracking());
        QCOMPARE(ui.mAudioMuteDelaySpinBox->maximum(), 15);
        for (QSlider* slider : {ui.mOutHDelaySlider, ui.mOutVDelaySlider})
            QCOMPARE(slider->maximum(), 80);
        for (QCheckBox* on : {ui.mSharpBlankingCheckBox, ui.mFlickerFilteringCheckBox,
                              ui.mRoiEdgeCheckBox, ui.mFrameDelayCheckBox})
            QVERIFY(on->isChecked());
        for (QCheckBox* off :
             {ui.mHorizontalFlipCheckBox, ui.mVerticalFlipCheckBox, ui.mMuteAnalogCheckBox,
              ui.mMuteHdmiCheckBox, ui.mMuteEmbeddedCheckBox, ui.mSaveRoiCheckBox})
            QVERIFY(!off->isChecked());
        for (QLineEdit* e : {ui.mMonitorMatrixXLineEdit, ui.mMonitorMatrixYLineEdit,
                             ui.mMonitorMatrixWLineEdit, ui.mMonitorMatrixHLineEdit}) {
            QCOMPARE(e->text(), QString("0"));
            QVERIFY(!e->isEnabled());
        }
        QCOMPARE(ui.mInfoNameLineEdit->maxLength(), 16);
        QCOMPARE(ui.mInfoTypeLineEdit->maxLength(), 8);
        QCOMPARE(ui.mInScreeProxyInfo->text(), QString("(Alt-Key) for increased precision"));
        QCOMPARE(ui.mOutScreeProxyInfo->text(), ui.mInScreeProxyInfo->text());
        // The two fixed menus and their captions share one place.
        QCOMPARE(ui.mInFixedAspectsComboBox->geometry(), ui.mInFixedSizesComboBox->geometry());
        QCOMPARE(ui.mInFixedAspectsLabel->geometry(), ui.mInFixedSizesLabel->geometry());
    }

    // The lists the panel keeps as the form fills them.
    void keptLists() {
        QWidget page;
        Ui_TyvSdiUi ui;
        SetUpForm(ui, &page);
        QCOMPARE(comboItems(ui.mMuteBlackComboBox), (QStringList{"Black", "Mute"}));
        QCOMPARE(comboItems(ui.mAudioAnalogOutMapComboBox),
                 (QStringList{"Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"}));
        QCOMPARE(comboItems(ui.mAudioHdmiOutMapComboBox),
                 (QStringList{"Ch 1-8", "Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"}));
        QCOMPARE(comboItems(ui.mOutHdmiHdmiDviComboBox), (QStringList{"Auto", "HDMI", "DVI"}));
        QCOMPARE(comboItems(ui.mOutHdmiColRngComboBox), (QStringList{"Auto", "SMPTE", "Full"}));
        QCOMPARE(comboItems(ui.mOutHdmiBitDepComboBox), (QStringList{"Auto", "8-bit", "10-bit"}));
        QCOMPARE(comboItems(ui.mOutHdmiFormatComboBox),
                 (QStringList{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"}));
        for (QComboBox* c : {ui.mOutHdmiHdmiDviComboBox, ui.mOutHdmiColRngComboBox,
                             ui.mOutHdmiBitDepComboBox, ui.mOutHdmiFormatComboBox})
            QCOMPARE(c->currentIndex(), 0);
        for (QComboBox* c : {ui.mRowsComboBox, ui.mColumnsComboBox, ui.mBezelComboBox})
            QCOMPARE(c->count(), 0);
    }

    // The picture, 440 x 293; the overlays and the views' placeholders above it, the picture
    // above the caption line.
    void picture() {
        QWidget page;
        Ui_TyvSdiUi ui;
        SetUpForm(ui, &page);
        const QImage image = ui.mImageMainLabel->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(image.size(), QSize(440, 293));
        const QWidgetList siblings =
            page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const int picture = siblings.indexOf(ui.mImageMainLabel);
        QVERIFY(siblings.indexOf(ui.mImageSerialNumberLabel) < picture);
        for (QWidget* w : {static_cast<QWidget*>(ui.mImageLogoUsb),
                           static_cast<QWidget*>(ui.mImageSdiIn1aLabel_3),
                           static_cast<QWidget*>(ui.mImageInScreeProxy),
                           static_cast<QWidget*>(ui.mImageOutScreeProxy),
                           static_cast<QWidget*>(ui.mAudioHdmiStatus)})
            QVERIFY(siblings.indexOf(w) > picture);
        QCOMPARE(ui.mImageSdiIn1aLabel->styleSheet(), QString("font: bold; color: white;"));
    }
};

QTEST_MAIN(TestTyvSdiForm)

#include "test_tyv_sdi_form.moc"
