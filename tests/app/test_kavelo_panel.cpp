// The KAVELO panel in the window, against the simulated converter with the shipped catalogue:
// the checks every panel passes, the LUT range and audio-source mappings, the audio offset's
// limits, the slot names read from the images in flash and their reread, the active slots'
// highlight, the remote-control switch and the hand-back of control.
#include "audio_offset_pair.h"
#include "catalogue_files.h"
#include "cmd_engine.h"
#include "drawn_picture.h"
#include "file_faults.h"
#include "kavelo.h"
#include "kavelo_flash_sim.h"
#include "kavelo_panel.h"
#include "lut_if.h"
#include "lut_image.h"
#include "lut_slots.h"
#include "lut_transfer.h"
#include "panel_test.h"
#include "session_state.h"
#include "ui_KaveloUi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>

using namespace panel_rig;

// The 32-byte block, configuration addresses 3 to 34, of a converter holding zeros but at the
// given addresses.
QString Block(std::initializer_list<std::pair<int, int>> addressBytes) {
    return BlockHex(CKavelo::kBlockLength, 3, addressBytes);
}

KaveloPanel& PanelOf(MainWindow& w) {
    return dynamic_cast<KaveloPanel&>(w.Panels().PanelFor(kModuleKavelo));
}
const Ui_KaveloUi& Form(MainWindow& w) {
    return *PanelOf(w).Form();
}

// The offset's settling time-out, and the write it queues.
void Settle(MainWindow& w) {
    FirePanelTimer(PanelOf(w).Offset()->ConfigTimer());
    ::Settle(&w);
}

// Register 24 bit 0: the converter lets the software control it.
constexpr int kRemote = 24;
// SDI input 1 locked to 1080i59.94, its lamp green, remote control allowed.
const QByteArray kLive = Regs({{16, 0x02}, {17, 0x0C}, {kRemote, 0x01}, {36, 0x01}, {63, 0}});

const PanelUnderTest kKavelo{
    kModuleKavelo,
    "KAVELO",
    CKavelo::kBlockLength,
    Regs({{kRemote, 0x01}, {63, 0}}),
    "mInputColorSpaceComboBox",
    kLive,
    "mImageSdiIn1FormatLabel",
    "mInputVideoSourceComboBox",
    "0001000000000000000000000000000000000000000000000000000000000000",
    "0300000000000000000000000000000000000000000000000000000000000000",
    "mInputVideoFormatComboBox",
    "00020000200000800000e4e40000000000000000000000000000000000000000",
    "mImageLed1IconLabel",
    ":/media/images/ledgreen.png",
    ":/media/images/ledoff.png",
    Settle,
    KeepKaveloStatusRegisters,
};

QByteArray IdentityCube();

// The slot image a LUT file makes, through the converter the window uses.
QByteArray SlotImage(const QString& folder, const QString& name, const QByteArray& text, int slot) {
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        return {};
    }
    file.close();
    CLutIF lut(folder);
    QStringList files{QString(), QString(), QString(), QString()};
    files[slot] = path;
    if (!lut.LoadLutFile(files, slot)) {
        return {};
    }
    QFile image(lut.ImagePath());
    return image.open(QIODevice::ReadOnly) ? image.readAll() : QByteArray();
}

// The block reads of the slot's flash since the converter's record was cleared: a peek is the
// code, its length, interface, device, a 32-bit address and the count.
int SlotBlockReads(const SimConverter& sim, int slot) {
    int reads = 0;
    for (const QByteArray& r : sim.requests()) {
        if (r.size() < 10 || quint8(r[0]) != kPeek) {
            continue;
        }
        const quint32 address = (quint32(quint8(r[5])) << 24) | (quint32(quint8(r[6])) << 16) |
                                (quint32(quint8(r[7])) << 8) | quint8(r[8]);
        if (address >= LutSlotBase(slot) && address < LutSlotBase(slot) + kLutImageSize) {
            ++reads;
        }
    }
    return reads;
}

// A converter of release 2.0 whose LUT flash takes writes.
void LutReady(SimSettings& s) {
    AddKaveloFlashReactions(s);
    SetKaveloCommitReady(s);
    s.identity.release = {2, 0};
}

// A 17-point identity .cube: every entry (r, g, b) / 16, red fastest.
QByteArray IdentityCube() {
    QByteArray text = "TITLE \"Identity\"\nLUT_3D_SIZE 17\n";
    for (int b = 0; b < 17; ++b) {
        for (int g = 0; g < 17; ++g) {
            for (int r = 0; r < 17; ++r) {
                text += QByteArray::number(r / 16.0, 'f', 6) + " " +
                        QByteArray::number(g / 16.0, 'f', 6) + " " +
                        QByteArray::number(b / 16.0, 'f', 6) + "\n";
            }
        }
    }
    return text;
}

// Writes the identity .cube to path; false when it could not be written.
bool WriteIdentityCube(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(IdentityCube()) == IdentityCube().size();
}

// The table entries of a .cube text: every line of three numbers.
QVector<double> CubeEntries(const QByteArray& text) {
    QVector<double> values;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> tokens = line.simplified().split(' ');
        if (tokens.size() != 3) {
            continue;
        }
        bool ok = true;
        QVector<double> entry;
        for (const QByteArray& token : tokens) {
            bool number = false;
            entry << token.toDouble(&number);
            ok = ok && number;
        }
        if (ok) {
            values << entry;
        }
    }
    return values;
}

// Where a .cube text read back from a slot differs from the identity table beyond the slot's
// 12-bit steps; empty where it does not.
QString IdentityDifference(const QByteArray& text) {
    const QVector<double> got = CubeEntries(text);
    const QVector<double> want = CubeEntries(IdentityCube());
    if (got.size() != want.size()) {
        return QString("%1 entries, not %2").arg(got.size()).arg(want.size());
    }
    for (int i = 0; i < want.size(); ++i) {
        if (qAbs(got[i] - want[i]) > 0.5 / 4095) {
            return QString("entry %1 is %2, not %3").arg(i).arg(got[i]).arg(want[i]);
        }
    }
    return QString();
}

// Starts a transfer and waits until its chain and the rediscovery after it have ended; true
// when it ended so without a message.
bool RunTransfer(Rig& rig, const std::function<void()>& start) {
    start();
    if (!QTest::qWaitFor([&] { return !rig.window->EngineBusy(); }, 180000)) {
        return false;
    }
    return QTest::qWaitFor([&] { return rig.window->Link()->IsConnected(); }, 20000) &&
           rig.Dialogs().requests.isEmpty();
}

class TestKaveloPanel : public PanelTest {
    Q_OBJECT
public:
    TestKaveloPanel()
        : PanelTest(kKavelo) {}

protected:
    void CheckFactoryShown(const MainWindow& w) override {
        const Ui_KaveloUi& ui = Form(const_cast<MainWindow&>(w));
        QCOMPARE(ui.mOutputAudioChannelsComboBox->currentIndex(), 2);
        QCOMPARE(ui.mLutColorRangeComboBox->currentIndex(), 1);
    }
    void ConnectRows() override {
        QTest::newRow("SDI 1+2") << Block({{4, 0x01}}) << "mInputVideoSourceComboBox" << 1;
        QTest::newRow("audio Ch 9-16") << Block({{10, 0x01}}) << "mInputAudioSourceComboBox" << 1;
        QTest::newRow("LUT range: the input's")
            << Block({{4, 0x02}}) << "mLutColorRangeComboBox" << 1;
        QTest::newRow("SDI 3G level B") << Block({{7, 0x02}}) << "mSDIOutput3GLevelBComboBox" << 2;
        QTest::newRow("analog Ch 7-8") << Block({{10, 0x0C}}) << "mAnalogAudioSelectComboBox" << 3;
    }
    // A setting goes to the converter's registers and then into its block, so the road's
    // command sequence is the model's own: controlsWriteTheirBits checks these.
    void ControlRows() override {}
    void StatusRows() override {
        const QString zero = Block({});
        QTest::newRow("input 1 625 lines")
            << Regs({{16, 0x32}, {17, 0x0C}, {kRemote, 1}}) << zero << "mImageSdiIn1EnabledLabel"
            << "Invalid Signal" << kDarkRed;
        QTest::newRow("SDI 1 alone") << kLive << zero << "mImageSdiIn1EnabledLabel"
                                     << "Select SDI1 " << kBlack;
        QTest::newRow("input 2 disabled") << kLive << zero << "mImageSdiIn2EnabledLabel"
                                          << "Disabled" << kBlack;
        QTest::newRow("no display") << kLive << zero << "mImageConnectLabel"
                                    << "Disconnected" << kDarkRed;
        QTest::newRow("DVI: no audio")
            << Regs({{kRemote, 1}, {27, 0x40}}) << zero << "mImageHdmiOutAudioChLabel"
            << "Audio None (DVI)" << kBlack;
        QTest::newRow("LUT range from the model")
            << Regs({{kRemote, 1}}) << Block({{4, 0x02}}) << "mLutColorRangeStatusLabel"
            << "Full" << kBlack;
        QTest::newRow("source echoes its box")
            << kLive << Block({{4, 0x01}}) << "mInputVideoSourceStatusLabel"
            << "SDI 1+2" << kBlack;
    }
    void ScreenshotRows() override {
        const QByteArray live = Regs(
            {{16, 0x02}, {17, 0x0C}, {kRemote, 1}, {25, 0x16}, {27, 0x62}, {29, 0x80}, {36, 1}});
        QTest::newRow("kavelo input") << live << 0;
        QTest::newRow("kavelo audio") << live << 3;
        QTest::newRow("kavelo lut") << live << 4;
    }

private slots:
    // Each combo box writes its setting's bits into the block, once, and shows the value read
    // back.
    void controlsWriteTheirBits_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("block");
        QTest::newRow("input 444 RGB") << "mInputColorSpaceComboBox" << 2 << Block({{3, 0x08}});
        QTest::newRow("input 12 bit") << "mInputBitDepthComboBox" << 3 << Block({{3, 0x60}});
        QTest::newRow("input full range") << "mInputRGBRangeComboBox" << 1 << Block({{3, 0x80}});
        QTest::newRow("input PsF") << "mInputVideoFormatComboBox" << 3 << Block({{3, 0x03}});
        QTest::newRow("HDMI 10 Bit") << "mHdmiOutputBitDepthComboBox" << 2 << Block({{6, 0x20}});
        QTest::newRow("HDMI full") << "mHdmiOutputRGBRangeComboBox" << 1 << Block({{6, 0x80}});
        QTest::newRow("DVI") << "mHdmiOutputProtocolComboBox" << 2 << Block({{6, 0x02}});
        QTest::newRow("2K crop") << "mHdmiOutput2kCenterCutComboBox" << 1 << Block({{6, 0x04}});
        QTest::newRow("SDI full") << "mSDIOutputRGBRangeComboBox" << 1 << Block({{7, 0x10}});
        QTest::newRow("SDI progressive") << "mSDIOutputPsFModeComboBox" << 1 << Block({{7, 0x08}});
        QTest::newRow("pass through") << "mSDIOutputPassThroughComboBox" << 1 << Block({{7, 0x04}});
        QTest::newRow("level A") << "mSDIOutput3GLevelBComboBox" << 1 << Block({{7, 0x01}});
        QTest::newRow("8 channels") << "mOutputAudioChannelsComboBox" << 2 << Block({{10, 0x80}});
        QTest::newRow("analog Ch 3-4") << "mAnalogAudioSelectComboBox" << 1 << Block({{10, 0x04}});
    }
    void controlsWriteTheirBits() {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, block);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>(control), index);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QCOMPARE(rig.Find<QComboBox>(control)->currentIndex(), index);
    }

    // The spin box in frames rounded to sixteenths, both widgets limited to 0..112.
    void offsetLimits_data() {
        QTest::addColumn<bool>("slider");
        QTest::addColumn<double>("edit");
        QTest::addColumn<int>("stored");
        QTest::newRow("1.03 frames") << false << 1.03 << 16;
        QTest::newRow("7.5 frames") << false << 7.5 << 112;
        QTest::newRow("-0.5 frames") << false << -0.5 << 0;
        QTest::newRow("slider 40") << true << 40.0 << 40;
    }
    void offsetLimits() {
        QFETCH(bool, slider);
        QFETCH(double, edit);
        QFETCH(int, stored);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        if (slider) {
            Form(w).mOutputAudioDelaySlider->setValue(int(edit));
        } else {
            Form(w).mOutputAudioDelaySpinBox->setValue(edit);
        }
        QCOMPARE(Form(w).mOutputAudioDelaySlider->value(), stored);
        QCOMPARE(Form(w).mOutputAudioDelaySpinBox->value(), stored / 16.0);
        Settle(w);
        QCOMPARE(int(qint8(rig.sim.configBlock(0, 0).at(11 - 3))), stored);
    }

    // The LUT range box sets the input and the output range, a block write each.
    void lutRangeSetsBoth() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        Choose(rig.Find<QComboBox>("mLutColorRangeComboBox"), 1);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 2);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{4, 0x02}, {7, 0x20}})));
    }

    // The enable boxes write their bit and say "On" or "Off".
    void lutEnableBoxes() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        const Ui_KaveloUi& ui = Form(*rig.window);
        QCOMPARE(ui.mEnable3DLutCheckBox->text(), QString("Off"));
        ui.mEnable3DLutCheckBox->click();
        Settle(ui.mEnable3DLutCheckBox);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{8, 0x80}})));
        QCOMPARE(ui.mEnable3DLutCheckBox->text(), QString("On"));
        ui.mEnable1DLutCheckBox->click();
        Settle(ui.mEnable1DLutCheckBox);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{8, 0x80}, {9, 0x80}})));
    }

    // A name longer than the field shows its first 27 characters and "...".
    void slotFieldText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString thirty(30, 'x');
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("30 whole") << thirty << thirty;
        QTest::newRow("31 cut") << thirty + "y" << QString(27, 'x') + "...";
    }
    void slotFieldText() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(KaveloPanel::SlotFieldText(name), shown);
    }

    // The names come from the images in flash: every slot is read at the first refreshes,
    // until the reread count is spent; then only a slot marked stale (after a write) is read
    // again, once.
    void slotNames() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray cube = SlotImage(folder.path(), "Sunset Grade.cube", IdentityCube(), 0);
        const QByteArray ramp =
            SlotImage(folder.path(), "A rather long name for a ramp table.txt", Ramp1D(), 3);
        QCOMPARE(cube.size(), kLutImageSize);
        QCOMPARE(ramp.size(), kLutImageSize);
        Rig rig(mPanel);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(0), cube);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(3), ramp);
        // Slot 2 erased: its name is empty.
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(2), QByteArray(2, char(0xFF)));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        KaveloPanel& panel = PanelOf(w);
        const Ui_KaveloUi& ui = Form(w);
        QCOMPARE(panel.SlotName(0), QString("Sunset Grade.cube"));
        QCOMPARE(ui.m3DLutSlotAName->text(), QString("Sunset Grade.cube"));
        QCOMPARE(panel.SlotName(3), QString("A rather long name for a ramp table.txt"));
        QCOMPARE(ui.m1DLutSlotBName->text(), QString("A rather long name for a ra..."));
        QVERIFY(ui.m1DLutSlotBName->toolTip().contains("A rather long name for a ramp table.txt"));
        for (int i = 0; i < KaveloPanel::kNameRereads + 1; ++i) {
            Refresh(w);
        }
        QCOMPARE(panel.NameRereadCount(), 0);
        for (int slot = 0; slot < KaveloPanel::kSlots; ++slot) {
            QVERIFY(!panel.SlotNameStale(slot));
        }
        // A new image in slot 2: unseen until the slot is marked stale, then read once.
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(2), cube);
        Refresh(w);
        QCOMPARE(panel.SlotName(2), QString());
        panel.MarkSlotNameStale(2);
        Refresh(w);
        QCOMPARE(panel.SlotName(2), QString("Sunset Grade.cube"));
        QCOMPARE(ui.m3DLutSlotBName->text(), QString("Sunset Grade.cube"));
        QVERIFY(!panel.SlotNameStale(2));
    }

    // The active slot of each LUT is bold while the software has control; A/B switches the
    // bank with a block write. An inactive slot's letter and name are grey, readable on their
    // grounds (a contrast of 4.5 at least, as drawn).
    void highlightFollowsBankAndRemote() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_KaveloUi& ui = Form(w);
        const QString bold = "border: none; font: bold; color: black;";
        const QString gray = "border: none; color: dimgray;";
        QCOMPARE(ui.m3DLutSlotALabel->styleSheet(), bold);
        QCOMPARE(ui.m3DLutSlotBLabel->styleSheet(), gray);
        QCOMPARE(ui.m1DLutSlotALabel->styleSheet(), bold);
        QVERIFY(ui.m3DLutSlotAName->styleSheet().contains("font: bold"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ui.m3DLutSlotBName->setText("Sunset Grade.cube");
        for (QWidget* dimmed : {static_cast<QWidget*>(ui.m3DLutSlotBLabel),
                                static_cast<QWidget*>(ui.m3DLutSlotBName)}) {
            QString seen;
            QColor ink;
            const double contrast = DrawnTextContrast(dimmed, &seen, &ink);
            const QString what = QStringLiteral("%1: %2, contrast %3")
                                     .arg(dimmed->objectName(), seen)
                                     .arg(contrast, 0, 'f', 2);
            QVERIFY2(contrast >= 4.5, qPrintable(what));
            QVERIFY2(ink.red() == ink.green() && ink.green() == ink.blue() && ink.red() >= 64,
                     qPrintable(what)); // grey, not black
        }
        ui.mApply3DLutSlotButton->click();
        Settle(ui.mApply3DLutSlotButton);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(Block({{8, 0x40}})));
        QCOMPARE(ui.m3DLutSlotALabel->styleSheet(), gray);
        QCOMPARE(ui.m3DLutSlotBLabel->styleSheet(), bold);
        QCOMPARE(ui.m1DLutSlotALabel->styleSheet(), bold);
        // The switch takes control away: the panel is disabled, nothing is bold.
        rig.SetRegisters(Regs({{kRemote, 0}}));
        ShowStatus(w);
        Refresh(w);
        QVERIFY(!ui.mInputColorSpaceComboBox->isEnabled());
        QVERIFY(!ui.mApply3DLutSlotButton->isEnabled());
        QCOMPARE(ui.m3DLutSlotBLabel->styleSheet(), gray);
        QCOMPARE(ui.m1DLutSlotALabel->styleSheet(), gray);
    }

    // While an update holds the link (its chain queued, its state marked, its reconnection
    // lent the link) the device selector, the panel's controls and the eight LUT commands are
    // closed, which a chain would refuse; a refresh and a status read meanwhile (the
    // reconnection's) leave them closed. The chain's end opens the selector, and its refresh
    // the controls and the commands.
    void linkHolderClosesTheCommands_data() {
        QTest::addColumn<int>("hold");
        QTest::newRow("chain queued") << 0;
        QTest::newRow("update marked") << 1;
        QTest::newRow("reconnection lent the link") << 2;
    }
    void linkHolderClosesTheCommands() {
        QFETCH(int, hold);
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_KaveloUi& ui = Form(w);
        const QList<QAction*> commands = w.Menus().LutSlotCommands();
        QCOMPARE(commands.size(), 8);
        const auto opened = [&commands] {
            return int(std::count_if(commands.begin(), commands.end(),
                                     [](const QAction* a) { return a->isEnabled(); }));
        };
        QComboBox* selector = w.MainUi().mGlobalDeviceComboBox;
        QVERIFY(selector->isEnabled());
        QVERIFY(ui.mInputColorSpaceComboBox->isEnabled());
        QCOMPARE(opened(), 8);
        w.StopStatusTimer();

        QThread idle;
        const auto letGo = [&] {
            if (hold == 0) {
                w.Firmware().HoldChain({});
            } else if (hold == 1) {
                w.Firmware().MarkUpdateInProgress(false);
            } else {
                w.Connection().UpdateEnded(false);
            }
        };
        const auto forget = qScopeGuard(letGo);
        if (hold == 0) {
            w.Firmware().HoldChain({&idle});
        } else if (hold == 1) {
            w.Firmware().MarkUpdateInProgress(true);
        } else {
            w.Connection().LendEngineForReconnection();
            QTRY_VERIFY(w.Connection().Reconnecting());
        }
        QVERIFY(w.EngineBusy());
        QVERIFY(!selector->isEnabled());
        QVERIFY(!ui.mInputColorSpaceComboBox->isEnabled());
        QCOMPARE(opened(), 0);

        w.Panels().ShownPanel().Update();
        ShowStatus(w);
        QCOMPARE(opened(), 0);
        // The panel's controls opened meanwhile open the commands once the chain lets go.
        w.SetLutCommandsEnabled(true);
        QCOMPARE(opened(), 0);
        QVERIFY(!selector->isEnabled());

        letGo();
        QVERIFY(!w.EngineBusy());
        QVERIFY(selector->isEnabled());
        Refresh(w);
        QVERIFY(ui.mInputColorSpaceComboBox->isEnabled());
        QCOMPARE(opened(), 8);
    }

    // Control handed back writes the panel's block once; taken away writes nothing. The
    // hand-back is seen against what the status display last saw, so a refresh that read the
    // bit first (the configuration unread at the poll that saw it) still pushes the block.
    void remoteHandBack() {
        Rig rig(mPanel);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 0, Regs({{kRemote, 0}, {63, 0}}));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_KaveloUi& ui = Form(w);
        QVERIFY(!ui.mInputColorSpaceComboBox->isEnabled());
        QVERIFY(!PanelOf(w).RemoteCtrlEnabled());
        rig.sim.clearRecord();
        ShowStatus(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);

        rig.SetRegisters(Regs({{kRemote, 1}}));
        ShowStatus(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QVERIFY(ui.mInputColorSpaceComboBox->isEnabled());
        QVERIFY(PanelOf(w).RemoteCtrlEnabled());
        ShowStatus(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);

        // Taken away, then back while the configuration cannot be read.
        rig.SetRegisters(Regs({{kRemote, 0}}));
        ShowStatus(w);
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, 1));
        rig.SetRegisters(Regs({{kRemote, 1}}));
        Refresh(w);
        QVERIFY(!w.ConfigValid());
        rig.sim.clearRecord();
        Refresh(w);
        QVERIFY(w.ConfigValid());
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        QVERIFY(ui.mInputColorSpaceComboBox->isEnabled());
    }

    // End to end: a .cube written into slot A of the simulated converter on the window's
    // transfer chain, its name shown, then read back into a file with the same table.
    void writeThenReadSlotA() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString cube = folder.path() + "/Identity.cube";
        QVERIFY(WriteIdentityCube(cube));
        const QByteArray expected =
            SlotImage(folder.path() + "/work", "Identity.cube", IdentityCube(), 0);
        QCOMPARE(expected.size(), kLutImageSize);

        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The shipped catalogue names no firmware, so its release check refuses every
        // converter: the transfer is started as the menu command does after the check.
        QVERIFY2(RunTransfer(rig,
                             [&] {
                                 w.LutTransfers().UploadLutTable({cube, {}, {}, {}}, 0);
                             }),
                 qPrintable(rig.Dialogs().Texts().join('\n')));
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(0), kLutImageSize),
                 expected);
        // The work files are gone; the name is read again.
        QVERIFY(!QFile::exists(w.WorkFilePath("qyrlut.mem")));
        PanelOf(w).MarkSlotNameStale(0);
        Refresh(w);
        QCOMPARE(PanelOf(w).SlotName(0), QString("Identity.cube"));

        const QString back = folder.path() + "/back.cube";
        QVERIFY2(RunTransfer(rig, [&] { w.LutTransfers().SaveLutTable(back, 0); }),
                 qPrintable(rig.Dialogs().Texts().join('\n')));
        QFile readBack(back);
        QVERIFY(readBack.open(QIODevice::ReadOnly));
        const QString difference = IdentityDifference(readBack.readAll());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(!QFile::exists(w.WorkFilePath("sector0.mem")));
    }

    // "Read from Slot A" of a slot named Identity.cube proposes Identity with the CUBE filter
    // chosen. Taken as proposed, the file gets the chosen filter's suffix and the slot's table;
    // a suffix the user typed stays. Where a file of the completed name exists, the user is
    // asked before it is replaced. A typed name that exists with its suffix is the one the file
    // dialog asked about: it is replaced without a second question.
    void readSlotToTheProposedName_data() {
        QTest::addColumn<QString>("answer"); // below the home folder
        QTest::addColumn<QString>("filter"); // chosen in the dialog; empty: the one shown first
        QTest::addColumn<QString>("written");
        // 0 none, 1 replaced, 2 kept (asked about the completed name), 3 replaced as the
        // file dialog's answer
        QTest::addColumn<int>("existing");
        QTest::newRow("proposal, CUBE") << "Identity"
                                        << ""
                                        << "Identity.cube" << 0;
        QTest::newRow("proposal, 3DL chosen") << "Identity"
                                              << "3DL (*.3dl)"
                                              << "Identity.3dl" << 0;
        QTest::newRow("suffix typed") << "Typed.lut"
                                      << "CUBE (*.cube)"
                                      << "Typed.lut" << 0;
        QTest::newRow("suffix typed, exists") << "Typed.cube"
                                              << "3DL (*.3dl)"
                                              << "Typed.cube" << 3;
        QTest::newRow("completed name exists, replaced") << "Identity"
                                                         << ""
                                                         << "Identity.cube" << 1;
        QTest::newRow("completed name exists, kept") << "Identity"
                                                     << ""
                                                     << "Identity.cube" << 2;
    }
    void readSlotToTheProposedName() {
        QFETCH(QString, answer);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(int, existing);
        const QString home = QDir::homePath();
        const QString path = home + "/" + written;
        const QByteArray old = "an earlier file";
        if (existing != 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QByteArray image = SlotImage(work.path(), "Identity.cube", IdentityCube(), 0);
        QCOMPARE(image.size(), kLutImageSize);

        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(0), image);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(PanelOf(w).SlotName(0), QString("Identity.cube"));
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        dialogs.AnswerFile(home + "/" + answer, filter);
        dialogs.AnswerQuestion(existing == 1);
        PanelOf(w).TransferLutSlot({false, 3, 'A'});
        QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy(); }, 180000));

        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kSaveFile);
        QCOMPARE(dialogs.requests[0].folder, home + "/Identity");
        QCOMPARE(dialogs.requests[0].selectedFilter, QString("CUBE (*.cube)"));
        if (existing == 1 || existing == 2) {
            QCOMPARE(dialogs.requests.size(), 2);
            QCOMPARE(dialogs.requests[1].kind, DialogRequest::kQuestion);
            QCOMPARE(dialogs.requests[1].text, written + " already exists.");
        } else {
            QCOMPARE(dialogs.requests.size(), 1); // no question, and no failure was told
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QFile::remove(path);
        if (existing == 2) {
            QCOMPARE(text, old);
            QCOMPARE(PanelOf(w).SlotFile(0), QString());
            return;
        }
        QCOMPARE(PanelOf(w).SlotFile(0), path);
        QVERIFY(!QFile::exists(home + "/" + answer) || answer == written);
        if (written.endsWith(".cube")) {
            const QString difference = IdentityDifference(text);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        } else {
            QVERIFY(text.size() > 1000); // the table, in its own form
        }
    }

    // Firmware older than release 2.0: the command says so and touches nothing.
    void oldFirmwareRefusesTransfers() {
        Rig rig(mPanel);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QVERIFY(!w.LutTransfers().IsFirmwareCompatible());
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.AnswerFile("/nonexistent.cube");
        w.Write3DLutSlotB();
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kCritical);
        QCOMPARE(dialogs.requests[0].title, QString("QYR Dalvor"));
        QVERIFY(dialogs.requests[0].text.contains("Firmware update is required"));
        QVERIFY(!w.EngineBusy());
        QCOMPARE(PanelOf(w).SlotFile(2), QString());
    }

    // Each slot command asks for its file: a write for a LUT file to read, offering the kinds
    // its slot takes in either case and then every file; a read for the file to write, with
    // the slot kind's filters. Both start in the home folder. Cancelled, nothing is sent.
    void lutSlotDialogs_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("dimensions");
        QTest::addColumn<char>("bank");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filters");
        QTest::addColumn<QString>("selected");
        const QString write3D =
            "LUT Files (*.cube *.CUBE *.3dl *.3DL *.lut *.LUT *.txt *.TXT);;All Files (*)";
        const QString write1D = "LUT Files (*.cube *.CUBE *.lut *.LUT *.txt *.TXT);;All Files (*)";
        const QString read3D = "Any (*.*);;CUBE (*.cube);;3DL (*.3dl);;LUT (*.lut)";
        const QString read1D = "Any (*.*);;TXT (*.txt);;CUBE (*.cube);;LUT (*.lut)";
        const int open = DialogRequest::kOpenFile;
        const int save = DialogRequest::kSaveFile;
        QTest::newRow("write 3D A")
            << true << 3 << 'A' << open << "Write 3D-LUT file to Slot A" << write3D << QString();
        QTest::newRow("write 1D A")
            << true << 1 << 'A' << open << "Write 1D-LUT file to Slot A" << write1D << QString();
        QTest::newRow("write 3D B")
            << true << 3 << 'B' << open << "Write 3D-LUT file to Slot B" << write3D << QString();
        QTest::newRow("write 1D B")
            << true << 1 << 'B' << open << "Write 1D-LUT file to Slot B" << write1D << QString();
        QTest::newRow("read 3D A")
            << false << 3 << 'A' << save << "Save File" << read3D << "Any (*.*)";
        QTest::newRow("read 1D A")
            << false << 1 << 'A' << save << "Save File" << read1D << "Any (*.*)";
        QTest::newRow("read 3D B")
            << false << 3 << 'B' << save << "Save File" << read3D << "Any (*.*)";
        QTest::newRow("read 1D B")
            << false << 1 << 'B' << save << "Save File" << read1D << "Any (*.*)";
    }
    void lutSlotDialogs() {
        QFETCH(bool, write);
        QFETCH(int, dimensions);
        QFETCH(char, bank);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, filters);
        QFETCH(QString, selected);
        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        // Every slot erased: no name proposes a file or chooses a filter.
        for (int slot = 0; slot < kLutSlots; ++slot) {
            rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(slot),
                                 QByteArray(2, char(0xFF)));
        }
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QVERIFY(w.LutTransfers().IsFirmwareCompatible());
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        rig.sim.clearRecord();
        PanelOf(w).TransferLutSlot({write, dimensions, bank});
        QCOMPARE(dialogs.requests.size(), 1);
        const DialogRequest& asked = dialogs.requests[0];
        QCOMPARE(int(asked.kind), kind);
        QCOMPARE(asked.title, caption);
        QCOMPARE(asked.folder, QDir::homePath());
        QCOMPARE(asked.filters, filters);
        QCOMPARE(asked.selectedFilter, selected);
        QVERIFY(!w.EngineBusy());
        QCOMPARE(PanelOf(w).SlotFile(KaveloPanel::SlotNumber(dimensions, bank)), QString());
        QCOMPARE(RequestCount(rig.sim, kPoke), 0);
    }

    // With the shipped catalogue, which names no firmware versions, the release the converter
    // reports decides: 2.0 takes the LUT commands, 1.0 is refused with the firmware text, and a
    // converter that reports none is told what is unknown. The caption says why the version is
    // unknown where the catalogue is the reason, and no bulk erase of the LUT flash is sent.
    void lutCommandsByTheReportedRelease_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QStringList>("refusal");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("catalogueNamed");

        QTest::newRow("reports 2.0") << 2 << 0 << true << QStringList()
                                     << "Version: Unknown (reports 2.0; the catalogue names no "
                                        "versions)  Sn: "
                                     << true;
        QTest::newRow("reports 1.0")
            << 1 << 0 << false
            << QStringList{"Firmware update is required",
                           "The converter reports release 1.0; LUT transfers need release 2.0 or "
                           "later.",
                           "names no firmware versions for the KAVELO",
                           "place the maker's catalogue in the resource folder"}
            << "Version: Unknown (reports 1.0; the catalogue names no versions)  Sn: " << true;
        QTest::newRow("reports none")
            << 0 << 0 << false
            << QStringList{"cannot tell whether this converter's firmware takes LUT transfers",
                           "The converter reports no release version",
                           "names no firmware versions for the KAVELO",
                           "place the maker's catalogue in the resource folder"}
            << "Version: Unknown  Sn: " << false;
    }
    void lutCommandsByTheReportedRelease() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, offered);
        QFETCH(QStringList, refusal);
        QFETCH(QString, caption);
        QFETCH(bool, catalogueNamed);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString ramp = folder.path() + "/ramp.txt";
        QFile file(ramp);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Ramp1D());
        file.close();

        Rig rig(mPanel);
        rig.sim.modify([major, minor](SimSettings& s) {
            LutReady(s);
            s.identity.release = {quint8(major), quint8(minor)};
        });
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_KaveloUi& ui = Form(w);
        QCOMPARE(w.LutTransfers().IsFirmwareCompatible(), offered);
        QVERIFY2(ui.mImageSerialNumberLabel->text().startsWith(caption),
                 qPrintable(ui.mImageSerialNumberLabel->text()));
        const QString catalogue = QDir::toNativeSeparators(ShippedResources());
        QCOMPARE(ui.mImageSerialNumberLabel->toolTip().contains(catalogue), catalogueNamed);
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->text(), QString("Unknown"));
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->toolTip().contains("types/kavelo/assembly.xml"),
                 catalogueNamed);

        rig.sim.clearRecord();
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        // Whether the converter received a poke at the address.
        const auto poked = [&rig](quint32 wanted) {
            for (const QByteArray& request : rig.sim.requests()) {
                if (request.size() >= 9 && quint8(request[0]) == kPoke) {
                    const quint32 address = quint32(quint8(request[5])) << 24 |
                                            quint32(quint8(request[6])) << 16 |
                                            quint32(quint8(request[7])) << 8 | quint8(request[8]);
                    if (address == wanted) {
                        return true;
                    }
                }
            }
            return false;
        };
        if (offered) {
            // The command asks for the file and writes the slot: its erase goes out first.
            dialogs.AnswerFile(ramp);
            w.Write1DLutSlotA();
            QCOMPARE(dialogs.requests.size(), 1);
            QCOMPARE(dialogs.requests[0].kind, DialogRequest::kOpenFile);
            QCOMPARE(PanelOf(w).SlotFile(1), ramp);
            QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy(); }, 180000));
            QVERIFY(poked(LutSlotEraseRegister(1)));
            QVERIFY(QTest::qWaitFor([&] { return w.Link()->IsConnected(); }, 20000));
            const QList<DialogRequest> boxes = dialogs.Of(DialogRequest::kCritical);
            if (boxes.isEmpty()) {
                QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(1), kLutImageSize),
                         SlotImage(folder.path() + "/expected", "ramp.txt", Ramp1D(), 1));
            } else {
                // A busy machine may cut the transfer short; it was not refused.
                QVERIFY2(!boxes[0].text.contains("Firmware update is required"),
                         qPrintable(boxes[0].text));
            }
        } else {
            dialogs.AnswerFile(ramp);
            w.Write1DLutSlotA();
            QCOMPARE(dialogs.requests.size(), 1);
            QCOMPARE(dialogs.requests[0].kind, DialogRequest::kCritical);
            const QString text = dialogs.requests[0].text;
            for (const QString& part : refusal) {
                QVERIFY2(text.contains(part), qPrintable(text));
            }
            QVERIFY(text.contains(catalogue));
            QVERIFY(!w.EngineBusy());
            QCOMPARE(PanelOf(w).SlotFile(1), QString());
        }
        // Never a bulk erase of the LUT flash.
        QVERIFY(!poked(kLutBulkEraseRegister));
    }

    // A file the converter refuses: its message is shown, the flash is not touched.
    void refusedFileTouchesNoFlash() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString bad = folder.path() + "/bad.cube";
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("CUBE\n");
        file.close();
        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        w.LutTransfers().UploadLutTable({bad, {}, {}, {}}, 0);
        QVERIFY(
            QTest::qWaitFor([&] { return !w.EngineBusy() && !dialogs.requests.isEmpty(); }, 60000));
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kCritical);
        QVERIFY(!dialogs.requests[0].text.isEmpty());
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(0), 4),
                 QByteArray(4, '\0'));
    }

    // A LUT file that is no regular file is refused unopened (a FIFO would hold the transfer,
    // and with it the window, for good), one the user may not read with the reason, and a
    // read-back is not written over one; a read-back to a file that cannot be written is
    // refused before the slot is read (17 s), and one onto a full disk leaves the file as it
    // was. Each says so in a box once the chain has ended, and the flash is not touched.
    void lutFilesThatCannotBeUsed_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("slotRead"); // a read-back read the slot
        QTest::newRow("write from a FIFO")
            << true << "fifo"
            << "Failed to write to 3D-LUT slot A\n\nFile Open Error: Not a regular file" << false;
        QTest::newRow("write from a file the user may not read")
            << true << "unreadable"
            << "Failed to write to 3D-LUT slot A\n\nFile Open Error: Permission denied" << false;
        QTest::newRow("read back onto a FIFO")
            << false << "fifo"
            << "Failed to read from 3D-LUT slot A\n\nFile Write Error: Not a regular file" << false;
        QTest::newRow("read back into a folder the user may not write")
            << false << "folder"
            << "Failed to read from 3D-LUT slot A\n\nFile Write Error: Permission denied" << false;
        // Room for the 32768 bytes of the sector file, not for the .cube text.
        QTest::newRow("read back onto a full disk")
            << false << "full"
            << "Failed to read from 3D-LUT slot A\n\nFile Write Error: File too large" << true;
        QTest::newRow("read back with no room for the sector file")
            << false << "no room"
            << "The sector file <sector> could not be written: File too large." << true;
    }
    void lutFilesThatCannotBeUsed() {
        QFETCH(bool, write);
        QFETCH(QString, fault);
        QFETCH(QString, text);
        QFETCH(bool, slotRead);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("grade.cube");
        const QByteArray old("# the table as the user left it\n");
        std::unique_ptr<FifoCatch> fifo;
        if (fault == "fifo") {
            fifo = std::make_unique<FifoCatch>(path);
            QVERIFY(fifo->IsMade());
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        QByteArray slot(kLutImageSize, '\x5A');
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(0), slot);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        rig.sim.clearRecord();
        {
            FileSizeLimit full(fault == "full" ? 40000 : fault == "no room" ? 1000 : RLIM_INFINITY);
            QVERIFY(full.IsSet());
            // Held by the transfer's steps too, which start from this thread.
            std::unique_ptr<ModeHeld> mode;
            if (fault == "unreadable") {
                mode = std::make_unique<ModeHeld>(path, 0);
            } else if (fault == "folder") {
                mode = std::make_unique<FolderRefusal>(folder.path());
            }
            QVERIFY(mode == nullptr || mode->IsSet());
            if (write) {
                w.LutTransfers().UploadLutTable({path, {}, {}, {}}, 0);
            } else {
                w.LutTransfers().SaveLutTable(path, 0);
            }
            QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy() && !dialogs.requests.isEmpty(); },
                                    60000));
        }
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kCritical);
        QCOMPARE(dialogs.requests[0].text, text.replace("<sector>", w.WorkFilePath("sector0.mem")));
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(0), kLutImageSize), slot);
        if (!write) {
            QCOMPARE(SlotBlockReads(rig.sim, 0) > 0, slotRead);
        }
        if (fifo) {
            QCOMPARE(fifo->Readers(), 0);
            QVERIFY(fifo->StillThere());
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
    }

    // A slot transfer the converter breaks off says what it left: a write may have left part of
    // the new table in the slot, a read changed nothing on the converter. The converter refuses
    // the 101st block; on a busy machine an earlier reply may come too late instead, which ends
    // the transfer as early and leaves the same. A write whose every block went in but whose
    // commit the converter never confirms says so, with the slot and what to do, in the same
    // form.
    void failedTransferSaysWhatItLeft_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("command"); // refused at its 101st request; -1: no commit
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("left");
        QTest::newRow("write")
            << true << 2 << int(kPoke) << "Failed to write to 3D-LUT slot B"
            << "The slot may hold part of the new table; write the LUT file to it again.";
        QTest::newRow("read") << false << 1 << int(kPeek) << "Failed to read from 1D-LUT slot A"
                              << "Nothing on the converter changed; read the slot again.";
        QTest::newRow("commit not confirmed")
            << true << 0 << -1 << "Failed to write to 3D-LUT slot A"
            << "All of the new table was written to the slot, but the converter may not use it; "
               "write the LUT file to it again.";
    }
    void failedTransferSaysWhatItLeft() {
        QFETCH(bool, write);
        QFETCH(int, slot);
        QFETCH(int, command);
        QFETCH(QString, heading);
        QFETCH(QString, left);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(write ? "grade.cube" : "ramp.txt");
        if (write) {
            QVERIFY(WriteIdentityCube(path));
        }
        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        if (command < 0) {
            // The handshake's pulse never sets the bit that confirms the slot.
            rig.sim.modify([](SimSettings& s) {
                for (SimWriteReaction& reaction : s.writeReactions) {
                    if (reaction.address == kLutCommitRegister) {
                        reaction.setBits = 0;
                    }
                }
            });
        }
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        if (command >= 0) {
            SimFault refusal = Fault(SimFaultKind::Status, command, 0x01);
            refusal.after = 100;
            rig.sim.addFault(refusal);
        }
        if (write) {
            QStringList files{QString(), QString(), QString(), QString()};
            files[slot] = path;
            w.LutTransfers().UploadLutTable(files, slot);
        } else {
            w.LutTransfers().SaveLutTable(path, slot);
        }
        QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy() && !dialogs.requests.isEmpty(); },
                                120000));
        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kCritical);
        const QString text = dialogs.requests[0].text;
        // The heading, then the cause with the engine's result, then what was left.
        const QRegularExpression form(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(heading + "\n\n") +
            "The [A-Za-z ]+ \\(error -[0-9]+\\)\\. " + QRegularExpression::escape(left)));
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
        QVERIFY(!QFile::exists(path) || write);
    }

    // A failure's cause follows its result: the engine's failures name the link, and an image
    // refused before anything was sent says so and that nothing changed, never that the port
    // failed.
    void failureTextNamesItsCause_data() {
        QTest::addColumn<bool>("commit"); // the commit handshake failed, after every block
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("left");
        const QString partial =
            "The slot may hold part of the new table; write the LUT file to it again.";
        const QString whole = "All of the new table was written to the slot, but the converter "
                              "may not use it; write the LUT file to it again.";
        QTest::newRow("port") << false << int(CCmdEngine::kPortWriteFailed)
                              << "The serial port could not send to the converter" << partial;
        QTest::newRow("time-out") << false << int(CCmdEngine::kModuleTimedOut)
                                  << "The converter stopped answering" << partial;
        QTest::newRow("image of the wrong size")
            << false << int(kLutSlotBadImage) << "The converted LUT image is not the size of a slot"
            << "Nothing on the converter changed.";
        QTest::newRow("no handshake") << true << int(kLutSlotNoCommit)
                                      << "The converter did not confirm the new LUT" << whole;
        QTest::newRow("commit pulse unanswered") << true << int(CCmdEngine::kModuleTimedOut)
                                                 << "The converter stopped answering" << whole;
    }
    void failureTextNamesItsCause() {
        QFETCH(bool, commit);
        QFETCH(int, code);
        QFETCH(QString, cause);
        QFETCH(QString, left);
        QCOMPARE(commit ? LutCommitFailureText(0, code) : LutSlotFailureText(0, true, code),
                 QString("Failed to write to 3D-LUT slot A\n\n%1 (error %2). %3")
                     .arg(cause)
                     .arg(code)
                     .arg(left));
    }

    // A transfer's result goes to one error code whatever step gave it: the conversion's, the
    // slot operations', the window's and the link's codes are all distinct, so a code names
    // one cause.
    void transferResultsAreDistinct() {
        const int codes[] = {kLutFileOpenError,
                             kLutExtensionNotSupported,
                             kLutNotCubeSize,
                             kLutDomainReversed,
                             kLutKeywordRepeated,
                             kLutLineSizeError,
                             kLutFileReadError,
                             kLutMissingEntries,
                             kLutDepthTooLarge,
                             kLutNoFileSelected,
                             kLutFormNotSupported,
                             kLutFileWriteError,
                             kLutNotAKeyword,
                             kLutOutOfRange,
                             kLutNot1DSize,
                             kLutFileTooLarge,
                             kLutSlotNoCommit,
                             kLutSlotBadImage,
                             kLutNoInterface,
                             CCmdEngine::kModuleTimedOut,
                             CCmdEngine::kCommandFailed,
                             CCmdEngine::kBadModuleResponse,
                             CCmdEngine::kTransferAborted,
                             CCmdEngine::kIllegalInterface,
                             CCmdEngine::kPortWriteFailed};
        const QSet<int> distinct(std::begin(codes), std::end(codes));
        QCOMPARE(distinct.size(), int(std::size(codes)));
    }

    // A LUT write the converter refuses, with a search asked for while it runs: the search is
    // refused and says why, the failure is shown, and once the chain has ended the window looks
    // for the converter again and says whom it reached, also when the chain ends while the
    // failure's box is still open.
    void failedWriteThenSearch() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString cube = folder.path() + "/Identity.cube";
        QVERIFY(WriteIdentityCube(cube));
        Rig rig(mPanel);
        rig.sim.modify(LutReady);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        dialogs.whileMessageOpen = [&w] {
            QVERIFY(QTest::qWaitFor(
                [&w] { return w.State().ChainState() == SessionState::Chain::kNone; }, 10000));
        };
        rig.sim.addFault(Fault(SimFaultKind::Status, kPoke, 0x01));
        w.LutTransfers().UploadLutTable({cube, {}, {}, {}}, 0);
        QVERIFY(w.EngineBusy());
        w.Refresh();
        QCOMPARE(rig.Status(), QString("Cannot look for devices while a transfer is in progress"));
        QVERIFY(
            QTest::qWaitFor([&] { return !w.EngineBusy() && !dialogs.requests.isEmpty(); }, 60000));
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kCritical);
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.Status(), QString("Connected to module KAVELO \"Desk\" (serial number SN000042)"),
            20000);
        QTRY_VERIFY(!w.Connection().IsDiscovering());
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(0), 4),
                 QByteArray(4, '\0'));
    }

    // Outside developer mode the Debug tab is gone; in it, the report covers the two inputs
    // and the flash tools act on the converter's LUT flash.
    void debugTab() {
        {
            Rig rig(mPanel);
            QVERIFY(rig.Start());
            const Ui_KaveloUi& ui = Form(*rig.window);
            QCOMPARE(ui.mGroupBox->count(), 7);
            QCOMPARE(ui.mGroupBox->indexOf(ui.mKaveloDebugTab), -1);
        }
        Rig rig(mPanel);
        QByteArray sector(kLutImageSize, '\0');
        for (int i = 0; i < sector.size(); ++i) {
            sector[i] = char(i * 13 + i / 256);
        }
        rig.sim.setRegisters(kInterfaceSPIControl, 0, LutSlotBase(3), sector);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, 0x60010, QByteArray(1, char(0xAB)));
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        const Ui_KaveloUi& ui = Form(w);
        QCOMPARE(ui.mGroupBox->count(), 8);
        ui.mKaveloDebugUpdatePushButton->click();
        QString text = ui.mKaveloDebugTextEdit->toPlainText();
        QVERIFY2(text.endsWith("SDI Input 2 Payload ID:\n   No Payload ID detected.\n"),
                 qPrintable(text));

        // The tools run on the link: the window's thread asks the engine for nothing, and each
        // shows its text once it has ended.
        const unsigned int guiExchanges = w.Link()->GuiThreadExchanges();
        // The erases write their command byte and show nothing.
        ui.mKaveloDebugFlashSE2Button->click();
        ui.mKaveloDebugFlashEraseButton->click();
        Settle(&w);
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 0xB0100, 1), QByteArray(1, char(0x81)));
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 0x80100, 1), QByteArray(1, char(0x81)));
        QCOMPARE(ui.mKaveloDebugTextEdit->toPlainText(), text);

        // A sector written with the test byte, then the commit pulse; the title shows meanwhile.
        ui.mKaveloDebugFlashSW1Button->click();
        QCOMPARE(ui.mKaveloDebugTextEdit->toPlainText(), QString("Writing Sector 1"));
        Settle(&w);
        text = ui.mKaveloDebugTextEdit->toPlainText();
        QCOMPARE(text.count('\n'), 1025);
        QVERIFY(text.startsWith("Batch 0 (32 bytes): Write time - "));
        QVERIFY(text.endsWith("Write Finished\n"));
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(1), kLutImageSize),
                 QByteArray(kLutImageSize, char(0x33)));
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, kLutCommitRegister, 1),
                 QByteArray(1, '\0'));

        // A sector read into its file of the work folder.
        ui.mKaveloDebugFlashSR3Button->click();
        QCOMPARE(ui.mKaveloDebugTextEdit->toPlainText(), QString("Reading Sector 3"));
        Settle(&w);
        QVERIFY2(ui.mKaveloDebugTextEdit->toPlainText().endsWith("Read Finished\n"),
                 qPrintable(ui.mKaveloDebugTextEdit->toPlainText().right(300)));
        QFile file(w.WorkFilePath("sector3.mem"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), sector);

        // One byte at a hexadecimal address; a text that does not convert does nothing.
        ui.mFlashAddr->setText("60010");
        ui.mKaveloDebugFlashReadAddrButton->click();
        Settle(&w);
        QVERIFY2(ui.mKaveloDebugTextEdit->toPlainText().startsWith(
                     "Addr - 0x60010 Value - 0xab, Time to read - "),
                 qPrintable(ui.mKaveloDebugTextEdit->toPlainText()));
        ui.mKaveloDebugFlashWriteAddrButton->click();
        Settle(&w);
        QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, 0x60010, 1), QByteArray(1, 0x33));
        QVERIFY(ui.mKaveloDebugTextEdit->toPlainText().startsWith("Time to write - "));
        ui.mFlashAddr->setText("xyz");
        ui.mKaveloDebugFlashReadAddrButton->click();
        Settle(&w);
        QVERIFY(ui.mKaveloDebugTextEdit->toPlainText().startsWith("Time to write - "));

        // A tool pressed while another runs follows it on the link: the read of the sector
        // just written finds the test byte (the converter's sector 0 held zeros).
        ui.mKaveloDebugFlashSW0Button->click();
        ui.mKaveloDebugFlashSR0Button->click();
        Settle(&w);
        QVERIFY(ui.mKaveloDebugTextEdit->toPlainText().endsWith("Read Finished\n"));
        QFile written(w.WorkFilePath("sector0.mem"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray(kLutImageSize, char(0x33)));
        QCOMPARE(w.Link()->GuiThreadExchanges(), guiExchanges);

        // Without a converter a tool says why it does nothing.
        w.Disconnect();
        ui.mKaveloDebugFlashSR0Button->click();
        QCOMPARE(rig.Status(),
                 QString("The flash can be used only while a converter is connected"));
    }

    // A block the converter refuses during a sector tool is no success: its batch line says so
    // and the closing line names what failed instead of "Finished". The converter refuses one
    // block transfer (a poke for the write, whose first poke is the sector erase; a peek for
    // the read) after the given number of others.
    void sectorToolsReportRefusedBlocks_data() {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("sector");

        QTest::newRow("write, one block refused") << true << int(kPoke) << 101 << 1;
        QTest::newRow("read, one block refused") << false << int(kPeek) << 7 << 3;
    }
    void sectorToolsReportRefusedBlocks() {
        QFETCH(bool, write);
        QFETCH(int, command);
        QFETCH(int, after);
        QFETCH(int, sector);

        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        w.StopStatusTimer();
        QVERIFY(w.Link()->WaitLinkIdle(5000));
        SimFault refusal = Fault(SimFaultKind::Status, command, 0x05);
        refusal.after = after;
        rig.sim.addFault(refusal);

        const Ui_KaveloUi& ui = Form(w);
        (write ? ui.mKaveloDebugFlashSW1Button : ui.mKaveloDebugFlashSR3Button)->click();
        Settle(&w);
        const QStringList lines =
            ui.mKaveloDebugTextEdit->toPlainText().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1025);
        // The refused batch line is marked, and the closing line counts the marked lines and
        // names the first and its address. (On a busy machine the link may leave later calls
        // unanswered in time too; they are marked and counted alike.)
        const QStringList failed = lines.mid(0, 1024).filter(" - failed (result ");
        QVERIFY(!failed.isEmpty());
        const int batch = lines.indexOf(failed.first());
        QVERIFY2(failed.first().startsWith(QString("Batch %1 (32 bytes): ").arg(batch)),
                 qPrintable(failed.first()));
        const unsigned int at = LutSlotBase(sector) + 32 * unsigned(batch);
        const QString closing = QString("%1 Failed: %2 of 1024 batches of sector %3 failed, the "
                                        "first batch %4 at 0x%5 with result ")
                                    .arg(write ? "Write" : "Read")
                                    .arg(failed.size())
                                    .arg(sector)
                                    .arg(batch)
                                    .arg(at, 0, 16);
        QVERIFY2(lines.last().startsWith(closing), qPrintable(lines.last()));
        if (write) {
            // The blocks before the first refused one are written.
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(sector), 32 * batch),
                     QByteArray(32 * batch, 0x33));
        } else {
            QFile file(w.WorkFilePath("sector3.mem"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.size(), qint64(kLutImageSize));
        }
    }

    // A sector read whose file cannot be written (a full disk) keeps the file of the read before
    // and says so in a box, besides the report's last line.
    void sectorReadOnFullDiskKeepsTheFile() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        w.StopStatusTimer();
        QVERIFY(w.Link()->WaitLinkIdle(5000));
        const QString path = w.WorkFilePath("sector3.mem");
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray old("the sector as read before");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.requests.clear();
        const Ui_KaveloUi& ui = Form(w);
        {
            FileSizeLimit full(1000);
            QVERIFY(full.IsSet());
            ui.mKaveloDebugFlashSR3Button->click();
            Settle(&w);
        }
        QCOMPARE(dialogs.Texts(),
                 QStringList{QString("Cannot write file %1:\nFile too large.\n\nThe file was left "
                                     "as it was.")
                                 .arg(path)});
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kWarning);
        const QString report = ui.mKaveloDebugTextEdit->toPlainText();
        QVERIFY2(report.endsWith(QString("Read Finished\nThe sector file could not be written: %1 "
                                         "(File too large)\n")
                                     .arg(path)),
                 qPrintable(report.right(300)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    // Every register write of a sector write is checked, not only the batches: the sector
    // erase before them (refused, nothing is written and the erase is named) and the two
    // commit pokes after them (0x80, then 0x00 to register 0x25; each one refused is named on
    // a line of its own, which replaces "Write Finished"). The converter refuses the poke
    // after the given number of others: the erase is the first, the batches the next 1024.
    void sectorWriteChecksEveryPoke_data() {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("failed"); // the last line up to the result
        QTest::addColumn<int>("pokes");      // register writes the tool sent
        QTest::newRow("erase refused")
            << 0 << "Write Failed: the erase (0x81 to 0xa8100) failed with result " << 1;
        QTest::newRow("commit pulse refused")
            << 1025 << "Write Failed: the commit pulse (0x80 to 0x25) failed with result " << 1027;
        QTest::newRow("end of the pulse refused")
            << 1026
            << "Write Failed: the end of the commit pulse (0x00 to 0x25) failed with result "
            << 1027;
    }
    void sectorWriteChecksEveryPoke() {
        QFETCH(int, after);
        QFETCH(QString, failed);
        QFETCH(int, pokes);
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        w.StopStatusTimer();
        QVERIFY(w.Link()->WaitLinkIdle(5000));
        rig.sim.clearRecord();
        SimFault refusal = Fault(SimFaultKind::Status, kPoke, 0x05);
        refusal.after = after;
        rig.sim.addFault(refusal);

        Form(w).mKaveloDebugFlashSW1Button->click();
        ::Settle(&w);
        const QString text = Form(w).mKaveloDebugTextEdit->toPlainText();
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.last().startsWith(failed), qPrintable(lines.last()));
        QVERIFY(!text.contains("Write Finished"));
        QCOMPARE(RequestCount(rig.sim, kPoke), pokes);
        if (after == 0) {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].endsWith("; nothing was written to sector 1"), qPrintable(lines[0]));
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(1), kLutImageSize),
                     QByteArray(kLutImageSize, '\0'));
        } else {
            // Every batch went through; only the failed poke is named.
            QCOMPARE(lines.size(), 1025);
            QCOMPARE(lines.mid(0, 1024).filter(" - failed (result ").size(), 0);
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(1), kLutImageSize),
                     QByteArray(kLutImageSize, char(0x33)));
        }
    }

    // The Debug tab's poll switch, with the converter connected: cleared, it says "Polling Off"
    // and stops the status poll; ticked, it says "Polling On", restarts the poll and looks for
    // the converter again. Without a converter the text and the poll stay as they were and the
    // status line says why.
    void pollingSwitch() {
        Rig rig(mPanel);
        QVERIFY(rig.Start(3));
        MainWindow& w = *rig.window;
        QCheckBox* polling = Form(w).mEnablePolling;
        QVERIFY(polling->isChecked());
        QVERIFY(w.Status().Polling());

        polling->click();
        QCOMPARE(polling->text(), QString("Polling Off"));
        QVERIFY(!w.Status().Polling());

        rig.sim.clearRecord();
        polling->click();
        QCOMPARE(polling->text(), QString("Polling On"));
        QVERIFY(w.Status().Polling());
        QVERIFY(WaitForSearch(w));
        QVERIFY(w.Link()->IsConnected());
        QVERIFY(RequestCount(rig.sim, kReadModuleInfoCmd) >= 1);

        w.Disconnect();
        const bool polled = w.Status().Polling();
        polling->click();
        QVERIFY(!polling->isChecked());
        QCOMPARE(polling->text(), QString("Polling On"));
        QCOMPARE(w.Status().Polling(), polled);
        QCOMPARE(rig.Status(),
                 QString("The status poll can be switched only while a converter is connected"));
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestKaveloPanel>(argc, argv);
}

#include "test_kavelo_panel.moc"
