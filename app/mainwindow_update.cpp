// The window's side of the firmware update: the update's view of the window, and the firmware
// update of the panels' Update pane.
#include "mainwindow.h"

#include "app_if.h"
#include "assembly.h"
#include "firmware_update.h"
#include "lut_slot_transfers.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "status_poller.h"
#include "system_sleep_notifier.h"
#include "ui_MainWindowUi.h"

#include <utility>

// ---------------------------------------------------------------------------------------------
// Set-up

void MainWindow::InitFirmwareUpdate() {
    FirmwareUpdate::Window window;
    window.release = [this] { return mAssembly; };
    window.catalogue = [this]() -> const CAssemblies* { return mAssemblies; };
    window.resourcePath = [this] {
        return mMacIF != nullptr ? mMacIF->GetResourcePath() : QString();
    };
    window.manufacturingMode = [this] { return mMacIF->IsManufacturingMode(); };
    window.dialogs = [this]() -> UserDialogs& { return *mDialogs; };
    window.panelFor = [this](int type) -> Panel& { return mDeck->PanelFor(type); };
    window.shownPanel = [this]() -> Panel& { return mDeck->ShownPanel(); };
    window.connectedSerial = [this] { return mConnection->LastConnectedSerialNumber(); };
    window.reconnecting = [this] { return mConnection->Reconnecting(); };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.sayError = [this](const QString& text) { SetErrorMessage(text); };
    window.enableDeviceSelector = [this](bool enable) {
        mMainWindowUi->mGlobalDeviceComboBox->setEnabled(enable);
    };
    window.blockSleep = [this](bool block) {
        if (mSleepNotifier == nullptr) {
            return;
        }
        if (block) {
            mSleepNotifier->BeginBlockSleep();
        } else {
            mSleepNotifier->EndBlockSleep();
        }
    };
    window.stopStatus = [this] { StopStatusTimer(); };
    window.startStatus = [this] { StartStatusTimer(); };
    window.disconnect = [this] { Disconnect(); };
    window.writeWorkFile = [this](const QString& name, const QString& text) {
        return WriteWorkFile(name, text);
    };
    mFirmware = new FirmwareUpdate(std::move(window), this);
    mFirmware->SetReconnection(mConnection);
    connect(mFirmware, &FirmwareUpdate::TypeChangeReleased, mConnection,
            &ModuleConnection::ChangeModuleType);
    connect(mConnection, &ModuleConnection::ReleaseChosen, mFirmware,
            &FirmwareUpdate::ReleaseChosen);
    connect(mFirmware, &FirmwareUpdate::UpdateStateEnded, this, [this](bool failed) {
        mConnection->SetQuietSearch(failed);
        mConnection->EndReconnecting();
    });
    connect(mFirmware, &FirmwareUpdate::ChainEnded, this, [this](bool refresh) {
        UpdateUi();
        if (refresh) {
            Refresh();
        }
    });
}

bool MainWindow::EngineBusy() const {
    return mFirmware->Busy() || mConnection->Reconnecting() || mLutTransfers->Busy();
}

// ---------------------------------------------------------------------------------------------
// Status timer

void MainWindow::StartStatusTimer() {
    mStatus->Start();
}

void MainWindow::StopStatusTimer() {
    mStatus->Stop();
}
