// The VOG-PLUS panel in the window, against the simulated converter with the shipped catalogue.
#include "vog_plus_panel_test.h"

using namespace panel_rig;

class TestVogPlusPanel : public VogPlusPanelTest {
    Q_OBJECT
public:
    TestVogPlusPanel()
        : VogPlusPanelTest(VogPlusTwin(kModuleVogPlus, "VOG-PLUS"), "VogPlus", kModuleVogFiber) {}

protected:
    void ScreenshotRows() override {
        QTest::newRow("vog-plus input") << kVogPlusLive << 0;
        QTest::newRow("vog-plus audio") << kVogPlusLive << 2;
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestVogPlusPanel>(argc, argv);
}

#include "test_vog_plus_panel.moc"
