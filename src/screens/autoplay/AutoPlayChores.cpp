/*
 * Keeps the chores sorted by order, with a cursor that holds the current index and the frames
 * spent on that chore. BeginVisit rewinds the cursor and runs each chore's begin; Step is then
 * called until it returns true.
 */
#include "screens/autoplay/AutoPlayChores.h"

#include <algorithm>
#include <utility>

#include "base/ResetRegistry.h"
#include "framework/Log.h"

namespace tqv {
namespace {

struct Visit {
    std::size_t current = 0;
    int frames = 0;
};

Visit& CurrentVisit() {
    static Visit visit;
    return visit;
}

// The screens register their chores again with their templates.
const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::AutoPlayChores",
                                  [] { AutoPlayChores::Clear(); }};

}  // namespace

std::vector<AutoPlayChore>& AutoPlayChores::Chores() {
    // A function-local static is built on first use, so chores can be added during static
    // initialization too.
    static std::vector<AutoPlayChore> chores;
    return chores;
}

void AutoPlayChores::Add(AutoPlayChore chore) {
    auto& chores = Chores();
    std::erase_if(chores, [&](const AutoPlayChore& known) { return known.name == chore.name; });
    chores.push_back(std::move(chore));
    // The stable sort keeps chores of equal order in the sequence they were added. A replaced
    // chore was erased and appended, so it moves behind its equals.
    std::stable_sort(chores.begin(), chores.end(),
                     [](const AutoPlayChore& a, const AutoPlayChore& b) { return a.order < b.order; });
}

void AutoPlayChores::Clear() {
    Chores().clear();
    CurrentVisit() = {};
}

void AutoPlayChores::BeginVisit() {
    CurrentVisit() = {};
    for (AutoPlayChore& chore : Chores())
        chore.begin();
}

bool AutoPlayChores::Step() {
    Visit& visit = CurrentVisit();
    auto& chores = Chores();
    while (visit.current < chores.size()) {
        AutoPlayChore& chore = chores[visit.current];
        // A chore gets at most 1800 steps; the call after that gives it up and goes on to the next
        // chore at once. Finishing works the same way, so one call can complete several chores.
        if (visit.frames >= kFrameBudget) {
            Log::Print("autoplay: gave up the chore '" + chore.name + "' after " +
                       std::to_string(kFrameBudget) + " frames");
        } else {
            ++visit.frames;
            if (chore.step() == ChoreStatus::Working)
                return false;
        }
        ++visit.current;
        visit.frames = 0;
    }
    return true;
}

std::vector<std::string> AutoPlayChores::Names() {
    std::vector<std::string> names;
    for (const AutoPlayChore& chore : Chores())
        names.push_back(chore.name);
    return names;
}

}  // namespace tqv
