/*
 * Holds the parameter names that go beside the event names of AnalyticsKey, again as constants
 * without state. The text, not the member name, is what is sent, so a member can be renamed
 * freely, but a changed text arrives as a different parameter.
 */
#pragma once
// Names of the analytics event parameters; each equals its member name except ingameLevel.
namespace tqv {

struct AnalyticsParamKey {
    static constexpr const char* DependencyStatus = "DependencyStatus";
    static constexpr const char* success = "success";
    static constexpr const char* chapter = "chapter";
    static constexpr const char* seconds = "seconds";
    static constexpr const char* index = "index";
    // The text level is distinct from PlayerLevel, so both can go into one event without a clash.
    static constexpr const char* ingameLevel = "level";
    static constexpr const char* IngameSkillIds = "IngameSkillIds";
    static constexpr const char* IngameBuddyIds = "IngameBuddyIds";
    static constexpr const char* EndGameState = "EndGameState";
    static constexpr const char* ContentType = "ContentType";
    // The three Player names are shared by the lobby events, so a changed text here affects all of
    // those events at once.
    static constexpr const char* PlayerLevel = "PlayerLevel";
    static constexpr const char* PlayerGold = "PlayerGold";
    static constexpr const char* PlayerDia = "PlayerDia";
    static constexpr const char* EvolveId = "EvolveId";
    static constexpr const char* ShopType = "ShopType";
    static constexpr const char* ProductId = "ProductId";
    static constexpr const char* BuyProductIsFree = "BuyProductIsFree";
    static constexpr const char* BuyProductByAds = "BuyProductByAds";
    static constexpr const char* GachaPoolId = "GachaPoolId";
    static constexpr const char* GachaIsTen = "GachaIsTen";
    static constexpr const char* GachaShowAds = "GachaShowAds";
    static constexpr const char* GachaCostType = "GachaCostType";
    static constexpr const char* GearGradeId = "GearGradeId";
    static constexpr const char* GearTypeId = "GearTypeId";
    // Equal to the text of the event AnalyticsKey::GearLevel; one names a parameter and the other
    // an event.
    static constexpr const char* GearLevel = "GearLevel";
    static constexpr const char* GearLevelDown = "GearLevelDown";
    static constexpr const char* GearLevelupOnce = "GearLevelupOnce";
    static constexpr const char* BuddyId = "BuddyId";
    static constexpr const char* BuddyLevel = "BuddyLevel";
    static constexpr const char* BuddyLevelupOnce = "BuddyLevelupOnce";
    static constexpr const char* ImdPatrolbyAds = "ImdPatrolbyAds";
    static constexpr const char* BuyEnergyByAds = "BuyEnergyByAds";
};

}  // namespace tqv
