#pragma once
// Receives animation events by key and runs the callbacks registered for that key.
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tqv {

class AnimEventHandler : public platform::Component {
public:
    using Callback = platform::Event<>::Listener;

    // Gives the id to pass to UnRegister.
    int Register(const std::string& key, Callback callback);
    void UnRegister(const std::string& key, int callbackId);
    // Bound to the animation events.
    void Call(const std::string& key);

private:
    std::map<std::string, platform::Event<>> eventCallback_;
};

}  // namespace tqv
