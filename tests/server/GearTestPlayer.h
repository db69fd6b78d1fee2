/*
 * Signs one account in on construction and sends later requests under the token of its latest
 * login. Gear and balances are set through cheat requests, while the evolve helper writes its
 * record straight into the accounts database. Stored() logs in again and copies the reply into a
 * Holdings value, so a test can take a snapshot before and after a request and compare the two
 * with ==. The server is held by reference and has to outlive the player.
 */
#pragma once
// A signed-in player on a real development server, with the cheats the gear and buddy tests set
// the scene with, and what a fresh login reads back of its holdings.
#include <algorithm>
#include <string>
#include <vector>

#include "RecordStore.h"
#include "TestServer.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::server::test {

// What the account holds, as a login reads it.
struct Holdings {
    std::vector<PlayerCurrencyDataRecord> currencies;
    std::vector<PlayerGearDataRecord> gears;
    PlayerGearEquipDataRecord equip;
    std::vector<PlayerBuddyDataRecord> buddies;

    // The vectors compare element by element, so the same records in another order count as a
    // difference.
    bool operator==(const Holdings&) const = default;

    // A currency without a record reads as 0, the same as a record with a zero balance.
    std::int64_t Amount(CurrencyType type) const {
        const auto found = std::ranges::find(currencies, type, &PlayerCurrencyDataRecord::CurrencyType);
        return found == currencies.end() ? 0 : found->Amount;
    }
    // The pointer leads into this object's gears, so keep the Holdings in a variable while using
    // it; null means no gear has the id.
    const PlayerGearDataRecord* Gear(std::int64_t id) const {
        const auto found = std::ranges::find(gears, id, &PlayerGearDataRecord::Id);
        return found == gears.end() ? nullptr : &*found;
    }
};

class TestPlayer {
public:
    TestPlayer(TestServer& server, std::string hashId) : server_(server), hashId_(std::move(hashId)) {
        // Uses the member because the parameter has been moved from. If the login fails, the token
        // stays empty and Id() returns 0.
        const auto login = server_.Login(hashId_);
        if (login && login->PlayerSpec) {
            token_ = login->PlayerSpec->GameApiJwtToken;
            uniqueId_ = login->PlayerSpec->UniqueId;
            id_ = login->PlayerSpec->PlayerId;
        }
    }

    std::int64_t Id() const { return id_; }

    template <class Reply>
    std::unique_ptr<Reply> Send(const RequestPacket& request) {
        return server_.Send<Reply>(request, token_);
    }

    // Signs in again and reads back what is stored.
    Holdings Stored() {
        const auto login = server_.Login(hashId_, uniqueId_);
        Holdings held;
        if (!login || !login->PlayerSpec) {
            ADD_FAILURE() << "login of " << hashId_ << " failed";
            return held;
        }
        // Each login can issue a new token, so later sends go out under this one.
        token_ = login->PlayerSpec->GameApiJwtToken;
        // A list absent from the reply becomes an empty one, so absent and empty compare equal in
        // Holdings.
        held.currencies = login->PlayerCurrencyDataRecords.value_or(std::vector<PlayerCurrencyDataRecord>{});
        held.gears = login->PlayerGearDataRecords.value_or(std::vector<PlayerGearDataRecord>{});
        held.equip = login->PlayerGearEquipDataRecord.value_or(PlayerGearEquipDataRecord{});
        held.buddies = login->PlayerBuddyDataRecords.value_or(std::vector<PlayerBuddyDataRecord>{});
        return held;
    }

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

    // Sets the balance to the amount.
    void SetCurrency(CurrencyType type, std::int64_t amount) {
        CheatRequestPackets::CheatCurrencyAdd add;
        add.CurrencyType = type;
        // The cheat adds to the balance, so it is first brought to zero: with 300 held and 50
        // wanted, it sends -300 and then 50.
        add.AddAmount = -Stored().Amount(type);
        Send<CheatReplyPackets::CheatCurrencyAddResult>(add);
        add.AddAmount = amount;
        Send<CheatReplyPackets::CheatCurrencyAddResult>(add);
    }

    // Stores the evolve step as taken, the way the evolve request keeps it.
    void TakeEvolveStep(int evolveDataId) {
        // Opens the server's accounts file directly; no request or token is involved.
        Database db(server_.AccountsFile());
        PlayerEvoloveDataRecord step;
        step.DataId = evolveDataId;
        RecordStore<PlayerEvoloveDataRecord>(db).Insert(id_, step);
    }

private:
    TestServer& server_;
    std::string hashId_;
    std::string token_;
    std::string uniqueId_;
    std::int64_t id_ = 0;
};

}  // namespace tqv::server::test
