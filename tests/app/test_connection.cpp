// The window against the simulated converter: discovery, automatic choice, connection
// results, the generic panel's fields, the slow-boot re-read, the manufacturing Info steps,
// devices that do not open, and the program's quiet terminal.
#include "build_paths.h"
#include "catalogue_files.h"
#include "cmd_engine.h"
#include "comm_protocol.h"
#include "config_block_if.h"
#include "firmware_update.h"
#include "held_clock.h"
#include "late_answer.h"
#include "late_version_answer.h"
#include "mac_serial_if.h"
#include "module_type.h"
#include "serial_if.h"
#include "window_rig.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <stdlib.h>
#include <unistd.h>

namespace {

// DIDARIVA, a type that always shows the generic panel, in types/didariva: release 1.0 (FPGA 0
// at 3.4, its LUTs at 5.6 and 7.8) and release 1.1.
bool WriteCatalogue(const CatalogueDir& catalogue) {
    const QByteArray first =
        R"(<ZevaZada version="1.0" filename="zz.bin"/><CNCApp version="1.0" filename="app.bin"/>
   <FPGA id="0" version="3.4" filename="f0.bit">
    <LookupTable id="0" version="5.6" filename="l0.bin"/>
    <LookupTable id="1" version="7.8" filename="l1.bin"/></FPGA>)";
    const QByteArray second =
        R"(<ZevaZada version="1.0" filename="zz.bin"/><CNCApp version="1.0" filename="app.bin"/>
   <FPGA id="0" version="3.5" filename="f0b.bit"/>)";
    return catalogue.write(
               "types/didariva/assembly.xml",
               AssemblyFileXml("DIDARIVA",
                               AssemblyXml(1, "1.0", "types/didariva/didariva.xml", first) +
                                   AssemblyXml(2, "1.1", "types/didariva/didariva.xml", second))) &&
           catalogue.write("types/didariva/didariva.xml",
                           ModuleTypeFileXml("DIDARIVA", MainFpgaXml()));
}

// The shipped catalogue's VOG-3G and ZUN folders, copied into a resource folder of the test's.
bool CopyShippedVogAndZun(const CatalogueDir& catalogue) {
    for (const QString name :
         {"vog/assembly.xml", "vog/vog.xml", "zun/assembly.xml", "zun/zun.xml"}) {
        QFile file(ShippedResources() + "/types/" + name);
        if (!file.open(QIODevice::ReadOnly) || !catalogue.write("types/" + name, file.readAll()))
            return false;
    }
    return true;
}

// A converter still booting: it answers its module information not done yet, a reply every
// 10 ms, until the test opens its gate.
SimFault StillBooting() {
    SimFault busy = Fault(SimFaultKind::NotDoneYet, 0x81, -1);
    busy.intervalMs = 10;
    return busy;
}

// A text field as the simulator keeps it, up to its first zero byte.
QByteArray Text(const QByteArray& field) {
    return QByteArray(field.constData(), int(qstrnlen(field.constData(), uint(field.size()))));
}

// Puts the window's read windows (its link's and its searches' probes') on a clock that runs
// until the test holds it: what a converter takes while it stands takes no time on them,
// however long the machine takes over it.
std::shared_ptr<HeldClock> UseHeldClock(MainWindow& window) {
    const auto clock = std::make_shared<HeldClock>();
    CCmdEngine& engine = EngineOf(window);
    LinkOf(window).Post(
        [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
    ::Settle(&window);
    return clock;
}

// Holds the next search at its serial number request, which the converter answers once the
// test lets it go; meanwhile the read windows stand (a clock held until then), so that the
// search runs for as long as the test needs it, however slow the machine.
class HeldSearch {
public:
    HeldSearch(MainWindow& window, SimConverter& sim)
        : mSim(sim) {
        CCmdEngine& engine = EngineOf(window);
        const auto clock = mClock;
        LinkOf(window).Post(
            [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
        ::Settle(&window);
        sim.addFault(Fault(SimFaultKind::Gated, 0x9B, 0, 1));
        mClock->Hold();
    }
    ~HeldSearch() { Release(); }
    void Release() {
        mClock->Release();
        mSim.openGate();
    }

private:
    SimConverter& mSim;
    const std::shared_ptr<HeldClock> mClock = std::make_shared<HeldClock>();
};

// The status line after a connection to a DIDARIVA: model, name, serial number.
QString ConnectedTo(const char* name, const char* serial) {
    return QString("Connected to module DIDARIVA \"%1\" (serial number %2)").arg(name, serial);
}

// A converter of that type.
SimSettings StandIn(const QByteArray& serial = "SN000001", const QByteArray& name = "Vog") {
    SimSettings s = SimModule(kModuleDidariva, serial, name);
    s.fpgas[0] = SimMainFpga();
    s.configBlocks[{0, 0}] = QByteArray(16, '\x11');
    return s;
}

// A pseudo-terminal with nothing behind it, its device in the group dialout (a USB serial
// device's group); its slave side is kept open, so that what is written to it stays readable.
class Pty {
public:
    Pty() {
        mMaster = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (mMaster < 0 || grantpt(mMaster) != 0 || unlockpt(mMaster) != 0)
            return;
        mPath = ptsname(mMaster);
        mSlave = ::open(mPath.constData(), O_RDWR | O_NOCTTY);
        const struct group* dialout = getgrnam("dialout");
        mInDialout =
            dialout != nullptr && ::chown(mPath.constData(), uid_t(-1), dialout->gr_gid) == 0;
    }
    ~Pty() {
        // A window may still name the path: the number stays this program's.
        if (mSlave >= 0)
            KeepTerminalNumber(mSlave);
        if (mMaster >= 0)
            ::close(mMaster);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool isOpen() const { return mSlave >= 0; }
    bool inDialout() const { return mInDialout; }
    QString path() const { return QString::fromLocal8Bit(mPath); }
    // What was written to the slave side and not read yet.
    QByteArray written() const {
        QByteArray all;
        char buffer[512];
        ssize_t n = 0;
        while ((n = ::read(mMaster, buffer, sizeof buffer)) > 0)
            all.append(buffer, int(n));
        return all;
    }

private:
    int mMaster = -1;
    int mSlave = -1;
    QByteArray mPath;
    bool mInDialout = false;
};

// Stand-in for the serial port's open call: the device sRefusedPath is refused with the error
// sRefusal (0: not refused), as the system refuses a user outside the device's group or a port
// that another program holds; a root user, as the tests run, meets neither.
QByteArray sRefusedPath;
std::atomic<int> sRefusal{0};

int RefusingOpen(const char* path, int flags) {
    const int refusal = sRefusal.load();
    if (refusal != 0 && sRefusedPath == path) {
        errno = refusal;
        return -1;
    }
    return ::open(path, flags);
}

// The program's warnings and worse (what its categories print by default), collected from every
// thread: of the serial category, and of all.
QMutex sWarningsMutex;
QStringList sSerialWarnings;
QStringList sWarnings;
QtMessageHandler sPreviousHandler = nullptr;

void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && context.category != nullptr &&
        qstrncmp(context.category, "dalvor.", 7) == 0) {
        QMutexLocker lock(&sWarningsMutex);
        sWarnings << QString("%1: %2").arg(context.category, text);
        if (qstrcmp(context.category, "dalvor.serial") == 0) {
            sSerialWarnings << text;
        }
    }
    sPreviousHandler(type, context, text);
}

QStringList SerialWarnings() {
    QMutexLocker lock(&sWarningsMutex);
    return sSerialWarnings;
}

QStringList Warnings() {
    QMutexLocker lock(&sWarningsMutex);
    return sWarnings;
}

// The texts of the status messages a spy holds.
QStringList Texts(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

// The texts that name an unopened device, for a device path.
QString AccessText(const QString& path) {
    return QString("Cannot open %1: permission denied. Join its group \"dialout\" with "
                   "su -c \"usermod -aG dialout $USER\", then log out and log in again.")
        .arg(path);
}
QString BusyText(const QString& path) {
    return QString("Cannot open %1: another program has it open.").arg(path);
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
    unsigned short GetBlockLength() const override { return 0; }
};

// A model that reads its block, 16 bytes, and keeps what it read.
class BlockModel : public BytesModel {
public:
    explicit BlockModel(CCmdEngine& engine)
        : BytesModel(engine, 0, 0) {}
    unsigned int StreamIn(CCommProtocol& protocol) override {
        unsigned char block[16] = {};
        if (protocol.ReadConfigData(0, 0, block, sizeof block) != kOK)
            return 0;
        mBytes = QByteArray(reinterpret_cast<const char*>(block), sizeof block);
        return sizeof block;
    }
    QByteArray Bytes() const { return mBytes; }

private:
    QByteArray mBytes;
};

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    CatalogueDir mResources;
    std::vector<std::unique_ptr<SimConverter>> mSims;
    std::unique_ptr<MainWindow> mWindow;
    // The quiet searches' clock in the tests that drive them (UseQuietClock), in ms.
    qint64 mNow = 0;

    // The time each not-done-yet reply of the first converter takes on the busy clock.
    static constexpr long long kBusyReplyMs = 100;

    // Starts one simulator per settings and a window in the run mode that finds them, after
    // the devices listed in before. With busyClock, the window's link counts its read windows
    // and its waits on a busy converter by a clock that stands but for the first converter's
    // not-done-yet replies, each kBusyReplyMs, from the first search that asks the converters
    // on: what a converter still booting takes then depends on its replies alone, however long
    // the machine takes over them. (The window opens with none named, its link takes the clock,
    // and a search asked for finds them; the quiet searches are timed by the test's clock from
    // before that search on, UseQuietClock.) Nothing must go unanswered on that clock.
    MainWindow* Start(const std::vector<SimSettings>& sims, int runMode = 0,
                      const QStringList& before = {}, bool busyClock = false) {
        std::vector<SimConverter*> started;
        for (const SimSettings& s : sims) {
            mSims.push_back(std::make_unique<SimConverter>(s));
            started.push_back(mSims.back().get());
        }
        if (!StartSimulators(started)) {
            return nullptr;
        }
        if (!before.isEmpty()) {
            qputenv("DALVOR_EXTRA_PORTS",
                    (before.join(':') + ':' + qEnvironmentVariable("DALVOR_EXTRA_PORTS")).toUtf8());
        }
        if (busyClock && !started.empty()) {
            const QByteArray ports = qgetenv("DALVOR_EXTRA_PORTS");
            qunsetenv("DALVOR_EXTRA_PORTS");
            mWindow = OpenWindow(runMode);
            UseQuietClock();
            CCmdEngine& engine = EngineOf(*mWindow);
            const SimConverter& sim = *started.front();
            LinkOf(*mWindow).Post([&engine, &sim] {
                engine.UseWindowClock([&sim] { return kBusyReplyMs * sim.notDoneYetCount(); });
            });
            qputenv("DALVOR_EXTRA_PORTS", ports);
            mWindow->Refresh();
            Settle();
        } else {
            mWindow = OpenWindow(runMode);
        }
        // The connection's refresh shows once its reads have ended.
        ::Settle(mWindow.get());
        return mWindow.get();
    }
    // Waits for the running search and the automatic choice that follows it.
    void Settle() { WaitForSearch(*mWindow); }
    QString Status() const { return mWindow->MainUi().mGlobalStatusLabel->text(); }
    // Waits up to 30 s for the window to be connected with no search running, keeping each
    // status text it showed meanwhile, in order (the last after the connection's events).
    bool StatusesUntilConnected(QStringList& shown) {
        shown = QStringList{Status()};
        const auto keep = [&] {
            if (shown.last() != Status()) {
                shown << Status();
            }
        };
        const bool connected = QTest::qWaitFor(
            [&] {
                keep();
                return mWindow->Link()->IsConnected() && !mWindow->Connection().IsDiscovering();
            },
            30000);
        QCoreApplication::processEvents();
        keep();
        return connected;
    }
    QComboBox* Selector() const { return mWindow->MainUi().mGlobalDeviceComboBox; }
    // The quiet searches are timed by mNow from here on, which goes on from the time the
    // window's clock shows: a window a search opened before keeps its times.
    void UseQuietClock() {
        mNow = mWindow->Connection().Now();
        mWindow->Connection().UseClock([this] { return mNow; });
    }
    // Moves the quiet searches' clock to the time their timer was armed for and calls its slot
    // there, as the timer would; waits for the search it starts, if any.
    void NextQuietSearch() {
        mNow += mWindow->Connection().LostSearchTimer()->interval();
        mWindow->Connection().SearchLostModule();
        Settle();
    }
    // Index of the selector entry of a simulator (ports follow any real devices).
    int PortOf(int sim) const {
        return EngineOf(*mWindow).GetSerialIF()->GetSerialPortCount() - int(mSims.size()) + sim;
    }

private slots:
    void initTestCase() {
        QVERIFY(mConfig.isValid());
        QVERIFY(mResources.isValid());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", mResources.root().toUtf8());
        QVERIFY(WriteCatalogue(mResources));
    }
    void init() { ClearUserSettings(); }
    void cleanup() {
        mWindow.reset();
        mSims.clear();
        MacSerialIF::SetOpenFunction(nullptr);
        sRefusal = 0;
        if (sPreviousHandler != nullptr) {
            qInstallMessageHandler(sPreviousHandler);
            sPreviousHandler = nullptr;
        }
        sSerialWarnings.clear();
        sWarnings.clear();
        qunsetenv("DALVOR_EXTRA_PORTS");
        qputenv("DALVOR_RESOURCES", mResources.root().toUtf8());
    }

    void connectsAndFillsGenericPanel() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        QCOMPARE(Selector()->count(), 1);
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (Vog)").arg(PortOf(0)));
        QCOMPARE(Selector()->itemData(0).toInt(), PortOf(0));
        // The first search is the program's own: the module is named.
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(w->CurrentDeviceUi(), 27);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000001"));

        const Ui_UnknownUi& ui = UnknownUi(*w);
        QVERIFY(!w->MainUi().mUnknownWidget->isHidden());
        QCOMPARE(ui.mInfoTypeLineEdit->text(), QString("DIDARIVA"));
        QCOMPARE(ui.mInfoNameLineEdit->text(), QString("Vog"));
        QCOMPARE(ui.mInfoAssemblyLineEdit->text(), QString("BA-1"));
        QCOMPARE(ui.mInfoSnLineEdit->text(), QString("SN000001"));
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->text(), QString("1.0"));
        QCOMPARE(ui.mUpdateNewVersionLineEdit->text(), QString("1.1"));
        QCOMPARE(ui.mImageSerialNumberLabel->text(), QString("Version: 1.0  Sn: SN000001"));
        QCOMPARE(ui.mImageUnknownNameLabel->text(), QString("Unknown"));
        QVERIFY(!ui.mImageUnknownUSBStatusLabel->isHidden());
        QVERIFY(!w->Connection().SlowBootTimer()->isActive()); // the versions match a release

        // The status poll runs while connected; the generic panel reads no registers.
        ShowStatus(*w);
        QVERIFY(!w->Status().ImageValid());

        // DALVOR_SCREENSHOT=<file.png> keeps a picture of the connected window.
        const QString shot = qEnvironmentVariable("DALVOR_SCREENSHOT");
        if (!shot.isEmpty()) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(w->grab().save(shot));
        }
    }

    // A catalogue folder that did not load is named with the first connection's outcome,
    // once.
    void catalogueProblemNamed() {
        QVERIFY(mResources.write("types/zz_broken/assembly.xml", "<Module"));
        MainWindow* w = Start({StandIn()});
        QDir(mResources.path("types/zz_broken")).removeRecursively();
        QVERIFY(w);
        QVERIFY2(Status().startsWith(ConnectedTo("Vog", "SN000001") +
                                     QString(" \u2014 types/zz_broken/assembly.xml: XML error "
                                             "at line 1")),
                 qPrintable(Status()));
        w->Refresh();
        Settle();
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
    }

    // A type whose catalogue folder the scan left out: the file is named with every attempt's
    // outcome, the quiet searches' too, while it is left out.
    void catalogueProblemNamedWhileItLasts() {
        QVERIFY(mResources.write("types/vog/assembly.xml", "<Module"));
        const auto remove =
            qScopeGuard([this] { QDir(mResources.path("types/vog")).removeRecursively(); });
        SimSettings s = StandIn();
        s.identity.moduleType = kModuleVog3G;
        MainWindow* w = Start({s});
        QVERIFY(w);
        const QString named = "Connection to module failed: (Type Support Not Installed) "
                              "\u2014 types/vog/assembly.xml: XML error at line 1";
        QVERIFY2(Status().startsWith(named), qPrintable(Status()));
        const QString first = Status();
        // The next quiet search reaches the type read again and says the same.
        SimConverter& sim = *mSims.front();
        sim.clearRecord();
        QTRY_VERIFY_WITH_TIMEOUT(RequestCount(sim, 0x83) >= 1, 10000);
        QTRY_VERIFY(!w->Connection().IsDiscovering());
        QCOMPARE(Status(), first);
    }

    void discoveryTexts() {
        MainWindow* w = Start({StandIn("SN000001", "")});
        QVERIFY(w);
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (untitled)").arg(PortOf(0)));
        QSignalSpy messages(&w->Connection().Discovery(), &DiscoverThread::PostAppStatusMessage);
        QSignalSpy lists(&w->Connection().Discovery(), &DiscoverThread::PostDeviceAddedList);
        w->Refresh();
        Settle();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0][0].toString(), QString("Looking for devices"));
        QCOMPARE(messages[1][0].toString(), QString("Found 1 QYR converter devices"));
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists[0][2].toStringList(), QStringList{"SN000001"});

        // The converter goes away: nothing found, empty selector, generic page with no type.
        UnplugSimulator(*mSims.front());
        w->Refresh();
        Settle();
        QCOMPARE(messages.last()[0].toString(), QString("No QYR Converter Devices found"));
        QCOMPARE(Selector()->count(), 0);
        QCOMPARE(w->CurrentDeviceUi(), 42);
        QCOMPARE(UnknownUi(*w).mImageUnknownNameLabel->text(), QString("No Device"));
    }

    void automaticChoice() {
        MainWindow* w = Start(
            {StandIn("SN000001", "One"), StandIn("SN000002", "Two"), StandIn("SN000003", "Three")});
        QVERIFY(w);
        QCOMPARE(Selector()->count(), 3);
        // No known serial number, empty selector before: port 0 if listed, else the first.
        QCOMPARE(Selector()->currentIndex(), 0);

        // The entry on the previously selected port stays selected.
        Selector()->setCurrentIndex(1);
        w->Connection().RecallLastConnectedSerialNumber("unknown");
        w->Refresh();
        Settle();
        QCOMPARE(Selector()->currentIndex(), 1);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000002"));

        // The module connected last wins wherever it is, over the previously selected port.
        w->Connection().RecallLastConnectedSerialNumber("SN000003");
        w->Refresh();
        Settle();
        QCOMPARE(Selector()->currentIndex(), 2);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000003"));
        QCOMPARE(UnknownUi(*w).mInfoNameLineEdit->text(), QString("Three"));
        // The first entry too, with the previous selection further down the list.
        w->Connection().RecallLastConnectedSerialNumber("SN000001");
        w->Refresh();
        Settle();
        QCOMPARE(Selector()->currentIndex(), 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000001"));
        QCOMPARE(UnknownUi(*w).mInfoNameLineEdit->text(), QString("One"));
    }

    // The entry a search's list chooses, from the list alone: the converter connected last
    // (by serial number, its first entry) wherever it is, the first entry included; else the
    // entry on the port chosen before; else the first entry; -1 for an empty list. A serial
    // number that could not be read is listed as the port number, and chooses only as that.
    void choice_data() {
        QTest::addColumn<QIntList>("ports");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<int>("rememberedPort");
        QTest::addColumn<QString>("lastSerial");
        QTest::addColumn<int>("expected");
        const QIntList three{2, 5, 7};
        const QStringList serials{"SN000001", "SN000002", "SN000003"};
        QTest::newRow("empty list") << QIntList() << QStringList() << 0 << "SN000001" << -1;
        QTest::newRow("empty list, nothing remembered")
            << QIntList() << QStringList() << -1 << "" << -1;
        QTest::newRow("last connected first, another port chosen before")
            << three << serials << 7 << "SN000001" << 0;
        QTest::newRow("last connected first, its port chosen before")
            << three << serials << 2 << "SN000001" << 0;
        QTest::newRow("last connected third, the second chosen before")
            << three << serials << 5 << "SN000003" << 2;
        QTest::newRow("last connected gone: the port chosen before")
            << three << serials << 5 << "SN000009" << 1;
        QTest::newRow("nothing remembered: the first entry") << three << serials << -1 << "" << 0;
        QTest::newRow("port chosen before gone: the first entry")
            << three << serials << 4 << "SN000009" << 0;
        QTest::newRow("empty selector before: port 0 over the first entry")
            << QIntList{3, 0} << QStringList{"SN000001", "SN000002"} << 0 << "" << 1;
        QTest::newRow("a serial number twice: its first entry")
            << three << QStringList{"SN000001", "SN000002", "SN000002"} << 7 << "SN000002" << 1;
        QTest::newRow("unread serial number chooses as its port number")
            << QIntList{4, 6} << QStringList{"SN000001", "6"} << 4 << "6" << 1;
    }
    void choice() {
        QFETCH(QIntList, ports);
        QFETCH(QStringList, serials);
        QFETCH(int, rememberedPort);
        QFETCH(QString, lastSerial);
        QFETCH(int, expected);
        QCOMPARE(DiscoverThread::Choice(ports, serials, rememberedPort, lastSerial), expected);
    }

    void selectorIgnoredWhileSearching() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        HeldSearch held(*w, *mSims.front());
        w->Refresh();
        QVERIFY(w->Connection().IsDiscovering());
        w->Connection().MainWindowDeviceSelect(0);
        QCOMPARE(Status(), QString("Searching for devices; choose again when the search is over"));
        held.Release();
        Settle();
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        QCOMPARE(Selector()->count(), 1);
    }

    // Converters and silent devices in the order of a layout ('s' a silent device, a digit d the
    // converter "SN00000d" named by its digit), slow ones answering the version query 300 ms
    // late, after every other converter has answered the search: every converter is listed at
    // its port in port order, each with its own serial number, and the choice follows the
    // preference however late a converter answers. A silent device is asked the protocol version
    // once a search, and nothing else. The 300 ms are counted on the read window's clock, which
    // stands from the search's start until the slow converter's answer has been read (a delay
    // in real time made an answer meant for inside the window come after it on a loaded
    // machine); the silent devices' windows run out once it runs again.
    void searchAmongSilentDevices_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("slow");
        QTest::addColumn<QString>("lastSerial");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("converter after silent devices") << "ss1s"
                                                        << ""
                                                        << ""
                                                        << "1";
        QTest::newRow("lower port first, answering later") << "s1s2"
                                                           << "1"
                                                           << ""
                                                           << "1";
        QTest::newRow("last connected, answering first") << "s1s2"
                                                         << "1"
                                                         << "SN000002"
                                                         << "2";
        QTest::newRow("last connected on the third, answering last") << "1s2s3"
                                                                     << "3"
                                                                     << "SN000003"
                                                                     << "3";
    }
    void searchAmongSilentDevices() {
        QFETCH(QString, layout);
        QFETCH(QString, slow);
        QFETCH(QString, lastSerial);
        QFETCH(QString, chosen);
        const QStringList names{"", "One", "Two", "Three"};
        std::vector<std::unique_ptr<Pty>> silent;
        std::vector<SimConverter*> started;
        for (const QChar c : layout) {
            if (c == 's') {
                continue;
            }
            const int n = c.digitValue();
            SimSettings s = StandIn(QByteArray("SN00000") + char('0' + n), names[n].toLatin1());
            mSims.push_back(std::make_unique<SimConverter>(s));
            started.push_back(mSims.back().get());
        }
        QVERIFY(StartSimulators(started));
        QStringList paths;
        QStringList expectedNames;
        QStringList expectedSerials;
        int converter = 0;
        for (const QChar c : layout) {
            if (c == 's') {
                silent.push_back(std::make_unique<Pty>());
                QVERIFY(silent.back()->isOpen());
                paths << silent.back()->path();
            } else {
                paths << started[converter++]->slavePath();
                expectedNames << names[c.digitValue()];
                expectedSerials << QString("SN00000%1").arg(c);
            }
        }
        qputenv("DALVOR_EXTRA_PORTS", paths.join(':').toLocal8Bit());
        mWindow = OpenWindow(0);
        MainWindow* w = mWindow.get();
        const int firstPort = EngineOf(*w).GetSerialIF()->GetSerialPortCount() - layout.size();
        // Nothing but the search asks the converters from here on.
        w->StopStatusTimer();
        ::Settle(w);
        for (const auto& device : silent) {
            device->written();
        }
        const auto clock = std::make_shared<HeldClock>();
        CCmdEngine& engine = EngineOf(*w);
        LinkOf(*w).Post(
            [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
        ::Settle(w);
        std::vector<SimConverter*> slowSims;
        std::vector<SimConverter*> quick;
        converter = 0;
        for (const QChar c : layout) {
            if (c != 's') {
                (slow.contains(c) ? slowSims : quick).push_back(started[converter++]);
            }
        }
        for (SimConverter* sim : started) {
            sim->clearRecord();
        }
        // The slow converter takes the version query 300 ms on, and answers once every other
        // converter has been asked its serial number, the search's last question.
        for (SimConverter* sim : slowSims) {
            sim->setHandler(
                0x80,
                [clock, quick](const QByteArray&, SimContext&) {
                    clock->MoveOn(300);
                    for (SimConverter* other : quick) {
                        other->waitForRequest(0x9B, 30000);
                    }
                    SimReply reply;
                    reply.payload = QByteArray(1, '\x01');
                    return reply;
                },
                3);
        }
        // Whatever fails below, the clock runs again.
        const auto running = qScopeGuard([clock] { clock->Release(); });
        if (!slowSims.empty()) {
            clock->Hold();
        }

        QSignalSpy lists(&w->Connection().Discovery(), &DiscoverThread::PostDeviceAddedList);
        w->Connection().RecallLastConnectedSerialNumber(lastSerial);
        w->Refresh();
        // The slow converter's answer has been read once its next request came.
        for (SimConverter* sim : slowSims) {
            QVERIFY(sim->waitForRequests(2, 30000));
        }
        clock->Release();
        Settle();
        // The converter connected last may be posted alone ahead of the whole list.
        QVERIFY(lists.size() == 1 || (lists.size() == 2 && !lastSerial.isEmpty()));
        if (lists.size() == 2) {
            QCOMPARE(lists[0][2].toStringList(), QStringList{lastSerial});
        }
        QCOMPARE(lists.last()[2].toStringList(), expectedSerials);
        QCOMPARE(Selector()->count(), expectedNames.size());
        int entry = 0;
        for (int i = 0; i < layout.size(); ++i) {
            if (layout[i] == 's') {
                QCOMPARE(silent[i - entry]->written(), QByteArray("\x80\x00\x03", 3));
                continue;
            }
            QCOMPARE(Selector()->itemText(entry),
                     QString("Port:%1 (%2)").arg(firstPort + i).arg(expectedNames[entry]));
            QCOMPARE(Selector()->itemData(entry).toInt(), firstPort + i);
            ++entry;
        }
        const QString serial = QString("SN00000%1").arg(chosen);
        QCOMPARE(Selector()->currentIndex(), expectedSerials.indexOf(serial));
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), serial);
        QCOMPARE(UnknownUi(*w).mInfoNameLineEdit->text(), names[chosen.toInt()]);
    }

    // The converters are asked side by side: one that answers its version query only once
    // another, on a later port, has been asked is found too. The one not connected was asked
    // the version, its name and its serial number, in that order, and nothing more.
    void convertersAskedSideBySide() {
        mSims.push_back(std::make_unique<SimConverter>(StandIn("SN000001", "One")));
        mSims.push_back(std::make_unique<SimConverter>(StandIn("SN000002", "Two")));
        SimConverter& first = *mSims[0];
        SimConverter& second = *mSims[1];
        MainWindow* w = Start({});
        // Within the version query's read time-out: the read windows stand meanwhile, and the
        // first answers once the second has been asked (nothing, after 30 s without it).
        const auto clock = UseHeldClock(*w);
        first.setHandler(
            0x80,
            [&second](const QByteArray&, SimContext& ctx) {
                SimReply reply;
                reply.silent = !second.waitForRequests(1, 30000);
                reply.payload = QByteArray(1, char(ctx.settings.protocolVersion));
                return reply;
            },
            3);
        QVERIFY(StartSimulators({&first, &second}));
        first.clearRecord();
        second.clearRecord();
        // Whatever fails below, the clock runs again.
        const auto running = qScopeGuard([clock] { clock->Release(); });
        clock->Hold();
        w->Refresh();
        // Held until the search is over with the connection that follows it, which asks the
        // first its version again.
        Settle();
        clock->Release();
        QCOMPARE(Selector()->count(), 2);
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (One)").arg(PortOf(0)));
        QCOMPARE(Selector()->itemText(1), QString("Port:%1 (Two)").arg(PortOf(1)));
        QCOMPARE(Selector()->currentIndex(), 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000001"));
        QCOMPARE(RequestCodes(second), QList<int>({0x80, 0x97, 0x9B}));
    }

    // The converter connected last answers while a port before it is still being asked: it is
    // posted alone and connected at once, and the whole list follows without a second
    // connection, or a second identification when the first failed. The other converter
    // answers its version query only once the connection has begun (has ended, when it fails),
    // so a search that waited for every port would not have connected in time. The search says
    // what it found, with the whole count, and then what came of the connection.
    void rememberedConverterConnectedAhead_data() {
        QTest::addColumn<bool>("identifies");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("identified") << true << ConnectedTo("One", "SN000001");
        QTest::newRow("identification fails")
            << false << QString("Connection to module failed: (No module information)");
    }
    void rememberedConverterConnectedAhead() {
        QFETCH(bool, identifies);
        QFETCH(QString, outcome);
        MainWindow* w = Start({StandIn("SN000002", "Two"), StandIn("SN000001", "One")});
        QVERIFY(w);
        SimConverter& other = *mSims[0];
        SimConverter& remembered = *mSims[1];
        if (!identifies) {
            remembered.addFault(Fault(SimFaultKind::Status, 0x81, 0xFD, -1));
        }
        // The search's end, which follows the end of the connection it made.
        auto tried = std::make_shared<QSemaphore>();
        QObject guard;
        connect(&w->Connection(), &ModuleConnection::DiscoveryEnded, &guard,
                [tried] { tried->release(); });
        auto connectedAhead = std::make_shared<std::atomic<bool>>(false);
        // The read windows stand while the other converter waits (30 s at most).
        const auto clock = UseHeldClock(*w);
        other.setHandler(
            0x80,
            [&remembered, identifies, tried, connectedAhead](const QByteArray&, SimContext& ctx) {
                // The probe's three requests, then the connection's version query, or the end
                // of the failed connection, within the version query's read time-out.
                *connectedAhead =
                    identifies ? remembered.waitForRequests(4, 30000) : tried->tryAcquire(1, 30000);
                SimReply reply;
                reply.payload = QByteArray(1, char(ctx.settings.protocolVersion));
                return reply;
            },
            3);
        w->Connection().RecallLastConnectedSerialNumber("SN000001");
        other.clearRecord();
        remembered.clearRecord();
        QSignalSpy messages(&w->Connection().Discovery(), &DiscoverThread::PostAppStatusMessage);
        QSignalSpy lists(&w->Connection().Discovery(), &DiscoverThread::PostDeviceAddedList);
        // Whatever fails below, the clock runs again.
        const auto running = qScopeGuard([clock] { clock->Release(); });
        clock->Hold();
        w->Refresh();
        Settle();
        clock->Release();
        QVERIFY(*connectedAhead);
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists[0][2].toStringList(), QStringList{"SN000001"});
        QCOMPARE(lists[1][2].toStringList(), QStringList({"SN000002", "SN000001"}));
        QCOMPARE(Texts(messages),
                 QStringList({"Looking for devices", "Found 2 QYR converter devices"}));
        QCOMPARE(Selector()->count(), 2);
        QCOMPARE(Selector()->currentIndex(), 1);
        QCOMPARE(w->Link()->IsConnected(), identifies);
        QCOMPARE(Status(), outcome);
        // One identification (its module information read): connected, or tried, once.
        QCOMPARE(RequestCount(remembered, 0x81), 1);
        QCOMPARE(RequestCodes(other), QList<int>({0x80, 0x97, 0x9B}));
    }

    void selectorIgnoredWhileChainQueued() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        QThread idle;
        w->Firmware().HoldChain({&idle});
        // The window waits for its threads when it closes: the stand-in goes whatever happens.
        const auto forget = qScopeGuard([w] { w->Firmware().HoldChain({}); });
        // No status poll under way or to come.
        w->StopStatusTimer();
        QVERIFY(w->Link()->WaitLinkIdle(5000));
        mSims.front()->clearRecord();
        w->Connection().MainWindowDeviceSelect(0);
        // The choice neither disconnected nor reconnected: nothing reached the converter.
        QVERIFY(w->Link()->IsConnected());
        QVERIFY(mSims.front()->requests().isEmpty());
    }

    // A search's list that comes while a chain holds the link (the whole list of a search
    // that connected its converter ahead of it) completes the selector and connects nothing:
    // the chain's converter stays connected, and nothing reaches it.
    void listDuringAChainConnectsNothing() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        QThread idle;
        w->Firmware().HoldChain({&idle});
        const auto forget = qScopeGuard([w] { w->Firmware().HoldChain({}); });
        w->StopStatusTimer();
        QVERIFY(w->Link()->WaitLinkIdle(5000));
        mSims.front()->clearRecord();
        w->Connection().PostDeviceAddedList({"Port:99 (Other)"}, {99}, {"OTHER001"});
        QCOMPARE(w->MainUi().mGlobalDeviceComboBox->currentText(), QString("Port:99 (Other)"));
        QVERIFY(w->Link()->WaitLinkIdle(5000));
        QVERIFY(w->Link()->IsConnected());
        QVERIFY(mSims.front()->requests().isEmpty());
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
        QTest::newRow("-3") << -3 << failed.arg("Bad read of Module Type ID") << true;
        QTest::newRow("-4") << -4 << ok.arg("No Module Type") << false;
        QTest::newRow("-5") << -5 << failed.arg("Bad Module Type") << true;
        QTest::newRow("-6") << -6 << failed.arg("No module information") << true;
        QTest::newRow("-7") << -7 << failed.arg("Not connected") << true;
        QTest::newRow("-8") << -8 << ok.arg("Bad FPGA version") << false;
        QTest::newRow("-9") << -9 << ok.arg("Data config disabled") << false;
        QTest::newRow("-10") << -10 << "Unknown connection error" << true;
        QTest::newRow("-11") << -11 << "Unknown connection error" << true;
        QTest::newRow("-13") << -13 << "Unknown connection error" << true;
        QTest::newRow("-21") << -21 << failed.arg("Type Support Not Installed") << true;
        QTest::newRow("-22") << -22 << "Unknown connection error" << true;
        QTest::newRow("-23") << -23 << failed.arg("Wrong module") << true;
        QTest::newRow("-29") << -29 << failed.arg("Answered too late (after more than 0.5 s)")
                             << true;
        QTest::newRow("-68") << -68 << "Unknown connection error" << true;
        QTest::newRow("1") << 1 << "Unknown connection error" << true;
    }
    void connectionOutcome() {
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(bool, closed);
        bool closePort = !closed;
        QCOMPARE(ModuleConnection::ConnectionOutcome(result, closePort), text);
        QCOMPARE(closePort, closed);
    }

    // Results the simulator can produce, through the whole path: status line and port.
    void connectionResults_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("faultCommand");
        QTest::addColumn<int>("faultKind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("shownType");
        const int silence = int(SimFaultKind::Silence);
        QTest::newRow("connected")
            << 0 << 1 << 27 << -1 << silence << ConnectedTo("Vog", "SN000001") << true << 27;
        QTest::newRow("protocol mismatch")
            << 0 << 2 << 27 << -1 << silence << "Connection to module failed: (Protocol mismatch)"
            << false << 42;
        QTest::newRow("type without catalogue")
            << 0 << 1 << 2 << -1 << silence
            << "Connection to module failed: (Type Support Not Installed)" << false << 42;
        QTest::newRow("type above the catalogue")
            << 0 << 1 << 50 << -1 << silence << "Connection to module failed: (Bad Module Type)"
            << false << 42;
        QTest::newRow("no module information")
            << 0 << 1 << 27 << 0x81 << silence
            << "Connection to module failed: (No module information)" << false << 42;
        // A failed identification read gives its exchange's own code, which has no text: the
        // read that failed is named.
        const int refused = int(SimFaultKind::Status);
        const QString unknown = "Unknown connection error (reading the %1 failed)";
        QTest::newRow("serial read times out")
            << 0 << 1 << 27 << 0x9B << silence << unknown.arg("serial number") << false << 42;
        QTest::newRow("serial read refused")
            << 0 << 1 << 27 << 0x9B << refused << unknown.arg("serial number") << false << 42;
        QTest::newRow("release read refused")
            << 0 << 1 << 27 << 0x95 << refused << unknown.arg("release version") << false << 42;
        QTest::newRow("board assembly read refused")
            << 0 << 1 << 27 << 0x99 << refused << unknown.arg("board assembly") << false << 42;
        QTest::newRow("type read refused")
            << 0 << 1 << 27 << 0x83 << refused << unknown.arg("module type") << false << 42;
        QTest::newRow("module information refused")
            << 0 << 1 << 27 << 0x81 << refused
            << "Connection to module failed: (No module information)" << false << 42;
        QTest::newRow("type read times out")
            << 0 << 1 << 27 << 0x83 << silence << unknown.arg("module type") << false << 42;
        QTest::newRow("type request not written")
            << 0 << 1 << 27 << 0x99 << int(SimFaultKind::Hangup) << unknown.arg("module type")
            << false << 42;
        QTest::newRow("manufacturing takes an unknown type as 0")
            << 2 << 1 << 2 << -1 << silence << "Connected to module*" << true << 0;
    }
    void connectionResults() {
        QFETCH(int, runMode);
        QFETCH(int, protocol);
        QFETCH(int, type);
        QFETCH(int, faultCommand);
        QFETCH(int, faultKind);
        QFETCH(QString, status);
        QFETCH(bool, open);
        QFETCH(int, shownType);
        SimSettings s = StandIn();
        s.protocolVersion = static_cast<quint8>(protocol);
        s.identity.moduleType = static_cast<quint8>(type);
        if (faultCommand >= 0) {
            // The line goes once: the search before the connection does not read the board.
            const auto kind = SimFaultKind(faultKind);
            const int value = kind == SimFaultKind::Status ? 0x01 : 0;
            s.faults.push_back(
                Fault(kind, faultCommand, value, kind == SimFaultKind::Hangup ? 1 : -1));
        }
        MainWindow* w = Start({s}, runMode);
        QVERIFY(w);
        QCOMPARE(Selector()->count(), 1); // it answers the search either way
        // A failed connection shows the generic panel with no device.
        if (status.endsWith('*')) {
            QVERIFY2(Status().startsWith(status.chopped(1)), qPrintable(Status()));
        } else {
            QCOMPARE(Status(), status);
        }
        QCOMPARE(EngineOf(*w).GetSerialIF()->IsOpen(), open);
        QCOMPARE(w->CurrentDeviceUi(), shownType);
        // The generic panel says "Connected" and offers an update only for a held connection.
        const Ui_UnknownUi& ui = UnknownUi(*w);
        QCOMPARE(!ui.mImageUnknownUSBStatusLabel->isHidden(), open);
        QCOMPARE(ui.mUpdatePushButton->isEnabled(), open);
        if (!open) {
            QCOMPARE(ui.mImageUnknownNameLabel->text(), QString("No Device"));
        }
    }

    // A converter that answers its identification only after the read's time-out, although
    // the search before it heard it in time (its version query answered at once, the next one
    // too late, counted on the read window's clock: LateVersionAnswer): the connection fails
    // saying that it answered too late, not that it is no converter; its port is closed, and
    // the quiet searches after it, which no longer hear it in time, leave the text standing.
    void answerTooLate() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        // Nothing but the search asks the converter from here on.
        w->StopStatusTimer();
        ::Settle(w);
        LateVersionAnswer late(EngineOf(*w), LinkOf(*w), *mSims.front());
        ::Settle(w);
        mSims.front()->clearRecord();
        w->Refresh();
        Settle();
        QVERIFY(late.Queries() >= 2);
        QCOMPARE(Status(),
                 QString("Connection to module failed: (Answered too late (after more than 0.5 "
                         "s))"));
        QVERIFY(!EngineOf(*w).GetSerialIF()->IsOpen());
        QVERIFY(!w->Link()->IsConnected());
        QCOMPARE(RequestCount(*mSims.front(), 0x81), 0);
    }

    // A converter whose module information, serial number or module type read comes only after
    // the read's window (counted on the read window clock: LateAnswer), though the search before
    // it heard it: the connection fails saying which answered too late, and so does what is told
    // of a converter that answered and could not be connected. (They were told "No module
    // information" and "Unknown connection error (reading the ... failed)".)
    void identityAnswerTooLate_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count"); // the late request is the count-th of the search's job
        QTest::addColumn<QString>("failure");
        QTest::newRow("module information")
            << 0x81 << 1 << "Module information answered too late (after more than 0.5 s)";
        // The search's probe asks it first.
        QTest::newRow("serial number")
            << 0x9B << 2 << "Serial number answered too late (after more than 0.5 s)";
        QTest::newRow("module type")
            << 0x83 << 1 << "Module type answered too late (after more than 0.5 s)";
    }
    void identityAnswerTooLate() {
        QFETCH(int, code);
        QFETCH(int, count);
        QFETCH(QString, failure);
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        w->StopStatusTimer();
        ::Settle(w);
        LateAnswer late(*mSims.front(), quint8(code), count);
        CCmdEngine& engine = EngineOf(*w);
        LinkOf(*w).Post([&engine, clock = late.Clock()] { engine.UseWindowClock(clock); });
        ::Settle(w);
        QSignalSpy said(&w->Connection(), &ModuleConnection::Say);
        QSignalSpy settled(&w->Connection(), &ModuleConnection::ConnectionSettled);
        w->Refresh();
        // What the connection's end says, of whatever the search and the quiet searches after it
        // say.
        const auto failures = [&settled] {
            QStringList texts;
            for (const QList<QVariant>& arguments : settled)
                texts << arguments.value(2).toString();
            return texts;
        };
        const auto texts = [&said] {
            QStringList told;
            for (const QList<QVariant>& arguments : said)
                told << arguments.value(0).toString();
            return told;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(failures().contains(failure), qPrintable(failures().join('|')),
                                  30000);
        QVERIFY(late.Answered());
        const QString told = QString("Connection to module failed: (%1)").arg(failure);
        QTRY_VERIFY2_WITH_TIMEOUT(texts().contains(told), qPrintable(texts().join('|')), 30000);
        // Whole in the status line's room.
        const QLabel* line = w->MainUi().mGlobalStatusLabel;
        const int need = line->fontMetrics().horizontalAdvance(told);
        QVERIFY2(need <= line->contentsRect().width(),
                 qPrintable(QString("%1 px in %2 px").arg(need).arg(line->contentsRect().width())));
    }

    void noDevice() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        Selector()->setItemData(0, 999); // a port that is not there
        w->Connection().SelectDevice(0);
        // The attempt runs on the link; its outcome is said when it ends.
        QVERIFY(w->Connection().IsDiscovering());
        QTRY_VERIFY(!w->Connection().IsDiscovering());
        QCOMPARE(Status(), QString("No Device"));
        QVERIFY(!w->ConfigValid());
    }

    // A connection reads the configuration right after the identification, with the type's
    // model made on the link, then the refresh's reads (the blocks again, the name), and a
    // search connects the converter it chooses within its own job: the window's thread, which
    // handles no event meanwhile (a first connection builds the panel), holds up none of them;
    // the panels are shown that model's copy with what the converter holds, and the blocks are
    // read once by the refresh, not twice.
    void configurationReadBehindTheWindow_data() {
        QTest::addColumn<bool>("search");
        QTest::newRow("chosen in the selector") << false;
        QTest::newRow("found by a search") << true;
    }
    void configurationReadBehindTheWindow() {
        QFETCH(bool, search);
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        w->Connection().UseModelMaker([](CCmdEngine& engine, ModuleTypeID) {
            return SettingWriter::Own(std::make_unique<BlockModel>(engine));
        });
        SimConverter& sim = *mSims[0];
        sim.clearRecord();
        if (search) {
            w->Refresh();
        } else {
            w->Connection().SelectDevice(0);
        }
        QVERIFY(w->Link()->WaitLinkIdle(10000));
        // The connection's block read, the refresh's, then the name.
        const QList<int> blockRead{kReadConfigDataCmd, kRequestDataCmd, kTransferCompleteCmd};
        const QList<int> behind = RequestCodes(sim);
        QCOMPARE(behind.mid(behind.indexOf(kReadConfigDataCmd)),
                 blockRead + blockRead + QList<int>{kReadModuleNameCmd});
        QVERIFY(sim.waitForRequest(0x8C, 5000));
        Settle();
        QCOMPARE(RequestCodes(sim).count(kReadConfigDataCmd), 2);
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        QVERIFY(w->ConfigValid());
        const auto* shown = dynamic_cast<const BlockModel*>(w->ConfigBlock());
        QVERIFY(shown);
        QCOMPARE(shown->Bytes(), QByteArray(16, '\x11'));
    }

    void deletedModelIsDetached() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        w->Connection().ReplaceConfigBlock(std::make_unique<BytesModel>(EngineOf(*w), 0, 0));
        QVERIFY(w->ConfigBlock());
        // DIDARIVA has no model class: the announcement deletes the model and attaches none.
        w->Connection().ChangeModuleType();
        QCOMPARE(w->ConfigBlock(), nullptr);
        // Reading the blocks visits every attached model: a dangling one fails under ASan.
        CCmdEngine& engine = EngineOf(*w);
        int read = -1;
        engine.Post([&engine, &read] { read = engine.GetConfigData(); });
        QVERIFY(engine.WaitLinkIdle(5000));
        QCOMPARE(read, 0);
        Refresh(*w);
        QVERIFY(w->ConfigValid());
    }

    // A model whose block the module description lacks is not attached: the settings count
    // as unread, so no control enables whose writes would go nowhere.
    void modelWithoutItsBlock() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        w->Connection().ReplaceConfigBlock(std::make_unique<BytesModel>(EngineOf(*w), 0, 7));
        Refresh(*w);
        QVERIFY(!w->ConfigValid());
        w->Connection().ReplaceConfigBlock(std::make_unique<BytesModel>(EngineOf(*w), 0, 0));
        Refresh(*w);
        QVERIFY(w->ConfigValid());
    }

    void slowBootRereads() {
        SimSettings s = StandIn();
        s.fpgas[0].version = {3, 3}; // no release has it: the module may still be booting
        MainWindow* w = Start({s});
        QVERIFY(w);
        QCOMPARE(UnknownUi(*w).mUpdateCurrVersionLineEdit->text(), QString("Unknown"));
        QCOMPARE(UnknownUi(*w).mImageSerialNumberLabel->text(),
                 QString("Version: Unknown  Sn: SN000001"));
        QTimer* timer = w->Connection().SlowBootTimer();
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);
        // The timer goes on beside the test: a re-read it starts by itself (on a slow machine,
        // while the test's are shown) is counted as it expires, and the test waits for the
        // re-read under way, if any, to arm the next. Armed now, every arm so far but this one
        // has expired.
        QTRY_VERIFY(timer->isActive());
        const int armedAtConnection = w->Connection().SlowBootRetries();
        QVERIFY(armedAtConnection >= 1);
        QSignalSpy expired(timer, &QTimer::timeout);

        // The re-read runs on the link, the GUI waiting for none of it; its refresh shows once
        // the link is idle.
        const auto reread = [&w] {
            w->Connection().FixSlowBootDeviceVersion();
            const bool idle = w->Link()->WaitLinkIdle(5000);
            QCoreApplication::processEvents();
            return idle;
        };
        // Each expiry re-reads the versions and refreshes, which arms the next one, 14 in all;
        // then no refresh arms another until the next connection.
        int rereads = 0;
        while (w->Connection().SlowBootRetries() < 14 || timer->isActive()) {
            QTRY_VERIFY(timer->isActive());
            timer->stop();
            mSims.front()->clearRecord();
            QVERIFY(reread());
            QVERIFY(mSims.front()->requests().size() > 0);
            ++rereads;
            QVERIFY(rereads <= 14);
        }
        QVERIFY(w->Link()->WaitLinkIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(armedAtConnection - 1 + rereads + expired.size(), 14);
        QCOMPARE(w->Connection().SlowBootRetries(), 14);
        QVERIFY(!timer->isActive());
        for (int refresh = 0; refresh < 3; ++refresh) {
            Refresh(*w);
            QVERIFY(!timer->isActive());
        }

        // The next connection re-reads again.
        w->Connection().SelectDevice(Selector()->currentIndex());
        QVERIFY(QTest::qWaitFor(
            [w] { return w->Link()->IsConnected() && !w->Connection().IsDiscovering(); }, 5000));
        ::Settle(w); // the connection's refresh shows when its reads have ended
        QTRY_VERIFY(timer->isActive());
        QVERIFY(w->Connection().SlowBootRetries() >= 1 && w->Connection().SlowBootRetries() < 14);

        // The firmware now matches: the version shows and nothing more is armed.
        mSims.front()->setFpgaVersion(0, {3, 4});
        timer->stop();
        QVERIFY(reread());
        QCOMPARE(UnknownUi(*w).mImageSerialNumberLabel->text(),
                 QString("Version: 1.0  Sn: SN000001"));
        QVERIFY(!timer->isActive());

        // No re-read while a chain is queued. The stand-in thread leaves the window's list
        // even when a check fails: the window waits for every thread in it when it closes.
        QThread idle;
        w->Firmware().HoldChain({&idle});
        const auto forget = qScopeGuard([w] { w->Firmware().HoldChain({}); });
        // A status read the link was still sending is not the re-read.
        QVERIFY(w->Link()->WaitLinkIdle(5000));
        mSims.front()->clearRecord();
        w->Connection().FixSlowBootDeviceVersion();
        QVERIFY(w->Link()->WaitLinkIdle(5000));
        QCOMPARE(mSims.front()->requests().size(), 0);
    }

    // The connection cannot read the settings (a converter still booting): they are read
    // again once a second, the status line saying so, until read or 14 re-reads have failed.
    void configurationReread_data() {
        QTest::addColumn<int>("refusals"); // block reads refused, the connection's first
        QTest::addColumn<bool>("read");
        QTest::newRow("answered on the third re-read") << 3 << true;
        QTest::newRow("never answered") << -1 << false;
    }
    void configurationReread() {
        QFETCH(int, refusals);
        QFETCH(bool, read);
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
        SimSettings s = SimModule(kModuleWem2, "SN000042", "Desk");
        s.fpgas[0] = SimShippedFpga();
        s.configBlocks[{0, 0}] = QByteArray::fromHex("00040000"); // colour space item 1
        s.faults.push_back(Fault(SimFaultKind::Status, 0x8C, 0x01, refusals));
        mSims.push_back(std::make_unique<SimConverter>(s));
        QVERIFY(StartSimulators({mSims.back().get()}));
        mWindow = NewWindow(0);
        MainWindow* w = mWindow.get();
        SimConverter& sim = *mSims.back();
        // A re-read a second after the one before; the test stands for the timer from here on
        // (it is not due within the test's time), so that no re-read comes sooner or later
        // than the test has them come, however slow the machine.
        QTimer* timer = w->Connection().ConfigRereadTimer();
        QCOMPARE(timer->interval(), 1000);
        timer->setInterval(24 * 3600 * 1000);
        const QString connected = "Connected to module WEM2 \"Desk\" (serial number SN000042)";
        const QString reading = connected + ": reading its settings";
        // While a re-read is to come, the status line says the settings are being read.
        QTRY_VERIFY_WITH_TIMEOUT(timer->isActive(), 10000);
        QCOMPARE(Status(), reading);
        QVERIFY(!w->ConfigValid());
        auto* colourSpace = w->findChild<QComboBox*>("mVideoColorSpaceComboBox");
        QVERIFY(colourSpace);
        // The connection's refresh shows the panel disabled.
        QTRY_VERIFY(!colourSpace->isEnabled());

        // Each re-read once the timer is armed, as the timer would, until none is armed after
        // the one before has ended.
        int rereads = 0;
        while (timer->isActive()) {
            QCOMPARE(Status(), reading);
            timer->stop();
            w->Connection().RereadConfiguration();
            ++rereads;
            QVERIFY(rereads <= 14);
            QTRY_VERIFY_WITH_TIMEOUT(timer->isActive() || Status() != reading, 10000);
        }
        QCOMPARE(rereads, read ? refusals : 14);

        if (read) {
            QTRY_VERIFY_WITH_TIMEOUT(w->ConfigValid(), 10000);
            QCOMPARE(w->Connection().ConfigRereads(), refusals);
            QCOMPARE(RequestCount(sim, 0x8C), refusals + 1);
            QCOMPARE(Status(), connected);
            QVERIFY(colourSpace->isEnabled());
            QCOMPARE(colourSpace->currentIndex(), 1);
        } else {
            QCOMPARE(Status(), connected +
                                   ": (Data config disabled) \u2014 its settings could not be "
                                   "read; choose Refresh to try again");
            QCOMPARE(w->Connection().ConfigRereads(), 14);
            QCOMPARE(RequestCount(sim, 0x8C), 15);
            QVERIFY(!timer->isActive());
            QVERIFY(!w->ConfigValid());
            QVERIFY(!colourSpace->isEnabled());
            // Two status polls later no block read has followed.
            const int requests = sim.requests().size();
            QTRY_VERIFY_WITH_TIMEOUT(sim.requests().size() >= requests + 2, 10000);
            QCOMPARE(RequestCount(sim, 0x8C), 15);
        }
        QCOMPARE(GuiLinkCalls(*w), 0u);
    }

    // A connection that finds no block to read because of the catalogue says why at once and
    // keeps saying it: nothing is read again, since no re-read could succeed, and Refresh is not
    // offered. The catalogue is a copy of the shipped VOG-3G and ZUN folders, changed before the
    // program starts or while it runs (then the converter was connected and read before the change,
    // and the user chooses Refresh after it).
    void nothingToRead_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("type");    // reported by the converter
        QTest::addColumn<int>("release"); // reported: major * 256 + minor
        QTest::addColumn<bool>("whileRunning");
        QTest::addColumn<QString>("changed");     // below the resource folder
        QTest::addColumn<QByteArray>("contents"); // null: removed
        QTest::addColumn<QString>("module");      // the type the status line names
        // Said after "(Data config disabled) — "; %1 the resource folder; a final '*': the
        // text starts so.
        QTest::addColumn<QString>("reason");
        const int vog = kModuleVog3G;
        const int shipped = 1 * 256 + 0;
        QFile typeFile(ShippedResources() + "/types/vog/vog.xml");
        QVERIFY(typeFile.open(QIODevice::ReadOnly));
        QByteArray otherBlock = typeFile.readAll();
        QVERIFY(otherBlock.contains(R"(<ParamBlock id="0")"));
        otherBlock.replace(R"(<ParamBlock id="0")", R"(<ParamBlock id="1")");
        const QString missing = "%1: missing from the resource folder %2";

        QTest::newRow("release not named")
            << 0 << vog << 2 * 256 + 5 << false << QString() << QByteArray() << "VOG-3G"
            << "the catalogue names no release 2.5 for its type (types/vog/assembly.xml)";
        // The ZUN reports the TYV's type: named once, as its panel names it.
        QTest::newRow("release not named, ZUN")
            << 0 << int(kModuleZun) << 2 * 256 + 5 << false << QString() << QByteArray() << "ZUN"
            << "the catalogue names no release 2.5 for its type (types/zun/assembly.xml)";
        QTest::newRow("type file invalid") << 0 << vog << shipped << false << "types/vog/vog.xml"
                                           << QByteArray("<Catalogue") << "VOG-3G"
                                           << "types/vog/vog.xml: XML error at line 1*";
        QTest::newRow("type file outside the resource folder")
            << 0 << vog << shipped << false << "types/vog/assembly.xml"
            << AssemblyFileXml("VOG-3G", AssemblyXml(1, "1.0", "/etc/vog.xml")) << "VOG-3G"
            << "types/vog/assembly.xml: module type file refused: Catalogue file name is not "
               "relative: /etc/vog.xml";
        QTest::newRow("type file without the settings block")
            << 0 << vog << shipped << false << "types/vog/vog.xml" << otherBlock << "VOG-3G"
            << "types/vog/vog.xml: describes no configuration block for the VOG-3G's settings";
        QTest::newRow("type not in the catalogue, manufacturing")
            << 2 << int(kModuleWem2) << shipped << false << QString() << QByteArray() << "Unknown"
            << "the catalogue describes no module type WEM2";
        QTest::newRow("type file removed while running")
            << 0 << vog << shipped << true << "types/vog/vog.xml" << QByteArray() << "VOG-3G"
            << missing.arg("types/vog/vog.xml", "%1");
        QTest::newRow("release file broken while running")
            << 0 << vog << shipped << true << "types/vog/assembly.xml" << QByteArray("<Catalogue")
            << "VOG-3G"
            << "types/vog/assembly.xml: XML error at line 1*";
        QTest::newRow("type folder removed while running")
            << 0 << vog << shipped << true << "types/vog" << QByteArray() << "VOG-3G"
            << missing.arg("types/vog/assembly.xml", "%1");
        QTest::newRow("catalogue removed while running")
            << 0 << vog << shipped << true << "types" << QByteArray() << "VOG-3G"
            << missing.arg("types/vog/assembly.xml", "%1");
    }
    void nothingToRead() {
        QFETCH(int, runMode);
        QFETCH(int, type);
        QFETCH(int, release);
        QFETCH(bool, whileRunning);
        QFETCH(QString, changed);
        QFETCH(QByteArray, contents);
        QFETCH(QString, module);
        QFETCH(QString, reason);
        CatalogueDir catalogue;
        QVERIFY(catalogue.isValid());
        QVERIFY(CopyShippedVogAndZun(catalogue));
        const auto change = [&] {
            const QString path = catalogue.path(changed);
            if (!contents.isNull()) {
                return catalogue.write(changed, contents);
            }
            return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        };
        if (!changed.isEmpty() && !whileRunning) {
            QVERIFY(change());
        }
        qputenv("DALVOR_RESOURCES", catalogue.root().toUtf8());
        SimSettings s = SimModule(quint8(type), "SN000001", "MyVog");
        s.identity.release = {quint8(release / 256), quint8(release % 256)};
        s.fpgas[0] = SimShippedFpga();
        s.configBlocks[{0, 0}] = QByteArray::fromHex("00010203");
        MainWindow* w = Start({s}, runMode);
        QVERIFY(w);
        SimConverter& sim = *mSims.front();
        const QString connected =
            QString("Connected to module %1 \"MyVog\" (serial number SN000001)").arg(module);
        if (whileRunning) {
            QCOMPARE(Status(), connected);
            QVERIFY(w->ConfigValid());
            QVERIFY(change());
            sim.clearRecord();
            w->Refresh();
            Settle();
            ::Settle(w);
        }
        QVERIFY(w->Link()->IsConnected());
        const QString said = Status();
        const QString expected = connected + ": (Data config disabled) \u2014 " +
                                 reason.arg(QDir::toNativeSeparators(catalogue.root()));
        if (expected.endsWith('*')) {
            QVERIFY2(said.startsWith(expected.chopped(1)), qPrintable(said));
        } else {
            QCOMPARE(said, expected);
        }
        QVERIFY2(!said.contains("Refresh"), qPrintable(said));
        QVERIFY(!w->ConfigValid());
        QCOMPARE(w->Connection().ConfigRereads(), 0);
        QVERIFY(!w->Connection().ConfigRereadTimer()->isActive());
        QCOMPARE(RequestCount(sim, 0x8C), 0);

        // The status polls and the refreshes that follow leave it shown and read no block.
        for (int round = 0; round < 2; ++round) {
            ShowStatus(*w);
            Refresh(*w);
        }
        QCOMPARE(Status(), said);
        QVERIFY(!w->Connection().ConfigRereadTimer()->isActive());
        QCOMPARE(RequestCount(sim, 0x8C), 0);

        // The next connection says it again.
        w->Refresh();
        Settle();
        ::Settle(w);
        QCOMPARE(Status(), said);
        QCOMPARE(RequestCount(sim, 0x8C), 0);
        QCOMPARE(GuiLinkCalls(*w), 0u);
    }

    void slowBootNeverWithPendingApplication() {
        SimSettings s = StandIn();
        s.identity.appVersion = {1, 255}; // "Pending": no release matches, yet no re-read
        MainWindow* w = Start({s});
        QVERIFY(w);
        QCOMPARE(UnknownUi(*w).mUpdateCurrVersionLineEdit->text(), QString("Unknown"));
        QVERIFY(!w->Connection().SlowBootTimer()->isActive());
        QCOMPARE(w->Connection().SlowBootRetries(), 0);
    }

    // Versions that no re-read can bring to match the catalogue: nothing is re-read. The
    // release's build names no FPGA version (as the shipped catalogue names none), or the
    // module's control application is not the build's, which a re-read leaves as it is.
    void slowBootNeverWithoutAVersionToMatch_data() {
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<bool>("foreignApp");
        QTest::newRow("no versions named") << QByteArray() << false;
        QTest::newRow("another control application")
            << QByteArray(R"(<ZevaZada version="1.0" filename="zz.bin"/>
   <CNCApp version="1.0" filename="app.bin"/>
   <FPGA id="0" version="3.4" filename="f0.bit">
    <LookupTable id="0" version="5.6" filename="l0.bin"/>
    <LookupTable id="1" version="7.8" filename="l1.bin"/></FPGA>)")
            << true;
    }
    void slowBootNeverWithoutAVersionToMatch() {
        QFETCH(QByteArray, build);
        QFETCH(bool, foreignApp);
        CatalogueDir catalogue;
        QVERIFY(catalogue.isValid());
        QVERIFY(catalogue.write(
            "types/didariva/assembly.xml",
            AssemblyFileXml("DIDARIVA",
                            AssemblyXml(1, "1.0", "types/didariva/didariva.xml", build))));
        QVERIFY(catalogue.write("types/didariva/didariva.xml",
                                ModuleTypeFileXml("DIDARIVA", MainFpgaXml())));
        qputenv("DALVOR_RESOURCES", catalogue.root().toUtf8());
        SimSettings s = StandIn();
        if (foreignApp) {
            s.identity.appVersion = {1, 1};
        }
        MainWindow* w = Start({s});
        QVERIFY(w);
        QCOMPARE(UnknownUi(*w).mUpdateCurrVersionLineEdit->text(), QString("Unknown"));
        for (int refresh = 0; refresh < 3; ++refresh) {
            Refresh(*w);
            QVERIFY(!w->Connection().SlowBootTimer()->isActive());
            QCOMPARE(w->Connection().SlowBootRetries(), 0);
        }
    }

    void manufacturingInfoSteps() {
        MainWindow* w = Start({StandIn()}, 2);
        QVERIFY(w);
        const Ui_UnknownUi& ui = UnknownUi(*w);
        SimConverter& sim = *mSims.front();

        ui.mInfoNameLineEdit->setText("Studio 4");
        ui.mInfoSetNamePushButton->click();
        ::Settle(w);
        QCOMPARE(Text(sim.identity().name), QByteArray("Studio 4"));
        QCOMPARE(Selector()->itemText(0), QString("Port:%1 (Studio 4)").arg(PortOf(0)));
        QCOMPARE(w->Info().RecallText(InfoField::kName), QString("Studio 4"));

        ui.mInfoAssemblyLineEdit->setText("104562-R2");
        ui.mInfoSetAssemblyPushButton->click();
        ::Settle(w);
        QCOMPARE(Text(sim.identity().boardAssembly), QByteArray("104562-R2"));
        QCOMPARE(ui.mInfoAssemblyLineEdit->text(), QString("104562-R2"));

        ui.mInfoSnLineEdit->setText("B20002");
        ui.mInfoSetSnPushButton->click();
        ::Settle(w);
        QCOMPARE(Text(sim.identity().serial), QByteArray("B20002"));
        QCOMPARE(w->Info().RecallText(InfoField::kSerial), QString("B20002"));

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
        QCOMPARE(sim.identity().moduleType, quint8(27));
        for (const QByteArray& request : sim.requests()) {
            QVERIFY(quint8(request.at(0)) != 0x9F);
        }

        // A name typed in any case is written, with the chosen release, and rediscovered.
        ui.mInfoTypeLineEdit->setText("didariva");
        ui.mInfoSetTypePushButton->click();
        ::Settle(w);
        Settle();
        QCOMPARE(sim.identity().moduleType, quint8(27));
        QCOMPARE(sim.identity().release, (SimVersion{1, 1}));
        QCOMPARE(Status(), ConnectedTo("Studio 4", "B20002"));
        QCOMPARE(w->Info().RecallText(InfoField::kType), QString("didariva"));

        // Set is refused while a firmware update runs, and while a chain still owns the link
        // (queued, or its clean-up step still running after the update's flags were cleared).
        QThread idle;
        for (int phase = 0; phase < 2; ++phase) {
            if (phase == 0) {
                w->Firmware().MarkUpdateInProgress(true);
            } else {
                w->Firmware().HoldChain({&idle});
            }
            w->PostAppStatusMessage(QString());
            ui.mInfoSnLineEdit->setText("C30003");
            ui.mInfoSetSnPushButton->click();
            QCOMPARE(Status(), QString("Changing Module data disabled during firmware update."));
            ::Settle(w);
            QCOMPARE(Text(sim.identity().serial), QByteArray("B20002"));
            w->Firmware().MarkUpdateInProgress(false);
            w->Firmware().HoldChain({});
        }
    }

    void manufacturingMessages() {
        MainWindow* w = Start({StandIn("SN000001", QByteArray(1, '\xFF') + "abc")}, 2);
        QVERIFY(w);
        const Ui_UnknownUi& ui = UnknownUi(*w);
        QCOMPARE(ui.mUpdateProgressMessageLabel->text(), QString("Manufacturing - Set Info"));
        QCOMPARE(w->Firmware().ManufacturingStep(), 2);
        // Once named, the next step is the FPGA update.
        ui.mInfoNameLineEdit->setText("Named");
        ui.mInfoSetNamePushButton->click();
        ::Settle(w);
        QCOMPARE(ui.mUpdateProgressMessageLabel->text(), QString("Manufacturing - FPGA Update"));
    }

    // A device the search may not open is named with its cause and remedy in the status line
    // and on standard error, once while the cause stays; the converter behind another device
    // is still found. When nothing is found, the status line says why.
    void unopenedDeviceNamed_data() {
        QTest::addColumn<int>("error");
        QTest::newRow("outside the device's group") << EACCES;
        QTest::newRow("held by another program") << EBUSY;
    }
    void unopenedDeviceNamed() {
        QFETCH(int, error);
        Pty pty;
        QVERIFY(pty.isOpen());
        if (!pty.inDialout()) {
            QSKIP("the pseudo-terminal cannot be given the group dialout here");
        }
        const QString text = error == EACCES ? AccessText(pty.path()) : BusyText(pty.path());
        sRefusedPath = pty.path().toLocal8Bit();
        MacSerialIF::SetOpenFunction(RefusingOpen);
        MainWindow* w = Start({StandIn()}, 0, {pty.path()});
        QVERIFY(w);
        sPreviousHandler = qInstallMessageHandler(CollectWarning);
        QSignalSpy messages(&w->Connection().Discovery(), &DiscoverThread::PostAppStatusMessage);

        sRefusal = error;
        w->Refresh();
        Settle();
        QCOMPARE(Texts(messages),
                 QStringList({"Looking for devices", text, "Found 1 QYR converter devices"}));
        QCOMPARE(SerialWarnings(), QStringList{text});
        QCOMPARE(Selector()->count(), 1);
        QCOMPARE(Selector()->itemData(0).toInt(), PortOf(0));
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));

        // The next search says it no more.
        messages.clear();
        w->Refresh();
        Settle();
        QCOMPARE(Texts(messages),
                 QStringList({"Looking for devices", "Found 1 QYR converter devices"}));
        QCOMPARE(SerialWarnings(), QStringList{text});

        // With the converter gone, the search's outcome is the device it could not open.
        mSims.front()->stop();
        qputenv("DALVOR_EXTRA_PORTS", pty.path().toLocal8Bit());
        messages.clear();
        w->Refresh();
        Settle();
        QCOMPARE(Texts(messages), QStringList({"Looking for devices", text}));
        QCOMPARE(Status(), text);
        // The remedy is longer than the line: whole in its tooltip.
        QCOMPARE(mWindow->MainUi().mGlobalStatusLabel->toolTip(),
                 error == EACCES ? text : QString());
        QCOMPARE(Selector()->count(), 0);
        QCOMPARE(SerialWarnings(), QStringList{text});
    }

    // A converter whose port another program has open (under any user: the terminal's
    // exclusive lock lets root through) is not connected a second time beside it: the search
    // names the device as one another program has open and sends it nothing, and connects it
    // once that program has let it go.
    void portInUseTold() {
        mSims.push_back(std::make_unique<SimConverter>(StandIn()));
        SimConverter& sim = *mSims.front();
        QVERIFY(StartSimulator(sim));
        MacSerialIF other; // the other program, here in this one: the lock is per open
        QVERIFY(OpenSimulatorPort(other, sim));
        mWindow = OpenWindow(0);
        QCOMPARE(Status(), BusyText(sim.slavePath()));
        QVERIFY(!mWindow->Link()->IsConnected());
        QCOMPARE(Selector()->count(), 0);
        QCOMPARE(sim.requests().size(), 0);

        other.CloseSerialPort();
        mWindow->Refresh();
        Settle();
        ::Settle(mWindow.get());
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
    }

    // A device is named again when its cause changes, and when it fails again after it opened;
    // the lost module's quiet searches name it as well, and say nothing else.
    void unopenedDeviceNamedAgain() {
        Pty pty;
        QVERIFY(pty.isOpen());
        if (!pty.inDialout()) {
            QSKIP("the pseudo-terminal cannot be given the group dialout here");
        }
        sRefusedPath = pty.path().toLocal8Bit();
        sRefusal = EACCES;
        MacSerialIF::SetOpenFunction(RefusingOpen);
        sPreviousHandler = qInstallMessageHandler(CollectWarning);
        MainWindow* w = Start({StandIn()}, 0, {pty.path()});
        QVERIFY(w);
        QCOMPARE(SerialWarnings(), QStringList{AccessText(pty.path())});
        QSignalSpy messages(&w->Connection().Discovery(), &DiscoverThread::PostAppStatusMessage);

        sRefusal = EBUSY;
        w->Connection().SetQuietSearch(true);
        w->Refresh();
        Settle();
        QCOMPARE(Texts(messages), QStringList{BusyText(pty.path())});
        w->Connection().SetQuietSearch(true);
        w->Refresh();
        Settle();
        QCOMPARE(Texts(messages), QStringList{BusyText(pty.path())});

        sRefusal = 0; // it opens (and does not answer)
        w->Refresh();
        Settle();
        sRefusal = EBUSY;
        messages.clear();
        w->Refresh();
        Settle();
        QCOMPARE(Texts(messages), QStringList({"Looking for devices", BusyText(pty.path()),
                                               "Found 1 QYR converter devices"}));
        QCOMPARE(SerialWarnings(),
                 QStringList({AccessText(pty.path()), BusyText(pty.path()), BusyText(pty.path())}));
    }

    // The remedy for a device the program may not open is told whole in a box, once for each
    // device: not again at the searches that follow, quiet or not, nor when the cause changes
    // and comes back; again after the device opened. A device another program holds gets none.
    void accessRemedyBoxedOnce() {
        Pty pty;
        QVERIFY(pty.isOpen());
        if (!pty.inDialout()) {
            QSKIP("the pseudo-terminal cannot be given the group dialout here");
        }
        sRefusedPath = pty.path().toLocal8Bit();
        sRefusal = EACCES;
        MacSerialIF::SetOpenFunction(RefusingOpen);
        MainWindow* w = Start({StandIn()}, 0, {pty.path()});
        QVERIFY(w);
        const auto boxes = [w] { return DialogsOf(*w).Of(DialogRequest::kWarning); };
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes()[0].text, AccessText(pty.path()));

        w->Refresh();
        Settle();
        for (const int refusal : {EACCES, EBUSY, EACCES}) {
            sRefusal = refusal;
            w->Connection().SetQuietSearch(true);
            w->Refresh();
            Settle();
        }
        QCOMPARE(boxes().size(), 1);

        sRefusal = 0; // it opens (and does not answer)
        w->Refresh();
        Settle();
        sRefusal = EACCES;
        w->Refresh();
        Settle();
        QCOMPARE(boxes().size(), 2);
        QCOMPARE(boxes()[1].text, AccessText(pty.path()));
        QCOMPARE(DialogsOf(*w).requests.size(), 2);
    }

    // Once its box is closed, the remedy stays whole in the status line's tooltip, and the
    // window is active again, so that the tooltip shows (the box took the activation while it
    // was open).
    void accessRemedyInTooltipAfterTheBox() {
        Pty pty;
        QVERIFY(pty.isOpen());
        if (!pty.inDialout()) {
            QSKIP("the pseudo-terminal cannot be given the group dialout here");
        }
        sRefusedPath = pty.path().toLocal8Bit();
        sRefusal = 0;
        MacSerialIF::SetOpenFunction(RefusingOpen);
        MainWindow* w = Start({}, 0, {pty.path()});
        QVERIFY(w);
        w->show();
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);

        // A box takes the activation while it is open; closed, it leaves no window active, as
        // on a desktop without a window manager.
        QWidget box;
        bool boxActive = false;
        DialogsOf(*w).whileMessageOpen = [&box, &boxActive] {
            box.show();
            box.activateWindow();
            boxActive = QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; });
            box.hide();
        };
        sRefusal = EACCES;
        w->Refresh();
        Settle();
        QCOMPARE(DialogsOf(*w).Of(DialogRequest::kWarning).size(), 1);
        QVERIFY(boxActive);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(Status(), AccessText(pty.path()));
        QCOMPARE(w->MainUi().mGlobalStatusLabel->toolTip(), AccessText(pty.path()));
    }

    // The program started from a terminal writes nothing to standard output while it finds and
    // connects a converter beside a serial device that does not answer, and no debug line to
    // standard error (nor the silent device's probe); QT_LOGGING_RULES turns the debug lines on.
    void quietTerminal_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("unexpected");
        const QString handshake = "dalvor.serial: Error getting handshake lines %1 - "
                                  "Inappropriate ioctl for device(25).";
        QTest::newRow("default") << QString() << QStringList()
                                 << QStringList({"dalvor.", "Disconnecting", "handshake"});
        QTest::newRow("debug on") << "dalvor.*.debug=true"
                                  << QStringList(
                                         {"dalvor.window: Disconnecting from module", handshake})
                                  << QStringList();
    }
    void quietTerminal() {
        QFETCH(QString, rules);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, unexpected);
        mSims.push_back(std::make_unique<SimConverter>(StandIn()));
        SimConverter& sim = *mSims.back();
        QVERIFY(StartSimulator(sim));
        Pty terminal;
        QVERIFY(terminal.isOpen());
        Pty silent;
        QVERIFY(silent.isOpen());

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DALVOR_EXTRA_PORTS",
                           silent.path() + ':' + environment.value("DALVOR_EXTRA_PORTS"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.remove("QT_LOGGING_RULES");
        if (!rules.isEmpty()) {
            environment.insert("QT_LOGGING_RULES", rules);
        }
        program.setProcessEnvironment(environment);
        // Standard output is a terminal, as a user's is: each line is written as it is ended.
        program.setStandardOutputFile(terminal.path());
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(BuildPath("app/dalvor"), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        // Connected once the status poll asks the module whether it answers: a version request
        // after the search's and the connection's.
        QTRY_VERIFY_WITH_TIMEOUT(RequestCount(sim, 0x80) >= 3, 60000);
        QVERIFY(silent.written().startsWith(QByteArray("\x80\x00\x03", 3)));
        program.terminate();
        QVERIFY(program.waitForFinished(30000));

        QCOMPARE(terminal.written(), QByteArray());
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        for (const QString& line : expected) {
            QVERIFY2(errors.contains(QString(line).replace("%1", sim.slavePath())),
                     qPrintable(errors));
        }
        for (const QString& part : unexpected) {
            QVERIFY2(!errors.contains(part), qPrintable(errors));
        }
    }

    // A converter still booting answers its module information "not done yet" for longer than
    // the identification waits: the failure is said and stays said while the window asks again
    // quietly, and the converter is connected once it answers, with no search asked for. (It
    // boots until the test lets it answer, and the identification's wait is counted on the busy
    // clock: a slow machine neither ends the boot before the wait is over nor the other way
    // round.)
    void failedIdentificationTriedAgain() {
        SimSettings s = StandIn();
        s.faults.push_back(StillBooting());
        MainWindow* w = Start({s}, 0, {}, true);
        QVERIFY(w);
        SimConverter& sim = *mSims.front();
        const QString failure = "Connection to module failed: (No module information)";
        QCOMPARE(Status(), failure);
        QVERIFY(!w->Link()->IsConnected());
        QVERIFY(w->Connection().IdentificationFailed());
        QCOMPARE(RequestCount(sim, 0x81), 1);
        sim.clearRecord();

        // Each status text shown from here on, in order.
        QStringList shown{Status()};
        const auto keep = [&] {
            if (shown.last() != Status()) {
                shown << Status();
            }
        };
        constexpr int kWhileBooting = 2;
        for (int search = 0; search < kWhileBooting; ++search) {
            NextQuietSearch();
            keep();
            QVERIFY(!w->Link()->IsConnected());
        }
        // It has booted: it answers its module information, then each probe's request, which
        // waited behind it.
        sim.openGate();
        QVERIFY(sim.waitForRequests(1 + kWhileBooting, 10000));
        QCOMPARE(RequestCodes(sim), QVector<int>(kWhileBooting, 0x80).toList());
        QVERIFY(w->Connection().LostSearchTimer()->isActive());
        NextQuietSearch();
        keep();
        // Nothing but the failure until the module is connected, then the module named.
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(shown, QStringList({failure, ConnectedTo("Vog", "SN000001")}));
        QVERIFY(!w->Connection().IdentificationFailed());
        QCOMPARE(w->CurrentDeviceUi(), 27);
        // The module information was asked again, once.
        QCOMPARE(RequestCount(sim, 0x81), 1);
    }

    // Nothing answers the first two searches, as a converter whose USB serial bridge is there
    // before its firmware answers: while none is connected the window looks again every 3 s,
    // saying nothing new, connects the converter once it answers, and then stops looking.
    void searchGoesOnUntilConnected() {
        SimSettings s = StandIn();
        s.faults.push_back(Fault(SimFaultKind::Silence, 0x80, 0, 2));
        MainWindow* w = Start({s});
        QVERIFY(w);
        const QString nothing = "No QYR Converter Devices found";
        QCOMPARE(Status(), nothing);
        QVERIFY(!w->Link()->IsConnected());
        QTimer* timer = w->Connection().LostSearchTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        QSignalSpy said(&w->Connection().Discovery(), &DiscoverThread::PostAppStatusMessage);
        QSignalSpy searches(&w->Connection().Discovery(), &DiscoverThread::finished);

        QStringList shown;
        QVERIFY2(StatusesUntilConnected(shown), qPrintable(shown.join(" | ")));
        QCOMPARE(shown, QStringList({nothing, ConnectedTo("Vog", "SN000001")}));
        QCOMPARE(searches.count(), 2); // one more unanswered, then the one that connected
        QCOMPARE(Texts(said), QStringList());
        QCOMPARE(RequestCount(*mSims.front(), 0x80) >= 3, true);
        QVERIFY(!timer->isActive());
    }

    // A search asked for while a quiet one runs follows it, and says what it finds.
    void searchAskedDuringAQuietOne() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        UseQuietClock();
        // Its USB serial bridge is there, its firmware does not answer yet.
        mSims.front()->addFault(Fault(SimFaultKind::Silence, 0x80));
        w->Refresh();
        Settle();
        QCOMPARE(Status(), QString("No QYR Converter Devices found"));
        QVERIFY(w->Connection().LostSearchTimer()->isActive());
        w->Connection().LostSearchTimer()->stop(); // the quiet search below is started by hand
        mSims.front()->clearRecord();
        QSignalSpy said(&w->Connection().Discovery(), &DiscoverThread::PostAppStatusMessage);
        HeldSearch held(*w, *mSims.front());
        mNow += 3000;
        w->Connection().SearchLostModule();
        QVERIFY(w->Connection().IsDiscovering());
        w->Refresh();
        QVERIFY(w->Connection().IsDiscovering());
        held.Release();
        Settle();
        QCOMPARE(Texts(said),
                 QStringList({"Looking for devices", "Found 1 QYR converter devices"}));
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        // Only the search that followed connected: one identification (its information read).
        QCOMPARE(RequestCount(*mSims.front(), 0x81), 1);
    }

    // A serial device nothing answers on, while no converter is connected: after a search that
    // found nothing it is asked quietly every 3 s for 30 s, then once a minute up to 10 minutes
    // after that search, and then not again until the user chooses Refresh, which asks it at
    // once and starts the same course again. No probe prints anything, and the status line
    // keeps saying that nothing was found.
    void quietProbesBounded() {
        Pty silent;
        QVERIFY(silent.isOpen());
        MainWindow* w = Start({}, 0, {silent.path()});
        QVERIFY(w);
        UseQuietClock();
        sPreviousHandler = qInstallMessageHandler(CollectWarning);
        const auto probes = [&silent] {
            return silent.written().count(QByteArray("\x80\x00\x03", 3));
        };
        QTimer* timer = w->Connection().LostSearchTimer();
        const QString nothing = "No QYR Converter Devices found";

        probes();
        w->Refresh();
        Settle();
        QCOMPARE(probes(), 1);
        QCOMPARE(Status(), nothing);
        // The seconds after that search at which the device was asked.
        const qint64 found = mNow;
        QList<qint64> asked;
        for (int search = 0; search < 40 && timer->isActive(); ++search) {
            NextQuietSearch();
            const int count = probes();
            QVERIFY(count <= 1);
            if (count == 1) {
                asked << (mNow - found) / 1000;
            }
        }
        QCOMPARE(asked, QList<qint64>({3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 90, 150, 210, 270, 330,
                                       390, 450, 510, 570}));
        QVERIFY(!timer->isActive());
        // Its slot, called later all the same, asks nothing.
        mNow += 3600 * 1000;
        w->Connection().SearchLostModule();
        Settle();
        QCOMPARE(probes(), 0);
        QVERIFY(!timer->isActive());
        QCOMPARE(Status(), nothing);

        w->Refresh();
        Settle();
        QCOMPARE(probes(), 1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        NextQuietSearch();
        QCOMPARE(probes(), 1);
        QCOMPARE(Warnings(), QStringList());
    }

    // The converter in use stops answering, beside a serial device nothing answers on: both
    // devices are asked quietly, every 3 s at first, and the converter is connected again at
    // the first quiet search after it answers, which ends them.
    void lostConverterAskedAgain() {
        Pty silent;
        QVERIFY(silent.isOpen());
        MainWindow* w = Start({StandIn()}, 0, {silent.path()});
        QVERIFY(w);
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        SimConverter& sim = *mSims.front();
        UseQuietClock();
        // The loss is told here, not by the status poll.
        w->StopStatusTimer();
        ::Settle(w);
        sim.addFault(Fault(SimFaultKind::Silence, -1, 0, -1));
        silent.written();
        w->Connection().ConnectionLost();
        QTimer* timer = w->Connection().LostSearchTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);
        for (int search = 0; search < 2; ++search) {
            sim.clearRecord();
            NextQuietSearch();
            QCOMPARE(RequestCodes(sim), QList<int>{0x80});
            QCOMPARE(silent.written(), QByteArray("\x80\x00\x03", 3));
            QVERIFY(!w->Link()->IsConnected());
            QCOMPARE(Status(), QString("Connection to the converter lost"));
        }
        sim.clearFaults();
        NextQuietSearch();
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        QVERIFY(!timer->isActive());
    }

    // A converter whose answers to the quiet probes are frames of the protocol, but not the
    // answer to the probe, is busy, not a device of another kind: one still booting, which
    // answers its module information "not done yet" for longer than the identification waits,
    // and one that stops answering for a while and then answers its backlog. The quiet
    // searches go on asking it, each discarding what waits in the input before it asks, and it
    // is connected once it answers, with nothing but the failure or the loss said meanwhile.
    void busyConverterAskedAgain_data() {
        QTest::addColumn<bool>("booting");
        QTest::newRow("still booting: its information not done yet") << true;
        QTest::newRow("lost, then answering its backlog") << false;
    }
    void busyConverterAskedAgain() {
        QFETCH(bool, booting);
        SimSettings s = StandIn();
        if (booting) {
            // Until the test lets it answer, past the identification's wait on the busy clock.
            s.faults.push_back(StillBooting());
        }
        MainWindow* w = Start({s}, 0, {}, booting);
        QVERIFY(w);
        SimConverter& sim = *mSims.front();
        UseQuietClock();
        QString said = "Connection to module failed: (No module information)";
        if (!booting) {
            QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
            w->StopStatusTimer();
            ::Settle(w);
            // It stops answering: its replies are held back. The page's refresh (the name) and
            // the status reads after it go unanswered, until the loss is told.
            sim.addFault(Fault(SimFaultKind::Held, -1, 0, -1));
            ::Refresh(*w);
            for (int read = 0; read < 5 && w->Link()->IsConnected(); ++read) {
                ShowStatus(*w);
            }
            said = "Connection to the converter lost";
            QCOMPARE(Status(), said);
            NextQuietSearch();
            QVERIFY(!w->Link()->IsConnected());
            // It answers again: the refresh's replies first, then the probes'.
            sim.clearFaults();
        }
        QCOMPARE(Status(), said);
        sim.clearRecord();
        // This probe reads the not-done-yet replies, or the backlog, but not its answer.
        NextQuietSearch();
        QCOMPARE(Status(), said);
        QVERIFY(!w->Link()->IsConnected());
        if (booting) {
            // It has booted: its module information is answered, then the probe's request,
            // which waited behind it.
            sim.openGate();
            QVERIFY(sim.waitForRequests(2, 10000));
            QCOMPARE(RequestCodes(sim), QList<int>{0x80});
        }
        QVERIFY(w->Connection().LostSearchTimer()->isActive());

        NextQuietSearch();
        QVERIFY(w->Link()->IsConnected());
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        QVERIFY(!w->Connection().LostSearchTimer()->isActive());
    }

    // A device that answers the probe as something other than a converter (text, no frame of
    // the protocol) is not asked by the quiet searches, while a silent device beside it is;
    // Refresh asks it again, and so does the first quiet search after it reappeared, once each.
    void foreignDeviceLeftAlone() {
        Pty silent;
        QVERIFY(silent.isOpen());
        SimSettings s = StandIn();
        SimFault text = Fault(SimFaultKind::RawReply, 0x80, 0, -1);
        text.payload = "\r\nERROR\r\n";
        s.faults.push_back(text);
        MainWindow* w = Start({s}, 0, {silent.path()});
        QVERIFY(w);
        SimConverter& foreign = *mSims.front();
        UseQuietClock();
        const auto probes = [&silent] {
            return silent.written().count(QByteArray("\x80\x00\x03", 3));
        };
        const auto asked = [&foreign] { return RequestCount(foreign, 0x80); };
        probes();
        foreign.clearRecord();
        w->Refresh();
        Settle();
        QCOMPARE(Status(), QString("No QYR Converter Devices found"));
        QCOMPARE(probes(), 1);
        QCOMPARE(asked(), 1);
        for (int search = 0; search < 3; ++search) {
            NextQuietSearch();
        }
        QCOMPARE(probes(), 3);
        QCOMPARE(asked(), 1);

        w->Refresh();
        Settle();
        QCOMPARE(probes(), 1);
        QCOMPARE(asked(), 2);
        NextQuietSearch();
        QCOMPARE(probes(), 1);
        QCOMPARE(asked(), 2);

        // It goes from the system's list while a quiet search looks, and comes back.
        const QByteArray ports = qgetenv("DALVOR_EXTRA_PORTS");
        qputenv("DALVOR_EXTRA_PORTS", silent.path().toLocal8Bit());
        NextQuietSearch();
        qputenv("DALVOR_EXTRA_PORTS", ports);
        for (int search = 0; search < 2; ++search) {
            NextQuietSearch();
        }
        QCOMPARE(probes(), 3);
        QCOMPARE(asked(), 3);
    }

    // A converter that takes 350 ms to answer the protocol version query is found and
    // connected, search after search; a search the user asks for names it too. The 350 ms are
    // counted on a clock the test moves, which the engine and the search's probes read their
    // window by: the converter moves it on as it takes the query, and answers once a read has
    // looked at it since. (The converter's delay in real time made an answer meant for inside
    // the window come after it on a loaded machine.)
    void slowFirstAnswerFound() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        // Shared with the engine and the converter, which may read it after the test.
        struct Clock {
            std::atomic<long long> now{0};
            std::atomic<bool> moved{false};
            QSemaphore looked;
        };
        const auto clock = std::make_shared<Clock>();
        CCmdEngine& engine = EngineOf(*w);
        LinkOf(*w).Post([&engine, clock] {
            engine.UseWindowClock([clock] {
                const long long time = clock->now.load();
                if (clock->moved.exchange(false))
                    clock->looked.release();
                return time;
            });
        });
        mSims.front()->setHandler(
            0x80,
            [clock](const QByteArray&, SimContext&) {
                clock->now += 350;
                clock->moved = true;
                clock->looked.tryAcquire(1, 30000);
                SimReply reply;
                reply.payload = QByteArray(1, '\x01');
                return reply;
            },
            3);
        // Whatever fails below, a converter still waiting answers at once.
        const auto over = qScopeGuard([clock] { clock->looked.release(1000); });
        for (int search = 0; search < 4; ++search) {
            w->Refresh();
            Settle();
            QCOMPARE(Selector()->count(), 1);
            QVERIFY(w->Link()->IsConnected());
            QCOMPARE(Status(), ConnectedTo("Vog", "SN000001"));
        }
        // Each search's probe and its connection waited for the answer.
        QVERIFY(clock->now >= 8 * 350);
    }

    // Two converters; the one in use goes away: the window connects the other by itself and
    // says which one it is.
    void otherConverterNamed() {
        MainWindow* w = Start({StandIn("SN000001", "One"), StandIn("SN000002", "Two")});
        QVERIFY(w);
        QCOMPARE(Status(), ConnectedTo("One", "SN000001"));
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000001"));
        UnplugSimulator(*mSims.front());
        const bool other = QTest::qWaitFor(
            [w] {
                return w->Link()->IsConnected() && !w->Connection().IsDiscovering() &&
                       w->Connection().LastConnectedSerialNumber() == "SN000002";
            },
            30000);
        QVERIFY2(other, qPrintable(Status()));
        QCoreApplication::processEvents();
        QCOMPARE(Status(), ConnectedTo("Two", "SN000002"));
        QCOMPARE(UnknownUi(*w).mInfoNameLineEdit->text(), QString("Two"));
    }

    void closingWaitsForTheSearch() {
        MainWindow* w = Start({StandIn()});
        QVERIFY(w);
        HeldSearch held(*w, *mSims.front());
        w->Refresh();
        QVERIFY(w->Connection().IsDiscovering());
        w->close();
        QVERIFY(!w->Connection().IsDiscovering());
        mWindow.reset();
    }
};

QTEST_MAIN(TestConnection)

#include "test_connection.moc"
