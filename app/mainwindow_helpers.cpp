// The few panel helpers that need the window: the output delay limit of the shown panel and
// the work folder's files. The pure helpers live in the models library (format names, status
// codes, region limits, colour matrices), those that touch widgets in the widgets library.
#include "mainwindow.h"

#include "panel.h"
#include "region_limits.h"

#include <QDir>
#include <QFile>

// --- Output delay ---

// The shown converter's largest delays, -1 where none is known.
void MainWindow::DelayMaxima(int& hMax, int& vMax) {
    hMax = -1;
    vMax = -1;
    if (!PanelFor(mCurrentDeviceUi).GetHVDelayMax(hMax, vMax)) {
        hMax = -1;
        vMax = -1;
    }
}

int MainWindow::ValidateVDelay(int requested) {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(hMax, vMax);
    return LimitDelay(requested, vMax);
}

int MainWindow::ValidateHDelay(int requested) {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(hMax, vMax);
    return LimitDelay(requested, hMax);
}

// --- Work folder ---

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
