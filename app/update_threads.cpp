// The steps of a firmware update. Each runs on its own thread while the chain owns the engine,
// and waits there while the engine carries out its exchanges on the link; the window hears of
// them through queued signals only.
#include "update_threads.h"

#include "assembly.h"
#include "cmd_engine.h"
#include "fpga_info.h"
#include "log_categories.h"
#include "lookup_table_data.h"
#include "mainwindow.h"
#include "module_type.h"
#include "run_mode.h"
#include "version.h"

#include <QFile>
#include <QFileInfo>

#include <fstream>

namespace {

constexpr int kReconnectRounds = 3;
constexpr int kConfigHeaderRetries = 3;

// Opens an image for reading as raw bytes; size is 0 when the file is missing or unreadable.
bool OpenImage(const QString& path, std::ifstream& stream, qint64& size) {
    size = 0;
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        return false;
    }
    size = info.size();
    stream.open(QFile::encodeName(path).constData(), std::ios::in | std::ios::binary);
    return stream.is_open();
}

} // namespace

void UpdateStepThread::SetStep(const QString& step) {
    mMainWindow->mUpdateStep = step;
}

void UpdateStepThread::Fail(int code) {
    const int result = code != 0 ? code : CCmdEngine::kCommandFailed;
    mMainWindow->mLastUpdateError = result;
    mMainWindow->mUpdateFailures.append({result, mMainWindow->mUpdateStep});
    mMainWindow->mUpdateFailed = true;
}

bool UpdateStepThread::StoppedAnswering(int code) {
    return code == CCmdEngine::kModuleTimedOut || code == CCmdEngine::kPortWriteFailed;
}

void UpdateCNCAppThread::run() {
    MainWindow& w = *mMainWindow;
    emit ResetUpdateProgress(2);
    w.mCncAppUpdated = false;
    SetStep(tr("the control application"));
    // The last update wrote it, and the converter restarted without answering the restart
    // command: this one goes on with the images still missing.
    if (w.mSkipCncApp) {
        emit PostUpdateProgressMessage(tr("The control application was written by the last "
                                          "update; going on with the other images."),
                                       0);
        return;
    }

    std::ifstream stream;
    qint64 size = 0;
    const bool opened =
        w.mAssembly != nullptr &&
        OpenImage(w.UpdateImagePath(w.mAssembly->GetCNCAppFilename()), stream, size);
    emit PostUpdateProgressMessage(tr("Updating CNC Application..."), 0);
    int r = CCmdEngine::kImageStreamError;
    if (opened && size > 0 && size <= kMaxCncAppImageSize) {
        r = w.mCmdEngine->CNCAppFirmwareUpdate(stream, static_cast<unsigned int>(size));
    }
    stream.close();

    if (r != 0) {
        emit PostUpdateProgressMessage(tr("Update of CNC Application FAILED!"), 0);
        Fail(r);
    } else {
        emit PostUpdateProgressMessage(tr("Update of CNC Application succeeded!"), 0);
        w.mCncAppUpdated = true;
    }
}

void ReconnectThread::run() {
    MainWindow& w = *mMainWindow;
    if (w.mUpdateFailed || !w.mCncAppUpdated) {
        return;
    }
    emit ResetUpdateProgress(2);
    SetStep(tr("the restart"));
    if (!w.BeginReconnect()) {
        emit PostUpdateProgressMessage(tr("Connection in progress - Module reconnect FAILED!!"), 0);
        Fail(CCmdEngine::kCommandFailed);
        return;
    }
    emit PostUpdateProgressMessage(tr("Reconnecting..."), 0);
    const int r = w.mCmdEngine->ResetModule();
    w.Disconnect();
    if (r != 0) {
        w.EndReconnect();
        emit PostUpdateProgressMessage(tr("Module update FAILED!"), 0);
        // A converter that restarts by itself once its control application is complete does
        // not answer the restart command: the application was written all the same. The
        // quiet search finds it again, and the next update goes on from here.
        if (StoppedAnswering(r)) {
            w.mRestartUnanswered = true;
            w.mAppWrittenTo = w.mUpdateSerialNumber;
        }
        Fail(r);
        return;
    }

    // The engine is the window's now: it connects to the module when it comes back.
    w.LendEngineForReconnection();
    bool connected = false;
    for (int round = 0; round < kReconnectRounds && !connected; ++round) {
        for (int step = 0; step < mStepsPerRound && !connected; ++step) {
            connected = w.WaitForReconnection(mStepMs);
        }
        if (!connected) {
            emit PostUpdateProgressMessage(tr("Rebooting the module..."), 0);
            qCDebug(lcUpdate) << "Reattempting to connect with module";
            w.RequestReconnectDiscovery();
        }
    }

    QString other;
    const int result = w.EndReconnect(&other);
    if (result == CCmdEngine::kWrongModule) {
        // Nothing is written into another converter: its FPGA images may not fit it.
        w.mOtherSerialNumber = other;
        emit PostUpdateProgressMessage(tr("Module reconnect FAILED! %1 answered instead of %2.")
                                           .arg(other, w.mUpdateSerialNumber),
                                       0);
    }
    if (result != 0) {
        Fail(result);
        return;
    }
    emit PostUpdateProgressMessage(tr("Connected to the module."), 0);
    w.mLastUpdateError = 0;
}

void SetConfigHeaderThread::run() {
    MainWindow& w = *mMainWindow;
    // Decided by the connection's own read of the blocks, which the refreshes after it leave
    // as it found it: no later read of the window's decides it by its timing.
    if (w.mUpdateFailed || w.mCmdEngine->ConfigReadAtConnection()) {
        return;
    }
    SetStep(tr("the configuration"));
    // The reconnection chose the release again; without one there is nothing to write.
    if (w.mAssembly == nullptr) {
        emit PostUpdateProgressMessage(tr("No release is chosen for the module."), 0);
        Fail(-40);
        return;
    }
    emit PostUpdateProgressMessage(tr("Configuring the module..."), 0);
    const CVersion release = *w.mAssembly->GetReleaseVersion();
    const auto type = static_cast<ModuleTypeID>(w.mConfigHeaderType);
    int r = w.mCmdEngine->SetModuleType(type, release);
    if (r == 0) {
        emit PostUpdateProgressMessage(tr("Module configure succeeded"), 0);
        return;
    }
    for (int attempt = 0; attempt < kConfigHeaderRetries; ++attempt) {
        QThread::usleep(1000);
        qCDebug(lcUpdate) << "Trying to set type again";
        r = w.mCmdEngine->SetModuleType(type, release);
        if (r == 0) {
            qCDebug(lcUpdate, "Got it on %d", attempt);
            break;
        }
    }
    if (r != 0) {
        emit PostUpdateProgressMessage(tr("Module configure FAILED!"), 0);
        Fail(r);
    }
}

void UpdateFPGAThread::run() {
    MainWindow& w = *mMainWindow;
    if (w.mUpdateFailed) {
        return;
    }
    SetStep(tr("the FPGA image"));
    // The reconnection may have chosen another release: check its images before the first
    // FPGA write.
    QString problem;
    const int checked = w.CheckUpdateImages(true, &problem);
    if (checked != 0) {
        emit PostAppStatusMessage(problem);
        emit PostUpdateProgressMessage(problem, 0);
        Fail(checked);
        return;
    }

    const CAssembly& release = *w.mAssembly;
    const auto description = w.mCmdEngine->ModuleSnapshot();
    const CModuleType& module = *description;
    int fpgaCount = 0;
    int lutCount = 0;
    std::vector<unsigned char> fpgaIds;
    release.GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        const CFPGAInfo* fpga = module.GetFPGAInfo(fpgaId);
        if (fpga == nullptr) {
            Fail(-42);
            return;
        }
        const bool send = w.mForceUpdate || *fpga->GetVersion() != release.GetFPGAVersion(fpgaId);
        if (send) {
            ++fpgaCount;
            SetStep(tr("the FPGA %1 image").arg(fpgaCount));
            emit ResetUpdateProgress(2);
            std::ifstream stream;
            qint64 size = 0;
            int r = CCmdEngine::kImageStreamError;
            if (OpenImage(w.UpdateImagePath(release.GetFPGAFilename(fpgaId)), stream, size) &&
                size > 0 && size <= kMaxFpgaImageSize) {
                emit PostUpdateProgressMessage(QString("Updating FPGA %1...").arg(fpgaCount), 0);
                r = w.mCmdEngine->FPGAFirmwareUpdate(fpgaId, stream,
                                                     static_cast<unsigned int>(size),
                                                     static_cast<unsigned short>(mPacketLength));
            }
            stream.close();
            if (r != 0) {
                emit PostUpdateProgressMessage(QString("Update of FPGA %1 FAILED!").arg(fpgaCount),
                                               0);
                Fail(r);
                // A converter that stopped answering is sent nothing more: the chain ends at
                // the image it stopped in. After a refusal it goes on with the next image.
                if (StoppedAnswering(r)) {
                    return;
                }
            } else {
                emit PostAppStatusMessage(QString("Update of FPGA %1 succeeded!").arg(fpgaCount));
            }
        }

        std::vector<unsigned char> lutIds;
        fpga->GetLUTIDList(lutIds);
        for (unsigned char lutId : lutIds) {
            const CLookupTableData* lut = fpga->GetLUT(lutId);
            if (lut == nullptr) {
                Fail(-43);
                return;
            }
            const CVersion wanted = release.GetLUTVersion(fpgaId, lutId);
            if (!send && *lut->GetVersion() == wanted) {
                continue;
            }
            ++lutCount;
            SetStep(tr("the lookup table %1 image").arg(lutCount));
            emit ResetUpdateProgress(2);
            std::ifstream stream;
            qint64 size = 0;
            const bool opened =
                OpenImage(w.UpdateImagePath(release.GetLUTFilename(fpgaId, lutId)), stream, size);
            emit PostUpdateProgressMessage(QString("Updating Lookup Table %1...").arg(lutCount), 0);
            int r = CCmdEngine::kImageStreamError;
            if (opened && size > 0 && size <= kMaxFpgaImageSize) {
                r = w.mCmdEngine->LookupTableUpdate(fpgaId, lutId, stream,
                                                    static_cast<unsigned int>(size), true, 0);
            }
            stream.close();
            if (r != 0) {
                emit PostUpdateProgressMessage(
                    QString("Update of Lookup Table %1 FAILED!").arg(lutCount), 0);
                Fail(r);
                return;
            }
            // The description is the link's: the new version is noted there.
            CCmdEngine* engine = w.mCmdEngine;
            engine->RunOnLink([engine, fpgaId, lutId, wanted] {
                if (CFPGAInfo* written = engine->GetModuleType()->GetFPGAInfo(fpgaId)) {
                    if (CLookupTableData* table = written->GetLUT(lutId))
                        table->GetVersion()->SetVersion(wanted.GetMajorVersion(),
                                                        wanted.GetMinorVersion());
                }
            });
            emit PostAppStatusMessage(
                QString("Update of Lookup Table %1 succeeded!").arg(lutCount));
        }
    }
}

void UpdateCleanupThread::run() {
    MainWindow& w = *mMainWindow;
    QString message;
    if (w.mUpdateFailed) {
        if (w.mLastUpdateError >= 0) {
            w.mLastUpdateError = CCmdEngine::kCommandFailed; // a failure always shows a code
        }
        message = w.UpdateChainFailureText();
        emit PostAppStatusMessage(message);
    } else if (IsManufactureMode() && w.mManufacturingStep == 1) {
        message = tr("Manufacturing - Power Cycle");
    } else if (IsManufactureMode() && w.mManufacturingStep == 3) {
        message = tr("Manufacturing - Update Complete");
    } else {
        message = tr("Update Succeeded");
    }
    emit PostUpdateProgressMessage(message, 0);
    w.EndUpdateState();
    emit StopUpdateTimer();
    emit ResetUpdateProgress(0);
    w.mCmdEngine->SetCollectLog(false);
    w.mCmdEngine->SetRefClock(0);
    if (IsDeveloperMode()) {
        w.DumpDebugTxt();
    }
    emit StartStatusTimer();
    // The window looks for the modules again once the chain has ended (EndUpdateState).
}
