#pragma once
// A signed-in account on a dev TestServer for the meta-game rule tests: balances set through the
// currency cheat, and the account state that a fresh login returns.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "TestServer.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"

namespace tqv::server::test {

// What the shop, gacha and evolve requests may change, as a fresh login returns it.
struct AccountState {
    std::optional<std::vector<PlayerCurrencyDataRecord>> currencies;
    std::optional<std::vector<PlayerGearDataRecord>> gears;
    std::optional<std::vector<PlayerBuddyDataRecord>> buddies;
    std::optional<std::vector<PlayerGachaInformationDataRecord>> gachas;
    std::optional<std::vector<PlayerEvoloveDataRecord>> evolves;
    std::optional<PlayerDailyShopDataRecord> dailyShop;
    std::optional<PlayerDailyInfoDataRecord> dailyInfo;
    std::int64_t exp = 0;

    bool operator==(const AccountState&) const = default;
};

class MetaAccount {
public:
    MetaAccount(TestServer& server, std::string hashId) : server_(server), hashId_(std::move(hashId)) {
        token_ = server_.TokenOf(hashId_);
    }

    const std::string& Token() const { return token_; }

    template <class Reply>
    std::unique_ptr<Reply> Send(const RequestPacket& request) {
        return server_.Send<Reply>(request, token_);
    }

    // A fresh login's reply; the new token replaces the old one.
    std::unique_ptr<ReplyPackets::LoginResult> Relogin() {
        auto reply = server_.Login(hashId_);
        if (reply && reply->PlayerSpec)
            token_ = reply->PlayerSpec->GameApiJwtToken;
        return reply;
    }

    AccountState State() {
        const auto login = Relogin();
        if (!login)
            return {};
        return {login->PlayerCurrencyDataRecords, login->PlayerGearDataRecords,
                login->PlayerBuddyDataRecords,    login->PlayerGachaInformationDataRecords,
                login->PlayerEvoloveDataRecords,  login->PlayerDailyShopDataRecord,
                login->PlayerDailyInfoDataRecord, login->PlayerSpec ? login->PlayerSpec->Exp : 0};
    }

    std::int64_t Balance(CurrencyType type) { return Add(type, 0); }
    // Sets the balance; returns it.
    std::int64_t Set(CurrencyType type, std::int64_t amount) { return Add(type, amount - Balance(type)); }

private:
    std::int64_t Add(CurrencyType type, std::int64_t amount) {
        CheatRequestPackets::CheatCurrencyAdd add;
        add.CurrencyType = type;
        add.AddAmount = amount;
        const auto reply = Send<CheatReplyPackets::CheatCurrencyAddResult>(add);
        EXPECT_TRUE(reply && reply->PlayerCurrencyDataRecord);
        return reply && reply->PlayerCurrencyDataRecord ? reply->PlayerCurrencyDataRecord->Amount : -1;
    }

    TestServer& server_;
    std::string hashId_;
    std::string token_;
};

}  // namespace tqv::server::test
