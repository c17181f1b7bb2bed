// The DOVRIN panel in the window, against the simulated converter with the shipped catalogue.
#include "qum_panel_test.h"

using namespace panel_rig;

class TestDovrinPanel : public QumPanelTest {
    Q_OBJECT
public:
    TestDovrinPanel()
        : QumPanelTest(QumPanelFacts(kModuleDovrin, "DOVRIN")) {}
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestDovrinPanel>(argc, argv);
}

#include "test_dovrin_panel.moc"
