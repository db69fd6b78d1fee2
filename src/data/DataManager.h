#pragma once
// The root of one loaded data set: every table manager, built in table order from one reader.
// A root never changes once built; new data means a new root, published as Instance only when
// the whole set has loaded, so a failed load keeps the previous tables. Rows live as long as
// their root: hold Shared() to keep rows of a root across a reload.
#include <memory>
#include <string>
#include <vector>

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
#include "data/DataLoadResult.h"
#include "data/DataVersionManager.h"
#include "data/EvolveDataManager.h"
#include "data/GachaPoolDataManager.h"
#include "data/GameDataManager.h"
#include "data/GameShopDataManager.h"
#include "data/GearGradeDataManager.h"
#include "data/GearGradeUpDataManager.h"
#include "data/GearLevelDataManager.h"
#include "data/GearTypeDataManager.h"
#include "data/IByteReader.h"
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
#include "data/TableBytes.h"
#include "data/ValuableDropDataManager.h"
#include "data/ValuableModuleDataManager.h"
#include "data/WeeklyQuestDataManager.h"
#include "data/WeeklyQuestRewardDataManager.h"

namespace tqv {

class DataManager {
public:
    struct BuildResult {
        std::shared_ptr<const DataManager> root;  // null when the set could not be read
        std::string error;
    };

    // Reads every table through the reader without publishing the result.
    static BuildResult Build(const std::string& dataPath, std::shared_ptr<IByteReader> reader);
    // Builds and publishes a new root; Initialized becomes true only once one has been published.
    // A failure is logged and leaves Instance as it was.
    static DataLoadResult Initialize(const std::string& dataPath, std::shared_ptr<IByteReader> reader);
    static DataLoadResult Reload(const std::string& dataPath, std::shared_ptr<IByteReader> reader);

    // The published root; null before the first successful load.
    static const DataManager* Instance() { return instance_.get(); }
    static std::shared_ptr<const DataManager> Shared() { return instance_; }
    static bool Initialized() { return initialized_; }
    // Forgets the published root; for tests and shutdown.
    static void Reset();

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    const std::string& DataPath() const { return dataPath_; }
    IByteReader& ByteReader() const { return *byteReader_; }

    const DataVersionManager& DataVersion() const { return dataVersion_; }
    const BuddyDataManager& Buddy() const { return buddy_; }
    const BuddyBreakThroughDataManager& BuddyBreakThrough() const { return buddyBreakThrough_; }
    const BuddyLevelDataManager& BuddyLevel() const { return buddyLevel_; }
    const CubeDataManager& Cube() const { return cube_; }
    const LandTileDataManager& LandTile() const { return landTile_; }
    const SettingDataManager& Setting() const { return setting_; }
    const SequenceDataManager& ChapterSequence() const { return chapterSequence_; }
    const ContentUnlockDataManager& ContentUnlock() const { return contentUnlock_; }
    const AccountLevelDataManager& AccountLevel() const { return accountLevel_; }
    const AccountLevelProductDataManager& AccountLevelProduct() const { return accountLevelProduct_; }
    const AccountLevelProductRewardDataManager& AccountLevelProductReward() const {
        return accountLevelProductReward_;
    }
    const AchievementDataManager& Achievement() const { return achievement_; }
    const AttendancePointDataManager& AttendancePoint() const { return attendancePoint_; }
    const AttendanceRewardDataManager& AttendanceReward() const { return attendanceReward_; }
    const ChapterDataManager& Chapter() const { return chapter_; }
    const ChapterDropDataManager& ChapterDrop() const { return chapterDrop_; }
    const ChapterFirstRewardDataManager& ChapterFirstReward() const { return chapterFirstReward_; }
    const DailyQuestDataManager& DailyQuest() const { return dailyQuest_; }
    const DailyQuestRewardDataManager& DailyQuestReward() const { return dailyQuestReward_; }
    const DailyShopDataManager& DailyShop() const { return dailyShop_; }
    const EvolveDataManager& Evolve() const { return evolve_; }
    const GachaPoolDataManager& GachaPool() const { return gachaPool_; }
    const GameDataManager& Game() const { return game_; }
    const GameShopDataManager& GameShop() const { return gameShop_; }
    const GearGradeDataManager& GearGrade() const { return gearGrade_; }
    const GearGradeUpDataManager& GearGradeUp() const { return gearGradeUp_; }
    const GearLevelDataManager& GearLevel() const { return gearLevel_; }
    const GearTypeDataManager& GearType() const { return gearType_; }
    const InitialSettingDataManager& InitialSetting() const { return initialSetting_; }
    const SkillDataManager& Skill() const { return skill_; }
    const SkillLevelDataManager& SkillLevel() const { return skillLevel_; }
    const MapDataManager& Map() const { return map_; }
    const MapPoolDataManager& MapPool() const { return mapPool_; }
    const MobPoolDataManager& MobPool() const { return mobPool_; }
    const MobDataManager& Mob() const { return mob_; }
    const PlayerDataManager& Player() const { return player_; }
    const PlayerLevelDataManager& PlayerLevel() const { return playerLevel_; }
    const RewardDataManager& Reward() const { return reward_; }
    const CurrencyDataManager& Currency() const { return currency_; }
    const MobSkillPatternDataManager& MobSkillPattern() const { return mobSkillPattern_; }
    const PeriodPointQuestDataManager& PeriodPointQuest() const { return periodPointQuest_; }
    const PeriodPointQuestModuleDataManager& PeriodPointQuestModule() const {
        return periodPointQuestModule_;
    }
    const PeriodProductDataManager& PeriodProduct() const { return periodProduct_; }
    const PeriodPointQuestPointRewardDataManager& PeriodPointQuestPointReward() const {
        return periodPointQuestPointReward_;
    }
    const ValuableDropDataManager& ValuableDrop() const { return valuableDrop_; }
    const ValuableModuleDataManager& ValuableModule() const { return valuableModule_; }
    const WeeklyQuestDataManager& WeeklyQuest() const { return weeklyQuest_; }
    const WeeklyQuestRewardDataManager& WeeklyQuestReward() const { return weeklyQuestReward_; }
    const BuddySkillDataManager& BuddySkill() const { return buddySkill_; }
    const ChallengeSequenceDataManager& ChallengeSequence() const { return challengeSequence_; }
    const ChallengeGameDataManager& ChallengeGame() const { return challengeGame_; }

    // Calls visit(manager) for every table manager in table order (the data version excluded).
    template <typename Visitor>
    void VisitTables(Visitor&& visit) const {
        visit(buddy_);
        visit(buddyBreakThrough_);
        visit(buddyLevel_);
        visit(cube_);
        visit(landTile_);
        visit(setting_);
        visit(chapterSequence_);
        visit(contentUnlock_);
        visit(accountLevel_);
        visit(accountLevelProduct_);
        visit(accountLevelProductReward_);
        visit(achievement_);
        visit(attendancePoint_);
        visit(attendanceReward_);
        visit(chapter_);
        visit(chapterDrop_);
        visit(chapterFirstReward_);
        visit(dailyQuest_);
        visit(dailyQuestReward_);
        visit(dailyShop_);
        visit(evolve_);
        visit(gachaPool_);
        visit(game_);
        visit(gameShop_);
        visit(gearGrade_);
        visit(gearGradeUp_);
        visit(gearLevel_);
        visit(gearType_);
        visit(initialSetting_);
        visit(skill_);
        visit(skillLevel_);
        visit(map_);
        visit(mapPool_);
        visit(mobPool_);
        visit(mob_);
        visit(player_);
        visit(playerLevel_);
        visit(reward_);
        visit(currency_);
        visit(mobSkillPattern_);
        visit(periodPointQuest_);
        visit(periodPointQuestModule_);
        visit(periodProduct_);
        visit(periodPointQuestPointReward_);
        visit(valuableDrop_);
        visit(valuableModule_);
        visit(weeklyQuest_);
        visit(weeklyQuestReward_);
        visit(buddySkill_);
        visit(challengeSequence_);
        visit(challengeGame_);
    }

    // (record class name, document bytes) of every table in table order, the data version last:
    // the inline bundle of this data set.
    std::vector<TableBytes> GetDataStrings() const;

private:
    // Loads every table; throws TableFormatError when one cannot be read.
    DataManager(std::string dataPath, std::shared_ptr<IByteReader> reader);

    static inline std::shared_ptr<const DataManager> instance_;
    static inline bool initialized_ = false;

    std::string dataPath_;
    std::shared_ptr<IByteReader> byteReader_;
    DataVersionManager dataVersion_;
    BuddyDataManager buddy_;
    BuddyBreakThroughDataManager buddyBreakThrough_;
    BuddyLevelDataManager buddyLevel_;
    CubeDataManager cube_;
    LandTileDataManager landTile_;
    SettingDataManager setting_;
    SequenceDataManager chapterSequence_;
    ContentUnlockDataManager contentUnlock_;
    AccountLevelDataManager accountLevel_;
    AccountLevelProductDataManager accountLevelProduct_;
    AccountLevelProductRewardDataManager accountLevelProductReward_;
    AchievementDataManager achievement_;
    AttendancePointDataManager attendancePoint_;
    AttendanceRewardDataManager attendanceReward_;
    ChapterDataManager chapter_;
    ChapterDropDataManager chapterDrop_;
    ChapterFirstRewardDataManager chapterFirstReward_;
    DailyQuestDataManager dailyQuest_;
    DailyQuestRewardDataManager dailyQuestReward_;
    DailyShopDataManager dailyShop_;
    EvolveDataManager evolve_;
    GachaPoolDataManager gachaPool_;
    GameDataManager game_;
    GameShopDataManager gameShop_;
    GearGradeDataManager gearGrade_;
    GearGradeUpDataManager gearGradeUp_;
    GearLevelDataManager gearLevel_;
    GearTypeDataManager gearType_;
    InitialSettingDataManager initialSetting_;
    SkillDataManager skill_;
    SkillLevelDataManager skillLevel_;
    MapDataManager map_;
    MapPoolDataManager mapPool_;
    MobPoolDataManager mobPool_;
    MobDataManager mob_;
    PlayerDataManager player_;
    PlayerLevelDataManager playerLevel_;
    RewardDataManager reward_;
    CurrencyDataManager currency_;
    MobSkillPatternDataManager mobSkillPattern_;
    PeriodPointQuestDataManager periodPointQuest_;
    PeriodPointQuestModuleDataManager periodPointQuestModule_;
    PeriodProductDataManager periodProduct_;
    PeriodPointQuestPointRewardDataManager periodPointQuestPointReward_;
    ValuableDropDataManager valuableDrop_;
    ValuableModuleDataManager valuableModule_;
    WeeklyQuestDataManager weeklyQuest_;
    WeeklyQuestRewardDataManager weeklyQuestReward_;
    BuddySkillDataManager buddySkill_;
    ChallengeSequenceDataManager challengeSequence_;
    ChallengeGameDataManager challengeGame_;
};

}  // namespace tqv
