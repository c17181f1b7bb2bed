// A window connected to a simulated VOG-3G over a pseudo-terminal, with a small settings model.
#pragma once

#include "catalogue_files.h"
#include "comm_protocol.h"
#include "config_block_if.h"
#include "window_rig.h"

#include <QFile>
#include <QSettings>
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
    unsigned short GetBlockLength() const override { return kLength; }
    int StreamOut(CCommProtocol& protocol) const override {
        unsigned char block[kLength] = {};
        block[0] = static_cast<unsigned char>(gain);
        block[1] = static_cast<unsigned char>(mode);
        return protocol.WriteConfigData(GetFPGAID(), GetBlockID(), block, kLength);
    }
};

namespace shell_fixture {

// VOG-3G in types/vog: FPGA 0 with configuration block 0 of 16 bytes.
inline bool WriteCatalogue(const CatalogueDir& catalogue) {
    const QByteArray images = R"(<ZevaZada version="1.0" filename="zz.bin"/>)"
                              R"(<CNCApp version="1.0" filename="app.bin"/>)"
                              R"(<FPGA id="0" version="3.4" filename="f0.bit"/>)";
    return catalogue.write(
               "types/vog/assembly.xml",
               AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "types/vog/vog.xml", images))) &&
           catalogue.write("types/vog/vog.xml",
                           ModuleTypeFileXml("VOG-3G", MainFpgaXml(16, false)));
}

inline SimSettings Vog() {
    SimSettings s = SimModule(kModuleVog3G);
    s.fpgas[0] = SimMainFpga(false);
    s.configBlocks[{0, 0}] = QByteArray(TwoSettingModel::kLength, '\0');
    return s;
}

} // namespace shell_fixture

// A window connected to the simulated VOG-3G, with the settings model its panel would have.
class SimWindow : public WindowRig {
public:
    explicit SimWindow(const SimSettings& settings = shell_fixture::Vog())
        : WindowRig(settings) {}

    // Gives the connected module a settings model, as a model type's panel would have.
    TwoSettingModel* AttachModel() {
        auto owned = std::make_unique<TwoSettingModel>(EngineOf(*window), 0, 0);
        TwoSettingModel* model = owned.get();
        window->Connection().ReplaceConfigBlock(std::move(owned));
        Refresh(*window);
        // The connection found no model to read the block with, which counts as a block it
        // could not read: the window reads it again a second later, the model now attached.
        if (!QTest::qWaitFor([this] { return window->ConfigValid(); }, 15000))
            qFatal("The block was not read again with the model attached");
        Settle(window.get());
        return model;
    }
};
