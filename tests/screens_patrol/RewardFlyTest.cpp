// The reward fly icon's timing and path, the overlay's choice of targets and icon counts, and its
// closing, over the real templates.
#include <cmath>
#include <limits>

#include "PatrolScreenFixture.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "screens/common/TemplateCopy.h"
#include "screens/reward/UIRewardMoveAction.h"
#include "screens/reward/UIRewardMoveActionSlot.h"

namespace tqv::test {
namespace {

// Checks the flying reward icons at two levels: single icons built by hand under a bare parent,
// and icons the overlay makes itself from rewards and drops. An icon first scatters for its init
// time, then flies to its counter if it has a target, and reports its end through a callback. The
// overlay matches rewards with targets, decides how many icons to make and closes when the last
// one has ended. Targets are set before rewards are added, because AddReward makes the icons at
// once. Time moves in fixed frame steps, so the expected states follow from adding up the steps.
class RewardFly : public PatrolScreenFixture {
protected:
    // The parent is a plain object and not the overlay, so an icon's timing and its end callback
    // can be watched without an overlay reacting to them.
    UIRewardMoveActionSlot* MakeSlot() {
        platform::GameObject* root = platform::GameObject::Create("Overlay");
        root->AddComponent<platform::RectTransform>();
        return InstantiateTemplate<UIRewardMoveActionSlot>("UIRewardMoveActionSlot", &root->transform());
    }
    // A counter at that place on the screen that targets of the type fly to.
    static RewardMoveTarget CounterTarget(DataType type, const std::string& name, platform::Vector3 at,
                                          int count, CurrencyType currency = CurrencyType::None) {
        // The counter has no parent, so its local position is also its place on the screen. The
        // target stores the counter's name as a path, not a pointer, so the object must carry the
        // same name to be found.
        platform::GameObject* counter = platform::GameObject::Create(name);
        counter->transform().SetLocalPosition(at);
        RewardMoveTarget target;
        target.rewardType = type;
        target.crnType = currency;
        target.targetPath = name;
        // The number of icons a matching reward sends off, whatever its amount; the range below
        // limits the scatter to 50 units either way on each axis.
        target.count = count;
        target.range = 50;
        return target;
    }
    UIRewardMoveAction& Overlay(std::vector<RewardMoveTarget> targets) {
        UIRewardMoveAction* overlay = UIManager::Instance().GetUI<UIRewardMoveAction>();
        EXPECT_NE(overlay, nullptr);
        // Replaces the targets that came with the template, so a case depends on its own list
        // alone. The overlay is fetched but not opened; cases that need it running call Open.
        overlay->targets = std::move(targets);
        return *overlay;
    }
    static std::vector<UIRewardMoveActionSlot*> Icons(UIRewardMoveAction& overlay) {
        return overlay.gameObject().GetComponentsInChildren<UIRewardMoveActionSlot>(true);
    }
};

TEST_F(RewardFly, ScatterTimeIsCutToTenthsAndNeverReachesZero) {
    struct Case {
        float drawn;
        float expected;
    };
    // The value is cut, not rounded: 0.97 gives 0.9, where rounding would give 1.0. Whatever falls
    // below a tenth is raised to 0.1. NaN needs its own row because it compares false with every
    // number, so a plain "less than 0.1" test would let it through.
    const Case cases[] = {
        {0.97f, 0.9f},
        {0.5f, 0.5f},
        {1.0f, 1.0f},
        {0.05f, 0.1f},
        {0.0f, 0.1f},
        {-1.0f, 0.1f},
        {std::numeric_limits<float>::quiet_NaN(), 0.1f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIRewardMoveActionSlot::CutInitTime(c.drawn), c.expected) << c.drawn;
}

// Without a target an icon stays where it was made and ends once its scatter time has passed:
// the minimum time when asked for it, else a draw between 0.5 s and the maximum.
TEST_F(RewardFly, AnIconWithoutTargetWaitsItsScatterTimeInPlaceAndEndsOnce) {
    struct Case {
        bool useMin;
        float minInitTime;
        float maxInitTime;
        float lowest;
        float highest;
    };
    // The second row shows that the minimum time also passes through the cut: 0 becomes 0.1. In
    // the last row both bounds are equal, so the draw has one possible outcome.
    const Case cases[] = {
        {true, 0.5f, 1.0f, 0.5f, 0.5f},
        {true, 0.0f, 1.0f, 0.1f, 0.1f},
        {false, 0.5f, 1.0f, 0.5f, 1.0f},
        {false, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useMin << " " << c.minInitTime << " " << c.maxInitTime);
        UIRewardMoveActionSlot* slot = MakeSlot();
        ASSERT_NE(slot, nullptr);
        slot->transform().SetLocalPosition({30, 40, 0});
        // The times and the minimum flag must be set before Build, which fixes initTime.
        slot->minInitTime = c.minInitTime;
        slot->maxInitTime = c.maxInitTime;
        slot->UseMinInitTime(c.useMin);
        int ends = 0;
        slot->Build(std::nullopt, Reward(DataType::Buddy, 1, 1), [&](UIRewardMoveActionSlot*) { ++ends; });
        EXPECT_GE(slot->initTime, c.lowest);
        EXPECT_LE(slot->initTime, c.highest);
        // An init time of 0.5 s makes 10 frames. Rounding matters because 0.5f / 0.05f may land
        // just under 10, and a plain cast would then drop a frame.
        const int frames = static_cast<int>(std::lround(slot->initTime / 0.05f));
        Frames(frames, 0.05f);
        EXPECT_EQ(ends, 0);
        // The icon has not ended after exactly its init time, so two more frames carry it past
        // that point.
        Frames(2, 0.05f);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(slot->state, UIRewardMoveActionSlot::State::End);
        const platform::Vector3 at = slot->transform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 30);
        EXPECT_FLOAT_EQ(at.y, 40);
        // More frames after the end must not run the callback again; the overlay counts on one end
        // per icon.
        Frames(3, 0.05f);
        EXPECT_EQ(ends, 1);
    }
}

// A flight time of 0 and a counter that is gone must not make the icon's place NaN.
TEST_F(RewardFly, AZeroFlightTimeToAMissingCounterEndsWhereTheScatterEnded) {
    UIRewardMoveActionSlot* slot = MakeSlot();
    ASSERT_NE(slot, nullptr);
    // With a flight time of 0, dividing the elapsed time by it could give 0 / 0, which is NaN and
    // would spread into the position.
    slot->moveTime = 0;
    slot->UseMinInitTime(true);
    RewardMoveTarget target;
    target.rewardType = DataType::AccountExp;
    // A range of 0 takes the chance out of the scatter, so the icon's place is known exactly: the
    // origin.
    target.range = 0;
    int ends = 0;
    slot->Build(target, Reward(DataType::AccountExp, 0, 1), [&](UIRewardMoveActionSlot*) { ++ends; });
    EXPECT_EQ(slot->initPos, (platform::Vector2{0, 0}));
    // Twenty frames make one second, enough for the scatter and the empty flight. The position is
    // checked on each frame because a NaN could show up midway.
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
        const platform::Vector3 at = slot->transform().LocalPosition();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << i;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(slot->transform().LocalPosition().x, 0);
}

TEST_F(RewardFly, AnIconFliesToItsCounterThroughTheOverlaysSpace) {
    UIRewardMoveAction& overlay =
        Overlay({CounterTarget(DataType::AccountExp, "ExpCounter", {300, 200, 0}, 1)});
    // Moves the overlay off the origin so that screen space and its own space differ. With nothing
    // scaled, the counter at x 300 lies at x 200 for the icon; a flight that skipped the
    // conversion would miss by 100.
    overlay.transform().SetLocalPosition({100, 0, 0});
    overlay.AddReward(std::vector<RewardDataRecord>{Reward(DataType::AccountExp, 0, 50)});
    auto icons = Icons(overlay);
    ASSERT_EQ(icons.size(), 1u);
    // The icon is destroyed when it lands. The handle turns empty then, where a raw pointer would
    // dangle.
    const platform::Handle<UIRewardMoveActionSlot> icon(icons[0]);
    EXPECT_TRUE(icon.Get()->useMinInitTime);
    EXPECT_FLOAT_EQ(icon.Get()->initTime, 0.5f);
    EXPECT_TRUE(icon.Get()->crnSlot->ActiveSelf());
    EXPECT_EQ(icon.Get()->imageSlot->spriteName, "Icon_exp");
    const platform::Vector2 scatter = icon.Get()->initPos;
    EXPECT_LE(std::abs(scatter.x), 50);
    EXPECT_LE(std::abs(scatter.y), 50);
    overlay.Open();
    // 0.6 s is just past the scatter time of 0.5 s, so the icon must have begun its flight.
    Frames(12, 0.05f);
    ASSERT_TRUE(icon.Get());
    EXPECT_EQ(icon.Get()->state, UIRewardMoveActionSlot::State::Action);
    platform::Vector3 last{};
    for (int i = 0; i < 200 && icon.Get(); ++i) {
        // Read before the frame is stepped, so when the loop stops this holds the last place the
        // icon had before it was destroyed.
        last = icon.Get()->transform().LocalPosition();
        ASSERT_TRUE(std::isfinite(last.x) && std::isfinite(last.y));
        Frame(0.05f);
    }
    EXPECT_FALSE(icon.Get());
    const platform::Vector3 counter = overlay.transform().InverseTransformPoint({300, 200, 0});
    EXPECT_NEAR(last.x, counter.x, 0.01);
    EXPECT_NEAR(last.y, counter.y, 0.01);
    Frames(2);
    EXPECT_FALSE(overlay.IsOpen());
    EXPECT_EQ(overlay.SlotCount(), 0);
}

TEST_F(RewardFly, EachRewardFindsItsTargetAndItsIconCount) {
    const CurrencyData* gold = DataManager::Instance()->Currency().GetByCurrencyType(CurrencyType::Gold);
    const CurrencyData* dia = DataManager::Instance()->Currency().GetByCurrencyType(CurrencyType::Diamond);
    const CurrencyData* stone =
        DataManager::Instance()->Currency().GetByCurrencyType(CurrencyType::PotentialStone);
    ASSERT_TRUE(gold && dia && stone);
    UIRewardMoveAction& overlay = Overlay({
        CounterTarget(DataType::Currency, "GoldCounter", {0, 400, 0}, 5, CurrencyType::Gold),
        CounterTarget(DataType::Currency, "DiaCounter", {100, 400, 0}, 0, CurrencyType::Diamond),
        CounterTarget(DataType::AccountExp, "ExpCounter", {-100, 400, 0}, 1),
    });
    struct Case {
        const char* what;
        std::vector<ValuableDropResultDataRecord> drops;
        std::vector<RewardDataRecord> rewards;
        int icons;
        int withoutTarget;
        int minScatter;
    };
    // Gold gives 5 icons from its target's count, not from the 1,200. A buddy reward gives none,
    // yet a buddy drop gives one without a target. Diamonds match a target with count 0, which
    // leaves the exp icon alone, but with two rewards in the call it does not use the minimum
    // scatter. Stones are a currency without a counter of their own, so they add one untargeted
    // icon to gold's 5.
    const Case cases[] = {
        {"1,200 gold", {Drop(DataType::Currency, gold->Id, 1200)}, {}, 5, 0, 0},
        {"one exp", {}, {Reward(DataType::AccountExp, 0, 40)}, 1, 0, 1},
        {"a buddy reward", {}, {Reward(DataType::Buddy, 1, 1)}, 0, 0, 0},
        {"a buddy drop", {Drop(DataType::Buddy, 1, 1)}, {}, 1, 1, 1},
        {"diamonds and exp",
         {},
         {Reward(DataType::Currency, dia->Id, 30), Reward(DataType::AccountExp, 0, 5)},
         1,
         0,
         0},
        {"gold and stones",
         {Drop(DataType::Currency, gold->Id, 5), Drop(DataType::Currency, stone->Id, 2)},
         {},
         6,
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.drops.empty())
            overlay.AddReward(c.drops);
        else
            overlay.AddReward(c.rewards);
        const auto icons = Icons(overlay);
        EXPECT_EQ(static_cast<int>(icons.size()), c.icons);
        int withoutTarget = 0;
        int minScatter = 0;
        for (const UIRewardMoveActionSlot* icon : icons) {
            withoutTarget += icon->moveTarget ? 0 : 1;
            minScatter += icon->useMinInitTime ? 1 : 0;
        }
        EXPECT_EQ(withoutTarget, c.withoutTarget);
        EXPECT_EQ(minScatter, c.minScatter);
        // Destroyed at once, because the next case counts the icons under the same overlay and
        // must start from none.
        for (UIRewardMoveActionSlot* icon : icons)
            platform::DestroyImmediate(&icon->gameObject());
    }
}

TEST_F(RewardFly, AnOverlayOpenedWithNothingToFlyClosesAtOnce) {
    UIRewardMoveAction& overlay = Overlay({});
    // A buddy reward makes no icon, so Open has nothing to wait for and must close without a frame
    // passing.
    overlay.AddReward(std::vector<RewardDataRecord>{Reward(DataType::Buddy, 1, 1)});
    overlay.Open();
    EXPECT_FALSE(overlay.IsOpen());
    overlay.AddReward(std::vector<ValuableDropResultDataRecord>{});
    overlay.Open();
    EXPECT_FALSE(overlay.IsOpen());
}

TEST_F(RewardFly, TheOverlayClosesAfterTheLastIconOfEveryCall) {
    UIRewardMoveAction& overlay = Overlay({});
    overlay.AddReward(std::vector<RewardDataRecord>{Reward(DataType::AccountExp, 0, 1)});
    overlay.Open();
    // The second call comes 0.2 s into the first icon's 0.5 s wait. Neither icon has a target, so
    // each ends after its scatter time.
    Frames(4, 0.05f);
    overlay.AddReward(std::vector<RewardDataRecord>{Reward(DataType::Energy, 0, 1)});
    EXPECT_EQ(overlay.SlotCount(), 2);
    // At 0.65 s the first icon is done and the second, 0.45 s old, is not. The overlay must stay
    // open for it and close after the next nine frames.
    Frames(9, 0.05f);
    EXPECT_TRUE(overlay.IsOpen());
    EXPECT_EQ(overlay.SlotCount(), 1);
    Frames(9, 0.05f);
    EXPECT_FALSE(overlay.IsOpen());
}

}  // namespace
}  // namespace tqv::test
