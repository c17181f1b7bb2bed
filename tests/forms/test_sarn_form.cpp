// Tests of the SARN panel form: page, tabs, translation context, every combo box's items, the
// settings of the Update, Info and Debug fields and their start texts, the detail and timing
// grids, and the overlays over the picture with the badge.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "ui_CSARNUi.h"

#include <QtTest>

namespace {

// The form set up into a page named pageName (none: the form names it).
struct FormOnPage : FormPageOf<Ui_CSARNUi> {
    explicit FormOnPage(const QString& pageName = QString())
        : FormPageOf(pageName) {}
};

} // namespace

// Checks the form that Ui_CSARNUi builds against literal names, texts and rectangles. The
// protected overrides hand the form's facts, combo box items and field settings to the base class,
// while the private slots check what is particular to this form. Those that examine widgets set up
// a fresh FormOnPage on each run, so no state passes from one check to the next. grids() and
// overlays() take their rows from the _data slot of the same name.
class TestSarnForm : public FormTablesTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "CSARNUi";
        f.pageName = "mSARNWidget";
        f.setUp = setUpForm<Ui_CSARNUi>;
        // Object names and titles run in parallel, so the order matters: "tab_3" at index 2 is the
        // "Timing" tab, the one translationContext() reads with tabText(2).
        f.tabPages = QStringList{"mSARNInputTab",  "tab",           "tab_3",
                                 "mSARNOutputTab", "tab_2",         "mSARNUpdateTab",
                                 "mSARNInfoTab",   "mSARNDebugTab", "mSARNChksmTab"};
        f.tabTitles = QStringList{"Input",  "Input Detail", "Timing", "Output", "Output Detail",
                                  "Update", "Info",         "Debug",  "Chksum"};
        f.pictureAt = QRect(128, 2, 441, 253);
        f.tabsAt = QRect(10, 277, 691, 193);
        return f;
    }

    void comboRows() override {
        const QStringList mapping = {"Auto", "2SI", "SQD"};
        const QStringList colour = {"Auto", "YCbCr 4:2:2", "RGB 4:4:4", "YCbCr 4:4:4"};
        const QStringList depth = {"Auto", "10 Bit", "12 Bit"};
        // Only rows are added here, so the two columns, an object name and a string list, must be
        // declared before this runs. The items are listed in their order in the box.
        QTest::newRow("input SDI") << "mInputVideoSourceComboBox"
                                   << QStringList{"Auto",
                                                  "Single Link (SDI 1)",
                                                  "Single Link (SDI 2)",
                                                  "Single Link (SDI 3)",
                                                  "Single Link (SDI 4)",
                                                  "Quad Link (SDI 1-4)"};
        QTest::newRow("input mapping") << "mInput2SIComboBox" << mapping;
        QTest::newRow("input colour") << "mInputColorSpaceComboBox" << colour;
        QTest::newRow("input depth") << "mInputBitDepthComboBox" << depth;
        QTest::newRow("DA") << "mOutputDaFunctionComboBox" << QStringList{"Off", "On"};
        QTest::newRow("output SDI")
            << "mOutputPhysLinkComboBox"
            << QStringList{"Auto", "Single Link (SDI 1)", "Quad Link (SDI 1-4)"};
        QTest::newRow("output mapping") << "mOutputMappingComboBox" << mapping;
        QTest::newRow("3G-SDI") << "mOutput3GSDIModeComboBox"
                                << QStringList{"Auto", "Level A", "Level B-DL"};
        QTest::newRow("output colour") << "mOutputColorSpaceComboBox" << colour;
        QTest::newRow("output depth") << "mOutputBitDepthComboBox" << depth;
    }

    // The settings the form gives its fields and packet size; the name takes 8 characters.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addVersionAndInfoFields(t, 8);
        addPacketSize(t);
        addHexFields(t);
        addDebugText(t, "mSARNDebugTextEdit");
        return t.rows;
    }

private slots:
    // The form's texts are translated in their own context; object names and style sheets not.
    void translationContext() {
        FormOnPage f;
        // Once this succeeds, a translated text carries its context in brackets, so "Timing" reads
        // "[CSARNUi]Timing". A text looked up in another context, or not translated at all, fails
        // the comparisons below.
        QVERIFY(retranslateMarked(f.ui, &f.page));
        QCOMPARE(f.ui.mGroupBox->tabText(2), QString("[CSARNUi]Timing"));
        QCOMPARE(f.ui.mInputVideoSourceLabel->text(), QString("[CSARNUi]Input SDI:"));
        QCOMPARE(f.ui.mOutputPhysLinkComboBox->itemText(2),
                 QString("[CSARNUi]Quad Link (SDI 1-4)"));
        // This label starts empty and must stay so: a marker here would mean that an empty text
        // had gone through translation.
        QCOMPARE(f.ui.mSdiIn1StatusAlignStatusLabel->text(), QString());
        QCOMPARE(f.page.styleSheet(), FormSheet("font: 11pt;"));
    }

    // Reads the widgets straight after set-up, before anything else writes to them, so these
    // values come from the form itself.
    void startState() {
        FormOnPage f;
        QCOMPARE(f.ui.mInfoSetTypePushButton->styleSheet(), QString("color: darkred;"));
        QCOMPARE(f.ui.mDieTempVal->text(), QString("0 C"));
        QCOMPARE(f.ui.mCksmAllOutVal->text(), QString("0xBC7EF8E9"));
    }

    // The detail and timing grids: captions right of x 100, link k's column at 110 + 140(k-1).
    void grids_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Link 2's column starts at 110 + 140 = 250. Qt Test stores a streamed string literal as a
        // QString, which fits the QString columns.
        QTest::newRow("input 2 bit depth")
            << "mSdiIn2DepthStatusLabel" << QRect(250, 130, 190, 15) << "10 bit";
        // The caption ends at x 100, which leaves 10 pixels before link 1's column at 110.
        QTest::newRow("input caption")
            << "mSdiIn1RateLevelStatusLabel_4" << QRect(0, 100, 100, 15) << "Level:";
        QTest::newRow("output 1 scan")
            << "mSdiOut1ScanStatusLabel" << QRect(110, 55, 190, 15) << "P";
        // Link 4 starts at 110 + 140 * 3 = 530 and is narrower than the others: 530 + 157 = 687
        // stays within the tab widget's width of 691, where a width of 190 would reach 720.
        QTest::newRow("output 4 frame rate")
            << "mSdiOut4RateStatusLabel" << QRect(530, 70, 157, 15) << "59.94";
        QTest::newRow("timing total 3")
            << "mSdiIn3IRTAlignStatusLabel" << QRect(390, 115, 190, 15) << "Disconnected";
        QTest::newRow("timing direction")
            << "mSdiIn1StatusAlignStatusLabel" << QRect(110, 30, 190, 15) << "";
        // The leading space belongs to the label's text; the comparison is exact, so dropping it
        // fails the row.
        QTest::newRow("timing note") << "mAlignExplainLabel" << QRect(60, 145, 561, 16)
                                     << " Link Timing Differences Measured Relative to SDI IN 1";
        QTest::newRow("checksum sub")
            << "mCksmSdi1OutSub2" << QRect(326, 107, 115, 15) << "SDI1 Sub 2 Out =";
    }
    void grids() {
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        FormOnPage f;
        // The search goes through all descendants, so it finds labels inside the tab pages. It
        // gives null for a missing name or a widget that is no QLabel, hence the check before use.
        auto* widget = f.page.findChild<QLabel*>(label);
        QVERIFY(widget);
        // geometry() is relative to the label's own parent, so rows for labels in a tab count from
        // that parent's corner and not from the form page's.
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->text(), text);
    }

    // The overlays stand where the connectors of the picture are; the badge lies on top.
    void overlays_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("SDI IN 3") << "mImageSdiIn3Label" << QRect(243, 105, 71, 20) << "SDI IN 3";
        QTest::newRow("SDI OUT 1") << "mImageSdiOut1Label" << QRect(397, 28, 71, 20) << "SDI OUT 1";
        QTest::newRow("lamp 4") << "mImageLockLight4" << QRect(260, 163, 10, 13) << "";
        QTest::newRow("input condition")
            << "mInputConditionStatusLabel" << QRect(0, 10, 130, 31) << "Active";
        QTest::newRow("input mapping")
            << "mInMappingImgStatusLabel" << QRect(5, 130, 120, 15) << "2SI";
        QTest::newRow("output 2 selected")
            << "mSdiOut2SelectedLabel" << QRect(511, 50, 75, 12) << "Select";
    }
    void overlays() {
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // The temporary form lives until the end of this statement, long enough for the whole
        // check.
        verifyPictureLabel(FormOnPage(), label, geometry, text);
    }

    void badge() {
        FormOnPage f;
        // The badge spans x 250 to 451 and y 190 to 231, inside the picture's 128 to 569 and 2 to
        // 255.
        QCOMPARE(f.ui.label->geometry(), QRect(250, 190, 201, 41));
        QVERIFY(f.ui.label->text().contains("font-size:18pt; color:#ff2e93;\">SARN</span>"));
        // Qt paints sibling widgets in the order of children(), so the last child lies on top. A
        // widget created or raised after the badge would break this.
        QCOMPARE(f.page.children().last(), f.ui.label);
        // Style sheets compare as plain strings: this one has no final semicolon and the next one
        // does, so the two expectations can't be merged.
        QCOMPARE(f.ui.mImageSdiIn1Label->styleSheet(), QString("font: bold; color: white"));
        QCOMPARE(f.ui.mImageUSBLabel->styleSheet(), QString("font: bold; color: white;"));
    }
};

QTEST_MAIN(TestSarnForm)

#include "test_sarn_form.moc"
