// Tests of the VOG-3D panel form: every widget against its table, tabs, focus chain, combo
// refills, pictures and overlay stacking, translation context.
#include "panel_form_test.h"
#include "ui_Vog3dUi.h"

#include <QtTest>

namespace {

// Checks the VOG-3D form against tables of names, rectangles and texts. expectedWidgets() lists
// the widgets in creation order, using small helpers that place the Video tab's widgets by column
// and row. facts() hands that list to the PanelFormTest base with the tabs and the overlay points.
// The slots then cover the focus chain, check boxes, text edit, icon files and translation
// context, each building its own Vog3dPanel where it needs the form. The tab names below serve
// both as parents in the table and as the expected pages.
const QString kPage = "mVog3dWidget";
const QString kVideo = "mVog3dVideoTab";
const QString kAudio = "mVog3dAudioTab";
const QString kDebug = "mVog3dDebugTab";
const QString kCaptionStyle = "font: bold; color: white;";
// Shared by the left and right flip boxes, so a change here alters both rows.
const QStringList kFlips{"None", "Horizontal", "Vertical", "Horiz/Vert"};

// Video tab columns: input (label x 16, combo x 90, status x 230) and output (label x 322,
// combo x 415, status x 550); rows 27 pixels apart from y 22, combos 3 pixels lower.
struct Column {
    int label;
    // Differs between the columns so that each label ends 3 pixels before its combo box: 16 + 71 =
    // 87 against 90, and 322 + 90 = 412 against 415.
    int labelWidth;
    int combo;
    int status;
};
// The values follow the field order: label, labelWidth, combo, status.
const Column kIn{16, 71, 90, 230};
const Column kOut{322, 90, 415, 550};

// Row 2 gives 22 + 54 = 76, so a label there starts at y 76 and its combo box at y 79.
int rowY(int row) {
    return 22 + 27 * row;
}

// Appends one row per widget in the order the form creates them, which is why labels, boxes and
// status texts come mixed rather than sorted by place. Keep that order when adding a row. The
// helpers hold the table by reference, so they work only inside this function.
QList<WidgetSpec> expectedWidgets() {
    WidgetTable t(kPage);
    auto nameLabel = [&t](const Column& c, const QString& name, int row, const QString& text) {
        t.label(name, kVideo, QRect(c.label, rowY(row), c.labelWidth, 26), text, kAlignRight);
    };
    auto combo = [&t](const Column& c, const QString& name, int row, const QStringList& items) {
        t.combo(name, kVideo, QRect(c.combo, rowY(row) + 3, 130, 20), items);
    };
    auto statusLabel = [&t](const Column& c, const QString& name, int row, const QString& text) {
        t.label(name, kVideo, QRect(c.status, rowY(row), 90, 26), text, kAlignLeft);
    };
    // Headings sit at y 0, above row 0 at y 22. Both callers pass an x 10 pixels right of the
    // column's combo box: 100 for 90, and 425 for 415.
    auto heading = [&t](const QString& name, int x, const QString& text) {
        t.label(name, kVideo, QRect(x, 0, 90, 26), text, kAlignLeft).pointSize = 13;
    };
    // Expects the box to start checked, which holds for both boxes that use this helper.
    auto check = [&t](const QString& name, const QRect& geometry, const QString& text) {
        t.add(name, "QCheckBox", kVideo, geometry, text, "").checked = 1;
    };
    auto caption = [&t](const QString& name, const QRect& geometry, int alignment,
                        const QString& text) {
        t.pictureCaption(name, geometry, alignment, text, kCaptionStyle);
    };
    // Takes the bare file name, so "Left.png" becomes ":/media/images/Left.png".
    auto icon = [&t](const QString& name, const QRect& geometry, const QString& picture) {
        t.pictureIcon(name, geometry, ":/media/images/" + picture);
    };

    t.panelTabs();

    // Video tab, in creation order.
    statusLabel(kOut, "mVideoHdmiColorSpaceStatusLabel", 2, "YCbCr 10Bit");
    nameLabel(kIn, "mVideoRightFlipLabel", 2, "Right Flip:");
    nameLabel(kOut, "mVideoHdmiColorSpaceLabel", 2, "Color Space:");
    combo(kOut, "mVideoHdmiProtocolComboBox", 1, {"Auto", "HDMI", "DVI"});
    nameLabel(kIn, "mVideoLeftFlipLabel", 1, "Left Flip:");
    statusLabel(kOut, "mVideoHdmiProtocolStatusLabel", 1, "HDMI");
    combo(kOut, "mVideoHdmiColorRangeComboBox", 3, {"Auto", "SMPTE", "Full Range"});
    heading("mVideoHdmiLabel", 425, "Output");
    statusLabel(kOut, "mVideo3dModeStatusLabel", 0, "Side-By-Side");
    combo(kOut, "mVideoHdmiColorSpaceComboBox", 2,
          {"Auto", "RGB 8Bit", "RGB 10Bit", "YCbCr 10Bit"});
    nameLabel(kOut, "mVideo3dModeLabel", 0, "3D Mode:");
    // The space after "Auto" belongs to the expected text, as does the one in "SDI 2 " further
    // down. Trimming either would make the row differ from the form.
    combo(kOut, "mVideo3dModeComboBox", 0,
          {"Auto ", "Side by Side", "Top Bottom", "Frame Packed", "Anaglyph"});
    combo(kIn, "mVideoRightFlipComboBox", 2, kFlips);
    nameLabel(kOut, "mVideoHdmiColorRangeLabel", 3, "RGB Range:");
    heading("mVideoSdiInLabel", 100, "Input");
    combo(kIn, "mVideoLeftFlipComboBox", 1, kFlips);
    statusLabel(kOut, "mVideoHdmiColorRangeStatusLabel", 3, "SMPTE");
    nameLabel(kOut, "mVideoHdmiProtocolLabel", 1, "Protocol:");
    nameLabel(kIn, "mVideoSdiInSelectLabel", 0, "SDI Select:");
    combo(kIn, "mVideoSdiInSelectComboBox", 0, {"Auto", "SDI 1", "SDI 2 ", "3D SDI 1+2"});
    statusLabel(kIn, "mVideoSdiInSelectStatusLabel", 0, "2D SDI 2");
    statusLabel(kIn, "mVideoLeftFlipStatusLabel", 1, "Horizontal");
    statusLabel(kIn, "mVideoRightFlipStatusLabel", 2, "Vertical");
    // Created before the Swap Inputs box although it stands below it, at y 142 against 124.
    check("mVideoLRSyncCheckBox", QRect(64, 142, 153, 17), "Synchronize L/R: ");
    check("mVideoSwapInputsCheckBox", QRect(64, 124, 153, 17), "Swap Inputs");

    // Audio tab.
    t.label("mAudioSelectLabel", kAudio, QRect(95, 40, 101, 26), "HDMI Audio:", kAlignRight);
    // As on the Video tab, the combo boxes start 3 pixels below their labels: 43 against 40, and
    // 73 against 70.
    t.combo("mAudioHdmiSelectComboBox", kAudio, QRect(200, 43, 151, 20),
            {"Auto", "2 Channel", "8 Channel"});
    t.combo("mAudioAnalogSelectComboBox", kAudio, QRect(200, 73, 151, 20),
            {"Channel 1+2", "Channel 3+4", "Channel 5+6", "Channel 7+8"});
    t.label("mAudioAnalogLabel", kAudio, QRect(95, 70, 101, 26), "Analog Audio:", kAlignRight);
    t.label("mAudioSelectStatusLabel", kAudio, QRect(360, 40, 90, 26), "Auto", kAlignLeft);
    t.label("mAudioAnalogStatusLabel", kAudio, QRect(360, 70, 90, 26), "Channel 1+2", kAlignLeft);

    t.rows << updateInfoRows("1.0", "1.0", "My Vog-3D", "Vog-3D*", "12345-01*", "00000001*");

    // Debug tab.
    t.add("mVog3dDebugTextEdit", "QTextEdit", kDebug, QRect(206, 4, 450, 153), QString(), "");
    t.label("mFpgaVersionLabel", kDebug, QRect(4, 20, 111, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", kDebug, QRect(120, 20, 37, 16), "0.0", kAlignLeft);
    // The right-hand button of the pair is created first: it starts at x 86, the other one at x 4.
    t.add("mVog3dDebugDumpHtml", "QPushButton", kDebug, QRect(86, 50, 75, 23), "HtmlDump", "");
    t.add("mVog3dDebugDumpTxt", "QPushButton", kDebug, QRect(4, 50, 75, 23), "TxtDump", "");

    // The picture group, in creation order.
    t.pictureBase("Version: 1.3  Sn: 00000001*", ":/media/images/Vog3Da.png");
    icon("mImageSdiIn1IconLabel", QRect(85, 39, 46, 26), "Left.png");
    icon("mImageSdiIn2IconLabel", QRect(85, 84, 46, 26), "RightFlipHorizontal.png");
    t.pictureValue("mImageSdiIn1FormatLabel", QRect(3, 53, 77, 15), kAlignRight, "1080sf23.98");
    t.pictureValue("mImageSdiIn2FormatLabel", QRect(3, 99, 77, 15), kAlignRight, "No Video");
    t.pictureValue("mImageSdiIn2TransLabel", QRect(3, 85, 77, 15), kAlignRight, "Flip Horiz");
    t.pictureValue("mVog3dImageUSBStatusLabel", QRect(109, 141, 71, 11), kAlignRight, "Connected");
    // The first of two overlapping HDMI icons. The second is added later at (524, 99), 5 pixels
    // further right and down, and so covers most of this one. The two SDI out icons are offset in
    // the same way.
    icon("mImageHdmiOutIconLabel", QRect(519, 94, 56, 30), "3dSideBySide.png");
    t.pictureValue("mImageHdmiOutSelectLabel", QRect(620, 84, 60, 15), kAlignLeft, "3D");
    t.pictureValue("mImageHdmiOutFormatLabel", QRect(582, 98, 110, 15), kAlignLeft, "720p59.94");
    t.pictureValue("mImageHdmiOutColorSpaceLabel", QRect(582, 112, 70, 15), kAlignLeft,
                   "RGB 10Bit");
    t.pictureValue("mImageSdiOutSelectLabel", QRect(619, 34, 71, 15), kAlignLeft, "SDI 3D");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(619, 48, 77, 15), kAlignLeft, "1080sf23.98");
    t.pictureValue("mImageAudioRightStatusLabel", QRect(534, 159, 71, 11), kAlignLeft, "Channel 3");
    t.pictureValue("mImageAudioLeftStatusLabel", QRect(534, 203, 71, 11), kAlignLeft, "Channel 4");
    icon("mImageSdiOutIconLabel", QRect(566, 34, 46, 26), "Left.png");
    caption("mImageSdiIn1aLabel", QRect(230, 40, 71, 11), kAlignLeft, "SDI In 1");
    caption("mImageSdiIn2aLabel", QRect(230, 81, 71, 20), kAlignLeft, "SDI In 2");
    caption("mImageSdiIn1bLabel", QRect(230, 53, 71, 11), kAlignLeft, "Left");
    caption("mImageSdiIn2bLabel", QRect(230, 94, 71, 20), kAlignLeft, "Right");
    caption("mImageUSBLabel", QRect(199, 135, 71, 20), kAlignLeft, "USB");
    caption("mImageSdiOutLabel", QRect(395, 35, 71, 20), kAlignRight, "SDI Out");
    caption("mImageHdmiOutLabel", QRect(395, 98, 71, 20), kAlignRight, "HDMI");
    caption("mImageAudioLabel", QRect(395, 174, 71, 20), kAlignRight, "Audio");
    // Stands with the captions and not beside its input 2 counterpart above, because the form
    // creates it this late.
    t.pictureValue("mImageSdiIn1TransLabel", QRect(3, 39, 77, 15), kAlignRight, "No Trans");
    t.pictureValue("mImageHdmiOutAudioChannelsLabel", QRect(582, 126, 110, 15), kAlignLeft,
                   "Audio 8 Ch");
    icon("mImageLedIconLabel", QRect(176, 68, 10, 13), "ledoff.png");
    // Lies within the rectangle of mImageHdmiOutSelectLabel, on the same line but 20 pixels
    // further right, so "3D" and "-SS" read as one text. The SDI out pair does the same with
    // offsets 619 and 660.
    t.pictureValue("mImageHdmiOut3dModeLabel", QRect(640, 84, 30, 15), kAlignLeft, "-SS");
    t.pictureValue("mImageHdmiOutColorRangeLabel", QRect(638, 112, 40, 15), kAlignLeft, "SMPTE");
    icon("mImageHdmiOutIcon2Label", QRect(524, 99, 56, 30), "3dSideBySide.png");
    icon("mImageSdiOutIcon2Label", QRect(571, 39, 46, 26), "Left.png");
    t.pictureValue("mImageSdiOut3dModeLabel", QRect(660, 34, 30, 15), kAlignLeft, "-SS");
    caption("mImageAudioRightLabel", QRect(445, 153, 21, 20), kAlignRight, "R");
    // The label with the suffix _2 is the "L" caption. It belongs to the left status label at y
    // 203, not to the right one at y 159.
    caption("mImageAudioRightLabel_2", QRect(445, 197, 21, 20), kAlignRight, "L");
    t.pictureValue("mImageHdmiOutProtocolLabel", QRect(582, 84, 40, 15), kAlignLeft, "HDMI");
    return t.rows;
}

// The VOG-3D panel set up into a page container named like the main form's.
struct Vog3dPanel : FormPageOf<Ui_Vog3dUi> {
    Vog3dPanel()
        : FormPageOf(kPage) {}
};

} // namespace

class TestVog3dForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override;

private slots:
    void tabOrder();
    void checkBoxesBoxOnTheRight();
    void debugTextEdit();
    void pictures();
    void orientationIcons();
    void textsUseFormContext();
};

PanelFormFacts TestVog3dForm::facts() const {
    PanelFormFacts f;
    f.formName = "Vog3dUi";
    f.pageName = kPage;
    f.setUp = setUpForm<Ui_Vog3dUi>;
    // The order fixes the tab indexes: textsUseFormContext() reads Debug at index 4.
    f.tabPages = QStringList{kVideo, kAudio, kUpdateTab, kInfoTab, kDebug};
    f.tabTitles = QStringList{"Video", "Audio", "Update", "Info", "Debug"};
    // Kept apart from the table, so a new named widget needs both a new row and a new count.
    f.namedWidgets = 102;
    f.widgets = expectedWidgets();
    // Points are chosen to tell overlapping widgets apart. (560, 110) lies in both HDMI icons, so
    // the one created later must be found there, while (521, 96) lies left of and above the second
    // icon and must find the first. The SDI icons are probed the same way with (580, 50) and (567,
    // 35).
    f.overlays = {
        {"input 1 caption", QPoint(240, 45), "mImageSdiIn1aLabel"},
        {"input 2 eye caption", QPoint(240, 110), "mImageSdiIn2bLabel"},
        {"input 1 icon over the picture edge", QPoint(129, 50), "mImageSdiIn1IconLabel"},
        {"lamp", QPoint(180, 74), "mImageLedIconLabel"},
        {"USB caption", QPoint(210, 145), "mImageUSBLabel"},
        {"SDI out caption", QPoint(455, 45), "mImageSdiOutLabel"},
        {"HDMI caption", QPoint(455, 108), "mImageHdmiOutLabel"},
        {"audio caption", QPoint(455, 184), "mImageAudioLabel"},
        {"second HDMI icon above the first", QPoint(560, 110), "mImageHdmiOutIcon2Label"},
        {"first HDMI icon", QPoint(521, 96), "mImageHdmiOutIconLabel"},
        {"second SDI icon above the first", QPoint(580, 50), "mImageSdiOutIcon2Label"},
        {"first SDI icon on the picture edge", QPoint(567, 35), "mImageSdiOutIconLabel"},
        {"R caption", QPoint(455, 163), "mImageAudioRightLabel"},
        {"L caption", QPoint(455, 207), "mImageAudioRightLabel_2"},
        {"picture between the overlays", QPoint(300, 200), "mImageMainLabel"},
        {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
    };
    return f;
}

// The chain runs down the input column, then down the output column, and on through Audio, Update
// and Info. It follows the layout and not the creation order, in which the protocol box comes
// first.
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
        // Right-to-left layout is what puts the box to the right of its text.
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QVERIFY(box->isChecked());
        // isChecked() is also true for a partly checked box, so this is needed to show that the
        // box has just two states.
        QVERIFY(!box->isTristate());
    }
}

void TestVog3dForm::debugTextEdit() {
    Vog3dPanel panel;
    QTextEdit* edit = panel.ui.mVog3dDebugTextEdit;
    QCOMPARE(edit->frameShape(), QFrame::Box);
    QVERIFY(!edit->isReadOnly());
    QVERIFY(edit->acceptRichText());
    // This set of flags includes editing as well as selection by mouse and keyboard, so it agrees
    // with the read-only check above.
    QCOMPARE(edit->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(edit->document()->isEmpty());
}

void TestVog3dForm::pictures() {
    Vog3dPanel panel;
    // Setting the empty texts again keeps every picture.
    verifyMainPicture(panel, QSize(440, 293));
    // The three sizes equal the label sizes in expectedWidgets(), so these pictures fill their
    // labels without scaling.
    QCOMPARE(panel.ui.mImageHdmiOutIconLabel->pixmap(Qt::ReturnByValue).size(), QSize(56, 30));
    QCOMPARE(panel.ui.mImageSdiIn1IconLabel->pixmap(Qt::ReturnByValue).size(), QSize(46, 26));
    QCOMPARE(panel.ui.mImageLedIconLabel->pixmap(Qt::ReturnByValue).size(), QSize(10, 13));
    // Takes no panel, so it does not depend on the form built above.
    verifyLampPictures();
}

// The status display builds icon names as [A](Left|Right)[flip][None].png; all 32 must load.
void TestVog3dForm::orientationIcons() {
    // Holds the raw pixels of each picture. A set drops duplicates, so its final size is the
    // number of different pictures.
    QSet<QByteArray> seen;
    // The loops give 2 x 2 x 4 x 2 = 32 names. "A", "Left", "FlipHorizontal" and "None" make
    // ":/media/images/ALeftFlipHorizontalNone.png", and the shortest name is "Left.png".
    for (const QString anaglyph : {"", "A"})
        for (const QString eye : {"Left", "Right"})
            for (const QString flip : {"", "FlipHorizontal", "FlipVertical", "FlipHorzVert"})
                for (const QString none : {"", "None"}) {
                    const QString path = ":/media/images/" + anaglyph + eye + flip + none + ".png";
                    // One common format makes the bytes comparable whatever format a file is
                    // stored in. A file that fails to load stays a null image through the
                    // conversion, so the next check still catches it and prints its path.
                    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
                    QVERIFY2(!image.isNull(), qPrintable(path));
                    // With 4 bytes per pixel, a row of 46 pixels takes 184 bytes and needs no
                    // padding, so the 46 x 26 picture is 4784 bytes of pure pixel data.
                    QCOMPARE(image.size(), QSize(46, 26));
                    // This constructor copies the bytes, which is necessary because the image is
                    // destroyed at the end of each pass while the set lives on.
                    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                           int(image.sizeInBytes()));
                    seen.insert(bytes);
                }
    // No two states share a picture.
    QCOMPARE(seen.size(), 32);
}

void TestVog3dForm::textsUseFormContext() {
    Vog3dPanel panel;
    // The form has to be retranslated before the comparisons, since the bracketed context appears
    // in its texts only afterwards.
    QVERIFY(retranslateMarked(panel.ui, &panel.page));

    QCOMPARE(panel.page.windowTitle(), QString("[Vog3dUi]Dalvor"));
    QCOMPARE(panel.ui.mGroupBox->tabText(4), QString("[Vog3dUi]Debug"));
    QCOMPARE(panel.ui.mVideoLRSyncCheckBox->text(), QString("[Vog3dUi]Synchronize L/R: "));
    // Item texts are translated one by one, and the trailing spaces of "Auto " and "SDI 2 " must
    // survive that.
    QCOMPARE(panel.ui.mVideo3dModeComboBox->itemText(0), QString("[Vog3dUi]Auto "));
    QCOMPARE(panel.ui.mVideoSdiInSelectComboBox->itemText(2), QString("[Vog3dUi]SDI 2 "));
    QCOMPARE(panel.ui.mVog3dDebugDumpHtml->text(), QString("[Vog3dUi]HtmlDump"));
    QCOMPARE(panel.ui.mImageAudioRightLabel_2->text(), QString("[Vog3dUi]L"));
    // The two picture labels have no source text, so no bracketed context may appear on them.
    QVERIFY(panel.ui.mImageMainLabel->text().isEmpty());
    QVERIFY(panel.ui.mImageSdiOutIcon2Label->text().isEmpty());
}

QTEST_MAIN(TestVog3dForm)

#include "test_vog3d_form.moc"
