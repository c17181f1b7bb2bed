// The name field on the Info tab of every form takes as many characters as its model's form
// gives it: a shorter limit cuts the converter's name when the panel shows it, and Set Name then
// writes the cut name back. Every form of the forms library has a row, so a form added later
// must state its limit.
#include "dalvor_forms.h"
#include "form_list.h"

#include <QHash>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// The name field's maximum length per form; 0 for the forms without an Info tab.
const QHash<QString, int>& NameLimits() {
    static const QHash<QString, int> kLimits = {
        {"MainWindowUi", 0}, {"RegisterAreaUi", 0}, {"UnknownUi", 16},   {"VogUi", 16},
        {"Vog3dUi", 16},     {"Vog4kUi", 16},       {"Vog4kPlusUi", 16}, {"Wem2Ui", 16},
        {"Wem3Ui", 16},      {"QuennaUi", 16},      {"ZunUi", 16},       {"TyvHdmiUi", 16},
        {"TyvDpUi", 16},     {"TyvSdiUi", 16},      {"TyvDviUi", 16},    {"PyxPlusUi", 16},
        {"Pyx4kUi", 8},      {"MirdRxSdiUi", 16},   {"JvTSdiUi", 16},    {"PyxFiberUi", 16},
        {"JvRSdiUi", 16},    {"VogPlusUi", 16},     {"VogFiberUi", 16},  {"KaveloUi", 16},
        {"QumUi", 16},       {"DovrinUi", 16},      {"C3gQxAUi", 16},    {"C3gQxUi", 16},
        {"CKv3gQxUi", 16},   {"CpavorUi", 16},      {"C12gQxAUi", 16},   {"C12gQxUi", 16},
        {"Q6DigitalUi", 16}, {"Q6AnalogUi", 16},    {"Vog12GUi", 16},    {"Pyx12GUi", 16},
        {"CTOVOUi", 8},      {"CTOVOFullUi", 8},    {"CSARNUi", 8},
    };
    return kLimits;
}

} // namespace

class TestFormNameLength : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitDalvorImages(); }

    void nameLength_data() {
        QTest::addColumn<int>("form"); // index into DalvorForms()
        for (int i = 0; i < int(DalvorForms().size()); ++i) {
            QTest::newRow(DalvorForms()[std::size_t(i)].name) << i;
        }
    }
    void nameLength() {
        QFETCH(int, form);
        const FormEntry& entry = DalvorForms()[std::size_t(form)];
        const QString name = QString::fromLatin1(entry.name);
        QVERIFY2(NameLimits().contains(name), qPrintable(name + " has no name limit here"));
        const int limit = NameLimits().value(name);
        QWidget page;
        entry.build(&page);
        auto* edit = page.findChild<QLineEdit*>("mInfoNameLineEdit");
        if (limit == 0) {
            QVERIFY(edit == nullptr);
            return;
        }
        QVERIFY(edit != nullptr);
        auto* tabs = page.findChild<QTabWidget*>("mGroupBox");
        QVERIFY(tabs != nullptr);
        const int tab = tabs->indexOf(edit->parentWidget());
        QVERIFY(tab >= 0);
        QCOMPARE(tabs->tabText(tab), QString("Info"));
        QCOMPARE(edit->maxLength(), limit);
    }
};

QTEST_MAIN(TestFormNameLength)

#include "test_form_name_length.moc"
