// Tests of the ZUN panel form: tabs, the settings of its controls (ranges, steps, start values,
// suffixes, ticks, kept menus, fields), the views' hint, the tooltip documents, the picture and
// the overlays above it.
#include "dalvor_forms.h"
#include "form_check.h"
#include "form_setup.h"
#include "panel_form_test.h"
#include "region_form_rows.h"
#include "ui_ZunUi.h"
#include "zun_tooltips.h"

#include <QRadioButton>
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

class TestZunForm : public FormTest {
    Q_OBJECT

protected:
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "ZunUi";
        f.pageName = "mZunWidget";
        f.setUp = setUpForm<Ui_ZunUi>;
        f.tabPages = QStringList{"mZunInputTab",  "mZunOutputTab", "mZunGenlockTab", "mZunAudioTab",
                                 "mZunUpdateTab", "mZunInfoTab",   "mZunDebugTab"};
        f.tabTitles = QStringList{
            "Input Region of Interest", "Output", "Genlock", "Audio", "Update", "Info", "Debug"};
        return f;
    }

private slots:
    void settings_data() { addWidgetRows(SettingRows()); }

    void settings() {
        QFETCH(WidgetSpec, expected);
        verifyFormSettings<Ui_ZunUi>(expected);
    }

    // The views' hint names Alt, the fine-adjust key here; the conversion pair excludes itself.
    void hintAndConversionPair() {
        QWidget page;
        Ui_ZunUi ui;
        SetUpForm(ui, &page);
        QCOMPARE(ui.mInScreeProxyInfo->text(), QString("(Alt-Key) for increased precision"));
        QCOMPARE(ui.mOutScreeProxyInfo->text(), ui.mInScreeProxyInfo->text());
        ui.mAudioHDMIConvRadio2->setChecked(true);
        QVERIFY(!ui.mAudioHDMIConvRadio1->isChecked());
    }

    // Each tooltip: its bold title, then its lines, blanks kept.
    void tooltips_data() {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("ttIn0") << ttIn()[0]
                               << QStringList{"Auto",
                                              "Automatically selects full screen ",
                                              "of input as ROI. ",
                                              "",
                                              "Also forces output mode to Auto ",
                                              "which scales ROI to maximum",
                                              "size with fixed aspect ratio. Uses",
                                              "mattes if needed."};
        QTest::newRow("ttIn7") << ttIn()[7]
                               << QStringList{"Fixed Size - SDI Out", "Forces ROI to have the same",
                                              "size as current SDI Out Format ", "setting.",
                                              "Size is not adjustable."};
        QTest::newRow("ttIn12") << ttIn()[12]
                                << QStringList{"Fixed Size - 1080HD", "Forces ROI to have the same",
                                               "size as 1080HD video.",
                                               "Size is not adjustable (1920x1080)."};
        QTest::newRow("ttOut3") << ttOut()[3]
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
        doc.setHtml(ttIn()[8]);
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
