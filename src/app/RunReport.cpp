/*
 * Builds a run's line from its summary, leaving the time and the gold to the shared formatters.
 */
#include "app/RunReport.h"

#include "base/InvariantFormat.h"

namespace tqv::app {
namespace {

const char* EndingText(RunSummary::Ending ending) {
    switch (ending) {
        case RunSummary::Ending::Clear:
            return "clear";
        case RunSummary::Ending::Death:
            return "death";
        case RunSummary::Ending::Exit:
            // Exit shares the return after the switch, which also covers a value outside the
            // enumerators, so the function always returns a text.
            break;
    }
    return "left";
}

}  // namespace

std::string RunReport::Line(const RunSummary& summary) {
    return std::string(kPrefix) + "chapter " + std::to_string(summary.chapter) + ", time " +
           base::FormatMinutesSeconds(summary.seconds) + ", kills " + std::to_string(summary.kills) +
           ", level " + std::to_string(summary.level) + ", " + EndingText(summary.ending) + ", gold " +
           base::FormatGrouped(summary.gold);
}

}  // namespace tqv::app
