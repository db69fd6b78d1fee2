/*
 * Keeps an account's flags, identified by their type and value together, and grants only those not
 * yet held. The checks read the stored flags first, so granting again adds no second record and no
 * progress entry. New flags are stored before they are added to the request's progress records.
 */
#include "PlayerFlagStore.h"

#include <set>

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

// A flag already held is returned as stored, and granted, when given, tells the two cases apart.
PlayerFlagDataRecord PlayerFlagStore::Grant(RequestContext& context, PlayerFlagType type,
                                            const std::string& value, bool* granted) {
    if (std::optional<PlayerFlagDataRecord> held = Find(context.AccountId(), type, value)) {
        if (granted != nullptr) {
            *granted = false;
        }
        return *held;
    }
    PlayerFlagDataRecord flag{.Type = type, .Value = value};
    // The insert must come first because the progress records tell flags apart by Id.
    RecordStore<PlayerFlagDataRecord>(db_).Insert(context.AccountId(), flag);
    context.Progress().Add(flag);
    if (granted != nullptr) {
        *granted = true;
    }
    return flag;
}

std::vector<PlayerFlagDataRecord> PlayerFlagStore::GrantAll(RequestContext& context, PlayerFlagType type,
                                                            const std::vector<std::string>& values) {
    RecordStore<PlayerFlagDataRecord> store(db_);
    std::set<std::string> held;
    for (const PlayerFlagDataRecord& flag : store.All(context.AccountId())) {
        // The same value can also be held under another type, and that must not block this grant.
        if (flag.Type == type)
            held.insert(flag.Value);
    }
    std::vector<PlayerFlagDataRecord> granted;
    for (const std::string& value : values) {
        // The insert succeeds only for a value not seen yet, so repeats in the input are dropped
        // too: with A held, the values A, B, B grant B once.
        if (held.insert(value).second)
            granted.push_back(PlayerFlagDataRecord{.Type = type, .Value = value});
    }
    // One batch stores all the new flags before the loop reports them. Flags added to the progress
    // records while their Ids were still equal would replace each other there.
    store.InsertAll(context.AccountId(), granted);
    for (const PlayerFlagDataRecord& flag : granted)
        context.Progress().Add(flag);
    return granted;
}

}  // namespace tqv::server
