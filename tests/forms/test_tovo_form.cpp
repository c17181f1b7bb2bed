// Tests of the TOVO panel form: every widget against its table, tabs, focus chain, picture,
// lamps and overlay stacking, text formats, the Debug tab's limits, translation context.
#include "tovo_form_test.h"
#include "ui_CTOVOUi.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TovoFormTest test({"CTOVOUi", "mTOVOWidget", "TOVO", false, setUpForm<Ui_CTOVOUi>});
    return QTest::qExec(&test, argc, argv);
}
