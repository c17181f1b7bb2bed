// Tests of the QUENNA panel form: every widget against its table, tabs, focus chain, picture and
// overlay stacking, translation context.
#include "panel_form_test.h"
#include "ui_QuennaUi.h"

#include <QtTest>

namespace {

const QString kPage = "mQuennaWidget";
const QString kVideo = "mQuennaVideoTab";
const QString kAnalog = "mQuennaAnalogOutTab";
const QString kUpdate = "mQuennaUpdateTab";
const QString kInfo = "mQuennaInfoTab";
const QString kDebug = "mQuennaDebugTab";
const QString kCaptionStyle = "font: bold; color: white;";

QList<WidgetSpec> expectedWidgets() {
    WidgetTable t(kPage);
    // One setting: caption, combo 3 pixels lower, status label.
    struct Column {
        int captionX, captionW, comboX, statusX, statusW, comboW = 130;
    };
    // Each inside the tab page: the left captions start at its edge, the right status labels
    // end at it; the analog colour space's box is wider for its items.
    const Column videoLeft{0, 130, 134, 274, 90};
    const Column videoRight{356, 121, 480, 620, 47};
    const Column analogLeft{20, 81, 104, 244, 117};
    const Column analogRight{326, 81, 410, 556, 111, 136};
    auto caption = [&t](const QString& tab, const Column& c, int y, const QString& name,
                        const QString& text) {
        t.label(name, tab, QRect(c.captionX, y, c.captionW, 26), text, kAlignRight);
    };
    auto combo = [&t](const QString& tab, const Column& c, int y, const QString& name,
                      const QStringList& items) {
        t.combo(name, tab, QRect(c.comboX, y + 3, c.comboW, 20), items);
    };
    auto status = [&t](const QString& tab, const Column& c, int y, const QString& name,
                       const QString& placeholder) {
        t.label(name, tab, QRect(c.statusX, y, c.statusW, 26), placeholder, kAlignLeft);
    };

    t.panelTabs();
    // Video tab, in creation order.
    const QStringList offOn = {"Off", "On"};
    status(kVideo, videoLeft, 66, "mVideoDownconvertStatusLabel", "Letterbox");
    combo(kVideo, videoLeft, 66, "mVideoDownconvertComboBox",
          {"Letterbox", "Crop", "Anamorphic", "14x9", "Auto AFD"});
    caption(kVideo, videoLeft, 66, "mVideoDownconvertLabel", "HD Down Convert:");
    status(kVideo, videoLeft, 26, "mVideoAspectConvertStatusLabel", "Letterbox");
    combo(kVideo, videoLeft, 26, "mVideoAspectConvertComboBox",
          {"Letterbox", "H Crop", "Pillarbox", "V Crop", "14x9", "Off"});
    caption(kVideo, videoLeft, 26, "mVideoAspectConvertLabel", "SD Aspect Convert:");
    caption(kVideo, videoRight, 66, "mVideoFocusLabel", "Focus:");
    combo(kVideo, videoRight, 66, "mVideoFocusComboBox", offOn);
    status(kVideo, videoRight, 66, "mVideoFocusStatusLabel", "Off");
    caption(kVideo, videoRight, 26, "mVideoGraticuleLabel", "Graticule:");
    combo(kVideo, videoRight, 26, "mVideoGraticuleComboBox", offOn);
    status(kVideo, videoRight, 26, "mVideoGraticuleStatusLabel", "Off");
    // Analog Output tab.
    combo(kAnalog, analogLeft, 44, "mOutputFormatModeComboBox", {"Composite", "Component"});
    status(kAnalog, analogLeft, 84, "mOutputPedestalModeStatusLabel", "Off");
    caption(kAnalog, analogLeft, 44, "mOutputFormatModeLabel", "Format:");
    caption(kAnalog, analogRight, 44, "mOutputColorSpaceModeLabel", "Colorspace:");
    combo(kAnalog, analogRight, 44, "mOutputColorSpaceModeComboBox",
          {"RGB", "YPbPr (SMPTE)", "YPbPr (Betacam)"});
    status(kAnalog, analogLeft, 44, "mOutputFormatModeStatusLabel", "Composite");
    combo(kAnalog, analogLeft, 84, "mOutputPedestalModeComboBox", offOn);
    caption(kAnalog, analogLeft, 84, "mOutputPedestalModeLabel", "Pedestal:");
    status(kAnalog, analogRight, 44, "mOutputColorSpaceModeStatusLabel", "RGB");

    t.rows << updateInfoRows("1.0", "1.0", "My Quenna", "Quenna*", QString(), QString(), kUpdate,
                             kInfo);

    // Debug tab: statistics rows r at y 22 + 20 r; the values of rows 3, 4 and 6 are wider.
    const QStringList parts = {"REQCycles", "DataCycles",  "Efficiency", "PeakBandwidth",
                               "Bandwidth", "TotalCycles", "Capacity"};
    const QStringList captions = {"REQ Cycles:", "Data Xfr Cycles:", "Xfr Efficiency:", "Peak BW:",
                                  "Used BW:",    "Total Cycles:",    "% Capacity:"};
    auto statistic = [&](const QString& name) {
        for (const QString& column : {QString("Write"), QString("Read")}) {
            const int captionX = column == "Write" ? 182 : 358;
            const int valueRight = column == "Write" ? 325 : 501;
            for (int r = 0; r < parts.size(); ++r) {
                const int y = 22 + 20 * r;
                const QString stem = "mDebug" + column + parts[r];
                if (name == stem + "Label") {
                    t.label(name, kDebug, QRect(captionX, y, 131, 16), captions[r], 0);
                    return;
                }
                if (name == stem + "Data") {
                    const int w = (r == 3 || r == 4 || r == 6) ? 71 : 51;
                    t.label(name, kDebug, QRect(valueRight - w, y, w, 16), "1234", kAlignRight);
                    return;
                }
            }
        }
        QFAIL(qPrintable(name));
    };
    for (const char* name : {"mDebugWriteDataCyclesLabel",   "mDebugWritePeakBandwidthLabel",
                             "mDebugWriteTotalCyclesLabel",  "mDebugWriteREQCyclesLabel",
                             "mDebugWriteTotalCyclesData",   "mDebugWriteDataCyclesData",
                             "mDebugWritePeakBandwidthData", "mDebugWriteREQCyclesData",
                             "mDebugWriteEfficiencyLabel",   "mDebugWriteEfficiencyData",
                             "mDebugWriteBandwidthLabel",    "mDebugWriteBandwidthData",
                             "mDebugReadBandwidthData",      "mDebugReadEfficiencyData",
                             "mDebugReadBandwidthLabel",     "mDebugReadDataCyclesData",
                             "mDebugReadREQCyclesLabel",     "mDebugReadTotalCyclesLabel",
                             "mDebugReadEfficiencyLabel",    "mDebugReadPeakBandwidthLabel",
                             "mDebugReadTotalCyclesData",    "mDebugReadDataCyclesLabel",
                             "mDebugReadPeakBandwidthData",  "mDebugReadREQCyclesData",
                             "mDebugReadCapacityData",       "mDebugWriteCapacityLabel",
                             "mDebugWriteCapacityData",      "mDebugReadCapacityLabel"})
        statistic(name);
    t.label("label", kDebug, QRect(200, 4, 111, 16), "Memory Writes", kAlignCenter);
    t.label("label_2", kDebug, QRect(366, 4, 131, 16), "Memory Reads", kAlignCenter);
    t.label("label_3", kDebug, QRect(526, 4, 131, 16), "Total (Rd + Wr)", kAlignCenter);
    t.label("mDebugTotalCapacityData", kDebug, QRect(582, 142, 71, 16), "1234", kAlignRight);
    t.label("mDebugTotalBandwidthLabel", kDebug, QRect(524, 102, 113, 16), "Used BW:", 0);
    t.label("mDebugTotalBandwidthData", kDebug, QRect(582, 102, 71, 16), "1234", kAlignRight);
    t.label("mDebugTotalCapacityLabel", kDebug, QRect(524, 142, 109, 16), "% Capacity:", 0);
    t.label("mFpgaVersionLabel", kDebug, QRect(0, 24, 99, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", kDebug, QRect(104, 24, 37, 16), "0.0", kAlignLeft);

    // The picture group, in creation order.
    const QString format = "1080sf23.98";
    t.pictureBase("Version: 1.3  Sn: B00001*", ":/media/images/QUENNA.png");
    t.pictureValue("mImageSdiIn1FormatLabel", QRect(37, 42, 90, 20), kAlignRight, format);
    t.pictureValue("mImageHdSdiOutFormatLabel", QRect(27, 88, 100, 20), kAlignRight, format);
    t.pictureValue("mQuennaImageUSBStatusLabel", QRect(109, 141, 71, 11), kAlignRight, "Connected");
    t.pictureCaption("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB", kCaptionStyle);
    t.pictureIcon("mImageLedIconLabel", QRect(176, 68, 10, 13), ":/media/images/ledoff.png");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(568, 40, 101, 15), kAlignLeft, format);
    t.pictureCaption("mImageSdiIn1Label", QRect(230, 43, 90, 16), kAlignLeft, "HD-SDI In",
                     kCaptionStyle);
    t.pictureCaption("mImageSdiOutLabel", QRect(395, 36, 71, 20), kAlignRight, "SDI Out",
                     kCaptionStyle);
    t.pictureCaption("mImageSdiIn2Label", QRect(230, 86, 90, 20), kAlignLeft, "HD-SDI Out",
                     kCaptionStyle);
    t.pictureCaption("mImageSDILockLabel", QRect(199, 65, 50, 20), kAlignLeft, "LOCK",
                     kCaptionStyle);
    t.pictureCaption("mImageCmpstLabel", QRect(374, 90, 55, 20), kAlignRight, "CMPST",
                     kCaptionStyle)
        .antialias = false;
    const struct {
        const char* name;
        QRect geometry;
        const char* text;
    } connectorCaptions[] = {
        {"mImageYLabel", QRect(425, 90, 20, 20), "Y"},
        {"mImageGLabel", QRect(450, 90, 15, 20), "G"},
        {"mImageYLabel_2", QRect(410, 145, 15, 20), "Y"},
        {"mImagePbLabel", QRect(430, 145, 20, 20), "Pb"},
        {"mImageBLabel", QRect(450, 145, 15, 20), "B"},
        {"mImageCLabel", QRect(410, 200, 15, 20), "C"},
        {"mImagePrLabel", QRect(430, 200, 20, 20), "Pr"},
        {"mImageRLabel", QRect(450, 200, 15, 20), "R"},
    };
    for (const auto& c : connectorCaptions)
        t.pictureCaption(c.name, c.geometry, kAlignRight, c.text, kCaptionStyle);
    for (const auto& [name, x, y] : {std::tuple{"mImageLine", 456, 110},
                                     {"mImageLine_2", 438, 110},
                                     {"mImageLine_3", 417, 110},
                                     {"mImageLine_4", 417, 168},
                                     {"mImageLine_5", 438, 168},
                                     {"mImageLine_6", 457, 168}})
        t.pictureIcon(name, QRect(x, y, 5, 32), ":/media/images/line.png");
    t.pictureValue("mImageYGOutputStatusLabel", QRect(568, 93, 141, 16), kAlignLeft, "G");
    t.pictureValue("mImagePbBOutputStatusLabel", QRect(568, 146, 141, 16), kAlignLeft, "B");
    t.pictureValue("mImagePrROutputStatusLabel", QRect(568, 199, 141, 16), kAlignLeft, "R");
    auto line = [&t](const QString& name, const QRect& geometry, bool enabled) {
        t.add(name, "QFrame", kPage, geometry, QString(), "").enabled = enabled;
    };
    line("mImageAnalogOutGroup_Line2", QRect(596, 92, 8, 126), false);
    line("mImageAnalogOutGroup_Line1", QRect(590, 84, 10, 16), true);
    line("mImageAnalogOutGroup_Line4", QRect(590, 209, 10, 16), true);
    line("mImageAnalogOutGroup_Line3", QRect(600, 146, 10, 16), true);
    t.pictureValue("mImageAnalogOutFormatLabel", QRect(617, 140, 92, 20), 0, format);
    t.pictureValue("mImageAnalogOutColorSpaceLabel", QRect(617, 156, 92, 20), 0, "YCbCr");
    line("mImageAnalogOutGroup2_Line2", QRect(596, 140, 8, 78), false);
    line("mImageAnalogOutGroup2_Line1", QRect(591, 132, 10, 16), true);
    line("mImageAnalogOutGroup2_Line3", QRect(600, 169, 10, 16), true);
    t.pictureValue("mImageAnalogOutCmpstFormatLabel", QRect(640, 93, 69, 16), 0, format);
    return t.rows;
}

struct QuennaForm : FormPageOf<Ui_QuennaUi> {
    QuennaForm()
        : FormPageOf(kPage) {}
};

} // namespace

class TestQuennaForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        PanelFormFacts f;
        f.formName = "QuennaUi";
        f.pageName = kPage;
        f.setUp = setUpForm<Ui_QuennaUi>;
        f.tabPages = QStringList{kVideo, kAnalog, kUpdate, kInfo, kDebug};
        f.tabTitles = QStringList{"Video", "Analog Output", "Update", "Info", "Debug"};
        f.namedWidgets = 125;
        f.widgets = expectedWidgets();
        f.overlays = {
            {"input caption", QPoint(240, 50), "mImageSdiIn1Label"},
            {"lamp", QPoint(180, 74), "mImageLedIconLabel"},
            {"USB caption", QPoint(210, 145), "mImageUSBLabel"},
            {"composite caption", QPoint(390, 100), "mImageCmpstLabel"},
            {"connector line", QPoint(458, 120), "mImageLine"},
            {"bracket tick", QPoint(595, 92), "mImageAnalogOutGroup_Line1"},
            {"output format beside the picture", QPoint(580, 47), "mImageSdiOutFormatLabel"},
            {"picture between the overlays", QPoint(300, 200), "mImageMainLabel"},
            {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
            {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
        };
        return f;
    }

private slots:
    void tabOrder() {
        QuennaForm form;
        // The chain begins at the tab widget, whose own tab bar Qt puts next.
        verifyTabOrder(&form.page,
                       {"mUpdateCurrVersionLineEdit", "mUpdateNewVersionLineEdit",
                        "mUpdatePushButton", "mInfoNameLineEdit", "mInfoTypeLineEdit",
                        "mInfoAssemblyLineEdit", "mInfoSnLineEdit", "mInfoSetNamePushButton"});
    }

    void pictures() {
        QuennaForm form;
        verifyMainPicture(form, QSize(440, 293));
        QCOMPARE(QPixmap(":/media/images/line.png").size(), QSize(17, 173));
        QCOMPARE(form.ui.mImageSdiIn2Label->textFormat(), Qt::PlainText);
        QCOMPARE(form.ui.mImageSdiIn1Label->textFormat(), Qt::AutoText);
        QCOMPARE(form.ui.mUpdateProgressProgressBar->maximum(), 320);
        verifyLampPictures();
    }

    void textsUseFormContext() {
        QuennaForm form;
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.page.windowTitle(), QString("[QuennaUi]Dalvor"));
        QCOMPARE(form.ui.mGroupBox->tabText(1), QString("[QuennaUi]Analog Output"));
        QCOMPARE(comboItems(form.ui.mVideoFocusComboBox),
                 QStringList({"[QuennaUi]Off", "[QuennaUi]On"}));
        QCOMPARE(form.ui.mImagePrLabel->text(), QString("[QuennaUi]Pr"));
        QVERIFY(form.ui.mImageMainLabel->text().isEmpty());
        QVERIFY(form.ui.mImageLine_4->text().isEmpty());
    }
};

QTEST_MAIN(TestQuennaForm)

#include "test_quenna_form.moc"
