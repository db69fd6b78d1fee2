#include "account/MyPlayerPeriodPointQuestComponent.h"

#include <algorithm>
#include <string>

#include "platform/EngineLog.h"

namespace tqv {

void MyPlayerPeriodPointQuestComponent::AddOrUpdate(
    const std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>>& modules) {
    if (!modules)
        return;
    for (const PlayerPeriodPointQuestModuleDataRecord& module : *modules) {
        const auto& quests = Values();
        auto quest =
            std::find_if(quests.begin(), quests.end(), [&module](const PlayerPeriodPointQuest* held) {
                return held->GetRecord().Id == module.PlayerPeriodQuestId;
            });
        if (quest == quests.end()) {
            platform::EngineLog::Warning("period point quest module " + std::to_string(module.Id) +
                                         " names quest " + std::to_string(module.PlayerPeriodQuestId) +
                                         ", which the account does not hold");
            continue;
        }
        (*quest)->Modules().AddOrUpdate(module);
    }
}

}  // namespace tqv
