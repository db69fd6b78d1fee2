#pragma once
// An event asset (loaded with the "GameEvent" group) that calls its listeners when raised.
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"

namespace tqv {

class GameEventListener;

class GameEvent : public platform::SettingsAsset {
public:
    using SettingsAsset::SettingsAsset;

    // The last registered listener is called first; the list is read afresh at each step, so a
    // listener that unregisters itself while handling the event is simply passed.
    void Raise();
    void RegisterListener(GameEventListener* listener);
    // Removes the first occurrence.
    void UnregisterListener(GameEventListener* listener);
    // Drops every entry of the listener; for a listener that goes away.
    void ForgetListener(GameEventListener* listener);
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    static std::shared_ptr<platform::SettingsAsset> Load(const std::string& name, const std::string& json);

private:
    std::vector<GameEventListener*> listeners_;
};

}  // namespace tqv
