// The QUM panel in the window, against the simulated converter with the shipped catalogue.
#include "qum_panel_test.h"

using namespace panel_rig;

namespace test_qum_panel {

class TestQumPanel : public QumPanelTest {
    Q_OBJECT
public:
    TestQumPanel()
        : QumPanelTest(QumPanelFacts(kModuleQum, "QUM")) {}
};

int test_qum_panel_main(int argc, char* argv[]) {
    return RunPanelTest<TestQumPanel>(argc, argv);
}

} // namespace test_qum_panel

#include "test_qum_panel.moc"
