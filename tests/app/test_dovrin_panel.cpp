// The DOVRIN panel in the window, against the simulated converter with the shipped catalogue.
#include "qum_panel_test.h"

using namespace panel_rig;

namespace test_dovrin_panel {

class TestDovrinPanel : public QumPanelTest {
    Q_OBJECT
public:
    TestDovrinPanel()
        : QumPanelTest(QumPanelFacts(kModuleDovrin, "DOVRIN")) {}
};

int test_dovrin_panel_main(int argc, char* argv[]) {
    return RunPanelTest<TestDovrinPanel>(argc, argv);
}

} // namespace test_dovrin_panel

#include "test_dovrin_panel.moc"
