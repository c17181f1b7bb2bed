// Tests of the WEM2 and WEM3 panel forms: every widget against its table, tabs, focus chain,
// picture and overlay stacking, translation context. The WEM3 form is the WEM2 form with its
// own picture created after the picture labels and eight captions over it.
#include "panel_form_test.h"
#include "ui_Wem2Ui.h"
#include "ui_Wem3Ui.h"

#include <QImage>
#include <QtTest>

namespace {

const QString kVideo = "mVog3dVideoTab";
const QString kAudio = "mVog3dAudioTab";
const QString kCaptionStyle = "font: bold; color: white;";

// The widgets of either form in creation order; wem3 applies the WEM3 differences.
QList<WidgetSpec> expectedWidgets(bool wem3) {
    const QString page = wem3 ? "mWem3Widget" : "mWem2Widget";
    const QString model = wem3 ? "WEM3" : "WEM2";
    WidgetTable t(page);
    t.panelTabs();

    // Video tab, in creation order; left group captions at 31, combos at 125, status at 250;
    // right group at 352, 436 and 560; RGB Range's caption at 30 and combo at 124.
    auto caption = [&t](const QString& name, int x, int y, int w, const QString& text) {
        t.label(name, kVideo, QRect(x, y, w, 26), text, kAlignRight);
    };
    auto combo = [&t](const QString& name, int x, int y, const QStringList& items) {
        t.combo(name, kVideo, QRect(x, y + 3, 120, 20), items);
    };
    auto status = [&t](const QString& name, int x, int y, const QString& text) {
        t.label(name, kVideo, QRect(x, y, 90, 26), text, kAlignLeft);
    };
    status("mVideoFrameRateStatusLabel", 560, 90, "60/59.94");
    caption("mVideoDeepColorLabel", 31, 60, 91, "Deep Color:");
    caption("mVideoFrameRateLabel", 352, 90, 81, "Frame Rate:");
    combo("mVideoStandardComboBox", 436, 60, {});
    caption("mVideoColorSpaceLabel", 31, 30, 91, "Color Space:");
    status("mVideoStandardStatusLabel", 560, 60, "1080p");
    combo("mVideoProtocolComboBox", 436, 120, {"Auto", "HDMI", "DVI"});
    status("mVideoSDFormatStatusLabel", 560, 30, "Normal");
    combo("mVideoFrameRateComboBox", 436, 90, {});
    caption("mVideoSDFormatLabel", 352, 30, 81, "SD Format:");
    combo("mVideoSDFormatComboBox", 436, 30, {"Normal", "Anamorphic"});
    combo("mVideoDeepColorComboBox", 125, 60, {"Auto", "Off", "On"});
    caption("mVideoProtocolLabel", 352, 120, 81, "HDMI/DVI:");
    combo("mVideoColorSpaceComboBox", 125, 30, {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"});
    status("mVideoProtocolStatusLabel", 560, 120, "HDMI");
    caption("mVideoStandardlLabel", 352, 60, 81, "Standard:");
    combo("mVideoScalingComboBox", 125, 120, {"Auto", "1:1", "Scale"});
    caption("mVideoScalingLabel", 31, 120, 91, "Scaling:");
    combo("mVideoColorRangeComboBox", 124, 90, {"Auto", "SMPTE", "Full"});
    caption("mVideoColorRangeLabel", 30, 90, 91, "RGB Range:");
    status("mVideoScalingStatusLabel", 250, 120, "1:1");
    status("mVideoColorSpaceStatusLabel", 250, 30, "422 YCbCr");
    status("mVideoDeepColorStatusLabel", 250, 60, "Off");
    status("mVideoColorRangeStatusLabel", 250, 90, "SMPTE");

    // Audio tab: the status labels carry the Video prefix.
    t.label("mAudioHdmiChannelLabel", kAudio, QRect(145, 40, 111, 26),
            "HDMI Channel:", kAlignRight);
    t.combo("mAudioHdmiChannelComboBox", kAudio, QRect(260, 43, 151, 20),
            {"Auto", "2 Channel", "8 Channel"});
    t.combo("mAudioAnalogChannelComboBox", kAudio, QRect(260, 73, 151, 20),
            {"Channel 1+2", "Channel 3+4", "channel 5+6", "Channel 7+8"});
    t.label("mAudioAnalogChannelLabel", kAudio, QRect(145, 70, 111, 26),
            "Analog Channel:", kAlignRight);
    t.label("mVideoHdmiChannelStatusLabel", kAudio, QRect(420, 40, 90, 26), "2 Channel",
            kAlignLeft);
    t.label("mVideoAnalogChannelStatusLabel", kAudio, QRect(420, 70, 90, 26), "Channel 1+2",
            kAlignLeft);

    QList<WidgetSpec> tabs = reordered(
        updateInfoRows("0.0", "0.0", "My " + model + "*", model + "*", "12345-01*", "00000001*"),
        {"mInfoSetNamePushButton", "mInfoSetSnPushButton", "mInfoSetTypePushButton",
         "mInfoSetAssemblyPushButton", "mInfoRecallSnPushButton", "mInfoRecallTypePushButton",
         "mInfoRecallAssemblyPushButton", "mInfoRecallNamePushButton"});
    for (WidgetSpec& row : tabs) {
        if (row.name == "mUpdateProgressMessageLabel")
            row.geometry = QRect(132, 108, 320, 22);
    }
    t.rows << tabs;

    const QString picture = wem3 ? ":/media/images/Wem3a.png" : ":/media/images/Wem2a.png";
    WidgetSpec& serial = t.add("mImageSerialNumberLabel", "QLabel", page, QRect(20, 251, 671, 20),
                               "Version: 1.3  Sn: 00000001*", "");
    serial.pointSize = 11;
    serial.alignment = kAlignCenter;
    auto mainPicture = [&t, &page, &picture] {
        t.add("mImageMainLabel", "QLabel", page, QRect(128, 2, 441, 253), "", "").pixmap = picture;
    };
    if (!wem3)
        mainPicture();
    auto cap = [&t](const QString& name, const QRect& r, int align, const QString& text) {
        t.pictureCaption(name, r, align, text, kCaptionStyle);
    };
    t.pictureValue("mImageSdiInFormatLabel", QRect(38, 47, 91, 15), kAlignRight, "720p59.94");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(38, 92, 91, 15), kAlignRight, "No Video");
    t.pictureValue("mVog3dImageUSBStatusLabel", QRect(109, 141, 71, wem3 ? 11 : 15), kAlignRight,
                   "Connected");
    t.pictureValue("mImageHdmiScaleLabel", QRect(607, 149, 41, 15), kAlignLeft, "Scale");
    t.pictureValue("mImageDviOutStandardLabel", QRect(536, 135, 61, 15), kAlignLeft, "720p");
    t.pictureValue("mImageDviOutColorSpaceLabel", QRect(536, 177, 81, 15), kAlignLeft, "422 YCbCr");
    t.pictureValue("mImageAudioRightStatusLabel", QRect(537, 35, 71, 15), kAlignLeft, "Channel 3");
    t.pictureValue("mImageAudioLeftStatusLabel", QRect(537, 74, 71, 15), kAlignLeft, "Channel 4");
    cap("mImageSdiIn1aLabel", QRect(230, 35, 71, 20), kAlignLeft, "HD-SDI");
    cap("mImageSdiIn2aLabel", QRect(230, 81, 71, 20), kAlignLeft, "HD-SDI");
    cap("mImageSdiIn1bLabel", QRect(230, 48, 71, 20), kAlignLeft, "INPUT");
    cap("mImageSdiIn2bLabel", QRect(230, 94, 71, 20), kAlignLeft, "OUT");
    cap("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB");
    cap("mImageHdmiOutLabel", QRect(395, 155, 71, 20), kAlignRight, "DVI");
    cap("mImageAudioLabel", QRect(395, 48, 71, 20), kAlignRight, "Audio");
    t.pictureValue("mImageDviOutProtocolLabel", QRect(536, 163, 41, 15), kAlignLeft, "HDMI");
    t.pictureValue("mImageHdmiOutAudioChLabel", QRect(536, 191, 81, 15), kAlignLeft, "Audio 2Ch");
    cap("mImageRightAudioLabel", QRect(444, 30, 21, 20), kAlignRight, "R");
    cap("mImageLeftAudioLabel", QRect(444, 67, 21, 20), kAlignRight, "L");
    t.pictureValue("mImageDviOutRateLabel", QRect(571, 135, 71, 15), kAlignLeft, "60/59.94");
    t.pictureValue("mImageDviOutColorRangeLabel", QRect(600, 177, 81, 15), kAlignLeft, "SMPTE");
    t.pictureValue("mImageDviOutDeepColorLabel", QRect(573, 163, 71, 15), kAlignLeft, "Deep-Color");
    t.pictureValue("mImageHdmiSdFormatLabel", QRect(536, 205, 173, 15), kAlignLeft,
                   "SD-Anamorphic");
    t.pictureIcon("mImageLedIconLabel", QRect(176, 68, 10, 13), ":/media/images/ledoff.png");
    t.pictureValue("mImageHdmiGeometryLabel", QRect(536, 149, 81, 15), kAlignLeft, "1920x1080");
    if (wem3) {
        mainPicture();
        cap("mImageHdmiOutLabel_2", QRect(395, 156, 71, 20), kAlignRight, "DVI OUT");
        cap("mImageAudioLabel_2", QRect(394, 48, 71, 20), kAlignRight, "Audio");
        cap("mImageRightAudioLabel_2", QRect(445, 30, 21, 20), kAlignRight, "R");
        cap("mImageLeftAudioLabel_2", QRect(445, 67, 21, 20), kAlignRight, "L");
        cap("mImageSdiIn1aLabel_2", QRect(230, 44, 71, 20), kAlignLeft, "SDI IN");
        cap("mImageUSBLabel_2", QRect(199, 135, 71, 20), kAlignLeft, "USB");
        cap("mImageSdiIn2aLabel_2", QRect(230, 89, 71, 20), kAlignLeft, "SDI OUT");
        cap("mImageSdiIn2aLabel_3", QRect(206, 65, 71, 20), kAlignLeft, "LOCK");
    }
    return t.rows;
}

const QStringList kTabOrder = {"mVideoColorSpaceComboBox",
                               "mVideoDeepColorComboBox",
                               "mVideoColorRangeComboBox",
                               "mVideoScalingComboBox",
                               "mVideoSDFormatComboBox",
                               "mVideoStandardComboBox",
                               "mVideoFrameRateComboBox",
                               "mVideoProtocolComboBox",
                               "mAudioHdmiChannelComboBox",
                               "mAudioAnalogChannelComboBox",
                               "mGroupBox",
                               "mUpdateCurrVersionLineEdit",
                               "mUpdateNewVersionLineEdit",
                               "mUpdatePushButton",
                               "mInfoNameLineEdit",
                               "mInfoTypeLineEdit",
                               "mInfoAssemblyLineEdit",
                               "mInfoSnLineEdit",
                               "mInfoSetNamePushButton",
                               "mInfoSetSnPushButton",
                               "mInfoSetTypePushButton",
                               "mInfoSetAssemblyPushButton"};

PanelFormFacts CommonFacts(bool wem3) {
    PanelFormFacts f;
    f.formName = wem3 ? "Wem3Ui" : "Wem2Ui";
    f.pageName = wem3 ? "mWem3Widget" : "mWem2Widget";
    f.tabPages = QStringList{kVideo, kAudio, kUpdateTab, kInfoTab};
    f.tabTitles = QStringList{"Video", "Audio", "Update", "Info"};
    f.namedWidgets = wem3 ? 94 : 86;
    f.widgets = expectedWidgets(wem3);
    return f;
}

// Picture pixel (x, y) lies at page (128 + x, y - 18).
QRect PictureRect(const QRect& onPage) {
    return onPage.translated(-128, 18);
}

// Every pixel of the picture in r is as opaque as asked (true: all opaque, false: all clear).
bool AllAlpha(const QImage& picture, const QRect& r, bool opaque) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            if (opaque ? alpha != 255 : alpha != 0)
                return false;
        }
    return true;
}

} // namespace

class TestWem2Form : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        PanelFormFacts f = CommonFacts(false);
        f.setUp = setUpForm<Ui_Wem2Ui>;
        f.overlays = {
            {"input caption", QPoint(240, 40), "mImageSdiIn1aLabel"},
            {"output caption", QPoint(240, 104), "mImageSdiIn2bLabel"},
            {"lamp", QPoint(180, 74), "mImageLedIconLabel"},
            {"DVI caption", QPoint(455, 165), "mImageHdmiOutLabel"},
            {"status beside the picture", QPoint(545, 140), "mImageDviOutStandardLabel"},
            {"picture between the overlays", QPoint(300, 200), "mImageMainLabel"},
            {"picture over the caption line", QPoint(300, 253), "mImageMainLabel"},
            {"caption line below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
        };
        return f;
    }

private slots:
    void tabOrder() {
        FormPageOf<Ui_Wem2Ui> form("mWem2Widget");
        verifyTabOrder(&form.page, kTabOrder);
    }
    void picture() {
        FormPageOf<Ui_Wem2Ui> form("mWem2Widget");
        verifyMainPicture(form, QSize(440, 293));
        verifyLampPictures();
    }
    void textsUseFormContext() {
        FormPageOf<Ui_Wem2Ui> form("mWem2Widget");
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.page.windowTitle(), QString("[Wem2Ui]Dalvor"));
        QCOMPARE(form.ui.mGroupBox->tabText(1), QString("[Wem2Ui]Audio"));
        QCOMPARE(form.ui.mImageHdmiOutLabel->text(), QString("[Wem2Ui]DVI"));
        QCOMPARE(form.ui.mVideoStandardComboBox->count(), 0);
        QVERIFY(form.ui.mImageMainLabel->text().isEmpty());
    }
};

class TestWem3Form : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        PanelFormFacts f = CommonFacts(true);
        f.setUp = setUpForm<Ui_Wem3Ui>;
        f.overlays = {
            {"input caption", QPoint(240, 54), "mImageSdiIn1aLabel_2"},
            {"covered WEM2 caption", QPoint(240, 40), "mImageMainLabel"},
            {"lock caption", QPoint(215, 75), "mImageSdiIn2aLabel_3"},
            {"lamp beneath the picture", QPoint(180, 74), "mImageMainLabel"},
            {"DVI OUT caption", QPoint(455, 166), "mImageHdmiOutLabel_2"},
            {"status beside the picture, below it", QPoint(545, 140), "mImageMainLabel"},
            {"caption line below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
        };
        return f;
    }

private slots:
    void tabOrder() {
        FormPageOf<Ui_Wem3Ui> form("mWem3Widget");
        verifyTabOrder(&form.page, kTabOrder);
    }
    // The picture is opaque under the nine covered captions, clear at the lamp and beside the
    // box where the status labels lie; the lamp shows through it.
    void picture() {
        FormPageOf<Ui_Wem3Ui> form("mWem3Widget");
        verifyMainPicture(form, QSize(440, 293));
        const QImage picture(":/media/images/Wem3a.png");
        for (const QLabel* covered :
             {form.ui.mImageSdiIn1aLabel, form.ui.mImageSdiIn2aLabel, form.ui.mImageSdiIn1bLabel,
              form.ui.mImageSdiIn2bLabel, form.ui.mImageUSBLabel, form.ui.mImageHdmiOutLabel,
              form.ui.mImageAudioLabel, form.ui.mImageRightAudioLabel,
              form.ui.mImageLeftAudioLabel})
            QVERIFY2(AllAlpha(picture, PictureRect(covered->geometry()), true),
                     qPrintable(covered->objectName()));
        QVERIFY(AllAlpha(picture, QRect(48, 86, 10, 13), false));
        for (const QLabel* beside :
             {form.ui.mImageSdiInFormatLabel, form.ui.mImageSdiOutFormatLabel,
              form.ui.mImageDviOutStandardLabel, form.ui.mImageHdmiOutAudioChLabel,
              form.ui.mImageAudioRightStatusLabel, form.ui.mImageAudioLeftStatusLabel})
            QVERIFY2(AllAlpha(picture, PictureRect(beside->geometry()).intersected(picture.rect()),
                              false),
                     qPrintable(beside->objectName()));

        form.page.resize(709, 470);
        const QImage page = form.page.grab().toImage();
        const QImage lamp(":/media/images/ledoff.png");
        QCOMPARE(page.pixelColor(181, 74).rgb(), lamp.pixelColor(5, 6).rgb());
    }
    void textsUseFormContext() {
        FormPageOf<Ui_Wem3Ui> form("mWem3Widget");
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.ui.mGroupBox->tabText(0), QString("[Wem3Ui]Video"));
        QCOMPARE(form.ui.mImageSdiIn2aLabel_3->text(), QString("[Wem3Ui]LOCK"));
        QCOMPARE(form.ui.mImageHdmiOutLabel_2->text(), QString("[Wem3Ui]DVI OUT"));
        QCOMPARE(form.ui.mInfoNameLineEdit->text(), QString("[Wem3Ui]My WEM3*"));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestWem2Form wem2;
    TestWem3Form wem3;
    return QTest::qExec(&wem2, argc, argv) + QTest::qExec(&wem3, argc, argv);
}

#include "test_wem_forms.moc"
