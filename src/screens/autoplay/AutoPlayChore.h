#pragma once
// One thing autoplay does in the lobby between runs (claim the quests, level up a gear...), as a
// player would: through the screens' buttons, found by name path.
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace tqv {

enum class ChoreStatus { Working, Done };

struct AutoPlayChore {
    // Chores run one after another, lowest order first.
    int order = 0;
    std::string name;
    // At the start of every lobby visit: forget what the last visit did.
    std::function<void()> begin = [] {};
    // Once a frame while the chore is the current one and no request is in flight. A chore that
    // opened a screen closes it again before it reports Done.
    std::function<ChoreStatus()> step;
};

// The chore that runs the stages' Begin and Step; it keeps the stages alive.
template <typename Stages>
AutoPlayChore MakeChore(int order, std::string name, std::shared_ptr<Stages> stages) {
    return {order, std::move(name), [stages] { stages->Begin(); }, [stages] { return stages->Step(); }};
}

}  // namespace tqv
