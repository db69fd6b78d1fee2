/*
 * Prepares one known account before a test and offers short ways to make records and replies and
 * to read the account back. SetUp loads the tables, then feeds records into the player's
 * components; the static makers build the same kinds of record for use in replies, stamped with
 * kPlayerId. A test can then compare the amounts, gear levels, equipped buddies, warning text and
 * the screens' journal with what it expects.
 */
#pragma once
// The account tests of the meta-game replies: the shipped tables, an account holding a few
// currencies, gears and buddies with one buddy in the first of two places, and recording screens.
// Replies go through the real reply handler of the network manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AccountFixture.h"
#include "FakeScreens.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "platform/UiDriver.h"

namespace tqv::test {

class MetaReplyFixture : public AccountFixture {
public:
    static constexpr std::int64_t kPlayerId = 77;
    // Currency record ids.
    static constexpr std::int64_t kGoldId = 1001;
    static constexpr std::int64_t kDiamondId = 1002;
    static constexpr std::int64_t kScrollWPId = 1005;
    static constexpr std::int64_t kSilverKeyId = 1029;
    // Shipped table rows.
    static constexpr int kGoldDataId = 1;
    static constexpr int kDiamondDataId = 2;
    static constexpr int kSilverKeyDataId = 29;
    static constexpr int kGearGradeDataId = 101;

protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // A failed assertion leaves SetUp at once. GoogleTest then skips the test body but still
        // runs TearDown, so screens_ can be null there, which reset accepts.
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        screens_ = std::make_unique<FakeScreens>();
        PlayerSpec spec;
        spec.PlayerId = kPlayerId;
        Player().Spec()->HandleLoginResult(spec);
        Player().Currency()->Refresh({{
            Currency(kGoldId, CurrencyType::Gold, 1000),
            Currency(kDiamondId, CurrencyType::Diamond, 50),
            Currency(kScrollWPId, CurrencyType::ScrollWP, 40),
            Currency(kSilverKeyId, CurrencyType::GachaKeySilver, 3),
        }});
        for (const std::int64_t id : {9, 10, 11})
            Player().Gear()->AddOrUpdate(Gear(id, 3));
        // Buddy ids are 200 plus the table row: row 1 is held as 201, the id the equip record
        // below puts in the first place, with 0 for the empty second one.
        for (const int dataId : {1, 2, 3})
            Player().Buddy()->AddOrUpdate(Buddy(200 + dataId, dataId, 1));
        Player().Gear()->UpdateGearEquip(Equip({201, 0}));
    }

    // The screens go last, so whatever the base teardown still calls on them finds them alive.
    void TearDown() override {
        AccountFixture::TearDown();
        screens_.reset();
    }

    FakeScreens& Screens() { return *screens_; }
    const Journal& Calls() const { return screens_->journal; }

public:
    template <class Reply>
    static std::shared_ptr<Reply> Make(ReplyCode code = ReplyCode::Success) {
        auto reply = std::make_shared<Reply>();
        reply->ReplyCode = code;
        return reply;
    }

    // The makers fill their records by position, so the braces must follow the field order of the
    // record. Swapping two values of the same type, such as amount and id, would still compile.
    static PlayerCurrencyDataRecord Currency(std::int64_t id, CurrencyType type, std::int64_t amount) {
        return {amount, type, id, kPlayerId};
    }
    static PlayerGearDataRecord Gear(std::int64_t id, int level, int dataId = kGearGradeDataId) {
        return {dataId, id, level, kPlayerId};
    }
    static PlayerBuddyDataRecord Buddy(std::int64_t id, int dataId, int level, int breakthroughStep = 1) {
        return {breakthroughStep, dataId, id, level, kPlayerId};
    }
    static PlayerGearEquipDataRecord Equip(std::vector<std::int64_t> buddyIds, std::int64_t skinBuddyId = 0) {
        PlayerGearEquipDataRecord equip;
        equip.EquipBuddyIds = std::move(buddyIds);
        equip.EquipInformations = {{GearPartType::WP, 9}};
        equip.Id = 1;
        equip.PlayerId = kPlayerId;
        equip.SkinBuddyId = skinBuddyId;
        return equip;
    }
    // Give a flagId not yet held: a record with a held id overwrites that flag instead of adding
    // one.
    static void FinishTutorial(std::int64_t flagId, const std::string& tutorial) {
        Player().PlayerFlag()->AddOrUpdate(
            PlayerFlagDataRecord{flagId, kPlayerId, PlayerFlagType::Tutorial, tutorial});
    }

    // Returns -1 for a currency that is not held, which keeps it apart from one held with amount
    // 0.
    static std::int64_t AmountOf(CurrencyType type) {
        const PlayerCurrency* currency = Player().Currency()->GetByCurrencyType(type);
        return currency ? currency->Amount() : -1;
    }
    static int GearLevel(std::int64_t id) {
        const PlayerGear* gear = Player().Gear()->GetById(id);
        return gear ? gear->Level() : -1;
    }
    static std::vector<std::int64_t> EquippedBuddyIds() { return Player().Gear()->EquipBuddyIds(); }
    // Text is read only while the warning is visible, so words left in a hidden one do not count.
    static std::string WarningText() {
        return platform::UiDriver::IsVisible("UIWarning") ? platform::UiDriver::GetText("UIWarning/textMsg")
                                                          : "";
    }

private:
    std::unique_ptr<FakeScreens> screens_;
};

}  // namespace tqv::test
