#include "base/ResetRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tqv::base {
namespace {

struct Entry {
    ResetStage stage;
    std::string name;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

// Built on first use: joins run during static initialisation of other files.
Registry& Shared() {
    static Registry registry;
    return registry;
}

bool Holds(const std::vector<Entry>& entries, const std::string& name) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.name == name; });
}

}  // namespace

void ResetRegistry::Join(ResetStage stage, std::string name, std::function<void()> reset) {
    std::lock_guard lock(Shared().mutex);
    if (Holds(Shared().entries, name))
        return;
    Shared().entries.push_back({stage, std::move(name), std::move(reset)});
}

bool ResetRegistry::Joined(const std::string& name) {
    std::lock_guard lock(Shared().mutex);
    return Holds(Shared().entries, name);
}

void ResetRegistry::ResetAll() {
    // A copy, so that a reset may create (and join) a singleton without invalidating the walk.
    std::vector<Entry> entries;
    {
        std::lock_guard lock(Shared().mutex);
        entries = Shared().entries;
    }
    for (ResetStage stage : {ResetStage::Game, ResetStage::Engine, ResetStage::Services}) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->stage == stage)
                entry->reset();
        }
    }
}

}  // namespace tqv::base
