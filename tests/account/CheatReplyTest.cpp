/*
 * Runs cheat replies against an account and checks the changed state, the ordered journal of
 * screen calls and the warning text. Most replies are rows of one table, and three tests go over
 * each row: a success with the screens open, a success with them shut, and a failure. The chapter
 * clear reply has a suite of its own because its result depends on the chapters already held. The
 * last tests cover the sending side, where a global setting decides whether the energy cheat is
 * posted at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenReplyFixture.h"
#include "account/CheatSender.h"
#include "base/LogCapture.h"
#include "framework/GameSettings.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResetResult.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResult.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatReplyPackets/CheatAccountSetLevelResult.h"
#include "packets/CheatReplyPackets/CheatChapterClearResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAllZeroResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopFreeDiaTimeResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopRenewResult.h"
#include "packets/CheatReplyPackets/CheatEvolveAtDataResult.h"
#include "packets/CheatReplyPackets/CheatEvolveClearResult.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatReplyPackets/CheatGearDeleteResult.h"
#include "packets/CheatReplyPackets/CheatImmediatelyPatrolResetResult.h"
#include "packets/CheatReplyPackets/CheatLoginDaysResult.h"
#include "packets/CheatReplyPackets/CheatMailResult.h"
#include "packets/CheatReplyPackets/CheatMailRewardResult.h"
#include "packets/CheatReplyPackets/CheatNoticeMailResult.h"
#include "packets/CheatReplyPackets/CheatPatrolTimeResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestDayAddResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestModuleResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestPointResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductExpiredDayResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductRewardDayResult.h"
#include "packets/CheatReplyPackets/CheatQuestTypeValueResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

using namespace CheatReplyPackets;
using F = RunCheatFixture;

// The screens refreshed only when open.
const std::vector<std::string> kIfOpenScreens = {
    "Attendance.", "Shop.", "Newbie.", "Mail.", "MailDetail.", "PeriodProduct.", "AccountLevelProduct."};

// Journals are compared with ==, so the order here counts. Cases that refresh the buttons before
// the lobby cannot use this list and spell out their own.
const Journal kHeaderAndDots = {"AccountInfo.Refresh", "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"};
const Journal kDots = {"Lobby.RefreshRedDot", "Buttons.RefreshRedDot"};

// One row of the table. The same row is used for success and for failure, so its check must be
// false before the reply arrives and true only once the reply has been applied.
struct CheatCase {
    std::string name;
    // Takes the reply code, which lets each test build a fresh reply with the outcome it needs.
    MakeReply reply;
    // Whether the account shows the change; none for the replies that only check their class.
    std::function<bool()> applied;
    // With every screen open.
    Journal calls;
    // Prepares state that the case needs before its reply. It receives the journal so that a
    // callback set here can write among the screen calls. The default does nothing, so rows
    // without preparation can leave it out.
    std::function<void(Journal&)> arrange = [](Journal&) {};
};

void PrintTo(const CheatCase& cheat, std::ostream* out) {
    *out << cheat.name;
}

// Keeps its own copy of fill, because the returned maker is called long after Build has ended.
// Fill runs for failure codes as well, so a refused reply carries the full change and the test can
// tell that it was not applied.
template <class Reply>
MakeReply Build(std::function<void(Reply&)> fill) {
    return [fill](ReplyCode code) {
        auto reply = Make<Reply>(code);
        fill(*reply);
        return reply;
    };
}

// For replies tested without any payload, where the arrival of a successful reply is all that
// counts.
template <class Reply>
MakeReply Empty() {
    return [](ReplyCode code) { return Make<Reply>(code); };
}

// The data id 1 and the record id 91 differ on purpose of lookup: the case finds the quest by data
// id and then compares its points.
PlayerPeriodPointQuestDataRecord Quest(int point) {
    PlayerPeriodPointQuestDataRecord quest;
    quest.DataId = 1;
    quest.Id = 91;
    quest.Point = point;
    return quest;
}

PlayerPeriodProductDataRecord PeriodProduct() {
    PlayerPeriodProductDataRecord product;
    product.Id = 33;
    product.PeriodProductDataId = 3;
    return product;
}

PlayerMailDataRecord Mail() {
    PlayerMailDataRecord mail;
    mail.Id = 81;
    return mail;
}

// Both patrol replies carry the same record and expect no screen call, even with the screens open.
template <class Reply>
CheatCase PatrolCase(std::string name) {
    return {std::move(name),
            Build<Reply>([](Reply& r) {
                // The record is put in place first, because the next line writes through the
                // field.
                r.PlayerPatrolDataRecord = PlayerPatrolDataRecord{};
                r.PlayerPatrolDataRecord->Id = 61;
            }),
            [] {
                // The null check comes first, since the failure test runs this when no patrol has
                // been stored.
                return MyPlayer::Instance().Patrol()->Value() &&
                       MyPlayer::Instance().Patrol()->Value()->Id() == 61;
            },
            {}};
}

// As with the patrol, id 44 marks the delivered record, but here the shop screen has to redraw its
// daily part.
template <class Reply>
CheatCase DailyShopCase(std::string name) {
    return {std::move(name),
            Build<Reply>([](Reply& r) {
                r.PlayerDailyShopDataRecord = PlayerDailyShopDataRecord{};
                r.PlayerDailyShopDataRecord->Id = 44;
            }),
            [] {
                return MyPlayer::Instance().DailyShop()->Value() &&
                       MyPlayer::Instance().DailyShop()->Value()->Id() == 44;
            },
            {"Shop.RefreshDaily"}};
}

// Checks the points as well as the presence of the quest, so a quest stored with other points
// would not pass for the delivered one.
template <class Reply>
CheatCase PeriodPointQuestCase(std::string name) {
    return {std::move(name),
            Build<Reply>([](Reply& r) { r.PlayerPeriodPointQuestDataRecord = Quest(30); }),
            [] {
                const PlayerPeriodPointQuest* quest = MyPlayer::Instance().PeriodPointQuest()->GetByDataId(1);
                return quest && quest->Point() == 30;
            },
            {"Newbie.Refresh", "Newbie.RefreshRedDot", "Lobby.RefreshRedDot"}};
}

// The header is refreshed between the screen and the red dots, and the buttons come before the
// lobby, the reverse of kDots.
template <class Reply>
CheatCase PeriodProductCase(std::string name) {
    return {std::move(name),
            Build<Reply>([](Reply& r) { r.PlayerPeriodProductDataRecord = PeriodProduct(); }),
            [] { return MyPlayer::Instance().PeriodProduct()->GetByDataId(3) != nullptr; },
            {"PeriodProduct.Refresh", "AccountInfo.Refresh", "Buttons.RefreshRedDot", "Lobby.RefreshRedDot"}};
}

// The detail screen is refreshed before the list. With both shut, the expected journal is empty.
template <class Reply>
CheatCase MailCase(std::string name) {
    return {std::move(name),
            Build<Reply>([](Reply& r) { r.PlayerMailDataRecord = Mail(); }),
            [] { return MyPlayer::Instance().Mail()->GetMailById(81) != nullptr; },
            {"MailDetail.Refresh", "Mail.Refresh"}};
}

// The null check function makes applied empty, and the tests then skip the state check. What
// remains is that the reply calls no screen, shows no warning on success and shows the usual one
// on failure.
template <class Reply>
CheatCase ClassOnlyCase(std::string name) {
    return {std::move(name), Empty<Reply>(), nullptr, {}};
}

// Holds one product and two reward flags of different types. The reset must remove flag 1, which
// belongs to the products, and keep flag 2, which belongs to attendance. Without the held product,
// the list would be empty before the reply and the failure test could not pass.
void HoldAccountLevelProductsAndFlags(Journal&) {
    PlayerAccountLevelProductDataRecord product;
    product.DataId = 1;
    product.Id = 41;
    MyPlayer::Instance().AccountLevelProduct()->AddOrUpdate(product);
    MyPlayer::Instance().RewardFlag()->AddOrUpdate(PlayerRewardFlagDataRecord{
        0, 1, true, kPlayerId, RewardFlagType::AccountLevelProductRewardFree, "3"});
    MyPlayer::Instance().RewardFlag()->AddOrUpdate(
        PlayerRewardFlagDataRecord{0, 2, true, kPlayerId, RewardFlagType::Attendance, "3"});
}

const Journal kProductScreen = {"AccountLevelProduct.Refresh", "AccountInfo.Refresh", "Buttons.RefreshRedDot",
                                "Lobby.RefreshRedDot"};

std::vector<CheatCase> Cases() {
    return {
        {"CurrencyAdd", Build<CheatCurrencyAddResult>([](CheatCurrencyAddResult& r) {
             r.PlayerCurrencyDataRecord = Currency(kGoldId, CurrencyType::Gold, 5000);
         }),
         [] { return F::AmountOf(CurrencyType::Gold) == 5000; }, kHeaderAndDots},
        {"CurrencyAllZeroReplacesTheCurrencies",
         Build<CheatCurrencyAllZeroResult>([](CheatCurrencyAllZeroResult& r) {
             // The reply lists gold only. The check then expects -1 for diamonds, the result for a
             // currency with no record, which shows that the list replaces the held currencies and
             // is not merged into them.
             r.PlayerCurrencyDataRecords = {{Currency(kGoldId, CurrencyType::Gold, 0)}};
         }),
         [] { return F::AmountOf(CurrencyType::Gold) == 0 && F::AmountOf(CurrencyType::Diamond) == -1; },
         kHeaderAndDots},
        {"GearAdd",
         Build<CheatGearAddResult>([](CheatGearAddResult& r) { r.PlayerGearDataRecord = Gear(12, 1); }),
         [] { return MyPlayer::Instance().Gear()->GetById(12) != nullptr; }, kDots},
        {"GearDeleteRemovesTheGearThenTakesTheEquipRecord",
         Build<CheatGearDeleteResult>([](CheatGearDeleteResult& r) {
             // Gear 9 is held and equipped beforehand. The reply removes it and names gear 10 for
             // the equip record, so both halves of the change can be seen.
             r.RemovePlayerGearId = 9;
             r.PlayerGearEquipDataRecord = Equip({}, 0, 10);
         }),
         [] {
             const MyPlayerGearComponent* gear = MyPlayer::Instance().Gear();
             // The order matters: on a refused reply gear 9 is still held, so the expression ends
             // at its first term and never reaches at(), which throws when the part is absent.
             return !gear->GetById(9) && gear->GetById(10) && gear->Equips().at(GearPartType::WP)->Id() == 10;
         },
         {"Gear.myEvent", "Lobby.RefreshRedDot", "Buttons.RefreshRedDot"},
         [](Journal& journal) {
             MyPlayerGearComponent* gear = MyPlayer::Instance().Gear();
             gear->AddOrUpdate(Gear(9, 1));
             gear->AddOrUpdate(Gear(10, 1));
             gear->UpdateGearEquip(Equip({}, 0, 9));
             // Captured by reference, so the event is written to the live journal and its place
             // before the red dot calls can be checked.
             gear->myEvent = [&journal] { journal.push_back("Gear.myEvent"); };
         }},
        {"AccountSetLevelLeavesTheLevelUpMark",
         Build<CheatAccountSetLevelResult>([](CheatAccountSetLevelResult& r) {
             r.Exp = 5000;
             r.Level = 9;
         }),
         [] {
             // The level rises, yet the level-up mark must stay off. The chapter clear test below
             // expects the opposite for its own reply.
             MyPlayerSpecComponent* spec = MyPlayer::Instance().Spec();
             return spec->Level() == 9 && spec->Exp() == 5000 && !spec->IsLevelUp();
         },
         kHeaderAndDots},
        {"EvolveAtData", Build<CheatEvolveAtDataResult>([](CheatEvolveAtDataResult& r) {
             r.PlayerEvolveDataRecords = {{{3, 51, kPlayerId}, {4, 52, kPlayerId}}};
         }),
         [] { return MyPlayer::Instance().Evolve()->Values().size() == 2; }, kDots},
        {"EvolveClear", Empty<CheatEvolveClearResult>(),
         [] { return MyPlayer::Instance().Evolve()->Values().empty(); }, kDots,
         [](Journal&) {
             // One step must be held first. On an account without steps the check would already be
             // true, and the failure test would report a change.
             MyPlayer::Instance().Evolve()->AddOrUpdate(PlayerEvoloveDataRecord{3, 51, kPlayerId});
         }},
        {"AccountSetEnergyShowsTheServersAnswer",
         Build<CheatAccountSetEnergyResult>([](CheatAccountSetEnergyResult& r) {
             // The value from the reply is what the account must show; the sender test below asks
             // for 100 and is also answered with 37.
             r.Energy = 37;
             r.LastEnergyUpdatedAt = F::Noon();
         }),
         [] { return MyPlayer::Instance().Spec()->NowEnergy() == 37; },
         {"AccountInfo.Refresh", "Lobby.RefreshRedDot"}},
        {"LoginDays",
         Build<CheatLoginDaysResult>([](CheatLoginDaysResult& r) { r.LoginDays = 9; }),
         [] { return MyPlayer::Instance().Spec()->LoginDays() == 9; },
         {"Attendance.Refresh", "Lobby.RefreshRedDot"}},
        PatrolCase<CheatPatrolTimeResult>("PatrolTime"),
        PatrolCase<CheatImmediatelyPatrolResetResult>("ImmediatelyPatrolReset"),
        DailyShopCase<CheatDailyShopFreeDiaTimeResult>("DailyShopFreeDiaTime"),
        DailyShopCase<CheatDailyShopRenewResult>("DailyShopRenew"),
        PeriodPointQuestCase<CheatPeriodPointQuestDayAddResult>("PeriodPointQuestDayAdd"),
        ClassOnlyCase<CheatPeriodPointQuestModuleResult>("PeriodPointQuestModule"),
        PeriodPointQuestCase<CheatPeriodPointQuestPointResult>("PeriodPointQuestPoint"),
        ClassOnlyCase<CheatQuestTypeValueResult>("QuestTypeValue"),
        PeriodProductCase<CheatPeriodProductResult>("PeriodProduct"),
        PeriodProductCase<CheatPeriodProductExpiredDayResult>("PeriodProductExpiredDay"),
        PeriodProductCase<CheatPeriodProductRewardDayResult>("PeriodProductRewardDay"),
        MailCase<CheatMailResult>("Mail"),
        ClassOnlyCase<CheatNoticeMailResult>("NoticeMail"),
        MailCase<CheatMailRewardResult>("MailReward"),
        {"AccountLevelProductResetKeepsOtherRewardFlags", Empty<CheatAccountLevelProductResetResult>(),
         [] {
             return MyPlayer::Instance().AccountLevelProduct()->Values().empty() &&
                    !MyPlayer::Instance().RewardFlag()->GetById(1) &&
                    MyPlayer::Instance().RewardFlag()->GetById(2);
         },
         kProductScreen, &HoldAccountLevelProductsAndFlags},
        {"AccountLevelProduct", Build<CheatAccountLevelProductResult>([](CheatAccountLevelProductResult& r) {
             // Uses data id 2, while the reset case above holds data id 1.
             r.PlayerAccountLevelProductDataRecord =
                 PlayerAccountLevelProductDataRecord{2, 42, kPlayerId, {}};
         }),
         [] { return MyPlayer::Instance().AccountLevelProduct()->GetByDataId(2) != nullptr; },
         kProductScreen},
    };
}

class CheatReplyTest : public RunCheatFixture, public ::testing::WithParamInterface<CheatCase> {
protected:
    // These are the screens whose prefixes stand in kIfOpenScreens, and the two lists must be
    // changed together. A screen opened here but absent there would still be expected in the
    // journal when it is shut.
    void OpenScreens(bool open) {
        Screens().attendance.SetOpen(open);
        Screens().shop.SetOpen(open);
        Screens().newbie.SetOpen(open);
        Screens().mail.SetOpen(open);
        Screens().mailDetail.SetOpen(open);
        Screens().periodProduct.SetOpen(open);
        Screens().accountLevelProduct.SetOpen(open);
    }

    // The preparation comes before the delivery, as it sets up the state that the reply changes or
    // removes.
    void Run(ReplyCode code) {
        GetParam().arrange(Screens().journal);
        Deliver(GetParam().reply(code));
    }
};

TEST_P(CheatReplyTest, AppliesTheConfirmedChangeAndRefreshesItsScreens) {
    OpenScreens(true);
    Run(ReplyCode::Success);

    // An empty function is false here, and calling it would throw, so the class-only cases skip
    // the check.
    if (GetParam().applied) {
        EXPECT_TRUE(GetParam().applied());
    }
    EXPECT_EQ(Calls(), GetParam().calls);
    EXPECT_EQ(WarningText(), "");
}

TEST_P(CheatReplyTest, ScreensThatAreNotOpenAreLeftAlone) {
    OpenScreens(false);
    Run(ReplyCode::Success);

    Journal expected = GetParam().calls;
    // Derives the shut-screen journal from the open one: {"Attendance.Refresh",
    // "Lobby.RefreshRedDot"} becomes {"Lobby.RefreshRedDot"}. The dot that ends each prefix keeps
    // "Mail." from matching "MailDetail.Refresh". The order of the remaining calls does not
    // change.
    std::erase_if(expected, [](const std::string& call) {
        return std::ranges::any_of(kIfOpenScreens,
                                   [&call](const std::string& screen) { return call.starts_with(screen); });
    });
    EXPECT_EQ(Calls(), expected);
}

TEST_P(CheatReplyTest, AFailureCodeChangesNothingAndThePopupNamesTheCheatReply) {
    OpenScreens(true);
    // Built here and not through Run, because the reply is needed again at the end for its class
    // name.
    auto reply = GetParam().reply(ReplyCode::Failed);
    GetParam().arrange(Screens().journal);
    Deliver(reply);

    if (GetParam().applied) {
        // Also guards the table itself: a check that is true before any change would fail here.
        EXPECT_FALSE(GetParam().applied());
    }
    // Covers callbacks set by arrange too, so the gear event must not fire for a refused delete.
    EXPECT_EQ(Calls(), Journal{});
    EXPECT_EQ(WarningText(), std::string(reply->ClassName()) + " FALED REPLYCODE Failed");
}

// The case name ends up in the test name, so it may hold only letters, digits and underscores and
// must not occur twice.
INSTANTIATE_TEST_SUITE_P(Replies, CheatReplyTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CheatCase>& info) { return info.param.name; });

struct ChapterClearCase {
    std::string name;
    // Chapters stored as cleared before the reply; together with the delivered record they decide
    // where the selection ends.
    std::vector<int> heldCleared;
    PlayerClearFieldDataRecord record;
    int selectedAfter;
};

void PrintTo(const ChapterClearCase& clear, std::ostream* out) {
    *out << clear.name;
}

class ChapterClearTest : public RunCheatFixture, public ::testing::WithParamInterface<ChapterClearCase> {};

TEST_P(ChapterClearTest, AppliesTheRunWithoutItsScreenAndMovesTheSelectionUpToTheLastPlayable) {
    // Every case starts with chapter 2 selected, so selectedAfter reads as either moved or left
    // alone.
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, 2);
    for (const int chapter : GetParam().heldCleared)
        Player().ClearField()->AddOrUpdate(Field(chapter, true));
    auto reply = Make<CheatChapterClearResult>();
    reply->Exp = 8000;
    reply->Level = 6;
    reply->PlayerClearFieldDataRecords = {{GetParam().record}};
    // A decoy amount: if the currency records were applied, the gold would read 99999. The drop of
    // 5 on the 1000 already held gives the expected 1005.
    reply->PlayerCurrencyDataRecords = {{Currency(kGoldId, CurrencyType::Gold, 99999)}};
    reply->ValuableDropResultDataRecords = {{GoldDrop(kGoldId, 5)}};
    reply->PlayerPatrolDataRecord = PlayerPatrolDataRecord{};
    reply->PlayerPatrolDataRecord->Id = 61;
    Deliver(reply);

    EXPECT_EQ(Player().Spec()->Exp(), 8000);
    EXPECT_TRUE(Player().Spec()->IsLevelUp());
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 1005)
        << "the gold comes from the drops, not the currency records";
    // An ASSERT, because the next line dereferences the patrol.
    ASSERT_NE(Player().Patrol()->Value(), nullptr);
    EXPECT_EQ(Player().Patrol()->Value()->Id(), 61);
    EXPECT_EQ(Player().DailyShop()->Value(), nullptr) << "an absent daily shop stays absent";
    EXPECT_EQ(SelectedChapter(), GetParam().selectedAfter);
    // A single header refresh is all that this reply may cause.
    EXPECT_EQ(Calls(), (Journal{"AccountInfo.Refresh"}));
}

// In the first row chapters 1 and 2 are cleared and an uncleared record for 3 arrives, which moves
// the selection from 2 to 3. In the second row 2, 3 and 4 are cleared and a record for 1 arrives;
// the selection stays at 2 although higher chapters are held.
INSTANTIATE_TEST_SUITE_P(
    Records, ChapterClearTest,
    ::testing::Values(
        ChapterClearCase{
            "AnUnclearedRecordOneBelowTheLastPlayableMovesIt", {1, 2}, RunCheatFixture::Field(3, false), 3},
        ChapterClearCase{
            "ARecordWellBelowTheLastPlayableLeavesIt", {2, 3, 4}, RunCheatFixture::Field(1, true), 2}),
    [](const ::testing::TestParamInfo<ChapterClearCase>& info) { return info.param.name; });

using CheatSenderTest = RunCheatFixture;

TEST_F(CheatSenderTest, TheEnergyCheatIsDroppedWhileCheatsAreOff) {
    // The setting is global, so it is changed through a scoped object that lasts for this test
    // only.
    const ScopedValue cheatsOff(GameSettings::ActiveCheat, false);
    base::LogCapture log;

    // A result of 0 means that nothing was sent, which the empty queue confirms; the next test
    // expects a nonzero result for a posted request.
    EXPECT_EQ(CheatSender::SendEnergyCheat(), 0);
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_TRUE(log.Contains("CheatAccountSetEnergy DROPPED: CHEATS ARE OFF"));
}

TEST_F(CheatSenderTest, TheEnergyCheatAsksForOneHundredAndTheAccountShowsTheServersAnswer) {
    const ScopedValue cheatsOn(GameSettings::ActiveCheat, true);

    EXPECT_NE(CheatSender::SendEnergyCheat(), 0);
    // Must hold before request 0 is read, and the ASSERT on the request in turn guards the access
    // to its energy.
    ASSERT_EQ(PostQueued(), 1u);
    const auto request = Posted<CheatRequestPackets::CheatAccountSetEnergy>(0);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Energy, 100);

    CheatAccountSetEnergyResult reply;
    reply.ReplyCode = ReplyCode::Success;
    // Differs from the 100 requested, so the account can reach 37 only through the reply and not
    // by assuming that the request was granted.
    reply.Energy = 37;
    reply.LastEnergyUpdatedAt = Noon();
    // The condition becomes true when the answer has been applied, and the journal is read only
    // after that.
    Answer(0, reply, [] { return Player().Spec()->NowEnergy() == 37; });
    EXPECT_EQ(Calls(), (Journal{"AccountInfo.Refresh", "Lobby.RefreshRedDot"}));
}

}  // namespace
}  // namespace tqv::test
