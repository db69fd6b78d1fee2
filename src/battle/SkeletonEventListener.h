#pragma once
// The listener of the animation events that ask for a sound or an effect by key; both are ignored.
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SkeletonEventListener : public platform::Component {
public:
    void PlaySound(const std::string&) {}
    void PlayEffect(const std::string&) {}

    std::map<std::string, platform::Handle<platform::GameObject>> effDict;
};

}  // namespace tqv
