#pragma once
// A component of the main scene without behaviour of its own.
#include "platform/Component.h"

namespace tqv {

class GameManager : public platform::Component {};

}  // namespace tqv
