/*
 * Holds the last run's summary and the number of runs published, both cleared by the Game reset.
 */
#include "battle/RunSummary.h"

#include "base/ResetRegistry.h"

namespace tqv {
namespace {

struct Published {
    std::optional<RunSummary> last;
    int count = 0;
};

Published& State() {
    // Built on first use, so it doesn't depend on the order in which static objects are
    // initialised.
    static Published published;
    return published;
}

const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::RunSummary", [] { State() = {}; }};

}  // namespace

void RunSummary::Publish(const RunSummary& summary) {
    State().last = summary;
    ++State().count;
}

std::optional<RunSummary> RunSummary::Last() {
    return State().last;
}

int RunSummary::Count() {
    return State().count;
}

}  // namespace tqv
