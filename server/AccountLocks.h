#pragma once
// One mutex per account id, so the requests of one account run one after another while other
// accounts go on. An entry lives only while someone holds or waits for it.
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace tqv::server {

class AccountLocks {
public:
    class Guard {
    public:
        Guard(AccountLocks& locks, std::int64_t accountId);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        AccountLocks& locks_;
        std::int64_t accountId_;
    };

private:
    struct Entry {
        std::mutex mutex;
        int users = 0;
    };

    std::mutex& Enter(std::int64_t accountId);
    void Leave(std::int64_t accountId);

    std::mutex mapMutex_;
    std::unordered_map<std::int64_t, std::unique_ptr<Entry>> entries_;
};

}  // namespace tqv::server
