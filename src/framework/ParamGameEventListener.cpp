/*
 * Keeps the callbacks of each event key and passes a raised event on to those of its key. The
 * first callback creates the entry and registers with the manager; later ones just join the entry.
 */
#include "framework/ParamGameEventListener.h"

#include "framework/GameEventManager.h"

namespace tqv {

ParamGameEventListener::~ParamGameEventListener() {
    // Destruction must not ask for a manager that is already gone.
    if (GameEventManager::HasInstance())
        GameEventManager::Instance().ForgetListener(this);
}

int ParamGameEventListener::AddGameEvent(const std::string& key, Callback callback) {
    auto found = responses_.find(key);
    if (found == responses_.end()) {
        found = responses_.emplace(key, platform::Event<const GameEventArgs&>{}).first;
        GameEventManager::Instance().RegisterListener(key, this);
    }
    return found->second.AddListener(std::move(callback));
}

void ParamGameEventListener::RemoveGameEvent(const std::string& key, int callbackId) {
    auto found = responses_.find(key);
    if (found == responses_.end())
        return;
    found->second.RemoveListener(callbackId);
    GameEventManager::Instance().UnregisterListener(key, this);
}

void ParamGameEventListener::RemoveAllGameEvent() {
    for (auto& [key, callbacks] : responses_)
        GameEventManager::Instance().UnregisterListener(key, this);
    // Cleared after the walk that needs the keys; the empty map also makes the next AddGameEvent
    // register again.
    responses_.clear();
}

void ParamGameEventListener::OnEventRaised(const std::string& key, const GameEventArgs& arguments) {
    auto found = responses_.find(key);
    if (found != responses_.end())
        found->second.Invoke(arguments);
}

}  // namespace tqv
