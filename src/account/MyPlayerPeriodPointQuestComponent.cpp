/*
 * Attaches incoming modules to the quests already held and finds the quest that belongs to a
 * content type. Quests must be stored before their modules, because a module is matched against
 * the quests held at that moment and is not kept for later.
 */
#include "account/MyPlayerPeriodPointQuestComponent.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "data/PeriodPointQuestType.h"
#include "platform/EngineLog.h"

namespace tqv {

void MyPlayerPeriodPointQuestComponent::AddOrUpdate(
    const std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>>& modules) {
    if (!modules)
        return;
    for (const PlayerPeriodPointQuestModuleDataRecord& module : *modules) {
        const auto& quests = Values();
        // A module names the quest's record id while the holding is keyed by table id, so this
        // needs a scan instead of GetByDataId.
        auto quest =
            std::find_if(quests.begin(), quests.end(), [&module](const PlayerPeriodPointQuest* held) {
                return held->Id() == module.PlayerPeriodQuestId;
            });
        if (quest == quests.end()) {
            platform::EngineLog::Warning("period point quest module " + std::to_string(module.Id) +
                                         " names quest " + std::to_string(module.PlayerPeriodQuestId) +
                                         ", which the account does not hold");
            continue;
        }
        (*quest)->Update(module);
    }
}

PlayerPeriodPointQuest* MyPlayerPeriodPointQuestComponent::GetByContentType(ContentType contentType) const {
    if (contentType != ContentType::NewbieWeeklyQuest) {
        platform::EngineLog::Error(std::string(EnumName(contentType)) + " IS NO PERIOD POINT QUEST CONTENT");
        return nullptr;
    }
    const DataManager* tables = DataManager::Instance();
    const PeriodPointQuestData* newbieWeekly =
        tables ? tables->PeriodPointQuest().GetByType(PeriodPointQuestType::NewbieWeekly) : nullptr;
    if (!newbieWeekly) {
        platform::EngineLog::Error("NO NewbieWeekly ROW IN PeriodPointQuestData");
        return nullptr;
    }
    // Still null when the table has the row but the account does not hold that quest; this case is
    // not logged here.
    return GetByDataId(newbieWeekly->Id);
}

}  // namespace tqv
