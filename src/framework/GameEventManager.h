#pragma once
// Hub of the keyed game events: listeners by key, raised from the last registered to the first.
// A listener may be registered more than once for a key and is then called once per entry.
#include <map>
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/SingletonBase.h"

namespace tqv {

class ParamGameEventListener;

class GameEventManager : public SingletonBase<GameEventManager> {
public:
    // The list is read afresh at each step, so a listener may unregister itself while handling it.
    void Raise(const std::string& key, const GameEventArgs& arguments = {});
    void RegisterListener(const std::string& key, ParamGameEventListener* listener);
    // Removes the first occurrence.
    void UnregisterListener(const std::string& key, ParamGameEventListener* listener);
    // Drops every entry of the listener under every key; for a listener that goes away.
    void ForgetListener(ParamGameEventListener* listener);

private:
    std::map<std::string, std::vector<ParamGameEventListener*>> paramGameEventListeners_;
};

}  // namespace tqv
