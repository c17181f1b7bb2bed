// The command engine as the window and its panels see it: work queued on the link, which runs
// every exchange, and what the link published (the connection and the module's description).
// Code that only queues work or reads those facts includes this header, not cmd_engine.h.
#pragma once

#include "module_ids.h"

#include <QString>

#include <functional>
#include <memory>

class CModuleType;
class QObject;

class CEngineLink {
public:
    // Queues work on the link; done runs afterwards on context's thread. The description is
    // published after the work.
    virtual void Post(std::function<void()> work, QObject* context = nullptr,
                      std::function<void()> done = {}) = 0;
    // Runs work on the link, waits until it has ended and tells whether it has run: at once
    // when there is no link or the caller is on it; not at all once the link was abandoned.
    // For the threads of an update or a LUT transfer, whose exchanges run on the link one job
    // per step. The window's thread never waits on the link: it queues its work (Post). A call
    // from it while the link runs is a programming fault, which stops a debug build; otherwise
    // it is refused (false, nothing run) and counted in GuiThreadWaits.
    virtual bool RunOnLink(std::function<void()> work) const = 0;
    // Runs the many exchanges of one transfer (an image, a LUT slot's blocks) on the link as
    // one job, as RunOnLink does, so that one reply and the next request cross no thread.
    virtual bool RunTransferOnLink(std::function<void()> work) const = 0;
    // The calling thread is the link's.
    virtual bool OnLink() const = 0;
    // Queued and running link jobs; waits up to ms for none to be left.
    virtual int LinkPending() const = 0;
    virtual bool WaitLinkIdle(int ms) const = 0;
    // The window closes: queued jobs are dropped, a not-done-yet wait or an image transfer
    // under way ends at its next reply or packet, and nothing more is sent.
    virtual void AbandonLink() = 0;

    // The window thread's calls refused while the link runs (each a programming fault): the
    // engine's exchanges asked for, and the waits on the link (RunOnLink, RunTransferOnLink).
    virtual unsigned int GuiThreadExchanges() const = 0;
    virtual unsigned int GuiThreadWaits() const = 0;

    // --- What the link published ---
    virtual bool IsConnected() const = 0;
    // The connected module's type; off the link, that of the published description.
    virtual ModuleTypeID GetModuleTypeID() const = 0;
    // The description as every thread but the link sees it: a copy the link publishes at the
    // end of each job that may change it and before it announces a connection or a type,
    // never changed afterwards. On the link or without one, a copy of the description itself.
    // A copy has no model attached: it points to nothing the link changes.
    virtual std::shared_ptr<const CModuleType> ModuleSnapshot() const = 0;

    // --- What the link counts and logs, read from any thread ---
    // Block writes through Set, Flush or SetFPGA that did not reach the module, so far: the
    // link's work compares the count before and after its writes.
    virtual unsigned int FailedBlockWrites() const = 0;
    // Block writes sent whole whose end the module never answered, so far: it may have stored
    // them (they count as written, not as failed). And block writes written whole whose
    // replies came only after their read window.
    virtual unsigned int UnconfirmedBlockWrites() const = 0;
    virtual unsigned int LateBlockWrites() const = 0;
    // Copies of the HTML and the tab-separated command log collected so far.
    virtual QString GetDebugString() const = 0;
    virtual QString GetDebugStringTxt() const = 0;

protected:
    ~CEngineLink() = default;
};
