// Preferences read at construction and written at close, per run mode, in a private store.
#include "window_rig.h"

#include <QDir>
#include <QLineEdit>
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

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;

private slots:
    void initTestCase() { QVERIFY(UsePrivateConfig(mConfig)); }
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
        w->Connection().SetLastConnectedSerialNumber("C77777");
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
};

QTEST_MAIN(TestPreferences)

#include "test_preferences.moc"
