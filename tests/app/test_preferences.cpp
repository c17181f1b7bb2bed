// Preferences read at construction and written at close, per run mode, in a private store; a
// store with a file that cannot be used (not a regular file, too large, unreadable, read-only,
// in a read-only folder, a link to nothing, held by another program, on a full disk): told,
// and left as it was, by the window and by the region panels alike.
#include "file_faults.h"
#include "panel_rig.h"
#include "preferences_store.h"
#include "window_rig.h"

#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLockFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QSettings Store() {
    return QSettings(QSettings::UserScope, "QYR", "QYR Dalvor");
}

QLineEdit* RegisterField(MainWindow& w, const char* stem, int row) {
    return w.RegisterAreaUi()->mRegisterGroupBox->findChild<QLineEdit*>(
        QString("%1%2").arg(stem).arg(row));
}

// The store's file, where the settings of the organisation and application put it; none there.
QString StoreFile() {
    const QString path = Store().fileName();
    QFile::remove(path);
    return path;
}

// The files the settings of the store read or make, beside the one the test changes.
enum class StorePart {
    kApplication,        // QYR/QYR Dalvor.conf in the user's folder, which the window writes
    kOrganisation,       // QYR.conf beside its folder, read too
    kLock,               // the lock the settings take while they write the application's file
    kLockRemoval,        // the file that guards the removal of a stale lock
    kSystemApplication,  // QYR/QYR Dalvor.conf in the first system folder
    kSystemOrganisation, // QYR.conf in the second system folder
};
QString PathOf(StorePart part) {
    const QString application = Store().fileName();
    // XDG_CONFIG_DIRS, as initTestCase set it.
    const QStringList system = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_DIRS")).split(':');
    switch (part) {
    case StorePart::kApplication:
        return application;
    case StorePart::kOrganisation:
        return QFileInfo(application).path() + ".conf";
    case StorePart::kLock:
        return application + ".lock";
    case StorePart::kLockRemoval:
        return application + ".lock.rmlock";
    case StorePart::kSystemApplication:
        return system.value(0) + "/QYR/QYR Dalvor.conf";
    case StorePart::kSystemOrganisation:
        return system.value(1) + "/QYR.conf";
    }
    return QString();
}

// The keys the window writes at the close in run mode 0.
const QStringList kWindowKeys = {"position",
                                 "currentTabIndex",
                                 "mLastConnectedSerialNumber",
                                 "lut3DSlotAWriteHistory",
                                 "lut3DSlotBWriteHistory",
                                 "lut1DSlotAWriteHistory",
                                 "lut1DSlotBWriteHistory",
                                 "lut3DSlotAReadHistory",
                                 "lut3DSlotBReadHistory",
                                 "lut1DSlotAReadHistory",
                                 "lut1DSlotBReadHistory"};

// What the last run left in the application's file.
const QByteArray kStored = "[General]\ncurrentTabIndex=1\nmLastConnectedSerialNumber=A55555\n";

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the window says of a store it cannot use: on the terminal and in a box as it starts,
// on the terminal as it closes, and in short in the status line beside what the connection
// says. problem: "<file>: <reason>".
QString NotRead(const QString& problem) {
    return "The preferences were not read and will not be saved: " + problem;
}
QString WillNotSave(const QString& problem) {
    return "The preferences will not be saved: " + problem;
}
QString NotSaved(const QString& problem) {
    return "The preferences were not saved: " + problem;
}
QString NotRegular(const QString& path) {
    return path + ": Not a regular file";
}

// A file of the store made unusable in one way. Each is left by the program as it was made.
enum class FileFault {
    kFifo,           // a FIFO that lets every opener go (and counts the readers)
    kFolder,         // a folder
    kDanglingLink,   // a link to a file that does not exist
    kUnreadable,     // mode 0
    kReadOnlyFile,   // mode 0444
    kReadOnlyFolder, // its folder mode 0555
    kTooLarge,       // a store of the keys, and a comment that takes it past the bound
};
class FaultInPlace {
public:
    FaultInPlace(FileFault fault, const QString& path)
        : mFault(fault)
        , mPath(path) {
        QDir().mkpath(QFileInfo(path).path());
        switch (fault) {
        case FileFault::kFifo:
            mFifo = std::make_unique<FifoCatch>(path);
            mMade = mFifo->IsMade();
            break;
        case FileFault::kFolder:
            mMade = QDir().mkpath(path);
            break;
        case FileFault::kDanglingLink:
            mMade = QFile::link(LinkTarget(), path);
            break;
        case FileFault::kUnreadable:
        case FileFault::kReadOnlyFile:
        case FileFault::kReadOnlyFolder:
            mBytes = kStored;
            mMade = WriteFile(path, mBytes);
            break;
        case FileFault::kTooLarge:
            // One byte past the bound.
            mBytes = kStored + "; " +
                     QByteArray(int(PreferencesStore::kFileMax) - kStored.size() - 2, 'x') + '\n';
            mMade = WriteFile(path, mBytes);
            break;
        }
        // Held while the window lives; the thread that reads and writes the store is this one.
        if (mMade && fault == FileFault::kUnreadable) {
            mMode = std::make_unique<ModeHeld>(path, 0);
        } else if (mMade && fault == FileFault::kReadOnlyFile) {
            mMode = std::make_unique<ModeHeld>(path, 0444);
        } else if (mMade && fault == FileFault::kReadOnlyFolder) {
            mMode = std::make_unique<ModeHeld>(QFileInfo(path).path(), 0555);
        }
        if (mMode != nullptr) {
            mMade = mMode->IsSet();
        }
    }
    ~FaultInPlace() {
        mMode.reset();
        if (mFault == FileFault::kFolder) {
            QDir(mPath).removeRecursively();
        } else if (mFault != FileFault::kFifo) {
            QFile::remove(mPath);
        }
    }
    FaultInPlace(const FaultInPlace&) = delete;
    FaultInPlace& operator=(const FaultInPlace&) = delete;

    bool IsMade() const { return mMade; }
    // The reason the store gives: %1 the file's folder.
    QString Reason() const {
        switch (mFault) {
        case FileFault::kFifo:
        case FileFault::kFolder:
            return "Not a regular file";
        case FileFault::kDanglingLink:
            return "A link to " + LinkTarget() + ", which does not exist";
        case FileFault::kUnreadable:
        case FileFault::kReadOnlyFile:
            return "Permission denied";
        case FileFault::kReadOnlyFolder:
            return "No new file can be made in its folder " + QFileInfo(mPath).path() +
                   ": Permission denied";
        case FileFault::kTooLarge:
            return QString("File too large: %1 bytes, where a preferences file holds at most "
                           "%2 bytes")
                .arg(mBytes.size())
                .arg(PreferencesStore::kFileMax);
        }
        return QString();
    }
    // Let go: the file as it was made, nobody opened a FIFO, nothing made behind a link.
    void LetGo() { mMode.reset(); }
    bool Untouched() const {
        const QFileInfo info(mPath);
        switch (mFault) {
        case FileFault::kFifo:
            return mFifo->Readers() == 0 && mFifo->StillThere();
        case FileFault::kFolder:
            return info.isDir() && QDir(mPath).isEmpty();
        case FileFault::kDanglingLink:
            return info.isSymLink() && info.symLinkTarget() == LinkTarget() &&
                   !QFileInfo::exists(LinkTarget());
        default:
            return Contents(mPath) == mBytes;
        }
    }

private:
    QString LinkTarget() const { return QFileInfo(mPath).path() + "/moved/QYR Dalvor.conf"; }

    const FileFault mFault;
    const QString mPath;
    QByteArray mBytes;
    std::unique_ptr<FifoCatch> mFifo;
    std::unique_ptr<ModeHeld> mMode;
    bool mMade = false;
};

// The region converters, each the simulator's example: their panels remember choices in the
// same store.
struct RegionExample {
    const char* name;
    const char* file;
};
const RegionExample kRegionExamples[] = {
    {"ZUN", "zun.json"},           {"TYV-DP", "tyv_dp.json"},   {"TYV-DVI", "tyv_dvi.json"},
    {"TYV-HDMI", "tyv_hdmi.json"}, {"TYV-SDI", "tyv_sdi.json"},
};

// Far beyond what a window's start and close take on a loaded machine.
constexpr int kHangSeconds = 60;

// What a window that found the store refused, or that it cannot write, says once its first
// search is over: whole in a box, once however many searches follow, and in short (note) beside
// what each search says, whole in the status line's room.
void CheckToldAtTheStart(MainWindow& w, const QString& told, const QString& note) {
    ScriptedDialogs& dialogs = DialogsOf(w);
    QTRY_COMPARE(dialogs.Texts(), QStringList{told});
    QCOMPARE(dialogs.requests[0].kind, DialogRequest::kWarning);
    QCOMPARE(dialogs.requests[0].title, QString("QYR Dalvor"));
    w.Refresh();
    QVERIFY(WaitForSearch(w));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialogs.Texts(), QStringList{told});
    const QLabel* line = w.MainUi().mGlobalStatusLabel;
    QCOMPARE(line->text(), "No QYR Converter Devices found \u2014 " + note);
    QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width(),
             qPrintable(QString("%1 px in %2 px")
                            .arg(line->fontMetrics().horizontalAdvance(line->text()))
                            .arg(line->contentsRect().width())));
}

} // namespace

Q_DECLARE_METATYPE(StorePart)
Q_DECLARE_METATYPE(FileFault)

class TestPreferences : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QTemporaryDir mSystem;

private slots:
    // The shipped catalogue too: the region converters connect. Two system configuration
    // folders of the test's own.
    void initTestCase() {
        QVERIFY(panel_rig::UsePrivateHome(mHome, mConfig));
        QVERIFY(mSystem.isValid());
        qputenv("XDG_CONFIG_DIRS",
                (mSystem.filePath("first") + ':' + mSystem.filePath("second")).toLocal8Bit());
    }
    void init() { ClearUserSettings(); }

    void firstRunDefaults_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("namePref");
        QTest::newRow("end user") << 0 << 0 << QString();
        QTest::newRow("end user all") << 1 << 1 << QString();
        QTest::newRow("manufacturing") << 2 << 2 << QString("VOG-3G");
        QTest::newRow("developer") << 3 << 3 << QString("VOG-3G");
    }
    void firstRunDefaults() {
        QFETCH(int, runMode);
        QFETCH(int, view);
        QFETCH(QString, namePref);
        auto w = OpenWindow(runMode);
        // The window stands whole on the screen's free area: at its first place (200, 200)
        // where it lies whole there, else moved the least that does it (the 800 x 600
        // offscreen screen has room for none of the views at that place).
        const QRect free = w->screen()->availableGeometry();
        QVERIFY(free.contains(w->frameGeometry()));
        if (free.contains(QRect(QPoint(200, 200), w->frameGeometry().size()))) {
            QCOMPARE(w->pos(), QPoint(200, 200));
        }
        QCOMPARE(w->SharedTabs().CurrentTabIndex(), 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("01234567"));
        for (const QString& folder : w->LutTransfers().WriteHistory()) {
            QCOMPARE(folder, QDir::homePath());
        }
        for (const QString& folder : w->LutTransfers().ReadHistory()) {
            QCOMPARE(folder, QDir::homePath());
        }
        QCOMPARE(w->UserRunModeUi(), view);
        QCOMPARE(w->Info().RecallText(InfoField::kName), namePref);
        QCOMPARE(w->Info().RecallText(InfoField::kType), namePref);
        QCOMPARE(w->Info().RecallText(InfoField::kAssembly).isEmpty(), runMode < 2);
        // The register rows exist in developer run mode alone, and start at 0.
        QCOMPARE(w->RegisterAreaUi() != nullptr, runMode == 3);
        if (runMode == 3) {
            for (int i = 0; i < 16; ++i) {
                QCOMPARE(RegisterField(*w, "mAddressLineEdit", i)->text(), QString("0"));
                QCOMPARE(RegisterField(*w, "mPokeValueLineEdit", i)->text(), QString("0"));
            }
        }
    }

    void roundTrip_data() {
        QTest::addColumn<int>("runMode");
        QTest::newRow("end user") << 0;
        QTest::newRow("end user all") << 1;
        QTest::newRow("manufacturing") << 2;
        QTest::newRow("developer") << 3;
    }
    void roundTrip() {
        QFETCH(int, runMode);
        const bool manufacturing = runMode >= 2;
        const bool developer = runMode >= 3;
        {
            // What other runs left behind.
            QSettings s = Store();
            s.setValue("currentTabIndex", 1);
            s.setValue("mLastConnectedSerialNumber", "A55555");
            s.setValue("lut1DSlotBReadHistory", "/tmp/luts");
            s.setValue("mRegAddress5", 0x25);
            s.setValue("mRegValue5", 0x81);
            s.setValue("mUserRunModeUi", 0);
            s.setValue("mDeviceNamePref", "Stage left");
            s.setValue("mDeviceSerialNumberPref", "B12345");
        }
        auto w = OpenWindow(runMode);
        QCOMPARE(w->SharedTabs().CurrentTabIndex(), 1);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("A55555"));
        QCOMPARE(w->LutTransfers().ReadHistory()[3], QString("/tmp/luts"));
        QCOMPARE(w->RegisterAreaUi() != nullptr, developer);
        QCOMPARE(w->UserRunModeUi(), developer ? 0 : runMode);
        QCOMPARE(w->Info().RecallText(InfoField::kName),
                 manufacturing ? QString("Stage left") : QString());
        QCOMPARE(w->Info().RecallText(InfoField::kSerial),
                 manufacturing ? QString("B12345") : QString());
        if (developer) {
            // The register rows show what was stored; the fields are written back as shown.
            QCOMPARE(RegisterField(*w, "mAddressLineEdit", 5)->text(), QString("25"));
            QCOMPARE(RegisterField(*w, "mPokeValueLineEdit", 5)->text(), QString("81"));
            RegisterField(*w, "mAddressLineEdit", 2)->setText("1F");
            RegisterField(*w, "mPokeValueLineEdit", 2)->setText("zz");
        }

        // A place where each view stands whole on the 800 x 600 offscreen screen: a window
        // reaching past it is moved onto it.
        w->move(61, 23);
        w->SharedTabs().SetCurrentTabIndex(2);
        w->Connection().RecallLastConnectedSerialNumber("C77777");
        w->LutTransfers().WriteHistory()[0] = "/tmp/in";
        w->Info().SetRecallText(InfoField::kName, "Stage right");
        // The view mode changes in developer run mode alone, where the Mode menu is.
        if (developer) {
            w->Menus().mManufacturingModeAct->trigger();
        }
        w->close();
        w.reset();

        QSettings s = Store();
        QCOMPARE(s.value("position").toPoint(), QPoint(61, 23));
        QCOMPARE(s.value("currentTabIndex").toInt(), 2);
        QCOMPARE(s.value("mLastConnectedSerialNumber").toString(), QString("C77777"));
        QCOMPARE(s.value("lut3DSlotAWriteHistory").toString(), QString("/tmp/in"));
        QCOMPARE(s.value("lut1DSlotBReadHistory").toString(), QString("/tmp/luts"));
        // Keys of other run modes stay as they were.
        QCOMPARE(s.value("mUserRunModeUi").toInt(), developer ? 2 : 0);
        QCOMPARE(s.value("mRegAddress5").toInt(), 0x25);
        QCOMPARE(s.value("mRegValue5").toInt(), 0x81);
        if (developer) {
            QCOMPARE(s.value("mRegAddress2").toInt(), 31);
            QCOMPARE(s.value("mRegValue2").toInt(), 0);
        } else {
            QVERIFY(!s.contains("mRegAddress2"));
        }
        QCOMPARE(s.value("mDeviceNamePref").toString(),
                 manufacturing ? QString("Stage right") : QString("Stage left"));
        QCOMPARE(s.contains("mDeviceTypePref"), manufacturing);
    }

    // Every file the settings of the store read or make is checked before they open one: a
    // FIFO nobody writes (its first read, or the lock's, waited for good: no window appeared,
    // or the close and a region panel's save froze it), a folder (the lock's wait never
    // ended), a file past the bound (read whole, it held the start for seconds); and the
    // application's own file where it is a link to nothing or unreadable (read as empty, and
    // the defaults written over it). Such a store is neither read nor written: the window
    // starts with the defaults. A file read-only, or in a folder that takes no new file (the
    // store is written through a new file beside it), is read, and not written. Each is told
    // on the terminal and, whole, in a box as the window starts (once, whatever searches
    // follow), in short in the status line beside what the connection says, and on the terminal
    // at the close, with no second box; every file is left as it was. Root is held to the
    // permission bits for the rows that need them.
    void storeFileUnusable_data() {
        QTest::addColumn<StorePart>("part");
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<bool>("read"); // the store is read, and only its write refused
        const auto row = [](const char* name, StorePart part, FileFault fault, bool read) {
            QTest::newRow(name) << part << fault << read;
        };
        row("a FIFO", StorePart::kApplication, FileFault::kFifo, false);
        row("a folder", StorePart::kApplication, FileFault::kFolder, false);
        row("a link to nothing", StorePart::kApplication, FileFault::kDanglingLink, false);
        row("unreadable", StorePart::kApplication, FileFault::kUnreadable, false);
        row("read-only", StorePart::kApplication, FileFault::kReadOnlyFile, true);
        row("in a read-only folder", StorePart::kApplication, FileFault::kReadOnlyFolder, true);
        row("too large", StorePart::kApplication, FileFault::kTooLarge, false);
        row("the organisation's file a FIFO", StorePart::kOrganisation, FileFault::kFifo, false);
        row("the organisation's file too large", StorePart::kOrganisation, FileFault::kTooLarge,
            false);
        row("the lock a FIFO", StorePart::kLock, FileFault::kFifo, false);
        row("the lock a folder", StorePart::kLock, FileFault::kFolder, false);
        row("the lock too large", StorePart::kLock, FileFault::kTooLarge, false);
        row("the lock's removal guard a FIFO", StorePart::kLockRemoval, FileFault::kFifo, false);
        row("a system file a FIFO", StorePart::kSystemApplication, FileFault::kFifo, false);
        row("a system file a folder", StorePart::kSystemApplication, FileFault::kFolder, false);
        row("a system file too large", StorePart::kSystemApplication, FileFault::kTooLarge, false);
        row("the second system folder's organisation file a FIFO", StorePart::kSystemOrganisation,
            FileFault::kFifo, false);
    }
    void storeFileUnusable() {
        QFETCH(StorePart, part);
        QFETCH(FileFault, fault);
        QFETCH(bool, read);
        const HangGuard guard(kHangSeconds, QTest::currentDataTag());
        const QString application = StoreFile();
        const QString path = PathOf(part);
        // What the last run left, where the row changes another file.
        if (part != StorePart::kApplication) {
            QVERIFY(WriteFile(application, kStored));
        }
        // A lock no program holds (older than a lock is kept), so that the settings would
        // remove it through its guard.
        if (part == StorePart::kLockRemoval) {
            QVERIFY(WriteFile(PathOf(StorePart::kLock), QByteArray()));
            QFile lock(PathOf(StorePart::kLock));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        const auto removeLock = qScopeGuard([] { QFile::remove(PathOf(StorePart::kLock)); });
        FaultInPlace file(fault, path);
        QVERIFY(file.IsMade());
        const QString problem = path + ": " + file.Reason();
        const QString told = read ? WillNotSave(problem) : NotRead(problem);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(told));
        auto w = OpenWindow(3);
        QCOMPARE(w->SharedTabs().CurrentTabIndex(), read ? 1 : 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(),
                 QString(read ? "A55555" : "01234567"));
        QCOMPARE(w->UserRunModeUi(), 3);
        QCOMPARE(w->Info().RecallText(InfoField::kName), QString("VOG-3G"));
        QCOMPARE(RegisterField(*w, "mAddressLineEdit", 0)->text(), QString("0"));
        CheckToldAtTheStart(*w, told,
                            read ? "Preferences not saved" : "Preferences neither read nor saved");
        QVERIFY(!QTest::currentTestFailed());

        w->move(61, 23);
        w->Connection().RecallLastConnectedSerialNumber("C77777");
        // Told again on the terminal as the window goes, and not again in a box.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(problem)));
        w->close();
        QCOMPARE(DialogsOf(*w).Texts(), QStringList{told});
        w.reset();
        file.LetGo();
        QVERIFY(file.Untouched());
        if (part != StorePart::kApplication) {
            QCOMPARE(Contents(application), kStored);
        }
        // Nothing written beside: no lock file or temporary file of the application's.
        if (part != StorePart::kLock && part != StorePart::kLockRemoval) {
            QCOMPARE(QDir(QFileInfo(application).path())
                         .entryList({QFileInfo(application).fileName() + "?*"},
                                    QDir::AllEntries | QDir::Hidden | QDir::System),
                     QStringList());
        }
    }

    // A store that cannot be written at the close, though it could at the start, is told on the
    // terminal and in a box, and left as it was: on a full disk (the write fails), and with its
    // lock held by another program past the wait (the settings would wait for it without end).
    void closeThatCannotWriteIsTold_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a full disk") << "full";
        QTest::newRow("the lock held by another program") << "locked";
    }
    void closeThatCannotWriteIsTold() {
        QFETCH(QString, fault);
        const HangGuard guard(kHangSeconds, QTest::currentDataTag());
        const QString application = StoreFile();
        QVERIFY(WriteFile(application, kStored));
        auto w = OpenWindow(3);
        QCOMPARE(DialogsOf(*w).requests.size(), 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("A55555"));
        w->Connection().RecallLastConnectedSerialNumber("C77777");
        const QString lockPath = application + ".lock";
        QLockFile held(lockPath);
        QString problem;
        if (fault == "locked") {
            QVERIFY(held.tryLock(0));
            problem = lockPath + ": Held by another program for more than 2 s";
        } else {
            // QSettings commits the write that the disk cut short: it is read back, found
            // cut, and the file is left as it was.
            problem = application +
                      ": The settings could not be written whole to a temporary file beside it";
        }
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(problem)));
        {
            // Past the lock file, short of the store's.
            FileSizeLimit full(fault == "full" ? 256 : RLIM_INFINITY);
            QVERIFY(full.IsSet());
            w->close();
        }
        QCOMPARE(DialogsOf(*w).Texts(), QStringList{NotSaved(problem)});
        w.reset();
        QCOMPARE(Contents(application), kStored);
        QCOMPARE(QFileInfo::exists(lockPath), fault == "locked");
    }

    // Each pass reads what the pass before it wrote, however quickly they follow: the settings'
    // cache of a file takes one of the size and time it read for the same, and the region
    // panels write values of one length within a millisecond of each other. The file system's
    // clock is the test's: every write falls in one tick of it, or the clock is set back an
    // hour after the first write (the system's clock put right).
    void passReadsTheLastWrite_data() {
        QTest::addColumn<qint64>("setBackMs");
        QTest::newRow("one tick") << qint64(0);
        QTest::newRow("the clock set back") << qint64(3600 * 1000);
    }
    void passReadsTheLastWrite() {
        QFETCH(qint64, setBackMs);
        StoreFile();
        QDateTime now(QDate(2031, 5, 6), QTime(7, 8, 9, 10));
        PreferencesStore::UseFileClock([&now] { return now; });
        const auto ownClock = qScopeGuard([] { PreferencesStore::UseFileClock(nullptr); });
        for (int i = 0; i < 4; ++i) {
            {
                PreferencesStore write;
                write.setValue("PrefRoiX", i);
                QCOMPARE(write.Save(), QString());
            }
            const PreferencesStore read;
            QCOMPARE(read.value("PrefRoiX").toInt(), i);
            if (i == 0) {
                now = now.addMSecs(-setBackMs);
            }
        }
    }

    // A file of the store that the settings cannot parse whole (a line without "=", a section
    // without its bracket, a line of a NUL, bytes of another kind of file) is read as far as it
    // can be, and at the close written whole with what could be read of it, the keys no pass of
    // this run writes (another writer's) included, and the program's values over it: no box,
    // and a file that parses. Only the lines that could not be read are gone.
    void unparsedFileIsWrittenWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read"); // the last run's tab and serial number are read
        QTest::newRow("a stray line")
            << QByteArray("[General]\ncurrentTabIndex=1\ngarbage line\n"
                          "mLastConnectedSerialNumber=A55555\nPrefRoiX=7\n")
            << true;
        QTest::newRow("a section without its bracket")
            << QByteArray("[General\ncurrentTabIndex=1\nmLastConnectedSerialNumber=A55555\n"
                          "PrefRoiX=7\n")
            << true;
        QTest::newRow("a line of a NUL") << QByteArray("[General]\ncurrentTabIndex=1\n") + '\0' +
                                                "\nmLastConnectedSerialNumber=A55555\nPrefRoiX=7\n"
                                         << true;
        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator bytes(100);
        for (char& byte : noise) {
            byte = char(bytes.bounded(256));
        }
        QTest::newRow("64 KB of random bytes") << noise << false;
    }
    void unparsedFileIsWrittenWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        const QString application = StoreFile();
        QVERIFY(WriteFile(application, bytes));
        // What the settings read of it, from a copy of its own.
        const QString copy = mHome.filePath("unparsed.ini");
        QVERIFY(WriteFile(copy, bytes));
        QMap<QString, QVariant> readable;
        {
            const QSettings settings(copy, QSettings::IniFormat);
            for (const QString& key : settings.allKeys()) {
                readable.insert(key, settings.value(key));
            }
            QCOMPARE(settings.status(), QSettings::FormatError);
        }
        QCOMPARE(readable.value("PrefRoiX").toInt(), read ? 7 : 0);

        auto w = OpenWindow(0);
        QCOMPARE(w->SharedTabs().CurrentTabIndex(), read ? 1 : 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(),
                 QString(read ? "A55555" : "01234567"));
        w->move(61, 23);
        w->Connection().RecallLastConnectedSerialNumber("C77777");
        w->close();
        QCOMPARE(DialogsOf(*w).Texts(), QStringList());
        w.reset();

        const QSettings s = Store();
        s.allKeys(); // every section parsed
        QCOMPARE(s.status(), QSettings::NoError);
        QCOMPARE(s.value("position").toPoint(), QPoint(61, 23));
        QCOMPARE(s.value("mLastConnectedSerialNumber").toString(), QString("C77777"));
        QCOMPARE(s.value("currentTabIndex").toInt(), read ? 1 : 0);
        for (auto it = readable.constBegin(); it != readable.constEnd(); ++it) {
            // A key of no name is no setting; the settings name a key as they write it ("a//b"
            // is "a/b"), and find it by either name.
            if (!it.key().isEmpty() && !kWindowKeys.contains(it.key())) {
                QVERIFY2(s.contains(it.key()), qPrintable(it.key()));
                QCOMPARE(s.value(it.key()), it.value());
            }
        }
    }

    // A store that can be read and will not be written, whatever the reason, is told as the
    // window starts, as a file refused is: on the terminal, whole in a box once, in short in the
    // status line; on the terminal at the close. The reason is the system's: a full disk (the
    // test's is a file size limit, the disk's own word being "No space left on device"), a
    // configuration folder that takes no new folder before the store's exists, a FIFO where
    // the store's folder would be. Nothing is made, and the FIFO is left as it was.
    void saveRefusedAtTheStartIsTold_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a full disk") << "full";
        QTest::newRow("the configuration folder read-only before the store's")
            << "read-only configuration";
        QTest::newRow("the store's folder a FIFO") << "folder a FIFO";
    }
    void saveRefusedAtTheStartIsTold() {
        QFETCH(QString, fault);
        const HangGuard guard(kHangSeconds, QTest::currentDataTag());
        const QString application = StoreFile();
        const QString folder = QFileInfo(application).path();
        const QString configuration = QFileInfo(folder).path();
        QString problem;
        std::unique_ptr<FileSizeLimit> full;
        std::unique_ptr<ModeHeld> readOnly;
        std::unique_ptr<FifoCatch> fifo;
        if (fault == "full") {
            QVERIFY(WriteFile(application, kStored));
            problem = application + ": No new file can be written in its folder " + folder +
                      ": File too large";
            full = std::make_unique<FileSizeLimit>(0);
            QVERIFY(full->IsSet());
        } else {
            QVERIFY(QDir(folder).removeRecursively());
            if (fault == "read-only configuration") {
                problem =
                    application + ": Its folder " + folder + " cannot be made: Permission denied";
                readOnly = std::make_unique<ModeHeld>(configuration, 0555);
                QVERIFY(readOnly->IsSet());
            } else {
                problem = application + ": Its folder " + folder + " cannot be made: " + folder +
                          " is not a folder";
                fifo = std::make_unique<FifoCatch>(folder);
                QVERIFY(fifo->IsMade());
            }
        }
        const QString told = WillNotSave(problem);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(told));
        auto w = OpenWindow(0);
        QCOMPARE(w->SharedTabs().CurrentTabIndex(), fault == "full" ? 1 : 0);
        CheckToldAtTheStart(*w, told, "Preferences not saved");
        QVERIFY(!QTest::currentTestFailed());

        w->Connection().RecallLastConnectedSerialNumber("C77777");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(problem)));
        w->close();
        QCOMPARE(DialogsOf(*w).Texts(), QStringList{told});
        w.reset();
        full.reset();
        readOnly.reset();
        if (fault == "full") {
            QCOMPARE(Contents(application), kStored);
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                            QDir::NoDotAndDotDot),
                     QStringList{QFileInfo(application).fileName()});
        } else if (fifo != nullptr) {
            QVERIFY(fifo->StillThere());
            QCOMPARE(fifo->Readers(), 0);
        } else {
            QVERIFY(!QFileInfo::exists(folder));
        }
        // Nothing made beside the store's folder.
        QCOMPARE(QDir(configuration).entryList({"QYR?*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    // A store that turns unusable during the run (its lock made a FIFO or a folder, its file
    // read-only) is told in the window once a write finds it: a pass of the kind the region
    // panels make for their remembered choices, or the close. Whole in a box once, however many
    // passes find it, in short beside what the next search says, and on the terminal; the close
    // tells the terminal again and opens no second box.
    void storeTurningBadIsTold_data() {
        QTest::addColumn<StorePart>("part");
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<bool>("passes"); // region panels' passes find it before the close
        QTest::newRow("the lock a FIFO, at the close")
            << StorePart::kLock << FileFault::kFifo << false;
        QTest::newRow("the lock a FIFO, at a region panel's write")
            << StorePart::kLock << FileFault::kFifo << true;
        QTest::newRow("the lock a folder, at a region panel's write")
            << StorePart::kLock << FileFault::kFolder << true;
        QTest::newRow("the file read-only, at the close")
            << StorePart::kApplication << FileFault::kReadOnlyFile << false;
    }
    void storeTurningBadIsTold() {
        QFETCH(StorePart, part);
        QFETCH(FileFault, fault);
        QFETCH(bool, passes);
        const HangGuard guard(kHangSeconds, QTest::currentDataTag());
        const QString application = StoreFile();
        QVERIFY(WriteFile(application, kStored));
        auto w = OpenWindow(0);
        ScriptedDialogs& dialogs = DialogsOf(*w);
        QCOMPARE(dialogs.Texts(), QStringList());

        const QString path = PathOf(part);
        FaultInPlace file(fault, path);
        QVERIFY(file.IsMade());
        const QString problem = path + ": " + file.Reason();
        if (passes) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(problem)));
            for (int pass = 0; pass < 2; ++pass) {
                PreferencesStore remembered;
                remembered.setValue("PrefRoiX", pass);
            }
            QTRY_COMPARE(dialogs.Texts(), QStringList{NotSaved(problem)});
            w->Refresh();
            QVERIFY(WaitForSearch(*w));
            QCOMPARE(w->MainUi().mGlobalStatusLabel->text(),
                     QString("No QYR Converter Devices found \u2014 Preferences not saved"));
        }
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(problem)));
        w->close();
        QCOMPARE(dialogs.Texts(), QStringList{NotSaved(problem)});
        w.reset();
        file.LetGo();
        QVERIFY(file.Untouched());
        if (part != StorePart::kApplication) {
            QCOMPARE(Contents(application), kStored);
        }
    }

    // The region panels keep their remembered choices in the same store, and write them as the
    // page is refreshed after the connection, before any user action: with a file of the store
    // unusable they read the defaults and write nothing, on every member of the family, and the
    // window's box at the start is the only one. The example's selection is "Variable", which
    // each refresh of the page remembers.
    void regionPanelsRefuseTheStore_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<StorePart>("part");
        QTest::addColumn<FileFault>("fault");
        for (const RegionExample& example : kRegionExamples) {
            QTest::addRow("%s, the file a FIFO", example.name)
                << example.file << StorePart::kApplication << FileFault::kFifo;
            QTest::addRow("%s, the lock a FIFO", example.name)
                << example.file << StorePart::kLock << FileFault::kFifo;
            QTest::addRow("%s, the lock a folder", example.name)
                << example.file << StorePart::kLock << FileFault::kFolder;
        }
    }
    void regionPanelsRefuseTheStore() {
        QFETCH(QString, file);
        QFETCH(StorePart, part);
        QFETCH(FileFault, fault);
        const HangGuard guard(kHangSeconds, QTest::currentDataTag());
        SimSettings converter;
        QVERIFY(panel_rig::ReadExample(file, converter));
        // "Variable" with "Fixed Aspect - Matte": address 24 of the block and of the registers.
        constexpr int kSelection = 24;
        constexpr quint8 kVariableMatte = 0x11;
        converter.configBlocks[{0, 0}][kSelection - 3] = char(kVariableMatte);
        converter.registers[{kInterfaceSPIControl, 0, quint32(kSelection)}] = kVariableMatte;
        const QString application = StoreFile();
        const QString path = PathOf(part);
        FaultInPlace store(fault, path);
        QVERIFY(store.IsMade());
        {
            WindowRig rig(converter);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(NotRead(NotRegular(path))));
            QVERIFY(rig.Start(0));
            ShowStatus(*rig.window);
            Refresh(*rig.window);
            QCOMPARE(rig.window->CurrentDeviceUi(), int(converter.identity.moduleType));
            // Told once in a box, however many of their writes are refused.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(rig.Dialogs().Texts(), QStringList{NotRead(NotRegular(path))});
            QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(NotRegular(path))));
            rig.window->close();
        }
        QVERIFY(store.Untouched());
        QVERIFY(!QFileInfo::exists(application) || part == StorePart::kApplication);
    }
};

QTEST_MAIN(TestPreferences)

#include "test_preferences.moc"
