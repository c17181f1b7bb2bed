// Fuzz target: a preset file opened as the window opens one (an INI file whose group is the
// catalogue name of a module type: read, previewed, then loaded) into the configuration-block
// model of every type the file names a group for, which then packs the block it would send.
#include "fuzz_support.h"

#include "app_if.h"
#include "cmd_engine.h"
#include "config_block_if.h"
#include "error_report_if.h"
#include "module_type.h"
#include "preset_file.h"
#include "serial_if.h"
#include "settings_block_base.h"

#include "embedder12g.h"
#include "embedder3g.h"
#include "jv_t_sdi.h"
#include "kavelo.h"
#include "mird_rx_sdi.h"
#include "pavor.h"
#include "pyx12g.h"
#include "pyx4k.h"
#include "pyx_plus.h"
#include "q6analog.h"
#include "q6digital.h"
#include "quenna.h"
#include "qum.h"
#include "sarn.h"
#include "tovo.h"
#include "tovo_full.h"
#include "tyv_dp.h"
#include "tyv_dvi.h"
#include "tyv_hdmi.h"
#include "tyv_sdi.h"
#include "vog.h"
#include "vog12g.h"
#include "vog3d.h"
#include "vog4k.h"
#include "vog4k_plus.h"
#include "vog_plus.h"
#include "wem.h"
#include "zun.h"

#include <QSettings>

#include <map>
#include <memory>

namespace {

class ClosedPort : public CSerialIF {
public:
    void QuerySerialPorts() override {}
    bool OpenSerialPort(int) override { return false; }
    void CloseSerialPort() override {}
    bool IsOpen() override { return false; }
    int GetSerialPortCount() const override { return 0; }
    int StreamIn(unsigned char*, unsigned int) override { return 0; }
    bool StreamOut(const unsigned char*, unsigned int) override { return false; }
    void FlushInput() override {}
};

class SilentReport : public CErrorReportIF {
public:
    void PostUserMessage(QString) override {}
};

// No catalogue (an empty resource folder) and no connection: the models are copies of their
// own, as while no converter is connected.
class OfflineApp : public CAppIF {
public:
    void ChangeModuleType() override {}
    void NewConnection() override {}
    void DisConnection() override {}
    bool IsManufacturingMode() const override { return false; }
    bool IsDevelopmentMode() const override { return false; }
    CModuleTypeXMLIF* GetModuleTypeXMLObject() const override { return nullptr; }
    CAssembliesXMLIF* GetAssembliesXMLObject() const override { return nullptr; }
    CSerialIF* GetSerialIF() const override { return new ClosedPort; }
    QString GetResourcePath() const override { return fuzz::ScratchFolder(); }
    QString GetFont() const override { return QString(); }
    QString GetAppLevelCustomStyle() const override { return QString(); }
    QString GetDeviceUICustomStyle() const override { return QString(); }
    QString GetAppVersionNumber() const override { return QString(); }
};

using Models = std::map<int, std::unique_ptr<CConfigBlockIF>>;

template <class M>
void Add(Models& models, CCmdEngine& engine, ModuleTypeID type) {
    models[type] = std::make_unique<M>(engine, 0, 0);
}

// The model of every type that has one, built as the window builds it (FPGA 0, block 0).
Models& AllModels() {
    static OfflineApp app;
    static SilentReport report;
    static CCmdEngine engine(app.GetSerialIF(), report, app, kModuleUnknown);
    static Models models = [] {
        Models m;
        Add<CVog>(m, engine, kModuleVog3G);
        Add<CWem2>(m, engine, kModuleWem2);
        Add<CVog3d>(m, engine, kModuleVog3D);
        Add<CQUM>(m, engine, kModuleQum);
        Add<CZun>(m, engine, kModuleZun);
        Add<CVog4k>(m, engine, kModuleVog4k);
        Add<Cpavor>(m, engine, kModulePavor);
        Add<CQ6Digital>(m, engine, kModuleQ6Digital);
        Add<CQ6Analog>(m, engine, kModuleQ6Analog);
        Add<CPyxPlus>(m, engine, kModulePyxPlus);
        Add<CVogPlus>(m, engine, kModuleVogPlus);
        Add<CKavelo>(m, engine, kModuleKavelo);
        Add<C3gQxA>(m, engine, kModule3gQxA);
        Add<CTyvDp>(m, engine, kModuleTyvDp);
        Add<C3gQx>(m, engine, kModule3gQx);
        Add<CPyx4k>(m, engine, kModulePyx4k);
        Add<CQuenna>(m, engine, kModuleQuenna);
        Add<CTyvDvi>(m, engine, kModuleTyvDvi);
        Add<CTyvHdmi>(m, engine, kModuleTyvHdmi);
        Add<CJvRSdi>(m, engine, kModuleJvRSdi);
        Add<CJvTSdi>(m, engine, kModuleJvTSdi);
        Add<CWem3>(m, engine, kModuleWem3);
        Add<CVog4kPlus>(m, engine, kModuleVog4kPlus);
        Add<CKv3gQx>(m, engine, kModuleKv3gQx);
        Add<CVogFiber>(m, engine, kModuleVogFiber);
        Add<CPyxFiber>(m, engine, kModulePyxFiber);
        Add<CTyvSdi>(m, engine, kModuleTyvSdi);
        Add<CMirdRxSdi>(m, engine, kModuleMirdRxSdi);
        Add<CTOVO>(m, engine, kModuleTovo);
        Add<CVog12G>(m, engine, kModuleVog12G);
        Add<CPyx12G>(m, engine, kModulePyx12G);
        Add<CDovrin>(m, engine, kModuleDovrin);
        Add<C12gQxA>(m, engine, kModule12gQxA);
        Add<CTOVOFull>(m, engine, kModuleTovoFull);
        Add<CSARN>(m, engine, kModuleSarn);
        Add<C12gQx>(m, engine, kModule12gQx);
        return m;
    }();
    return models;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Models& models = AllModels();
    // QSettings keeps the files it has read and trusts its copy while the file's size and
    // time stamp stay the same: every input gets a name of its own.
    static unsigned long long count = 0;
    const QString path = fuzz::InputFile(data, size, QStringLiteral("preset-%1.ini").arg(++count));
    // Each group that names a type is opened as the window opens a preset while a module of
    // that type is connected: read for the group, previewed, and loaded unless the preview
    // finds no key the model takes.
    QStringList groups;
    {
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError)
            groups = settings.childGroups();
    }
    for (const QString& group : groups) {
        const auto model = models.find(CModuleType::GetModuleTypeID(group));
        if (model == models.end() ||
            CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(model->first)) != group)
            continue;
        const preset_file::Read read = preset_file::ReadPreset(path, group);
        if (read.result != preset_file::Read::kRead)
            continue;
        if (preset_file::Preview(*model->second, *read.settings, group).tookNoKey)
            continue;
        preset_file::Load(*model->second, *read.settings, group);
        // Every block starts at address 0, 3 or 4: one of these packs it (each byte asked packs
        // the whole block again, so asking for all of them would only slow the run down).
        const auto* block = dynamic_cast<const CSettingsBlockBase*>(model->second.get());
        for (const unsigned short address : {0, 3, 4})
            if (block != nullptr && block->GetConfigByte(address) != 0)
                break;
    }
    QFile::remove(path);
    return 0;
}
