// A converter that answers one request only after the read of its reply has given up, and
// before the wait for a late reply that may follow has ended, counted on a read window clock of
// the test's, not in real time: the clock stands; the first look at it once the request has come
// moves it kLateMs on (the read's window over at its next look), and the look after that (the
// wait for a late reply beginning, or the next read) lets the reply go. The clock stands on from
// there, so that no later read's window ends while its reply is on its way, however slow the
// machine: every later request must be answered.
#pragma once

#include "held_clock.h"
#include "sim_converter.h"
#include "sim_helpers.h"

#include <functional>
#include <memory>
#include <mutex>

class LateAnswer {
public:
    static constexpr long long kLateMs = 1500;

    // The count-th request of code from now on (the first by default) is answered late; set
    // the clock (Clock) where the reads are counted.
    LateAnswer(SimConverter& sim, quint8 code, int count = 1)
        : mState(std::make_shared<State>(sim, code, RequestCount(sim, code) + count)) {
        SimFault gated = Fault(SimFaultKind::Gated, code, 0, 1);
        gated.after = count - 1;
        sim.addFault(gated);
        mState->clock.Hold();
    }
    // The reply goes, whatever failed.
    ~LateAnswer() { mState->sim.openGate(); }
    LateAnswer(const LateAnswer&) = delete;
    LateAnswer& operator=(const LateAnswer&) = delete;

    // The read window clock, for an engine's link (CCmdEngine::UseWindowClock) or a probe.
    std::function<long long()> Clock() const {
        const std::shared_ptr<State> state = mState;
        return [state] { return state->Look(); };
    }
    // The reply has gone.
    bool Answered() const {
        std::lock_guard<std::mutex> lock(mState->mutex);
        return mState->phase == Phase::kAnswered;
    }

private:
    enum class Phase { kAsking, kMoved, kAnswered };
    struct State {
        State(SimConverter& s, quint8 c, int n)
            : sim(s)
            , code(c)
            , requests(n) {}
        long long Look() {
            std::lock_guard<std::mutex> lock(mutex);
            const long long now = clock.Now();
            if (phase == Phase::kAsking && RequestCount(sim, code) >= requests) {
                clock.MoveOn(kLateMs);
                phase = Phase::kMoved;
            } else if (phase == Phase::kMoved && ++looksSinceMoved == 2) {
                sim.openGate();
                phase = Phase::kAnswered;
            }
            return now;
        }
        SimConverter& sim;
        const quint8 code;
        const int requests; // of code in the record, the late one's included
        HeldClock clock;
        std::mutex mutex;
        Phase phase = Phase::kAsking;
        int looksSinceMoved = 0;
    };
    std::shared_ptr<State> mState;
};
