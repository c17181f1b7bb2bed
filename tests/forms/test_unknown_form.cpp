// Tests of the generic panel form: every widget against its table, tabs, picture and overlays.
#include "panel_form_test.h"
#include "ui_UnknownUi.h"

#include <QtTest>

namespace {

// Checks the form class Ui_UnknownUi against a description written out by hand. expectedWidgets()
// builds the table of rows, and facts() passes it to the PanelFormTest base together with the
// names, tabs and overlay points. The slots below add the checks that belong to this form alone.
// Each slot that touches the form builds its own UnknownPanel, so typed or retranslated texts
// never carry over into another slot. The page name is shared by the table, the facts and the
// container, which keeps the three in agreement.
const QString kPage = "mUnknownWidget";

QList<WidgetSpec> expectedWidgets() {
    WidgetTable t(kPage);
    t.panelTabs();
    // This form creates the four Set buttons before the four Recall buttons.
    t.rows << reordered(updateInfoRows("0.0", "0.1", "My Vog-3", "Vog-3G*", QString(), QString()),
                        {"mInfoSetNamePushButton", "mInfoSetTypePushButton",
                         "mInfoSetAssemblyPushButton", "mInfoSetSnPushButton",
                         "mInfoRecallSnPushButton", "mInfoRecallTypePushButton",
                         "mInfoRecallAssemblyPushButton", "mInfoRecallNamePushButton"});

    t.pictureBase("Unknown Device", ":/media/images/Unknowna.png");
    t.pictureCaption("mImageUSBLabel", QRect(199, 140, 71, 20), kAlignLeft, "USB",
                     "font: bold; color: white;");
    // The call yields the stored row itself, so the point size is set on the row already in the
    // table.
    t.pictureCaption("mImageUnknownNameLabel", QRect(286, 70, 121, 20), kAlignCenter, "Unknown",
                     "font: 18pt; color: white; font: bold;")
        .pointSize = 18;
    t.pictureValue("mImageUnknownUSBStatusLabel", QRect(109, 146, 71, 11), kAlignRight,
                   "Connected");
    return t.rows;
}

// The generic panel set up into a page container named like the main form's.
struct UnknownPanel : FormPageOf<Ui_UnknownUi> {
    UnknownPanel()
        : FormPageOf(kPage) {}
};

} // namespace

class TestUnknownForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override;

private slots:
    void samplesEndWithStar();
    void nameEditCursorAndLimits_data();
    void nameEditCursorAndLimits();
    void picture();
    void textsUseFormContext();
};

PanelFormFacts TestUnknownForm::facts() const {
    PanelFormFacts f;
    f.formName = "UnknownUi";
    f.pageName = kPage;
    // An instance of the set-up template lets the base build this form without naming its class.
    f.setUp = setUpForm<Ui_UnknownUi>;
    f.tabPages = QStringList{kUpdateTab, kInfoTab};
    f.tabTitles = QStringList{"Update", "Info"};
    // A number of its own, not the table's size, so it has to be updated by hand when the form
    // gains or loses a named widget.
    f.namedWidgets = 32;
    f.widgets = expectedWidgets();
    // Each entry gives a description, a point and the widget expected on top there. For example
    // (210, 150) falls inside the USB caption's rectangle, which spans x 199 to 269 and y 140 to
    // 159. The last two points are 9 pixels apart and lie on either side of the picture's lower
    // edge.
    f.overlays = {
        {"USB overlay", QPoint(210, 150), "mImageUSBLabel"},
        {"name overlay", QPoint(340, 80), "mImageUnknownNameLabel"},
        {"status overlay on the picture edge", QPoint(150, 151), "mImageUnknownUSBStatusLabel"},
        {"picture over the caption", QPoint(300, 253), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
    };
    return f;
}

// expectedWidgets() passes null strings for these two samples, so their texts are checked here by
// shape: at least one character followed by a star.
void TestUnknownForm::samplesEndWithStar() {
    UnknownPanel panel;
    for (QLineEdit* edit : {panel.ui.mInfoAssemblyLineEdit, panel.ui.mInfoSnLineEdit}) {
        QVERIFY(edit->text().size() > 1);
        QVERIFY2(edit->text().endsWith('*'), qPrintable(edit->text()));
    }
}

void TestUnknownForm::nameEditCursorAndLimits_data() {
    addTypedInputColumns();
    // 18 letters are typed and the first 16, A to P, must remain. The second row shows that a
    // shorter text is left as typed.
    QTest::newRow("name keeps 16") << "mInfoNameLineEdit"
                                   << "ABCDEFGHIJKLMNOPQR"
                                   << "ABCDEFGHIJKLMNOP";
    QTest::newRow("name below the limit") << "mInfoNameLineEdit"
                                          << "VOG"
                                          << "VOG";
}

void TestUnknownForm::nameEditCursorAndLimits() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    UnknownPanel panel;
    // Position 8 is the end of the initial text "My Vog-3". This has to be checked before the
    // typing below, which moves the cursor.
    QCOMPARE(panel.ui.mInfoNameLineEdit->cursorPosition(), 8);
    verifyTypedInput(&panel.page, edit, typed, kept);
}

void TestUnknownForm::picture() {
    UnknownPanel panel;
    // One pixel more each way than the 440 x 293 picture of the other three panels.
    verifyMainPicture(panel, QSize(441, 294));
}

void TestUnknownForm::textsUseFormContext() {
    UnknownPanel panel;
    // After this call the texts carry their translation context in brackets, so a text looked up
    // under another context shows up in the comparisons below.
    QVERIFY(retranslateMarked(panel.ui, &panel.page));

    QCOMPARE(panel.page.windowTitle(), QString("[UnknownUi]Dalvor"));
    QCOMPARE(panel.ui.mGroupBox->tabText(0), QString("[UnknownUi]Update"));
    QCOMPARE(panel.ui.mGroupBox->tabText(1), QString("[UnknownUi]Info"));
    QCOMPARE(panel.ui.mInfoRecallNamePushButton->text(), QString("[UnknownUi]Recall"));
    QCOMPARE(panel.ui.mImageSerialNumberLabel->text(), QString("[UnknownUi]Unknown Device"));
    // The picture label has no text to mark, and it must still hold its picture after the
    // retranslation.
    QVERIFY(panel.ui.mImageMainLabel->text().isEmpty());
    QVERIFY(!panel.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(TestUnknownForm)

#include "test_unknown_form.moc"
