// Tests of the TYV-SDI panel form: the page and its tabs, the settings of its controls (ranges,
// steps, start values, suffixes, ticks, the lists it keeps, fields), the views' hint, the shared
// rectangle of the fixed menus, and the picture with the overlays above it.
#include "dalvor_forms.h"
#include "form_check.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "region_form_rows.h"
#include "ui_TyvSdiUi.h"

#include <QtTest>

namespace {

// The settings the form gives its controls.
QList<WidgetSpec> SettingRows() {
    const QStringList selection = {"Fixed Aspect - Output", "Free Form", "Fixed Size", "Auto"};
    WidgetTable t;
    // Input
    addRegionSpinners(t, "In");
    addItems(t, "mInConstraintsComboBox", selection);
    addItems(t, "mInFixedAspectsComboBox", kRegionSelectionPlaceholders);
    addItems(t, "mInFixedSizesComboBox", selection);
    addOnBox(t, "mSaveRoiCheckBox", 0);
    // Output
    addRegionSpinners(t, "Out");
    QStringList formats;
    for (const QString& format : kRegionFormatPlaceholders)
        formats << (format.startsWith("1080") ? "1920x" + format : format);
    addOutputLists(t, formats);
    addItems(t, "mRotationComboBox", {"Off", "90\u00b0", "180 Degrees", "270 Degrees"});
    addOutputFilterBoxes(t);
    // Output 2
    addItems(t, "mMuteBlackComboBox", {"Black", "Mute"});
    addMuteDelay(t);
    // HDMI: lists that take the wheel and show at most 7 items
    const struct {
        const char* name;
        QStringList items;
    } hdmi[] = {{"mOutHdmiHdmiDviComboBox", {"Auto", "HDMI", "DVI"}},
                {"mOutHdmiColRngComboBox", {"Auto", "SMPTE", "Full"}},
                {"mOutHdmiBitDepComboBox", {"Auto", "8-bit", "10-bit"}},
                {"mOutHdmiFormatComboBox", {"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"}}};
    for (const auto& list : hdmi) {
        WidgetSpec& s = t.stated(list.name, "QYRComboBox");
        s.items = list.items;
        s.properties = {{"maxVisibleItems", 7}, {"focusPolicy", int(Qt::WheelFocus)}};
    }
    // Matrix
    addMatrixFields(t);
    // Genlock
    addItems(t, "mOutGenlockComboBox", {"Free Run", "SDI", "Ref In", "Auto"});
    addDelaySliders(t, 16, 100, 16, 100);
    addDelaySpinners(t, 1, 1, 720);
    // Audio
    addItems(t, "mAudioAnalogOutMapComboBox", {"Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"});
    addItems(t, "mAudioHdmiOutMapComboBox", {"Ch 1-8", "Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"});
    for (const char* mute : {"mMuteAnalogCheckBox", "mMuteHdmiCheckBox", "mMuteEmbeddedCheckBox"})
        addOnBox(t, mute, 0);
    // Update, Info, Debug
    addVersionAndInfoFields(t).text = "TYV-SDI";
    t.row("mInfoTypeLineEdit").text = "TYV-SDI";
    addDebugText(t, "mTyvSdiDebugTextEdit");
    return t.rows;
}

} // namespace

class TestTyvSdiForm : public FormTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "TyvSdiUi";
        f.pageName = "mTyvSdiWidget";
        f.setUp = setUpForm<Ui_TyvSdiUi>;
        f.tabPages = QStringList{
            "mTyvSdiInputTab",         "mTyvSdiOutputTab",  "tab_2",           "tab",
            "mTyvSdiMonitorMatrixTab", "mTyvSdiGenlockTab", "mTyvSdiAudioTab", "mTyvSdiUpdateTab",
            "mTyvSdiInfoTab",          "mTyvSdiDebugTab"};
        f.tabTitles = QStringList{"Input",   "Output", "Output 2", "HDMI", "Matrix",
                                  "Genlock", "Audio",  "Update",   "Info", "Debug"};
        return f;
    }

private slots:
    void settings_data() { addWidgetRows(SettingRows()); }

    void settings() {
        QFETCH(WidgetSpec, expected);
        verifyFormSettings<Ui_TyvSdiUi>(expected);
    }

    // The views' hint names Alt, the fine-adjust key here; the two fixed menus and their
    // captions share one place.
    void hintAndFixedMenus() {
        QWidget page;
        Ui_TyvSdiUi ui;
        SetUpForm(ui, &page);
        QCOMPARE(ui.mInScreeProxyInfo->text(), QString("(Alt-Key) for increased precision"));
        QCOMPARE(ui.mOutScreeProxyInfo->text(), ui.mInScreeProxyInfo->text());
        QCOMPARE(ui.mInFixedAspectsComboBox->geometry(), ui.mInFixedSizesComboBox->geometry());
        QCOMPARE(ui.mInFixedAspectsLabel->geometry(), ui.mInFixedSizesLabel->geometry());
    }

    // The picture, 440 x 293; the overlays and the views' placeholders above it, the picture
    // above the caption line.
    void picture() {
        QWidget page;
        Ui_TyvSdiUi ui;
        SetUpForm(ui, &page);
        const QImage image = ui.mImageMainLabel->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(image.size(), QSize(440, 293));
        const QWidgetList siblings =
            page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const int picture = siblings.indexOf(ui.mImageMainLabel);
        QVERIFY(siblings.indexOf(ui.mImageSerialNumberLabel) < picture);
        for (QWidget* w : {static_cast<QWidget*>(ui.mImageLogoUsb),
                           static_cast<QWidget*>(ui.mImageSdiIn1aLabel_3),
                           static_cast<QWidget*>(ui.mImageInScreeProxy),
                           static_cast<QWidget*>(ui.mImageOutScreeProxy),
                           static_cast<QWidget*>(ui.mAudioHdmiStatus)})
            QVERIFY(siblings.indexOf(w) > picture);
        QCOMPARE(ui.mImageSdiIn1aLabel->styleSheet(), QString("font: bold; color: white;"));
    }
};

QTEST_MAIN(TestTyvSdiForm)

#include "test_tyv_sdi_form.moc"
