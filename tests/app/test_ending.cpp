// Ending the program against the simulated converter: the question before a quit that would cut
// a LUT write short, a termination signal that closes the window at a packet boundary without
// asking and writes the preferences only once the link has let go, two signals that close it
// once, the program's event loop that ends once the window has closed whatever a transfer or a
// region panel's screen picker left up, and a close during a busy converter's block read that
// always lets the program quit. The program itself, started as a user starts it: a termination
// signal while it starts, one it was started ignoring, a catalogue file that is a FIFO or too
// large, a file size limit. Also the LUT progress, which stays shown while its transfer goes on,
// and a program the window starts, which takes the signals.
#include "application_setup.h"
#include "build_paths.h"
#include "catalogue_files.h"
#include "common_xml.h"
#include "help_commands.h"
#include "kavelo.h"
#include "kavelo_flash_sim.h"
#include "lut_if.h"
#include "lut_slot_transfers.h"
#include "mac_serial_if.h"
#include "panel_rig.h"
#include "roi_panel_rig.h"
#include "system_sleep_notifier.h"
#include "termination_signals.h"
#include "ui_ZunUi.h"
#include "vog.h"
#include "zun.h"
#include "zun_panel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace panel_rig;

namespace {

const PanelUnderTest kVog{
    kModuleVog3G, "VOG-3G", CVog::kBlockLength, Regs({{3, 0x21}}), "", {}, "", "", "", "", "",
};

// A KAVELO of release 2.0 whose LUT flash takes writes, remote control allowed.
const PanelUnderTest kKavelo{
    kModuleKavelo,
    "KAVELO",
    CKavelo::kBlockLength,
    Regs({{24, 0x01}, {63, 0}}),
    "",
    {},
    "",
    "",
    "",
    "",
    "",
};

// The slot the tests write: 1D-LUT slot A, from a 1D ramp in the text format.
constexpr int kSlot = 1;
// The block writes the converter answers slowly (the erase among them), so that a close meets
// the write under way; the close comes after kBlocksBeforeClose blocks.
constexpr int kSlowBlocks = 200;
constexpr int kBlocksBeforeClose = 60;

void LutReady(SimSettings& s) {
    AddKaveloFlashReactions(s);
    SetKaveloCommitReady(s);
    s.identity.release = {2, 0};
}

// The user's LUT file and the slot image the converter makes of it; empty when not made.
struct LutFile {
    QString path;
    QByteArray image;
};
LutFile RampFile(const QTemporaryDir& folder) {
    LutFile file;
    file.path = folder.filePath("ramp.txt");
    QFile text(file.path);
    if (!text.open(QIODevice::WriteOnly) || text.write(Ramp1D()) != Ramp1D().size()) {
        return {};
    }
    text.close();
    if (!QDir().mkpath(folder.filePath("work"))) {
        return {};
    }
    CLutIF lut(folder.filePath("work"));
    QStringList files{QString(), QString(), QString(), QString()};
    files[kSlot] = file.path;
    if (lut.LoadLutFile(files, kSlot)) {
        QFile image(lut.ImagePath());
        if (image.open(QIODevice::ReadOnly)) {
            file.image = image.readAll();
        }
    }
    return file;
}

// The block writes of the slot in the converter's record.
int BlockWrites(const SimConverter& sim) {
    int blocks = 0;
    for (const QByteArray& request : sim.requests()) {
        if (request.size() == 10 + kLutBlockSize && quint8(request[0]) == kPoke) {
            ++blocks;
        }
    }
    return blocks;
}

// The close stopped the write at a packet boundary: every request in the record was whole and
// answered, the last a block write, and the slot holds the blocks written and erased bytes
// after them; *blocks is the count of blocks written.
void CheckStoppedAtABlock(const SimConverter& sim, const QByteArray& image, int* blocks) {
    const QVector<SimEvent> record = sim.record();
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.last().kind, SimEvent::Reply);
    int requests = 0;
    for (const SimEvent& event : record) {
        QVERIFY(event.kind != SimEvent::Dropped);
        requests += event.kind == SimEvent::Request ? 1 : 0;
    }
    QCOMPARE(requests * 2, record.size());
    const QByteArray last = record[record.size() - 2].bytes;
    QCOMPARE(int(quint8(last[0])), int(kPoke));
    QCOMPARE(last.size(), 10 + kLutBlockSize);

    *blocks = BlockWrites(sim);
    QVERIFY(*blocks >= kBlocksBeforeClose);
    QVERIFY(*blocks < kLutBlocks);
    const int bytes = *blocks * kLutBlockSize;
    QCOMPARE(sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot), bytes), image.left(bytes));
    QCOMPARE(sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot) + bytes, kLutBlockSize),
             QByteArray(kLutBlockSize, '\xFF'));
}

// The block reads of the slot in the converter's record: a peek of kLutBlockSize bytes.
int BlockReads(const SimConverter& sim) {
    int blocks = 0;
    for (const QByteArray& request : sim.requests()) {
        if (request.size() == 10 && quint8(request[0]) == kPeek &&
            quint8(request[9]) == kLutBlockSize) {
            ++blocks;
        }
    }
    return blocks;
}

// The reads of the commit handshake's register in the converter's record (the address is
// bytes 5 to 8, most significant first).
int CommitReads(const SimConverter& sim) {
    int reads = 0;
    for (const QByteArray& request : sim.requests()) {
        if (request.size() == 10 && quint8(request[0]) == kPeek && quint8(request[9]) == 1 &&
            qFromBigEndian<quint32>(request.constData() + 5) == kLutCommitRegister) {
            ++reads;
        }
    }
    return reads;
}

// The top-level windows still shown, by class.
QStringList ShownWindows() {
    QStringList shown;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown << widget->metaObject()->className();
        }
    }
    return shown;
}

// Runs what the close left queued, and lets end any chain step that started meanwhile: the
// close starts none, so no failure of the cut transfer follows what the close said.
void RunWhatTheCloseLeftQueued(MainWindow& w) {
    QCoreApplication::sendPostedEvents();
    for (QThread* step : w.LutTransfers().Steps()) {
        step->wait();
    }
    QCoreApplication::sendPostedEvents();
}

// What the close says a write cut short left in the slot, with the blocks written.
QString LeftText(int blocks) {
    return QString("The write of 1D-LUT slot A was stopped as the program ended: the slot holds "
                   "part of the new table (%1 of 1024 blocks written). Write the LUT file to it "
                   "again.")
        .arg(blocks);
}

// A connected KAVELO, its window shown, writing the ramp into the slot; it answers the first
// kSlowBlocks block writes slowly, so that a close meets the write under way.
class SlowLutWrite {
public:
    QTemporaryDir folder;
    LutFile file = RampFile(folder);
    Rig rig{kKavelo};

    // True once kBlocksBeforeClose blocks have been written.
    bool Start() {
        rig.sim.modify(LutReady);
        if (file.image.size() != kLutImageSize || !rig.Start()) {
            return false;
        }
        rig.window->show();
        rig.sim.addFault(Fault(SimFaultKind::Delay, kPoke, 10, kSlowBlocks));
        rig.sim.clearRecord();
        rig.Dialogs().requests.clear();
        QStringList files{QString(), QString(), QString(), QString()};
        files[kSlot] = file.path;
        rig.window->LutTransfers().UploadLutTable(files, kSlot);
        // The window's thread turns meanwhile: it starts each step of the chain.
        return QTest::qWaitFor([this] { return BlockWrites(rig.sim) >= kBlocksBeforeClose; },
                               20000);
    }
};

// Where the program's end meets a KAVELO's LUT transfer.
enum class Transfer { kNone, kWrite, kRead, kCommit };
// How it ends: a termination signal, the quit question answered Quit, a signal while the quit
// question is open, a signal as the window shows, before its event loop runs, or a signal while
// a ZUN's screen picker is open (another top-level window, up while the window hides).
enum class Ending { kSignal, kQuit, kSignalWhileAsked, kSignalBeforeTheLoop, kSignalWithAPicker };

// A connected KAVELO whose window is under way with the transfer, once Start has returned true:
// a write or a read kBlocksBeforeClose blocks in (their first kSlowBlocks slow), or a written
// slot in the commit handshake, which the converter holds for good (its ready bits never show,
// and it keeps the handshake's first read unanswered; the engine's read window stands until the
// close has let the link go, when the read is over). The window is shown, but for no transfer.
class TransferUnderWay {
public:
    QTemporaryDir folder;
    LutFile file = RampFile(folder);
    Rig rig{kKavelo};

    bool Start(Transfer transfer) {
        rig.sim.modify([transfer](SimSettings& s) {
            AddKaveloFlashReactions(s);
            if (transfer != Transfer::kCommit) {
                SetKaveloCommitReady(s);
            }
            s.identity.release = {2, 0};
        });
        if (file.image.size() != kLutImageSize || !rig.Start()) {
            return false;
        }
        rig.sim.clearRecord();
        rig.Dialogs().requests.clear();
        if (transfer == Transfer::kNone) {
            return true;
        }
        rig.window->show();
        LutSlotTransfers& transfers = rig.window->LutTransfers();
        if (transfer == Transfer::kRead) {
            rig.sim.addFault(Fault(SimFaultKind::Delay, kPeek, 10, kSlowBlocks));
            transfers.SaveLutTable(folder.filePath("back.txt"), kSlot);
            return QTest::qWaitFor([this] { return BlockReads(rig.sim) >= kBlocksBeforeClose; },
                                   20000);
        }
        if (transfer == Transfer::kWrite) {
            rig.sim.addFault(Fault(SimFaultKind::Delay, kPoke, 10, kSlowBlocks));
        }
        if (transfer == Transfer::kCommit) {
            // The handshake's first read is the first register read from here on: it is held
            // from its start, however slow the machine (the handshake's reads are bounded in
            // number, and ran out before the test had slowed them on a loaded machine).
            rig.StopTimedReads();
            CCmdEngine& engine = EngineOf(*rig.window);
            LinkOf(*rig.window).Post([&engine] {
                engine.UseWindowClock(
                    [&engine] { return engine.LinkAbandoned() ? 3600000LL : 0LL; });
            });
            rig.sim.addFault(Fault(SimFaultKind::Gated, kPeek));
        }
        QStringList files{QString(), QString(), QString(), QString()};
        files[kSlot] = file.path;
        transfers.UploadLutTable(files, kSlot);
        if (transfer == Transfer::kWrite) {
            return QTest::qWaitFor([this] { return BlockWrites(rig.sim) >= kBlocksBeforeClose; },
                                   20000);
        }
        return QTest::qWaitFor([this] { return CommitReads(rig.sim) > 0; }, 60000);
    }
};

// The program itself, started as a user starts it (on the offscreen platform here) with the
// given resource folder and logging rules; what it writes to standard error is kept.
class Program {
public:
    QProcess process;
    QByteArray errors;

    // extra: "NAME=value" settings of the environment.
    bool Start(const QString& resources, const QStringList& extra = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DALVOR_RESOURCES", resources);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.remove("QT_LOGGING_RULES");
        for (const QString& setting : extra) {
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        process.setProcessEnvironment(environment);
        process.start(BuildPath("app/dalvor"), QStringList());
        return process.waitForStarted();
    }
    // Standard error says text, now or within a minute.
    bool Says(const QString& text) {
        return QTest::qWaitFor(
            [this, &text] {
                errors += process.readAllStandardError();
                return errors.contains(text.toUtf8());
            },
            60000);
    }
    // The program has the file open, now or within a minute.
    bool HasOpen(const QString& path) {
        const QString fds = QString("/proc/%1/fd").arg(process.processId());
        return QTest::qWaitFor(
            [&] {
                for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::Files | QDir::System)) {
                    if (fd.symLinkTarget() == path) {
                        return true;
                    }
                }
                return false;
            },
            60000);
    }
    bool Signal(int signal) const { return ::kill(pid_t(process.processId()), signal) == 0; }
    // The program ended, within a bound only a hang reaches.
    bool Ended() {
        const bool ended = process.waitForFinished(30000);
        errors += process.readAllStandardError();
        return ended;
    }
    // It ended as the signal's default action ends a process: at once.
    bool EndedBy(int signal) const {
        return process.exitStatus() == QProcess::CrashExit && process.exitCode() == signal;
    }
    // It ended by closing its window: the event loop's end, and main's.
    bool EndedByItsWindow() const {
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

// A resource folder holding the shipped VOG-3G type (its assembly and module type files).
class VogCatalogue {
public:
    CatalogueDir folder;

    bool Make() {
        for (const char* file : {"types/vog/assembly.xml", "types/vog/vog.xml"}) {
            QFile shipped(QDir(ShippedResources()).filePath(file));
            if (!shipped.open(QIODevice::ReadOnly) || !folder.write(file, shipped.readAll())) {
                return false;
            }
        }
        return true;
    }
    // A FIFO nobody writes in the file's place: opening it for reading waits for good.
    bool MakeFifo(const QString& file) const {
        const QString path = folder.path(file);
        return QDir().mkpath(QFileInfo(path).path()) &&
               (!QFile::exists(path) || QFile::remove(path)) &&
               ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    }
};

// The font configuration the program reads as it sets up its application, before its window
// exists: a FIFO the test holds open and writes nothing to, so that the program's read waits
// there until it is released.
class HeldFontConfig {
public:
    bool Make() const {
        return mFolder.isValid() && ::mkfifo(QFile::encodeName(Path()).constData(), 0644) == 0;
    }
    QString Path() const { return mFolder.filePath("fonts.conf"); }
    // The program's environment setting that names it.
    QString Setting() const { return "FONTCONFIG_FILE=" + Path(); }
    // Its write end, which opens once the program has opened it to read, is held open: the
    // program's read waits. False when the program did not open it within a minute.
    bool Hold() {
        return QTest::qWaitFor(
            [this] {
                mWriteEnd = ::open(QFile::encodeName(Path()).constData(), O_WRONLY | O_NONBLOCK);
                return mWriteEnd >= 0;
            },
            60000);
    }
    // The program reads an empty configuration and goes on.
    void Release() {
        if (mWriteEnd >= 0)
            ::close(std::exchange(mWriteEnd, -1));
    }
    ~HeldFontConfig() { Release(); }

private:
    QTemporaryDir mFolder;
    int mWriteEnd = -1;
};

// The window's status poll reads the connected converter's registers: the window has shown and
// its event loop runs.
bool WindowRuns(const SimConverter& sim) {
    return QTest::qWaitFor([&sim] { return RequestCount(sim, kPeek) >= 2; }, 60000);
}

// The window's status poll has read the converter twice more: it ran on meanwhile.
bool WindowRunsOn(const SimConverter& sim) {
    const int read = RequestCount(sim, kPeek);
    return QTest::qWaitFor([&sim, read] { return RequestCount(sim, kPeek) >= read + 2; }, 60000);
}

// While it lives, the process starts programs with the signal ignored, as nohup starts one
// ignoring SIGHUP and a shell its script's background job ignoring SIGINT.
class StartedIgnoring {
public:
    explicit StartedIgnoring(int signal)
        : mSignal(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        mSet = ::sigaction(signal, &ignore, &mSaved) == 0;
    }
    ~StartedIgnoring() {
        if (mSet) {
            ::sigaction(mSignal, &mSaved, nullptr);
        }
    }
    StartedIgnoring(const StartedIgnoring&) = delete;
    StartedIgnoring& operator=(const StartedIgnoring&) = delete;

    bool IsSet() const { return mSet; }

private:
    const int mSignal;
    struct sigaction mSaved {};
    bool mSet = false;
};

// The preferences store's file, where the settings of the organisation and application put it.
QString PreferencesFile() {
    return QSettings(QSettings::UserScope, "QYR", "QYR Dalvor").fileName();
}

// Holds the window's write of the preferences at its start until the test has looked. The test
// holds the store's lock: the write, finding it taken, opens the lock file to see who holds it
// and waits for it (within its bound). A thread of the test sees that opening, runs look while
// the window's thread waits there, then lets the lock go, and the write goes on.
class PreferencesWriteHeld {
public:
    PreferencesWriteHeld(const QString& store, std::function<void()> look)
        : mLock(store + ".lock")
        , mLook(std::move(look)) {
        QDir().mkpath(QFileInfo(store).path());
        mFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        mMade =
            mFd >= 0 && mLock.tryLock(0) &&
            ::inotify_add_watch(mFd, QFile::encodeName(store + ".lock").constData(), IN_OPEN) >= 0;
        if (mMade) {
            mThread = std::thread([this] { Hold(); });
        }
    }
    ~PreferencesWriteHeld() {
        mStop = true;
        if (mThread.joinable()) {
            mThread.join();
        }
        mLock.unlock();
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    PreferencesWriteHeld(const PreferencesWriteHeld&) = delete;
    PreferencesWriteHeld& operator=(const PreferencesWriteHeld&) = delete;

    bool IsMade() const { return mMade; }
    bool Looked() const { return mLooked; }

private:
    void Hold() {
        alignas(inotify_event) char buffer[4096];
        while (!mStop) {
            // An opening of the lock file: the window's write waits for the lock.
            if (::read(mFd, buffer, sizeof buffer) > 0) {
                mLook();
                mLooked = true;
                mLock.unlock();
                return;
            }
            ::usleep(1000);
        }
    }

    QLockFile mLock;
    const std::function<void()> mLook;
    int mFd = -1;
    bool mMade = false;
    std::atomic<bool> mStop{false};
    std::atomic<bool> mLooked{false};
    std::thread mThread;
};

// Counts the writes of a file, each a new file put in its place (as the settings write their
// store: linked there when there is none, else renamed over it), from the moment it is made;
// its folder is made first where there is none.
class FileWrites {
public:
    explicit FileWrites(const QString& path)
        : mName(QFile::encodeName(QFileInfo(path).fileName())) {
        QDir().mkpath(QFileInfo(path).path());
        mFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (mFd >= 0) {
            mWatch = ::inotify_add_watch(mFd, QFile::encodeName(QFileInfo(path).path()).constData(),
                                         IN_CREATE | IN_MOVED_TO);
        }
    }
    ~FileWrites() {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    bool IsWatching() const { return mWatch >= 0; }
    int Count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t read = 0; (read = ::read(mFd, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + read;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && mName == event->name) {
                    ++mCount;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return mCount;
    }

private:
    const QByteArray mName;
    int mFd = -1;
    int mWatch = -1;
    int mCount = 0;
};

// Counts, while it lives, the messages that contain a text; each goes on to the handler that was
// there before.
class MessagesSaid {
public:
    explicit MessagesSaid(const QString& text) {
        sText = text;
        sCount = 0;
        sBefore = qInstallMessageHandler(Count);
    }
    ~MessagesSaid() { qInstallMessageHandler(sBefore); }
    MessagesSaid(const MessagesSaid&) = delete;
    MessagesSaid& operator=(const MessagesSaid&) = delete;

    int Said() const { return sCount; }

private:
    static void Count(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(sText)) {
            ++sCount;
        }
        sBefore(type, context, message);
    }

    static inline QString sText;
    static inline int sCount = 0;
    static inline QtMessageHandler sBefore = nullptr;
};

// A connected ZUN whose input is 800 x 600 pixels, as the offscreen screen, so that its screen
// picker opens over that screen: a full-screen overlay, a top-level window of its own, while the
// window hides.
class ZunPicker {
public:
    RoiRig<ZunPanel, Ui_ZunUi, CZun> rig{ZunConverter(), kModuleZun};

    bool Start() {
        if (!rig.Start() || !rig.SettleNow()) {
            return false;
        }
        // 800 = 0x320 and 600 = 0x258; the other halves of the high registers kept.
        const RoiLiveRegisters& live = rig.Panel().LiveRegisters();
        const auto set = [this](quint32 address, quint8 keep, quint8 bits) {
            const quint8 was = quint8(rig.sim.registers(kInterfaceSPIControl, 0, address, 1)[0]);
            rig.sim.setRegisters(kInterfaceSPIControl, 0, address,
                                 QByteArray(1, char((was & keep) | bits)));
        };
        set(live.widthHigh, 0xF0, 0x03);
        set(live.widthLow, 0x00, 0x20);
        set(live.heightLow, 0x00, 0x58);
        set(live.heightHigh, 0x0F, 0x20);
        ShowStatus(*rig.window);
        return rig.Panel().InView()->ScreenW() == 800;
    }
    // Opens the picker as its button does; the overlay, or null when none shows.
    QWidget* OpenPicker() {
        rig.Form().mInScreenPickerButton->click();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->findChild<ScreenProxy*>() != nullptr &&
                window != rig.window.get()) {
                return window;
            }
        }
        return nullptr;
    }
};

} // namespace

class TestEnding : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    // Where the desktop's opener tells its blocked signals (mBlockedTold).
    QTemporaryDir mOpener;
    QString mBlockedTold;

public slots:
    // Stands in for the desktop's services, which start the opener from the thread that asks:
    // this one tells the signals it was started with blocked.
    void openFile(const QUrl&) {
        QProcess opener;
        opener.setProgram("grep");
        opener.setArguments({"^SigBlk:", "/proc/self/status"});
        opener.setStandardOutputFile(mBlockedTold);
        opener.startDetached();
    }

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateHome(mHome, mConfig));
        // As the program does first: the workers (the link above all) keep the signals off.
        PrepareProcess();
    }
    void init() { ClearUserSettings(); }

    // Quitting during a LUT write asks first, Don't Quit being the default: declined, the write
    // goes on to the end; accepted, the window closes, the write stops at the block on the wire
    // and the log and status line say what the slot holds.
    void quitDuringALutWriteAsks_data() {
        QTest::addColumn<bool>("quit");
        QTest::newRow("Don't Quit") << false;
        QTest::newRow("Quit") << true;
    }
    void quitDuringALutWriteAsks() {
        QFETCH(bool, quit);
        SlowLutWrite write;
        QVERIFY(write.Start());
        Rig& rig = write.rig;
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        dialogs.AnswerQuestion(quit);
        if (quit) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The write of 1D-LUT slot A was stopped"));
        }
        w.close();

        QCOMPARE(dialogs.requests.size(), 1);
        const DialogRequest asked = dialogs.requests[0];
        QCOMPARE(asked.kind, DialogRequest::kQuestion);
        QCOMPARE(QStringList({asked.title, asked.text, asked.informative}),
                 QStringList({"QYR Dalvor",
                              "1D-LUT slot A is being written. If you quit now, the slot will "
                              "hold part of the new table.",
                              "Quit all the same?"}));
        QCOMPARE(asked.buttons, QStringList({"Quit", "Don't Quit"}));
        QCOMPARE(w.isVisible(), !quit);
        if (!quit) {
            // The write goes on: the whole table, committed, and no failure.
            QVERIFY(QTest::qWaitFor([&] { return !w.EngineBusy(); }, 60000));
            QCOMPARE(rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot), kLutImageSize),
                     write.file.image);
            QCOMPARE(dialogs.requests.size(), 1);
            return;
        }
        int blocks = 0;
        CheckStoppedAtABlock(rig.sim, write.file.image, &blocks);
        QVERIFY(!QTest::currentTestFailed());
        RunWhatTheCloseLeftQueued(w);
        QCOMPARE(rig.Status(), LeftText(blocks));
        QCOMPARE(dialogs.requests.size(), 1);
        // The write's progress dialog went with the window.
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            QVERIFY2(!shown->isVisible(), qPrintable(shown->metaObject()->className()));
        }
        // Nothing follows the close.
        const int recorded = rig.sim.record().size();
        rig.window.reset();
        QCOMPARE(rig.sim.record().size(), recorded);
    }

    // Don't Quit answered during a LUT write, then the window closed again, or a termination
    // signal: that close is the whole close. Asked again (not for the signal), answered Quit:
    // the write stops at the block on the wire, the log and status line say what the slot
    // holds, and the preferences are written. (The mark of the one close, set before the
    // question, made the next close add nothing: no question, the write going on, no
    // preferences.)
    void closeAfterDontQuitIsWhole_data() {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("closed again, Quit answered") << false;
        QTest::newRow("SIGTERM after Don't Quit") << true;
    }
    void closeAfterDontQuitIsWhole() {
        QFETCH(bool, bySignal);
        SlowLutWrite write;
        QVERIFY(write.Start());
        Rig& rig = write.rig;
        MainWindow& w = *rig.window;
        ScriptedDialogs& dialogs = rig.Dialogs();
        const QString serial = w.Connection().LastConnectedSerialNumber();
        QVERIFY(!serial.isEmpty());
        dialogs.AnswerQuestion(false);
        w.close();
        QVERIFY(w.isVisible());
        QCOMPARE(dialogs.Of(DialogRequest::kQuestion).size(), 1);
        QVERIFY(w.EngineBusy());

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The write of 1D-LUT slot A was stopped"));
        if (bySignal) {
            w.EndOnSignal(SIGTERM);
        } else {
            dialogs.AnswerQuestion(true);
            w.close();
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(dialogs.Of(DialogRequest::kQuestion).size(), bySignal ? 1 : 2);
        int blocks = 0;
        CheckStoppedAtABlock(rig.sim, write.file.image, &blocks);
        QVERIFY(!QTest::currentTestFailed());
        RunWhatTheCloseLeftQueued(w);
        QCOMPARE(rig.Status(), LeftText(blocks));
        QCOMPARE(QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
                     .value("mLastConnectedSerialNumber")
                     .toString(),
                 serial);
        const int recorded = rig.sim.record().size();
        rig.window.reset();
        QCOMPARE(rig.sim.record().size(), recorded);
    }

    // SIGTERM (as at logout or shutdown) during a LUT write closes the window as its close
    // button does, without a question, also when the user's quit question is open then (it is
    // left unanswered: nobody may be there): the write stops at the block on the wire, the
    // preferences are written once it has (however long the disk takes, no block follows), the
    // port and its lock are let go and the sleep inhibitor released, and the log and status
    // line say what the slot holds. (The preferences were written first, and the write ran on
    // while the disk took them.)
    void terminationSignalClosesAtAPacket_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("asking"); // the user's quit question is open
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            const QByteArray name = TerminationSignals::Name(signal).toLatin1();
            QTest::newRow(name + ", nothing asked") << signal << false;
            QTest::newRow(name + ", the quit question open") << signal << true;
        }
    }
    void terminationSignalClosesAtAPacket() {
        QFETCH(int, signal);
        QFETCH(bool, asking);
        SlowLutWrite write;
        QVERIFY(write.Start());
        Rig& rig = write.rig;
        MainWindow& w = *rig.window;
        TerminationSignals ending;
        QVERIFY(ending.IsActive());
        connect(&ending, &TerminationSignals::Received, &w, &MainWindow::EndOnSignal);
        QSignalSpy received(&ending, &TerminationSignals::Received);
        ScriptedDialogs& dialogs = rig.Dialogs();
        const QString serial = w.Connection().LastConnectedSerialNumber();
        QVERIFY(!serial.isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The write of 1D-LUT slot A was stopped"));
        // The write of the preferences, held at its start: what the link and the converter are
        // at then.
        std::atomic<bool> idleAtTheWrite{false};
        std::atomic<int> blocksAtTheWrite{-1};
        PreferencesWriteHeld held(PreferencesFile(), [&] {
            idleAtTheWrite = w.Link()->WaitLinkIdle(0);
            blocksAtTheWrite = BlockWrites(rig.sim);
        });
        QVERIFY(held.IsMade());

        if (asking) {
            // The signal comes while the question is open; the question stays unanswered.
            dialogs.AnswerQuestion(false, [&received, signal] {
                QCOMPARE(::kill(::getpid(), signal), 0);
                QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
            });
            w.close();
        } else {
            QCOMPARE(::kill(::getpid(), signal), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        QCOMPARE(received.first().first().toInt(), signal);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 10000);
        QCOMPARE(received.count(), 1);
        QCOMPARE(dialogs.Of(DialogRequest::kQuestion).size(), asking ? 1 : 0);

        int blocks = 0;
        CheckStoppedAtABlock(rig.sim, write.file.image, &blocks);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(held.Looked());
        QVERIFY(idleAtTheWrite);
        QCOMPARE(blocksAtTheWrite.load(), blocks);
        RunWhatTheCloseLeftQueued(w);
        QCOMPARE(dialogs.requests.size(), asking ? 1 : 0);
        QCOMPARE(rig.Status(), LeftText(blocks));
        QSettings preferences(QSettings::UserScope, "QYR", "QYR Dalvor");
        QCOMPARE(preferences.value("mLastConnectedSerialNumber").toString(), serial);
        // Another program opens the port now, the window still there.
        MacSerialIF other;
        QVERIFY(OpenSimulatorPort(other, rig.sim));
        other.CloseSerialPort();
        QVERIFY(w.SleepNotifier() == nullptr);
        const int recorded = rig.sim.record().size();
        rig.window.reset();
        QCOMPARE(rig.sim.record().size(), recorded);
    }

    // Two termination signals (a logout sends SIGHUP and SIGTERM, Ctrl+C as the terminal goes
    // is followed by SIGHUP), or the same one twice, close the window once: its closing message
    // is said once and the preferences are written once. (Each signal ran the whole close.)
    void twoSignalsCloseOnce_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("SIGHUP and SIGTERM") << int(SIGHUP) << int(SIGTERM);
        QTest::newRow("SIGINT and SIGHUP") << int(SIGINT) << int(SIGHUP);
        QTest::newRow("SIGTERM twice") << int(SIGTERM) << int(SIGTERM);
    }
    void twoSignalsCloseOnce() {
        QFETCH(int, first);
        QFETCH(int, second);
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        FileWrites written(PreferencesFile());
        QVERIFY(written.IsWatching());
        QLoggingCategory::setFilterRules("dalvor.window.info=true");
        const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        MessagesSaid closing(": closing the window");
        TerminationSignals ending;
        QVERIFY(ending.IsActive());
        connect(&ending, &TerminationSignals::Received, &w, &MainWindow::EndOnSignal);
        QSignalSpy received(&ending, &TerminationSignals::Received);

        QCOMPARE(::kill(::getpid(), first), 0);
        // The same signal again is a second one once the first has been taken.
        if (second == first) {
            QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        }
        QCOMPARE(::kill(::getpid(), second), 0);
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        // Both taken, in either order (two pending together go lowest number first).
        QCOMPARE(received.at(0).first().toInt() + received.at(1).first().toInt(), first + second);
        QVERIFY(!w.isVisible());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(closing.Said(), 1);
        QCOMPARE(written.Count(), 1);
        QCOMPARE(QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
                     .value("mLastConnectedSerialNumber")
                     .toString(),
                 QString("SN000042"));
    }

    // A close after the close went through (the window closed by the user, then a termination
    // signal, or the application closing its windows again) adds nothing: the preferences are
    // written once and nothing more reaches the converter.
    void closeAfterTheCloseAddsNothing_data() {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("closed again") << false;
        QTest::newRow("SIGTERM after the close") << true;
    }
    void closeAfterTheCloseAddsNothing() {
        QFETCH(bool, bySignal);
        Rig rig(kVog);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        w.show();
        FileWrites written(PreferencesFile());
        QVERIFY(written.IsWatching());
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(written.Count(), 1);
        const int recorded = rig.sim.record().size();
        if (bySignal) {
            w.EndOnSignal(SIGTERM);
        } else {
            QVERIFY(w.close());
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(written.Count(), 1);
        QCOMPARE(rig.sim.record().size(), recorded);
    }

    // Once the window has closed for good the program's event loop ends, whatever a transfer
    // left up, and no box or question waits for a user who asked the program to end: a
    // termination signal during a LUT write, a read or the commit handshake, the quit question
    // answered Quit, a signal while it is open, a signal as the window shows, before its event
    // loop runs, and a signal while a region panel's screen picker covers the screen. (The
    // transfer's progress shown again after the close kept the loop running for good, and a
    // handshake the close cut short opened its failure box; a close that left the loop to Qt's
    // rule of the last window closed ran on under the picker.)
    void closedWindowEndsTheProgram_data() {
        QTest::addColumn<int>("transfer");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("asked"); // the quit question is asked
        const auto row = [](const char* name, Transfer transfer, Ending ending, int signal,
                            bool asked) {
            QTest::newRow(name) << int(transfer) << int(ending) << signal << asked;
        };
        row("SIGTERM during a write", Transfer::kWrite, Ending::kSignal, SIGTERM, false);
        row("SIGINT during a read", Transfer::kRead, Ending::kSignal, SIGINT, false);
        row("SIGHUP during the commit handshake", Transfer::kCommit, Ending::kSignal, SIGHUP,
            false);
        row("Quit answered during a write", Transfer::kWrite, Ending::kQuit, 0, true);
        // Every block is written: nothing is asked.
        row("closed during the commit handshake", Transfer::kCommit, Ending::kQuit, 0, false);
        row("SIGTERM while the quit question is open", Transfer::kWrite, Ending::kSignalWhileAsked,
            SIGTERM, true);
        row("SIGTERM before the event loop runs", Transfer::kNone, Ending::kSignalBeforeTheLoop,
            SIGTERM, false);
        row("SIGTERM with a ZUN's screen picker open", Transfer::kNone, Ending::kSignalWithAPicker,
            SIGTERM, false);
    }
    void closedWindowEndsTheProgram() {
        QFETCH(int, transfer);
        QFETCH(int, ending);
        QFETCH(int, signal);
        QFETCH(bool, asked);
        // The picker's overlay outlives the window: it goes after it, as at the program's end.
        QPointer<QWidget> picker;
        const auto pickerGoes = qScopeGuard([&picker] { delete picker; });
        TransferUnderWay underWay;
        ZunPicker zun;
        const bool withPicker = Ending(ending) == Ending::kSignalWithAPicker;
        QVERIFY(withPicker ? zun.Start() : underWay.Start(Transfer(transfer)));
        MainWindow& w = withPicker ? *zun.rig.window : *underWay.rig.window;
        ScriptedDialogs& dialogs = withPicker ? zun.rig.Dialogs() : underWay.rig.Dialogs();
        if (Transfer(transfer) == Transfer::kWrite) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The write of 1D-LUT slot A was stopped"));
        } else if (Transfer(transfer) == Transfer::kCommit) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^The write of 1D-LUT slot A was stopped as "
                                                    "the program ended, before the converter "
                                                    "confirmed"));
        }

        const auto sendSignal = [signal] { QCOMPARE(::kill(::getpid(), signal), 0); };
        bool signalled = false;
        // Run shows the window, then runs the loop: the signal comes between.
        class AtShow : public QObject {
        public:
            std::function<void()> act;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Show && act) {
                    std::exchange(act, nullptr)();
                }
                return false;
            }
        } atShow;
        switch (Ending(ending)) {
        case Ending::kSignal:
            QTimer::singleShot(0, &w, sendSignal);
            break;
        case Ending::kQuit:
            dialogs.AnswerQuestion(true);
            QTimer::singleShot(0, &w, [&w] { w.close(); });
            break;
        case Ending::kSignalWhileAsked:
            // The question stays open until the signal has closed the window's dialogs.
            dialogs.AnswerQuestion(false, [&] {
                sendSignal();
                signalled = QTest::qWaitFor(
                    [&w] { return static_cast<WindowDialogs&>(w.Dialogs()).Ended(); }, 10000);
            });
            QTimer::singleShot(0, &w, [&w] { w.close(); });
            break;
        case Ending::kSignalBeforeTheLoop:
            // As the program's window, not shown yet.
            w.hide();
            atShow.act = sendSignal;
            w.installEventFilter(&atShow);
            break;
        case Ending::kSignalWithAPicker:
            // The user opens the picker once the window runs; the window hides under it.
            QTimer::singleShot(0, &w, [&] {
                picker = zun.OpenPicker();
                QVERIFY(picker != nullptr);
                QVERIFY(!w.isVisible());
                sendSignal();
            });
            break;
        }
        // Bounds the run only: the loop ends at once when the window has closed.
        QTimer hung;
        hung.setSingleShot(true);
        connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        hung.start(30000);
        QCOMPARE(w.Run(), 0);
        w.removeEventFilter(&atShow);

        QVERIFY(!w.isVisible());
        // The picker stays up until the program has ended.
        const QStringList leftUp = withPicker ? QStringList{"QWidget"} : QStringList();
        QVERIFY(!withPicker || (picker != nullptr && picker->isVisible()));
        QCOMPARE(ShownWindows(), leftUp);
        QCOMPARE(dialogs.Of(DialogRequest::kQuestion).size(), asked ? 1 : 0);
        QCOMPARE(signalled, Ending(ending) == Ending::kSignalWhileAsked);
        // What a transfer the close cut short left comes after the loop has ended: told in the
        // log and the status line, never in a box.
        RunWhatTheCloseLeftQueued(w);
        QCOMPARE(ShownWindows(), leftUp);
        QCOMPARE(dialogs.requests.size(), asked ? 1 : 0);
    }

    // Esc on the progress of a LUT write leaves it shown while the write goes on: it follows the
    // blocks written to the end, where it goes with the transfer. (Esc hid it for the rest of the
    // transfer.)
    void progressStaysShownOnEscape() {
        SlowLutWrite write;
        QVERIFY(write.Start());
        MainWindow& w = *write.rig.window;
        QPointer<QProgressDialog> progress = w.findChild<QProgressDialog*>();
        QVERIFY(progress != nullptr);
        QTRY_VERIFY(progress->isVisible());
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(progress->isVisible());
        const int shown = progress->value();
        QVERIFY(QTest::qWaitFor([&] { return BlockWrites(write.rig.sim) >= kSlowBlocks; }, 20000));
        QTRY_VERIFY(progress->value() > shown);
        QVERIFY(progress->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.LutTransfers().Busy(), 60000);
        QTRY_VERIFY(progress == nullptr);
        QCOMPARE(
            write.rig.sim.registers(kInterfaceSPIControl, 0, LutSlotBase(kSlot), kLutImageSize),
            write.file.image);
        QCOMPARE(write.rig.Dialogs().requests.size(), 0);
    }

    // A close while the converter answers the search's block read not-done-yet for ever: the
    // application quits every time. (The end of the search the close cut short once showed the
    // closed window again, and the program went on with no window.)
    void closeDuringABusyReadQuits() {
        for (int run = 0; run < 30; ++run) {
            Rig rig(kVog);
            SimFault busy = Fault(SimFaultKind::NotDoneYet, kReadBlock, 1000000, -1);
            busy.intervalMs = 20;
            rig.sim.addFault(busy);
            QVERIFY(StartSimulator(rig.sim));
            rig.window = NewWindow(0);
            rig.window->show();
            // The search connects the converter within its own job, its block read included,
            // which lasts 2 s; the window turns meanwhile (a search that found nothing is
            // followed by another).
            QVERIFY(
                QTest::qWaitFor([&rig] { return RequestCount(rig.sim, kReadBlock) > 0; }, 30000));
            QVERIFY(rig.window->Connection().IsSearching());
            QSignalSpy said(&rig.window->Connection(), &ModuleConnection::Say);
            QTimer::singleShot(0, rig.window.get(), [&rig] { rig.window->close(); });
            // Bounds the run only: exec returns at once when the application quits.
            QTimer hung;
            hung.setSingleShot(true);
            connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            hung.start(20000);
            QVERIFY2(QApplication::exec() == 0, qPrintable(QString("run %1").arg(run)));
            QVERIFY(!rig.window->isVisible());
            // The end of the connection the close cut short says nothing: it names no module
            // ("Connected to module: (Data config disabled)"), and the window has gone.
            rig.window->Link()->WaitLinkIdle(10000);
            QCoreApplication::sendPostedEvents();
            for (const QList<QVariant>& text : said) {
                QVERIFY2(!text.value(0).toString().contains("to module"),
                         qPrintable(text.value(0).toString()));
            }
        }
    }

    // A program the window starts (a manual's viewer, through the desktop's opener) starts with
    // the termination signals as programs do, not held: a logout ends it. (It inherited the
    // window's thread's hold, and waited for them for good.)
    void startedProgramTakesTheSignals() {
        VogCatalogue catalogue;
        QVERIFY(catalogue.Make());
        QVERIFY(catalogue.folder.write("documentation/QYR_Vog-3G_Manual_v2.2r2.pdf", "%PDF-1.4\n"));
        qputenv("DALVOR_RESOURCES", catalogue.folder.root().toUtf8());
        Rig rig(kVog);
        const bool started = rig.Start();
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
        QVERIFY(started);
        QVERIFY(mOpener.isValid());
        mBlockedTold = mOpener.filePath("blocked");
        QDesktopServices::setUrlHandler("file", this, "openFile");
        const bool opened = rig.window->Help().Manual();
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(opened);
        QCOMPARE(rig.Dialogs().requests.size(), 0);
        // "SigBlk:\t<the mask in hex>", once the opener has written it whole.
        QByteArray told;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile line(mBlockedTold);
                told = line.open(QIODevice::ReadOnly) ? line.readAll() : QByteArray();
                return told.endsWith('\n');
            }(),
            30000);
        bool read = false;
        const quint64 blocked = told.mid(7).trimmed().toULongLong(&read, 16);
        QVERIFY2(read, told.constData());
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            QVERIFY2((blocked & (quint64(1) << (signal - 1))) == 0,
                     qPrintable(TerminationSignals::Name(signal)));
        }
    }

    // A termination signal while the program starts, before its window exists, ends it at once
    // (nothing is unsaved yet): here while it reads its font configuration as it sets up its
    // application, a FIFO the test holds open and writes nothing to.
    // (The signals were held until the window had shown and connected.)
    void signalWhileStartingEndsAtOnce_data() {
        QTest::addColumn<int>("signal");
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            QTest::newRow(qPrintable(TerminationSignals::Name(signal))) << signal;
        }
    }
    void signalWhileStartingEndsAtOnce() {
        QFETCH(int, signal);
        HeldFontConfig fonts;
        QVERIFY(fonts.Make());
        Program program;
        QVERIFY2(program.Start(ShippedResources(), {fonts.Setting()}),
                 qPrintable(program.process.errorString()));
        QVERIFY(fonts.Hold());
        QVERIFY(program.HasOpen(fonts.Path()));
        QVERIFY(program.Signal(signal));
        QVERIFY(program.Ended());
        QVERIFY2(program.EndedBy(signal), program.errors.constData());
    }

    // A signal the program was started ignoring (nohup: SIGHUP; a script's background job:
    // SIGINT) stays ignored for its whole life: while it starts, and while its window runs, the
    // program goes on; SIGTERM then closes the window. (From the window on, a hang-up closed
    // it, and cut a LUT write.)
    void ignoredSignalStaysIgnored_data() {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<bool>("whileStarting");
        for (const int signal : {SIGHUP, SIGINT}) {
            const QByteArray name = TerminationSignals::Name(signal).toLatin1();
            QTest::newRow(name + " while it starts") << signal << true;
            QTest::newRow(name + " while its window runs") << signal << false;
        }
    }
    void ignoredSignalStaysIgnored() {
        QFETCH(int, ignored);
        QFETCH(bool, whileStarting);
        // While it starts: as it reads its font configuration.
        VogCatalogue catalogue;
        QVERIFY(catalogue.Make());
        HeldFontConfig fonts;
        QVERIFY(fonts.Make());
        SimConverter sim(Converter(kVog));
        QVERIFY(StartSimulator(sim));
        Program program;
        {
            StartedIgnoring ignoring(ignored);
            QVERIFY(ignoring.IsSet());
            QStringList settings = {"QT_LOGGING_RULES=dalvor.window.info=true"};
            if (whileStarting)
                settings << fonts.Setting();
            QVERIFY2(program.Start(catalogue.folder.root(), settings),
                     qPrintable(program.process.errorString()));
        }
        if (whileStarting) {
            QVERIFY(fonts.Hold());
            QVERIFY(program.HasOpen(fonts.Path()));
            QVERIFY(program.Signal(ignored));
            fonts.Release();
            QVERIFY2(WindowRuns(sim), program.errors.constData());
        } else {
            QVERIFY2(WindowRuns(sim), program.errors.constData());
            QVERIFY(program.Signal(ignored));
            QVERIFY2(WindowRunsOn(sim), program.errors.constData());
        }
        QVERIFY(program.Signal(SIGTERM));
        QVERIFY(program.Ended());
        QVERIFY2(program.EndedByItsWindow(), program.errors.constData());
        QVERIFY2(!program.errors.contains(TerminationSignals::Name(ignored).toLatin1() +
                                          ": closing the window"),
                 program.errors.constData());
        QVERIFY2(program.errors.contains("SIGTERM: closing the window"),
                 program.errors.constData());
        sim.stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

    // A catalogue file that is a FIFO nobody writes, or larger than any catalogue file, is
    // refused unopened and named as the catalogue's other problems are: an assembly file, read as
    // the first converter connects, and a module type file, read as a converter of the type
    // connects. The program runs on, and a termination signal closes its window. (The connection
    // waited for good on the FIFO, and read and parsed the large file for many seconds, the
    // program's end waiting for it.)
    void catalogueFileIsRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fifo"); // else well-formed and one byte past the bound
        QTest::addColumn<QString>("problem");
        const QString tooLarge =
            "File too large: 1048577 bytes, where a catalogue file holds at most 1048576 bytes";
        QTest::newRow("assembly file a FIFO")
            << "types/other/assembly.xml" << true << "Not a regular file";
        QTest::newRow("module type file a FIFO")
            << "types/vog/vog.xml" << true << "Not a regular file";
        QTest::newRow("assembly file too large") << "types/other/assembly.xml" << false << tooLarge;
        QTest::newRow("module type file too large") << "types/vog/vog.xml" << false << tooLarge;
    }
    void catalogueFileIsRefused() {
        QFETCH(QString, file);
        QFETCH(bool, fifo);
        QFETCH(QString, problem);
        VogCatalogue catalogue;
        QVERIFY(catalogue.Make());
        if (fifo) {
            QVERIFY(catalogue.MakeFifo(file));
        } else {
            QFile shipped(
                catalogue.folder.path(file.endsWith("vog.xml") ? file : "types/vog/assembly.xml"));
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            QVERIFY(catalogue.folder.write(
                file, PaddedXml(shipped.readAll(), CCommonXML::kMaxFileBytes + 1)));
        }
        SimConverter sim(Converter(kVog));
        QVERIFY(StartSimulator(sim));
        Program program;
        QVERIFY2(program.Start(catalogue.folder.root()), qPrintable(program.process.errorString()));
        QVERIFY2(program.Says(file + ": " + problem), program.errors.constData());
        QVERIFY2(WindowRuns(sim), program.errors.constData());
        QVERIFY(program.Signal(SIGTERM));
        QVERIFY(program.Ended());
        QVERIFY2(program.EndedByItsWindow(), program.errors.constData());
        sim.stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

    // Under a file size limit (ulimit -f) a write beyond it fails, as on a full disk, and is not
    // the program's end: the preferences the close writes are left as they were, with no
    // temporary or lock file beside them, and the program ends as its window closes. (SIGXFSZ
    // ended it in the middle of the write.)
    void fileSizeLimitFailsTheWrite() {
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/QYR";
        const QString preferences = folder + "/QYR Dalvor.conf";
        const QByteArray old = "[General]\nmUserRunMode=0\n";
        QVERIFY(WriteTestFile(preferences, old));
        SimConverter sim(Converter(kVog));
        QVERIFY(StartSimulator(sim));
        Program program;
        {
            // The program inherits the limit, and SIGXFSZ's default, from this process.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit limit = saved;
            limit.rlim_cur = old.size();
            const auto handler = std::signal(SIGXFSZ, SIG_DFL);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            const bool started = program.Start(ShippedResources());
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, handler);
            QVERIFY2(started, qPrintable(program.process.errorString()));
        }
        QVERIFY2(WindowRuns(sim), program.errors.constData());
        QVERIFY(program.Signal(SIGTERM));
        QVERIFY(program.Ended());
        QVERIFY2(program.EndedByItsWindow(),
                 qPrintable(QString("exit %1, %2")
                                .arg(program.process.exitCode())
                                .arg(QString::fromLocal8Bit(program.errors))));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot),
                 QStringList{"QYR Dalvor.conf"});
        QFile kept(preferences);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        sim.stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }
};

QTEST_MAIN(TestEnding)

#include "test_ending.moc"
