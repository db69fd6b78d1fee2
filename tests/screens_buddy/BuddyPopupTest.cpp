// The buddy popup over the shipped buddy tables: what it shows for owned and locked buddies, the
// unlock, equip, unequip and level-up requests with their shortfall refusals, the replies that
// refresh or close it, and the gear page's buddy list and equip slots.
#include "BuddyScreenFixture.h"
#include "account/links/IBuddyEquipSlot.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/IBuddySlot.h"
#include "base/LogCapture.h"
#include "framework/AssetKey.h"
#include "framework/ObjectPoolManager.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyLevelUp.h"
#include "packets/RequestPackets/PlayerBuddyLevelUpAvailable.h"
#include "packets/RequestPackets/PlayerBuddyUnequip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"
#include "platform/Animator.h"
#include "platform/Skeleton.h"
#include "screens/buddy/UIBuddyPopup.h"

namespace tqv::test {
namespace {

// Root object name of the popup under test; the helpers below put it before each child path they
// look up.
constexpr const char* kPopup = "UIBuddyPopup";

// Each test sets the account state first (Hold, OwnBuddy, Equip) and then calls Show, so that
// Build already finds the balances, the ownership and the slots it has to display.
class BuddyPopup : public BuddyScreenFixture {
protected:
    // Opens the popup and builds it with the buddy, as the gear page does.
    static void Show(int dataId) { ScreenLinks::Open<IBuddyPopup>()->Build(BuddyRow(dataId)); }
    static std::string At(const std::string& child) { return TextAt(std::string(kPopup) + "/" + child); }
    static bool Shown(const std::string& child) { return Visible(std::string(kPopup) + "/" + child); }
    // A missing object or animator gives an empty list instead of a crash, so a mistyped path
    // shows up as a failed comparison. The whole history comes back, so comparing it with one
    // entry also proves that the trigger fired a single time.
    static std::vector<std::string> Triggers(const std::string& flag) {
        auto* object = platform::UiDriver::Find(std::string(kPopup) + "/" + flag);
        auto* animator = object ? object->GetComponent<platform::Animator>() : nullptr;
        return animator ? animator->TriggerHistory() : std::vector<std::string>{};
    }
    // Visibility is checked before the text, so words left in a hidden toast do not count as a
    // message.
    static bool ToastSays(const std::string& text) {
        return Visible("UIToast") && TextAt("UIToast/textDesc") == text;
    }
};

TEST_F(BuddyPopup, ALockedBuddyShowsItsPriceOrHowItIsUnlocked) {
    struct Case {
        int dataId;
        std::int64_t diamonds;
        bool unlockButton;
        std::string unlockValue;
    };
    // Buddy 1 costs 100 diamonds: 150 covers it, while 40 falls short and turns the held amount
    // red. Buddy 6 costs 2,000 and shows the thousands separators. Buddy 3 is not sold for
    // diamonds, so even 5,000 of them leave the button hidden and the text names the way to earn
    // it.
    const Case cases[] = {
        {1, 150, true, "150/100"},
        {1, 40, true, "<color=#ff0000>40</color>/100"},
        {6, 2500, true, "2,500/2,000"},
        {3, 5000, false, "Achievement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataId);
        Hold(CurrencyType::Diamond, c.diamonds);
        Show(c.dataId);
        EXPECT_TRUE(Shown("unlockFlag"));
        EXPECT_TRUE(Shown("lockCover"));
        EXPECT_EQ(Shown("btnUnlock"), c.unlockButton);
        EXPECT_EQ(Shown("unlockFlag/unlockCrnImage"), c.unlockButton);
        EXPECT_EQ(At("unlockFlag/textUnlockValue"), c.unlockValue);
        for (const char* hidden :
             {"levelupFlag", "levelMaxFlag", "btnEquip", "btnUnequip", "btnLevelup", "btnLevelupAvailable"})
            EXPECT_FALSE(Shown(hidden)) << hidden;
        // A locked buddy reads as level 1 without a cap; an owned one adds the cap, as in
        // "Lv.5/10".
        EXPECT_EQ(At("textLevel"), "Lv.1");
    }
    // The popup still shows the last case here, so the grade and the stat belong to buddy 3.
    EXPECT_EQ(At("textGrade"), "UC");
    EXPECT_EQ(At("textStatType"), "Atk");
    EXPECT_EQ(At("textStatValue"), "6");
}

TEST_F(BuddyPopup, AnOwnedBuddyShowsItsLevelAttackCostAndEquipState) {
    OwnBuddy(1, 5);
    Hold(CurrencyType::Gold, 500);
    // Two opened but empty slots: the buddy is owned and sits in neither, which is why equip is
    // offered and unequip is not.
    Equip({0, 0});
    Show(1);
    EXPECT_EQ(At("textBuddyName"), "Ember");
    EXPECT_EQ(At("textBuddyDesc"), "A cheerful fire sprite who never stops shooting.");
    EXPECT_EQ(At("textSkillName"), "Spark Bolt");
    EXPECT_EQ(At("textSkillDesc"), "Shoots fire bolts at the target.");
    EXPECT_EQ(At("textGrade"), "B");
    EXPECT_EQ(At("textStatValue"), "6");  // 4 + 0.5 x 4
    EXPECT_EQ(At("textLevel"), "Lv.5/10");
    // 760 is the price of leaving level 5, the same figure LevelupCost(5) returns. Holding 500 is
    // too little, so the held part is red.
    EXPECT_EQ(At("levelupFlag/textLevelupGold"), "<color=#ff0000>500</color>/760");
    EXPECT_FALSE(Shown("lockCover"));
    EXPECT_FALSE(Shown("unlockFlag"));
    EXPECT_FALSE(Shown("btnUnlock"));
    EXPECT_TRUE(Shown("btnEquip"));
    EXPECT_FALSE(Shown("btnUnequip"));
    EXPECT_TRUE(Shown("btnLevelup"));
    EXPECT_TRUE(Shown("btnLevelupAvailable"));
    EXPECT_FALSE(Shown("levelMaxFlag"));
    EXPECT_EQ(
        platform::UiDriver::Find("UIBuddyPopup/imageGrade")->GetComponent<platform::Image>()->spriteName,
        "BuddyGradeB");

    // Slots hold record ids, not table ids: OwnBuddy(1, ...) created record 1001, so this puts
    // buddy 1 into the first slot.
    Equip({1001, 0});
    Hold(CurrencyType::Gold, 1000);
    // Refresh takes no buddy: it redraws the one the popup was built with from the current account
    // state, here the new slot and the new gold.
    ScreenLinks::Get<IBuddyPopup>()->Refresh();
    EXPECT_FALSE(Shown("btnEquip"));
    EXPECT_TRUE(Shown("btnUnequip"));
    EXPECT_EQ(At("levelupFlag/textLevelupGold"), "1,000/760");
}

TEST_F(BuddyPopup, ABuddyAtItsLevelCapShowsTheMaxFlagAndNoLevelButtons) {
    // At breakthrough step 1, OwnBuddy's default, the cap is 10, so level 10 is exactly at it.
    OwnBuddy(1, 10);
    Show(1);
    EXPECT_TRUE(Shown("levelMaxFlag"));
    EXPECT_FALSE(Shown("levelupFlag"));
    EXPECT_FALSE(Shown("btnLevelup"));
    EXPECT_FALSE(Shown("btnLevelupAvailable"));
    EXPECT_EQ(At("textLevel"), "Lv.10/10");
}

TEST_F(BuddyPopup, AMissingLevelRowCostsNothingAndIsLogged) {
    // The capture has to exist before the lookups below, or the logged line would be missed.
    base::LogCapture log;
    EXPECT_EQ(UIBuddyPopup::LevelupCost(5), 760);
    EXPECT_EQ(UIBuddyPopup::LevelupCost(999), 0);
    EXPECT_TRUE(log.Contains("BuddyLevelData of level 999"));
    OwnBuddy(1, 999, 6);
    Show(1);
    // The text is held gold over cost. No gold was given in this test and the missing row costs 0,
    // so both sides are 0.
    EXPECT_EQ(At("levelupFlag/textLevelupGold"), "0/0");
}

TEST_F(BuddyPopup, UnlockNeedsTheDiamondsAndSendsTheBuddysId) {
    // One diamond short of the price of 100, to pin the boundary.
    Hold(CurrencyType::Diamond, 99);
    Show(1);
    ASSERT_TRUE(Click("UIBuddyPopup/btnUnlock"));
    // PostQueued gives the total posted so far in the test, not the number added by the last tap;
    // 0 means that the refused tap sent nothing.
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(Triggers("unlockFlag"), std::vector<std::string>{"TextAlert"});
    EXPECT_TRUE(ToastSays(LocalizeManager::Instance().GetText("WarningUnlockBuddy")));
    // A refused tap must not be counted as an unlock in the analytics.
    EXPECT_EQ(Analytics().Count("BuddyUnlock"), 0);

    // The popup is not built again after the balance changes, so the tap has to go by the diamonds
    // held now and not by the 99 it was opened with.
    Hold(CurrencyType::Diamond, 100);
    Hold(CurrencyType::Gold, 42);
    ASSERT_TRUE(Click("UIBuddyPopup/btnUnlock"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto unlock = Posted<RequestPackets::PlayerBuddyUnlock>(0);
    ASSERT_TRUE(unlock);
    // The request carries the table id, because a locked buddy has no record id yet.
    EXPECT_EQ(unlock->BuddyDataId, 1);
    const auto* event = Analytics().Last("BuddyUnlock");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("BuddyId"), "1");
    EXPECT_EQ(event->Value("PlayerGold"), "42");
    // The event reports the balance before the price is taken: no reply has been answered, so it
    // is still 100.
    EXPECT_EQ(event->Value("PlayerDia"), "100");
}

TEST_F(BuddyPopup, TheUnlockReplyRefreshesThePopupAndAnnouncesTheBuddy) {
    Hold(CurrencyType::Diamond, 100);
    Show(1);
    ASSERT_TRUE(Click("UIBuddyPopup/btnUnlock"));
    ASSERT_EQ(PostQueued(), 1u);
    ReplyPackets::PlayerBuddyUnlockResult reply;
    reply.ReplyCode = ReplyCode::Success;
    // The fields run breakthrough step, table id, record id, level, player id: buddy 1 arrives as
    // record 1001 at level 1.
    reply.PlayerBuddyDataRecord = PlayerBuddyDataRecord{1, 1, 1001, 1, 77};
    reply.PlayerCurrencyDataRecords =
        std::vector<PlayerCurrencyDataRecord>{{0, CurrencyType::Diamond, 102, 77}};
    Answer(0, reply, [] { return Visible("UIBuddyGetPopup"); });
    EXPECT_EQ(TextAt("UIBuddyGetPopup/textName"), "Ember");
    // The popup stays open when an unlock succeeds, whereas a successful equip closes it.
    EXPECT_TRUE(Visible(kPopup));
    EXPECT_FALSE(Shown("lockCover"));
    EXPECT_EQ(At("textLevel"), "Lv.1/10");
}

TEST_F(BuddyPopup, EquipNeedsAnOpenedAndFreeSlot) {
    struct Case {
        std::vector<std::int64_t> slots;
        std::string toast;  // empty: the request goes out
        int slotIdx;
    };
    // No opened slot and no free slot are refused with different messages. Otherwise the first
    // empty slot is used: {1002, 0} gives index 1 and {0, 1002} gives index 0.
    const Case cases[] = {
        {{}, "EmptyBuddySlotNotExist", 0},
        {{1002}, "EquipBuddySlotIsFull", 0},
        {{1002, 0}, "", 1},
        {{0, 1002}, "", 0},
    };
    OwnBuddy(1, 3);
    // Buddy 2 is owned so that its record 1002 can stand for the occupant of a taken slot.
    OwnBuddy(2, 3);
    // Requests posted by earlier cases. The post count runs on through the loop, so this is both
    // the expected total after a refusal and the index of the next request.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots.size());
        Equip(c.slots);
        // Shown again for each case, since a successful equip has closed the popup.
        Show(1);
        ASSERT_TRUE(Click("UIBuddyPopup/btnEquip"));
        const std::size_t posted = PostQueued();
        if (!c.toast.empty()) {
            EXPECT_EQ(posted, sent);
            EXPECT_TRUE(ToastSays(LocalizeManager::Instance().GetText(c.toast)));
            continue;
        }
        ASSERT_EQ(posted, sent + 1);
        const auto equip = Posted<RequestPackets::PlayerBuddyEquip>(sent);
        ASSERT_TRUE(equip);
        EXPECT_EQ(equip->BuddyId, 1001);
        EXPECT_EQ(equip->SlotIdx, c.slotIdx);
        PlayerGearEquipDataRecord after;
        after.EquipBuddyIds = c.slots;
        // The reply carries the complete slot list after the change, for example {1002, 0} becomes
        // {1002, 1001}.
        after.EquipBuddyIds[c.slotIdx] = 1001;
        ReplyPackets::PlayerBuddyEquipResult reply;
        reply.ReplyCode = ReplyCode::Success;
        reply.PlayerGearEquipDataRecord = after;
        Answer(sent, reply, [] { return !Visible(kPopup); });
        ++sent;
    }
}

TEST_F(BuddyPopup, UnequipSendsTheOwnedBuddysRecordId) {
    OwnBuddy(2, 3);
    Equip({1002});
    Show(2);
    ASSERT_TRUE(Click("UIBuddyPopup/btnUnequip"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto unequip = Posted<RequestPackets::PlayerBuddyUnequip>(0);
    ASSERT_TRUE(unequip);
    // Record id 1002, not table id 2, identifies an owned buddy in this request.
    EXPECT_EQ(unequip->BuddyId, 1002);
}

TEST_F(BuddyPopup, LevelUpNeedsTheGoldWhileAsFarAsPossibleAlwaysAsks) {
    OwnBuddy(1, 2);
    // Going from level 2 to 3 costs 310, so 309 is one gold short.
    Hold(CurrencyType::Gold, 309);
    Show(1);
    ASSERT_TRUE(Click("UIBuddyPopup/btnLevelup"));
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(Triggers("levelupFlag"), std::vector<std::string>{"TextAlert"});
    EXPECT_TRUE(ToastSays(LocalizeManager::Instance().GetText("WarningBuddyLevelup")));

    // Still with 309 gold: this button sends its request without the gold check that stopped the
    // single level-up.
    ASSERT_TRUE(Click("UIBuddyPopup/btnLevelupAvailable"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto available = Posted<RequestPackets::PlayerBuddyLevelUpAvailable>(0);
    ASSERT_TRUE(available);
    EXPECT_EQ(available->BuddyId, 1001);
    const auto* event = Analytics().Last("BuddyLevelUp");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("BuddyLevel"), "2");
    // Both buttons log the same event and differ in this value: 1 here, 0 for the single level-up
    // further down.
    EXPECT_EQ(event->Value("BuddyLevelupOnce"), "1");

    ReplyPackets::PlayerBuddyLevelUpAvailableResult far;
    far.ReplyCode = ReplyCode::Success;
    // The reply leaves the buddy at level 2, so the next level still costs 310 for the second half
    // of the test.
    far.PlayerBuddyDataRecord = PlayerBuddyDataRecord{1, 1, 1001, 2, 77};
    // The level text does not change with this reply, so an idle sender is the sign that it has
    // been handled and the next request can go out.
    Answer(0, far, [] { return Network().SenderA().IsIdle(); });

    Hold(CurrencyType::Gold, 310);
    ASSERT_TRUE(Click("UIBuddyPopup/btnLevelup"));
    ASSERT_EQ(PostQueued(), 2u);
    const auto once = Posted<RequestPackets::PlayerBuddyLevelUp>(1);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->BuddyId, 1001);
    EXPECT_EQ(Analytics().Last("BuddyLevelUp")->Value("BuddyLevelupOnce"), "0");

    ReplyPackets::PlayerBuddyLevelUpResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerBuddyDataRecord = PlayerBuddyDataRecord{1, 1, 1001, 3, 77};
    // The popup picks up the new level from the reply alone; the test neither shows nor refreshes
    // it.
    Answer(1, reply, [] { return At("textLevel") == "Lv.3/10"; });
}

class BuddySlots : public BuddyScreenFixture {
protected:
    // Takes an object from the template pool of that name and returns its link interface, or null
    // if the pool gives no object or it lacks the component. Callers assert on the result before
    // using it.
    template <class Link>
    static Link* Take(const std::string& pool) {
        platform::GameObject* object =
            ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, pool, nullptr);
        return object ? object->GetComponent<Link>() : nullptr;
    }
};

TEST_F(BuddySlots, TheListSlotShowsTheOwnedLevelOrTheLockAndReportsATap) {
    OwnBuddy(2, 7);
    auto* slot = Take<IBuddySlot>("UIBuddySlot");
    ASSERT_NE(slot, nullptr);
    std::vector<int> tapped;
    // The link interface is cast across to the component to reach its game object, which then gets
    // a name of its own so that paths like "slotA/textLevel" lead to this slot.
    auto& object = dynamic_cast<platform::Component*>(slot)->gameObject();
    object.SetName("slotA");
    slot->Build(BuddyRow(1), [&](const BuddyData& data) { tapped.push_back(data.Id); });
    EXPECT_EQ(TextAt("slotA/textLevel"), "Lv.-");
    EXPECT_TRUE(Visible("slotA/lockCover"));
    // The same slot is built a second time, as happens when it is reused: the lock goes away, and
    // the later tap must report buddy 2 once, with nothing left of the first buddy's callback.
    slot->Build(BuddyRow(2), [&](const BuddyData& data) { tapped.push_back(data.Id); });
    EXPECT_EQ(TextAt("slotA/textLevel"), "Lv.7");
    EXPECT_FALSE(Visible("slotA/lockCover"));
    ASSERT_TRUE(Click("slotA"));
    EXPECT_EQ(tapped, std::vector<int>{2});
}

TEST_F(BuddySlots, TheEquipSlotShowsTheFigureAndPlaysItsHighlightOnce) {
    OwnBuddy(1, 4);
    auto* slot = Take<IBuddyEquipSlot>("UIBuddyEquipSlot");
    ASSERT_NE(slot, nullptr);
    auto& object = dynamic_cast<platform::Component*>(slot)->gameObject();
    object.SetName("equipA");
    slot->Build(BuddyRow(1), nullptr);
    // Addresses are compared: the slot hands back the table's own row, not a copy.
    EXPECT_EQ(slot->GetBuddyData(), &BuddyRow(1));
    EXPECT_EQ(TextAt("equipA/textLevel"), "Lv.4");
    auto* figure =
        platform::UiDriver::Find("equipA/skeletonGraphic")->GetComponent<platform::SkeletonAnimation>();
    // Buddy 1 is one of the two whose skeleton data the fixture writes, so a figure must be there.
    ASSERT_NE(figure->Data(), nullptr);
    EXPECT_EQ(figure->CurrentAnimation(), "idle");
    EXPECT_EQ(figure->CurrentSkin()->Name(), "buddy/ember");
    EXPECT_TRUE(Click("equipA")) << "no callback: a tap does nothing";

    // A buddy without skeleton data shows no figure; the level is left as it was.
    slot->Build(BuddyRow(3), nullptr);
    // The component itself remains and loses its data, so the pointer taken earlier can still be
    // read here.
    EXPECT_EQ(figure->Data(), nullptr);
    EXPECT_EQ(TextAt("equipA/textLevel"), "Lv.4");
}

}  // namespace
}  // namespace tqv::test
