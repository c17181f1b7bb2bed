// What the form tests of the VOG-4K line share: the focus chain through the Update and Info tabs
// that every form of the line ends in, the HDR fields in their creation order, and the checks the
// VOG-4K and VOG-12G forms pass alike (every combo box's items, the HDR fields, the stacking of
// the HDR tab, the settings of the offset widgets and fields, the focus chain into the
// settings), run from each form's facts (Vog4kLineFormTest).
#pragma once

#include "panel_form_test.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The focus chain from the Update tab's version fields through the Info tab to the tab widget
// and the input range box.
inline const QStringList kVog4kLineUpdateInfoChain{"mUpdateCurrVersionLineEdit",
                                                   "mUpdateNewVersionLineEdit",
                                                   "mUpdatePushButton",
                                                   "mInfoNameLineEdit",
                                                   "mInfoTypeLineEdit",
                                                   "mInfoAssemblyLineEdit",
                                                   "mInfoSnLineEdit",
                                                   "mInfoSetNamePushButton",
                                                   "mInfoSetTypePushButton",
                                                   "mInfoSetAssemblyPushButton",
                                                   "mInfoSetSnPushButton",
                                                   "mInfoRecallNamePushButton",
                                                   "mInfoRecallTypePushButton",
                                                   "mInfoRecallAssemblyPushButton",
                                                   "mInfoRecallSnPushButton",
                                                   "mGroupBox",
                                                   "mInputRGBRangeComboBox"};

// The twelve HDR fields in the order the forms create them: red, green and blue, the white
// point, the mastering luminance minimum and maximum, MaxCLL and MaxFALL.
inline const QStringList kVog4kLineHdrFields{"mDigitalPrimariesX2LineEdit",
                                             "mDigitalPrimariesY2LineEdit",
                                             "mDigitalPrimariesX0LineEdit",
                                             "mDigitalPrimariesY0LineEdit",
                                             "mDigitalPrimariesX1LineEdit",
                                             "mDigitalPrimariesY1LineEdit",
                                             "mWhitePointXLineEdit",
                                             "mWhitePointYLineEdit",
                                             "mMinDispMastLumLineEdit",
                                             "mMaxDispMastLumLineEdit",
                                             "mMaxCllLineEdit",
                                             "mMaxFallLineEdit"};

// What the shared checks know of a form: how to set it up, its HDR tab page, the offset
// slider's minimum, and whether the HDR fields' style sheets colour them (grey read-only, white
// writable).
struct Vog4kLineFormFacts {
    std::unique_ptr<FormPage> (*setUp)(const QString& pageName);
    const char* hdrTab;
    int sliderMinimum;
    bool colouredFields;
};

class Vog4kLineFormTest : public FormTablesTest {
    Q_OBJECT
public:
    explicit Vog4kLineFormTest(const Vog4kLineFormFacts& facts)
        : mFacts(facts) {}

protected:
    // Points of the HDR tab and the widget on top there, in the columns "at" and "expected".
    virtual void HdrStackingRows() = 0;

    std::unique_ptr<FormPage> SetUp() const { return mFacts.setUp(QString()); }
    template <class W>
    static W* Child(const FormPage& form, const QString& name) {
        return form.page.findChild<W*>(name);
    }

    // The settings of the audio offset controls, the diagram switch and the Update and Info
    // fields.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addAudioOffset(t, mFacts.sliderMinimum);
        addTick(t, "mShowGamutGraphCheckbox", "QCheckBox", "Show CIE 1931 Diagram", 0);
        addVersionAndInfoFields(t);
        return t.rows;
    }

private slots:
    // The twelve fields start read-only, take at most their characters and show their first
    // texts; where the form colours them, grey while read-only and white while writable.
    void hdrFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        for (const QString& name : kVog4kLineHdrFields.mid(0, 8))
            QTest::newRow(qPrintable(name)) << name << 7 << "0.0";
        QTest::newRow("min") << "mMinDispMastLumLineEdit" << 6 << "0.0005";
        QTest::newRow("max") << "mMaxDispMastLumLineEdit" << 5 << "1000";
        QTest::newRow("CLL") << "mMaxCllLineEdit" << 5 << "1000";
        QTest::newRow("FALL") << "mMaxFallLineEdit" << 5 << "400";
    }
    void hdrFields() {
        QFETCH(QString, field);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        const std::unique_ptr<FormPage> f = SetUp();
        auto* edit = Child<QLineEdit>(*f, field);
        QVERIFY(edit);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->maxLength(), maxLength);
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->toolTip().isEmpty());
        if (!mFacts.colouredFields)
            return;
        f->page.show();
        const QColor grey(215, 215, 215);
        QCOMPARE(edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2), grey);
        edit->setReadOnly(false);
        QCOMPARE(edit->grab().toImage().pixelColor(edit->width() - 4, edit->height() / 2),
                 QColor(Qt::white));
        edit->setText("1234567890");
        QCOMPARE(edit->text().size(), maxLength);
    }

    // The row captions lie beneath the boxes, button and check box they overlap.
    void hdrStacking_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        HdrStackingRows();
    }
    void hdrStacking() {
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        const std::unique_ptr<FormPage> f = SetUp();
        auto* tab = Child<QWidget>(*f, mFacts.hdrTab);
        Child<QTabWidget>(*f, "mGroupBox")->setCurrentIndex(2);
        f->page.show();
        QWidget* top = tab->childAt(at);
        QVERIFY(top);
        while (top->parentWidget() != tab)
            top = top->parentWidget();
        QCOMPARE(top->objectName(), expected);
    }

    // The focus chain runs from the last Recall button to the tab widget, then to the input
    // range box before any other setting control.
    void focusChain() {
        const std::unique_ptr<FormPage> f = SetUp();
        auto* tabs = Child<QWidget>(*f, "mGroupBox");
        auto* range = Child<QWidget>(*f, "mInputRGBRangeComboBox");
        QCOMPARE(Child<QWidget>(*f, "mInfoRecallSnPushButton")->nextInFocusChain(), tabs);
        QWidget* next = tabs;
        for (int step = 0; step < 5 && next != range; ++step)
            next = next->nextInFocusChain();
        QCOMPARE(next, range);
    }

private:
    const Vog4kLineFormFacts mFacts;
};
