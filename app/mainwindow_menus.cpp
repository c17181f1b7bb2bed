// The window's menu bar and the owners of its commands (the presets, the Help menu's commands)
// wired to the window, and the developer's view switch.
#include "mainwindow.h"

#include "panel_refresh.h"

#include "app_if.h"
#include "cmd_engine.h"
#include "help_commands.h"
#include "panel.h"
#include "panel_deck.h"
#include "poke_area.h"
#include "preset_files.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"

#include <QMenuBar>

#include <optional>
#include <utility>

void MainWindow::InitMenus() {
    WindowMenus::Commands commands;
    commands.open = [this] { mPresets->Open(); };
    commands.save = [this] { mPresets->Save(); };
    commands.revert = [this] { mPresets->Revert(); };
    commands.refresh = [this] { Refresh(); };
    commands.quit = [this] { close(); };
    commands.lutSlots = {[this] { Write1DLutSlotA(); }, [this] { Write1DLutSlotB(); },
                         [this] { Read1DLutSlotA(); },  [this] { Read1DLutSlotB(); },
                         [this] { Write3DLutSlotA(); }, [this] { Write3DLutSlotB(); },
                         [this] { Read3DLutSlotA(); },  [this] { Read3DLutSlotB(); }};
    // The window is the actions' receiver: ChangeMode asks which one sent it.
    commands.changeMode = [this] { ChangeMode(); };
    commands.about = [this] { mHelp->About(); };
    commands.manual = [this] { mHelp->Manual(); };
    mMenus.CreateMenus(*this, commands);
}

void MainWindow::InitPresets() {
    PresetFiles::Window window;
    window.engine = [this] { return mCmdEngine; };
    window.writer = [this] { return mWriter; };
    window.dialogs = [this]() -> UserDialogs& { return *mDialogs; };
    window.chainOwnsLink = [this] { return EngineBusy(); };
    window.say = [this](const QString& text) { PostAppStatusMessage(text); };
    window.terminatePanel = [this] { mDeck->TerminateUi(); };
    window.panelTakesPreset = [this] { return mDeck->ShownPanel().PresetLoaded(); };
    window.queueModelWrite = [this](std::function<bool(CConfigBlockIF&)> write,
                                    std::function<void(bool written)> ended,
                                    const QString& failed) {
        mRefresh->QueueModelWrite(std::move(write), std::move(ended), failed);
    };
    mPresets = new PresetFiles(std::move(window), mMenus.PresetCommands(), this);
}

void MainWindow::InitHelp() {
    HelpCommands::Window window;
    window.dialogs = [this]() -> UserDialogs& { return *mDialogs; };
    window.connectedType = [this]() -> std::optional<int> {
        if (!IsConnected()) {
            return std::nullopt;
        }
        return mCmdEngine->GetModuleTypeID();
    };
    mHelp = new HelpCommands(std::move(window), mMacIF->GetAppVersionNumber(),
                             mMacIF->GetResourcePath(), this);
}

void MainWindow::ChangeMode() {
    const int mode = mMenus.RunModeOf(sender());
    if (mode >= 0) {
        mUserRunModeUi = mode;
    }
    UpdateUserRunModeUi(mWindowHeightOffset);
}

void MainWindow::UpdateUserRunModeUi(int extraHeight) {
    const bool developerView = mUserRunModeUi == 3;
    mMainWindowUi->mUpdateAllButton->setVisible(developerView);
    mMainWindowUi->mAutoUpdateCheckBox->setVisible(developerView);
    if (mRegisterAreaUi != nullptr) {
        mRegisterAreaUi->mRegisterGroupBox->setVisible(developerView);
        mRegisterAreaUi->mRegisterGroupBox_Enhanced->setVisible(developerView);
    }
    // The sizes are those of the form; a menu bar inside the window adds its height.
    const QMenuBar* bar = menuBar();
    const int menuHeight = bar->isNativeMenuBar() ? 0 : bar->sizeHint().height();
    if (developerView) {
        setFixedSize(mPokeArea != nullptr && mPokeArea->ExtendedDebugMode() ? 1170 : 709,
                     667 + extraHeight + menuHeight);
    } else {
        setFixedSize(709, 537 + extraHeight + menuHeight);
    }
    adjustSize();

    mMenus.CheckRunMode(mUserRunModeUi);
}
