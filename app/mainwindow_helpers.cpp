// The work folder's files, which the panels write through the window. The pure helpers live in
// the models library (format names, status codes, region limits, colour matrices), those that
// touch widgets in the widgets library, the output delay limits with the panels (PanelDeck).
#include "mainwindow.h"

#include <QDir>
#include <QFile>

QString MainWindow::WorkFolder() {
    return QDir::homePath() + "/QYR Dalvor";
}

QString MainWindow::WorkFilePath(const QString& name) const {
    return WorkFolder() + "/" + name;
}

bool MainWindow::WriteWorkFile(const QString& name, const QString& text) {
    QFile file(WorkFilePath(name));
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size()) {
        return true;
    }
    PostAppStatusMessage(tr("Cannot write %1").arg(file.fileName()));
    return false;
}
