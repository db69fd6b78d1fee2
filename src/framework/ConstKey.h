#pragma once
// Gacha pool ids and the shares of the pickup kinds among pickup spawns.
namespace tqv {

struct ConstKey {
    static constexpr int GachaKeyGoldPoolId = 5;
    static constexpr int GachaKeySilverPoolId = 4;
    static constexpr int GachaKeySilverTutorialPoolId = 7;
    static constexpr int Gacha10PoolId = 6;
    static constexpr int SpecialGachaPoolId = 8;

    // The three shares add up to 100.
    static constexpr int SpawnRateGoldBox = 50;
    static constexpr int SpawnRateMagnet = 33;
    static constexpr int SpawnRatePortion = 17;
};

}  // namespace tqv
