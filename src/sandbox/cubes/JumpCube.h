#pragma once
// Marks an object players jump from.
#include "platform/Component.h"

namespace tqv {

class JumpCube : public platform::Component {};

}  // namespace tqv
