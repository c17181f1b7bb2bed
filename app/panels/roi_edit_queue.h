// The queue of a region panel's edits until the model on the link has them and its copy shows
// them; no widget, no host.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Who made an edit: the user, or a named step the panel takes of its own (it applies the
// converter's settings again, or follows another change). kPreset names the block of a preset
// or Revert the user chose, which the panel writes into the registers.
enum class RoiEditStep {
    kUser,        // a change the user made
    kRefresh,     // the refresh: the matte and region switches, delays beyond the format's limit,
                  // the first refresh's save
    kConstraint,  // a constraint that follows another change (a fit, the refresh, a release)
    kFit,         // a fit that follows another change: its output region, switches and format
    kInputChange, // an input that does not match the stored format: both menus back to Auto
    kInputReread, // the constraint and fit of the block read again for a matching input
    kPreset,      // a preset's or Revert's block written into the registers
    kCount
};
// A set of steps, one bit each.
using RoiEditSteps = unsigned int;
constexpr RoiEditSteps RoiEditStepBit(RoiEditStep step) {
    return 1u << static_cast<unsigned int>(step);
}
constexpr std::size_t kRoiEditStepCount = static_cast<std::size_t>(RoiEditStep::kCount);

// The user's edits of one converter's settings, on the window's thread. An edit is its setting
// (a key), the value or region the panel shows for it until the model does, and how the link
// makes it in the live model (apply). Edits go to the link in batches, in the order made: the
// batch open takes each edit; once queued it still takes later ones until the link takes it,
// after which a new one opens. When the job that carried a batch has ended, its edits are
// dropped once the model shows. The edits since the last save are kept apart, so that a save
// the converter missed can make them again in a model read afresh. An edit is the user's, or
// made by one of the panel's own steps, named: a failed write says which.
template <class Model>
class RoiEditQueue {
public:
    using Apply = std::function<void(Model&)>;
    // An edit since the last save: its setting, how the link makes it, who made it.
    struct UnsavedEdit {
        int key;
        Apply apply;
        RoiEditStep step;
        quint64 batch = 0; // the batch that carries it; 0 for none (a save holds it)
        bool ByUser() const { return step == RoiEditStep::kUser; }
    };

    // A batch as the link takes it; shared with the job that carries it.
    class Batch {
    public:
        explicit Batch(quint64 id)
            : mId(id) {}
        quint64 Id() const { return mId; }
        // An edit of the batch is the user's; else all are the panel's own.
        bool ByUser() const { return (mSteps & RoiEditStepBit(RoiEditStep::kUser)) != 0; }
        // Who made the edits the batch carries, and the edits a save with it carries too
        // (the window's thread's alone).
        RoiEditSteps Steps() const { return mSteps; }
        void Carry(RoiEditSteps steps) { mSteps |= steps; }
        // On the link: the edits in the order made; later edits open a new batch.
        std::vector<Apply> Take() {
            QMutexLocker hold(&mLock);
            mTaken = true;
            mMade.clear();
            return std::exchange(mApplies, {});
        }

    private:
        friend class RoiEditQueue;
        // Joins the batch unless the link has taken it (apply is then left as it was).
        bool Join(int key, Apply& apply, RoiEditStep step) {
            QMutexLocker hold(&mLock);
            if (mTaken)
                return false;
            mApplies.push_back(std::move(apply));
            mMade.push_back({key, step});
            mSteps |= RoiEditStepBit(step);
            return true;
        }
        // Adds an edit to a batch the link does not have.
        void Push(int key, Apply apply, RoiEditStep step) {
            mApplies.push_back(std::move(apply));
            mMade.push_back({key, step});
            mSteps |= RoiEditStepBit(step);
        }

        // The setting of each edit and who made it, beside the edits.
        struct Made {
            int key;
            RoiEditStep step;
        };

        const quint64 mId;
        QMutex mLock;
        std::vector<Apply> mApplies;
        std::vector<Made> mMade;
        bool mTaken = false;
        RoiEditSteps mSteps = 0; // the window's thread's alone
    };

    // Adds an edit made by step (the user's by default); region is what the panel shows for a
    // region edit. True when the edit is to go now, with the open batch (TakeOpen); a held edit
    // goes with the next that goes, and an edit that joins a queued batch goes with it.
    bool Add(int key, int value, const QRect& region, Apply apply, bool send,
             RoiEditStep step = RoiEditStep::kUser) {
        mUnsaved.push_back({key, apply, step});
        if (mOpen == nullptr && mQueued != nullptr && mQueued->Join(key, apply, step)) {
            mUnsaved.back().batch = mQueued->Id();
            mEdits.push_back({key, value, region, mQueued->Id(), step});
            return false;
        }
        if (mOpen == nullptr)
            mOpen = NewBatch();
        mOpen->Push(key, std::move(apply), step);
        mUnsaved.back().batch = mOpen->Id();
        mEdits.push_back({key, value, region, mOpen->Id(), step});
        mOpenSends = mOpenSends || send;
        return send;
    }

    // The value or region of the latest edit of key the model does not show yet.
    std::optional<int> Value(int key) const {
        const PendingEdit* e = Latest(key);
        return e != nullptr ? std::optional<int>(e->value) : std::nullopt;
    }
    std::optional<QRect> Region(int key) const {
        const PendingEdit* e = Latest(key);
        return e != nullptr ? std::optional<QRect>(e->region) : std::nullopt;
    }
    bool Empty() const { return mEdits.empty(); }

    // The open batch: whether there is one, whether an edit of it is to go now, and asks for it
    // to go now.
    bool HasOpen() const { return mOpen != nullptr; }
    bool OpenSends() const { return mOpen != nullptr && mOpenSends; }
    void SendOpen() {
        if (mOpen != nullptr)
            mOpenSends = true;
    }
    // The open batch, to be queued (null when none is open), or a new empty one.
    std::shared_ptr<Batch> TakeOpen() {
        mOpenSends = false;
        return std::exchange(mOpen, nullptr);
    }
    std::shared_ptr<Batch> NewBatch() { return std::make_shared<Batch>(++mNextBatch); }
    // The batch queued on the link, which later edits join until the link takes it; null: none
    // joins (a save was queued after it).
    void Queued(std::shared_ptr<Batch> batch) { mQueued = std::move(batch); }

    // The job that carried a batch has ended; its edits go with DropEnded once the model shows.
    void Ended(quint64 batch) {
        if (mQueued != nullptr && mQueued->Id() == batch)
            mQueued = nullptr;
        mEnded.push_back(batch);
    }
    void DropEnded() {
        for (quint64 batch : std::exchange(mEnded, {}))
            Drop(batch);
    }
    // Forgets a batch's edits: it did not go, or the model shows what the converter holds.
    void Drop(quint64 batch) {
        mEdits.erase(std::remove_if(mEdits.begin(), mEdits.end(),
                                    [batch](const PendingEdit& e) { return e.batch == batch; }),
                     mEdits.end());
    }
    // Forgets every edit and batch but the edits not saved yet: the converter is gone.
    void Forget() {
        mEdits.clear();
        mOpen = nullptr;
        mOpenSends = false;
        mQueued = nullptr;
        mEnded.clear();
    }

    // The edits since the last save: their keys in the order made (the user's only, or the
    // panel's own too), all of them as one new batch (null when there is none), or forgotten
    // (a save holds them, or they are void). The edits not sent yet (the open batch, made
    // while the converter was away) are among them: the new batch carries them, and they show
    // until it has ended; forgotten, they go.
    std::vector<int> UnsavedKeys(bool usersOnly = false) const {
        std::vector<int> keys;
        for (const UnsavedEdit& edit : mUnsaved)
            if (edit.ByUser() || !usersOnly)
                keys.push_back(edit.key);
        return keys;
    }
    // An edit since the last save is the user's; who made the edits since the last save.
    bool UnsavedByUser() const {
        return (UnsavedSteps() & RoiEditStepBit(RoiEditStep::kUser)) != 0;
    }
    RoiEditSteps UnsavedSteps() const { return StepsOf(mUnsaved); }
    static RoiEditSteps StepsOf(const std::vector<UnsavedEdit>& edits) {
        RoiEditSteps steps = 0;
        for (const UnsavedEdit& edit : edits)
            steps |= RoiEditStepBit(edit.step);
        return steps;
    }
    std::shared_ptr<Batch> TakeUnsaved() {
        if (mUnsaved.empty())
            return nullptr;
        std::shared_ptr<Batch> batch = NewBatch();
        for (UnsavedEdit& edit : std::exchange(mUnsaved, {}))
            batch->Push(edit.key, std::move(edit.apply), edit.step);
        if (mOpen != nullptr) {
            for (PendingEdit& edit : mEdits)
                if (edit.batch == mOpen->Id())
                    edit.batch = batch->Id();
            mOpen = nullptr;
            mOpenSends = false;
        }
        return batch;
    }
    void ClearUnsaved() { mUnsaved.clear(); }
    // The edits since the last save, taken out by the save that carries them, and put back
    // ahead of those made since when it did not reach the converter.
    std::vector<UnsavedEdit> TakeUnsavedEdits() { return std::exchange(mUnsaved, {}); }
    void RestoreUnsaved(std::vector<UnsavedEdit> edits) {
        for (UnsavedEdit& edit : mUnsaved)
            edits.push_back(std::move(edit));
        mUnsaved = std::move(edits);
    }
    void DropUnsaved() {
        mUnsaved.clear();
        if (mOpen != nullptr)
            Drop(TakeOpen()->Id());
    }
    // Forgets the edits of the open batch (not sent yet) that drop names by their setting and
    // who made them: they go neither now nor with the save, and no longer show. True when any
    // was dropped.
    bool DropOpen(const std::function<bool(int key, RoiEditStep step)>& drop) {
        if (mOpen == nullptr)
            return false;
        const std::vector<typename Batch::Made>& all = mOpen->mMade;
        if (std::none_of(all.begin(), all.end(),
                         [&](const typename Batch::Made& m) { return drop(m.key, m.step); }))
            return false;
        const quint64 open = mOpen->Id();
        std::vector<Apply> applies;
        std::vector<typename Batch::Made> made;
        RoiEditSteps steps = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (drop(all[i].key, all[i].step))
                continue;
            applies.push_back(std::move(mOpen->mApplies[i]));
            made.push_back(all[i]);
            steps |= RoiEditStepBit(all[i].step);
        }
        mOpen->mApplies = std::move(applies);
        mOpen->mMade = std::move(made);
        mOpen->mSteps = steps;
        const auto dropped = [&](quint64 batch, int key, RoiEditStep step) {
            return batch == open && drop(key, step);
        };
        mUnsaved.erase(
            std::remove_if(mUnsaved.begin(), mUnsaved.end(),
                           [&](const UnsavedEdit& e) { return dropped(e.batch, e.key, e.step); }),
            mUnsaved.end());
        mEdits.erase(
            std::remove_if(mEdits.begin(), mEdits.end(),
                           [&](const PendingEdit& e) { return dropped(e.batch, e.key, e.step); }),
            mEdits.end());
        if (mOpen->mApplies.empty()) {
            mOpen = nullptr;
            mOpenSends = false;
        }
        return true;
    }

private:
    struct PendingEdit {
        int key;
        int value;
        QRect region;
        quint64 batch;
        RoiEditStep step;
    };

    const PendingEdit* Latest(int key) const {
        for (auto e = mEdits.rbegin(); e != mEdits.rend(); ++e)
            if (e->key == key)
                return &*e;
        return nullptr;
    }

    std::vector<PendingEdit> mEdits;
    std::shared_ptr<Batch> mOpen;
    bool mOpenSends = false;
    std::shared_ptr<Batch> mQueued;
    quint64 mNextBatch = 0;
    std::vector<quint64> mEnded;
    std::vector<UnsavedEdit> mUnsaved;
};
