/*
 * Connects callbacks to event assets through one map entry per event. The entry is keyed by the
 * raw pointer and also holds a handle, which tells whether the event still exists before it is
 * touched. A raised event calls OnEventRaised, which finds the entry and invokes its callbacks.
 */
#include "framework/GameEventListener.h"

#include "framework/GameEvent.h"

namespace tqv {

GameEventListener::~GameEventListener() {
    for (auto& [key, response] : responses_)
        if (GameEvent* alive = response.gameEvent.Get())
            alive->ForgetListener(this);
}

int GameEventListener::AddGameEvent(GameEvent* gameEvent, Callback callback) {
    if (!gameEvent)
        return 0;
    auto found = responses_.find(gameEvent);
    if (found == responses_.end()) {
        // Registering just when the entry is created keeps a single registration per event, so two
        // callbacks on one event both run once per raise.
        found = responses_.emplace(gameEvent, Response{platform::Handle<GameEvent>(gameEvent), {}}).first;
        gameEvent->RegisterListener(this);
    }
    return found->second.callbacks.AddListener(std::move(callback));
}

void GameEventListener::RemoveGameEvent(GameEvent* gameEvent, int callbackId) {
    auto found = responses_.find(gameEvent);
    if (found == responses_.end())
        return;
    found->second.callbacks.RemoveListener(callbackId);
    if (GameEvent* alive = found->second.gameEvent.Get())
        alive->UnregisterListener(this);
}

void GameEventListener::RemoveAllGameEvent() {
    for (auto& [key, response] : responses_)
        if (GameEvent* alive = response.gameEvent.Get())
            alive->UnregisterListener(this);
    responses_.clear();
}

void GameEventListener::OnEventRaised(GameEvent* gameEvent) {
    auto found = responses_.find(gameEvent);
    if (found != responses_.end())
        found->second.callbacks.Invoke();
}

}  // namespace tqv
