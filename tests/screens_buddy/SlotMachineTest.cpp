// The box draw: where the slot machine's lights stop, its step times, the skip, the finishing
// action; the result cards' levels, reveal and the hand-back to the battle core.
#include <cmath>

#include "BuddyScreenFixture.h"
#include "base/LogCapture.h"
#include "battle/links/ISlotMachinePopup.h"
#include "battle/links/ISlotMachineResultPopup.h"
#include "platform/Random.h"
#include "platform/Sprite.h"
#include "screens/run/SinglePlaySlotMachineResultSlot.h"
#include "screens/run/UISinglePlaySlotMachineResultPopup.h"
#include "screens/run/UISlotMachinePopup.h"
#include "screens/run/UISlotMachineSlot.h"

namespace tqv::test {
namespace {

using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;

// Makes pictures named by prefix and index, such as win0 and win1, so that a test can tell by name
// which one landed in a cell.
Sprites Pictures(const std::string& prefix, int count) {
    Sprites sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back(std::make_shared<platform::Sprite>(
            prefix + std::to_string(i), platform::Rect{0, 0, 8, 8}, platform::Vector2{0.5f, 0.5f}, 100.0f));
    return sprites;
}

// Runs draws on rings of chosen sizes and steps through them frame by frame. A draw picks its
// winning cells, sets each light to a starting cell and moves the lights 300 steps.
class SlotMachine : public BuddyScreenFixture {
protected:
    UISlotMachinePopup& Popup() {
        return *dynamic_cast<UISlotMachinePopup*>(ScreenLinks::Get<ISlotMachinePopup>());
    }
    // Builds a draw on a ring cut to that many cells and opens it.
    UISlotMachinePopup& Draw(int cells, int winners) {
        UISlotMachinePopup& popup = Popup();
        // The full ring is kept at the first draw, because the next line cuts the popup's own
        // list. Later draws cut from the kept one, so 16 cells can be followed by 20; the number
        // asked for must not exceed the full ring.
        if (ring_.empty())
            ring_ = popup.uISlotMachineSlots;
        popup.uISlotMachineSlots.assign(ring_.begin(), ring_.begin() + cells);
        // The winners are chosen in Build, so it comes before the popup opens.
        popup.Build(Pictures("win", winners), Pictures("reel", 10), [this] { ++finished_; });
        ScreenLinks::Open<ISlotMachinePopup>();
        return popup;
    }
    // Frames of dt until the step count changes or the run has stopped; false when it had stopped.
    static bool NextStep(UISlotMachinePopup& popup, float dt) {
        const int before = popup.CurSlotCount();
        // The limit of 100 frames makes this return false when no step comes, so a stalled run
        // ends the caller's loop instead of hanging it.
        for (int i = 0; i < 100 && popup.CurSlotCount() == before; ++i) {
            if (popup.IsStopped())
                return false;
            Frame(dt);
        }
        return popup.CurSlotCount() != before;
    }
    static std::vector<int> LitCells(const UISlotMachinePopup& popup) {
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(popup.uISlotMachineSlots.size()); ++i)
            if (popup.uISlotMachineSlots[i]->IsSelected())
                lit.push_back(i);
        return lit;
    }
    // Winners in a row may wrap past the end, as in 18, 19, 0, while LitCells lists cells in
    // ascending order, so the winners are sorted before comparing.
    static std::vector<int> Sorted(std::vector<int> cells) {
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    // How often the finishing action has run, counted over all draws of the test.
    int finished_ = 0;
    std::vector<UISlotMachineSlot*> ring_;
};

TEST_F(SlotMachine, TheLightsStartSoThatTheyStopOnTheWinningCells) {
    struct Case {
        int cells;
        int winners;
        int startOffset;  // 300 mod cells
    };
    // 300 steps are 18 rounds of 16 cells plus 12, but exactly 15 rounds of 20. Only the 16-cell
    // rings therefore start their lights away from the winners.
    const Case cases[] = {{20, 3, 0}, {20, 1, 0}, {16, 5, 12}, {20, 5, 0}, {16, 3, 12}};
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << c.cells << " cells, " << c.winners << " winners, seed " << seed);
            // Seeded before the draw so that each seed repeats the same winning cells.
            platform::Random::Engine().Seed(seed);
            UISlotMachinePopup& popup = Draw(c.cells, c.winners);
            const std::vector<int>& result = popup.ResultIndex();
            ASSERT_EQ(result.size(), static_cast<std::size_t>(c.winners));
            // Three winners are spread out, one in each third. With integer division 20 cells
            // split into 0 to 5, 6 to 12 and 13 to 19. Other numbers of winners lie side by side
            // and may wrap around the end.
            if (c.winners == 3) {
                EXPECT_LT(result[0], c.cells / 3);
                EXPECT_GE(result[1], c.cells / 3);
                EXPECT_LT(result[1], 2 * c.cells / 3);
                EXPECT_GE(result[2], 2 * c.cells / 3);
                EXPECT_LT(result[2], c.cells);
            } else {
                for (int i = 1; i < c.winners; ++i)
                    EXPECT_EQ(result[i], (result[0] + i) % c.cells);
            }
            for (int i = 0; i < c.winners; ++i) {
                // Starting the offset early makes the last step land on the winner. On 16 cells a
                // winner at 3 starts at (3 - 12 + 16) % 16 = 7, and 7 + 300 steps is cell 3 again.
                // Adding the cell count keeps the value from going negative.
                EXPECT_EQ(popup.SlotIndex()[i], (result[i] - c.startOffset + c.cells) % c.cells);
                EXPECT_EQ(popup.uISlotMachineSlots[result[i]]->slot->spriteName, "win" + std::to_string(i));
            }
        }
    }
    // Run to the end: every light rests on its winner.
    UISlotMachinePopup& popup = Draw(16, 5);
    while (NextStep(popup, 1.0f)) {
    }
    EXPECT_EQ(popup.CurSlotCount(), 300);
    EXPECT_EQ(LitCells(popup), Sorted(popup.ResultIndex()));
}

TEST_F(SlotMachine, StepsSpeedUpToTheFastestAndSlowDownOverTheLastElevenSteps) {
    UISlotMachinePopup& popup = Draw(20, 3);
    // The expected times are worked out on their own here. From 0.5 each step takes 0.7 of the one
    // before, 0.35, 0.245 and so on, and the tenth reaches the floor of 0.02.
    std::vector<float> expected;
    float t = 0.5f;
    for (int count = 0; count < 300; ++count) {
        // Counts 289 to 299 are the eleven slowing steps. Dividing by 0.7 brings 0.02 to about
        // 0.496 after nine of them, and the tenth is held at 0.5.
        if (count <= 288)
            t = t > 0.02f ? std::max(t * 0.7f, 0.02f) : t;
        else
            t = std::min(t / 0.7f, 0.5f);
        expected.push_back(t);
    }
    std::vector<float> seen;
    // A frame of one second is longer than the slowest step of 0.5, yet it makes a single step, so
    // no step time is missed.
    while (NextStep(popup, 1.0f))
        seen.push_back(popup.SlotMoveTime());
    ASSERT_EQ(seen.size(), expected.size());
    EXPECT_FLOAT_EQ(seen[0], 0.35f);
    EXPECT_FLOAT_EQ(seen[1], 0.245f);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_FLOAT_EQ(seen[i], expected[i]) << "step " << i;
    EXPECT_FLOAT_EQ(seen[288], 0.02f);
    EXPECT_GT(seen[289], 0.02f);
    EXPECT_LE(seen.back(), 0.5f);
}

TEST_F(SlotMachine, TheSkipButtonComesAfterTwoAndAHalfSeconds) {
    Draw(20, 3);
    // Five frames add up to exactly 2.5 seconds, when the button is still hidden; it is there one
    // frame later.
    Frames(5, 0.5f);
    EXPECT_FALSE(Visible("UISlotMachinePopup/btnSkip"));
    Frame(0.5f);
    EXPECT_TRUE(Visible("UISlotMachinePopup/btnSkip"));
}

// A skip jumps to step 285 of 300 with the lights 15 cells before their winners; later it only
// hides the button.
TEST_F(SlotMachine, ASkipLeavesTheLastFifteenStepsAndTheLightsStillStopOnTheWinners) {
    struct Case {
        int skipAt;
        int countAfterSkip;
        int stepsLeft;
    };
    // Step 284 is the last that still jumps forward. From 290 a jump to 285 would run the draw
    // backwards, so the count stays and 10 steps remain.
    const Case cases[] = {{40, 285, 15}, {284, 285, 15}, {290, 290, 10}, {300, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skipAt);
        UISlotMachinePopup& popup = Draw(20, 3);
        // Three seconds bring up the skip button and take at most six steps, well short of the
        // first skip at 40.
        Frames(6, 0.5f);
        while (popup.CurSlotCount() < c.skipAt)
            ASSERT_TRUE(NextStep(popup, 0.5f));
        ASSERT_TRUE(Click("UISlotMachinePopup/btnSkip"));
        EXPECT_FALSE(Visible("UISlotMachinePopup/btnSkip"));
        EXPECT_EQ(popup.CurSlotCount(), c.countAfterSkip);
        if (c.skipAt < 285) {
            // Moving the count alone would leave the lights in the wrong place, so they are set
            // anew: a winner at cell 4 puts its light at (4 - 15 + 20) % 20 = 9, and 15 steps
            // later it is back at 4.
            for (std::size_t i = 0; i < popup.ResultIndex().size(); ++i)
                EXPECT_EQ(popup.SlotIndex()[i], (popup.ResultIndex()[i] - 15 + 20) % 20);
        }
        int steps = 0;
        while (NextStep(popup, 1.0f))
            ++steps;
        EXPECT_EQ(steps, c.stepsLeft);
        EXPECT_EQ(LitCells(popup), Sorted(popup.ResultIndex()));
        // Called directly because the button is hidden by now and cannot be tapped.
        popup.OnClick();
        EXPECT_EQ(popup.CurSlotCount(), 300) << "a second skip is ignored";
    }
}

TEST_F(SlotMachine, TheFinishingActionRunsOnceAfterTheStop) {
    UISlotMachinePopup& popup = Draw(20, 1);
    ASSERT_EQ(Analytics().Count("tutoplay_05_box_open"), 1);
    while (NextStep(popup, 1.0f)) {
    }
    // The action does not run at the stop itself but some time after it. The 20 seconds that
    // follow are long enough to catch a second run as well.
    EXPECT_EQ(finished_, 0);
    Frames(200, 0.1f);
    EXPECT_EQ(finished_, 1);
    // A skip after the stop changes nothing but the button.
    popup.OnClick();
    EXPECT_EQ(popup.CurSlotCount(), 300);
    EXPECT_FALSE(Visible("UISlotMachinePopup/btnSkip"));
}

TEST_F(SlotMachine, ARingWithoutCellsStopsAtOnceAndStillFinishes) {
    // Started before the draw, since the message is logged while it is being built or opened.
    base::LogCapture log;
    Draw(0, 3);
    EXPECT_TRUE(log.Contains("the ring has no cells"));
    // A ring of zero cells has no remainder to place lights by, so the run ends without steps, but
    // the finishing action must still come or the caller would wait for it.
    Frames(30, 0.1f);
    EXPECT_EQ(finished_, 1);
}

// Shows the result cards for a list of won skills and reads back which cards and level pips are
// lit.
class BoxResult : public BuddyScreenFixture {
protected:
    // The skills are set before opening. A skill may appear more than once, and the order given is
    // the order of the cards.
    UISinglePlaySlotMachineResultPopup& Show(const std::vector<const SkillData*>& skills) {
        ISlotMachineResultPopup* popup = ScreenLinks::Get<ISlotMachineResultPopup>();
        popup->SetSkills(skills);
        ScreenLinks::Open<ISlotMachineResultPopup>();
        return *dynamic_cast<UISinglePlaySlotMachineResultPopup*>(popup);
    }
    static int ShownCards(const UISinglePlaySlotMachineResultPopup& popup) {
        int shown = 0;
        for (const SinglePlaySlotMachineResultSlot* card : popup.Cards())
            shown += card->gameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // A missing row gives an empty text, which could match an empty card by accident; the gold
    // test therefore also checks that the text is not empty.
    static std::string LevelOneDescription(int skillId) {
        const SkillLevelData* row = DataManager::Instance()->SkillLevel().GetLevelData(skillId, 1);
        return row ? LocalizeManager::Instance().GetText(row->Description) : std::string();
    }
    static std::vector<int> LitPips(const SinglePlaySlotMachineResultSlot& card) {
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(card.goLevels.size()); ++i)
            if (card.goLevels[i]->ActiveSelf())
                lit.push_back(i);
        return lit;
    }
};

TEST_F(BoxResult, ASkillWonTwiceShowsOneLevelHigherOnItsSecondCard) {
    Own(2, 2);
    Own(51, 1);
    UISinglePlaySlotMachineResultPopup& popup = Show({&Row(2), &Row(51), &Row(2)});
    // All five cards exist even though three skills were won; the unused ones are simply not
    // shown.
    ASSERT_EQ(popup.Cards().size(), 5u);
    // Skill 2 is owned at level 2, so its first card shows 3. The second card counts the first as
    // already taken and shows 4, while 51 goes from 1 to 2.
    EXPECT_EQ(popup.Cards()[0]->Level(), 3);
    EXPECT_EQ(popup.Cards()[1]->Level(), 2);
    EXPECT_EQ(popup.Cards()[2]->Level(), 4);
    // As many pips are lit as the level, but they are not simply the first ones in the list: level
    // 3 lights 0, 2 and 5, level 4 lights 0, 2, 4 and 7.
    EXPECT_EQ(LitPips(*popup.Cards()[0]), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(LitPips(*popup.Cards()[2]), (std::vector<int>{0, 2, 4, 7}));
    EXPECT_TRUE(popup.Cards()[0]->goAttackType->ActiveSelf());
    EXPECT_TRUE(popup.Cards()[1]->goPassiveType->ActiveSelf());
    // Skill 2 leads with 61 to a break-through: one combination picture.
    EXPECT_TRUE(popup.Cards()[0]->goBTComb->ActiveSelf());
    EXPECT_TRUE(popup.Cards()[0]->imgBTComb[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(popup.Cards()[0]->imgBTComb[1]->gameObject().ActiveSelf());
}

TEST_F(BoxResult, CardsAppearOneByOneAndClosingHandsTheWinnersBackOnce) {
    Own(2, 2);
    UISinglePlaySlotMachineResultPopup& popup = Show({&Row(2), &Row(51), &Row(2)});
    EXPECT_EQ(ShownCards(popup), 0);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        Frame(0.1f);
        shown.push_back(ShownCards(popup));
    }
    // One card comes every 0.2 seconds, at the second, fourth and sixth frame; after the third
    // nothing more appears.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 3}));
    ASSERT_TRUE(Click("UISinglePlaySlotMachineResultPopup/btnClose"));
    // A second close must not hand the winners over again. The single call keeps their order and
    // names skill 2 twice, once for each level won.
    popup.Close();
    EXPECT_EQ(Calls(), std::vector<std::string>{"EndGetBox 2 51 2"});
    EXPECT_EQ(Analytics().Count("tutoplay_06_box_close"), 1);
    EXPECT_FALSE(Visible("UISinglePlaySlotMachineResultPopup"));
}

TEST_F(BoxResult, GoldPicksShowTheirLevelOneDescriptionAndACapKeepsTheCard) {
    Own(2, 5);
    UISinglePlaySlotMachineResultPopup& popup = Show({&Row(99), &Row(99)});
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(popup.Cards()[i]->goETCType->ActiveSelf());
        EXPECT_EQ(popup.Cards()[i]->textDesc->text, LevelOneDescription(99));
        // A gold pick has no level to show, so no pip is lit, and two equal picks look the same.
        EXPECT_TRUE(LitPips(*popup.Cards()[i]).empty());
    }
    EXPECT_FALSE(LevelOneDescription(99).empty());
    // Skill 2 is owned at its cap: a further level keeps what the card showed.
    const std::string before = popup.Cards()[0]->textName->text;
    // Card 0 still shows the gold pick from before. Skill 2 cannot rise above level 5, so the card
    // is left as it was.
    popup.SetSkills({&Row(2)});
    EXPECT_EQ(popup.Cards()[0]->textName->text, before);
}

}  // namespace
}  // namespace tqv::test
