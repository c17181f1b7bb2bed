// The VOG-FIBR panel in the window, against the simulated converter with the shipped catalogue.
#include "vog_plus_panel_test.h"

using namespace panel_rig;

class TestVogFiberPanel : public VogPlusPanelTest {
    Q_OBJECT
public:
    TestVogFiberPanel()
        : VogPlusPanelTest(VogPlusTwin(kModuleVogFiber, "VOG-FIBR"), "VogFiber", kModuleVogPlus) {}

protected:
    void ScreenshotRows() override {
        QTest::newRow("vog-fibr input") << kVogPlusLive << 0;
        QTest::newRow("vog-fibr audio") << kVogPlusLive << 2;
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestVogFiberPanel>(argc, argv);
}

#include "test_vog_fibr_panel.moc"
