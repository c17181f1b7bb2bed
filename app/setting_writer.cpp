#include "setting_writer.h"

#include "cmd_engine.h"
#include "config_block_if.h"
#include "module_type.h"

struct SettingWriter::Held {
    std::unique_ptr<CConfigBlockIF> model;
    Copier copy = nullptr;
    // Which Replace put the model here; one replaced on the link keeps the serial it replaced.
    unsigned long long serial = 0;

    // On the link: the old model goes, once the description no longer points to it, and the
    // new one is attached.
    void Take(CCmdEngine& engine, Owned incoming) {
        if (model != nullptr)
            engine.GetModuleType()->DetachConfigBlocks();
        model = std::move(incoming.model);
        copy = incoming.copy;
        if (model != nullptr)
            engine.AddConfigBlock(*model);
    }

    std::shared_ptr<const CConfigBlockIF> Copy() const {
        return model != nullptr && copy != nullptr
                   ? std::shared_ptr<const CConfigBlockIF>(copy(*model))
                   : nullptr;
    }
};

namespace {

// The engine's counts of block writes so far (read on the link).
SettingWriter::BlockWrites CountsOf(const CCmdEngine& engine) {
    return {engine.FailedBlockWrites(), engine.UnconfirmedBlockWrites(), engine.LateBlockWrites()};
}

SettingWriter::BlockWrites Since(const SettingWriter::BlockWrites& before,
                                 const SettingWriter::BlockWrites& now) {
    return {now.failed - before.failed, now.unconfirmed - before.unconfirmed,
            now.late - before.late};
}

} // namespace

SettingWriter::SettingWriter(CCmdEngine& engine, QObject* parent)
    : QObject(parent)
    , mEngine(engine)
    , mHeld(std::make_shared<Held>()) {}

// The engine points to the model: it goes first (the window deletes it before its children).
SettingWriter::~SettingWriter() = default;

void SettingWriter::Replace(Owned incoming) {
    auto next = std::make_shared<Held>();
    next->model = std::move(incoming.model);
    next->copy = incoming.copy;
    next->serial = ++mSerial;
    // Nothing but this writer has seen the new model yet: its copy may be taken here.
    mShown = next->Copy();
    CCmdEngine* engine = &mEngine;
    ++mPending;
    const unsigned long long job = ++mPosted;
    mEngine.Post(
        [engine, held = mHeld, next, begun = mBegun, job] {
            *begun = job;
            held->Take(*engine, Owned{std::move(next->model), next->copy});
            held->serial = next->serial;
        },
        this,
        [this, job] {
            --mPending;
            emit JobEnded(job, {});
        });
}

void SettingWriter::ReplaceOnLink(Owned model) {
    mHeld->Take(mEngine, std::move(model));
}

void SettingWriter::Post(std::function<void(CConfigBlockIF*)> work, std::function<void()> done,
                         Effect effect) {
    struct Copied {
        std::shared_ptr<const CConfigBlockIF> model;
        unsigned long long serial = 0;
        BlockWrites writes;
    };
    // A copy costs the whole model: none is made where the work leaves the model as it is.
    const bool copies = effect != Effect::kLeavesModel;
    auto copied = std::make_shared<Copied>();
    ++mPending;
    const unsigned long long job = ++mPosted;
    if (effect == Effect::kWritesModule)
        mWrites.push_back(job);
    const CCmdEngine* engine = &mEngine;
    mEngine.Post(
        [held = mHeld, work = std::move(work), copied, copies, engine, begun = mBegun, job] {
            *begun = job;
            const BlockWrites before = CountsOf(*engine);
            work(held->model.get());
            copied->writes = Since(before, CountsOf(*engine));
            if (copies) {
                copied->model = held->Copy();
                copied->serial = held->serial;
            }
        },
        this,
        [this, copied, copies, done = std::move(done), job] {
            --mPending;
            if (!mWrites.empty() && mWrites.front() == job)
                mWrites.pop_front();
            // A copy of a model replaced since the work was queued is not shown.
            if (copies && copied->serial == mSerial)
                mShown = std::move(copied->model);
            if (done)
                done();
            emit JobEnded(job, copied->writes);
            if (mPending == 0)
                emit Idle();
        });
}
