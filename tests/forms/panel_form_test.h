// The checks every panel form shares, run from the form's own tables: the page and its tabs
// for every form's test, and for the forms whose test lists every widget, each widget before and
// after a second retranslation, creation order and the overlays' stacking.
#pragma once

#include "form_check.h"
#include "form_setup.h"

#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

/// A panel form set up into a page container.
class FormPage {
public:
    virtual ~FormPage() = default;
    /// Runs the form's retranslateUi on the page once more.
    virtual void retranslate() = 0;

    QWidget page;
};

/// The form Ui set up into a page container named pageName (none: the form names it).
template <class Ui>
class FormPageOf : public FormPage {
public:
    explicit FormPageOf(const QString& pageName = QString()) {
        page.setObjectName(pageName);
        SetUpForm(ui, &page);
    }
    void retranslate() override { RetranslateForm(ui, &page); }

    Ui ui;
};

/// The widget named expected is the one on top at a point of the page.
struct Overlay {
    const char* row;
    QPoint at;
    QString expected;
};

/// Sets the form Ui up on a page and compares what the row states of the named widget's
/// settings: the body of a form test's table of settings.
template <class Ui>
void verifyFormSettings(const WidgetSpec& expected) {
    const FormPageOf<Ui> form;
    verifyStatedSettings(&form.page, expected);
}

/// The columns of a table of combo boxes and their items: "combo" and "items".
inline void addComboItemsColumns() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");
}

/// The combo box named combo on the form's page: a QYRComboBox holding the items in this order,
/// none carrying data, the first current; a second retranslation fills it again, not doubled.
/// Each item's index is what the panel maps to the model, so the order is binding.
inline void verifyComboItems(FormPage& form, const QString& combo, const QStringList& items) {
    auto* box = form.page.findChild<QComboBox*>(combo);
    QVERIFY2(box, qPrintable(combo));
    QVERIFY(box->inherits("QYRComboBox"));
    QCOMPARE(comboItemsMarkingData(box), items);
    QCOMPARE(box->currentIndex(), 0);
    form.retranslate();
    QCOMPARE(comboItemsMarkingData(box), items);
}

/// The label named label among the page's own children (over the picture, not on a tab): at
/// geometry, and showing text unless text is null.
inline void verifyPictureLabel(const FormPage& form, const QString& label, const QRect& geometry,
                               const QString& text = QString()) {
    auto* widget = form.page.findChild<QLabel*>(label);
    QVERIFY2(widget, qPrintable(label));
    QCOMPARE(widget->parentWidget(), &form.page);
    QCOMPARE(widget->geometry(), geometry);
    if (!text.isNull())
        QCOMPARE(widget->text(), text);
}

/// What the page and tab checks know of a panel form.
struct FormFacts {
    QString formName; // the translation context, and the name an unnamed page takes
    QString pageName; // the main form's page container
    std::function<std::unique_ptr<FormPage>(const QString& pageName)> setUp;
    QStringList tabPages;  // in tab order
    QStringList tabTitles; // in tab order
    int initialTab = 0;    // the tab current after set-up
    // Where the form's test states them here: the main picture's size and place, and the tab
    // widget's place (none: checked with the form's other widgets, or not at all).
    QSize pictureSize;
    QRect pictureAt;
    QRect tabsAt;
};

/// What the shared checks know of a panel form whose test lists every widget.
struct PanelFormFacts : FormFacts {
    int namedWidgets = 0; // the form's widgets (names beginning with "m") below the page
    QList<WidgetSpec> widgets;
    QList<Overlay> overlays;
};

/// The setUp of PanelFormFacts for the form Ui.
template <class Ui>
std::unique_ptr<FormPage> setUpForm(const QString& pageName) {
    return std::make_unique<FormPageOf<Ui>>(pageName);
}

/// Base of a panel form's test: the page and its tabs, from the form's facts. The form's test
/// class gives them and adds the slots only that form needs.
class FormTest : public QObject {
    Q_OBJECT
protected:
    virtual FormFacts formFacts() const = 0;

private slots:
    void initTestCase();
    void page_data();
    void page();
    void tabs();
};

/// Base of the test of a panel form whose test lists its combo boxes' items and its controls'
/// settings, not every widget: the page and tabs from its facts, and the two tables.
class FormTablesTest : public FormTest {
    Q_OBJECT
protected:
    /// Each combo box and its items, in the columns addComboItemsColumns names.
    virtual void comboRows() = 0;
    /// What the form sets of its controls and fields beyond their places.
    virtual QList<WidgetSpec> settingRows() const = 0;

private slots:
    void comboItems_data();
    void comboItems();
    void settings_data();
    void settings();
};

/// Base of the test of a panel form whose test lists every widget: the form's test class gives
/// its facts and adds the slots only that form needs.
class PanelFormTest : public FormTest {
    Q_OBJECT
protected:
    virtual PanelFormFacts facts() const = 0;
    FormFacts formFacts() const override { return m_facts; }

private slots:
    void initTestCase();
    void widgets_data();
    void widgets();
    void widgetsAfterRetranslate_data();
    void widgetsAfterRetranslate();
    void everyWidgetIsListedInOrder();
    void overlaysAbovePicture_data();
    void overlaysAbovePicture();

private:
    std::unique_ptr<FormPage> setUp() const;

    PanelFormFacts m_facts;
};

/// The main picture keeps its size, its alignment and its natural scale, also after the texts
/// are set again.
void verifyMainPicture(FormPage& form, const QSize& size);
