#pragma once
// Switches a button between its locked and unlocked look from the account's content-unlock flags:
// at start, and again after every applied list of flags. The template wires the two events.
#include <string>

#include "data/ContentType.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace tqv {

class UIContentUnlock : public platform::Component {
public:
    ContentType contentType = ContentType::None;
    platform::Event<> lockEvent;
    platform::Event<> unlockEvent;

    // The content by its member name; an unknown name is logged and leaves the component unset.
    bool SetContentType(const std::string& name);

    void Start() override;
    void CheckUnlock();
};

}  // namespace tqv
