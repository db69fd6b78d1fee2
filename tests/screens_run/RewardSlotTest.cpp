// The reward slot over the shipped tables: what each reward type shows, the gear tiers, the
// in-game twin's clear mark, and the tooltips a tap makes once they are switched on.
#include "RunScreenFixture.h"
#include "platform/EngineLog.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/common/RewardTooltips.h"
#include "screens/common/SinglePlayCurrencyTooltip.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIBoxRewardTooltip.h"
#include "screens/common/UIGridChildChecker.h"
#include "screens/common/UIInGameRewardSlot.h"
#include "screens/common/UIRewardSlot.h"
#include "screens/common/UIValuableDropTooltip.h"

namespace tqv::test {
namespace {

// Builds reward slots from their template and checks the sprites, texts and frames they show for
// rewards looked up in the data tables. The fixture makes a fresh root object per test and hangs
// one slot under it. A test calls Build and then reads the slot's widgets directly. Tooltips are
// made under the same root, so that is where the lookup searches for them. Several tests rebuild
// one slot case after case, so what an earlier build switched on must be switched off by a later
// one. The last two tests step frames over a grid checker and do not touch the slot.
class RewardSlot : public RunScreenFixture {
protected:
    // The base set-up runs first because the slot is made from a template it prepares. A failed
    // ASSERT here keeps the test body from running, so the tests use slot_ without checking it
    // again.
    void SetUp() override {
        RunScreenFixture::SetUp();
        root_ = platform::GameObject::Create("Rewards");
        slot_ = InstantiateTemplate<UIRewardSlot>("UIRewardSlot", &root_->transform());
        ASSERT_NE(slot_, nullptr);
    }
    // Null reads as hidden. ActiveSelf is the object's own switch, so a hidden parent makes no
    // difference to the answer.
    static bool On(const platform::GameObject* object) { return object && object->ActiveSelf(); }
    // Gives indices instead of a count, so a gap shows up: tiers 0 and 2 would give {0, 2}, which
    // differs from {0, 1}.
    static std::vector<int> Tiers(const UIRewardSlot& slot) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(slot.geartiers.size()); ++i)
            if (On(slot.geartiers[i]))
                shown.push_back(i);
        return shown;
    }
    // The tooltip of that kind made under the root by the last tap; none when there is none.
    template <typename T>
    T* Tooltip() const {
        return root_->GetComponentInChildren<T>(true);
    }

    platform::GameObject* root_ = nullptr;
    UIRewardSlot* slot_ = nullptr;
};

TEST_F(RewardSlot, EachRewardTypeShowsItsFrameIconAndCount) {
    struct Case {
        DataType type;
        int id;
        std::int64_t amount;
        const char* icon;
        const char* count;
        bool background;
    };
    // Amounts are grouped by thousands behind an x, so 1500 reads x1,500. The three types with id
    // 0 take their icon from the type; for Currency the id chooses it.
    const Case cases[] = {
        {DataType::AccountExp, 0, 1500, "Icon_exp", "x1,500", false},
        {DataType::Currency, 2, 30, "Currency_Diamond", "x30", true},
        {DataType::PatrolGold, 0, 12000, "Currency_Gold", "x12,000", true},
        {DataType::Energy, 0, 5, "Icon_energy", "x5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        slot_->Build(c.type, c.id, c.amount, false);
        EXPECT_TRUE(On(slot_->crnSlot));
        EXPECT_FALSE(On(slot_->gearSlot));
        EXPECT_FALSE(On(slot_->buddySlot));
        EXPECT_EQ(slot_->imageCrnSlot->spriteName, c.icon);
        EXPECT_EQ(slot_->textCrnCount->text, c.count);
        EXPECT_EQ(slot_->imageBgCrn->gameObject().ActiveSelf(), c.background);
    }
    // A valuable drop sets its background but keeps its visibility from the last build.
    slot_->Build(DataType::ValuableDrop, 3, 1, false);
    EXPECT_EQ(slot_->imageCrnSlot->spriteName, "Drop_SilverChest");
    EXPECT_EQ(slot_->imageBgCrn->spriteName, "SlotBg_Rare");
    // Still hidden because Energy, the last row above, hid it. If PatrolGold came last the
    // background would be left visible here, so the order of the rows matters.
    EXPECT_FALSE(slot_->imageBgCrn->gameObject().ActiveSelf());

    // The last build showed the crn frame, so this one has to switch it off as well as show the
    // buddy frame.
    slot_->Build(DataType::Buddy, 1, 1, false);
    EXPECT_TRUE(On(slot_->buddySlot));
    EXPECT_FALSE(On(slot_->crnSlot));
    EXPECT_EQ(slot_->imageBuddy->spriteName, "Buddy_Ember");
    EXPECT_EQ(slot_->imageBuddyGrade->spriteName, "BuddyGradeB");
}

TEST_F(RewardSlot, AGearShowsItsGradeFramePartLevelAndTiers) {
    struct Case {
        int gradeId;
        const char* frame;
        std::vector<int> tiers;
    };
    // The order is part of the check: 110 lights three tiers and 111 none, so the last build must
    // clear what the one before it lit.
    const Case cases[] = {
        {103, "SinglePlayGradeRare", {}},
        {106, "SinglePlayGradeElite", {0, 1}},
        {110, "SinglePlayGradeEpic", {0, 1, 2}},
        {111, "SinglePlayGradeLegend", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gradeId);
        slot_->Build(DataType::Gear, c.gradeId, 1, false);
        EXPECT_TRUE(On(slot_->gearSlot));
        EXPECT_EQ(slot_->imageGearGrade->spriteName, c.frame);
        EXPECT_EQ(slot_->imageGearPart->spriteName, "SinglePlayPartWP");
        EXPECT_EQ(slot_->imageGearSlot->spriteName, "Gear_Las");
        EXPECT_EQ(slot_->textGearLevel->text, "Lv.1");
        EXPECT_EQ(Tiers(*slot_), c.tiers);
    }
}

TEST_F(RewardSlot, TheInGameSlotMarksTheChapterReward) {
    auto* slot = InstantiateTemplate<UIInGameRewardSlot>("UIIngameResultRewardSlot", &root_->transform());
    ASSERT_NE(slot, nullptr);
    // The reward is the same in both builds and just the last argument changes. Building with true
    // first means the second build really has to hide the mark.
    slot->Build(DataType::Currency, 1, 100, true);
    EXPECT_TRUE(On(slot->goClearReward));
    slot->Build(DataType::Currency, 1, 100, false);
    EXPECT_FALSE(On(slot->goClearReward));
}

TEST_F(RewardSlot, ATapExplainsTheRewardOnlyOnceTheTooltipIsOn) {
    slot_->Build(DataType::Currency, 1, 10, false);
    // A tap before ActiveTooltip must leave nothing under the root.
    slot_->OnClickSlot();
    EXPECT_EQ(Tooltip<SinglePlayCurrencyTooltip>(), nullptr);

    slot_->ActiveTooltip(&root_->transform(), nullptr);
    slot_->OnClickSlot();
    auto* currency = Tooltip<SinglePlayCurrencyTooltip>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->textName->text, "Currency_Gold_Name");

    slot_->Build(DataType::ValuableDrop, 1, 1, false);
    // Switched on again after the rebuild, so the test does not depend on the setting outliving a
    // Build.
    slot_->ActiveTooltip(&root_->transform(), nullptr);
    slot_->OnClickSlot();
    // The lookup goes by component type, so a currency tooltip left from the earlier tap cannot be
    // mistaken for this one.
    auto* drop = Tooltip<UIValuableDropTooltip>();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->imageTooltip->spriteName, "Drop_GearCrate");

    int clicks = 0;
    slot_->Build(DataType::Gear, 101, 1, false);
    // With a callback and no parent the tap reports to the caller. The lambda holds a reference to
    // the local counter, so the tap has to come while clicks is in scope.
    slot_->ActiveTooltip(nullptr, [&clicks] { ++clicks; });
    slot_->OnClickSlot();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RewardSlot, ABoxTooltipListsTheGroupAsSlots) {
    auto* tooltip = InstantiateTemplate<UIBoxRewardTooltip>("UIBoxRewardTooltip", &root_->transform());
    ASSERT_NE(tooltip, nullptr);
    // The tooltip is handed pointers to these two locals, which stay alive to the end of the test.
    // The last field is the amount: 200 comes back as x200.
    const RewardData exp{1, 1, DataType::AccountExp, 0, 30};
    const RewardData gold{2, 1, DataType::Currency, 1, 200};
    tooltip->Build({&exp, &gold});
    ASSERT_EQ(tooltip->slotContainer->ChildCount(), 2);
    // Reading the second child also checks that the slots keep the order of the list.
    EXPECT_EQ(
        tooltip->slotContainer->GetChild(1)->gameObject().GetComponent<UIRewardSlot>()->textCrnCount->text,
        "x200");
}

TEST_F(RewardSlot, ABoxTooltipOfARewardGroupListsItsRowsAndAnEmptyGroupIsLogged) {
    const auto rows = DataManager::Instance()->Reward().GetAllByGroupId(10);
    // Without a minimum the count comparison below could pass with zero rows and zero slots.
    ASSERT_GE(rows.size(), 3u);
    auto* tooltip = RewardTooltips::ShowBoxRewardTooltip(10, {5, 6, 0}, &root_->transform());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->slotContainer->ChildCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(tooltip->transform().Position(), (platform::Vector3{5, 6, 0}));

    platform::LogCapture log;
    // A group without rows gives null and a log line, not an empty tooltip. The capture is made
    // before the call so that it catches the line.
    EXPECT_EQ(RewardTooltips::ShowBoxRewardTooltip(99999, {}, &root_->transform()), nullptr);
    EXPECT_TRUE(log.Contains("reward group 99999 has no rows"));
}

TEST_F(RewardSlot, ARewardWithoutItsTableRowIsLoggedAndShowsItsFrame) {
    struct Case {
        DataType type;
        const char* logged;
        // A pointer to member lets the table name a field of the slot; slot_->*c.frame then reads
        // that field from the live slot.
        platform::GameObject* UIRewardSlot::*frame;
    };
    const Case cases[] = {
        {DataType::Gear, "no gear grade row 424242", &UIRewardSlot::gearSlot},
        {DataType::Buddy, "no buddy row 424242", &UIRewardSlot::buddySlot},
        {DataType::Currency, "no currency row 424242", &UIRewardSlot::crnSlot},
        {DataType::ValuableDrop, "no valuable drop row 424242", &UIRewardSlot::crnSlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // A new capture per case, so a line logged for an earlier type cannot satisfy this one.
        platform::LogCapture log;
        slot_->Build(c.type, 424242, 3, false);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(On(slot_->*c.frame));
    }
}

TEST_F(RewardSlot, AGridCheckerForFullListsShowsItsMarkerOnlyWithChildren) {
    platform::GameObject* list = platform::GameObject::Create("List", &root_->transform());
    auto* checker = list->AddComponent<UIGridChildChecker>();
    // False means the marker stands for a list that has children. The next test leaves the flag at
    // its default and expects the opposite.
    checker->isEmptyCheck = false;
    checker->goActive = platform::GameObject::Create("Full", &root_->transform());
    // The checker is read after a frame has run, here and after the later changes to the list.
    Frame();
    EXPECT_FALSE(checker->goActive->ActiveSelf());
    platform::GameObject* row = platform::GameObject::Create("Row", &list->transform());
    Frame();
    EXPECT_TRUE(checker->goActive->ActiveSelf());
    row->SetActive(false);
    Frame();
    EXPECT_FALSE(checker->goActive->ActiveSelf()) << "hidden children do not count";

    platform::LogCapture log;
    // A missing marker must be reported on the next frame, and the frame must still complete.
    checker->goActive = nullptr;
    Frame();
    EXPECT_TRUE(log.Contains("goActive is null"));
}

TEST_F(RewardSlot, AGridCheckerShowsItsMarkerOverAnEmptyList) {
    platform::GameObject* list = platform::GameObject::Create("List", &root_->transform());
    auto* checker = list->AddComponent<UIGridChildChecker>();
    checker->goActive = platform::GameObject::Create("Empty", &root_->transform());
    // The list has no children yet, so the marker shows; the row added below hides it again.
    Frame();
    EXPECT_TRUE(checker->goActive->ActiveSelf());
    platform::GameObject::Create("Row", &list->transform());
    Frame();
    EXPECT_FALSE(checker->goActive->ActiveSelf());
}

}  // namespace
}  // namespace tqv::test
