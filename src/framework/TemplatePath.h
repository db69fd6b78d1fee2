/*
 * Gathers template names and asset paths as string constants, so that callers share one spelling.
 * The values come in three forms: bare names, slash-separated paths, and prefixes that need more
 * text to become a full key. The constants are fixed at compile time and need no definition in a
 * source file; the grade key is the one value put together at run time. Callers receive the
 * literal, not the member name, and in the second half of the struct the two differ.
 */
#pragma once
// Names of template objects and asset paths.
#include <string>
#include <string_view>

namespace tqv {

// The members are plain pointers, so == between two of them compares addresses, and two cannot be
// joined with +. Put one into a std::string first.
struct TemplatePath {
    // Templates named after themselves.
    static constexpr const char* BallIndicator = "BallIndicator";
    // Nothing checks at compile time that a literal in this block still equals its member name, so
    // a rename has to change both.
    static constexpr const char* NftBgGuideSlot = "NftBgGuideSlot";
    static constexpr const char* SandboxPlayer = "SandboxPlayer";
    static constexpr const char* SinglePlayMeteor = "SinglePlayMeteor";
    static constexpr const char* SinglePlayHammer = "SinglePlayHammer";
    static constexpr const char* SinglePlayMob = "SinglePlayMob";
    static constexpr const char* SinglePlayMobMeteor = "SinglePlayMobMeteor";
    static constexpr const char* SinglePlayMobEarthquake = "SinglePlayMobEarthquake";
    static constexpr const char* UISinglePlayMobHpBar = "UISinglePlayMobHpBar";
    static constexpr const char* SinglePlayEquipGearSlot = "SinglePlayEquipGearSlot";
    static constexpr const char* SinglePlayGearSlot = "SinglePlayGearSlot";
    static constexpr const char* SinglePlayCurrencySlot = "SinglePlayCurrencySlot";
    static constexpr const char* SinglePlayGearEffSlot = "SinglePlayGearEffSlot";
    static constexpr const char* SinglePlayEvolveSlot = "SinglePlayEvolveSlot";
    static constexpr const char* SinglePlayEvolveTooltip = "SinglePlayEvolveTooltip";
    static constexpr const char* SinglePlayGradeUpGearSlot = "SinglePlayGradeUpGearSlot";
    static constexpr const char* SinglePlayGradeUpMaterialSlot = "SinglePlayGradeUpMaterialSlot";
    static constexpr const char* SinglePlayCurrencyTooltip = "SinglePlayCurrencyTooltip";
    static constexpr const char* SinglePlayQuestSlot = "SinglePlayQuestSlot";
    static constexpr const char* SinglePlayAchievementSlot = "SinglePlayAchievementSlot";
    static constexpr const char* SinglePlayQuestAchievementResultSlot =
        "SinglePlayQuestAchievementResultSlot";
    static constexpr const char* UIBuddySlot = "UIBuddySlot";
    static constexpr const char* UIBuddyEquipSlot = "UIBuddyEquipSlot";
    static constexpr const char* UIPatrolResultSlot = "UIPatrolResultSlot";
    static constexpr const char* UIDailyProductSlot = "UIDailyProductSlot";
    static constexpr const char* UIGoldProductSlot = "UIGoldProductSlot";
    static constexpr const char* UISkinSlot = "UISkinSlot";
    static constexpr const char* UINewbieWeeklyQuestSlot = "UINewbieWeeklyQuestSlot";
    static constexpr const char* UIMailSlot = "UIMailSlot";
    static constexpr const char* UITotalBuyDayRewardSlot = "UITotalBuyDayRewardSlot";
    static constexpr const char* UIDailyRefreshShopSlot = "UIDailyRefreshShopSlot";
    static constexpr const char* UICurrencyRewardSlot = "UICurrencyRewardSlot";
    static constexpr const char* UIValuableDropTooltip = "UIValuableDropTooltip";
    static constexpr const char* UIBoxRewardTooltip = "UIBoxRewardTooltip";
    static constexpr const char* UIRewardSlot = "UIRewardSlot";
    static constexpr const char* UIIngameResultRewardSlot = "UIIngameResultRewardSlot";
    static constexpr const char* SinglePlayGachaResultSlot = "SinglePlayGachaResultSlot";

    // From here on the member name does not give the value: PlayerNewPath is "PlayerNew", and some
    // literals share no word with their member.
    static constexpr const char* PlayerNewPath = "PlayerNew";
    static constexpr const char* IndicatorPath = "Indicator";
    static constexpr const char* MobPath = "Mob";
    static constexpr const char* cubeSlotPath = "CubeSlot";
    static constexpr const char* playerRankSlotPath = "PlayerRankSlot";
    static constexpr const char* playerNameSlotPath = "PlayerNameSlot";
    static constexpr const char* playerNameSlotTopPath = "PlayerNameSlotTop";
    // The member's leading "UI" is missing from the value, as it is for UIEquipSlotPath, while
    // UITileSelectorPath keeps it.
    static constexpr const char* UIBuffSlotPath = "BuffSlot";
    static constexpr const char* UIEquipSlotPath = "EquipSlot";
    static constexpr const char* UnitSelectSlotPath = "UnitSelectSlot";
    static constexpr const char* UnitSelectCategoryTabPath = "UnitSelectCategoryTab";
    // A directory without a trailing slash, like EmoticonDirPath and NftBgDirPath: a caller that
    // appends a name has to add the slash.
    static constexpr const char* GameModeSettingDirPath = "Setting/GameMode";
    // The last segment repeats the name of its folder, so both parts belong to the path.
    static constexpr const char* SoundDataPath = "Data/SoundDataSO/SoundDataSO";
    static constexpr const char* bombPath = "Bomb";
    // Ends with a slash, as UIPath does, so a name is appended directly: "Manager/" and "X" give
    // "Manager/X".
    static constexpr const char* ManagerPath = "Manager/";
    static constexpr const char* UIPath = "Template/UI/";
    static constexpr const char* UITileSelectorPath = "UITileSelector";
    static constexpr const char* UITileInfoPath = "UITileInfo";
    static constexpr const char* bombExplosionPath = "EffExplosion";
    // This name and the next share the start "skill_magnet_" and differ only in the ending, "1_2"
    // against "2", so they are easily mixed up.
    static constexpr const char* EffMagnetRangePath = "skill_magnet_1_2";
    static constexpr const char* EffHitMagnetPath = "skill_magnet_2";
    static constexpr const char* EffHitHammerPath = "damage_hammer_1";
    static constexpr const char* EffStunPath = "stun_1";
    static constexpr const char* EFFBurnPath = "burn_1";
    static constexpr const char* EmoticonDirPath = "Template/Emoticon";
    static constexpr const char* RespawnIconPath = "RespawnIcon";
    static constexpr const char* GhostObjectPath = "ghost_001";
    static constexpr const char* DamageTextPath = "DamageText";
    // Begins with the whole of DamageTextPath's value, so a search by prefix for "DamageText"
    // matches both names. The same holds for the two spawn effects below.
    static constexpr const char* DamageTextPlayerPath = "DamageText_Player";
    static constexpr const char* SpawnEffPath = "spawn_1";
    static constexpr const char* SinglePlayMobSpawnEff = "spawn_1_singleplay_mob";
    // Has to stay equal to the name of the pooled sound object's template, "Sound", which
    // RegisterSoundTemplates registers.
    static constexpr const char* SoundObjPath = "Sound";
    static constexpr const char* LandListSlotPath = "LandListSlot";
    static constexpr const char* LandListTileSlotPath = "LandListTileSlot";
    static constexpr const char* LandListCustomTileSlotPath = "LandListCustomTileSlot";
    static constexpr const char* NftBgDirPath = "Image/Texture/Background";
    static constexpr const char* FPSCheckPath = "FPSCheck";
    // The same text as TagKey::Ball, but a separate constant: changing this name leaves the tag as
    // it is.
    static constexpr const char* BallPath = "Ball";
    // The value says "Missile" where the member says "Fireball", so searching for the member name
    // as text does not lead to the template.
    static constexpr const char* SinglePlayFireball = "SinglePlayMissile";
    // A prefix rather than a full name. GetSinglePlayGradeKey completes it, and returns it
    // unchanged for an empty type name or one made of digits alone.
    static constexpr const char* SinglePlayGradePrefix = "SinglePlayGrade";
    // Also a prefix, but with no helper in this struct, so the caller appends the rest.
    static constexpr const char* SinglePlayPartPrefix = "SinglePlayPart";

    // Sprite name of a gear grade's frame: SinglePlayGradePrefix + the GearGradeType member name
    // without its digits ("Elite0", "Elite1" and "Elite2" all give "SinglePlayGradeElite").
    static std::string GetSinglePlayGradeKey(std::string_view gearGradeTypeName);
};

// The screens' name for the same paths.
using PrefabPath = TemplatePath;

}  // namespace tqv
