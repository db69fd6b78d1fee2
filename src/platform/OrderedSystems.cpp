/*
 * Keeps the systems sorted as they are inserted, so that a run is a plain walk by index. A count
 * of active runs decides how a change is made: at zero the list is edited directly, above zero
 * additions wait in a second list and removals only set a flag. The outermost run applies both
 * when it ends.
 */
#include "platform/OrderedSystems.h"

#include <algorithm>
#include <exception>

#include "platform/EngineLog.h"

namespace platform {
namespace {

template <typename System>
void RunGuarded(System& system, float dt) {
    // An exception leaving this function would skip the decrement in RunAll, and later additions
    // and removals would stay postponed for good.
    try {
        system.run(dt);
    } catch (const std::exception& e) {
        EngineLog::Error("System '" + system.name + "' threw: " + e.what());
    } catch (...) {
        EngineLog::Error("System '" + system.name + "' threw");
    }
}

}  // namespace

void OrderedSystems::Add(int id, int order, std::string name, Run run) {
    System system{id, order, std::move(name), std::move(run)};
    if (running_ > 0) {
        added_.push_back(std::move(system));
        return;
    }
    Insert(std::move(system));
}

bool OrderedSystems::Remove(int id) {
    auto matches = [id](const System& system) { return system.id == id && !system.removed; };
    // A waiting addition is not part of the walked list, so it can be erased at once even during a
    // run.
    if (std::erase_if(added_, matches) > 0)
        return true;
    auto it = std::find_if(systems_.begin(), systems_.end(), matches);
    if (it == systems_.end())
        return false;
    // Erasing during a run would shift the indices RunAll walks by and could destroy the function
    // that is executing, as when a system removes itself.
    if (running_ > 0)
        it->removed = true;
    else
        systems_.erase(it);
    return true;
}

void OrderedSystems::RunAll(float dt) {
    ++running_;
    // Nothing is inserted or erased while running, so the indices hold.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (!systems_[i].removed)
            RunGuarded(systems_[i], dt);
    }
    // A system may call RunAll itself: the count goes to 2, the inner call leaves it at 1, and
    // only the outer one applies the changes.
    if (--running_ == 0)
        ApplyChanges();
}

std::vector<std::string> OrderedSystems::Names() const {
    std::vector<std::string> names;
    for (const System& system : systems_)
        if (!system.removed)
            names.push_back(system.name);
    return names;
}

void OrderedSystems::Insert(System system) {
    // The upper bound puts a newcomer behind its equals: order 20 added to 10, 20, 30 lands
    // between 20 and 30.
    auto after = std::upper_bound(systems_.begin(), systems_.end(), system.order,
                                  [](int order, const System& other) { return order < other.order; });
    systems_.insert(after, std::move(system));
}

void OrderedSystems::ApplyChanges() {
    std::erase_if(systems_, [](const System& system) { return system.removed; });
    for (System& system : added_)
        Insert(std::move(system));
    added_.clear();
}

}  // namespace platform
