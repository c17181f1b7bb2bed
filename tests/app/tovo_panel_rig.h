// What the tests of the TOVO-family panels share: blocks and register images of the simulated
// converter, the panel's facts, a timer tick run by hand, the model and the dumps, and the test
// class that runs the family's shared checks.
#pragma once

#include "fpga_panel_checks.h"
#include "panel_rig.h"
#include "tovo_core.h"
#include "tovo_core_panel.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTimer>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tovo_panel_rig {

// The 10-byte block, configuration addresses 3 to 12, holding zeros but at the given addresses.
inline QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
    return panel_rig::BlockHex(kTovoBlockLength, kTovoFirstAddress, addressBytes);
}

// SDI IN 1 locked at HD (its lamp red), 1920x1080 on its Standard row.
inline const QByteArray kLive = panel_rig::Regs({{64, 0x53}, {65, 0x40}, {66, 0x02}});

// A TOVO-family panel as the checks every panel passes see it: its type and name, the block,
// SDI IN 1's red lamp and Standard row, input mapping 2SI in a preset, DA on as a non-factory
// block.
inline panel_rig::PanelUnderTest TovoFamilyPanel(int type, const char* name) {
    return {type,
            name,
            kTovoBlockLength,
            panel_rig::Regs({}),
            "mInput2SIComboBox",
            kLive,
            "mSdiIn1FormatStatusLabel",
            "mInput2SIComboBox",
            "00100000000000000000",
            "00000000001000000000",
            "mOutputDaFunctionComboBox",
            nullptr,
            "mImageLockLight1",
            ":/media/images/ledreddot.png",
            ":/media/images/ledoffdot.png"};
}

// A quad link 3840x2160p50 as 2SI over four 3G level A links, 10-bit 4:2:2, and four outputs
// sending it on at 3G level A; die temperature 47, FPGA 2.10, decider 7.
inline QByteArray QuadLink(std::initializer_list<std::pair<int, int>> changes = {}) {
    std::vector<std::pair<int, int>> r = {{1, 2},     {2, 10},    {3, 7},     {7, 47},
                                          {48, 0x50}, {49, 0x51}, {50, 0x85}, {52, 0xF1},
                                          {53, 0x2D}, {54, 0x05}, {55, 0x04}, {56, 0x80}};
    for (int k = 0; k < 4; ++k) {
        r.insert(r.end(), {{64 + 5 * k, 0x83},
                           {65 + 5 * k, 0xCA},
                           {66 + 5 * k, 0x03},
                           {68 + 5 * k, 0x10},
                           {96 + 4 * k, 0x83},
                           {97 + 4 * k, 0x02},
                           {98 + 4 * k, 0x04},
                           {99 + 4 * k, 0x10}});
    }
    r.insert(r.end(), changes);
    QByteArray bytes(256, '\0');
    for (const auto& [index, value] : r) {
        bytes[index] = char(value);
    }
    return bytes;
}

// Runs one tick of a panel timer as its time-out would, and lets the read it queued on the
// link end and show.
inline void Tick(QTimer* timer) {
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    if (auto* window = qobject_cast<QWidget*>(timer->parent()))
        Settle(window);
}

// The model, once work on the link that holds it (a checksum round of a developer poll) has
// given it back.
template <class Model>
const Model* ModelOf(MainWindow& w) {
    if (!QTest::qWaitFor([&w] { return w.ConfigBlock() != nullptr; }, 10000))
        qFatal("The link did not give the model back within 10 s");
    return dynamic_cast<const Model*>(w.ConfigBlock());
}

// The Debug tab's dump buttons write the engine's log into the work folder below home, as
// <stem>debug.html and <stem>debug.txt, each under the log's title.
inline void CheckDumps(const panel_rig::Rig& rig, const QString& home, const QString& stem) {
    const QString folder = home + "/QYR Dalvor";
    QVERIFY(QDir().mkpath(folder));
    rig.Find<QPushButton>("m" + stem + "DebugDumpHtml")->click();
    QFile html(folder + "/" + stem + "debug.html");
    QVERIFY(html.open(QIODevice::ReadOnly));
    QVERIFY(html.readAll().contains("<title>QYR Mirova Debug</title>"));
    rig.Find<QPushButton>("m" + stem + "DebugDumpTxt")->click();
    QFile txt(folder + "/" + stem + "debug.txt");
    QVERIFY(txt.open(QIODevice::ReadOnly));
    QVERIFY(txt.readAll().startsWith("\t\tQYR Mirova Debug\n"));
}

// The tests the TOVO-family panels (TOVO, TOVOFull, SARN) share beyond every panel's and the
// FPGA gate's: the tabs by run mode with the colour-space and bit-depth rows, and the
// screenshots of the seven tabs. A model's test gives its facts and adds what only it does.
class TovoFamilyPanelTest : public panel_rig::FpgaPanelTest {
    Q_OBJECT
public:
    // colourDepthShown: the twelve colour-space and bit-depth widgets are shown and enabled
    // (TOVOFull), not hidden; registers: the status the family's checks show.
    TovoFamilyPanelTest(panel_rig::PanelUnderTest panel, panel_rig::FpgaGateCase gate,
                        bool colourDepthShown, QByteArray registers)
        : FpgaPanelTest(std::move(panel), std::move(gate))
        , mColourDepthShown(colourDepthShown)
        , mRegisters(std::move(registers)) {}

protected:
    const bool mColourDepthShown;
    const QByteArray mRegisters;

    // What else the model's tabs show in a run mode with this many tabs.
    virtual void CheckTabs(MainWindow&, int /*tabs*/) {}

    // Each of the seven tabs outside developer mode, as "<name>-tab<n>" in lower case.
    void ScreenshotRows() override {
        for (int tab = 0; tab < 7; ++tab) {
            QTest::newRow(
                qPrintable(QString("%1-tab%2").arg(QString(mPanel.name).toLower()).arg(tab)))
                << mRegisters << tab;
        }
    }

private slots:
    // Nine tabs in developer mode, the Debug tab at 7 and the Chksum tab at 8; seven otherwise.
    // The colour-space and bit-depth rows are the same in every mode.
    void tabs_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("tabs");
        QTest::newRow("end user") << 0 << 7;
        QTest::newRow("manufacturing") << 2 << 7;
        QTest::newRow("developer") << 3 << 9;
    }
    void tabs() {
        QFETCH(int, runMode);
        QFETCH(int, tabs);
        panel_rig::Rig rig(mPanel);
        rig.SetRegisters(mRegisters);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        auto& panel = dynamic_cast<TovoCorePanel&>(w.Panels().PanelFor(mPanel.type));
        QCOMPARE(rig.Find<QTabWidget>("mGroupBox")->count(), tabs);
        QCOMPARE(panel.DebugTabIndex(), tabs == 9 ? 7 : -1);
        QCOMPARE(panel.ChksmTabIndex(), tabs == 9 ? 8 : -1);
        for (const char* side : {"Input", "Output"}) {
            for (const char* row : {"ColorSpace", "BitDepth"}) {
                for (const char* widget : {"Label", "ComboBox", "StatusLabel"}) {
                    const QString name = QString("m%1%2%3").arg(side, row, widget);
                    auto* shown = rig.Find<QWidget>(name);
                    QVERIFY2(shown != nullptr, qPrintable(name));
                    QVERIFY2(shown->isHidden() == !mColourDepthShown, qPrintable(name));
                    if (mColourDepthShown)
                        QVERIFY2(shown->isEnabled(), qPrintable(name));
                }
            }
        }
        CheckTabs(w, tabs);
    }
};

} // namespace tovo_panel_rig
