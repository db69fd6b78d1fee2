#pragma once
// Physics layers of the battle's bodies and the contacts between them.

namespace tqv::BattleLayer {

constexpr int Default = 0;
constexpr int Player = 8;             // the unit's own body
constexpr int PlayerPickup = 9;       // the unit's pickup sphere
constexpr int Mob = 10;               // a mob's body (hit by projectiles)
constexpr int MobTrigger = 11;        // a mob's attack range and contact body (touch the unit only)
constexpr int PlayerProjectile = 12;  // the unit's missiles
constexpr int Pickup = 13;            // orbs, gold and items lying on the map
constexpr int GoldBox = 14;
constexpr int Ground = 15;  // the map's floor and walls

// Sets the run's collision matrix: each layer above touches only the layers whose contacts the
// battle reads. Default touches everything.
void ApplyCollisionMatrix();

}  // namespace tqv::BattleLayer
