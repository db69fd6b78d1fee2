/*
 * Starts runs through the fixture's fake screens and checks how a run moves between its states:
 * what loading leaves behind, which states sit under the current one, and when time is paused. A
 * typical test calls StartQuietRun, asks the manager for a state, lets Frames pass so that delayed
 * screens can open, then compares state, StateStack and Paused. Account data, chapter progress and
 * revival counts feed the run's decisions, so they are set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "battle/IngameMap.h"
#include "battle/PlayerSkill.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

namespace tqv::test {
namespace {

using STATE = PlayManager::STATE;

class RunStatesTest : public RunFixture {};

TEST_F(RunStatesTest, TheBattleSceneLoadsTheChaptersMapSpawnsThePlayerAndPlays) {
    PlayManager& manager = StartRun("Normal", 2);

    ASSERT_NE(manager.GetIngameMap(), nullptr);
    EXPECT_EQ(manager.GetIngameMap()->gameObject().Name(), "StageMap_Cave") << "chapter 2's TemplateKey";
    const platform::Transform* floor = manager.GetIngameMap()->transform().Find("floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_NE(floor->gameObject().GetComponent<platform::BoxCollider>(), nullptr);
    EXPECT_TRUE(manager.GetIngameMap()->InSpawnRange({10, 0, -10}));
    EXPECT_FALSE(manager.GetIngameMap()->InSpawnRange({19, 0, 0})) << "beyond the spawn area";
    ASSERT_NE(manager.MyPlayer(), nullptr);
    EXPECT_EQ(manager.players.size(), 1u);
    EXPECT_EQ(manager.MyPlayer()->transform().Position(), (platform::Vector3{0, 0.5f, 0}));
    ASSERT_NE(manager.GetChapterSequencer(), nullptr);
    EXPECT_FALSE(manager.GetChapterSequencer()->IsEmptyEvents()) << "Chapter2's timeline is loaded";
    EXPECT_EQ(screens_.top.calls.front(), "Init");
    EXPECT_FALSE(Paused());
}

TEST_F(RunStatesTest, EachEquippedBuddyFollowsInTurnAndEmptyPlacesAreSkipped) {
    MyPlayer& account = MyPlayer::Instance();
    account.Buddy()->AddOrUpdate(PlayerBuddyDataRecord{1, 1, 201, 3, 77});
    account.Buddy()->AddOrUpdate(PlayerBuddyDataRecord{1, 2, 202, 1, 77});
    PlayerGearEquipDataRecord equip;
    equip.Id = 1;
    equip.PlayerId = 77;
    equip.EquipBuddyIds = {201, 0, 202};
    account.Gear()->UpdateGearEquip(equip);

    PlayManager& manager = StartRun();
    ASSERT_EQ(manager.buddies.size(), 2u);
    EXPECT_EQ(manager.buddies[0]->transform().Position(), (platform::Vector3{-0.4f, 1, -0.4f}));
    // Offsets go by the follower's turn, not its place: 202 sits in the third place but follows
    // second, so it stands at 2 * -0.4 = -0.8 and not at -1.2.
    EXPECT_EQ(manager.buddies[1]->transform().Position(), (platform::Vector3{-0.8f, 1, -0.8f}));
}

TEST_F(RunStatesTest, WithoutTheCameraSettingsTheRunLogsAndStaysInLoadMap) {
    SelectRun("Normal", 1);
    AssetManager::Instance().LoadScene("SingleModeScene");
    ASSERT_TRUE(platform::Engine::RunUntil([] { return PlayManager::Live() != nullptr; }, 20));
    // The scene is loaded by hand here so that the setting can be taken away as soon as the
    // manager exists, while the map is still loading.
    PlayManager::Live()->cameraViewSettingSo = nullptr;
    Frames(30);
    EXPECT_EQ(PlayManager::Live()->state, STATE::LoadMap);
}

TEST_F(RunStatesTest, AZeroFadeTimeAndZeroFeverTimeGiveNoStuckFadeAndNoNaN) {
    SelectRun("Normal", 1);
    AssetManager::Instance().LoadScene("SingleModeScene");
    ASSERT_TRUE(platform::Engine::RunUntil([] { return PlayManager::Live() != nullptr; }, 20));
    PlayManager& manager = *PlayManager::Live();
    // Zero is the edge case for a rate over time, since 0 / 0 in floating point is NaN. Both are
    // zeroed before Play is reached, so that the loading runs with them too.
    manager.fadeTime = 0;
    manager.feverTime = 0;
    ASSERT_TRUE(platform::Engine::RunUntil([&manager] { return manager.state == STATE::Play; }, 120));
    EXPECT_FALSE(std::isnan(manager.FeverTimeRemainRate()));
    EXPECT_FALSE(std::isnan(manager.FeverChargeRate()));
}

// A pushed state: how it is entered and left, and whether the run is paused while it lasts.
struct ModalCase {
    std::string name;
    std::function<void(RunFixture&, PlayManager&)> prepare;
    std::function<void(PlayManager&)> enter;
    STATE pushed;
    // A pointer to member, because the cases are built before any fixture and its screens_ exist;
    // the test applies it to its own screens_.
    FakeRunScreen FakeRunScreens::*screen;
    std::function<void(PlayManager&)> leave;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModalCase; otherwise a failure would print the raw bytes of the struct.
void PrintTo(const ModalCase& c, std::ostream* out) {
    *out << c.name;
}

class ModalStateTest : public RunStatesTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalStateTest, IsPushedOnPlayHoldsThePauseLayerWhileShownAndPopsBackToPlay) {
    const ModalCase& c = GetParam();
    PlayManager& manager = StartQuietRun();
    if (c.prepare)
        c.prepare(*this, manager);

    c.enter(manager);
    // Long enough for the delayed offer too: the skill choice waits 0.8 s, which 10 frames do not
    // cover and 60 do.
    Frames(60);
    EXPECT_EQ(manager.state, c.pushed);
    // The stack holds the states to return to, without the current one, so a single push over Play
    // leaves just Play in it.
    EXPECT_EQ(manager.StateStack(), (std::vector<STATE>{STATE::Play}));
    EXPECT_TRUE((screens_.*c.screen).open);
    EXPECT_TRUE(manager.IsPause());
    EXPECT_TRUE(Paused());

    c.leave(manager);
    Frames(2);
    EXPECT_EQ(manager.state, STATE::Play);
    EXPECT_TRUE(manager.StateStack().empty());
    EXPECT_FALSE(manager.IsPause());
    EXPECT_FALSE(Paused()) << "the pause layer is popped exactly once";
    EXPECT_EQ(TimeScale::GetList(PlayManager::kTimeScaleLayer).size(), 0u);
}

// The last lambda turns name into the test's suffix, so names must be unique and made of letters
// and digits. RequestPauseResume serves as both enter and leave for Pause, because it toggles.
INSTANTIATE_TEST_SUITE_P(
    States, ModalStateTest,
    ::testing::Values(ModalCase{"SelectSkill", nullptr, [](PlayManager& m) { m.SetSelectSkillState(); },
                                STATE::SelectSkill, &FakeRunScreens::buttons,
                                [](PlayManager& m) { m.SelectSkill(); }},
                      ModalCase{"Pause", nullptr, [](PlayManager& m) { m.RequestPauseResume(); },
                                STATE::Pause, &FakeRunScreens::pause,
                                [](PlayManager& m) { m.RequestPauseResume(); }},
                      ModalCase{"Revive",
                                [](RunFixture&, PlayManager& m) {
                                    // With last playable chapter 3 and one ad left a death offers
                                    // a revival; with 2, the same ad count would lead to GameEnd
                                    // and the pushed state would never appear.
                                    RunFixture::ClearChaptersBefore(3);
                                    m.revivalADCount = 1;
                                },
                                [](PlayManager& m) { m.PlayerDie(); }, STATE::Revive,
                                &FakeRunScreens::revival, [](PlayManager& m) { m.PlayerRevive(true); }}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return info.param.name; });

TEST_F(RunStatesTest, TwoLevelUpsAtOnceOpenTheSecondOfferAsSoonAsTheFirstChoiceCloses) {
    PlayManager& manager = StartQuietRun();
    manager.Player_OnMenualSkillSelect(manager.MyPlayer());
    manager.Player_OnMenualSkillSelect(manager.MyPlayer());
    // The second level-up pushes another SelectSkill over the first, so two choices have to be
    // made before Play returns.
    EXPECT_EQ(manager.StateStack(), (std::vector<STATE>{STATE::Play, STATE::SelectSkill}));
    Frames(10);
    EXPECT_FALSE(screens_.buttons.open) << "the offer waits its 0.8 s";
    Frames(50);
    ASSERT_TRUE(screens_.buttons.open);

    manager.SelectSkill();
    // The second 0.8 s wait is not started afresh: two frames suffice to open the next offer,
    // where a wait from zero needs more than ten.
    Frames(2);
    EXPECT_EQ(manager.state, STATE::SelectSkill);
    EXPECT_TRUE(screens_.buttons.open) << "the second offer is due already";
    EXPECT_TRUE(Paused());
    manager.SelectSkill();
    Frames(1);
    EXPECT_EQ(manager.state, STATE::Play);
    EXPECT_FALSE(Paused());
}

TEST_F(RunStatesTest, ALevelUpWhilePausedForAnotherReasonOpensNoOffer) {
    PlayManager& manager = StartQuietRun();
    manager.RequestPauseResume();
    Frames(1);
    manager.Player_OnMenualSkillSelect(manager.MyPlayer());
    Frames(60);
    EXPECT_EQ(manager.state, STATE::Pause);
    EXPECT_FALSE(screens_.buttons.open);
}

TEST_F(RunStatesTest, LosingFocusPausesOnlyFromPlay) {
    PlayManager& manager = StartQuietRun();
    manager.SetSelectSkillState();
    Frames(60);
    manager.OnApplicationFocus(false);
    EXPECT_EQ(manager.state, STATE::SelectSkill);
    EXPECT_FALSE(screens_.pause.open);
    manager.SelectSkill();
    Frames(1);
    manager.OnApplicationFocus(false);
    EXPECT_EQ(manager.state, STATE::Pause);
    EXPECT_TRUE(screens_.pause.open);
}

// The back key closes a modal screen behind the run's back; the run must not stay paused with no
// screen to leave by.
TEST_F(RunStatesTest, ASkillOfferClosedByTheBackKeyIsShownAgain) {
    PlayManager& manager = StartQuietRun();
    manager.SetSelectSkillState();
    Frames(60);
    ASSERT_TRUE(screens_.buttons.open);
    ScreenLinks::Close<ISinglePlayButtons>();
    Frames(10);
    EXPECT_FALSE(screens_.buttons.open) << "a closing panel may still report its choice";
    // The grace for a late choice ends somewhere between 10 and 40 frames after the close, and the
    // run then opens the offer again without leaving SelectSkill.
    Frames(30);
    EXPECT_TRUE(screens_.buttons.open);
    EXPECT_EQ(manager.state, STATE::SelectSkill);
}

TEST_F(RunStatesTest, APauseScreenClosedByTheBackKeyResumesTheRun) {
    PlayManager& manager = StartQuietRun();
    manager.RequestPauseResume();
    Frames(1);
    ScreenLinks::Close<ISinglePlayPausePopup>();
    Frames(40);
    EXPECT_EQ(manager.state, STATE::Play);
    EXPECT_FALSE(Paused());
}

TEST_F(RunStatesTest, ARevivalOfferClosedByTheBackKeyOpensAgain) {
    PlayManager& manager = StartQuietRun();
    ClearChaptersBefore(3);
    manager.revivalADCount = 1;
    manager.PlayerDie();
    Frames(60);
    ScreenLinks::Close<IRevivalPopup>();
    // Unlike a skill offer, the revival popup gets no grace and is back after one frame, with the
    // run still paused.
    Frames(1);
    EXPECT_TRUE(screens_.revival.open);
    EXPECT_TRUE(Paused());
}

// The levels the drawn skills the unit keeps will have: one more per draw of each ("etc" draws
// take effect at once and are not kept).
std::map<int, int> LevelsAfter(const SinglePlayer& unit, const std::vector<const SkillData*>& drawn) {
    // Has to run before the draw is given, since it reads the levels the unit has now. For a skill
    // at level 2 drawn twice, try_emplace stores 2 once and the second pass raises it to 4.
    std::map<int, int> levels;
    for (const SkillData* skill : drawn)
        if (skill->SkillType != "etc")
            levels.try_emplace(skill->Id, unit.GetSkillLevel(skill->Id));
    for (const SkillData* skill : drawn)
        if (skill->SkillType != "etc")
            ++levels[skill->Id];
    return levels;
}

std::map<int, int> LevelsNow(const SinglePlayer& unit, const std::map<int, int>& expected) {
    std::map<int, int> levels;
    for (const auto& [id, level] : expected)
        levels[id] = unit.GetSkillLevel(id);
    return levels;
}

TEST_F(RunStatesTest, ASkillBoxShowsItsReelThenItsResultAndGivesTheDrawnSkills) {
    PlayManager& manager = StartQuietRun();
    manager.GetBox();
    Frames(1);
    ASSERT_EQ(manager.state, STATE::GetBox);
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(screens_.slotMachine.open);
    ASSERT_TRUE(screens_.slotCallback);

    // Stands in for the reel coming to its end: the run swaps the reel for the result screen
    // within this call, but the skills are given later, by EndGetBox.
    screens_.slotCallback();
    EXPECT_FALSE(screens_.slotMachine.open);
    EXPECT_TRUE(screens_.slotResult.open);
    const std::vector<const SkillData*> drawn = screens_.drawn;
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn.size() == 1 || drawn.size() == 3 || drawn.size() == 5);
    const std::map<int, int> expected = LevelsAfter(*manager.MyPlayer(), drawn);

    manager.EndGetBox(drawn);
    EXPECT_EQ(manager.state, STATE::Play);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(LevelsNow(*manager.MyPlayer(), expected), expected);
}

TEST_F(RunStatesTest, ABoxWhoseScreensAreClosedByTheBackKeyStillGivesItsSkills) {
    PlayManager& manager = StartQuietRun();
    manager.GetBox();
    Frames(1);
    ASSERT_TRUE(screens_.slotCallback);
    screens_.slotCallback();
    const std::map<int, int> expected = LevelsAfter(*manager.MyPlayer(), screens_.drawn);
    ScreenLinks::Close<ISlotMachineResultPopup>();
    // EndGetBox is not called here; the run must notice the closed result by itself, give the draw
    // and pop back to Play within 40 frames.
    Frames(40);
    EXPECT_EQ(manager.state, STATE::Play);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(LevelsNow(*manager.MyPlayer(), expected), expected);
}

TEST_F(RunStatesTest, ABoxWithoutItsDrawScreenGivesItsSkillsAndPlayGoesOn) {
    // A client without the draw's screens, as on autoplay.
    ScreenLinks::Bind<ISlotMachinePopup>({});
    ScreenLinks::Bind<ISlotMachineResultPopup>({});
    PlayManager& manager = StartQuietRun();
    SinglePlayer& unit = *manager.MyPlayer();
    std::map<int, int> before;
    for (const PlayerSkill* skill : unit.HasPlayerSkills())
        before[skill->skillId] = skill->level;
    // A draw of type "etc" raises no kept skill, so a rise in money is accepted as the other sign
    // that the box gave something.
    const int moneyBefore = unit.GetMoney();

    manager.GetBox();
    Frames(2);
    EXPECT_EQ(manager.state, STATE::Play);
    EXPECT_FALSE(Paused());
    // Sums the gains over the skills held now. A skill missing from before counts from 0, so a new
    // one at level 1 adds 1, and one going from 2 to 3 adds 1 too.
    int raised = 0;
    for (const PlayerSkill* skill : unit.HasPlayerSkills())
        raised += skill->level - (before.contains(skill->skillId) ? before[skill->skillId] : 0);
    EXPECT_TRUE(raised > 0 || unit.GetMoney() > moneyBefore) << "the draw is given";
}

struct RevivalCase {
    std::string name;
    int lastPlayable;
    int adCount;
    // The run's own allowance, while stonesHeld is the account's balance; a revival by stone needs
    // both above zero.
    int stoneCount;
    std::int64_t stonesHeld;
    bool offered;
};

void PrintTo(const RevivalCase& c, std::ostream* out) {
    *out << c.name;
}

class RevivalDecisionTest : public RunStatesTest, public ::testing::WithParamInterface<RevivalCase> {};

TEST_P(RevivalDecisionTest, OffersARevivalOrEndsTheGame) {
    const RevivalCase& c = GetParam();
    PlayManager& manager = StartQuietRun();
    ClearChaptersBefore(c.lastPlayable);
    PlayerCurrencyDataRecord stones{c.stonesHeld, CurrencyType::RevivalStone, 1004, 77};
    MyPlayer::Instance().Currency()->AddOrUpdate(stones);
    manager.revivalADCount = c.adCount;
    manager.revivalStoneCount = c.stoneCount;

    manager.PlayerDie();
    EXPECT_EQ(manager.state, c.offered ? STATE::Revive : STATE::GameEnd);
    EXPECT_EQ(manager.IsGameEnd(), !c.offered);
}

// Either kind of revival is enough, but each has its conditions. An ad left counts at last
// playable 3 and not at 2; a stone counts with a count of 1 and 2 held, and not when either number
// is 0, even at last playable 4.
INSTANTIATE_TEST_SUITE_P(Decisions, RevivalDecisionTest,
                         ::testing::Values(RevivalCase{"AdLeftOnChapterThree", 3, 1, 0, 0, true},
                                           RevivalCase{"AdLeftButLastPlayableIsTwo", 2, 1, 0, 0, false},
                                           RevivalCase{"StoneCountAndStonesHeld", 3, 0, 1, 2, true},
                                           RevivalCase{"StoneCountWithoutStones", 3, 0, 1, 0, false},
                                           RevivalCase{"StonesHeldButNoStoneCount", 4, 0, 0, 5, false}),
                         [](const ::testing::TestParamInfo<RevivalCase>& info) { return info.param.name; });

TEST_F(RunStatesTest, RevivingSpendsOneOfItsKindAndReturnsToTheStateBefore) {
    PlayManager& manager = StartQuietRun();
    ClearChaptersBefore(3);
    manager.revivalADCount = 1;
    manager.revivalStoneCount = 2;
    manager.PlayerDie();
    Frames(60);
    // Passing false pays with a stone, so 2 becomes 1 and the ad count stays at 1; true is what
    // the Revive case passes with an ad left.
    manager.PlayerRevive(false);
    EXPECT_EQ(manager.RevivalADCount(), 1);
    EXPECT_EQ(manager.RevivalStoneCount(), 1);
    EXPECT_EQ(manager.state, STATE::Play);
}

TEST_F(RunStatesTest, DyingInTheSkillChoiceBeforeItsOfferEndsTheGameWithTheStackKept) {
    PlayManager& manager = StartQuietRun();
    manager.SetSelectSkillState();
    // No frame has passed since SetSelectSkillState, so the offer is not open yet. GameEnd takes
    // the place of SelectSkill instead of being pushed over it, which is why the stack still holds
    // just Play.
    manager.PlayerDie();
    EXPECT_EQ(manager.state, STATE::GameEnd);
    EXPECT_EQ(manager.StateStack(), (std::vector<STATE>{STATE::Play}));
}

}  // namespace
}  // namespace tqv::test
