#pragma once
// The chores autoplay does at each lobby visit, registered by the screens that own them. A visit
// steps them in order; a chore that has not finished within kFrameBudget frames is given up with a
// logged line, so one stuck screen never stalls an unattended session.
#include <cstddef>
#include <string>
#include <vector>

#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class AutoPlayChores {
public:
    static constexpr int kFrameBudget = 1800;

    // A chore of the same name replaces the earlier one.
    static void Add(AutoPlayChore chore);
    // Forgets every chore.
    static void Clear();
    // Starts a visit: every chore again, from the first.
    static void BeginVisit();
    // Steps the current chore; true once every chore of the visit is done or given up.
    static bool Step();
    // Names of the chores in the order a visit steps them.
    static std::vector<std::string> Names();

private:
    static std::vector<AutoPlayChore>& Chores();
};

}  // namespace tqv
