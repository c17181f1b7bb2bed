// Panel set-up, the page switch and the dispatch of refresh, status, registers and close-down.
#include "mainwindow.h"

#include "cmd_engine.h"
#include "run_mode.h"
#include "status_text.h"

#include <QMenu>
#include <QMetaType>
#include <QTimer>

#include <algorithm>

const PanelRow& MainWindow::PanelFor(int type) {
    const PanelRow& row = PanelRegistry::Row(type);
    return row.HasPanel() ? row : PanelRegistry::Generic();
}

void MainWindow::InitUi() {
    mMainWindowUi.setupUi(this);
    connect(mMainWindowUi.mGlobalDeviceComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &MainWindow::MainWindowDeviceSelect);

    mWindowHeightOffset = 0;
    qRegisterMetaType<QString>("QString");
    qRegisterMetaType<QIntList>("QIntList");

    connect(&mDiscoverThread, &DiscoverThread::PostAppStatusMessage, this,
            &MainWindow::PostAppStatusMessage);
    connect(&mDiscoverThread, &DiscoverThread::PostDeviceAddedList, this,
            &MainWindow::PostDeviceAddedList);
    connect(&mDiscoverThread, &QThread::finished, this, &MainWindow::DiscoverModuleComplete);

    std::vector<const PanelRow*> panels;
    for (int type = 0; type < PanelRegistry::RowCount(); ++type) {
        const PanelRow& row = PanelRegistry::Rows()[type];
        if (row.HasPanel()) {
            panels.push_back(&row);
        }
    }
    std::sort(panels.begin(), panels.end(),
              [](const PanelRow* a, const PanelRow* b) { return a->initOrder < b->initOrder; });
    for (const PanelRow* row : panels) {
        row->setupForm(*this);
        (this->*row->init)();
    }

    mMainWindowUi.mGlobalOfflineStatusLabel->setStyleSheet("color: rgb(153,0,0)");
    mMainWindowUi.mGlobalOfflineStatusLabel->hide();

    if (IsDeveloperMode()) {
        InitPokeUi();
    }
    UpdateUserRunModeUi(mWindowHeightOffset);
}

void MainWindow::SelectDeviceUi(int type) {
    if (type == mCurrentDeviceUi) {
        return;
    }
    QWidget* shown = mMainWindowUi.*(PanelFor(type).page);
    for (int t = 0; t < PanelRegistry::RowCount(); ++t) {
        const PanelRow& row = PanelRegistry::Rows()[t];
        if (row.page != nullptr) {
            QWidget* page = mMainWindowUi.*(row.page);
            if (page != shown) {
                page->setVisible(false);
            }
        }
    }
    shown->setVisible(true);

    const bool lut = type == kModuleKavelo;
    m1DLutMenu->menuAction()->setVisible(lut);
    m3DLutMenu->menuAction()->setVisible(lut);

    // The previous panel's timers and register image belong to the type that is leaving.
    StopPanelTimers();
    mRegisterImageValid = false;
    mCurrentDeviceUi = type;
}

void MainWindow::UpdateUi() {
    if (mCmdEngine != nullptr && mCmdEngine->IsConnected()) {
        mConfigValid = mCmdEngine->GetConfigData() == 0;
        mCmdEngine->UpdateModuleName();
    } else {
        mConfigValid = false;
    }
    (this->*PanelFor(mCurrentDeviceUi).update)();
    UpdateStatusUi();
    UpdatePresetActions();
}

void MainWindow::UpdateStatusUi() {
    const bool registersRead = LoadRegisters();
    (this->*PanelFor(mCurrentDeviceUi).updateStatus)(registersRead);
    if (IsDeveloperMode() && mMainWindowUi.mAutoUpdateCheckBox->isChecked()) {
        UpdateStatusPokeUi();
    }
}

bool MainWindow::LoadRegisters() {
    // A queued chain owns the serial link; the image stays as it was.
    if (EngineBusy()) {
        return mRegisterImageValid;
    }
    mRegisterImageValid = (this->*PanelFor(mCurrentDeviceUi).loadRegisters)();
    return mRegisterImageValid;
}

void MainWindow::TerminateUi() {
    (this->*PanelFor(mCurrentDeviceUi).terminate)();
    StopPanelTimers();
}

unsigned char MainWindow::ReadRegister(unsigned char reg, unsigned char mask,
                                       unsigned char shift) const {
    return ::ReadRegister(mRegisterImage, reg, mask, shift);
}

QTimer* MainWindow::CreatePanelTimer(int type, int intervalMs, bool singleShot,
                                     std::function<void()> onTimeout) {
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, [this, type, timer, fn = std::move(onTimeout)] {
        if (PanelMayWrite(type)) {
            fn();
        } else {
            timer->stop();
        }
    });
    mPanelTimers.push_back({type, timer});
    return timer;
}

void MainWindow::StopPanelTimers() {
    for (PanelTimer& t : mPanelTimers) {
        t.timer->stop();
    }
}

bool MainWindow::PanelMayWrite(int type) const {
    return mCmdEngine != nullptr && mCmdEngine->IsConnected() && mCurrentDeviceUi == type &&
           mCmdEngine->GetModuleTypeID() == type && !EngineBusy();
}
