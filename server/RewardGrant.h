#pragma once
// Grants rewards named by table rows (a data type, a row of the table it names and an amount) to
// the signed-in account, the way the client applies the reward records it is sent: a currency
// adds its amount, each gear is a new gear at level 1 (one record per gear), a buddy already held
// stays as it is, a period product still in effect is extended, an account-level product is held
// once, experience raises the level by the account-level table, energy is added to the stored
// energy. Records come back with the ids of what they created. Throws SqlError.
#include <cstdint>
#include <vector>

#include "RequestContext.h"
#include "data/DataType.h"
#include "packets/records/RewardDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv::server {

struct RewardGrantItem {
    DataType dataType = DataType::None;
    int dataId = 0;
    std::int64_t count = 0;
};

class RewardGrant {
public:
    // Items of a kind the account cannot hold, or of no table row, are skipped with a log line;
    // counts of 0 or less grant nothing.
    static std::vector<RewardDataRecord> Grant(RequestContext& context,
                                               const std::vector<RewardGrantItem>& items);
    static std::vector<ValuableDropResultDataRecord> AsDrops(const std::vector<RewardDataRecord>& rewards);
    // Adds experience and sets the level it reaches; the account is saved.
    static void AddExp(RequestContext& context, std::int64_t exp);
};

}  // namespace tqv::server
