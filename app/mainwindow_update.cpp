// The firmware update on the window's side: the request, the checks of the images, the chain
// of update threads, the progress bar and the developer update log.
#include "mainwindow.h"

#include "app_if.h"
#include "assemblies.h"
#include "assembly.h"
#include "catalogue_file.h"
#include "cmd_engine.h"
#include "fpga_info.h"
#include "lut_slot_transfers.h"
#include "lut_slots.h"
#include "module_connection.h"
#include "module_type.h"
#include "panel.h"
#include "panel_registry.h"
#include "release_facts.h"
#include "run_mode.h"
#include "status_poller.h"
#include "system_sleep_notifier.h"
#include "ui_MainWindowUi.h"
#include "user_dialogs.h"
#include "version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <vector>

namespace {

struct ImageToSend {
    QString what; // for a message when the release names no file
    QString name; // as the release names it
    qint64 limit;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void MainWindow::InitUpdateChain() {
    UpdateStepThread* steps[] = {&mCNCAppThread, &mReconnectThread, &mSetConfigHeaderThread,
                                 &mFPGAThread, &mUpdateCleanupThread};
    mUpdate.window = this;
    mUpdate.reconnection = this;
    mUpdate.engine = mCmdEngine;
    for (UpdateStepThread* step : steps) {
        step->SetChain(&mUpdate);
        connect(step, &UpdateStepThread::PostAppStatusMessage, this,
                &MainWindow::PostAppStatusMessage);
        connect(step, &UpdateStepThread::PostUpdateProgressMessage, this,
                &MainWindow::PostUpdateProgressMessage);
        connect(step, &UpdateStepThread::ResetUpdateProgress, this,
                &MainWindow::ResetUpdateProgress);
        connect(step, &QThread::finished, this, &MainWindow::PostThreadDone);
    }
    connect(&mUpdateCleanupThread, &UpdateCleanupThread::StopUpdateTimer, this,
            &MainWindow::StopUpdateTimer);
    connect(&mUpdateCleanupThread, &UpdateCleanupThread::StartStatusTimer, this,
            &MainWindow::StartStatusTimer);
    mFPGAThread.SetPacketLength(0);
}

bool MainWindow::EngineBusy() const {
    return mUpdateInProgress || mConnection->Reconnecting() || mLutTransfers->Busy() ||
           !mUpdateThreads.isEmpty();
}

bool MainWindow::HoldTypeChange() {
    if (mConnection->Reconnecting() || mUpdateThreadIndex < 0 ||
        mUpdateThreadIndex >= mUpdateThreads.size()) {
        return false;
    }
    QThread* step = mUpdateThreads.at(mUpdateThreadIndex);
    if (step == nullptr || !step->isRunning()) {
        return false;
    }
    mTypeChangeHeld = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Request

void MainWindow::UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                         unsigned short packetLength) {
    if (mUpdateInProgress || !mUpdateThreads.isEmpty()) {
        return;
    }
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected()) {
        mUpdate.mLastUpdateError = CCmdEngine::kNotConnected;
        PostAppStatusMessage(tr("Not Connected"));
        mUpdate.mUpdateFailed = true;
        return;
    }
    if (mAssembly == nullptr) {
        PostAppStatusMessage(tr("A Release Version must be selected!"));
        mUpdate.mLastUpdateError = -40;
        mUpdate.mUpdateFailed = true;
        return;
    }

    mUpdate.mUpdateFailed = false;
    mUpdate.mUpdateStep.clear();
    mUpdate.mUpdateFailures.clear();
    mUpdate.mRestartUnanswered = false;
    mUpdate.mOtherSerialNumber.clear();
    unsigned int count = 0;
    GetNumberOfCandidates(&count);
    mUpdateCandidates = static_cast<int>(count);
    const bool versionsDiffer =
        installed != nullptr && desired != nullptr && installed->text() != desired->text();
    const int minutes = PanelRegistry::Row(mCmdEngine->GetModuleTypeID()).updateMinutes;

    // An update that cannot be made is refused before the user is asked to confirm it.
    QString problem;
    int checked = CheckUpdateImages(false, &problem);
    if (checked != 0) {
        RefuseUpdate(checked, problem);
        return;
    }

    if (!mMacIF->IsManufacturingMode()) {
        QString title;
        QString text;
        if (mUpdateCandidates > 0 || versionsDiffer) {
            title = tr("Update Converter");
            text = QCoreApplication::translate(
                "QDialog", "<p>Are you sure you want to update Converter firmware?<p>This may "
                           "take up to %1 minutes to complete. Do not unplug Converter during "
                           "this operation.");
        } else {
            title = tr("Replace Software");
            text = QCoreApplication::translate(
                "QDialog", "<p>Your converter appears to be up to date. Update anyway?<p>This "
                           "may take up to %1 minutes to complete. Do not unplug Converter "
                           "during this operation.");
        }
        Question question;
        question.title = title;
        question.text = text.arg(minutes);
        if (!mDialogs->Ask(question)) {
            return;
        }
        // A chain may have been queued while the question was open.
        if (mUpdateInProgress || !mUpdateThreads.isEmpty()) {
            return;
        }
    }

    mUpdate.mForceUpdate = true;
    const int counted = GetNumberOfCandidates(&count);
    mUpdateCandidates = static_cast<int>(count);
    if (mUpdateCandidates == 0) {
        mUpdate.mUpdateFailed = true;
        if (counted == CCmdEngine::kNotConnected) {
            mUpdate.mLastUpdateError = counted;
            PostAppStatusMessage(tr("Not Connected"));
        } else if (counted < 0) {
            mUpdate.mLastUpdateError = counted; // the count has said why
        } else {
            PostAppStatusMessage(tr("Nothing to update: the release has no image to send."));
        }
        return;
    }

    // Nothing is written before every image the chain will send has been found good, also
    // when they changed or another module came while the question was open.
    checked = CheckUpdateImages(false, &problem);
    if (checked != 0) {
        RefuseUpdate(checked, problem);
        return;
    }

    mMainWindowUi->mGlobalDeviceComboBox->setEnabled(false);
    // The serial number the connection read: the window's thread asks the link for nothing.
    const auto module = mCmdEngine->ModuleSnapshot();
    mUpdate.mUpdateSerialNumber = module->GetSerial();
    // The last update wrote this converter's control application and then lost it at the
    // restart: when it runs that application, this one goes on with the other images (sent
    // again, the application would restart it unanswered again).
    mUpdate.mSkipCncApp = mCmdEngine->GetModuleTypeID() != kModuleUnknown &&
                          !mUpdate.mAppWrittenTo.isEmpty() &&
                          mUpdate.mAppWrittenTo == mUpdate.mUpdateSerialNumber &&
                          *module->GetCNCAppVersion() == *mAssembly->GetCNCAppVersion();
    mUpdate.mAppWrittenTo.clear();
    mUpdateInProgress = true;
    // The machine stays awake from the first write to the end of the chain.
    if (mSleepNotifier != nullptr) {
        mSleepNotifier->BeginBlockSleep();
    }
    mUpdateTimer->start(500);
    StopStatusTimer();

    const ModuleTypeID type = mCmdEngine->GetModuleTypeID();
    PanelFor(type).SetEnableState(false, false);
    if (type == kModuleKavelo &&
        release_facts::KnownBeforeLutFlashRelease(*mAssemblies, *mCmdEngine->ModuleSnapshot())) {
        // Older KAVELO firmware needs its LUT flash erased in bulk before an update. The erase
        // destroys every slot, so it goes only to a module whose release is known to be older,
        // never to one whose release nothing tells. Queued on the link before the chain's
        // first exchange; its result is not waited for. The panel reads the slot names again.
        CCmdEngine* engine = mCmdEngine;
        mCmdEngine->Post([engine] {
            engine->PokeData(kInterfaceSPIControl, 0, kLutBulkEraseRegister, kLutEraseCommand);
        });
        PanelFor(type).LutFlashErased();
    }

    mUpdateThreadIndex = 0;
    mCmdEngine->SetCollectLog(true);
    mCmdEngine->SetRefClock(QDateTime::currentMSecsSinceEpoch());
    mCmdEngine->ResetDebugString();

    mUpdateThreads.clear();
    if (type == kModuleUnknown) {
        mUpdate.mManufacturingStep = 1;
        mUpdateThreads << &mCNCAppThread << &mUpdateCleanupThread;
    } else {
        mUpdate.mManufacturingStep = 3;
        mUpdateThreads << &mCNCAppThread << &mReconnectThread << &mSetConfigHeaderThread;
        if (packetLength != 0) {
            mFPGAThread.SetPacketLength(packetLength);
        }
        mUpdateThreads << &mFPGAThread << &mUpdateCleanupThread;
    }
    mUpdateThreads.first()->start(QThread::InheritPriority);
}

void MainWindow::RefuseUpdate(int code, const QString& problem) {
    mUpdate.mLastUpdateError = code;
    mUpdate.mUpdateFailed = true;
    PostAppStatusMessage(problem);
    PostUpdateProgressMessage(problem, 0);
}

int MainWindow::GetNumberOfCandidates(unsigned int* count) {
    *count = 0;
    if (mCmdEngine == nullptr || !mCmdEngine->IsConnected()) {
        return CCmdEngine::kNotConnected;
    }
    if (mAssembly == nullptr) {
        SetErrorMessage(tr("A Release Version must be selected!"));
        return -40;
    }
    const auto module = mCmdEngine->ModuleSnapshot();
    unsigned int n = 0;
    int result = 0;
    if (module->IsZevaZadaRunning()) {
        ++n;
    }
    if (*module->GetCNCAppVersion() != *mAssembly->GetCNCAppVersion() || mUpdate.mForceUpdate) {
        ++n;
    }
    std::vector<unsigned char> fpgaIds;
    mAssembly->GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        const CFPGAInfo* fpga = module->GetFPGAInfo(fpgaId);
        if (fpga == nullptr) {
            ++n;
            result = -42;
            continue;
        }
        result = 0;
        const bool fpgaCounts =
            mUpdate.mForceUpdate || *fpga->GetVersion() != mAssembly->GetFPGAVersion(fpgaId);
        if (fpgaCounts) {
            ++n;
        }
        std::vector<unsigned char> lutIds;
        fpga->GetLUTIDList(lutIds);
        for (unsigned char lutId : lutIds) {
            const CLookupTableData* lut = fpga->GetLUT(lutId);
            if (lut == nullptr) {
                SetErrorMessage(
                    QString("The definition for LUT id=%1 does not exist; Udpate failed.")
                        .arg(lutId));
                return -43;
            }
            if (fpgaCounts || *lut->GetVersion() != mAssembly->GetLUTVersion(fpgaId, lutId)) {
                ++n;
            }
        }
    }
    *count = n;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Images

QString MainWindow::UpdateImagePath(const QString& name) const {
    return ResolveCatalogueFile(mMacIF->GetResourcePath(), name, nullptr);
}

int MainWindow::CheckUpdateImages(bool fpgaStepOnly, QString* problem) const {
    if (mAssembly == nullptr) {
        *problem = tr("No release is chosen for the module.");
        return -40;
    }
    std::vector<ImageToSend> images;
    if (!fpgaStepOnly) {
        images.push_back(
            {tr("the CNC Application"), mAssembly->GetCNCAppFilename(), kMaxCncAppImageSize});
    }
    // A module in its boot loader gets the control application only.
    if (fpgaStepOnly || mCmdEngine->GetModuleTypeID() != kModuleUnknown) {
        const auto module = mCmdEngine->ModuleSnapshot();
        std::vector<unsigned char> fpgaIds;
        mAssembly->GetFPGAIDList(fpgaIds);
        for (unsigned char fpgaId : fpgaIds) {
            const CFPGAInfo* fpga = module->GetFPGAInfo(fpgaId);
            if (fpga == nullptr) {
                *problem =
                    tr("The module has no description of FPGA id=%1 of the release.").arg(fpgaId);
                return -42;
            }
            images.push_back({tr("FPGA id=%1").arg(fpgaId), mAssembly->GetFPGAFilename(fpgaId),
                              kMaxFpgaImageSize});
            std::vector<unsigned char> lutIds;
            fpga->GetLUTIDList(lutIds);
            for (unsigned char lutId : lutIds) {
                if (fpga->GetLUT(lutId) == nullptr) {
                    *problem =
                        QString("The definition for LUT id=%1 does not exist; Udpate failed.")
                            .arg(lutId);
                    return -43;
                }
                images.push_back({tr("Lookup Table id=%1 of FPGA id=%2").arg(lutId).arg(fpgaId),
                                  mAssembly->GetLUTFilename(fpgaId, lutId), kMaxFpgaImageSize});
            }
        }
    }

    for (const ImageToSend& image : images) {
        if (image.name.isEmpty()) {
            *problem = tr("The release names no image file for %1.").arg(image.what);
            return CCmdEngine::kImageStreamError;
        }
        QString why;
        const QString path = ResolveCatalogueFile(mMacIF->GetResourcePath(), image.name, &why);
        if (path.isEmpty()) {
            *problem = tr("The image file \"%1\" is refused: %2").arg(image.name, why);
            return CCmdEngine::kImageStreamError;
        }
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile()) {
            *problem = tr("The image file \"%1\" is missing.").arg(image.name);
            return CCmdEngine::kImageStreamError;
        }
        if (info.size() <= 0) {
            *problem = tr("The image file \"%1\" is empty.").arg(image.name);
            return CCmdEngine::kImageStreamError;
        }
        if (info.size() > image.limit) {
            *problem = tr("The image file \"%1\" is too large (%2 bytes, at most %3).")
                           .arg(image.name)
                           .arg(info.size())
                           .arg(image.limit);
            return CCmdEngine::kImageTooLarge;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *problem = tr("The image file \"%1\" cannot be read.").arg(image.name);
            return CCmdEngine::kImageStreamError;
        }
    }
    problem->clear();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Chain sequencing

void MainWindow::PostThreadDone() {
    if (mUpdateThreads.isEmpty()) {
        return;
    }
    // Its run() has returned; let the thread end before anything else touches the engine.
    if (mUpdateThreadIndex >= 0 && mUpdateThreadIndex < mUpdateThreads.size()) {
        mUpdateThreads.at(mUpdateThreadIndex)->wait();
    }
    if (mTypeChangeHeld) {
        mTypeChangeHeld = false;
        mConnection->ChangeModuleType();
    }
    ++mUpdateThreadIndex;
    if (mUpdateThreadIndex < mUpdateThreads.size()) {
        mUpdateThreads.at(mUpdateThreadIndex)->start(QThread::InheritPriority);
        return;
    }
    mUpdateThreads.clear();
    mMainWindowUi->mGlobalDeviceComboBox->setEnabled(true);
    if (mSleepNotifier != nullptr) {
        mSleepNotifier->EndBlockSleep();
    }
    UpdateUi();
    if (mRefreshAfterChain) {
        mRefreshAfterChain = false;
        Refresh();
    }
}

void MainWindow::EndUpdateState() {
    RunOnGuiThread([this] {
        // The search after a failed chain leaves the failure text in the status line.
        mConnection->SetQuietSearch(mUpdate.mUpdateFailed);
        mUpdateInProgress = false;
        mConnection->EndReconnecting();
        mUpdate.mUpdateFailed = false;
        mUpdate.mForceUpdate = false;
        mUpdate.mCncAppUpdated = false;
        mUpdate.mSkipCncApp = false;
        mUpdateCandidates = 0;
        mRefreshAfterChain = true;
    });
}

// ---------------------------------------------------------------------------------------------
// Progress

void MainWindow::ResetUpdateProgress(int mode) {
    mProgressMode = mode;
    mProgressTarget = 0;
    PostProgressValue(0);
}

void MainWindow::UpdateTimer() {
    if (mProgressMode == 0 ||
        mUpdate.mUpdateSerialNumber != mConnection->LastConnectedSerialNumber() ||
        mCmdEngine == nullptr) {
        return;
    }
    const int current = GetProgressValue();
    if (mProgressMode == 2 && mCmdEngine->IsConnected()) {
        mProgressTarget =
            static_cast<int>(mCmdEngine->GetProgress() * static_cast<float>(GetProgressMaxValue()));
    }
    if (mProgressTarget > current) {
        PostProgressValue(mProgressTarget);
    }
}

int MainWindow::GetProgressValue() {
    QProgressBar* bar = PanelFor(mCurrentDeviceUi).Widgets().progress;
    return bar != nullptr ? bar->value() : 0;
}

int MainWindow::GetProgressMaxValue() {
    QProgressBar* bar = PanelFor(mCurrentDeviceUi).Widgets().progress;
    return bar != nullptr ? bar->maximum() : 0;
}

void MainWindow::PostProgressValue(int value) {
    if (QProgressBar* bar = PanelFor(mCurrentDeviceUi).Widgets().progress) {
        bar->setValue(value);
    }
}

void MainWindow::StopUpdateTimer() {
    mUpdateTimer->stop();
}

void MainWindow::StartStatusTimer() {
    mStatus->Start();
}

void MainWindow::StopStatusTimer() {
    mStatus->Stop();
}

// ---------------------------------------------------------------------------------------------
// Developer update log

void MainWindow::DumpDebugTxt() {
    const QString text = mCmdEngine->GetDebugStringTxt();
    const QString content = QString("\t\tQYR Mirova UpdateFpga Logs - %1\n%2")
                                .arg(QDateTime::currentDateTime().toString(Qt::TextDate), text);
    WriteWorkFile("UpdateFpgaLog.txt", content);
}
