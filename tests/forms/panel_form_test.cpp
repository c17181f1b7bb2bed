// The checks every panel form shares.
#include "panel_form_test.h"

#include "dalvor_forms.h"

#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

void FormTest::initTestCase() {
    InitDalvorImages();
}

void FormTest::page_data() {
    const FormFacts facts = formFacts();
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page container keeps its name") << facts.pageName << facts.pageName;
    QTest::newRow("unnamed page takes the form name") << QString() << facts.formName;
}

void FormTest::page() {
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    const FormFacts facts = formFacts();
    const std::unique_ptr<FormPage> form = facts.setUp(preset);
    const QWidget& page = form->page;
    QCOMPARE(page.objectName(), expected);
    QCOMPARE(page.size(), QSize(709, 470));
    const QSizePolicy policy = page.sizePolicy();
    QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(policy.verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(policy.horizontalStretch(), 0);
    QCOMPARE(policy.verticalStretch(), 0);
    QCOMPARE(page.styleSheet(), FormSheet("font: 11pt;"));
    QCOMPARE(page.windowTitle(), QString("Dalvor"));
    auto* picture = page.findChild<QLabel*>("mImageMainLabel");
    if (facts.pictureSize.isValid()) {
        QVERIFY(picture);
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), facts.pictureSize);
    }
    if (!facts.pictureAt.isNull()) {
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), facts.pictureAt);
    }
    if (!facts.tabsAt.isNull()) {
        auto* tabs = page.findChild<QTabWidget*>("mGroupBox");
        QVERIFY(tabs);
        QCOMPARE(tabs->geometry(), facts.tabsAt);
    }
}

void FormTest::tabs() {
    const FormFacts facts = formFacts();
    const std::unique_ptr<FormPage> form = facts.setUp(facts.pageName);
    auto* tabs = form->page.findChild<QTabWidget*>("mGroupBox");
    QVERIFY(tabs);
    QCOMPARE(facts.tabTitles.size(), facts.tabPages.size());
    QCOMPARE(tabs->count(), facts.tabPages.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = form->page.findChild<QWidget*>(facts.tabPages[i]);
        QVERIFY2(page, qPrintable(facts.tabPages[i]));
        QCOMPARE(tabs->widget(i), page);
        QCOMPARE(tabs->indexOf(page), i);
        QCOMPARE(QString(page->metaObject()->className()), QString("QWidget"));
        QCOMPARE(tabs->tabText(i), facts.tabTitles[i]);
    }
    QCOMPARE(tabs->currentIndex(), facts.initialTab);

    auto* bar = form->page.findChild<QProgressBar*>("mUpdateProgressProgressBar");
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 320);
    QCOMPARE(bar->value(), 0);
}

void FormTablesTest::comboItems_data() {
    addComboItemsColumns();
    comboRows();
}

void FormTablesTest::comboItems() {
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    const std::unique_ptr<FormPage> form = formFacts().setUp(QString());
    verifyComboItems(*form, combo, items);
}

void FormTablesTest::settings_data() {
    addWidgetRows(settingRows());
}

void FormTablesTest::settings() {
    QFETCH(WidgetSpec, expected);
    const std::unique_ptr<FormPage> form = formFacts().setUp(QString());
    verifyStatedSettings(&form->page, expected);
}

void PanelFormTest::initTestCase() {
    InitDalvorImages();
    m_facts = facts();
}

std::unique_ptr<FormPage> PanelFormTest::setUp() const {
    return m_facts.setUp(m_facts.pageName);
}

void PanelFormTest::widgets_data() {
    addWidgetRows(m_facts.widgets);
}

void PanelFormTest::widgets() {
    QFETCH(WidgetSpec, expected);
    const std::unique_ptr<FormPage> form = setUp();
    verifyWidget(&form->page, expected);
}

void PanelFormTest::widgetsAfterRetranslate_data() {
    widgets_data();
}

// A second retranslateUi refills each combo box instead of adding a second copy of its items.
void PanelFormTest::widgetsAfterRetranslate() {
    QFETCH(WidgetSpec, expected);
    const std::unique_ptr<FormPage> form = setUp();
    form->retranslate();
    verifyWidget(&form->page, expected);
}

void PanelFormTest::everyWidgetIsListedInOrder() {
    const std::unique_ptr<FormPage> form = setUp();
    QWidget& page = form->page;
    // A page Designer left with its own name ("tab") is checked as a tab, not listed here.
    QStringList listed;
    for (const QString& tabPage : m_facts.tabPages)
        if (tabPage.startsWith('m'))
            listed << tabPage;
    for (const WidgetSpec& expected : m_facts.widgets)
        if (expected.name.startsWith('m')) // others are checked as children, in order
            listed << expected.name;
    QCOMPARE(listed.size(), m_facts.namedWidgets);
    QCOMPARE(listed.removeDuplicates(), 0);
    // Qt names the internals of its widgets with "qt_" or plain words; the form's names begin
    // with a lower-case "m".
    QStringList built;
    for (const QWidget* w : page.findChildren<QWidget*>())
        if (w->objectName().startsWith('m'))
            built << w->objectName();
    QCOMPARE(built.size(), listed.size());
    for (const QString& name : built)
        QVERIFY2(listed.contains(name), qPrintable(name));
    // Creation order is declaration and stacking order: each parent's children come in the
    // table's order, the caption under the picture and the overlays above it.
    QHash<QString, QStringList> childrenOf;
    for (const WidgetSpec& row : m_facts.widgets)
        childrenOf[row.parentName] << row.name;
    for (auto it = childrenOf.cbegin(); it != childrenOf.cend(); ++it) {
        QWidget* parent = it.key() == m_facts.pageName ? &page : page.findChild<QWidget*>(it.key());
        QVERIFY2(parent, qPrintable(it.key()));
        QStringList children;
        for (const QObject* child : parent->children())
            children << child->objectName();
        QCOMPARE(children, it.value());
    }
}

void PanelFormTest::overlaysAbovePicture_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    for (const Overlay& overlay : m_facts.overlays)
        QTest::newRow(overlay.row) << overlay.at << overlay.expected;
}

void PanelFormTest::overlaysAbovePicture() {
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    const std::unique_ptr<FormPage> form = setUp();
    verifyTopmostAt(&form->page, at, expected);
}

void verifyMainPicture(FormPage& form, const QSize& size) {
    auto* picture = form.page.findChild<QLabel*>("mImageMainLabel");
    QVERIFY(picture);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), size);
    QVERIFY(picture->text().isEmpty());
    QVERIFY(!picture->hasScaledContents());
    QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Setting the empty text again must not drop the picture.
    form.retranslate();
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), size);
}
