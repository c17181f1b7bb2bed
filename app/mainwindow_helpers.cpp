// The few panel helpers that need the window: the output delay limit of the shown panel and
// the work folder's files. The pure helpers live in the models library (format names, status
// codes, region limits, colour matrices), those that touch widgets in the widgets library.
#include "mainwindow.h"

#include "region_limits.h"

#include <QDir>
#include <QFile>

// --- Output delay ---

namespace {

// The region-of-interest converters and their delay getters.
struct DelayGetter {
    int type;
    void (MainWindow::*getter)(int&, int&);
};
const DelayGetter kDelayGetters[] = {
    {kModuleZun, &MainWindow::GetHVDelayMaxZun},
    {kModuleTyvDp, &MainWindow::GetHVDelayMaxTyvDp},
    {kModuleTyvDvi, &MainWindow::GetHVDelayMaxTyvDvi},
    {kModuleTyvHdmi, &MainWindow::GetHVDelayMaxTyvHdmi},
    {kModuleTyvSdi, &MainWindow::GetHVDelayMaxTyvSdi},
};

// The shown converter's largest delays, -1 where none is known.
void DelayMaxima(MainWindow& window, int type, int& hMax, int& vMax) {
    hMax = -1;
    vMax = -1;
    for (const DelayGetter& row : kDelayGetters) {
        if (row.type == type) {
            (window.*row.getter)(hMax, vMax);
        }
    }
}

} // namespace

int MainWindow::ValidateVDelay(int requested) {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(*this, mCurrentDeviceUi, hMax, vMax);
    return LimitDelay(requested, vMax);
}

int MainWindow::ValidateHDelay(int requested) {
    int hMax = -1;
    int vMax = -1;
    DelayMaxima(*this, mCurrentDeviceUi, hMax, vMax);
    return LimitDelay(requested, hMax);
}

// --- Work folder ---

bool MainWindow::WriteWorkFile(const QString& name, const QString& text) {
    QFile file(QString("%1/QYR Dalvor/%2").arg(QDir::homePath(), name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) >= 0;
}
