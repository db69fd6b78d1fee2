#pragma once
// The reward flags that mark a table-named reward taken, and the claim that keeps one and grants
// the reward. Throws SqlError.
#include <optional>
#include <string>

#include "DropDraw.h"
#include "RecordStore.h"
#include "RequestContext.h"
#include "RewardGrant.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"

namespace tqv::server {

class RewardFlags {
public:
    // True when the account holds a flag of the type and value, and of the data id unless none.
    static bool Held(RequestContext& context, RewardFlagType type, const std::string& value,
                     std::optional<int> dataId = std::nullopt) {
        return RecordStore<PlayerRewardFlagDataRecord>(context.Db())
            .FindIf(context.AccountId(),
                    [&](const PlayerRewardFlagDataRecord& flag) {
                        return flag.RewardFlagType == type && flag.Value == value &&
                               (!dataId || flag.DataId == *dataId);
                    })
            .has_value();
    }

    // Keeps the flag that marks the reward taken and grants the reward group: a successful reply
    // carrying the flag and the rewards.
    template <class Reply>
    static Reply Claim(RequestContext& context, RewardFlagType type, int dataId, const std::string& value,
                       int rewardGroupId) {
        PlayerRewardFlagDataRecord flag{
            .DataId = dataId, .IsReward = true, .RewardFlagType = type, .Value = value};
        RecordStore<PlayerRewardFlagDataRecord>(context.Db()).Insert(context.AccountId(), flag);
        Reply reply;
        reply.ReplyCode = ReplyCode::Success;
        reply.PlayerRewardFlagDataRecord = flag;
        reply.RewardDataRecords =
            RewardGrant::Grant(context, DropDraw::GroupItems(context.Tables(), rewardGroupId));
        return reply;
    }
};

}  // namespace tqv::server
