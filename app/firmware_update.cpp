// The firmware update on the window's side: the request, the checks of the images, the chain
// of update threads, the progress bar, the update pane and the developer update log.
#include "firmware_update.h"

#include "gui_thread.h"
#include "module_connection.h"
#include "panel_deck.h"
#include "session_state.h"
#include "work_files.h"

#include "app_if.h"
#include "assemblies.h"
#include "assembly.h"
#include "catalogue_file.h"
#include "cmd_engine.h"
#include "fpga_info.h"
#include "lut_slots.h"
#include "module_type.h"
#include "panel.h"
#include "panel_registry.h"
#include "release_facts.h"
#include "run_mode.h"
#include "user_dialogs.h"
#include "version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

struct ImageToSend {
    QString what; // for a message when the release names no file
    QString name; // as the release names it
    qint64 limit;
};

// A module name that starts with a 0xFF byte has not been named since its first load. The
// name field is read as UTF-8, where a lone 0xFF byte becomes U+FFFD; U+00FF is accepted too.
bool HasUnsetName(const QString& name) {
    return !name.isEmpty() && (name.at(0) == QChar(0xFF) || name.at(0) == QChar(0xFFFD));
}

void SetIfDifferent(QLineEdit* field, const QString& text) {
    if (field->text() != text) {
        field->setText(text);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

FirmwareUpdate::FirmwareUpdate(CCmdEngine& engine, const CAssemblies& catalogue, const CAppIF& app,
                               UserDialogs& dialogs, WorkFiles& files, SessionState& state,
                               QObject* parent)
    : QObject(parent)
    , mEngine(engine)
    , mCatalogue(catalogue)
    , mApp(app)
    , mDialogs(dialogs)
    , mFiles(files)
    , mState(state)
    , mPen(state) {
    UpdateStepThread* steps[] = {&mCNCAppThread, &mReconnectThread, &mSetConfigHeaderThread,
                                 &mFPGAThread, &mUpdateCleanupThread};
    mUpdate.window = this;
    mUpdate.engine = &engine;
    for (UpdateStepThread* step : steps) {
        step->SetChain(&mUpdate);
        connect(step, &UpdateStepThread::PostAppStatusMessage, this, &FirmwareUpdate::Say);
        connect(step, &UpdateStepThread::PostUpdateProgressMessage, this,
                &FirmwareUpdate::PostUpdateProgressMessage);
        connect(step, &UpdateStepThread::ResetUpdateProgress, this,
                &FirmwareUpdate::ResetUpdateProgress);
        connect(step, &QThread::finished, this, &FirmwareUpdate::PostThreadDone);
    }
    connect(&mUpdateCleanupThread, &UpdateCleanupThread::StopUpdateTimer, this,
            &FirmwareUpdate::StopUpdateTimer);
    connect(&mUpdateCleanupThread, &UpdateCleanupThread::StartStatusTimer, this,
            &FirmwareUpdate::StatusPollResumed);
    mFPGAThread.SetPacketLength(0);
    mUpdateTimer = new QTimer(this);
    connect(mUpdateTimer, &QTimer::timeout, this, &FirmwareUpdate::UpdateTimer);
}

void FirmwareUpdate::Wire(PanelDeck& deck, ModuleConnection& connection) {
    mDeck = &deck;
    mConnection = &connection;
    mUpdate.reconnection = &connection;
}

FirmwareUpdate::Steps FirmwareUpdate::UpdateSteps() {
    return {mCNCAppThread, mReconnectThread, mSetConfigHeaderThread, mFPGAThread,
            mUpdateCleanupThread};
}

bool FirmwareUpdate::UpdateInProgress() const {
    return mState.UpdateInProgress();
}

void FirmwareUpdate::MarkUpdateInProgress(bool running) {
    mPen.SetUpdateInProgress(running);
}

void FirmwareUpdate::HoldChain(QList<QThread*> steps) {
    mUpdateThreads = std::move(steps);
    mPen.SetChainState(mUpdateThreads.isEmpty() ? SessionState::Chain::kNone
                                                : SessionState::Chain::kQueued);
}

// The steps read the chain's record on their threads; the other owners read the state.
void FirmwareUpdate::SetUpdateSerialNumber(const QString& serial) {
    mUpdate.updateSerialNumber = serial;
    mPen.SetUpdateSerialNumber(serial);
}

bool FirmwareUpdate::UpdateTimerActive() const {
    return mUpdateTimer->isActive();
}

// ---------------------------------------------------------------------------------------------
// Request

void FirmwareUpdate::UpdatePushButtonChanged(QLineEdit* installed, QLineEdit* desired,
                                             unsigned short packetLength) {
    // The Update buttons are closed while a chain runs; a request that comes all the same (a
    // developer's FPGA update button) is told why nothing starts.
    if (RefusedWhileChainRuns()) {
        return;
    }
    ReleaseFailure();
    mSucceeded.clear();
    if (!mEngine.IsConnected()) {
        mUpdate.lastUpdateError = CCmdEngine::kNotConnected;
        emit Say(tr("Not Connected"));
        mUpdate.updateFailed = true;
        return;
    }
    if (UpdateRelease() == nullptr) {
        emit Say(tr("A Release Version must be selected!"));
        mUpdate.lastUpdateError = -40;
        mUpdate.updateFailed = true;
        return;
    }

    mUpdate.updateFailed = false;
    mUpdate.updateStep.clear();
    mUpdate.updateFailures.clear();
    mUpdate.restartUnanswered = false;
    mUpdate.otherSerialNumber.clear();
    unsigned int count = 0;
    GetNumberOfCandidates(&count);
    mUpdateCandidates = static_cast<int>(count);
    const bool versionsDiffer =
        installed != nullptr && desired != nullptr && installed->text() != desired->text();
    const int minutes = PanelRegistry::Row(mEngine.GetModuleTypeID()).updateMinutes;

    // An update that cannot be made is refused before the user is asked to confirm it.
    QString problem;
    int checked = CheckUpdateImages(false, &problem);
    if (checked != 0) {
        RefuseUpdate(checked, problem);
        return;
    }

    if (!mApp.IsManufacturingMode()) {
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
        if (!mDialogs.Ask(question)) {
            return;
        }
        // A chain may have been queued while the question was open.
        if (RefusedWhileChainRuns()) {
            return;
        }
    }

    mUpdate.forceUpdate = true;
    const int counted = GetNumberOfCandidates(&count);
    mUpdateCandidates = static_cast<int>(count);
    if (mUpdateCandidates == 0) {
        mUpdate.updateFailed = true;
        if (counted == CCmdEngine::kNotConnected) {
            mUpdate.lastUpdateError = counted;
            emit Say(tr("Not Connected"));
        } else if (counted < 0) {
            mUpdate.lastUpdateError = counted; // the count has said why
        } else {
            emit Say(tr("Nothing to update: the release has no image to send."));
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

    // The serial number the connection read: the window's thread asks the link for nothing.
    const auto module = mEngine.ModuleSnapshot();
    SetUpdateSerialNumber(module->GetSerial());
    // The last update wrote this converter's control application and then lost it at the
    // restart: when it runs that application, this one goes on with the other images (sent
    // again, the application would restart it unanswered again).
    mUpdate.skipCncApp = mEngine.GetModuleTypeID() != kModuleUnknown &&
                         !mUpdate.appWrittenTo.isEmpty() &&
                         mUpdate.appWrittenTo == mUpdate.updateSerialNumber &&
                         *module->GetCNCAppVersion() == *UpdateRelease()->GetCNCAppVersion();
    mUpdate.appWrittenTo.clear();
    mPen.SetUpdateInProgress(true);
    // The machine stays awake from the first write to the end of the chain.
    emit KeepAwake(true);
    mUpdateTimer->start(500);
    emit StatusPollPaused();

    const ModuleTypeID type = mEngine.GetModuleTypeID();
    if (type == kModuleKavelo &&
        release_facts::KnownBeforeLutFlashRelease(mCatalogue, *mEngine.ModuleSnapshot())) {
        // Older KAVELO firmware needs its LUT flash erased in bulk before an update. The erase
        // destroys every slot, so it goes only to a module whose release is known to be older,
        // never to one whose release nothing tells. Queued on the link before the chain's
        // first exchange; its result is not waited for. The panel reads the slot names again.
        CCmdEngine* engine = &mEngine;
        mEngine.Post([engine] {
            engine->PokeData(kInterfaceSPIControl, 0, kLutBulkEraseRegister, kLutEraseCommand);
        });
        mDeck->PanelFor(type).LutFlashErased();
    }

    mUpdateThreadIndex = 0;
    mEngine.SetCollectLog(true);
    mEngine.SetRefClock(QDateTime::currentMSecsSinceEpoch());
    mEngine.ResetDebugString();

    mUpdateThreads.clear();
    if (type == kModuleUnknown) {
        mUpdate.manufacturingStep = 1;
        mUpdateThreads << &mCNCAppThread << &mUpdateCleanupThread;
    } else {
        mUpdate.manufacturingStep = 3;
        mUpdateThreads << &mCNCAppThread << &mReconnectThread << &mSetConfigHeaderThread;
        if (packetLength != 0) {
            mFPGAThread.SetPacketLength(packetLength);
        }
        mUpdateThreads << &mFPGAThread << &mUpdateCleanupThread;
    }
    mPen.SetChainState(SessionState::Chain::kRunning);
    mUpdateThreads.first()->start(QThread::InheritPriority);
}

bool FirmwareUpdate::RefusedWhileChainRuns() {
    if (mState.UpdateInProgress()) {
        emit Say(tr("An update is already in progress"));
        return true;
    }
    if (mState.ChainState() != SessionState::Chain::kNone) {
        emit Say(tr("Cannot update while a transfer is in progress"));
        return true;
    }
    return false;
}

void FirmwareUpdate::RefuseUpdate(int code, const QString& problem) {
    mUpdate.lastUpdateError = code;
    mUpdate.updateFailed = true;
    emit Say(problem);
    PostUpdateProgressMessage(problem, 0);
}

int FirmwareUpdate::GetNumberOfCandidates(unsigned int* count) {
    *count = 0;
    if (!mEngine.IsConnected()) {
        return CCmdEngine::kNotConnected;
    }
    const CAssembly* release = UpdateRelease();
    if (release == nullptr) {
        emit SayError(tr("A Release Version must be selected!"));
        return -40;
    }
    const auto module = mEngine.ModuleSnapshot();
    unsigned int n = 0;
    int result = 0;
    if (module->IsZevaZadaRunning()) {
        ++n;
    }
    if (*module->GetCNCAppVersion() != *release->GetCNCAppVersion() || mUpdate.forceUpdate) {
        ++n;
    }
    std::vector<unsigned char> fpgaIds;
    release->GetFPGAIDList(fpgaIds);
    for (unsigned char fpgaId : fpgaIds) {
        const CFPGAInfo* fpga = module->GetFPGAInfo(fpgaId);
        if (fpga == nullptr) {
            ++n;
            result = -42;
            continue;
        }
        result = 0;
        const bool fpgaCounts =
            mUpdate.forceUpdate || *fpga->GetVersion() != release->GetFPGAVersion(fpgaId);
        if (fpgaCounts) {
            ++n;
        }
        std::vector<unsigned char> lutIds;
        fpga->GetLUTIDList(lutIds);
        for (unsigned char lutId : lutIds) {
            const CLookupTableData* lut = fpga->GetLUT(lutId);
            if (lut == nullptr) {
                emit SayError(QString("The definition for LUT id=%1 does not exist; Udpate failed.")
                                  .arg(lutId));
                return -43;
            }
            if (fpgaCounts || *lut->GetVersion() != release->GetLUTVersion(fpgaId, lutId)) {
                ++n;
            }
        }
    }
    *count = n;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Images

QString FirmwareUpdate::UpdateImagePath(const QString& name) const {
    return ResolveCatalogueFile(mApp.GetResourcePath(), name, nullptr);
}

int FirmwareUpdate::CheckUpdateImages(bool fpgaStepOnly, QString* problem) const {
    const CAssembly* release = UpdateRelease();
    if (release == nullptr) {
        *problem = tr("No release is chosen for the module.");
        return -40;
    }
    std::vector<ImageToSend> images;
    if (!fpgaStepOnly) {
        images.push_back(
            {tr("the CNC Application"), release->GetCNCAppFilename(), kMaxCncAppImageSize});
    }
    // A module in its boot loader gets the control application only.
    if (fpgaStepOnly || mEngine.GetModuleTypeID() != kModuleUnknown) {
        const auto module = mEngine.ModuleSnapshot();
        std::vector<unsigned char> fpgaIds;
        release->GetFPGAIDList(fpgaIds);
        for (unsigned char fpgaId : fpgaIds) {
            const CFPGAInfo* fpga = module->GetFPGAInfo(fpgaId);
            if (fpga == nullptr) {
                *problem =
                    tr("The module has no description of FPGA id=%1 of the release.").arg(fpgaId);
                return -42;
            }
            images.push_back({tr("FPGA id=%1").arg(fpgaId), release->GetFPGAFilename(fpgaId),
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
                                  release->GetLUTFilename(fpgaId, lutId), kMaxFpgaImageSize});
            }
        }
    }

    for (const ImageToSend& image : images) {
        if (image.name.isEmpty()) {
            *problem = tr("The release names no image file for %1.").arg(image.what);
            return CCmdEngine::kImageStreamError;
        }
        QString why;
        const QString path = ResolveCatalogueFile(mApp.GetResourcePath(), image.name, &why);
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

void FirmwareUpdate::StartChain(QList<QThread*> steps) {
    mUpdateThreads = std::move(steps);
    mUpdateThreadIndex = 0;
    mPen.SetChainState(SessionState::Chain::kRunning);
    mUpdateThreads.first()->start(QThread::InheritPriority);
}

void FirmwareUpdate::PostThreadDone() {
    if (mState.ChainState() == SessionState::Chain::kNone) {
        return;
    }
    // Its run() has returned; let the thread end before anything else touches the engine.
    if (mUpdateThreadIndex >= 0 && mUpdateThreadIndex < mUpdateThreads.size()) {
        mUpdateThreads.at(mUpdateThreadIndex)->wait();
    }
    if (mClosed) {
        return;
    }
    // No step runs: a type announcement the connection held meanwhile goes on.
    mPen.SetChainState(SessionState::Chain::kQueued);
    emit StepEnded();
    ++mUpdateThreadIndex;
    if (mUpdateThreadIndex < mUpdateThreads.size()) {
        mPen.SetChainState(SessionState::Chain::kRunning);
        mUpdateThreads.at(mUpdateThreadIndex)->start(QThread::InheritPriority);
        return;
    }
    mUpdateThreads.clear();
    mPen.SetChainState(SessionState::Chain::kNone);
    emit KeepAwake(false);
    emit ChainEnded(std::exchange(mRefreshAfterChain, false));
}

void FirmwareUpdate::Disconnect() {
    mConnection->Disconnect();
}

void FirmwareUpdate::EndUpdateState(const QString& closing) {
    // On a step's thread: queued behind the step's messages, which reach the window's thread
    // the same way.
    RunOnThreadOf(this, [this, closing] {
        if (mUpdate.updateFailed) {
            // Held and told in one step on the window's thread, so that no connection's text
            // comes between: a connection made meanwhile may also have cleared the pane.
            mHeldFailure = closing;
            PostUpdateProgressMessage(closing, 0);
            emit Say(closing);
        } else {
            // Every image was written: the bar ends full, after the clean-up step's reset.
            mSucceeded = closing;
            PostProgressValue(GetProgressMaxValue());
        }
        // The search after a failed chain leaves the failure text in the status line.
        emit UpdateStateEnded(mUpdate.updateFailed);
        mPen.SetUpdateInProgress(false);
        mUpdate.updateFailed = false;
        mUpdate.forceUpdate = false;
        mUpdate.cncAppUpdated = false;
        mUpdate.skipCncApp = false;
        mUpdateCandidates = 0;
        mRefreshAfterChain = true;
    });
}

void FirmwareUpdate::WaitForChain() {
    for (QThread* thread : mUpdateThreads) {
        if (thread != nullptr) {
            thread->wait();
        }
    }
}

QString FirmwareUpdate::QuitLeavesIncomplete() const {
    // The clean-up step, last in the chain, writes nothing.
    if (!mState.UpdateInProgress() || mUpdateThreadIndex >= mUpdateThreads.size() - 1) {
        return QString();
    }
    return tr("The converter's firmware is being updated. If you quit now, the converter's "
              "firmware will be incomplete.");
}

QString FirmwareUpdate::EndOnClose() {
    mClosed = true;
    // The step that ended last was the one before the clean-up, and failed nothing: every image
    // is in. Otherwise the close cut the update short.
    const int cleanup = mUpdateThreads.size() - 1;
    if (!mState.UpdateInProgress() || mUpdateThreadIndex >= cleanup ||
        (mUpdateThreadIndex == cleanup - 1 && !mUpdate.updateFailed)) {
        return QString();
    }
    const QString step = mUpdate.updateStep.isEmpty() ? tr("the update") : mUpdate.updateStep;
    // Before the FPGA step (the restart, the configuration) the control application is whole:
    // written by this update (its step has ended) or by the last one. Only the images are left.
    const int fpgaStep = mUpdateThreads.indexOf(&mFPGAThread);
    const bool appWhole =
        mUpdate.skipCncApp ||
        (mUpdateThreadIndex > mUpdateThreads.indexOf(&mCNCAppThread) && mUpdate.cncAppUpdated);
    if (appWhole && mUpdateThreadIndex < fpgaStep) {
        return tr("The firmware update of the converter %1 was stopped during %2 as the program "
                  "ended: its control application was written whole, its FPGA and lookup-table "
                  "images were not written. Run the update again once the converter is "
                  "connected.")
            .arg(mUpdate.updateSerialNumber, step);
    }
    return tr("The firmware update of the converter %1 was stopped during %2 as the program "
              "ended: the converter's firmware is incomplete. Run the update again once the "
              "converter is connected.")
        .arg(mUpdate.updateSerialNumber, step);
}

// ---------------------------------------------------------------------------------------------
// Progress

void FirmwareUpdate::ResetUpdateProgress(int mode) {
    mProgressMode = mode;
    mProgressTarget = 0;
    PostProgressValue(0);
}

void FirmwareUpdate::UpdateTimer() {
    if (mProgressMode == 0 || mUpdate.updateSerialNumber != mState.LastConnectedSerialNumber()) {
        return;
    }
    const int current = GetProgressValue();
    if (mProgressMode == 2 && mEngine.IsConnected()) {
        mProgressTarget =
            static_cast<int>(mEngine.GetProgress() * static_cast<float>(GetProgressMaxValue()));
    }
    if (mProgressTarget > current) {
        PostProgressValue(mProgressTarget);
    }
}

int FirmwareUpdate::GetProgressValue() {
    QProgressBar* bar = mDeck->ShownPanel().Widgets().progress;
    return bar != nullptr ? bar->value() : 0;
}

int FirmwareUpdate::GetProgressMaxValue() {
    QProgressBar* bar = mDeck->ShownPanel().Widgets().progress;
    return bar != nullptr ? bar->maximum() : 0;
}

void FirmwareUpdate::PostProgressValue(int value) {
    if (QProgressBar* bar = mDeck->ShownPanel().Widgets().progress) {
        bar->setValue(value);
    }
}

void FirmwareUpdate::StopUpdateTimer() {
    mUpdateTimer->stop();
}

void FirmwareUpdate::PostUpdateProgressMessage(QString text, int) {
    RunOnThreadOf(this, [this, text] {
        mPen.SetUpdateMessage(text);
        if (QLabel* label = mDeck->ShownPanel().Widgets().updateMessage) {
            label->setText(text);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// A held failure, and what the others announce

// A failure the chain reported stays on the update pane, and beside the connection's texts in
// the status line, until the user starts something new: asks for a firmware update (whatever
// its outcome) or starts a LUT slot transfer. Connections, searches and refreshes leave it.
void FirmwareUpdate::ReleaseFailure() {
    if (!mHeldFailure.isEmpty()) {
        mHeldFailure.clear();
        PostUpdateProgressMessage(QString(), 0);
    }
}

void FirmwareUpdate::ClearUpdateMessage() {
    // While a chain runs its steps say what it does: a converter connected meanwhile (another
    // one during the reconnection rounds) leaves the pane to them.
    if (mHeldFailure.isEmpty() && mState.ChainState() == SessionState::Chain::kNone) {
        PostUpdateProgressMessage(QString(), 0);
        if (!mSucceeded.isEmpty()) {
            PostProgressValue(0);
        }
        mSucceeded.clear();
    }
}

QString FirmwareUpdate::WithHeldFailure(const QString& text) const {
    if (mHeldFailure.isEmpty() || text.isEmpty()) {
        return text;
    }
    return text + QStringLiteral(" \u2014 ") + mHeldFailure;
}

void FirmwareUpdate::PostSequenceMessage(const QString& text) {
    if (mHeldFailure.isEmpty()) {
        mSucceeded.clear();
        PostUpdateProgressMessage(text, 0);
    }
}

void FirmwareUpdate::ReleaseChosen(int type, const CAssembly* release) {
    // A type announcement that arrives while a chain step runs is held by the connection until
    // the step has ended (StepEnded): no step reads the type or the release while they change.
    mUpdate.configHeaderType = type;
    mRelease = release;
}

void FirmwareUpdate::LutTransferStarted(const QString& serial) {
    ReleaseFailure();
    // A transfer is refused while a chain is queued: the record is the transfer's until the
    // next update.
    SetUpdateSerialNumber(serial);
}

void FirmwareUpdate::LutTransferFailed(int code) {
    mUpdate.lastUpdateError = code;
}

// ---------------------------------------------------------------------------------------------
// Developer update log

void FirmwareUpdate::DumpDebugTxt() {
    const QString text = mEngine.GetDebugStringTxt();
    const QString content = QString("\t\tQYR Mirova UpdateFpga Logs - %1\n%2")
                                .arg(QDateTime::currentDateTime().toString(Qt::TextDate), text);
    mFiles.Write("UpdateFpgaLog.txt", content);
}

// ---------------------------------------------------------------------------------------------
// Update pane

void FirmwareUpdate::UpdateUpdatePane(QLineEdit* installed, QLineEdit* desired) {
    const CAssembly* chosen = UpdateRelease();
    SetIfDifferent(desired, chosen != nullptr ? chosen->GetReleaseVersion()->GetVersionStr()
                                              : tr("Unknown"));
    if (!mEngine.IsConnected()) {
        installed->setText(QString());
        return;
    }
    const auto description = mEngine.ModuleSnapshot();
    const CModuleType& module = *description;
    const CVersion release = mCatalogue.ValidateReleaseVersion(module);
    SetIfDifferent(installed, release.IsNullVersion() ? tr("Unknown") : release.GetVersionStr());
    // The field is narrow: why the release is unknown is its tool tip, and after a successful
    // update also the update message, as the versions read since the restart tell it.
    const QString why =
        release.IsNullVersion()
            ? release_facts::UnknownReleaseReason(mCatalogue, module, mApp.GetResourcePath())
            : QString();
    if (installed->toolTip() != why) {
        installed->setToolTip(why);
    }
    if (!mSucceeded.isEmpty()) {
        const QString outcome = why.isEmpty() ? mSucceeded : mSucceeded + "\n" + why;
        if (mState.UpdateMessage() != outcome) {
            PostUpdateProgressMessage(outcome, 0);
        }
    }

    if (!IsManufactureMode()) {
        return;
    }
    if (!module.GetCNCAppVersion()->IsSet()) {
        if (mUpdate.manufacturingStep == 1) {
            PostSequenceMessage(tr("Manufacturing - Power Cycle"));
        } else {
            PostSequenceMessage(tr("Manufacturing - First Birthday Update"));
            mUpdate.manufacturingStep = 0;
        }
        return;
    }
    const bool unnamed = HasUnsetName(module.GetModuleName());
    if (mUpdate.manufacturingStep == 3) {
        return;
    }
    if (mUpdate.manufacturingStep == 2) {
        if (!unnamed) {
            PostSequenceMessage(tr("Manufacturing - FPGA Update"));
        }
    } else if (unnamed) {
        PostSequenceMessage(tr("Manufacturing - Set Info"));
        mUpdate.manufacturingStep = 2;
    }
}
