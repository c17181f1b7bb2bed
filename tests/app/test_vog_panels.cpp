// VOG-3G and VOG-3D panels end to end: the window connected to the simulated converter over a
// pseudo-terminal, with the shipped catalogue. Settings written, status shown, presets, factory
// reset, Info, the developer Debug tab and its dumps.
#include "catalogue_files.h"
#include "panel_registry.h"
#include "ui_Vog3dUi.h"
#include "ui_VogUi.h"
#include "vog.h"
#include "vog3d.h"
#include "vog3d_panel.h"
#include "vog_panel.h"
#include "window_rig.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 kWriteBlock = 0x8B;
constexpr quint8 kDataPacket = 0x88;
constexpr quint8 kEndTransfer = 0x8A;
constexpr quint8 kReadBlock = 0x8C;
constexpr quint8 kPeek = 0x9E;

constexpr const char* kBlue = "color: rgb(0,0,220)";
constexpr const char* kDarkRed = "color: rgb(153,0,0)";
constexpr const char* kBlack = "color: black";

// "00 20 00" to bytes.
QByteArray Bytes(const QString& hex) {
    return QByteArray::fromHex(hex.toLatin1());
}

// The two converters as the shipped module type files describe them: FPGA 0 on SPI Control
// device 0, its version at address 1, configuration block 0 of the model's length.
int BlockLength(int type) {
    return type == kModuleVog3D ? CVog3d::kBlockLength : CVog::kBlockLength;
}

// Status registers 0 to 15 with the given bytes set, the others 0.
QByteArray Regs(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray r(16, '\0');
    for (const auto& [index, value] : bytes) {
        r[index] = char(value);
    }
    return r;
}

// Status registers 0 to 15 of an idle converter: nothing locked; the VOG-3D allows control
// (register 11 bit 1).
QByteArray IdleRegisters(int type) {
    return type == kModuleVog3D ? Regs({{11, 0x02}}) : Regs({});
}

SimSettings Converter(int type) {
    SimSettings s = SimModule(quint8(type), "SN000042", "Desk");
    s.fpgas[0] = SimShippedFpga();
    s.configBlocks[{0, 0}] = QByteArray(BlockLength(type), '\0');
    const QByteArray registers = IdleRegisters(type);
    for (int i = 0; i < registers.size(); ++i) {
        s.registers[{kInterfaceSPIControl, 0, quint32(i)}] = quint8(registers[i]);
    }
    return s;
}

// A simulated converter of one type and the window connected to it in a run mode.
class Rig : public WindowRig {
public:
    explicit Rig(int type)
        : WindowRig(Converter(type))
        , mType(type) {}

    // True when the window connected and read the module's settings.
    bool Start(int runMode = 0) { return WindowRig::Start(runMode) && window->ConfigValid(); }

    QWidget* Page() const { return window->MainUi().*(PanelRegistry::Row(mType).page); }
    template <typename T>
    T* Find(const QString& name) const {
        T* widget = Page()->findChild<T*>(name);
        if (widget == nullptr) {
            qWarning() << "no widget" << name;
        }
        return widget;
    }

    // The codes of the requests since the record was cleared, the status reads left out.
    QVector<quint8> Codes() const {
        QVector<quint8> codes;
        for (const QByteArray& request : sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) != kPeek) {
                codes << quint8(request[0]);
            }
        }
        return codes;
    }
    // Data of the last block data packet: code, length (2), count (2), the bytes.
    QByteArray LastDataPacket() const {
        QByteArray data;
        for (const QByteArray& request : sim.requests()) {
            if (!request.isEmpty() && quint8(request[0]) == kDataPacket) {
                data = request.mid(5);
            }
        }
        return data;
    }
    void SetRegisters(const QByteArray& registers) {
        sim.setRegisters(kInterfaceSPIControl, 0, 0, registers);
    }

private:
    int mType;
};

const Ui_VogUi& VogForm(const MainWindow& w) {
    return PanelForm<VogPanel>(w, kModuleVog3G);
}
const Ui_Vog3dUi& Vog3dForm(const MainWindow& w) {
    return PanelForm<Vog3dPanel>(w, kModuleVog3D);
}
Vog3dPanel& Vog3d(const MainWindow& w) {
    return dynamic_cast<Vog3dPanel&>(w.PanelFor(kModuleVog3D));
}

// The picture a label shows, as an image (null when none).
QImage Picture(const QLabel* label) {
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Chooses an item as the user does: the combo's index changes, then activated(int).
void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

class TestVogPanels : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QTemporaryDir mFiles;

private slots:
    void initTestCase() {
        QVERIFY(mHome.isValid() && mConfig.isValid() && mFiles.isValid());
        qputenv("HOME", mHome.path().toUtf8());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    }
    void init() { ClearUserSettings(); }

    // Connecting shows the type's own page with its model and the module's settings.
    void connectShowsThePanel_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("shown");
        QTest::newRow("VOG-3G") << int(kModuleVog3G) << "30 06 80 20"
                                << "mInputBitDepthComboBox" << 2;
        QTest::newRow("VOG-3G centre cut off") << int(kModuleVog3G) << "30 06 80 20"
                                               << "mOutput2kCenterCutComboBox" << 0;
        QTest::newRow("VOG-3G output range") << int(kModuleVog3G) << "30 06 80 20"
                                             << "mOutputColorRangeComboBox" << 2;
        QTest::newRow("VOG-3D") << int(kModuleVog3D) << "32 00 83"
                                << "mVideo3dModeComboBox" << 2;
        QTest::newRow("VOG-3D anaglyph") << int(kModuleVog3D) << "40 00 00"
                                         << "mVideo3dModeComboBox" << 4;
        QTest::newRow("VOG-3D right flip") << int(kModuleVog3D) << "32 00 83"
                                           << "mVideoRightFlipComboBox" << 3;
        QTest::newRow("VOG-3D HDMI audio") << int(kModuleVog3D) << "32 00 83"
                                           << "mAudioHdmiSelectComboBox" << 2;
    }
    void connectShowsThePanel() {
        QFETCH(int, type);
        QFETCH(QString, block);
        QFETCH(QString, combo);
        QFETCH(int, shown);
        Rig rig(type);
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(w.CurrentDeviceUi(), type);
        QVERIFY(!rig.Page()->isHidden());
        QVERIFY(w.MainUi().mUnknownWidget->isHidden());
        QVERIFY(type == kModuleVog3G ? dynamic_cast<CVog*>(w.ConfigBlock()) != nullptr
                                     : dynamic_cast<CVog3d*>(w.ConfigBlock()) != nullptr);
        auto* box = rig.Find<QComboBox>(combo);
        QVERIFY(box->isEnabled());
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(rig.Find<QLineEdit>("mInfoNameLineEdit")->text(), QString("Desk"));
        QCOMPARE(rig.Find<QLineEdit>("mInfoTypeLineEdit")->text(),
                 QString(type == kModuleVog3G ? "VOG-3G" : "VOG-3D"));
    }

    // A choice in a control writes the whole block, then the window reads it back.
    void controlWritesTheBlock_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index"); // combo item; -1 clicks the check box
        QTest::addColumn<QString>("block");
        const int g = kModuleVog3G;
        const int d = kModuleVog3D;
        QTest::newRow("3G input format PsF") << g << "mInputVideoFormatComboBox" << 3 << "03000000";
        QTest::newRow("3G input 12 bit (item data 3)")
            << g << "mInputBitDepthComboBox" << 2 << "30000000";
        QTest::newRow("3G input 10 bit (item data 2)")
            << g << "mInputBitDepthComboBox" << 1 << "20000000";
        QTest::newRow("3G input colour XYZ") << g << "mInputColorSpaceComboBox" << 3 << "0c000000";
        QTest::newRow("3G input range full") << g << "mInputColorRangeComboBox" << 1 << "40000000";
        QTest::newRow("3G 3G-B 2xHD") << g << "mInput3gbModeComboBox" << 2 << "00020000";
        QTest::newRow("3G force single") << g << "mInputForceSingleComboBox" << 1 << "00040000";
        QTest::newRow("3G output 444 YCbCr") << g << "mOutputColorSpaceComboBox" << 3 << "00000c00";
        QTest::newRow("3G output 36 bit") << g << "mOutputBitDepthComboBox" << 3 << "00003000";
        QTest::newRow("3G output range full")
            << g << "mOutputColorRangeComboBox" << 2 << "00008000";
        QTest::newRow("3G DVI") << g << "mOutputProtocolComboBox" << 2 << "00000200";
        QTest::newRow("3G 2xHD channel 2") << g << "mOutput2xHDComboBox" << 1 << "00000010";
        QTest::newRow("3G centre cut off") << g << "mOutput2kCenterCutComboBox" << 0 << "00000020";
        QTest::newRow("3G analog Ch 5+6") << g << "mOutputAnalogAudioComboBox" << 2 << "00000008";
        QTest::newRow("3G HDMI 8 channel") << g << "mOutputHdmiAudioComboBox" << 2 << "00000002";
        QTest::newRow("3D input 3D") << d << "mVideoSdiInSelectComboBox" << 3 << "000003";
        QTest::newRow("3D left flip vertical") << d << "mVideoLeftFlipComboBox" << 2 << "080000";
        QTest::newRow("3D right flip both") << d << "mVideoRightFlipComboBox" << 3 << "300000";
        QTest::newRow("3D top bottom") << d << "mVideo3dModeComboBox" << 2 << "020000";
        QTest::newRow("3D anaglyph (high bits)") << d << "mVideo3dModeComboBox" << 4 << "400000";
        QTest::newRow("3D DVI") << d << "mVideoHdmiProtocolComboBox" << 2 << "000200";
        QTest::newRow("3D YCbCr 10 bit") << d << "mVideoHdmiColorSpaceComboBox" << 3 << "000c00";
        QTest::newRow("3D full range") << d << "mVideoHdmiColorRangeComboBox" << 2 << "002000";
        QTest::newRow("3D analog Ch 7+8") << d << "mAudioAnalogSelectComboBox" << 3 << "000030";
        QTest::newRow("3D HDMI 2 channel") << d << "mAudioHdmiSelectComboBox" << 1 << "000040";
        QTest::newRow("3D synchroniser off") << d << "mVideoLRSyncCheckBox" << -1 << "008000";
        QTest::newRow("3D swap inputs") << d << "mVideoSwapInputsCheckBox" << -1 << "004000";
    }
    void controlWritesTheBlock() {
        QFETCH(int, type);
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(QString, block);
        Rig rig(type);
        QVERIFY(rig.Start());
        rig.sim.clearRecord();
        if (index < 0) {
            auto* box = rig.Find<QCheckBox>(control);
            const bool before = box->isChecked();
            box->click(); // clicked(bool)
            QCOMPARE(box->isChecked(), !before);
        } else {
            Choose(rig.Find<QComboBox>(control), index);
        }
        const QByteArray expected = Bytes(block);
        QCOMPARE(rig.LastDataPacket(), expected);
        QCOMPARE(rig.sim.configBlock(0, 0), expected);
        // Road of a setting: the block write, then the read back of the refresh.
        const QVector<quint8> codes = rig.Codes();
        QVERIFY(codes.size() >= 4);
        QCOMPARE(codes.mid(0, 4),
                 (QVector<quint8>{kWriteBlock, kDataPacket, kEndTransfer, kReadBlock}));
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
        // The control shows what the module now holds.
        if (index >= 0) {
            QCOMPARE(rig.Find<QComboBox>(control)->currentIndex(), index);
        }
    }

    // Situations in which a control writes nothing.
    void controlWritesNothing_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("situation");
        for (int type : {int(kModuleVog3G), int(kModuleVog3D)}) {
            const char* name = type == kModuleVog3G ? "3G " : "3D ";
            for (const char* situation :
                 {"refresh", "disconnected", "update running", "chain queued", "read failed"}) {
                QTest::newRow(qPrintable(QString(name) + situation)) << type << situation;
            }
        }
    }
    void controlWritesNothing() {
        QFETCH(int, type);
        QFETCH(QString, situation);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString comboName =
            type == kModuleVog3G ? "mOutputProtocolComboBox" : "mVideoHdmiProtocolComboBox";
        auto* combo = rig.Find<QComboBox>(comboName);
        QThread idle;
        if (situation == "disconnected") {
            w.Disconnect();
        } else if (situation == "update running") {
            Probe(w).mUpdateInProgress = true;
        } else if (situation == "chain queued") {
            Probe(w).mUpdateThreads.append(&idle);
        } else if (situation == "read failed") {
            // The block read fails: the model does not hold the module's settings.
            rig.sim.addFault(Fault(SimFaultKind::Status, kReadBlock, 0x05, -1));
            w.UpdateUi();
            QVERIFY(!w.ConfigValid());
            QVERIFY(!combo->isEnabled());
        }
        rig.sim.clearRecord();
        if (situation == "refresh") {
            combo->setCurrentIndex(2); // a programmatic change raises no activated(int)
            w.UpdateUi();
            QCOMPARE(combo->currentIndex(), 0);
        } else {
            Choose(combo, 2);
        }
        QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
        QCOMPARE(rig.sim.configBlock(0, 0), QByteArray(BlockLength(type), '\0'));
        if (situation == "update running" || situation == "chain queued") {
            QCOMPARE(rig.Status(), QString("Settings cannot be changed while a transfer runs"));
        }
        Probe(w).mUpdateInProgress = false;
        Probe(w).mUpdateThreads.clear();
    }

    // Status registers become texts, colours and the lamp.
    void statusShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text"); // a ":/" picture for a lamp or icon
        QTest::addColumn<QString>("style");
        const int g = kModuleVog3G;
        const int d = kModuleVog3D;
        const QByteArray idle = Regs({});
        // Link A present, green lamp; 1080i59.94 RGB 12-bit full range in; output valid,
        // 444 RGB 36-bit HDMI full range, 8 channels; 3G-B dual link; analog Ch 3+4.
        const QByteArray live = Regs({{8, 0xC0}, {9, 0x2B}, {10, 0x82}, {11, 0x6E}, {12, 0x01}});
        QTest::newRow("3G no video in") << g << idle << "00000000"
                                        << "mImageSdiIn1FormatLabel"
                                        << "No Video" << kDarkRed;
        QTest::newRow("3G no video lamp") << g << idle << "00000000"
                                          << "mImageLedIconLabel"
                                          << ":/media/images/ledoff.png"
                                          << "";
        QTest::newRow("3G centre cut without 2K") << g << idle << "00000000"
                                                  << "mOutput2kCenterCutStatusLabel"
                                                  << "---" << kBlack;
        QTest::newRow("3G input format") << g << live << "00000000"
                                         << "mImageSdiIn1FormatLabel"
                                         << "1080i59.94" << kBlue;
        QTest::newRow("3G link B absent") << g << live << "00000000"
                                          << "mImageSdiIn2FormatLabel"
                                          << "No Video" << kDarkRed;
        QTest::newRow("3G green lamp") << g << live << "00000000"
                                       << "mImageLedIconLabel"
                                       << ":/media/images/ledgreen.png"
                                       << "";
        QTest::newRow("3G input colour, Auto") << g << live << "00000000"
                                               << "mInputColorSpaceStatusLabel"
                                               << "RGB" << kBlue;
        QTest::newRow("3G input colour, forced") << g << live << "04000000"
                                                 << "mInputColorSpaceStatusLabel"
                                                 << "RGB" << kBlack;
        QTest::newRow("3G input bit depth") << g << live << "00000000"
                                            << "mInputBitDepthStatusLabel"
                                            << "12 Bit" << kBlue;
        QTest::newRow("3G input scan") << g << live << "00000000"
                                       << "mInputVideoFormatStatusLabel"
                                       << "Interlaced" << kBlue;
        QTest::newRow("3G input range never coloured") << g << live << "00000000"
                                                       << "mInputColorRangeStatusLabel"
                                                       << "Full" << kBlack;
        QTest::newRow("3G output colour") << g << live << "00000000"
                                          << "mOutputColorSpaceStatusLabel"
                                          << "444 RGB" << kBlue;
        QTest::newRow("3G output bit depth") << g << live << "00000000"
                                             << "mOutputBitDepthStatusLabel"
                                             << "36 Bit" << kBlue;
        QTest::newRow("3G protocol") << g << live << "00000000"
                                     << "mImageHdmiProtocolLabel"
                                     << "HDMI" << kBlue;
        QTest::newRow("3G protocol, forced DVI") << g << live << "00000200"
                                                 << "mOutputProtocolStatusLabel"
                                                 << "HDMI" << kBlack;
        QTest::newRow("3G HDMI audio") << g << live << "00000000"
                                       << "mOutputHdmiAudioStatusLabel"
                                       << "8 Channel" << kBlue;
        QTest::newRow("3G output format") << g << live << "00000000"
                                          << "mImageHdmiOutFormatLabel"
                                          << "1080i59.94" << kBlue;
        QTest::newRow("3G 3G-B dual link") << g << live << "00000000"
                                           << "mInput3gbModeStatusLabel"
                                           << "DualLink" << kBlue;
        QTest::newRow("3G analog right") << g << live << "00000000"
                                         << "mImageAudioRightStatusLabel"
                                         << "Channel 4" << kBlack;
        QByteArray invalid = live;
        invalid[10] = 0x02; // output not valid
        QTest::newRow("3G output invalid") << g << invalid << "00000000"
                                           << "mOutputColorSpaceStatusLabel"
                                           << "444 RGB" << kDarkRed;
        QByteArray red = live;
        red[8] = char(0xD0); // lamp 1
        QTest::newRow("3G red lamp") << g << red << "00000000"
                                     << "mImageLedIconLabel"
                                     << ":/media/images/ledred.png"
                                     << "";
        QByteArray dual = live;
        dual[8] = char(0xCC); // link B present
        dual[9] = 0x6B;       // one dual-link signal
        QTest::newRow("3G dual link") << g << dual << "00000000"
                                      << "mImageSdiIn2FormatLabel"
                                      << "1080i59.94" << kBlue;
        QTest::newRow("3G dual link state") << g << dual << "00000000"
                                            << "mImageSdiIn2EnabledLabel"
                                            << "Dual Link"
                                            << "";
        QByteArray crop = live;
        crop[10] = char(0xE2); // 2K raster
        crop[12] = 0x50;       // 2xHD, centre cut on
        QTest::newRow("3G crop caption") << g << crop << "00000000"
                                         << "mImageHdmi2kCropLabel"
                                         << "Ch1 Crop-On"
                                         << "";
        QTest::newRow("3G crop caption, channel 2") << g << crop << "00000010"
                                                    << "mImageHdmi2kCropLabel"
                                                    << "Ch2 Crop-On"
                                                    << "";

        const QByteArray idle3d = IdleRegisters(d);
        // FPGA 1.5; input 1 locked 720p59.94 flipped horizontally, input 2 no video; output OK,
        // progressive, control allowed; 3D from both inputs, top and bottom, HDMI, RGB 10-bit,
        // full range, 8 channels, green lamp.
        const QByteArray live3d = Regs({{1, 0x01},
                                        {2, 0x05},
                                        {6, 0xC7},
                                        {7, 0x11},
                                        {10, 0x80},
                                        {11, 0x03},
                                        {12, 0x8B},
                                        {13, 0x68}});
        QTest::newRow("3D input 1 format") << d << live3d << "000000"
                                           << "mImageSdiIn1FormatLabel"
                                           << "720p59.94" << kBlue;
        QTest::newRow("3D input 2 no video") << d << live3d << "000000"
                                             << "mImageSdiIn2FormatLabel"
                                             << "No Video" << kDarkRed;
        QTest::newRow("3D input 1 icon") << d << live3d << "000000"
                                         << "mImageSdiIn1IconLabel"
                                         << ":/media/images/LeftFlipHorizontal.png"
                                         << "";
        QTest::newRow("3D input 2 icon") << d << live3d << "000000"
                                         << "mImageSdiIn2IconLabel"
                                         << ":/media/images/RightNone.png"
                                         << "";
        QTest::newRow("3D flip name") << d << live3d << "000000"
                                      << "mVideoLeftFlipStatusLabel"
                                      << "Horizontal"
                                      << "";
        QTest::newRow("3D flip on the picture") << d << live3d << "000000"
                                                << "mImageSdiIn1TransLabel"
                                                << "Flip Horiz"
                                                << "";
        QTest::newRow("3D mode") << d << live3d << "000000"
                                 << "mVideo3dModeStatusLabel"
                                 << "Top Bottom" << kBlue;
        QTest::newRow("3D mode forced") << d << live3d << "020000"
                                        << "mVideo3dModeStatusLabel"
                                        << "Top Bottom" << kBlack;
        QTest::newRow("3D HDMI caption") << d << live3d << "000000"
                                         << "mImageHdmiOut3dModeLabel"
                                         << "-TB" << kBlue;
        QTest::newRow("3D SDI caption") << d << live3d << "000000"
                                        << "mImageSdiOutSelectLabel"
                                        << "SDI 3D" << kBlue;
        QTest::newRow("3D select status") << d << live3d << "000000"
                                          << "mVideoSdiInSelectStatusLabel"
                                          << "3D SDI 1+2" << kBlue;
        QTest::newRow("3D colour space") << d << live3d << "000000"
                                         << "mVideoHdmiColorSpaceStatusLabel"
                                         << "RGB 10Bit" << kBlue;
        QTest::newRow("3D range") << d << live3d << "000000"
                                  << "mVideoHdmiColorRangeStatusLabel"
                                  << "FULL" << kBlue;
        QTest::newRow("3D audio") << d << live3d << "000000"
                                  << "mAudioSelectStatusLabel"
                                  << "8 Channel" << kBlue;
        QTest::newRow("3D audio on the picture") << d << live3d << "000000"
                                                 << "mImageHdmiOutAudioChannelsLabel"
                                                 << "8 Ch Audio" << kBlue;
        QTest::newRow("3D green lamp") << d << live3d << "000000"
                                       << "mImageLedIconLabel"
                                       << ":/media/images/ledgreen.png"
                                       << "";
        QTest::newRow("3D analog from the setting") << d << live3d << "000020"
                                                    << "mImageAudioLeftStatusLabel"
                                                    << "Channel 5"
                                                    << "";
        QTest::newRow("3D idle lamp") << d << idle3d << "000000"
                                      << "mImageLedIconLabel"
                                      << ":/media/images/ledoff.png"
                                      << "";
        QTest::newRow("3D idle output") << d << idle3d << "000000"
                                        << "mImageHdmiOutFormatLabel"
                                        << "No Video" << kDarkRed;
        QTest::newRow("3D idle mode") << d << idle3d << "000000"
                                      << "mVideo3dModeStatusLabel"
                                      << "2D" << kBlue;
    }
    void statusShown() {
        QFETCH(int, type);
        QFETCH(QByteArray, registers);
        QFETCH(QString, block);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, style);
        Rig rig(type);
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start());
        rig.SetRegisters(registers);
        rig.window->UpdateStatusUi();
        auto* widget = rig.Find<QLabel>(label);
        if (text.startsWith(":/")) {
            QCOMPARE(Picture(widget), QPixmap(text).toImage());
        } else {
            QCOMPARE(widget->text(), text);
            QVERIFY(!widget->isHidden());
        }
        if (!style.isEmpty()) {
            QCOMPARE(widget->styleSheet(), style);
        }
    }

    // The VOG-3G crop caption follows the protocol text; the range label shows for RGB only.
    void vogOverlayPlacement() {
        Rig rig(kModuleVog3G);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(Regs({{8, 0xC0}, {9, 0x2B}, {10, 0xE2}, {11, 0x6E}, {12, 0x50}}));
        w.UpdateStatusUi();
        QLabel* protocol = VogForm(w).mImageHdmiProtocolLabel;
        QLabel* crop = VogForm(w).mImageHdmi2kCropLabel;
        QVERIFY(!crop->isHidden());
        const int width = QFontMetrics(protocol->font()).boundingRect(protocol->text()).width();
        QCOMPARE(crop->x(), protocol->x() + width + 4);
        QVERIFY(VogForm(w).mImageHdmiOutColorRangeLabel->isVisibleTo(rig.Page()));

        // Neither 2xHD nor 2K, YCbCr output: no crop caption, no range.
        rig.SetRegisters(Regs({{8, 0xC0}, {9, 0x2B}, {10, 0x82}, {11, 0xDE}, {12, 0xC0}}));
        w.UpdateStatusUi();
        QVERIFY(crop->isHidden());
        QVERIFY(VogForm(w).mImageHdmiOutColorRangeLabel->isHidden());
    }

    // The VOG-3D output pictures: two icons laid out for 3D, one for a single input.
    void vog3dOutputPictures() {
        Rig rig(kModuleVog3D);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const Ui_Vog3dUi& ui = Vog3dForm(w);
        QCOMPARE(Vog3d(w).HdmiOutIconReference(), QRect(519, 94, 56, 30));
        QCOMPARE(Vog3d(w).SdiOutIconReference(), QRect(566, 34, 46, 26));

        // 3D frame packed: HDMI frame packed, SDI side by side.
        const std::initializer_list<std::pair<int, int>> locked = {
            {6, 0xC7}, {7, 0x11}, {8, 0xC7}, {9, 0x11}, {10, 0x80}, {11, 0x03}, {13, 0x68}};
        QByteArray registers = Regs(locked);
        registers[12] = char(0xCB); // 3D from both inputs, frame packed, RGB 10-bit
        rig.SetRegisters(registers);
        w.UpdateStatusUi();
        QCOMPARE(ui.mImageHdmiOutIconLabel->geometry(), QRect(516, 90, 56, 30));
        QCOMPARE(ui.mImageHdmiOutIcon2Label->geometry(), QRect(523, 101, 56, 30));
        QCOMPARE(ui.mImageSdiOutIconLabel->geometry(), QRect(566, 34, 24, 26));
        QCOMPARE(ui.mImageSdiOutIcon2Label->geometry(), QRect(589, 34, 24, 26));
        QCOMPARE(ui.mImageHdmiOut3dModeLabel->text(), QString("-FP"));
        QCOMPARE(ui.mImageSdiOut3dModeLabel->text(), QString("-SS"));
        QVERIFY(!ui.mImageHdmiOutIcon2Label->isHidden());
        QVERIFY(!ui.mImageSdiOut3dModeLabel->isHidden());
        const QLabel* protocol = ui.mImageHdmiOutProtocolLabel;
        QCOMPARE(ui.mImageHdmiOutSelectLabel->x(),
                 protocol->x() +
                     QFontMetrics(protocol->font()).boundingRect(protocol->text()).width() + 4);

        // SDI 1 alone: one icon at the reference, no 3D captions.
        registers[12] = 0x09; // SDI 1, RGB 10-bit
        rig.SetRegisters(registers);
        w.UpdateStatusUi();
        QCOMPARE(ui.mImageHdmiOutIconLabel->geometry(), QRect(519, 94, 56, 30));
        QVERIFY(ui.mImageHdmiOutIcon2Label->isHidden());
        QVERIFY(ui.mImageSdiOutIcon2Label->isHidden());
        QVERIFY(ui.mImageHdmiOut3dModeLabel->isHidden());
        QCOMPARE(ui.mImageHdmiOutSelectLabel->text(), QString("Left"));
        QCOMPARE(ui.mImageSdiOutSelectLabel->text(), QString("SDI Left"));
        // YCbCr output hides the range on the picture.
        registers[12] = 0x0D; // SDI 1, YCbCr 10-bit
        rig.SetRegisters(registers);
        w.UpdateStatusUi();
        QVERIFY(ui.mImageHdmiOutColorRangeLabel->isHidden());
    }

    // The VOG-3D's control permission (its DIP switch) disables the controls and shows the
    // offline label, keeping the status visible; the VOG-3G ignores the bit.
    void vog3dControlPermission() {
        Rig rig(kModuleVog3D);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QLabel* offline = w.MainUi().mGlobalOfflineStatusLabel;
        QVERIFY(offline->isHidden());
        QVERIFY(Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());

        rig.SetRegisters(Regs({}));
        w.UpdateStatusUi();
        QVERIFY(!offline->isHidden());
        QVERIFY(!Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());
        QVERIFY(!Vog3dForm(w).mVideoLRSyncCheckBox->isEnabled());
        QVERIFY(!Vog3dForm(w).mVideoHdmiProtocolStatusLabel->isHidden());
        QVERIFY(!Vog3dForm(w).mImageSdiIn1FormatLabel->isHidden());
        // A full refresh keeps the label while the converter still refuses.
        w.UpdateUi();
        QVERIFY(!offline->isHidden());
        QVERIFY(!Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());

        rig.SetRegisters(IdleRegisters(kModuleVog3D));
        w.UpdateStatusUi();
        QVERIFY(offline->isHidden());
        QVERIFY(Vog3dForm(w).mVideoSdiInSelectComboBox->isEnabled());
    }

    // A failed register read is never decoded: the status reads unknown and the lamp is off.
    void failedStatusReadShowsUnknown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<QString>("label");
        QTest::newRow("VOG-3G") << int(kModuleVog3G)
                                << Regs({{8, 0xC0}, {9, 0x2B}, {10, 0x82}, {11, 0x6E}})
                                << "mImageSdiIn1FormatLabel";
        QTest::newRow("VOG-3D") << int(kModuleVog3D)
                                << Regs({{6, 0xC7}, {7, 0x11}, {10, 0x80}, {11, 0x03}, {13, 0x68}})
                                << "mImageSdiIn1FormatLabel";
    }
    void failedStatusReadShowsUnknown() {
        QFETCH(int, type);
        QFETCH(QByteArray, registers);
        QFETCH(QString, label);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(registers);
        w.UpdateStatusUi();
        auto* lamp = rig.Find<QLabel>("mImageLedIconLabel");
        QCOMPARE(Picture(lamp), QPixmap(":/media/images/ledgreen.png").toImage());

        rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
        w.UpdateStatusUi();
        auto* widget = rig.Find<QLabel>(label);
        QCOMPARE(widget->text(), QString("??"));
        QCOMPARE(widget->styleSheet(), QString(kBlack));
        QCOMPARE(Picture(lamp), QPixmap(":/media/images/ledoff.png").toImage());

        // The next good read shows the status again.
        w.UpdateStatusUi();
        QVERIFY(widget->text() != "??");
        QCOMPARE(Picture(lamp), QPixmap(":/media/images/ledgreen.png").toImage());
    }

    // Save Preset then Open Preset through the window writes the saved settings back.
    void presetRoundTrip_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("group");
        QTest::newRow("VOG-3G") << int(kModuleVog3G) << "mOutputBitDepthComboBox"
                                << "00001000"
                                << "VOG-3G";
        QTest::newRow("VOG-3D") << int(kModuleVog3D) << "mVideoHdmiProtocolComboBox"
                                << "000100"
                                << "VOG-3D";
    }
    void presetRoundTrip() {
        QFETCH(int, type);
        QFETCH(QString, combo);
        QFETCH(QString, saved);
        QFETCH(QString, group);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* box = rig.Find<QComboBox>(combo);
        Choose(box, 1);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(saved));
        const QString path = mFiles.path() + "/" + group + " Setup";
        QVERIFY(w.SavePreset(path));
        QCOMPARE(QSettings(path, QSettings::IniFormat).childGroups(), QStringList{group});

        Choose(box, 2);
        QVERIFY(rig.sim.configBlock(0, 0) != Bytes(saved));
        QVERIFY(w.OpenPreset(path));
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(saved));
        QCOMPARE(box->currentIndex(), 1);
    }

    // Revert to Factory Settings writes the factory block and shows it.
    void factoryReset_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("combo");
        QTest::newRow("VOG-3G") << int(kModuleVog3G) << "7f06be1e"
                                << "mInputColorSpaceComboBox";
        QTest::newRow("VOG-3D") << int(kModuleVog3D) << "ffffff"
                                << "mVideoLeftFlipComboBox";
    }
    void factoryReset() {
        QFETCH(int, type);
        QFETCH(QString, block);
        QFETCH(QString, combo);
        Rig rig(type);
        rig.sim.setConfigBlock(0, 0, Bytes(block));
        QVERIFY(rig.Start());
        QVERIFY(rig.Find<QComboBox>(combo)->currentIndex() != 0);
        QVERIFY(rig.window->Revert());
        QCOMPARE(rig.sim.configBlock(0, 0), QByteArray(BlockLength(type), '\0'));
        QCOMPARE(rig.Find<QComboBox>(combo)->currentIndex(), 0);
        if (type == kModuleVog3D) {
            // The synchroniser runs by factory setting: its box is checked.
            QVERIFY(Vog3dForm(*rig.window).mVideoLRSyncCheckBox->isChecked());
            QVERIFY(!Vog3dForm(*rig.window).mVideoSwapInputsCheckBox->isChecked());
        }
    }

    // Info: Set Name writes the name; it is refused while an update runs; the manufacturing
    // fields are hidden and refused outside manufacturing mode.
    void infoSetName_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("VOG-3G") << int(kModuleVog3G);
        QTest::newRow("VOG-3D") << int(kModuleVog3D);
    }
    void infoSetName() {
        QFETCH(int, type);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* name = rig.Find<QLineEdit>("mInfoNameLineEdit");
        name->setText("Stage 2");
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Stage 2"));
        QVERIFY(w.MainUi().mGlobalDeviceComboBox->currentText().endsWith("(Stage 2)"));

        Probe(w).mUpdateInProgress = true;
        name->setText("Stage 3");
        rig.Find<QPushButton>("mInfoSetNamePushButton")->click();
        QCOMPARE(rig.Status(), QString("Changing Module data disabled during firmware update."));
        QCOMPARE(QByteArray(rig.sim.identity().name.constData()), QByteArray("Stage 2"));
        Probe(w).mUpdateInProgress = false;

        auto* setSn = rig.Find<QPushButton>("mInfoSetSnPushButton");
        auto* sn = rig.Find<QLineEdit>("mInfoSnLineEdit");
        QVERIFY(setSn->isHidden());
        QVERIFY(rig.Find<QPushButton>("mInfoRecallNamePushButton")->isHidden());
        QVERIFY(sn->isReadOnly());
        sn->setText("X9");
        setSn->click(); // reached anyway: the handler refuses outside manufacturing mode
        QCOMPARE(QByteArray(rig.sim.identity().serial.constData()), QByteArray("SN000042"));
    }

    // Manufacturing mode offers Set and Recall of every field.
    void infoManufacturing() {
        Rig rig(kModuleVog3D);
        QVERIFY(rig.Start(2));
        MainWindow& w = *rig.window;
        auto* sn = rig.Find<QLineEdit>("mInfoSnLineEdit");
        QVERIFY(!sn->isReadOnly());
        QVERIFY(!rig.Find<QPushButton>("mInfoSetSnPushButton")->isHidden());
        sn->setText("B20002");
        rig.Find<QPushButton>("mInfoSetSnPushButton")->click();
        QCOMPARE(QByteArray(rig.sim.identity().serial.constData()), QByteArray("B20002"));
        sn->setText("x");
        rig.sim.clearRecord();
        rig.Find<QPushButton>("mInfoRecallSnPushButton")->click();
        QCOMPARE(sn->text(), QString("B20002"));
        QCOMPARE(rig.sim.requests().size(), 0);
        QCOMPARE(Probe(w).mDeviceSerialNumberPref, QString("B20002"));
    }

    // The Debug tab exists in developer mode only; its dumps write the command log.
    void debugTab_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("tabs");
        QTest::newRow("end user") << 0 << 4;
        QTest::newRow("manufacturing") << 2 << 4;
        QTest::newRow("developer") << 3 << 5;
    }
    void debugTab() {
        QFETCH(int, runMode);
        QFETCH(int, tabs);
        // A shared tab index on the Debug tab falls back to 0 where the tab is removed.
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").setValue("currentTabIndex", 4);
        Rig rig(kModuleVog3D);
        QVERIFY(rig.Start(runMode));
        MainWindow& w = *rig.window;
        const Ui_Vog3dUi& ui = Vog3dForm(w);
        QCOMPARE(ui.mGroupBox->count(), tabs);
        const bool developer = tabs == 5;
        QCOMPARE(Vog3d(w).DebugTabIndex(), developer ? 4 : -1);
        QCOMPARE(ui.mGroupBox->indexOf(ui.mVog3dDebugTab), developer ? 4 : -1);
        QCOMPARE(ui.mGroupBox->currentIndex(), developer ? 4 : 0);
        QCOMPARE(Probe(w).mCurrentTabIndex, developer ? 4 : 0);

        const QString folder = mHome.path() + "/QYR Dalvor";
        QDir(folder).removeRecursively();
        // Without the work folder the dumps are not written, and the status line says so.
        w.PostAppStatusMessage(QString());
        Vog3d(w).Vog3dDebugDumpHtml();
        QVERIFY(!QFile::exists(folder + "/vog3ddebug.html"));
        QCOMPARE(w.MainUi().mGlobalStatusLabel->text().endsWith("/vog3ddebug.html"), developer);
        QVERIFY(QDir().mkpath(folder));
        Vog3d(w).Vog3dDebugDumpHtml();
        Vog3d(w).Vog3dDebugDumpTxt();
        if (!developer) {
            QVERIFY(!QFile::exists(folder + "/vog3ddebug.html"));
            QVERIFY(!QFile::exists(folder + "/vog3ddebug.txt"));
            return;
        }
        QFile html(folder + "/vog3ddebug.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(html.readAll(),
                 QByteArray("<!DOCTYPE html><html><head><meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=UTF-8\"><title>QYR Mirova "
                            "Debug</title><style> body{ background-color: black; } span "
                            "{float: left;} .cmd{ color: white;} .response{ color: #67b1d4;} "
                            ".ts{width:160px;} .cmdCode{width:80px;} .cmdStr{width:300px;} "
                            ".resCode{width:30px;} .resStr{width:150px;} "
                            "</style></head><body><div></div></body></html>"));
        QFile txt(folder + "/vog3ddebug.txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QCOMPARE(txt.readAll(), QByteArray("\t\tQYR Mirova Debug\n"));

        // A collected log goes into the page as it is; a second dump replaces the file.
        w.Engine()->SetCollectLog(true);
        w.UpdateUi();
        w.Engine()->SetCollectLog(false);
        const QString log = w.Engine()->GetDebugString();
        QVERIFY(!log.isEmpty());
        Vog3d(w).Vog3dDebugDumpHtml();
        html.close();
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray page = html.readAll();
        QVERIFY(page.endsWith("<body><div>" + log.toUtf8() + "</div></body></html>"));
        QCOMPARE(page.count("<!DOCTYPE html>"), 1);

        // The FPGA version while the Debug tab is current.
        rig.SetRegisters(Regs({{1, 1}, {2, 12}, {11, 0x02}}));
        w.UpdateStatusUi();
        QCOMPARE(ui.mFpgaVersionData->text(), QString("1.12"));
    }

    // Each panel connected to the simulator makes a sensible window; DALVOR_SCREENSHOT_DIR
    // keeps the pictures.
    void screenshot_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("registers");
        QTest::addColumn<int>("tab");
        // Dual link 2K1080i59.94, 2xHD with the centre cut on, 444 RGB 36-bit, analog Ch 3+4.
        QTest::newRow("vog3g") << int(kModuleVog3G)
                               << Regs({{8, 0xCC}, {9, 0x6B}, {10, 0xE2}, {11, 0x6E}, {12, 0x51}})
                               << 1;
        // Both inputs locked (input 2 flipped vertically), 3D side by side, RGB 10-bit.
        QTest::newRow("vog3d") << int(kModuleVog3D)
                               << Regs({{1, 1},
                                        {2, 5},
                                        {6, 0xC7},
                                        {7, 0x11},
                                        {8, 0xC7},
                                        {9, 0x21},
                                        {10, 0x80},
                                        {11, 0x03},
                                        {12, 0x4B},
                                        {13, 0x68}})
                               << 0;
    }
    void screenshot() {
        QFETCH(int, type);
        QFETCH(QByteArray, registers);
        QFETCH(int, tab);
        Rig rig(type);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.SetRegisters(registers);
        rig.Find<QTabWidget>("mGroupBox")->setCurrentIndex(tab);
        w.UpdateUi();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(rig.Page()->isVisible());
        const QString folder = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(shot.save(folder + "/" + QTest::currentDataTag() + ".png"));
        }
    }
};

int main(int argc, char* argv[]) {
    // As the program does: one pixel a point, the forms' layout.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        qputenv("QT_FONT_DPI", "72");
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName("QYR");
    QApplication::setApplicationName("QYR Dalvor");
    TestVogPanels test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_vog_panels.moc"
