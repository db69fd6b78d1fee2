#pragma once
// A signed-in account on a dev TestServer for the meta-game rule tests: requests sent with its
// token, the scene set through cheats, and what a fresh login reads back of the stored state.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordStore.h"
#include "TestServer.h"
#include "data/DataManager.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatReplyPackets/CheatQuestTypeValueResult.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/CheatRequestPackets/CheatQuestTypeValue.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameStart.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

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

// What the gear and buddy requests may change, as a fresh login returns it.
struct Holdings {
    std::vector<PlayerCurrencyDataRecord> currencies;
    std::vector<PlayerGearDataRecord> gears;
    PlayerGearEquipDataRecord equip;
    std::vector<PlayerBuddyDataRecord> buddies;

    bool operator==(const Holdings&) const = default;

    std::int64_t Amount(CurrencyType type) const {
        const auto found = std::ranges::find(currencies, type, &PlayerCurrencyDataRecord::CurrencyType);
        return found == currencies.end() ? 0 : found->Amount;
    }
    const PlayerGearDataRecord* Gear(std::int64_t id) const {
        const auto found = std::ranges::find(gears, id, &PlayerGearDataRecord::Id);
        return found == gears.end() ? nullptr : &*found;
    }
};

class TestAccount {
public:
    TestAccount(TestServer& server, std::string hashId) : server_(server), hashId_(std::move(hashId)) {
        const auto login = server_.Login(hashId_);
        if (login && login->PlayerSpec) {
            token_ = login->PlayerSpec->GameApiJwtToken;
            uniqueId_ = login->PlayerSpec->UniqueId;
            id_ = login->PlayerSpec->PlayerId;
        }
    }

    std::int64_t Id() const { return id_; }
    const std::string& Token() const { return token_; }
    const DataManager& Tables() const { return server_.Server().Content().Tables(); }

    template <class Reply>
    std::unique_ptr<Reply> Send(const RequestPacket& request) {
        return server_.Send<Reply>(request, token_);
    }

    // A fresh login's reply: what the server has stored; the new token replaces the old one.
    std::unique_ptr<ReplyPackets::LoginResult> Relogin() {
        auto reply = server_.Login(hashId_, uniqueId_);
        if (reply && reply->PlayerSpec)
            token_ = reply->PlayerSpec->GameApiJwtToken;
        else
            ADD_FAILURE() << "login of " << hashId_ << " failed";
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

    Holdings Stored() {
        const auto login = Relogin();
        Holdings held;
        if (!login || !login->PlayerSpec)
            return held;
        held.currencies = login->PlayerCurrencyDataRecords.value_or(std::vector<PlayerCurrencyDataRecord>{});
        held.gears = login->PlayerGearDataRecords.value_or(std::vector<PlayerGearDataRecord>{});
        held.equip = login->PlayerGearEquipDataRecord.value_or(PlayerGearEquipDataRecord{});
        held.buddies = login->PlayerBuddyDataRecords.value_or(std::vector<PlayerBuddyDataRecord>{});
        return held;
    }

    std::int64_t Balance(CurrencyType type) { return Add(type, 0); }
    // Sets the balance; returns it.
    std::int64_t Set(CurrencyType type, std::int64_t amount) { return Add(type, amount - Balance(type)); }

    PlayerGearDataRecord AddGear(int gearGradeDataId) {
        CheatRequestPackets::CheatGearAdd add;
        add.GearGradeDataId = gearGradeDataId;
        const auto reply = Send<CheatReplyPackets::CheatGearAddResult>(add);
        if (!reply || reply->ReplyCode != ReplyCode::Success || !reply->PlayerGearDataRecord) {
            ADD_FAILURE() << "gear " << gearGradeDataId << " was not added";
            return {};
        }
        return *reply->PlayerGearDataRecord;
    }

    // Stores the evolve step as taken, the way the evolve request keeps it.
    void TakeEvolveStep(int evolveDataId) {
        const int shard = server_.ShardOf(id_);
        Database db(AccountShards::FileOf(server_.AccountsFile().parent_path(), shard), nullptr,
                    AccountShards::IdBaseOf(shard));
        PlayerEvoloveDataRecord step;
        step.DataId = evolveDataId;
        RecordStore<PlayerEvoloveDataRecord>(db).Insert(id_, step);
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

private:
    // Adds to the balance through the currency cheat; returns the new balance.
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
    std::string uniqueId_;
    std::int64_t id_ = 0;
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
