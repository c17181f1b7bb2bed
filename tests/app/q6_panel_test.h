// What the Q6DIGITL and Q6ANALOG panel tests share: the remote DIP switch lock-out, the braces
// over the analog connectors and the Edit menu on the Info fields, each run with one panel's
// names and registers.
#pragma once

#include "panel_test.h"
#include "q6_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>

namespace panel_rig {

// Remote DIP switch off: the three combos disabled and the offline notice shown after every
// status refresh, also right after a refresh that enabled them; the status labels follow the
// switches. On again: enabled, notice hidden.
inline void CheckRemoteLockOut(const PanelUnderTest& panel, const QStringList& combos,
                               const QByteArray& remoteOff, const char* statusLabel,
                               const char* switchesChoice) {
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    QLabel* offline = w.MainUi().mGlobalOfflineStatusLabel;
    QVERIFY(offline->isHidden());
    rig.SetRegisters(remoteOff);
    for (int refresh = 0; refresh < 2; ++refresh) {
        if (refresh == 0)
            ShowStatus(w);
        else
            Refresh(w);
        QVERIFY(!offline->isHidden());
        for (const QString& combo : combos)
            QVERIFY2(!rig.Find<QComboBox>(combo)->isEnabled(), qPrintable(combo));
        QCOMPARE(rig.Find<QLabel>(statusLabel)->text(), QString(switchesChoice));
    }

    rig.SetRegisters(panel.idleRegisters);
    ShowStatus(w);
    QVERIFY(offline->isHidden());
    for (const QString& combo : combos)
        QVERIFY(rig.Find<QComboBox>(combo)->isEnabled());
}

// A brace case: the lines of each brace shown or hidden, the two captions' places and state.
struct BraceCase {
    bool group2;
    bool group3;
    QPoint formatAt;
    QPoint colorSpaceAt;
    bool captions;
};

inline void CheckBraces(const PanelUnderTest& panel, const QString& stem, const char* format,
                        const char* colorSpace, const QString& block, const QByteArray& registers,
                        const BraceCase& expected) {
    Rig rig(panel);
    rig.sim.setConfigBlock(0, 0, Bytes(block));
    QVERIFY(rig.Start());
    rig.SetRegisters(registers);
    ShowStatus(*rig.window);
    for (int line = 1; line <= 4; ++line) {
        QCOMPARE(rig.Find<QFrame>(QString("%1Group2_Line%2").arg(stem).arg(line))->isHidden(),
                 !expected.group2);
        QCOMPARE(rig.Find<QFrame>(QString("%1Group3_Line%2").arg(stem).arg(line))->isHidden(),
                 !expected.group3);
    }
    auto* formatLabel = rig.Find<QLabel>(format);
    auto* colorSpaceLabel = rig.Find<QLabel>(colorSpace);
    QCOMPARE(formatLabel->pos(), expected.formatAt);
    QCOMPARE(colorSpaceLabel->pos(), expected.colorSpaceAt);
    QCOMPARE(formatLabel->isHidden(), !expected.captions);
    QCOMPARE(colorSpaceLabel->isHidden(), !expected.captions);
}

// The Debug tab, the form's last (index 3), exists in developer mode only: a shared tab index
// on it falls back to the first tab elsewhere. Starts the rig in the run mode.
inline void CheckDebugTabKept(Rig& rig, int type, int runMode) {
    QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 3);
    QVERIFY(rig.Start(runMode));
    MainWindow& w = *rig.window;
    const bool developer = runMode == 3;
    auto* tabs = rig.Find<QTabWidget>("mGroupBox");
    QCOMPARE(tabs->count(), developer ? 4 : 3);
    QCOMPARE(dynamic_cast<Q6Panel&>(w.Panels().PanelFor(type)).DebugTabIndex(), developer ? 3 : -1);
    QCOMPARE(tabs->currentIndex(), developer ? 3 : 0);
    QCOMPARE(w.SharedTabs().CurrentTabIndex(), developer ? 3 : 0);
}

// The window's Edit menu acts on the focused field: Copy of the name field, then Cut and Paste.
inline void CheckEditMenuOnFocusedField(const PanelUnderTest& panel) {
    Rig rig(panel);
    QVERIFY(rig.Start());
    MainWindow& w = *rig.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
    rig.Find<QTabWidget>("mGroupBox")->setCurrentWidget(name->parentWidget());
    QApplication::clipboard()->clear();
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    name->selectAll();
    w.Menus().mCopyAct->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("Desk"));
    w.Menus().mCutAct->trigger();
    QCOMPARE(name->text(), QString());
    w.Menus().mPasteAct->trigger();
    QCOMPARE(name->text(), QString("Desk"));
}

} // namespace panel_rig
