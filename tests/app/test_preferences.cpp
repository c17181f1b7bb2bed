// Preferences read at construction and written at close, per run mode, in a private store; a
// store that is not a regular file, refused by the window and by the region panels alike.
#include "file_faults.h"
#include "panel_rig.h"
#include "window_rig.h"

#include <QDir>
#include <QLineEdit>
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
// The organisation's file beside the application's folder, which the settings read too.
QString OrganisationFile() {
    return QFileInfo(Store().fileName()).path() + ".conf";
}

// What the window says of a store that is not a regular file: on the terminal as it starts and
// as it closes, and in the status line beside what the connection says.
QString NotRead(const QString& path) {
    return "The preferences were not read and will not be saved: " + path + ": Not a regular file";
}
QString NotSaved(const QString& path) {
    return "The preferences were not saved: " + path + ": Not a regular file";
}

// In place of the store's file, a FIFO that lets every opener go (and counts the readers), or
// a folder.
enum class NotAFile { kFifo, kFolder };
class StoreInPlace {
public:
    StoreInPlace(NotAFile kind, const QString& path)
        : mPath(path) {
        if (kind == NotAFile::kFifo) {
            QDir().mkpath(QFileInfo(path).path());
            mFifo = std::make_unique<FifoCatch>(path);
            mMade = mFifo->IsMade();
        } else {
            mMade = QDir().mkpath(path);
        }
    }
    ~StoreInPlace() {
        if (mFifo == nullptr) {
            QDir(mPath).removeRecursively();
        }
    }
    StoreInPlace(const StoreInPlace&) = delete;
    StoreInPlace& operator=(const StoreInPlace&) = delete;

    bool IsMade() const { return mMade; }
    // Nobody opened it, and it is what it was.
    bool Untouched() const {
        if (mFifo != nullptr) {
            return mFifo->Readers() == 0 && mFifo->StillThere();
        }
        return QFileInfo(mPath).isDir() && QDir(mPath).isEmpty();
    }

private:
    const QString mPath;
    std::unique_ptr<FifoCatch> mFifo;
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

} // namespace

Q_DECLARE_METATYPE(NotAFile)

class TestPreferences : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;

private slots:
    // The shipped catalogue too: the region converters connect.
    void initTestCase() { QVERIFY(panel_rig::UsePrivateHome(mHome, mConfig)); }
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

    // A store file that is not a regular file is refused unopened, as the catalogue's files
    // are: a FIFO nobody writes (its first read waited for good, and the program never
    // showed), a folder; the organisation's file, which the settings read first, as well. The
    // window starts with the defaults, the terminal and the status line say so, and the close
    // writes nothing and leaves the file as it was.
    void storeNotARegularFile_data() {
        QTest::addColumn<NotAFile>("kind");
        QTest::addColumn<bool>("organisation"); // the organisation's file, not the application's
        QTest::newRow("a FIFO") << NotAFile::kFifo << false;
        QTest::newRow("a folder") << NotAFile::kFolder << false;
        QTest::newRow("the organisation's file a FIFO") << NotAFile::kFifo << true;
    }
    void storeNotARegularFile() {
        QFETCH(NotAFile, kind);
        QFETCH(bool, organisation);
        const QString application = StoreFile();
        const QString path = organisation ? OrganisationFile() : application;
        StoreInPlace store(kind, path);
        QVERIFY(store.IsMade());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotRead(path)));
        auto w = OpenWindow(3);
        QVERIFY(store.Untouched());
        QCOMPARE(w->SharedTabs().CurrentTabIndex(), 0);
        QCOMPARE(w->Connection().LastConnectedSerialNumber(), QString("01234567"));
        QCOMPARE(w->LutTransfers().ReadHistory()[0], QDir::homePath());
        QCOMPARE(w->UserRunModeUi(), 3);
        QCOMPARE(w->Info().RecallText(InfoField::kName), QString("VOG-3G"));
        QCOMPARE(RegisterField(*w, "mAddressLineEdit", 0)->text(), QString("0"));
        // Beside what the search said.
        QCOMPARE(w->MainUi().mGlobalStatusLabel->text(),
                 QString("No QYR Converter Devices found \u2014 ") + NotRead(path));

        w->move(61, 23);
        w->Connection().RecallLastConnectedSerialNumber("C77777");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(path)));
        w->close();
        w.reset();
        QVERIFY(store.Untouched());
        // Nothing written: no file, lock file or temporary file of the application's.
        QCOMPARE(QDir(QFileInfo(application).path())
                     .entryList({QFileInfo(application).fileName() + "?*"},
                                QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList());
        QCOMPARE(QFileInfo::exists(application), !organisation);
    }

    // The region panels keep their remembered choices in the same store: with its file a FIFO
    // they read the defaults and write nothing, on every member of the family. The example's
    // selection is "Variable", which each refresh of the page remembers.
    void regionPanelsRefuseTheStore_data() {
        QTest::addColumn<QString>("file");
        for (const RegionExample& example : kRegionExamples) {
            QTest::newRow(example.name) << example.file;
        }
    }
    void regionPanelsRefuseTheStore() {
        QFETCH(QString, file);
        SimSettings converter;
        QVERIFY(panel_rig::ReadExample(file, converter));
        // "Variable" with "Fixed Aspect - Matte": address 24 of the block and of the registers.
        constexpr int kSelection = 24;
        constexpr quint8 kVariableMatte = 0x11;
        converter.configBlocks[{0, 0}][kSelection - 3] = char(kVariableMatte);
        converter.registers[{kInterfaceSPIControl, 0, quint32(kSelection)}] = kVariableMatte;
        const QString path = StoreFile();
        StoreInPlace store(NotAFile::kFifo, path);
        QVERIFY(store.IsMade());
        {
            WindowRig rig(converter);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(NotRead(path)));
            QVERIFY(rig.Start(0));
            ShowStatus(*rig.window);
            Refresh(*rig.window);
            QCOMPARE(rig.window->CurrentDeviceUi(), int(converter.identity.moduleType));
            QTest::ignoreMessage(QtWarningMsg, qPrintable(NotSaved(path)));
            rig.window->close();
        }
        QVERIFY(store.Untouched());
    }
};

QTEST_MAIN(TestPreferences)

#include "test_preferences.moc"
