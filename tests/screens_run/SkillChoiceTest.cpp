// The in-run skill choice as the battle core drives it through its link: the offer's cards and
// their reveal on the unscaled clock, the pips, markers and combinations a card shows, the pick
// handed back once, the reroll, the owned-skill slots and the back key.
#include <algorithm>

#include "RunScreenFixture.h"
#include "battle/links/ISinglePlayButtons.h"
#include "framework/UIManager.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/run/SinglePlaySkillLevelupButton.h"
#include "screens/run/UISinglePlayButtons.h"
#include "screens/run/UISinglePlaySkillSlot.h"

namespace tqv::test {
namespace {

// Plays the battle core's side of the skill choice: offers go in through the screen's link, and
// picks and rerolls come back as strings in the recorded calls. Offer stops the scaled clock, so
// the reveals and the delay before a pick have to run on unscaled time, which the tests step frame
// by frame. Skills the character owns are added before the offer, because the level a card offers
// builds on them. The last test starts without a character and checks that the same screen serves
// one that arrives later.
class SkillChoice : public RunScreenFixture {
protected:
    // Opens the screen and offers the skills, as the battle core does at a level-up (paused).
    UISinglePlayButtons& Offer(const std::vector<int>& ids) {
        // Stays at 0 until the fixture's TearDown puts it back to 1, so a delay counted in game
        // time would never end after an offer.
        platform::Time::SetTimeScale(0);
        auto* link = ScreenLinks::Open<ISinglePlayButtons>();
        EXPECT_NE(link, nullptr);
        // The offer is a list of pointers to table rows; Row fails the test for an id the table
        // lacks.
        std::vector<const SkillData*> skills;
        for (const int id : ids)
            skills.push_back(&Row(id));
        link->SetLevelupButtons(skills);
        return *dynamic_cast<UISinglePlayButtons*>(link);
    }

    // Finds a card by its skill id, so a test need not know where the card stands in the
    // container.
    static SinglePlaySkillLevelupButton& Card(const UISinglePlayButtons& screen, int id) {
        SinglePlaySkillLevelupButton* card = screen.CardOf(id);
        EXPECT_NE(card, nullptr) << "card " << id;
        return *card;
    }
    // A card object is active from the offer on, before its turn comes: three cards count as shown
    // ahead of the first frame. The reveal is therefore read from the animator's trigger.
    static bool Revealed(const SinglePlaySkillLevelupButton& card) {
        return card.ani->IsTriggerSet("active");
    }
    static bool On(const platform::GameObject* object) { return object && object->ActiveSelf(); }
    // The indices of the pips shown.
    static std::vector<int> Pips(const std::vector<platform::GameObject*>& pips) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(pips.size()); ++i)
            if (On(pips[i]))
                shown.push_back(i);
        return shown;
    }
    // The skill ids of the shown cards, in draw order.
    static std::vector<int> ShownCards(const UISinglePlayButtons& screen) {
        std::vector<int> ids;
        // Child order is draw order. Inactive children are passed over, so cards that are not part
        // of the current offer do not count.
        for (platform::Transform* child : screen.buttonContainer->Children())
            if (child->gameObject().ActiveSelf())
                ids.push_back(
                    child->gameObject().GetComponent<SinglePlaySkillLevelupButton>()->GetSkillData()->Id);
        return ids;
    }
};

TEST_F(SkillChoice, CardsAreRevealedOneAfterAnotherOnTheUnscaledClockAndARerollStartsAgain) {
    UISinglePlayButtons& screen = Offer({51, 2, 98});
    EXPECT_EQ(ShownCards(screen).size(), 3u);

    Frame();
    EXPECT_TRUE(Revealed(Card(screen, 51)));
    EXPECT_FALSE(Revealed(Card(screen, 2)));
    // The second card is still waiting 17 frames after the first and is out after 19, which puts
    // the gap between 0.283 s and 0.317 s. The third card must not come along with it.
    Frames(17);  // 0.283 s
    EXPECT_FALSE(Revealed(Card(screen, 2)));
    Frames(2);
    EXPECT_TRUE(Revealed(Card(screen, 2)));
    EXPECT_FALSE(Revealed(Card(screen, 98)));
    // The revealed cards stand in offer order at the front.
    EXPECT_EQ(ShownCards(screen).front(), 51);

    // A reroll in the middle: the new offer's first card comes at once.
    screen.OnClickReroll();
    EXPECT_EQ(Calls(), std::vector<std::string>{"OnClickRerollBtn"});
    // The recording control just notes the reroll, so the test supplies the new offer itself. The
    // reveal starts over: 3 comes on the next frame, and 52 waits its turn.
    screen.SetLevelupButtons({&Row(3), &Row(52)});
    Frame();
    EXPECT_TRUE(Revealed(Card(screen, 3)));
    EXPECT_FALSE(Revealed(Card(screen, 52)));
    EXPECT_EQ(ShownCards(screen), (std::vector<int>{3, 52}));
}

TEST_F(SkillChoice, ACardShowsTheOwnedLevelsAndTheOfferedOneThenTheTapDrawsTheNewLevelAsOwned) {
    Own(1, 1);
    Own(2, 2);
    UISinglePlayButtons& screen = Offer({2});
    SinglePlaySkillLevelupButton& card = Card(screen, 2);
    // The character owns skill 2 at level 2, so the card offers level 3.
    EXPECT_EQ(card.Level(), 3);
    // A level has two pips side by side: level n uses index 2(n-1) when owned and the next index
    // when offered. Owned levels 1 and 2 give 0 and 2, and offered level 3 gives 5.
    EXPECT_EQ(Pips(card.goLevels), (std::vector<int>{0, 2, 5}));
    EXPECT_TRUE(On(card.goAttackType));
    EXPECT_FALSE(On(card.goPassiveType));
    EXPECT_EQ(card.textDesc->text, DataManager::Instance()->SkillLevel().GetLevelData(2, 3)->Description);
    EXPECT_EQ(card.imgSkill->spriteName, "SkillIcon_HeavyMissile");

    Frame();
    ASSERT_TRUE(
        platform::UiDriver::Click("UISinglePlayButtons/buttonContainer/SinglePlaySkillLevelupButton"));
    // The tap turns the offered pip of level 3 into the owned one, so 5 goes out and 4 lights up.
    // The effect is then hung on pip 4.
    EXPECT_EQ(Pips(card.goLevels), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(On(card.selectedStartEffect));
    EXPECT_EQ(card.selectedStartEffect->transform().Parent(), &card.goLevels[4]->transform());
    EXPECT_TRUE(Calls().empty()) << "the pick waits a quarter second";

    Frames(16);  // 0.267 s of unscaled time while the run stands still
    // SelectSkill comes first and the skill's id follows; the comparison fixes the order as well
    // as the content.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SelectSkill", "OnSelectedSkills 2"}));
    EXPECT_FALSE(card.IsWaitingClose());
    EXPECT_FALSE(On(card.selectedStartEffect)) << "the cards are reset after the pick";
}

TEST_F(SkillChoice, TheMarkersFollowTheSkillType) {
    struct Case {
        int id;
        // Holds the field's name as text, so one loop can check that the named marker is on and
        // the other three are off.
        const char* marker;
        bool levelGrid;
        bool btGrid;
        std::vector<int> pips;
    };
    const Case cases[] = {
        {2, "goAttackType", true, false, {1}},  // attack, not owned: level 1 offered
        {1, "goAttackType", true, false, {1}},  // base attack
        {51, "goPassiveType", true, false, {1}},
        {41, "goBTType", false, true, {}},    // a break-through: one level
        {98, "goETCType", false, false, {}},  // heal: no pips
    };
    UISinglePlayButtons& screen = Offer({2, 1, 51, 41, 98});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SinglePlaySkillLevelupButton& card = Card(screen, c.id);
        const std::pair<const char*, platform::GameObject*> markers[] = {
            {"goAttackType", card.goAttackType},
            {"goPassiveType", card.goPassiveType},
            {"goBTType", card.goBTType},
            {"goETCType", card.goETCType}};
        for (const auto& [name, object] : markers)
            EXPECT_EQ(On(object), std::string(name) == c.marker) << name;
        EXPECT_EQ(On(card.goGridSkilllevel), c.levelGrid);
        EXPECT_EQ(On(card.goGridBTSkillLevel), c.btGrid);
        EXPECT_EQ(Pips(card.goLevels), c.pips);
    }
    EXPECT_EQ(Card(screen, 98).textDesc->text,
              DataManager::Instance()->SkillLevel().GetLevelData(98, 1)->Description);

    // The tap on a break-through puts the effect on its single pip.
    SinglePlaySkillLevelupButton& bt = Card(screen, 41);
    // Called directly and before any frame has run, so the effect must find its place without
    // waiting for the card's reveal.
    bt.OnClick();
    EXPECT_EQ(bt.selectedStartEffect->transform().Parent(), &bt.goBTLevel->transform());
}

TEST_F(SkillChoice, ACardNamesTheOtherSkillsOfItsBreakThroughsAndWhetherTheyAreOwned) {
    // 59 leads to 31 with the base attack 1 and to 47 with the attack 15.
    Own(1, 1);
    UISinglePlayButtons& screen = Offer({59, 2});
    SinglePlaySkillLevelupButton& flora = Card(screen, 59);
    std::vector<int> ids;
    for (const SkillData* skill : flora.CombSkillDatas())
        ids.push_back(skill->Id);
    // The offered skill 59 is not listed among its own partners; what remains is one partner from
    // each of its two break-throughs.
    EXPECT_EQ(ids, (std::vector<int>{1, 15}));
    EXPECT_TRUE(On(flora.goBTComb));
    EXPECT_EQ(flora.imgBTComb[0]->spriteName, "SkillIcon_Fireball");
    EXPECT_EQ(flora.imgBTComb[1]->spriteName, "SkillIcon_FireRay");
    EXPECT_EQ(Pips(flora.goBTCombs), (std::vector<int>{0, 1}));

    Frame();
    // Skill 1 is owned and 15 is not, so the two flags must differ.
    EXPECT_TRUE(flora.goBTCombs[0]->GetComponent<platform::Animator>()->GetBool("HaveBTSkill"));
    EXPECT_FALSE(flora.goBTCombs[1]->GetComponent<platform::Animator>()->GetBool("HaveBTSkill"));

    // Another character's base attack is left out; a skill of no break-through shows no block.
    EXPECT_TRUE(flora.GetCombSkillDatas(Row(57)).empty()) << "57 combines only with the base attack 13";
    EXPECT_FALSE(On(Card(screen, 98).goBTComb));
}

TEST_F(SkillChoice, TwoFastTapsHandThePickBackOnceAndADeadCharacterPicksNothing) {
    UISinglePlayButtons& screen = Offer({2, 3});
    // 20 frames are 0.333 s, enough for both cards to be revealed before the taps.
    Frames(20);
    screen.ClickLevelUpBtn(0);
    // This tap falls inside the quarter second the first pick is waiting, so it must neither
    // replace that pick nor add a second one.
    screen.ClickLevelUpBtn(1);
    screen.ClickLevelUpBtn(7);  // beyond the shown cards
    Frames(20);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SelectSkill", "OnSelectedSkills 2"}));

    Calls().clear();
    screen.SetLevelupButtons({&Row(4)});
    // The character dies after the offer is made but before the tap, so the check for a dead
    // character cannot rest on the moment of opening.
    player_->isDie = true;
    Frames(20);
    screen.ClickLevelUpBtn(0);
    Frames(20);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SkillChoice, TheOwnedSkillsFillTheSlotsInOrderAndTheRestStayEmpty) {
    // The limits are set before the offer, as the screen sizes its slots from them. The base
    // attack has a slot of its own and counts towards the attack limit, so 4 leaves three attack
    // slots, while 4 passives give four.
    player_->skillAttackMaxCount = 4;
    player_->skillPassiveMaxCount = 4;
    Offer({2});
    auto* screen = dynamic_cast<UISinglePlayButtons*>(ScreenLinks::Get<ISinglePlayButtons>());
    ASSERT_EQ(screen->AttackSlots().size(), 3u);
    ASSERT_EQ(screen->PassiveSlots().size(), 4u);
    ASSERT_NE(screen->BaseSlot(), nullptr);

    // Slots fill by kind: 1 goes to the base slot, 2 and 3 to the first two attack slots, and 51
    // to the first passive slot. That 51 stands between 2 and 3 leaves no gap among the attacks.
    screen->SetSkills({Own(1, 2), Own(2, 1), Own(51, 3), Own(3, 5)});
    const auto filled = [](const UISinglePlaySkillSlot* slot) { return On(slot->goSlotEnable); };
    EXPECT_TRUE(filled(screen->BaseSlot()));
    EXPECT_EQ(screen->BaseSlot()->textSkillName->text, "Skill_1_Name");
    // A slot has one pip per level, unlike a card, so level 2 lights 0 and 1.
    EXPECT_EQ(Pips(screen->BaseSlot()->goLevels), (std::vector<int>{0, 1}));
    EXPECT_TRUE(filled(screen->AttackSlots()[0]));
    EXPECT_EQ(screen->AttackSlots()[1]->imgSkill->spriteName, "SkillIcon_Bomb");
    EXPECT_FALSE(filled(screen->AttackSlots()[2]));
    EXPECT_TRUE(On(screen->PassiveSlots()[0]->goPassiveType));
    EXPECT_EQ(std::count_if(screen->PassiveSlots().begin(), screen->PassiveSlots().end(), filled), 1);
    EXPECT_TRUE(On(screen->PassiveSlots()[3]->goSlotDisable));
}

TEST_F(SkillChoice, TheRerollButtonAsksTheBattleCoreAndHidesWhenNoRerollIsLeft) {
    Offer({2});
    ASSERT_TRUE(platform::UiDriver::Click("UISinglePlayButtons/btnReroll"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"OnClickRerollBtn"});
    ScreenLinks::Get<ISinglePlayButtons>()->HideRerollButton();
    EXPECT_FALSE(Visible("UISinglePlayButtons/btnReroll"));
}

TEST_F(SkillChoice, TheBackKeyLeavesTheChoiceOpen) {
    Offer({2});
    Frame();
    UIManager::RequestClose();
    // A frame runs after the request, so a close carried out late would be noticed too.
    Frame();
    EXPECT_TRUE(ScreenLinks::IsOpen<ISinglePlayButtons>());
    EXPECT_TRUE(Visible("UISinglePlayButtons/buttonContainer"));
}

TEST_F(SkillChoice, OpeningShowsTheLevelAndExpOfTheCharacter) {
    // Set before the offer because the screen reads them as it opens. 30 of 120 fills a quarter of
    // the slider.
    player_->level = 7;
    player_->exp_ = 30;
    player_->expMax = 120;
    Offer({2});
    EXPECT_EQ(TextAt("UISinglePlayButtons/textLevel"), "7");
    auto* screen = dynamic_cast<UISinglePlayButtons*>(ScreenLinks::Get<ISinglePlayButtons>());
    EXPECT_FLOAT_EQ(screen->sliderExp->Value(), 0.25f);
}

}  // namespace
}  // namespace tqv::test

namespace tqv::test {
namespace {

TEST_F(SkillChoice, AScreenTakenBeforeTheCharacterSpawnedServesTheCharacterLater) {
    PlayManager::Instance().myPlayer = nullptr;
    // Get makes the screen without opening it, and SetSkills then has to cope with there being no
    // character.
    ScreenLinks::Get<ISinglePlayButtons>()->SetSkills({});
    PlayManager::Instance().myPlayer = player_;
    Own(2, 1);
    UISinglePlayButtons& screen = Offer({2});
    // Level 1 is owned, so 2 is offered: the card reads the character present now, not the null
    // from the first call.
    EXPECT_EQ(Card(screen, 2).Level(), 2);
    EXPECT_FALSE(screen.AttackSlots().empty());
    Frame();
    screen.ClickLevelUpBtn(0);
    Frames(20);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SelectSkill", "OnSelectedSkills 2"}));
}

}  // namespace
}  // namespace tqv::test
