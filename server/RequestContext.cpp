/*
 * Loads and saves the request's account on the request's own database connection, so that its
 * changes share the transaction of whatever else the handler writes.
 */
#include "RequestContext.h"

#include <string>

#include "AccountDay.h"
#include "AccountStore.h"
#include "SqlError.h"

namespace tqv::server {

AccountRecord RequestContext::LoadAccount() const {
    AccountRecord account = LoadStoredAccount();
    // Changes only this copy; the database keeps the old day until the account is saved.
    AccountDay::Roll(account, now_);
    return account;
}

AccountRecord RequestContext::LoadStoredAccount() const {
    std::optional<AccountRecord> account = AccountStore(db_).Find(accountId_);
    if (!account) {
        throw SqlError("account " + std::to_string(accountId_) + " of a valid token is missing");
    }
    return *account;
}

void RequestContext::SaveAccount(const AccountRecord& account) const {
    AccountStore(db_).Save(account);
}

}  // namespace tqv::server
