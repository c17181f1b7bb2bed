// The 12G embedder panels in the window (12G-QXA, 12G-QX): the checks every panel passes, and
// what the two share beyond them: both inputs and the selected one, the stream label, the
// DIP-switch lock-out, the FPGA-alive gate seen by the user and the developer Debug tab. Each
// model's test file gives its rows.
#pragma once

#include "embedder12g.h"
#include "embedder12g_panel.h"
#include "panel_test.h"

#include <QStringList>

namespace panel_rig {

// The 12G-QXA block from its configuration addresses 4, 8 and 9, as hex; the rest 0.
inline QString QxABlock(int a4, int a8, int a9) {
    QByteArray block(13, '\0');
    block[1] = char(a4);
    block[5] = char(a8);
    block[6] = char(a9);
    return QString::fromLatin1(block.toHex());
}

// The 12G-QX block from its configuration addresses 4, 8, 9, 10 and 17.
inline QString QxBlock(int a4, int a8, int a9, int a10, int a17 = 0) {
    QByteArray block(15, '\0');
    block[1] = char(a4);
    block[5] = char(a8);
    block[6] = char(a9);
    block[7] = char(a10);
    block[14] = char(a17);
    return QString::fromLatin1(block.toHex());
}

// Status reads of 32 registers in the simulator's record; the FPGA probe reads one.
inline int RegisterReads(const Rig& rig) {
    int reads = 0;
    for (const QByteArray& request : rig.sim.requests())
        if (!request.isEmpty() && quint8(request[0]) == kPeek && quint8(request.back()) == 32)
            ++reads;
    return reads;
}

class Embedder12gPanelTest : public PanelTest {
    Q_OBJECT
public:
    // combos: the panel's setting combo boxes; bncBlock: a block selecting the BNC input with
    // HANC pass, sfpBlock the same with the SFP input.
    Embedder12gPanelTest(PanelUnderTest panel, QStringList combos, QString bncBlock,
                         QString sfpBlock)
        : PanelTest(std::move(panel))
        , mCombos(std::move(combos))
        , mBnc(std::move(bncBlock))
        , mSfp(std::move(sfpBlock)) {}

protected:
    const QStringList mCombos;
    const QString mBnc;
    const QString mSfp;

    EmbedderPanel& Panel(const Rig& rig) const {
        return dynamic_cast<EmbedderPanel&>(rig.window->Panels().PanelFor(mPanel.type));
    }
    static void Show(Rig& rig, const QByteArray& registers) {
        rig.SetRegisters(registers);
        ShowStatus(*rig.window);
    }

    // The status rows both panels share.
    void SharedStatusRows() {
        // BNC 2160p59.94 at data rate 5 (blue lamp); SFP 525i25 at data rate 1 (green lamp).
        const QByteArray both =
            Regs({{5, 0xC2}, {6, 0x25}, {11, 0x5A}, {13, 0x05}, {15, 0xA5}, {16, 0x01}});
        QTest::newRow("BNC format") << both << mBnc << "mImageSdiInFormatLabel"
                                    << "3840x2160p59.94" << kBlue;
        QTest::newRow("BNC lamp") << both << mBnc << "mImageLed1IconLabel"
                                  << ":/media/images/ledbluedot.png"
                                  << "";
        QTest::newRow("SFP format") << both << mBnc << "mImageSfpInFormatLabel"
                                    << "525i25" << kBlue;
        QTest::newRow("SFP lamp") << both << mBnc << "mImageLed1SfpIconLabel"
                                  << ":/media/images/ledgreendot.png"
                                  << "";
        QTest::newRow("SFP groups") << both << mBnc << "mSfpEmbInGrpPresentStatusLabel"
                                    << "Grp1 ------- Grp3 -------" << kBlue;
        QTest::newRow("BNC groups") << both << mBnc << "mEmbInGrpPresentStatusLabel"
                                    << "------- Grp2 ------- Grp4" << kBlue;
        // The output follows the selected input.
        QTest::newRow("output: BNC") << both << mBnc << "mImageSdiOutFormatLabel"
                                     << "3840x2160p59.94" << kBlue;
        QTest::newRow("output: SFP") << both << mSfp << "mImageSdiOutFormatLabel"
                                     << "525i25" << kBlue;
        QTest::newRow("output groups") << both << mSfp << "mEmbOutGrpPresentStatusLabel"
                                       << "Grp1 ------- Grp3 -------" << kBlue;
        QTest::newRow("selected SDI") << both << mBnc << "mImageSelectedInputLabel"
                                      << "Selected Input: SDI" << kBlue;
        QTest::newRow("selected SFP") << both << mSfp << "mImageSelectedInputLabel"
                                      << "Selected Input: SFP" << kBlue;
        // An unlocked BNC input beside a locked SFP input.
        const QByteArray sfpOnly = Regs({{6, 0x05}, {11, 0x0F}, {15, 0xA5}, {16, 0x01}});
        QTest::newRow("no video") << sfpOnly << mBnc << "mImageSdiInFormatLabel"
                                  << "No Video" << kDarkRed;
        QTest::newRow("no video, lamp off") << sfpOnly << mBnc << "mImageLed1IconLabel"
                                            << ":/media/images/ledoffdot.png"
                                            << "";
        QTest::newRow("no video, no groups") << sfpOnly << mBnc << "mEmbInGrpPresentStatusLabel"
                                             << "" << kDarkRed;
        QTest::newRow("stream: not 3G") << both << mBnc << "mAudioLinkABStatusLabel"
                                        << "------" << kBlue;
        QTest::newRow("stream: unlocked") << sfpOnly << mBnc << "mAudioLinkABStatusLabel"
                                          << "------" << kDarkRed;
        QTest::newRow("stream: 3G level A")
            << Regs({{5, 0x82}, {6, 0x02}}) << mBnc << "mAudioLinkABStatusLabel"
            << "------" << kBlue;
        QTest::newRow("stream: 3G level B")
            << Regs({{5, 0x82}, {6, 0x12}}) << mBnc << "mAudioLinkABStatusLabel"
            << "Stream A" << kBlack;
        QTest::newRow("3G level B format")
            << Regs({{5, 0x82}, {6, 0x12}}) << mBnc << "mImageSdiInFormatLabel"
            << "1920x1080i59.94  3G-B" << kBlue;
        QTest::newRow("HANC notice") << Regs({{18, 0x08}}) << mBnc << "mAudioInEmbeddedStatusLabel"
                                     << "HANC Pass: Not Supported" << kDarkRed;
    }

private slots:
    // The stream label names the stream the control shows, not the model's.
    void streamFromTheControl() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(mBnc));
        QVERIFY(rig.Start());
        rig.Find<QComboBox>("mAudioLinkABComboBox")->setCurrentIndex(1);
        Show(rig, Regs({{5, 0x82}, {6, 0x12}}));
        QCOMPARE(rig.Find<QLabel>("mAudioLinkABStatusLabel")->text(), QString("Stream B"));
    }

    // Choosing the input writes it and the output labels follow at the next status display.
    void inputSelectFollows() {
        Rig rig(mPanel);
        rig.sim.setConfigBlock(0, 0, Bytes(mBnc));
        QVERIFY(rig.Start());
        rig.SetRegisters(Regs({{5, 0xC2}, {6, 0x25}, {15, 0xA5}, {16, 0x01}}));
        auto* combo = rig.Find<QComboBox>("mInputSelectComboBox");
        QCOMPARE(combo->currentIndex(), 1);
        Choose(combo, 0);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(mSfp));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(rig.Find<QLabel>("mImageSdiOutFormatLabel")->text(), QString("525i25"));
        QCOMPARE(rig.Find<QLabel>("mImageSelectedInputLabel")->text(),
                 QString("Selected Input: SFP"));
    }

    // The DIP switch takes control away (register 18 bit 7): the controls are disabled and
    // the notice shown while the status keeps refreshing.
    void lockOut() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        QLabel* notice = rig.window->MainUi().mGlobalOfflineStatusLabel;
        Show(rig, Regs({{5, 0x82}, {6, 0x01}}));
        QVERIFY(notice->isHidden());
        Show(rig, Regs({{5, 0xA4}, {6, 0x01}, {18, 0x80}}));
        QVERIFY(!notice->isHidden());
        for (const QString& name : mCombos)
            QVERIFY2(!rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
        QCOMPARE(rig.Find<QLabel>("mImageSdiInFormatLabel")->text(), QString("525i29.97"));
        QVERIFY(rig.Find<QPushButton>("mUpdatePushButton")->isEnabled());
        Show(rig, Regs({{5, 0x82}, {6, 0x01}, {18, 0x00}}));
        QVERIFY(notice->isHidden());
        for (const QString& name : mCombos)
            QVERIFY2(rig.Find<QComboBox>(name)->isEnabled(), qPrintable(name));
    }

    // A converter whose FPGA answers 0xFF gets no block and no status read, and the user is
    // told why; once it answers otherwise the status poll finds it and the next change goes.
    void fpgaNotUp() {
        Rig rig(mPanel);
        rig.SetRegisters(Regs({{0, 0xFF}, {5, 0x82}, {6, 0x01}}));
        QVERIFY(rig.Start());
        // The reads counted are the test's own displays': the window's timer polls no more.
        rig.window->StopStatusTimer();
        Settle(rig.window.get());
        const QByteArray block = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();
        ShowStatus(*rig.window);
        QCOMPARE(RegisterReads(rig), 0);
        auto* combo = rig.Find<QComboBox>("mAudioLinkABComboBox");
        Choose(combo, 1);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), block);
        QCOMPARE(rig.Status(), FpgaNotUpText());
        QCOMPARE(combo->currentIndex(), 0);

        rig.SetRegisters(Regs({{0, 0x01}, {5, 0x82}, {6, 0x01}}));
        ShowStatus(*rig.window);
        QCOMPARE(RegisterReads(rig), 2);
        QCOMPARE(rig.Find<QLabel>("mImageSdiInFormatLabel")->text(), QString("1920x1080i59.94"));
        Choose(combo, 1);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(combo->currentIndex(), 1);
    }

    // The Update button while a chain is queued starts none: the FPGA check stays as it was
    // and the status is read again once the link is free.
    void updateRefusedKeepsTheGate() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        QThread idle;
        rig.window->Firmware().HoldChain({&idle});
        rig.Find<QPushButton>("mUpdatePushButton")->click();
        rig.window->Firmware().HoldChain({});
        const auto* model = dynamic_cast<const FpgaGatedModel*>(rig.window->ConfigBlock());
        QVERIFY(model);
        QVERIFY(model->Gate().getFpgaAlive());
        rig.window->StopStatusTimer();
        Settle(rig.window.get());
        rig.sim.clearRecord();
        ShowStatus(*rig.window);
        QCOMPARE(RegisterReads(rig), 2);
    }

    // The form starts on "Input"; the Debug tab exists in developer mode only and shows the
    // FPGA version while it is the current tab.
    void tabs_data() {
        QTest::addColumn<int>("runMode");
        QTest::newRow("end user") << 0;
        QTest::newRow("developer") << 3;
    }
    void tabs() {
        QFETCH(int, runMode);
        Rig rig(mPanel);
        QVERIFY(rig.Start(runMode));
        auto* tabs = rig.Find<QTabWidget>("mGroupBox");
        const bool developer = runMode == 3;
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QString("Input"));
        QCOMPARE(tabs->count(), developer ? 6 : 5);
        QCOMPARE(Panel(rig).DebugTabIndex(), developer ? 5 : -1);
        if (!developer)
            return;
        tabs->setCurrentIndex(5);
        Show(rig, Regs({{1, 0x01}, {2, 0x0A}}));
        QCOMPARE(rig.Find<QLabel>("mFpgaVersionData")->text(), QString("1.a"));
    }
};

} // namespace panel_rig
