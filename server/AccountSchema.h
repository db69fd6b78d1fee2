#pragma once
#include "Database.h"

namespace tqv::server {

// The account tables, created when missing. Times are 100-ns ticks since 0001-01-01 UTC, the
// protocol's own unit.
class AccountSchema {
public:
    static void Create(Database& db);
};

}  // namespace tqv::server
