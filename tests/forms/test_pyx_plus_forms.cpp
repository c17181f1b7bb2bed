// Tests of the PYX-PLUS, PYX-FIBR and JV-R-SDI panel forms: every widget against its table,
// tabs, pictures and overlay stacking, the radio pair, the translation context. The PYX-FIBR
// and JV-R-SDI tables are the PYX-PLUS table with their differences.
#include "panel_form_test.h"
#include "ui_JvRSdiUi.h"
#include "ui_PyxFiberUi.h"
#include "ui_PyxPlusUi.h"

#include <QApplication>
#include <QRadioButton>
#include <QtTest>

namespace {

// Checks three related panel forms from one set of tables steered by Kind. Facts gathers the
// names, the tabs, the rows of expectedWidgets and the points of expectedOverlays into a
// PanelFormFacts, which the test classes return from facts() to their base. The Ui class is a
// separate template argument, so it has to be chosen to match the Kind. The slots check on fresh
// forms what the tables leave out: the radio pair, the picture sizes and the translated texts.
// main runs the three classes one after the other under a single application object.
enum class Kind { kPlus, kFiber, kJv };

// Some rows use this as it stands and others append a semicolon. Both mean the same style but are
// different strings, so the rows keep the spelling they expect.
const QString kCaption = "font: bold; color: white";

// A form's stem: its page container "m<stem>Widget", its tab pages "m<stem>...Tab".
QString StemOf(Kind kind) {
    // Whatever is neither kPlus nor kFiber falls through to "JvRSdi", so a further Kind needs its
    // own case here or it would silently take the JV-R-SDI names.
    return kind == Kind::kPlus ? "PyxPlus" : kind == Kind::kFiber ? "PyxFiber" : "JvRSdi";
}
QString Page(Kind kind) {
    return "m" + StemOf(kind) + "Widget";
}
// Builds the object name of a tab page: Tab(Kind::kFiber, "Video") gives "mPyxFiberVideoTab". The
// audio page is the exception, as it has the same name on the three forms.
QString Tab(Kind kind, const QString& tab) {
    return tab == "Audio" ? "mZunAudioTab" : "m" + StemOf(kind) + tab + "Tab";
}
// The order is that of the tabs on screen and has to match the titles in Facts, where the "Video"
// page is titled "Input". textsUseFormContext also relies on Audio being at index 2.
QStringList TabPages(Kind kind) {
    QStringList pages;
    for (const char* tab : {"Video", "Output", "Audio", "Update", "Info", "Debug"})
        pages << Tab(kind, tab);
    return pages;
}

// Builds the expected rows in sequence: tabs, settings, audio, update and info, debug, then the
// picture group. Small differences between the forms are conditional values inside a row, while
// the audio page and the picture group have a separate branch for the JV-R-SDI.
QList<WidgetSpec> expectedWidgets(Kind kind) {
    const bool jv = kind == Kind::kJv;
    const bool fiber = kind == Kind::kFiber;
    WidgetTable t(Page(kind));
    t.panelTabs();
    const QString input = Tab(kind, "Video");
    t.label("mSmpteRangeLabel", input, QRect(6, 24, 111, 16), "RGB Range:", kAlignRight);
    t.combo("mSmpteRangeComboBox", input, QRect(122, 22, 130, 20), {"Auto", "SMPTE", "Full"});
    const QString output = Tab(kind, "Output");
    t.label("m3GModeLabel", output, QRect(6, 24, 111, 16), "3G Mode:", kAlignRight);
    t.combo("m3GModeComboBox", output, QRect(122, 22, 130, 20), {"3G-Level A", "3G-Level B"});
    t.label("m3GModeStatusLabel", output, QRect(260, 24, 111, 16), "3G-Level A", kAlignLeft);
    t.label("mPtoPsFLabel", output, QRect(6, 64, 111, 26), "Enable PtoPsF:", kAlignRight);
    t.combo("mPtoPsFComboBox", output, QRect(122, 67, 130, 20), {"Off", "On"});

    const QString audio = Tab(kind, "Audio");
    // The two radio buttons of a pair differ in name, height on the page, text and state; the rest
    // is fixed here. add returns the new row itself, so the checked state can be set on it
    // afterwards.
    auto radio = [&t, &audio](const QString& name, int y, const QString& text, bool checked) {
        t.add(name, "QRadioButton", audio, QRect(176, y, 140, 20), text, "").checked = checked;
    };
    const QStringList channels = {"Channels 1-8", "Channels 9-16"};
    // The JV-R-SDI has no analog output map, so its channel selection stands at the top, at y 20,
    // where the other two forms have the map. There it comes one line lower, at y 50.
    if (jv) {
        t.label("mAudioInputSelectLabel", audio, QRect(0, 20, 160, 26),
                "Input Select:", kAlignRight);
        t.combo("mAudioInputSelectComboBox", audio, QRect(170, 23, 140, 20), {"HDBaseT", "None"});
        t.label("mAudioHDBaseTConvLabel", audio, QRect(0, 50, 160, 26), "Conversion:", kAlignRight);
        // Exactly one radio button of the pair starts checked. verifyRadioPair depends on it being
        // the first.
        radio("mAudioHDBaseTConvRadio1", 53, "Convert Rate", true);
        radio("mAudioHDBaseTConvRadio2", 77, "Pass Through", false);
        t.label("mAudioChannelSelectionLabel", audio, QRect(338, 20, 111, 26),
                "Channel Select:", kAlignRight);
        t.combo("mAudioChannelSelectionComboBox", audio, QRect(454, 23, 140, 20), channels);
    } else {
        t.label("mAudioInputSelectLabel", audio, QRect(45, 20, 120, 26),
                "Input Select:", kAlignRight);
        // The rows are not sorted by position: this box at x 454 comes before the input box at x
        // 170.
        t.combo("mAudioAnalogOutMapComboBox", audio, QRect(454, 23, 140, 20),
                {"Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"});
        t.combo("mAudioInputSelectComboBox", audio, QRect(170, 23, 140, 20),
                {"HDMI", "Analog", "Analog + HDMI", "None"});
        t.label("mAudioAnalogOutMapLabel", audio, QRect(338, 20, 111, 26),
                "Analog Out Map:", kAlignRight);
        t.label("mAudioHDMIConvLabel", audio, QRect(45, 50, 120, 26),
                "HDMI Conversion:", kAlignRight);
        radio("mAudioHDMIConvRadio1", 53, "Convert Rate", true);
        radio("mAudioHDMIConvRadio2", 77, "Pass Through", false);
        t.label("mAudioChannelSelectionLabel", audio, QRect(338, 50, 111, 26),
                "Channel Select:", kAlignRight);
        t.combo("mAudioChannelSelectionComboBox", audio, QRect(454, 53, 140, 20), channels);
    }

    // The Info buttons: Set, then Recall from the serial number up.
    const QString name = jv ? "My JV-R-SDI" : fiber ? "My PYX-FIBER" : "My Q6Dig";
    // reordered is given the set and recall buttons in the order wanted here. The serial number
    // "00000001*" appears again in the caption passed to pictureBase, so the two texts change
    // together.
    t.rows << reordered(updateInfoRows("0.0", "0.0", name, "Q6DIGITL", "12345-01*", "00000001*",
                                       Tab(kind, "Update"), Tab(kind, "Info")),
                        {"mInfoSetNamePushButton", "mInfoSetTypePushButton",
                         "mInfoSetAssemblyPushButton", "mInfoSetSnPushButton",
                         "mInfoRecallSnPushButton", "mInfoRecallTypePushButton",
                         "mInfoRecallAssemblyPushButton", "mInfoRecallNamePushButton"});

    const QString debug = Tab(kind, "Debug");
    // Goes into the object names, giving mHdBaseTVicData or mHdmiVicData. The visible caption
    // spells it "HDBaseT", so the name and the text cannot share one string.
    const QString vic = jv ? "HdBaseT" : "Hdmi";
    t.label("mFpgaVersionLabel", debug, QRect(4, 20, 111, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", debug, QRect(120, 20, 37, 16), "0.0", kAlignLeft);
    t.label("m" + vic + "VicLabel", debug, QRect(4, 50, 111, 16),
            jv ? "HDBaseT VIC:" : "HDMI VIC:", kAlignRight);
    t.label("m" + vic + "VicData", debug, QRect(120, 50, 37, 16), "0", kAlignLeft);

    // The picture group, in creation order.
    const QString picture = jv      ? ":/media/images/JV-R-SDI.png"
                            : fiber ? ":/media/images/Pyxfiber.png"
                                    : ":/media/images/Pyxplus.png";
    t.pictureBase("Version: 1.1  Sn: 00000001*", picture, 244);
    // This branch lists the whole JV-R-SDI picture group and returns, so rows added after it reach
    // just the other two forms.
    if (jv) {
        t.pictureCaption("mImageUSBLabel", QRect(230, 150, 71, 20), kAlignLeft, "USB",
                         kCaption + ";");
        // pictureValue returns the row it adds. Its style sheet is cleared here because this label
        // is expected to have none.
        t.pictureValue("mImageUnknownUSBStatusLabel", QRect(136, 150, 71, 20), kAlignRight,
                       "Connected")
            .styleSheet = "";
        t.pictureCaption("mImageYGInLabel", QRect(240, 59, 70, 20), kAlignRight, "HDBaseT",
                         kCaption);
        t.pictureCaption("mImageIRInLabel", QRect(390, 145, 49, 20), kAlignRight, "IR In",
                         kCaption);
        t.pictureCaption("mImageIROutLabel", QRect(390, 188, 49, 20), kAlignRight, "IR Out",
                         kCaption);
        t.pictureCaption("mImageSDIOutLabel", QRect(390, 58, 71, 20), kAlignLeft, "SDI Out",
                         kCaption);
        t.pictureValue("mImageSdiOutFormatLabel", QRect(530, 60, 140, 15), kAlignLeft,
                       "1080sf23.98");
        t.pictureValue("mImageSdiOutColorSpaceLabel", QRect(530, 70, 140, 20), kAlignLeft, "YCbCr");
        t.pictureValue("mImageHdBaseTInFormatLabel", QRect(60, 60, 140, 15), kAlignRight,
                       "1080sf23.98");
        t.pictureValue("mImageHdBaseTInColorSpaceLabel", QRect(60, 70, 140, 15), kAlignRight,
                       "YCbCr");
        t.pictureValue("mImageHdBaseTInProtocolLabel", QRect(60, 40, 140, 15), kAlignRight,
                       "Disconnected");
        t.pictureIcon("mImageLed1IconLabel", QRect(480, 86, 10, 13),
                      ":/media/images/ledoffright.png");
        t.pictureCaption("mImageLinkLabel", QRect(228, 80, 71, 20), kAlignLeft, "LINK",
                         kCaption + ";");
        // On this form mImageLockLabel_2 is the LOCK caption, whereas on the PYX-FIBR the same
        // name belongs to the POWER caption.
        t.pictureCaption("mImageLockLabel_2", QRect(420, 80, 50, 20), kAlignRight, "LOCK",
                         kCaption + ";");
        t.pictureCaption("mImageRS232Label", QRect(420, 105, 50, 20), kAlignRight, "RS232",
                         kCaption);
        return t.rows;
    }
    // The colour space labels are 5 pixels higher on the PYX-FIBR; both of them below take this
    // height.
    const int colourHeight = fiber ? 20 : 15;
    t.pictureCaption("mImageUSBLabel", QRect(228, 121, 71, 20), kAlignLeft, "USB", kCaption + ";");
    t.pictureValue("mImageUnknownUSBStatusLabel", QRect(136, 125, 71, 15), kAlignRight, "Connected")
        .styleSheet = "";
    // The longer text starts further left, but both versions end at the same x: 372 + 71 and 394 +
    // 49 are both 443. Being right-aligned, the captions keep their distance from the connector.
    t.pictureCaption("mImageYGInLabel", fiber ? QRect(372, 64, 71, 20) : QRect(394, 64, 49, 20),
                     kAlignRight, fiber ? "HDMI IN" : "HDMI", kCaption);
    t.pictureCaption("mImagePbBInLabel", QRect(394, 111, 49, 20), kAlignRight, "R", kCaption);
    t.pictureCaption("mImagePrRInLabel", QRect(394, 158, 49, 20), kAlignRight, "L", kCaption);
    // This caption is left-aligned, so the longer "OPTICAL OUT" grows to the right from the same x
    // of 252.
    t.pictureCaption("mImageSDIOutLabel", QRect(252, 64, fiber ? 111 : 71, 20), kAlignLeft,
                     fiber ? "OPTICAL OUT" : "SDI Out", kCaption);
    t.pictureValue("mImageSdiOutFormatLabel", QRect(20, 70, 145, 15), kAlignRight, "1080sf23.98");
    t.pictureValue("mImageSdiOutColorSpaceLabel", QRect(37, 80, 129, colourHeight), kAlignRight,
                   "YCbCr");
    // The object name speaks of an HDMI output, but the text on the picture is "AUDIO"; the
    // translation test of the PYX-PLUS expects it too.
    t.pictureCaption("mImageHdmiOutLabel", QRect(392, 134, 71, 20), kAlignRight, "AUDIO", kCaption);
    t.pictureValue("mImageHdmiInFormatLabel", QRect(490, 70, 110, 15), kAlignLeft, "1080sf23.98");
    t.pictureValue("mImageHdmiInColorSpaceLabel", QRect(490, 80, 121, colourHeight), kAlignLeft,
                   "YCbCr");
    t.pictureValue("mImageHdmiInProtocolLabel", QRect(490, 50, 140, 15), kAlignLeft,
                   "Disconnected");
    t.pictureIcon("mImageLed1IconLabel", QRect(206, 93, 10, 13), ":/media/images/ledoff.png");
    t.pictureCaption("mImageLockLabel", QRect(228, 90, 71, 20), kAlignLeft, "LOCK", kCaption + ";");
    // This is the one row the PYX-FIBR has beyond the PYX-PLUS, which is why its widget count is
    // 68 rather than 67.
    if (fiber)
        t.pictureCaption("mImageLockLabel_2", QRect(228, 153, 71, 20), kAlignLeft, "POWER",
                         kCaption + ";");
    return t.rows;
}

// Points of the picture group and the widget on top there.
QList<Overlay> expectedOverlays(Kind kind) {
    // The last two points are 10 pixels apart on the same x: at y 250 the picture still covers the
    // caption, and at y 260 the caption shows below it.
    QList<Overlay> overlays = {
        {"picture between the overlays", QPoint(300, 220), "mImageMainLabel"},
        {"picture over the caption", QPoint(300, 250), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 260), "mImageSerialNumberLabel"},
    };
    if (kind == Kind::kJv) {
        // The points lie inside the rectangles of expectedWidgets: (484, 92) falls in the lamp's x
        // 480 to 489 and y 86 to 98. Moving a label there may mean moving its point here.
        overlays +=
            {{"lamp", QPoint(484, 92), "mImageLed1IconLabel"},
             {"LOCK caption", QPoint(430, 90), "mImageLockLabel_2"},
             {"HDBaseT caption", QPoint(290, 69), "mImageYGInLabel"},
             {"SDI format right of the picture", QPoint(600, 66), "mImageSdiOutFormatLabel"}};
    } else {
        // These points hold for both forms. (260, 74) is inside the output caption whether it is
        // 71 or 111 pixels wide, since both start at x 252.
        overlays +=
            {{"lamp", QPoint(210, 99), "mImageLed1IconLabel"},
             {"LOCK caption", QPoint(240, 100), "mImageLockLabel"},
             {"output caption", QPoint(260, 74), "mImageSDIOutLabel"},
             {"input protocol right of the picture", QPoint(600, 57), "mImageHdmiInProtocolLabel"}};
        if (kind == Kind::kFiber)
            overlays += {{"POWER caption", QPoint(240, 163), "mImageLockLabel_2"}};
    }
    return overlays;
}

template <class Ui>
PanelFormFacts Facts(Kind kind, int namedWidgets) {
    // Ui serves just to choose the set-up function; the other facts come from kind. The compiler
    // does not notice a Ui class paired with the wrong Kind.
    PanelFormFacts f;
    f.formName = StemOf(kind) + "Ui";
    f.pageName = Page(kind);
    f.setUp = setUpForm<Ui>;
    f.tabPages = TabPages(kind);
    f.tabTitles = QStringList{"Input", "Output", "Audio", "Update", "Info", "Debug"};
    // The total is passed in rather than taken from the rows, so it is a second, independent
    // number to update when a widget is added or removed.
    f.namedWidgets = namedWidgets;
    f.widgets = expectedWidgets(kind);
    f.overlays = expectedOverlays(kind);
    return f;
}

// The radio pair is exclusive: checking one unchecks the other, both ways.
template <class Ui>
void verifyRadioPair(QRadioButton* Ui::*first, QRadioButton* Ui::*second) {
    FormPageOf<Ui> form("page");
    // The radio buttons have different names on the forms, so the caller passes pointers to
    // members, which are applied here to this form's ui object.
    QRadioButton* a = form.ui.*first;
    QRadioButton* b = form.ui.*second;
    // The second button goes first because the first one starts checked. Checking the first would
    // change nothing and so prove nothing about the pair.
    b->setChecked(true);
    QVERIFY(!a->isChecked());
    a->setChecked(true);
    QVERIFY(!b->isChecked());
}

// The pictures keep their sizes; the lamp pictures the display swaps in fit the lamp label.
template <class Ui>
void verifyPictures(const QString& lamp) {
    FormPageOf<Ui> form("page");
    verifyMainPicture(form, QSize(440, 293));
    // A label without a pixmap would give an empty size here, so this also proves that a lamp
    // picture is set.
    QCOMPARE(form.ui.mImageLed1IconLabel->pixmap(Qt::ReturnByValue).size(), QSize(10, 13));
    // A QLabel shows either a text or a pixmap, and setting one removes the other.
    QVERIFY(form.ui.mImageLed1IconLabel->text().isEmpty());
    // A path that cannot be loaded gives a null pixmap of size 0 by 0, so a missing resource fails
    // here as well.
    QCOMPARE(QPixmap(lamp).size(), QSize(10, 13));
    verifyLampPictures();
}

} // namespace

class TestPyxPlusForm : public PanelFormTest {
    Q_OBJECT
protected:
    // The JV-R-SDI total of 66 is one below this 67: it has two audio widgets fewer, 7 against 9,
    // and one more in the picture group, 15 against 14.
    PanelFormFacts facts() const override { return Facts<Ui_PyxPlusUi>(Kind::kPlus, 67); }

private slots:
    void radioPair() {
        verifyRadioPair(&Ui_PyxPlusUi::mAudioHDMIConvRadio1, &Ui_PyxPlusUi::mAudioHDMIConvRadio2);
    }
    void pictures() { verifyPictures<Ui_PyxPlusUi>(":/media/images/ledamber.png"); }
    void textsUseFormContext() {
        FormPageOf<Ui_PyxPlusUi> form("page");
        // After this call the texts carry the name of their translation context in brackets, so a
        // text looked up under another form's name would show the wrong prefix.
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.ui.mGroupBox->tabText(2), QString("[PyxPlusUi]Audio"));
        QCOMPARE(comboItems(form.ui.mAudioInputSelectComboBox).last(), QString("[PyxPlusUi]None"));
        QCOMPARE(form.ui.mImageHdmiOutLabel->text(), QString("[PyxPlusUi]AUDIO"));
        // The picture label has to stay without text through the translation, because a text would
        // replace its picture.
        QVERIFY(form.ui.mImageMainLabel->text().isEmpty());
    }
};

class TestPyxFiberForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override { return Facts<Ui_PyxFiberUi>(Kind::kFiber, 68); }

private slots:
    void radioPair() {
        verifyRadioPair(&Ui_PyxFiberUi::mAudioHDMIConvRadio1, &Ui_PyxFiberUi::mAudioHDMIConvRadio2);
    }
    void pictures() { verifyPictures<Ui_PyxFiberUi>(":/media/images/ledgreen.png"); }
    // No page carries the PYX-PLUS name; the shared audio page does.
    void pageNamesOwn() {
        FormPageOf<Ui_PyxFiberUi> form("page");
        // findChild searches the whole tree below the page, so a leftover name is found at
        // whatever depth it sits.
        QVERIFY(!form.page.findChild<QWidget*>("mPyxPlusVideoTab"));
        QVERIFY(!form.page.findChild<QWidget*>("mPyxPlusDebugTab"));
        QVERIFY(form.page.findChild<QWidget*>("mZunAudioTab"));
    }
    void textsUseFormContext() {
        FormPageOf<Ui_PyxFiberUi> form("page");
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.ui.mImageLockLabel_2->text(), QString("[PyxFiberUi]POWER"));
        QCOMPARE(form.ui.mImageSDIOutLabel->text(), QString("[PyxFiberUi]OPTICAL OUT"));
    }
};

class TestJvRSdiForm : public PanelFormTest {
    Q_OBJECT
protected:
    PanelFormFacts facts() const override { return Facts<Ui_JvRSdiUi>(Kind::kJv, 66); }

private slots:
    void radioPair() {
        verifyRadioPair(&Ui_JvRSdiUi::mAudioHDBaseTConvRadio1,
                        &Ui_JvRSdiUi::mAudioHDBaseTConvRadio2);
    }
    void pictures() { verifyPictures<Ui_JvRSdiUi>(":/media/images/ledgreenright.png"); }
    // Nothing on the form is named for HDMI or analog audio.
    void noHdmiOrAnalogWidgets() {
        FormPageOf<Ui_JvRSdiUi> form("page");
        // The four names are in the table of the other two forms. The name is also the failure
        // message, which tells which turn of the loop failed.
        for (const char* name : {"mAudioAnalogOutMapComboBox", "mAudioHDMIConvRadio1",
                                 "mHdmiVicData", "mImageHdmiInFormatLabel"})
            QVERIFY2(!form.page.findChild<QWidget*>(name), name);
    }
    void textsUseFormContext() {
        FormPageOf<Ui_JvRSdiUi> form("page");
        QVERIFY(retranslateMarked(form.ui, &form.page));
        QCOMPARE(form.ui.mImageRS232Label->text(), QString("[JvRSdiUi]RS232"));
        // The whole list is compared, so an additional input would fail as well as a wrong text.
        QCOMPARE(comboItems(form.ui.mAudioInputSelectComboBox),
                 QStringList({"[JvRSdiUi]HDBaseT", "[JvRSdiUi]None"}));
    }
};

// QTEST_MAIN handles a single class, so main is written out here. The application object comes
// first because widgets need it. The three runs are independent, and the sum of their failures is
// the exit code, so zero means that they passed.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestPyxPlusForm plus;
    TestPyxFiberForm fiber;
    TestJvRSdiForm jv;
    int failed = QTest::qExec(&plus, argc, argv);
    failed += QTest::qExec(&fiber, argc, argv);
    failed += QTest::qExec(&jv, argc, argv);
    return failed;
}

#include "test_pyx_plus_forms.moc"
