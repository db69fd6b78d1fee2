/*
 * Keeps raw, non-owning listener pointers in registration order and calls them from the back when
 * raised.
 */
#include "framework/GameEvent.h"

#include <algorithm>

#include "framework/GameEventListener.h"

namespace tqv {

void GameEvent::Raise() {
    for (int i = static_cast<int>(listeners_.size()) - 1; i >= 0; --i) {
        // Handlers may shrink the list by more than one. If three entries drop to one during i =
        // 2, then i = 1 is skipped and i = 0 still runs.
        if (i >= static_cast<int>(listeners_.size()))
            continue;
        listeners_[i]->OnEventRaised(this);
    }
}

void GameEvent::RegisterListener(GameEventListener* listener) {
    listeners_.push_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener* listener) {
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end())
        listeners_.erase(found);
}

void GameEvent::ForgetListener(GameEventListener* listener) {
    std::erase(listeners_, listener);
}

// The asset carries nothing but its name, so the JSON text goes unused.
std::shared_ptr<platform::SettingsAsset> GameEvent::Load(const std::string& name, const std::string&) {
    return std::make_shared<GameEvent>(name);
}

}  // namespace tqv
