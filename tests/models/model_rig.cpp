// Test rig of the models: engine over the shipped catalogue, simulated converter, model.
#include "model_rig.h"

#include "assemblies_xml.h"
#include "mac_serial_if.h"
#include "module_type_xml.h"
#include "serial_devices.h"

QString ShippedResources() {
    return QStringLiteral(DALVOR_SOURCE_RESOURCES);
}

void RigAppIF::ChangeModuleType() {
    if (onChangeModuleType)
        onChangeModuleType();
    emit ChangeModuleTypeSignal();
}

CModuleTypeXMLIF* RigAppIF::GetModuleTypeXMLObject() const {
    return new CModuleTypeXML;
}

CAssembliesXMLIF* RigAppIF::GetAssembliesXMLObject() const {
    return new CAssembliesXML;
}

CSerialIF* RigAppIF::GetSerialIF() const {
    return new MacSerialIF;
}

OfflineRig::OfflineRig()
    : app(ShippedResources())
    , engine(std::make_unique<CCmdEngine>(app.GetSerialIF(), reporter, app, kModuleUnknown)) {}

OfflineRig::~OfflineRig() = default;

SimRig::SimRig(unsigned char moduleType, const QByteArray& block, ModelFactory factory)
    : app(ShippedResources())
    , m_factory(std::move(factory)) {
    // The converter as the shipped module type file describes it: FPGA 0 on SPI Control
    // device 0, its version at address 1, configuration block 0.
    SimSettings s;
    s.identity.moduleType = moduleType;
    s.identity.serial = "SN000042";
    s.identity.name = "Rig";
    s.identity.release = {1, 0};
    SimFpga fpga;
    fpga.iface = kInterfaceSPIControl;
    fpga.deviceId = 0;
    fpga.versionAddress = 1;
    fpga.imageIface = kInterfaceSPIConfig;
    fpga.imageDeviceId = 0;
    fpga.version = {1, 0};
    s.fpgas[0] = fpga;
    s.configBlocks[{0, 0}] = block;
    sim.setSettings(s);

    // Like the window: a new model on every announcement, attached to the engine.
    app.onChangeModuleType = [this] {
        m_model = m_factory(*engine);
        engine->AddConfigBlock(*m_model);
    };
}

SimRig::~SimRig() {
    engine.reset();
    m_model.reset();
    sim.stop();
}

int SimRig::connect() {
    if (!sim.start())
        return -1000;
    qputenv("DALVOR_EXTRA_PORTS", sim.slavePath().toUtf8());
    engine = std::make_unique<CCmdEngine>(app.GetSerialIF(), reporter, app, kModuleUnknown);
    CSerialIF* port = engine->GetSerialIF();
    port->QuerySerialPorts();
    const int index = SerialDevicePaths().indexOf(sim.slavePath());
    if (index < 0 || !port->OpenSerialPort(index))
        return -1001;
    const int result = engine->Connect(QString());
    sim.clearRecord();
    return result;
}

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}
