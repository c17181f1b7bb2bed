// The steps of a firmware update. Each runs on its own thread while the chain owns the engine,
// and waits there while the engine carries out its exchanges on the link; the window hears of
// them through queued signals only.
#include "update_threads.h"

#include "assembly.h"
#include "cmd_engine.h"
#include "fpga_info.h"
#include "log_categories.h"
#include "lookup_table_data.h"
#include "module_type.h"
#include "run_mode.h"
#include "version.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fstream>

namespace {

constexpr int kReconnectRounds = 3;

// The failure texts are the window's.
QString WindowTr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}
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

// Runs a step's exchanges on the engine's link as one job (a whole image transfer included) and
// gives their result; failed when the link did not run them (the window closed meanwhile).
template <class Exchanges>
int OnLink(CCmdEngine& engine, int failed, Exchanges exchanges) {
    int result = failed;
    engine.RunTransferOnLink([&] { result = exchanges(); });
    return result;
}

} // namespace

QString UpdateChain::FailureText() const {
    const int code = lastUpdateError;
    if (restartUnanswered) {
        return QString("Update Failed: Error=%1. %2")
            .arg(code)
            .arg(
                WindowTr("The converter did not answer the restart; the control application was "
                         "written. Once the converter is connected again, run the update again: it "
                         "goes on with the images still missing."));
    }
    if (code == CCmdEngine::kWrongModule && !otherSerialNumber.isEmpty()) {
        return QString("Update Failed: Error=%1. %2")
            .arg(code)
            .arg(
                WindowTr("After the restart the converter %1 answered instead of %2, the converter "
                         "being updated; nothing was written to it. Connect %2 and run the update "
                         "again.")
                    .arg(otherSerialNumber, updateSerialNumber));
    }
    // Every image or step that failed, the first first; with their codes when several did.
    QStringList failed;
    for (const auto& [result, step] : updateFailures) {
        const QString what = step.isEmpty() ? WindowTr("the update") : step;
        failed << (updateFailures.size() > 1 ? WindowTr("%1 (error %2)").arg(what).arg(result)
                                             : what);
    }
    QString steps = failed.value(0);
    if (failed.size() > 1) {
        steps =
            WindowTr("%1 and %2").arg(failed.mid(0, failed.size() - 1).join(", "), failed.last());
    }
    return FailureText(code, steps);
}

QString UpdateChain::FailureText(int code, const QString& step) {
    const QString during = step.isEmpty() ? WindowTr("the update") : step;
    const QString reinstall = WindowTr("The update files do not match the module description; "
                                       "reinstall the program to restore them.");
    QString advice;
    switch (code) {
    case CCmdEngine::kNoModuleInformation:
        advice =
            WindowTr("The converter did not report its module information during %1; reconnect "
                     "it and run the update again.")
                .arg(during);
        break;
    case CCmdEngine::kNotConnected:
        advice = WindowTr("The converter did not come back after its restart; its firmware may be "
                          "incomplete. Reconnect it and run the update again.");
        break;
    case CCmdEngine::kModuleTimedOut:
        advice =
            WindowTr("The converter stopped answering during %1; its firmware may be incomplete. "
                     "Reconnect it and run the update again.")
                .arg(during);
        break;
    case CCmdEngine::kCommandFailed:
        advice =
            WindowTr("The converter refused %1; its firmware may be incomplete. Run the update "
                     "again, and restart the converter first if it fails again.")
                .arg(during);
        break;
    case CCmdEngine::kImageStreamError:
        advice = WindowTr("An update image could not be read; reinstall the program to restore its "
                          "update files.");
        break;
    case CCmdEngine::kBadModuleResponse:
        advice = WindowTr("The converter gave an unexpected reply during %1; check the cable, "
                          "reconnect the converter and run the update again.")
                     .arg(during);
        break;
    case CCmdEngine::kNoMemory:
        advice =
            WindowTr("There was not enough memory for an update image; close other programs and "
                     "run the update again.");
        break;
    case CCmdEngine::kTransferAborted:
        advice = WindowTr("The transfer of %1 was stopped before it was complete; run the update "
                          "again.")
                     .arg(during);
        break;
    case CCmdEngine::kWrongModule:
        advice = WindowTr("Another converter (another serial number) answered after the restart; "
                          "connect the converter being updated and run the update again.");
        break;
    case CCmdEngine::kResetNotSupported:
        advice = WindowTr("The converter cannot be restarted by the program; unplug it, plug it in "
                          "again and run the update again.");
        break;
    case CCmdEngine::kFPGATdoMismatch:
    case CCmdEngine::kFPGAUnknownInstruction:
        advice =
            WindowTr("The FPGA did not accept %1; run the update again, and have the converter "
                     "serviced if it fails again.")
                .arg(during);
        break;
    case CCmdEngine::kImageTooLarge:
        advice = WindowTr("An update image is larger than the converter accepts; reinstall the "
                          "program to restore its update files.");
        break;
    case CCmdEngine::kIllegalFPGA:
    case CCmdEngine::kIllegalLUT:
    case -42:
    case -43:
        advice = reinstall;
        break;
    case -40:
        advice = WindowTr("No release could be chosen for the converter; reconnect it and run the "
                          "update again.");
        break;
    case CCmdEngine::kPortWriteFailed:
        advice = WindowTr("The serial port could not send to the converter during %1; check the "
                          "cable, reconnect the converter and run the update again.")
                     .arg(during);
        break;
    default:
        advice =
            WindowTr("The update did not complete during %1; reconnect the converter and run the "
                     "update again.")
                .arg(during);
        break;
    }
    return QString("Update Failed: Error=%1. %2").arg(code).arg(advice);
}

void UpdateStepThread::SetStep(const QString& step) {
    mChain->updateStep = step;
}

void UpdateStepThread::Fail(int code) {
    const int result = code != 0 ? code : CCmdEngine::kCommandFailed;
    mChain->lastUpdateError = result;
    mChain->updateFailures.append({result, mChain->updateStep});
    mChain->updateFailed = true;
}

bool UpdateStepThread::StoppedAnswering(int code) {
    return code == CCmdEngine::kModuleTimedOut || code == CCmdEngine::kPortWriteFailed;
}

void UpdateCNCAppThread::run() {
    UpdateChain& c = *mChain;
    UpdateChainWindow& w = *c.window;
    emit ResetUpdateProgress(2);
    c.cncAppUpdated = false;
    SetStep(tr("the control application"));
    // The last update wrote it, and the converter restarted without answering the restart
    // command: this one goes on with the images still missing.
    if (c.skipCncApp) {
        emit PostUpdateProgressMessage(tr("The control application was written by the last "
                                          "update; going on with the other images."),
                                       0);
        return;
    }

    std::ifstream stream;
    qint64 size = 0;
    const CAssembly* release = w.UpdateRelease();
    const bool opened = release != nullptr &&
                        OpenImage(w.UpdateImagePath(release->GetCNCAppFilename()), stream, size);
    emit PostUpdateProgressMessage(tr("Updating CNC Application..."), 0);
    int r = CCmdEngine::kImageStreamError;
    if (opened && size > 0 && size <= kMaxCncAppImageSize) {
        CCmdEngine& engine = *c.engine;
        r = OnLink(engine, CCmdEngine::kTransferAborted, [&] {
            return engine.CNCAppFirmwareUpdate(stream, static_cast<unsigned int>(size));
        });
    }
    stream.close();

    if (r != 0) {
        emit PostUpdateProgressMessage(tr("Update of CNC Application FAILED!"), 0);
        Fail(r);
    } else {
        emit PostUpdateProgressMessage(tr("Update of CNC Application succeeded!"), 0);
        c.cncAppUpdated = true;
    }
}

void ReconnectThread::run() {
    UpdateChain& c = *mChain;
    UpdateChainWindow& w = *c.window;
    UpdateReconnection& reconnection = *c.reconnection;
    if (c.updateFailed || !c.cncAppUpdated) {
        return;
    }
    emit ResetUpdateProgress(2);
    SetStep(tr("the restart"));
    if (!reconnection.BeginReconnect()) {
        emit PostUpdateProgressMessage(tr("Connection in progress - Module reconnect FAILED!!"), 0);
        Fail(CCmdEngine::kCommandFailed);
        return;
    }
    emit PostUpdateProgressMessage(tr("Reconnecting..."), 0);
    CCmdEngine& engine = *c.engine;
    int r = OnLink(engine, CCmdEngine::kModuleTimedOut, [&] { return engine.ResetModule(); });
    w.Disconnect();
    if (r != 0) {
        reconnection.EndReconnect(nullptr);
        emit PostUpdateProgressMessage(tr("Module update FAILED!"), 0);
        // A converter that restarts by itself once its control application is complete does
        // not answer the restart command: the application was written all the same. The
        // quiet search finds it again, and the next update goes on from here.
        if (StoppedAnswering(r)) {
            c.restartUnanswered = true;
            c.appWrittenTo = c.updateSerialNumber;
        }
        Fail(r);
        return;
    }

    // The engine is the window's now: it connects to the module when it comes back.
    reconnection.LendEngineForReconnection();
    bool connected = false;
    for (int round = 0; round < kReconnectRounds && !connected; ++round) {
        for (int step = 0; step < mStepsPerRound && !connected; ++step) {
            connected = reconnection.WaitForReconnection(mStepMs);
        }
        if (!connected) {
            emit PostUpdateProgressMessage(tr("Rebooting the module..."), 0);
            qCDebug(lcUpdate) << "Reattempting to connect with module";
            reconnection.RequestReconnectDiscovery();
        }
    }

    QString other;
    const int result = reconnection.EndReconnect(&other);
    if (result == CCmdEngine::kWrongModule) {
        // Nothing is written into another converter: its FPGA images may not fit it.
        c.otherSerialNumber = other;
        emit PostUpdateProgressMessage(tr("Module reconnect FAILED! %1 answered instead of %2.")
                                           .arg(other, c.updateSerialNumber),
                                       0);
    }
    if (result != 0) {
        Fail(result);
        return;
    }
    emit PostUpdateProgressMessage(tr("Connected to the module."), 0);
    c.lastUpdateError = 0;
}

void SetConfigHeaderThread::run() {
    UpdateChain& c = *mChain;
    UpdateChainWindow& w = *c.window;
    // Decided by the connection's own read of the blocks, which the refreshes after it leave
    // as it found it: no later read of the window's decides it by its timing.
    if (c.updateFailed || c.engine->ConfigReadAtConnection()) {
        return;
    }
    SetStep(tr("the configuration"));
    // The reconnection chose the release again; without one there is nothing to write.
    const CAssembly* assembly = w.UpdateRelease();
    if (assembly == nullptr) {
        emit PostUpdateProgressMessage(tr("No release is chosen for the module."), 0);
        Fail(-40);
        return;
    }
    emit PostUpdateProgressMessage(tr("Configuring the module..."), 0);
    const CVersion release = *assembly->GetReleaseVersion();
    const auto type = static_cast<ModuleTypeID>(c.configHeaderType);
    CCmdEngine& engine = *c.engine;
    const auto setType = [&] {
        return OnLink(engine, CCmdEngine::kModuleTimedOut,
                      [&] { return engine.SetModuleType(type, release); });
    };
    int r = setType();
    if (r == 0) {
        emit PostUpdateProgressMessage(tr("Module configure succeeded"), 0);
        return;
    }
    for (int attempt = 0; attempt < kConfigHeaderRetries; ++attempt) {
        QThread::usleep(1000);
        qCDebug(lcUpdate) << "Trying to set type again";
        r = setType();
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
    UpdateChain& c = *mChain;
    UpdateChainWindow& w = *c.window;
    if (c.updateFailed) {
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

    const CAssembly& release = *w.UpdateRelease();
    const auto description = c.engine->ModuleSnapshot();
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
        const bool send = c.forceUpdate || *fpga->GetVersion() != release.GetFPGAVersion(fpgaId);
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
                CCmdEngine& engine = *c.engine;
                r = OnLink(engine, CCmdEngine::kTransferAborted, [&] {
                    return engine.FPGAFirmwareUpdate(fpgaId, stream,
                                                     static_cast<unsigned int>(size),
                                                     static_cast<unsigned short>(mPacketLength));
                });
            }
            stream.close();
            if (r != 0) {
                emit PostUpdateProgressMessage(QString("Update of FPGA %1 FAILED!").arg(fpgaCount),
                                               0);
                Fail(r);
                // A converter that stopped answering, or a link that has gone (the program
                // closes), is sent nothing more: the chain ends at the image it stopped in.
                // After a refusal it goes on with the next image.
                if (StoppedAnswering(r) || r == CCmdEngine::kTransferAborted) {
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
                // The description is the link's: the new version is noted there, in the
                // transfer's job.
                CCmdEngine& engine = *c.engine;
                r = OnLink(engine, CCmdEngine::kTransferAborted, [&] {
                    const int written = engine.LookupTableUpdate(
                        fpgaId, lutId, stream, static_cast<unsigned int>(size), true, 0);
                    CFPGAInfo* fpga = engine.GetModuleType()->GetFPGAInfo(fpgaId);
                    CLookupTableData* table = fpga != nullptr ? fpga->GetLUT(lutId) : nullptr;
                    if (written == 0 && table != nullptr)
                        table->GetVersion()->SetVersion(wanted.GetMajorVersion(),
                                                        wanted.GetMinorVersion());
                    return written;
                });
            }
            stream.close();
            if (r != 0) {
                emit PostUpdateProgressMessage(
                    QString("Update of Lookup Table %1 FAILED!").arg(lutCount), 0);
                Fail(r);
                return;
            }
            emit PostAppStatusMessage(
                QString("Update of Lookup Table %1 succeeded!").arg(lutCount));
        }
    }
}

void UpdateCleanupThread::run() {
    UpdateChain& c = *mChain;
    UpdateChainWindow& w = *c.window;
    QString message;
    if (c.updateFailed) {
        if (c.lastUpdateError >= 0) {
            c.lastUpdateError = CCmdEngine::kCommandFailed; // a failure always shows a code
        }
        message = c.FailureText();
    } else if (IsManufactureMode() && c.manufacturingStep == 1) {
        message = tr("Manufacturing - Power Cycle");
    } else if (IsManufactureMode() && c.manufacturingStep == 3) {
        message = tr("Manufacturing - Update Complete");
    } else {
        message = tr("Update Succeeded");
    }
    emit PostUpdateProgressMessage(message, 0);
    emit StopUpdateTimer();
    // A failed chain's bar stays where it stopped, beside the failure.
    if (!c.updateFailed) {
        emit ResetUpdateProgress(0);
    }
    // After the reset: a successful update's bar ends full.
    w.EndUpdateState(message);
    c.engine->SetCollectLog(false);
    c.engine->SetRefClock(0);
    if (IsDeveloperMode()) {
        w.DumpDebugTxt();
    }
    emit StartStatusTimer();
    // The window looks for the modules again once the chain has ended (EndUpdateState).
}
