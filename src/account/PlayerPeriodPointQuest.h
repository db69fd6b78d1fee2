#pragma once
// One period point quest of the account (such as the newbie week): its points, its claimed point
// rewards and its modules, one per module table row, kept when the quest's own record is swapped.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/PlayerPeriodPointQuestModule.h"
#include "account/RecordEntity.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/DateTime.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class PlayerPeriodPointQuest : public RecordEntity<PlayerPeriodPointQuestDataRecord> {
public:
    using RecordEntity::RecordEntity;
    using RecordEntity::Update;

    std::int64_t Id() const { return GetRecord().Id; }
    std::int32_t DataId() const { return GetRecord().DataId; }
    // Points gathered.
    std::int32_t Point() const { return GetRecord().Point; }
    DateTime StartAt() const { return GetRecord().StartAt; }
    DateTime EndAt() const { return GetRecord().EndAt; }
    // The point reward rows already claimed.
    const std::vector<std::int32_t>& PeriodPointQuestPointRewardDataIds() const {
        return GetRecord().PointRewardDataIds;
    }

    // The PeriodPointQuestData row; none when the table lacks it.
    const PeriodPointQuestData* Data() const {
        const DataManager* tables = DataManager::Instance();
        return tables ? tables->PeriodPointQuest().GetByDataId(DataId()) : nullptr;
    }

    // Live view of the modules in the order they arrived.
    const std::vector<PlayerPeriodPointQuestModule*>& Modules() const { return modules_.Values(); }

    // The module of the record's row takes the record; a new row adds a module.
    void Update(const PlayerPeriodPointQuestModuleDataRecord& module) { modules_.AddOrUpdate(module); }
    void Update(const std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>>& modules) {
        modules_.AddOrUpdate(modules);
    }

    // The modules of that day of the period, in module order, chosen while the view is walked.
    auto GetByDay(int day) const {
        return Modules() | std::views::filter([day](const PlayerPeriodPointQuestModule* module) {
                   const PeriodPointQuestModuleData* data = module->Data();
                   if (!data) {
                       platform::EngineLog::Error("PeriodPointQuestModuleData " +
                                                  std::to_string(module->DataId()) + " IS NOT IN THE TABLE");
                       return false;
                   }
                   return data->Day == day;
               });
    }

    // Day of the period by the server clock: 1 on the start date, one more at each UTC midnight,
    // 0 once EndAt has passed. A start later than the server time still reads as day 1.
    int GetOpenDay() const {
        const DateTime now = ApiNetworkManager::Instance().ServerTime();
        if (EndAt() < now)
            return 0;
        const std::int64_t days = now.DayNumber() - StartAt().DayNumber();
        return static_cast<int>(std::max<std::int64_t>(days, 0)) + 1;
    }

    // A point reward row of the quest's group, in table order, is reached and not yet claimed.
    bool IsRewardablePointReward() const {
        const PeriodPointQuestData* data = Data();
        const DataManager* tables = DataManager::Instance();
        if (!data || !tables) {
            platform::EngineLog::Error("PeriodPointQuestData " + std::to_string(DataId()) +
                                       " IS NOT IN THE TABLE");
            return false;
        }
        const auto& claimed = PeriodPointQuestPointRewardDataIds();
        for (const PeriodPointQuestPointRewardData* reward :
             tables->PeriodPointQuestPointReward().GetAllByGroupId(data->GroupId)) {
            if (reward->RewardPoint <= Point() && std::ranges::find(claimed, reward->Id) == claimed.end())
                return true;
        }
        return false;
    }

private:
    KeyedHolding<std::int32_t, PlayerPeriodPointQuestModule> modules_{
        [](const PlayerPeriodPointQuestModuleDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
