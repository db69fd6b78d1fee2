#pragma once
// Marks an object players can climb.
#include "platform/Component.h"

namespace tqv {

class ClimbCube : public platform::Component {};

}  // namespace tqv
