#pragma once
// Base of every reply. Any reply may carry the five record arrays: the progress its request made
// on quests, achievements, flags and period quest modules. Null means nothing of that kind changed.
#include <optional>
#include <string_view>
#include <vector>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyCode.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerFlagDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv {

struct ReplyPacket {
    // Carried, not read by the client.
    bool Error = false;
    // True: the client shows the reply code and closes.
    bool Exit = false;
    // A time later than the device's UTC clock means the server is in maintenance.
    DateTime MaintenanceTime;
    std::optional<std::vector<tqv::PlayerAchievementDataRecord>> PlayerAchievementDataRecords;
    std::optional<std::vector<tqv::PlayerDailyQuestDataRecord>> PlayerDailyQuestDataRecords;
    std::optional<std::vector<tqv::PlayerFlagDataRecord>> PlayerFlagDataRecords;
    std::optional<std::vector<tqv::PlayerPeriodPointQuestModuleDataRecord>>
        PlayerPeriodPointQuestModuleDataRecords;
    std::optional<std::vector<tqv::PlayerWeeklyQuestDataRecord>> PlayerWeeklyQuestDataRecords;
    tqv::ReplyCode ReplyCode = tqv::ReplyCode::None;

    ReplyPacket() = default;
    ReplyPacket(const ReplyPacket&) = default;
    ReplyPacket(ReplyPacket&&) = default;
    ReplyPacket& operator=(const ReplyPacket&) = default;
    ReplyPacket& operator=(ReplyPacket&&) = default;
    virtual ~ReplyPacket() = default;

    // The class name of the runtime type without its namespace ("LoginResult"), by which reply
    // handlers are found. Not a field: it is not written to the body.
    std::string_view ClassName() const;

    TQV_FIELDS(Error, Exit, MaintenanceTime, PlayerAchievementDataRecords, PlayerDailyQuestDataRecords,
               PlayerFlagDataRecords, PlayerPeriodPointQuestModuleDataRecords, PlayerWeeklyQuestDataRecords,
               ReplyCode)
    bool operator==(const ReplyPacket&) const = default;
};

}  // namespace tqv
