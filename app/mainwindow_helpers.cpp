// The work folder's files, which the panels write through the window. The pure helpers live in
// the models library (format names, status codes, region limits, colour matrices), those that
// touch widgets in the widgets library, the output delay limits with the panels (PanelDeck).
#include "mainwindow.h"

#include "gui_thread.h"
#include "user_dialogs.h"
#include "user_file.h"

#include <QDir>

QString MainWindow::WorkFolder() {
    return QDir::homePath() + "/QYR Dalvor";
}

QString MainWindow::WorkFilePath(const QString& name) const {
    return WorkFolder() + "/" + name;
}

bool MainWindow::WriteWorkFile(const QString& name, const QString& text) {
    const QString path = WorkFilePath(name);
    const user_file::Replaced written = user_file::Replace(path, text.toUtf8());
    if (written.written) {
        return true;
    }
    // The update chain writes its log on its own thread: the box shows on the window's.
    const QString message = user_file::FailureText(path, written);
    RunOnThreadOf(this, [this, message] {
        mDialogs->ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"), message);
    });
    return false;
}
