// The window against the simulated converter: discovery, automatic choice, connection
// results, the generic panel's fields, the slow-boot re-read, the manufacturing Info steps.
#include "cmd_engine.h"
#include "config_block_if.h"
#include "mainwindow.h"
#include "module_type.h"
#include "run_mode.h"
#include "serial_if.h"
#include "sim_converter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// VOG-3G in types/vog: release 1.0 (FPGA 0 at 3.4, its LUTs at 5.6 and 7.8) and release 1.1.
void WriteCatalogue(const QString& root) {
    QDir(root).mkpath("types/vog");
    QFile assembly(root + "/types/vog/assembly.xml");
    QVERIFY(assembly.open(QIODevice::WriteOnly));
    assembly.write(R"(<Catalogue>
 <Module version="0.1" type="VOG-3G">
  <Assembly id="1"><Release version="1.0"/><ModuleType filename="types/vog/vog.xml"/>
   <ZevaZada version="1.0" filename="zz.bin"/><CNCApp version="1.0" filename="app.bin"/>
   <FPGA id="0" version="3.4" filename="f0.bit">
    <LookupTable id="0" version="5.6" filename="l0.bin"/>
    <LookupTable id="1" version="7.8" filename="l1.bin"/></FPGA></Assembly>
  <Assembly id="2"><Release version="1.1"/><ModuleType filename="types/vog/vog.xml"/>
   <ZevaZada version="1.0" filename="zz.bin"/><CNCApp version="1.0" filename="app.bin"/>
   <FPGA id="0" version="3.5" filename="f0b.bit"/></Assembly>
 </Module>
</Catalogue>
)");
    QFile type(root + "/types/vog/vog.xml");
    QVERIFY(type.open(QIODevice::WriteOnly));
    type.write(R"(<Catalogue>
 <ModuleType version="0.1" type="VOG-3G" fpgaID="0" addr="0x10">
  <FPGA id="0" name="Main" interfaceID="SPI Control" deviceID="0">
   <Firmware interfaceID="SPI Config" deviceID="1" start="0x1000"/>
   <FirmwareRevision start="0x20"/>
   <LookupTableRegister start="0x80100"/>
   <ParamBlock id="0" name="Config" start="3" length="16"/>
   <LookupTable id="0" name="A" deviceID="1" start="0x60000" length="0x8000"/>
   <LookupTable id="1" name="B" deviceID="1" start="0x70000" length="0x8000"/>
  </FPGA>
 </ModuleType>
</Catalogue>
)");
}

// A text field as the simulator keeps it, up to its first zero byte.
QByteArray Text(const QByteArray& field) {
    return QByteArray(field.constData(), int(qstrnlen(field.constData(), uint(field.size()))));
}

// Delays the next search: the serial number request answers "not done yet" for a while.
void DelayNextSearch(SimConverter& sim) {
    SimFault fault;
    fault.kind = SimFaultKind::NotDoneYet;
    fault.command = 0x9B;
    fault.count = 1;
    fault.value = 4;
    fault.intervalMs = 150;
    sim.addFault(fault);
}

SimSettings Vog(const QByteArray& serial = "SN000001", const QByteArray& name = "Vog") {
    SimSettings s;
    s.identity.moduleType = kModuleVog3G;
    s.identity.bootVersion = {1, 0};
    s.identity.appVersion = {1, 0};
    s.identity.running = kSimApplication;
    s.identity.serial = serial;
    s.identity.boardAssembly = "BA-1";
    s.identity.name = name;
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
    s.configBlocks[{0, 0}] = QByteArray(16, '\x11');
    return s;
}

// A model that keeps its block as bytes: stands in for a model class in the detach test.
class BytesModel : public CConfigBlockIF {
public:
    using CConfigBlockIF::CConfigBlockIF;
    void ClearToFactoryDefaults() override {}
    void Save(QSettings&) const override {}
    void Load(QSettings&) override {}
    unsigned int StreamIn(CCommProtocol&) override { return 16; }
    int StreamOut(CCommProtocol&) const override { return 0; }
};

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    QTemporaryDir mResources;
    std::vector<std::unique_ptr<SimConverter>> mSims;
    std::unique_ptr<MainWindow> mWindow;

    // Starts one simulator per settings and a window in the run mode that finds them.
    MainWindow* Start(const std::vector<SimSettings>& sims, int runMode = 0) {
        QStringList paths;
        for (const SimSettings& s : sims) {
            mSims.push_back(std::make_unique<SimConverter>(s));
            if (!mSims.back()->start()) {
                qWarning() << mSims.back()->errorString();
                return nullptr;
            }
            paths << mSims.back()->slavePath();
        }
        qputenv("DALVOR_EXTRA_PORTS", paths.join(':').toUtf8());
        sUserRunMode = runMode;
        mWindow = std::make_unique<MainWindow>();
        Settle();
        return mWindow.get();
    }
    // Waits for the running search and the automatic choice that follows it.
    void Settle() {
        QTest::qWaitFor([this] { return !mWindow->IsDiscovering(); }, 30000);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QString Status() const { return mWindow->MainUi().mGlobalStatusLabel->text(); }
    QComboBox* Selector() const { return mWindow->MainUi().mGlobalDeviceComboBox; }
    // Index of the selector entry of a simulator (ports follow any real devices).
    int PortOf(int sim) const {
        return mWindow->Engine()->GetSerialIF()->GetSerialPortCount() - int(mSims.size()) + sim;
    }

private slots:
    void initTestCase() {
        QVERIFY(mConfig.isValid());
        QVERIFY(mResources.isValid());
        qputenv("XDG_CONFIG_HOME", mConfig.path().toUtf8());
        qputenv("DALVOR_RESOURCES", mResources.path().toUtf8());
        WriteCatalogue(mResources.path());
    }
    void init() { QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").clear(); }
    void cleanup() {
        mWindow.reset();
        mSims.clear();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

    void connectsAndFillsGenericPanel() {
        MainWindow* w = Start({Vog()});
        QVERIFY(w);
        QCOMPARE(Selector()->count(), 1);
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (Vog)").arg(PortOf(0)));
        QCOMPARE(Selector()->itemData(0).toInt(), PortOf(0));
        QCOMPARE(Status(), QString("Connected to module"));
        QVERIFY(w->Engine()->IsConnected());
        QCOMPARE(w->CurrentDeviceUi(), 1);
        QCOMPARE(w->mLastConnectedSerialNumber, QString("SN000001"));

        const Ui_UnknownUi& ui = w->UnknownUi();
        QVERIFY(!w->MainUi().mUnknownWidget->isHidden());
        QCOMPARE(ui.mInfoTypeLineEdit->text(), QString("VOG-3G"));
        QCOMPARE(ui.mInfoNameLineEdit->text(), QString("Vog"));
        QCOMPARE(ui.mInfoAssemblyLineEdit->text(), QString("BA-1"));
        QCOMPARE(ui.mInfoSnLineEdit->text(), QString("SN000001"));
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->text(), QString("1.0"));
        QCOMPARE(ui.mUpdateNewVersionLineEdit->text(), QString("1.1"));
        QCOMPARE(ui.mImageSerialNumberLabel->text(), QString("Version: 1.0  Sn: SN000001"));
        QCOMPARE(ui.mImageUnknownNameLabel->text(), QString("Unknown"));
        QVERIFY(!ui.mImageUnknownUSBStatusLabel->isHidden());
        QVERIFY(!w->SlowBootTimer()->isActive()); // the versions match a release

        // The status poll runs while connected; the generic panel reads no registers.
        QVERIFY(!w->LoadRegisters());

        // DALVOR_SCREENSHOT=<file.png> keeps a picture of the connected window.
        const QString shot = qEnvironmentVariable("DALVOR_SCREENSHOT");
        if (!shot.isEmpty()) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(w->grab().save(shot));
        }
    }

    void discoveryTexts() {
        MainWindow* w = Start({Vog("SN000001", "")});
        QVERIFY(w);
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (untitled)").arg(PortOf(0)));
        QSignalSpy messages(&w->mDiscoverThread, &DiscoverThread::PostAppStatusMessage);
        QSignalSpy lists(&w->mDiscoverThread, &DiscoverThread::PostDeviceAddedList);
        w->Refresh();
        Settle();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0][0].toString(), QString("Looking for devices"));
        QCOMPARE(messages[1][0].toString(), QString("Found 1 QYR converter devices"));
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists[0][2].toStringList(), QStringList{"SN000001"});

        // The converter goes away: nothing found, empty selector, generic page with no type.
        mSims.front()->stop();
        w->Refresh();
        Settle();
        QCOMPARE(messages.last()[0].toString(), QString("No QYR Converter Devices found"));
        QCOMPARE(Selector()->count(), 0);
        QCOMPARE(w->CurrentDeviceUi(), 42);
        QCOMPARE(w->UnknownUi().mImageUnknownNameLabel->text(), QString("No Device"));
    }

    void automaticChoice() {
        MainWindow* w =
            Start({Vog("SN000001", "One"), Vog("SN000002", "Two"), Vog("SN000003", "Three")});
        QVERIFY(w);
        QCOMPARE(Selector()->count(), 3);
        // No known serial number, empty selector before: port 0 if listed, else the first.
        QCOMPARE(Selector()->currentIndex(), 0);

        // The entry on the previously selected port stays selected.
        Selector()->setCurrentIndex(1);
        w->mLastConnectedSerialNumber = "unknown";
        w->Refresh();
        Settle();
        QCOMPARE(Selector()->currentIndex(), 1);
        QCOMPARE(w->mLastConnectedSerialNumber, QString("SN000002"));

        // The module connected last wins wherever it is.
        w->mLastConnectedSerialNumber = "SN000003";
        w->Refresh();
        Settle();
        QCOMPARE(Selector()->currentIndex(), 2);
        QCOMPARE(w->mLastConnectedSerialNumber, QString("SN000003"));
        QCOMPARE(w->UnknownUi().mInfoNameLineEdit->text(), QString("Three"));
    }

    void selectorIgnoredWhileSearching() {
        MainWindow* w = Start({Vog()});
        QVERIFY(w);
        DelayNextSearch(*mSims.front());
        w->Refresh();
        QVERIFY(w->IsDiscovering());
        w->MainWindowDeviceSelect(0);
        QCOMPARE(Status(), QString("Searching for devices; choose again when the search is over"));
        Settle();
        QCOMPARE(Status(), QString("Connected to module"));
        QCOMPARE(Selector()->count(), 1);
    }

    void connectionOutcome_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closed");
        const QString ok = "Connected to module: (%1)";
        const QString failed = "Connection to module failed: (%1)";
        QTest::newRow("0") << 0 << "Connected to module" << false;
        QTest::newRow("-1") << -1 << failed.arg("Unknown device") << true;
        QTest::newRow("-2") << -2 << failed.arg("Protocol mismatch") << true;
        QTest::newRow("-3") << -3 << ok.arg("Bad read of Module Type ID") << false;
        QTest::newRow("-4") << -4 << ok.arg("No Module Type") << false;
        QTest::newRow("-5") << -5 << failed.arg("Bad Module Type") << true;
        QTest::newRow("-6") << -6 << failed.arg("No module information") << true;
        QTest::newRow("-7") << -7 << failed.arg("Not connected") << true;
        QTest::newRow("-8") << -8 << ok.arg("Bad FPGA version") << false;
        QTest::newRow("-9") << -9 << ok.arg("Data config disabled") << false;
        QTest::newRow("-10") << -10 << "Unknown connection error" << false;
        QTest::newRow("-21") << -21 << failed.arg("Type Support Not Installed") << true;
        QTest::newRow("-22") << -22 << "Unknown connection error" << false;
        QTest::newRow("-23") << -23 << failed.arg("Wrong module") << true;
        QTest::newRow("-68") << -68 << "Unknown connection error" << false;
        QTest::newRow("1") << 1 << "Unknown connection error" << false;
    }
    void connectionOutcome() {
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(bool, closed);
        bool closePort = !closed;
        QCOMPARE(MainWindow::ConnectionOutcome(result, closePort), text);
        QCOMPARE(closePort, closed);
    }

    // Results the simulator can produce, through the whole path: status line and port.
    void connectionResults_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("faultCommand");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("shownType");
        QTest::newRow("connected") << 0 << 1 << 1 << -1 << "Connected to module" << true << 1;
        QTest::newRow("protocol mismatch")
            << 0 << 2 << 1 << -1 << "Connection to module failed: (Protocol mismatch)" << false
            << 0;
        QTest::newRow("type without catalogue")
            << 0 << 1 << 2 << -1 << "Connection to module failed: (Type Support Not Installed)"
            << false << 0;
        QTest::newRow("type above the catalogue")
            << 0 << 1 << 50 << -1 << "Connection to module failed: (Bad Module Type)" << false << 0;
        QTest::newRow("no module information")
            << 0 << 1 << 1 << 0x81 << "Connection to module failed: (No module information)"
            << false << 0;
        QTest::newRow("manufacturing takes an unknown type as 0")
            << 2 << 1 << 2 << -1 << "Connected to module*" << true << 0;
    }
    void connectionResults() {
        QFETCH(int, runMode);
        QFETCH(int, protocol);
        QFETCH(int, type);
        QFETCH(int, faultCommand);
        QFETCH(QString, status);
        QFETCH(bool, open);
        QFETCH(int, shownType);
        SimSettings s = Vog();
        s.protocolVersion = static_cast<quint8>(protocol);
        s.identity.moduleType = static_cast<quint8>(type);
        if (faultCommand >= 0) {
            SimFault fault;
            fault.kind = SimFaultKind::Silence;
            fault.command = faultCommand;
            fault.count = -1;
            s.faults.push_back(fault);
        }
        MainWindow* w = Start({s}, runMode);
        QVERIFY(w);
        QCOMPARE(Selector()->count(), 1); // it answers the search either way
        // A failed connection leaves the panel as it was (the generic one at start).
        if (status.endsWith('*')) {
            QVERIFY2(Status().startsWith(status.chopped(1)), qPrintable(Status()));
        } else {
            QCOMPARE(Status(), status);
        }
        QCOMPARE(w->Engine()->GetSerialIF()->IsOpen(), open);
        QCOMPARE(w->CurrentDeviceUi(), shownType);
    }

    void noDevice() {
        MainWindow* w = Start({Vog()});
        QVERIFY(w);
        Selector()->setItemData(0, 999); // a port that is not there
        w->SelectDevice(0);
        QCOMPARE(Status(), QString("No Device"));
        QVERIFY(!w->ConfigValid());
    }

    void deletedModelIsDetached() {
        MainWindow* w = Start({Vog()});
        QVERIFY(w);
        w->ReplaceConfigBlock(new BytesModel(*w->Engine(), 0, 0));
        QVERIFY(w->ConfigBlock());
        // VOG-3G has no model class yet: the announcement deletes the model and attaches none.
        w->ChangeModuleType();
        QCOMPARE(w->ConfigBlock(), nullptr);
        // Reading the blocks visits every attached model: a dangling one fails under ASan.
        QCOMPARE(w->Engine()->GetConfigData(), 0);
        w->UpdateUi();
        QVERIFY(w->ConfigValid());
    }

    void slowBootRereads() {
        SimSettings s = Vog();
        s.fpgas[0].version = {3, 3}; // no release has it: the module may still be booting
        MainWindow* w = Start({s});
        QVERIFY(w);
        QCOMPARE(w->UnknownUi().mUpdateCurrVersionLineEdit->text(), QString("Unknown"));
        QCOMPARE(w->UnknownUi().mImageSerialNumberLabel->text(),
                 QString("Version: Unknown  Sn: SN000001"));
        QTimer* timer = w->SlowBootTimer();
        QVERIFY(timer->isSingleShot());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        const int armedAtConnection = w->SlowBootRetries();
        QVERIFY(armedAtConnection >= 1);

        // Each expiry re-reads the versions and refreshes, which arms the next one; the
        // fifteenth arming in a row is cancelled and the count starts again.
        int rereads = 0;
        while (w->SlowBootRetries() != 0) {
            timer->stop();
            mSims.front()->clearRecord();
            w->FixSlowBootDeviceVersion();
            QVERIFY(mSims.front()->requests().size() > 0);
            ++rereads;
            QVERIFY(rereads <= 15);
        }
        QCOMPARE(armedAtConnection + rereads, 15);
        QVERIFY(!timer->isActive());

        // The firmware now matches: the version shows and nothing is armed.
        mSims.front()->setFpgaVersion(0, {3, 4});
        w->FixSlowBootDeviceVersion();
        QCOMPARE(w->UnknownUi().mImageSerialNumberLabel->text(),
                 QString("Version: 1.0  Sn: SN000001"));
        QVERIFY(!timer->isActive());
        QCOMPARE(w->SlowBootRetries(), 0);

        // No re-read while a chain is queued.
        QThread idle;
        w->mUpdateThreads.append(&idle);
        mSims.front()->clearRecord();
        w->FixSlowBootDeviceVersion();
        QCOMPARE(mSims.front()->requests().size(), 0);
        w->mUpdateThreads.clear();
    }

    void slowBootNeverWithPendingApplication() {
        SimSettings s = Vog();
        s.identity.appVersion = {1, 255}; // "Pending": no release matches, yet no re-read
        MainWindow* w = Start({s});
        QVERIFY(w);
        QCOMPARE(w->UnknownUi().mUpdateCurrVersionLineEdit->text(), QString("Unknown"));
        QVERIFY(!w->SlowBootTimer()->isActive());
        QCOMPARE(w->SlowBootRetries(), 0);
    }

    void manufacturingInfoSteps() {
        MainWindow* w = Start({Vog()}, 2);
        QVERIFY(w);
        const Ui_UnknownUi& ui = w->UnknownUi();
        SimConverter& sim = *mSims.front();

        ui.mInfoNameLineEdit->setText("Studio 4");
        ui.mInfoSetNamePushButton->click();
        QCOMPARE(Text(sim.identity().name), QByteArray("Studio 4"));
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (Studio 4)").arg(PortOf(0)));
        QCOMPARE(w->mDeviceNamePref, QString("Studio 4"));

        ui.mInfoAssemblyLineEdit->setText("104562-R2");
        ui.mInfoSetAssemblyPushButton->click();
        QCOMPARE(Text(sim.identity().boardAssembly), QByteArray("104562-R2"));
        QCOMPARE(ui.mInfoAssemblyLineEdit->text(), QString("104562-R2"));

        ui.mInfoSnLineEdit->setText("B20002");
        ui.mInfoSetSnPushButton->click();
        QCOMPARE(Text(sim.identity().serial), QByteArray("B20002"));
        QCOMPARE(w->mDeviceSerialNumberPref, QString("B20002"));

        // Recall puts the remembered texts back, writing nothing.
        ui.mInfoSnLineEdit->setText("x");
        ui.mInfoNameLineEdit->setText("y");
        ui.mInfoRecallSnPushButton->click();
        ui.mInfoRecallNamePushButton->click();
        QCOMPARE(ui.mInfoSnLineEdit->text(), QString("B20002"));
        QCOMPARE(ui.mInfoNameLineEdit->text(), QString("Studio 4"));

        // A mistyped type is refused and never written as type 0.
        sim.clearRecord();
        ui.mInfoTypeLineEdit->setText("VOG-3X");
        ui.mInfoSetTypePushButton->click();
        QCOMPARE(Status(), QString("Invalid value for module type ID (VOG-3X)"));
        Settle();
        QCOMPARE(sim.identity().moduleType, quint8(1));
        for (const QByteArray& request : sim.requests()) {
            QVERIFY(quint8(request.at(0)) != 0x9F);
        }

        // A name typed in any case is written, with the chosen release, and rediscovered.
        ui.mInfoTypeLineEdit->setText("vog-3g");
        ui.mInfoSetTypePushButton->click();
        Settle();
        QCOMPARE(sim.identity().moduleType, quint8(1));
        QCOMPARE(sim.identity().release, (SimVersion{1, 1}));
        QCOMPARE(Status(), QString("Connected to module"));
        QCOMPARE(w->mDeviceTypePref, QString("vog-3g"));

        // Set is refused while a firmware update runs.
        w->mUpdateInProgress = true;
        ui.mInfoSnLineEdit->setText("C30003");
        ui.mInfoSetSnPushButton->click();
        QCOMPARE(Status(), QString("Changing Module data disabled during firmware update."));
        QCOMPARE(Text(sim.identity().serial), QByteArray("B20002"));
        w->mUpdateInProgress = false;
    }

    void manufacturingMessages() {
        MainWindow* w = Start({Vog("SN000001", QByteArray(1, '\xFF') + "abc")}, 2);
        QVERIFY(w);
        const Ui_UnknownUi& ui = w->UnknownUi();
        QCOMPARE(ui.mUpdateProgressMessageLabel->text(), QString("Manufacturing - Set Info"));
        QCOMPARE(w->ManufacturingStep(), 2);
        // Once named, the next step is the FPGA update.
        ui.mInfoNameLineEdit->setText("Named");
        ui.mInfoSetNamePushButton->click();
        QCOMPARE(ui.mUpdateProgressMessageLabel->text(), QString("Manufacturing - FPGA Update"));
    }

    void closingWaitsForTheSearch() {
        MainWindow* w = Start({Vog()});
        QVERIFY(w);
        DelayNextSearch(*mSims.front());
        w->Refresh();
        QVERIFY(w->IsDiscovering());
        w->close();
        QVERIFY(!w->IsDiscovering());
        mWindow.reset();
    }
};

QTEST_MAIN(TestConnection)
#include "test_connection.moc"
