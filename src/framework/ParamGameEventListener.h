#pragma once
// Binds callbacks to events named by text keys (GameEventPath); the first callback for a key
// registers this listener with GameEventManager. Callbacks are removed by the id AddGameEvent gave.
#include <functional>
#include <map>
#include <string>

#include "framework/GameEventArgs.h"
#include "platform/Event.h"

namespace tqv {

class ParamGameEventListener {
public:
    using Callback = std::function<void(const GameEventArgs&)>;

    ParamGameEventListener() = default;
    ParamGameEventListener(const ParamGameEventListener&) = delete;
    ParamGameEventListener& operator=(const ParamGameEventListener&) = delete;
    // Drops every registration, so the manager never keeps a dangling listener.
    ~ParamGameEventListener();

    int AddGameEvent(const std::string& key, Callback callback);
    // Removes the callback and unregisters from the key; the key's entry stays (as for GameEventListener).
    void RemoveGameEvent(const std::string& key, int callbackId);
    void RemoveAllGameEvent();
    void OnEventRaised(const std::string& key, const GameEventArgs& arguments);

private:
    std::map<std::string, platform::Event<const GameEventArgs&>> responses_;
};

}  // namespace tqv
