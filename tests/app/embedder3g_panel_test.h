// The 3G embedder panels in the window (3G-QXA, 3G-QX, KV-3G-QX): the checks every panel
// passes, and what the three share beyond them: the HANC notice, the DIP-switch lock-out, an
// update's start and the developer Debug tab. Each model's test file gives its rows.
#pragma once

#include "embedder3g.h"
#include "embedder3g_panel.h"
#include "panel_test.h"

#include <QAction>
#include <QStringList>

namespace panel_rig {

// The block from its bytes 4, 5 and 6 (configuration addresses 7, 8 and 9), as hex; the rest 0.
inline QString EmbedderBlock(int b4, int b5, int b6 = 0) {
    QByteArray block(13, '\0');
    block[4] = char(b4);
    block[5] = char(b5);
    block[6] = char(b6);
    return QString::fromLatin1(block.toHex());
}

class Embedder3gPanelTest : public PanelTest {
    Q_OBJECT
public:
    // combos: the panel's setting combo boxes.
    Embedder3gPanelTest(PanelUnderTest panel, QStringList combos)
        : PanelTest(std::move(panel))
        , mCombos(std::move(combos)) {}

protected:
    const QStringList mCombos;

    EmbedderPanel& Panel(const Rig& rig) const {
        return dynamic_cast<EmbedderPanel&>(rig.window->Panels().PanelFor(mPanel.type));
    }
    // The registers shown by one status refresh.
    static void Show(Rig& rig, const QByteArray& registers) {
        rig.SetRegisters(registers);
        ShowStatus(*rig.window);
    }

private slots:
    // The HANC notice shows only while "Pass" is set and the module removes the audio.
    void hancNotice_data() {
        QTest::addColumn<bool>("pass");
        QTest::addColumn<bool>("forceDelete");
        QTest::addColumn<bool>("shown");
        QTest::newRow("pass, force delete") << true << true << true;
        QTest::newRow("remove, force delete") << false << true << false;
        QTest::newRow("pass, no force delete") << true << false << false;
    }
    void hancNotice() {
        QFETCH(bool, pass);
        QFETCH(bool, forceDelete);
        QFETCH(bool, shown);
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(EmbedderBlock(0, pass ? 0x01 : 0x00)));
        QVERIFY(rig.Start());
        Show(rig, Regs({{13, 0x82}, {14, forceDelete ? 0x08 : 0xF7}}));
        QCOMPARE(!rig.Find<QLabel>("mAudioInEmbeddedStatusLabel")->isHidden(), shown);
    }

    // The DIP switch takes control away: the setting controls are disabled and the notice
    // shown while the status keeps refreshing and the Update and Info tabs stay usable; a
    // failed read leaves the lock-out as it was.
    void lockOut() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QLabel* notice = w.MainUi().mGlobalOfflineStatusLabel;
        Show(rig, Regs({{13, 0x82}}));
        QVERIFY(notice->isHidden());

        Show(rig, Regs({{6, 0x01}, {13, 0xA4}, {14, 0x80}}));
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->text(), QString("Dalvor control disabled by dipswitch 1"));
        for (const QString& name : mCombos)
            QVERIFY2(!rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
        auto* format = rig.Find<QLabel>("mImageSdiInFormatLabel");
        QCOMPARE(format->text(), QString("525i29.97  "));
        QVERIFY(!format->isHidden());
        QVERIFY(rig.Find<QPushButton>("mUpdatePushButton")->isEnabled());
        QVERIFY(rig.Find<QLineEdit>("mInfoNameLineEdit")->isEnabled());
        QVERIFY(rig.Find<QPushButton>("mInfoSetNamePushButton")->isEnabled());
        // A full refresh and a failed read keep the lock-out.
        Refresh(w);
        rig.RefuseNextReads();
        ShowStatus(w);
        QVERIFY(!notice->isHidden());
        QVERIFY(!rig.Find<QComboBox>(mCombos.first())->isEnabled());

        Show(rig, Regs({{13, 0x82}}));
        QVERIFY(notice->isHidden());
        for (const QString& name : mCombos)
            QVERIFY2(rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
    }

    // The start of a firmware update disables the controls and hides the format labels (and
    // on the AES panels the HANC notice).
    void updateStartDisables() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(EmbedderBlock(0, 0x01)));
        QVERIFY(rig.Start());
        Show(rig, Regs({{13, 0x82}, {14, 0x08}}));
        QVERIFY(!rig.Find<QLabel>("mAudioInEmbeddedStatusLabel")->isHidden());
        Panel(rig).SetEnableState(false, false);
        for (const QString& name : mCombos)
            QVERIFY2(!rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
        QVERIFY(rig.Find<QLabel>("mImageSdiInFormatLabel")->isHidden());
        QVERIFY(rig.Find<QLabel>("mImageSdiOutFormatLabel")->isHidden());
        QCOMPARE(rig.Find<QLabel>("mAudioInEmbeddedStatusLabel")->isHidden(),
                 mPanel.type != kModule3gQxA);
    }

    // The Debug tab exists in developer mode only; a shared tab index on it falls back to 0
    // where it is removed; it shows the FPGA version while it is the current tab.
    void debugTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::newRow("end user") << 0;
        QTest::newRow("manufacturing") << 2;
        QTest::newRow("developer") << 3;
    }
    void debugTab() {
        QFETCH(int, runMode);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 4);
        Rig rig(mPanel);
        QVERIFY(rig.Start(runMode));
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        const bool developer = runMode == 3;
        QCOMPARE(tabs->count(), developer ? 5 : 4);
        QCOMPARE(Panel(rig).DebugTabIndex(), developer ? 4 : -1);
        QCOMPARE(tabs->currentIndex(), developer ? 4 : 0);
        QCOMPARE(rig.window->SharedTabs().CurrentTabIndex(), developer ? 4 : 0);
        if (!developer)
            return;
        auto* version = rig.Find<QLabel>("mFpgaVersionData");
        Show(rig, Regs({{1, 0x01}, {2, 0x0A}}));
        QCOMPARE(version->text(), QString("1.a"));
        tabs->setCurrentIndex(0);
        Show(rig, Regs({{1, 0x02}, {2, 0x0B}}));
        QCOMPARE(version->text(), QString("1.a"));
    }
};

// The setting combo boxes of the 3G-QX and KV-3G-QX panels.
inline QStringList AesSettingCombos() {
    return {"mAudioDisEmbChComboBox",  "mAudioEmbChComboBox",      "mAudioCh12EmbedComboBox",
            "mAudioCh34EmbedComboBox", "mAudioCh56EmbedComboBox",  "mAudioCh78EmbedComboBox",
            "mAudioLinkABComboBox",    "mAudioInEmbeddedComboBox", "mAudioSrcCh12ComboBox",
            "mAudioSrcCh34ComboBox",   "mAudioSrcCh56ComboBox",    "mAudioSrcCh78ComboBox"};
}

// The 3G-QX and KV-3G-QX panels: one block, one control table; each gives its own status rows.
class Embedder3gAesPanelTest : public Embedder3gPanelTest {
    Q_OBJECT
public:
    explicit Embedder3gAesPanelTest(PanelUnderTest panel)
        : Embedder3gPanelTest(std::move(panel), AesSettingCombos()) {}

protected:
    // The status rows of the panel's own labels.
    virtual void OwnStatusRows() = 0;

    void ConnectRows() override {
        QTest::newRow("disembed group 2: groups 1/2")
            << EmbedderBlock(0x5F, 0x01, 0xFF) << "mAudioDisEmbChComboBox" << 0;
        QTest::newRow("disembed group 4: groups 3/4")
            << EmbedderBlock(0xCF, 0x01, 0xFF) << "mAudioDisEmbChComboBox" << 1;
        QTest::newRow("embed group 3: groups 3/4")
            << EmbedderBlock(0x2F, 0x01, 0xFF) << "mAudioEmbChComboBox" << 1;
        QTest::newRow("SRC 1/2 on")
            << EmbedderBlock(0x0F, 0x01, 0xEE) << "mAudioSrcCh12ComboBox" << 1;
        QTest::newRow("SRC 1/2 off")
            << EmbedderBlock(0x0F, 0x01, 0x01) << "mAudioSrcCh12ComboBox" << 2;
        QTest::newRow("SRC 7/8 auto over off")
            << EmbedderBlock(0x0F, 0x01, 0x88) << "mAudioSrcCh78ComboBox" << 0;
    }

    // From a block of zeros: every rate converter On.
    void ControlRows() override {
        QTest::newRow("embed groups 3/4") << "mAudioEmbChComboBox" << 1 << EmbedderBlock(0x20, 0);
        QTest::newRow("disembed groups 3/4")
            << "mAudioDisEmbChComboBox" << 1 << EmbedderBlock(0x80, 0);
        QTest::newRow("Ch 1/2 on") << "mAudioCh12EmbedComboBox" << 1 << EmbedderBlock(0x01, 0);
        QTest::newRow("Ch 3/4 on") << "mAudioCh34EmbedComboBox" << 1 << EmbedderBlock(0x02, 0);
        QTest::newRow("Ch 5/6 on") << "mAudioCh56EmbedComboBox" << 1 << EmbedderBlock(0x04, 0);
        QTest::newRow("Ch 7/8 on") << "mAudioCh78EmbedComboBox" << 1 << EmbedderBlock(0x08, 0);
        QTest::newRow("stream B") << "mAudioLinkABComboBox" << 1 << EmbedderBlock(0, 0x02);
        QTest::newRow("HANC pass") << "mAudioInEmbeddedComboBox" << 1 << EmbedderBlock(0, 0x01);
        QTest::newRow("SRC 1/2 auto") << "mAudioSrcCh12ComboBox" << 0 << EmbedderBlock(0, 0, 0x11);
        QTest::newRow("SRC 3/4 auto") << "mAudioSrcCh34ComboBox" << 0 << EmbedderBlock(0, 0, 0x22);
        QTest::newRow("SRC 5/6 off") << "mAudioSrcCh56ComboBox" << 2 << EmbedderBlock(0, 0, 0x04);
        QTest::newRow("SRC 7/8 off") << "mAudioSrcCh78ComboBox" << 2 << EmbedderBlock(0, 0, 0x08);
        QTest::newRow("SRC 1/2 on again") << "mAudioSrcCh12ComboBox" << 1 << EmbedderBlock(0, 0);
    }

    void StatusRows() override {
        const QString none = EmbedderBlock(0, 0);
        QTest::newRow("input format")
            << Regs({{6, 0x01}, {13, 0xA4}}) << none << "mImageSdiInFormatLabel"
            << "525i29.97  " << kBlue;
        QTest::newRow("second format report")
            << Regs({{6, 0x01}, {13, 0x81}, {15, 0x94}}) << none << "mImageSdiOutFormatLabel"
            << "720p29.97  " << kBlue;
        QTest::newRow("3G level A")
            << Regs({{6, 0x02}, {13, 0x82}}) << none << "mImageSdiInFormatLabel"
            << "1080i59.94  3G-A" << kBlue;
        QTest::newRow("no video") << Regs({{6, 0x01}}) << none << "mImageSdiInFormatLabel"
                                  << "No Video" << kDarkRed;
        QTest::newRow("output groups")
            << Regs({{11, 0x35}, {13, 0x82}}) << none << "mEmbOutGrpPresentStatusLabel"
            << "Grp1 Grp2 ------- -------" << kBlue;
        QTest::newRow("HANC notice")
            << Regs({{14, 0x08}}) << EmbedderBlock(0, 0x01) << "mAudioInEmbeddedStatusLabel"
            << "HANC Pass: Not Supported" << kDarkRed;
        OwnStatusRows();
    }

private slots:
    // The handlers carry the panel's names: the road runs by name as by the combo box.
    void handlersByName_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("block");
        const QString prefix = mPanel.type == kModule3gQx ? "S_3gQx" : "S_Kv3gQx";
        QTest::newRow("SRC 5/6 off") << prefix + "SelectSrcCh56" << 2 << EmbedderBlock(0, 0, 0x04);
        QTest::newRow("embed groups 3/4")
            << prefix + "SelectEmbChannels" << 1 << EmbedderBlock(0x20, 0);
    }
    void handlersByName() {
        QFETCH(QString, handler);
        QFETCH(int, value);
        QFETCH(QString, block);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        QVERIFY(!Panel(rig).Controls().Handle("S_SelectSrcCh56", 2));
        QVERIFY(Panel(rig).Controls().Handle(handler, value));
        Settle(rig.window.get());
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
    }

    // "Groups 1/2" chosen while the module holds group 2 writes group 1 (value 0).
    void groupPairFromTheSecondGroup() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(EmbedderBlock(0x5F, 0x01, 0xFF)));
        QVERIFY(rig.Start());
        auto* combo = rig.Find<QComboBox>("mAudioDisEmbChComboBox");
        QCOMPARE(combo->currentIndex(), 0);
        Choose(combo, 0);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(EmbedderBlock(0x1F, 0x01, 0xFF)));
        QCOMPARE(combo->currentIndex(), 0);
    }
};

} // namespace panel_rig
