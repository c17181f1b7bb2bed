// Tests of the VOG-PLUS and VOG-FIBR panel forms: every widget against its table, tabs, focus
// chain, the audio-offset controls, pictures and overlay stacking, translation context. The
// VOG-FIBR form is the VOG-PLUS form with the differences listed in Twin.
#include "panel_form_test.h"
#include "test_vog4k_line_form.h"
#include "ui_VogFiberUi.h"
#include "ui_VogPlusUi.h"

#include <QDoubleSpinBox>
#include <QTextEdit>
#include <QtTest>

const QString kCaption = "font: bold; color: white";
const QString kNumber = "font: 11pt \"Lucida Grande\";\ncolor: rgb(96, 96, 96);";

// What tells the twins' forms apart.
struct Twin {
    QString model;   // in the names of the form, the page, the tabs and the Debug widgets
    QString name;    // the Info name placeholder
    QString picture; // the device picture
    QString input;   // the input caption and its geometry
    QRect inputAt;
    QString output; // the HDMI output caption and its geometry
    QRect outputAt;
    int formatHeight; // of the input format text
    bool power;       // the "POWER" caption
    int widgets;
};
const Twin kPlus{"VogPlus",
                 "My Vog-Plus",
                 ":/media/images/Vogplus.png",
                 "SDI In",
                 QRect(252, 64, 71, 20),
                 "HDMI",
                 QRect(394, 64, 49, 20),
                 15,
                 false,
                 112};
const Twin kFiber{"VogFiber",
                  "My Vog-Fiber",
                  ":/media/images/Vogfiber.png",
                  "OPTICAL IN",
                  QRect(252, 64, 91, 20),
                  "HDMI OUT",
                  QRect(362, 64, 81, 20),
                  20,
                  true,
                  113};

QString Page(const Twin& t) {
    return "m" + t.model + "Widget";
}
QString Tab(const Twin& t, const QString& tab) {
    return "m" + t.model + tab + "Tab";
}

QList<WidgetSpec> expectedWidgets(const Twin& twin) {
    WidgetTable t(Page(twin));
    const QString in = Tab(twin, "Input");
    const QString out = Tab(twin, "Output");
    const QString audio = Tab(twin, "Audio");
    const QString debug = Tab(twin, "Debug");
    auto right = [&t](const QString& name, const QString& tab, QRect at, const QString& text) {
        t.label(name, tab, at, text, kAlignRight);
    };
    auto left = [&t](const QString& name, const QString& tab, QRect at, const QString& text) {
        t.label(name, tab, at, text, kAlignLeft);
    };
    const QStringList colours{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
    const QStringList depths{"Auto", "8 Bit", "10 Bit", "12 Bit"};

    t.panelTabs().pointSize = 13; // the tab font
    right("mInputBitDepthLabel", in, QRect(349, 30, 91, 26), "Bit Depth:");
    t.combo("mInput3gbModeComboBox", in, QRect(444, 93, 120, 20),
            {"Auto", "Dual Link", "1xHD DS 1", "1xHD DS 2"});
    right("mInputColorSpaceLabel", in, QRect(30, 30, 91, 26), "Color Space:");
    left("mInput3gbModeStatusLabel", in, QRect(567, 90, 90, 26), "Dual Link");
    left("mInputVideoFormatStatusLabel", in, QRect(567, 60, 90, 26), "Interlaced");
    right("mInputVideoFormatLabel", in, QRect(349, 60, 91, 26), "Video Format:");
    t.combo("mInputVideoFormatComboBox", in, QRect(444, 63, 120, 20),
            {"Auto", "Progressive", "Interlaced", "PsF"});
    t.combo("mInputBitDepthComboBox", in, QRect(444, 33, 120, 20), depths);
    t.combo("mInputColorSpaceComboBox", in, QRect(126, 33, 120, 20), colours);
    right("mInput3gbModeLabel", in, QRect(349, 90, 91, 26), "3G-B Mode:");
    t.combo("mInputRGBRangeComboBox", in, QRect(126, 63, 120, 20), {"SMPTE", "Full"});
    right("mInputRGBRangeLabel", in, QRect(20, 60, 101, 26), "RGB Range:");
    left("mInputColorSpaceStatusLabel", in, QRect(249, 30, 90, 26), "442 YCbCr");
    left("mInputBitDepthStatusLabel", in, QRect(567, 30, 90, 26), "10 Bit");
    left("mInputRGBRangeStatusLabel", in, QRect(249, 60, 90, 26), "SMPTE");

    right("mOutputColorRangeLabel", out, QRect(22, 90, 91, 26), "RGB Range:");
    t.combo("mOutputRGBRangeComboBox", out, QRect(117, 93, 120, 20), {"Auto", "SMPTE", "Full"});
    left("mOutputBitDepthStatusLabel", out, QRect(241, 60, 90, 26), "10 Bit");
    t.combo("mOutputBitDepthComboBox", out, QRect(117, 63, 120, 20), depths);
    left("mOutputColorSpaceStatusLabel", out, QRect(241, 30, 90, 26), "422 YCbCr");
    t.combo("mOutput2kCenterCutComboBox", out, QRect(443, 33, 120, 20), {"Auto", "Off", "On"});
    right("mOutput2kCenterCutLabel", out, QRect(328, 30, 111, 26), "2K Crop:");
    right("mOutputColorSpaceLabel", out, QRect(22, 30, 91, 26), "Color Space:");
    right("mOutputBitDepthLabel", out, QRect(22, 60, 91, 26), "Bit Depth:");
    left("mOutput2kCenterCutStatusLabel", out, QRect(567, 30, 60, 26), "Off");
    t.combo("mOutputColorSpaceComboBox", out, QRect(117, 33, 120, 20), colours);
    left("mOutputColorRangeStatusLabel", out, QRect(241, 90, 90, 26), "SMPTE");
    t.combo("mOutputProtocolComboBox", out, QRect(443, 93, 120, 20), {"Auto", "HDMI", "DVI"});
    left("mOutputProtocolStatusLabel", out, QRect(567, 90, 90, 26), "HDMI");
    right("mOutputProtocolLabel", out, QRect(348, 90, 91, 26), "HDMI/DVI:");
    right("mOutputColorDitherLabel", out, QRect(328, 60, 111, 26), "Color Dithering:");
    t.combo("mOutputColorDitherComboBox", out, QRect(443, 63, 120, 20), {"Off", "On"});
    left("mOutputColorDitherStatusLabel", out, QRect(567, 60, 60, 26), "On");

    right("mInputAudioSourceLabel", audio, QRect(80, 20, 160, 26), "Input Source:");
    t.combo("mInputAudioSourceComboBox", audio, QRect(245, 23, 140, 20),
            {"Channels 1-8", "Channels 9-16"});
    left("mInputAudioSourceStatusLabel", audio, QRect(389, 20, 120, 26), "SDI1 Ch9-16");
    // The audio offset: the slider in sixteenths of a frame, 0 to 7 frames, a page and a tick
    // a frame; the spin box in frames, a sixteenth a step, taking a typed value when editing
    // ends.
    t.add("mOutputAudioDelaySlider", "QSlider", audio, QRect(249, 128, 241, 22), QString(), "")
        .properties = sliderProperties(0, 112, 1, 16, 16);
    t.add("mOutputAudioDelaySpinBox", "QDoubleSpinBox", audio, QRect(497, 129, 81, 25), QString(),
          "")
        .properties = {{"keyboardTracking", false}, {"decimals", 4},        {"minimum", -1000.0},
                       {"maximum", 1000.0},         {"singleStep", 0.0625}, {"value", 0.0}};
    right("mOutputAudioDelayLabel", audio, QRect(80, 129, 160, 26), "Audio Offset In Frames:");
    left("mOutputAudioChannelsStatusLabel", audio, QRect(389, 50, 120, 26), "8 Channels");
    t.combo("mOutputAudioChannelsComboBox", audio, QRect(245, 53, 140, 20),
            {"Auto", "2 of 8 Channels", "8 Channels"});
    right("mIOutputAudioChannelsLabel", audio, QRect(80, 50, 160, 26), "Output Channel Count:");
    // The frame scale over the slider, created by suffix 2, 8, 1, 3 to 7.
    const int scaleX[] = {244, 277, 310, 343, 374, 408, 441, 474};
    for (int n : {2, 8, 1, 3, 4, 5, 6, 7}) {
        WidgetSpec& s = t.add(QString("mOutputAudioChannelsStatusLabel_%1").arg(n), "QLabel", audio,
                              QRect(scaleX[n - 1], 112, 21, 16), QString::number(n - 1), kNumber);
        s.alignment = kAlignCenter;
        s.pointSize = n == 8 ? 11 : 0;
    }
    right("mAnalogAudioSelectLabel", audio, QRect(80, 80, 160, 26), "Analog Audio Select:");
    t.combo("mAnalogAudioSelectComboBox", audio, QRect(245, 83, 140, 20),
            {"Ch 1-2 (9-10)", "Ch 3-4 (11-12)", "Ch 5-6 (13-14)", "Ch 7-8 (15-16)"});
    left("mAnalogAudioSelectStatusLabel", audio, QRect(389, 80, 120, 26), "Ch 1-2 (9-10)");

    // The Update and Info tabs of every form, on this form's pages and in its creation order.
    QList<WidgetSpec> shared =
        reordered(updateInfoRows("0.0", "0.0", twin.name, "Vog-4K*", "12345-01*", "00000001*"),
                  {"mInfoSetTypePushButton", "mInfoSetAssemblyPushButton", "mInfoSetSnPushButton",
                   "mInfoRecallSnPushButton", "mInfoRecallTypePushButton",
                   "mInfoRecallAssemblyPushButton", "mInfoRecallNamePushButton"});
    for (WidgetSpec& row : shared) {
        row.parentName = row.parentName == kUpdateTab ? Tab(twin, "Update") : Tab(twin, "Info");
    }
    t.rows << shared;

    t.label("m" + twin.model + "DebugUpdateLabel", debug, QRect(249, 20, 65, 16), "Details",
            kAlignCenter);
    t.add("m" + twin.model + "DebugTextEdit", "QTextEdit", debug, QRect(332, 4, 329, 153), "", "");
    t.add("m" + twin.model + "DebugUpdatePushButton", "QPushButton", debug, QRect(244, 36, 75, 23),
          "Update", "");
    right("mFpgaVersionLabel", debug, QRect(4, 20, 111, 16), "FPGA Version:");
    left("mFpgaVersionData", debug, QRect(120, 20, 37, 16), "0.0");
    WidgetSpec& l = t.label("mImagePrRInLabel_2", debug, QRect(560, 140, 49, 20), "L", kAlignRight);
    l.styleSheet = kCaption + ";";
    l.pointSize = 13;
    l.bold = true;

    t.pictureBase("Version: 1.3  Sn: 00000001*", twin.picture);
    t.pictureCaption("mImageUSBLabel", QRect(228, 117, 71, 20), kAlignLeft, "USB", kCaption + ";");
    t.pictureValue("m" + twin.model + "ImageUSBStatusLabel", QRect(136, 121, 71, 12), kAlignRight,
                   "Connected");
    t.pictureCaption("mImageHdmiOutLabel", twin.outputAt, kAlignRight, twin.output, kCaption);
    t.pictureCaption("mImageSDIInLabel", twin.inputAt, kAlignLeft, twin.input, kCaption);
    t.pictureCaption("mAudioOutRightLabel", QRect(394, 109, 49, 20), kAlignRight, "R", kCaption);
    t.pictureCaption("mAudioOutDisplayLabel", QRect(392, 132, 71, 20), kAlignRight, "AUDIO",
                     kCaption);
    t.pictureCaption("mAudioOutLeftLabel", QRect(394, 155, 49, 20), kAlignRight, "L", kCaption);
    t.pictureValue("mImageConnectLabel", QRect(485, 35, 141, 15), kAlignLeft, "Disconnected");
    // Wide enough for the longest format, "1920x1080i59.94".
    t.pictureValue("mImageHdmiOutFormatLabel", QRect(540, 49, 111, 15), kAlignLeft, "720p59.94");
    t.pictureValue("mImageHdmiProtocolLabel", QRect(485, 49, 81, 15), kAlignLeft, "HDMI");
    t.pictureValue("mImageHdmiOutColorSpaceLabel", QRect(540, 63, 81, 15), kAlignLeft, "444 RGB");
    t.pictureValue("mImageHdmiOutColorRangeLabel", QRect(485, 63, 81, 15), kAlignLeft, "SMPTE");
    t.pictureValue("mImageHdmiBitDepthLabel", QRect(610, 63, 81, 15), kAlignLeft, "10Bit");
    t.pictureValue("mImageHdmi2kCropLabel", QRect(541, 77, 81, 15), kAlignRight, "Crop:Off");
    t.pictureValue("mImageDitherLabel", QRect(485, 77, 81, 15), kAlignLeft, "Dither:Off");
    t.pictureValue("mImageHdmiOutAudioChLabel", QRect(485, 91, 115, 15), kAlignLeft,
                   "Audio:SDI1 Ch1-8");
    t.pictureValue("mImageSdiIn1FormatLabel", QRect(21, 65, 145, twin.formatHeight), kAlignRight,
                   "1080sf23.98");
    t.pictureIcon("mImageLed1IconLabel", QRect(206, 93, 10, 13), ":/media/images/ledoff.png");
    t.pictureIcon("mImageLed1IconLabel_2", QRect(206, 134, 10, 13), ":/media/images/ledgreen.png");
    t.pictureCaption("mImageSDILockLabel", QRect(228, 90, 71, 20), kAlignLeft, "LOCK",
                     kCaption + ";");
    if (twin.power) {
        t.pictureCaption("mImageLockLabel_2", QRect(228, 153, 71, 20), kAlignLeft, "POWER",
                         kCaption + ";");
    }
    return t.rows;
}

PanelFormFacts FactsOf(const Twin& twin,
                       std::function<std::unique_ptr<FormPage>(const QString&)> setUp) {
    PanelFormFacts f;
    f.formName = twin.model + "Ui";
    f.pageName = Page(twin);
    f.setUp = std::move(setUp);
    for (const char* tab : {"Input", "Output", "Audio", "Update", "Info", "Debug"}) {
        f.tabPages << Tab(twin, tab);
        f.tabTitles << tab;
    }
    f.namedWidgets = twin.widgets;
    f.widgets = expectedWidgets(twin);
    f.overlays = {
        {"lamp over the box edge", QPoint(210, 98), "mImageLed1IconLabel"},
        {"LOCK beside the lamp", QPoint(235, 100), "mImageSDILockLabel"},
        {"USB caption", QPoint(235, 127), "mImageUSBLabel"},
        {"green lamp", QPoint(210, 140), "mImageLed1IconLabel_2"},
        {"Connected left of the box", QPoint(180, 127), "m" + twin.model + "ImageUSBStatusLabel"},
        {"input caption", QPoint(260, 74), "mImageSDIInLabel"},
        {"HDMI caption", QPoint(438, 74), "mImageHdmiOutLabel"},
        {"AUDIO caption", QPoint(450, 142), "mAudioOutDisplayLabel"},
        {"input format left of the input", QPoint(150, 72), "mImageSdiIn1FormatLabel"},
        {"status block right of the box", QPoint(490, 42), "mImageConnectLabel"},
        {"picture inside the box", QPoint(330, 180), "mImageMainLabel"},
        {"caption below the picture", QPoint(300, 262), "mImageSerialNumberLabel"},
    };
    if (twin.power) {
        f.overlays.append({"POWER below USB", QPoint(235, 163), "mImageLockLabel_2"});
    }
    return f;
}

// Focus chain of both forms.
const QStringList kTabOrder =
    QStringList{"mInputBitDepthComboBox",     "mInputColorSpaceComboBox",
                "mInputVideoFormatComboBox",  "mInput3gbModeComboBox",
                "mOutputColorSpaceComboBox",  "mOutputBitDepthComboBox",
                "mOutputRGBRangeComboBox",    "mOutputProtocolComboBox",
                "mOutput2kCenterCutComboBox", "mOutputColorDitherComboBox"} +
    kVog4kLineUpdateInfoChain;

// The checks of both forms beyond those every panel form passes.
class VogPlusFormTest : public PanelFormTest {
    Q_OBJECT
public:
    explicit VogPlusFormTest(const Twin& twin)
        : mTwin(twin) {}

protected:
    std::unique_ptr<FormPage> SetUp() const { return facts().setUp(Page(mTwin)); }
    template <class W>
    static W* Child(const FormPage& form, const QString& name) {
        return form.page.findChild<W*>(name);
    }

    const Twin& mTwin;

private slots:
    // The audio-offset spin box shows frames to four places and steps a sixteenth.
    void audioOffset() {
        const std::unique_ptr<FormPage> form = SetUp();
        auto* spin = Child<QDoubleSpinBox>(*form, "mOutputAudioDelaySpinBox");
        QCOMPARE(spin->text(), QString("0.0000"));
        spin->stepUp();
        QCOMPARE(spin->text(), QString("0.0625"));
    }

    void debugTextEdit() {
        const std::unique_ptr<FormPage> form = SetUp();
        auto* edit = Child<QTextEdit>(*form, "m" + mTwin.model + "DebugTextEdit");
        QVERIFY(edit);
        QCOMPARE(edit->frameShape(), QFrame::Box);
        QVERIFY(!edit->isReadOnly());
        QVERIFY(edit->acceptRichText());
        QCOMPARE(edit->textInteractionFlags(), Qt::TextEditorInteraction);
    }

    void tabOrder() {
        const std::unique_ptr<FormPage> form = SetUp();
        verifyTabOrder(&form->page, kTabOrder);
    }

    // The twin's picture; no widget carries the other twin's name; "POWER", where there is
    // one, lies above every other widget: it is the form widget's last child.
    void picture() {
        const std::unique_ptr<FormPage> form = SetUp();
        verifyMainPicture(*form, QSize(440, 293));
        verifyLampPictures();
        const QString other = mTwin.model == "VogPlus" ? "VogFiber" : "VogPlus";
        for (QWidget* w : form->page.findChildren<QWidget*>()) {
            QVERIFY2(!w->objectName().contains(other), qPrintable(w->objectName()));
        }
        auto* power = Child<QLabel>(*form, "mImageLockLabel_2");
        QCOMPARE(power != nullptr, mTwin.power);
        if (power != nullptr) {
            QCOMPARE(form->page.children().last(), power);
        }
    }

    // Every text goes through the form's own context.
    void textsUseFormContext() {
        const std::unique_ptr<FormPage> form = SetUp();
        MarkingTranslator marker;
        QVERIFY(QCoreApplication::installTranslator(&marker));
        form->retranslate();
        QCoreApplication::removeTranslator(&marker);
        const QString context = "[" + mTwin.model + "Ui]";
        QCOMPARE(Child<QTabWidget>(*form, "mGroupBox")->tabText(5), context + "Debug");
        QCOMPARE(Child<QLabel>(*form, "mImageSDIInLabel")->text(), context + mTwin.input);
        QCOMPARE(Child<QComboBox>(*form, "mAnalogAudioSelectComboBox")->itemText(3),
                 context + "Ch 7-8 (15-16)");
        QCOMPARE(Child<QLabel>(*form, "m" + mTwin.model + "DebugUpdateLabel")->text(),
                 context + "Details");
        QVERIFY(Child<QLabel>(*form, "mImageMainLabel")->text().isEmpty());
    }
};

class TestVogPlusForm : public VogPlusFormTest {
    Q_OBJECT
public:
    TestVogPlusForm()
        : VogPlusFormTest(kPlus) {}

protected:
    PanelFormFacts facts() const override { return FactsOf(kPlus, setUpForm<Ui_VogPlusUi>); }
};

class TestVogFiberForm : public VogPlusFormTest {
    Q_OBJECT
public:
    TestVogFiberForm()
        : VogPlusFormTest(kFiber) {}

protected:
    PanelFormFacts facts() const override { return FactsOf(kFiber, setUpForm<Ui_VogFiberUi>); }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestVogPlusForm plus;
    TestVogFiberForm fiber;
    return QTest::qExec(&plus, argc, argv) + QTest::qExec(&fiber, argc, argv);
}

#include "test_vog_plus_form.moc"
