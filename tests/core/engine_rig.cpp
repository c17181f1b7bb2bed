// Test rig of the command engine: catalogue fixture, test application interface, block model.
#include "engine_rig.h"

#include "assemblies_xml.h"
#include "mac_serial_if.h"
#include "module_type_xml.h"
#include "serial_devices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

CatalogueFixture::CatalogueFixture() = default;

void CatalogueFixture::write(const QString& relativePath, const QByteArray& contents) {
    const QString path = m_dir.path() + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}

void CatalogueFixture::addType(const QString& folder, const QString& typeName,
                               const QList<Release>& releases) {
    QByteArray xml = "<Catalogue>\n <Module version=\"0.1\" type=\"" + typeName.toUtf8() + "\">\n";
    int id = 1;
    for (const Release& release : releases) {
        xml += "  <Assembly id=\"" + QByteArray::number(id++) + "\">\n";
        xml += "   <Release version=\"" + release.version.toUtf8() + "\"/>\n";
        xml += "   <ModuleType filename=\"" + release.moduleTypeFile.toUtf8() + "\"/>\n";
        xml += "   <CNCApp version=\"1.0\" filename=\"app.bin\"/>\n";
        xml += "  </Assembly>\n";
    }
    xml += " </Module>\n</Catalogue>\n";
    write("types/" + folder + "/assembly.xml", xml);
}

QByteArray CatalogueFixture::moduleTypeFile(const QString& typeName, const QByteArray& fpgas) {
    return "<Catalogue>\n <ModuleType version=\"0.1\" type=\"" + typeName.toUtf8() +
           "\" fpgaID=\"0\" addr=\"0x10\">\n" + fpgas + " </ModuleType>\n</Catalogue>\n";
}

QByteArray CatalogueFixture::fpga0(int blockLength) {
    return "  <FPGA id=\"0\" name=\"Main\" interfaceID=\"SPI Control\" deviceID=\"0\">\n"
           "   <Firmware interfaceID=\"SPI Config\" deviceID=\"1\" start=\"0x1000\"/>\n"
           "   <FirmwareRevision start=\"0x20\"/>\n"
           "   <LookupTableRegister start=\"0x80100\"/>\n"
           "   <ParamBlock id=\"0\" name=\"Config\" start=\"3\" length=\"" +
           QByteArray::number(blockLength) +
           "\"/>\n"
           "   <LookupTable id=\"0\" name=\"A\" deviceID=\"1\" start=\"0x60000\" "
           "length=\"0x8000\"/>\n"
           "   <LookupTable id=\"1\" name=\"B\" deviceID=\"1\" start=\"0x70000\" "
           "length=\"0x8000\"/>\n"
           "  </FPGA>\n";
}

QByteArray CatalogueFixture::fpga1() {
    return "  <FPGA id=\"1\" name=\"Second\" interfaceID=\"JTAG\" deviceID=\"2\">\n"
           "   <Firmware interfaceID=\"JTAG\" deviceID=\"2\" start=\"0\"/>\n"
           "   <FirmwareRevision start=\"0x30\"/>\n"
           "   <ParamBlock id=\"0\" name=\"Extra\" start=\"0\" length=\"4\"/>\n"
           "  </FPGA>\n";
}

void CatalogueFixture::addStandard() {
    addType("vog", "VOG-3G", {{"1.0", "types/vog/vog.xml"}, {"2.0", "types/vog/vog2.xml"}});
    write("types/vog/vog.xml", moduleTypeFile("VOG-3G", fpga0() + fpga1()));
    write("types/vog/vog2.xml", moduleTypeFile("VOG-3G", fpga0()));
}

SimSettings StandardSimSettings(int blockLength) {
    SimSettings s;
    s.identity.moduleType = kModuleVog3G;
    s.identity.bootVersion = {1, 0};
    s.identity.appVersion = {1, 0};
    s.identity.running = kSimApplication;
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
    f0.luts[0] = SimLut{1, 0x60000, 0x80100, {5, 6}, std::nullopt};
    f0.luts[1] = SimLut{1, 0x70000, 0x80100, {7, 8}, std::nullopt};
    s.fpgas[0] = f0;

    SimFpga f1;
    f1.iface = kInterfaceJTAG;
    f1.deviceId = 2;
    f1.versionAddress = 0x30;
    f1.imageIface = kInterfaceJTAG;
    f1.imageDeviceId = 2;
    f1.imageStartAddress = 0;
    f1.version = {9, 1};
    s.fpgas[1] = f1;

    QByteArray block(blockLength, '\0');
    for (int i = 0; i < blockLength; ++i)
        block[i] = static_cast<char>(0x10 + i);
    s.configBlocks[{0, 0}] = block;
    s.configBlocks[{1, 0}] = QByteArray("\x01\x02\x03\x04", 4);
    return s;
}

TestAppIF::TestAppIF(QString resourcePath)
    : m_resourcePath(std::move(resourcePath)) {}

void TestAppIF::ChangeModuleType() {
    events << "type";
    if (onChangeModuleType)
        onChangeModuleType();
    emit ChangeModuleTypeSignal();
}

void TestAppIF::NewConnection() {
    events << "new";
    emit NewConnectionSignal();
}

void TestAppIF::DisConnection() {
    events << "dis";
}

CModuleTypeXMLIF* TestAppIF::GetModuleTypeXMLObject() const {
    return makeModuleTypeReader ? new CModuleTypeXML : nullptr;
}

CAssembliesXMLIF* TestAppIF::GetAssembliesXMLObject() const {
    return new CAssembliesXML;
}

CSerialIF* TestAppIF::GetSerialIF() const {
    return new MacSerialIF;
}

TestModel::TestModel(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID, int length)
    : CConfigBlockIF(engine, fpgaID, blockID)
    , bytes(length, '\0') {
    ClearToFactoryDefaults();
}

void TestModel::ClearToFactoryDefaults() {
    bytes.fill('\0');
}

void TestModel::Save(QSettings& settings) const {
    settings.setValue("_bytes", bytes);
}

void TestModel::Load(QSettings& settings) {
    ClearToFactoryDefaults();
    bytes = settings.value("_bytes", bytes).toByteArray();
}

unsigned int TestModel::StreamIn(CCommProtocol& protocol) {
    ++streamIns;
    QByteArray buffer(bytes.size(), '\0');
    if (protocol.ReadConfigData(GetFPGAID(), GetBlockID(),
                                reinterpret_cast<unsigned char*>(buffer.data()),
                                static_cast<unsigned short>(buffer.size())) != kOK)
        return 0;
    bytes = buffer;
    return static_cast<unsigned int>(bytes.size());
}

int TestModel::StreamOut(CCommProtocol& protocol) const {
    return protocol.WriteConfigData(GetFPGAID(), GetBlockID(),
                                    reinterpret_cast<const unsigned char*>(bytes.constData()),
                                    static_cast<unsigned short>(bytes.size()));
}

int TestModel::StreamOutFPGA(CCommProtocol& protocol) const {
    if (!directFPGA)
        return CConfigBlockIF::StreamOutFPGA(protocol);
    return protocol.WriteDeviceDataImmediate(
        kInterfaceSPIControl, 0, 3, reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<unsigned char>(bytes.size()));
}

void RecordingEngine::SetProgress(float fraction) {
    progress.push_back(fraction);
    CCmdEngine::SetProgress(fraction);
}

EngineRig::EngineRig(const SimSettings& settings)
    : sim(settings) {
    catalogue.addStandard();
    app = std::make_unique<TestAppIF>(catalogue.root());
}

EngineRig::~EngineRig() {
    engine.reset();
    sim.stop();
}

bool EngineRig::open() {
    if (!sim.isRunning() && !sim.start())
        return false;
    qputenv("DALVOR_EXTRA_PORTS", sim.slavePath().toUtf8());
    engine = std::make_unique<RecordingEngine>(app->GetSerialIF(), reporter, *app, kModuleUnknown);
    const int index = SerialDevicePaths().indexOf(sim.slavePath());
    CSerialIF* port = engine->GetSerialIF();
    port->QuerySerialPorts();
    if (index < 0 || !port->OpenSerialPort(index))
        return false;
    sim.clearRecord();
    return true;
}

TestModel* EngineRig::attachOnAnnouncement(unsigned char fpgaID, unsigned char blockID,
                                           int length) {
    app->onChangeModuleType = [this, fpgaID, blockID, length] {
        models.push_back(std::make_unique<TestModel>(*engine, fpgaID, blockID, length));
        engine->AddConfigBlock(*models.back());
    };
    // A model for the type already announced, as the shell holds one from the start.
    models.push_back(std::make_unique<TestModel>(*engine, fpgaID, blockID, length));
    engine->AddConfigBlock(*models.back());
    return models.back().get();
}

QStringList EngineRig::requests() const {
    QStringList list;
    for (const QByteArray& request : sim.requests())
        list << Hex(request);
    return list;
}

QList<int> EngineRig::codes() const {
    QList<int> list;
    for (const QByteArray& request : sim.requests())
        list << static_cast<unsigned char>(request.at(0));
    return list;
}

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}
