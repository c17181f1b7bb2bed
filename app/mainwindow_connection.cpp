// The connection wired to the other owners and to the window, and the window's slots that
// look for converters.
#include "mainwindow.h"

#include "firmware_update.h"
#include "info_pane.h"
#include "mac_if.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "panel_refresh.h"
#include "preferences_notice.h"
#include "status_poller.h"
#include "ui_MainWindowUi.h"
#include "user_dialogs.h"

void MainWindow::WireConnection() {
    mConnection->Wire(*mDeck, *mRefresh);
    mConnection->SetSelector(mMainWindowUi->mGlobalDeviceComboBox);
    mConnection->Listen(*mMacIF);
    connect(mStatus, &StatusPoller::ModuleLost, mConnection, &ModuleConnection::ConnectionLost);
    // A type announcement held while a chain step ran goes on once the step has ended.
    connect(mFirmware, &FirmwareUpdate::StepEnded, mConnection,
            &ModuleConnection::ReleaseTypeChange);
    connect(mFirmware, &FirmwareUpdate::UpdateStateEnded, mConnection,
            &ModuleConnection::UpdateEnded);
    // A type written to the module, or refused, is followed by a new search.
    connect(mInfo, &InfoPane::TypeWriteEnded, mConnection, &ModuleConnection::DiscoverModules);

    // Whatever the connection says, a failure the update holds is told beside it, and so is,
    // in short, a preferences store that is not read or not saved.
    connect(mConnection, &ModuleConnection::Say, this, [this](const QString& text) {
        QString said = mFirmware->WithHeldFailure(text);
        if (!said.isEmpty() && !mPreferencesNotice->Note().isEmpty()) {
            said += QStringLiteral(" \u2014 ") + mPreferencesNotice->Note();
        }
        PostAppStatusMessage(said);
    });
    // What the start found of the preferences store is told once, when the window first shows.
    connect(mConnection, &ModuleConnection::DiscoveryEnded, this, [this] {
        show();
        mPreferencesNotice->Shown();
    });
    // The remedy is longer than the status line: it is told whole in a box, once per device,
    // and stays whole in the line's tooltip. A tooltip shows in the active window only, and a
    // desktop without a window manager makes no window active when a box closes: the window
    // takes the activation back.
    connect(mConnection, &ModuleConnection::AccessRefused, this, [this](const QString& text) {
        mDialogs->ShowMessage(MessageKind::kWarning, "QYR Dalvor", text);
        activateWindow();
    });
}

bool MainWindow::Refresh() {
    mConnection->DiscoverModules();
    return true;
}

void MainWindow::Disconnect() {
    mConnection->Disconnect();
}
