/*
 * Checks how a player gains experience, levels, gold and skill picks, and how its controller
 * steers it. Experience enters through AddExp or a picked-up orb, pays off one threshold after
 * another, and each level gained reaches the controller, which asks for a manual or an automatic
 * choice. Totals go on to the top bar for the run's own unit. Fakes for the bar and the joystick
 * are bound before the player is spawned.
 */
#include <gtest/gtest.h>

#include "FakeTopBar.h"
#include "UnitFixture.h"
#include "account/ScreenLinks.h"
#include "battle/AI1.h"
#include "battle/My.h"
#include "battle/SinglePlayExp.h"
#include "battle/links/ISinglePlayJoystick.h"
#include "platform/Physics.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

using platform::Vector3;

class PlayerProgressTest : public UnitFixture {};

TEST_F(PlayerProgressTest, OnePickupWorthThreeThresholdsRaisesThreeLevels) {
    SinglePlayer* player = SpawnPlayer({});
    const long long t1 = SinglePlayer::ExpThreshold(1);
    const long long t2 = SinglePlayer::ExpThreshold(2);
    const long long t3 = SinglePlayer::ExpThreshold(3);
    ASSERT_EQ(player->GetExpMax(), t1);
    // Each level pays its own threshold and the rest carries over: three thresholds plus 5 lead
    // from level 1 to 4 with 5 left, and the controller hears of every level, not just the last.
    player->AddExp(static_cast<int>(t1 + t2 + t3 + 5));
    EXPECT_EQ(player->GetLevel(), 4);
    EXPECT_EQ(player->GetExp(), 5);
    EXPECT_EQ(player->GetExpMax(), SinglePlayer::ExpThreshold(4));
    EXPECT_EQ(controller->levelUps, 3);
}

// The unit's own template with the stats' pickup radius: an orb a step away is drawn in and counted,
// one farther off keeps lying.
TEST_F(PlayerProgressTest, TheUnitsPickupReachDrawsInAnOrbAStepAway) {
    SinglePlayer* player = SpawnPlayer({});
    // Player and orbs share the height 0.5, so the reach is tested by horizontal distance alone:
    // 1.2 against 6.
    player->SetPosition({0, 0.5f, 0});
    const auto lay = [](Vector3 at) {
        platform::GameObject* object = platform::GameObject::Create("SinglePlayExp");
        auto* sphere = object->AddComponent<platform::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.3f;
        object->AddComponent<platform::Rigidbody>();
        auto* orb = object->AddComponent<SinglePlayExp>();
        orb->Init(20, at, SinglePlayExp::ExpType::Small);
        return orb;
    };
    SinglePlayExp* near = lay({1.2f, 0.5f, 0});
    SinglePlayExp* far = lay({0, 0.5f, 6});
    Seconds(2);
    EXPECT_TRUE(near->isGain);
    EXPECT_EQ(player->GetExp(), 20);
    EXPECT_FALSE(far->isMove);
}

TEST_F(PlayerProgressTest, ThresholdBeyondTheTableIsTheLastRow) {
    const auto rows = DataManager::Instance()->PlayerLevel().All();
    // Ten levels past the last row there is no record to find, so the last row's Exp goes on as
    // the threshold.
    EXPECT_EQ(SinglePlayer::ExpThreshold(rows.back().Level + 10), rows.back().Exp);
}

TEST_F(PlayerProgressTest, TheOwnUnitShowsItsExperienceAndGoldOnTheTopBar) {
    FakeTopBar top;
    top.Bind();
    SinglePlayer* player = SpawnPlayer({});
    player->AddExp(static_cast<int>(SinglePlayer::ExpThreshold(1)) + 3);
    EXPECT_EQ(top.exp, 3);
    EXPECT_EQ(top.expMax, SinglePlayer::ExpThreshold(2));
    player->AddMoney(40);
    player->AddMoney(2);
    // The bar is given the new total, 40 + 2, not the latest gain.
    EXPECT_EQ(top.money, 42);

    // Being the run's own unit is decided by this pointer at the time of the gain. Without it the
    // 8 still reaches the player's purse, 42 + 8 = 50, but not the bar.
    manager->myPlayer = nullptr;
    player->AddMoney(8);
    EXPECT_EQ(top.money, 42) << "a unit that is not the run's own";
    EXPECT_EQ(player->GetMoney(), 50);
}

struct LevelTableCase {
    const char* name;
    std::vector<std::string> rows;
    int expectedLevel;
};

// With 1000 experience, level 1 pays 10 and reaches level 2, whose threshold is 0. Paying 0 would
// never use up the rest, so the loop has to stop there or it would run forever. An empty table
// gives nothing to pay, and the level stays 1.
TEST_F(PlayerProgressTest, LevelUpLoopEndsOnAZeroThresholdOrAnEmptyTable) {
    const LevelTableCase cases[] = {
        {"a level whose exp is 0",
         {"<Id>1</Id><Level>1</Level><Exp>10</Exp>", "<Id>2</Id><Level>2</Level><Exp>0</Exp>"},
         2},
        {"an empty level table", {}, 1},
    };
    for (const LevelTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = std::make_shared<MemoryReader>(
            std::map<std::string, std::string>{{"PlayerLevelData", Table("PlayerLevelData", c.rows)}});
        // Replaces the loaded tables, so it has to come before the spawn and the AddExp that read
        // them.
        ASSERT_TRUE(DataManager::Initialize("memory", reader).ok);
        SinglePlayer* player = SpawnPlayer({});
        player->AddExp(1000);
        EXPECT_EQ(player->GetLevel(), c.expectedLevel);
        ObjectPoolManager::Instance().Return("SinglePlayer", &player->gameObject());
    }
}

// Hands out whatever dir holds at the moment, so a test moves the stick by assigning it between
// steps.
struct FakeJoystick : ISinglePlayJoystick {
    Vector3 GetMoveDir() const override { return dir; }
    Vector3 dir{};
};

TEST_F(PlayerProgressTest, MyMovesAtFullSpeedByTheStickAndAsksForTheManualChoice) {
    FakeJoystick joystick;
    ScreenLinks::Bind<ISinglePlayJoystick>({.get = [&joystick] { return &joystick; }});
    SinglePlayer* player = SpawnPlayer({});
    player->SetController(std::make_unique<My>());
    int manual = 0;
    player->OnMenualSkillSelect.AddListener([&manual](SinglePlayer*) { ++manual; });

    Seconds(0.25f);
    EXPECT_EQ(player->moveDir, Vector3{}) << "a stick at rest";
    // This tilt has length 0.5 and comes out as (0.6, 0, 0.8), length 1: the stick gives a
    // direction, and a half tilt is as fast as a full one.
    joystick.dir = {0.3f, 0, 0.4f};
    Seconds(0.25f);
    EXPECT_NEAR(player->moveDir.x, 0.6f, 1e-5);
    EXPECT_NEAR(player->moveDir.z, 0.8f, 1e-5);

    player->AddExp(static_cast<int>(SinglePlayer::ExpThreshold(1) + SinglePlayer::ExpThreshold(2) +
                                    SinglePlayer::ExpThreshold(3)));
    EXPECT_EQ(manual, 3);
}

TEST_F(PlayerProgressTest, AutomaticPlayerPicksItsSkillsByItselfAndKeepsItsDecisionGap) {
    SinglePlayer* player = SpawnPlayer({});
    auto ai = std::make_unique<AI1>();
    // Equal bounds make the random gap exactly 0.5 s, which is two of the 0.25 s steps below; the
    // odd steps therefore fall between decisions.
    ai->_updateTimeGapMin = ai->_updateTimeGapMax = 0.5f;
    // Ownership moves into the player on the next line, so this plain pointer is valid only while
    // the player keeps that controller.
    AI1* controllerAi = ai.get();
    player->SetController(std::move(ai));
    int automatic = 0;
    player->OnAutoSkillSelect.AddListener([&automatic](SinglePlayer*) { ++automatic; });
    player->AddExp(static_cast<int>(SinglePlayer::ExpThreshold(1) + SinglePlayer::ExpThreshold(2)));
    EXPECT_EQ(automatic, 2);

    // Between decisions the direction holds; over many decisions it changes.
    int changes = 0;
    Vector3 last = controllerAi->MoveDIr();
    for (int i = 0; i < 80; ++i) {
        platform::Engine::Step(0.25f);
        if (i % 2 == 1) {
            EXPECT_EQ(controllerAi->MoveDIr(), last) << "no decision a quarter second after one";
        }
        if (!(controllerAi->MoveDIr() == last))
            ++changes;
        last = controllerAi->MoveDIr();
        EXPECT_EQ(player->moveDir, last);
    }
    // The 80 steps span 20 s, or about 40 decisions. A decision may repeat the previous direction,
    // so only a low bound is asked for.
    EXPECT_GT(changes, 5);
}

TEST_F(PlayerProgressTest, EtcPicksHealAndAddGold) {
    SinglePlayer* player = SpawnPlayer({}, 200);
    Stats().meatUpRate = 0.1f;
    Stats().meatUpAbs = 4;
    player->AddCurHP(-150);
    player->OnSelectedSkills(*DataManager::Instance()->Skill().GetByDataId(SinglePlayer::MEAT_SKILL_ID));
    // The pick heals 30% of the maximum of 200 plus the flat 4: 50 + 60 + 4 = 114, still below the
    // maximum, so no cap hides the sum.
    EXPECT_FLOAT_EQ(player->GetCurHp(), 50 + 200 * 0.3f + 4);
    player->OnSelectedSkills(*DataManager::Instance()->Skill().GetByDataId(SinglePlayer::GOLD_SKILL_ID));
    player->OnSelectedSkills(*DataManager::Instance()->Skill().GetByDataId(SinglePlayer::GOLD_SKILL_ID));
    EXPECT_EQ(player->GetMoney(), 100);
}

}  // namespace
}  // namespace tqv::test
