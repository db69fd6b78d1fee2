/*
 * Holds event names as compile-time constants without state, so they can be used without any
 * setup. The funnel and tutorial step names carry numbers that rise in the order of declaration,
 * while the lobby names repeat their member names. An event goes out under the text, not under the
 * member name, so a changed text starts a new event name, while a renamed member changes nothing
 * that is sent.
 */
#pragma once
// Names of the analytics events.
namespace tqv {

struct AnalyticsKey {
    static constexpr const char* AppLaunch = "funnel_01_app_launch";
    static constexpr const char* SocialLoginStart = "funnel_02_social_login_start";
    static constexpr const char* SocialLoginEnd = "funnel_03_social_login_end";
    // The text has the singular term where the member has Terms; the text is what reaches the
    // service.
    static constexpr const char* TermsPrivacyOpen = "funnel_04_term_privacy_open";
    static constexpr const char* TermsPrivacyClose = "funnel_05_term_privacy_close";
    static constexpr const char* AccountCreated = "funnel_06_account_created";
    static constexpr const char* IngameStart = "funnel_07_ingame_start";
    static constexpr const char* IngameEnd = "funnel_08_ingame_end";
    static constexpr const char* TutoStart = "funnel_09_tuto_start";
    static constexpr const char* TutoEnd = "funnel_10_tuto_end";
    static constexpr const char* PressStartIngame = "funnel_11_press_start";
    // These three carry no step number, unlike the tutorial steps 01 to 07 below them.
    static constexpr const char* TutoPlayTime = "tutoplay_time";
    static constexpr const char* TutoPlayFail = "tutoplay_fail";
    static constexpr const char* TutoPlayCancel = "tutoplay_cancel";
    static constexpr const char* TutoPlay01KillMob = "tutoplay_01_kill_mob";
    static constexpr const char* TutoPlay02SkillOpen = "tutoplay_02_skill_open";
    static constexpr const char* TutoPlay03SkillClose = "tutoplay_03_skill_close";
    static constexpr const char* TutoPlay04KillElite = "tutoplay_04_kill_elite";
    static constexpr const char* TutoPlay05BoxOpen = "tutoplay_05_box_open";
    static constexpr const char* TutoPlay06BoxClose = "tutoplay_06_box_close";
    static constexpr const char* TutoPlay07KillBoss = "tutoplay_07_kill_boss";

    // Lobby events; each carries "PlayerLevel", "PlayerGold" and "PlayerDia" after its own parameters.
    static constexpr const char* ContentsUnlock = "ContentsUnlock";
    static constexpr const char* EvolveUnlock = "EvolveUnlock";
    static constexpr const char* BuyProduct = "BuyProduct";
    static constexpr const char* Gacha = "Gacha";
    // The same text is also a parameter name in AnalyticsParamKey. The two are separate constants,
    // so a change to one leaves the other as it is.
    static constexpr const char* GearLevel = "GearLevel";
    static constexpr const char* GearGradeDown = "GearGradeDown";
    static constexpr const char* GearGradeUp = "GearGradeUp";
    static constexpr const char* GearGradeUpAll = "GearGradeUpAll";
    static constexpr const char* BuddyUnlock = "BuddyUnlock";
    static constexpr const char* BuddyLevelUp = "BuddyLevelUp";
    static constexpr const char* SkinEquip = "SkinEquip";
    static constexpr const char* PatrolGetReward = "PatrolGetReward";
    static constexpr const char* ImdPatrolGetReward = "ImdPatrolGetReward";
    static constexpr const char* BuyEnergy = "BuyEnergy";
};

}  // namespace tqv
