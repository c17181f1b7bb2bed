// The menu bar, the developer's view switch and the Edit actions on the focused field.
#include "mainwindow.h"

#include "poke_area.h"
#include "run_mode.h"
#include "ui_MainWindowUi.h"
#include "ui_RegisterAreaUi.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

template <typename Slot>
QAction* AddAction(MainWindow* window, QMenu* menu, const QString& text,
                   QKeySequence::StandardKey shortcut, const QString& tip, Slot slot) {
    auto* action = new QAction(text, window);
    if (shortcut != QKeySequence::UnknownKey) {
        action->setShortcuts(shortcut);
    }
    if (!tip.isEmpty()) {
        action->setStatusTip(tip);
    }
    QObject::connect(action, &QAction::triggered, window, slot);
    menu->addAction(action);
    return action;
}

} // namespace

void MainWindow::CreateMenus() {
    constexpr auto kNone = QKeySequence::UnknownKey;
    using W = MainWindow;

    mFileMenu = menuBar()->addMenu(tr("&File"));
    mOpenAct = AddAction(this, mFileMenu, tr("&Open Preset..."), QKeySequence::Open,
                         tr("Open a device settings file"), &W::Open);
    mFileMenu->addSeparator();
    mSaveAct = AddAction(this, mFileMenu, tr("&Save Preset As..."), QKeySequence::Save,
                         tr("Save device settings to file"), &W::Save);
    mRevertAct = AddAction(this, mFileMenu, tr("&Revert to Factory Settings"), kNone,
                           tr("Restore the connected converter's factory settings"), &W::Revert);
    mFileMenu->addSeparator();
    mRefreshAct = AddAction(this, mFileMenu, tr("&Refresh"), QKeySequence::Refresh,
                            tr("Refresh device list"), &W::Refresh);
    // Where the system gives no application menu, quitting lives in the File menu.
    mFileMenu->addSeparator();
    mQuitAct =
        AddAction(this, mFileMenu, tr("&Quit"), kNone, tr("Quit the application"), &W::close);
    // Ctrl+Q even where the platform names no standard key for quitting.
    mQuitAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mQuitAct->setMenuRole(QAction::QuitRole);

    mEditMenu = menuBar()->addMenu(tr("&Edit"));
    mCutAct = AddAction(this, mEditMenu, tr("Cu&t"), QKeySequence::Cut,
                        tr("Cut the current selection's contents to the clipboard"),
                        &W::ForwardEditAction);
    mCopyAct = AddAction(this, mEditMenu, tr("&Copy"), QKeySequence::Copy,
                         tr("Copy the current selection's contents to the clipboard"),
                         &W::ForwardEditAction);
    mPasteAct = AddAction(this, mEditMenu, tr("&Paste"), QKeySequence::Paste,
                          tr("Paste the clipboard's contents into the current selection"),
                          &W::ForwardEditAction);

    m1DLutMenu = menuBar()->addMenu(tr("&1D-LUT"));
    mWrite1DLutSlotAAct =
        AddAction(this, m1DLutMenu, tr("Write to Slot A"), kNone, QString(), &W::Write1DLutSlotA);
    mWrite1DLutSlotBAct =
        AddAction(this, m1DLutMenu, tr("Write to Slot B"), kNone, QString(), &W::Write1DLutSlotB);
    m1DLutMenu->addSeparator();
    mRead1DLutSlotAAct =
        AddAction(this, m1DLutMenu, tr("Read from Slot A"), kNone, QString(), &W::Read1DLutSlotA);
    mRead1DLutSlotBAct =
        AddAction(this, m1DLutMenu, tr("Read from Slot B"), kNone, QString(), &W::Read1DLutSlotB);

    m3DLutMenu = menuBar()->addMenu(tr("&3D-LUT"));
    mWrite3DLutSlotAAct =
        AddAction(this, m3DLutMenu, tr("Write to Slot A"), kNone, QString(), &W::Write3DLutSlotA);
    mWrite3DLutSlotBAct =
        AddAction(this, m3DLutMenu, tr("Write to Slot B"), kNone, QString(), &W::Write3DLutSlotB);
    m3DLutMenu->addSeparator();
    mRead3DLutSlotAAct =
        AddAction(this, m3DLutMenu, tr("Read from Slot A"), kNone, QString(), &W::Read3DLutSlotA);
    mRead3DLutSlotBAct =
        AddAction(this, m3DLutMenu, tr("Read from Slot B"), kNone, QString(), &W::Read3DLutSlotB);

    if (IsDeveloperMode()) {
        mModeMenu = menuBar()->addMenu(tr("&Mode"));
        mUserModeAct = AddAction(this, mModeMenu, tr("&User"), kNone,
                                 tr("Put application into User mode"), &W::ChangeMode);
        mManufacturingModeAct =
            AddAction(this, mModeMenu, tr("&Manufacturing"), kNone,
                      tr("Put application into Manufacturing mode"), &W::ChangeMode);
        mDeveloperModeAct = AddAction(this, mModeMenu, tr("&Developer"), kNone,
                                      tr("Put application into Developer mode"), &W::ChangeMode);
        mUserModeAct->setCheckable(true);
        mManufacturingModeAct->setCheckable(true);
        mDeveloperModeAct->setCheckable(true);
    }

    menuBar()->addSeparator();

    mHelpMenu = menuBar()->addMenu(tr("&Help"));
    mAboutAct = AddAction(this, mHelpMenu, tr("&About"), kNone,
                          tr("Show the application's About box"), &W::About);
    mManualAct =
        AddAction(this, mHelpMenu, tr("&Manual"), kNone, tr("Open Converter Manual"), &W::Manual);
}

void MainWindow::ChangeMode() {
    QObject* from = sender();
    if (from != nullptr && from == mUserModeAct) {
        mUserRunModeUi = 0;
    } else if (from != nullptr && from == mManufacturingModeAct) {
        mUserRunModeUi = 2;
    } else if (from != nullptr && from == mDeveloperModeAct) {
        mUserRunModeUi = 3;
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

    if (mUserModeAct != nullptr) {
        mUserModeAct->setChecked(mUserRunModeUi <= 1);
        mManufacturingModeAct->setChecked(mUserRunModeUi == 2);
        mDeveloperModeAct->setChecked(mUserRunModeUi == 3);
    }
}

// One slot for the three Edit actions: the action that sent it names the operation, the field
// with keyboard focus receives it. A read-only field only copies; other widgets are left alone.
namespace {

template <typename Field>
void ApplyEdit(Field* field, bool cut, bool copy, bool paste) {
    if (copy || (cut && field->isReadOnly())) {
        field->copy();
    } else if (cut) {
        field->cut();
    } else if (paste && !field->isReadOnly()) {
        field->paste();
    }
}

} // namespace

void MainWindow::ForwardEditAction() {
    QObject* from = sender();
    const bool cut = from != nullptr && from == mCutAct;
    const bool copy = from != nullptr && from == mCopyAct;
    const bool paste = from != nullptr && from == mPasteAct;
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        ApplyEdit(line, cut, copy, paste);
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        ApplyEdit(text, cut, copy, paste);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        ApplyEdit(plain, cut, copy, paste);
    }
}
