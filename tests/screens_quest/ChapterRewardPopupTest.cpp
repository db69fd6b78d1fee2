// The chapter first-clear reward popup over the shipped chapters: which goal it shows for the
// account's clear records, whether it is reached, the neighbouring goals, and the claim.
#include <string>
#include <vector>

#include "QuestScreenFixture.h"
#include "packets/RequestPackets/PlayerChapterFirstReward.h"
#include "screens/chapter/ChapterRewardPopup.h"

namespace tqv::test {
namespace {

// Each test stores clear records through Hold, opens the popup and reads three goal slots, where
// slot 1 is the current goal and slots 0 and 2 are the ones before and after it. Goals form one
// sequence that runs across chapters, so a neighbour can belong to another chapter. Goal turns a
// slot into a single string for comparison. The claim test uses the same records as one of the
// display cases and checks what the button sends.
constexpr const char* kPopup = "ChapterRewardPopup";

std::string GoalSlot(int index) {
    return std::string(kPopup) + "/ChapterRewardSlot_" + std::to_string(index);
}

// The claimed list holds goal ids, which run on from chapter to chapter: 1 to 3 belong to chapter
// 1 and 4 to 6 to chapter 2. The best time is in minutes, although a goal may be set in seconds.
struct Field {
    int chapter;
    bool cleared;
    float bestMinutes;
    std::vector<std::int32_t> claimed;
};

class ChapterRewardPopupTest : public QuestScreenFixture {
protected:
    static void Hold(const std::vector<Field>& fields) {
        for (const Field& f : fields) {
            PlayerClearFieldDataRecord record;
            // The id depends on the chapter alone, so holding a chapter again updates its record
            // instead of adding a second one. That lets a later case take back a claim, as when
            // chapter 2 goes from {4, 5} to {4}.
            record.Id = 500 + f.chapter;
            record.DataId = f.chapter;
            record.IsClear = f.cleared;
            record.BestMinutes = f.bestMinutes;
            record.FirstRewardDataIds = f.claimed;
            Player().ClearField()->AddOrUpdate(record);
        }
    }
    // "<chapter text>|<goal text>|<covered>" of a goal slot, or "hidden".
    static std::string Goal(int index) {
        const std::string slot = GoalSlot(index);
        // The root is checked first because a slot without a goal has no texts worth comparing;
        // this happens to the left slot when the very first goal is current.
        if (!Visible(slot + "/root"))
            return "hidden";
        return TextAt(slot + "/textChapter") + "|" + TextAt(slot + "/textAchieve") + "|" +
               (Visible(slot + "/disableSlot") ? "covered" : "open");
    }
};

TEST_F(ChapterRewardPopupTest, ShowsTheNextUnclaimedGoalBetweenItsNeighbours) {
    // Each case builds on the records of the one before, as the records are kept by id.
    const std::string survive1 = Text("ChapterRewardAchieve_EventTimeSecond", 1);
    const std::string survive2 = Text("ChapterRewardAchieve_EventTimeSecond", 2);
    const std::string survive3 = Text("ChapterRewardAchieve_EventTimeSecond", 3);
    const std::string survive5 = Text("ChapterRewardAchieve_EventTimeSecond", 5);
    const std::string clear = Text("ChapterRewardAchieve_Clear");
    const auto chapter = [](int n) { return Text("ChapterRewardSlot_Chapter", n); };
    // The current goal is the first unclaimed one: with 4 and 5 claimed it is 6, the clear of
    // chapter 2, and with 1 to 6 claimed it is the first goal of chapter 3. The cover tells
    // whether a goal is reached, not whether it is claimed, so a reached goal in the centre is
    // open before its claim. For the 300 s goal, 4.9 minutes are 294 s and fall short, while 5.0
    // minutes are exactly 300 s and count.
    const struct {
        const char* name;
        std::vector<Field> fields;
        bool achieved;
        std::string title;
        std::vector<std::string> goals;
    } cases[] = {
        {"no clear record",
         {},
         false,
         Text("ChapterRewardAchieveName_EventTimeSecond", 1),
         {"hidden", chapter(1) + "|" + survive1 + "|covered", chapter(1) + "|" + survive3 + "|covered"}},
        {"chapter 2 with two goals claimed and cleared",
         {{1, true, 10, {1, 2, 3}}, {2, true, 6, {4, 5}}},
         true,
         Text("ChapterRewardAchieveName_Clear"),
         {chapter(2) + "|" + survive5 + "|open", chapter(2) + "|" + clear + "|open",
          chapter(3) + "|" + survive3 + "|covered"}},
        {"a 300 s goal is not reached in 4.9 minutes",
         {{1, true, 10, {1, 2, 3}}, {2, false, 4.9f, {4}}},
         false,
         Text("ChapterRewardAchieveName_EventTimeSecond", 5),
         {chapter(2) + "|" + survive2 + "|open", chapter(2) + "|" + survive5 + "|covered",
          chapter(2) + "|" + clear + "|covered"}},
        {"a 300 s goal is reached in 5.0 minutes",
         {{1, true, 10, {1, 2, 3}}, {2, false, 5.0f, {4}}},
         true,
         Text("ChapterRewardAchieveName_EventTimeSecond", 5),
         {chapter(2) + "|" + survive2 + "|open", chapter(2) + "|" + survive5 + "|open",
          chapter(2) + "|" + clear + "|covered"}},
        {"every record fully claimed",
         {{1, true, 10, {1, 2, 3}}, {2, true, 10, {4, 5, 6}}},
         false,
         Text("ChapterRewardAchieveName_EventTimeSecond", 3),
         {chapter(2) + "|" + clear + "|open", chapter(3) + "|" + survive3 + "|covered",
          chapter(3) + "|" + Text("ChapterRewardAchieve_EventTimeSecond", 6) + "|covered"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.fields);
        OpenScreen<ChapterRewardPopup>();
        EXPECT_EQ(TextAt(std::string(kPopup) + "/textAchieveName"), c.title);
        // The button and the description exclude each other: a reached goal offers the claim, any
        // other shows the description instead.
        EXPECT_EQ(Visible(std::string(kPopup) + "/btnGet"), c.achieved);
        EXPECT_EQ(Visible(std::string(kPopup) + "/textAchieveDesc"), !c.achieved);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Goal(i), c.goals[i]) << "goal slot " << i;
        UIManager::Instance().CloseUI<ChapterRewardPopup>();
    }
}

TEST_F(ChapterRewardPopupTest, TheGetButtonClaimsTheChaptersCurrentGoal) {
    // Chapter 2 is cleared and its goals 4 and 5 are claimed, which leaves goal 6 as the current
    // and reached one, so the button is there to click.
    Hold({{1, true, 10, {1, 2, 3}}, {2, true, 6, {4, 5}}});
    OpenScreen<ChapterRewardPopup>();
    ASSERT_TRUE(platform::UiDriver::Click(std::string(kPopup) + "/btnGet"));
    ASSERT_EQ(PostQueued(), 1u);
    const auto sent = Posted<RequestPackets::PlayerChapterFirstReward>(0);
    ASSERT_TRUE(sent);
    // The request names both the chapter and the goal's id, and that id is not a position within
    // the chapter: 6 is the third goal of chapter 2.
    EXPECT_EQ(sent->Chapter, 2);
    EXPECT_EQ(sent->ChapterFirstRewardDataId, 6);
}

}  // namespace
}  // namespace tqv::test
