#pragma once
// What the meta-game reply families share: handlers that need the account, and the skip list of
// currencies a reply's own balances already count.
#include <optional>
#include <string>
#include <vector>

#include "account/MyPlayer.h"
#include "account/ReplyHandlerTable.h"
#include "packets/PacketClassName.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "platform/EngineLog.h"

namespace tqv {

class AccountReplies {
public:
    // As ReplyHandlerTable::Add, the handler also given the account; a reply that arrives before the
    // account is created is logged and applies nothing.
    template <class Reply, class Handle>
    static void Add(ReplyHandlerTable& table, Handle handle) {
        table.Add<Reply>([handle](const Reply& reply) {
            if (MyPlayer* player = Ready<Reply>())
                handle(reply, *player);
        });
    }

    // As ReplyHandlerTable::AddForEveryCode, with the account as above.
    template <class Reply, class Handle>
    static void AddForEveryCode(ReplyHandlerTable& table, Handle handle) {
        table.AddForEveryCode<Reply>([handle](const Reply& reply) {
            if (MyPlayer* player = Ready<Reply>())
                handle(reply, *player);
        });
    }

    // The currency table ids of the records' types; a type without a row is logged and left out.
    static std::vector<int> CurrencyDataIds(const std::vector<PlayerCurrencyDataRecord>& records);
    static std::vector<int> CurrencyDataIds(
        const std::optional<std::vector<PlayerCurrencyDataRecord>>& records) {
        return records ? CurrencyDataIds(*records) : std::vector<int>{};
    }

private:
    template <class Reply>
    static MyPlayer* Ready() {
        if (MyPlayer::IsReady())
            return &MyPlayer::Instance();
        platform::EngineLog::Error(std::string(PacketClassName<Reply>()) + " BEFORE THE ACCOUNT EXISTS");
        return nullptr;
    }
};

}  // namespace tqv
