// Tests of the 12G embedder forms (12G-QXA, 12G-QX): every widget against its table, the tabs
// and the initial "Input" tab, focus chains, pictures and overlay stacking.
#include "embedder_form_rows.h"
#include "panel_form_test.h"
#include "ui_C12gQxAUi.h"
#include "ui_C12gQxUi.h"

#include <QApplication>
#include <QtTest>

using namespace embedder_form;

namespace {

QStringList TabPages(const QString& stem) {
    return {"tab",
            "m" + stem + "Audio1Tab",
            "m" + stem + "Audio2Tab",
            "m" + stem + "UpdateTab",
            "m" + stem + "InfoTab",
            "m" + stem + "DebugTab"};
}
const QStringList kTabTitles = {"Input", "Audio-1", "Audio-2", "Update", "Info", "Debug"};

// The "Input" tab: input and stream selection, the detected stream beside them.
void InputTab(WidgetTable& t) {
    t.combo("mInputSelectComboBox", "tab", QRect(135, 20, 141, 20), {"SFP", "BNC"});
    t.label("mInputSelectLabel", "tab", QRect(20, 20, 110, 20), "Input Select:", kAlignRight);
    t.combo("mAudioLinkABComboBox", "tab", QRect(135, 45, 141, 20), {"Stream A", "Stream B"});
    t.label("mAudioLinkABLabel", "tab", QRect(20, 45, 110, 20), "3G-SDI Level B:", kAlignRight);
    t.label("mAudioLinkABStatusLabel", "tab", QRect(280, 45, 141, 20), "Stream A", kAlignLeft);
}

void PacketBox(WidgetTable& t, const QString& stem) {
    const QString box = "mPacketProcessingGroupBox";
    Box(t, "m" + stem + "Audio2Tab", box, 10, "Packet Processing Control");
    GridRow(t, box, 23, "mAudioInEmbeddedLabel", "HANC Data:", "mAudioInEmbeddedComboBox",
            {"Remove", "Pass"});
}

// The picture area both forms share, in creation order up to the output caption. The texts right
// of the picture start a pixel clear of its output connectors (x 512).
void Picture(WidgetTable& t, const QString& page, const QString& picture, int audioOutY) {
    const QString dot = ":/media/images/ledoffdot.png";
    Serial(t, page, 251); // below the audio caption beside the picture
    t.add("mImageMainLabel", "QLabel", page, QRect(128, 2, 441, 253), "", "").pixmap = picture;
    t.pictureCaption("mImageUSBLabel", QRect(435, 197, 51, 20), kAlignLeft, "USB", kCaptionStyle);
    t.pictureIcon("mImageLed1IconLabel", QRect(230, 51, 10, 13), dot);
    t.pictureValue("mAudioInEmbeddedStatusLabel", QRect(512, 240, 189, 16), kAlignLeft,
                   "HANC Pass: Not Supported");
    t.pictureCaption("mImageSDIInLabel", QRect(240, 33, 71, 20), kAlignLeft, "SDI IN",
                     "font: bold; color: white");
    t.pictureCaption("mImageSDIOutLabel", QRect(240, 74, 71, 20), kAlignLeft, "SDI OUT",
                     kCaptionStyle);
    t.pictureCaption("mImageAudioIOLabel", QRect(410, 90, 85, 20), kAlignLeft, "AUDIO I/O",
                     kCaptionStyle);
    t.pictureValue("mImageSdiInFormatLabel", QRect(14, 31, 151, 20), kAlignRight, "1080sf23.98");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(512, 208, 189, 16), kAlignLeft, "1080sf23.98");
    t.pictureValue("mEmbInGrpPresentStatusLabel", QRect(14, 47, 151, 16), kAlignRight,
                   "Grp1 Grp2 Grp3 Grp4");
    t.pictureValue("mAudioOutImageLabel", QRect(512, 187, 173, 16), kAlignLeft,
                   "SDI/SFP Video Output:");
    t.pictureValue("mAudioOutStatusLabel", QRect(512, audioOutY, 197, 16), kAlignLeft,
                   "----- ----- ----- -----");
    t.pictureValue("mImageSfpInFormatLabel", QRect(50, 115, 151, 16), kAlignRight, "1080sf23.98");
    t.pictureValue("mSfpEmbInGrpPresentStatusLabel", QRect(50, 131, 151, 16), kAlignRight,
                   "Grp1 Grp2 Grp3 Grp4");
    t.pictureCaption("mImageUSBLabel_2", QRect(240, 127, 51, 20), kAlignLeft, "SFP IN",
                     kCaptionStyle);
    // 5 pixels wider than "SFP IN", so that its text fits.
    t.pictureCaption("mImageUSBLabel_3", QRect(240, 140, 56, 20), kAlignLeft, "SFP OUT",
                     kCaptionStyle);
    t.pictureIcon("mImageLed1SfpIconLabel", QRect(230, 160, 10, 13), dot);
    t.pictureValue("mImageSelectedInputLabel", QRect(35, 10, 130, 16), kAlignRight,
                   "Input Selected: SDI");
    t.pictureValue("mEmbOutGrpPresentStatusLabel", QRect(512, 224, 169, 16), kAlignLeft,
                   "----- ----- ----- -----");
}

QList<WidgetSpec> QxAWidgets() {
    const QString page = "m12gQxAWidget";
    WidgetTable t(page);
    t.panelTabs();
    InputTab(t);
    AnalogAudio1Tab(t, "12gQxA");
    PacketBox(t, "12gQxA");
    AnalogLevelBox(t, "12gQxA");
    SkeletonTabs(t, "12gQxA", "My 3G-QXA");
    Picture(t, page, ":/media/images/12g-qxa.png", 95);
    t.pictureValue("mAudioOutImageLabel_2", QRect(512, 75, 173, 16), kAlignLeft,
                   "Analog Audio Output:");
    return t.rows;
}

QList<WidgetSpec> QxWidgets() {
    const QString page = "m12gQxWidget";
    WidgetTable t(page);
    t.panelTabs();
    InputTab(t);
    const QString in = "mAnalogAudioInputsGroupBox";
    Box(t, "m12gQxAudio1Tab", in, 10, "AES Audio Inputs");
    GridRow(t, in, 23, "mAudioEmbChLabel", "Embed to:", "mAudioEmbChComboBox", kGroupPairs);
    GridRow(t, in, 47, "mAudioCh12EmbedLabel", "Ch 1/2 Embed:", "mAudioCh12EmbedComboBox", kOffOn);
    GridRow(t, in, 71, "mAudioCh34EmbedLabel", "Ch 3/4 Embed:", "mAudioCh34EmbedComboBox", kOffOn);
    GridRow(t, in, 95, "mAudioCh56EmbedLabel", "Ch 5/6 Embed:", "mAudioCh56EmbedComboBox", kOffOn);
    GridRow(t, in, 119, "mAudioCh78EmbedLabel", "Ch 7/8 Embed:", "mAudioCh78EmbedComboBox", kOffOn);
    const QString out = "mAnalogAudioOutputsGroupBox";
    Box(t, "m12gQxAudio1Tab", out, 338, "AES Audio Outputs");
    GridRow(t, out, 23, "mAudioDisEmbChLabel", "Disembed from:", "mAudioDisEmbChComboBox",
            kGroupPairs);
    PacketBox(t, "12gQx");
    // The rate converters are created out of row order.
    const QString src = "mAnalogAudioLevelGroupBox";
    Box(t, "m12gQxAudio2Tab", src, 338, "SRC");
    GridCombo(t, src, 23, "mAudioSrcCh12ComboBox", kSrc);
    GridCombo(t, src, 71, "mAudioSrcCh56ComboBox", kSrc);
    GridCombo(t, src, 47, "mAudioSrcCh34ComboBox", kSrc);
    GridLabel(t, src, 47, "mAudioSrcCh34Label", "SRC Ch3/4:");
    GridLabel(t, src, 95, "mAudioSrcCh78Label", "SRC Ch7/8:");
    GridCombo(t, src, 95, "mAudioSrcCh78ComboBox", kSrc);
    GridLabel(t, src, 71, "mAudioSrcCh56Label", "SRC Ch5/6:");
    GridLabel(t, src, 23, "mAudioSrcCh12Label", "SRC Ch1/2:");
    SkeletonTabs(t, "12gQx", "My 3G-QXA");
    Picture(t, page, ":/media/images/12g-qx.png", 120);
    t.pictureValue("mAudioOutImageLabel_2", QRect(512, 100, 173, 16), kAlignLeft, "AES Output:");
    t.pictureValue("mAESInStatusLabel", QRect(512, 70, 197, 16), kAlignLeft,
                   "----- ----- ----- -----");
    t.pictureValue("mAESInImageLabel", QRect(512, 50, 173, 16), kAlignLeft, "AES Input:");
    return t.rows;
}

PanelFormFacts Facts(const QString& formName, const QString& pageName, const QString& stem,
                     std::function<std::unique_ptr<FormPage>(const QString&)> setUp,
                     const QList<WidgetSpec>& widgets) {
    PanelFormFacts f;
    f.formName = formName;
    f.pageName = pageName;
    f.setUp = std::move(setUp);
    f.tabPages = TabPages(stem);
    f.tabTitles = kTabTitles;
    f.initialTab = 0;
    f.widgets = widgets;
    f.namedWidgets = f.tabPages.size() - 1 + widgets.size();
    f.overlays = {
        {"SDI IN caption", QPoint(250, 43), "mImageSDIInLabel"},
        {"BNC lamp", QPoint(234, 57), "mImageLed1IconLabel"},
        {"SFP lamp", QPoint(234, 166), "mImageLed1SfpIconLabel"},
        {"SFP format reaches into the picture", QPoint(150, 122), "mImageSfpInFormatLabel"},
        {"output format over the picture's edge", QPoint(540, 215), "mImageSdiOutFormatLabel"},
        {"picture between the overlays", QPoint(350, 200), "mImageMainLabel"},
        {"picture over the caption", QPoint(300, 250), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 260), "mImageSerialNumberLabel"},
    };
    return f;
}

} // namespace

class Test12gQxAForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        return Facts("C12gQxAUi", "m12gQxAWidget", "12gQxA", setUpForm<Ui_C12gQxAUi>, QxAWidgets());
    }

private slots:
    void picture() {
        FormPageOf<Ui_C12gQxAUi> form("m12gQxAWidget");
        verifyMainPicture(form, QSize(440, 293));
        QCOMPARE(form.ui.mImageLed1SfpIconLabel->pixmap(Qt::ReturnByValue).size(), QSize(16, 13));
    }
    void textsUseFormContext() {
        FormPageOf<Ui_C12gQxAUi> form("m12gQxAWidget");
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.ui.mGroupBox->tabText(0), QString("[C12gQxAUi]Input"));
        QCOMPARE(comboItems(form.ui.mInputSelectComboBox).last(), QString("[C12gQxAUi]BNC"));
    }
};

class Test12gQxForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        return Facts("C12gQxUi", "m12gQxWidget", "12gQx", setUpForm<Ui_C12gQxUi>, QxWidgets());
    }

private slots:
    void tabOrder() {
        FormPageOf<Ui_C12gQxUi> form("m12gQxWidget");
        verifyTabOrder(&form.page, {"mAudioSrcCh12ComboBox", "mAudioSrcCh56ComboBox",
                                    "mAudioSrcCh34ComboBox", "mAudioSrcCh78ComboBox"});
    }
    void picture() {
        FormPageOf<Ui_C12gQxUi> form("m12gQxWidget");
        verifyMainPicture(form, QSize(440, 293));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Test12gQxAForm qxa;
    Test12gQxForm qx;
    int failed = QTest::qExec(&qxa, argc, argv);
    failed += QTest::qExec(&qx, argc, argv);
    return failed;
}

#include "test_embedder12g_forms.moc"
