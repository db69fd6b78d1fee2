#pragma once
// A panel of the main scene without behaviour of its own.
#include "platform/Component.h"

namespace tqv {

class DummyLobbyTopPanel : public platform::Component {};

}  // namespace tqv
