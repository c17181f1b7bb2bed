// Tests of the Q6DIGITL and Q6ANALOG panel forms: every widget against its table, tabs, the
// picture and the overlays' stacking, the Debug tabs. The two forms share their skeleton; the
// table applies what differs (inputs or outputs, the lamp, the Debug tab's details view).
#include "panel_form_test.h"
#include "ui_Q6AnalogUi.h"
#include "ui_Q6DigitalUi.h"

#include <QApplication>
#include <QTextEdit>
#include <QtTest>

namespace {

// Checks two sibling converter forms from one table function. A Q6Form value carries the strings
// and the analog flag from which Page, Tab and expectedWidgets derive object names, texts and
// positions. Facts adds the tabs and the overlay points and turns the result into the
// PanelFormFacts that a test class returns to its base. The remaining slots check on new forms
// what the tables do not express, such as the progress range, the lamp and the details editor.
const QString kCaption = "font: bold; color: white";
const QString kFormat = "1080sf23.98";

// The converter's facts as the form shows them: its stem, the settings tab's title and the
// analog side's word in the object names ("In" or "Out").
struct Q6Form {
    QString stem;
    QString settingsTitle;
    QString side;
    // Chooses the branches for differences that the strings above cannot express, such as row
    // order, positions and additional widgets.
    bool analog;
};
// The values follow the order of the struct's fields, so a new field has to be added in the same
// place in both constants.
const Q6Form kDigital{"Q6Digital", "Input", "In", false};
const Q6Form kAnalog{"Q6Analog", "Output", "Out", true};

QString Page(const Q6Form& f) {
    return "m" + f.stem + "Widget";
}
// Gives, for example, "mQ6AnalogVideoTab". The settings page is called "Video" in both forms,
// although its visible title is "Input" or "Output".
QString Tab(const Q6Form& f, const QString& tab) {
    return "m" + f.stem + tab + "Tab";
}

// Lists the expected widgets of either form. Where the forms hold the same widgets in another
// order, lambdas keep the geometry in one place and the branches just call them in turn.
QList<WidgetSpec> expectedWidgets(const Q6Form& f) {
    WidgetTable t(Page(f));
    t.panelTabs();
    const QString settings = Tab(f, "Video");
    // The settings are named after the side: mInputFormatModeComboBox, mOutputPedestal...
    const QString word = f.analog ? "Output" : "Input";
    const auto name = [&word](const QString& rest) { return "m" + word + rest; };
    // S-Video is offered as an input format but not as an output format.
    const QStringList formats = f.analog ? QStringList{"Component", "Composite"}
                                         : QStringList{"Component", "Composite", "S-Video"};
    const QStringList spaces = {"RGB", "YPbPr (SMPTE)", "YPbPr (Betacam)"};
    const auto formatCombo = [&] {
        t.combo(name("FormatModeComboBox"), settings, QRect(104, 47, 130, 20), formats);
    };
    // Right-aligned captions ending at x + 81; the colour space's reaches 4 pixels further left
    // so that its text fits at every resolution, and its box is 6 pixels wider for its items.
    const auto caption = [&](const QString& rest, int x, int y, const QString& text) {
        // For the colour space at x 326 this gives a start of 322 and a width of 85, so the right
        // end stays at 407, just before the box at 410. The format caption runs from 20 to 101,
        // before its box at 104.
        const int widen = rest.startsWith("ColorSpace") ? 4 : 0;
        t.label(name(rest), settings, QRect(x - widen, y, 81 + widen, 26), text, kAlignRight);
    };
    // The colour space's status label ends at the tab page's edge.
    const auto status = [&](const QString& rest, int x, int y, const QString& text) {
        // At x 556 a width of 111 ends at 667, while the usual 117 would reach 673.
        const int width = rest.startsWith("ColorSpace") ? 111 : 117;
        t.label(name(rest), settings, QRect(x, y, width, 26), text, kAlignLeft);
    };
    const auto spaceCombo = [&] {
        // The box starts 3 pixels after its caption ends, as the 130 pixel boxes at x 104 do.
        t.combo(name("ColorSpaceModeComboBox"), settings, QRect(410, 47, 136, 20), spaces);
    };
    const auto pedestalCombo = [&] {
        t.combo(name("PedestalModeComboBox"), settings, QRect(104, 87, 130, 20), {"Off", "On"});
    };
    // The two forms create the settings tab's widgets in their own orders.
    if (f.analog) {
        formatCombo();
        status("PedestalModeStatusLabel", 244, 84, "Off");
        caption("FormatModeLabel", 20, 44, "Format:");
        caption("ColorSpaceModeLabel", 326, 44, "Color Space:");
        spaceCombo();
        // The initial status text differs between the forms: "Composite" here and "Component" in
        // the other branch.
        status("FormatModeStatusLabel", 244, 44, "Composite");
        pedestalCombo();
        caption("PedestalModeLabel", 20, 84, "Pedestal:");
        status("ColorSpaceModeStatusLabel", 556, 44, "RGB");
    } else {
        formatCombo();
        caption("FormatModeLabel", 20, 44, "Format:");
        status("FormatModeStatusLabel", 244, 44, "Component");
        status("ColorSpaceModeStatusLabel", 556, 44, "RGB");
        spaceCombo();
        caption("ColorSpaceModeLabel", 326, 44, "Color Space:");
        pedestalCombo();
        caption("PedestalModeLabel", 20, 84, "Pedestal:");
        status("PedestalModeStatusLabel", 244, 84, "Off");
    }

    // The serial number passed here is repeated in the caption given to pictureBase below, so both
    // have to change together.
    t.rows << reordered(updateInfoRows("0.0", "0.1", f.analog ? "My Q6Alg" : "My Q6Dig",
                                       f.analog ? "Q6ANALOG" : "Q6DIGITL", "12345-01", "00000001",
                                       Tab(f, "Update"), Tab(f, "Info")),
                        {"mInfoSetNamePushButton", "mInfoSetTypePushButton",
                         "mInfoSetAssemblyPushButton", "mInfoSetSnPushButton",
                         "mInfoRecallSnPushButton", "mInfoRecallTypePushButton",
                         "mInfoRecallAssemblyPushButton", "mInfoRecallNamePushButton"});

    const QString debug = Tab(f, "Debug");
    t.label("mFpgaVersionLabel", debug, QRect(4, 20, 111, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", debug, QRect(120, 20, 37, 16), "0.0", kAlignLeft);
    if (f.analog) {
        // The button and the text view added below overlap this long label: it covers x 8 to 496
        // and y 48 to 63, the button x 244 to 318 and y 36 to 58. Qt stacks a later sibling on
        // top, so a label created after them would cover them.
        t.label("mDebug_DacModeLabel", debug, QRect(8, 48, 489, 16), "DAC Mode Index: 0",
                kAlignLeft);
        t.add("mDebug_UpdatePushButton", "QPushButton", debug, QRect(244, 36, 75, 23), "Update",
              "");
        t.label("mDebug_UpdateLabel", debug, QRect(249, 20, 65, 16), "Details", kAlignCenter);
        // The view has no initial text, which detailsView checks again on the built form.
        t.add("mDebug_TextEdit", "QTextEdit", debug, QRect(332, 4, 329, 153), QString(), "");
    } else {
        t.label("mDebug_AdcModeLabel", debug, QRect(8, 48, 489, 16), "ADC Mode Index: 0",
                kAlignLeft);
    }

    // The picture group, in creation order.
    t.pictureBase("Version: 1.1  Sn: 00000001", ":/media/images/" + f.stem + ".png", 244);
    // The caption sits 4 pixels lower on the analog form. The USB point in Facts moves by the same
    // amount, from 122 to 126.
    t.pictureCaption("mImageUSBLabel", QRect(228, f.analog ? 116 : 112, 71, 20), kAlignLeft, "USB",
                     "font: bold; color: white;");
    t.pictureValue("mImageUnknownUSBStatusLabel", QRect(136, f.analog ? 121 : 116, 71, 11),
                   kAlignRight, "Connected");
    // Completes the connector names: mImageYGInLabel on the digital form, mImageYGOutLabel on the
    // analog one.
    const QString side = f.side;
    t.pictureCaption("mImageYG" + side + "Label", QRect(394, 64, 49, 20), kAlignRight, "Y/G",
                     kCaption);
    t.pictureCaption("mImagePbB" + side + "Label", QRect(394, 111, 49, 20), kAlignRight, "Pb/B",
                     kCaption);
    t.pictureCaption("mImagePrR" + side + "Label", QRect(394, 158, 49, 20), kAlignRight, "Pr/R",
                     kCaption);
    const auto line = [&t, &f](const QString& group, int n, const QRect& geometry) {
        t.add(QString("mImageVideo%1Group%2").arg(f.side, group) + QString("_Line%1").arg(n),
              "QFrame", Page(f), geometry, QString(), "")
            .enabled = n != 2; // the spines are drawn disabled
    };
    if (f.analog) {
        t.pictureCaption("mImageSDIInLabel", QRect(252, 64, 71, 20), kAlignLeft, "SDI In",
                         kCaption);
        t.pictureValue("mImagePrROutputStatusLabel", QRect(536, 160, 145, 16), kAlignLeft, "R");
        t.pictureValue("mImageYGOutputStatusLabel", QRect(536, 66, 145, 16), kAlignLeft, "G");
        t.pictureValue("mImagePbBOutputStatusLabel", QRect(536, 113, 145, 16), kAlignLeft, "B");
        t.pictureValue("mImageSdiInFormatLabel", QRect(21, 58, 145, 20), kAlignRight, kFormat);
        // The analog form shows its lock state with a lamp, where the digital form has the text
        // label mImageLockedStatusLabel.
        t.pictureIcon("mImageLedIconLabel", QRect(206, 96, 10, 13), ":/media/images/ledoff.png");
        t.pictureValue("mImageSdiInColorSpaceLabel", QRect(37, 74, 129, 20), kAlignRight, "YCbCr");
        line("2", 4, QRect(571, 137, 10, 16));
        line("3", 3, QRect(562, 177, 10, 16));
        line("3", 1, QRect(562, 52, 10, 16));
        // The spine runs from y 60 to 185. The strokes at y 52 and 177 are 16 high, so their
        // middles, 60 and 185, meet its two ends.
        line("3", 2, QRect(567, 60, 8, 126));
        line("3", 4, QRect(571, 114, 10, 16));
        // Here the bracket of group 2 runs from y 108 to 185, beside the B and R status labels. On
        // the digital form it runs from 60 to 137, beside G and B.
        line("2", 2, QRect(567, 108, 8, 78));
        line("2", 3, QRect(562, 177, 10, 16));
        line("2", 1, QRect(562, 100, 10, 16));
        // The alignment is given as 0, which means no alignment flag, unlike the other value
        // labels of this group.
        t.pictureValue("mImageVidOutFormatLabel", QRect(588, 104, 121, 20), 0, kFormat);
        t.pictureValue("mImageVidOutColorSpaceLabel", QRect(588, 120, 121, 20), 0, "YCbCr");
    } else {
        t.pictureCaption("mImageSDIOutLabel", QRect(252, 64, 71, 20), kAlignLeft, "SDI Out",
                         kCaption);
        t.pictureValue("mImageYGInputStatusLabel", QRect(536, 64, 161, 20), kAlignLeft, "G");
        t.pictureValue("mImagePbBInputStatusLabel", QRect(536, 111, 161, 20), kAlignLeft, "B");
        t.pictureValue("mImagePrRInputStatusLabel", QRect(536, 158, 161, 20), kAlignLeft, "R");
        t.pictureValue("mImageSdiOutFormatLabel", QRect(21, 58, 145, 20), kAlignRight, kFormat);
        t.pictureValue("mImageLockedStatusLabel", QRect(532, 208, 71, 11), kAlignRight, "Unlocked");
        t.pictureValue("mImageSdiOutColorSpaceLabel", QRect(37, 74, 129, 20), kAlignRight, "YCbCr");
        t.pictureValue("mImageVidInFormatLabel", QRect(588, 104, 121, 20), 0, kFormat);
        t.pictureValue("mImageVidInColorSpaceLabel", QRect(588, 120, 121, 20), 0, "YCbCr");
        line("3", 3, QRect(562, 177, 10, 16));
        line("3", 1, QRect(562, 52, 10, 16));
        line("3", 2, QRect(567, 60, 8, 126));
        line("3", 4, QRect(571, 114, 10, 16));
        // The spine is as long as on the analog form but 48 pixels higher, and the strokes of this
        // group follow it.
        line("2", 2, QRect(567, 60, 8, 78));
        line("2", 3, QRect(562, 129, 10, 16));
        line("2", 1, QRect(562, 52, 10, 16));
        line("2", 4, QRect(571, 92, 10, 16));
    }
    return t.rows;
}

template <class Ui>
PanelFormFacts Facts(const Q6Form& f, int namedWidgets) {
    // Ui chooses the set-up function and f supplies the rest, so the two must belong to the same
    // converter.
    PanelFormFacts facts;
    facts.formName = f.stem + "Ui";
    facts.pageName = Page(f);
    facts.setUp = setUpForm<Ui>;
    facts.tabPages =
        QStringList{Tab(f, "Video"), Tab(f, "Update"), Tab(f, "Info"), Tab(f, "Debug")};
    facts.tabTitles = QStringList{f.settingsTitle, "Update", "Info", "Debug"};
    // The Q6ANALOG form opens on its Debug tab; the panel's set-up moves on from it.
    facts.initialTab = f.analog ? 3 : 0;
    facts.namedWidgets = namedWidgets;
    facts.widgets = expectedWidgets(f);
    const QString side = f.side;
    // The points are taken from the rectangles in expectedWidgets. The USB point, for example,
    // lies 10 pixels below the top of its caption in both forms: 116 + 10 and 112 + 10.
    facts.overlays = {
        {"connector caption", QPoint(430, 74), "mImageYG" + side + "Label"},
        {"SDI caption", QPoint(260, 74), f.analog ? "mImageSDIInLabel" : "mImageSDIOutLabel"},
        {"USB caption", QPoint(235, f.analog ? 126 : 122), "mImageUSBLabel"},
        {"picture between the overlays", QPoint(300, 200), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 260), "mImageSerialNumberLabel"},
    };
    // The point lies in the lamp's rectangle, x 206 to 215 and y 96 to 108. The digital form has
    // no such label, so the row must not be added there.
    if (f.analog)
        facts.overlays.append({"lamp", QPoint(210, 102), "mImageLedIconLabel"});
    return facts;
}

} // namespace

class TestQ6DigitalForm : public PanelFormTest {
    Q_OBJECT
protected:
    // The analog form has three named widgets more, 68 against 65: the update button, its
    // "Details" caption and the text view on the Debug tab. The lamp adds nothing to the
    // difference, as this form has the lock text instead.
    PanelFormFacts facts() const override { return Facts<Ui_Q6DigitalUi>(kDigital, 65); }

private slots:
    void pictures() {
        FormPageOf<Ui_Q6DigitalUi> form(Page(kDigital));
        verifyMainPicture(form, QSize(440, 293));
        QCOMPARE(form.ui.mUpdateProgressProgressBar->minimum(), 0);
        // The upper end is 320 rather than the QProgressBar default of 100, so code that sets the
        // progress has to count on that scale.
        QCOMPARE(form.ui.mUpdateProgressProgressBar->maximum(), 320);
        // No lamp on this form.
        QVERIFY(form.page.findChild<QLabel*>("mImageLedIconLabel") == nullptr);
    }
};

class TestQ6AnalogForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override { return Facts<Ui_Q6AnalogUi>(kAnalog, 68); }

private slots:
    void pictures() {
        FormPageOf<Ui_Q6AnalogUi> form(Page(kAnalog));
        verifyMainPicture(form, QSize(440, 293));
        QCOMPARE(form.ui.mUpdateProgressProgressBar->maximum(), 320);
        // The lamp pictures are checked from this class alone, since the digital form does not
        // show a lamp.
        verifyLampPictures();
    }

    // The details view is a box-framed editor that takes rich text, empty as built.
    void detailsView() {
        FormPageOf<Ui_Q6AnalogUi> form(Page(kAnalog));
        QTextEdit* view = form.ui.mDebug_TextEdit;
        // The first two checks cover typing and formatted input; the interaction flags below are
        // those of a QTextEdit that can be edited.
        QVERIFY(!view->isReadOnly());
        QVERIFY(view->acceptRichText());
        QCOMPARE(view->frameShape(), QFrame::Box);
        QCOMPARE(view->textInteractionFlags(), Qt::TextEditorInteraction);
        QVERIFY(view->toPlainText().isEmpty());
    }
};

// Runs both classes under one application object, which has to exist before a widget is made. The
// second run takes place even when the first fails, and the exit code is the sum of the failures.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestQ6DigitalForm digital;
    TestQ6AnalogForm analog;
    int failed = QTest::qExec(&digital, argc, argv);
    failed += QTest::qExec(&analog, argc, argv);
    return failed;
}

#include "test_q6_forms.moc"
