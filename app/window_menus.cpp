// The window's menu bar and the Edit entries on the focused field.
#include "window_menus.h"

#include "run_mode.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QAction* AddAction(QMainWindow& window, QMenu* menu, const QString& text,
                   QKeySequence::StandardKey shortcut, const QString& tip,
                   const std::function<void()>& command) {
    auto* action = new QAction(text, &window);
    if (shortcut != QKeySequence::UnknownKey) {
        action->setShortcuts(shortcut);
    }
    if (!tip.isEmpty()) {
        action->setStatusTip(tip);
    }
    QObject::connect(action, &QAction::triggered, &window, command);
    menu->addAction(action);
    return action;
}

template <typename Field>
void ApplyEdit(Field* field, WindowMenus::EditAction action) {
    using A = WindowMenus::EditAction;
    if (action == A::kCopy || (action == A::kCut && field->isReadOnly())) {
        field->copy();
    } else if (action == A::kCut) {
        field->cut();
    } else if (!field->isReadOnly()) {
        field->paste();
    }
}

} // namespace

void WindowMenus::CreateMenus(QMainWindow& window, const Commands& commands) {
    constexpr auto kNone = QKeySequence::UnknownKey;
    QMenuBar* bar = window.menuBar();

    mFileMenu = bar->addMenu(tr("&File"));
    mOpenAct = AddAction(window, mFileMenu, tr("&Open Preset..."), QKeySequence::Open,
                         tr("Open a device settings file"), commands.open);
    mFileMenu->addSeparator();
    mSaveAct = AddAction(window, mFileMenu, tr("&Save Preset As..."), QKeySequence::Save,
                         tr("Save device settings to file"), commands.save);
    mRevertAct =
        AddAction(window, mFileMenu, tr("&Revert to Factory Settings"), kNone,
                  tr("Restore the connected converter's factory settings"), commands.revert);
    mFileMenu->addSeparator();
    mRefreshAct = AddAction(window, mFileMenu, tr("&Refresh"), QKeySequence::Refresh,
                            tr("Refresh device list"), commands.refresh);
    // Where the system gives no application menu, quitting lives in the File menu.
    mFileMenu->addSeparator();
    mQuitAct =
        AddAction(window, mFileMenu, tr("&Quit"), kNone, tr("Quit the application"), commands.quit);
    // Ctrl+Q even where the platform names no standard key for quitting.
    mQuitAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mQuitAct->setMenuRole(QAction::QuitRole);

    mEditMenu = bar->addMenu(tr("&Edit"));
    mCutAct = AddAction(window, mEditMenu, tr("Cu&t"), QKeySequence::Cut,
                        tr("Cut the current selection's contents to the clipboard"),
                        [] { ForwardEditAction(EditAction::kCut); });
    mCopyAct = AddAction(window, mEditMenu, tr("&Copy"), QKeySequence::Copy,
                         tr("Copy the current selection's contents to the clipboard"),
                         [] { ForwardEditAction(EditAction::kCopy); });
    mPasteAct = AddAction(window, mEditMenu, tr("&Paste"), QKeySequence::Paste,
                          tr("Paste the clipboard's contents into the current selection"),
                          [] { ForwardEditAction(EditAction::kPaste); });

    // Write to A, B, a separator, read from A, B: the same for both menus.
    const auto addLutMenu = [&](const QString& title, int first, QAction*& writeA, QAction*& writeB,
                                QAction*& readA, QAction*& readB) {
        QMenu* menu = bar->addMenu(title);
        const auto& run = commands.lutSlots;
        writeA = AddAction(window, menu, tr("Write to Slot A"), kNone, QString(), run[first]);
        writeB = AddAction(window, menu, tr("Write to Slot B"), kNone, QString(), run[first + 1]);
        menu->addSeparator();
        readA = AddAction(window, menu, tr("Read from Slot A"), kNone, QString(), run[first + 2]);
        readB = AddAction(window, menu, tr("Read from Slot B"), kNone, QString(), run[first + 3]);
        return menu;
    };
    m1DLutMenu = addLutMenu(tr("&1D-LUT"), 0, mWrite1DLutSlotAAct, mWrite1DLutSlotBAct,
                            mRead1DLutSlotAAct, mRead1DLutSlotBAct);
    m3DLutMenu = addLutMenu(tr("&3D-LUT"), 4, mWrite3DLutSlotAAct, mWrite3DLutSlotBAct,
                            mRead3DLutSlotAAct, mRead3DLutSlotBAct);

    if (IsDeveloperMode()) {
        mModeMenu = bar->addMenu(tr("&Mode"));
        mUserModeAct = AddAction(window, mModeMenu, tr("&User"), kNone,
                                 tr("Put application into User mode"), commands.changeMode);
        mManufacturingModeAct =
            AddAction(window, mModeMenu, tr("&Manufacturing"), kNone,
                      tr("Put application into Manufacturing mode"), commands.changeMode);
        mDeveloperModeAct =
            AddAction(window, mModeMenu, tr("&Developer"), kNone,
                      tr("Put application into Developer mode"), commands.changeMode);
        mUserModeAct->setCheckable(true);
        mManufacturingModeAct->setCheckable(true);
        mDeveloperModeAct->setCheckable(true);
    }

    bar->addSeparator();

    mHelpMenu = bar->addMenu(tr("&Help"));
    mAboutAct = AddAction(window, mHelpMenu, tr("&About"), kNone,
                          tr("Show the application's About box"), commands.about);
    mManualAct = AddAction(window, mHelpMenu, tr("&Manual"), kNone, tr("Open Converter Manual"),
                           commands.manual);
}

int WindowMenus::RunModeOf(const QObject* sender) const {
    if (sender == nullptr) {
        return -1;
    }
    if (sender == mUserModeAct) {
        return 0;
    }
    if (sender == mManufacturingModeAct) {
        return 2;
    }
    if (sender == mDeveloperModeAct) {
        return 3;
    }
    return -1;
}

void WindowMenus::CheckRunMode(int mode) const {
    if (mUserModeAct == nullptr) {
        return;
    }
    mUserModeAct->setChecked(mode <= 1);
    mManufacturingModeAct->setChecked(mode == 2);
    mDeveloperModeAct->setChecked(mode == 3);
}

QList<QAction*> WindowMenus::PresetCommands() const {
    return {mOpenAct, mSaveAct, mRevertAct};
}

QList<QAction*> WindowMenus::LutSlotCommands() const {
    return {mWrite1DLutSlotAAct, mWrite1DLutSlotBAct, mRead1DLutSlotAAct, mRead1DLutSlotBAct,
            mWrite3DLutSlotAAct, mWrite3DLutSlotBAct, mRead3DLutSlotAAct, mRead3DLutSlotBAct};
}

void WindowMenus::ShowLutMenus(bool visible) const {
    m1DLutMenu->menuAction()->setVisible(visible);
    m3DLutMenu->menuAction()->setVisible(visible);
}

void WindowMenus::ForwardEditAction(EditAction action) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        ApplyEdit(line, action);
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        ApplyEdit(text, action);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        ApplyEdit(plain, action);
    }
}
