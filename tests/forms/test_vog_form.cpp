// Tests of the VOG-3G panel form: every widget against its table, tabs, focus chain, combo
// refills, picture and overlay stacking, translation context.
#include "dalvor_forms.h"
#include "form_check.h"
#include "ui_VogUi.h"

#include <QtTest>

#include <algorithm>

namespace {

const QString kPage = "mVogWidget";
const QString kInput = "mVog3dVideoTab";
const QString kOutput = "mVog3dAudioTab";
const QString kCaptionStyle = "font: bold; color: white";

QList<WidgetSpec> expectedWidgets() {
    QList<WidgetSpec> rows;
    auto add = [&rows](const QString& name, const QString& cls, const QString& parent,
                       const QRect& geometry, const QString& text,
                       const QString& style) -> WidgetSpec& {
        WidgetSpec s;
        s.name = name;
        s.className = cls;
        s.parentName = parent;
        s.geometry = geometry;
        s.text = text;
        s.styleSheet = style;
        rows.append(s);
        return rows.last();
    };
    // One setting row: name label, combo 3 pixels lower, status label.
    auto setting = [&](const QString& tab, int y, const QString& label, int labelX, int labelW,
                       const QString& labelText, const QString& combo, int comboX,
                       const QStringList& items, const QString& status, int statusX,
                       const QString& placeholder) {
        add(label, "QLabel", tab, QRect(labelX, y, labelW, 26), labelText, "").alignment =
            kAlignRight;
        add(combo, "QYRComboBox", tab, QRect(comboX, y + 3, 110, 20), QString(), "").items = items;
        add(status, "QLabel", tab, QRect(statusX, y, 90, 26), placeholder, "").alignment =
            kAlignLeft;
    };
    auto value = [&](const QString& name, const QRect& geometry, int alignment,
                     const QString& text) {
        WidgetSpec& s = add(name, "QLabel", kPage, geometry, text, "");
        s.pointSize = 11;
        s.antialias = true;
        s.alignment = alignment;
    };
    auto caption = [&](const QString& name, const QRect& geometry, int alignment,
                       const QString& text, const QString& style) -> WidgetSpec& {
        WidgetSpec& s = add(name, "QLabel", kPage, geometry, text, style);
        s.pointSize = 11;
        s.bold = true;
        s.antialias = true;
        s.alignment = alignment;
        return s;
    };

    add("mGroupBox", "QTabWidget", kPage, QRect(20, 277, 671, 193), QString(), "font: 13pt;");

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
    QList<WidgetSpec> shared =
        updateInfoRows("0.0", "0.0", "My Vog-3G", "Vog-3G*", "12345-01*", "00000001*");
    for (const char* name :
         {"mUpdateCurrVersionLabel", "mUpdateCurrVersionLineEdit", "mUpdateNewVersionLabel",
          "mUpdateNewVersionLineEdit", "mUpdatePushButton", "mUpdateProgressLabel",
          "mUpdateProgressProgressBar", "mUpdateProgressMessageLabel"}) {
        auto it = std::find_if(shared.begin(), shared.end(),
                               [name](const WidgetSpec& s) { return s.name == name; });
        rows << *it;
        shared.erase(it);
    }
    rows << shared;

    // The picture group, in creation order.
    WidgetSpec& serial = add("mImageSerialNumberLabel", "QLabel", kPage, QRect(20, 251, 671, 20),
                             "Version: 1.3  Sn: 00000001*", "");
    serial.pointSize = 11;
    serial.alignment = kAlignCenter;
    add("mImageMainLabel", "QLabel", kPage, QRect(128, 2, 441, 253), "", "").pixmap =
        ":/media/images/Voga.png";
    value("mImageSdiIn1FormatLabel", QRect(28, 54, 101, 15), kAlignRight, "720p59.94");
    value("mImageAudioRightStatusLabel", QRect(537, 135, 71, 15), kAlignLeft, "Channel 3");
    caption("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB", kCaptionStyle + ";");
    value("mImageHdmiBitDepthLabel", QRect(525, 83, 81, 15), kAlignLeft, "20/30 Bit");
    value("mImageHdmiOutAudioChLabel", QRect(525, 97, 81, 15), kAlignLeft, "Audio 2Ch");
    caption("mImageSdiIn1bLabel", QRect(230, 48, 71, 20), kAlignLeft, "LINK A", kCaptionStyle);
    value("mImageHdmiOutColorRangeLabel", QRect(576, 69, 81, 15), kAlignLeft, "SMPTE");
    value("mImageHdmiOutColorSpaceLabel", QRect(525, 69, 81, 15), kAlignLeft, "444 RGB");
    caption("mImageHdmiOutLabel", QRect(395, 150, 71, 20), kAlignRight, "Audio", kCaptionStyle);
    value("mVog3dImageUSBStatusLabel", QRect(109, 141, 71, 11), kAlignRight, "Connected");
    value("mImageHdmiOutFormatLabel", QRect(525, 55, 81, 15), kAlignLeft, "720p59.94");
    caption("mImageSdiIn2bLabel", QRect(230, 94, 71, 20), kAlignLeft, "LINK B", kCaptionStyle);
    value("mImageSdiIn2FormatLabel", QRect(28, 99, 101, 15), kAlignRight, "720p59.94");
    caption("mImageSdiIn1aLabel", QRect(230, 35, 71, 20), kAlignLeft, "SDI-INPUT", kCaptionStyle);
    caption("mImageSdiIn2aLabel", QRect(230, 81, 71, 20), kAlignLeft, "SDI INPUT", kCaptionStyle);
    caption("mImageAudioLabel", QRect(395, 65, 71, 20), kAlignRight, "HDMI", kCaptionStyle + ";")
        .antialias = false;
    value("mImageAudioLeftStatusLabel", QRect(537, 178, 71, 15), kAlignLeft, "Channel 4");
    value("mImageHdmiProtocolLabel", QRect(525, 41, 81, 15), kAlignLeft, "HDMI");
    WidgetSpec& lamp = add("mImageLedIconLabel", "QLabel", kPage, QRect(176, 68, 10, 13), "", "");
    lamp.pixmap = ":/media/images/ledoff.png";
    lamp.scaledContents = true;
    value("mImageSdiIn1EnabledLabel", QRect(28, 40, 101, 15), kAlignRight, "Link Enabled");
    value("mImageSdiIn2EnabledLabel", QRect(28, 85, 101, 15), kAlignRight, "Link Disabled");
    value("mImageHdmi2kCropLabel", QRect(558, 41, 81, 15), kAlignLeft, "Ch1 Crop-Off");
    caption("mImageHdmiOutLabel_2", QRect(444, 128, 21, 20), kAlignRight, "R", kCaptionStyle);
    caption("mImageHdmiOutLabel_3", QRect(444, 172, 21, 20), kAlignRight, "L", kCaptionStyle);
    return rows;
}

// The VOG-3G panel set up into a page container named like the main form's.
struct VogPanel {
    QWidget page;
    Ui_VogUi ui;
    VogPanel() {
        page.setObjectName(kPage);
        ui.setupUi(&page);
    }
};

} // namespace

class TestVogForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void widgets_data();
    void widgets();
    void widgetsAfterRetranslate_data();
    void widgetsAfterRetranslate();
    void everyWidgetIsListedInOrder();
    void page_data();
    void page();
    void tabs();
    void tabOrder();
    void panelFilledComboSurvivesRetranslate();
    void picture();
    void overlaysAbovePicture_data();
    void overlaysAbovePicture();
    void textsUseFormContext();
};

void TestVogForm::initTestCase() {
    InitDalvorImages();
}

void TestVogForm::widgets_data() {
    QTest::addColumn<WidgetSpec>("spec");
    for (const WidgetSpec& spec : expectedWidgets())
        QTest::newRow(qPrintable(spec.name)) << spec;
}

void TestVogForm::widgets() {
    QFETCH(WidgetSpec, spec);
    VogPanel panel;
    verifyWidget(&panel.page, spec);
}

void TestVogForm::widgetsAfterRetranslate_data() {
    widgets_data();
}

// A second retranslateUi refills each combo box instead of adding a second copy of its items.
void TestVogForm::widgetsAfterRetranslate() {
    QFETCH(WidgetSpec, spec);
    VogPanel panel;
    panel.ui.retranslateUi(&panel.page);
    verifyWidget(&panel.page, spec);
}

void TestVogForm::everyWidgetIsListedInOrder() {
    VogPanel panel;
    const QList<WidgetSpec> rows = expectedWidgets();
    QStringList listed{kInput, kOutput, "mVog3dUpdateTab", "mVog3dInfoTab"};
    for (const WidgetSpec& spec : rows)
        listed << spec.name;
    QCOMPARE(listed.size(), 97);
    // Qt names the internals of its widgets with "qt_" or plain words; the form's names begin
    // with a lower-case "m".
    QStringList built;
    for (const QWidget* w : panel.page.findChildren<QWidget*>())
        if (w->objectName().startsWith('m'))
            built << w->objectName();
    QCOMPARE(built.size(), listed.size());
    for (const QString& name : built)
        QVERIFY2(listed.contains(name), qPrintable(name));
    // Creation order is stacking order: each parent's children come in the table's order.
    QHash<QString, QStringList> expected;
    for (const WidgetSpec& spec : rows)
        expected[spec.parentName] << spec.name;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QWidget* parent =
            it.key() == kPage ? &panel.page : panel.page.findChild<QWidget*>(it.key());
        QVERIFY(parent);
        QStringList children;
        for (const QObject* child : parent->children())
            if (child->isWidgetType())
                children << child->objectName();
        QCOMPARE(children, it.value());
    }
}

void TestVogForm::page_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page container keeps its name") << kPage << kPage;
    QTest::newRow("unnamed page takes the form name") << QString() << "VogUi";
}

void TestVogForm::page() {
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    QWidget page;
    page.setObjectName(preset);
    Ui_VogUi ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), expected);
    QCOMPARE(page.size(), QSize(709, 470));
    QCOMPARE(page.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(page.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(page.styleSheet(), QString("font: 11pt;"));
    QCOMPARE(page.windowTitle(), QString("Dalvor"));
}

void TestVogForm::tabs() {
    VogPanel panel;
    QTabWidget* tabs = panel.ui.mGroupBox;
    QCOMPARE(tabs->count(), 4);
    const QList<QWidget*> pages{panel.ui.mVog3dVideoTab, panel.ui.mVog3dAudioTab,
                                panel.ui.mVog3dUpdateTab, panel.ui.mVog3dInfoTab};
    const QStringList titles{"Input", "Output", "Update", "Info"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->widget(i), pages[i]);
        QCOMPARE(QString(pages[i]->metaObject()->className()), QString("QWidget"));
        QCOMPARE(tabs->tabText(i), titles[i]);
    }
    QCOMPARE(tabs->currentIndex(), 0);

    QProgressBar* bar = panel.ui.mUpdateProgressProgressBar;
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 320);
    QCOMPARE(bar->value(), 0);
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
    panel.ui.retranslateUi(&panel.page);
    QCOMPARE(comboItems(depth), QStringList({"Auto", "10 Bit", "12 Bit"}));
    QCOMPARE(depth->currentIndex(), 2);
    QCOMPARE(depth->itemData(2).toInt(), 3);
}

void TestVogForm::picture() {
    VogPanel panel;
    QLabel* picture = panel.ui.mImageMainLabel;
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Setting the empty texts again keeps the pictures.
    panel.ui.retranslateUi(&panel.page);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
    QLabel* lamp = panel.ui.mImageLedIconLabel;
    QCOMPARE(lamp->pixmap(Qt::ReturnByValue).size(), QSize(10, 13));
    QVERIFY(lamp->text().isEmpty());
    // Every lamp the status display swaps in has the lamp's size.
    for (const char* name : {"ledoff", "ledgreen", "ledred", "ledamber"})
        QCOMPARE(QPixmap(QString(":/media/images/%1.png").arg(name)).size(), QSize(10, 13));
}

void TestVogForm::overlaysAbovePicture_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("link A caption") << QPoint(240, 40) << "mImageSdiIn1aLabel";
    QTest::newRow("link B caption") << QPoint(240, 110) << "mImageSdiIn2bLabel";
    QTest::newRow("lamp") << QPoint(180, 74) << "mImageLedIconLabel";
    QTest::newRow("USB caption") << QPoint(210, 145) << "mImageUSBLabel";
    QTest::newRow("connected text on the picture edge")
        << QPoint(150, 146) << "mVog3dImageUSBStatusLabel";
    QTest::newRow("HDMI caption") << QPoint(460, 75) << "mImageAudioLabel";
    QTest::newRow("R caption") << QPoint(455, 138) << "mImageHdmiOutLabel_2";
    QTest::newRow("L caption") << QPoint(455, 182) << "mImageHdmiOutLabel_3";
    QTest::newRow("HDMI format over the picture's right edge")
        << QPoint(540, 62) << "mImageHdmiOutFormatLabel";
    QTest::newRow("crop text above the protocol text")
        << QPoint(570, 48) << "mImageHdmi2kCropLabel";
    QTest::newRow("link A state left of the picture")
        << QPoint(60, 47) << "mImageSdiIn1EnabledLabel";
    QTest::newRow("picture between the overlays") << QPoint(300, 200) << "mImageMainLabel";
    QTest::newRow("picture over the caption") << QPoint(300, 253) << "mImageMainLabel";
    QTest::newRow("caption below the picture") << QPoint(300, 262) << "mImageSerialNumberLabel";
}

void TestVogForm::overlaysAbovePicture() {
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    VogPanel panel;
    QWidget* hit = panel.page.childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), expected);
}

void TestVogForm::textsUseFormContext() {
    VogPanel panel;
    MarkingTranslator marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    panel.ui.retranslateUi(&panel.page);
    QCoreApplication::removeTranslator(&marker);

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
