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
    ++mPosted;
    mEngine.Post(
        [engine, held = mHeld, next] {
            held->Take(*engine, Owned{std::move(next->model), next->copy});
            held->serial = next->serial;
        },
        this, [this] { --mPending; });
}

void SettingWriter::ReplaceOnLink(Owned model) {
    mHeld->Take(mEngine, std::move(model));
}

void SettingWriter::Post(std::function<void(CConfigBlockIF*)> work, std::function<void()> done,
                         Effect effect) {
    struct Copied {
        std::shared_ptr<const CConfigBlockIF> model;
        unsigned long long serial = 0;
    };
    // A copy costs the whole model: none is made where the work leaves the model as it is.
    const bool copies = effect == Effect::kMayChangeModel;
    auto copied = std::make_shared<Copied>();
    ++mPending;
    ++mPosted;
    mEngine.Post(
        [held = mHeld, work = std::move(work), copied, copies] {
            work(held->model.get());
            if (copies) {
                copied->model = held->Copy();
                copied->serial = held->serial;
            }
        },
        this,
        [this, copied, copies, done = std::move(done)] {
            --mPending;
            // A copy of a model replaced since the work was queued is not shown.
            if (copies && copied->serial == mSerial)
                mShown = std::move(copied->model);
            if (done)
                done();
            if (mPending == 0)
                emit Idle();
        });
}
