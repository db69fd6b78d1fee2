#pragma once
// Marks an object that hurts players.
#include "platform/Component.h"

namespace tqv {

class DamageCube : public platform::Component {};

}  // namespace tqv
