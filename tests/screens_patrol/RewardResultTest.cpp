// The reward result popup: the point slot, the reveal of one slot every makeDelay seconds, what
// each slot shows, and what closing does (the fly overlay, the buddy announcement).
#include "PatrolScreenFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyGetPopup.h"
#include "platform/Image.h"
#include "screens/reward/SinglePlayQuestAchievementResultSlot.h"
#include "screens/reward/UIRewardMoveAction.h"
#include "screens/reward/UISinglePlayQuestAchievementResultPopup.h"

namespace tqv::test {
namespace {

struct RecordingBuddyGetPopup : IBuddyGetPopup {
    void Build(int buddyDataId) override { built.push_back(buddyDataId); }
    std::vector<int> built;
    int opened = 0;
};

class RewardResult : public PatrolScreenFixture {
protected:
    void SetUp() override {
        // The base brings up the screens first; the buddy link is then bound on top of them.
        PatrolScreenFixture::SetUp();
        ScreenLinks::Binding<IBuddyGetPopup> binding;
        // Both calls return the fixture's own member, but only open raises the counter. GoogleTest
        // makes a new fixture for each test, so the pointer has to be bound anew here.
        binding.get = [this] { return &buddy_; };
        binding.open = [this] {
            ++buddy_.opened;
            return &buddy_;
        };
        ScreenLinks::Bind<IBuddyGetPopup>(std::move(binding));
    }
    UISinglePlayQuestAchievementResultPopup& OpenPopup(int point,
                                                       const std::vector<RewardDataRecord>& rewards) {
        auto* popup = UIManager::Instance().OpenUI<UISinglePlayQuestAchievementResultPopup>();
        EXPECT_NE(popup, nullptr);
        // Build comes after opening and starts the reveal, so frames are counted from here.
        popup->Build(point, rewards);
        return *popup;
    }
    static std::vector<SinglePlayQuestAchievementResultSlot*> Slots(
        UISinglePlayQuestAchievementResultPopup& popup) {
        return popup.resultGrid->gameObject().GetComponentsInChildren<SinglePlayQuestAchievementResultSlot>(
            true);
    }
    // Gear rewards carry the row Id of a grade, so the grade is searched in the table. If no row
    // has it, the test is marked failed and 0 is returned.
    static int GearGradeOf(GearGradeType grade) {
        for (const GearGradeData& row : DataManager::Instance()->GearGrade().All())
            if (row.GearGradeType == grade)
                return row.Id;
        ADD_FAILURE() << "no gear grade " << EnumName(grade);
        return 0;
    }
    // Asks IsExist first because GetUI also hands back popups that were not opened before; a mere
    // look must not bring the overlay into being.
    static UIRewardMoveAction* Overlay() {
        return UIManager::Instance().IsExist<UIRewardMoveAction>()
                   ? UIManager::Instance().GetUI<UIRewardMoveAction>()
                   : nullptr;
    }

    RecordingBuddyGetPopup buddy_;
};

TEST_F(RewardResult, NothingToShowRevealsNothingAndFliesNothing) {
    UISinglePlayQuestAchievementResultPopup& popup = OpenPopup(0, {});
    Frames(30);
    EXPECT_TRUE(Slots(popup).empty());
    ASSERT_TRUE(Click("UISinglePlayQuestAchievementResultPopup/btnClose"));
    Frames(2);
    EXPECT_FALSE(Overlay() && Overlay()->IsOpen());
    EXPECT_EQ(buddy_.opened, 0);
}

TEST_F(RewardResult, PointsAloneMakeOnePointSlotAfterTheDelay) {
    UISinglePlayQuestAchievementResultPopup& popup = OpenPopup(30, {});
    // 0.08 s is still before the first reveal, and three more frames make 0.14 s, which is past
    // it.
    Frames(4, 0.02f);
    EXPECT_TRUE(Slots(popup).empty());
    Frames(3, 0.02f);
    auto slots = Slots(popup);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_TRUE(slots[0]->pointSlot->ActiveSelf());
    EXPECT_FALSE(slots[0]->crnSlot->ActiveSelf());
    EXPECT_EQ(slots[0]->textPoint->text, "30");
    // Further time adds no slot: the points count as one entry.
    Frames(30);
    EXPECT_EQ(Slots(popup).size(), 1u);
}

TEST_F(RewardResult, RewardsAppearOneByOneAndCloseFliesThemAndAnnouncesTheBuddy) {
    const int gold = DataManager::Instance()->Currency().GetByCurrencyType(CurrencyType::Gold)->Id;
    const int gear = GearGradeOf(GearGradeType::Epic2);
    // Three rewards, but the grid will hold two slots. The buddy gets none and is announced on
    // closing instead.
    UISinglePlayQuestAchievementResultPopup& popup =
        OpenPopup(0, {Reward(DataType::Currency, gold, 1200), Reward(DataType::Buddy, 4, 1),
                      Reward(DataType::Gear, gear, 1)});
    // 0.12 s shows the first slot and 0.26 s the second. The frames are kept short so that two
    // slots cannot appear within one step.
    Frames(6, 0.02f);
    ASSERT_EQ(Slots(popup).size(), 1u);
    Frames(7, 0.02f);
    auto slots = Slots(popup);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_TRUE(slots[0]->crnSlot->ActiveSelf());
    EXPECT_EQ(slots[0]->textAmount->text, "x1,200");
    EXPECT_EQ(slots[0]->imageCrn->spriteName, "Currency_Gold");
    EXPECT_TRUE(slots[1]->gearSlot->ActiveSelf());
    EXPECT_EQ(slots[1]->imageGrade->spriteName, "SinglePlayGradeEpic");
    // The tier objects all belong to the slot and are switched on as needed, so the active ones
    // are counted: 2 for Epic2.
    int pips = 0;
    for (const platform::GameObject* tier : slots[1]->tiers)
        pips += tier->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(pips, 2);
    Frames(10);
    EXPECT_EQ(Slots(popup).size(), 2u);

    ASSERT_TRUE(Click("UISinglePlayQuestAchievementResultPopup/btnClose"));
    UIRewardMoveAction* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsOpen());
    EXPECT_GT(overlay->SlotCount(), 0);
    EXPECT_EQ(buddy_.opened, 1);
    EXPECT_EQ(buddy_.built, std::vector<int>{4});
    // The slots are not expected to vanish within the click; two frames are allowed for that.
    Frames(2);
    EXPECT_TRUE(Slots(popup).empty());
}

TEST_F(RewardResult, TierPipsFollowTheDigitsOfTheGradeName) {
    struct Case {
        GearGradeType grade;
        int pips;
    };
    // Legend0 and Rare both show no pip, one because its digit is 0 and the other because it has
    // no digit.
    const Case cases[] = {{GearGradeType::Legend0, 0}, {GearGradeType::Rare, 0}, {GearGradeType::Elite1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.grade));
        UISinglePlayQuestAchievementResultPopup& popup =
            OpenPopup(0, {Reward(DataType::Gear, GearGradeOf(c.grade), 1)});
        Frames(8, 0.02f);
        auto slots = Slots(popup);
        ASSERT_EQ(slots.size(), 1u);
        int pips = 0;
        for (const platform::GameObject* tier : slots[0]->tiers)
            pips += tier->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(pips, c.pips);
        // The next case opens the same popup and expects exactly one slot, so this one's slot has
        // to be gone first.
        popup.Close();
        Frames(2);
    }
}

}  // namespace
}  // namespace tqv::test
