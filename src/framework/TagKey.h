#pragma once
// Tags of scene objects, read by the contact tests of a run.
namespace tqv {

struct TagKey {
    static constexpr const char* Player = "Player";
    static constexpr const char* InputCoord = "InputCoord";
    static constexpr const char* Ball = "Ball";
    static constexpr const char* Cube = "Cube";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Mob = "Mob";
    static constexpr const char* Bomb = "Bomb";
    static constexpr const char* PlayerHit = "Player-Hit";
    static constexpr const char* MobHit = "Mob-Hit";
    static constexpr const char* SandboxDummy = "SandboxDummy";
    static constexpr const char* PlayerExp = "PlayerExp";
};

}  // namespace tqv
