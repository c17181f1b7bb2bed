// The checks every panel form shares, run from the form's own tables: each widget, before and
// after a second retranslation, creation order, the page, its tabs and the overlays' stacking.
#pragma once

#include "form_check.h"
#include "form_setup.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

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

/// What the shared checks know of one panel form.
struct PanelFormFacts {
    QString formName; // the translation context, and the name an unnamed page takes
    QString pageName; // the main form's page container
    std::function<std::unique_ptr<FormPage>(const QString& pageName)> setUp;
    QStringList tabPages;  // in tab order
    QStringList tabTitles; // in tab order
    int initialTab = 0;    // the tab current after set-up
    int namedWidgets = 0;  // the form's widgets (names beginning with "m") below the page
    QList<WidgetSpec> widgets;
    QList<Overlay> overlays;
};

/// The setUp of PanelFormFacts for the form Ui.
template <class Ui>
std::unique_ptr<FormPage> setUpForm(const QString& pageName) {
    return std::make_unique<FormPageOf<Ui>>(pageName);
}

/// Base of a panel form's test: the form's test class gives its facts and adds the slots only
/// that form needs.
class PanelFormTest : public QObject {
    Q_OBJECT
protected:
    virtual PanelFormFacts facts() const = 0;

private slots:
    void initTestCase();
    void widgets_data();
    void widgets();
    void widgetsAfterRetranslate_data();
    void widgetsAfterRetranslate();
    void everyWidgetIsListedInOrder();
    void page_data();
    void page();
    void tabs();
    void overlaysAbovePicture_data();
    void overlaysAbovePicture();

private:
    std::unique_ptr<FormPage> setUp() const;

    PanelFormFacts m_facts;
};

/// The main picture keeps its size, its alignment and its natural scale, also after the texts
/// are set again.
void verifyMainPicture(FormPage& form, const QSize& size);
