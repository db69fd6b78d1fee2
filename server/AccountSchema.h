#pragma once
#include <span>

#include "Database.h"

namespace tqv::server {

// The account tables and their ordered migrations. Times are 100-ns ticks since 0001-01-01 UTC,
// the protocol's own unit.
class AccountSchema {
public:
    // Brings the database to the newest version. Throws SqlError, also for a database of a newer
    // build.
    static void Migrate(Database& db);

    // Migration i takes a database of version i to version i + 1.
    static std::span<const char* const> Migrations();
    static int Version() { return static_cast<int>(Migrations().size()); }
};

}  // namespace tqv::server
