#pragma once
// The one-line summary of a finished run that the client prints: chapter, time, kills, level,
// clear or death, gold.
#include <string>

#include "battle/RunSummary.h"

namespace tqv::app {

class RunReport {
public:
    static constexpr const char* kPrefix = "[run] ";

    // "[run] chapter 1, time 03:12, kills 120, level 7, clear, gold 350"
    static std::string Line(const RunSummary& summary);
};

}  // namespace tqv::app
