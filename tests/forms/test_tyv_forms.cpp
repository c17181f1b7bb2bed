// Tests of the TYV-DP, TYV-DVI and TYV-HDMI panel forms: their tabs, and the settings each form
// gives its controls (ranges, steps, start values, suffixes, ticks, lists, field limits). The
// TYV-DVI and TYV-HDMI settings are the TYV-DP ones with their differences.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "region_form_rows.h"
#include "ui_TyvDpUi.h"
#include "ui_TyvDviUi.h"
#include "ui_TyvHdmiUi.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest>

namespace {

enum class Kind { kDp, kDvi, kHdmi };

QString StemOf(Kind kind) {
    return kind == Kind::kDp ? "TyvDp" : kind == Kind::kDvi ? "TyvDvi" : "TyvHdmi";
}

// The form of the kind set up into a page named pageName (none: the form names it).
std::unique_ptr<FormPage> SetUp(Kind kind, const QString& page) {
    switch (kind) {
    case Kind::kDp:
        return setUpForm<Ui_TyvDpUi>(page);
    case Kind::kDvi:
        return setUpForm<Ui_TyvDviUi>(page);
    case Kind::kHdmi:
        break;
    }
    return setUpForm<Ui_TyvHdmiUi>(page);
}

QList<WidgetSpec> settingRows(Kind kind) {
    const bool dp = kind == Kind::kDp;
    const QString stem = StemOf(kind);
    WidgetTable t;
    // Input
    addRegionSpinners(t, "In");
    for (const char* list :
         {"mInConstraintsComboBox", "mInFixedSizesComboBox", "mInFixedAspectsComboBox"})
        addItems(t, list, kRegionSelectionPlaceholders);
    addItems(t, "mSmpteRangeComboBox", {"Full", "SMPTE"});
    addOnBox(t, "mSaveRoiCheckBox", 0);
    // EDID
    addItems(t, "mEDIDAudioChComboBox", {"2 Channels", "8 Channels"});
    addItems(t, "mEDIDFormatComboBox",
             {"Auto", "1280x720p50", "1280x720p60", "1920x1080i25", "1920x1080i30", "1920x1080p50",
              "1920x1080p60"});
    addItems(t, "mEDIDColorSpaceComboBox", {"Yes", "No"});
    // Output
    addRegionSpinners(t, "Out");
    addOutputLists(t, kRegionFormatPlaceholders);
    if (kind == Kind::kHdmi)
        addItems(t, "mRotationComboBox", {"Off", "90\\260", "180 Degrees", "270 Degrees"});
    addOutputFilterBoxes(t);
    // Output 2
    addMuteDelay(t);
    addItems(t, "mMuteBlackComboBox", {"Black", "Mute"});
    // Monitor Matrix
    addMatrixFields(t);
    // Genlock: the TYV-DP horizontal delay moves in tens of pixels, the others in ones; the
    // TYV-DP delays start at 0, the others at 720.
    if (dp) {
        addDelaySpinners(t, 10, 1, 0);
        addDelaySliders(t, 10, 10, 1, 100);
        addItems(t, "mOutGenlockComboBox", {"Free Run", "Ref In"});
        addItems(t, "mEdidSelectComboBox", {"TYV-DP", "TYV-DP/Monitor"});
    } else {
        addDelaySpinners(t, 1, 1, 720);
        addDelaySliders(t, 16, 100, 16, 100);
        addItems(t, "mOutGenlockComboBox", {"Free Run", "HDMI", "Ref In", "Auto"});
    }
    // Audio
    addItems(t, "mAudioAnalogOutMapComboBox", {"Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"});
    if (dp) {
        addItems(t, "mAudioInputSelectComboBox", {"None", "DP", "Analog", "Analog + DP"});
        addItems(t, "mAudioDpInputSelectComboBox", {"None", "DP"});
    } else {
        addItems(t, "mAudioInputSelectComboBox", {"HDMI", "Analog", "Analog + HDMI", "None"});
    }
    addConversionRadios(t);
    // Update, Info, Debug
    // The name field holds its sample with the cursor after it.
    WidgetSpec& name = addVersionAndInfoFields(t);
    if (kind == Kind::kDp) {
        name.text = "My ZUN-3";
        name.properties = {{"cursorPosition", 8}};
        t.row("mInfoTypeLineEdit").text = "ZUN*";
    } else if (kind == Kind::kDvi) {
        name.text = "TYV-DVI";
        name.properties = {{"cursorPosition", 7}};
        t.row("mInfoTypeLineEdit").text = "TYV-DVI*";
    } else {
        name.text = "TYV-HDMI";
        t.row("mInfoTypeLineEdit").text = "TYV-HDMI";
    }
    addDebugText(t, "m" + stem + "DebugTextEdit");
    if (dp)
        addPacketSize(t);
    return t.rows;
}

} // namespace

class TestTyvForm : public FormTest {
    Q_OBJECT
public:
    explicit TestTyvForm(Kind kind)
        : m_kind(kind) {}

protected:
    FormFacts formFacts() const override {
        const QString stem = StemOf(m_kind);
        FormFacts f;
        f.formName = stem + "Ui";
        f.pageName = "m" + stem + "Widget";
        f.setUp = [this](const QString& pageName) { return SetUp(m_kind, pageName); };
        f.tabPages =
            QStringList{"m" + stem + "InputTab",         m_kind == Kind::kDvi ? "EDID" : "tab_2",
                        "m" + stem + "OutputTab",        "tab",
                        "m" + stem + "MonitorMatrixTab", "m" + stem + "GenlockTab",
                        "m" + stem + "AudioTab",         "m" + stem + "UpdateTab",
                        "m" + stem + "InfoTab",          "m" + stem + "DebugTab"};
        f.tabTitles = QStringList{"Input",   "EDID",  "Output", "Output 2", "Monitor Matrix",
                                  "Genlock", "Audio", "Update", "Info",     "Debug"};
        return f;
    }

    // The form set up into its page.
    std::unique_ptr<FormPage> Form() const {
        const FormFacts f = formFacts();
        return f.setUp(f.pageName);
    }

private slots:
    void settings_data() { addWidgetRows(settingRows(m_kind)); }

    void settings() {
        QFETCH(WidgetSpec, expected);
        const std::unique_ptr<FormPage> form = Form();
        verifyStatedSettings(&form->page, expected);
    }

    // Only the TYV-DP form has EDID flow-through, DisplayPort audio and packet-size controls.
    void displayPortControls() {
        const std::unique_ptr<FormPage> form = Form();
        for (const char* name : {"mEdidSelectComboBox", "mAudioDpInputSelectComboBox",
                                 "mTunePacketSize", "mTyvDpDebugFpgaUpdate"})
            QVERIFY2(bool(form->page.findChild<QWidget*>(name)) == (m_kind == Kind::kDp), name);
    }

private:
    Kind m_kind;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestTyvForm dp(Kind::kDp);
    TestTyvForm dvi(Kind::kDvi);
    TestTyvForm hdmi(Kind::kHdmi);
    int failed = QTest::qExec(&dp, argc, argv);
    failed += QTest::qExec(&dvi, argc, argv);
    failed += QTest::qExec(&hdmi, argc, argv);
    return failed;
}

#include "test_tyv_forms.moc"
