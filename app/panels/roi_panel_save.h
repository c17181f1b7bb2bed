// Region panel core: the save 2 s after the last edit, kept across a search; the retry.
#pragma once

#include "config_block_if.h"
#include "roi_panel.h"
#include "setting_road.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <utility>

template <class Ui, class Model>
void RoiPanel<Ui, Model>::InitSaveTimers() {
    mConfigTimer =
        Host().CreateSaveTimer(Type(), kConfigWaitMs, [this] { UpdateConfig(); },
                               {[this] { return ResumeSave(); }, [this] { DropUnsaved(); },
                                [this] { return UnsavedSettings(); },
                                // Every edit since the last save, named or not:
                                // the region switches the refresh turns off are
                                // kept across a search as the user's edits are.
                                [this] { return !Edits().UnsavedKeys().empty(); }});
    mRetryTimer =
        Host().CreatePanelTimer(Type(), mCore.shortWaitMs, true, [this] { InvalidIoRetry(); });
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::DropUnsaved() {
    Edits().DropUnsaved();
    mState.Unsaved().TakeKeptNotTaken();
    mConfigWritePosted = false;
    mConfigWriteSteps = 0;
    // The input region is shown as the model holds it again, unless the selection is Auto,
    // which shows the whole live input as it drew it; the refresh shows the rest.
    if (ConstraintOf(*mInView) != kRoiAuto)
        UpdateInProxy();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::SettingsReplaced() {
    // Stopped with nothing to save, the save is not kept for the next connection either.
    if (mConfigTimer != nullptr)
        mConfigTimer->stop();
    mState.Unsaved().Replaced();
    DropUnsaved();
}

// The block stored in the converter's configuration, queued on the link with the refresh that
// reads it back; without a link to queue on, the refresh alone.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::UpdateConfig() {
    // While the converter is away (a drag's release meanwhile) the save is kept for it.
    if (Host().KeepSaveWhileAway(mConfigTimer))
        return;
    // The edits to send go first; those held for the next write go with this one.
    const bool connected = MayChange();
    FlushBlockWrite();
    if (!connected) {
        Host().UpdateUi();
        return;
    }
    std::shared_ptr<Batch> held = Edits().TakeOpen();
    if (held == nullptr)
        held = Edits().NewBatch();
    // The save holds every edit since the last one: none the user's, it says so when it fails.
    const QString failText = Edits().UnsavedByUser() ? QString() : OwnSettingsNotWritten();
    // Later edits follow the save: none joins a batch queued before it.
    Edits().Queued(nullptr);
    // The save carries the edits since the last one; when it does not reach the converter they
    // wait for what the next status read or the converter's leaving tells (Unsaved()).
    auto saving = std::make_shared<std::vector<typename RoiEditQueue<Model>::UnsavedEdit>>(
        Edits().TakeUnsavedEdits());
    held->Carry(RoiEditQueue<Model>::StepsOf(*saving));
    const auto ended = [this, saving, told = TellKeptWritten()](bool written) {
        if (!written)
            mState.Unsaved().SaveNotTaken(std::move(*saving));
        told(written);
    };
    if (!QueueBatch(held, true, BlockPath::kConfig, failText, ended)) {
        Edits().Drop(held->Id());
        Host().UpdateUi();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::QueueConfigBlockWrite(const QString& failText) {
    mConfigWritePosted = true;
    mConfigWriteFailText = failText;
    mConfigWriteSteps |= RoiEditStepBit(mState.Own().Step());
    PostFlush();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::WriteConfigBlock(const QString& failText, RoiEditSteps steps) {
    auto written = std::make_shared<bool>(true);
    Host().QueueModelWork(
        [written](CConfigBlockIF& block, const LinkRegisters&) {
            if (dynamic_cast<Model*>(&block) != nullptr)
                *written = block.Set();
        },
        [self = QPointer<RoiPanel>(this), written, failText, steps] {
            if (self == nullptr)
                return;
            self->mState.Own().Wrote(steps);
            if (*written)
                return;
            if (!failText.isEmpty())
                self->Host().PostAppStatusMessage(failText);
            // The model took what the converter holds: the block read back shows it.
            setting_road::QueueWrite<Model>(*self, [](Model&) {});
        });
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::ResumeSave() {
    std::shared_ptr<Batch> batch = Edits().TakeUnsaved();
    if (batch == nullptr)
        return true;
    // It writes the configuration too, which a change made meanwhile may have asked for.
    mConfigWritePosted = false;
    batch->Carry(std::exchange(mConfigWriteSteps, 0));
    // Ahead of the refresh that follows the connection, which reads back what this wrote; the
    // registers too, as the converter may have started again from its stored block.
    if (!QueueBatch(batch, false, BlockPath::kConfigThenDirect,
                    Panel::tr("The changes could not be saved in the converter connected again"),
                    TellKeptWritten())) {
        Edits().Drop(batch->Id());
        return false;
    }
    Edits().Queued(batch);
    return true;
}

// Edits of a save the converter did not take, which the user was told were not written, kept
// for the converter's return: the write that carries them says that they were written after all.
template <class Ui, class Model>
std::function<void(bool written)> RoiPanel<Ui, Model>::TellKeptWritten() {
    if (!mState.Unsaved().TakeKeptNotTaken())
        return [](bool) {};
    return [self = QPointer<RoiPanel>(this)](bool written) {
        if (written && self != nullptr)
            self->Host().PostAppStatusMessage(
                Panel::tr("The changes that could not be written before were written to the "
                          "converter connected again"));
    };
}

template <class Ui, class Model>
QStringList RoiPanel<Ui, Model>::UnsavedSettings() const {
    QStringList names;
    for (int key : Edits().UnsavedKeys(true)) {
        const char* name = EditName(key);
        if (name != nullptr && !names.contains(TrStatus(name)))
            names << TrStatus(name);
    }
    return names;
}

// The deferred refresh while no input is measured: a refresh, never a write, and only of
// settings that were read.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::InvalidIoRetry() {
    FlushBlockWrite();
    if (Host().ConfigValid())
        Host().UpdateUi();
}
