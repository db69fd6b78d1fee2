#pragma once
// Where the server reads the time. Every request takes one reading and counts everything (token
// expiry, energy recovery, day changes) against it; tests drive a hand-set clock instead.
#include <chrono>
#include <functional>

#include "packets/DateTime.h"

namespace tqv::server {

using ServerClock = std::function<DateTime()>;

inline ServerClock SystemServerClock() {
    return [] { return DateTime::FromSystemTime(std::chrono::system_clock::now()); };
}

}  // namespace tqv::server
