#pragma once
// Base of the account's entities: one server record, replaced whole when a newer one arrives, so
// that whoever holds the entity reads the new values at once. Derived views read the record (and
// the design tables it names) each time they are asked; nothing is cached.
#include <utility>

namespace tqv {

template <typename RecordType>
class RecordEntity {
public:
    using Record = RecordType;

    explicit RecordEntity(Record record) : record_(std::move(record)) {}

    const Record& GetRecord() const { return record_; }
    // Assigning over the held record reuses its buffers.
    void Update(const Record& record) { record_ = record; }
    void Update(Record&& record) { record_ = std::move(record); }

private:
    Record record_;
};

}  // namespace tqv
