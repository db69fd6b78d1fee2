#pragma once
// Templates and links of the evolve page.
namespace tqv {

void RegisterEvolveScreens();

}  // namespace tqv
