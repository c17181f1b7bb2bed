// The per-user preferences: read once when the window is built, written once when it closes.
#include "mainwindow.h"

#include "info_pane.h"
#include "lut_slot_transfers.h"
#include "module_connection.h"
#include "poke_area.h"
#include "run_mode.h"

#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QSettings>

namespace {

// Keys of the LUT slot folders, in the order of LutSlotTransfers::WriteHistory / ReadHistory.
constexpr const char* kLutWriteKeys[4] = {"lut3DSlotAWriteHistory", "lut3DSlotBWriteHistory",
                                          "lut1DSlotAWriteHistory", "lut1DSlotBWriteHistory"};
constexpr const char* kLutReadKeys[4] = {"lut3DSlotAReadHistory", "lut3DSlotBReadHistory",
                                         "lut1DSlotAReadHistory", "lut1DSlotBReadHistory"};

// Hexadecimal text of a register field; 0 when it is no hexadecimal number.
int HexField(const QLineEdit* field) {
    if (field == nullptr) {
        return 0;
    }
    bool ok = false;
    const int value = field->text().toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

void MainWindow::ReadPreferences() {
    QSettings settings(QSettings::UserScope, "QYR", "QYR Dalvor");
    move(settings.value("position", QPoint(200, 200)).toPoint());

    const QString home = QDir::homePath();
    for (int i = 0; i < 4; ++i) {
        mLutTransfers->WriteHistory()[i] = settings.value(kLutWriteKeys[i], home).toString();
    }
    for (int i = 0; i < 4; ++i) {
        mLutTransfers->ReadHistory()[i] = settings.value(kLutReadKeys[i], home).toString();
    }
    mSharedTabs->SetCurrentTabIndex(settings.value("currentTabIndex", 0).toInt());
    mConnection->SetLastConnectedSerialNumber(
        settings.value("mLastConnectedSerialNumber", "01234567").toString());

    if (IsDeveloperMode()) {
        for (int i = 0; i < 16; ++i) {
            mRegAddressPref[i] = settings.value(QString("mRegAddress%1").arg(i), 0).toInt();
        }
        for (int i = 0; i < 16; ++i) {
            mRegValuePref[i] = settings.value(QString("mRegValue%1").arg(i), 0).toInt();
        }
        mUserRunModeUi = settings.value("mUserRunModeUi", 3).toInt();
    }
    mInfo->ReadPreferences(settings);
}

void MainWindow::WritePreferences() {
    QSettings settings(QSettings::UserScope, "QYR", "QYR Dalvor");
    settings.setValue("position", pos());
    settings.setValue("currentTabIndex", mSharedTabs->CurrentTabIndex());
    settings.setValue("mLastConnectedSerialNumber", mConnection->LastConnectedSerialNumber());
    for (int i = 0; i < 4; ++i) {
        settings.setValue(kLutWriteKeys[i], mLutTransfers->WriteHistory()[i]);
    }
    for (int i = 0; i < 4; ++i) {
        settings.setValue(kLutReadKeys[i], mLutTransfers->ReadHistory()[i]);
    }

    if (IsDeveloperMode()) {
        // What the register fields show at close, typed-but-not-poked values included.
        for (int i = 0; i < 16; ++i) {
            settings.setValue(QString("mRegAddress%1").arg(i), HexField(mPokeArea->AddressEdit(i)));
        }
        for (int i = 0; i < 16; ++i) {
            settings.setValue(QString("mRegValue%1").arg(i), HexField(mPokeArea->ValueEdit(i)));
        }
        settings.setValue("mUserRunModeUi", mUserRunModeUi);
    }
    mInfo->WritePreferences(settings);
}
