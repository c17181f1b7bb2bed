// The firmware update and the LUT slot transfers, which run on its chain, wired to the other
// owners and to the window; the status timer's slots.
#include "mainwindow.h"

#include "assembly.h"
#include "firmware_update.h"
#include "info_pane.h"
#include "lut_slot_transfers.h"
#include "module_connection.h"
#include "panel.h"
#include "panel_deck.h"
#include "session_state.h"
#include "status_poller.h"
#include "system_sleep_notifier.h"
#include "ui_MainWindowUi.h"

void MainWindow::WireFirmwareUpdate() {
    mFirmware->Wire(*mDeck, *mConnection);
    mLutTransfers->Wire(*mFirmware);
    connect(mConnection, &ModuleConnection::ReleaseChosen, mFirmware,
            &FirmwareUpdate::ReleaseChosen);
    // Another module, or none, is shown: the update message of the one before goes.
    connect(mConnection, &ModuleConnection::ModuleChanged, mFirmware,
            &FirmwareUpdate::ClearUpdateMessage);
    // The update's record notes the transfers, and a transfer's start ends a failure it holds.
    connect(mLutTransfers, &LutSlotTransfers::TransferStarted, mFirmware,
            &FirmwareUpdate::LutTransferStarted);
    connect(mLutTransfers, &LutSlotTransfers::TransferFailed, mFirmware,
            &FirmwareUpdate::LutTransferFailed);

    connect(mFirmware, &FirmwareUpdate::Say, this, &MainWindow::PostAppStatusMessage);
    connect(mFirmware, &FirmwareUpdate::SayError, this, &MainWindow::SetErrorMessage);
    connect(mLutTransfers, &LutSlotTransfers::Say, this, &MainWindow::PostAppStatusMessage);
    // While a chain holds the link the device selector is closed, and the shown panel's
    // controls and its Update button are closed as it takes the link; the refresh at the
    // chain's end opens them.
    connect(mState.get(), &SessionState::HolderChanged, this,
            [this, held = false](SessionState::Holder holder) mutable {
                const bool busy = SessionState::Busy(holder);
                mMainWindowUi->mGlobalDeviceComboBox->setEnabled(!busy);
                if (busy && !held) {
                    mDeck->ShownPanel().SetEnableState(false, false);
                    mDeck->ShownPanel().CloseUpdateForChain();
                }
                held = busy;
            });
    connect(mFirmware, &FirmwareUpdate::KeepAwake, this, [this](bool awake) {
        if (mSleepNotifier == nullptr) {
            return;
        }
        if (awake) {
            mSleepNotifier->BeginBlockSleep();
        } else {
            mSleepNotifier->EndBlockSleep();
        }
    });
    // The search after the chain disconnects first: the refresh then shows the panel without a
    // read, and nothing is sent before the search's probe (a converter that restarts after its
    // update may be booting then). The search's connection reads the converter again.
    connect(mFirmware, &FirmwareUpdate::ChainEnded, this, [this](bool refresh) {
        if (refresh) {
            Refresh();
        }
        UpdateUi();
    });
}

// The status timer

void MainWindow::StatusTimer() {
    mStatus->Tick();
}

void MainWindow::StartStatusTimer() {
    mStatus->Start();
}

void MainWindow::StopStatusTimer() {
    mStatus->Stop();
}
