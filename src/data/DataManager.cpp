#include "data/DataManager.h"

#include <exception>

#include "platform/EngineLog.h"

namespace tqv {

DataManager::DataManager(std::string dataPath, std::shared_ptr<IByteReader> reader)
    : dataPath_(std::move(dataPath)),
      byteReader_(std::move(reader)),
      dataVersion_(*byteReader_, dataPath_),
      buddy_(*this, *byteReader_, dataPath_),
      buddyBreakThrough_(*this, *byteReader_, dataPath_),
      buddyLevel_(*this, *byteReader_, dataPath_),
      cube_(*this, *byteReader_, dataPath_),
      landTile_(*this, *byteReader_, dataPath_),
      setting_(*this, *byteReader_, dataPath_),
      chapterSequence_(*this, *byteReader_, dataPath_),
      contentUnlock_(*this, *byteReader_, dataPath_),
      accountLevel_(*this, *byteReader_, dataPath_),
      accountLevelProduct_(*this, *byteReader_, dataPath_),
      accountLevelProductReward_(*this, *byteReader_, dataPath_),
      achievement_(*this, *byteReader_, dataPath_),
      attendancePoint_(*this, *byteReader_, dataPath_),
      attendanceReward_(*this, *byteReader_, dataPath_),
      chapter_(*this, *byteReader_, dataPath_),
      chapterDrop_(*this, *byteReader_, dataPath_),
      chapterFirstReward_(*this, *byteReader_, dataPath_),
      dailyQuest_(*this, *byteReader_, dataPath_),
      dailyQuestReward_(*this, *byteReader_, dataPath_),
      dailyShop_(*this, *byteReader_, dataPath_),
      evolve_(*this, *byteReader_, dataPath_),
      gachaPool_(*this, *byteReader_, dataPath_),
      game_(*this, *byteReader_, dataPath_),
      gameShop_(*this, *byteReader_, dataPath_),
      gearGrade_(*this, *byteReader_, dataPath_),
      gearGradeUp_(*this, *byteReader_, dataPath_),
      gearLevel_(*this, *byteReader_, dataPath_),
      gearType_(*this, *byteReader_, dataPath_),
      initialSetting_(*this, *byteReader_, dataPath_),
      skill_(*this, *byteReader_, dataPath_),
      skillLevel_(*this, *byteReader_, dataPath_),
      map_(*this, *byteReader_, dataPath_),
      mapPool_(*this, *byteReader_, dataPath_),
      mobPool_(*this, *byteReader_, dataPath_),
      mob_(*this, *byteReader_, dataPath_),
      player_(*this, *byteReader_, dataPath_),
      playerLevel_(*this, *byteReader_, dataPath_),
      reward_(*this, *byteReader_, dataPath_),
      currency_(*this, *byteReader_, dataPath_),
      mobSkillPattern_(*this, *byteReader_, dataPath_),
      periodPointQuest_(*this, *byteReader_, dataPath_),
      periodPointQuestModule_(*this, *byteReader_, dataPath_),
      periodProduct_(*this, *byteReader_, dataPath_),
      periodPointQuestPointReward_(*this, *byteReader_, dataPath_),
      valuableDrop_(*this, *byteReader_, dataPath_),
      valuableModule_(*this, *byteReader_, dataPath_),
      weeklyQuest_(*this, *byteReader_, dataPath_),
      weeklyQuestReward_(*this, *byteReader_, dataPath_),
      buddySkill_(*this, *byteReader_, dataPath_),
      challengeSequence_(*this, *byteReader_, dataPath_),
      challengeGame_(*this, *byteReader_, dataPath_) {}

DataManager::BuildResult DataManager::Build(const std::string& dataPath,
                                            std::shared_ptr<IByteReader> reader) {
    if (!reader) {
        return {nullptr, "no table reader"};
    }
    try {
        return {std::shared_ptr<const DataManager>(new DataManager(dataPath, std::move(reader))), {}};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

DataLoadResult DataManager::Initialize(const std::string& dataPath, std::shared_ptr<IByteReader> reader) {
    const DataLoadResult result = Reload(dataPath, std::move(reader));
    if (result.ok) {
        initialized_ = true;
    }
    return result;
}

DataLoadResult DataManager::Reload(const std::string& dataPath, std::shared_ptr<IByteReader> reader) {
    BuildResult built = Build(dataPath, std::move(reader));
    if (!built.root) {
        platform::EngineLog::Error("DATA LOAD FAILED: " + built.error);
        return DataLoadResult::Failure(built.error);
    }
    instance_ = std::move(built.root);
    return DataLoadResult::Success();
}

void DataManager::Reset() {
    instance_.reset();
    initialized_ = false;
}

std::vector<TableBytes> DataManager::GetDataStrings() const {
    return {
        buddy_.GetBytes(),
        buddyBreakThrough_.GetBytes(),
        buddyLevel_.GetBytes(),
        cube_.GetBytes(),
        landTile_.GetBytes(),
        setting_.GetBytes(),
        chapterSequence_.GetBytes(),
        contentUnlock_.GetBytes(),
        accountLevel_.GetBytes(),
        accountLevelProduct_.GetBytes(),
        accountLevelProductReward_.GetBytes(),
        achievement_.GetBytes(),
        attendancePoint_.GetBytes(),
        attendanceReward_.GetBytes(),
        chapter_.GetBytes(),
        chapterDrop_.GetBytes(),
        chapterFirstReward_.GetBytes(),
        dailyQuest_.GetBytes(),
        dailyQuestReward_.GetBytes(),
        dailyShop_.GetBytes(),
        evolve_.GetBytes(),
        gachaPool_.GetBytes(),
        game_.GetBytes(),
        gameShop_.GetBytes(),
        gearGrade_.GetBytes(),
        gearGradeUp_.GetBytes(),
        gearLevel_.GetBytes(),
        gearType_.GetBytes(),
        initialSetting_.GetBytes(),
        skill_.GetBytes(),
        skillLevel_.GetBytes(),
        map_.GetBytes(),
        mapPool_.GetBytes(),
        mobPool_.GetBytes(),
        mob_.GetBytes(),
        player_.GetBytes(),
        playerLevel_.GetBytes(),
        reward_.GetBytes(),
        currency_.GetBytes(),
        mobSkillPattern_.GetBytes(),
        periodPointQuest_.GetBytes(),
        periodPointQuestModule_.GetBytes(),
        periodProduct_.GetBytes(),
        periodPointQuestPointReward_.GetBytes(),
        valuableDrop_.GetBytes(),
        valuableModule_.GetBytes(),
        weeklyQuest_.GetBytes(),
        weeklyQuestReward_.GetBytes(),
        buddySkill_.GetBytes(),
        challengeSequence_.GetBytes(),
        challengeGame_.GetBytes(),
        dataVersion_.GetBytes(),
    };
}

}  // namespace tqv
