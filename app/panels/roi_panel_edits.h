// Region panel core: the edits shown over the model and the jobs that carry them (roi_panel.cpp).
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
        return mSeenModel;
    if (!Host().IsConnected())
        return false;
    if (TheModel() != nullptr) {
        mSeenModel = true;
        RememberShown();
    }
    return mSeenModel;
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
    if (mShowOnly)
        return;
    // While the converter is away an edit goes with the save kept for it, in a batch of its
    // own: none queued before the converter left is joined.
    const bool away = Host().ConverterAway();
    if (away)
        mEdits.Queued(nullptr);
    if (mEdits.Add(key, value, region, std::move(apply), send == Send::kNow, !mReapplying))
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
std::optional<int> RoiPanel<Ui, Model>::Pending(int key) const {
    return mEdits.Value(key);
}

template <class Ui, class Model>
std::optional<QRect> RoiPanel<Ui, Model>::PendingRegion(int key) const {
    return mEdits.Region(key);
}

template <class Ui, class Model>
QRect RoiPanel<Ui, Model>::Stored(int key, QRect (*read)(const Model*), QRect& last) const {
    if (const std::optional<QRect> pending = PendingRegion(key))
        return *pending;
    if (const Model* m = TheModel())
        last = read(m);
    return last;
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::BatchEnded(quint64 batch) {
    mEdits.Ended(batch);
    ForgetShownEdits();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ForgetShownEdits() {
    // While no model shows, the panel shows the values last seen with the edits over them:
    // those stay until the model shows them.
    if (TheModel() == nullptr)
        return;
    mEdits.DropEnded();
    RememberShown();
}

template <class Ui, class Model>
void RoiPanel<Ui, Model>::ForgetEdits() {
    mEdits.Forget();
    mLastSeen.clear();
    mLastIn = QRect();
    mLastOut = QRect();
    mSeenModel = false;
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
    // The configuration written now holds every edit made so far.
    if (config)
        mEdits.ClearUnsaved();
    if (!mEdits.HasOpen() || (!mEdits.OpenSends() && !config)) {
        if (config)
            WriteConfigBlock(mConfigWriteFailText);
        return;
    }
    const bool direct = mEdits.OpenSends();
    std::shared_ptr<Batch> batch = mEdits.TakeOpen();
    const BlockPath path = !config  ? BlockPath::kDirect
                           : direct ? BlockPath::kConfigThenDirect
                                    : BlockPath::kConfig;
    if (!QueueBatch(batch, false, path, mConfigWriteFailText)) {
        // No converter to change, or a chain owns the link (which the status line says): the
        // panel shows the converter's settings again.
        mEdits.Drop(batch->Id());
        return;
    }
    mEdits.Queued(batch);
}

template <class Ui, class Model>
bool RoiPanel<Ui, Model>::QueueBatch(std::shared_ptr<Batch> batch, bool readBack, BlockPath path,
                                     const QString& failText,
                                     std::function<void(bool written)> readBackEnded) {
    const CEngineLink* link = Host().Link();
    if (link == nullptr || !Host().IsConnected())
        return false;
    const quint64 id = batch->Id();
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
        auto ended = [self, id, readBackEnded = std::move(readBackEnded)](bool written) {
            if (self == nullptr)
                return;
            self->BatchEnded(id);
            if (readBackEnded)
                readBackEnded(written);
        };
        return SettingChangeQueueable() &&
               Host().QueueSettingChange(std::move(write), std::move(ended), failText);
    }
    const bool byUser = batch->ByUser();
    auto written = std::make_shared<bool>(true);
    return Host().QueueModelWork(
        [write = std::move(write), written](CConfigBlockIF& block, const LinkRegisters&) {
            *written = write(block);
        },
        [self, id, written, path, failText, byUser] {
            if (self == nullptr)
                return;
            self->BatchEnded(id);
            if (*written)
                return;
            // The model takes what the converter holds: the edits it had are gone from it.
            self->mEdits.ClearUnsaved();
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
