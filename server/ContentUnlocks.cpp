#include "ContentUnlocks.h"

namespace tqv::server {

std::vector<PlayerFlagDataRecord> ContentUnlocks::FlagsOf(const DataManager& tables,
                                                          const AccountRecord& account) {
    std::vector<PlayerFlagDataRecord> flags;
    for (const ContentUnlockData* row : tables.ContentUnlock().GetAllByAccountLevel(account.level)) {
        flags.push_back({.Id = row->Id,
                         .PlayerId = account.id,
                         .Type = PlayerFlagType::ContentUnlock,
                         .Value = std::string(EnumName(row->ContentType))});
    }
    return flags;
}

}  // namespace tqv::server
