// The window's menu bar: its menus and entries, built once by CreateMenus, and the Edit
// entries' work on the focused text field.
#pragma once

#include <QCoreApplication>
#include <QList>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QObject;

class WindowMenus {
    Q_DECLARE_TR_FUNCTIONS(WindowMenus)

public:
    // The work behind the entries, run on the window's thread.
    struct Commands {
        std::function<void()> open;
        std::function<void()> save;
        std::function<void()> revert;
        std::function<void()> refresh;
        std::function<void()> quit;
        // The LUT slot entries in the order of LutSlotCommands().
        std::array<std::function<void()>, 8> lutSlots;
        // The three Mode entries; RunModeOf tells which one sent it.
        std::function<void()> changeMode;
        std::function<void()> about;
        std::function<void()> manual;
    };

    // Builds the window's menu bar: File, Edit, 1D-LUT, 3D-LUT, Mode (developer run mode only;
    // its members stay null otherwise), a separator, Help. The actions belong to the window.
    void CreateMenus(QMainWindow& window, const Commands& commands);

    // The run mode a Mode entry stands for (0, 2 or 3); -1 for any other sender.
    int RunModeOf(const QObject* sender) const;
    // Checks the Mode entry of a run mode (0 and 1 are the User entry); nothing without the
    // Mode menu.
    void CheckRunMode(int mode) const;
    // Open, Save and Revert of the File menu.
    QList<QAction*> PresetCommands() const;
    // The eight slot commands: write 1D A, B, read 1D A, B, then the same for 3D.
    QList<QAction*> LutSlotCommands() const;
    void ShowLutMenus(bool visible) const;

    // Cut, Copy and Paste on the field with keyboard focus: a line, text or plain-text field. A
    // read-only field only copies; other widgets are left alone.
    enum class EditAction { kCut, kCopy, kPaste };
    static void ForwardEditAction(EditAction action);

    QMenu* mFileMenu = nullptr;
    QMenu* mEditMenu = nullptr;
    QMenu* m1DLutMenu = nullptr;
    QMenu* m3DLutMenu = nullptr;
    QMenu* mModeMenu = nullptr;
    QMenu* mHelpMenu = nullptr;
    QAction* mOpenAct = nullptr;
    QAction* mSaveAct = nullptr;
    QAction* mRevertAct = nullptr;
    QAction* mRefreshAct = nullptr;
    QAction* mQuitAct = nullptr;
    QAction* mCutAct = nullptr;
    QAction* mCopyAct = nullptr;
    QAction* mPasteAct = nullptr;
    QAction* mWrite1DLutSlotAAct = nullptr;
    QAction* mWrite1DLutSlotBAct = nullptr;
    QAction* mRead1DLutSlotAAct = nullptr;
    QAction* mRead1DLutSlotBAct = nullptr;
    QAction* mWrite3DLutSlotAAct = nullptr;
    QAction* mWrite3DLutSlotBAct = nullptr;
    QAction* mRead3DLutSlotAAct = nullptr;
    QAction* mRead3DLutSlotBAct = nullptr;
    QAction* mUserModeAct = nullptr;
    QAction* mManufacturingModeAct = nullptr;
    QAction* mDeveloperModeAct = nullptr;
    QAction* mAboutAct = nullptr;
    QAction* mManualAct = nullptr;
};
