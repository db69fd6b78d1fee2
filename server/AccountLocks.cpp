/*
 * Guard locks an account's mutex for its lifetime; Enter and Leave keep the user count under
 * mapMutex_.
 */
#include "AccountLocks.h"

namespace tqv::server {

AccountLocks::Guard::Guard(AccountLocks& locks, std::int64_t accountId)
    : locks_(locks), accountId_(accountId) {
    // Enter has released mapMutex_ by now, so waiting here does not block other accounts. The user
    // already counted keeps the entry alive meanwhile.
    locks_.Enter(accountId_).lock();
}

AccountLocks::Guard::~Guard() {
    locks_.Leave(accountId_);
}

std::mutex& AccountLocks::Enter(std::int64_t accountId) {
    std::lock_guard lock(mapMutex_);
    std::unique_ptr<Entry>& entry = entries_[accountId];
    if (!entry) {
        entry = std::make_unique<Entry>();
    }
    entry->users += 1;
    return entry->mutex;
}

void AccountLocks::Leave(std::int64_t accountId) {
    std::lock_guard lock(mapMutex_);
    const auto found = entries_.find(accountId);
    // Unlocked before the entry can be erased, since destroying a locked mutex is undefined.
    found->second->mutex.unlock();
    found->second->users -= 1;
    if (found->second->users == 0) {
        entries_.erase(found);
    }
}

}  // namespace tqv::server
