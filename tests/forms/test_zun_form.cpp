// Tests of the ZUN panel form: tabs, the settings of its controls, the ranges and states the panel
// relies on, the kept menus, the tooltip documents, the picture and the overlays above it.
#include "dalvor_forms.h"
#include "form_check.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "region_form_rows.h"
#include "ui_ZunUi.h"
#include "zun_tooltips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

// A tooltip's lines as plain text, and whether its first line is bold.
QStringList Lines(const QString& tooltip) {
    QTextDocument doc;
    doc.setHtml(tooltip);
    return doc.toPlainText().split('\n');
}

bool TitleIsBold(const QString& tooltip) {
    QTextDocument doc;
    doc.setHtml(tooltip);
    return doc.begin().begin().fragment().charFormat().fontWeight() > QFont::Normal;
}

// The settings the form gives its controls.
QList<WidgetSpec> SettingRows() {
    WidgetTable t;
    addRegionSpinners(t, "In");
    addItems(t, "mInConstraintsComboBox", kRegionSelectionPlaceholders);
    addItems(t, "mSmpteRangeComboBox", {"Full", "SMPTE"});
    addRegionSpinners(t, "Out");
    addOutputLists(t, kRegionFormatPlaceholders);
    addOnBox(t, "mSharpBlankingCheckBox", 1);
    addOnBox(t, "mFlickerFilteringCheckBox", 1);
    addItems(t, "mOutGenlockComboBox", {"Free Run", "HDMI", "Ref In", "Auto"});
    addDelaySpinners(t, 1, 1, 720);
    addDelaySliders(t, 16, 100, 16, 100);
    addItems(t, "mAudioInputSelectComboBox", {"HDMI", "Analog", "Analog + HDMI", "None"});
    addItems(t, "mAudioAnalogOutMapComboBox", {"Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"});
    addConversionRadios(t);
    addVersionAndInfoFields(t).text = "My ZUN-3";
    t.row("mInfoTypeLineEdit").text = "ZUN*";
    addDebugText(t, "mZunDebugTextEdit");
    return t.rows;
}

} // namespace

class TestZunForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void tabsAndPage() {
        QWidget page;
        page.setObjectName("mZunWidget");
        Ui_ZunUi ui;
        SetUpForm(ui, &page);
        QCOMPARE(page.objectName(), QString("mZunWidget"));
        QCOMPARE(page.size(), QSize(709, 470));
        QStringList titles;
        for (int i = 0; i < ui.mGroupBox->count(); ++i)
            titles << ui.mGroupBox->tabText(i);
        QCOMPARE(titles, (QStringList{"Input Region of Interest", "Output", "Genlock", "Audio",
                                      "Update", "Info", "Debug"}));
        QCOMPARE(ui.mGroupBox->currentIndex(), 0);
        QCOMPARE(ui.mGroupBox->widget(6), ui.mZunDebugTab);
    }

    // Ranges, suffixes and starting states the panel's handlers rely on.
    void controls() {
        QWidget page;
        Ui_ZunUi ui;
        SetUpForm(ui, &page);
        const struct {
            QSpinBox* box;
            int maximum;
            QString suffix;
        } spins[] = {
            {ui.mInXOffsetSpinner, 9999, ""},        {ui.mInYOffsetSpinner, 9999, ""},
            {ui.mInWidthSpinner, 1920, ""},          {ui.mInHeightSpinner, 1200, ""},
            {ui.mOutXOffsetSpinner, 9999, ""},       {ui.mOutHeightSpinner, 1200, ""},
            {ui.mOutHDelaySpinner, 4095, " pixels"}, {ui.mOutVDelaySpinner, 4095, " lines"}};
        for (const auto& s : spins) {
            QCOMPARE(s.box->minimum(), 0);
            QCOMPARE(s.box->maximum(), s.maximum);
            QCOMPARE(s.box->suffix(), s.suffix);
            QVERIFY(!s.box->keyboardTracking());
        }
        for (QSlider* slider : {ui.mOutHDelaySlider, ui.mOutVDelaySlider}) {
            QCOMPARE(slider->maximum(), 80);
            QCOMPARE(slider->pageStep(), 16);
        }
        QCOMPARE(ui.mInfoNameLineEdit->maxLength(), 16);
        QCOMPARE(ui.mInfoTypeLineEdit->maxLength(), 8);
        QVERIFY(!ui.mInfoNameLineEdit->isReadOnly());
        for (QLineEdit* e : {ui.mInfoTypeLineEdit, ui.mInfoAssemblyLineEdit, ui.mInfoSnLineEdit,
                             ui.mUpdateCurrVersionLineEdit, ui.mUpdateNewVersionLineEdit})
            QVERIFY(e->isReadOnly());
        QVERIFY(ui.mSharpBlankingCheckBox->isChecked());
        QVERIFY(ui.mFlickerFilteringCheckBox->isChecked());
        QCOMPARE(ui.mUpdateProgressProgressBar->maximum(), 320);
        // Alt is the views' fine-adjust key.
        QCOMPARE(ui.mInScreeProxyInfo->text(), QString("(Alt-Key) for increased precision"));
        QCOMPARE(ui.mOutScreeProxyInfo->text(), ui.mInScreeProxyInfo->text());
        QVERIFY(ui.mAudioHDMIConvRadio1->isChecked());
        ui.mAudioHDMIConvRadio2->setChecked(true);
        QVERIFY(!ui.mAudioHDMIConvRadio1->isChecked());
    }

    void settings_data() { addWidgetRows(SettingRows()); }

    void settings() {
        QFETCH(WidgetSpec, expected);
        verifyFormSettings<Ui_ZunUi>(expected);
    }

    // The three menus the panel keeps as the form fills them.
    void keptMenus() {
        QWidget page;
        Ui_ZunUi ui;
        SetUpForm(ui, &page);
        QCOMPARE(comboItems(ui.mSmpteRangeComboBox), (QStringList{"Full", "SMPTE"}));
        QCOMPARE(comboItems(ui.mAudioInputSelectComboBox),
                 (QStringList{"HDMI", "Analog", "Analog + HDMI", "None"}));
        QCOMPARE(comboItems(ui.mAudioAnalogOutMapComboBox),
                 (QStringList{"Ch 1-2", "Ch 3-4", "Ch 5-6", "Ch 7-8"}));
        for (QComboBox* c : {ui.mSmpteRangeComboBox, ui.mAudioInputSelectComboBox,
                             ui.mAudioAnalogOutMapComboBox, ui.mOutFitComboBox})
            QCOMPARE(c->currentIndex(), 0);
    }

    // Each tooltip: its bold title, then its lines, blanks kept.
    void tooltips_data() {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("ttIn0") << ttIn0
                               << QStringList{"Auto",
                                              "Automatically selects full screen ",
                                              "of input as ROI. ",
                                              "",
                                              "Also forces output mode to Auto ",
                                              "which scales ROI to maximum",
                                              "size with fixed aspect ratio. Uses",
                                              "mattes if needed."};
        QTest::newRow("ttIn7") << ttIn7
                               << QStringList{"Fixed Size - SDI Out", "Forces ROI to have the same",
                                              "size as current SDI Out Format ", "setting.",
                                              "Size is not adjustable."};
        QTest::newRow("ttIn12") << ttIn12
                                << QStringList{"Fixed Size - 1080HD", "Forces ROI to have the same",
                                               "size as 1080HD video.",
                                               "Size is not adjustable (1920x1080)."};
        QTest::newRow("ttOut3") << ttOut3
                                << QStringList{"None - Crop/Matte",
                                               "No scaling occurs to ROI. It is centered",
                                               "in output region using cropping or ",
                                               "matting only."};
    }

    void tooltips() {
        QFETCH(QString, tooltip);
        QFETCH(QStringList, lines);
        QCOMPARE(Lines(tooltip), lines);
        QVERIFY(TitleIsBold(tooltip));
        QVERIFY(tooltip.contains("<meta name=\"qrichtext\" content=\"1\" />"));
        QVERIFY(tooltip.contains("font-family:'Lucida Grande'; font-size:11pt"));
    }

    void underlinedNot() {
        QTextDocument doc;
        doc.setHtml(ttIn8);
        const QTextBlock last = doc.lastBlock();
        bool underlined = false;
        for (auto it = last.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == "not")
                underlined = it.fragment().charFormat().fontUnderline();
        QVERIFY(underlined);
    }

    // The picture: 440 x 293, opaque in columns 56-406 and rows 19-272; the overlays and the
    // views' placeholders above it.
    void picture() {
        QWidget page;
        Ui_ZunUi ui;
        SetUpForm(ui, &page);
        const QImage image = ui.mImageMainLabel->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(image.size(), QSize(440, 293));
        QRect opaque;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    opaque |= QRect(x, y, 1, 1);
        QCOMPARE(opaque, QRect(QPoint(56, 19), QPoint(406, 272)));
        for (QWidget* w :
             {static_cast<QWidget*>(ui.mImageLogoUsb), static_cast<QWidget*>(ui.mImageSdiIn1aLabel),
              static_cast<QWidget*>(ui.mImageOutScreeProxy),
              static_cast<QWidget*>(ui.mImageInScreeProxy),
              static_cast<QWidget*>(ui.mImageSdiOutGenLock)}) {
            const QWidgetList siblings =
                page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(siblings.indexOf(w) > siblings.indexOf(ui.mImageMainLabel));
        }
    }
};

QTEST_MAIN(TestZunForm)

#include "test_zun_form.moc"
