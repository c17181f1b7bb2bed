// Tests of the QUM and DOVRIN panel forms: every widget against one table that the DOVRIN
// differences are applied to, tabs, focus chain, the mute delay controls, pictures, overlay
// stacking and translation context.
#include "panel_form_test.h"
#include "ui_DovrinUi.h"
#include "ui_QumUi.h"

#include <QtTest>

namespace {

const QString kCaptionStyle = "font: bold; color: white;";
const QStringList kPageTabs{"Video", "Hdmi", "Audio", "Update", "Info", "Debug"};

// What sets the two forms apart.
struct Variant {
    QString form;      // "QumUi", "DovrinUi"
    QString page;      // the main form's page container
    QString tabPrefix; // tab pages are tabPrefix + "VideoTab" and so on
    QString delayText; // the mute delay caption
    bool labelFirst;   // the delay caption is made before the spin box
    int audioHeight;   // the picture's audio channel labels
    QString picture;   // the product picture
    QSize pictureSize;
};

const Variant kQum{"QumUi",
                   "mQUMWidget",
                   "mQum",
                   "Mute Delay (Seconds):",
                   false,
                   11,
                   ":/media/images/QUM.png",
                   QSize(441, 294)};
const Variant kDovrin{"DovrinUi",
                      "mDovrinWidget",
                      "mDovrin",
                      "Mute Delay (Seconds)",
                      true,
                      15,
                      ":/media/images/Dovrin.png",
                      QSize(440, 293)};

QString tab(const Variant& v, const QString& name) {
    return v.tabPrefix + name + "Tab";
}

QStringList tabPages(const Variant& v) {
    QStringList pages;
    for (const QString& name : kPageTabs)
        pages << tab(v, name);
    return pages;
}

QList<WidgetSpec> expectedWidgets(const Variant& v) {
    WidgetTable t(v.page);
    const QString video = tab(v, "Video");
    const QString hdmi = tab(v, "Hdmi");
    const QString audio = tab(v, "Audio");
    const QString debug = tab(v, "Debug");
    auto caption = [&t](const QString& name, const QString& parent, const QRect& geometry,
                        const QString& text) {
        t.label(name, parent, geometry, text, kAlignRight);
    };
    auto status = [&t](const QString& name, const QString& parent, const QRect& geometry,
                       const QString& text) { t.label(name, parent, geometry, text, kAlignLeft); };

    t.panelTabs();

    // Video tab, in creation order.
    caption("mVideoOutputFormatLabel", video, QRect(0, 15, 101, 26), "Output Format:");
    t.combo("mVideoOutputFormatComboBox", video, QRect(104, 18, 130, 20),
            {"Follow INPUT", "Follow REF", "SD", "720p", "1080i", "1080psf", "1080p (low)",
             "1080p (high)"});
    status("mVideoOutputFormatStatusLabel", video, QRect(244, 15, 90, 26), "1080i59.94");
    status("mVideoGenlockModeStatusLabel", video, QRect(244, 84, 117, 26), "Auto");
    t.combo("mVideoGenlockModeComboBox", video, QRect(91, 87, 143, 20),
            {"Auto", "Lock to Input", "Lock to Reference", "Free Run"});
    caption("mVideoGenlockModeLabel", video, QRect(7, 84, 81, 26), "Genlock:");
    status("mVideoUpConvertStatusLabel", video, QRect(590, 7, 77, 26), "4x3 Pillar");
    t.combo("mVideoUpConvertComboBox", video, QRect(450, 10, 130, 20),
            {"4x3 Pillar", "14x9 Pillar", "Full Screen", "LB to Full", "Wide Zoom"});
    caption("mVideoUpConvertLabel", video, QRect(346, 7, 101, 26), "Up Convert:");
    status("mVideoDownConvertStatusLabel", video, QRect(590, 37, 77, 26), "Letterbox");
    t.combo("mVideoDownConvertComboBox", video, QRect(450, 40, 130, 20),
            {"Crop", "Anamorphic", "14x9", "Auto AFD", "Letterbox"});
    caption("mVideoDownConvertLabel", video, QRect(336, 37, 111, 26), "Down Convert:");
    status("mVideoAspectConvertStatusLabel", video, QRect(590, 67, 77, 26), "Off");
    t.combo("mVideoAspectConvertComboBox", video, QRect(450, 70, 130, 20),
            {"Off", "Letterbox", "H Crop", "Pillarbox", "V Crop", "14x9"});
    caption("mVideoAspectConvertLabel", video, QRect(326, 67, 121, 26), "Aspect Convert:");
    t.add("mVideoOutput32AddCheckbox", "QCheckBox", video, QRect(128, 45, 70, 17), "", "").checked =
        0;
    caption("mVideoOutput32AddLabel", video, QRect(0, 41, 119, 26), "Add 3:2 Pulldown:");
    status("mVideoOutput32AddStatusLabel", video, QRect(242, 41, 61, 26), "+ 3:2");
    status("mVideoLossOfInputStatusLabel", video, QRect(590, 97, 77, 26), "Black");
    t.combo("mVideoLossOfInputComboBox", video, QRect(450, 100, 130, 20),
            {"Black", "Freeze", "Mute"});
    caption("mVideoLossOfInputLabel", video, QRect(326, 97, 121, 26), "Loss Of Input:");
    // The mute delay: 0 to 15 seconds, a page a second, a tick every second; the spin box
    // takes a typed value when editing ends.
    t.add("mOutputAudioDelaySlider", "QSlider", video, QRect(369, 129, 211, 22), QString(), "")
        .properties = sliderProperties(0, 15, 1, 1, 1);
    WidgetSpec& delay = t.add("mOutputAudioDelaySpinBox", "QSpinBox", video,
                              QRect(590, 130, 61, 25), QString(), "");
    delay.properties = spinProperties(0, 15, 1, 0);
    delay.properties["keyboardTracking"] = false;
    caption("mOutputAudioDelayLabel", video, QRect(169, 130, 191, 26), v.delayText);

    // HDMI tab.
    status("mVideoHdmiColorRangeStatusLabel", hdmi, QRect(252, 104, 90, 26), "SMPTE");
    caption("mVideoHdmiColorSpaceLabel", hdmi, QRect(24, 74, 90, 26), "Color Space:");
    t.combo("mVideoHdmiColorRangeComboBox", hdmi, QRect(117, 107, 130, 20),
            {"Auto", "SMPTE", "Full Range"});
    status("mVideoHdmiColorSpaceStatusLabel", hdmi, QRect(252, 74, 90, 26), "YCbCr 10Bit");
    caption("mVideoHdmiColorRangeLabel", hdmi, QRect(24, 104, 90, 26), "RGB Range:");
    t.combo("mVideoHdmiColorSpaceComboBox", hdmi, QRect(117, 77, 130, 20),
            {"Auto", "RGB 8Bit", "RGB 10Bit", "YCbCr 10Bit"});
    t.combo("mVideoHdmiProtocolComboBox", hdmi, QRect(117, 47, 130, 20), {"Auto", "HDMI", "DVI"});
    caption("mVideoHdmiProtocolLabel", hdmi, QRect(24, 44, 90, 26), "Protocol:");
    status("mVideoHdmiProtocolStatusLabel", hdmi, QRect(252, 44, 90, 26), "HDMI");

    // Audio tab.
    caption("mAudioSelectLabel", audio, QRect(11, 44, 101, 26), "HDMI Audio:");
    t.combo("mAudioHdmiSelectComboBox", audio, QRect(116, 47, 130, 20),
            {"Auto", "2 Channel", "8 Channel"});
    t.combo("mAudioAnalogSelectComboBox", audio, QRect(116, 87, 130, 20),
            {"Channel 1+2", "Channel 3+4", "Channel 5+6", "Channel 7+8", "Channel 9+10",
             "Channel 11+12", "Channel 13+14", "Channel 15+16"});
    caption("mAudioAnalogLabel", audio, QRect(0, 84, 112, 26), "Analog Audio:");
    status("mAudioSelectStatusLabel", audio, QRect(252, 44, 90, 26), "Auto");
    status("mAudioAnalogStatusLabel", audio, QRect(252, 84, 121, 26), "Channel 1+2");

    QList<WidgetSpec> shared = updateInfoRows("1.0", "1.0", "My QUM", "QUM*", QString(), QString());
    for (WidgetSpec& row : shared) {
        row.parentName = row.parentName == kUpdateTab ? tab(v, "Update") : tab(v, "Info");
    }
    t.rows << shared;

    // Debug tab: three columns (writes at x 4, reads at 212, totals at 420), each row a caption
    // 110 wide and its value 84 wide 2 px right of it, so that a frame's cycle count and a
    // bandwidth in MB/s show whole beside their captions; the FPGA version heads the totals'
    // column, whose title stands above its two rows.
    struct DebugRow {
        QString key;
        int y;
        QString caption;
    };
    const QList<DebugRow> debugRows = {
        {"REQCycles", 22, "REQ Cycles:"},      {"DataCycles", 42, "Data Xfr Cycles:"},
        {"Efficiency", 62, "Xfr Efficiency:"}, {"PeakBandwidth", 82, "Peak BW:"},
        {"Bandwidth", 102, "Used BW:"},        {"TotalCycles", 122, "Total Cycles:"},
        {"Capacity", 142, "% Capacity:"}};
    auto debugWidget = [&](const QString& name) {
        if (name == "label")
            return t.label(name, debug, QRect(4, 4, 196, 16), "Memory Writes", kAlignCenter);
        if (name == "label_2")
            return t.label(name, debug, QRect(212, 4, 196, 16), "Memory Reads", kAlignCenter);
        if (name == "label_3")
            return t.label(name, debug, QRect(420, 82, 196, 16), "Total (Rd + Wr)", kAlignCenter);
        if (name == "mFpgaVersionLabel")
            return t.label(name, debug, QRect(420, 22, 110, 16), "FPGA Version:", kAlignRight);
        if (name == "mFpgaVersionData")
            return t.label(name, debug, QRect(532, 22, 84, 16), "0.0", kAlignLeft);
        for (const DebugRow& r : debugRows) {
            for (const QString side : {"Write", "Read", "Total"}) {
                const int x = side == "Write" ? 4 : side == "Read" ? 212 : 420;
                if (name == "mDebug" + side + r.key + "Label")
                    return t.add(name, "QLabel", debug, QRect(x, r.y, 110, 16), r.caption, "");
                if (name == "mDebug" + side + r.key + "Data")
                    return t.label(name, debug, QRect(x + 112, r.y, 84, 16), "1234", kAlignRight);
            }
        }
        qFatal("no debug widget %s", qPrintable(name));
        return t.rows.last();
    };
    for (const char* name : {"mDebugWriteDataCyclesLabel",
                             "mDebugWritePeakBandwidthLabel",
                             "mDebugWriteTotalCyclesLabel",
                             "mDebugWriteREQCyclesLabel",
                             "mDebugWriteTotalCyclesData",
                             "mDebugWriteDataCyclesData",
                             "mDebugWritePeakBandwidthData",
                             "mDebugWriteREQCyclesData",
                             "mDebugWriteEfficiencyLabel",
                             "mDebugWriteEfficiencyData",
                             "mDebugWriteBandwidthLabel",
                             "mDebugWriteBandwidthData",
                             "mDebugReadBandwidthData",
                             "mDebugReadEfficiencyData",
                             "mDebugReadBandwidthLabel",
                             "mDebugReadDataCyclesData",
                             "mDebugReadREQCyclesLabel",
                             "mDebugReadTotalCyclesLabel",
                             "mDebugReadEfficiencyLabel",
                             "mDebugReadPeakBandwidthLabel",
                             "mDebugReadTotalCyclesData",
                             "mDebugReadDataCyclesLabel",
                             "mDebugReadPeakBandwidthData",
                             "mDebugReadREQCyclesData",
                             "mDebugReadCapacityData",
                             "mDebugWriteCapacityLabel",
                             "mDebugWriteCapacityData",
                             "mDebugReadCapacityLabel",
                             "label",
                             "label_2",
                             "label_3",
                             "mDebugTotalCapacityData",
                             "mDebugTotalBandwidthLabel",
                             "mDebugTotalBandwidthData",
                             "mDebugTotalCapacityLabel",
                             "mFpgaVersionLabel",
                             "mFpgaVersionData"}) {
        debugWidget(name);
    }

    // The picture group, in creation order.
    auto pictureCaption = [&t](const QString& name, const QRect& geometry, int alignment,
                               const QString& text) {
        t.pictureCaption(name, geometry, alignment, text, kCaptionStyle);
    };
    t.pictureBase("Version: 1.3  Sn: 00000001*", v.picture);
    t.pictureValue("mImageSdiIn1FormatLabel", QRect(37, 42, 90, 20), kAlignRight, "1080sf23.98");
    t.pictureValue("mImageRefInFormatLabel", QRect(27, 88, 100, 20), kAlignRight, "No Reference");
    t.pictureValue("mQumImageUSBStatusLabel", QRect(109, 141, 71, 11), kAlignRight, "Connected")
        .styleSheet = "";
    t.pictureValue("mImageHdmiOutFormatLabel", QRect(570, 88, 110, 15), kAlignLeft, "720p59.94");
    t.pictureValue("mImageHdmiOutColorSpaceLabel", QRect(570, 102, 70, 15), kAlignLeft,
                   "RGB 10Bit");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(570, 37, 91, 16), kAlignLeft, "1080sf23.98");
    t.pictureValue("mImageAudioRightStatusLabel", QRect(534, 159, 71, v.audioHeight), kAlignLeft,
                   "Channel 3");
    t.pictureValue("mImageAudioLeftStatusLabel", QRect(534, 203, 71, v.audioHeight), kAlignLeft,
                   "Channel 4");
    pictureCaption("mImageSdiIn1Label", QRect(230, 43, 71, 16), kAlignLeft, "SDI In");
    pictureCaption("mImageSdiIn2Label", QRect(230, 86, 71, 20), kAlignLeft, "Ref In");
    pictureCaption("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB");
    pictureCaption("mImageSdiOutLabel", QRect(395, 36, 71, 20), kAlignRight, "SDI Out");
    pictureCaption("mImageHdmiOutLabel", QRect(395, 98, 71, 20), kAlignRight, "HDMI");
    pictureCaption("mImageAudioLabel", QRect(395, 174, 71, 20), kAlignRight, "Audio");
    t.pictureValue("mImageHdmiOutAudioChannelsLabel", QRect(570, 116, 110, 15), kAlignLeft,
                   "Audio 8 Ch");
    t.pictureIcon("mImageLedIconLabel", QRect(176, 68, 10, 13), ":/media/images/ledoff.png");
    t.pictureValue("mImageHdmiOutColorRangeLabel", QRect(626, 102, 40, 15), kAlignLeft, "SMPTE");
    pictureCaption("mImageAudioRightLabel", QRect(445, 153, 21, 20), kAlignRight, "R");
    pictureCaption("mImageAudioRightLabel_2", QRect(445, 197, 21, 20), kAlignRight, "L");
    t.pictureValue("mImageHdmiOutProtocolLabel", QRect(520, 102, 40, 15), kAlignLeft, "HDMI");
    WidgetSpec& word = t.add("mImageVidOutStatusLabel", "QLabel", v.page, QRect(412, 62, 93, 29),
                             "STATUS", "font: bold; color: red;\nfont: 11pt \"MS Shell Dlg 2\";");
    word.pointSize = 11;
    word.alignment = kAlignCenter;

    if (v.labelFirst) {
        return reordered(t.rows, {"mOutputAudioDelayLabel", "mOutputAudioDelaySpinBox"});
    }
    return t.rows;
}

PanelFormFacts factsOf(const Variant& v,
                       std::unique_ptr<FormPage> (*setUp)(const QString& pageName)) {
    PanelFormFacts f;
    f.formName = v.form;
    f.pageName = v.page;
    f.setUp = setUp;
    f.tabPages = tabPages(v);
    f.tabTitles = QStringList{"Video", "HDMI", "Audio", "Update", "Info", "Debug"};
    f.namedWidgets = 127; // the "m" names: the Debug headings "label" to "label_3" are not
    f.widgets = expectedWidgets(v);
    f.overlays = {
        {"SDI In caption", QPoint(240, 50), "mImageSdiIn1Label"},
        {"Ref In caption", QPoint(240, 95), "mImageSdiIn2Label"},
        {"lamp", QPoint(180, 74), "mImageLedIconLabel"},
        {"USB caption", QPoint(210, 145), "mImageUSBLabel"},
        {"USB state over the picture edge", QPoint(170, 145), "mQumImageUSBStatusLabel"},
        {"SDI out caption", QPoint(455, 45), "mImageSdiOutLabel"},
        {"HDMI caption", QPoint(455, 108), "mImageHdmiOutLabel"},
        {"audio caption", QPoint(455, 184), "mImageAudioLabel"},
        {"R caption", QPoint(455, 163), "mImageAudioRightLabel"},
        {"L caption", QPoint(455, 207), "mImageAudioRightLabel_2"},
        {"video-out word", QPoint(450, 75), "mImageVidOutStatusLabel"},
        {"colour range above colour space", QPoint(630, 108), "mImageHdmiOutColorRangeLabel"},
        {"audio label's lower rows", QPoint(540, 172),
         v.audioHeight == 15 ? "mImageAudioRightStatusLabel" : "mImageMainLabel"},
        {"picture between the overlays", QPoint(300, 200), "mImageMainLabel"},
        {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
    };
    return f;
}

void verifyQumTabOrder(const QWidget* page) {
    verifyTabOrder(page, {"mVideoOutputFormatComboBox", "mAudioHdmiSelectComboBox",
                          "mAudioAnalogSelectComboBox", "mGroupBox", "mUpdateCurrVersionLineEdit",
                          "mUpdateNewVersionLineEdit", "mUpdatePushButton", "mInfoNameLineEdit",
                          "mInfoTypeLineEdit", "mInfoAssemblyLineEdit", "mInfoSnLineEdit",
                          "mInfoSetNamePushButton"});
}

} // namespace

class TestQumForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override { return factsOf(kQum, setUpForm<Ui_QumUi>); }

private slots:
    void tabOrder() {
        FormPageOf<Ui_QumUi> form(kQum.page);
        verifyQumTabOrder(&form.page);
    }
    void pictures() {
        FormPageOf<Ui_QumUi> form(kQum.page);
        verifyMainPicture(form, kQum.pictureSize);
        verifyLampPictures();
    }
    void textsUseFormContext() {
        FormPageOf<Ui_QumUi> form(kQum.page);
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.page.windowTitle(), QString("[QumUi]Dalvor"));
        QCOMPARE(form.ui.mGroupBox->tabText(5), QString("[QumUi]Debug"));
        QCOMPARE(form.ui.mOutputAudioDelayLabel->text(), QString("[QumUi]Mute Delay (Seconds):"));
        QCOMPARE(form.ui.mVideoOutputFormatComboBox->itemText(1), QString("[QumUi]Follow REF"));
        QVERIFY(form.ui.mImageMainLabel->text().isEmpty());
        QVERIFY(form.ui.mVideoOutput32AddCheckbox->text().isEmpty());
    }
};

class TestDovrinForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override { return factsOf(kDovrin, setUpForm<Ui_DovrinUi>); }

private slots:
    void tabOrder() {
        FormPageOf<Ui_DovrinUi> form(kDovrin.page);
        verifyQumTabOrder(&form.page);
    }
    void pictures() {
        FormPageOf<Ui_DovrinUi> form(kDovrin.page);
        verifyMainPicture(form, kDovrin.pictureSize);
    }
    // The USB state label keeps the QUM's name; there is no DOVRIN variant of it.
    void usbStateLabelName() {
        FormPageOf<Ui_DovrinUi> form(kDovrin.page);
        QCOMPARE(form.page.findChild<QLabel*>("mQumImageUSBStatusLabel"),
                 form.ui.mQumImageUSBStatusLabel);
        QVERIFY(form.page.findChild<QLabel*>("mDovrinImageUSBStatusLabel") == nullptr);
        QCOMPARE(form.ui.mInfoNameLineEdit->text(), QString("My QUM"));
    }
    void textsUseFormContext() {
        FormPageOf<Ui_DovrinUi> form(kDovrin.page);
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.page.windowTitle(), QString("[DovrinUi]Dalvor"));
        QCOMPARE(form.ui.mGroupBox->tabText(0), QString("[DovrinUi]Video"));
        QCOMPARE(form.ui.mOutputAudioDelayLabel->text(), QString("[DovrinUi]Mute Delay (Seconds)"));
        QCOMPARE(form.ui.mAudioAnalogSelectComboBox->itemText(7),
                 QString("[DovrinUi]Channel 15+16"));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestQumForm qum;
    TestDovrinForm dovrin;
    int failed = QTest::qExec(&qum, argc, argv);
    failed += QTest::qExec(&dovrin, argc, argv);
    return failed;
}

#include "test_qum_form.moc"
