#pragma once
// Registers the buddy's templates ("Buddy" and its bodies), the damage numbers and the hit effects.
namespace tqv {

void RegisterBuddyContent();

}  // namespace tqv
