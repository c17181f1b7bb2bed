// Region panel core: the edits shown over the model and the jobs that carry them, on the state's
// edit queue (roi_state.h; roi_panel.cpp).
#pragma once

#include "config_block_if.h"
#include "roi_panel.h"
#include "roi_region.h"
#include "setting_road.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <iterator>
#include <utility>

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::MayChange() {
    if (Host().EngineBusy())
        return false;
    if (Host().ConverterAway())
        return mState.Held().SeenModel();
    if (!Host().IsConnected())
        return false;
    if (TheModel() != nullptr) {
        mState.Held().SawModel();
        RememberShown();
    }
    return mState.Held().SeenModel();
}

// What a change reckons from while no model shows: the values last seen.
template <class Ui, class Model>
void RoiPanel<Ui, Model>::RememberShown() const {
    if (TheModel() == nullptr)
        return;
    StoredIn();
    StoredOut();
    ShownRoiInOn();
    ShownRoiOutOn();
    ShownFit();
    ShownSdiOut();
    ShownGenlock();
    ShownMatte();
    Shown(kEditHDelay, [](const Model& m) { return m.GetHorizontalDelay(); });
    Shown(kEditVDelay, [](const Model& m) { return m.GetVerticalDelay(); });
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::AddEdit(int key, int value, const QRect& region,
                                  std::function<void(Model&)> apply, Send send) {
    // A refresh that only shows: a handler its refreshers run writes nothing.
    if (!mState.MayEdit())
        return;
    // While the converter is away an edit goes with the save kept for it, in a batch of its
    // own: none queued before the converter left is joined. The edit is named by the step
    // that makes it: the user's, or one of the panel's own.
    const bool away = Host().ConverterAway();
    if (away)
        Edits().Queued(nullptr);
    if (mState.AddEdit(key, value, region, std::move(apply), send == Send::kNow))
        PostFlush();
    if (away)
        Host().KeepSaveWhileAway(mConfigTimer);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::Change(int key, int value, std::function<void(Model&)> apply, Send send) {
    AddEdit(key, value, QRect(), std::move(apply), send);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ChangeRegion(bool input, const QRect& r, Send send) {
    const QRect held(std::max(0, r.x()), std::max(0, r.y()), std::max(0, r.width()),
                     std::max(0, r.height()));
    std::function<void(Model&)> apply;
    if (input)
        apply = [held](Model& m) { StoreInRegion(m, held, false); };
    else
        apply = [held](Model& m) { StoreOutRegion(m, held, false); };
    AddEdit(input ? kEditIn : kEditOut, 0, held, std::move(apply), send);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::BatchEnded(quint64 batch) {
    Edits().Ended(batch);
    ForgetShownEdits();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ForgetShownEdits() {
    // While no model shows, the panel shows the values last seen with the edits over them:
    // those stay until the model shows them.
    if (TheModel() == nullptr)
        return;
    Edits().DropEnded();
    RememberShown();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ForgetEdits() {
    mState.ForgetConverter();
}

template <class Ui, class Model>
const char* RoiPanel<Ui, Model>::EditName(int key) const {
    // In the order of the keys; null for an edit that follows another (the region switches
    // follow a fit) or the refresh's own (the matte switch, the stored format).
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("MainWindow", "input region"),
        QT_TRANSLATE_NOOP("MainWindow", "output region"),
        nullptr,
        nullptr,
        QT_TRANSLATE_NOOP("MainWindow", "ROI Out Scaling"),
        QT_TRANSLATE_NOOP("MainWindow", "ROI Selection"),
        QT_TRANSLATE_NOOP("MainWindow", "SDI Out Format"),
        QT_TRANSLATE_NOOP("MainWindow", "Matte"),
        nullptr,
        QT_TRANSLATE_NOOP("MainWindow", "Genlock"),
        QT_TRANSLATE_NOOP("MainWindow", "RGB Range"),
        QT_TRANSLATE_NOOP("MainWindow", "Edge Filtering"),
        QT_TRANSLATE_NOOP("MainWindow", "Flicker Filtering"),
        QT_TRANSLATE_NOOP("MainWindow", "H-Delay"),
        QT_TRANSLATE_NOOP("MainWindow", "V-Delay"),
        QT_TRANSLATE_NOOP("MainWindow", "Analog Out Map"),
        QT_TRANSLATE_NOOP("MainWindow", "audio conversion"),
        QT_TRANSLATE_NOOP("MainWindow", "ROI Edge Filtering"),
    };
    static_assert(std::size(kNames) == kEditOwn);
    return EditNameAmong(key, kEditIn, kNames);
}

template <class Ui, class Model>
QString RoiPanel<Ui, Model>::OwnSettingsNotWritten() {
    return Panel::tr("The converter's own region settings, which the panel applies again, could "
                     "not be written to it");
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::PostFlush() {
    if (std::exchange(mFlushPosted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mFlushPosted = false;
            FlushBlockWrite();
        },
        Qt::QueuedConnection);
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::FlushBlockWrite() {
    if (Host().ConverterAway())
        return;
    const bool config = std::exchange(mConfigWritePosted, false);
    // The configuration written now holds every edit made so far, and the step that asked.
    RoiEditSteps carried = 0;
    if (config) {
        carried = std::exchange(mConfigWriteSteps, 0) | Edits().UnsavedSteps();
        Edits().ClearUnsaved();
    }
    if (!Edits().HasOpen() || (!Edits().OpenSends() && !config)) {
        if (config)
            WriteConfigBlock(mConfigWriteFailText, carried);
        return;
    }
    const bool direct = Edits().OpenSends();
    std::shared_ptr<Batch> batch = Edits().TakeOpen();
    batch->Carry(carried);
    const BlockPath path = !config  ? BlockPath::kDirect
                           : direct ? BlockPath::kConfigThenDirect
                                    : BlockPath::kConfig;
    if (!QueueBatch(batch, false, path, mConfigWriteFailText)) {
        // No converter to change, or a chain owns the link (which the status line says): the
        // panel shows the converter's settings again.
        Edits().Drop(batch->Id());
        return;
    }
    Edits().Queued(batch);
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::QueueBatch(std::shared_ptr<Batch> batch, bool readBack, BlockPath path,
                                     const QString& failText,
                                     std::function<void(bool written)> ended) {
    const CEngineLink* link = Host().Link();
    if (link == nullptr || !Host().IsConnected())
        return false;
    // On the link: the edits not taken yet, in order, then the block.
    auto write = [link, batch, path](CConfigBlockIF& block) {
        auto* model = dynamic_cast<Model*>(&block);
        if (model == nullptr)
            return true; // another type's model: nothing of this panel to write
        for (const auto& apply : batch->Take())
            apply(*model);
        const unsigned int before = link->FailedBlockWrites();
        bool sent = true;
        if (path != BlockPath::kDirect)
            sent = model->FlushConfig();
        if (path != BlockPath::kConfig)
            model->SetFPGA();
        return sent && link->FailedBlockWrites() == before;
    };
    QPointer<RoiPanel> self(this);
    if (readBack) {
        // The window says when the write failed, and the refresh after it shows the model as
        // read back: what the converter holds.
        auto readBackEnded = [self, batch, ended = std::move(ended)](bool written) {
            if (self == nullptr)
                return;
            self->mState.Own().Wrote(batch->Steps());
            self->BatchEnded(batch->Id());
            if (ended)
                ended(written);
        };
        return SettingChangeQueueable() &&
               Host().QueueSettingChange(std::move(write), std::move(readBackEnded), failText);
    }
    // Whose edits the batch carries as it is queued, for what its failure says.
    const bool byUser = batch->ByUser();
    auto written = std::make_shared<bool>(true);
    return Host().QueueModelWork(
        [write = std::move(write), written](CConfigBlockIF& block, const LinkRegisters&) {
            *written = write(block);
        },
        [self, batch, written, path, failText, byUser, ended = std::move(ended)] {
            if (self == nullptr)
                return;
            self->mState.Own().Wrote(batch->Steps());
            self->BatchEnded(batch->Id());
            if (ended)
                ended(*written);
            if (*written)
                return;
            // The model takes what the converter holds: the edits it had are gone from it.
            self->Edits().ClearUnsaved();
            const QString reason = self->WriteRefusalReason();
            if (path == BlockPath::kDirect || !failText.isEmpty())
                self->Host().PostAppStatusMessage(
                    !reason.isEmpty()     ? reason
                    : !failText.isEmpty() ? failText
                    : byUser ? Panel::tr("The setting could not be written to the converter")
                             : OwnSettingsNotWritten());
            // The panel shows what the converter holds: the block read back on the link.
            setting_road::QueueWrite<Model>(*self, [](Model&) {});
        });
}
