#pragma once
// Brings a database to the newest schema of an ordered list of migrations. The schema version is
// the database's PRAGMA user_version: migration i takes a database of version i to version i + 1,
// so a database made by any earlier build opens, and version 0 is a database without tables or
// one left before versions were kept.
#include <span>

#include "Database.h"

namespace tqv::server {

class SchemaMigrator {
public:
    // Runs the migrations the database lacks in one transaction, so a failure leaves it as it was.
    // Throws SqlError when a migration fails or when the database is newer than the list.
    static void Migrate(Database& db, std::span<const char* const> migrations);

    static int VersionOf(Database& db);
};

}  // namespace tqv::server
