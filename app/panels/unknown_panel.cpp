// The generic panel: Update and Info tabs only, for a module of unrecognised type or none.
#include "mainwindow.h"

#include "cmd_engine.h"
#include "run_mode.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void MainWindow::InitUnknownUi() {
    Ui_UnknownUi& ui = mUnknownUi;
    connect(ui.mUpdatePushButton, &QPushButton::clicked, this,
            &MainWindow::UnknownUpdatePushButtonChanged);
    for (QPushButton* set : {ui.mInfoSetNamePushButton, ui.mInfoSetTypePushButton,
                             ui.mInfoSetAssemblyPushButton, ui.mInfoSetSnPushButton}) {
        connect(set, &QPushButton::clicked, this, &MainWindow::UnknownInfoSetPushButtonChanged);
    }
    for (QPushButton* recall : {ui.mInfoRecallNamePushButton, ui.mInfoRecallTypePushButton,
                                ui.mInfoRecallAssemblyPushButton, ui.mInfoRecallSnPushButton}) {
        connect(recall, &QPushButton::clicked, this,
                &MainWindow::UnknownInfoRecallPushButtonChanged);
    }
    ui.mUpdateProgressMessageLabel->setText(QString());
    ui.mGroupBox->setCurrentIndex(mCurrentTabIndex);

    const bool manufacturing = IsManufactureMode();
    for (QPushButton* button :
         {ui.mInfoSetTypePushButton, ui.mInfoSetAssemblyPushButton, ui.mInfoSetSnPushButton,
          ui.mInfoRecallNamePushButton, ui.mInfoRecallTypePushButton,
          ui.mInfoRecallAssemblyPushButton, ui.mInfoRecallSnPushButton}) {
        button->setVisible(manufacturing);
    }
    for (QLineEdit* field : {ui.mInfoTypeLineEdit, ui.mInfoAssemblyLineEdit, ui.mInfoSnLineEdit}) {
        field->setReadOnly(!manufacturing);
    }
}

void MainWindow::UpdateUnknownUi() {
    Ui_UnknownUi& ui = mUnknownUi;
    if (mCmdEngine != nullptr && mMainWindowUi.mGlobalDeviceComboBox->count() > 0) {
        UpdateUpdatePane(ui.mUpdateCurrVersionLineEdit, ui.mUpdateNewVersionLineEdit);
        UpdateInfoPane(ui.mInfoTypeLineEdit, ui.mInfoNameLineEdit, ui.mInfoAssemblyLineEdit,
                       ui.mInfoSnLineEdit);
        UpdateImageSummaryString(ui.mImageSerialNumberLabel);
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
    UpdatePushButtonChanged(mUnknownUi.mUpdateCurrVersionLineEdit,
                            mUnknownUi.mUpdateNewVersionLineEdit, 0);
}

void MainWindow::UnknownInfoSetPushButtonChanged() {
    if (mUpdateInProgress) {
        PostAppStatusMessage(tr("Changing Module data disabled during firmware update."));
        return;
    }
    Ui_UnknownUi& ui = mUnknownUi;
    QObject* from = sender();
    if (from == ui.mInfoSetNamePushButton) {
        SetInfoModuleName(ui.mInfoNameLineEdit);
    } else if (from == ui.mInfoSetTypePushButton) {
        SetInfoModuleType(ui.mInfoTypeLineEdit);
    } else if (from == ui.mInfoSetAssemblyPushButton) {
        SetInfoAssemblyId(ui.mInfoAssemblyLineEdit);
    } else if (from == ui.mInfoSetSnPushButton) {
        SetInfoSn(ui.mInfoSnLineEdit);
    }
    UpdateUi();
}

void MainWindow::UnknownInfoRecallPushButtonChanged() {
    Ui_UnknownUi& ui = mUnknownUi;
    QObject* from = sender();
    if (from == ui.mInfoRecallNamePushButton) {
        RecallInfoField(ui.mInfoNameLineEdit, mDeviceNamePref);
    } else if (from == ui.mInfoRecallTypePushButton) {
        RecallInfoField(ui.mInfoTypeLineEdit, mDeviceTypePref);
    } else if (from == ui.mInfoRecallAssemblyPushButton) {
        RecallInfoField(ui.mInfoAssemblyLineEdit, mDeviceAssemblyPref);
    } else if (from == ui.mInfoRecallSnPushButton) {
        RecallInfoField(ui.mInfoSnLineEdit, mDeviceSerialNumberPref);
    }
}
