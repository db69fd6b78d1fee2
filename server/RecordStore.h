#pragma once
// The account_records table for one kind of record: each row is one record of one account, kept
// as its JSON, with the record's own id. Ids are numbered per kind from 1; a record kept once per
// account (SingleRecordStore) takes the account's id. Throws SqlError, also for a stored body that
// no longer reads as the record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"
#include "SqlError.h"
#include "base/TypeName.h"
#include "packets/JsonHelper.h"

namespace tqv::server {

template <class Record>
class RecordStore {
public:
    explicit RecordStore(Database& db) : db_(db) {}

    std::vector<Record> All(std::int64_t accountId) {
        SqlStatement& statement =
            db_.Prepare("SELECT body FROM account_records WHERE account_id = ?1 AND kind = ?2 ORDER BY id");
        statement.BindInt(1, accountId).BindText(2, Kind());
        std::vector<Record> records;
        while (statement.Step())
            records.push_back(Read(statement.Text(0)));
        return records;
    }

    // The account's record of that id; none for an id of another account.
    std::optional<Record> Find(std::int64_t accountId, std::int64_t id) {
        SqlStatement& statement =
            db_.Prepare("SELECT body FROM account_records WHERE kind = ?1 AND id = ?2 AND account_id = ?3");
        statement.BindText(1, Kind()).BindInt(2, id).BindInt(3, accountId);
        if (!statement.Step())
            return std::nullopt;
        Record record = Read(statement.Text(0));
        statement.Reset();
        return record;
    }

    // The first of the account's records that matches.
    std::optional<Record> FindIf(std::int64_t accountId, const std::function<bool(const Record&)>& match) {
        for (Record& record : All(accountId)) {
            if (match(record))
                return std::move(record);
        }
        return std::nullopt;
    }

    // The first of the account's records whose field holds the value (a table row id, mostly).
    template <class Field, class Value>
    std::optional<Record> FindBy(std::int64_t accountId, Field Record::*field, const Value& value) {
        return FindIf(accountId, [&](const Record& record) { return record.*field == value; });
    }

    // Stores a new record of the account under the next free id, and sets its Id and PlayerId.
    Record& Insert(std::int64_t accountId, Record& record) {
        record.Id = NextId();
        record.PlayerId = accountId;
        Write(accountId, record);
        return record;
    }

    // Stores new records of the account under consecutive free ids, as Insert does one by one.
    void InsertAll(std::int64_t accountId, std::vector<Record>& records) {
        if (records.empty())
            return;
        std::int64_t id = NextId();
        for (Record& record : records) {
            record.Id = id++;
            record.PlayerId = accountId;
            Write(accountId, record);
        }
    }

    // The id after the highest of the kind, the first above the connection's id base for the
    // first; a seek to the end of the kind's index, not a scan of it.
    std::int64_t NextId() {
        SqlStatement& last =
            db_.Prepare("SELECT id FROM account_records WHERE kind = ?1 ORDER BY id DESC LIMIT 1");
        last.BindText(1, Kind());
        const std::int64_t next = (last.Step() ? last.Int(0) : db_.IdBase()) + 1;
        last.Reset();
        return next;
    }

    // Stores the record under its own id, replacing the one held.
    void Put(std::int64_t accountId, const Record& record) { Write(accountId, record); }

    void Remove(std::int64_t accountId, std::int64_t id) {
        SqlStatement& statement =
            db_.Prepare("DELETE FROM account_records WHERE kind = ?1 AND id = ?2 AND account_id = ?3");
        statement.BindText(1, Kind()).BindInt(2, id).BindInt(3, accountId);
        statement.Run();
    }

    void RemoveAll(std::int64_t accountId) {
        SqlStatement& statement =
            db_.Prepare("DELETE FROM account_records WHERE account_id = ?1 AND kind = ?2");
        statement.BindInt(1, accountId).BindText(2, Kind());
        statement.Run();
    }

    static const std::string& Kind() {
        static const std::string kind = TypeName<Record>();
        return kind;
    }

private:
    void Write(std::int64_t accountId, const Record& record) {
        SqlStatement& statement = db_.Prepare(
            "INSERT INTO account_records (kind, id, account_id, body) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (kind, id) DO UPDATE SET body = excluded.body WHERE account_id = "
            "excluded.account_id");
        statement.BindText(1, Kind())
            .BindInt(2, record.Id)
            .BindInt(3, accountId)
            .BindText(4, JsonHelper::ToJson(record));
        statement.Run();
    }

    static Record Read(const std::string& body) {
        DecodeResult<Record> decoded = JsonHelper::Decode<Record>(body);
        if (!decoded.Ok())
            throw SqlError("stored " + Kind() + " does not read: " + decoded.error);
        return std::move(decoded.value);
    }

    Database& db_;
};

// A record the account holds exactly one of (its patrol, its daily shop): kept under the account's id.
template <class Record>
class SingleRecordStore {
public:
    explicit SingleRecordStore(Database& db) : store_(db) {}

    std::optional<Record> Find(std::int64_t accountId) { return store_.Find(accountId, accountId); }
    // Sets the record's Id and PlayerId to the account's.
    void Put(std::int64_t accountId, Record record) {
        record.Id = accountId;
        record.PlayerId = accountId;
        store_.Put(accountId, record);
    }

private:
    RecordStore<Record> store_;
};

}  // namespace tqv::server
