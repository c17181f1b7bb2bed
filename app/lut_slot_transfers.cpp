// The KAVELO's LUT slot transfers on the window's side.
#include "lut_slot_transfers.h"

#include "firmware_update.h"
#include "session_state.h"
#include "work_files.h"

#include "app_if.h"
#include "assemblies.h"
#include "cmd_engine.h"
#include "log_categories.h"
#include "lut_if.h"
#include "lut_slots.h"
#include "module_type.h"
#include "release_facts.h"
#include "run_mode.h"
#include "user_dialogs.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

#include <utility>

namespace {

// The slot's place in the remembered folders (3D A, 3D B, 1D A, 1D B).
int HistoryIndex(int slot) {
    return (slot % 2) * 2 + slot / 2;
}

// The progress of a transfer, shown until the transfer ends: Esc, which would hide it for the
// rest of a transfer that goes on, does nothing. The program closes it through cancel().
class LutProgressDialog : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;

    void reject() override {}
};

} // namespace

LutSlotTransfers::LutSlotTransfers(CCmdEngine& engine, const CAssemblies& catalogue,
                                   const CAppIF& app, UserDialogs& dialogs, WorkFiles& files,
                                   SessionState& state, QList<QAction*> commands, QWidget* parent)
    : QObject(parent)
    , mEngine(engine)
    , mCatalogue(catalogue)
    , mApp(app)
    , mDialogs(dialogs)
    , mFiles(files)
    , mState(state)
    , mPen(state)
    , mCommands(std::move(commands))
    , mDialogParent(parent)
    , mLutIF(std::make_unique<CLutIF>(WorkFiles::Folder())) {
    mLutTransfer.lut = mLutIF.get();
    for (LutStepThread* step : LutSteps()) {
        step->SetTransfer(&mLutTransfer);
        connect(step, &LutStepThread::WriteLutProgress, this, &LutSlotTransfers::WriteLutProgress);
        connect(step, &LutStepThread::ReadLutProgress, this, &LutSlotTransfers::ReadLutProgress);
    }
    connect(&mLutCleanupThread, &LutCleanupThread::CloseWriteLutProgress, this,
            &LutSlotTransfers::CloseWriteLutProgress);
    connect(&mLutCleanupThread, &LutCleanupThread::CloseReadLutProgress, this,
            &LutSlotTransfers::CloseReadLutProgress);
    // A chain that holds the link (an update, a transfer) closes the commands until it ends.
    connect(&state, &SessionState::HolderChanged, this, &LutSlotTransfers::ShowLutCommands);
}

LutSlotTransfers::~LutSlotTransfers() = default;

void LutSlotTransfers::Wire(FirmwareUpdate& update) {
    mUpdate = &update;
    // The steps run on the update's chain, which starts the next one when one has ended.
    for (LutStepThread* step : LutSteps()) {
        connect(step, &QThread::finished, &update, &FirmwareUpdate::PostThreadDone);
    }
}

std::array<LutStepThread*, 4> LutSlotTransfers::LutSteps() {
    return {&mProcessLutThread, &mUploadLutThread, &mSaveLutThread, &mLutCleanupThread};
}

QList<QThread*> LutSlotTransfers::Steps() {
    const std::array<LutStepThread*, 4> steps = LutSteps();
    return {steps.begin(), steps.end()};
}

// The release that decides is the one the program knows (release_facts.h): the catalogue's
// where it names versions, else the module's own.
bool LutSlotTransfers::IsFirmwareCompatible() const {
    return release_facts::TakesLutTransfers(mCatalogue, *mEngine.ModuleSnapshot());
}

void LutSlotTransfers::SetLutCommandsEnabled(bool enable) {
    mCommandsEnabled = enable;
    ShowLutCommands();
}

void LutSlotTransfers::ShowLutCommands() {
    const bool enable = mCommandsEnabled && !mState.EngineBusy();
    for (QAction* action : mCommands) {
        if (action != nullptr) {
            action->setEnabled(enable);
        }
    }
}

QString LutSlotTransfers::RunLutSlotTransfer(int slot, bool write, const QString& slotName) {
    if (!IsFirmwareCompatible()) {
        mDialogs.ShowMessage(MessageKind::kCritical, "QYR Dalvor",
                             release_facts::LutRefusal(mCatalogue, *mEngine.ModuleSnapshot(),
                                                       mApp.GetResourcePath()));
        return QString();
    }
    const int folder = HistoryIndex(slot);
    QString path;
    if (write) {
        path = mDialogs.OpenFileName(LutWriteDialogCaption(slot), mLutWriteHistory[folder],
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
        QString filter = dialog.selectedFilter;
        const QString chosen =
            mDialogs.SaveFileName(tr("Save File"), dialog.proposal, dialog.filters, &filter);
        if (chosen.isEmpty()) {
            return chosen;
        }
        // The suffix alone tells the file's kind, and Qt's dialog adds none on Linux: the chosen
        // filter's is added. The dialog asked about replacing the name as typed, not this one.
        path = LutReadPath(chosen, filter);
        if (path != chosen && QFileInfo::exists(path)) {
            Question replace;
            replace.title = tr("Save File");
            replace.text = tr("%1 already exists.").arg(QFileInfo(path).fileName());
            replace.informative = tr("Do you want to replace it?");
            replace.acceptLabel = tr("Replace");
            replace.rejectLabel = tr("Cancel");
            if (!mDialogs.Ask(replace)) {
                return QString();
            }
        }
        mLutReadHistory[folder] = QFileInfo(path).absolutePath();
        SaveLutTable(path, slot);
    }
    return path;
}

bool LutSlotTransfers::StartLutChain(const char* caller) {
    if (mState.EngineBusy()) {
        qCDebug(lcWindow).noquote() << QString("%1 ignored: upload in progress").arg(caller);
        return false;
    }
    if (!mEngine.IsConnected()) {
        emit TransferFailed(CCmdEngine::kNotConnected);
        emit Say(tr("Not Connected"));
        mLutTransfer.failed = true;
        return false;
    }
    // The serial number the connection read: the window's thread asks the link for nothing.
    emit TransferStarted(mEngine.ModuleSnapshot()->GetSerial());
    mLutTransfer.engine = &mEngine;
    mLutTransfer.failed = false;
    mLutTransfer.error = 0;
    mLutTransfer.errorText.clear();
    mLutTransfer.written = -1;
    return true;
}

QProgressDialog* LutSlotTransfers::MakeLutProgressDialog(const QString& text,
                                                         const QString& label) {
    auto* dialog =
        new LutProgressDialog(text, tr("Ok"), 0, 100, mDialogParent,
                              Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint);
    dialog->setCancelButton(nullptr);
    dialog->setWindowTitle("QYR Dalvor");
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLabelText(label);
    dialog->setValue(0);
    return dialog;
}

void LutSlotTransfers::BeginLutChain(QList<QThread*> steps) {
    emit StatusPollPaused();
    mEngine.SetCollectLog(true);
    mEngine.SetRefClock(QDateTime::currentMSecsSinceEpoch());
    mEngine.ResetDebugString();
    mUpdate->StartChain(std::move(steps));
}

void LutSlotTransfers::UploadLutTable(const QStringList& files, int slot) {
    if (!StartLutChain("UploadLutTable")) {
        return;
    }
    mLutTransfer.write = true;
    mLutTransfer.slot = slot;
    mLutTransfer.files = files;
    SetInProgress(mLutWriteInProgress, true);
    mWriteLutProgressDialog =
        MakeLutProgressDialog(tr("Writing LUT..."), LutWriteProgressLabel(slot));
    mWriteLutProgressDialog->setAutoClose(true);
    mWriteLutProgressDialog->show();
    BeginLutChain({&mProcessLutThread, &mUploadLutThread, &mLutCleanupThread});
}

void LutSlotTransfers::SaveLutTable(const QString& path, int slot) {
    if (!StartLutChain("SaveLutTable")) {
        return;
    }
    mLutTransfer.write = false;
    mLutTransfer.slot = slot;
    mLutTransfer.readFilePath = path;
    SetInProgress(mLutReadInProgress, true);
    mReadLutProgressDialog =
        MakeLutProgressDialog(tr("Reading LUT..."), LutReadProgressLabel(slot));
    mReadLutProgressDialog->show();
    BeginLutChain({&mSaveLutThread, &mProcessLutThread, &mLutCleanupThread});
}

void LutSlotTransfers::WriteLutProgress(double fraction) {
    if (mWriteLutProgressDialog != nullptr) {
        mWriteLutProgressDialog->setValue(int(fraction * mWriteLutProgressDialog->maximum()));
    }
}

void LutSlotTransfers::ReadLutProgress(double fraction) {
    if (mReadLutProgressDialog != nullptr) {
        mReadLutProgressDialog->setValue(int(fraction * mReadLutProgressDialog->maximum()));
    }
}

void LutSlotTransfers::CloseWriteLutProgress() {
    CloseLutProgress(mWriteLutProgressDialog, mLutWriteInProgress);
}

void LutSlotTransfers::CloseReadLutProgress() {
    CloseLutProgress(mReadLutProgressDialog, mLutReadInProgress);
}

// Gone for good: forgotten at once, since it is deleted later and a progress still queued would
// show it again.
void LutSlotTransfers::EndLutProgress(QPointer<QProgressDialog>& dialog) {
    if (dialog != nullptr) {
        dialog->cancel();
        dialog->close();
    }
    dialog = nullptr;
}

void LutSlotTransfers::SetInProgress(bool& flag, bool running) {
    flag = running;
    mPen.SetLutTransfer(Busy());
}

void LutSlotTransfers::CloseLutProgress(QPointer<QProgressDialog>& dialog, bool& inProgress) {
    EndLutProgress(dialog);
    const bool failed = std::exchange(mLutTransfer.failed, false);
    // The close said what a transfer it cut short left: its end tells nothing more.
    if (mClosed) {
        SetInProgress(inProgress, false);
        return;
    }
    if (failed) {
        emit TransferFailed(mLutTransfer.error);
    }
    SetInProgress(inProgress, false);
    mEngine.SetCollectLog(false);
    mEngine.SetRefClock(0);
    if (IsDeveloperMode()) {
        DumpLutReadWriteDebug();
    }
    emit StatusPollResumed();
    // Once the chain has ended the window looks for the converter again: asked for before the
    // failure's box, while which the chain ends.
    mUpdate->RefreshAfterChain();
    if (failed) {
        mDialogs.ShowMessage(MessageKind::kCritical, "QYR Dalvor", mLutTransfer.errorText);
    }
}

QString LutSlotTransfers::QuitLeavesIncomplete() const {
    const int written = mLutTransfer.written;
    if (!mLutWriteInProgress || written < 0 || written >= kLutBlocks) {
        return QString();
    }
    return tr("%1 is being written. If you quit now, the slot will hold part of the new table.")
        .arg(LutSlotName(mLutTransfer.slot));
}

QString LutSlotTransfers::EndOnClose() {
    mClosed = true;
    EndLutProgress(mWriteLutProgressDialog);
    EndLutProgress(mReadLutProgressDialog);
    if (!mLutWriteInProgress) {
        return QString();
    }
    const QString slot = LutSlotName(mLutTransfer.slot);
    const int written = mLutTransfer.written;
    if (written < 0) {
        return tr("The write of %1 was stopped as the program ended, before anything was sent to "
                  "it: the slot is unchanged.")
            .arg(slot);
    }
    if (written < kLutBlocks) {
        return tr("The write of %1 was stopped as the program ended: the slot holds part of the "
                  "new table (%2 of %3 blocks written). Write the LUT file to it again.")
            .arg(slot)
            .arg(written)
            .arg(kLutBlocks);
    }
    return tr("The write of %1 was stopped as the program ended, before the converter confirmed "
              "the new table. Write the LUT file to it again.")
        .arg(slot);
}

void LutSlotTransfers::DumpLutReadWriteDebug() {
    const QString text =
        QString("\t\tQYR Kavelo Debug Logs - %1\n%2")
            .arg(QDateTime::currentDateTime().toString(Qt::TextDate), mEngine.GetDebugStringTxt());
    mFiles.Write("KaveloDebugLog.txt", text);
}
