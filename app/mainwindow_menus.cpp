// The window's menu bar and the owners of its commands (the presets, the Help menu's commands)
// wired to the window, and the developer's view switch.
#include "mainwindow.h"

#include "help_commands.h"
#include "panel_refresh.h"
#include "poke_area.h"
#include "preset_files.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "window_fit.h"

#include <QMenuBar>

#include <algorithm>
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

void MainWindow::WirePresets() {
    mPresets->Wire(*mDeck, *mRefresh);
    // A refresh has shown what it read: Open, Save and Revert follow it.
    connect(mRefresh, &PanelRefresh::Shown, mPresets, &PresetFiles::UpdatePresetActions);
    connect(mPresets, &PresetFiles::Say, this, &MainWindow::PostAppStatusMessage);
    connect(mPresets, &PresetFiles::Withdraw, this, [this](const QString& text) {
        if (mMainWindowUi->mGlobalStatusLabel->text() == text) {
            PostAppStatusMessage(QString());
        }
    });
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
    // The status line is as wide as the form makes it, or ends clear of the developer's buttons
    // in its row where they show; a text longer than it is cut with an ellipsis.
    QLabel* line = mMainWindowUi->mGlobalStatusLabel;
    line->resize(developerView ? mMainWindowUi->mUpdateAllButton->x() - 6 - line->x() : 671,
                 line->height());
    if (mRegisterAreaUi != nullptr) {
        mRegisterAreaUi->mRegisterGroupBox->setVisible(developerView);
        mRegisterAreaUi->mRegisterGroupBox_Enhanced->setVisible(developerView);
    }
    if (developerView) {
        mFit->SetFormSize(QSize(mPokeArea != nullptr && mPokeArea->ExtendedDebugMode() ? 1170 : 709,
                                667 + extraHeight));
    } else {
        mFit->SetFormSize(QSize(709, 537 + extraHeight));
    }

    mMenus.CheckRunMode(mUserRunModeUi);
}
