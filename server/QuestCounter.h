#pragma once
// Progress of the account's daily and weekly quests, achievements and period point quest modules,
// counted from what a request did. Every record it changes goes to the request's ProgressRecords,
// so the reply carries it. Throws SqlError.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "RequestContext.h"
#include "data/QuestType.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv::server {

class QuestCounter {
public:
    // Adds the amount to the progress of every quest of the type (a gacha draw, a kill, a purchase).
    static void Count(RequestContext& context, QuestType type, std::int64_t amount);
    // Raises the progress of every quest of the type to the value when it is higher (a level reached).
    static void Reach(RequestContext& context, QuestType type, std::int64_t value);

    // One count or level reached; `raise` when the value is a level reached, not an amount added.
    struct Step {
        QuestType type = QuestType::None;
        bool raise = false;
        std::int64_t amount = 0;
    };
    // The account's records of a kind as the caller holds them already; unset ones are read.
    struct Held {
        std::optional<std::vector<PlayerDailyQuestDataRecord>> dailyQuests;
        std::optional<std::vector<PlayerWeeklyQuestDataRecord>> weeklyQuests;
        std::optional<std::vector<PlayerAchievementDataRecord>> achievements;
    };
    // Applies the steps in order to the quests of the running day, reading and writing each kind of
    // record once; the day must have been started already.
    static void ApplyStarted(RequestContext& context, std::span<const Step> steps, Held held = {});
};

}  // namespace tqv::server
