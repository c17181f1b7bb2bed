// Tests of the VOG-3D panel form: every widget against its table, tabs, focus chain, combo
// refills, pictures and overlay stacking, translation context.
#include "dalvor_forms.h"
#include "form_check.h"
#include "ui_Vog3dUi.h"

#include <QtTest>

namespace {

const QString kPage = "mVog3dWidget";
const QString kVideo = "mVog3dVideoTab";
const QString kAudio = "mVog3dAudioTab";
const QString kDebug = "mVog3dDebugTab";
const QString kCaptionStyle = "font: bold; color: white;";
const QStringList kFlips{"None", "Horizontal", "Vertical", "Horiz/Vert"};

// Video tab columns: input (label x 16, combo x 90, status x 230) and output (label x 322,
// combo x 415, status x 550); rows 27 pixels apart from y 22, combos 3 pixels lower.
int rowY(int row) {
    return 22 + 27 * row;
}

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
    auto label = [&](const QString& name, const QString& parent, const QRect& geometry,
                     const QString& text, int alignment) {
        add(name, "QLabel", parent, geometry, text, "").alignment = alignment;
    };
    auto combo = [&](const QString& name, const QString& parent, const QRect& geometry,
                     const QStringList& items) {
        add(name, "QYRComboBox", parent, geometry, QString(), "").items = items;
    };
    auto inLabel = [&](const QString& name, int row, const QString& text) {
        label(name, kVideo, QRect(16, rowY(row), 71, 26), text, kAlignRight);
    };
    auto inCombo = [&](const QString& name, int row, const QStringList& items) {
        combo(name, kVideo, QRect(90, rowY(row) + 3, 130, 20), items);
    };
    auto inStatus = [&](const QString& name, int row, const QString& text) {
        label(name, kVideo, QRect(230, rowY(row), 90, 26), text, kAlignLeft);
    };
    auto outLabel = [&](const QString& name, int row, const QString& text) {
        label(name, kVideo, QRect(322, rowY(row), 90, 26), text, kAlignRight);
    };
    auto outCombo = [&](const QString& name, int row, const QStringList& items) {
        combo(name, kVideo, QRect(415, rowY(row) + 3, 130, 20), items);
    };
    auto outStatus = [&](const QString& name, int row, const QString& text) {
        label(name, kVideo, QRect(550, rowY(row), 90, 26), text, kAlignLeft);
    };
    auto heading = [&](const QString& name, int x, const QString& text) {
        WidgetSpec& s = add(name, "QLabel", kVideo, QRect(x, 0, 90, 26), text, "");
        s.pointSize = 13;
        s.alignment = kAlignLeft;
    };
    auto check = [&](const QString& name, const QRect& geometry, const QString& text) {
        add(name, "QCheckBox", kVideo, geometry, text, "").checked = 1;
    };
    auto value = [&](const QString& name, const QRect& geometry, int alignment,
                     const QString& text) {
        WidgetSpec& s = add(name, "QLabel", kPage, geometry, text, "");
        s.pointSize = 11;
        s.antialias = true;
        s.alignment = alignment;
    };
    auto caption = [&](const QString& name, const QRect& geometry, int alignment,
                       const QString& text) {
        WidgetSpec& s = add(name, "QLabel", kPage, geometry, text, kCaptionStyle);
        s.pointSize = 11;
        s.bold = true;
        s.antialias = true;
        s.alignment = alignment;
    };
    auto icon = [&](const QString& name, const QRect& geometry, const QString& picture) {
        WidgetSpec& s = add(name, "QLabel", kPage, geometry, "", "");
        s.pixmap = ":/media/images/" + picture;
        s.scaledContents = true;
    };

    add("mGroupBox", "QTabWidget", kPage, QRect(20, 277, 671, 193), QString(), "font: 13pt;");

    // Video tab, in creation order.
    outStatus("mVideoHdmiColorSpaceStatusLabel", 2, "YCbCr 10Bit");
    inLabel("mVideoRightFlipLabel", 2, "Right Flip:");
    outLabel("mVideoHdmiColorSpaceLabel", 2, "Color Space:");
    outCombo("mVideoHdmiProtocolComboBox", 1, {"Auto", "HDMI", "DVI"});
    inLabel("mVideoLeftFlipLabel", 1, "Left Flip:");
    outStatus("mVideoHdmiProtocolStatusLabel", 1, "HDMI");
    outCombo("mVideoHdmiColorRangeComboBox", 3, {"Auto", "SMPTE", "Full Range"});
    heading("mVideoHdmiLabel", 425, "Output");
    outStatus("mVideo3dModeStatusLabel", 0, "Side-By-Side");
    outCombo("mVideoHdmiColorSpaceComboBox", 2, {"Auto", "RGB 8Bit", "RGB 10Bit", "YCbCr 10Bit"});
    outLabel("mVideo3dModeLabel", 0, "3D Mode:");
    outCombo("mVideo3dModeComboBox", 0,
             {"Auto ", "Side by Side", "Top Bottom", "Frame Packed", "Anaglyph"});
    inCombo("mVideoRightFlipComboBox", 2, kFlips);
    outLabel("mVideoHdmiColorRangeLabel", 3, "RGB Range:");
    heading("mVideoSdiInLabel", 100, "Input");
    inCombo("mVideoLeftFlipComboBox", 1, kFlips);
    outStatus("mVideoHdmiColorRangeStatusLabel", 3, "SMPTE");
    outLabel("mVideoHdmiProtocolLabel", 1, "Protocol:");
    inLabel("mVideoSdiInSelectLabel", 0, "SDI Select:");
    inCombo("mVideoSdiInSelectComboBox", 0, {"Auto", "SDI 1", "SDI 2 ", "3D SDI 1+2"});
    inStatus("mVideoSdiInSelectStatusLabel", 0, "2D SDI 2");
    inStatus("mVideoLeftFlipStatusLabel", 1, "Horizontal");
    inStatus("mVideoRightFlipStatusLabel", 2, "Vertical");
    check("mVideoLRSyncCheckBox", QRect(64, 142, 153, 17), "Synchronize L/R: ");
    check("mVideoSwapInputsCheckBox", QRect(64, 124, 153, 17), "Swap Inputs");

    // Audio tab.
    label("mAudioSelectLabel", kAudio, QRect(95, 40, 101, 26), "HDMI Audio:", kAlignRight);
    combo("mAudioHdmiSelectComboBox", kAudio, QRect(200, 43, 151, 20),
          {"Auto", "2 Channel", "8 Channel"});
    combo("mAudioAnalogSelectComboBox", kAudio, QRect(200, 73, 151, 20),
          {"Channel 1+2", "Channel 3+4", "Channel 5+6", "Channel 7+8"});
    label("mAudioAnalogLabel", kAudio, QRect(95, 70, 101, 26), "Analog Audio:", kAlignRight);
    label("mAudioSelectStatusLabel", kAudio, QRect(360, 40, 90, 26), "Auto", kAlignLeft);
    label("mAudioAnalogStatusLabel", kAudio, QRect(360, 70, 90, 26), "Channel 1+2", kAlignLeft);

    rows << updateInfoRows("1.0", "1.0", "My Vog-3D", "Vog-3D*", "12345-01*", "00000001*");

    // Debug tab.
    add("mVog3dDebugTextEdit", "QTextEdit", kDebug, QRect(206, 4, 450, 153), QString(), "");
    label("mFpgaVersionLabel", kDebug, QRect(4, 20, 111, 16), "FPGA Version:", kAlignRight);
    label("mFpgaVersionData", kDebug, QRect(120, 20, 37, 16), "0.0", kAlignLeft);
    add("mVog3dDebugDumpHtml", "QPushButton", kDebug, QRect(86, 50, 75, 23), "HtmlDump", "");
    add("mVog3dDebugDumpTxt", "QPushButton", kDebug, QRect(4, 50, 75, 23), "TxtDump", "");

    // The picture group, in creation order.
    WidgetSpec& serial = add("mImageSerialNumberLabel", "QLabel", kPage, QRect(20, 251, 671, 20),
                             "Version: 1.3  Sn: 00000001*", "");
    serial.pointSize = 11;
    serial.alignment = kAlignCenter;
    add("mImageMainLabel", "QLabel", kPage, QRect(128, 2, 441, 253), "", "").pixmap =
        ":/media/images/Vog3Da.png";
    icon("mImageSdiIn1IconLabel", QRect(85, 39, 46, 26), "Left.png");
    icon("mImageSdiIn2IconLabel", QRect(85, 84, 46, 26), "RightFlipHorizontal.png");
    value("mImageSdiIn1FormatLabel", QRect(3, 53, 77, 15), kAlignRight, "1080sf23.98");
    value("mImageSdiIn2FormatLabel", QRect(3, 99, 77, 15), kAlignRight, "No Video");
    value("mImageSdiIn2TransLabel", QRect(3, 85, 77, 15), kAlignRight, "Flip Horiz");
    value("mVog3dImageUSBStatusLabel", QRect(109, 141, 71, 11), kAlignRight, "Connected");
    icon("mImageHdmiOutIconLabel", QRect(519, 94, 56, 30), "3dSideBySide.png");
    value("mImageHdmiOutSelectLabel", QRect(620, 84, 60, 15), kAlignLeft, "3D");
    value("mImageHdmiOutFormatLabel", QRect(582, 98, 110, 15), kAlignLeft, "720p59.94");
    value("mImageHdmiOutColorSpaceLabel", QRect(582, 112, 70, 15), kAlignLeft, "RGB 10Bit");
    value("mImageSdiOutSelectLabel", QRect(619, 34, 71, 15), kAlignLeft, "SDI 3D");
    value("mImageSdiOutFormatLabel", QRect(619, 48, 77, 15), kAlignLeft, "1080sf23.98");
    value("mImageAudioRightStatusLabel", QRect(534, 159, 71, 11), kAlignLeft, "Channel 3");
    value("mImageAudioLeftStatusLabel", QRect(534, 203, 71, 11), kAlignLeft, "Channel 4");
    icon("mImageSdiOutIconLabel", QRect(566, 34, 46, 26), "Left.png");
    caption("mImageSdiIn1aLabel", QRect(230, 40, 71, 11), kAlignLeft, "SDI In 1");
    caption("mImageSdiIn2aLabel", QRect(230, 81, 71, 20), kAlignLeft, "SDI In 2");
    caption("mImageSdiIn1bLabel", QRect(230, 53, 71, 11), kAlignLeft, "Left");
    caption("mImageSdiIn2bLabel", QRect(230, 94, 71, 20), kAlignLeft, "Right");
    caption("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB");
    caption("mImageSdiOutLabel", QRect(395, 35, 71, 20), kAlignRight, "SDI Out");
    caption("mImageHdmiOutLabel", QRect(395, 98, 71, 20), kAlignRight, "HDMI");
    caption("mImageAudioLabel", QRect(395, 174, 71, 20), kAlignRight, "Audio");
    value("mImageSdiIn1TransLabel", QRect(3, 39, 77, 15), kAlignRight, "No Trans");
    value("mImageHdmiOutAudioChannelsLabel", QRect(582, 126, 110, 15), kAlignLeft, "Audio 8 Ch");
    icon("mImageLedIconLabel", QRect(176, 68, 10, 13), "ledoff.png");
    value("mImageHdmiOut3dModeLabel", QRect(640, 84, 30, 15), kAlignLeft, "-SS");
    value("mImageHdmiOutColorRangeLabel", QRect(638, 112, 40, 15), kAlignLeft, "SMPTE");
    icon("mImageHdmiOutIcon2Label", QRect(524, 99, 56, 30), "3dSideBySide.png");
    icon("mImageSdiOutIcon2Label", QRect(571, 39, 46, 26), "Left.png");
    value("mImageSdiOut3dModeLabel", QRect(660, 34, 30, 15), kAlignLeft, "-SS");
    caption("mImageAudioRightLabel", QRect(445, 153, 21, 20), kAlignRight, "R");
    caption("mImageAudioRightLabel_2", QRect(445, 197, 21, 20), kAlignRight, "L");
    value("mImageHdmiOutProtocolLabel", QRect(582, 84, 40, 15), kAlignLeft, "HDMI");
    return rows;
}

// The VOG-3D panel set up into a page container named like the main form's.
struct Vog3dPanel {
    QWidget page;
    Ui_Vog3dUi ui;
    Vog3dPanel() {
        page.setObjectName(kPage);
        ui.setupUi(&page);
    }
};

} // namespace

class TestVog3dForm : public QObject {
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
    void checkBoxesBoxOnTheRight();
    void debugTextEdit();
    void pictures();
    void orientationIcons();
    void overlaysAbovePicture_data();
    void overlaysAbovePicture();
    void textsUseFormContext();
};

void TestVog3dForm::initTestCase() {
    InitDalvorImages();
}

void TestVog3dForm::widgets_data() {
    QTest::addColumn<WidgetSpec>("spec");
    for (const WidgetSpec& spec : expectedWidgets())
        QTest::newRow(qPrintable(spec.name)) << spec;
}

void TestVog3dForm::widgets() {
    QFETCH(WidgetSpec, spec);
    Vog3dPanel panel;
    verifyWidget(&panel.page, spec);
}

void TestVog3dForm::widgetsAfterRetranslate_data() {
    widgets_data();
}

// A second retranslateUi refills each combo box instead of adding a second copy of its items.
void TestVog3dForm::widgetsAfterRetranslate() {
    QFETCH(WidgetSpec, spec);
    Vog3dPanel panel;
    panel.ui.retranslateUi(&panel.page);
    verifyWidget(&panel.page, spec);
}

void TestVog3dForm::everyWidgetIsListedInOrder() {
    Vog3dPanel panel;
    const QList<WidgetSpec> rows = expectedWidgets();
    QStringList listed{kVideo, kAudio, "mVog3dUpdateTab", "mVog3dInfoTab", kDebug};
    for (const WidgetSpec& spec : rows)
        listed << spec.name;
    QCOMPARE(listed.size(), 102);
    // Qt names the internals of its widgets with "qt_" or plain words; the form's names begin
    // with a lower-case "m".
    QStringList built;
    for (const QWidget* w : panel.page.findChildren<QWidget*>())
        if (w->objectName().startsWith('m'))
            built << w->objectName();
    QCOMPARE(built.size(), listed.size());
    for (const QString& name : built)
        QVERIFY2(listed.contains(name), qPrintable(name));
    // Creation order is declaration and stacking order: each parent's children come in the
    // table's order, the picture group after the tab widget.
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

void TestVog3dForm::page_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page container keeps its name") << kPage << kPage;
    QTest::newRow("unnamed page takes the form name") << QString() << "Vog3dUi";
}

void TestVog3dForm::page() {
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    QWidget page;
    page.setObjectName(preset);
    Ui_Vog3dUi ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), expected);
    QCOMPARE(page.size(), QSize(709, 470));
    const QSizePolicy policy = page.sizePolicy();
    QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(policy.horizontalStretch(), 0);
    QCOMPARE(policy.verticalStretch(), 0);
    QCOMPARE(page.styleSheet(), QString("font: 11pt;"));
    QCOMPARE(page.windowTitle(), QString("Dalvor"));
}

void TestVog3dForm::tabs() {
    Vog3dPanel panel;
    QTabWidget* tabs = panel.ui.mGroupBox;
    QCOMPARE(tabs->count(), 5);
    const QList<QWidget*> pages{panel.ui.mVog3dVideoTab, panel.ui.mVog3dAudioTab,
                                panel.ui.mVog3dUpdateTab, panel.ui.mVog3dInfoTab,
                                panel.ui.mVog3dDebugTab};
    const QStringList titles{"Video", "Audio", "Update", "Info", "Debug"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->widget(i), pages[i]);
        QCOMPARE(QString(pages[i]->metaObject()->className()), QString("QWidget"));
        QCOMPARE(tabs->tabText(i), titles[i]);
    }
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->indexOf(panel.ui.mVog3dDebugTab), 4);

    QProgressBar* bar = panel.ui.mUpdateProgressProgressBar;
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 320);
    QCOMPARE(bar->value(), 0);
}

void TestVog3dForm::tabOrder() {
    Vog3dPanel panel;
    verifyTabOrder(&panel.page,
                   {"mVideoSdiInSelectComboBox", "mVideoLeftFlipComboBox",
                    "mVideoRightFlipComboBox", "mVideo3dModeComboBox", "mVideoHdmiProtocolComboBox",
                    "mVideoHdmiColorSpaceComboBox", "mVideoHdmiColorRangeComboBox",
                    "mAudioHdmiSelectComboBox", "mAudioAnalogSelectComboBox",
                    "mUpdateCurrVersionLineEdit", "mUpdateNewVersionLineEdit", "mUpdatePushButton",
                    "mInfoNameLineEdit", "mInfoTypeLineEdit", "mInfoAssemblyLineEdit",
                    "mInfoSnLineEdit", "mInfoSetNamePushButton"});
}

void TestVog3dForm::checkBoxesBoxOnTheRight() {
    Vog3dPanel panel;
    for (QCheckBox* box : {panel.ui.mVideoSwapInputsCheckBox, panel.ui.mVideoLRSyncCheckBox}) {
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QVERIFY(box->isChecked());
        QVERIFY(!box->isTristate());
    }
}

void TestVog3dForm::debugTextEdit() {
    Vog3dPanel panel;
    QTextEdit* edit = panel.ui.mVog3dDebugTextEdit;
    QCOMPARE(edit->frameShape(), QFrame::Box);
    QVERIFY(!edit->isReadOnly());
    QVERIFY(edit->acceptRichText());
    QCOMPARE(edit->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(edit->document()->isEmpty());
}

void TestVog3dForm::pictures() {
    Vog3dPanel panel;
    QLabel* picture = panel.ui.mImageMainLabel;
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Setting the empty texts again keeps every picture.
    panel.ui.retranslateUi(&panel.page);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(440, 293));
    QCOMPARE(panel.ui.mImageHdmiOutIconLabel->pixmap(Qt::ReturnByValue).size(), QSize(56, 30));
    QCOMPARE(panel.ui.mImageSdiIn1IconLabel->pixmap(Qt::ReturnByValue).size(), QSize(46, 26));
    QCOMPARE(panel.ui.mImageLedIconLabel->pixmap(Qt::ReturnByValue).size(), QSize(10, 13));
    for (const char* name : {"ledoff", "ledgreen", "ledred", "ledamber"})
        QCOMPARE(QPixmap(QString(":/media/images/%1.png").arg(name)).size(), QSize(10, 13));
}

// The status display builds icon names as [A](Left|Right)[flip][None].png; all 32 must load.
void TestVog3dForm::orientationIcons() {
    QSet<QByteArray> seen;
    for (const QString anaglyph : {"", "A"})
        for (const QString eye : {"Left", "Right"})
            for (const QString flip : {"", "FlipHorizontal", "FlipVertical", "FlipHorzVert"})
                for (const QString none : {"", "None"}) {
                    const QString path = ":/media/images/" + anaglyph + eye + flip + none + ".png";
                    const QImage image(path);
                    QVERIFY2(!image.isNull(), qPrintable(path));
                    QCOMPARE(image.size(), QSize(46, 26));
                    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                           int(image.sizeInBytes()));
                    seen.insert(bytes);
                }
    // No two states share a picture.
    QCOMPARE(seen.size(), 32);
}

void TestVog3dForm::overlaysAbovePicture_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("input 1 caption") << QPoint(240, 45) << "mImageSdiIn1aLabel";
    QTest::newRow("input 2 eye caption") << QPoint(240, 110) << "mImageSdiIn2bLabel";
    QTest::newRow("input 1 icon over the picture edge")
        << QPoint(129, 50) << "mImageSdiIn1IconLabel";
    QTest::newRow("lamp") << QPoint(180, 74) << "mImageLedIconLabel";
    QTest::newRow("USB caption") << QPoint(210, 145) << "mImageUSBLabel";
    QTest::newRow("SDI out caption") << QPoint(455, 45) << "mImageSdiOutLabel";
    QTest::newRow("HDMI caption") << QPoint(455, 108) << "mImageHdmiOutLabel";
    QTest::newRow("audio caption") << QPoint(455, 184) << "mImageAudioLabel";
    QTest::newRow("second HDMI icon above the first")
        << QPoint(560, 110) << "mImageHdmiOutIcon2Label";
    QTest::newRow("first HDMI icon") << QPoint(521, 96) << "mImageHdmiOutIconLabel";
    QTest::newRow("second SDI icon above the first") << QPoint(580, 50) << "mImageSdiOutIcon2Label";
    QTest::newRow("first SDI icon on the picture edge")
        << QPoint(567, 35) << "mImageSdiOutIconLabel";
    QTest::newRow("R caption") << QPoint(455, 163) << "mImageAudioRightLabel";
    QTest::newRow("L caption") << QPoint(455, 207) << "mImageAudioRightLabel_2";
    QTest::newRow("picture between the overlays") << QPoint(300, 200) << "mImageMainLabel";
    QTest::newRow("picture over the caption") << QPoint(300, 253) << "mImageMainLabel";
    QTest::newRow("caption below the picture") << QPoint(300, 262) << "mImageSerialNumberLabel";
}

void TestVog3dForm::overlaysAbovePicture() {
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    Vog3dPanel panel;
    QWidget* hit = panel.page.childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), expected);
}

void TestVog3dForm::textsUseFormContext() {
    Vog3dPanel panel;
    MarkingTranslator marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    panel.ui.retranslateUi(&panel.page);
    QCoreApplication::removeTranslator(&marker);

    QCOMPARE(panel.page.windowTitle(), QString("[Vog3dUi]Dalvor"));
    QCOMPARE(panel.ui.mGroupBox->tabText(4), QString("[Vog3dUi]Debug"));
    QCOMPARE(panel.ui.mVideoLRSyncCheckBox->text(), QString("[Vog3dUi]Synchronize L/R: "));
    QCOMPARE(panel.ui.mVideo3dModeComboBox->itemText(0), QString("[Vog3dUi]Auto "));
    QCOMPARE(panel.ui.mVideoSdiInSelectComboBox->itemText(2), QString("[Vog3dUi]SDI 2 "));
    QCOMPARE(panel.ui.mVog3dDebugDumpHtml->text(), QString("[Vog3dUi]HtmlDump"));
    QCOMPARE(panel.ui.mImageAudioRightLabel_2->text(), QString("[Vog3dUi]L"));
    QVERIFY(panel.ui.mImageMainLabel->text().isEmpty());
    QVERIFY(panel.ui.mImageSdiOutIcon2Label->text().isEmpty());
}

QTEST_MAIN(TestVog3dForm)
#include "test_vog3d_form.moc"
