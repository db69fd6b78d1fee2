/*
 * Filters the incoming draw records against the gacha pool table, then hands the remaining ones to
 * the holding in a single refresh.
 */
#include "account/MyPlayerGachaComponent.h"

#include <string>

#include "data/DataManager.h"
#include "platform/EngineLog.h"

namespace tqv {

void MyPlayerGachaComponent::Refresh(
    const std::optional<std::vector<PlayerGachaInformationDataRecord>>& records) {
    if (!records)
        return;
    const DataManager* data = DataManager::Instance();
    std::vector<PlayerGachaInformationDataRecord> known;
    for (const PlayerGachaInformationDataRecord& record : *records) {
        // Without a data manager no record passes, so the holding is refreshed with an empty list.
        if (data && data->GachaPool().GetByDataId(record.GachaPoolDataId))
            known.push_back(record);
        else
            platform::EngineLog::Warning("gacha pool " + std::to_string(record.GachaPoolDataId) +
                                         " has no pool row; its draws are left out");
    }
    holding_.Refresh(known);
}

}  // namespace tqv
