// Tests of the generic panel form: every widget against its table, tabs, picture and overlays.
#include "dalvor_forms.h"
#include "form_check.h"
#include "ui_UnknownUi.h"

#include <QtTest>

namespace {

const QString kPage = "mUnknownWidget";
const QString kUpdate = "mVog3dUpdateTab";
const QString kInfo = "mVog3dInfoTab";

QList<WidgetSpec> expectedWidgets() {
    QList<WidgetSpec> rows;
    auto add = [&rows](const QString& name, const QString& cls, const QString& parent,
                       const QRect& geometry, const QString& text,
                       const QString& style) -> WidgetSpec& {
        WidgetSpec s;
        s.name = name;
        s.className = cls;
        s.parentName = parent;
        s.geometry = geometry;
        s.text = text;
        s.styleSheet = style;
        rows.append(s);
        return rows.last();
    };
    add("mGroupBox", "QTabWidget", kPage, QRect(20, 277, 671, 193), QString(), "font: 13pt;");
    rows << updateInfoRows("0.0", "0.1", "My Vog-3", "Vog-3G*", QString(), QString());

    WidgetSpec& serial = add("mImageSerialNumberLabel", "QLabel", kPage, QRect(20, 251, 671, 20),
                             "Unknown Device", QString());
    serial.pointSize = 11;
    serial.alignment = kAlignCenter;
    add("mImageMainLabel", "QLabel", kPage, QRect(128, 2, 441, 253), "", QString());
    WidgetSpec& usb = add("mImageUSBLabel", "QLabel", kPage, QRect(199, 140, 71, 20), "USB",
                          "font: bold; color: white;");
    usb.pointSize = 11;
    usb.bold = true;
    usb.antialias = true;
    usb.alignment = kAlignLeft;
    WidgetSpec& name = add("mImageUnknownNameLabel", "QLabel", kPage, QRect(286, 70, 121, 20),
                           "Unknown", "font: 18pt; color: white; font: bold;");
    name.pointSize = 18;
    name.bold = true;
    name.antialias = true;
    name.alignment = kAlignCenter;
    WidgetSpec& status = add("mImageUnknownUSBStatusLabel", "QLabel", kPage,
                             QRect(109, 146, 71, 11), "Connected", "");
    status.pointSize = 11;
    status.antialias = true;
    status.alignment = kAlignRight;
    return rows;
}

// The generic panel set up into a page container named like the main form's.
struct UnknownPanel {
    QWidget page;
    Ui_UnknownUi ui;
    UnknownPanel() {
        page.setObjectName("mUnknownWidget");
        ui.setupUi(&page);
    }
};

} // namespace

class TestUnknownForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void widgets_data();
    void widgets();
    void everyWidgetIsNamedAndListed();
    void page_data();
    void page();
    void tabs();
    void samplesEndWithStar();
    void nameEditCursorAndLimits_data();
    void nameEditCursorAndLimits();
    void picture();
    void overlaysAbovePicture_data();
    void overlaysAbovePicture();
    void textsUseFormContext();
};

void TestUnknownForm::initTestCase() {
    InitDalvorImages();
}

void TestUnknownForm::widgets_data() {
    QTest::addColumn<WidgetSpec>("spec");
    for (const WidgetSpec& spec : expectedWidgets())
        QTest::newRow(qPrintable(spec.name)) << spec;
}

void TestUnknownForm::widgets() {
    QFETCH(WidgetSpec, spec);
    UnknownPanel panel;
    verifyWidget(&panel.page, spec);
}

void TestUnknownForm::everyWidgetIsNamedAndListed() {
    UnknownPanel panel;
    QStringList listed{"mGroupBox", kUpdate, kInfo};
    for (const WidgetSpec& spec : expectedWidgets())
        if (!listed.contains(spec.name))
            listed << spec.name;
    QCOMPARE(listed.size(), 32);
    // The tab widget's own internals (stack, tab bar) carry Qt's names; count the form's.
    QStringList built;
    for (const QWidget* w : panel.page.findChildren<QWidget*>())
        if (listed.contains(w->objectName()))
            built << w->objectName();
    QCOMPARE(built.size(), 32);
    QStringList pageChildren;
    for (const QObject* child : panel.page.children())
        pageChildren << child->objectName();
    // Creation order is stacking order: the caption under the picture, the overlays above it.
    QCOMPARE(pageChildren, QStringList({"mGroupBox", "mImageSerialNumberLabel", "mImageMainLabel",
                                        "mImageUSBLabel", "mImageUnknownNameLabel",
                                        "mImageUnknownUSBStatusLabel"}));
}

void TestUnknownForm::page_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page container keeps its name") << "mUnknownWidget"
                                                   << "mUnknownWidget";
    QTest::newRow("unnamed page takes the form name") << QString() << "UnknownUi";
}

void TestUnknownForm::page() {
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    QWidget page;
    page.setObjectName(preset);
    Ui_UnknownUi ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), expected);
    QCOMPARE(page.size(), QSize(709, 470));
    QCOMPARE(page.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(page.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(page.styleSheet(), QString("font: 11pt;"));
    QCOMPARE(page.windowTitle(), QString("Dalvor"));
}

void TestUnknownForm::tabs() {
    UnknownPanel panel;
    QTabWidget* tabs = panel.ui.mGroupBox;
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0), panel.ui.mVog3dUpdateTab);
    QCOMPARE(tabs->widget(1), panel.ui.mVog3dInfoTab);
    QCOMPARE(tabs->tabText(0), QString("Update"));
    QCOMPARE(tabs->tabText(1), QString("Info"));
    QCOMPARE(tabs->currentIndex(), 0);

    QProgressBar* bar = panel.ui.mUpdateProgressProgressBar;
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 320);
    QCOMPARE(bar->value(), 0);
}

void TestUnknownForm::samplesEndWithStar() {
    UnknownPanel panel;
    for (QLineEdit* edit : {panel.ui.mInfoAssemblyLineEdit, panel.ui.mInfoSnLineEdit}) {
        QVERIFY(edit->text().size() > 1);
        QVERIFY2(edit->text().endsWith('*'), qPrintable(edit->text()));
    }
}

void TestUnknownForm::nameEditCursorAndLimits_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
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
    QCOMPARE(panel.ui.mInfoNameLineEdit->cursorPosition(), 8);
    auto* lineEdit = panel.page.findChild<QLineEdit*>(edit);
    QVERIFY(lineEdit);
    lineEdit->clear();
    QTest::keyClicks(lineEdit, typed);
    QCOMPARE(lineEdit->text(), kept);
}

void TestUnknownForm::picture() {
    UnknownPanel panel;
    QLabel* picture = panel.ui.mImageMainLabel;
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(441, 294));
    QVERIFY(picture->text().isEmpty());
    // Setting the empty text again must not drop the picture.
    panel.ui.retranslateUi(&panel.page);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(441, 294));
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

void TestUnknownForm::overlaysAbovePicture_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("USB overlay") << QPoint(210, 150) << "mImageUSBLabel";
    QTest::newRow("name overlay") << QPoint(340, 80) << "mImageUnknownNameLabel";
    QTest::newRow("status overlay on the picture edge")
        << QPoint(150, 151) << "mImageUnknownUSBStatusLabel";
    QTest::newRow("picture over the caption") << QPoint(300, 253) << "mImageMainLabel";
    QTest::newRow("caption below the picture") << QPoint(300, 262) << "mImageSerialNumberLabel";
}

void TestUnknownForm::overlaysAbovePicture() {
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    UnknownPanel panel;
    QWidget* hit = panel.page.childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), expected);
}

void TestUnknownForm::textsUseFormContext() {
    UnknownPanel panel;
    MarkingTranslator marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    panel.ui.retranslateUi(&panel.page);
    QCoreApplication::removeTranslator(&marker);

    QCOMPARE(panel.page.windowTitle(), QString("[UnknownUi]Dalvor"));
    QCOMPARE(panel.ui.mGroupBox->tabText(0), QString("[UnknownUi]Update"));
    QCOMPARE(panel.ui.mGroupBox->tabText(1), QString("[UnknownUi]Info"));
    QCOMPARE(panel.ui.mInfoRecallNamePushButton->text(), QString("[UnknownUi]Recall"));
    QCOMPARE(panel.ui.mImageSerialNumberLabel->text(), QString("[UnknownUi]Unknown Device"));
    QVERIFY(panel.ui.mImageMainLabel->text().isEmpty());
    QVERIFY(!panel.ui.mImageMainLabel->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(TestUnknownForm)
#include "test_unknown_form.moc"
