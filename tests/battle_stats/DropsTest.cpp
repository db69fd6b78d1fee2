/*
 * Checks what dying mobs, broken gold boxes and field regeneration leave behind, and how those
 * pickups reach the player. Most tests call the PlayManager's drop methods directly and read the
 * outcome from its lists of items, orbs, gold boxes and mobs. Where chance decides, the shared
 * random engine is seeded just before the call, so the first draw after seeding has to be the one
 * the test scripts. Pickups then pass through touch, spring-back, flight and collection, after
 * which their objects are expected back in the object pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleStatsFixture.h"
#include "account/ScreenLinks.h"
#include "battle/ChapterSequencer.h"
#include "battle/Item.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayBox.h"
#include "battle/SinglePlayExp.h"
#include "battle/SinglePlayGold.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayMagnet.h"
#include "battle/SinglePlayPotion.h"
#include "battle/SinglePlayer.h"
#include "battle/links/ISinglePlayTop.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Engine.h"
#include "platform/FakeServices.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "support/RecordingIndicator.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// A seed whose first draw of Range(0, max) satisfies the condition, so a test scripts the draw.
std::uint64_t SeedWhoseFirstDraw(int max, const std::function<bool(int)>& wanted) {
    // Tries the seeds in rising order on a private generator, so the search leaves the shared
    // engine's state alone. The result is the same on each run: the lowest seed whose first draw
    // fits.
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        platform::Random script(seed);
        if (wanted(script.Range(0, max)))
            return seed;
    }
    // A condition that no seed meets marks the test as failed but doesn't stop it; the caller goes
    // on with seed 0.
    ADD_FAILURE() << "no seed found";
    return 0;
}

// The top bar's kill score as shown.
class ShownKillScore : public ISinglePlayTop {
public:
    void Init() override {}
    void SetTime(float) override {}
    void SetMoney(int) override {}
    void SetExp(long long, long long) override {}
    void SetLevel(int) override {}
    // Keeps the scores in call order, so a test can check both the values and how often the bar
    // was updated.
    void SetKillScore(int score) override { shown.push_back(score); }
    void SetFeverVisible(bool) override {}
    void SetBossWarning() override {}
    void SetManyWarning() override {}
    ISinglePlayMobHpBar* GetMobHpBar() override { return nullptr; }
    void ReturnMobHpBar(ISinglePlayMobHpBar*) override {}
    std::vector<int> shown;
};

// Filters by dynamic type and keeps the order of Items. An item of another kind casts to null and
// is skipped; the pointers are borrowed from the manager's list.
template <typename Kind>
std::vector<Kind*> ItemsOf(const PlayManager& manager) {
    std::vector<Kind*> found;
    for (Item* item : manager.Items)
        if (auto* kind = dynamic_cast<Kind*>(item))
            found.push_back(kind);
    return found;
}

class DropsTest : public BattleStatsFixture {
protected:
    // Builds a player with two colliders that play different parts: the child sphere tagged
    // "PlayerExp" starts a pickup's approach, and the body completes the taking of an item.
    void SetUp() override {
        BattleStatsFixture::SetUp();
        LoadDropContent();
        // The drops are driven directly here, not by the run's own frame.
        manager_ = platform::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
        manager_->SetEnabled(false);
        platform::GameObject* unit = platform::GameObject::Create("SinglePlayer");
        player_ = unit->AddComponent<SinglePlayer>();
        body_ = unit->AddComponent<platform::SphereCollider>();
        platform::GameObject* sphere = platform::GameObject::Create("ExpRange", &unit->transform());
        sphere->SetTag("PlayerExp");
        pickupSphere_ = sphere->AddComponent<platform::SphereCollider>();
        pickupSphere_->isTrigger = true;
        manager_->myPlayer = player_;
        ScreenLinks::Binding<ISinglePlayTop> top;
        // The lambda captures the fixture, so the binding may be used only while this test object
        // lives.
        top.get = [this] { return &top_; };
        ScreenLinks::Bind<ISinglePlayTop>(std::move(top));
    }

    // The chapter timeline, with one event still to come or with none left.
    void SetTimeline(bool hasEvents) {
        // A new sequencer per call, so an event added for an earlier case can't make a later "none
        // left" case look unfinished.
        manager_->chapterSequencer = std::make_unique<ChapterSequencer>(nullptr);
        if (!hasEvents)
            return;
        SequenceData event;
        event.EventType = "Mob";
        event.EventTime = 1000;
        manager_->chapterSequencer->Add(event);
    }

    // Enters the mob in the manager's list by hand, since DieDummy is expected to take it out
    // again. The position is where the drops are laid out from.
    Mob* SpawnedMob(const std::string& type, Vector3 at) {
        Mob* mob = platform::GameObject::Create("SinglePlayMob")->AddComponent<Mob>();
        mob->mobType = type;
        mob->transform().SetPosition(at);
        manager_->singlePlayMobs.push_back(mob);
        return mob;
    }
    static void FixedSteps(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::Step(platform::Time::FixedDeltaTime());
    }
    // Gives up after 600 fixed steps, so a pickup that never arrives fails the test and doesn't
    // hang it.
    static bool RunUntil(const std::function<bool()>& done) {
        return platform::Engine::RunUntil(done, 600, platform::Time::FixedDeltaTime());
    }

    PlayManager* manager_ = nullptr;
    SinglePlayer* player_ = nullptr;
    platform::SphereCollider* body_ = nullptr;
    platform::SphereCollider* pickupSphere_ = nullptr;
    ShownKillScore top_;
};

// Boxes, potions and magnets need both a root and a timeline with events left; a boss adds a
// potion and a magnet to the box an elite leaves. Kill scores and the logged event need only the
// root, so they still count once the timeline has run out.
TEST_F(DropsTest, DeathDropsByMobKind) {
    const struct {
        const char* type;
        bool isMakeRoot;
        bool timelineHasEvents;
        std::size_t boxes, potions, magnets;
        int elites, bosses;
        const char* event;
    } cases[] = {
        {"elite", true, true, 1, 0, 0, 1, 0, "tutoplay_04_kill_elite"},
        {"boss", true, true, 1, 1, 1, 0, 1, "tutoplay_07_kill_boss"},
        {"elite", true, false, 0, 0, 0, 1, 0, "tutoplay_04_kill_elite"},
        {"boss", true, false, 0, 0, 0, 0, 1, "tutoplay_07_kill_boss"},
        {"creature", false, true, 0, 0, 0, 0, 0, nullptr},
        {"elite", false, true, 0, 0, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.isMakeRoot ? "" : " without root") +
                     (c.timelineHasEvents ? "" : " after the timeline"));
        // All cases share one fixture, so items, shown scores, kill counters and logged events are
        // emptied before each one. With the counters at zero, a single kill has to show the score
        // 1.
        manager_->Items.clear();
        top_.shown.clear();
        player_->eliteKillScore = player_->bossKillScore = player_->normalKillScore = 0;
        platform::FakeServices::Analytics().Clear();
        SetTimeline(c.timelineHasEvents);
        // A spawn waiting in reserve shows the side effect of a boss kill: that kill empties the
        // queue, while the other cases leave it filled.
        manager_->reserveSpawnMob.push_back({7, "normal", 1, 1, 1});
        SpawnedMob("normal", {9, 0, 9});
        Mob* dying = SpawnedMob(c.type, {4, 0, 2});
        manager_->DieDummy(dying, c.isMakeRoot);
        EXPECT_EQ(player_->GetEliteKillScore(), c.elites);
        EXPECT_EQ(player_->GetBossKillScore(), c.bosses);
        EXPECT_EQ(manager_->reserveSpawnMob.empty(), c.bosses == 1);
        if (c.isMakeRoot) {
            EXPECT_EQ(top_.shown, std::vector<int>{1});
        }
        EXPECT_EQ(std::count(manager_->singlePlayMobs.begin(), manager_->singlePlayMobs.end(), dying), 0);
        // Compared with the list's size, not a fixed number, because the mob list isn't cleared
        // between the cases.
        EXPECT_EQ(manager_->totalMobCnt, static_cast<int>(manager_->singlePlayMobs.size()));
        EXPECT_EQ(ItemsOf<SinglePlayBox>(*manager_).size(), c.boxes);
        EXPECT_EQ(ItemsOf<SinglePlayPotion>(*manager_).size(), c.potions);
        EXPECT_EQ(ItemsOf<SinglePlayMagnet>(*manager_).size(), c.magnets);
        EXPECT_TRUE(manager_->singlePlayExps.empty());
        EXPECT_EQ(top_.shown.size(), c.isMakeRoot ? 1u : 0u);
        // The cases without an event look for the elite one and expect a count of zero, which
        // matters for the elite that dies without a root.
        EXPECT_EQ(platform::FakeServices::Analytics().Count(c.event ? c.event : "tutoplay_04_kill_elite"),
                  c.event ? 1 : 0);
    }
}

// The three drops are the box, the potion and the magnet. For a boss at (4, 0, 2) a drop at (5, 0,
// 2) would fit: offset (1, 0, 0), length 1, no height.
TEST_F(DropsTest, BossDropsLieOneUnitAroundItOnTheGround) {
    SetTimeline(true);
    Mob* boss = SpawnedMob("boss", {4, 0, 2});
    manager_->DieDummy(boss, true);
    ASSERT_EQ(manager_->Items.size(), 3u);
    for (const Item* item : manager_->Items) {
        const Vector3 offset = item->transform().Position() - Vector3{4, 0, 2};
        EXPECT_NEAR(offset.Magnitude(), 1, 1e-4f);
        EXPECT_FLOAT_EQ(offset.y, 0);
        EXPECT_TRUE(item->gameObject().ActiveSelf());
    }
}

TEST_F(DropsTest, ChallengeBossDropsNothingItself) {
    manager_->gameMode = PlayManager::GameMode::Challenge;
    manager_->DieDummy(SpawnedMob("boss", {0, 0, 0}), true);
    EXPECT_TRUE(manager_->Items.empty());
}

// Three kills separate the two reports: the event is logged for the first kill only, while the top
// bar receives 1, 2 and 3.
TEST_F(DropsTest, FirstOrdinaryKillIsLoggedOnceAndEveryKillIsShown) {
    for (int kill = 1; kill <= 3; ++kill)
        manager_->DieDummy(SpawnedMob("normal", {1, 0, 1}), true);
    EXPECT_EQ(platform::FakeServices::Analytics().Count("tutoplay_01_kill_mob"), 1);
    EXPECT_EQ(top_.shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(player_->GetTotalKillScore(), 3);
}

TEST_F(DropsTest, OrdinaryMobDropsAnOrbOneTimeInThree) {
    for (const bool drops : {true, false}) {
        SCOPED_TRACE(drops);
        manager_->singlePlayExps.clear();
        // Draw 0 out of Range(0, 3) drops an orb and other draws don't. The condition (a == 0) ==
        // drops therefore finds a seed that starts with 0 in the first pass and one that starts
        // with something else in the second. The mob is created after seeding, so creating it
        // mustn't use up a draw.
        platform::Random::Engine().Seed(SeedWhoseFirstDraw(3, [drops](int a) { return (a == 0) == drops; }));
        manager_->DieDummy(SpawnedMob("normal", {1, 0, 1}), true);
        EXPECT_EQ(manager_->singlePlayExps.size(), drops ? 1u : 0u);
        EXPECT_TRUE(manager_->Items.empty());
    }
}

// Draw 0 gives a large orb, 1 to 10 a medium one, and 11 or more a small one. The base of 20 is
// multiplied by 10 for medium and by 30 for large, giving 200 and 600. With canOther false even
// draw 0 stays small with the plain 20.
TEST_F(DropsTest, OrbSizeAndExperienceByDraw) {
    using T = SinglePlayExp::ExpType;
    const struct {
        std::function<bool(int)> draw;
        bool canOther;
        T type;
        int exp;
        const char* look;
    } cases[] = {
        {[](int a) { return a >= 11; }, true, T::Small, 20, "ExpSmall"},
        {[](int a) { return a >= 1 && a <= 10; }, true, T::Medium, 200, "ExpMedium"},
        {[](int a) { return a == 0; }, true, T::Large, 600, "ExpLarge"},
        {[](int a) { return a == 0; }, false, T::Small, 20, "ExpSmall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        platform::Random::Engine().Seed(SeedWhoseFirstDraw(100, c.draw));
        manager_->MakeExp(20, {2, 0.5f, 3}, c.canOther);
        SinglePlayExp* orb = manager_->singlePlayExps.back();
        EXPECT_EQ(orb->expType, c.type);
        EXPECT_EQ(orb->expNum, c.exp);
        EXPECT_EQ(orb->transform().Position(), (Vector3{2, 0.5f, 3}));
        // The looks are children of the orb, named after the sizes. Only the one that matches the
        // drawn size may be active, otherwise two sizes would show at once.
        for (platform::Transform* look : orb->transform().Children())
            EXPECT_EQ(look->gameObject().ActiveSelf(), look->gameObject().Name() == c.look)
                << look->gameObject().Name();
    }
}

// The arguments after the centre are the inner radius 2, the outer radius 4, the experience 7 per
// orb and the count 12.
TEST_F(DropsTest, RingOfOrbsLiesBetweenItsRadii) {
    manager_->MakeRandomExp({5, 0, -5}, 2, 4, 7, 12);
    ASSERT_EQ(manager_->singlePlayExps.size(), 12u);
    for (const SinglePlayExp* orb : manager_->singlePlayExps) {
        const Vector3 p = orb->transform().Position();
        // Measured with the height set to zero, because the orbs lie at y 0.5 and that would
        // lengthen the distance: at radius 4 it would read about 4.03 and break the upper bound.
        const float d = Vector3::Distance({p.x, 0, p.z}, {5, 0, -5});
        EXPECT_GE(d, 2 - 1e-4f);
        EXPECT_LE(d, 4 + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        EXPECT_EQ(orb->expNum, 7);
        EXPECT_EQ(orb->expType, SinglePlayExp::ExpType::Small);
    }
}

// The first value passed to Init picks the odds. Below 300, draws up to 69 give small gold and the
// rest medium. From 300 to 599, draws up to 44 give small, up to 89 medium, and from 90 large.
// From 600 on, draws up to 69 give medium and the rest large. The pairs 299/300 and 599/600 sit on
// either side of the limits.
TEST_F(DropsTest, BrokenGoldBoxDropsGoldSizedByItsAge) {
    using G = SinglePlayGold::GoldType;
    const struct {
        float makeTime;
        std::function<bool(int)> draw;
        G type;
        int amount;
    } cases[] = {
        {100, [](int a) { return a <= 69; }, G::Small, 100},
        {299, [](int a) { return a >= 70; }, G::Medium, 500},
        {300, [](int a) { return a <= 44; }, G::Small, 100},
        {450, [](int a) { return a >= 45 && a <= 89; }, G::Medium, 500},
        {599, [](int a) { return a >= 90; }, G::Large, 1000},
        {600, [](int a) { return a <= 69; }, G::Medium, 500},
        {1200, [](int a) { return a >= 70; }, G::Large, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.makeTime);
        manager_->Items.clear();
        // Breaking a box makes its object inactive, and the pool may hand the same one out for the
        // next case, so Init has to make a used box breakable again.
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayGoldBox");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Tag(), "Cube");
        auto* box = object->GetComponent<SinglePlayGoldBox>();
        box->playManager = manager_;
        box->Init(c.makeTime, {3, 0.5f, -2});
        manager_->goldBoxs.push_back(box);
        // Seeded after Get and Init, so that a draw made by either couldn't use up the scripted
        // one.
        platform::Random::Engine().Seed(SeedWhoseFirstDraw(100, c.draw));
        box->AttackBy();
        box->Remove();  // a second hit in the same step breaks nothing more
        EXPECT_TRUE(manager_->goldBoxs.empty());
        EXPECT_FALSE(object->ActiveSelf());
        const std::vector<SinglePlayGold*> golds = ItemsOf<SinglePlayGold>(*manager_);
        ASSERT_EQ(golds.size(), 1u);
        EXPECT_EQ(golds[0]->goldType, c.type);
        EXPECT_EQ(golds[0]->goldAmount, c.amount);
        EXPECT_EQ(golds[0]->transform().Position(), (Vector3{3, 0.5f, -2}));
        EXPECT_EQ(golds[0]->itemIndicator, nullptr);
    }
}

// Draws 0 to 50 place a gold box, 51 to 83 a magnet, and 84 or more a potion.
TEST_F(DropsTest, RegenerationPlacesAGoldBoxMagnetOrPotionOnTheField) {
    const struct {
        std::function<bool(int)> draw;
        std::size_t boxes, magnets, potions;
    } cases[] = {
        {[](int a) { return a <= 50; }, 1, 0, 0},
        {[](int a) { return a > 50 && a <= 83; }, 0, 1, 0},
        {[](int a) { return a > 83; }, 0, 0, 1},
    };
    for (const auto& c : cases) {
        manager_->Items.clear();
        manager_->goldBoxs.clear();
        platform::Random::Engine().Seed(SeedWhoseFirstDraw(100, c.draw));
        manager_->SpawnItem();
        EXPECT_EQ(manager_->goldBoxs.size(), c.boxes);
        EXPECT_EQ(ItemsOf<SinglePlayMagnet>(*manager_).size(), c.magnets);
        EXPECT_EQ(ItemsOf<SinglePlayPotion>(*manager_).size(), c.potions);
        // A gold box is kept in goldBoxs and the other two kinds in Items, so the place to look
        // depends on the case. The cast gives both branches of the conditional a common pointer
        // type.
        const platform::Component* placed =
            c.boxes ? static_cast<platform::Component*>(manager_->goldBoxs[0]) : manager_->Items[0];
        const Vector3 p = placed->transform().Position();
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        // The field reaches 10 units from the origin along x and z.
        EXPECT_LE(std::abs(p.x), 10);
        EXPECT_LE(std::abs(p.z), 10);
    }
}

// The player stands at the origin and the orb at x 3, so an x above 3 means it is moving away. The
// orb then turns, flies in and collects itself once near enough, without a contact with the body.
TEST_F(DropsTest, TouchedOrbSpringsBackThenFliesToThePlayerAndIsCollectedOnce) {
    manager_->MakeExp(20, {3, 0, 0}, false);
    SinglePlayExp* orb = manager_->singlePlayExps.back();
    // The object's address is kept from before the collection, to compare it with what the pool
    // hands out afterwards.
    platform::GameObject* object = &orb->gameObject();
    orb->OnTriggerEnter(*pickupSphere_);
    EXPECT_TRUE(orb->isMove);

    FixedSteps(10);
    EXPECT_GT(orb->transform().Position().x, 3);  // springing back, away from the player
    EXPECT_FALSE(orb->isBack);
    ASSERT_TRUE(RunUntil([&] { return orb->isGain; }));
    EXPECT_TRUE(orb->isBack);
    EXPECT_LT(Vector3::Distance(orb->transform().Position(), player_->transform().Position()), 1.5f);
    EXPECT_TRUE(manager_->singlePlayExps.empty());
    EXPECT_FALSE(object->ActiveSelf());
    // Receiving the very same object shows that the orb was given back to the pool for reuse.
    EXPECT_EQ(ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayExp"), object);
}

// Death blocks the collection but not the approach. Both pickups keep their target, so after the
// revival the orb is gained without a second touch, while the potion waits for a new contact with
// the body.
TEST_F(DropsTest, PickupReachingADeadPlayerStaysUntilTheRevival) {
    manager_->MakeExp(20, {2, 0, 0}, false);
    manager_->MakePotion({-2, 0, 0});
    SinglePlayExp* orb = manager_->singlePlayExps.back();
    Item* potion = manager_->Items.back();
    orb->SetTarget(player_);
    potion->SetTarget(player_);
    player_->isDie = true;
    // Long enough for the spring-back to be over, so the ignored contact that follows is due to
    // the death and not to the potion still springing back.
    FixedSteps(120);
    potion->OnTriggerEnter(*body_);
    EXPECT_FALSE(orb->isGain);
    EXPECT_EQ(manager_->singlePlayExps.size(), 1u);
    EXPECT_EQ(manager_->Items.size(), 1u);
    EXPECT_EQ(orb->Target(), player_);

    player_->isDie = false;
    ASSERT_TRUE(RunUntil([&] { return orb->isGain; }));
    potion->OnTriggerEnter(*body_);
    EXPECT_TRUE(manager_->Items.empty());
    EXPECT_FALSE(potion->gameObject().ActiveSelf());
}

// The box passes through three states: lying, springing back, and returning to the player. A
// contact with the body counts in the last one only; the pickup sphere moves it out of the first.
TEST_F(DropsTest, ItemTakesEffectOnlyOnContactAfterItsSpringBack) {
    manager_->MakeBox({1, 0, 0});
    Item* box = manager_->Items.back();
    box->OnTriggerEnter(*body_);  // lying: a contact with the body does nothing
    EXPECT_EQ(manager_->Items.size(), 1u);
    box->OnTriggerEnter(*pickupSphere_);
    box->OnTriggerEnter(*body_);  // springing back
    EXPECT_EQ(manager_->Items.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return box->isBack; }));
    box->OnTriggerEnter(*body_);
    EXPECT_TRUE(manager_->Items.empty());
    EXPECT_FALSE(box->gameObject().ActiveSelf());
    EXPECT_EQ(ObjectPoolManager::Instance().Get("IngameRes", "SinglePlayBox"), &box->gameObject());
}

// The orbs lie about 7.2, 4.0 and 8.9 units from the player at the origin. GetItem is called
// directly, so the magnet needs neither flight nor contact here.
TEST_F(DropsTest, MagnetSendsEveryOrbOnTheGroundToThePlayer) {
    for (const float x : {-6.0f, 0.5f, 8.0f})
        manager_->MakeExp(20, {x, 0, 4}, false);
    manager_->MakeMagnet({0, 0, -3});
    Item* magnet = manager_->Items.back();
    magnet->SetTarget(player_);
    magnet->GetItem();
    EXPECT_TRUE(manager_->Items.empty());
    // No step has run since the magnet took effect, so the orbs must be aimed at the player within
    // the call itself.
    for (const SinglePlayExp* orb : manager_->singlePlayExps) {
        EXPECT_TRUE(orb->isMove);
        EXPECT_EQ(orb->Target(), player_);
    }
    // Orbs leave the manager's list as they are gained, so an empty list means the farthest one
    // has arrived as well.
    ASSERT_TRUE(RunUntil([&] { return manager_->singlePlayExps.empty(); }));
}

}  // namespace
}  // namespace tqv::test

namespace tqv::test {
namespace {

class IndicatedDropsTest : public DropsTest {
protected:
    // The drops' group as shipped, and a screen group that holds the indicator.
    void SetUp() override {
        // Calls the base set-up and not that of DropsTest, which would open the shipped assets.
        // The body, the pickup sphere and the top bar link are therefore not set up: body_ and
        // pickupSphere_ stay null, and tests built on this fixture can't use them.
        BattleStatsFixture::SetUp();
        // The copy needs its folder to exist already. Both group files are in place before the
        // root is opened below.
        std::filesystem::create_directories(Root() / "groups");
        std::filesystem::copy_file(
            std::string(TQV_SOURCE_DIR) + "/content/assets/groups/IngameRes_Drops.json",
            Root() / "groups" / "IngameRes_Drops.json");
        WriteFile("groups/Template.json",
                  R"({"label": "Template", "assets": [{"name": "UIItemIndicator", "type": "Template"}]})");
        ASSERT_TRUE(platform::AssetLoader::Open(Root().string()));
        RegisterDropContent();
        // Builds the indicator's template around RecordingIndicator, which is what lets the test
        // cast the item's indicator to that type and read its target and canvas.
        platform::Templates::Register(
            "UIItemIndicator", [](platform::GameObject& root) { root.AddComponent<RecordingIndicator>(); });
        LoadGroup("IngameRes");
        LoadGroup("Template");
        manager_ = platform::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
        manager_->SetEnabled(false);
        // Indicators become children of this transform, so it has to be set before an item is
        // dropped.
        manager_->damageCanvas = &platform::GameObject::Create("DamageCanvas")->transform();
        player_ = platform::GameObject::Create("SinglePlayer")->AddComponent<SinglePlayer>();
    }
};

// Follows one indicator through its life: created with the box, pointed at the box's transform,
// placed under the canvas, then switched off and given back to the pool when the box is taken.
TEST_F(IndicatedDropsTest, DroppedBoxPointsItsIndicatorAtItAndReturnsItWhenTaken) {
    manager_->MakeBox({2, 0, 2});
    Item* box = manager_->Items.back();
    auto* indicator = dynamic_cast<RecordingIndicator*>(box->itemIndicator);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->target, &box->transform());
    EXPECT_EQ(indicator->canvas, manager_->damageCanvas);
    EXPECT_EQ(indicator->transform().Parent(), manager_->damageCanvas);

    box->SetTarget(player_);
    // Taken directly, without flight or contact, as this fixture has no colliders on the player.
    box->GetItem();
    EXPECT_FALSE(indicator->gameObject().ActiveSelf());
    EXPECT_EQ(ObjectPoolManager::Instance().Get("Template", "UIItemIndicator"), &indicator->gameObject());
}

}  // namespace
}  // namespace tqv::test

namespace tqv::test {
namespace {

// Runs the whole pickup through real contacts, with no OnTriggerEnter call from the test. Setting
// both radii makes the reach known: from x -6 the orb is about 6 units away, well outside 1.5.
TEST_F(DropsTest, PlayerWalkingUpToAnOrbDrawsItInThroughThePhysicsContacts) {
    pickupSphere_->radius = 1.5f;
    body_->radius = 0.5f;
    player_->transform().SetPosition({-6, 0, 0});
    manager_->MakeExp(20, {0, 0.5f, 0}, false);
    manager_->MakePotion({0, 0.5f, 1});
    SinglePlayExp* orb = manager_->singlePlayExps.back();
    Item* potion = manager_->Items.back();
    FixedSteps(5);
    EXPECT_FALSE(orb->isMove);  // out of reach: lying still

    // From here the orb is about 1.12 units away, inside the sphere, and the potion's centre is
    // 1.5 away, right at its edge. Both have to be drawn in and taken before the step limit.
    player_->transform().SetPosition({-1, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return orb->isGain && manager_->Items.empty(); }));
    EXPECT_TRUE(manager_->singlePlayExps.empty());
    EXPECT_FALSE(potion->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tqv::test
