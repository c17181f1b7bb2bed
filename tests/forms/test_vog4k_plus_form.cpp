// Tests of the VOG-4K-P panel form: what it changes against the VOG-4K form (12-bit and 4:2:0
// items, the HDMI 1.4/2.0 box and its two top-aligned notes, colorimetry on the Output tab,
// BT.709, the audio source and channel group, the register dump, the line rate, the picture),
// the settings of its offset controls and fields, and its HDR tab: widgets, stacking, focus
// order and tooltips.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "test_vog4k_line_form.h"
#include "ui_Vog4kPlusUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_Vog4kPlusUi>;

// Object name of the HDR page, given as the parent in the rows of hdrWidgets_data. The same name
// stands third in formFacts' tabPages and is the member hdrStackingOrder and hdrOverlaps use, so a
// rename has to reach those places too.
const QString kHdrTab = "mVog4kPlusGamutTab";

/// The paragraphs of a rich-text tooltip as shown, a superscript "2" read as "²".
struct TipParagraph {
    // The runs of the paragraph joined, with non-breaking spaces turned into plain ones, so the
    // expected strings can be typed with ordinary blanks.
    QString text;
    // Margins as the block format holds them; tooltips() expects 12 above and below, or 0 on the
    // first paragraph of some fields.
    qreal top = 0;
    qreal bottom = 0;
    // Starts true and is cleared by the first run of another size, so a paragraph without text
    // keeps true.
    bool all11pt = true;
};

// Lets QTextDocument parse the tooltip and reads back its blocks, so the tests compare what is
// displayed and not the HTML source. The list follows document order. An empty tooltip still gives
// one entry, with empty text, because a QTextDocument has at least one block; it then fails on the
// text comparison.
QList<TipParagraph> tipParagraphs(const QString& tip) {
    QTextDocument doc;
    doc.setHtml(tip);
    QList<TipParagraph> paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        TipParagraph p;
        p.top = block.blockFormat().topMargin();
        p.bottom = block.blockFormat().bottomMargin();
        // A fragment is a run of characters sharing one format, so a superscript arrives apart
        // from its neighbours: "cd/m", a raised "2" and "." are three fragments that join to
        // "cd/m².".
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // fontPointSize() is 0 for a run that sets no point size, so text left at the default
            // font fails the check as well as text of another size.
            p.all11pt = p.all11pt && format.fontPointSize() == 11;
            // The run has to be exactly "2" to become "²"; other raised text is added unchanged
            // and would show up as a difference in the comparison.
            if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript &&
                fragment.text() == "2")
                p.text += QChar(0x00B2);
            else
                p.text += fragment.text();
        }
        // One character replaces one character, so the number of blanks stays as it is in the
        // tooltip. Runs such as the eight blanks after "Step size:" are therefore still compared.
        p.text.replace(QChar::Nbsp, ' ');
        paragraphs << p;
    }
    return paragraphs;
}

} // namespace

// Tests of one form, run by Qt Test slot by slot: a slot with a partner ending in _data runs once
// for each row that partner adds. Tests that build a FormOnPage make a fresh one each time, so a
// changed tab or a shown page does not reach the next row. The class derives from FormTest and not
// from Vog4kLineFormTest; from the shared header it takes the two name lists, and it checks the
// HDR tab against its own tables.
class TestVog4kPlusForm : public FormTest {
    Q_OBJECT

protected:
    // Gives the base class the names that identify this form: the form, its page widget, the
    // function that sets it up, and its tabs.
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "Vog4kPlusUi";
        f.pageName = "mVog4kPlusWidget";
        f.setUp = setUpForm<Ui_Vog4kPlusUi>;
        // The page names and the titles below run in parallel, seven of each, in tab order. Index
        // 2 is the HDR page, the index hdrOverlaps selects, so inserting a tab before it means
        // changing that test too.
        f.tabPages = QStringList{"mVog4kPlusInputTab", "mVog4kPlusOutputTab", "mVog4kPlusGamutTab",
                                 "mVog4kPlusAudioTab", "mVog4kPlusUpdateTab", "mVog4kPlusInfoTab",
                                 "mVog4kPlusDebugTab"};
        f.tabTitles = QStringList{"Input", "Output", "HDR", "Audio", "Update", "Info", "Debug"};
        return f;
    }

private slots:
    // The settings of the audio offset controls and the Update and Info fields; the name holds
    // the sample "My Vog-4k-Plus".
    void settings_data() {
        WidgetTable t;
        // The second argument is the minimum of the offset slider, here -16.
        addAudioOffset(t, -16);
        // The call hands back a row whose text is replaced here; this has to happen before
        // addWidgetRows turns the table into test data. The diagram check box, which the shared
        // settingRows adds, has its row in hdrWidgets_data instead.
        addVersionAndInfoFields(t).text = "My Vog-4k-Plus";
        addWidgetRows(t.rows);
    }

    // QFETCH looks the column up by the variable's name, so "expected" has to match the column
    // that addWidgetRows sets up.
    void settings() {
        QFETCH(WidgetSpec, expected);
        verifyFormSettings<Ui_Vog4kPlusUi>(expected);
    }

    // The slot hides the free function of the same name, so the calls need the leading "::";
    // without it the lookup would find this slot, which takes no arguments. Lists are compared
    // item by item in order, so a moved item fails just as a missing one does.
    void comboItems() {
        FormOnPage f;
        // Input and output depth boxes are held to one list, so an item added to one of them has
        // to be added to the other or the list split.
        const QStringList depths = {"Auto", "8 Bit", "10 Bit", "12 Bit"};
        QCOMPARE(::comboItems(f.ui.mInputBitDepthComboBox), depths);
        QCOMPARE(::comboItems(f.ui.mOutputBitDepthComboBox), depths);
        QCOMPARE(::comboItems(f.ui.mOutputColorSpaceComboBox),
                 QStringList({"Auto", "422 YCbCr", "444 RGB", "444 YCbCr", "420 YCbCr"}));
        QCOMPARE(::comboItems(f.ui.mOutputUHDFrameSpecComboBox),
                 QStringList({"Auto", "HDMI 1.4", "HDMI 2.0"}));
        // The same four items are expected again in hdrWidgets_data; a change to the gamut box has
        // to be made in both tests.
        QCOMPARE(::comboItems(f.ui.mGamutSelectComboBox),
                 QStringList({"DCI-P3 D65", "BT.2020", "BT.709", "Custom"}));
        QCOMPARE(::comboItems(f.ui.mInputAudioSourceComboBox),
                 QStringList({"Follow Video", "SDI 1", "SDI 2", "SDI 3", "SDI 4"}));
        QCOMPARE(::comboItems(f.ui.mInputAudioChannelComboBox), QStringList({"Ch 1-8", "Ch 9-16"}));
    }

    // Colorimetry sits on the Output tab; no dithering widget is left.
    void movedAndRemoved() {
        // The parent check proves which tab holds a widget, and the geometry that follows is
        // relative to that parent.
        FormOnPage f;
        QCOMPARE(f.ui.mWcgSelectComboBox->parentWidget(), f.ui.mVog4kPlusOutputTab);
        QCOMPARE(f.ui.mWcgEnableTag->parentWidget(), f.ui.mVog4kPlusOutputTab);
        QCOMPARE(f.ui.mWcgSelectComboBox->geometry(), QRect(106, 123, 131, 20));
        // Searched by name because a form without the widget has no ui member to refer to.
        // findChild goes through the whole page at any depth, and asking for QWidget matches
        // whatever widget class might carry the name.
        QVERIFY(f.page.findChild<QWidget*>("mOutputColorDitherComboBox") == nullptr);
        QVERIFY(f.page.findChild<QWidget*>("mImageDitherLabel") == nullptr);
        // The names and the texts of these two labels are crossed: the one named Max shows "min"
        // and the one named Min shows "max". Their places follow the texts: "min" at x 430 stands
        // before the minimum field at 480, and "max" at 550 before the maximum field at 601.
        QCOMPARE(f.ui.mMaxDispMastLumLabel_2->text(), QString("min"));
        QCOMPARE(f.ui.mMinDispMastLumLabel->text(), QString("max"));
        QCOMPARE(f.ui.mMaxDispMastLumLabel_2->geometry().x(), 430);
    }

    // The two HDMI notes start at their top edge, room for two lines.
    void notes() {
        FormOnPage f;
        // Testing a single bit checks the vertical alignment and leaves the horizontal one open.
        QVERIFY(f.ui.mOutputUHDFrameSpecStatusLabel->alignment() & Qt::AlignTop);
        QCOMPARE(f.ui.mOutputUHDFrameSpecStatusLabel->geometry(), QRect(560, 92, 107, 31));
        QVERIFY(f.ui.mOutputWhatDroppedLabel->alignment() & Qt::AlignTop);
        QCOMPARE(f.ui.mOutputWhatDroppedLabel->geometry(), QRect(560, 122, 107, 40));
        // The colour space note is the counterpart: it stays centred vertically, unlike the two
        // notes above.
        QVERIFY(f.ui.mOutputColorSpaceStatusLabel->alignment() & Qt::AlignVCenter);
    }

    // Every child of the HDR tab, on rows 30 px apart on the left.
    void hdrWidgets_data() {
        QTest::addColumn<WidgetSpec>("widget");
        // The read-only rule is more specific than the plain one, so the fields, expected
        // read-only in their rows, show grey; they turn white once they are both enabled and
        // writable.
        const QString field = "QLineEdit { background-color:rgb(255,255,255); }\n"
                              "QLineEdit:disabled{ background-color: rgb(215,215,215); }\n"
                              "QLineEdit:read-only {background-color: rgb(215,215,215); }";
        WidgetTable t;
        // The three helpers capture the table by reference and append one row per call, so the
        // order of the calls is the order of the test rows.
        auto tag = [&t](const char* name, const QRect& geometry, const char* text) {
            t.label(name, kHdrTab, geometry, text, kAlignRight);
        };
        auto box = [&t](const char* name, const QRect& geometry, const QStringList& items) {
            t.combo(name, kHdrTab, geometry, items);
        };
        // An HDR field's row: besides place and first text it expects the shared style sheet, the
        // given length limit and the read-only state.
        auto value = [&t, &field](const char* name, const QRect& geometry, const char* text,
                                  int maxLength) {
            WidgetSpec& s = t.add(name, "QLineEdit", kHdrTab, geometry, text, field);
            s.maxLength = maxLength;
            s.readOnly = 1;
        };
        // The right-hand rows are 25 px apart (y 8, 33, 58, 83, 108, 133) but their labels are 26
        // px high, so each shares one pixel row with the next. The row titles span x 190 to 420
        // and the boxes on the left x 120 to 290, so they overlap from 190 to 290. These overlaps
        // are why the stacking tests below matter.
        tag("mHdrEnableTag", QRect(4, 10, 101, 26), "HDR Enable:");
        box("mHdrEnableComboBox", QRect(120, 13, 171, 20), {"Off", "On"});
        // Rows run red, green, blue, while the coordinate indices run 2, 0, 1; kVog4kLineHdrFields
        // keeps the same order.
        tag("mHDRTypeLabel", QRect(190, 8, 231, 26), "Red:");
        tag("mDigitalPrimariesX2Label_2", QRect(429, 8, 41, 26), "x[2]");
        // Seven characters hold a coordinate with five decimals, such as the step "0.00002" or the
        // upper end "1.00000" named in the tooltip.
        value("mDigitalPrimariesX2LineEdit", QRect(480, 10, 61, 22), "0.0", 7);
        tag("mDigitalPrimariesY2Label", QRect(550, 8, 41, 26), "y[2]");
        value("mDigitalPrimariesY2LineEdit", QRect(601, 10, 61, 22), "0.0", 7);
        tag("mHDRTypeLabel_2", QRect(190, 33, 231, 26), "Green:");
        tag("mDigitalPrimariesX0Label", QRect(429, 33, 41, 26), "x[0]");
        value("mDigitalPrimariesX0LineEdit", QRect(480, 35, 61, 22), "0.0", 7);
        tag("mDigitalPrimariesY0Label", QRect(550, 33, 41, 26), "y[0]");
        value("mDigitalPrimariesY0LineEdit", QRect(601, 35, 61, 22), "0.0", 7);
        tag("mHdrEnableTag_2", QRect(4, 40, 101, 26), "EOTF:");
        // The number in each "Reserved" text equals the item's index: "Reserved [4]" comes fifth,
        // after indices 0 to 3. An item inserted before them would break that match.
        box("mEotfSelectComboBox", QRect(120, 43, 171, 20),
            {"Trad Gamma SDR", "Trad Gamma HDR", "ST 2084 - PQ", "Hybrid Log-Gamma", "Reserved [4]",
             "Reserved [5]", "Reserved [6]", "Reserved [7]"});
        tag("mHDRTypeLabel_3", QRect(190, 58, 231, 26), "Blue:");
        tag("mDigitalPrimariesX1Label", QRect(429, 58, 41, 26), "x[1]");
        value("mDigitalPrimariesX1LineEdit", QRect(480, 60, 61, 22), "0.0", 7);
        tag("mDigitalPrimariesY1Label", QRect(550, 58, 41, 26), "y[1]");
        value("mDigitalPrimariesY1LineEdit", QRect(601, 60, 61, 22), "0.0", 7);
        tag("mColorGamutComboTag", QRect(4, 70, 101, 26), "Gamut:");
        box("mGamutSelectComboBox", QRect(120, 73, 171, 20),
            {"DCI-P3 D65", "BT.2020", "BT.709", "Custom"});
        tag("mHDRTypeLabel_4", QRect(190, 83, 231, 26), "White Point:");
        tag("mWhitePointXLabel", QRect(429, 83, 41, 26), "x");
        value("mWhitePointXLineEdit", QRect(480, 85, 61, 22), "0.0", 7);
        tag("mWhitePointYLabel", QRect(550, 83, 41, 26), "y");
        value("mWhitePointYLineEdit", QRect(601, 85, 61, 22), "0.0", 7);
        t.add("mApplyGamutButton", "QPushButton", kHdrTab, QRect(135, 103, 121, 20),
              "Apply Settings", "");
        tag("mHDRTypeLabel_5", QRect(190, 108, 231, 26), "Display Mastering Lum.:");
        tag("mMaxDispMastLumLabel_2", QRect(430, 108, 41, 26), "min");
        // Six characters fit "6.5535", the top of the range in the field's tooltip; the five
        // allowed for the maximum, CLL and FALL fields fit "65535".
        value("mMinDispMastLumLineEdit", QRect(480, 110, 61, 22), "0.0005", 6);
        tag("mMinDispMastLumLabel", QRect(550, 108, 41, 26), "max");
        value("mMaxDispMastLumLineEdit", QRect(601, 110, 61, 22), "1000", 5);
        // The reference is used at once, before another row is added, since a growing list may
        // move its elements. A value of 0 for checked expects the box to start unchecked.
        WidgetSpec& check = t.add("mShowGamutGraphCheckbox", "QCheckBox", kHdrTab,
                                  QRect(120, 139, 201, 20), "Show CIE 1931 Diagram", "");
        check.checked = 0;
        tag("mHDRTypeLabel_6", QRect(190, 133, 231, 26), "Maximum:");
        tag("mMaxCllLabel", QRect(430, 133, 41, 26), "CLL");
        value("mMaxCllLineEdit", QRect(480, 135, 61, 22), "1000", 5);
        tag("mMaxFallLabel", QRect(550, 133, 41, 26), "FALL");
        value("mMaxFallLineEdit", QRect(601, 135, 61, 22), "400", 5);
        // Rows are named after their widgets, so a failure report names the widget at fault.
        for (const WidgetSpec& widget : t.rows)
            QTest::newRow(qPrintable(widget.name)) << widget;
    }
    void hdrWidgets() {
        QFETCH(WidgetSpec, widget);
        FormOnPage f;
        verifyWidget(&f.page, widget);
    }

    // Each raise puts a child above all its siblings: the tab's children end in raise order.
    void hdrStackingOrder() {
        // QWidget::raise() moves a child to the end of its parent's list, so children() reads from
        // the lowest to the topmost widget. The list compared here has 38 names, the same widgets
        // as the rows of hdrWidgets_data; a widget added to the tab belongs in both.
        FormOnPage f;
        QStringList stacked;
        for (QObject* child : f.ui.mVog4kPlusGamutTab->children())
            if (child->isWidgetType())
                stacked << child->objectName();
        // The six row titles come first and so lie beneath the boxes, button and check box that
        // reach into them. Moving a title further back in the order could let it cover a control
        // and take its clicks.
        QCOMPARE(stacked,
                 QStringList({"mHDRTypeLabel", "mHDRTypeLabel_4", "mHDRTypeLabel_2",
                              "mHDRTypeLabel_3", "mHDRTypeLabel_6", "mHDRTypeLabel_5",
                              "mHdrEnableComboBox", "mGamutSelectComboBox"}) +
                     kVog4kLineHdrFields +
                     QStringList({"mDigitalPrimariesX0Label", "mDigitalPrimariesY0Label",
                                  "mDigitalPrimariesX1Label", "mDigitalPrimariesX2Label_2",
                                  "mWhitePointXLabel", "mDigitalPrimariesY1Label",
                                  "mDigitalPrimariesY2Label", "mWhitePointYLabel",
                                  "mColorGamutComboTag", "mMaxDispMastLumLabel_2", "mMaxCllLabel",
                                  "mMaxFallLabel", "mHdrEnableTag_2", "mHdrEnableTag",
                                  "mApplyGamutButton", "mEotfSelectComboBox",
                                  "mShowGamutGraphCheckbox", "mMinDispMastLumLabel"}));
    }

    // Where two children overlap, the one raised later is the one shown and clicked.
    void hdrOverlaps_data() {
        // Points are in the tab's own coordinates and lie, but for the plain "Red:" row, inside
        // two children at once. For example (280, 20) is within the HDR box, x 120 to 290 and y 13
        // to 32, and within the "Red:" title, x 190 to 420 and y 8 to 33.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("HDR box over Red:") << QPoint(280, 20) << "mHdrEnableComboBox";
        QTest::newRow("EOTF box over Green:") << QPoint(280, 50) << "mEotfSelectComboBox";
        QTest::newRow("EOTF box over Blue:") << QPoint(280, 61) << "mEotfSelectComboBox";
        QTest::newRow("gamut box over Blue:") << QPoint(280, 80) << "mGamutSelectComboBox";
        QTest::newRow("gamut box over White Point:") << QPoint(280, 88) << "mGamutSelectComboBox";
        QTest::newRow("apply over White Point:") << QPoint(250, 105) << "mApplyGamutButton";
        QTest::newRow("apply over the luminance title") << QPoint(250, 118) << "mApplyGamutButton";
        QTest::newRow("check box over Maximum:") << QPoint(310, 148) << "mShowGamutGraphCheckbox";
        // The counterpart to the first row: at x 380 the box has ended at 290, so the title itself
        // is on top.
        QTest::newRow("Red: right of the boxes") << QPoint(380, 20) << "mHDRTypeLabel";
        // From here on the points lie on the single pixel row two neighbouring labels share.
        // "Red:" ends at y 33 and "Green:" begins there; "Green:" is later in the stacking and
        // wins.
        QTest::newRow("Green: over Red:") << QPoint(380, 33) << "mHDRTypeLabel_2";
        QTest::newRow("Blue: over Green:") << QPoint(380, 58) << "mHDRTypeLabel_3";
        // Here the upper row wins, because "White Point:" is second in the stacking and "Blue:"
        // fourth.
        QTest::newRow("Blue: over White Point:") << QPoint(380, 83) << "mHDRTypeLabel_3";
        QTest::newRow("luminance over Maximum:") << QPoint(380, 133) << "mHDRTypeLabel_5";
        QTest::newRow("x[2] over x[0]") << QPoint(440, 33) << "mDigitalPrimariesX2Label_2";
        QTest::newRow("y[2] over y[0]") << QPoint(560, 33) << "mDigitalPrimariesY2Label";
        QTest::newRow("x over x[1]") << QPoint(440, 83) << "mWhitePointXLabel";
        QTest::newRow("min over x") << QPoint(440, 108) << "mMaxDispMastLumLabel_2";
        QTest::newRow("CLL over min") << QPoint(440, 133) << "mMaxCllLabel";
        // The "max" label is the last name in the stacking order, so it lies above "FALL" on their
        // shared row y 133.
        QTest::newRow("max over FALL") << QPoint(560, 133) << "mMinDispMastLumLabel";
    }
    void hdrOverlaps() {
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        FormOnPage f;
        // childAt looks for visible children, so the HDR page is made current and the form shown
        // before the point is tested.
        f.ui.mGroupBox->setCurrentIndex(2);
        f.page.show();
        QWidget* top = f.ui.mVog4kPlusGamutTab->childAt(at);
        QVERIFY(top);
        // childAt returns the deepest widget at the point, which may be a part inside a control.
        // Climbing to the direct child of the tab gives the name the row expects; the null check
        // above has to come first.
        while (top->parentWidget() != f.ui.mVog4kPlusGamutTab)
            top = top->parentWidget();
        QCOMPARE(top->objectName(), expected);
    }

    // The chain set in the form, then the HDR controls in the order they are created.
    void focusChain_data() {
        QTest::addColumn<QStringList>("chain");
        // Ten input and output controls followed by the shared chain through the Update and Info
        // tabs, which ends at the tab widget and the input range box.
        QTest::newRow("set chain")
            << QStringList{"mInputVideoSourceComboBox", "mInputBitDepthComboBox",
                           "mInputColorSpaceComboBox",  "mInputVideoFormatComboBox",
                           "mInput3gbModeComboBox",     "mOutputColorSpaceComboBox",
                           "mOutputBitDepthComboBox",   "mOutputRGBRangeComboBox",
                           "mOutputProtocolComboBox",   "mOutput2kCenterCutComboBox"} +
                   kVog4kLineUpdateInfoChain;
        // Raising a widget changes the stacking but not the focus chain, so the order here differs
        // from hdrStackingOrder: the EOTF box is second here and near the end there.
        QTest::newRow("HDR tab") << QStringList{"mHdrEnableComboBox", "mEotfSelectComboBox",
                                                "mGamutSelectComboBox", "mApplyGamutButton"} +
                                        kVog4kLineHdrFields +
                                        QStringList{"mShowGamutGraphCheckbox"};
    }
    void focusChain() {
        QFETCH(QStringList, chain);
        FormOnPage f;
        verifyTabOrder(&f.page, chain);
    }

    // The rich-text tooltips: paragraphs as written, blanks kept, 11 pt throughout, the
    // superscript 2 after each "cd/m", and 12 px around every paragraph but the first of the
    // seven field tooltips that keep no margin on it.
    void tooltips_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QStringList>("paragraphs");
        // Margin expected above and below the first paragraph; tooltips() expects 12 for the later
        // ones in every row.
        QTest::addColumn<int>("firstMargin");
        // Used by the coordinate fields and by the gamut box. The two blanks at its end are part
        // of the tooltip and are compared.
        const QString gamut = "Defines locations for the three vertices of the color primaries, "
                              "as well as the white point within the x-y plane of the CIE 1931 "
                              "color space and SMPTE ST 2086 color volume (in the case of HDR).  ";
        // One text for eight fields, the six primaries and the two white point coordinates; their
        // rows differ in the first margin alone.
        const QStringList coordinate = {"Gamut:", gamut, "Step size:        0.00002 cd/m²",
                                        "Range:           0.00000 cd/m² to 1.00000 cd/m²."};
        QTest::newRow("HDR enable")
            << "mHdrEnableComboBox"
            << QStringList{"HDR Enable:",
                           "In the case of HDR10, the metadata exists in an HDMI infoframe per "
                           "CTA-861.3.  Examples:",
                           "“On”, HDR metadata generated.", "“Off”, HDR metadata is not generated."}
            << 12;
        QTest::newRow("colorimetry")
            << "mWcgSelectComboBox"
            << QStringList{"Colorimetry:",
                           "Selects the colorimetry value that will be transmitted in the AVI "
                           "Infoframe.",
                           "Examples:", "“BT.2020 CL” (Constant Luminance)",
                           "“BT.2020 non-CL” (Non-constant Luminance)"}
            << 12;
        QTest::newRow("EOTF") << "mEotfSelectComboBox"
                              << QStringList{"EOTF (Electro-Optical Transfer Function):",
                                             "Sets the transfer function serving to convert "
                                             "between (typically) non-linear data space and "
                                             "linear light space.",
                                             "Examples:", "   “SMPTE ST 2084”"}
                              << 12;
        QTest::newRow("gamut") << "mGamutSelectComboBox"
                               << QStringList{"Gamut:",
                                              gamut,
                                              "Examples:",
                                              "   “BT.2020”:  preset per ITU BT.2020",
                                              "   “DCI-P3”:  preset per DCI-P3 cinema",
                                              "   “Custom”:  allows for specific coordinates to "
                                              "be defined"}
                               << 12;
        // Kept out of the loop below because this field has the 12 px margin on its first
        // paragraph too, where the other seven have 0.
        QTest::newRow("x[2]") << "mDigitalPrimariesX2LineEdit" << coordinate << 12;
        for (const char* field :
             {"mDigitalPrimariesY2LineEdit", "mDigitalPrimariesX0LineEdit",
              "mDigitalPrimariesY0LineEdit", "mDigitalPrimariesX1LineEdit",
              "mDigitalPrimariesY1LineEdit", "mWhitePointXLineEdit", "mWhitePointYLineEdit"})
            QTest::newRow(field) << field << coordinate << 0;
        QTest::newRow("min luminance")
            << "mMinDispMastLumLineEdit"
            << QStringList{"Min Display Mastering Luminance:",
                           "Defines the floor of the SMPTE ST 2086 color volume (in the case of "
                           "HDR), and is determined by the mastering environment.",
                           "Step size:        0.0001 cd/m²",
                           "Range:           0.0000 cd/m² to 6.5535 cd/m²."}
            << 12;
        QTest::newRow("max luminance")
            << "mMaxDispMastLumLineEdit"
            << QStringList{"Max Display Mastering Luminance:",
                           "Defines the ceiling of the SMPTE ST 2086 color volume (in the case "
                           "of HDR), and is determined by the mastering environment.",
                           "Step size:        1 cd/m²", "Range:           0 cd/m² to 65535 cd/m²."}
            << 12;
        QTest::newRow("MaxCLL")
            << "mMaxCllLineEdit"
            << QStringList{"Maximum Content Light Level (MaxCLL):",
                           "Represents the highest-value pixel component in entire scene, and is "
                           "determined by analyzing each frame of video, and can be determined "
                           "in the post environment.",
                           "Step size:        1 cd/m²", "Range:           0 cd/m² to 65535 cd/m²."}
            << 12;
        // The trailing blanks in these strings are deliberate: tipParagraphs does not trim, so
        // dropping one here would fail the row.
        QTest::newRow("MaxFALL, each paragraph ending in a blank")
            << "mMaxFallLineEdit"
            << QStringList{"Maximum Frame-Average Light Level (MaxFALL): ",
                           "Represents the maximum of frame-based average light levels taken over "
                           "an entire scene, and can be determined in the post environment. ",
                           "Step size:        1 cd/m² ",
                           "Range:           0 cd/m² to 65535 cd/m². "}
            << 12;
    }
    void tooltips() {
        QFETCH(QString, widget);
        QFETCH(QStringList, paragraphs);
        QFETCH(int, firstMargin);
        FormOnPage f;
        // Looked up as a plain QWidget because the rows name both combo boxes and line edits.
        QWidget* w = f.page.findChild<QWidget*>(widget);
        QVERIFY2(w, qPrintable(widget));
        const QList<TipParagraph> shown = tipParagraphs(w->toolTip());
        QStringList texts;
        for (const TipParagraph& p : shown)
            texts << p.text;
        // Comparing the whole list first settles the number and wording of the paragraphs; a
        // mismatch ends the row here, before the format checks.
        QCOMPARE(texts, paragraphs);
        for (int i = 0; i < shown.size(); ++i) {
            // With firstMargin 0 the first paragraph must have no margin and the second and later
            // ones 12; with 12 the paragraphs are all held to the same value.
            const int margin = i == 0 ? firstMargin : 12;
            QVERIFY2(shown[i].all11pt, qPrintable(texts[i]));
            // QCOMPARE needs both sides of one type, hence the conversion of the int to qreal.
            QCOMPARE(shown[i].top, qreal(margin));
            QCOMPARE(shown[i].bottom, qreal(margin));
        }
    }

    // The x[2] field carries a What's This help of its own.
    void fieldHelp() {
        FormOnPage f;
        QCOMPARE(f.ui.mDigitalPrimariesX2LineEdit->whatsThis(), QString("1"));
        QVERIFY(f.ui.mDigitalPrimariesX2LineEdit->accessibleName().isEmpty());
        // The help belongs to the field: the label beside it is expected to have no tooltip.
        QVERIFY(f.ui.mDigitalPrimariesX2Label_2->toolTip().isEmpty());
        QVERIFY(f.ui.mApplyGamutButton->isEnabled());
    }

    void debugAndPicture() {
        FormOnPage f;
        QCOMPARE(f.ui.mVog4kPlusDebugRegisterDump->text(), QString("Register Dump"));
        QCOMPARE(f.ui.mVog4kPlusDebugRegisterDump->parentWidget(), f.ui.mVog4kPlusDebugTab);
        // A single dot is the text the label starts with.
        QCOMPARE(f.ui.mVog4kPlusImageHDMILineRateLabel->text(), QString("."));
        QCOMPARE(f.ui.mVog4kPlusImageHDMILineRateLabel->geometry(), QRect(10, 110, 181, 16));
        // Asking for the pixmap by value gives a null pixmap of size 0 x 0 when the label has
        // none, so this check also proves that the picture was loaded.
        QCOMPARE(f.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).size(), QSize(439, 292));
    }
};

// Supplies main() with the application object that widgets need before they can be created. The
// moc file included after it is required because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestVog4kPlusForm)

#include "test_vog4k_plus_form.moc"
