// Application interface: run-mode answers, version text, watch messages to signals, style
// texts, factories, the resource folder, and an engine on its serial port reaching the
// simulated converter through the extra-ports list.
#include "app_version.h"
#include "assemblies_xml.h"
#include "catalogue_files.h"
#include "cmd_engine.h"
#include "device_message_rows.h"
#include "mac_if.h"
#include "mac_serial_if.h"
#include "module_type.h"
#include "module_type_xml.h"
#include "run_mode.h"
#include "serial_devices.h"
#include "sim_helpers.h"
#include "test_app_if.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Sets the process run mode for one test and puts the default back afterwards.
class RunModeScope {
public:
    explicit RunModeScope(int mode) { sUserRunMode = mode; }
    ~RunModeScope() { sUserRunMode = 0; }
};

// Sets or clears an environment variable for one test and restores it afterwards.
class EnvScope {
public:
    EnvScope(const char* name, const QByteArray& value)
        : mName(name)
        , mHad(qEnvironmentVariableIsSet(name))
        , mOld(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvScope() {
        if (mHad)
            qputenv(mName, mOld);
        else
            qunsetenv(mName);
    }

private:
    const char* mName;
    bool mHad;
    QByteArray mOld;
};

// A catalogue of one type, VOG-3G, release 1.0, with one FPGA on SPI Control device 0 whose
// version sits at 0x20 and one 16-byte configuration block.
bool WriteCatalogue(const CatalogueDir& catalogue) {
    return catalogue.write("types/vog/assembly.xml",
                           AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "types/vog/vog.xml"))) &&
           catalogue.write("types/vog/vog.xml",
                           ModuleTypeFileXml("VOG-3G", MainFpgaXml(16, false)));
}

// The simulator as a VOG-3G that matches the catalogue above.
SimSettings Vog3GSettings() {
    SimSettings s = SimModule(kModuleVog3G, "SN000042", "Bench");
    s.fpgas[0] = SimMainFpga(false);
    s.configBlocks[{0, 0}] = QByteArray(16, '\x11');
    return s;
}

} // namespace

class TestMacIF : public QObject {
    Q_OBJECT
private slots:
    void runMode_data();
    void runMode();
    void versionText_data();
    void versionText();
    void callback_data();
    void callback();
    void callbackNullRefcon();
    void engineNotices();
    void styleTexts();
    void factories();
    void resourcePathFixedAtConstruction();
    void engineReachesSimulatorThroughExtraPorts();
};

void TestMacIF::runMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("manufacturing");
    QTest::addColumn<bool>("development");
    QTest::newRow("0 end user") << 0 << false << false;
    QTest::newRow("1 end user all") << 1 << false << false;
    QTest::newRow("2 manufacturing") << 2 << true << false;
    QTest::newRow("3 developer") << 3 << true << true;
    QTest::newRow("4 multiple manufacturing") << 4 << true << true;
}

// The mode queries follow the run mode; the version text shows the build number only in
// development mode.
void TestMacIF::runMode() {
    QFETCH(int, mode);
    QFETCH(bool, manufacturing);
    QFETCH(bool, development);
    RunModeScope scope(mode);
    MacIF app;
    QCOMPARE(app.IsManufacturingMode(), manufacturing);
    QCOMPARE(app.IsDevelopmentMode(), development);

    const QStringList parts = AppVersion().split('.');
    QCOMPARE(parts.size(), 4);
    QString expected = "v" + parts.mid(0, 3).join('.');
    if (development)
        expected += " Build #" + parts.at(3);
    QCOMPARE(app.GetAppVersionNumber(), expected);
}

void TestMacIF::versionText_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("developer");
    QTest::newRow("four parts") << "3.14.1.7"
                                << "v3.14.1"
                                << "v3.14.1 Build #7";
    QTest::newRow("two parts") << "1.5"
                               << "v1.5."
                               << "v1.5. Build #";
    QTest::newRow("empty") << ""
                           << "v.."
                           << "v.. Build #";
    QTest::newRow("empty middle part") << "2..9.4"
                                       << "v2..9"
                                       << "v2..9 Build #4";
    QTest::newRow("five parts") << "1.2.3.4.5"
                                << "v1.2.3"
                                << "v1.2.3 Build #4";
}

void TestMacIF::versionText() {
    QFETCH(QString, version);
    QFETCH(QString, user);
    QFETCH(QString, developer);
    QCOMPARE(MacIF::VersionText(version, false), user);
    QCOMPARE(MacIF::VersionText(version, true), developer);
}

void TestMacIF::callback_data() {
    AddDeviceMessageRows();
}

void TestMacIF::callback() {
    QFETCH(qulonglong, message);
    QFETCH(int, added);
    QFETCH(int, removed);
    MacIF app;
    QSignalSpy addedSpy(&app, &CAppIF::DeviceAddedSignal);
    QSignalSpy removedSpy(&app, &CAppIF::DeviceRemovedSignal);
    QSignalSpy connectionSpy(&app, &CAppIF::NewConnectionSignal);
    QSignalSpy typeSpy(&app, &CAppIF::ChangeModuleTypeSignal);
    MacIF::DeviceNotifierCallback(static_cast<unsigned long>(message), &app);
    QCOMPARE(addedSpy.count(), added);
    QCOMPARE(removedSpy.count(), removed);
    QCOMPARE(connectionSpy.count(), 0);
    QCOMPARE(typeSpy.count(), 0);
}

void TestMacIF::callbackNullRefcon() {
    MacIF app;
    QSignalSpy addedSpy(&app, &CAppIF::DeviceAddedSignal);
    QSignalSpy removedSpy(&app, &CAppIF::DeviceRemovedSignal);
    QLoggingCategory::setFilterRules("dalvor.usb.debug=true"); // a debug line, off by default
    QTest::ignoreMessage(QtDebugMsg, "DeviceNotifierCallback - NULL refcon\n");
    QTest::ignoreMessage(QtDebugMsg, "DeviceNotifierCallback - NULL refcon\n");
    MacIF::DeviceNotifierCallback(0xE0000101, nullptr);
    MacIF::DeviceNotifierCallback(0xE0000010, nullptr);
    QCOMPARE(addedSpy.count(), 0);
    QCOMPARE(removedSpy.count(), 0);
}

// The engine's notices raise one signal each, and only that one.
void TestMacIF::engineNotices() {
    MacIF app;
    QSignalSpy connectionSpy(&app, &CAppIF::NewConnectionSignal);
    QSignalSpy typeSpy(&app, &CAppIF::ChangeModuleTypeSignal);
    QSignalSpy addedSpy(&app, &CAppIF::DeviceAddedSignal);
    QSignalSpy removedSpy(&app, &CAppIF::DeviceRemovedSignal);
    app.ChangeModuleType();
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(connectionSpy.count(), 0);
    app.NewConnection();
    QCOMPARE(connectionSpy.count(), 1);
    QCOMPARE(typeSpy.count(), 1);
    app.DisConnection();
    QCOMPARE(connectionSpy.count() + typeSpy.count() + addedSpy.count() + removedSpy.count(), 2);
}

void TestMacIF::styleTexts() {
    MacIF app;
    QCOMPARE(app.GetFont(), QString("font: 13pt \"Lucida Grande\";"));
    QVERIFY(app.GetAppLevelCustomStyle().isEmpty());
    QVERIFY(app.GetDeviceUICustomStyle().isEmpty());
}

// Every call makes a new object that the caller owns; a serial port comes closed.
void TestMacIF::factories() {
    MacIF app;
    std::unique_ptr<CSerialIF> first(app.GetSerialIF());
    std::unique_ptr<CSerialIF> second(app.GetSerialIF());
    QVERIFY(first && second);
    QVERIFY(first.get() != second.get());
    QVERIFY(dynamic_cast<MacSerialIF*>(first.get()));
    QVERIFY(!first->IsOpen());
    QVERIFY(!second->IsOpen());

    std::unique_ptr<CModuleTypeXMLIF> typeReader(app.GetModuleTypeXMLObject());
    std::unique_ptr<CModuleTypeXMLIF> typeReader2(app.GetModuleTypeXMLObject());
    QVERIFY(dynamic_cast<CModuleTypeXML*>(typeReader.get()));
    QVERIFY(typeReader.get() != typeReader2.get());
    std::unique_ptr<CAssembliesXMLIF> assemblyReader(app.GetAssembliesXMLObject());
    std::unique_ptr<CAssembliesXMLIF> assemblyReader2(app.GetAssembliesXMLObject());
    QVERIFY(dynamic_cast<CAssembliesXML*>(assemblyReader.get()));
    QVERIFY(assemblyReader.get() != assemblyReader2.get());
}

// The folder is taken once, when the interface is built; later changes of the environment do
// not move it.
void TestMacIF::resourcePathFixedAtConstruction() {
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    EnvScope env("DALVOR_RESOURCES", first.path().toUtf8());
    MacIF app;
    QCOMPARE(app.GetResourcePath(), first.path());
    qputenv("DALVOR_RESOURCES", second.path().toUtf8());
    QCOMPARE(app.GetResourcePath(), first.path());
    MacIF later;
    QCOMPARE(later.GetResourcePath(), second.path());
}

// The simulator's pseudo-terminal named in DALVOR_EXTRA_PORTS is listed by the interface's
// serial port, and an engine built on that port and on the interface connects to it.
void TestMacIF::engineReachesSimulatorThroughExtraPorts() {
    CatalogueDir resources;
    QVERIFY(resources.isValid());
    QVERIFY(WriteCatalogue(resources));
    SimConverter sim(Vog3GSettings());
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));

    EnvScope resourceEnv("DALVOR_RESOURCES", resources.root().toUtf8());
    EnvScope portsEnv("DALVOR_EXTRA_PORTS", sim.slavePath().toUtf8());
    MacIF app;
    QSignalSpy connectionSpy(&app, &CAppIF::NewConnectionSignal);
    QSignalSpy typeSpy(&app, &CAppIF::ChangeModuleTypeSignal);

    CSerialIF* port = app.GetSerialIF();
    port->QuerySerialPorts();
    const QStringList paths = SerialDevicePaths();
    QCOMPARE(port->GetSerialPortCount(), paths.size());
    const int index = paths.indexOf(sim.slavePath());
    QVERIFY2(index >= 0, qPrintable(paths.join(' ')));

    TestErrorReport reporter;
    CCmdEngine engine(port, reporter, app, kModuleUnknown);
    QCOMPARE(engine.GetSerialIF(), port);
    QVERIFY(engine.GetSerialIF()->OpenSerialPort(index));
    QVERIFY(engine.GetSerialIF()->IsOpen());
    QCOMPARE(engine.Connect(QString()), CCmdEngine::kSuccess);
    QVERIFY(engine.IsConnected());
    QCOMPARE(engine.GetModuleTypeID(), kModuleVog3G);
    QCOMPARE(engine.GetModuleType()->GetSerial(), QString("SN000042"));
    QCOMPARE(engine.GetModuleType()->GetModuleName(), QString("Bench"));
    QCOMPARE(typeSpy.count(), 1);
    QCOMPARE(connectionSpy.count(), 1);

    engine.Disconnect();
    QVERIFY(!engine.GetSerialIF()->IsOpen());
    sim.releaseExclusiveUse();
    sim.stop();
}

QTEST_GUILESS_MAIN(TestMacIF)

#include "test_mac_if.moc"
