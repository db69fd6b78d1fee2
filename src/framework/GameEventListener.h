#pragma once
// Binds callbacks to event assets. The first callback for an event registers this listener on it.
// Callbacks are removed by the id AddGameEvent gave.
#include <map>

#include "platform/Event.h"
#include "platform/Object.h"

namespace tqv {

class GameEvent;

class GameEventListener {
public:
    using Callback = platform::Event<>::Listener;

    GameEventListener() = default;
    GameEventListener(const GameEventListener&) = delete;
    GameEventListener& operator=(const GameEventListener&) = delete;
    // Drops every registration on the events still alive, so no event keeps a dangling listener.
    ~GameEventListener();

    // Gives the id to pass to RemoveGameEvent; 0 for no event.
    int AddGameEvent(GameEvent* gameEvent, Callback callback);
    // Removes the callback and unregisters from the event. The event's entry stays, so callbacks
    // added for it afterwards are not heard until RemoveAllGameEvent.
    void RemoveGameEvent(GameEvent* gameEvent, int callbackId);
    void RemoveAllGameEvent();
    // Calls the event's callbacks in the order they were added.
    void OnEventRaised(GameEvent* gameEvent);

private:
    struct Response {
        platform::Handle<GameEvent> gameEvent;
        platform::Event<> callbacks;
    };
    std::map<GameEvent*, Response> responses_;
};

}  // namespace tqv
