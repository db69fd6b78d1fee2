/*
 * Passes each mailbox call to a record store made on the spot over the shared database reference,
 * so the class keeps no mails itself.
 */
#include "MailStore.h"

#include "RecordStore.h"

namespace tqv::server {

std::vector<PlayerMailDataRecord> MailStore::All(std::int64_t accountId) {
    return RecordStore<PlayerMailDataRecord>(db_).All(accountId);
}

std::optional<PlayerMailDataRecord> MailStore::Find(std::int64_t accountId, std::int64_t mailId) {
    return RecordStore<PlayerMailDataRecord>(db_).Find(accountId, mailId);
}

PlayerMailDataRecord& MailStore::Insert(std::int64_t accountId, PlayerMailDataRecord& mail) {
    // The id is set on the caller's record before storing; the returned reference is that same
    // record.
    mail.Id = RecordStore<PlayerMailDataRecord>(db_).NextId();
    Put(accountId, mail);
    return mail;
}

void MailStore::Put(std::int64_t accountId, const PlayerMailDataRecord& mail) {
    RecordStore<PlayerMailDataRecord>(db_).Put(accountId, mail);
}

}  // namespace tqv::server
