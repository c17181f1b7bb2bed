// The setting writer: owns the connected module's model, which only the link changes, and
// publishes a value copy of it to the GUI thread after every job that may change it.
//
// A change travels panel -> writer -> engine -> wire: the panel queues it as work on the model,
// the link runs the work (the setter stores the value and writes the block, the block is read
// back), copies the model and hands the copy to the GUI thread, where it replaces the one the
// panels show before the work's end runs. Changes run in the order they were queued; the GUI
// thread neither waits for them nor touches the model meanwhile, so nothing is ever refused
// for being early.
#pragma once

#include "config_block_if.h"

#include <QObject>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class CCmdEngine;

class SettingWriter : public QObject {
    Q_OBJECT
public:
    // How a model of one type is copied: the copy shares its engine and block ids.
    using Copier = std::unique_ptr<const CConfigBlockIF> (*)(const CConfigBlockIF&);
    template <class M>
    static std::unique_ptr<const CConfigBlockIF> CopyOf(const CConfigBlockIF& model) {
        return std::make_unique<const M>(static_cast<const M&>(model));
    }
    // A model and its copier.
    struct Owned {
        std::unique_ptr<CConfigBlockIF> model;
        Copier copy = nullptr;
    };
    template <class M>
    static Owned Own(std::unique_ptr<M> model) {
        return Owned{std::move(model), &CopyOf<M>};
    }

    // What the block writes of one job came to (CEngineLink's counts across its work).
    struct BlockWrites {
        unsigned int failed = 0;
        // Sent whole, the end never answered: the module may have stored them.
        unsigned int unconfirmed = 0;
        // Written, their replies only after the read window.
        unsigned int late = 0;
        BlockWrites& operator+=(const BlockWrites& other) {
            failed += other.failed;
            unconfirmed += other.unconfirmed;
            late += other.late;
            return *this;
        }
    };

    SettingWriter(CCmdEngine& engine, QObject* parent);
    ~SettingWriter() override;

    // --- GUI thread ---
    // The last published copy of the model; null when there is none.
    const CConfigBlockIF* Shown() const { return mShown.get(); }
    // Jobs queued that have not ended.
    int Pending() const { return mPending; }
    // Jobs queued so far: the number of the last one.
    unsigned long long Posted() const { return mPosted; }
    // The number of the last job the link has begun, and of the last one ended (its end has
    // run): jobs begin and end in the order queued.
    unsigned long long Begun() const { return mBegun->load(); }
    unsigned long long Ended() const { return mPosted - static_cast<unsigned long long>(mPending); }
    // The jobs queued that write the module's settings (Effect::kWritesModule) and have not
    // ended, by number, first queued first.
    const std::deque<unsigned long long>& WritesQueued() const { return mWrites; }

    // Replaces the model: the copy of the new one shows at once, the link detaches the old one
    // (which it deletes) and attaches the new one, after the work queued before.
    void Replace(Owned model);
    // What a job does to the model: one that may change it is followed by a new copy; one that
    // leaves it as it is (a status read that only reads registers) publishes none. One that
    // writes the module's settings (a change the user made) may change it too, and is counted
    // among the writes queued until it ends.
    enum class Effect { kMayChangeModel, kLeavesModel, kWritesModule };
    // Queues work with the model (null when there is none) on the link, after the work queued
    // before; then, unless the work leaves the model, a copy of the model is published; done
    // runs on the GUI thread after that.
    void Post(std::function<void(CConfigBlockIF* model)> work, std::function<void()> done = {},
              Effect effect = Effect::kMayChangeModel);

    // --- The link, inside a job's work (Post) ---
    // Replaces the model there and then: the old one is detached and deleted, the new one
    // attached, and the job's end shows its copy, unless a replacement asked for on the GUI
    // thread since is still to come. Until then the copy shown stays the old model's.
    void ReplaceOnLink(Owned model);

signals:
    // A job has ended (after its end ran): its number, and what came of its block writes.
    void JobEnded(unsigned long long job, SettingWriter::BlockWrites writes);
    // The last job queued has ended (after its end ran).
    void Idle();

private:
    struct Held;

    CCmdEngine& mEngine;
    // What the link holds: the model and its copier, touched by link jobs only.
    std::shared_ptr<Held> mHeld;
    std::shared_ptr<const CConfigBlockIF> mShown;
    // Replacements asked for.
    unsigned long long mSerial = 0;
    int mPending = 0;
    unsigned long long mPosted = 0;
    // Written on the link as each job begins.
    std::shared_ptr<std::atomic<unsigned long long>> mBegun =
        std::make_shared<std::atomic<unsigned long long>>(0);
    std::deque<unsigned long long> mWrites;
};
