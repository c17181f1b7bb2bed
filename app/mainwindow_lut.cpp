// The window's side of the KAVELO's LUT slot transfers: the firmware check, the file dialogs
// with their remembered folders, the start of a write or read chain on the update chain, its
// progress dialogs and its end.
#include "log_categories.h"
#include "mainwindow.h"
#include "panel.h"
#include "ui_MainWindowUi.h"

#include "app_if.h"
#include "assemblies.h"
#include "cmd_engine.h"
#include "lut_if.h"
#include "lut_slots.h"
#include "module_type.h"
#include "release_facts.h"
#include "run_mode.h"
#include "user_dialogs.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <utility>

namespace {

// The slot's place in the remembered folders (3D A, 3D B, 1D A, 1D B).
int HistoryIndex(int slot) {
    return (slot % 2) * 2 + slot / 2;
}

} // namespace

void MainWindow::InitLutChain() {
    mLutIF = std::make_unique<CLutIF>(WorkFolder());
    mLutTransfer.lut = mLutIF.get();
    LutStepThread* steps[] = {&mProcessLutThread, &mUploadLutThread, &mSaveLutThread,
                              &mLutCleanupThread};
    for (LutStepThread* step : steps) {
        step->SetTransfer(&mLutTransfer);
        connect(step, &LutStepThread::WriteLutProgress, this, &MainWindow::WriteLutProgress);
        connect(step, &LutStepThread::ReadLutProgress, this, &MainWindow::ReadLutProgress);
        connect(step, &QThread::finished, this, &MainWindow::PostThreadDone);
    }
    connect(&mLutCleanupThread, &LutCleanupThread::CloseWriteLutProgress, this,
            &MainWindow::CloseWriteLutProgress);
    connect(&mLutCleanupThread, &LutCleanupThread::CloseReadLutProgress, this,
            &MainWindow::CloseReadLutProgress);
}

// The release that decides is the one the program knows (release_facts.h): the catalogue's
// where it names versions, else the module's own.
bool MainWindow::IsFirmwareCompatible() const {
    if (mAssemblies == nullptr || mCmdEngine == nullptr) {
        return false;
    }
    return release_facts::TakesLutTransfers(*mAssemblies, *mCmdEngine->ModuleSnapshot());
}

void MainWindow::SetLutCommandsEnabled(bool enable) {
    for (QAction* action :
         {mWrite1DLutSlotAAct, mWrite1DLutSlotBAct, mRead1DLutSlotAAct, mRead1DLutSlotBAct,
          mWrite3DLutSlotAAct, mWrite3DLutSlotBAct, mRead3DLutSlotAAct, mRead3DLutSlotBAct}) {
        if (action != nullptr) {
            action->setEnabled(enable);
        }
    }
}

QString MainWindow::RunLutSlotTransfer(int slot, bool write, const QString& slotName) {
    if (!IsFirmwareCompatible()) {
        ShowErrorDialog(
            mAssemblies == nullptr || mCmdEngine == nullptr
                ? tr("<p><b>Firmware update is required to perform this operation.<p>The "
                     "installed firmware is not compatible with this version of Dalvor.")
                : release_facts::LutRefusal(*mAssemblies, *mCmdEngine->ModuleSnapshot(),
                                            mMacIF != nullptr ? mMacIF->GetResourcePath()
                                                              : QString()));
        return QString();
    }
    const int folder = HistoryIndex(slot);
    QString path;
    if (write) {
        path = mDialogs->OpenFileName(LutWriteDialogCaption(slot), mLutWriteHistory[folder],
                                      LutWriteDialogFilters(slot));
        if (path.isEmpty()) {
            return path;
        }
        mLutWriteHistory[folder] = QFileInfo(path).absolutePath();
        QStringList files{QString(), QString(), QString(), QString()};
        files[slot] = path;
        UploadLutTable(files, slot);
    } else {
        const LutReadDialog dialog = LutReadDialogFor(slot, mLutReadHistory[folder], slotName);
        path = mDialogs->SaveFileName(tr("Save File"), dialog.proposal, dialog.filters,
                                      dialog.selectedFilter);
        if (path.isEmpty()) {
            return path;
        }
        mLutReadHistory[folder] = QFileInfo(path).absolutePath();
        SaveLutTable(path, slot);
    }
    return path;
}

bool MainWindow::StartLutChain(const char* caller) {
    if (EngineBusy()) {
        qCDebug(lcWindow).noquote() << QString("%1 ignored: upload in progress").arg(caller);
        return false;
    }
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected()) {
        mUpdate.mLastUpdateError = CCmdEngine::kNotConnected;
        PostAppStatusMessage(tr("Not Connected"));
        mLutTransfer.failed = true;
        return false;
    }
    // The serial number the connection read: the window's thread asks the link for nothing.
    mUpdate.mUpdateSerialNumber = mCmdEngine->ModuleSnapshot()->GetSerial();
    mLutTransfer.engine = mCmdEngine;
    mLutTransfer.failed = false;
    mLutTransfer.error = 0;
    mLutTransfer.errorText.clear();
    return true;
}

QProgressDialog* MainWindow::MakeLutProgressDialog(const QString& text, const QString& label) {
    auto* dialog = new QProgressDialog(text, tr("Ok"), 0, 100, this,
                                       Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint);
    dialog->setCancelButton(nullptr);
    dialog->setWindowTitle("QYR Dalvor");
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLabelText(label);
    dialog->setValue(0);
    return dialog;
}

void MainWindow::BeginLutChain(QList<QThread*> steps) {
    mMainWindowUi->mGlobalDeviceComboBox->setEnabled(false);
    PanelFor(mCurrentDeviceUi).SetEnableState(false, false);
    SetLutCommandsEnabled(false);
    mUpdateThreads = steps;
    mUpdateThreadIndex = 0;
    StopStatusTimer();
    mCmdEngine->SetCollectLog(true);
    mCmdEngine->SetRefClock(QDateTime::currentMSecsSinceEpoch());
    mCmdEngine->ResetDebugString();
    mUpdateThreads.first()->start(QThread::InheritPriority);
}

void MainWindow::UploadLutTable(const QStringList& files, int slot) {
    if (!StartLutChain("UploadLutTable")) {
        return;
    }
    mLutTransfer.write = true;
    mLutTransfer.slot = slot;
    mLutTransfer.files = files;
    mLutWriteInProgress = true;
    mWriteLutProgressDialog =
        MakeLutProgressDialog(tr("Writing LUT..."), LutWriteProgressLabel(slot));
    mWriteLutProgressDialog->setAutoClose(true);
    mWriteLutProgressDialog->show();
    BeginLutChain({&mProcessLutThread, &mUploadLutThread, &mLutCleanupThread});
}

void MainWindow::SaveLutTable(const QString& path, int slot) {
    if (!StartLutChain("SaveLutTable")) {
        return;
    }
    mLutTransfer.write = false;
    mLutTransfer.slot = slot;
    mLutTransfer.readFilePath = path;
    mLutReadInProgress = true;
    mReadLutProgressDialog =
        MakeLutProgressDialog(tr("Reading LUT..."), LutReadProgressLabel(slot));
    mReadLutProgressDialog->show();
    BeginLutChain({&mSaveLutThread, &mProcessLutThread, &mLutCleanupThread});
}

void MainWindow::WriteLutProgress(double fraction) {
    if (mWriteLutProgressDialog != nullptr) {
        mWriteLutProgressDialog->setValue(int(fraction * mWriteLutProgressDialog->maximum()));
    }
}

void MainWindow::ReadLutProgress(double fraction) {
    if (mReadLutProgressDialog != nullptr) {
        mReadLutProgressDialog->setValue(int(fraction * mReadLutProgressDialog->maximum()));
    }
}

void MainWindow::CloseWriteLutProgress() {
    CloseLutProgress(mWriteLutProgressDialog, mLutWriteInProgress);
}

void MainWindow::CloseReadLutProgress() {
    CloseLutProgress(mReadLutProgressDialog, mLutReadInProgress);
}

void MainWindow::CloseLutProgress(QPointer<QProgressDialog>& dialog, bool& inProgress) {
    if (dialog != nullptr) {
        dialog->cancel();
        dialog->close();
    }
    const bool failed = std::exchange(mLutTransfer.failed, false);
    if (failed) {
        mUpdate.mLastUpdateError = mLutTransfer.error;
    }
    inProgress = false;
    SetLutCommandsEnabled(true);
    mCmdEngine->SetCollectLog(false);
    mCmdEngine->SetRefClock(0);
    if (IsDeveloperMode()) {
        DumpLutReadWriteDebug();
    }
    StartStatusTimer();
    // Once the chain has ended the window looks for the converter again: asked for before the
    // failure's box, while which the chain ends.
    mRefreshAfterChain = true;
    if (failed) {
        ShowErrorDialog(mLutTransfer.errorText);
    }
}

void MainWindow::DumpLutReadWriteDebug() {
    const QString text = QString("\t\tQYR Kavelo Debug Logs - %1\n%2")
                             .arg(QDateTime::currentDateTime().toString(Qt::TextDate),
                                  mCmdEngine->GetDebugStringTxt());
    WriteWorkFile("KaveloDebugLog.txt", text);
}
