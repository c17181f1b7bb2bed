// A window connected to a simulated VOG-3G over a pseudo-terminal, with a small settings model,
// and a catcher that answers the window's message boxes.
#pragma once

#include "cmd_engine.h"
#include "comm_protocol.h"
#include "config_block_if.h"
#include "mainwindow.h"
#include "run_mode.h"
#include "sim_converter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

// Two settings in bytes 0 and 1 of a 16-byte block; factory values 7 and 1.
class TwoSettingModel : public CConfigBlockIF {
public:
    static constexpr int kLength = 16;
    using CConfigBlockIF::CConfigBlockIF;

    int gain = 7;
    int mode = 1;

    void ClearToFactoryDefaults() override {
        gain = 7;
        mode = 1;
    }
    void Save(QSettings& settings) const override {
        settings.setValue("_gain", gain);
        settings.setValue("_mode", mode);
    }
    void Load(QSettings& settings) override {
        ClearToFactoryDefaults();
        gain = settings.value("_gain", gain).toInt();
        mode = settings.value("_mode", mode).toInt();
    }
    unsigned int StreamIn(CCommProtocol& protocol) override {
        unsigned char block[kLength] = {};
        if (protocol.ReadConfigData(GetFPGAID(), GetBlockID(), block, kLength) != 0) {
            return 0;
        }
        gain = block[0];
        mode = block[1];
        return kLength;
    }
    int StreamOut(CCommProtocol& protocol) const override {
        unsigned char block[kLength] = {};
        block[0] = static_cast<unsigned char>(gain);
        block[1] = static_cast<unsigned char>(mode);
        return protocol.WriteConfigData(GetFPGAID(), GetBlockID(), block, kLength);
    }
};

// Closes every message box the window opens with Ok, cancels its file dialogs, and keeps
// their titles and texts.
class BoxCatcher : public QObject {
public:
    QStringList titles;
    QStringList texts;

    BoxCatcher() {
        QObject::connect(&mTimer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                titles << box->windowTitle();
                texts << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                // A file dialog is cancelled; its text is the file it suggested.
                titles << files->windowTitle();
                texts << files->selectedFiles().value(0);
                files->reject();
            }
        });
        mTimer.start(10);
    }

private:
    QTimer mTimer;
};

namespace shell_fixture {

// VOG-3G in types/vog: FPGA 0 with configuration block 0 of 16 bytes.
inline bool WriteCatalogue(const QString& root) {
    QDir(root).mkpath("types/vog");
    QFile assembly(root + "/types/vog/assembly.xml");
    QFile type(root + "/types/vog/vog.xml");
    if (!assembly.open(QIODevice::WriteOnly) || !type.open(QIODevice::WriteOnly)) {
        return false;
    }
    assembly.write(R"(<Catalogue>
 <Module version="0.1" type="VOG-3G">
  <Assembly id="1"><Release version="1.0"/><ModuleType filename="types/vog/vog.xml"/>
   <ZevaZada version="1.0" filename="zz.bin"/><CNCApp version="1.0" filename="app.bin"/>
   <FPGA id="0" version="3.4" filename="f0.bit"/></Assembly>
 </Module>
</Catalogue>
)");
    type.write(R"(<Catalogue>
 <ModuleType version="0.1" type="VOG-3G" fpgaID="0" addr="0x10">
  <FPGA id="0" name="Main" interfaceID="SPI Control" deviceID="0">
   <Firmware interfaceID="SPI Config" deviceID="1" start="0x1000"/>
   <FirmwareRevision start="0x20"/>
   <ParamBlock id="0" name="Config" start="3" length="16"/>
  </FPGA>
 </ModuleType>
</Catalogue>
)");
    return true;
}

inline SimSettings Vog() {
    SimSettings s;
    s.identity.moduleType = kModuleVog3G;
    s.identity.serial = "SN000001";
    s.identity.boardAssembly = "BA-1";
    s.identity.name = "Vog";
    s.identity.release = {1, 0};
    SimFpga f0;
    f0.iface = kInterfaceSPIControl;
    f0.deviceId = 0;
    f0.versionAddress = 0x20;
    f0.imageIface = kInterfaceSPIConfig;
    f0.imageDeviceId = 1;
    f0.imageStartAddress = 0x1000;
    f0.version = {3, 4};
    s.fpgas[0] = f0;
    s.configBlocks[{0, 0}] = QByteArray(TwoSettingModel::kLength, '\0');
    return s;
}

// Requests of a command code in the simulator's record.
inline int RequestsOf(const SimConverter& sim, quint8 code) {
    int n = 0;
    for (const QByteArray& request : sim.requests()) {
        n += !request.isEmpty() && quint8(request[0]) == code ? 1 : 0;
    }
    return n;
}

} // namespace shell_fixture

// Owns a simulator and a window in a run mode that has found and connected it.
class SimWindow {
public:
    SimConverter sim;
    std::unique_ptr<MainWindow> window;

    explicit SimWindow(const SimSettings& settings = shell_fixture::Vog())
        : sim(settings) {}
    ~SimWindow() {
        window.reset();
        sim.stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

    bool Start(int runMode) {
        if (!sim.start()) {
            qWarning() << sim.errorString();
            return false;
        }
        qputenv("DALVOR_EXTRA_PORTS", sim.slavePath().toUtf8());
        sUserRunMode = runMode;
        window = std::make_unique<MainWindow>();
        QTest::qWaitFor([this] { return !window->IsDiscovering(); }, 30000);
        QCoreApplication::processEvents();
        return window->Engine()->IsConnected();
    }

    // Gives the connected module a settings model, as a model type's panel would have.
    TwoSettingModel* AttachModel() {
        auto* model = new TwoSettingModel(*window->Engine(), 0, 0);
        window->ReplaceConfigBlock(model);
        window->UpdateUi();
        return model;
    }
};
