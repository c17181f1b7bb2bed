// Tests of the main window form: every widget against its table, page containers, stacking,
// focus chain, input limits and translation.
#include "dalvor_forms.h"
#include "form_check.h"
#include "form_setup.h"
#include "register_area.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"

#include <QtTest>

#include <memory>

// Checks the main window form together with the register area that is built into it.
// expectedWidgets() and expectedStacking() work out the expected widgets and their order from the
// names and coordinates below, and the test slots compare these with real forms. Most slots read
// one MainForm made in initTestCase, while those that type or retranslate build their own, so the
// shared one keeps its texts. The order of these names matters, because expectedStacking() picks
// them by index range.
const char* const kContainers[37] = {
    "mVog3dWidget",    "mVogWidget",       "mWem2Widget",     "mWem3Widget",
    "mQ6AnalogWidget", "mQ6DigitalWidget", "mPyxPlusWidget",  "mVogPlusWidget",
    "mKaveloWidget",   "m3gQxAWidget",     "mTyvDpWidget",    "m3gQxWidget",
    "mKv3gQxWidget",   "mPyx4kWidget",     "mTyvDviWidget",   "mTyvHdmiWidget",
    "mJvRSdiWidget",   "mJvTSdiWidget",    "mUnknownWidget",  "mQUMWidget",
    "mQuennaWidget",   "mZunWidget",       "mVog4kWidget",    "mVog4kPlusWidget",
    "mpavorWidget",    "mPyxFiberWidget",  "mVogFiberWidget", "mMirdRxSdiWidget",
    "mTyvSdiWidget",   "mSARNWidget",      "mVog12GWidget",   "mPyx12GWidget",
    "mDovrinWidget",   "m12gQxAWidget",    "mTOVOFullWidget", "mTOVOWidget",
    "m12gQxWidget"};

// Register cell columns of the poke group, and the extended group's columns.
const int kA[8] = {88, 158, 228, 297, 367, 437, 507, 577};
// Left edges of the ">" buttons. In column 0 the value field covers x 88 to 108 and the button
// starts at 108, so they share one pixel. The steps vary between 69 and 71, so a fixed spacing
// cannot replace the lists.
const int kB[8] = {108, 179, 248, 317, 387, 457, 527, 597};
// Left edges of the poke group's peek labels, right after the buttons: 108 + 15 = 123 in column 0,
// though column 2 starts at 262, one pixel under its button's end.
const int kL[8] = {123, 194, 262, 332, 402, 472, 542, 612};
const int kXA[8] = {91, 131, 171, 210, 250, 290, 330, 370};
// Not the same as kXA: columns 1 and 2 are 132 and 170 here but 131 and 171 there, so the two
// lists cannot be merged.
const int kXL[8] = {91, 132, 170, 210, 250, 290, 330, 370};
// Indexed by row of the extended group. The numbers in the names do not follow the rows (row 2 is
// label_20, row 3 is label_18), so the names cannot be generated.
const char* const kRegNumLabels[8] = {"label_15", "label_16", "label_20", "label_18",
                                      "label_24", "label_22", "label_28", "label_26"};
const char* const kValueLabels[8] = {"label_14", "label_17", "label_21", "label_19",
                                     "label_23", "label_25", "label_27", "label_29"};

// Style texts are compared literally. This one has a blank before "font" and kPeekStyle has none,
// and both must stay as they are.
const QString kAddressStyle = "background-color: rgba(255, 255, 255, 0); font: 11pt;";
const QString kPeekStyle = "background-color: rgb(204, 204, 204);font: 11pt;";
const QString k11 = "font: 11pt;";
// Serves both as the expected parent name in the table and as the mark by which topmostWidgetAt()
// picks the window itself.
const QString kWindow = "MainWindowUi";
const QString kRegisters = "mRegisterGroupBox";
const QString kExtended = "mRegisterGroupBox_Enhanced";

// Builds 264 rows: 7 for the window's own controls and the two groups, 37 containers, 69 in the
// poke group and 151 in the extended group. A widget added to either form needs a row here and new
// totals in everyWidgetIsNamedAndListed().
QList<WidgetSpec> expectedWidgets() {
    WidgetTable t;
    // Returns the new row by reference so that a caller can chain further settings onto it. Use
    // the reference before the next add, since a growing list may move its rows.
    auto add = [&t](const QString& name, const QString& cls, const QString& parent,
                    const QRect& geometry, const QString& text, const QString& style,
                    int pointSize) -> WidgetSpec& {
        WidgetSpec& s = t.add(name, cls, parent, geometry, text, style);
        s.pointSize = pointSize;
        return s;
    };

    add("mGlobalStatusLabel", "ElidedLabel", kWindow, QRect(20, 513, 671, 20),
        "Global status information goes here.", k11, 11)
        .alignment = kAlignLeft;
    add("mGlobalDeviceComboBox", "QYRComboBox", kWindow, QRect(500, 13, 175, 20), QString(), "", 0)
        .items = QStringList();
    add("mGlobalOfflineStatusLabel", "QLabel", kWindow, QRect(20, 13, 461, 20),
        "Dalvor control disabled by dipswitch 1", k11, 11)
        .alignment = kAlignLeft;
    add("mAutoUpdateCheckBox", "QCheckBox", kWindow, QRect(587, 515, 101, 20), "Auto Update", k11,
        11);
    add("mUpdateAllButton", "QPushButton", kWindow, QRect(517, 516, 70, 17), "Update All", k11, 11);
    add(kRegisters, "QGroupBox", kWindow, QRect(20, 538, 671, 113), "", k11, 0);
    // Starts at x = 740, beyond the window's width of 709, so the group lies outside the window at
    // its set-up size.
    add(kExtended, "QGroupBox", kWindow, QRect(740, 0, 411, 651), "", k11, 0);
    // The containers share one rectangle, so only their stacking decides which one is on top.
    for (const char* name : kContainers)
        add(name, "QWidget", kWindow, QRect(0, 40, 709, 470), QString(), "", 0);

    // Poke group: cell i in row i / 8, column i % 8; column 7 sits one pixel higher.
    for (int i = 0; i < 16; ++i) {
        // For i = 15 the column is 7 and up is 1, giving ra = 59 and rv = 78. The address field is
        // then at (577, 59), the value field at (577, 78), the button at (597, 78) and the label
        // at (612, 78).
        const int col = i % 8;
        const int up = col == 7 ? 1 : 0;
        const int ra = (i < 8 ? 11 : 60) - up;
        const int rv = (i < 8 ? 30 : 79) - up;
        const QString n = QString::number(i);
        // The field's initial text is the cell's own index in decimal, so cell 15 shows "15".
        WidgetSpec& address = add("mAddressLineEdit" + n, "QLineEdit", kRegisters,
                                  QRect(kA[col], ra, 56, 16), n, kAddressStyle, 11);
        address.maxLength = 4;
        address.frame = 0;
        address.alignment = kAlignRight;
        WidgetSpec& value = add("mPokeValueLineEdit" + n, "QLineEdit", kRegisters,
                                QRect(kA[col], rv, 21, 17), "00", k11, 11);
        value.maxLength = 2;
        value.frame = 1;
        value.alignment = kAlignRight;
        add("mPokePushButton" + n, "QPushButton", kRegisters, QRect(kB[col], rv, 15, 17), ">", k11,
            11);
        add("mPeekValueLabel" + n, "QLabel", kRegisters, QRect(kL[col], rv, 21, 17), "00",
            kPeekStyle, 11)
            .alignment = kAlignCenter;
    }
    // The captions stand at the unshifted row tops 11, 30, 60 and 79; the one-pixel lift applies
    // to column 7 alone.
    add("label_3", "QLabel", kRegisters, QRect(15, 11, 62, 16), "RegNum:", k11, 11).alignment =
        kAlignRight;
    add("label_2", "QLabel", kRegisters, QRect(15, 30, 62, 17), "Value:", k11, 11).alignment =
        kAlignRight;
    add("label_8", "QLabel", kRegisters, QRect(15, 60, 62, 16), "RegNum:", k11, 11).alignment =
        kAlignRight;
    add("label_9", "QLabel", kRegisters, QRect(15, 79, 62, 17), "Value:", k11, 11).alignment =
        kAlignRight;
    // The line breaks set one letter per line, to fit a button 21 wide. It ends at 650 + 21 = 671,
    // the group's right edge.
    add("mSetExtendedDebugModeButton", "QPushButton", kRegisters, QRect(650, 0, 21, 111),
        "E\nX\nT\nE\nN\nD", "font: 16pt;", 16);

    // Extended group: cell (c, r), column 7 one pixel higher.
    for (int c = 0; c < 8; ++c) {
        const int up = c == 7 ? 1 : 0;
        for (int r = 0; r < 8; ++r) {
            // The column comes first in the name. Cell 7_3 has its address at y = 29 + 120 - 1 =
            // 148 and its value at y = 48 + 120 - 1 = 167, both at x = 370.
            const QString n = QString("%1_%2").arg(c).arg(r);
            // The initial text is the column number alone, so the eight cells of a column start
            // with the same text, unlike the poke cells.
            WidgetSpec& address =
                add("mAddressLineEdit" + n, "QLineEdit", kExtended,
                    QRect(kXA[c], 29 + 40 * r - up, 31, 20), QString::number(c), kAddressStyle, 11);
            address.maxLength = 4;
            address.frame = 0;
            address.alignment = kAlignCenter;
            add("mPeekValueLabel" + n, "QLabel", kExtended, QRect(kXL[c], 48 + 40 * r - up, 31, 17),
                "00", kPeekStyle, 11)
                .alignment = kAlignCenter;
        }
    }
    for (int r = 0; r < 8; ++r) {
        // The caption sits at 31 + 40 * r, two pixels below the top of the address fields beside
        // it.
        add(kRegNumLabels[r], "QLabel", kExtended, QRect(15, 31 + 40 * r, 62, 16), "RegNum:", k11,
            11)
            .alignment = kAlignRight;
        add(kValueLabels[r], "QLabel", kExtended, QRect(15, 48 + 40 * r, 62, 16), "Value:", k11, 11)
            .alignment = kAlignRight;
    }
    // Each of the four ranges holds 64 addresses, as many as the group's 8 by 8 cells, and
    // together they run from 0 to FF.
    add("mSetAddresses0", "QPushButton", kExtended, QRect(190, 370, 201, 51), "Set Addresses 0-3F",
        k11, 11);
    add("mSetAddresses40", "QPushButton", kExtended, QRect(190, 440, 201, 51),
        "Set Addresses 40-7F", k11, 11);
    add("mSetAddresses80", "QPushButton", kExtended, QRect(190, 510, 201, 51),
        "Set Addresses 80-BF", k11, 11);
    add("mSetAddressesC0", "QPushButton", kExtended, QRect(190, 580, 201, 51),
        "Set Addresses C0-FF", k11, 11);
    add("label_30", "QLabel", kExtended, QRect(30, 565, 101, 51), "Decay Speed:", k11, 11)
        .alignment = kAlignRight;
    WidgetSpec& decay = add("mHighlightDecayValueLE", "QLineEdit", kExtended,
                            QRect(140, 582, 21, 17), "3", k11, 11);
    decay.maxLength = 2;
    decay.frame = 1;
    decay.alignment = kAlignRight;
    // Covers y 560 to 579 while label_30 starts at 565, so the two overlap. The check box has to
    // lie above the label, which topmostWidgetAt() tests at (100, 570). The two blanks at the end
    // are part of the text.
    add("mDecimalViewCheckBox", "QCheckBox", kExtended, QRect(38, 560, 121, 20),
        "Decimal View:  ", k11, 11);
    return t.rows;
}

// Bottom to top: the window's direct children after setup, the register area built last.
QStringList expectedStacking() {
    // mSARNWidget is index 29 of kContainers but lies at the very bottom, so it is placed here and
    // left out of the loops.
    QStringList order{"mSARNWidget", "mGlobalStatusLabel", "mGlobalDeviceComboBox"};
    for (int i = 0; i < 19; ++i)
        order << kContainers[i];
    order << "mGlobalOfflineStatusLabel";
    // Indexes 19 to 21, from mQUMWidget to mZunWidget, lie between the offline label and the Auto
    // Update box.
    for (int i = 19; i < 22; ++i)
        order << kContainers[i];
    order << "mAutoUpdateCheckBox"
          << "mUpdateAllButton";
    for (int i = 22; i < 29; ++i)
        order << kContainers[i];
    // Starts at 30 to step over mSARNWidget. With it, the loops account for 19 + 3 + 7 + 7 + 1 =
    // 37 containers.
    for (int i = 30; i < 37; ++i)
        order << kContainers[i];
    return order << kRegisters << kExtended;
}

// The main form as the developer view shows it, with its register area.
struct MainForm {
    // Owns every widget of both forms as their ancestor. The two Ui structs merely point at them
    // and are of no use once the window is gone.
    QWidget window;
    Ui_MainWindowUi ui;
    Ui_RegisterAreaUi area;
    // The main form has to come first: the register area is handed the filled ui, and being built
    // second places its groups at the end of the stacking order.
    MainForm() {
        SetUpForm(ui, &window);
        SetUpRegisterArea(area, ui, &window);
    }
};

// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row.
class TestMainWindowForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgets_data();
    void widgets();
    void everyWidgetIsNamedAndListed();
    void window_data();
    void window();
    void pageContainers();
    void stackingOrder();
    void registerAreaOverlapsNothing();
    void mainFormAloneHasNoRegisterArea();
    void registerAreaSetsNothingOnTheWindow();
    void topmostWidgetAt_data();
    void topmostWidgetAt();
    void focusChain();
    void initialStates();
    void typedInputIsLimited_data();
    void typedInputIsLimited();
    void textsUseFormContext();

private:
    // Shared by the slots between initTestCase and cleanupTestCase. A slot that changes texts
    // should use a MainForm of its own, or later slots will see the changes.
    std::unique_ptr<MainForm> mForm;
};

void TestMainWindowForm::initTestCase() {
    InitDalvorImages();
    mForm = std::make_unique<MainForm>();
}

void TestMainWindowForm::cleanupTestCase() {
    // Destroys the widgets here, while the application object is still alive.
    mForm.reset();
}

void TestMainWindowForm::widgets_data() {
    QTest::addColumn<WidgetSpec>("expected");
    // The widget's name is the row's tag, so a wrong widget fails under its own name and the other
    // rows still run.
    for (const WidgetSpec& expected : expectedWidgets())
        QTest::newRow(qPrintable(expected.name)) << expected;
}

void TestMainWindowForm::widgets() {
    QFETCH(WidgetSpec, expected);
    verifyWidget(&mForm->window, expected);
}

// Closes the gap that widgets() leaves: that slot looks up the listed widgets and would not notice
// an extra one. Here the names are compared as sets, so both an extra and a missing widget show.
void TestMainWindowForm::everyWidgetIsNamedAndListed() {
    const QList<WidgetSpec> rows = expectedWidgets();
    QCOMPARE(rows.size(), 264);
    QSet<QString> listed;
    for (const WidgetSpec& expected : rows)
        listed.insert(expected.name);
    // The same count in the list and in the set proves that no name is listed twice.
    QCOMPARE(listed.size(), 264);

    // Searches all levels, so a helper widget that a control creates inside itself would count too
    // and upset the total.
    const QList<QWidget*> built = mForm->window.findChildren<QWidget*>();
    QCOMPARE(built.size(), 264);
    QSet<QString> names;
    for (const QWidget* w : built)
        names.insert(w->objectName());
    QCOMPARE(names, listed);
    // 16 cells of 4 widgets, 4 captions and the EXTEND button make 69.
    QCOMPARE(mForm->area.mRegisterGroupBox->children().size(), 69);
    // 64 cells of 2 widgets, 16 captions, 4 address buttons, and the decay label, decay field and
    // decimal check box make 151.
    QCOMPARE(mForm->area.mRegisterGroupBox_Enhanced->children().size(), 151);
    // The EXTEND button is the register group's last child.
    QCOMPARE(mForm->area.mRegisterGroupBox->children().last(),
             mForm->area.mSetExtendedDebugModeButton);
}

void TestMainWindowForm::window_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unnamed window takes the form name") << QString() << "MainWindowUi";
    QTest::newRow("named window keeps its name") << "MainWindow"
                                                 << "MainWindow";
}

void TestMainWindowForm::window() {
    QFETCH(QString, preset);
    QFETCH(QString, expected);
    QWidget w;
    // Set before the form is built, because the form gives its own name only to a window that has
    // none.
    w.setObjectName(preset);
    Ui_MainWindowUi ui;
    SetUpForm(ui, &w);
    QCOMPARE(w.objectName(), expected);
    QCOMPARE(w.windowTitle(), QString("QYR Dalvor"));
    QCOMPARE(w.size(), QSize(709, 667));
    // The maximum equals the size, so the window cannot grow to reveal the extended group while
    // this limit stands.
    QCOMPARE(w.maximumSize(), QSize(709, 667));
    QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.sizePolicy().horizontalStretch(), 0);
    QCOMPARE(w.sizePolicy().verticalStretch(), 0);
    QVERIFY(w.styleSheet().isEmpty());
    // The attribute is set once a widget is given a font of its own, so this shows that the form
    // leaves the window's font alone.
    QVERIFY(!w.testAttribute(Qt::WA_SetFont));
}

void TestMainWindowForm::pageContainers() {
    QWidget* window = &mForm->window;
    for (const char* name : kContainers) {
        // A container nested in another widget would not be found, as it must be a direct child of
        // the window.
        auto* page = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(page, name);
        QCOMPARE(page->geometry(), QRect(0, 40, 709, 470));
        // Asks whether the page would show along with the window, so the answer does not depend on
        // the window being on screen.
        QVERIFY(page->isVisibleTo(window));
        QVERIFY(page->isEnabled());
        QVERIFY2(page->children().isEmpty(), name);
    }
    // Two samples showing that a struct member points to the widget of the same name.
    QCOMPARE(mForm->ui.mUnknownWidget->objectName(), QString("mUnknownWidget"));
    QCOMPARE(mForm->ui.m12gQxWidget->objectName(), QString("m12gQxWidget"));
}

void TestMainWindowForm::stackingOrder() {
    QStringList actual;
    // Children are listed from bottom to top. Objects that are not widgets, such as a layout,
    // would appear as well and fail the comparison.
    for (const QObject* child : mForm->window.children())
        actual << child->objectName();
    QCOMPARE(actual, expectedStacking());
}

// Built after the rest of the form, the register area is stacked over all of it: it covers
// none of it, so the form looks as its design stacks it.
void TestMainWindowForm::registerAreaOverlapsNothing() {
    // The casts give both group boxes one common type, which the braced list needs.
    for (const QWidget* box : {static_cast<QWidget*>(mForm->area.mRegisterGroupBox),
                               static_cast<QWidget*>(mForm->area.mRegisterGroupBox_Enhanced)}) {
        // Siblings share the window's coordinates, so their rectangles can be compared directly.
        // The lowest neighbour, the Auto Update box, ends at y = 534 and the register group starts
        // at 538; the containers end at x = 708 and the extended group starts at 740.
        for (const QWidget* other :
             mForm->window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != box) {
                QVERIFY2(!box->geometry().intersects(other->geometry()),
                         qPrintable(box->objectName() + " over " + other->objectName()));
            }
        }
    }
}

void TestMainWindowForm::mainFormAloneHasNoRegisterArea() {
    QWidget window;
    Ui_MainWindowUi ui;
    SetUpForm(ui, &window);
    // 222 is the register area's share: the two groups with their 69 and 151 children. The 42 that
    // remain are 37 containers and 5 controls.
    QCOMPARE(window.findChildren<QWidget*>().size(), 264 - 222);
    QVERIFY(window.findChild<QWidget*>(kRegisters) == nullptr);
    QVERIFY(window.findChild<QWidget*>(kExtended) == nullptr);
    QVERIFY(window.findChild<QWidget*>("mAddressLineEdit0") == nullptr);
}

// The register area is a form of its own (RegisterAreaUi.ui) whose top widget stands for the
// main form: built into it, it sets none of the window's properties.
void TestMainWindowForm::registerAreaSetsNothingOnTheWindow() {
    QWidget window;
    Ui_MainWindowUi ui;
    SetUpForm(ui, &window);
    // Taken between the two set-ups, so the later comparisons show only what the register area
    // changed.
    const QSize size = window.size();
    const QSize maximum = window.maximumSize();
    const QSizePolicy policy = window.sizePolicy();
    const QFont font = window.font();
    Ui_RegisterAreaUi area;
    SetUpRegisterArea(area, ui, &window);
    QCOMPARE(window.objectName(), QString("MainWindowUi"));
    QCOMPARE(window.windowTitle(), QString("QYR Dalvor"));
    QCOMPARE(window.size(), size);
    QCOMPARE(window.maximumSize(), maximum);
    QCOMPARE(window.sizePolicy(), policy);
    QCOMPARE(window.font(), font);
    QVERIFY(window.styleSheet().isEmpty());
    QCOMPARE(area.mRegisterGroupBox->parentWidget(), &window);
    QCOMPARE(area.mRegisterGroupBox_Enhanced->parentWidget(), &window);
}

void TestMainWindowForm::topmostWidgetAt_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("status line left") << kWindow << QPoint(100, 520) << "mGlobalStatusLabel";
    // The status label runs from x = 20 to 690, under both the button and the check box. Each of
    // these points lies inside two widgets, and the expected name is the upper one.
    QTest::newRow("Update All over the status line")
        << kWindow << QPoint(550, 524) << "mUpdateAllButton";
    QTest::newRow("Auto Update over the status line")
        << kWindow << QPoint(620, 530) << "mAutoUpdateCheckBox";
    // All the containers cover this point, so the answer is the last one raised, index 36.
    QTest::newRow("page area: last raised container")
        << kWindow << QPoint(300, 200) << "m12gQxWidget";
    QTest::newRow("offline notice") << kWindow << QPoint(30, 20) << "mGlobalOfflineStatusLabel";
    QTest::newRow("device selector") << kWindow << QPoint(600, 20) << "mGlobalDeviceComboBox";
    // Points in the extended group count from that group's corner, not the window's.
    QTest::newRow("decimal view over decay caption")
        << kExtended << QPoint(100, 570) << "mDecimalViewCheckBox";
    QTest::newRow("decay caption below the check box")
        << kExtended << QPoint(100, 600) << "label_30";
}

void TestMainWindowForm::topmostWidgetAt() {
    QFETCH(QString, parent);
    QFETCH(QPoint, at);
    QFETCH(QString, expected);
    // The window is passed directly because findChild() searches below an object and would not
    // return the window itself.
    verifyTopmostAt(parent == kWindow ? &mForm->window : mForm->window.findChild<QWidget*>(parent),
                    at, expected);
}

void TestMainWindowForm::focusChain() {
    // The expected chain has 51 stops: the device box, address, value and button for each of 16
    // cells, then the two update controls.
    QStringList chain{"mGlobalDeviceComboBox"};
    for (int i = 0; i < 16; ++i) {
        const QString n = QString::number(i);
        chain << "mAddressLineEdit" + n << "mPokeValueLineEdit" + n << "mPokePushButton" + n;
    }
    chain << "mUpdateAllButton"
          << "mAutoUpdateCheckBox";
    // Tab skips widgets that take no Tab focus (labels, empty page containers).
    verifyTabOrder(&mForm->window, chain);
    for (int i = 0; i < 16; ++i) {
        auto* value =
            mForm->window.findChild<QLineEdit*>("mPokeValueLineEdit" + QString::number(i));
        QCOMPARE(value->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(value->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
}

void TestMainWindowForm::initialStates() {
    const Ui_MainWindowUi& ui = mForm->ui;
    const Ui_RegisterAreaUi& area = mForm->area;
    QVERIFY(ui.mAutoUpdateCheckBox->isChecked());
    QVERIFY(!area.mDecimalViewCheckBox->isChecked());
    for (QCheckBox* box : {ui.mAutoUpdateCheckBox, area.mDecimalViewCheckBox}) {
        // Right-to-left layout puts the tick box to the right of its text.
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!box->hasMouseTracking());
    }
    QCOMPARE(ui.mGlobalDeviceComboBox->count(), 0);
    // The preferred size equals the box's size in the widget table.
    QCOMPARE(ui.mGlobalDeviceComboBox->sizeHint(), QSize(175, 20));
    QCOMPARE(ui.mGlobalStatusLabel->textFormat(), Qt::AutoText);
    QCOMPARE(ui.mGlobalOfflineStatusLabel->textFormat(), Qt::AutoText);
    QCOMPARE(area.mSetExtendedDebugModeButton->minimumSize(), QSize(21, 111));
    // An icon size is set although the button has no icon, which the next check confirms.
    QCOMPARE(area.mSetExtendedDebugModeButton->iconSize(), QSize(21, 111));
    QVERIFY(area.mSetExtendedDebugModeButton->icon().isNull());
}

void TestMainWindowForm::typedInputIsLimited_data() {
    addTypedInputColumns();
    QTest::newRow("address edit keeps 4") << "mAddressLineEdit3"
                                          << "12345"
                                          << "1234";
    // Letters are typed here and digits in the row above, so the expected cut comes from the
    // length and not from the kind of character.
    QTest::newRow("extended address edit keeps 4") << "mAddressLineEdit7_7"
                                                   << "abcde"
                                                   << "abcd";
    QTest::newRow("value edit keeps 2") << "mPokeValueLineEdit15"
                                        << "ABC"
                                        << "AB";
    QTest::newRow("decay edit keeps 2") << "mHighlightDecayValueLE"
                                        << "123"
                                        << "12";
}

void TestMainWindowForm::typedInputIsLimited() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // Typing changes the field's text, so each row gets a new form and leaves the shared one
    // alone.
    MainForm form;
    verifyTypedInput(&form.window, edit, typed, kept);
}

void TestMainWindowForm::textsUseFormContext() {
    MainForm form;
    // Both forms are retranslated before any text is read, so the title check below also shows
    // that the second call left the window's title alone.
    QVERIFY(retranslateMarked(form.ui, &form.window));
    QVERIFY(retranslateMarked(form.area, &form.window));

    // The bracketed prefix names the translation context a text was looked up in. Each form uses
    // its own, so a text looked up under the wrong one shows the wrong prefix.
    QCOMPARE(form.window.windowTitle(), QString("[MainWindowUi]QYR Dalvor"));
    QCOMPARE(form.ui.mGlobalStatusLabel->text(),
             QString("[MainWindowUi]Global status information goes here."));
    // The register area is a form of its own, and retranslating it leaves the window's title.
    QCOMPARE(form.area.mPokePushButton12->text(), QString("[RegisterAreaUi]>"));
    QCOMPARE(form.area.mPeekValueLabel7_3->text(), QString("[RegisterAreaUi]00"));
    QCOMPARE(form.area.mSetAddressesC0->text(), QString("[RegisterAreaUi]Set Addresses C0-FF"));
    // Group titles are set empty directly, not through the translator.
    QCOMPARE(form.area.mRegisterGroupBox->title(), QString());
    QCOMPARE(form.area.mRegisterGroupBox_Enhanced->title(), QString());
}

// Provides the application object the widgets need and runs the slots above.
QTEST_MAIN(TestMainWindowForm)

#include "test_main_window_form.moc"
