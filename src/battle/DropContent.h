#pragma once
// The pickups' and the gold box's templates (listed in the group file IngameRes_Drops.json), and
// the account layer's link to the stat manager.
namespace tqv {

void RegisterDropContent();

}  // namespace tqv
