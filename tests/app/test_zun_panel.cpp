// ZUN panel end to end: the window connected to the simulated converter over a pseudo-terminal,
// with the shipped catalogue. The stored region shown, the command stream of an edit (direct
// write, register 23, one block write after the wait), the drag throttle and its release, a
// real drag of the input view, the delay limits of the output format.
#include "catalogue_files.h"
#include "panel_registry.h"
#include "roi_panel_rig.h"
#include "screen_proxy.h"
#include "ui_ZunUi.h"
#include "window_rig.h"
#include "zun.h"
#include "zun_panel.h"
#include "zun_tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <QtTest>

#include <functional>

using panel_rig::kWriteBlock;
constexpr quint8 kReadBlockCode = 0x8C;
constexpr qint64 kNsPerMs = 1000000;

SimSettings Converter() {
    return ZunConverter();
}

class Rig : public RoiRig<ZunPanel, Ui_ZunUi, CZun> {
public:
    explicit Rig(const SimSettings& converter = Converter())
        : RoiRig(converter, kModuleZun) {}

    const Ui_ZunUi& Ui() const { return Form(); }
    QWidget* Page() const { return window->MainUi().mZunWidget; }
};

using panel_rig::Choose;
using panel_rig::ChooseNow;

// A view point of a screen point.
QPoint ViewPoint(const ScreenProxy& view, QPoint screen) {
    return QPoint(qRound(screen.x() * view.HorizontalScale()),
                  qRound(screen.y() * view.VerticalScale()));
}

// A user's action on the page's controls.
using UserAction = std::function<void(const Ui_ZunUi&)>;

// Several, made one after the other.
using UserActions = QVector<UserAction>;

Q_DECLARE_METATYPE(UserActions)

class TestZunPanel : public RoiPanelTest {
    Q_OBJECT
private slots:

    // A drag with its release, a spin box, a menu and an input change seen by the status poll
    // write on the link: the window's thread waits for no exchange.
    void actionsWaitForNoExchange_data() { AddRegionActionRows(); }
    void actionsWaitForNoExchange() {
        Rig rig;
        CheckActionWaitsForNoExchange(rig);
    }

    // The page shows the stored choices, the filled menus and the converter's input.
    void connectShowsTheStoredRegion() {
        Rig rig;
        QVERIFY(rig.Start());
        QCOMPARE(rig.window->CurrentDeviceUi(), int(kModuleZun));
        // The status line names the model, not the type it answers with.
        QCOMPARE(rig.Status(),
                 QString("Connected to module ZUN \"Desk\" (serial number SN000005)"));
        const Ui_ZunUi& ui = rig.Ui();
        QCOMPARE(ui.mInConstraintsComboBox->count(), 15);
        QCOMPARE(ui.mInConstraintsComboBox->currentText(), QString("Fixed Aspect - SDI Out"));
        QCOMPARE(ui.mInConstraintsComboBox->itemData(0, Qt::ToolTipRole).toString(), ttIn()[0]);
        QCOMPARE(ui.mInConstraintsComboBox->itemData(8, Qt::ToolTipRole).toString(), QString(" "));
        QCOMPARE(ui.mInConstraintsComboBox->itemData(14, Qt::ToolTipRole).toString(), ttIn()[12]);
        QCOMPARE(ui.mOutFitComboBox->currentText(), QString("Fixed Aspect - Matte"));
        QCOMPARE(ui.mOutFitComboBox->itemData(4, Qt::ToolTipRole).toString(), ttOut()[4]);
        QCOMPARE(ui.mOutVideoFormatComboBox->count(), 16);
        QCOMPARE(ui.mOutVideoFormatComboBox->currentText(), QString("1080i29.97"));
        QStringList genlock;
        for (int i = 0; i < ui.mOutGenlockComboBox->count(); ++i)
            genlock << ui.mOutGenlockComboBox->itemText(i);
        QCOMPARE(genlock, (QStringList{"Auto", "Free Run", "Ref In", "HDMI"}));
        QCOMPARE(ui.mImageDviInEnabledLabel->text(), QString("HDMI 60Hz"));
        QCOMPARE(ui.mImageDviInSizeLabel->text(), QString("1920x1080"));
        QCOMPARE(ui.mImageSdiOutFitLabel->text(), QString("Scale Aspect"));
        QCOMPARE(ui.mImageGenlockFormatLabel->text(), QString("1080i29.97"));
        QCOMPARE(ui.mOutGenlockComboBoxStatusLabel->text(), QString("RefIn"));
        const ScreenProxy& in = *rig.Panel().InView();
        QCOMPARE(QSize(in.ScreenW(), in.ScreenH()), QSize(1920, 1080));
        QCOMPARE(RoiOf(in), rig.InputRegion());
        QCOMPARE(RoiOf(*rig.Panel().PictureInView()), rig.InputRegion());
        QVERIFY(ui.mInXOffsetSpinner->isEnabled());
        QVERIFY(ui.mInScreeProxyInfo->isHidden());
        QCOMPARE(ui.mGroupBox->count(), 6); // no Debug tab outside developer mode
    }

    // An edit writes the block into the registers at once, then register 23 with bit 4; the
    // configuration block goes once, the whole wait after the last edit.
    void editStream() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_ZunUi& ui = rig.Ui();
        qint64 lastEditNs = 0;
        {
            // The block waits for the edits however long they take; from here its wait runs.
            const SaveTicksHeld saveHeld(rig.window);
            Choose(ui.mSmpteRangeComboBox, 1);
            // The configuration wait counts from the edit, which comes after the converter's
            // last answer so far; the edit's direct write follows on the link.
            lastEditNs = rig.sim.record().last().timeNs;
            Choose(ui.mAudioAnalogOutMapComboBox, 2);
            QVector<DirectWrite> writes = rig.DirectWrites();
            QCOMPARE(writes.size(), 4);
            for (int i = 0; i < writes.size(); i += 2) {
                QCOMPARE(writes[i].address, 3u);
                QCOMPARE(writes[i].count, 41);
                QCOMPARE(writes[i + 1].address, 23u);
                QCOMPARE(writes[i + 1].count, 1);
            }
            QVERIFY(rig.BlockWriteTimes().isEmpty());
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 23, 1), QByteArray(1, char(0x50)));
            QCOMPARE(int(quint8(rig.sim.registers(kInterfaceSPIControl, 0, 39, 1)[0])), 0x10);
        }

        QVERIFY(QTest::qWaitFor([&rig] { return !rig.BlockWriteTimes().isEmpty(); }, 10000));
        // Nothing more can follow: the configuration wait has ended and the link has written
        // every write asked for.
        QVERIFY(QTest::qWaitFor(
            [&rig] { return !rig.Panel().ConfigTimer()->isActive() && rig.LinkFree(); }, 15000));
        const QVector<qint64> blocks = rig.BlockWriteTimes();
        QCOMPARE(blocks.size(), 1);
        QVERIFY(blocks[0] - lastEditNs >= 1900 * kNsPerMs);
        QCOMPARE(int(quint8(rig.sim.configBlock(0, 0)[23 - 3])), 0x40);
    }

    // While a block write the converter is slow to acknowledge holds the model on the link, a
    // user's action on any control waits and then reaches the converter: it ends as the same
    // action taken with the model free leaves it, and nothing says the converter is busy.
    void userActionWhileWriting_data() {
        QTest::addColumn<UserActions>("actions");
        using U = const Ui_ZunUi&;
        const auto row = [](const char* name, UserAction action) {
            QTest::newRow(name) << UserActions{std::move(action)};
        };
        row("SMPTE range", [](U ui) { ChooseNow(ui.mSmpteRangeComboBox, 0); });
        row("audio input", [](U ui) { ChooseNow(ui.mAudioInputSelectComboBox, 1); });
        row("analog map", [](U ui) { ChooseNow(ui.mAudioAnalogOutMapComboBox, 1); });
        row("genlock", [](U ui) { ChooseNow(ui.mOutGenlockComboBox, 1); });
        row("SDI output format", [](U ui) { ChooseNow(ui.mOutVideoFormatComboBox, 0); });
        row("region constraint", [](U ui) { ChooseNow(ui.mInConstraintsComboBox, 1); });
        row("output fit", [](U ui) { ChooseNow(ui.mOutFitComboBox, 1); });
        row("sharp blanking", [](U ui) { ui.mSharpBlankingCheckBox->toggle(); });
        row("flicker filtering", [](U ui) { ui.mFlickerFilteringCheckBox->toggle(); });
        row("HDMI audio conversion", [](U ui) {
            QRadioButton* off = ui.mAudioHDMIConvRadio1->isChecked() ? ui.mAudioHDMIConvRadio2
                                                                     : ui.mAudioHDMIConvRadio1;
            off->setChecked(true);
        });
        row("horizontal delay", [](U ui) { Nudge(ui.mOutHDelaySpinner, 1); });
        row("vertical delay", [](U ui) { Nudge(ui.mOutVDelaySpinner, 1); });
        row("input X offset", [](U ui) { Nudge(ui.mInXOffsetSpinner, 8); });
        row("input width", [](U ui) { Nudge(ui.mInWidthSpinner, 16); });
        row("output height", [](U ui) { Nudge(ui.mOutHeightSpinner, 8); });
        row("whole input", [](U ui) { ui.mInAllButton->click(); });
        row("centre input", [](U ui) { ui.mInCenterButton->click(); });
        // Several changes while the model is away, each applied in the order they were made:
        // two steps of one spin box, then a choice that moves the region it stepped.
        QTest::newRow("two steps, then the fit")
            << UserActions{[](U ui) { Nudge(ui.mOutHDelaySpinner, 1); },
                           [](U ui) { Nudge(ui.mOutHDelaySpinner, 1); },
                           [](U ui) { ChooseNow(ui.mOutFitComboBox, 1); }};
        QTest::newRow("constraint, then a step of the region it frees")
            << UserActions{[](U ui) { ChooseNow(ui.mInConstraintsComboBox, 1); },
                           [](U ui) { Nudge(ui.mInXOffsetSpinner, 8); },
                           [](U ui) { Nudge(ui.mInXOffsetSpinner, 8); }};
        QTest::newRow("genlock twice and a range")
            << UserActions{[](U ui) { ChooseNow(ui.mOutGenlockComboBox, 1); },
                           [](U ui) { ChooseNow(ui.mOutGenlockComboBox, 2); },
                           [](U ui) { ChooseNow(ui.mSmpteRangeComboBox, 0); }};
    }
    void userActionWhileWriting() {
        QFETCH(UserActions, actions);
        // The fixed-aspect item last applied is remembered for the process: the first window
        // connected re-fits the stored region once, the windows after it do not. Both windows
        // the check compares come after such a first one.
        static const bool firstConnected = [] {
            Rig rig;
            return rig.Start() && rig.SettleNow();
        }();
        QVERIFY(firstConnected);
        QVector<std::function<void(Rig&)>> changes;
        for (const UserAction& action : actions)
            changes << [action](Rig& rig) { action(rig.Ui()); };
        CheckChangesWhileWriting<Rig>(
            [] { return std::make_unique<Rig>(WithSlowBlockWrites(Converter())); },
            [](Rig& rig) { ChooseNow(rig.Ui().mSmpteRangeComboBox, 1); }, changes);
    }

    // Two and three changes (a region spin-box step, a fit, a genlock source) made while the
    // configuration save runs, a status poll waits and the converter takes 0.4 s to
    // acknowledge: each reaches the converter in the order made and nothing says otherwise.
    void changesDuringSave_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("step, fit") << QStringList{"X step", "fit Full"};
        QTest::newRow("fit, genlock") << QStringList{"fit None", "genlock Ref In"};
        QTest::newRow("step, fit, genlock")
            << QStringList{"X step", "fit Full", "genlock Free Run"};
        QTest::newRow("genlock, step, genlock")
            << QStringList{"genlock Ref In", "X step", "genlock Free Run"};
        QTest::newRow("step, step, fit") << QStringList{"X step", "X step", "fit None"};
    }
    void changesDuringSave() {
        QFETCH(QStringList, steps);
        using Step = RoiStep<Rig>;
        // The input's left edge: address 6 holds its bits 7-0.
        const Step xStep{[](Rig& rig) {
                             QSpinBox* x = rig.Ui().mInXOffsetSpinner;
                             Nudge(x, 8);
                             return x->value() & 0xFF;
                         },
                         6, 0, 8};
        // The fit: address 24 bits 7-4, the menu's index.
        const auto fit = [](int index) {
            return Step{[index](Rig& rig) {
                            ChooseNow(rig.Ui().mOutFitComboBox, index);
                            return index;
                        },
                        24, 4, 4};
        };
        // The genlock source: address 20 bits 2-1; "Ref In" 2, "Free Run" 3.
        const auto genlock = [](const char* item, int code) {
            return Step{[item, code](Rig& rig) {
                            QComboBox* menu = rig.Ui().mOutGenlockComboBox;
                            ChooseNow(menu, menu->findText(item));
                            return code;
                        },
                        20, 1, 2};
        };
        const QMap<QString, Step> known{{"X step", xStep},
                                        {"fit Full", fit(2)},
                                        {"fit None", fit(3)},
                                        {"genlock Ref In", genlock("Ref In", 2)},
                                        {"genlock Free Run", genlock("Free Run", 3)}};
        QVector<Step> made;
        for (const QString& name : steps)
            made << known.value(name);
        CheckChangesDuringSave<Rig>(
            [] { return std::make_unique<Rig>(WithSlowBlockWrites(Converter(), 400)); },
            [](Rig& rig) { ChooseNow(rig.Ui().mSmpteRangeComboBox, 1); }, made);
    }

    // A change made while the write of the one before is on the wire (the link has taken its
    // batch, the slow converter has not answered yet): the menu shows the later choice while it
    // waits, a refresh meanwhile too, and both reach the converter's registers in the order
    // made.
    void changeWhileTheWriteIsOnTheWire() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        QComboBox* genlock = rig.Ui().mOutGenlockComboBox;
        SimFault slow;
        slow.kind = SimFaultKind::Delay;
        slow.command = kDirectWrite;
        slow.value = 500;
        rig.sim.addFault(slow);
        ChooseNow(genlock, genlock->findText("Ref In"));
        QTRY_VERIFY(rig.Requests(kDirectWrite) > 0);
        QVERIFY(rig.window->Writer().Pending() > 0);
        ChooseNow(genlock, genlock->findText("Free Run"));
        QVERIFY(rig.Panel().EditsPending());
        QCOMPARE(genlock->currentText(), QString("Free Run"));
        rig.Panel().Update();
        QCOMPARE(genlock->currentText(), QString("Free Run"));
        QVERIFY(rig.Drain());
        // The genlock source is address 20 bits 2-1: "Ref In" 2, then "Free Run" 3.
        QVector<int> written;
        for (const SimEvent& e : rig.sim.record()) {
            const QByteArray& r = e.bytes;
            if (e.kind == SimEvent::Request && r.size() > 27 && quint8(r[0]) == kDirectWrite &&
                quint8(r[8]) == 3)
                written << ((quint8(r[10 + 20 - 3]) >> 1) & 3);
        }
        QCOMPARE(written, (QVector<int>{2, 3}));
        QCOMPARE((rig.Register(20) >> 1) & 3, 3);
        QCOMPARE(genlock->currentText(), QString("Free Run"));
        QVERIFY(rig.SettleNow());
        QCOMPARE((quint8(rig.sim.configBlock(0, 0)[20 - 3]) >> 1) & 3, 3);
    }

    // The configuration save refused with no edit open: the failure is said and the panel shows
    // what the converter's block holds.
    void refusedSaveShowsTheConverter() {
        Rig rig;
        QVERIFY(rig.Start());
        CheckRefusedSaveShowsTheConverter(rig, rig.Ui().mSmpteRangeComboBox,
                                          rig.Ui().mAudioAnalogOutMapComboBox);
    }

    // Region steps within 25 ms write once; the views follow every step, and the release
    // writes the last one, which the view then keeps.
    void dragThrottleAndRelease() {
        Rig rig;
        CheckDragAndRelease(rig, false); // the block follows after the configuration wait
    }

    // A real drag of the input view moves the region; the block holds where it ended.
    void dragTheInputView() {
        Rig rig;
        QVERIFY(rig.Start());
        Choose(rig.Ui().mInConstraintsComboBox, 1); // Variable
        QVERIFY(rig.SettleNow());
        ScreenProxy& view = *rig.Panel().InView();
        const QRect start = RoiOf(view);
        const QPoint from = ViewPoint(view, start.center());
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(rig.Ui().mInScreeProxyInfo->isVisibleTo(rig.Ui().mZunInputTab));
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(5 * step, 3 * step), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&view, &move);
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, from + QPoint(20, 12));
        QVERIFY(rig.Ui().mInScreeProxyInfo->isHidden());
        QVERIFY(rig.Drain());
        const QRect end = RoiOf(view);
        QVERIFY(end.topLeft() != start.topLeft());
        QCOMPARE(end.size(), start.size());
        QCOMPARE(rig.InputRegion(), end);
        QCOMPARE(rig.RegisterRegion(), end);
        QVERIFY(rig.Ui().mInScreeProxyInfo->isHidden());
        // The configuration block follows on the release.
        QVERIFY(QTest::qWaitFor([&rig] { return !rig.BlockWriteTimes().isEmpty(); }, 5000));
        const QByteArray block = rig.sim.configBlock(0, 0);
        QCOMPARE(int(quint8(block[6 - 3])) + (int(quint8(block[7 - 3])) >> 4) * 256, end.x());
    }

    // The delay limits follow the output format; a delay above the limit is stored as it.
    void delayLimits() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        const Ui_ZunUi& ui = rig.Ui();
        Choose(ui.mOutVideoFormatComboBox, 0); // 525i29.97
        QCOMPARE(int(rig.Model().GetSdiOutStandard()), int(CZun::kSdi525i));
        QCOMPARE(ui.mOutHDelaySpinner->maximum(), 857);
        QCOMPARE(ui.mOutVDelaySpinner->maximum(), 524);
        int h = -1;
        int v = -1;
        QVERIFY(rig.Panel().GetHVDelayMax(h, v));
        QCOMPARE(rig.window->Panels().ShownPanel().ValidateHDelay(1000), 857);
        QCOMPARE(rig.window->Panels().ShownPanel().ValidateVDelay(1000), 524);
        rig.Panel().ZunSelectOutHDelay(1000);
        QVERIFY(rig.Drain());
        QCOMPARE(int(rig.Model().GetHorizontalDelay()), 857);
        QCOMPARE(ui.mOutHDelaySpinner->value(), 857);
        QCOMPARE(ui.mOutHDelaySlider->value(), 857);
        Choose(ui.mOutVideoFormatComboBox, 5); // 1080i25
        QCOMPARE(ui.mOutHDelaySpinner->maximum(), 2639);
        QCOMPARE(ui.mOutVDelaySpinner->maximum(), 1124);
    }

    // A typed value is limited by the input view before it is stored: the region stays on the
    // 1920 x 1080 input and at least 4 pixels wide.
    void spinBoxesLimitTheRegion_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QRect>("stored");
        QTest::newRow("X 5000") << "mInXOffsetSpinner" << 5000 << QRect(1200, 0, 720, 480);
        QTest::newRow("W 2") << "mInWidthSpinner" << 2 << QRect(0, 0, 4, 480);
        QTest::newRow("H 1200") << "mInHeightSpinner" << 1200 << QRect(0, 0, 720, 1080);
    }
    void spinBoxesLimitTheRegion() {
        QFETCH(QString, box);
        QFETCH(int, typed);
        QFETCH(QRect, stored);
        Rig rig;
        QVERIFY(rig.Start());
        Choose(rig.Ui().mInConstraintsComboBox, 1); // Variable
        QVERIFY(rig.SettleNow());
        ZunPanel& panel = rig.Panel();
        emit panel.InView()->RoiChanged(QRect(0, 0, 720, 480));
        emit panel.InView()->MouseUp();
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), QRect(0, 0, 720, 480));
        auto* spin = rig.Page()->findChild<QSpinBox*>(box);
        QVERIFY(spin);
        spin->setValue(typed);
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), stored);
        QCOMPARE(rig.RegisterRegion(), stored);
    }

    // While the converter reports input and output invalid, a refresh waits for a re-read, but
    // twice at most per connection, and then shows the settings; nothing is written meanwhile.
    // Refreshes that come while a re-read waits join it rather than use up the re-reads.
    void invalidInputRetriesTwice_data() {
        QTest::addColumn<int>("refreshesWhileWaiting");
        QTest::newRow("alone") << 0;
        QTest::newRow("two more refreshes") << 2;
    }
    void invalidInputRetriesTwice() {
        QFETCH(int, refreshesWhileWaiting);
        Rig rig;
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 43, QByteArray(1, '\0')); // no input
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 47, QByteArray(2, '\0')); // invalid
        QVERIFY(rig.Start());
        for (int i = 0; i < refreshesWhileWaiting; ++i)
            rig.Panel().Update();
        // The first read and its two re-reads, however slowly the machine runs them; then no
        // re-read waits any more and the link has run what the last one asked for.
        const auto retriesOver = [&rig] {
            return RequestCount(rig.sim, kReadBlockCode) >= 3 &&
                   !rig.Panel().RetryTimer()->isActive() && rig.LinkFree();
        };
        QVERIFY(rig.Quiet(retriesOver));
        const int reads = RequestCount(rig.sim, kReadBlockCode);
        QVERIFY2(reads <= 4, qPrintable(QString::number(reads)));
        // Nothing starts another re-read.
        QVERIFY(rig.Quiet(retriesOver));
        QCOMPARE(RequestCount(rig.sim, kReadBlockCode), reads);
        // The refresh after the re-reads may set the configuration write going; nothing is
        // written before it.
        qint64 lastRead = 0;
        for (const SimEvent& e : rig.sim.record())
            if (e.kind == SimEvent::Request && quint8(e.bytes[0]) == kReadBlockCode)
                lastRead = e.timeNs;
        for (qint64 written : rig.BlockWriteTimes())
            QVERIFY(written > lastRead);
        QVERIFY(rig.Ui().mSmpteRangeComboBox->isEnabled());
        QCOMPARE(rig.Ui().mOutVideoFormatComboBox->currentText(), QString("1080i29.97"));
    }

    // Auto in the region menu turns the region function off and takes the whole live input;
    // the fit follows to Auto.
    void autoTakesTheWholeInput() {
        Rig rig;
        QVERIFY(rig.Start());
        QVERIFY(rig.SettleNow());
        Choose(rig.Ui().mInConstraintsComboBox, 0);
        QVERIFY(rig.Drain());
        QCOMPARE(rig.InputRegion(), QRect(0, 0, 1920, 1080));
        QVERIFY(!rig.Model().GetRoiInputEnable());
        QVERIFY(!rig.Model().GetRoiOutputEnable());
        QCOMPARE(rig.Ui().mOutFitComboBox->currentIndex(), 0);
        QVERIFY(!rig.Ui().mInXOffsetSpinner->isEnabled());
    }

    // A press on the input view in Auto asks before leaving Auto for "Fixed Aspect - SDI Out".
    void autoQuestion() {
        Rig rig;
        CheckAutoQuestionOnThePress(
            rig, "ROI will enter 'Fixed Aspect - SDI Out' mode on clicking Continue.");
    }

    // The live input size is the status poll's registers 45 and 46 (width), 50 and 51 (height): no
    // byte is read on its own.
    void liveInputSizeFromThePoll() {
        Rig rig;
        panel_rig::CheckLiveSizeFromThePoll(rig, 45, 50);
    }
};

QTEST_MAIN(TestZunPanel)

#include "test_zun_panel.moc"
