#pragma once
// The quest, achievement, flag and module records a request changed, collected while it runs and
// sent in the reply's base arrays once it succeeds, whatever the request was.
#include <optional>
#include <vector>

#include "packets/ReplyPacket.h"

namespace tqv::server {

class ProgressRecords {
public:
    void Add(const PlayerAchievementDataRecord& record) { Put(achievements_, record); }
    void Add(const PlayerDailyQuestDataRecord& record) { Put(dailyQuests_, record); }
    void Add(const PlayerWeeklyQuestDataRecord& record) { Put(weeklyQuests_, record); }
    void Add(const PlayerFlagDataRecord& record) { Put(flags_, record); }
    void Add(const PlayerPeriodPointQuestModuleDataRecord& record) { Put(modules_, record); }

    // Appends each kind to the reply's array (records of an id already there replace them).
    void MergeInto(ReplyPacket& reply) const {
        Merge(achievements_, reply.PlayerAchievementDataRecords);
        Merge(dailyQuests_, reply.PlayerDailyQuestDataRecords);
        Merge(weeklyQuests_, reply.PlayerWeeklyQuestDataRecords);
        Merge(flags_, reply.PlayerFlagDataRecords);
        Merge(modules_, reply.PlayerPeriodPointQuestModuleDataRecords);
    }

private:
    // A record changed twice in one request is sent once, as it ends.
    template <class Record>
    static void Put(std::vector<Record>& records, const Record& record) {
        for (Record& held : records) {
            if (held.Id == record.Id) {
                held = record;
                return;
            }
        }
        records.push_back(record);
    }

    template <class Record>
    static void Merge(const std::vector<Record>& changed, std::optional<std::vector<Record>>& into) {
        if (changed.empty())
            return;
        if (!into)
            into.emplace();
        for (const Record& record : changed)
            Put(*into, record);
    }

    std::vector<PlayerAchievementDataRecord> achievements_;
    std::vector<PlayerDailyQuestDataRecord> dailyQuests_;
    std::vector<PlayerWeeklyQuestDataRecord> weeklyQuests_;
    std::vector<PlayerFlagDataRecord> flags_;
    std::vector<PlayerPeriodPointQuestModuleDataRecord> modules_;
};

}  // namespace tqv::server
