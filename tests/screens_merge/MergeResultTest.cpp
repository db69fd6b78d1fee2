// The merge result and the list of what came back, through the real reply handler where a reply
// opens them: the raised gear's caps and stats, the one-by-one reveal of a merge-all, and only the
// currencies that grew shown and flown (a merge's spent jokers never read as negative rewards).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MergeScreenFixture.h"
#include "account/links/ISinglePlayGearGradeUpResultPopup.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "account/links/IUIRewardMoveAction.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "platform/Image.h"
#include "screens/merge/UISinglePlayGearGradeUpPopup.h"
#include "screens/merge/UISinglePlayGearLevelDownResult.h"

namespace tqv::test {
namespace {

// Puts gears and balances into the account, opens a screen by a delivered reply or a direct build
// call, then reads the widgets by name path. Growth is a difference of two balances: a reply
// brings new totals to set against what the account held, while a direct build is handed the
// earlier balances to set against what it holds now. Closing the returns list sends the growth to
// the recorder bound in the set-up. Slots are revealed over frames, so frames must run before they
// are read.
constexpr const char* kResult = "UISinglePlayGearGradeUpResultPopup";
constexpr const char* kReturns = "UISinglePlayGearLevelDownResult";

// Records each flight as "gear <id>" (or "no gear") and "<currency> <amount>" lines.
struct RecordingFlight : IUIRewardMoveAction {
    // These two overloads leave a bare marker, so a call that lands on the wrong one shows up when
    // flown is compared.
    void AddReward(const std::vector<ValuableDropResultDataRecord>&) override { flown.push_back("drops"); }
    void AddReward(const std::vector<RewardDataRecord>&) override { flown.push_back("rewards"); }
    // The gear line comes first, then the currencies in the order given, so the expected lists
    // check order as well as amounts.
    void AddReward(const std::optional<PlayerGearDataRecord>& gear,
                   const std::vector<PlayerCurrencyDataRecord>& currencies) override {
        flown.push_back(gear ? "gear " + std::to_string(gear->Id) : "no gear");
        for (const PlayerCurrencyDataRecord& record : currencies)
            flown.push_back(std::string(EnumName(record.CurrencyType)) + " " + std::to_string(record.Amount));
    }
    std::vector<std::string> flown;
    int opened = 0;
};

class MergeResult : public MergeScreenFixture {
protected:
    void SetUp() override {
        MergeScreenFixture::SetUp();
        ScreenLinks::Binding<IUIRewardMoveAction> binding;
        // Both functions hand out the same member through a captured this, so the binding is
        // usable just as long as this fixture lives.
        binding.get = [this] { return &flight_; };
        binding.open = [this] {
            ++flight_.opened;
            return &flight_;
        };
        ScreenLinks::Bind<IUIRewardMoveAction>(std::move(binding));
    }

    static PlayerCurrencyDataRecord Balance(CurrencyType type, std::int64_t amount) {
        PlayerCurrencyDataRecord record;
        // The same id Hold gives that currency, so a balance in a reply stands for the record the
        // account already has, not a second one.
        record.Id = 1000 + static_cast<int>(type);
        record.CurrencyType = type;
        record.Amount = amount;
        return record;
    }
    // Builds the record without adding it to the account, unlike Own.
    static PlayerGearDataRecord GearRecord(std::int64_t id, int dataId, int level) {
        PlayerGearDataRecord record;
        record.Id = id;
        record.DataId = dataId;
        record.Level = level;
        return record;
    }
    // The currency slots of the returns list after its reveal, as "<icon> <count>".
    static std::vector<std::string> Returns() {
        Frames(30);
        std::vector<std::string> shown;
        // Looks at slots 0 to 5 and skips those not visible, so a list read this way should hold
        // at most six currencies.
        for (int i = 0; i < 6; ++i) {
            const std::string slot = std::string(kReturns) + "/SinglePlayCurrencySlot_" + std::to_string(i);
            if (!Visible(slot))
                continue;
            auto* icon = platform::UiDriver::Find(slot + "/imageSlot")->GetComponent<platform::Image>();
            shown.push_back(icon->spriteName + " " + TextAt(slot + "/textCount"));
        }
        return shown;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    RecordingFlight flight_;
};

TEST_F(MergeResult, AMergeReplyShowsTheRaisedGearAndResetsTheMergeScreen) {
    Own(1, 101, 3);
    Own(2, 101);
    Own(3, 101);
    Hold(CurrencyType::Gold, 500);
    // Opened before the reply so that there is a screen to reset: it starts with three gears, two
    // are deleted, and one must be left.
    UIManager::Instance().OpenUI<UISinglePlayGearGradeUpPopup>();
    ReplyPackets::PlayerGearGradeUpResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.GardeUpGearDataRecord = GearRecord(1, 102, 3);
    reply.DeletedGearIds = std::vector<std::int64_t>{2, 3};
    // The reply's total equals the 500 held, so growth is 0; that is what keeps the returns list
    // closed at the end.
    reply.PlayerCurrencyDataRecords = std::vector<PlayerCurrencyDataRecord>{Balance(CurrencyType::Gold, 500)};
    Deliver(std::make_shared<ReplyPackets::PlayerGearGradeUpResult>(reply));

    ASSERT_TRUE(Visible(std::string(kResult) + "/resultOne"));
    EXPECT_FALSE(Visible(std::string(kResult) + "/resultAll"));
    EXPECT_EQ(TextAt(std::string(kResult) + "/resultOne/textName"),
              LocalizeManager::Instance().GetText("GearType_Las_Name"));
    // Cap and attack show the value before and after the step from grade row 101 to 102, while the
    // gear's own level stays 3.
    EXPECT_EQ(TextAt(std::string(kResult) + "/textMaxLevel"), "Level 10 > 20");
    EXPECT_EQ(TextAt(std::string(kResult) + "/textStat"), "Atk 7 > 10");
    EXPECT_EQ(TextAt(std::string(kResult) + "/resultOneSlot/SinglePlayGearSlot_0/textLevel"), "Lv.3");
    EXPECT_EQ(UIManager::Instance().GetUI<UISinglePlayGearGradeUpPopup>()->PlayerGears().size(), 1u);
    EXPECT_TRUE(Visible("UISinglePlayGearGradeUpPopup/btnSort"));

    // Nothing grew: closing opens no list of returns.
    ASSERT_TRUE(Click(std::string(kResult) + "/btnClose"));
    EXPECT_FALSE(Visible(kReturns));
}

TEST_F(MergeResult, ClosingListsOnlyWhatGrewAndFliesIt) {
    Own(1, 106);
    Hold(CurrencyType::JokerWPElite, 0);
    Hold(CurrencyType::Gold, 750);
    Hold(CurrencyType::ScrollWP, 3);
    // No reply is delivered here: the account already holds the balances after the merge, and
    // BuildOne is given those from before it.
    auto* popup = ScreenLinks::Open<ISinglePlayGearGradeUpResultPopup>();
    // Before the reply: a joker spent, gold and scrolls given back for the material's levels.
    popup->BuildOne(1, {Balance(CurrencyType::JokerWPElite, 1), Balance(CurrencyType::Gold, 150),
                        Balance(CurrencyType::ScrollWP, 3)});
    ASSERT_TRUE(Click(std::string(kResult) + "/btnClose"));
    ASSERT_TRUE(Visible(kReturns));
    EXPECT_FALSE(Visible(std::string(kReturns) + "/materialContainer/SinglePlayGearSlot_0"));
    // Gold grew by 750 - 150 = 600. The joker went from 1 to 0 and the scrolls stayed at 3, so
    // neither gets a slot.
    EXPECT_EQ(Returns(), std::vector<std::string>{"Currency_Gold x600"});
    ASSERT_TRUE(Click(std::string(kReturns) + "/btnClose"));
    EXPECT_EQ(flight_.flown, (std::vector<std::string>{"no gear", "Gold 600"}));
    EXPECT_EQ(flight_.opened, 1);
}

TEST_F(MergeResult, MergeAllRevealsEachRaisedGearInTurn) {
    Own(1, 102, 2);
    Own(2, 202, 4);
    Own(3, 302, 1);
    ReplyPackets::PlayerGearGradeUpAvailableResult reply;
    reply.ReplyCode = ReplyCode::Success;
    // The three levels differ, so the checks on slots 0 to 2 also prove that the gears appear in
    // the reply's order.
    reply.GardeUpGearDataRecords = std::vector<PlayerGearDataRecord>{
        GearRecord(1, 102, 2), GearRecord(2, 202, 4), GearRecord(3, 302, 1)};
    Deliver(std::make_shared<ReplyPackets::PlayerGearGradeUpAvailableResult>(reply));
    ASSERT_TRUE(Visible(std::string(kResult) + "/resultAll"));
    EXPECT_FALSE(Visible(std::string(kResult) + "/resultOne"));
    Frames(30);
    const std::string slots = std::string(kResult) + "/resultAllSlot/SinglePlayGearSlot_";
    EXPECT_EQ(TextAt(slots + "0/textLevel"), "Lv.2");
    EXPECT_EQ(TextAt(slots + "1/textLevel"), "Lv.4");
    EXPECT_EQ(TextAt(slots + "2/textLevel"), "Lv.1");
    EXPECT_FALSE(Visible(slots + "3"));
    ASSERT_TRUE(Click(std::string(kResult) + "/btnClose"));
    EXPECT_FALSE(Visible(slots + "0"));
}

TEST_F(MergeResult, ALevelDownReplyClosesThePopupAndListsTheRefund) {
    Own(5, 101, 5);
    // These balances must be in place before the reply is delivered, because its totals are
    // measured against them: 708 - 100 = 608 gold and 4 - 0 = 4 scrolls.
    Hold(CurrencyType::Gold, 100);
    Hold(CurrencyType::ScrollWP, 0);
    ScreenLinks::Open<ISinglePlayGearLevelDownPopup>()->Build(*Player().Gear()->GetById(5));
    ReplyPackets::PlayerGearLevelDownResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerGearDataRecord = GearRecord(5, 101, 1);
    reply.CurrencyDataRecords = std::vector<PlayerCurrencyDataRecord>{Balance(CurrencyType::Gold, 708),
                                                                      Balance(CurrencyType::ScrollWP, 4)};
    Deliver(std::make_shared<ReplyPackets::PlayerGearLevelDownResult>(reply));

    EXPECT_FALSE(Visible("UISinglePlayGearLevelDownPopup"));
    ASSERT_TRUE(Visible(kReturns));
    EXPECT_EQ(TextAt(std::string(kReturns) + "/materialContainer/SinglePlayGearSlot_0/textLevel"), "Lv.1");
    EXPECT_EQ(Returns(), (std::vector<std::string>{"Currency_Gold x608", "Currency_ScrollWP x4"}));
    ASSERT_TRUE(Click(std::string(kReturns) + "/btnClose"));
    EXPECT_EQ(flight_.flown, (std::vector<std::string>{"gear 5", "Gold 608", "ScrollWP 4"}));
}

TEST_F(MergeResult, ACurrencyThatDidNotGrowShowsZeroAndDoesNotFly) {
    Hold(CurrencyType::Gold, 100);
    Hold(CurrencyType::ScrollWP, 9);
    auto* returns = UIManager::Instance().OpenUI<UISinglePlayGearLevelDownResult>();
    // Gold 100 against 100 held gives x0, scrolls 5 against 9 held give x4. A zero growth keeps
    // its slot here, whereas closing the merge result left unchanged scrolls out.
    returns->Build({Balance(CurrencyType::Gold, 100), Balance(CurrencyType::ScrollWP, 5)}, std::nullopt);
    EXPECT_EQ(Returns(), (std::vector<std::string>{"Currency_Gold x0", "Currency_ScrollWP x4"}));
    ASSERT_TRUE(Click(std::string(kReturns) + "/btnClose"));
    // The flight gets a shorter list than the screen shows: gold, with its growth of 0, is
    // dropped.
    EXPECT_EQ(flight_.flown, (std::vector<std::string>{"no gear", "ScrollWP 4"}));
}

}  // namespace
}  // namespace tqv::test
