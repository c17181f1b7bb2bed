// The queue of a region panel's edits until the model on the link has them and its copy shows
// them; no widget, no host.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The user's edits of one converter's settings, on the window's thread. An edit is its setting
// (a key), the value or region the panel shows for it until the model does, and how the link
// makes it in the live model (apply). Edits go to the link in batches, in the order made: the
// batch open takes each edit; once queued it still takes later ones until the link takes it,
// after which a new one opens. When the job that carried a batch has ended, its edits are
// dropped once the model shows. The edits since the last save are kept apart, so that a save
// the converter missed can make them again in a model read afresh. An edit is the user's, or
// the panel's own (it applies the converter's settings again): a failed write says which.
template <class Model>
class RoiEditQueue {
public:
    using Apply = std::function<void(Model&)>;
    // An edit since the last save: its setting, how the link makes it, whose it is.
    struct UnsavedEdit {
        int key;
        Apply apply;
        bool byUser;
    };

    // A batch as the link takes it; shared with the job that carries it.
    class Batch {
    public:
        explicit Batch(quint64 id)
            : mId(id) {}
        quint64 Id() const { return mId; }
        // An edit of the batch is the user's; else all are the panel's own.
        bool ByUser() const { return mByUser; }
        // On the link: the edits in the order made; later edits open a new batch.
        std::vector<Apply> Take() {
            QMutexLocker hold(&mLock);
            mTaken = true;
            return std::exchange(mApplies, {});
        }

    private:
        friend class RoiEditQueue;
        // Joins the batch unless the link has taken it (apply is then left as it was).
        bool Join(Apply& apply, bool byUser) {
            QMutexLocker hold(&mLock);
            if (mTaken)
                return false;
            mApplies.push_back(std::move(apply));
            mByUser = mByUser || byUser;
            return true;
        }

        const quint64 mId;
        QMutex mLock;
        std::vector<Apply> mApplies;
        bool mTaken = false;
        bool mByUser = false; // the window's thread's alone
    };

    // Adds an edit, the user's unless byUser is false; region is what the panel shows for a
    // region edit. True when the edit is to go now, with the open batch (TakeOpen); a held edit
    // goes with the next that goes, and an edit that joins a queued batch goes with it.
    bool Add(int key, int value, const QRect& region, Apply apply, bool send, bool byUser = true) {
        mUnsaved.push_back({key, apply, byUser});
        if (mOpen == nullptr && mQueued != nullptr && mQueued->Join(apply, byUser)) {
            mEdits.push_back({key, value, region, mQueued->Id()});
            return false;
        }
        if (mOpen == nullptr)
            mOpen = NewBatch();
        mOpen->mApplies.push_back(std::move(apply));
        mOpen->mByUser = mOpen->mByUser || byUser;
        mEdits.push_back({key, value, region, mOpen->Id()});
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
            if (edit.byUser || !usersOnly)
                keys.push_back(edit.key);
        return keys;
    }
    // An edit since the last save is the user's.
    bool UnsavedByUser() const {
        return std::any_of(mUnsaved.begin(), mUnsaved.end(),
                           [](const UnsavedEdit& edit) { return edit.byUser; });
    }
    std::shared_ptr<Batch> TakeUnsaved() {
        if (mUnsaved.empty())
            return nullptr;
        std::shared_ptr<Batch> batch = NewBatch();
        batch->mByUser = UnsavedByUser();
        for (UnsavedEdit& edit : std::exchange(mUnsaved, {}))
            batch->mApplies.push_back(std::move(edit.apply));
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

private:
    struct PendingEdit {
        int key;
        int value;
        QRect region;
        quint64 batch;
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
