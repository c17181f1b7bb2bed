// The panels the window hosts: their construction, the page switch, the dispatch of refresh,
// status, registers and close-down, and what the panels use of the window.
#include "mainwindow.h"

#include "cmd_engine.h"
#include "firmware_update.h"
#include "form_fonts.h"
#include "form_setup.h"
#include "lut_slot_transfers.h"
#include "mac_if.h"
#include "module_connection.h"
#include "panel.h"
#include "panel_refresh.h"
#include "panel_registry.h"
#include "poke_area.h"
#include "preset_files.h"
#include "register_area.h"
#include "run_mode.h"
#include "status_poller.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "user_dialogs.h"

#include <QLabel>
#include <QMetaType>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

Panel& MainWindow::PanelFor(int type) const {
    const PanelRow& row = PanelRegistry::Row(type);
    const PanelRow& shown = row.HasPanel() ? row : PanelRegistry::Row(kModuleUnknown);
    std::unique_ptr<Panel>& panel = mPanels[shown.type];
    // A panel is made, and its form built, when the window first needs it (the window itself
    // is never a constant object; the callers that only read a panel hold a const one).
    if (panel == nullptr) {
        auto& window = const_cast<MainWindow&>(*this);
        panel = shown.create(window, shown.type, window.mMainWindowUi.get()->*(shown.page));
    }
    panel->BuildForm();
    return *panel;
}

bool MainWindow::FormBuilt(int type) const {
    const PanelRow& row = PanelRegistry::Row(type);
    const Panel* panel = row.HasPanel() ? mPanels[row.type].get() : mPanels[kModuleUnknown].get();
    return panel != nullptr && panel->FormBuilt();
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
    setCentralWidget(form);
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

void MainWindow::SelectDeviceUi(int type) {
    if (type == mCurrentDeviceUi) {
        return;
    }
    QWidget* shown = PanelFor(type).Page();
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Rows()[t];
        if (row.page != nullptr) {
            QWidget* page = mMainWindowUi.get()->*(row.page);
            if (page != shown) {
                page->setVisible(false);
            }
        }
    }
    shown->setVisible(true);

    const bool lut = type == kModuleKavelo;
    mMenus.ShowLutMenus(lut);

    // The previous panel's timers and register image belong to the type that is leaving.
    StopPanelTimers();
    mStatus->Forget();
    mCurrentDeviceUi = type;
    // The update pane's text (a failed update's, say) goes with the window, not the panel.
    if (QLabel* label = PanelFor(type).Widgets().updateMessage) {
        label->setText(mFirmware->UpdateMessage());
    }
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
    window.shownPanel = [this]() -> Panel& { return PanelFor(mCurrentDeviceUi); };
    window.connected = [this] { return IsConnected(); };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.pollStatus = [this] { mStatus->Poll(); };
    window.showStatus = [this] { UpdateStatusUi(); };
    window.shown = [this] { mPresets->UpdatePresetActions(); };
    mRefresh = std::make_unique<PanelRefresh>(std::move(window));
}

void MainWindow::UpdateStatusUi() {
    mStatus->Update();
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
                             mMainWindowUi->mAutoUpdateCheckBox, mRegAddressPref, mRegValuePref,
                             std::move(window), this);
}

void MainWindow::InitStatusPoller() {
    StatusPoller::Window window;
    window.shownPanel = [this]() -> Panel& { return PanelFor(mCurrentDeviceUi); };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.searching = [this] { return mConnection->IsDiscovering(); };
    window.shown = [this](bool viewAsked) {
        if (viewAsked || (IsDeveloperMode() && mMainWindowUi->mAutoUpdateCheckBox->isChecked())) {
            mPokeArea->UpdateStatusPokeUi();
        }
    };
    window.lost = [this] { mConnection->ConnectionLost(); };
    window.postRead = [this](std::function<void(CConfigBlockIF*)> read,
                             std::function<void()> done) {
        mWriter->Post(std::move(read), std::move(done));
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
    window.recordError = [this](int code) { mFirmware->Chain().mLastUpdateError = code; };
    window.recordSerial = [this](const QString& serial) {
        mFirmware->Chain().mUpdateSerialNumber = serial;
    };
    window.startChain = [this](QList<QThread*> steps) {
        mMainWindowUi->mGlobalDeviceComboBox->setEnabled(false);
        PanelFor(mCurrentDeviceUi).SetEnableState(false, false);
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

void MainWindow::TerminateUi() {
    PanelFor(mCurrentDeviceUi).Terminate();
    StopPanelTimers();
}

unsigned char MainWindow::ReadRegister(unsigned char reg, unsigned char mask,
                                       unsigned char shift) const {
    return ::ReadRegister(mStatus->Image(), reg, mask, shift);
}

QTimer* MainWindow::CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                     std::function<void()> onTimeout) {
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, [this, type, timer, fn = std::move(onTimeout)] {
        if (mConnection->IsDiscovering() && IsConnected() && mCurrentDeviceUi == type) {
            // A search holds the port for a moment, the connected module's page still shows:
            // its waiting write or re-read follows the search.
            timer->start();
        } else if (!PanelMayWrite(type)) {
            timer->stop();
        } else {
            fn();
        }
    });
    mPanelTimers.push_back({type, timer});
    return timer;
}

void MainWindow::StopPanelTimers() {
    for (PanelTimer& t : mPanelTimers) {
        t.timer->stop();
    }
}

bool MainWindow::PanelMayWrite(int type) const {
    // A search, or a connection, uses the port as a chain does; the module's type is asked
    // only when neither runs on the link.
    return IsConnected() && mCurrentDeviceUi == type && !mConnection->IsDiscovering() &&
           !EngineBusy() && mCmdEngine->GetModuleTypeID() == type;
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
    PanelFor(mCurrentDeviceUi).TransferLutSlot({write, dimensions, slot});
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
    PanelFor(mCurrentDeviceUi).RemoteCtrlStatus(on);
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
