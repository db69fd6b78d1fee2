#pragma once
// A signed-in account on a dev TestServer, with the look-ups the quest and product tests share.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestServer.h"
#include "data/DataManager.h"
#include "packets/CheatReplyPackets/CheatQuestTypeValueResult.h"
#include "packets/CheatRequestPackets/CheatQuestTypeValue.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameStart.h"

namespace tqv::server::test {

class QuestTestClient {
public:
    QuestTestClient(TestServer& server, const std::string& hashId) : server_(server), hashId_(hashId) {
        token_ = server.TokenOf(hashId);
    }

    const std::string& Token() const { return token_; }
    const DataManager& Tables() const { return server_.Server().Content().Tables(); }

    template <class Reply>
    std::unique_ptr<Reply> Send(const RequestPacket& request) {
        return server_.Send<Reply>(request, token_);
    }

    // A fresh login of the account: what the server has stored.
    std::unique_ptr<ReplyPackets::LoginResult> Relogin() {
        auto reply = server_.Login(hashId_);
        if (reply && reply->PlayerSpec)
            token_ = reply->PlayerSpec->GameApiJwtToken;
        return reply;
    }

    ReplyCode CountQuest(QuestType type, std::int64_t amount) {
        CheatRequestPackets::CheatQuestTypeValue cheat;
        cheat.QuestType = type;
        cheat.Amount = amount;
        const auto reply = Send<CheatReplyPackets::CheatQuestTypeValueResult>(cheat);
        return reply ? reply->ReplyCode : ReplyCode::None;
    }

    // A run of the chapter, cleared at the end of its timeline or lost at once.
    std::unique_ptr<ReplyPackets::GameEndResult> Play(int chapterId, bool clear, std::int64_t kills = 0) {
        RequestPackets::GameStart start;
        start.Chapter = chapterId;
        if (Send<ReplyPackets::GameStartResult>(start)->ReplyCode != ReplyCode::Success)
            return nullptr;
        RequestPackets::GameEnd end;
        end.Chapter = chapterId;
        end.IsClear = clear;
        end.Minutes = clear ? TimelineMinutes(chapterId) : 0.5f;
        end.MonsterKill = kills;
        return Send<ReplyPackets::GameEndResult>(end);
    }

    // The latest moment any event of the chapter's timeline ends, in minutes.
    float TimelineMinutes(int chapterId) const {
        const ChapterData* chapter = Tables().Chapter().GetByDataId(chapterId);
        const GameData* game = Tables().Game().Find(chapter->GameDataId);
        float seconds = 0;
        for (const SequenceData& row : Tables().ChapterSequence().All()) {
            if (row.SequenceKey == game->SequenceKey)
                seconds = std::max(seconds, row.EventTime + row.Duration);
        }
        return seconds / 60;
    }

    std::int64_t Balance(CurrencyType type) {
        const auto login = Relogin();
        for (const PlayerCurrencyDataRecord& currency :
             login->PlayerCurrencyDataRecords.value_or(std::vector<PlayerCurrencyDataRecord>{})) {
            if (currency.CurrencyType == type)
                return currency.Amount;
        }
        return 0;
    }

private:
    TestServer& server_;
    std::string hashId_;
    std::string token_;
};

// The record of a data id in a reply's list; none when the list lacks it.
template <class Record>
std::optional<Record> ByDataId(const std::optional<std::vector<Record>>& records, int dataId) {
    if (!records)
        return std::nullopt;
    const auto found = std::find_if(records->begin(), records->end(),
                                    [&](const Record& record) { return record.DataId == dataId; });
    return found == records->end() ? std::nullopt : std::optional<Record>(*found);
}

}  // namespace tqv::server::test
