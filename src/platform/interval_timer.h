// A timer that is asked rather than heard from: a time limit, or a pace for something done now and then.
#pragma once

#include <chrono>

namespace tessel {

class IntervalTimer {
public:
    /// Starts at once.
    explicit IntervalTimer(int tenths_of_a_second) : interval_(tenths_of_a_second) {}

    /// True when the interval has passed, and then it begins again.
    bool due()
    {
        const Clock::time_point now = Clock::now();
        if (now - start_ < interval_)
            return false;
        start_ = now;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    std::chrono::duration<long long, std::deci> interval_;
    Clock::time_point start_ = Clock::now();
};

} // namespace tessel
