#pragma once
// The argument array carried by keyed game events.
#include <any>
#include <vector>

namespace tqv {

using GameEventArgs = std::vector<std::any>;

}  // namespace tqv
