// The firmware update against the simulated converter: the whole chain, its messages and
// progress, each failure, the checks of the images before the first write, the configuration
// header and its retries, the engine kept from other users, the manufacturing steps.
#include "app_if.h"
#include "assembly.h"
#include "audio_offset_pair.h"
#include "cmd_engine.h"
#include "comm_protocol.h"
#include "config_block_if.h"
#include "event_counter.h"
#include "file_faults.h"
#include "firmware_update.h"
#include "held_clock.h"
#include "kavelo.h"
#include "kavelo_flash_sim.h"
#include "kavelo_panel.h"
#include "lut_slot_transfers.h"
#include "lut_slots.h"
#include "mainwindow.h"
#include "module_connection.h"
#include "panel.h"
#include "protocol_codes.h"
#include "run_mode.h"
#include "serial_if.h"
#include "session_state.h"
#include "system_sleep_notifier.h"
#include "ui_KaveloUi.h"
#include "update_fixture.h"
#include "update_threads.h"
#include "vog.h"
#include "vog4k_plus.h"
#include "vog4k_plus_panel.h"
#include "window_rig.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <unistd.h>

using namespace update_fixture;

namespace {

// Run modes of the command line.
constexpr int kRunEndUser = 0;
constexpr int kRunManufacturing = 2;
constexpr int kRunDeveloper = 3;

// Request codes that change something in the module.
bool IsWrite(quint8 code) {
    switch (code) {
    case 0x82: // configuration header
    case 0x85: // boot-loader image
    case 0x86: // control-application image
    case 0x87: // FPGA image
    case 0x88: // image data
    case 0x8B: // configuration block
    case 0x8D: // configuration parameter
    case 0x96: // release version
    case 0x9C: // serial number
    case 0x9D: // register
    case 0x9F: // module type
    case 0xA1: // lookup-table image
        return true;
    default:
        return false;
    }
}

// The commands of the images the module received, in order.
QList<quint8> ImageCommands(const QVector<SimImage>& images) {
    QList<quint8> codes;
    for (const SimImage& image : images) {
        codes << image.command;
    }
    return codes;
}

// The catalogue's release of a type the program has a model for: its name, folder and block.
CatalogueType ModelType(const QByteArray& name, const QString& folder, int blockLength,
                        const QByteArray& release = "1.0") {
    CatalogueType type;
    type.name = name;
    type.folder = folder;
    type.blockLength = blockLength;
    type.release = release;
    return type;
}

// The catalogue's release for a KAVELO, whose panel reads its LUT slots, at the given release.
CatalogueType KaveloType(const QByteArray& release) {
    return ModelType("KAVELO", "kavelo", CKavelo::kBlockLength, release);
}

// The catalogue's release 1.0 for a VOG-3G, whose model reads its configuration block.
CatalogueType Vog3gType() {
    return ModelType("VOG-3G", "vog3g", CVog::kBlockLength);
}

// A model that reads its block from the module (so a failing read makes the header invalid)
// and notes whether the configuration-header step still ran when it was deleted. The copies
// shown to the panels come and go with every job's end: theirs note nothing.
class ReadingModel : public CConfigBlockIF {
public:
    ReadingModel(CCmdEngine& engine, QThread* headerStep, bool* deletedDuringStep)
        : CConfigBlockIF(engine, 0, 0)
        , mHeaderStep(headerStep)
        , mDeletedDuringStep(deletedDuringStep) {}
    ReadingModel(const ReadingModel& model)
        : CConfigBlockIF(model)
        , mHeaderStep(model.mHeaderStep) {}
    ReadingModel& operator=(const ReadingModel&) = delete;
    ~ReadingModel() override {
        if (mDeletedDuringStep != nullptr && mHeaderStep->isRunning()) {
            *mDeletedDuringStep = true;
        }
    }
    void ClearToFactoryDefaults() override {}
    void Save(QSettings&) const override {}
    void Load(QSettings&) override {}
    unsigned int StreamIn(CCommProtocol& protocol) override {
        unsigned char block[16] = {};
        return protocol.ReadConfigData(0, 0, block, sizeof block) == kOK ? 16 : 0;
    }
    int StreamOut(CCommProtocol&) const override { return 0; }
    unsigned short GetBlockLength() const override { return 0; }

private:
    QThread* mHeaderStep;
    bool* mDeletedDuringStep = nullptr;
};

} // namespace

// The part of the login manager the sleep service uses: Inhibit hands out one end of a pipe
// and keeps the other, which reports end of file once the lock is let go.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogind() override {
        for (const auto& call : calls) {
            close(call.second);
        }
    }
    // Index of the last lock of that mode, -1 for none.
    int LastCall(const QString& mode) const {
        for (int i = calls.size() - 1; i >= 0; --i) {
            if (calls[i].first == mode) {
                return i;
            }
        }
        return -1;
    }
    bool Held(int call) const {
        pollfd p{calls.at(call).second, POLLIN, 0};
        return poll(&p, 1, 0) == 0;
    }
    QList<QPair<QString, int>> calls; // mode, kept end

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString&, const QString&, const QString&,
                                    const QString& mode) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return QDBusUnixFileDescriptor();
        }
        calls.append({mode, ends[0]});
        const QDBusUnixFileDescriptor lock(ends[1]);
        close(ends[1]);
        return lock;
    }
};

class TestUpdate : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    QTemporaryDir mHome;
    std::unique_ptr<QTemporaryDir> mResources;
    std::unique_ptr<SimConverter> mSim;
    // A second converter, which a test plugs in while the window runs.
    std::unique_ptr<SimConverter> mSecondSim;
    std::unique_ptr<MainWindow> mWindow;
    // Every update message and status text the update threads emitted, in order.
    QStringList mMessages;
    QStringList mStatusTexts;
    MainWindow* Start(const SimSettings& settings, int runMode, bool shortWaits = true) {
        mSim = std::make_unique<SimConverter>(settings);
        if (!StartSimulator(*mSim)) {
            return nullptr;
        }
        mWindow = NewWindow(runMode);
        MainWindow* w = mWindow.get();
        if (shortWaits) {
            // Rounds of 2 s instead of 15 s: the module connects well within one, also on a
            // loaded machine.
            w->Firmware().UpdateSteps().reconnect.SetWait(100, 20);
        }
        UpdateStepThread* steps[] = {
            &w->Firmware().UpdateSteps().cncApp, &w->Firmware().UpdateSteps().reconnect,
            &w->Firmware().UpdateSteps().configHeader, &w->Firmware().UpdateSteps().fpga,
            &w->Firmware().UpdateSteps().cleanup};
        for (UpdateStepThread* step : steps) {
            connect(step, &UpdateStepThread::PostUpdateProgressMessage, this,
                    [this](const QString& text) { mMessages << text; });
            connect(step, &UpdateStepThread::PostAppStatusMessage, this,
                    [this](const QString& text) { mStatusTexts << text; });
        }
        Settle();
        ::Settle(w); // the connection's refresh
        return w;
    }
    void Settle() { QVERIFY(WaitForSearch(*mWindow)); }
    bool ChainOver() const { return mWindow->State().ChainState() == SessionState::Chain::kNone; }
    // Waits for the end of the chain and the search after it.
    void Finish(int timeoutMs = 60000) {
        QVERIFY(QTest::qWaitFor([this] { return ChainOver(); }, timeoutMs));
        Settle();
    }
    QString Status() const { return mWindow->MainUi().mGlobalStatusLabel->text(); }
    QString UpdateMessage() const {
        return UnknownUi(*mWindow).mUpdateProgressMessageLabel->text();
    }
    void ClickUpdate() { UnknownUi(*mWindow).mUpdatePushButton->click(); }
    // The window's next question is answered so (after meanwhile has run while it was open).
    void AnswerQuestion(bool accept, std::function<void()> meanwhile = nullptr) {
        DialogsOf(*mWindow).AnswerQuestion(accept, std::move(meanwhile));
    }
    // The questions the window asked.
    QList<DialogRequest> Questions() const {
        return DialogsOf(*mWindow).Of(DialogRequest::kQuestion);
    }
    QList<quint8> WritesSince(int requestIndex) const {
        QList<quint8> writes;
        const QList<int> codes = RequestCodes(*mSim);
        for (int i = requestIndex; i < codes.size(); ++i) {
            if (IsWrite(codes[i])) {
                writes << quint8(codes[i]);
            }
        }
        return writes;
    }

private slots:
    void initTestCase() {
        QVERIFY(mConfig.isValid());
        QVERIFY(mHome.isValid());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("HOME", mHome.path().toUtf8());
        QDir(mHome.path()).mkpath("QYR Dalvor");
    }
    void init() {
        ClearUserSettings();
        mResources = std::make_unique<QTemporaryDir>();
        QVERIFY(mResources->isValid());
        QVERIFY(WriteCatalogue(mResources->path()));
        QVERIFY(WriteImages(mResources->path()));
        qputenv("DALVOR_RESOURCES", mResources->path().toUtf8());
        mMessages.clear();
        mStatusTexts.clear();
    }
    void cleanup() {
        // The window's thread asked the engine for no exchange and waited for no link work.
        const unsigned int guiLinkCalls = mWindow != nullptr ? GuiLinkCalls(*mWindow) : 0;
        mWindow.reset();
        mSim.reset();
        mSecondSim.reset();
        mResources.reset();
        qunsetenv("DALVOR_EXTRA_PORTS");
        QCOMPARE(guiLinkCalls, 0u);
    }

    // The whole chain as the user starts it: question, control application, restart and
    // reconnection on the module's arrival, every FPGA and lookup-table image, progress.
    void wholeChain() {
        ImageSizes sizes;
        sizes.fpga0 = 4000; // paced, long enough for the progress bar to move
        QVERIFY(WriteImages(mResources->path(), sizes));
        SimSettings s = Vog();
        s.pacing = true;
        s.packetSize = 128;
        MainWindow* w = Start(s, kRunEndUser, false);
        QVERIFY(w);
        // Connected by the first search, the window's own: the module is named.
        QCOMPARE(Status(),
                 QString("Connected to module DIDARIVA \"Vog\" (serial number SN000001)"));
        QCOMPARE(UnknownUi(*w).mUpdateNewVersionLineEdit->text(), QString("1.0"));
        const int questionAt = mSim->requests().size();

        QProgressBar* bar = UnknownUi(*w).mUpdateProgressProgressBar;
        QList<int> barValues;
        connect(bar, &QProgressBar::valueChanged, this, [&barValues](int v) { barValues << v; });
        QList<int> resetModes;
        UpdateStepThread* steps[] = {
            &w->Firmware().UpdateSteps().cncApp, &w->Firmware().UpdateSteps().reconnect,
            &w->Firmware().UpdateSteps().configHeader, &w->Firmware().UpdateSteps().fpga,
            &w->Firmware().UpdateSteps().cleanup};
        // The Update button as each message of the chain shows: closed throughout, also after
        // the reconnection's refresh of the panel.
        QVector<bool> updateOpen;
        for (UpdateStepThread* step : steps) {
            connect(step, &UpdateStepThread::ResetUpdateProgress, this,
                    [&resetModes](int mode) { resetModes << mode; });
            connect(step, &UpdateStepThread::PostUpdateProgressMessage, this, [&updateOpen, w] {
                updateOpen << UnknownUi(*w).mUpdatePushButton->isEnabled();
            });
        }
        // The restarted module's arrival on USB makes the window look for it.
        bool arrived = false;
        QTimer usb;
        connect(&usb, &QTimer::timeout, this, [&] {
            if (w->Connection().Reconnecting() && !arrived) {
                arrived = true;
                w->Connection().DeviceAdded();
            }
        });
        usb.start(20);

        AnswerQuestion(true);
        ClickUpdate();
        QCOMPARE(Questions().size(), 1);
        QCOMPARE(Questions()[0].title, QString("Update Converter"));
        QCOMPARE(Questions()[0].buttons, QStringList()); // Ok and Cancel
        // The type table's estimate for the stand-in type.
        const QString text = Questions()[0].text;
        QVERIFY2(text.contains("This may take up to 1 minutes to complete."), qPrintable(text));
        QVERIFY(!ChainOver());
        QVERIFY(w->Firmware().UpdateInProgress());
        QVERIFY(!w->MainUi().mGlobalDeviceComboBox->isEnabled());
        QVERIFY(!w->Status().Polling());
        QVERIFY(w->Firmware().UpdateTimerActive());
        QCOMPARE(w->Firmware().Chain().updateSerialNumber, QString("SN000001"));

        // While the chain owns the engine nobody else uses it.
        w->Refresh();
        QCOMPARE(Status(), QString("Cannot look for devices while a transfer is in progress"));
        QVERIFY(!w->Connection().IsDiscovering());
        QVERIFY(!w->PanelMayWrite(w->CurrentDeviceUi()));
        // A second request is not offered: the button is closed, and one that comes all the
        // same is told why nothing starts.
        QVERIFY(!UnknownUi(*w).mUpdatePushButton->isEnabled());
        w->Firmware().UpdatePushButtonChanged(UnknownUi(*w).mUpdateCurrVersionLineEdit,
                                              UnknownUi(*w).mUpdateNewVersionLineEdit, 0);
        QCOMPARE(Status(), QString("An update is already in progress"));

        Finish(120000);
        QVERIFY(arrived);
        QCOMPARE(mMessages,
                 QStringList({"Updating CNC Application...", "Update of CNC Application succeeded!",
                              "Reconnecting...", "Connected to the module.", "Updating FPGA 1...",
                              "Updating Lookup Table 1...", "Updating Lookup Table 2...",
                              "Updating FPGA 2...", "Update Succeeded"}));
        QCOMPARE(updateOpen, QVector<bool>(mMessages.size(), false));
        QCOMPARE(
            mStatusTexts,
            QStringList({"Update of FPGA 1 succeeded!", "Update of Lookup Table 1 succeeded!",
                         "Update of Lookup Table 2 succeeded!", "Update of FPGA 2 succeeded!"}));

        // Each image reached its place whole, in the order of the release.
        const QMap<QString, QByteArray> images = Images(sizes);
        const QVector<SimImage> received = mSim->takeImages();
        QCOMPARE(ImageCommands(received), QList<quint8>({0x86, 0x87, 0xA1, 0xA1, 0x87}));
        QCOMPARE(received[0].data, images["images/vog/app.bin"]);
        QCOMPARE(received[1].data, images["images/vog/f0.bit"]);
        QCOMPARE(received[2].data, images["images/vog/l0.bin"]);
        QCOMPARE(received[3].data, images["images/vog/l1.bin"]);
        QCOMPARE(received[4].data, images["images/vog/f2.bit"]);
        const QList<quint8> writes = WritesSince(questionAt);
        QCOMPARE(writes.count(0x82), 0); // the header was valid: not rewritten
        QCOMPARE(mSim->rebootCount(), 1);

        // Progress: back to 0 at every image, rising in between, full at the end.
        QCOMPARE(resetModes, QList<int>({2, 2, 2, 2, 2, 2, 0}));
        QVERIFY(std::any_of(barValues.begin(), barValues.end(), [](int v) { return v > 0; }));
        for (int i = 1; i < barValues.size(); ++i) {
            QVERIFY2(
                barValues[i] == 0 || barValues[i] > barValues[i - 1],
                qPrintable(QString("bar %1 after %2").arg(barValues[i]).arg(barValues[i - 1])));
            QVERIFY(barValues[i] <= bar->maximum());
        }
        QCOMPARE(bar->maximum(), 320);
        QCOMPARE(bar->value(), bar->maximum());

        // Everything is handed back.
        QVERIFY(!w->Firmware().UpdateInProgress());
        QVERIFY(!w->Connection().Reconnecting());
        QVERIFY(!w->Firmware().Chain().updateFailed);
        QVERIFY(!w->Firmware().Chain().forceUpdate);
        QVERIFY(w->MainUi().mGlobalDeviceComboBox->isEnabled());
        QVERIFY(UnknownUi(*w).mUpdatePushButton->isEnabled());
        QVERIFY(w->Status().Polling());
        QVERIFY(!w->Firmware().UpdateTimerActive());
        QCOMPARE(Status(),
                 QString("Connected to module DIDARIVA \"Vog\" (serial number SN000001)"));
        // The page shows the restarted module once the refresh after the chain has read it.
        QTRY_COMPARE(UnknownUi(*w).mUpdateCurrVersionLineEdit->text(), QString("1.0"));
        QCOMPARE(UpdateMessage(), QString("Update Succeeded"));
    }

    // After a successful update the bar is full and the pane shows the release the converter's
    // versions, read after its restart, are those of; where they are not, it says which part
    // differs and how.
    // The catalogue's release 1.0 names boot loader 1.0, control application 1.1, FPGA 0 at
    // 3.5 and FPGA 2 at 2.1; each row leaves the converter one way of not matching it.
    void versionAfterTheUpdate_data() {
        QTest::addColumn<QString>("converter");
        QTest::addColumn<QString>("installed"); // the field's, and the caption's version
        QTest::addColumn<QString>("why");       // below "Update Succeeded"
        QTest::newRow("the release's firmware") << "release"
                                                << "1.0"
                                                << "";
        const QString unknown = "The converter reports release 1.0, but ";
        QTest::newRow("FPGA 2 keeps its version")
            << "FPGA 2 kept"
            << "Unknown" << unknown + "FPGA 2 at 2.0 (2.1 in the release).";
        QTest::newRow("boot loader of another release")
            << "boot loader 0.9"
            << "Unknown" << unknown + "boot loader 0.9 (1.0 in the release).";
        QTest::newRow("application and FPGA 0 kept")
            << "application and FPGA 0 kept"
            << "Unknown"
            << unknown + "control application 1.0 (1.1 in the release) and FPGA 0 at 3.4 (3.5 "
                         "in the release).";
        QTest::newRow("no release reported") << "no release"
                                             << "Unknown"
                                             << "The converter reports no release version.";
    }
    void versionAfterTheUpdate() {
        QFETCH(QString, converter);
        QFETCH(QString, installed);
        QFETCH(QString, why);
        SimSettings s = Vog();
        if (converter == "FPGA 2 kept") {
            s.fpgas[2].versionAfterWrite.reset();
        } else if (converter == "boot loader 0.9") {
            s.identity.bootVersion = {0, 9};
        } else if (converter == "application and FPGA 0 kept") {
            s.appVersionAfterWrite.reset();
            s.fpgas[0].versionAfterWrite.reset();
        } else if (converter == "no release") {
            s.identity.release = {0, 0};
        }
        MainWindow* w = Start(s, kRunEndUser);
        QVERIFY(w);
        const Ui_UnknownUi& ui = UnknownUi(*w);
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->text(), QString("Unknown")); // older firmware
        AnswerQuestion(true);
        ClickUpdate();
        QVERIFY(!ChainOver());
        Finish();
        QCOMPARE(mMessages.last(), QString("Update Succeeded"));
        QCOMPARE(ui.mUpdateProgressProgressBar->value(), ui.mUpdateProgressProgressBar->maximum());
        const QString message =
            why.isEmpty() ? QString("Update Succeeded") : QString("Update Succeeded\n") + why;
        QTRY_COMPARE(ui.mImageSerialNumberLabel->text(),
                     QString("Version: %1  Sn: SN000001").arg(installed));
        QTRY_COMPARE(UpdateMessage(), message);
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->text(), installed);
        QCOMPARE(ui.mUpdateCurrVersionLineEdit->toolTip(), why);
        QCOMPARE(ui.mImageSerialNumberLabel->toolTip(), why);
        QCOMPARE(ui.mUpdateProgressProgressBar->value(), ui.mUpdateProgressProgressBar->maximum());

        // The outcome is the updated converter's: once it is lost, neither text nor bar stays.
        UnplugSimulator(*mSim);
        QVERIFY(QTest::qWaitFor([w] { return w->Connection().ConnectionIsLost(); }, 5000));
        QCOMPARE(UpdateMessage(), QString());
        QCOMPARE(ui.mUpdateProgressProgressBar->value(), 0);
    }

    // The question: its title, and Cancel writes nothing.
    void question_data() {
        QTest::addColumn<QString>("firmware"); // "older", "current", or "newer FPGA"
        QTest::addColumn<QString>("title");
        QTest::newRow("older firmware") << "older"
                                        << "Update Converter";
        QTest::newRow("up to date") << "current"
                                    << "Replace Software";
        // An FPGA newer than the release's differs from it: its image is one to send.
        QTest::newRow("newer FPGA") << "newer FPGA"
                                    << "Update Converter";
    }
    void question() {
        QFETCH(QString, firmware);
        QFETCH(QString, title);
        SimSettings s = Vog();
        if (firmware != "older") {
            s.identity.appVersion = {1, 1};
            s.fpgas[0].version = firmware == "newer FPGA" ? SimVersion{3, 6} : SimVersion{3, 5};
            s.fpgas[0].luts[0].version = {5, 7};
            s.fpgas[0].luts[1].version = {7, 9};
            s.fpgas[2].version = {2, 1};
        }
        MainWindow* w = Start(s, kRunEndUser);
        QVERIFY(w);
        const int before = mSim->requests().size();
        AnswerQuestion(false);
        ClickUpdate();
        QCOMPARE(Questions().size(), 1);
        QCOMPARE(Questions()[0].title, title);
        QVERIFY(ChainOver());
        QVERIFY(!w->Firmware().UpdateInProgress());
        QVERIFY(w->MainUi().mGlobalDeviceComboBox->isEnabled());
        QCOMPARE(WritesSince(before), QList<quint8>());
    }

    // Refused requests: nothing is asked, nothing is written.
    void refusedRequests() {
        MainWindow* w = Start(Vog(), kRunEndUser);
        QVERIFY(w);
        w->Firmware().ReleaseChosen(w->Link()->GetModuleTypeID(), nullptr);
        ClickUpdate();
        QCOMPARE(Status(), QString("A Release Version must be selected!"));
        QCOMPARE(w->Firmware().Chain().lastUpdateError, -40);
        w->Disconnect();
        ClickUpdate();
        QCOMPARE(Status(), QString("Not Connected"));
        QCOMPARE(w->Firmware().Chain().lastUpdateError, -7);
        QVERIFY(Questions().isEmpty());
        QVERIFY(ChainOver());

        // The module goes away while the question is open: nothing to send, and it says so.
        w->Refresh();
        Settle();
        QVERIFY(w->Link()->IsConnected());
        const int before = mSim->requests().size();
        AnswerQuestion(true, [w] { w->Disconnect(); });
        ClickUpdate();
        QCOMPARE(Questions().size(), 1);
        QCOMPARE(Status(), QString("Not Connected"));
        QCOMPARE(w->Firmware().Chain().lastUpdateError, -7);
        QVERIFY(w->Firmware().Chain().updateFailed);
        QVERIFY(ChainOver());
        QCOMPARE(WritesSince(before), QList<quint8>());
    }

    // Every image the chain would send is checked before the user is asked to confirm the
    // update; the message names the file, no question is asked and nothing reaches the
    // module.
    void imageChecks_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name"); // replaces the release's file name (null: keep)
        QTest::addColumn<int>("size");     // replaces the file (-1: remove it)
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString keep;
        QTest::newRow("FPGA image missing")
            << "fpga2" << keep << -1 << -12 << "The image file \"images/vog/f2.bit\" is missing.";
        QTest::newRow("lookup table empty")
            << "lut1" << keep << 0 << -12 << "The image file \"images/vog/l1.bin\" is empty.";
        QTest::newRow("application too large for its 16-bit size")
            << "app" << keep << 65536 << -27
            << "The image file \"images/vog/app.bin\" is too large (65536 bytes, at most 65535).";
        QTest::newRow("absolute name")
            << "fpga0"
            << "/etc/passwd" << 10 << -12 << "The image file \"/etc/passwd\" is refused: *";
        QTest::newRow("name leading outside")
            << "lut0"
            << "../outside.bin" << 10 << -12 << "The image file \"../outside.bin\" is refused: *";
        QTest::newRow("no file named for a lookup table")
            << "lut0" << QString("") << 10 << -12
            << "The release names no image file for Lookup Table id=0 of FPGA id=0.";
        QTest::newRow("no file named for the control application")
            << "app" << QString("") << 10 << -12
            << "The release names no image file for the CNC Application.";
    }
    void imageChecks() {
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, code);
        QFETCH(QString, message);
        ImageNames names;
        QString* target = role == "app"     ? &names.app
                          : role == "fpga0" ? &names.fpga0
                          : role == "lut0"  ? &names.lut0
                          : role == "lut1"  ? &names.lut1
                                            : &names.fpga2;
        const QString path = mResources->path() + "/" + *target;
        if (!name.isNull()) {
            *target = name.isEmpty() ? QString() : name;
            if (role == "lut0" && name.isEmpty()) {
                names.lut0 = QString(); // the release leaves the table out
            }
        } else if (size < 0) {
            QVERIFY(QFile::remove(path));
        } else {
            QVERIFY(WriteTestFile(path, QByteArray(size, 'x')));
        }
        QVERIFY(WriteCatalogue(mResources->path(), names));

        MainWindow* w = Start(Vog(), kRunEndUser);
        QVERIFY(w);
        const int before = mSim->requests().size();
        AnswerQuestion(true); // were it asked, the user would confirm
        ClickUpdate();
        QCOMPARE(Questions().size(), 0);
        QCOMPARE(w->Firmware().Chain().lastUpdateError, code);
        if (message.endsWith('*')) {
            QVERIFY2(UpdateMessage().startsWith(message.chopped(1)), qPrintable(UpdateMessage()));
        } else {
            QCOMPARE(UpdateMessage(), message);
        }
        QCOMPARE(Status(), UpdateMessage());
        QVERIFY(ChainOver());
        QVERIFY(!w->Firmware().UpdateInProgress());
        QVERIFY(w->MainUi().mGlobalDeviceComboBox->isEnabled());
        QCOMPARE(WritesSince(before), QList<quint8>());
        QVERIFY(mSim->takeImages().isEmpty());
    }

    // Each failure of a step: its message, the closing code, what was and was not sent.
    void failures_data() {
        QTest::addColumn<int>("faultCommand"); // answered wrongly once
        QTest::addColumn<int>("faultKind");    // SimFaultKind
        QTest::addColumn<int>("kind"); // 0 fault only, 1 silent after restart, 2 other serial
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("advice"); // part of the failure text's meaning and advice
        QTest::addColumn<QList<quint8>>("images");
        const int wrong = int(SimFaultKind::WrongResponse);
        const int status = int(SimFaultKind::Status);
        const int unknown = int(SimFaultKind::UnknownCommand);
        QTest::newRow("application transfer fails")
            << 0x86 << wrong << 0 << "Update of CNC Application FAILED!" << -13
            << "unexpected reply during the control application" << QList<quint8>();
        QTest::newRow("silence during the application image")
            << 0x88 << int(SimFaultKind::Silence) << 0 << "Update of CNC Application FAILED!" << -10
            << "stopped answering during the control application" << QList<quint8>();
        QTest::newRow("reset fails")
            << 0xA0 << unknown << 0 << "Module update FAILED!" << -24
            << "cannot be restarted by the program" << QList<quint8>({0x86});
        QTest::newRow("reconnect times out")
            << -1 << 0 << 1 << "Rebooting the module..." << -7
            << "did not come back after its restart" << QList<quint8>({0x86});
        // Refused, against the update's rule of accepting another converter after 15 s: its
        // FPGA images may not fit it.
        QTest::newRow("module returns with another serial number")
            << -1 << 0 << 2 << "Module reconnect FAILED! OTHER001 answered instead of SN000001."
            << -23
            << "After the restart the converter OTHER001 answered instead of SN000001, the "
               "converter being updated; nothing was written to it. Connect SN000001 and run "
               "the update again."
            << QList<quint8>({0x86});
        QTest::newRow("FPGA transfer fails: the step goes on")
            << 0x87 << status << 0 << "Update of FPGA 1 FAILED!" << -11
            << "refused the FPGA 1 image;" << QList<quint8>({0x86, 0xA1, 0xA1, 0x87});
        QTest::newRow("lookup-table transfer fails: the step ends")
            << 0xA1 << wrong << 0 << "Update of Lookup Table 1 FAILED!" << -13
            << "unexpected reply during the lookup table 1 image;" << QList<quint8>({0x86, 0x87});
    }
    void failures() {
        QFETCH(int, faultCommand);
        QFETCH(int, faultKind);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, code);
        QFETCH(QString, advice);
        QFETCH(QList<quint8>, images);
        SimSettings s = Vog();
        if (kind == 1) {
            s.rebootSilenceMs = 60000;
        } else if (kind == 2) {
            SimIdentity other = s.identity;
            other.serial = "OTHER001";
            s.identityAfterReboot = other;
        }
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        if (faultCommand >= 0) {
            const int value = faultKind == int(SimFaultKind::Status) ? 0x01 : 0;
            mSim->addFault(Fault(SimFaultKind(faultKind), faultCommand, value));
        }
        ClickUpdate();
        QVERIFY(!ChainOver());
        Finish();
        QVERIFY2(mMessages.contains(message), qPrintable(mMessages.join(" | ")));
        const QString failure = mMessages.last();
        QVERIFY2(failure.startsWith(QString("Update Failed: Error=%1. ").arg(code)),
                 qPrintable(failure));
        QVERIFY2(failure.contains(advice), qPrintable(failure));
        // The text stays in the update pane through the search after the chain, whichever
        // panel it shows, also once that search has connected another converter.
        if (kind == 2) {
            QTRY_VERIFY_WITH_TIMEOUT(w->Link()->IsConnected() && !w->Connection().IsDiscovering(),
                                     20000);
        }
        QCOMPARE(w->Panels().PanelFor(w->CurrentDeviceUi()).Widgets().updateMessage->text(),
                 failure);
        QCOMPARE(w->Firmware().Chain().lastUpdateError, code);
        QCOMPARE(ImageCommands(mSim->takeImages()), images);
        if (kind == 1) {
            // Every round that ends without the module, the last one too, reboots and searches.
            QCOMPARE(mMessages.count("Rebooting the module..."), 3);
        }
        QVERIFY(!w->Firmware().UpdateInProgress());
        QVERIFY(!w->Connection().Reconnecting());
        QVERIFY(w->Status().Polling());
        if (kind == 2) {
            // Nothing at all was written to the other module.
            const QList<int> codes = RequestCodes(*mSim);
            const int reset = codes.lastIndexOf(0xA0);
            QVERIFY(reset >= 0);
            QCOMPARE(WritesSince(reset + 1), QList<quint8>());
        }
    }

    // A converter that stops answering half-way through an image: the bar stays where the
    // chain stopped, with the failure beside it, through the clean-up step and the search
    // after the chain.
    void failedUpdateKeepsTheBar() {
        ImageSizes sizes;
        sizes.fpga0 = 4000; // 32 packets
        QVERIFY(WriteImages(mResources->path(), sizes));
        SimSettings s = Vog();
        s.pacing = true;
        s.packetSize = 128;
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        // The control application's 3 packets, then half of the FPGA image's.
        SimFault silent = Fault(SimFaultKind::Silence, 0x88, 0, -1);
        silent.after = 3 + 16;
        mSim->addFault(silent);
        ClickUpdate();
        QVERIFY(!ChainOver());
        Finish();
        QVERIFY2(mMessages.contains("Update of FPGA 1 FAILED!"), qPrintable(mMessages.join(" | ")));
        QVERIFY2(mMessages.last().startsWith("Update Failed: Error="),
                 qPrintable(mMessages.last()));
        const QProgressBar* bar = UnknownUi(*w).mUpdateProgressProgressBar;
        QVERIFY2(bar->value() > 0 && bar->value() < bar->maximum(),
                 qPrintable(QString("bar at %1 of %2").arg(bar->value()).arg(bar->maximum())));
        QCOMPARE(UpdateMessage(), mMessages.last());
    }

    // An update refused because another converter answered after the restart: once the search
    // after the chain has connected that converter, the failure is still on the Update pane and
    // the status line names both the failure and the converter connected.
    void failureOutlastsAnotherConverter_data() {
        QTest::addColumn<bool>("secondConverter"); // else the same one, with another serial
        QTest::newRow("another serial number after the restart") << false;
        QTest::newRow("a second converter attached, the first silent") << true;
    }
    void failureOutlastsAnotherConverter() {
        QFETCH(bool, secondConverter);
        SimSettings s = Vog();
        if (secondConverter) {
            s.rebootSilenceMs = 600000; // it does not come back while the test runs
        } else {
            SimIdentity other = s.identity;
            other.serial = "OTHER001";
            s.identityAfterReboot = other;
        }
        MainWindow* w = Start(s, kRunEndUser);
        QVERIFY(w);
        // The second converter is plugged in while the window waits for the first.
        mSecondSim = std::make_unique<SimConverter>(Vog("OTHER001"));
        // While the chain runs the Update pane says what it does, also once the second
        // converter has connected during the reconnection rounds.
        QStringList emptied;
        QTimer usb;
        connect(&usb, &QTimer::timeout, this, [&] {
            if (secondConverter && w->Connection().Reconnecting() && !mSecondSim->isRunning()) {
                QVERIFY(StartSimulators({mSim.get(), mSecondSim.get()}));
                w->Connection().DeviceAdded();
            }
            if (w->Connection().Reconnecting() && UpdateMessage().isEmpty()) {
                emptied << w->Connection().LastConnectedSerialNumber();
            }
        });
        usb.start(20);
        AnswerQuestion(true);
        ClickUpdate();
        Finish();
        usb.stop();
        QCOMPARE(mSecondSim->isRunning(), secondConverter);
        QCOMPARE(emptied, QStringList());
        const QString failure =
            "Update Failed: Error=-23. After the restart the converter OTHER001 answered instead "
            "of SN000001, the converter being updated; nothing was written to it. Connect "
            "SN000001 and run the update again.";
        QCOMPARE(mMessages.last(), failure);

        QTRY_VERIFY_WITH_TIMEOUT(w->Link()->IsConnected() && !w->Connection().IsDiscovering(),
                                 20000);
        ::Settle(w);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("OTHER001"));
        QCOMPARE(UpdateMessage(), failure);
        QCOMPARE(Status(),
                 "Connected to module DIDARIVA \"Vog\" (serial number OTHER001) \u2014 " + failure);
    }

    // Another converter attached while the updated one is still silent after its restart is
    // connected by the reconnection's first round and refused. The rounds after it look for the
    // converter being updated first, not for the one connected last, and so does the window
    // with the search's whole list, which comes while the updated converter is being connected
    // (its identification answers late here): once it answers beside the other, the update
    // goes on with it, and every image goes to it. The order is the test's, not the machine's:
    // the updated converter leaves the version query unanswered from its restart until the
    // other one is connected; then the other one answers the next search once the updated one
    // is being connected, and the updated one its module information once the window has the
    // whole list. Meanwhile the read windows stand (a clock held from the other's connection
    // until that answer has been read), so that no answer held back comes too late.
    void reconnectionPrefersTheUpdatedConverter() {
        MainWindow* w = Start(Vog(), kRunEndUser);
        QVERIFY(w);
        const auto clock = std::make_shared<HeldClock>();
        CCmdEngine& engine = EngineOf(*w);
        LinkOf(*w).Post(
            [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
        ::Settle(w);
        SimConverter* sim = mSim.get();
        // Silent from its restart on, before the restart is sent.
        connect(
            &w->Firmware().UpdateSteps().reconnect, &UpdateStepThread::PostUpdateProgressMessage,
            this,
            [sim](const QString& text) {
                if (text == "Reconnecting...") {
                    sim->addFault(Fault(SimFaultKind::Silence, 0x80, 0, -1));
                }
            },
            Qt::DirectConnection);
        // Rounds of 6 s: the second round's search finds both.
        w->Firmware().UpdateSteps().reconnect.SetWait(500, 12);
        mSecondSim = std::make_unique<SimConverter>(Vog("OTHER001"));
        // Whatever fails below, the clock runs again and nothing waits for a gate.
        const auto running = qScopeGuard([this, clock] {
            clock->Release();
            mSim->openGate();
            mSecondSim->openGate();
        });
        // The updated converter answers its module information once the window has the next
        // search's whole list.
        bool wholeList = false;
        connect(
            &w->Connection().Discovery(), &DiscoverThread::PostDeviceAddedList, this,
            [&](const QStringList&, const QIntList&, const QStringList& serials, int connecting) {
                if (clock->Held() && connecting < 0 && serials.size() == 2) {
                    wholeList = true;
                    mSim->openGate();
                }
            });
        // The updated converter's module information, held back, has been read once another
        // request follows it.
        const auto infoRead = [this] {
            const QVector<QByteArray> requests = mSim->requests();
            for (int i = 0; i + 1 < requests.size(); ++i) {
                if (quint8(requests[i].at(0)) == 0x81) {
                    return true;
                }
            }
            return false;
        };
        bool otherConnected = false;
        bool otherOpened = false;
        QTimer usb;
        connect(&usb, &QTimer::timeout, this, [&] {
            if (w->Connection().Reconnecting() && !mSecondSim->isRunning()) {
                QVERIFY(StartSimulators({mSim.get(), mSecondSim.get()}));
                w->Connection().DeviceAdded();
            }
            if (!otherConnected && w->Connection().Reconnecting() &&
                w->Connection().LastConnectedSerialNumber() == "OTHER001" &&
                !w->Connection().IsDiscovering()) {
                otherConnected = true;
                // No search runs now, and none asks the updated converter before it answers.
                clock->Hold();
                mSim->clearRecord();
                mSim->clearFaults();
                mSim->addFault(Fault(SimFaultKind::Gated, 0x81, 0, 1));
                // The next search's version query: the updated converter answers ahead of it.
                mSecondSim->addFault(Fault(SimFaultKind::Gated, 0x80, 0, 1));
            }
            if (otherConnected && !otherOpened && mSim->waitForRequest(0x81, 0)) {
                otherOpened = true;
                mSecondSim->openGate();
            }
            if (wholeList && clock->Held() && infoRead()) {
                clock->Release();
            }
        });
        usb.start(20);
        AnswerQuestion(true);
        ClickUpdate();
        Finish();
        usb.stop();
        QVERIFY(otherConnected);
        QVERIFY(wholeList);
        QCOMPARE(w->Firmware().Chain().lastUpdateError, 0);
        QVERIFY2(mMessages.contains("Update Succeeded"), qPrintable(mMessages.join(" | ")));
        // Every image went to the converter being updated, none to the other.
        QCOMPARE(ImageCommands(mSim->takeImages()), QList<quint8>({0x86, 0x87, 0xA1, 0xA1, 0x87}));
        QCOMPARE(ImageCommands(mSecondSim->takeImages()), QList<quint8>());
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000001"));
    }

    // Every search while the reconnection waits prefers the converter being updated, also one a
    // USB arrival started after another converter was connected meanwhile. The updated
    // converter leaves its version query unanswered after the restart until the test lets it
    // answer; the other converter, plugged in meanwhile, is connected by the first arrival's
    // search and refused. Once the updated one answers beside it, the next arrival's search
    // connects the updated one, and the update goes on with it. The reconnect step's rounds
    // outlast the test: every search here is one an arrival started.
    void arrivalDuringTheRestartPrefersTheUpdatedConverter() {
        MainWindow* w = Start(Vog(), kRunEndUser);
        QVERIFY(w);
        w->Firmware().UpdateSteps().reconnect.SetWait(1000, 600);
        // A failed check leaves the chain waiting: the window is closed, which ends the wait.
        const auto closeOnFailure = qScopeGuard([this, w] {
            if (QTest::currentTestFailed()) {
                AnswerQuestion(true);
                w->show();
                w->close();
            }
        });
        mSecondSim = std::make_unique<SimConverter>(Vog("OTHER001"));
        QSignalSpy settled(&w->Connection(), &ModuleConnection::ConnectionSettled);
        AnswerQuestion(true);
        ClickUpdate();
        QVERIFY(QTest::qWaitFor([w] { return w->Connection().Reconnecting(); }, 60000));
        mSim->addFault(SimFault{SimFaultKind::Silence, 0x80, -1, 0, {}, 0, 0});
        QVERIFY(StartSimulators({mSim.get(), mSecondSim.get()}));
        settled.clear();
        w->Connection().DeviceAdded();
        QVERIFY(settled.wait(60000));
        QCOMPARE(settled.takeFirst().at(0).toString(), QString("OTHER001"));
        QVERIFY(QTest::qWaitFor([w] { return !w->Connection().IsDiscovering(); }, 60000));
        QVERIFY(w->Connection().Reconnecting());
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("OTHER001"));

        // The updated converter answers again, and another arrival is announced.
        mSim->clearFaults();
        w->Connection().DeviceAdded();
        QVERIFY(settled.wait(60000));
        QCOMPARE(settled.takeFirst().at(0).toString(), QString("SN000001"));
        Finish();
        QCOMPARE(w->Firmware().Chain().lastUpdateError, 0);
        QVERIFY2(mMessages.contains("Update Succeeded"), qPrintable(mMessages.join(" | ")));
        // Every image went to the converter being updated, none to the other.
        QCOMPARE(ImageCommands(mSim->takeImages()), QList<quint8>({0x86, 0x87, 0xA1, 0xA1, 0x87}));
        QCOMPARE(ImageCommands(mSecondSim->takeImages()), QList<quint8>());
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("SN000001"));
    }

    // A failure the chain reported stays until the user starts something new: the Update pane
    // and the status line keep it through the search after the chain and through refreshes,
    // and lose it once the user asks for an update (cancelled at its question here) or starts a
    // LUT slot transfer.
    void failureHeldUntilTheUserStartsSomethingNew_data() {
        QTest::addColumn<bool>("lutTransfer"); // else an update is asked for
        QTest::newRow("update asked for") << false;
        QTest::newRow("LUT slot written") << true;
    }
    void failureHeldUntilTheUserStartsSomethingNew() {
        QFETCH(bool, lutTransfer);
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(), KaveloType("2.0")));
        SimSettings s = Vog("SN000001", kModuleKavelo, CKavelo::kBlockLength);
        s.identity.release = {2, 0};
        AddKaveloFlashReactions(s);
        SetKaveloCommitReady(s);
        MainWindow* w = Start(s, kRunEndUser);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), int(kModuleKavelo));
        const Panel& panel = w->Panels().PanelFor(kModuleKavelo);
        const QLabel* pane = panel.Widgets().updateMessage;
        mSim->addFault(Fault(SimFaultKind::Status, 0x87, 0x01)); // the first FPGA image refused
        AnswerQuestion(true);
        panel.Widgets().update->click();
        Finish();
        const QString failure = mMessages.last();
        QVERIFY2(failure.startsWith("Update Failed: Error=-11. "), qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(w->Link()->IsConnected() && !w->Connection().IsDiscovering(),
                                 20000);
        ::Refresh(*w);
        const QString connected = "Connected to module KAVELO \"Vog\" (serial number SN000001)";
        QCOMPARE(pane->text(), failure);
        QCOMPARE(Status(), connected + " \u2014 " + failure);

        if (lutTransfer) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            const QString ramp = folder.path() + "/ramp.txt";
            QVERIFY(WriteTestFile(ramp, Ramp1D()));
            // The converter refuses the slot write: the transfer ends soon.
            mSim->addFault(Fault(SimFaultKind::Status, 0x9D, 0x01));
            w->LutTransfers().UploadLutTable({QString(), ramp, QString(), QString()}, 1);
            QVERIFY(w->EngineBusy());
            QCOMPARE(pane->text(), QString());
            QVERIFY(QTest::qWaitFor([w] { return !w->EngineBusy(); }, 60000));
        } else {
            AnswerQuestion(false);
            panel.Widgets().update->click();
            QCOMPARE(Questions().size(), 2);
            QCOMPARE(pane->text(), QString());
            w->Refresh();
        }
        Settle();
        QTRY_COMPARE_WITH_TIMEOUT(Status(), connected, 20000);
        QCOMPARE(pane->text(), QString());
    }

    // In manufacturing mode a converter in its boot loader, with no control application yet,
    // whose application image is refused: the failure stays on the Update pane through the
    // refreshes after the chain, which would otherwise tell the sequence's "Power Cycle" step.
    void failureOutlastsTheManufacturingSequence() {
        SimSettings s = Vog();
        s.identity.running = kSimBootLoader;
        s.identity.appVersion = {0, 0};
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), 0);
        QCOMPARE(UpdateMessage(), QString("Manufacturing - First Birthday Update"));
        mSim->addFault(Fault(SimFaultKind::WrongResponse, 0x86));
        ClickUpdate();
        Finish();
        const QString failure = mMessages.last();
        QVERIFY2(failure.startsWith("Update Failed: Error=-13. "), qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(w->Link()->IsConnected() && !w->Connection().IsDiscovering(),
                                 20000);
        ::Refresh(*w);
        ::Refresh(*w);
        QCOMPARE(UpdateMessage(), failure);
    }

    // Failures told as they happened. A converter that stops answering in an image is sent
    // nothing more, and the text names that image; after refusals the chain goes on, and the
    // text names every image that failed, the first first.
    void failuresToldAsTheyHappened_data() {
        QTest::addColumn<int>("faultKind");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("after"); // matching requests served first
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QList<quint8>>("images");
        // The control application's 300 bytes go in five data packets of 64.
        QTest::newRow("silent from the FPGA image on")
            << int(SimFaultKind::Silence) << 0x88 << -1 << 8
            << QStringList({"Update of FPGA 1 FAILED!"})
            << "Update Failed: Error=-10. The converter stopped answering during the FPGA 1 "
               "image; its firmware may be incomplete. Reconnect it and run the update again."
            << QList<quint8>({0x86});
        QTest::newRow("both FPGA images refused")
            << int(SimFaultKind::Status) << 0x87 << 2 << 0
            << QStringList({"Update of FPGA 1 FAILED!", "Update of FPGA 2 FAILED!"})
            << "Update Failed: Error=-11. The converter refused the FPGA 1 image (error -11) and "
               "the FPGA 2 image (error -11); its firmware may be incomplete. Run the update "
               "again, and restart the converter first if it fails again."
            << QList<quint8>({0x86, 0xA1, 0xA1});
    }
    void failuresToldAsTheyHappened() {
        QFETCH(int, faultKind);
        QFETCH(int, command);
        QFETCH(int, count);
        QFETCH(int, after);
        QFETCH(QStringList, failed);
        QFETCH(QString, failure);
        QFETCH(QList<quint8>, images);
        MainWindow* w = Start(Vog(), kRunManufacturing);
        QVERIFY(w);
        SimFault fault = Fault(SimFaultKind(faultKind), command, 0x01, count);
        fault.after = after;
        mSim->addFault(fault);
        ClickUpdate();
        Finish();
        QStringList seen;
        for (const QString& message : mMessages) {
            if (message.contains("FAILED")) {
                seen << message;
            }
        }
        QCOMPARE(seen, failed);
        QCOMPARE(mMessages.last(), failure);
        QCOMPARE(ImageCommands(mSim->takeImages()), images);
        if (faultKind == int(SimFaultKind::Silence)) {
            QVERIFY(!mMessages.contains("Updating Lookup Table 1..."));
        }
    }

    // A converter that restarts by itself once its control application is complete does not
    // answer the restart command: the update says so, the quiet search connects the converter
    // once it answers again, and the next update goes on with the images still missing.
    void restartNotAnswered() {
        SimSettings s = Vog();
        s.rebootAfterAppWrite = true;
        s.rebootSilenceMs = 2500;
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        ClickUpdate();
        Finish();
        const QString failure = "Update Failed: Error=-10. The converter did not answer the "
                                "restart; the control application was written. Once the "
                                "converter is connected again, run the update again: it goes on "
                                "with the images still missing.";
        QCOMPARE(mMessages.last(), failure);
        QCOMPARE(ImageCommands(mSim->takeImages()), QList<quint8>({0x86}));
        QTRY_VERIFY_WITH_TIMEOUT(w->Link()->IsConnected() && !w->Connection().IsDiscovering(),
                                 20000);
        // The connection is told beside the failure, which stays until the next update.
        QCOMPARE(Status(),
                 "Connected to module DIDARIVA \"Vog\" (serial number SN000001) \u2014 " + failure);
        QCOMPARE(UpdateMessage(), failure);

        mMessages.clear();
        mSim->clearRecord();
        ClickUpdate();
        Finish();
        QCOMPARE(mMessages.first(), QString("The control application was written by the last "
                                            "update; going on with the other images."));
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        QCOMPARE(ImageCommands(mSim->takeImages()), QList<quint8>({0x87, 0xA1, 0xA1, 0x87}));
        QVERIFY(!RequestCodes(*mSim).contains(0xA0));
    }

    // A module whose blocks could not be read after the restart gets its configuration header
    // again: one try and up to three more; the model is replaced only after the step.
    void configurationHeader_data() {
        QTest::addColumn<int>("typeWriteFailures");
        QTest::addColumn<int>("typeWrites");
        QTest::addColumn<QString>("message"); // the step's last message
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("first try") << 0 << 1 << "Module configure succeeded" << true;
        QTest::newRow("third try") << 2 << 3 << "Configuring the module..." << true;
        QTest::newRow("four failures") << 4 << 4 << "Module configure FAILED!" << false;
    }
    void configurationHeader() {
        QFETCH(int, typeWriteFailures);
        QFETCH(int, typeWrites);
        QFETCH(QString, message);
        QFETCH(bool, succeeded);
        MainWindow* w = Start(Vog(), kRunManufacturing);
        QVERIFY(w);
        // The model the window would make for the type, reading its block at each connection.
        bool deletedDuringStep = false;
        QThread* headerStep = &w->Firmware().UpdateSteps().configHeader;
        w->Connection().UseModelMaker(
            [headerStep, &deletedDuringStep](CCmdEngine& engine, ModuleTypeID) {
                return SettingWriter::Own(
                    std::make_unique<ReadingModel>(engine, headerStep, &deletedDuringStep));
            });
        SimFault unreadable;
        unreadable.kind = SimFaultKind::Status;
        unreadable.command = 0x8C;
        unreadable.count = -1;
        unreadable.value = 0xFC;
        mSim->addFault(unreadable);
        SimFault typeWrite;
        typeWrite.kind = SimFaultKind::Status;
        typeWrite.command = 0x9F;
        typeWrite.count = typeWriteFailures;
        typeWrite.value = 0x01;
        if (typeWriteFailures > 0) {
            mSim->addFault(typeWrite);
        }
        // The header write is answered once the type announcement that precedes it has reached
        // the window, so that it comes while the step still runs: the reply waits for a gate,
        // opened from the window's thread once the header's request has come and what was
        // posted to the window before it has been delivered. Meanwhile the read windows stand
        // (a clock held while the step runs), so that the reply held back is not too late.
        mSim->addFault(Fault(SimFaultKind::Gated, 0x82, 0, 1));
        const auto clock = std::make_shared<HeldClock>();
        CCmdEngine& engine = EngineOf(*w);
        LinkOf(*w).Post(
            [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
        ::Settle(w);
        connect(
            headerStep, &QThread::started, this, [clock] { clock->Hold(); }, Qt::DirectConnection);
        connect(
            headerStep, &QThread::finished, this, [clock] { clock->Release(); },
            Qt::DirectConnection);
        // Whatever fails below, the clock runs again and nothing waits for the gate.
        const auto running = qScopeGuard([this, clock] {
            clock->Release();
            mSim->openGate();
        });
        QTimer headerAsked;
        connect(&headerAsked, &QTimer::timeout, this, [this, &headerAsked] {
            if (mSim->waitForRequest(0x82, 0)) {
                headerAsked.stop();
                QCoreApplication::sendPostedEvents();
                mSim->openGate();
            }
        });
        headerAsked.start(10);
        // The type and its release change once the step has ended, never under it, and before
        // the FPGA step starts, which works with the release chosen then.
        int typeChanges = 0;
        bool changedDuringStep = false;
        bool changedBeforeFpga = false;
        const QThread* fpgaStep = &w->Firmware().UpdateSteps().fpga;
        connect(&w->Connection(), &ModuleConnection::ReleaseChosen, this, [&] {
            ++typeChanges;
            changedDuringStep = changedDuringStep || headerStep->isRunning();
            changedBeforeFpga =
                changedBeforeFpga ||
                (headerStep->isFinished() && !fpgaStep->isRunning() && !fpgaStep->isFinished());
        });
        mSim->clearRecord();
        ClickUpdate();
        Finish();

        QVERIFY(typeChanges > 0);
        QVERIFY(!changedDuringStep);
        // Only a header written announces the type.
        QCOMPARE(changedBeforeFpga, succeeded);
        const QList<int> codes = RequestCodes(*mSim);
        QVERIFY2(
            codes.count(0x9F) == typeWrites,
            qPrintable(
                QString("%1 type writes: %2").arg(codes.count(0x9F)).arg(mMessages.join(" | "))));
        const int configuring = mMessages.indexOf("Configuring the module...");
        QVERIFY2(configuring > 0, qPrintable(mMessages.join(" | ")));
        const int fpga = mMessages.indexOf("Updating FPGA 1...");
        QCOMPARE(mMessages.at(fpga < 0 ? mMessages.size() - 2 : fpga - 1), message);
        QCOMPARE(fpga > 0, succeeded);
        if (succeeded) {
            QVERIFY(codes.contains(0x82));
            QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        } else {
            QVERIFY(mMessages.last().startsWith("Update Failed: Error=-11. The converter refused "
                                                "the configuration;"));
            QVERIFY(!codes.contains(0x87));
        }
        QVERIFY(!deletedDuringStep);
    }

    // A VOG-3G that refuses its configuration-block read: its connection reads the block with
    // the VOG-3G's model attached and says it is reading it again, and every update rewrites its
    // configuration header after the restart, whatever the threads' timing: also when each
    // refusal comes after not-done-yet replies, and the block reads the window asks for after
    // the reconnection are held unanswered until the configuration-header step has decided, so
    // that they are still under way when it decides. Meanwhile the read windows stand (a clock
    // held from the reconnection until the step has decided), so that no read held is too late.
    void unreadableBlockGetsItsHeader_data() {
        QTest::addColumn<int>("busyReplies"); // before each refusal
        QTest::newRow("refused at once") << 0;
        QTest::newRow("refused after a wait") << 3;
    }
    void unreadableBlockGetsItsHeader() {
        QFETCH(int, busyReplies);
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(), Vog3gType()));
        SimSettings s = Vog("SN000001", kModuleVog3G, CVog::kBlockLength);
        s.faults.push_back(Fault(SimFaultKind::Status, 0x8C, 0x01, -1));
        if (busyReplies > 0) {
            s.faults.push_back(Fault(SimFaultKind::NotDoneYet, 0x8C, busyReplies, -1));
        }
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), int(kModuleVog3G));
        // The connection could not read the block: it is being read again.
        QVERIFY2(Status().endsWith(": reading its settings"), qPrintable(Status()));
        QVERIFY(!EngineOf(*w).ConfigReadAtConnection());
        const auto clock = std::make_shared<HeldClock>();
        // From the reconnection's end until the header step has decided.
        const auto deciding = std::make_shared<std::atomic<bool>>(false);
        if (busyReplies > 0) {
            CCmdEngine& engine = EngineOf(*w);
            LinkOf(*w).Post(
                [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
            ::Settle(w);
            // The refusal, from now on by a handler that holds a read while the step decides.
            mSim->clearFaults();
            mSim->addFault(Fault(SimFaultKind::NotDoneYet, 0x8C, busyReplies, -1));
            mSim->setHandler(
                0x8C,
                [deciding](const QByteArray&, SimContext&) {
                    for (int ms = 0; *deciding && ms < 30000; ++ms) {
                        QThread::msleep(1);
                    }
                    SimReply refused;
                    refused.status = 0x01;
                    return refused;
                },
                7);
            connect(
                &w->Firmware().UpdateSteps().reconnect,
                &UpdateStepThread::PostUpdateProgressMessage, this,
                [clock, deciding](const QString& text) {
                    if (text == "Connected to the module.") {
                        clock->Hold();
                        *deciding = true;
                    }
                },
                Qt::DirectConnection);
            const auto decided = [clock, deciding] {
                if (deciding->exchange(false)) {
                    clock->Release();
                }
            };
            QThread* headerStep = &w->Firmware().UpdateSteps().configHeader;
            connect(&w->Firmware().UpdateSteps().configHeader,
                    &UpdateStepThread::PostUpdateProgressMessage, this, decided,
                    Qt::DirectConnection);
            connect(headerStep, &QThread::finished, this, decided, Qt::DirectConnection);
        }
        // Whatever fails below, nothing is held.
        const auto running = qScopeGuard([clock, deciding] {
            *deciding = false;
            clock->Release();
        });
        for (int run = 1; run <= 4; ++run) {
            mMessages.clear();
            mSim->clearRecord();
            QPushButton* update = w->Panels().PanelFor(kModuleVog3G).Widgets().update;
            QVERIFY(update->isEnabled());
            update->click();
            QVERIFY(!ChainOver());
            Finish();
            const QString messages = QString("run %1: %2").arg(run).arg(mMessages.join(" | "));
            QVERIFY2(mMessages.contains("Configuring the module..."), qPrintable(messages));
            QVERIFY2(mMessages.contains("Module configure succeeded"), qPrintable(messages));
            QVERIFY2(RequestCodes(*mSim).contains(0x82), qPrintable(messages));
            QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        }
    }

    // The configuration-header step follows what the reconnection's own read of the block
    // found, whatever the reads after it find: a VOG-3G that answers that read and refuses the
    // later ones keeps its header; one that refuses it and answers the later ones gets it
    // rewritten. A read of the block before the step decides finds the other answer.
    void headerStepFollowsTheConnectionsRead_data() {
        QTest::addColumn<bool>("readAtConnection");
        QTest::newRow("read at the connection, refused after") << true;
        QTest::newRow("refused at the connection, read after") << false;
    }
    void headerStepFollowsTheConnectionsRead() {
        QFETCH(bool, readAtConnection);
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(), Vog3gType()));
        MainWindow* w = Start(Vog("SN000001", kModuleVog3G, CVog::kBlockLength), kRunManufacturing);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), int(kModuleVog3G));
        QVERIFY(EngineOf(*w).ConfigReadAtConnection());
        SimConverter* sim = mSim.get();
        const CEngineLink* link = &LinkOf(*w);
        CCmdEngine* engine = &EngineOf(*w);
        // What the reconnection's read found, and the last read before the step decides.
        bool connectionRead = !readAtConnection;
        bool lastRead = readAtConnection;
        // On the reconnect step's thread, in order with its work.
        connect(
            &w->Firmware().UpdateSteps().reconnect, &UpdateStepThread::PostUpdateProgressMessage,
            this,
            [&, sim, link, engine](const QString& text) {
                if (text == "Reconnecting...") {
                    // From the restart on: the first block read answered and every later one
                    // refused, or the first refused and the later ones answered.
                    SimFault refused =
                        Fault(SimFaultKind::Status, 0x8C, 0x01, readAtConnection ? -1 : 1);
                    refused.after = readAtConnection ? 1 : 0;
                    sim->addFault(refused);
                } else if (text == "Connected to the module.") {
                    connectionRead = engine->ConfigReadAtConnection();
                    link->RunOnLink([engine] { engine->GetConfigData(); });
                    lastRead = engine->IsConfigHeaderValid();
                }
            },
            Qt::DirectConnection);
        mSim->clearRecord();
        w->Panels().PanelFor(kModuleVog3G).Widgets().update->click();
        QVERIFY(!ChainOver());
        Finish();
        QCOMPARE(connectionRead, readAtConnection);
        QCOMPARE(lastRead, !readAtConnection);
        const QString messages = mMessages.join(" | ");
        QVERIFY2(mMessages.contains("Connected to the module."), qPrintable(messages));
        QCOMPARE(mMessages.contains("Configuring the module..."), !readAtConnection);
        const QList<int> codes = RequestCodes(*mSim);
        const QList<int> afterRestart = codes.mid(codes.indexOf(0xA0));
        QCOMPARE(afterRestart.contains(0x9F), !readAtConnection); // the module type written
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
    }

    // A KAVELO whose release, as the catalogue knows it, is older than 2.0 has its LUT flash
    // erased in bulk once the update is asked for, before the control application's first
    // exchange, and its panel reads every slot name again on its next refreshes; one at 2.0
    // gets no erase, and neither does one whose release nothing tells (its firmware is not the
    // catalogue's build of the release it reports, or it reports none): the erase destroys
    // every stored LUT.
    void kaveloBulkErase_data() {
        QTest::addColumn<int>("major");    // of the catalogue's release
        QTest::addColumn<int>("reported"); // major of the release the module reports, 0 none
        QTest::addColumn<bool>("asBuilt"); // the module runs the catalogue's build of it
        QTest::addColumn<bool>("erased");
        QTest::addColumn<bool>("lutTransfers");
        QTest::newRow("release 1.0") << 1 << 1 << true << true << false;
        QTest::newRow("release 2.0") << 2 << 2 << true << false << true;
        QTest::newRow("release 1.0, not the catalogue's build of it")
            << 1 << 1 << false << false << false;
        QTest::newRow("no release reported") << 1 << 0 << true << false << false;
    }
    void kaveloBulkErase() {
        QFETCH(int, major);
        QFETCH(int, reported);
        QFETCH(bool, asBuilt);
        QFETCH(bool, erased);
        QFETCH(bool, lutTransfers);
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(),
                               KaveloType(QByteArray::number(major) + ".0")));
        // Up to date with the catalogue's build, which so vouches for the release it reports;
        // else its control application is older than the build's.
        SimSettings s = Vog("SN000001", kModuleKavelo, CKavelo::kBlockLength);
        s.identity.release = {quint8(reported), 0};
        s.identity.appVersion = asBuilt ? SimVersion{1, 1} : SimVersion{1, 0};
        s.fpgas[0].version = {3, 5};
        s.fpgas[0].luts[0].version = {5, 7};
        s.fpgas[0].luts[1].version = {7, 9};
        s.fpgas[2].version = {2, 1};
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), int(kModuleKavelo));
        QCOMPARE(w->LutTransfers().IsFirmwareCompatible(), lutTransfers);
        auto& panel = dynamic_cast<KaveloPanel&>(w->Panels().PanelFor(kModuleKavelo));
        for (int i = 0; i <= KaveloPanel::kNameRereads; ++i) {
            ::Refresh(*w);
        }
        QCOMPARE(panel.NameRereadCount(), 0);
        mSim->clearRecord();
        panel.Widgets().update->click();
        QVERIFY(!ChainOver());
        QCOMPARE(panel.NameRereadCount(), erased ? KaveloPanel::kNameRereads : 0);
        for (int slot = 0; slot < KaveloPanel::kSlots; ++slot) {
            QCOMPARE(panel.SlotNameStale(slot), erased);
        }
        Finish();
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));

        // The erase: a register write (code, length, interface, device, address, count, data)
        // of 0x81 to register 0x80100 of SPI Control, device 0, before the image.
        const QByteArray target = QByteArray::fromHex("010000080100");
        QList<int> erases;
        const QVector<QByteArray> requests = mSim->requests();
        for (int i = 0; i < requests.size(); ++i) {
            if (quint8(requests[i].at(0)) == 0x9D && requests[i].mid(3, 6) == target) {
                erases << i;
            }
        }
        QCOMPARE(erases.size(), erased ? 1 : 0);
        if (erased) {
            QCOMPARE(requests[erases[0]].right(1), QByteArray(1, char(kLutEraseCommand)));
            QVERIFY(erases[0] < RequestCodes(*mSim).indexOf(0x86));
        }
    }

    // A KAVELO's audio offset changed, then an update started within the offset's wait, which
    // ends while the chain holds the link: the change waits for the chain, is kept across the
    // update's restart, and goes to the converter once the search after the chain has
    // connected it again, with no box.
    void saveWaitsForTheUpdate() {
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(), KaveloType("2.0")));
        SimSettings s = Vog("SN000001", kModuleKavelo, CKavelo::kBlockLength);
        s.identity.release = {2, 0};
        s.registers[{kInterfaceSPIControl, 0, 24}] = 0x01; // remote control allowed
        KeepKaveloStatusRegisters(s);
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), int(kModuleKavelo));
        auto& panel = dynamic_cast<KaveloPanel&>(w->Panels().PanelFor(kModuleKavelo));
        // The block the first refresh wrote, if any, is written.
        w->Panels().FlushSaves(10000);
        ::Settle(w);
        const QByteArray before = mSim->configBlock(0, 0);
        panel.Form()->mOutputAudioDelaySpinBox->setValue(1);
        ::Settle(w);
        QTimer* save = panel.Offset()->ConfigTimer();
        QVERIFY(save->isActive());
        save->start(60000);
        mSim->clearRecord();
        panel.Widgets().update->click();
        QVERIFY(!ChainOver());
        // The wait ends while the chain holds the link, as the event loop would end it.
        save->stop();
        QMetaObject::invokeMethod(save, "timeout", Qt::DirectConnection);
        QVERIFY(save->isActive()); // waits for the chain
        Finish();
        QTRY_VERIFY(w->Panels().HeldSaves() == 0 && !save->isActive());
        ::Settle(w);
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        const QList<int> codes = RequestCodes(*mSim);
        QVERIFY(codes.contains(kWriteConfigDataCmd));
        // Written once the search after the chain had connected the converter again.
        QVERIFY(codes.indexOf(kWriteConfigDataCmd) > codes.lastIndexOf(kReadProtocolVersionCmd));
        QVERIFY(mSim->configBlock(0, 0) != before);
        QVERIFY2(DialogsOf(*w).requests.isEmpty(), qPrintable(DialogsOf(*w).Texts().join('\n')));
    }

    // A VOG-4K-P updated from its panel polls its FPGA for a version once the chain has ended,
    // never during it: the refreshes within the chain (the reconnection's among them) start no
    // poll, so no poll that the chain's hold on the link refuses counts towards the limit, and
    // an FPGA step longer than every poll allowed (its image held while the poll's timer is
    // driven past the limit) never shows "no version". After the chain the poll finds the new
    // version at once.
    void vog4kPlusPollsAfterTheChain() {
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(),
                               ModelType("VOG-4K-P", "vog4k_plus", CVog4kPlus::kBlockLength)));
        MainWindow* w =
            Start(Vog("SN000001", kModuleVog4kPlus, CVog4kPlus::kBlockLength), kRunEndUser);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), int(kModuleVog4kPlus));
        auto& panel = dynamic_cast<Vog4kPlusPanel&>(w->Panels().PanelFor(kModuleVog4kPlus));
        QTimer* poll = panel.FpgaPollTimer();
        const QString noVersion("The FPGA reported no version after the firmware update");
        // The FPGA image waits while the window's thread drives the poll's timer as the minutes
        // of a real FPGA step would: once more than the polls allowed, whenever it runs.
        bool reachedFpga = false;
        bool pollRanInChain = false;
        bool freshInChain = false;
        QString statusInChain;
        connect(
            &w->Firmware().UpdateSteps().fpga, &UpdateStepThread::PostUpdateProgressMessage, this,
            [&](const QString& text) {
                if (text != "Updating FPGA 1...") {
                    return;
                }
                reachedFpga = true;
                for (int i = 0; i <= Vog4kPlusPanel::kFpgaPollLimit; ++i) {
                    if (!poll->isActive()) {
                        continue;
                    }
                    pollRanInChain = true;
                    poll->stop();
                    QMetaObject::invokeMethod(poll, "timeout", Qt::DirectConnection);
                }
                freshInChain = panel.FreshlyUpdated();
                statusInChain = Status();
            },
            Qt::BlockingQueuedConnection);
        AnswerQuestion(true);
        w->Panels().PanelFor(kModuleVog4kPlus).Widgets().update->click();
        QVERIFY(!ChainOver());
        QVERIFY(!poll->isActive());
        Finish();
        QVERIFY(reachedFpga);
        QVERIFY2(statusInChain != noVersion, qPrintable(statusInChain));
        QVERIFY(freshInChain);
        QVERIFY(!pollRanInChain);
        QVERIFY2(mMessages.last() == "Update Succeeded", qPrintable(mMessages.join(" | ")));
        QVERIFY(panel.FreshlyUpdated());
        QVERIFY(Status() != noVersion);

        // The refresh after the chain's search starts the poll; the FPGA answers its version.
        QTRY_VERIFY(poll->isActive());
        poll->stop();
        QMetaObject::invokeMethod(poll, "timeout", Qt::DirectConnection);
        ::Settle(w);
        QVERIFY(!panel.FreshlyUpdated());
        QVERIFY(!poll->isActive());
        QVERIFY(Status() != noVersion);
    }

    // A module in its boot loader gets the control application only; the manufacturing
    // messages; the developer's update log.
    void manufacturingSteps_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("bootLoader");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<int>("step");
        QTest::newRow("boot loader") << 2 << true << "Manufacturing - Power Cycle" << 1;
        QTest::newRow("known type") << 2 << false << "Manufacturing - Update Complete" << 3;
        QTest::newRow("developer") << 3 << false << "Manufacturing - Update Complete" << 3;
    }
    void manufacturingSteps() {
        QFETCH(int, runMode);
        QFETCH(bool, bootLoader);
        QFETCH(QString, closing);
        QFETCH(int, step);
        SimSettings s = Vog();
        if (bootLoader) {
            s.identity.running = kSimBootLoader;
            s.rebootAfterAppWrite = true;
        }
        const QString log = mHome.path() + "/QYR Dalvor/UpdateFpgaLog.txt";
        QFile::remove(log);
        MainWindow* w = Start(s, runMode);
        QVERIFY(w);
        QCOMPARE(w->CurrentDeviceUi(), bootLoader ? 0 : int(kModuleDidariva));
        ClickUpdate();
        QCOMPARE(w->Firmware().ManufacturingStep(), step);
        Finish();
        QCOMPARE(mMessages.last(), closing);
        const QVector<SimImage> images = mSim->takeImages();
        if (bootLoader) {
            QCOMPARE(ImageCommands(images), QList<quint8>({0x86}));
            QCOMPARE(images[0].data, Images()["images/boot/app.bin"]);
            QVERIFY(!RequestCodes(*mSim).contains(0xA0));
        } else {
            QCOMPARE(ImageCommands(images), QList<quint8>({0x86, 0x87, 0xA1, 0xA1, 0x87}));
        }
        QFile file(log);
        QCOMPARE(file.exists(), runMode == 3);
        if (runMode == 3) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            QVERIFY(content.startsWith("\t\tQYR Mirova UpdateFpga Logs - "));
            QVERIFY(content.split('\n').size() > 10); // one line per command and reply
        }
    }

    // The developer's update log on a full disk: the log of the update before is kept, byte for
    // byte, and a box names the file (a status text would be replaced at once). The log is
    // written on the chain's own thread; the box shows on the window's.
    void updateLogOnAFullDisk() {
        const QString log = mHome.path() + "/QYR Dalvor/UpdateFpgaLog.txt";
        const QByteArray old("\t\tQYR Mirova UpdateFpga Logs - the update before\n");
        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        MainWindow* w = Start(Vog(), kRunDeveloper);
        QVERIFY(w);
        {
            FileSizeLimit full(old.size());
            QVERIFY(full.IsSet());
            ClickUpdate();
            Finish();
        }
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        QTRY_COMPARE(DialogsOf(*w).Texts(),
                     QStringList{QString("Cannot write file %1:\nFile too large.\n\nThe file was "
                                         "left as it was.")
                                     .arg(log)});
        QCOMPARE(DialogsOf(*w).requests[0].kind, DialogRequest::kWarning);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    // The machine does not sleep while the chain runs: the update holds a block lock from
    // before the first write to the end.
    void machineStaysAwake() {
        QProcess daemon;
        daemon.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
        if (!daemon.waitForStarted(5000)) {
            QSKIP("dbus-daemon is not installed (scripts/setup.sh installs it)");
        }
        QVERIFY(daemon.waitForReadyRead(5000));
        const QString address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        FakeLogind logind;
        {
            QDBusConnection fake = QDBusConnection::connectToBus(address, "fake-logind");
            QVERIFY(fake.registerObject("/org/freedesktop/login1", &logind,
                                        QDBusConnection::ExportAllSlots));
            QVERIFY(fake.registerService("org.freedesktop.login1"));
        }
        MainWindow* w = Start(Vog(), kRunManufacturing);
        QVERIFY(w);
        w->UseSleepNotifier(
            new SystemSleepNotifier(QDBusConnection::connectToBus(address, "window"), w));
        const SystemSleepNotifier* notifier = w->SleepNotifier();
        QTRY_VERIFY(notifier->HoldsDelayLock());
        QVERIFY(!notifier->HoldsBlockLock());

        ClickUpdate();
        QCOMPARE(logind.LastCall("block"), -1); // asked for, not yet granted
        QTRY_VERIFY(logind.LastCall("block") >= 0);
        const int block = logind.LastCall("block");
        QVERIFY(!ChainOver());
        QTRY_VERIFY(notifier->HoldsBlockLock());
        QVERIFY(logind.Held(block));
        Finish();
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        QVERIFY(!notifier->HoldsBlockLock());
        QTRY_VERIFY(!logind.Held(block));

        mWindow.reset();
        QDBusConnection::disconnectFromBus("window");
        QDBusConnection::disconnectFromBus("fake-logind");
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    // A lookup table goes with its FPGA image: it is sent when the FPGA image is sent (its
    // version differs, or the update is forced) and otherwise only when its own version
    // differs from the release's. Differs either way: a module newer than the chosen release
    // gets the release's image too. The FPGA step runs alone, so nothing else decides.
    void lookupTablesFollowTheirFpga_data() {
        // "differs" (older than the release), "newer", "forced" or "current"
        QTest::addColumn<QString>("fpga");
        QTest::addColumn<bool>("lut0Current");
        QTest::addColumn<bool>("lut1Current");
        QTest::addColumn<QStringList>("sent"); // image files, in order
        const QString f0 = "images/vog/f0.bit";
        const QString l0 = "images/vog/l0.bin";
        const QString l1 = "images/vog/l1.bin";
        const QString f2 = "images/vog/f2.bit";
        QTest::newRow("FPGA differs, tables differ")
            << "differs" << false << false << QStringList{f0, l0, l1};
        QTest::newRow("FPGA differs, tables current")
            << "differs" << true << true << QStringList{f0, l0, l1};
        QTest::newRow("FPGA newer than the release, tables current")
            << "newer" << true << true << QStringList{f0, l0, l1};
        QTest::newRow("forced, tables differ")
            << "forced" << false << false << QStringList{f0, l0, l1, f2};
        QTest::newRow("forced, tables current")
            << "forced" << true << true << QStringList{f0, l0, l1, f2};
        QTest::newRow("FPGA current, tables differ")
            << "current" << false << false << QStringList{l0, l1};
        QTest::newRow("FPGA current, one table differs")
            << "current" << true << false << QStringList{l1};
        QTest::newRow("FPGA current, tables current") << "current" << true << true << QStringList{};
    }
    void lookupTablesFollowTheirFpga() {
        QFETCH(QString, fpga);
        QFETCH(bool, lut0Current);
        QFETCH(bool, lut1Current);
        QFETCH(QStringList, sent);
        SimSettings s = Vog();
        s.fpgas[0].version = fpga == "differs" ? SimVersion{3, 4}
                             : fpga == "newer" ? SimVersion{3, 6}
                                               : SimVersion{3, 5};
        s.fpgas[0].luts[0].version = lut0Current ? SimVersion{5, 7} : SimVersion{5, 6};
        s.fpgas[0].luts[1].version = lut1Current ? SimVersion{7, 9} : SimVersion{7, 8};
        s.fpgas[2].version = {2, 1};
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        w->StopStatusTimer();
        w->Firmware().MarkUpdateInProgress(true);
        w->Firmware().ForceUpdate(fpga == "forced");
        UpdateFPGAThread& step = w->Firmware().UpdateSteps().fpga;
        step.start();
        QVERIFY(step.wait(60000));
        QVERIFY(!w->Firmware().Chain().updateFailed);
        w->Firmware().MarkUpdateInProgress(false);
        w->Firmware().ForceUpdate(false);

        const QMap<QString, QByteArray> images = Images();
        QStringList received;
        for (const SimImage& image : mSim->takeImages()) {
            received << images.key(image.data, "(unknown image)");
        }
        QCOMPARE(received, sent);
    }

    // The largest control-application image an announcement can carry passes the check and
    // is sent whole.
    void largestApplicationImage() {
        ImageSizes sizes;
        sizes.app = 65535;
        QVERIFY(WriteImages(mResources->path(), sizes));
        MainWindow* w = Start(Vog(), kRunManufacturing);
        QVERIFY(w);
        ClickUpdate();
        QVERIFY(!ChainOver());
        Finish();
        QCOMPARE(w->Firmware().Chain().lastUpdateError, 0);
        const QVector<SimImage> received = mSim->takeImages();
        QVERIFY(!received.isEmpty());
        QCOMPARE(received[0].command, quint8(0x86));
        QCOMPARE(received[0].data.size(), 65535);
        QCOMPARE(received[0].data, Images(sizes)["images/vog/app.bin"]);
    }

    // A restarted module that takes longer to connect than a reconnect round: the next round's
    // search leaves the connection being made alone, and the update goes on with it. The
    // connection's module-information read is answered only once a round has ended while it
    // waited and the window has taken that round's request for a search (the round's end is the
    // reconnection's own, in real time; its request the one queued call the connection gets
    // meanwhile, the link being held by the read). Meanwhile the read windows stand (a clock
    // held from the connection's version query until the reconnection is over), so that the
    // read held is not too late. The module answers at once after its restart. Between the
    // restart and the first FPGA image the module is looked for once and connected once.
    void reconnectionOutlastsARound() {
        SimSettings s = Vog();
        s.rebootSilenceMs = 0;
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        // Rounds of 4 s: the connection, once its read is answered, is made well within one.
        w->Firmware().UpdateSteps().reconnect.SetWait(500, 8);
        const auto clock = std::make_shared<HeldClock>();
        CCmdEngine& engine = EngineOf(*w);
        LinkOf(*w).Post(
            [&engine, clock] { engine.UseWindowClock([clock] { return clock->Now(); }); });
        ::Settle(w);
        // Version queries since the restart command: the search's, then the connection's, whose
        // reply goes before the module information is asked.
        const auto reconnecting = std::make_shared<std::atomic<bool>>(false);
        const auto versionQueries = std::make_shared<std::atomic<int>>(0);
        mSim->setHandler(
            0x80,
            [clock, reconnecting, versionQueries](const QByteArray&, SimContext& ctx) {
                if (*reconnecting && ++*versionQueries == 2) {
                    clock->Hold();
                    ctx.settings.faults.push_back(Fault(SimFaultKind::Gated, 0x81, 0, 1));
                }
                SimReply reply;
                reply.payload = QByteArray(1, char(ctx.settings.protocolVersion));
                return reply;
            },
            3);
        UpdateStepThread* reconnect = &w->Firmware().UpdateSteps().reconnect;
        connect(
            reconnect, &UpdateStepThread::PostUpdateProgressMessage, this,
            [reconnecting](const QString& text) {
                if (text == "Reconnecting...") {
                    *reconnecting = true;
                }
            },
            Qt::DirectConnection);
        connect(
            reconnect, &QThread::finished, this, [clock] { clock->Release(); },
            Qt::DirectConnection);
        // Whatever fails below, the clock runs again and nothing waits for the gate.
        const auto running = qScopeGuard([this, clock] {
            clock->Release();
            mSim->openGate();
        });
        EventCounter calls(&w->Connection(), QEvent::MetaCall);
        int callsAtRoundEnd = -1;
        connect(reconnect, &UpdateStepThread::PostUpdateProgressMessage, this,
                [&](const QString& text) {
                    if (text == "Rebooting the module..." && clock->Held() && callsAtRoundEnd < 0) {
                        callsAtRoundEnd = calls.count;
                    }
                });
        QTimer roundTaken;
        connect(&roundTaken, &QTimer::timeout, this, [&] {
            if (callsAtRoundEnd >= 0 && calls.count > callsAtRoundEnd) {
                roundTaken.stop();
                mSim->openGate();
            }
        });
        roundTaken.start(5);
        mSim->clearRecord();
        ClickUpdate();
        Finish();
        QVERIFY(callsAtRoundEnd >= 0);
        QCOMPARE(w->Firmware().Chain().lastUpdateError, 0);
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        const QList<int> codes = RequestCodes(*mSim);
        const int reset = codes.indexOf(0xA0);
        QVERIFY(reset >= 0);
        const QList<int> reconnection = codes.mid(reset, codes.indexOf(0x87, reset) - reset);
        QCOMPARE(reconnection.count(0x80), 2); // the search's version query, the connection's
        QCOMPARE(reconnection.count(0x81), 1);
    }

    // A developer's packet length stays in force for later updates.
    void packetLengthStays() {
        MainWindow* w = Start(Vog(), kRunManufacturing);
        QVERIFY(w);
        w->Firmware().UpdatePushButtonChanged(UnknownUi(*w).mUpdateCurrVersionLineEdit,
                                              UnknownUi(*w).mUpdateNewVersionLineEdit, 96);
        Finish();
        QCOMPARE(w->Firmware().UpdateSteps().fpga.PacketLength(), 96);
        mSim->clearRecord();
        mSim->takeImages();
        ClickUpdate();
        Finish();
        // Every FPGA data packet of the second update carries at most 96 bytes.
        bool inFpgaImage = false;
        int packets = 0;
        for (const QByteArray& r : mSim->requests()) {
            const quint8 c = quint8(r.at(0));
            if (c == 0x87) {
                inFpgaImage = true;
            } else if (c == 0x8A || c == 0xA1 || c == 0x86) {
                inFpgaImage = false;
            } else if (c == 0x88 && inFpgaImage) {
                QVERIFY(r.size() - 5 <= 96);
                ++packets;
            }
        }
        QVERIFY(packets >= (1000 + 95) / 96);
    }

    // Quitting while the images are written asks first, Don't Quit being the default:
    // declined, the update goes on to its end; accepted, the window closes, the image transfer
    // stops at the packet on the wire, and the log and status line say that the converter's
    // firmware is incomplete.
    // Don't Quit, then the window closed again: asked again, and Quit ends it as the first
    // Quit would. (The mark of the one close, set before the question, let that close add
    // nothing.)
    void quitDuringTheUpdateAsks_data() {
        QTest::addColumn<bool>("quit");
        QTest::addColumn<bool>("declinedFirst"); // Don't Quit answered at a close before
        QTest::newRow("Don't Quit") << false << false;
        QTest::newRow("Quit") << true << false;
        QTest::newRow("Don't Quit, then closed again and Quit") << true << true;
    }
    void quitDuringTheUpdateAsks() {
        QFETCH(bool, quit);
        QFETCH(bool, declinedFirst);
        ImageSizes sizes;
        sizes.fpga0 = 4000;
        QVERIFY(WriteImages(mResources->path(), sizes));
        SimSettings s = Vog();
        s.packetSize = 128;
        MainWindow* w = Start(s, kRunEndUser);
        QVERIFY(w);
        w->show();
        // Slow data packets: the close meets the first FPGA image under way.
        mSim->addFault(Fault(SimFaultKind::Delay, 0x88, 20, -1));
        AnswerQuestion(true);
        ClickUpdate();
        // Three data packets of the first FPGA image are in.
        const auto fpgaPackets = [this] {
            const QList<int> codes = RequestCodes(*mSim);
            const int announced = codes.indexOf(0x87);
            return announced < 0 ? 0 : int(codes.mid(announced).count(0x88));
        };
        QVERIFY(QTest::qWaitFor([&] { return fpgaPackets() >= 3; }, 60000));
        const QString left =
            "The firmware update of the converter SN000001 was stopped during the FPGA 1 image as "
            "the program ended: the converter's firmware is incomplete. Run the update again once "
            "the converter is connected.";
        if (declinedFirst) {
            AnswerQuestion(false);
            w->close();
            QVERIFY(w->isVisible());
            QCOMPARE(Questions().size(), 2);
        }
        AnswerQuestion(quit);
        if (quit) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(left));
        }
        w->close();

        // The update's, then the quit's (each time the window is closed)
        QCOMPARE(Questions().size(), declinedFirst ? 3 : 2);
        const DialogRequest asked = Questions().last();
        QCOMPARE(QStringList({asked.title, asked.text, asked.informative}),
                 QStringList({"QYR Dalvor",
                              "The converter's firmware is being updated. If you quit now, the "
                              "converter's firmware will be incomplete.",
                              "Quit all the same?"}));
        QCOMPARE(asked.buttons, QStringList({"Quit", "Don't Quit"}));
        QCOMPARE(w->isVisible(), !quit);
        if (!quit) {
            Finish(120000);
            QCOMPARE(mMessages.last(), QString("Update Succeeded"));
            return;
        }
        // The last request is a data packet of the image, answered: the transfer was never
        // closed, and nothing follows.
        const QVector<SimEvent> record = mSim->record();
        QVERIFY(record.size() >= 2);
        QCOMPARE(record.last().kind, SimEvent::Reply);
        QCOMPARE(record[record.size() - 2].kind, SimEvent::Request);
        QCOMPARE(int(quint8(record[record.size() - 2].bytes.at(0))), 0x88);
        QVERIFY(fpgaPackets() < (4000 + 127) / 128);
        // What the close left queued runs: no further step starts, and the status line keeps
        // what the close said.
        QCoreApplication::sendPostedEvents();
        UpdateStepThread* steps[] = {
            &w->Firmware().UpdateSteps().cncApp, &w->Firmware().UpdateSteps().reconnect,
            &w->Firmware().UpdateSteps().configHeader, &w->Firmware().UpdateSteps().fpga,
            &w->Firmware().UpdateSteps().cleanup};
        for (UpdateStepThread* step : steps) {
            step->wait();
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Status(), left);
        mWindow.reset();
        QCOMPARE(mSim->record().size(), record.size());
    }

    // The link is the chain's from the restart to its end: the reconnection's connection reads
    // what a connection reads, and the chain's next step follows it at once; after the chain's
    // last step nothing is sent before the search's probe (a converter that restarts after its
    // update may be booting then). A VOG-3G whose block is read at the connection goes on with
    // its FPGA images; one whose block read fails gets its configuration header first, and its
    // configuration is read again meanwhile.
    void nothingBetweenTheChainsSteps_data() {
        QTest::addColumn<bool>("blockRead");
        QTest::newRow("block read at the connection") << true;
        QTest::newRow("block read failed at the connection") << false;
    }
    void nothingBetweenTheChainsSteps() {
        QFETCH(bool, blockRead);
        QVERIFY(WriteCatalogue(mResources->path(), ImageNames(), Vog3gType()));
        SimSettings s = Vog("SN000001", kModuleVog3G, CVog::kBlockLength);
        if (!blockRead) {
            s.faults.push_back(Fault(SimFaultKind::Status, kReadConfigDataCmd, 0x01, -1));
        }
        MainWindow* w = Start(s, kRunManufacturing);
        QVERIFY(w);
        // The requests on the wire when the clean-up step, which sends nothing, starts.
        std::atomic<int> chainEnd{-1};
        SimConverter* sim = mSim.get();
        connect(
            &w->Firmware().UpdateSteps().cleanup, &QThread::started, this,
            [&chainEnd, sim] { chainEnd = sim->requests().size(); }, Qt::DirectConnection);
        mSim->clearRecord();
        w->Panels().PanelFor(kModuleVog3G).Widgets().update->click();
        Finish();
        QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
        const QList<int> codes = RequestCodes(*mSim);
        const QString wire = [&codes] {
            QStringList hex;
            for (int code : codes) {
                hex << QString::number(code, 16);
            }
            return hex.join(' ');
        }();
        // The reconnection: the search's probe, name and serial number, then the connection,
        // which ends with its read of the block (three requests when it is answered); then the
        // chain's next step.
        const int reset = codes.indexOf(kResetCmd);
        QVERIFY2(reset >= 0, qPrintable(wire));
        const int blockReadAt = codes.indexOf(kReadConfigDataCmd, reset);
        QVERIFY2(blockReadAt > reset, qPrintable(wire));
        QCOMPARE(codes.mid(reset + 1, 3),
                 QList<int>({kReadProtocolVersionCmd, kReadModuleNameCmd, kReadSerialIDCmd}));
        const int next = blockReadAt + (blockRead ? 3 : 1);
        QVERIFY2(next < codes.size(), qPrintable(wire));
        QVERIFY2(codes[next] == (blockRead ? kFPGAFirmwareUpdateCmd : kWriteModuleTypeIDCmd),
                 qPrintable(wire));
        // After the chain's last step: the search's probe first.
        QVERIFY2(chainEnd > next && chainEnd < codes.size(), qPrintable(wire));
        QVERIFY2(codes[chainEnd] == kReadProtocolVersionCmd,
                 qPrintable(QString("request %1 of %2").arg(chainEnd).arg(wire)));
    }

    // A close tried while each step of the chain runs: every step before the clean-up would
    // leave the converter's firmware incomplete and asks first (Don't Quit answered, the update
    // goes on to its end); the clean-up writes nothing, so the window closes without a word.
    void quitQuestionByStep_data() {
        QTest::addColumn<int>("step"); // in the order of the chain
        QTest::addColumn<bool>("asks");
        QTest::newRow("control application") << 0 << true;
        QTest::newRow("restart") << 1 << true;
        QTest::newRow("configuration header") << 2 << true;
        QTest::newRow("FPGA and lookup table images") << 3 << true;
        QTest::newRow("clean-up") << 4 << false;
    }
    void quitQuestionByStep() {
        QFETCH(int, step);
        QFETCH(bool, asks);
        MainWindow* w = Start(Vog(), kRunManufacturing);
        QVERIFY(w);
        w->show();
        const FirmwareUpdate::Steps steps = w->Firmware().UpdateSteps();
        QThread* const chain[] = {&steps.cncApp, &steps.reconnect, &steps.configHeader, &steps.fpga,
                                  &steps.cleanup};
        // On the window's thread while the step runs, before the chain hears of its end.
        bool tried = false;
        connect(chain[step], &QThread::started, this, [&] {
            if (!std::exchange(tried, true)) {
                AnswerQuestion(false);
                w->close();
            }
        });
        ClickUpdate();
        QVERIFY(QTest::qWaitFor([&] { return tried; }, 60000));
        QCOMPARE(Questions().size(), asks ? 1 : 0);
        QCOMPARE(w->isVisible(), asks);
        if (asks) {
            QCOMPARE(Questions()[0].text,
                     QString("The converter's firmware is being updated. If you quit now, the "
                             "converter's firmware will be incomplete."));
            Finish();
            QCOMPARE(mMessages.last(), QString("Manufacturing - Update Complete"));
            return;
        }
        for (QThread* thread : chain) {
            thread->wait();
        }
        QCoreApplication::sendPostedEvents();
        mWindow.reset();
    }

    // A quit while the chain waits for the converter to come back from its restart: the
    // control application is written whole and nothing else is sent; what the close says names
    // what was left, the FPGA and lookup-table images, not a whole firmware as incomplete.
    void quitDuringTheRestartTellsWhatWasLeft() {
        SimSettings s = Vog();
        s.rebootSilenceMs = 60000;
        // Rounds of 15 s: the close meets the wait.
        MainWindow* w = Start(s, kRunEndUser, false);
        QVERIFY(w);
        w->show();
        AnswerQuestion(true);
        ClickUpdate();
        QVERIFY(QTest::qWaitFor([w] { return w->Connection().Reconnecting(); }, 60000));
        QCOMPARE(ImageCommands(mSim->takeImages()), QList<quint8>{0x86});
        const QString left =
            "The firmware update of the converter SN000001 was stopped during the restart as the "
            "program ended: its control application was written whole, its FPGA and lookup-table "
            "images were not written. Run the update again once the converter is connected.";
        AnswerQuestion(true);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(left));
        w->close();
        QCOMPARE(Questions().size(), 2); // the update's, then the quit's
        QVERIFY(!w->isVisible());
        QCoreApplication::sendPostedEvents();
        for (UpdateStepThread* step : std::initializer_list<UpdateStepThread*>{
                 &w->Firmware().UpdateSteps().reconnect, &w->Firmware().UpdateSteps().configHeader,
                 &w->Firmware().UpdateSteps().fpga, &w->Firmware().UpdateSteps().cleanup}) {
            step->wait();
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Status(), left);
        const QList<int> codes = RequestCodes(*mSim);
        QVERIFY(codes.contains(0xA0));
        QCOMPARE(WritesSince(codes.indexOf(0xA0) + 1), QList<quint8>());
        QVERIFY(mSim->takeImages().isEmpty());
    }
};

QTEST_MAIN(TestUpdate)

#include "test_update.moc"
