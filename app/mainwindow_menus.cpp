// The window's menu bar and the owners of its commands (the presets, the Help menu's commands)
// wired to the window, and the developer's view switch.
#include "mainwindow.h"

#include "help_commands.h"
#include "panel_refresh.h"
#include "poke_area.h"
#include "preset_files.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVector>
#include <QWindow>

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
        mFormSize = QSize(mPokeArea != nullptr && mPokeArea->ExtendedDebugMode() ? 1170 : 709,
                          667 + extraHeight);
    } else {
        mFormSize = QSize(709, 537 + extraHeight);
    }
    mFormView->widget()->setFixedSize(mFormSize);
    FitToScreen();

    mMenus.CheckRunMode(mUserRunModeUi);
}

QMargins MainWindow::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

void MainWindow::FitToScreen() {
    // The window's size is the form's; a menu bar inside the window adds its height.
    const QMenuBar* bar = menuBar();
    const QSize menu(0, bar->isNativeMenuBar() ? 0 : bar->sizeHint().height());
    const QSize whole = mFormSize + menu;
    mFittedFrame = FrameMargins();
    // The available area of the screen the window stands on, or where it stands on none (a
    // place saved with a screen since gone or shrunk), of the nearest.
    QVector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    const QRect available = window_placement::AreaFor(
        QRect(frameGeometry().topLeft(), whole.grownBy(mFittedFrame)), areas);
    const QSize free = (available - mFittedFrame).size();
    QSize size = whole;
    if (available.isEmpty() || (whole.width() <= free.width() && whole.height() <= free.height())) {
        setFixedSize(whole);
    } else {
        // The form scrolls in the room the screen leaves: a scroll bar across one side takes
        // from the other.
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mFormView);
        const QSize room = free - menu;
        QSize view = mFormSize;
        if (view.height() > room.height()) {
            view = QSize(view.width() + extent, room.height());
        }
        if (view.width() > room.width()) {
            view = QSize(room.width(), std::min(view.height() + extent, room.height()));
        }
        // Never larger than the form and its scroll bars, and as small as the user wants it.
        setMinimumSize(0, 0);
        setMaximumSize(whole + view - view.boundedTo(mFormSize));
        size = (view + menu).boundedTo(free);
        resize(size);
    }
    // The whole window, frame and all, stands on the area: at the first start as at a place
    // saved on a larger screen, moved the least that does it.
    const QRect frame(frameGeometry().topLeft(), size.grownBy(mFittedFrame));
    const QPoint placed = window_placement::PlacedOn(frame, available);
    if (placed != frame.topLeft()) {
        move(placed);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!mScreenWatched && windowHandle() != nullptr) {
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitToScreen(); });
        // A screen whose free area changes (another resolution, a panel added) fits the window
        // again.
        const auto watch = [this](QScreen* screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { FitToScreen(); });
        };
        for (QScreen* screen : QGuiApplication::screens()) {
            watch(screen);
        }
        connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
        mScreenWatched = true;
    }
    FitToScreen();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // The desktop frames the window after it shows: fitted again with that frame.
    if (isVisible() && FrameMargins() != mFittedFrame) {
        FitToScreen();
    }
}
