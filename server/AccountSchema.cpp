#include "AccountSchema.h"

#include "SchemaMigrator.h"

namespace tqv::server {
namespace {

// Append only: a migration that has shipped is never edited, a change is a new one at the end.
// The first one keeps IF NOT EXISTS, because databases from before versions were kept hold its
// tables at version 0.
constexpr const char* kMigrations[] = {
    // 1: accounts, sign-in tokens, currencies, gear and cleared fields.
    R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    hash_id TEXT UNIQUE,
    unique_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    level INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    energy INTEGER NOT NULL,
    energy_updated_at INTEGER NOT NULL,
    energy_ad_count INTEGER NOT NULL,
    energy_dia_count INTEGER NOT NULL,
    counted_day INTEGER NOT NULL,
    login_days INTEGER NOT NULL,
    agreed_terms INTEGER NOT NULL,
    device_bytes BLOB NOT NULL,
    created_at INTEGER NOT NULL,
    run_chapter INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash BLOB PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens(expires_at);
CREATE TABLE IF NOT EXISTS currencies (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    currency_type INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    UNIQUE (account_id, currency_type)
);
CREATE TABLE IF NOT EXISTS gear (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    data_id INTEGER NOT NULL,
    level INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS gear_by_account ON gear(account_id);
CREATE TABLE IF NOT EXISTS gear_equip (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    part_type INTEGER NOT NULL,
    gear_id INTEGER NOT NULL REFERENCES gear(id),
    PRIMARY KEY (account_id, part_type)
);
CREATE TABLE IF NOT EXISTS clear_fields (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    data_id INTEGER NOT NULL,
    is_clear INTEGER NOT NULL,
    best_minutes REAL NOT NULL,
    UNIQUE (account_id, data_id)
);
)sql",
    // 2: the account's other records (buddies, mails, quests, products, ...), one row per record,
    // kept as the record's JSON under the record's kind.
    R"sql(
CREATE TABLE account_records (
    kind TEXT NOT NULL,
    id INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    body TEXT NOT NULL,
    PRIMARY KEY (kind, id)
);
CREATE INDEX account_records_by_account ON account_records(account_id, kind);
)sql",
    // 3: an account's records of a kind are read in id order from the account's index; without the
    // id in it the kind's whole run of the primary key was scanned, every account's records.
    R"sql(
DROP INDEX account_records_by_account;
CREATE INDEX account_records_by_account ON account_records(account_id, kind, id);
)sql",
    // 4: the records are kept in their primary key's tree, so a record written updates two trees
    // instead of three.
    R"sql(
CREATE TABLE account_records_keyed (
    kind TEXT NOT NULL,
    id INTEGER NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    body TEXT NOT NULL,
    PRIMARY KEY (kind, id)
) WITHOUT ROWID;
INSERT INTO account_records_keyed (kind, id, account_id, body)
    SELECT kind, id, account_id, body FROM account_records;
DROP TABLE account_records;
ALTER TABLE account_records_keyed RENAME TO account_records;
CREATE INDEX account_records_by_account ON account_records(account_id, kind, id);
)sql",
};

}  // namespace

std::span<const char* const> AccountSchema::Migrations() {
    return kMigrations;
}

void AccountSchema::Migrate(Database& db) {
    SchemaMigrator::Migrate(db, Migrations());
}

}  // namespace tqv::server
