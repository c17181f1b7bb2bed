// Test rig of the command engine: the standard catalogue and converter, block model, engine.
#include "engine_rig.h"

#include "comm_protocol.h"

#include <QSettings>

// Assembly 1.0 leads to a module type with two FPGAs, assembly 2.0 to one with the main FPGA only,
// so the release chosen decides whether the second FPGA exists for the engine.
void WriteStandardCatalogue(const CatalogueDir& catalogue) {
    catalogue.write("types/vog/assembly.xml",
                    AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "types/vog/vog.xml") +
                                                  AssemblyXml(2, "2.0", "types/vog/vog2.xml")));
    catalogue.write("types/vog/vog.xml",
                    ModuleTypeFileXml("VOG-3G", MainFpgaXml() + SecondFpgaXml()));
    catalogue.write("types/vog/vog2.xml", ModuleTypeFileXml("VOG-3G", MainFpgaXml()));
}

// The interface, device 2, revision address 0x30 and 4-byte block agree with what
// StandardSimSettings gives the simulator for FPGA 1; a change here needs the same change there.
QByteArray SecondFpgaXml() {
    return "  <FPGA id=\"1\" name=\"Second\" interfaceID=\"JTAG\" deviceID=\"2\">\n"
           "   <Firmware interfaceID=\"JTAG\" deviceID=\"2\" start=\"0\"/>\n"
           "   <FirmwareRevision start=\"0x30\"/>\n"
           "   <ParamBlock id=\"0\" name=\"Extra\" start=\"0\" length=\"4\"/>\n"
           "  </FPGA>\n";
}

SimSettings StandardSimSettings(int blockLength) {
    SimSettings s = SimModule(kModuleVog3G);
    s.fpgas[0] = SimMainFpga();

    s.fpgas[1] = SimFpgaAt(kInterfaceJTAG, 2, 0x30, kInterfaceJTAG, 2, 0, {9, 1});

    QByteArray block(blockLength, '\0');
    // Byte i holds 0x10 + i, cut to eight bits: byte 0 is 0x10, byte 239 is 0xFF and byte 240 is
    // 0x00 again. Up to 256 bytes no value repeats, so a shifted or swapped byte shows.
    for (int i = 0; i < blockLength; ++i)
        block[i] = static_cast<char>(0x10 + i);
    s.configBlocks[{0, 0}] = block;
    s.configBlocks[{1, 0}] = QByteArray("\x01\x02\x03\x04", 4);
    return s;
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
    // The cleared bytes serve as the default below, so a missing key gives zeros at the model's
    // present length and not the values held before.
    ClearToFactoryDefaults();
    bytes = settings.value("_bytes", bytes).toByteArray();
}

// Reads into a buffer of its own and takes it over only on success, so a failed read returns 0 and
// leaves the model's bytes as they were. streamIns counts failed attempts too.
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
    // directFPGA chooses between the base class's way and an immediate device write of the whole
    // block. That write carries its length in an unsigned char, so a model used this way must not
    // exceed 255 bytes.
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
    WriteStandardCatalogue(catalogue);
    app = std::make_unique<TestAppIF>(catalogue.root());
}

EngineRig::~EngineRig() {
    // The engine goes first, while the simulator at the other end of its port still runs and the
    // models added to it still exist.
    engine.reset();
    sim.stop();
}

// Needed before the methods that use the engine, which is null until here. The simulator has to
// run before the port can be opened to it, and the record is cleared last so that it starts with
// the test's own requests.
bool EngineRig::open() {
    if (!StartSimulator(sim))
        return false;
    engine = std::make_unique<RecordingEngine>(app->GetSerialIF(), reporter, *app, kModuleUnknown);
    if (!OpenSimulatorPort(*engine->GetSerialIF(), sim))
        return false;
    sim.clearRecord();
    return true;
}

// Each announcement adds a further model with the same ids and length and keeps the earlier ones.
// The pointer returned is to the model made here, not to a later one; it stays good as the list
// grows, since the list holds owning pointers and not the models themselves.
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

void EngineRig::paceClockByConverter() {
    sim.clearRecord();
    // Clearing the record and noting the count together gives both the same zero: with 7 exchanges
    // before and 9 now, the clock looks for 2 recorded requests. Clearing the record again later
    // would upset this match.
    const unsigned long long before = engine->ExchangeCount();
    // Looked at by the link alone, as its port is.
    auto now = std::make_shared<long long>(0);
    engine->UseWindowClock([this, before, now] {
        const int asked = int(engine->ExchangeCount() - before);
        // Time moves, by 5000 a look, only once the converter has the requests sent and no input
        // waits at the port. A slow host therefore cannot make a window run out while a request or
        // a reply is still under way.
        if (sim.waitForRequests(asked, 0) && !engine->GetSerialIF()->WaitForInput(0))
            *now += 5000;
        return *now;
    });
}

QStringList EngineRig::requests() const {
    QStringList list;
    for (const QByteArray& request : sim.requests())
        list << Hex(request);
    return list;
}

QList<int> EngineRig::codes() const {
    return RequestCodes(sim);
}
