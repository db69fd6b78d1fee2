#pragma once
// The account tests of the replies that reach screens: the tables, the recording screens of
// FakeScreens.h, the records those tests build and what they read back from the account. Replies go
// through the real reply handler of the network manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AccountFixture.h"
#include "FakeScreens.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/UiDriver.h"
#include "support/TestTables.h"

namespace tqv::test {

inline constexpr std::int64_t kPlayerId = 77;

// The account's record of a currency: 1000 and the type's value.
constexpr std::int64_t CurrencyId(CurrencyType type) {
    return 1000 + static_cast<std::int64_t>(type);
}
inline constexpr std::int64_t kGoldId = CurrencyId(CurrencyType::Gold);
inline constexpr std::int64_t kDiamondId = CurrencyId(CurrencyType::Diamond);
inline constexpr std::int64_t kScrollWPId = CurrencyId(CurrencyType::ScrollWP);
inline constexpr std::int64_t kSilverKeyId = CurrencyId(CurrencyType::GachaKeySilver);

// Rows of the shipped tables (the currency rows also of RunCheatFixture's).
inline constexpr int kGoldDataId = 1;
inline constexpr int kDiamondDataId = 2;
inline constexpr int kSilverKeyDataId = 29;
inline constexpr int kGearGradeDataId = 101;

// A reply of the given code, with its records.
using MakeReply = std::function<std::shared_ptr<ReplyPacket>(ReplyCode)>;

template <class Reply>
std::shared_ptr<Reply> Make(ReplyCode code = ReplyCode::Success) {
    auto reply = std::make_shared<Reply>();
    reply->ReplyCode = code;
    return reply;
}

inline PlayerCurrencyDataRecord Currency(std::int64_t id, CurrencyType type, std::int64_t amount) {
    return {amount, type, id, kPlayerId};
}
inline PlayerGearDataRecord Gear(std::int64_t id, int level, int dataId = kGearGradeDataId) {
    return {dataId, id, level, kPlayerId};
}
inline PlayerBuddyDataRecord Buddy(std::int64_t id, int dataId, int level, int breakthroughStep = 1) {
    return {breakthroughStep, dataId, id, level, kPlayerId};
}
// The buddy places and the one weapon equipped.
inline PlayerGearEquipDataRecord Equip(std::vector<std::int64_t> buddyIds, std::int64_t skinBuddyId = 0,
                                       std::int64_t weaponId = 9) {
    PlayerGearEquipDataRecord equip;
    equip.EquipBuddyIds = std::move(buddyIds);
    equip.EquipInformations = {{GearPartType::WP, weaponId}};
    equip.Id = 1;
    equip.PlayerId = kPlayerId;
    equip.SkinBuddyId = skinBuddyId;
    return equip;
}
inline ValuableDropResultDataRecord Drop(std::int64_t id, DataType type, int dataId, std::int64_t count) {
    return {dataId, type, id, false, kPlayerId, count};
}
inline ValuableDropResultDataRecord GoldDrop(std::int64_t id, std::int64_t count) {
    return Drop(id, DataType::Currency, kGoldDataId, count);
}
inline RewardDataRecord Reward(DataType type, int dataId, std::int64_t count, std::int64_t id = 0) {
    return RewardDataRecord{dataId, type, id, 0, count};
}
// Gold or diamonds, naming the account's record of the currency.
inline RewardDataRecord CurrencyReward(CurrencyType type, std::int64_t count) {
    return Reward(DataType::Currency, type == CurrencyType::Gold ? kGoldDataId : kDiamondDataId, count,
                  CurrencyId(type));
}

// The shipped tables, an account as the test makes it and every screen bound, none open.
class ScreenReplyFixture : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        ASSERT_TRUE(LoadTables().ok);
        screens_ = std::make_unique<FakeScreens>();
    }

    void TearDown() override {
        AccountFixture::TearDown();
        screens_.reset();
    }

    virtual DataLoadResult LoadTables() {
        return DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                       std::make_shared<ClientDataByteReader>());
    }

    FakeScreens& Screens() { return *screens_; }
    Journal& Calls() { return screens_->journal; }

public:
    static void LogIn(PlayerSpec spec = {}) {
        spec.PlayerId = kPlayerId;
        Player().Spec()->HandleLoginResult(spec);
    }
    // Logged in with 1000 gold, 50 diamonds, 40 weapon scrolls and 3 silver keys, gears 9 to 11 at
    // level 3 with 9 as weapon, buddies 201 to 203 (rows 1 to 3) and 201 in the first of two places.
    static void HoldAnEquippedAccount() {
        LogIn();
        Player().Currency()->Refresh({{
            Currency(kGoldId, CurrencyType::Gold, 1000),
            Currency(kDiamondId, CurrencyType::Diamond, 50),
            Currency(kScrollWPId, CurrencyType::ScrollWP, 40),
            Currency(kSilverKeyId, CurrencyType::GachaKeySilver, 3),
        }});
        for (const std::int64_t id : {9, 10, 11})
            Player().Gear()->AddOrUpdate(Gear(id, 3));
        for (const int dataId : {1, 2, 3})
            Player().Buddy()->AddOrUpdate(Buddy(200 + dataId, dataId, 1));
        Player().Gear()->UpdateGearEquip(Equip({201, 0}));
    }
    // The amount held in the account's record of the currency.
    static void Hold(CurrencyType type, std::int64_t amount) {
        Player().Currency()->AddOrUpdate(Currency(CurrencyId(type), type, amount));
    }
    static void FinishTutorial(std::int64_t flagId, const std::string& tutorial) {
        Player().PlayerFlag()->AddOrUpdate(
            PlayerFlagDataRecord{flagId, kPlayerId, PlayerFlagType::Tutorial, tutorial});
    }

    static std::int64_t AmountOf(CurrencyType type) {
        const PlayerCurrency* currency = Player().Currency()->GetByCurrencyType(type);
        return currency ? currency->Amount() : -1;
    }
    static int GearLevel(std::int64_t id) {
        const PlayerGear* gear = Player().Gear()->GetById(id);
        return gear ? gear->Level() : -1;
    }
    static std::vector<std::int64_t> EquippedBuddyIds() { return Player().Gear()->EquipBuddyIds(); }
    static std::string WarningText() {
        return platform::UiDriver::IsVisible("UIWarning") ? platform::UiDriver::GetText("UIWarning/textMsg")
                                                          : "";
    }

private:
    std::unique_ptr<FakeScreens> screens_;
};

// The run and developer-command replies: small tables (chapters 1 to 5 with row ids 100 + chapter,
// gold and diamond) and an account at level 4 with 1000 exp, 6 login days, gold and diamonds.
class RunCheatFixture : public ScreenReplyFixture {
protected:
    void SetUp() override {
        ScreenReplyFixture::SetUp();
        PlayerSpec spec;
        spec.Exp = 1000;
        spec.Level = 4;
        spec.LoginDays = 6;
        LogIn(spec);
        Player().Currency()->Refresh(
            {{Currency(kGoldId, CurrencyType::Gold, 1000), Currency(kDiamondId, CurrencyType::Diamond, 50)}});
    }

    DataLoadResult LoadTables() override {
        return DataManager::Initialize("memory", std::make_shared<MemoryReader>(Tables()));
    }

public:
    // The server clock of the fixture.
    static DateTime Noon() { return At(12, 0, 0); }

    // Chapter row ids differ from chapter numbers, so that a look-up of the wrong one shows.
    static int ChapterRowId(int chapter) { return 100 + chapter; }

    static std::map<std::string, std::string> Tables() {
        std::vector<std::string> chapters;
        for (int chapter = 1; chapter <= 5; ++chapter)
            chapters.push_back("<Id>" + std::to_string(ChapterRowId(chapter)) + "</Id><Chapter>" +
                               std::to_string(chapter) + "</Chapter>");
        return {{"ChapterData", Table("ChapterData", chapters)},
                {"CurrencyData", Table("CurrencyData", {"<Id>1</Id><CurrencyType>Gold</CurrencyType>",
                                                        "<Id>2</Id><CurrencyType>Diamond</CurrencyType>"})}};
    }

    static PlayerClearFieldDataRecord Field(int chapter, bool cleared, float bestMinutes = 0) {
        PlayerClearFieldDataRecord field;
        field.Id = 500 + chapter;
        field.DataId = ChapterRowId(chapter);
        field.IsClear = cleared;
        field.BestMinutes = bestMinutes;
        field.PlayerId = kPlayerId;
        return field;
    }

    static int SelectedChapter() { return MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 0); }
};

}  // namespace tqv::test
