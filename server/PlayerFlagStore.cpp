#include "PlayerFlagStore.h"

#include "RecordStore.h"

namespace tqv::server {

std::vector<PlayerFlagDataRecord> PlayerFlagStore::All(std::int64_t accountId) {
    return RecordStore<PlayerFlagDataRecord>(db_).All(accountId);
}

std::optional<PlayerFlagDataRecord> PlayerFlagStore::Find(std::int64_t accountId, PlayerFlagType type,
                                                          const std::string& value) {
    return RecordStore<PlayerFlagDataRecord>(db_).FindIf(accountId, [&](const PlayerFlagDataRecord& flag) {
        return flag.Type == type && flag.Value == value;
    });
}

PlayerFlagDataRecord PlayerFlagStore::Grant(RequestContext& context, PlayerFlagType type,
                                            const std::string& value, bool* granted) {
    if (std::optional<PlayerFlagDataRecord> held = Find(context.AccountId(), type, value)) {
        if (granted != nullptr) {
            *granted = false;
        }
        return *held;
    }
    PlayerFlagDataRecord flag{.Type = type, .Value = value};
    RecordStore<PlayerFlagDataRecord>(db_).Insert(context.AccountId(), flag);
    context.Progress().Add(flag);
    if (granted != nullptr) {
        *granted = true;
    }
    return flag;
}

}  // namespace tqv::server
