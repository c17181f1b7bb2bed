// The QUM panel in the window, against the simulated converter with the shipped catalogue.
#include "qum_panel_test.h"

using namespace panel_rig;

class TestQumPanel : public QumPanelTest {
    Q_OBJECT
public:
    TestQumPanel()
        : QumPanelTest(QumPanelFacts(kModuleQum, "QUM")) {}
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestQumPanel>(argc, argv);
}

#include "test_qum_panel.moc"
