#pragma once
// The unit templates of a run: the player's character "SinglePlayer" and the pooled mob
// "SinglePlayMob" (both listed in the "IngameRes" group).
namespace tqv {

void RegisterUnitContent();

}  // namespace tqv
