// The revival offer by the counts the battle core and the account hold, its three ways out, and
// the run's result screen: title, texts, skills and the reward slots as the run-end reply fills it.
#include "RunScreenFixture.h"
#include "account/links/IRevivalPopup.h"
#include "account/links/ISinglePlayResult.h"
#include "battle/links/ISinglePlayResultScreen.h"
#include "framework/AdsManager.h"
#include "framework/UIManager.h"
#include "packets/RequestPackets/GameRevivalByStone.h"
#include "platform/Engine.h"
#include "platform/FakeServices.h"
#include "platform/Image.h"
#include "screens/common/UIInGameRewardSlot.h"
#include "screens/run/UISinglePlayResult.h"
#include "screens/run/UISinglePlaySkillSlot.h"

namespace tqv::test {
namespace {

// Revival sets the counts and stones first and then opens the offer, whose buttons follow from
// them. Result goes through EndRun, which fills the result screen in the order a run's end does,
// and then steps frames because the reward slots appear over time. In both, what a button asks of
// the battle is read from Calls, and what it asks of the server from the request queue.
class Revival : public RunScreenFixture {
protected:
    // Sets the count and does not add to it: after the cases with 3, 3, 0 and 3 stones the
    // button's text still tells of 3.
    static void HoldStones(std::int64_t count) {
        Player().Currency()->AddOrUpdate(
            PlayerCurrencyDataRecord{count, CurrencyType::RevivalStone, 1004, 77});
    }
    // Both counts are revivals left, not revivals used, and they are set before the popup opens.
    static void OpenWith(int adRevivals, int stoneRevivals) {
        PlayManager::Instance().revivalADCount = adRevivals;
        PlayManager::Instance().revivalStoneCount = stoneRevivals;
        ScreenLinks::Open<IRevivalPopup>();
    }
};

TEST_F(Revival, TheButtonsFollowTheRevivalsLeftAndTheStonesOwned) {
    struct Case {
        int adRevivals;
        int stoneRevivals;
        std::int64_t stones;
        bool adShown;
        bool stoneShown;
    };
    // The advert button depends on its count alone. The stone button needs a stone revival left
    // and a stone owned, so the third and fourth cases each take away one of the two.
    const Case cases[] = {
        {1, 1, 3, true, true},
        {0, 1, 3, false, true},
        {1, 1, 0, true, false},   // no stone owned
        {0, 0, 3, false, false},  // stones owned, no stone revival left: only closing remains
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adRevivals << " " << c.stoneRevivals << " " << c.stones);
        HoldStones(c.stones);
        OpenWith(c.adRevivals, c.stoneRevivals);
        EXPECT_EQ(Visible("UIRevivalPopup/btnRevivalAD"), c.adShown);
        EXPECT_EQ(Visible("UIRevivalPopup/btnRevivalStone"), c.stoneShown);
        EXPECT_TRUE(Visible("UIRevivalPopup/btnClose"));
        // Closed so that the next case opens the offer again with its own counts.
        ScreenLinks::Close<IRevivalPopup>();
    }
    HoldStones(3);
    OpenWith(1, 1);
    EXPECT_EQ(TextAt("UIRevivalPopup/btnRevivalStone/textStone"), "1 / 3");
}

TEST_F(Revival, ClosingEndsTheRunAndTheBackKeyLeavesTheOfferOpen) {
    OpenWith(1, 0);
    Frame();
    UIManager::RequestClose();
    EXPECT_TRUE(Visible("UIRevivalPopup"));
    // Still empty after the back key, so the EndGame below can come only from the close button.
    EXPECT_TRUE(Calls().empty());

    ASSERT_TRUE(platform::UiDriver::Click("UIRevivalPopup/btnClose"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"EndGame"});
    EXPECT_FALSE(Visible("UIRevivalPopup"));
}

TEST_F(Revival, AWatchedAdvertRevivesAndAStoneAsksTheServer) {
    AdsManager::Instance().InitAds();
    // The advert is not ready at once, so the engine runs until it is, and the test stops here if
    // the wait fails.
    ASSERT_TRUE(platform::Engine::RunUntil([] { return AdsManager::Instance().IsRewardedAdReady(); }, 10));
    OpenWith(1, 1);
    ASSERT_TRUE(platform::UiDriver::Click("UIRevivalPopup/btnRevivalAD"));
    // The revival is checked a few frames after the click, not directly after it.
    Frames(3);
    EXPECT_EQ(Calls(), std::vector<std::string>{"PlayerRevive true"});
    EXPECT_FALSE(Visible("UIRevivalPopup"));

    HoldStones(2);
    OpenWith(0, 1);
    ASSERT_TRUE(platform::UiDriver::Click("UIRevivalPopup/btnRevivalStone"));
    // One request in all, so the advert revival above posted none and index 0 belongs to the
    // stone.
    ASSERT_EQ(PostQueued(), 1u);
    const auto request = Posted<RequestPackets::GameRevivalByStone>(0);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Count, 1);
    EXPECT_TRUE(Visible("UIRevivalPopup")) << "the reply closes it";
}

class Result : public RunScreenFixture {
protected:
    // The run's end as the battle core and the run-end reply make it: the screen created hidden,
    // the time, the exp, the rewards and the best time, then the screen opened.
    UISinglePlayResult& EndRun(PlayManager::END_GAME_STATE ending, float seconds,
                               const std::vector<ValuableDropResultDataRecord>& rewards, float bestTime) {
        // The ending and the chapter are set before the screen is first fetched, so they are in
        // place for whatever it reads while being filled.
        PlayManager::Instance().endGameState = ending;
        PlayManager::Instance().curChapter = 1;
        ScreenLinks::Get<ISinglePlayResultScreen>()->SetTime(seconds);
        ISinglePlayResult* reply = ScreenLinks::Get<ISinglePlayResult>();
        reply->SetExp(40);
        reply->SetReward(rewards);
        reply->SetBestTime(bestTime);
        // Hidden again before the opening, so what the reply filled in has to survive a close.
        ScreenLinks::Close<ISinglePlayResult>();
        ScreenLinks::Open<ISinglePlayResultScreen>();
        // The two links lead to one screen object. The cast reaches its concrete class, through
        // which the tests read the slots and the clear gold.
        return *dynamic_cast<UISinglePlayResult*>(ScreenLinks::Get<ISinglePlayResult>());
    }
    // "type id amount" of every slot, and "*" for the chapter's clear reward.
    static std::vector<std::string> Slots(const UISinglePlayResult& screen) {
        std::vector<std::string> slots;
        // Lists the slots present at this moment, so the result grows as frames pass.
        for (const UIInGameRewardSlot* slot : screen.RewardSlots())
            slots.push_back(std::string(EnumName(slot->GetDataType())) + " " +
                            std::to_string(slot->GetDataId()) + " " + std::to_string(slot->Amount()) +
                            (slot->goClearReward->ActiveSelf() ? " *" : ""));
        return slots;
    }
    static ValuableDropResultDataRecord Drop(DataType type, int dataId, std::int64_t count) {
        return {dataId, type, 0, false, 77, count};
    }
};

TEST_F(Result, ADeathHalvesTheClearGoldTakesItOffTheGoldRewardAndRevealsTheRestOneByOne) {
    // Chapter 1 pays 500 for a clear; a death keeps 250 of it.
    UISinglePlayResult& screen = EndRun(PlayManager::END_GAME_STATE::Die, 192,
                                        {Drop(DataType::Currency, 1, 600), Drop(DataType::Currency, 2, 5),
                                         Drop(DataType::Currency, 1, 80), Drop(DataType::ValuableDrop, 1, 0)},
                                        300);
    // Known as soon as the screen opens, before the slots are revealed. The first gold record then
    // shows 600 - 250 = 350, while the second keeps its full 80.
    EXPECT_EQ(screen.ClearGold(), 250);
    EXPECT_EQ(Slots(screen), std::vector<std::string>{"Currency 1 250 *"});
    // The first slot is there at once. After 29 frames it is still alone and after 31 the second
    // has come, which puts a reveal at about 30 frames.
    Frames(29);
    EXPECT_EQ(Slots(screen).size(), 1u);
    Frames(2);
    EXPECT_EQ(Slots(screen).back(), "AccountExp 0 40 *");
    // 155 frames, more than the three remaining slots need, so a surplus slot would have time to
    // appear as well.
    Frames(31 * 5);
    EXPECT_EQ(Slots(screen), (std::vector<std::string>{"Currency 1 250 *", "AccountExp 0 40 *",
                                                       "Currency 1 350", "Currency 2 5", "Currency 1 80"}))
        << "only the first gold record pays the clear gold; a count of 0 makes no slot";

    EXPECT_TRUE(Visible("UISinglePlayResult/goTitleDie"));
    EXPECT_FALSE(Visible("UISinglePlayResult/goTitleClaer"));
    EXPECT_TRUE(Visible("UISinglePlayResult/goTime"));
    // 192 seconds are 3 minutes and 12 seconds. The best time of 300 differs from it, so the
    // best-time mark below stays hidden.
    EXPECT_EQ(TextAt("UISinglePlayResult/goTime/textTime"), "03:12");
    EXPECT_EQ(TextAt("UISinglePlayResult/textPrevBestTime"), "05:00");
    EXPECT_FALSE(Visible("UISinglePlayResult/goBestTime"));
    EXPECT_EQ(TextAt("UISinglePlayResult/textChapter"), "Chapter_1_Name");
}

TEST_F(Result, AClearShowsItsTitleAndABestTimeEqualToTheRunMarksIt) {
    UISinglePlayResult& screen =
        EndRun(PlayManager::END_GAME_STATE::Clear, 300, {Drop(DataType::Currency, 1, 500)}, 300);
    EXPECT_TRUE(Visible("UISinglePlayResult/goTitleClaer"));
    EXPECT_TRUE(Visible("UISinglePlayResult/goClear"));
    EXPECT_FALSE(Visible("UISinglePlayResult/goTitleDie"));
    EXPECT_FALSE(Visible("UISinglePlayResult/goTime"));
    EXPECT_TRUE(Visible("UISinglePlayResult/goBestTime"));
    // Time for several more reveals, so a gold slot left over from 500 - 500 = 0 would show up
    // here.
    Frames(120);
    EXPECT_EQ(Slots(screen), (std::vector<std::string>{"Currency 1 500 *", "AccountExp 0 40 *"}))
        << "the whole gold reward was the clear gold";
}

TEST_F(Result, TheEndedWithSkillsFillTheSlotsAndBothButtonsLeaveTheRun) {
    // The limits decide how many slots the screen makes. They are set before EndRun, which creates
    // and fills it.
    player_->skillAttackMaxCount = 3;
    player_->skillPassiveMaxCount = 2;
    Own(1, 3);
    Own(2, 1);
    Own(51, 2);
    Own(52, 1);
    Own(53, 1);  // no slot left for it
    UISinglePlayResult& screen = EndRun(PlayManager::END_GAME_STATE::Die, 10, {}, 0);
    ASSERT_NE(screen.BaseSlot(), nullptr);
    EXPECT_EQ(screen.BaseSlot()->imgSkill->spriteName, "SkillIcon_Fireball");
    // Three attack skills are allowed and the base skill has its own slot, which leaves two. Skill
    // 2 fills the first and the second stays empty.
    ASSERT_EQ(screen.AttackSlots().size(), 2u);
    EXPECT_TRUE(screen.AttackSlots()[0]->goSlotEnable->ActiveSelf());
    EXPECT_FALSE(screen.AttackSlots()[1]->goSlotEnable->ActiveSelf());
    ASSERT_EQ(screen.PassiveSlots().size(), 2u);
    // Index 1 holds skill 52, the second passive owned, so the slots fill in the order of
    // ownership here and skill 53 is dropped.
    EXPECT_EQ(screen.PassiveSlots()[1]->imgSkill->spriteName, "SkillIcon_ExpRange");
    EXPECT_EQ(TextAt("UISinglePlayResult/textKillScore"), std::to_string(player_->GetTotalKillScore()));

    // The screen stays up after the exit click, which lets the same test press restart too. Both
    // buttons end in ExitGame.
    ASSERT_TRUE(platform::UiDriver::Click("UISinglePlayResult/btnExit"));
    ASSERT_TRUE(platform::UiDriver::Click("UISinglePlayResult/btnRestart"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ExitGame", "ExitGame"}));
}

}  // namespace
}  // namespace tqv::test

namespace tqv::test {
namespace {

TEST_F(Result, TheBackKeyLeavesTheResultUp) {
    EndRun(PlayManager::END_GAME_STATE::Clear, 60, {}, 0);
    // A frame passes before the back key and another after it, so a close carried out a frame late
    // would be seen too.
    Frame();
    UIManager::RequestClose();
    Frame();
    EXPECT_TRUE(Visible("UISinglePlayResult/btnExit"));
}

}  // namespace
}  // namespace tqv::test
