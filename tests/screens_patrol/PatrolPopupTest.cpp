// The patrol popups over the shipped tables: the patrol clock against its cap, the gathered reward
// slots and their collection, the immediate patrol for energy and by advertisement, the result's
// order, and a patrol whose chapter has no row.
#include <chrono>

#include "PatrolScreenFixture.h"
#include "framework/AdsManager.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "packets/RequestPackets/PlayerPatrolImmediately.h"
#include "packets/RequestPackets/PlayerPatrolImmediatelyByAd.h"
#include "platform/FakeServices.h"
#include "platform/Skeleton.h"
#include "screens/patrol/UIImmediatePatrolPopup.h"
#include "screens/patrol/UIPatrolLandscape.h"
#include "screens/patrol/UIPatrolPopup.h"
#include "screens/patrol/UIPatrolResultPopup.h"
#include "screens/patrol/UIPatrolResultSlot.h"
#include "screens/reward/UIRewardMoveAction.h"

namespace tqv::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The cases put a patrol record into the player's account, open a popup over it and read back what
// the player would see: texts and visibility by object path, the toast, the queued requests and
// the analytics events. A record's age stands for patrol time, so cases set the elapsed time
// directly instead of waiting. Requests stay in the queue until a case answers one itself, which
// keeps the sending of a request apart from the handling of its reply. The record has to be held
// before the popup opens.
constexpr int kCapHours = 12;  // MaxPatrolRewardHours of the shipped settings

// Helpers shared by the cases. They are static because they act on the account and the UI
// singletons, so a case can combine them freely with the fixture's HoldSpec and Hold.
class Patrol : public PatrolScreenFixture {
protected:
    // A patrol of chapter 1 last collected that long ago.
    static PlayerPatrolDataRecord Record(DateTime::Duration sinceCollection, std::int64_t gold = 0,
                                         std::int64_t exp = 0) {
        PlayerPatrolDataRecord record;
        record.Id = 5;
        record.Chapter = 1;
        record.Gold = gold;
        record.Exp = exp;
        // Works back from the server clock, the one the patrol clock is measured against. With the
        // server at 10:00 and hours(2) passed in, the last collection lies at 08:00 and the patrol
        // counts as two hours old.
        record.LastRewardAt = ApiNetworkManager::Instance().ServerTime() - sinceCollection;
        record.LastCheckAt = record.LastRewardAt;
        return record;
    }
    // May be called again while a popup is open: the clock case swaps the record this way and
    // expects the next frame to show the new one.
    static void HoldPatrol(const PlayerPatrolDataRecord& record) { Player().Patrol()->AddOrUpdate(record); }
    static UIPatrolPopup& OpenPopup() {
        auto* popup = UIManager::Instance().OpenUI<UIPatrolPopup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Reads the count of one reward slot, numbered from 0. SlotCount("UIPatrolPopup", 2) reads
    // UIPatrolPopup/rewardContainer/SinglePlayCurrencySlot_2/textCount; the immediate popup has
    // the same layout, so the popup's name is a parameter.
    static std::string SlotCount(const std::string& popup, int index) {
        return TextAt(popup + "/rewardContainer/SinglePlayCurrencySlot_" + std::to_string(index) +
                      "/textCount");
    }
    // Drops name a currency by its table row's Id and not by the enum value, so the Id is looked
    // up here.
    static int GoldId() {
        return DataManager::Instance()->Currency().GetByCurrencyType(CurrencyType::Gold)->Id;
    }
};

TEST_F(Patrol, TheClockRunsUpToTheCapAndThenShowsTheAlert) {
    struct Case {
        DateTime::Duration elapsed;
        const char* shown;
    };
    // The cap itself still belongs to the clock: exactly 12 hours shows 12:00:00 and one second
    // more shows the alert, marked here by a null text. The 25 h 10 min case would read 01:10:00,
    // like the second row, if whole days were dropped before the cap is checked.
    const Case cases[] = {
        {seconds(0), "00:00:00"},
        {hours(1) + minutes(10), "01:10:00"},
        {hours(kCapHours) - seconds(1), "11:59:59"},
        {hours(kCapHours), "12:00:00"},
        {hours(kCapHours) + seconds(1), nullptr},
        {hours(25) + minutes(10), nullptr},
    };
    // The popup is opened once and stays open. Each case then replaces the record beneath it and
    // steps one frame, which also proves that the text is renewed per frame and not just on
    // opening.
    HoldPatrol(Record(seconds(0)));
    OpenPopup();
    for (const Case& c : cases) {
        HoldPatrol(Record(c.elapsed));
        Frame();
        // The clock or the alert is set into a second localized text, so the expected string is
        // built in two steps.
        const std::string inner = c.shown ? c.shown : Text("UIPatrolPopup_MaxTimeAlert");
        EXPECT_EQ(TextAt("UIPatrolPopup/textPatrolTime"),
                  LocalizeManager::Instance().GetText("UIPatrolPopup_TextPatrolTime", inner));
    }
    EXPECT_EQ(TextAt("UIPatrolPopup/textMaxTime"),
              LocalizeManager::Instance().GetText("UIPatrolPopup_MaxTimeGuide", kCapHours));
}

TEST_F(Patrol, NothingGatheredOffersNoCollectionAndOnlyToasts) {
    // At the chapter's 300 gold an hour, five minutes would be worth 25 gold, yet the record holds
    // none. The collect button goes by the amounts in the record, not by the time passed.
    HoldPatrol(Record(minutes(5)));
    OpenPopup();
    EXPECT_FALSE(Visible("UIPatrolPopup/btnGet"));
    ASSERT_TRUE(Visible("UIPatrolPopup/btnGetDisable"));
    EXPECT_EQ(TextAt("UIPatrolPopup/textGoldPerHour"),
              LocalizeManager::Instance().GetText("UIPatrolPopup_TextRewardGoldPerHour", 300));
    ASSERT_TRUE(Click("UIPatrolPopup/btnGetDisable"));
    // The disabled button still answers a click, but with a toast alone: no request leaves and no
    // collection is logged.
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(ToastText(), Text("UIPatrolPopup_NotExistReward"));
    EXPECT_EQ(Analytics().Count("PatrolGetReward"), 0);
}

TEST_F(Patrol, GatheredRewardsShowAsSlotsAndAreCollected) {
    // Level 7 and 900 gold are there for the analytics event checked at the end.
    HoldSpec(7);
    Hold(CurrencyType::Gold, 900);
    PlayerPatrolDataRecord record = Record(hours(2), 600, 120);
    // One gathered drop, Id 8 with a count of 2. It comes after gold and exp, so it fills slot 2
    // and slot 3 stays unseen.
    record.ValuableDropInfos = {{8, 2}};
    HoldPatrol(record);
    OpenPopup();
    EXPECT_EQ(SlotCount("UIPatrolPopup", 0), "x600");
    EXPECT_EQ(SlotCount("UIPatrolPopup", 1), "x120");
    EXPECT_EQ(SlotCount("UIPatrolPopup", 2), "x2");
    EXPECT_FALSE(Visible("UIPatrolPopup/rewardContainer/SinglePlayCurrencySlot_3"));
    ASSERT_TRUE(Click("UIPatrolPopup/btnGet"));
    ASSERT_EQ(PostQueued(), 1u);
    EXPECT_TRUE(Posted<RequestPackets::PlayerPatrolGet>(0));
    const auto* event = Analytics().Last("PatrolGetReward");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("PlayerLevel"), "7");
    // The event carries the balance at the click. No reply has been given yet, so the 600 gathered
    // gold is not part of the 900.
    EXPECT_EQ(event->Value("PlayerGold"), "900");
}

TEST_F(Patrol, ImmediatePatrolForEnergy) {
    struct Case {
        const char* what;
        int energy;
        int used;
        bool sent;
        bool toast;
    };
    // The price is 15 energy and the limit three a day. With the count used up, 50 energy neither
    // sends nor toasts; the toast belongs to missing energy. ToastText reads a toast for as long
    // as one exists, so the row that raises it stands last.
    const Case cases[] = {
        {"exactly the price", 15, 0, true, false},
        {"the day's count used up", 50, 3, false, false},
        {"one short", 14, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldSpec(3, c.energy);
        PlayerPatrolDataRecord record = Record(hours(1));
        record.ImmediatelyRewardCount = c.used;
        HoldPatrol(record);
        // The first case leaves a request in the queue, so each case counts from its own starting
        // size. The same number is the index of the request it adds.
        const std::size_t before = PostQueued();
        UIManager::Instance().OpenUI<UIImmediatePatrolPopup>();
        EXPECT_EQ(TextAt("UIImmediatePatrolPopup/textRemainCount"),
                  LocalizeManager::Instance().GetText("UIImmediatePatrolPopup_TextRemainCount", 3 - c.used));
        EXPECT_EQ(Visible("UIImmediatePatrolPopup/btnEnergy"), c.used < 3);
        // Calls the handler directly because btnEnergy is hidden once three are used. This way the
        // handler's own check of the count is tested, not just the hidden button.
        UIManager::Instance().GetUI<UIImmediatePatrolPopup>()->OnClickEnergy();
        EXPECT_EQ(PostQueued() - before, c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_TRUE(Posted<RequestPackets::PlayerPatrolImmediately>(before));
        }
        EXPECT_EQ(ToastText() == Text("UIImmediatePatrolPopup_NotEnoughEnergy"), c.toast);
        UIManager::Instance().CloseUI<UIImmediatePatrolPopup>();
    }
}

TEST_F(Patrol, TheImmediateOfferShowsFiveHoursOfTheChaptersRates) {
    HoldSpec(3, 20);
    // The record holds no gathered gold or exp, so the amounts below must come from the chapter's
    // rates: 300 gold an hour for five hours gives 1,500, and 300 exp means 60 an hour.
    HoldPatrol(Record(hours(1)));
    OpenPopup();
    ASSERT_TRUE(Click("UIPatrolPopup/btnImmediate"));
    ASSERT_TRUE(Visible("UIImmediatePatrolPopup"));
    EXPECT_EQ(SlotCount("UIImmediatePatrolPopup", 0), "x1,500");
    EXPECT_EQ(SlotCount("UIImmediatePatrolPopup", 1), "x300");
    EXPECT_EQ(SlotCount("UIImmediatePatrolPopup", 2), "x1");
    EXPECT_EQ(SlotCount("UIImmediatePatrolPopup", 3), "x1");
    EXPECT_FALSE(Visible("UIImmediatePatrolPopup/rewardContainer/SinglePlayCurrencySlot_4"));
}

TEST_F(Patrol, ImmediatePatrolByAdvertisementSendsOnceTheAdIsWatched) {
    // The energy defaults to 0 here, so the request below cannot have been paid for with energy.
    HoldSpec(3);
    HoldPatrol(Record(hours(1)));
    // The ads are started and given three frames before the popup opens, so that the click meets
    // an ads manager that is already set up.
    AdsManager::Instance().InitAds();
    Frames(3);
    UIManager::Instance().OpenUI<UIImmediatePatrolPopup>();
    ASSERT_TRUE(Click("UIImmediatePatrolPopup/btnAds"));
    ASSERT_EQ(PostQueued(), 1u);
    EXPECT_TRUE(Posted<RequestPackets::PlayerPatrolImmediatelyByAd>(0));
    const auto* event = Analytics().Last("ImdPatrolGetReward");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("ImdPatrolbyAds"), "1");
}

TEST_F(Patrol, BothImmediateCountsUsedUpShowTheDisabledButton) {
    PlayerPatrolDataRecord record = Record(hours(1));
    // Three patrols for energy and one by advertisement are the limits. With both reached, the
    // popup swaps the button for its disabled twin.
    record.ImmediatelyRewardCount = 3;
    record.ImmediatelyRewardByAdCount = 1;
    HoldPatrol(record);
    OpenPopup();
    EXPECT_FALSE(Visible("UIPatrolPopup/btnImmediate"));
    EXPECT_TRUE(Visible("UIPatrolPopup/btnImmediateDisable"));
}

TEST_F(Patrol, APatrolWhoseChapterHasNoRowShowsNoRatesAndNoOffer) {
    PlayerPatrolDataRecord record = Record(hours(1), 100);
    // The shipped tables have no chapter 999. The rate then falls back to 0, while the 100
    // gathered gold still shows because it comes from the record.
    record.Chapter = 999;
    HoldPatrol(record);
    OpenPopup();
    EXPECT_EQ(TextAt("UIPatrolPopup/textGoldPerHour"),
              LocalizeManager::Instance().GetText("UIPatrolPopup_TextRewardGoldPerHour", 0));
    EXPECT_EQ(SlotCount("UIPatrolPopup", 0), "x100");
    // The offer can still be opened, since neither count is used up, but without rates it has no
    // slot to show.
    ASSERT_TRUE(Click("UIPatrolPopup/btnImmediate"));
    EXPECT_TRUE(Visible("UIImmediatePatrolPopup"));
    EXPECT_FALSE(Visible("UIImmediatePatrolPopup/rewardContainer/SinglePlayCurrencySlot_0"));
}

TEST_F(Patrol, ResultsPutGoldFirstAndExpSecond) {
    const auto gold = Drop(DataType::Currency, GoldId(), 600);
    const auto exp = Drop(DataType::AccountExp, 0, 120);
    const auto item = Drop(DataType::ValuableDrop, 8, 1);
    struct Case {
        std::vector<ValuableDropResultDataRecord> given;
        std::vector<ValuableDropResultDataRecord> shown;
    };
    // Gold leads, exp follows and the rest comes after. A missing kind leaves no gap: without exp
    // the item moves up to second place, and exp alone comes first.
    const Case cases[] = {
        {{exp, item, gold}, {gold, exp, item}},
        {{item, gold}, {gold, item}},
        {{exp}, {exp}},
        {{gold, exp}, {gold, exp}},
    };
    auto* popup = UIManager::Instance().GetUI<UIPatrolResultPopup>();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // One popup is rebuilt for all the cases, so the comparison also fails if results of an
        // earlier Build are kept.
        popup->Build(c.given);
        EXPECT_EQ(popup->results, c.shown);
    }
}

TEST_F(Patrol, ACollectionShowsItsResultAndFliesItOnClose) {
    HoldPatrol(Record(hours(2), 600, 120));
    OpenPopup();
    ASSERT_TRUE(Click("UIPatrolPopup/btnGet"));
    ASSERT_EQ(PostQueued(), 1u);
    ReplyPackets::PlayerPatrolGetResult result;
    result.ReplyCode = ReplyCode::Success;
    // The reply brings a record with nothing gathered, which is why the patrol popup behind the
    // result must turn to its disabled collect button.
    result.PlayerPatrolDataRecord = Record(seconds(0));
    result.Exp = 120;
    result.Level = 1;
    // Exp is put before gold on purpose: the slots checked below must come out in the other order.
    result.ValuableDropResultDataRecords = std::vector<ValuableDropResultDataRecord>{
        Drop(DataType::AccountExp, 0, 120), Drop(DataType::Currency, GoldId(), 600)};
    Answer(0, result, [] { return Visible("UIPatrolResultPopup"); });
    EXPECT_TRUE(Visible("UIPatrolPopup/btnGetDisable"));
    Frames(20);
    auto slots = UIManager::Instance()
                     .GetUI<UIPatrolResultPopup>()
                     ->resultGrid->gameObject()
                     .GetComponentsInChildren<UIPatrolResultSlot>(true);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(slots[0]->crnSlot->ActiveSelf());
    EXPECT_EQ(slots[0]->textAmount->text, "x600");
    EXPECT_TRUE(slots[1]->expSlot->ActiveSelf());
    EXPECT_EQ(slots[1]->textExp->text, "x120");
    ASSERT_TRUE(Click("UIPatrolResultPopup/btnClose"));
    auto* overlay = UIManager::Instance().GetUI<UIRewardMoveAction>();
    EXPECT_TRUE(overlay->IsOpen());
    // 200 frames of 0.05 s allow ten seconds for the icons to land and the overlay to close by
    // itself.
    Frames(200, 0.05f);
    EXPECT_FALSE(overlay->IsOpen());
}

// The template's slime walks 400 units at 200 a second, trades three blows a second apart, dies on
// the fourth tick and walks in again from the right one second later.
TEST_F(Patrol, TheLandscapesSlimeWalksInFightsDiesAndComesBack) {
    HoldPatrol(Record(hours(1)));
    OpenPopup();
    platform::GameObject* scene = platform::UiDriver::Find("UIPatrolPopup/landscape");
    ASSERT_NE(scene, nullptr);
    const platform::Transform& slime =
        scene->GetComponent<UIPatrolLandscape>()->skeletonGraphicMob->transform();
    // One second in, the slime has covered 200 of its 400 units and is still right of the middle.
    // The walk ends at 2 s, so after 2.2 s it stands at 0 or just beyond.
    Frames(10, 0.1f);
    EXPECT_GT(slime.LocalPosition().x, 0);
    Frames(12, 0.1f);
    EXPECT_LE(slime.LocalPosition().x, 0);
    // At 5.7 s the fourth tick, due at 6 s, has not come, so the slime still stands in the fight.
    Frames(35, 0.1f);
    EXPECT_LE(slime.LocalPosition().x, 0);
    // At 7.2 s it has died at 6 s, come back at 7 s and walked 40 units, which puts it near 360.
    Frames(15, 0.1f);
    EXPECT_GT(slime.LocalPosition().x, 200);
}

}  // namespace
}  // namespace tqv::test
