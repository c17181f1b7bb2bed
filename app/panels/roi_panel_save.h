// Region panel core: the save 2 s after the last edit, kept across a search; the retry.
#pragma once

#include "config_block_if.h"
#include "roi_panel.h"
#include "setting_road.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <memory>

template <class Ui, class Model>
void RoiPanel<Ui, Model>::InitSaveTimers() {
    mConfigTimer = Host().CreateSaveTimer(Type(), kConfigWaitMs, [this] { UpdateConfig(); },
                                          {[this] { return ResumeSave(); },
                                           [this] {
                                               // The input region is shown as the model holds
                                               // it again; the refresh shows the rest.
                                               mEdits.DropUnsaved();
                                               mConfigWritePosted = false;
                                               UpdateInProxy();
                                           },
                                           [this] { return UnsavedSettings(); },
                                           // Every edit since the last save, named or not:
                                           // the region switches the refresh turns off are
                                           // kept across a search as the user's edits are.
                                           [this] { return !mEdits.UnsavedKeys().empty(); }});
    mRetryTimer =
        Host().CreatePanelTimer(Type(), mCore.shortWaitMs, true, [this] { InvalidIoRetry(); });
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
    std::shared_ptr<Batch> held = mEdits.TakeOpen();
    if (held == nullptr)
        held = mEdits.NewBatch();
    // The save holds every edit since the last one: none the user's, it says so when it fails.
    const QString failText = mEdits.UnsavedByUser() ? QString() : OwnSettingsNotWritten();
    // Later edits follow the save: none joins a batch queued before it.
    mEdits.Queued(nullptr);
    // The save carries the edits since the last one; when it does not reach the converter they
    // wait for what the next status read or the converter's leaving tells (mSaveNotTaken).
    auto saving = std::make_shared<std::vector<typename RoiEditQueue<Model>::UnsavedEdit>>(
        mEdits.TakeUnsavedEdits());
    const auto ended = [this, saving](bool written) {
        if (!written)
            std::move(saving->begin(), saving->end(), std::back_inserter(mSaveNotTaken));
    };
    if (!QueueBatch(held, true, BlockPath::kConfig, failText, ended)) {
        mEdits.Drop(held->Id());
        Host().UpdateUi();
    }
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::QueueConfigBlockWrite(const QString& failText) {
    mConfigWritePosted = true;
    mConfigWriteFailText = failText;
    PostFlush();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::WriteConfigBlock(const QString& failText) {
    auto written = std::make_shared<bool>(true);
    Host().QueueModelWork(
        [written](CConfigBlockIF& block, const LinkRegisters&) {
            if (dynamic_cast<Model*>(&block) != nullptr)
                *written = block.Set();
        },
        [self = QPointer<RoiPanel>(this), written, failText] {
            if (self == nullptr || *written)
                return;
            if (!failText.isEmpty())
                self->Host().PostAppStatusMessage(failText);
            // The model took what the converter holds: the block read back shows it.
            setting_road::QueueWrite<Model>(*self, [](Model&) {});
        });
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::ResumeSave() {
    std::shared_ptr<Batch> batch = mEdits.TakeUnsaved();
    if (batch == nullptr)
        return true;
    // It writes the configuration too, which a change made meanwhile may have asked for.
    mConfigWritePosted = false;
    // Ahead of the refresh that follows the connection, which reads back what this wrote; the
    // registers too, as the converter may have started again from its stored block.
    if (!QueueBatch(batch, false, BlockPath::kConfigThenDirect,
                    Panel::tr("The changes could not be saved in the converter connected again"))) {
        mEdits.Drop(batch->Id());
        return false;
    }
    mEdits.Queued(batch);
    return true;
}

template <class Ui, class Model>
QStringList RoiPanel<Ui, Model>::UnsavedSettings() const {
    QStringList names;
    for (int key : mEdits.UnsavedKeys(true)) {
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
