// A read window's clock that runs with the steady clock, or stands while held: what a converter
// takes meanwhile in real time, however long on a loaded machine, takes no time on it. Shared
// by the engine's link, a search's probes and the test (CCmdEngine::UseWindowClock).
#pragma once

#include <chrono>
#include <mutex>

class HeldClock {
public:
    long long Now() {
        std::lock_guard<std::mutex> lock(mMutex);
        return mHeld ? mHeldAt : Steady() + mOffset;
    }
    void Hold() {
        std::lock_guard<std::mutex> lock(mMutex);
        if (!mHeld)
            mHeldAt = Steady() + mOffset;
        mHeld = true;
    }
    // While held: the clock stands ms further on.
    void MoveOn(long long ms) {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mHeld)
            mHeldAt += ms;
    }
    // Runs on from where it stands.
    void Release() {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mHeld)
            mOffset = mHeldAt - Steady();
        mHeld = false;
    }
    bool Held() {
        std::lock_guard<std::mutex> lock(mMutex);
        return mHeld;
    }

private:
    static long long Steady() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::mutex mMutex;
    bool mHeld = false;
    long long mHeldAt = 0;
    long long mOffset = 0;
};
