// A converter that answers the protocol version query at once the first time (a search's
// probe), too late the second time (the connection's identification) and no more after it (the
// quiet searches' probes do not hear it in time). The second answer's lateness is counted on the
// engine's read window clock, not in real time: the converter holds that clock, moves it 1.5 s
// on once the read has looked at it held, and answers once the read has given up and the
// engine's wait for a late answer has looked at the clock; the clock stands until the third
// query, whose read window must end. (In real
// time, a loaded machine read an answer meant for after the window inside it, or ended the wait
// for it before it came.)
#pragma once

#include "cmd_engine.h"
#include "engine_link.h"
#include "link_read_clock.h"
#include "sim_converter.h"

#include <atomic>
#include <memory>

class LateVersionAnswer {
public:
    static constexpr long long kLateMs = 1500;

    // Sets the engine's read window clock (on its link, between two exchanges: wait for the
    // link before the first query) and the converter's answers.
    LateVersionAnswer(CCmdEngine& engine, CEngineLink& link, SimConverter& sim)
        : mState(std::make_shared<State>()) {
        const std::shared_ptr<State> state = mState;
        link.Post(
            [&engine, state] { engine.UseWindowClock([state] { return state->clock.Look(); }); });
        sim.setHandler(
            0x80,
            [state](const QByteArray&, SimContext&) {
                SimReply reply;
                reply.payload = QByteArray(1, '\x01');
                const int query = ++state->queries;
                if (query == 2) {
                    // From here the read's window stands; a look since says it has begun.
                    LookedClock& clock = state->clock;
                    clock.clock.Hold();
                    clock.looks.tryAcquire(clock.looks.available());
                    clock.looks.tryAcquire(1, 30000);
                    clock.MoveOnCounted(kLateMs);
                    // The read's look that ended its window, then the first look of the wait
                    // for a late answer, which began once the read had thrown away what came.
                    clock.looksAfter.tryAcquire(2, 30000);
                } else if (query > 2) {
                    state->clock.clock.Release();
                    reply.silent = true;
                }
                return reply;
            },
            3);
    }
    // The clock runs again and the converter answers at once, whatever failed.
    ~LateVersionAnswer() { mState->clock.Free(); }
    LateVersionAnswer(const LateVersionAnswer&) = delete;
    LateVersionAnswer& operator=(const LateVersionAnswer&) = delete;

    // Version queries the converter took.
    int Queries() const { return mState->queries.load(); }

private:
    struct State {
        LookedClock clock;
        std::atomic<int> queries{0};
    };
    std::shared_ptr<State> mState;
};
