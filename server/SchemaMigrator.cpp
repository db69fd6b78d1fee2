#include "SchemaMigrator.h"

#include <string>

#include "SqlError.h"

namespace tqv::server {

void SchemaMigrator::Migrate(Database& db, std::span<const char* const> migrations) {
    const int known = static_cast<int>(migrations.size());
    // The version is read inside the write transaction, so two servers opening one file at once
    // cannot both run the same migration.
    SqlTransaction transaction(db);
    const int version = VersionOf(db);
    if (version > known) {
        throw SqlError("account database has schema version " + std::to_string(version) +
                       ", newer than version " + std::to_string(known) +
                       " that this build knows; run a newer tqv-server on it");
    }
    if (version == known) {
        return;
    }
    for (int next = version; next < known; ++next) {
        db.Execute(migrations[static_cast<std::size_t>(next)]);
    }
    db.Execute(("PRAGMA user_version = " + std::to_string(known)).c_str());
    transaction.Commit();
}

int SchemaMigrator::VersionOf(Database& db) {
    SqlStatement& statement = db.Prepare("PRAGMA user_version");
    statement.Step();
    const int version = static_cast<int>(statement.Int(0));
    statement.Reset();
    return version;
}

}  // namespace tqv::server
