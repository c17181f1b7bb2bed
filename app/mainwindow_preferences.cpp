// The per-user preferences: read once when the window is built, written once when it closes.
#include "mainwindow.h"

#include "info_pane.h"
#include "lut_slot_transfers.h"
#include "module_connection.h"
#include "poke_area.h"
#include "preferences_notice.h"
#include "preferences_store.h"
#include "run_mode.h"
#include "session_state.h"

#include <QDir>
#include <QPoint>

namespace {

// Keys of the LUT slot folders, in the order of LutSlotTransfers::WriteHistory / ReadHistory.
constexpr const char* kLutWriteKeys[4] = {"lut3DSlotAWriteHistory", "lut3DSlotBWriteHistory",
                                          "lut1DSlotAWriteHistory", "lut1DSlotBWriteHistory"};
constexpr const char* kLutReadKeys[4] = {"lut3DSlotAReadHistory", "lut3DSlotBReadHistory",
                                         "lut1DSlotAReadHistory", "lut1DSlotBReadHistory"};

} // namespace

void MainWindow::ReadPreferences() {
    const PreferencesStore settings;
    // A store refused starts the window with the defaults; one that cannot be written is read.
    // Either is said on the terminal now and, whole, in a box once the window shows; the status
    // line adds a short note to what the connection says.
    mPreferencesNotice->Opened(settings);
    if (!mPreferencesNotice->Note().isEmpty()) {
        PostAppStatusMessage(mPreferencesNotice->Note());
    }
    move(settings.value("position", QPoint(200, 200)).toPoint());

    const QString home = QDir::homePath();
    for (int i = 0; i < 4; ++i) {
        mLutTransfers->WriteHistory()[i] = settings.value(kLutWriteKeys[i], home).toString();
    }
    for (int i = 0; i < 4; ++i) {
        mLutTransfers->ReadHistory()[i] = settings.value(kLutReadKeys[i], home).toString();
    }
    mSharedTabs->SetCurrentTabIndex(settings.value("currentTabIndex", 0).toInt());
    mConnection->RecallLastConnectedSerialNumber(
        settings.value("mLastConnectedSerialNumber", "01234567").toString());

    if (IsDeveloperMode()) {
        mUserRunModeUi = settings.value("mUserRunModeUi", 3).toInt();
    }
    mInfo->ReadPreferences(settings);
    // The register area's slots show what the last run left in them.
    mPokeArea->ReadPreferences(settings);
}

void MainWindow::WritePreferences() {
    PreferencesStore settings;
    settings.setValue("position", pos());
    settings.setValue("currentTabIndex", mSharedTabs->CurrentTabIndex());
    settings.setValue("mLastConnectedSerialNumber", mState->LastConnectedSerialNumber());
    for (int i = 0; i < 4; ++i) {
        settings.setValue(kLutWriteKeys[i], mLutTransfers->WriteHistory()[i]);
    }
    for (int i = 0; i < 4; ++i) {
        settings.setValue(kLutReadKeys[i], mLutTransfers->ReadHistory()[i]);
    }

    mPokeArea->WritePreferences(settings);
    if (IsDeveloperMode()) {
        settings.setValue("mUserRunModeUi", mUserRunModeUi);
    }
    mInfo->WritePreferences(settings);
    // Refused, locked by another program past the wait, or failed (a full disk): told on the
    // terminal, and in a box unless told before.
    mPreferencesNotice->Closed(settings.Save());
}
