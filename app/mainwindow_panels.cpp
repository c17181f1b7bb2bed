// The panels the window hosts wired to it, and what the panels use of the window.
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
#include "status_poller.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "user_dialogs.h"

#include <QMetaType>
#include <QScrollArea>
#include <QSettings>
#include <QThread>

#include <utility>

void MainWindow::InitPanelDeck() {
    PanelDeck::Window window;
    window.searching = [this] { return mConnection->IsDiscovering(); };
    window.connectedType = [this] { return mCmdEngine->GetModuleTypeID(); };
    window.showLutMenus = [this](bool shown) { mMenus.ShowLutMenus(shown); };
    window.readStatus = [this] { mStatus->Update(); };
    window.forgetStatus = [this] { mStatus->Forget(); };
    window.updateMessage = [this] { return mFirmware->UpdateMessage(); };
    window.connectedSerial = [this] { return mConnection->LastConnectedSerialNumber(); };
    mDeck = std::make_unique<PanelDeck>(*this, *this, *mMainWindowUi, std::move(window));
}

int MainWindow::CurrentDeviceUi() const {
    return mDeck->CurrentDeviceUi();
}

void MainWindow::InitUi() {
    // The form below the menu bar: a central widget of the window, whatever the desktop does
    // with the menu bar.
    auto* form = new QWidget(this);
    // The application's font is the forms' font, in pixels like every form font (menus and
    // dialogs keep the desktop's); set before the forms, so each widget is styled once.
    form->setStyleSheet(PixelFontSheet(MacIF::FontStyleSheet()));
    SetUpForm(*mMainWindowUi, form);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowTitle(form->windowTitle());
    // In a view that scrolls it on a screen smaller than the window (FitToScreen); the view
    // itself takes no keyboard focus.
    mFormView = new QScrollArea(this);
    mFormView->setFrameShape(QFrame::NoFrame);
    mFormView->setFocusPolicy(Qt::NoFocus);
    mFormView->setWidget(form);
    setCentralWidget(mFormView);
    mConnection->SetSelector(mMainWindowUi->mGlobalDeviceComboBox);

    mWindowHeightOffset = 0;
    qRegisterMetaType<QString>("QString");
    qRegisterMetaType<QIntList>("QIntList");

    mMainWindowUi->mGlobalOfflineStatusLabel->setStyleSheet("color: rgb(153,0,0)");
    mMainWindowUi->mGlobalOfflineStatusLabel->hide();

    if (IsDeveloperMode()) {
        mRegisterAreaUi = std::make_unique<Ui_RegisterAreaUi>();
        SetUpRegisterArea(*mRegisterAreaUi, *mMainWindowUi, form);
    }
    InitPokeUi();
    UpdateUserRunModeUi(mWindowHeightOffset);
}

const CConfigBlockIF* MainWindow::ConfigBlock() const {
    return mWriter != nullptr ? mWriter->Shown() : nullptr;
}

void MainWindow::UpdateUi() {
    mRefresh->UpdateUi();
}

bool MainWindow::QueueSettingChange(std::function<bool(CConfigBlockIF&)> write,
                                    std::function<void(bool written)> ended) {
    return mRefresh->QueueSettingChange(std::move(write), std::move(ended));
}

bool MainWindow::QueueModelWork(std::function<void(CConfigBlockIF&)> work,
                                std::function<void()> done) {
    return mRefresh->QueueModelWork(std::move(work), std::move(done));
}

bool MainWindow::ConfigValid() const {
    return mRefresh->ConfigValid();
}

void MainWindow::InitRefresh() {
    PanelRefresh::Window window;
    window.shownPanel = [this]() -> Panel& { return mDeck->ShownPanel(); };
    window.connected = [this] { return IsConnected(); };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.pollStatus = [this] { mStatus->Poll(); };
    window.showStatus = [this] { mDeck->UpdateStatusUi(); };
    window.shown = [this] { mPresets->UpdatePresetActions(); };
    mRefresh = std::make_unique<PanelRefresh>(std::move(window));
}

void MainWindow::InitPokeUi() {
    PokeArea::Window window;
    window.image = [this]() -> const RegisterImage& { return Registers(); };
    window.connected = [this] { return IsConnected(); };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.refresh = [this] { UpdateUi(); };
    window.readForView = [this] { mStatus->Update(true); };
    window.gridSwitched = [this] { UpdateUserRunModeUi(mWindowHeightOffset); };
    window.queueLinkWork = [this](std::function<void(const LinkRegisters&)> work,
                                  std::function<void()> done) {
        return QueueLinkWork(std::move(work), std::move(done));
    };
    mPokeArea = new PokeArea(mRegisterAreaUi.get(), mMainWindowUi->mUpdateAllButton,
                             mMainWindowUi->mAutoUpdateCheckBox, std::move(window), this);
    // The slots show what the last run left in them.
    mPokeArea->ReadPreferences(Preferences());
}

void MainWindow::InitStatusPoller() {
    StatusPoller::Window window;
    window.shownPanel = [this]() -> Panel& { return mDeck->ShownPanel(); };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.searching = [this] { return mConnection->IsDiscovering(); };
    window.shown = [this](bool viewAsked) {
        if (viewAsked || (IsDeveloperMode() && mMainWindowUi->mAutoUpdateCheckBox->isChecked())) {
            mPokeArea->UpdateStatusPokeUi();
        }
    };
    window.lost = [this] { mConnection->ConnectionLost(); };
    window.postRead = [this](std::function<void(CConfigBlockIF*)> read, std::function<void()> done,
                             bool mayChangeModel) {
        mWriter->Post(std::move(read), std::move(done),
                      mayChangeModel ? SettingWriter::Effect::kMayChangeModel
                                     : SettingWriter::Effect::kLeavesModel);
    };
    mStatus = new StatusPoller(std::move(window), this);
}

void MainWindow::InitLutChain() {
    LutSlotTransfers::Window window;
    window.engine = [this] { return mCmdEngine; };
    window.catalogue = [this]() -> const CAssemblies* { return mAssemblies; };
    window.resourcePath = [this] {
        return mMacIF != nullptr ? mMacIF->GetResourcePath() : QString();
    };
    window.dialogs = [this]() -> UserDialogs& { return *mDialogs; };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.showError = [this](const QString& text) { ShowErrorDialog(text); };
    window.startChain = [this](QList<QThread*> steps) {
        mMainWindowUi->mGlobalDeviceComboBox->setEnabled(false);
        mDeck->ShownPanel().SetEnableState(false, false);
        mFirmware->StartChain(std::move(steps));
    };
    window.stopStatus = [this] { StopStatusTimer(); };
    window.startStatus = [this] { StartStatusTimer(); };
    window.refreshAfterChain = [this] { mFirmware->RefreshAfterChain(); };
    window.writeWorkFile = [this](const QString& name, const QString& text) {
        return WriteWorkFile(name, text);
    };
    mLutTransfers =
        new LutSlotTransfers(std::move(window), mMenus.LutSlotCommands(), WorkFolder(), this);
    // The update's record notes the transfers, and a transfer's start ends a failure it holds.
    connect(mLutTransfers, &LutSlotTransfers::TransferStarted, mFirmware,
            &FirmwareUpdate::LutTransferStarted);
    connect(mLutTransfers, &LutSlotTransfers::TransferFailed, mFirmware,
            &FirmwareUpdate::LutTransferFailed);
    // The steps run on the window's chain, which starts the next one when one has ended.
    for (QThread* step : mLutTransfers->Steps()) {
        connect(step, &QThread::finished, mFirmware, &FirmwareUpdate::PostThreadDone);
    }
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

bool MainWindow::IsConnected() const {
    return mCmdEngine != nullptr && mCmdEngine->IsConnected();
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

// One-register access over SPI Control, device 0.
bool MainWindow::QueueLinkWork(std::function<void(const LinkRegisters&)> work,
                               std::function<void()> done) {
    if (!IsConnected() || EngineBusy() || mConnection->IsSearching()) {
        return false;
    }
    CCmdEngine* engine = mCmdEngine;
    LinkRegisters registers{
        [engine](unsigned int address, unsigned char& value) {
            return address > 255 ? -11
                                 : int(engine->PeekData(kInterfaceSPIControl, 0, address, value));
        },
        [engine](unsigned int address, unsigned char value) {
            return address > 255 ? -11
                                 : int(engine->PokeData(kInterfaceSPIControl, 0, address, value));
        }};
    mCmdEngine->Post(
        [registers = std::move(registers), work = std::move(work)] { work(registers); }, this,
        std::move(done));
    return true;
}
