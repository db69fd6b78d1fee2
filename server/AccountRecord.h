#pragma once
// One row of the accounts table: the account's scalar state.
#include <cstdint>
#include <string>

#include "packets/Bytes.h"
#include "packets/DateTime.h"

namespace tqv::server {

struct AccountRecord {
    std::int64_t id = 0;
    // The sign-in's user id; empty for an account that only its device knows.
    std::string hashId;
    // Kept by the device as "UserUniqueId".
    std::string uniqueId;
    std::string name;
    int level = 1;
    std::int64_t exp = 0;
    // Energy as stored at energyUpdatedAt; recovery is counted from there.
    int energy = 0;
    DateTime energyUpdatedAt;
    int energyAdCount = 0;
    int energyDiaCount = 0;
    // The UTC day the daily counters and the login days were last counted for.
    std::int64_t countedDay = 0;
    int loginDays = 0;
    bool agreedTerms = false;
    Bytes deviceBytes;
    DateTime createdAt;
    // The chapter row of the run started and not yet ended; 0 for none.
    int runChapter = 0;
};

}  // namespace tqv::server
