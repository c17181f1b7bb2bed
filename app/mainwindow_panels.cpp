// The main form, the panels, their refresh and status poll and the register area wired to the
// other owners, and what the panels use of the window (PanelHost).
#include "mainwindow.h"

#include "cmd_engine.h"
#include "firmware_update.h"
#include "form_fonts.h"
#include "form_setup.h"
#include "lut_slot_transfers.h"
#include "mac_if.h"
#include "module_connection.h"
#include "panel.h"
#include "panel_deck.h"
#include "panel_refresh.h"
#include "poke_area.h"
#include "preset_files.h"
#include "register_area.h"
#include "run_mode.h"
#include "session_state.h"
#include "status_poller.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "user_dialogs.h"
#include "window_fit.h"
#include "work_files.h"

#include <QMetaType>
#include <QSettings>
#include <QThread>

#include <utility>

int MainWindow::CurrentDeviceUi() const {
    return mState->CurrentDeviceUi();
}

void MainWindow::InitUi() {
    // The form below the menu bar: a central widget of the window, whatever the desktop does
    // with the menu bar, in a view that scrolls it on a screen smaller than the window.
    mFit = new WindowFit(*this);
    // Built where it shows, in the view.
    auto* form = new QWidget(mFit->Viewport());
    // The application's font is the forms' font, in pixels like every form font (menus and
    // dialogs keep the desktop's); set before the forms, so each widget is styled once.
    form->setStyleSheet(PixelFontSheet(MacIF::FontStyleSheet()));
    SetUpForm(*mMainWindowUi, form);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowTitle(form->windowTitle());
    mFit->SetForm(form);

    mWindowHeightOffset = 0;
    qRegisterMetaType<QString>("QString");
    qRegisterMetaType<QIntList>("QIntList");

    mMainWindowUi->mGlobalOfflineStatusLabel->setStyleSheet("color: rgb(153,0,0)");
    mMainWindowUi->mGlobalOfflineStatusLabel->hide();

    if (IsDeveloperMode()) {
        mRegisterAreaUi = std::make_unique<Ui_RegisterAreaUi>();
        SetUpRegisterArea(*mRegisterAreaUi, *mMainWindowUi, form);
    }
}

void MainWindow::WirePanels() {
    mRefresh->Wire(*mDeck);
    mStatus->Wire(*mDeck);
    mPokeArea->Wire(*mStatus, *mConnection);

    // The deck follows the saves' writes, and at the close every write, to their end.
    connect(mWriter, &SettingWriter::JobEnded, mDeck.get(), &PanelDeck::WriteJobEnded);
    // The page of the module's type; the one before ends its work and timers.
    connect(mConnection, &ModuleConnection::PanelTypeChosen, mDeck.get(),
            &PanelDeck::SelectDeviceUi);
    connect(mConnection, &ModuleConnection::ModuleUnplugged, mDeck.get(), &PanelDeck::TerminateUi);
    connect(mPresets, &PresetFiles::Reverting, mDeck.get(), &PanelDeck::TerminateUi);
    // Saves kept across the disconnection go to their converter, or the user is told.
    connect(mConnection, &ModuleConnection::ConnectionSettled, mDeck.get(),
            &PanelDeck::SettleSaves);
    // The LUT menus show for the KAVELO only.
    connect(mDeck.get(), &PanelDeck::PageShown, this,
            [this](int type) { mMenus.ShowLutMenus(type == kModuleKavelo); });

    // The register image belongs to the type shown, and goes with a module that leaves.
    connect(mDeck.get(), &PanelDeck::PageShown, mStatus, &StatusPoller::Forget);
    connect(mConnection, &ModuleConnection::ModuleLeaving, mStatus, &StatusPoller::Forget);
    connect(mConnection, &ModuleConnection::ModuleLeaving, mDeck.get(),
            &PanelDeck::ConverterLeaving);
    // A refresh's status, read by a poll (shown as last read while a chain owns the link).
    connect(mRefresh, &PanelRefresh::Shown, mStatus, [this] { mStatus->UpdateStatusUi(); });
    connect(mPokeArea, &PokeArea::ViewAsked, mStatus, [this] { mStatus->UpdateStatusUi(true); });
    connect(mFirmware, &FirmwareUpdate::StatusPollPaused, mStatus, &StatusPoller::Stop);
    connect(mFirmware, &FirmwareUpdate::StatusPollResumed, mStatus, &StatusPoller::Start);
    connect(mLutTransfers, &LutSlotTransfers::StatusPollPaused, mStatus, &StatusPoller::Stop);
    connect(mLutTransfers, &LutSlotTransfers::StatusPollResumed, mStatus, &StatusPoller::Start);
    connect(mStatus, &StatusPoller::Shown, mPokeArea, &PokeArea::StatusShown);

    // A write that changed the module is read back.
    connect(mInfo, &InfoPane::IdentityWritten, mRefresh, &PanelRefresh::UpdateUi);
    connect(mPokeArea, &PokeArea::Poked, mRefresh, &PanelRefresh::UpdateUi);

    connect(mRefresh, &PanelRefresh::Say, this, &MainWindow::PostAppStatusMessage);
    connect(mPokeArea, &PokeArea::Say, this, &MainWindow::PostAppStatusMessage);
    // The grid was shown or hidden: the window takes its size.
    connect(mPokeArea, &PokeArea::GridSwitched, this,
            [this] { UpdateUserRunModeUi(mWindowHeightOffset); });
}

const CConfigBlockIF* MainWindow::ConfigBlock() const {
    return mWriter != nullptr ? mWriter->Shown() : nullptr;
}

void MainWindow::UpdateUi() {
    mRefresh->UpdateUi();
}

bool MainWindow::QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                                    std::function<void(bool written)> ended,
                                    const QString& failText) {
    return mRefresh->QueueSettingChange(std::move(write), std::move(ended), failText);
}

bool MainWindow::QueueModelWork(ModelWork work, std::function<void()> done) {
    return mRefresh->QueueModelWork(std::move(work), std::move(done));
}

bool MainWindow::ConfigValid() const {
    return mRefresh->ConfigValid();
}

QString MainWindow::RunLutSlotTransfer(int slot, bool write, const QString& slotName) {
    return mLutTransfers->RunLutSlotTransfer(slot, write, slotName);
}

void MainWindow::SetLutCommandsEnabled(bool enable) {
    mLutTransfers->SetLutCommandsEnabled(enable);
}

const RegisterImage& MainWindow::Registers() const {
    return mStatus->Image();
}

QTimer* MainWindow::CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                     std::function<void()> onTimeout) {
    return mDeck->CreatePanelTimer(type, intervalMs, singleShot, std::move(onTimeout));
}

QTimer* MainWindow::CreateSaveTimer(int type, int intervalMs, std::function<void()> onTimeout,
                                    PanelSave save) {
    return mDeck->CreateSaveTimer(type, intervalMs, std::move(onTimeout), std::move(save));
}

bool MainWindow::PanelMayWrite(int type) const {
    return mDeck->PanelMayWrite(type);
}

bool MainWindow::ConverterAway() const {
    return mDeck->ConverterAway();
}

bool MainWindow::KeepSaveWhileAway(QTimer* save) {
    return mDeck->KeepSaveWhileAway(save);
}

bool MainWindow::IsConnected() const {
    return mCmdEngine != nullptr && mCmdEngine->IsConnected();
}

CEngineLink* MainWindow::Link() const {
    return mCmdEngine;
}

bool MainWindow::EngineBusy() const {
    return mState->EngineBusy();
}

bool MainWindow::QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                               std::function<void()> done) {
    return mConnection->QueueLinkWork(std::move(work), std::move(done));
}

bool MainWindow::WriteWorkFile(const QString& name, const QString& text) {
    return mWorkFiles->Write(name, text);
}

QString MainWindow::WorkFilePath(const QString& name) const {
    return WorkFiles::Path(name);
}

void MainWindow::SetOfflineNoticeVisible(bool visible) {
    mMainWindowUi->mGlobalOfflineStatusLabel->setVisible(visible);
}

int MainWindow::ListedDevices() const {
    return mMainWindowUi->mGlobalDeviceComboBox->count();
}

void MainWindow::TransferLutSlot(bool write, int dimensions, char slot) {
    mDeck->ShownPanel().TransferLutSlot({write, dimensions, slot});
}

void MainWindow::Write1DLutSlotA() {
    TransferLutSlot(true, 1, 'A');
}
void MainWindow::Write1DLutSlotB() {
    TransferLutSlot(true, 1, 'B');
}
void MainWindow::Read1DLutSlotA() {
    TransferLutSlot(false, 1, 'A');
}
void MainWindow::Read1DLutSlotB() {
    TransferLutSlot(false, 1, 'B');
}
void MainWindow::Write3DLutSlotA() {
    TransferLutSlot(true, 3, 'A');
}
void MainWindow::Write3DLutSlotB() {
    TransferLutSlot(true, 3, 'B');
}
void MainWindow::Read3DLutSlotA() {
    TransferLutSlot(false, 3, 'A');
}
void MainWindow::Read3DLutSlotB() {
    TransferLutSlot(false, 3, 'B');
}

void MainWindow::RemoteCtrlStatus(bool on) {
    mDeck->ShownPanel().RemoteCtrlStatus(on);
}
