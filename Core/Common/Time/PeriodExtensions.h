#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "Core/Common/Time/Period.h"

namespace Core::Common {

class PeriodExtensions {
public:
    // Unix seconds (time-lapsed) at which the current play session started; 0 at start. Set
    // by the session manager.
    static std::int64_t SessionTimestamp() { return _sessionTimestamp.load(std::memory_order_relaxed); }
    static void SetSessionTimestamp(std::int64_t unixSeconds) {
        _sessionTimestamp.store(unixSeconds, std::memory_order_relaxed);
    }

    // The span in seconds: Session the time since SessionTimestamp, Runtime the engine's real
    // seconds since start, Today the seconds since local midnight, Total a deadline 36500 days
    // from now that never comes, Undefined 0, any other its own value.
    static std::int64_t Value(Period period);
    // max(1, Value / 86400).
    static std::int64_t TotalDays(Period period);
    // Verbose of the period's own number (not of Value).
    static std::string Verbose(Period period);
    // "45 sec", "1.50 min", "2 hours", "3.50 days": two decimals, ".00" cut off; the unit words
    // have no singular.
    static std::string Verbose(double seconds);

private:
    static inline std::atomic<std::int64_t> _sessionTimestamp{0};
};

}  // namespace Core::Common
