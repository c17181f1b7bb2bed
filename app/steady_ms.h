// Milliseconds of the steady clock, which no change of the wall clock moves: the clock the
// quiet searches and the close's wait are timed by, where a test does not give its own.
#pragma once

#include <QtGlobal>

#include <chrono>

inline qint64 SteadyMs() {
    return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}
