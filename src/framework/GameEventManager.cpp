/*
 * Stores listeners by string key and passes a raise, with its arguments, to those under that key.
 * The pointers are not owned, so a listener must be forgotten before it is destroyed.
 */
#include "framework/GameEventManager.h"

#include <algorithm>

#include "framework/ParamGameEventListener.h"

namespace tqv {

void GameEventManager::Raise(const std::string& key, const GameEventArgs& arguments) {
    auto found = paramGameEventListeners_.find(key);
    if (found == paramGameEventListeners_.end())
        return;
    // A reference, not a copy, so changes made by handlers are seen. It stays valid because map
    // nodes don't move and no method here erases a key, even when its list becomes empty.
    const auto& listeners = found->second;
    for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
        // Needed when a handler removes several entries at once and i falls past the new end.
        if (i >= static_cast<int>(listeners.size()))
            continue;
        listeners[i]->OnEventRaised(key, arguments);
    }
}

void GameEventManager::RegisterListener(const std::string& key, ParamGameEventListener* listener) {
    paramGameEventListeners_[key].push_back(listener);
}

void GameEventManager::UnregisterListener(const std::string& key, ParamGameEventListener* listener) {
    auto found = paramGameEventListeners_.find(key);
    if (found == paramGameEventListeners_.end())
        return;
    auto& listeners = found->second;
    auto entry = std::find(listeners.begin(), listeners.end(), listener);
    if (entry != listeners.end())
        listeners.erase(entry);
}

void GameEventManager::ForgetListener(ParamGameEventListener* listener) {
    for (auto& [key, listeners] : paramGameEventListeners_)
        std::erase(listeners, listener);
}

}  // namespace tqv
