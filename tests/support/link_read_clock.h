// The read window clock of a window's link, standing until the test moves it on past the window
// of the read under way: a reply the converter holds back (a Gated fault's, let go once the link
// waits beyond the window) comes after that window, and one that never comes ends the engine's
// wait for a late reply, however long the link takes on a loaded machine. The clock is the
// engine's (UseWindowClock); the link's looks at it tell where its read stands.
#pragma once

#include "cmd_engine.h"
#include "engine_link.h"
#include "held_clock.h"

#include <QSemaphore>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>

// A held clock whose reads are counted, apart before and after it was last moved on: whoever
// reads it (a link's read, a wait for a late reply) says by looking that it has got so far.
struct LookedClock {
    HeldClock clock;
    std::atomic<long long> movedTo{LLONG_MAX};
    QSemaphore looks;      // before the clock was moved on
    QSemaphore looksAfter; // since

    long long Look() {
        const long long time = clock.Now();
        (time >= movedTo.load() ? looksAfter : looks).release();
        return time;
    }
    // While held: ms further on, the looks from here counted as after.
    void MoveOnCounted(long long ms) {
        looksAfter.tryAcquire(looksAfter.available());
        movedTo = clock.Now() + ms;
        clock.MoveOn(ms);
    }
    // The clock runs again, and nothing waits on its looks any more.
    void Free() {
        clock.Release();
        looks.release(1000);
        looksAfter.release(1000);
    }
};

class LinkReadClock {
public:
    // Set on the link, between two exchanges: the link is idle before the first read it counts.
    LinkReadClock(CCmdEngine& engine, CEngineLink& link)
        : mClock(std::make_shared<LookedClock>()) {
        mClock->clock.Hold();
        link.Post([&engine, clock = mClock] {
            engine.UseWindowClock([clock] { return clock->Look(); });
        });
    }
    // The engine alone, no link started: set at once.
    explicit LinkReadClock(CCmdEngine& engine)
        : mClock(std::make_shared<LookedClock>()) {
        mClock->clock.Hold();
        engine.UseWindowClock([clock = mClock] { return clock->Look(); });
    }
    ~LinkReadClock() { mClock->Free(); }
    LinkReadClock(const LinkReadClock&) = delete;
    LinkReadClock& operator=(const LinkReadClock&) = delete;

    // Once the read under way has looked at the clock, the clock stands ms further on, and the
    // link has looked at it twice since: the read's window (or the wait for a late reply, when
    // ms passes it) is over, and the link has begun what follows it. False when the link did
    // not look within a minute, or not twice since within 20 s (nothing followed the window).
    bool PassWindow(long long ms) {
        LookedClock& clock = *mClock;
        clock.movedTo = LLONG_MAX;
        clock.looks.tryAcquire(clock.looks.available());
        if (!clock.looks.tryAcquire(1, 60000))
            return false;
        clock.MoveOnCounted(ms);
        return clock.looksAfter.tryAcquire(2, 20000);
    }
    // The clock stands ms further on, whoever looks at it next.
    void MoveOn(long long ms) { mClock->clock.MoveOn(ms); }
    // The clock runs again from where it stands (a test that failed lets the link go on).
    void Run() { mClock->clock.Release(); }

private:
    std::shared_ptr<LookedClock> mClock;
};
