// The generic panel: Update and Info tabs only, for a module of unrecognised type or none.
#include "mainwindow.h"

#include "cmd_engine.h"
#include "panel_tabs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void MainWindow::InitUnknownUi() {
    panel_tabs::Init(*this, mUnknownUi,
                     {nullptr, &MainWindow::UnknownUpdatePushButtonChanged,
                      &MainWindow::UnknownInfoSetPushButtonChanged,
                      &MainWindow::UnknownInfoRecallPushButtonChanged});
}

void MainWindow::UpdateUnknownUi() {
    Ui_UnknownUi& ui = mUnknownUi;
    if (mCmdEngine != nullptr && mMainWindowUi.mGlobalDeviceComboBox->count() > 0) {
        panel_tabs::Refresh(*this, ui);
        ui.mImageUnknownNameLabel->setText(tr("Unknown"));
        mMainWindowUi.mGlobalOfflineStatusLabel->hide();
        ui.mImageUnknownUSBStatusLabel->show();
    } else {
        ui.mImageUnknownNameLabel->setText(tr("No Device"));
        ui.mImageSerialNumberLabel->setText(tr("No Device"));
        ui.mUpdateCurrVersionLineEdit->setText("0.0");
        ui.mUpdateNewVersionLineEdit->setText("0.0");
        for (QLineEdit* field : {ui.mInfoNameLineEdit, ui.mInfoTypeLineEdit,
                                 ui.mInfoAssemblyLineEdit, ui.mInfoSnLineEdit}) {
            field->setText(QString());
        }
        ui.mImageUnknownUSBStatusLabel->hide();
    }
}

void MainWindow::UpdateStatusUnknownUi(bool) {}

bool MainWindow::LoadRegistersUnknown() {
    return false;
}

void MainWindow::TerminateUnknownUi() {}

void MainWindow::SetEnableStateUnknown(bool, bool) {}

void MainWindow::UnknownUpdatePushButtonChanged() {
    panel_tabs::Update(*this, mUnknownUi);
}

void MainWindow::UnknownInfoSetPushButtonChanged() {
    panel_tabs::InfoSet(*this, mUnknownUi, sender());
}

void MainWindow::UnknownInfoRecallPushButtonChanged() {
    panel_tabs::InfoRecall(*this, mUnknownUi, sender());
}
