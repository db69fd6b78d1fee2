#pragma once
// Every table of a data set, declared once in table order (the order of loading, visiting and the
// inline bundle). One entry per table: X(manager class, accessor, member). Adding a table is its
// entry here and its manager's include above it.
#include "data/AccountLevelDataManager.h"
#include "data/AccountLevelProductDataManager.h"
#include "data/AccountLevelProductRewardDataManager.h"
#include "data/AchievementDataManager.h"
#include "data/AttendancePointDataManager.h"
#include "data/AttendanceRewardDataManager.h"
#include "data/BuddyBreakThroughDataManager.h"
#include "data/BuddyDataManager.h"
#include "data/BuddyLevelDataManager.h"
#include "data/BuddySkillDataManager.h"
#include "data/ChallengeGameDataManager.h"
#include "data/ChallengeSequenceDataManager.h"
#include "data/ChapterDataManager.h"
#include "data/ChapterDropDataManager.h"
#include "data/ChapterFirstRewardDataManager.h"
#include "data/ContentUnlockDataManager.h"
#include "data/CubeDataManager.h"
#include "data/CurrencyDataManager.h"
#include "data/DailyQuestDataManager.h"
#include "data/DailyQuestRewardDataManager.h"
#include "data/DailyShopDataManager.h"
#include "data/EvolveDataManager.h"
#include "data/GachaPoolDataManager.h"
#include "data/GameDataManager.h"
#include "data/GameShopDataManager.h"
#include "data/GearGradeDataManager.h"
#include "data/GearGradeUpDataManager.h"
#include "data/GearLevelDataManager.h"
#include "data/GearTypeDataManager.h"
#include "data/InitialSettingDataManager.h"
#include "data/LandTileDataManager.h"
#include "data/MapDataManager.h"
#include "data/MapPoolDataManager.h"
#include "data/MobDataManager.h"
#include "data/MobPoolDataManager.h"
#include "data/MobSkillPatternDataManager.h"
#include "data/PeriodPointQuestDataManager.h"
#include "data/PeriodPointQuestModuleDataManager.h"
#include "data/PeriodPointQuestPointRewardDataManager.h"
#include "data/PeriodProductDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLevelDataManager.h"
#include "data/RewardDataManager.h"
#include "data/SequenceDataManager.h"
#include "data/SettingDataManager.h"
#include "data/SkillDataManager.h"
#include "data/SkillLevelDataManager.h"
#include "data/ValuableDropDataManager.h"
#include "data/ValuableModuleDataManager.h"
#include "data/WeeklyQuestDataManager.h"
#include "data/WeeklyQuestRewardDataManager.h"

// clang-format off
#define TQV_DATA_TABLES(X) \
    X(BuddyDataManager, Buddy, buddy_) \
    X(BuddyBreakThroughDataManager, BuddyBreakThrough, buddyBreakThrough_) \
    X(BuddyLevelDataManager, BuddyLevel, buddyLevel_) \
    X(CubeDataManager, Cube, cube_) \
    X(LandTileDataManager, LandTile, landTile_) \
    X(SettingDataManager, Setting, setting_) \
    X(SequenceDataManager, ChapterSequence, chapterSequence_) \
    X(ContentUnlockDataManager, ContentUnlock, contentUnlock_) \
    X(AccountLevelDataManager, AccountLevel, accountLevel_) \
    X(AccountLevelProductDataManager, AccountLevelProduct, accountLevelProduct_) \
    X(AccountLevelProductRewardDataManager, AccountLevelProductReward, accountLevelProductReward_) \
    X(AchievementDataManager, Achievement, achievement_) \
    X(AttendancePointDataManager, AttendancePoint, attendancePoint_) \
    X(AttendanceRewardDataManager, AttendanceReward, attendanceReward_) \
    X(ChapterDataManager, Chapter, chapter_) \
    X(ChapterDropDataManager, ChapterDrop, chapterDrop_) \
    X(ChapterFirstRewardDataManager, ChapterFirstReward, chapterFirstReward_) \
    X(DailyQuestDataManager, DailyQuest, dailyQuest_) \
    X(DailyQuestRewardDataManager, DailyQuestReward, dailyQuestReward_) \
    X(DailyShopDataManager, DailyShop, dailyShop_) \
    X(EvolveDataManager, Evolve, evolve_) \
    X(GachaPoolDataManager, GachaPool, gachaPool_) \
    X(GameDataManager, Game, game_) \
    X(GameShopDataManager, GameShop, gameShop_) \
    X(GearGradeDataManager, GearGrade, gearGrade_) \
    X(GearGradeUpDataManager, GearGradeUp, gearGradeUp_) \
    X(GearLevelDataManager, GearLevel, gearLevel_) \
    X(GearTypeDataManager, GearType, gearType_) \
    X(InitialSettingDataManager, InitialSetting, initialSetting_) \
    X(SkillDataManager, Skill, skill_) \
    X(SkillLevelDataManager, SkillLevel, skillLevel_) \
    X(MapDataManager, Map, map_) \
    X(MapPoolDataManager, MapPool, mapPool_) \
    X(MobPoolDataManager, MobPool, mobPool_) \
    X(MobDataManager, Mob, mob_) \
    X(PlayerDataManager, Player, player_) \
    X(PlayerLevelDataManager, PlayerLevel, playerLevel_) \
    X(RewardDataManager, Reward, reward_) \
    X(CurrencyDataManager, Currency, currency_) \
    X(MobSkillPatternDataManager, MobSkillPattern, mobSkillPattern_) \
    X(PeriodPointQuestDataManager, PeriodPointQuest, periodPointQuest_) \
    X(PeriodPointQuestModuleDataManager, PeriodPointQuestModule, periodPointQuestModule_) \
    X(PeriodProductDataManager, PeriodProduct, periodProduct_) \
    X(PeriodPointQuestPointRewardDataManager, PeriodPointQuestPointReward, periodPointQuestPointReward_) \
    X(ValuableDropDataManager, ValuableDrop, valuableDrop_) \
    X(ValuableModuleDataManager, ValuableModule, valuableModule_) \
    X(WeeklyQuestDataManager, WeeklyQuest, weeklyQuest_) \
    X(WeeklyQuestRewardDataManager, WeeklyQuestReward, weeklyQuestReward_) \
    X(BuddySkillDataManager, BuddySkill, buddySkill_) \
    X(ChallengeSequenceDataManager, ChallengeSequence, challengeSequence_) \
    X(ChallengeGameDataManager, ChallengeGame, challengeGame_)
// clang-format on
