// Tests of the 3G embedder forms (3G-QXA, 3G-QX, KV-3G-QX): every widget against its table,
// tabs and the initial "Info" tab, focus chains, pictures, overlay stacking and the frame
// card's raise order.
#include "embedder_form_rows.h"
#include "panel_form_test.h"
#include "ui_C3gQxAUi.h"
#include "ui_C3gQxUi.h"
#include "ui_CKv3gQxUi.h"

#include <QApplication>
#include <QtTest>

using namespace embedder_form;

namespace {

// The tab pages of a form whose pages carry the stem.
QStringList TabPages(const QString& stem) {
    // The order is that of the tab indexes: Facts() opens at index 3, the Info page, and
    // kTabTitles runs parallel to this list. For the stem "3gQx" the first name is
    // "m3gQxAudio1Tab".
    return {"m" + stem + "Audio1Tab", "m" + stem + "Audio2Tab", "m" + stem + "UpdateTab",
            "m" + stem + "InfoTab", "m" + stem + "DebugTab"};
}
// Must keep the order and length of TabPages(), since a title belongs to the page at the same
// index. "Debug" at index 4 is also what textsUseFormContext() reads.
const QStringList kTabTitles = {"Audio-1", "Audio-2", "Update", "Info", "Debug"};

// Shared by the 3G-QXA form and, through AesAudioTabs(), by the other two, so a change here moves
// the expectation for three forms.
void PacketBox(WidgetTable& t, const QString& page) {
    const QString box = "mPacketProcessingGroupBox";
    Box(t, page, box, 10, "Packet Processing Control");
    // Both labels come before both combo boxes because the rows follow creation order; pairing
    // them as GridRow() does elsewhere would change the sequence.
    GridLabel(t, box, 23, "mAudioInEmbeddedLabel", "HANC Data:");
    GridLabel(t, box, 47, "mAudioLinkABLabel", "3G-SDI Level B:");
    GridCombo(t, box, 23, "mAudioInEmbeddedComboBox", {"Remove", "Pass"});
    GridCombo(t, box, 47, "mAudioLinkABComboBox", {"Stream A", "Stream B"});
}

// The AES audio tabs of the 3G-QX and KV-3G-QX forms.
void AesAudioTabs(WidgetTable& t, const QString& stem) {
    // The stem only picks the pages the boxes sit on. Names of the boxes and their children are
    // the same in both forms, which lets the two test classes share the focus chains below.
    const QString in = "mAESAudioInputsGroupBox";
    Box(t, "m" + stem + "Audio1Tab", in, 10, "AES Audio Inputs");
    GridRow(t, in, 23, "mAudioEmbChLabel", "Embed to:", "mAudioEmbChComboBox", kGroupPairs);
    GridRow(t, in, 47, "mAudioCh12EmbedLabel", "Ch 1/2 Embed:", "mAudioCh12EmbedComboBox", kOffOn);
    // From here the rows leave screen order: 5/6 (y 95) and 7/8 (y 119) come before 3/4 (y 71).
    // This is the creation order, and kAesFocusChain repeats it, so sorting these rows by position
    // would make the two disagree.
    GridRow(t, in, 95, "mAudioCh56EmbedLabel", "Ch 5/6 Embed:", "mAudioCh56EmbedComboBox", kOffOn);
    GridRow(t, in, 119, "mAudioCh78EmbedLabel", "Ch 7/8 Embed:", "mAudioCh78EmbedComboBox", kOffOn);
    GridRow(t, in, 71, "mAudioCh34EmbedLabel", "Ch 3/4 Embed:", "mAudioCh34EmbedComboBox", kOffOn);
    const QString out = "mAESAudioOutputsGroupBox";
    Box(t, "m" + stem + "Audio1Tab", out, 338, "AES Audio Outputs");
    GridRow(t, out, 23, "mAudioDisEmbChLabel", "Disembed from:", "mAudioDisEmbChComboBox",
            kGroupPairs);

    PacketBox(t, "m" + stem + "Audio2Tab");
    const QString src = "mSRCGroupBox";
    Box(t, "m" + stem + "Audio2Tab", src, 338, "SRC");
    GridLabel(t, src, 23, "mAudioSrcCh12Label", "SRC Ch1/2:");
    GridLabel(t, src, 47, "mAudioSrcCh34Label", "SRC Ch3/4:");
    GridLabel(t, src, 71, "mAudioSrcCh56Label", "SRC Ch5/6:");
    GridLabel(t, src, 95, "mAudioSrcCh78Label", "SRC Ch7/8:");
    GridCombo(t, src, 23, "mAudioSrcCh12ComboBox", kSrc);
    GridCombo(t, src, 47, "mAudioSrcCh34ComboBox", kSrc);
    // Ch7/8 at y 95 precedes Ch5/6 at y 71, although the labels above run in screen order.
    // kSrcFocusChain has the same swap.
    GridCombo(t, src, 95, "mAudioSrcCh78ComboBox", kSrc);
    GridCombo(t, src, 71, "mAudioSrcCh56ComboBox", kSrc);
}

// The picture area the 3G-QXA and 3G-QX forms share, up to the group labels.
void BoxPicture(WidgetTable& t, const QString& page, const QString& picture) {
    // The serial line goes in ahead of the picture and so lies beneath it. The picture covers y 2
    // to 254, hence kBoxOverlays expects the picture at (300, 250) but the serial label at (300,
    // 260).
    Serial(t, page, 244);
    t.add("mImageMainLabel", "QLabel", page, QRect(128, 2, 441, 253), "", "").pixmap = picture;
    t.pictureCaption("mImageUSBLabel", QRect(199, 129, 71, 20), kAlignLeft, "USB", kCaptionStyle);
    t.pictureValue("mImageUnknownUSBStatusLabel", QRect(109, 135, 71, 12), kAlignRight,
                   "Connected");
    t.pictureIcon("mImageLed1IconLabel", QRect(177, 68, 10, 13), ":/media/images/ledoff.png");
    t.pictureValue("mAudioInEmbeddedStatusLabel", QRect(7, 114, 175, 16), kAlignLeft,
                   "HANC Pass: Not Supported");
    t.pictureCaption("mImageSDIInLabel", QRect(230, 40, 71, 20), kAlignLeft, "SDI IN",
                     "font: bold; color: white");
    t.pictureCaption("mImageSDIOutLabel", QRect(230, 87, 71, 20), kAlignLeft, "SDI OUT",
                     kCaptionStyle);
    t.pictureCaption("mImageAudioIOLabel", QRect(415, 105, 85, 20), kAlignLeft, "AUDIO I/O",
                     kCaptionStyle);
    // The rectangle spans x 0 to 129 while the picture starts at x 128, so the two share two
    // columns. The overlay probe at (129, 44) falls in that strip and must find this label, which
    // is added after the picture.
    t.pictureValue("mImageSdiInFormatLabel", QRect(0, 36, 130, 16), kAlignRight, "1080sf23.98");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(0, 82, 130, 16), kAlignRight, "1080sf23.98");
    t.pictureValue("mEmbInGrpPresentStatusLabel", QRect(7, 52, 130, 16), kAlignLeft,
                   "Grp1 Grp2 Grp3 Grp4");
    t.pictureValue("mEmbOutGrpPresentStatusLabel", QRect(7, 98, 130, 16), kAlignLeft,
                   "Grp1 Grp2 Grp3 Grp4");
}

// The tab contents are added first and the picture area last. BoxPicture() must run before the two
// output labels, because they overlap the picture and are expected on top of it.
QList<WidgetSpec> QxAWidgets() {
    const QString page = "m3gQxAWidget";
    WidgetTable t(page);
    t.panelTabs();
    AnalogAudio1Tab(t, "3gQxA");
    PacketBox(t, "m3gQxAAudio2Tab");
    AnalogLevelBox(t, "3gQxA");
    SkeletonTabs(t, "3gQxA", "My 3G-QXA");
    BoxPicture(t, page, ":/media/images/3G-QXA.png");
    // Both output labels start at x 530, inside the picture, whose last column is 568 (128 + 441 -
    // 1). The overlay probe for the status label at (540, 120) uses this overlap.
    t.pictureValue("mAudioOutImageLabel", QRect(530, 94, 175, 16), kAlignLeft, "OUT");
    t.pictureValue("mAudioOutStatusLabel", QRect(530, 114, 130, 16), kAlignLeft,
                   "----- ----- ----- -----");
    return t.rows;
}

// Differs from QxAWidgets() in the audio tabs and in the labels at the right edge: here the AES
// input status takes the place (530, 114) that the output status has there, and the output pair
// moves down by 50 pixels.
QList<WidgetSpec> QxWidgets() {
    const QString page = "m3gQxWidget";
    WidgetTable t(page);
    t.panelTabs();
    AesAudioTabs(t, "3gQx");
    SkeletonTabs(t, "3gQx", "My 3G-QX");
    BoxPicture(t, page, ":/media/images/3G-QX.png");
    t.pictureValue("mAESInImageLabel", QRect(530, 94, 175, 16), kAlignLeft, "IN");
    t.pictureValue("mAESInStatusLabel", QRect(530, 114, 175, 16), kAlignLeft,
                   "Ch1/2 Ch3/4 Ch5/6 Ch7/8");
    t.pictureValue("mAudioOutImageLabel", QRect(530, 144, 175, 16), kAlignLeft, "OUT");
    t.pictureValue("mAudioOutStatusLabel", QRect(530, 164, 130, 16), kAlignLeft,
                   "----- ----- ----- -----");
    return t.rows;
}

// The frame card's page children are listed in their stacking order (the raise order), the
// tabs' children in creation order.
QList<WidgetSpec> KvWidgets() {
    // Two tables are needed because two orders meet here: the tabs' children are collected in
    // creation order in one, then spliced as a block into the other, which follows the stacking of
    // the page's children.
    const QString page = "mKv3gQxWidget";
    WidgetTable tabs(page);
    AesAudioTabs(tabs, "Kv3gQx");
    SkeletonTabs(tabs, "Kv3gQx", "My Q6Dig");

    WidgetTable t(page);
    // The pictures of this form also expect an 11 point font, which BoxPicture() does not set for
    // its main picture. The row is completed through the reference that add() returns.
    auto picture = [&t, &page](const QString& name, const QRect& geometry, const QString& image) {
        WidgetSpec& s = t.add(name, "QLabel", page, geometry, "", "");
        s.pointSize = 11;
        s.pixmap = image;
    };
    auto familyCaption = [&t](const QString& name, const QRect& geometry, const QString& text) {
        t.pictureCaption(name, geometry, kAlignLeft, text, kCaptionStyle);
    };
    // First in the list means lowest in the stack: whatever page child is listed after the picture
    // is expected above it where they overlap.
    picture("mImageMainLabel", QRect(128, 0, 391, 277), ":/media/images/kv3gqxa.png");
    t.panelTabs();
    t.rows << tabs.rows;
    // Listed after the picture, unlike in BoxPicture(), so here the serial line lies over it. The
    // last overlay of TestKv3gQxForm probes this at (450, 268), within the picture's y range of 0
    // to 276.
    Serial(t, page, 258);
    t.pictureValue("mImageUnknownUSBStatusLabel", QRect(197, 213, 31, 20), kAlignRight, "USB");
    // The lamp covers x 283 to 292 and y 18 to 30. Its "HD" caption is listed much later and spans
    // that area too, so the probe at (288, 24) must hit the caption.
    t.pictureIcon("mSdiInLedHD", QRect(283, 18, 10, 13), ":/media/images/ledoff.png");
    const char* const inputs[] = {"mAESCh12InStatusLabel", "mAESCh34InStatusLabel",
                                  "mAESCh56InStatusLabel", "mAESCh78InStatusLabel"};
    const char* const pairs[] = {"Ch1/2", "Ch3/4", "Ch5/6", "Ch7/8"};
    // The four inputs are 34 pixels apart: y is 83, 117, 151 and 185.
    for (int k = 0; k < 4; ++k)
        t.pictureValue(inputs[k], QRect(149, 83 + 34 * k, 175, 16), kAlignLeft, pairs[k]);
    // The outputs are written out because neither their order (5/6, 3/4, 7/8, 1/2) nor their
    // spacing fits the loop above: Ch1/2 sits at y 84, where the formula would give 83.
    t.pictureValue("mAESCh56OutStatusLabel", QRect(512, 151, 175, 16), kAlignLeft, "Ch5/6");
    t.pictureValue("mAESCh34OutStatusLabel", QRect(512, 117, 175, 16), kAlignLeft, "Ch3/4");
    t.pictureValue("mAESCh78OutStatusLabel", QRect(512, 185, 175, 16), kAlignLeft, "Ch7/8");
    t.pictureValue("mAESCh12OutStatusLabel", QRect(512, 84, 175, 16), kAlignLeft, "Ch1/2");
    // The steps are 35, 34 and 35 pixels, so the positions are a table, not a formula. The "SRC:"
    // captions and the state labels further down both use it and stay on one line per converter.
    const int srcY[] = {80, 115, 149, 184};
    // The suffix starts at 2, giving mImageSDIOutLabel_2 to mImageSDIOutLabel_5; the explicit rows
    // below go on from 6.
    for (int k = 0; k < 4; ++k)
        t.pictureCaption(QString("mImageSDIOutLabel_%1").arg(k + 2), QRect(260, srcY[k], 61, 21),
                         kAlignLeft, "SRC:", kCaptionStyle);
    familyCaption("mImageSDIOutLabel_6", QRect(269, 228, 81, 21), "Controller");
    // The suffixes do not give the stacking order: 7, 9, 10 and 11 are followed by 8. Keep the
    // rows as they are rather than sorting them by name.
    t.pictureCaption("mImageSDIOutLabel_7", QRect(385, 110, 31, 21), kAlignLeft, "Dis-",
                     kCaptionStyle);
    t.pictureCaption("mImageSDIOutLabel_9", QRect(334, 4, 101, 21), kAlignLeft, "Embed and",
                     kCaptionStyle);
    t.pictureCaption("mImageSDIOutLabel_10", QRect(330, 18, 111, 21), kAlignLeft, "Passthrough",
                     kCaptionStyle);
    t.pictureCaption("mImageSDIOutLabel_11", QRect(315, 32, 151, 21), kAlignLeft,
                     "Packet Processor", kCaptionStyle);
    // Six pixels left of where it was first laid out, so that it stays on its block.
    t.pictureCaption("mImageSDIOutLabel_8", QRect(360, 129, 81, 21), kAlignLeft, "Embedder",
                     kCaptionStyle);
    t.pictureValue("mEmbInGrpPresentStatusLabel", QRect(50, 33, 130, 16), kAlignLeft,
                   "Grp1 Grp2 Grp3 Grp4");
    t.pictureValue("mAudioInEmbeddedStatusLabel", QRect(517, 47, 175, 16), kAlignLeft,
                   "HANC Pass: Not Supported");
    t.pictureValue("mEmbOutGrpPresentStatusLabel", QRect(516, 33, 130, 16), kAlignLeft,
                   "Grp1 Grp2 Grp3 Grp4");
    t.pictureValue("mImageSdiInFormatLabel", QRect(42, 18, 130, 16), kAlignRight, "1080sf23.98");
    t.pictureValue("mImageSdiOutFormatLabel", QRect(515, 18, 130, 16), kAlignLeft, "1080sf23.98");
    t.pictureIcon("mSdiInLedSD", QRect(283, 38, 10, 13), ":/media/images/ledoff.png");
    // These come after the "SRC:" captions on purpose. A caption covers x 260 to 320 and a state
    // starts at x 289, so at (300, 90) both are present and mSrc12Label has to win.
    const char* const srcStates[] = {"mSrc12Label", "mSrc34Label", "mSrc56Label", "mSrc78Label"};
    for (int k = 0; k < 4; ++k)
        t.pictureCaption(srcStates[k], QRect(289, srcY[k], 61, 21), kAlignLeft, "OFF",
                         kCaptionStyle);
    // Two pixels left of where they were first laid out, so that "HD" ends before its lamp.
    familyCaption("mSdiInLedHDLabel", QRect(264, 14, 81, 21), "HD");
    familyCaption("mSdiInLedSDLabel", QRect(264, 34, 81, 21), "SD");
    picture("mImageQYRLogo", QRect(53, 211, 121, 31), ":/media/images/QYR_Logo_kvframe.png");
    picture("mImageKV3GQXLogo", QRect(45, 231, 131, 41), ":/media/images/kv3gqx_logo.png");
    picture("mImageQYRLogo_2", QRect(203, 224, 21, 31), ":/media/images/usb_icon_tiny.png");
    // Position, width and even the case of "In" vary from row to row in these static labels, so
    // they are spelled out instead of generated from the channel pairs.
    t.pictureValue("mAESCh12InStaticLabel", QRect(193, 69, 71, 16), kAlignLeft, "AES In 1/2");
    t.pictureValue("mAESCh34InStaticLabel", QRect(193, 101, 91, 16), kAlignLeft, "AES IN 3/4");
    t.pictureValue("mAESCh56InStaticLabel", QRect(193, 135, 91, 16), kAlignLeft, "AES IN 5/6");
    t.pictureValue("mAESCh78InStaticLabel", QRect(193, 168, 81, 16), kAlignLeft, "AES IN 7/8");
    t.pictureValue("mAESCh12OutStaticLabel", QRect(432, 67, 101, 16), kAlignLeft, "AES OUT 1/2");
    t.pictureValue("mAESCh34OutStaticLabel", QRect(432, 101, 91, 16), kAlignLeft, "AES OUT 3/4");
    t.pictureValue("mAESCh56OutStaticLabel", QRect(432, 134, 91, 16), kAlignLeft, "AES OUT 5/6");
    t.pictureValue("mAESCh78OutStaticLabel", QRect(432, 167, 101, 16), kAlignLeft, "AES OUT 7/8");
    t.pictureValue("mSdiInLabel", QRect(193, 6, 61, 16), kAlignLeft, "SDI In");
    t.pictureValue("mSdiIOutLabel", QRect(450, 6, 61, 16), kAlignLeft, "SDI Out");
    return t.rows;
}

// Gathers what the three forms have in common, so that a test class supplies just its names,
// table, overlays and set-up function. The stem must be the one used to build the widget table, or
// pages and parents would not match.
PanelFormFacts Facts(const QString& formName, const QString& pageName, const QString& stem,
                     std::function<std::unique_ptr<FormPage>(const QString&)> setUp,
                     const QList<WidgetSpec>& widgets, const QList<Overlay>& overlays) {
    PanelFormFacts f;
    f.formName = formName;
    f.pageName = pageName;
    f.setUp = std::move(setUp);
    f.tabPages = TabPages(stem);
    f.tabTitles = kTabTitles;
    // Index of "Info" in kTabTitles; it has to change if a tab is inserted before it.
    f.initialTab = 3;
    f.widgets = widgets;
    // The tab pages have object names but no rows in the widget tables, so they are added to the
    // count: a table of 40 rows would give 45.
    f.namedWidgets = f.tabPages.size() + widgets.size();
    f.overlays = overlays;
    return f;
}

// Overlays of the two box pictures.
const QList<Overlay> kBoxOverlays = {
    {"SDI IN caption", QPoint(240, 50), "mImageSDIInLabel"},
    {"lamp", QPoint(181, 74), "mImageLed1IconLabel"},
    {"USB caption", QPoint(205, 139), "mImageUSBLabel"},
    {"format reaches into the picture", QPoint(129, 44), "mImageSdiInFormatLabel"},
    {"picture between the overlays", QPoint(350, 200), "mImageMainLabel"},
    {"picture over the caption", QPoint(300, 250), "mImageMainLabel"},
    {"caption below the picture", QPoint(300, 260), "mImageSerialNumberLabel"},
};

// The chain of one AES input box and the SRC box: creation order, not screen order.
const QStringList kAesFocusChain = {"mAudioEmbChComboBox", "mAudioCh12EmbedComboBox",
                                    "mAudioCh56EmbedComboBox", "mAudioCh78EmbedComboBox",
                                    "mAudioCh34EmbedComboBox"};
// Kept apart from the input chain because the two boxes are on different tab pages, Audio-2 and
// Audio-1.
const QStringList kSrcFocusChain = {"mAudioSrcCh12ComboBox", "mAudioSrcCh34ComboBox",
                                    "mAudioSrcCh78ComboBox", "mAudioSrcCh56ComboBox"};

} // namespace

// Supplies the form's expectations through facts(), which the base class asks for, and adds slots
// for what the table does not cover: pixmap sizes and the translation context.
class Test3gQxAForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        // A copy, because kBoxOverlays is shared with the 3G-QX test and constant; the probe
        // specific to this form is appended to it.
        QList<Overlay> overlays = kBoxOverlays;
        overlays << Overlay{"output status over the picture's edge", QPoint(540, 120),
                            "mAudioOutStatusLabel"};
        return Facts("C3gQxAUi", "m3gQxAWidget", "3gQxA", setUpForm<Ui_C3gQxAUi>, QxAWidgets(),
                     overlays);
    }

private slots:
    void picture() {
        FormPageOf<Ui_C3gQxAUi> form("m3gQxAWidget");
        verifyMainPicture(form, QSize(440, 293));
        // The lamp image is as large as its label in BoxPicture(), 10 by 13. An image that failed
        // to load would give a null pixmap of size 0 by 0 and fail here.
        QCOMPARE(form.ui.mImageLed1IconLabel->pixmap(Qt::ReturnByValue).size(), QSize(10, 13));
    }
    // Samples a tab title and a combo box item, which are set by different calls than a label's
    // text, and expects the form's class name as context on both. The picture label has no text
    // and must stay empty even with the marking in place.
    void textsUseFormContext() {
        FormPageOf<Ui_C3gQxAUi> form("m3gQxAWidget");
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.ui.mGroupBox->tabText(4), QString("[C3gQxAUi]Debug"));
        QCOMPARE(comboItems(form.ui.mAudioLevelsComboBox).first(), QString("[C3gQxAUi]+24dBu"));
        QVERIFY(form.ui.mImageMainLabel->text().isEmpty());
    }
};

// Shares the picture overlays with the 3G-QXA test and the focus chains with the KV-3G-QX test.
class Test3gQxForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        QList<Overlay> overlays = kBoxOverlays;
        // The same point as in the 3G-QXA test, but another label is expected, since the AES input
        // status occupies that spot on this form.
        overlays << Overlay{"AES inputs over the picture's edge", QPoint(540, 120),
                            "mAESInStatusLabel"}
                 << Overlay{"AUDIO I/O caption", QPoint(430, 115), "mImageAudioIOLabel"};
        return Facts("C3gQxUi", "m3gQxWidget", "3gQx", setUpForm<Ui_C3gQxUi>, QxWidgets(),
                     overlays);
    }

private slots:
    void tabOrder() {
        FormPageOf<Ui_C3gQxUi> form("m3gQxWidget");
        // The page is built once for both chains; each call checks one box, so the order between
        // the boxes is not stated here.
        verifyTabOrder(&form.page, kAesFocusChain);
        verifyTabOrder(&form.page, kSrcFocusChain);
    }
    void picture() {
        FormPageOf<Ui_C3gQxUi> form("m3gQxWidget");
        verifyMainPicture(form, QSize(440, 293));
    }
};

class TestKv3gQxForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override {
        // The box overlays do not apply to this layout, so the list is its own. Most points lie
        // where two or more rectangles overlap, which makes them checks of the raise order and not
        // just of positions.
        return Facts(
            "CKv3gQxUi", "mKv3gQxWidget", "Kv3gQx", setUpForm<Ui_CKv3gQxUi>, KvWidgets(),
            {
                {"input status created before the picture, above it", QPoint(250, 90),
                 "mAESCh12InStatusLabel"},
                {"HD caption above its lamp", QPoint(288, 24), "mSdiInLedHDLabel"},
                {"SD caption above its lamp", QPoint(288, 44), "mSdiInLedSDLabel"},
                {"rate converter state above its caption", QPoint(300, 90), "mSrc12Label"},
                {"controller caption", QPoint(300, 238), "mImageSDIOutLabel_6"},
                {"picture", QPoint(400, 230), "mImageMainLabel"},
                {"USB icon", QPoint(210, 240), "mImageQYRLogo_2"},
                {"serial line over the picture", QPoint(450, 268), "mImageSerialNumberLabel"},
            });
    }

private slots:
    void tabOrder() {
        FormPageOf<Ui_CKv3gQxUi> form("mKv3gQxWidget");
        verifyTabOrder(&form.page, kAesFocusChain);
        verifyTabOrder(&form.page, kSrcFocusChain);
    }
    // Does its own checks instead of calling verifyMainPicture(), because the alignment, the extra
    // logos and the cut-off margin matter here as well.
    void picture() {
        FormPageOf<Ui_CKv3gQxUi> form("mKv3gQxWidget");
        auto* picture = form.ui.mImageMainLabel;
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(439, 293));
        // The bottom alignment decides which part is cut: the image is 293 pixels high and the
        // label 277, so the top 16 rows fall outside. The left alignment likewise loses the
        // columns from 391 on.
        QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignBottom);
        // The three smaller images fit their labels, for example 112 by 24 in 121 by 31, so
        // nothing of them is clipped.
        QCOMPARE(form.ui.mImageQYRLogo->pixmap(Qt::ReturnByValue).size(), QSize(112, 24));
        QCOMPARE(form.ui.mImageKV3GQXLogo->pixmap(Qt::ReturnByValue).size(), QSize(125, 23));
        QCOMPARE(form.ui.mImageQYRLogo_2->pixmap(Qt::ReturnByValue).size(), QSize(21, 11));
        // The label and the page's top edge hide only transparent margin of the picture.
        const QImage image = picture->pixmap(Qt::ReturnByValue).toImage();
        // Goes through the whole image, and the first pixel that is not fully transparent outside
        // the visible part ends the test with its coordinates as the message.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Columns 0 to 390 are the label's 391 pixels of width, and row 16 is the first
                // one left by 293 - 277. Rows 287 to 292 are also required to be transparent. A
                // new label size or image size needs new limits here.
                const bool shown = x <= 390 && y >= 16 && y < 287;
                if (!shown)
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 0,
                             qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }
    // A second text step puts every sample back, the ones the panel replaced too.
    void retranslateRestoresSamples() {
        // The two labels are overwritten first, so that the comparison after retranslate() cannot
        // pass on the texts left from set-up. The combo box is checked for the opposite risk, that
        // a second pass appends its items again.
        FormPageOf<Ui_CKv3gQxUi> form("mKv3gQxWidget");
        form.ui.mSrc56Label->setText("Auto");
        form.ui.mAESCh12InStatusLabel->setText("-------");
        form.retranslate();
        QCOMPARE(form.ui.mSrc56Label->text(), QString("OFF"));
        QCOMPARE(form.ui.mAESCh12InStatusLabel->text(), QString("Ch1/2"));
        QCOMPARE(comboItems(form.ui.mAudioSrcCh56ComboBox), kSrc);
    }
};

// One program runs three test classes, so main() is written out instead of using QTEST_MAIN. The
// QApplication has to exist before the forms are built, as widgets and pixmaps depend on it.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Test3gQxAForm qxa;
    Test3gQxForm qx;
    TestKv3gQxForm kv;
    // qExec() returns the number of failed tests. Adding the results lets the later classes run
    // after a failure, and the exit code is zero when none of the three reports one.
    int failed = QTest::qExec(&qxa, argc, argv);
    failed += QTest::qExec(&qx, argc, argv);
    failed += QTest::qExec(&kv, argc, argv);
    return failed;
}

#include "test_embedder3g_forms.moc"
