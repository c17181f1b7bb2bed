// The window's side of the connection: the connection's view of the window, and the window's
// methods that menus, panels and the update steps call, handed to the connection.
#include "mainwindow.h"

#include "panel_refresh.h"

#include "assembly.h"
#include "firmware_update.h"
#include "gui_thread.h"
#include "module_connection.h"
#include "panel.h"
#include "panel_deck.h"
#include "status_poller.h"
#include "user_dialogs.h"

#include <memory>
#include <utility>

void MainWindow::InitConnection() {
    ModuleConnection::Window window;
    // Whatever the connection says, a failure the update holds is told beside it.
    window.say = [this](const QString& text) {
        RunOnThreadOf(this,
                      [this, text] { PostAppStatusMessage(mFirmware->WithHeldFailure(text)); });
    };
    window.clearUpdateMessage = [this] { mFirmware->ClearUpdateMessage(); };
    window.showPanel = [this](int type) { mDeck->SelectDeviceUi(type); };
    window.shownPanel = [this]() -> Panel& { return mDeck->ShownPanel(); };
    window.forgetPanel = [this] {
        mStatus->Forget();
        mDeck->StopPanelTimers();
    };
    window.terminatePanel = [this] { mDeck->TerminateUi(); };
    window.refresh = [this] { UpdateUi(); };
    window.showRead = [this](Panel& panel, bool valid) { mRefresh->ShowRefresh(panel, valid); };
    window.reload = [this](std::function<void()> first) { mRefresh->Reload(std::move(first)); };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.updateInProgress = [this] { return mFirmware->UpdateInProgress(); };
    window.updatedSerial = [this] { return mFirmware->Chain().mUpdateSerialNumber; };
    window.holdTypeChange = [this] { return mFirmware->HoldTypeChange(); };
    window.releases = [this]() -> CAssemblies& { return *mAssemblies; };
    mConnection = new ModuleConnection(std::move(window), this);
    connect(mConnection, &ModuleConnection::ReleaseChosen, this,
            [this](int, const CAssembly* release) { mAssembly = release; });
    connect(mConnection, &ModuleConnection::DiscoveryEnded, this, &MainWindow::show);
    // Saves kept across the disconnection go to their converter, or the user is told.
    connect(mConnection, &ModuleConnection::ConnectionSettled, this,
            [this](const QString& serial, bool read) { mDeck->SettleSaves(serial, read); });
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

void MainWindow::StatusTimer() {
    mStatus->Tick();
}

bool MainWindow::StatusPolling() const {
    return mStatus != nullptr && mStatus->Polling();
}
