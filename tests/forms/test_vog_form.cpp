// Tests of the VOG-3G panel form: every widget against its table, tabs, focus chain, combo
// refills, picture and overlay stacking, translation context.
#include "form_setup.h"
#include "panel_form_test.h"
#include "ui_VogUi.h"

#include <QtTest>

namespace {

const QString kPage = "mVogWidget";
const QString kInput = "mVog3dVideoTab";
const QString kOutput = "mVog3dAudioTab";
const QString kCaptionStyle = "font: bold; color: white";

QList<WidgetSpec> expectedWidgets() {
    WidgetTable t(kPage);
    // One setting row: name label, combo 3 pixels lower, status label.
    auto setting = [&t](const QString& tab, int y, const QString& label, int labelX, int labelW,
                        const QString& labelText, const QString& combo, int comboX,
                        const QStringList& items, const QString& status, int statusX,
                        const QString& placeholder) {
        t.label(label, tab, QRect(labelX, y, labelW, 26), labelText, kAlignRight);
        t.combo(combo, tab, QRect(comboX, y + 3, 110, 20), items);
        t.label(status, tab, QRect(statusX, y, 90, 26), placeholder, kAlignLeft);
    };

    t.panelTabs();

    setting(kInput, 30, "mInputColorSpaceLabel", 31, 91, "Color Space:", "mInputColorSpaceComboBox",
            125, {"Auto", "YCbCr", "RGB", "XYZ"}, "mInputColorSpaceStatusLabel", 240, "YCbCr");
    setting(kInput, 60, "mInputBitDepthLabel", 31, 91, "Bit Depth:", "mInputBitDepthComboBox", 125,
            {}, "mInputBitDepthStatusLabel", 240, "10 Bit");
    setting(kInput, 90, "mInputColorRangeLabel", 30, 91, "RGB Range:", "mInputColorRangeComboBox",
            124, {"SMPTE", "Full"}, "mInputColorRangeStatusLabel", 240, "SMPTE");
    setting(kInput, 30, "mInputVideoFormatLabel", 350, 91,
            "Video Format:", "mInputVideoFormatComboBox", 444,
            {"Auto", "Progressive", "Interlaced", "PsF"}, "mInputVideoFormatStatusLabel", 558,
            "Interlaced");
    setting(kInput, 60, "mInput3gbModeLabel", 350, 91, "3G-B Mode:", "mInput3gbModeComboBox", 444,
            {"Auto", "Dual Link", "2xHD"}, "mInput3gbModeStatusLabel", 558, "Dual Link");
    setting(kInput, 90, "mInputForceSingleLabel", 320, 121,
            "Force Single Link:", "mInputForceSingleComboBox", 444, {"Off", "On"},
            "mInputForceSingleStatusLabel", 558, "Off");

    setting(kOutput, 20, "mOutputColorSpaceLabel", 31, 91,
            "Color Space:", "mOutputColorSpaceComboBox", 125,
            {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"}, "mOutputColorSpaceStatusLabel", 239,
            "422 YCbCr");
    setting(kOutput, 50, "mOutputBitDepthLabel", 31, 91, "Bit Depth:", "mOutputBitDepthComboBox",
            125, {"Auto", "24 Bit", "20/30 Bit", "36 Bit"}, "mOutputBitDepthStatusLabel", 239,
            "20/30 Bit");
    setting(kOutput, 80, "mOutputColorRangeLabel", 30, 91,
            "RGB Range:", "mOutputColorRangeComboBox", 125, {"Auto", "SMPTE", "Full"},
            "mOutputColorRangeStatusLabel", 239, "SMPTE");
    setting(kOutput, 110, "mOutputProtocolLabel", 30, 91, "HDMI/DVI:", "mOutputProtocolComboBox",
            125, {"Auto", "HDMI", "DVI"}, "mOutputProtocolStatusLabel", 239, "HDMI");
    setting(kOutput, 20, "mOutput2xHDLabel", 339, 101, "2xHD Channel:", "mOutput2xHDComboBox", 444,
            {"Channel 1", "Channel 2"}, "mOutput2xHDStatusLabel", 558, "Channel 1");
    setting(kOutput, 50, "mOutput2kCenterCutLabel", 339, 101,
            "2K Center Cut:", "mOutput2kCenterCutComboBox", 444, {"Off", "On"},
            "mOutput2kCenterCutStatusLabel", 558, "On");
    setting(kOutput, 80, "mOutputAnalogAudioLabel", 339, 101,
            "Analog Audio:", "mOutputAnalogAudioComboBox", 444,
            {"Ch 1+2", "Ch 3+4", "Ch 5+6", "Ch 7+8"}, "mOutputAnalogAudioStatusLabel", 558,
            "Ch 3+4");
    setting(kOutput, 110, "mOutputHdmiAudioLabel", 339, 101,
            "HDMI Audio:", "mOutputHdmiAudioComboBox", 444, {"Auto", "2 Channel", "8 Channel"},
            "mOutputHdmiAudioStatusLabel", 558, "2 Channel");

    // This form creates each Update caption before its field and the button before the bar.
    t.rows << reordered(
        updateInfoRows("0.0", "0.0", "My Vog-3G", "Vog-3G*", "12345-01*", "00000001*"),
        {"mUpdateCurrVersionLabel", "mUpdateCurrVersionLineEdit", "mUpdateNewVersionLabel",
         "mUpdateNewVersionLineEdit", "mUpdatePushButton", "mUpdateProgressLabel",
         "mUpdateProgressProgressBar", "mUpdateProgressMessageLabel"});

    // The picture group, in creation order.
    t.pictureBase("Version: 1.3  Sn: 00000001*", ":/media/images/Voga.png");
    t.pictureValue("mImageSdiIn1FormatLabel", QRect(28, 54, 101, 15), kAlignRight, "720p59.94");
    t.pictureValue("mImageAudioRightStatusLabel", QRect(537, 135, 71, 15), kAlignLeft, "Channel 3");
    t.pictureCaption("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB",
                     kCaptionStyle + ";");
    t.pictureValue("mImageHdmiBitDepthLabel", QRect(525, 83, 81, 15), kAlignLeft, "20/30 Bit");
    t.pictureValue("mImageHdmiOutAudioChLabel", QRect(525, 97, 81, 15), kAlignLeft, "Audio 2Ch");
    t.pictureCaption("mImageSdiIn1bLabel", QRect(230, 48, 71, 20), kAlignLeft, "LINK A",
                     kCaptionStyle);
    t.pictureValue("mImageHdmiOutColorRangeLabel", QRect(576, 69, 81, 15), kAlignLeft, "SMPTE");
    t.pictureValue("mImageHdmiOutColorSpaceLabel", QRect(525, 69, 81, 15), kAlignLeft, "444 RGB");
    t.pictureCaption("mImageHdmiOutLabel", QRect(395, 150, 71, 20), kAlignRight, "Audio",
                     kCaptionStyle);
    t.pictureValue("mVog3dImageUSBStatusLabel", QRect(109, 141, 71, 11), kAlignRight, "Connected");
    t.pictureValue("mImageHdmiOutFormatLabel", QRect(525, 55, 81, 15), kAlignLeft, "720p59.94");
    t.pictureCaption("mImageSdiIn2bLabel", QRect(230, 94, 71, 20), kAlignLeft, "LINK B",
                     kCaptionStyle);
    t.pictureValue("mImageSdiIn2FormatLabel", QRect(28, 99, 101, 15), kAlignRight, "720p59.94");
    t.pictureCaption("mImageSdiIn1aLabel", QRect(230, 35, 71, 20), kAlignLeft, "SDI-INPUT",
                     kCaptionStyle);
    t.pictureCaption("mImageSdiIn2aLabel", QRect(230, 81, 71, 20), kAlignLeft, "SDI INPUT",
                     kCaptionStyle);
    t.pictureCaption("mImageAudioLabel", QRect(395, 65, 71, 20), kAlignRight, "HDMI",
                     kCaptionStyle + ";")
        .antialias = false;
    t.pictureValue("mImageAudioLeftStatusLabel", QRect(537, 178, 71, 15), kAlignLeft, "Channel 4");
    t.pictureValue("mImageHdmiProtocolLabel", QRect(525, 41, 81, 15), kAlignLeft, "HDMI");
    t.pictureIcon("mImageLedIconLabel", QRect(176, 68, 10, 13), ":/media/images/ledoff.png");
    t.pictureValue("mImageSdiIn1EnabledLabel", QRect(28, 40, 101, 15), kAlignRight, "Link Enabled");
    t.pictureValue("mImageSdiIn2EnabledLabel", QRect(28, 85, 101, 15), kAlignRight,
                   "Link Disabled");
    t.pictureValue("mImageHdmi2kCropLabel", QRect(558, 41, 81, 15), kAlignLeft, "Ch1 Crop-Off");
    t.pictureCaption("mImageHdmiOutLabel_2", QRect(444, 128, 21, 20), kAlignRight, "R",
                     kCaptionStyle);
    t.pictureCaption("mImageHdmiOutLabel_3", QRect(444, 172, 21, 20), kAlignRight, "L",
                     kCaptionStyle);
    return t.rows;
}

// The VOG-3G panel set up into a page container named like the main form's.
struct VogPanel : FormPageOf<Ui_VogUi> {
    VogPanel()
        : FormPageOf(kPage) {}
};

} // namespace

class TestVogForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override;

private slots:
    void tabOrder();
    void panelFilledComboSurvivesRetranslate();
    void picture();
    void textsUseFormContext();
};

PanelFormFacts TestVogForm::facts() const {
    PanelFormFacts f;
    f.formName = "VogUi";
    f.pageName = kPage;
    f.setUp = setUpForm<Ui_VogUi>;
    f.tabPages = QStringList{kInput, kOutput, kUpdateTab, kInfoTab};
    f.tabTitles = QStringList{"Input", "Output", "Update", "Info"};
    f.namedWidgets = 97;
    f.widgets = expectedWidgets();
    f.overlays = {
        {"link A caption", QPoint(240, 40), "mImageSdiIn1aLabel"},
        {"link B caption", QPoint(240, 110), "mImageSdiIn2bLabel"},
        {"lamp", QPoint(180, 74), "mImageLedIconLabel"},
        {"USB caption", QPoint(210, 145), "mImageUSBLabel"},
        {"connected text on the picture edge", QPoint(150, 146), "mVog3dImageUSBStatusLabel"},
        {"HDMI caption", QPoint(460, 75), "mImageAudioLabel"},
        {"R caption", QPoint(455, 138), "mImageHdmiOutLabel_2"},
        {"L caption", QPoint(455, 182), "mImageHdmiOutLabel_3"},
        {"HDMI format over the picture's right edge", QPoint(540, 62), "mImageHdmiOutFormatLabel"},
        {"crop text above the protocol text", QPoint(570, 48), "mImageHdmi2kCropLabel"},
        {"link A state left of the picture", QPoint(60, 47), "mImageSdiIn1EnabledLabel"},
        {"picture between the overlays", QPoint(300, 200), "mImageMainLabel"},
        {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
    };
    return f;
}

void TestVogForm::tabOrder() {
    VogPanel panel;
    verifyTabOrder(&panel.page, {"mInputColorSpaceComboBox",
                                 "mInputBitDepthComboBox",
                                 "mInputColorRangeComboBox",
                                 "mInputVideoFormatComboBox",
                                 "mInput3gbModeComboBox",
                                 "mOutputColorSpaceComboBox",
                                 "mOutputBitDepthComboBox",
                                 "mOutputColorRangeComboBox",
                                 "mOutputProtocolComboBox",
                                 "mOutput2xHDComboBox",
                                 "mOutput2kCenterCutComboBox",
                                 "mOutputAnalogAudioComboBox",
                                 "mOutputHdmiAudioComboBox",
                                 "mGroupBox",
                                 "mUpdateCurrVersionLineEdit",
                                 "mUpdateNewVersionLineEdit",
                                 "mUpdatePushButton",
                                 "mInfoNameLineEdit",
                                 "mInfoTypeLineEdit",
                                 "mInfoAssemblyLineEdit",
                                 "mInfoSnLineEdit",
                                 "mInfoSetNamePushButton"});
}

// The panel fills the input bit depth with value-carrying items; the form must leave them alone.
void TestVogForm::panelFilledComboSurvivesRetranslate() {
    VogPanel panel;
    QComboBox* depth = panel.ui.mInputBitDepthComboBox;
    depth->addItem("Auto", 0);
    depth->addItem("10 Bit", 2);
    depth->addItem("12 Bit", 3);
    depth->setCurrentIndex(2);
    RetranslateForm(panel.ui, &panel.page);
    QCOMPARE(comboItems(depth), QStringList({"Auto", "10 Bit", "12 Bit"}));
    QCOMPARE(depth->currentIndex(), 2);
    QCOMPARE(depth->itemData(2).toInt(), 3);
}

void TestVogForm::picture() {
    VogPanel panel;
    verifyMainPicture(panel, QSize(440, 293));
    QLabel* lamp = panel.ui.mImageLedIconLabel;
    QCOMPARE(lamp->pixmap(Qt::ReturnByValue).size(), QSize(10, 13));
    QVERIFY(lamp->text().isEmpty());
    verifyLampPictures();
}

void TestVogForm::textsUseFormContext() {
    VogPanel panel;
    QVERIFY(retranslateMarked(panel.ui, &panel.page));

    QCOMPARE(panel.page.windowTitle(), QString("[VogUi]Dalvor"));
    QCOMPARE(panel.ui.mGroupBox->tabText(0), QString("[VogUi]Input"));
    QCOMPARE(panel.ui.mInputForceSingleLabel->text(), QString("[VogUi]Force Single Link:"));
    QCOMPARE(comboItems(panel.ui.mOutput2xHDComboBox),
             QStringList({"[VogUi]Channel 1", "[VogUi]Channel 2"}));
    QCOMPARE(panel.ui.mImageHdmiOutLabel_3->text(), QString("[VogUi]L"));
    QCOMPARE(panel.ui.mInfoRecallNamePushButton->text(), QString("[VogUi]Recall"));
    QVERIFY(panel.ui.mImageMainLabel->text().isEmpty());
    QVERIFY(panel.ui.mImageLedIconLabel->text().isEmpty());
}

QTEST_MAIN(TestVogForm)

#include "test_vog_form.moc"
