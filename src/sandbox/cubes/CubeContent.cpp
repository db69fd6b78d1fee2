#include "sandbox/cubes/CubeContent.h"

namespace tqv {

void RegisterCubeContent() {}

}  // namespace tqv
