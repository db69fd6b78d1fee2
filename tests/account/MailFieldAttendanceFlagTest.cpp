/*
 * Checks the player components for mail, cleared chapters, attendance and player flags by putting
 * records straight into them and asking for the derived answers. Tables are loaded from in-memory
 * documents, so each test decides which rows exist, including none. Attendance joins three
 * sources: login days from the spec, the cycle from the tables and the days already taken from the
 * reward flags. The later tests cover the flag component's queues of tutorials and new contents,
 * and its listeners. Several tests loop over cases on one account, so whatever a case leaves
 * behind has to be cleared.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "packets/RequestPackets/PlayerPeriodPointQuestOpen.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

class MailFieldAttendanceFlagTest : public AccountFixture {
protected:
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // calling test runs on.
    static void LoadTables(std::map<std::string, std::string> documents) {
        ASSERT_TRUE(
            DataManager::Initialize("memory", std::make_shared<MemoryReader>(std::move(documents))).ok);
    }

    // Chapter rows 1 to count, each with the id 100 + chapter.
    static std::string Chapters(int count) {
        std::vector<std::string> rows;
        for (int chapter = 1; chapter <= count; ++chapter)
            rows.push_back("<Id>" + std::to_string(100 + chapter) + "</Id><Chapter>" +
                           std::to_string(chapter) + "</Chapter>");
        return Table("ChapterData", rows);
    }

    // A seven-day attendance cycle; point rewards on days ending in 3 and 7 and on every tenth day.
    static void LoadAttendanceTables() {
        std::vector<std::string> days;
        for (int day = 1; day <= 7; ++day)
            days.push_back("<Id>" + std::to_string(day) + "</Id><Day>" + std::to_string(day) + "</Day>");
        // The third row has remainder 0 with DividedByTenSequence 1 and lands on the last day of a
        // block: 10, 20 or 30.
        LoadTables({{"AttendanceRewardData", Table("AttendanceRewardData", days)},
                    {"AttendancePointData",
                     Table("AttendancePointData", {"<Id>1</Id><RemainderOfTen>3</RemainderOfTen>",
                                                   "<Id>2</Id><RemainderOfTen>7</RemainderOfTen>",
                                                   "<Id>3</Id><RemainderOfTen>0</RemainderOfTen>"
                                                   "<DividedByTenSequence>1</DividedByTenSequence>"})}});
    }

    // Goes through the login path with a spec in which only the login days are set.
    static void SetLoginDays(int loginDays) {
        PlayerSpec player;
        player.LoginDays = loginDays;
        Player().Spec()->HandleLoginResult(player);
    }

    // The days are login days counted from the start, not positions in a cycle: day 8 is position
    // 1 of the second week.
    static void FlagRewarded(RewardFlagType type, const std::vector<int>& days) {
        for (int day : days) {
            PlayerRewardFlagDataRecord flag;
            // Keeps the ids of the two flag types apart. Otherwise an Attendance flag and an
            // AttendancePoint flag for the same day would share an id, and one would replace the
            // other.
            flag.Id = static_cast<int>(type) * 1000 + day;
            flag.RewardFlagType = type;
            flag.Value = std::to_string(day);
            flag.IsReward = true;
            Player().RewardFlag()->AddOrUpdate(flag);
        }
    }

    static PlayerClearFieldDataRecord Field(std::int64_t id, int chapter, bool cleared) {
        PlayerClearFieldDataRecord field;
        field.Id = id;
        // Links the record to the row made by Chapters: chapter 4 has the row id 104. The record's
        // own id is independent of it.
        field.DataId = 100 + chapter;
        field.IsClear = cleared;
        return field;
    }

    static PlayerFlagDataRecord Flag(std::int64_t id, PlayerFlagType type, std::string value) {
        return {id, 77, type, std::move(value)};
    }
};

// For rewards, nullopt means that the mail has no list and an empty vector that the list has no
// entries; neither makes the mail rewardable.
PlayerMailDataRecord Mail(std::int64_t id, bool read, std::optional<std::vector<RewardInformation>> rewards,
                          bool rewardTaken) {
    PlayerMailDataRecord mail;
    mail.Id = id;
    mail.Read = read;
    mail.IsReward = rewardTaken;
    mail.MailContent = tqv::MailContent{"body", std::move(rewards), "title"};
    return mail;
}

const std::vector<RewardInformation> kGold{{500, 1, DataType::Currency}};

// Every mail is marked as read, so HasReadable must stay false even for the one whose reward is
// still waiting.
TEST_F(MailFieldAttendanceFlagTest, MailIsRewardableOnlyWithRewardsNotYetTaken) {
    PlayerMailDataRecord withoutContent = Mail(5, true, std::nullopt, false);
    withoutContent.MailContent.reset();
    const struct {
        PlayerMailDataRecord mail;
        bool rewardable;
    } cases[] = {
        {withoutContent, false},
        {Mail(1, true, std::nullopt, false), false},
        {Mail(2, true, std::vector<RewardInformation>{}, false), false},
        {Mail(3, true, kGold, false), true},
        {Mail(4, true, kGold, true), false},
    };
    for (const auto& c : cases) {
        MyPlayerMailComponent& mailbox = *Player().Mail();
        mailbox.AddOrUpdate(c.mail);
        const PlayerMail* held = mailbox.GetMailById(c.mail.Id);
        ASSERT_NE(held, nullptr) << c.mail.Id;
        EXPECT_EQ(held->IsRewardable(), c.rewardable) << c.mail.Id;
        EXPECT_EQ(mailbox.HasRewardable(), c.rewardable) << c.mail.Id;
        EXPECT_FALSE(mailbox.HasReadable()) << c.mail.Id;
        // Replaces the mail with one without rewards. Otherwise mail 3, still rewardable, would
        // make HasRewardable true in the case after it.
        mailbox.AddOrUpdate(Mail(c.mail.Id, true, std::nullopt, false));
    }
}

// An update must change the mail object already held and not put a new one in its place, so a
// pointer taken earlier stays valid and shows the new state.
TEST_F(MailFieldAttendanceFlagTest, AReadOrRewardReplySwapsIntoTheMailAlreadyHeld) {
    MyPlayerMailComponent& mailbox = *Player().Mail();
    mailbox.AddOrUpdate({{Mail(1, true, std::nullopt, false), Mail(2, false, kGold, false)}});
    const PlayerMail* kept = mailbox.GetMailById(2);
    EXPECT_TRUE(mailbox.HasReadable());
    EXPECT_TRUE(mailbox.HasRewardable());

    mailbox.AddOrUpdate(Mail(2, true, kGold, true));

    ASSERT_EQ(mailbox.Values().size(), 2u);
    // Compares addresses, not contents.
    EXPECT_EQ(mailbox.GetMailById(2), kept);
    EXPECT_TRUE(kept->Read());
    EXPECT_FALSE(mailbox.HasReadable());
    EXPECT_FALSE(mailbox.HasRewardable());
    EXPECT_EQ(mailbox.GetMailById(3), nullptr);
}

// Chapter 4 is open because 3 is cleared, and 5 is shut because 4 has been played but not cleared.
// Chapter 9 lies beyond the five rows and still counts as playable, while GetLastPlayable stays
// within the table and gives 4.
TEST_F(MailFieldAttendanceFlagTest, AChapterOpensOnceTheOneBeforeIsCleared) {
    LoadTables({{"ChapterData", Chapters(5)}});
    MyPlayerClearFieldComponent& fields = *Player().ClearField();
    EXPECT_TRUE(fields.IsPlayable(1)) << "the first chapter needs nothing";
    EXPECT_FALSE(fields.IsPlayable(2));
    ASSERT_NE(fields.GetLastPlayable(), nullptr);
    EXPECT_EQ(fields.GetLastPlayable()->Chapter, 1);

    fields.AddOrUpdate({{Field(11, 1, true), Field(12, 2, true), Field(13, 3, true), Field(14, 4, false)}});

    const struct {
        int chapter;
        bool playable;
    } cases[] = {{1, true}, {2, true}, {4, true}, {5, false}, {9, true}};
    for (const auto& c : cases)
        EXPECT_EQ(fields.IsPlayable(c.chapter), c.playable) << c.chapter;
    EXPECT_EQ(fields.GetLastPlayable()->Chapter, 4);

    // The same id 14 updates the held record; chapter 4 now counts as cleared and 5 opens.
    fields.AddOrUpdate(Field(14, 4, true));
    EXPECT_EQ(fields.GetLastPlayable()->Chapter, 5) << "the game-end record opens the next chapter";
}

// Covers two different states: no tables loaded, which also logs an error, and tables loaded
// without any chapter rows. The first has to be checked before LoadTables ends it.
TEST_F(MailFieldAttendanceFlagTest, WithoutChapterRowsNoChapterIsOffered) {
    Player().ClearField()->AddOrUpdate(Field(11, 1, true));
    {
        platform::LogCapture log;
        EXPECT_EQ(Player().ClearField()->GetLastPlayable(), nullptr);
        EXPECT_TRUE(log.ContainsError("CHAPTER TABLE IS NOT LOADED"));
    }
    LoadTables({});
    EXPECT_EQ(Player().ClearField()->GetLastPlayable(), nullptr);
}

// Positions run from 1 to 7 within the current cycle. With 14 login days the cycle covers days 8
// to 14, so the flags for 8 and 14 become positions 1 and 7, leaving 2 to 6. Day 7 still belongs
// to the first cycle; day 8 starts the next, where the flags for 1 to 7 no longer count. With 0
// login days all seven are rewardable.
TEST_F(MailFieldAttendanceFlagTest, AttendanceDaysCountPositionsInTheCurrentCycle) {
    LoadAttendanceTables();
    const struct {
        int loginDays;
        std::vector<int> flaggedDays;
        std::vector<int> rewardable;
        std::vector<int> rewarded;
    } cases[] = {
        {0, {}, {1, 2, 3, 4, 5, 6, 7}, {}},
        {1, {}, {1}, {}},
        {3, {1, 3}, {2}, {1, 3}},
        {7, {}, {1, 2, 3, 4, 5, 6, 7}, {}},
        {7, {1, 2, 3, 4, 5, 6, 7}, {}, {1, 2, 3, 4, 5, 6, 7}},
        {8, {1, 2, 3, 4, 5, 6, 7}, {1}, {}},
        {9, {8}, {2}, {1}},
        {14, {8, 14}, {2, 3, 4, 5, 6}, {1, 7}},
    };
    for (const auto& c : cases) {
        // Empties the flags left by the previous case, since FlagRewarded only adds or updates.
        Player().RewardFlag()->Refresh(std::vector<PlayerRewardFlagDataRecord>{});
        SetLoginDays(c.loginDays);
        FlagRewarded(RewardFlagType::Attendance, c.flaggedDays);
        // A decoy: a point reward taken on the current day must not mark the daily reward as
        // taken.
        FlagRewarded(RewardFlagType::AttendancePoint, {c.loginDays});

        MyPlayerAttendanceComponent& attendance = *Player().Attendance();
        EXPECT_EQ(attendance.GetRewardableDays(), c.rewardable) << c.loginDays;
        EXPECT_EQ(attendance.GetRewardedDays(), c.rewarded) << c.loginDays;
    }
    // These are indexes starting at 0, unlike the positions starting at 1 in the other two lists.
    EXPECT_EQ(Player().Attendance()->GetRewardDays(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// Blocks run from 1 to 10, 11 to 20 and so on, so day 10 closes the first block and day 11 already
// shows 13, 17 and 20. With 30 login days and day 27 taken, all three points are reached, and 23
// and 30 remain to be collected.
TEST_F(MailFieldAttendanceFlagTest, AttendancePointsCountTheCurrentBlockOfTen) {
    LoadAttendanceTables();
    const struct {
        int loginDays;
        std::vector<int> flaggedDays;
        // The first list holds the block's points, the second those up to the login day; the last
        // two divide the second by whether the reward was taken.
        std::vector<int> all, reached, rewardable, rewarded;
    } cases[] = {
        {0, {}, {3, 7, 10}, {}, {}, {}},
        {2, {}, {3, 7, 10}, {}, {}, {}},
        {10, {3}, {3, 7, 10}, {3, 7, 10}, {7, 10}, {3}},
        {11, {3, 7, 10}, {13, 17, 20}, {}, {}, {}},
        {23, {}, {23, 27, 30}, {23}, {23}, {}},
        {30, {27}, {23, 27, 30}, {23, 27, 30}, {23, 30}, {27}},
    };
    for (const auto& c : cases) {
        Player().RewardFlag()->Refresh(std::vector<PlayerRewardFlagDataRecord>{});
        SetLoginDays(c.loginDays);
        FlagRewarded(RewardFlagType::AttendancePoint, c.flaggedDays);
        // The decoy in the other direction: daily rewards taken on the point days must not count
        // as point rewards.
        FlagRewarded(RewardFlagType::Attendance, c.all);

        MyPlayerAttendanceComponent& attendance = *Player().Attendance();
        EXPECT_EQ(attendance.GetAllRewardPoints(), c.all) << c.loginDays;
        EXPECT_EQ(attendance.GetRewardPoints(), c.reached) << c.loginDays;
        EXPECT_EQ(attendance.GetRewardablePoints(), c.rewardable) << c.loginDays;
        EXPECT_EQ(attendance.GetRewardedPoints(), c.rewarded) << c.loginDays;
    }
}

TEST_F(MailFieldAttendanceFlagTest, EmptyOrMissingAttendanceTablesGiveEmptyLists) {
    // With login days set, an empty list can come only from the tables and not from an account
    // that never logged in.
    SetLoginDays(9);
    MyPlayerAttendanceComponent& attendance = *Player().Attendance();
    // The unloaded state comes first, because loading an empty set of tables ends it.
    for (bool loaded : {false, true}) {
        if (loaded)
            LoadTables({});
        EXPECT_TRUE(attendance.GetRewardDays().empty()) << loaded;
        EXPECT_TRUE(attendance.GetRewardableDays().empty()) << loaded;
        EXPECT_TRUE(attendance.GetRewardedDays().empty()) << loaded;
        EXPECT_TRUE(attendance.GetAllRewardPoints().empty()) << loaded;
        EXPECT_TRUE(attendance.GetRewardablePoints().empty()) << loaded;
    }
}

// The order follows the enum, not the calls: Shop was added second but comes out first. Gear was
// added twice and comes out twice, so duplicates are kept. GetTuto removes what it returns and
// gives None once the queue is empty.
TEST_F(MailFieldAttendanceFlagTest, TutorialsWaitSmallestTypeFirst) {
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    EXPECT_FALSE(flags.HasTuto());
    flags.AddTuto(TutorialType::Gear);
    flags.AddTuto(TutorialType::Shop);
    flags.AddTuto(TutorialType::Gear);

    std::vector<TutorialType> started;
    while (flags.HasTuto())
        started.push_back(flags.GetTuto());

    EXPECT_EQ(started, (std::vector{TutorialType::Shop, TutorialType::Gear, TutorialType::Gear}));
    EXPECT_EQ(flags.GetTuto(), TutorialType::None);
}

// A flag unlocks a content only if both its type and its name match: Evolve fails on the type,
// patrol on its lower-case first letter.
TEST_F(MailFieldAttendanceFlagTest, ContentsAreUnlockedOnlyByUnlockFlagsOfTheExactName) {
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    flags.AddOrUpdate(
        {{Flag(1, PlayerFlagType::ContentUnlock, "Shop"), Flag(2, PlayerFlagType::Tutorial, "Evolve"),
          Flag(3, PlayerFlagType::ContentUnlock, "patrol")}});

    EXPECT_TRUE(flags.CheckContentUnlock(ContentType::Shop));
    EXPECT_FALSE(flags.CheckContentUnlock(ContentType::Evolve)) << "a finished tutorial unlocks nothing";
    EXPECT_FALSE(flags.CheckContentUnlock(ContentType::Patrol)) << "names match case-sensitively";
}

// Ids arrive as 12, 99, 7 and come out as 7, 12, 99. Flag 99 was announced but never stored with
// AddOrUpdate, so its turn yields a null pointer. The nullopt adds nothing.
TEST_F(MailFieldAttendanceFlagTest, NewContentsAreAnnouncedInTheOrderOfTheirIds) {
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    flags.AddOrUpdate({{Flag(7, PlayerFlagType::ContentUnlock, "Shop"),
                        Flag(12, PlayerFlagType::ContentUnlock, "Patrol")}});
    flags.AddNewPlayerFlag({{Flag(12, PlayerFlagType::ContentUnlock, "Patrol"),
                             Flag(99, PlayerFlagType::ContentUnlock, "Gear")}});
    flags.AddNewPlayerFlag(Flag(7, PlayerFlagType::ContentUnlock, "Shop"));
    flags.AddNewPlayerFlag(std::nullopt);

    std::vector<std::string> announced;
    // HasNewPlayerFlag has to control the loop: a null result can mean a flag that is not held as
    // well as an empty queue.
    while (flags.HasNewPlayerFlag()) {
        const PlayerFlag* next = flags.GetNewPlayerFlag();
        announced.push_back(next ? next->Value() : "(not held)");
    }

    EXPECT_EQ(announced, (std::vector<std::string>{"Shop", "Patrol", "(not held)"}));
    EXPECT_EQ(flags.GetNewPlayerFlag(), nullptr);
}

// Both flags bear the same name, so the type decides: the ContentUnlock sends the open request and
// stays out of the queue, while the Tutorial flag is queued as usual.
TEST_F(MailFieldAttendanceFlagTest, AnUnlockedNewbieWeeklyQuestIsOpenedInsteadOfAnnounced) {
    Player().PlayerFlag()->AddNewPlayerFlag({{Flag(4, PlayerFlagType::Tutorial, "NewbieWeeklyQuest"),
                                              Flag(5, PlayerFlagType::ContentUnlock, "NewbieWeeklyQuest")}});

    ASSERT_EQ(PostQueued(), 1u);
    auto open = Posted<RequestPackets::PlayerPeriodPointQuestOpen>(0);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Type, PeriodPointQuestType::NewbieWeekly);
    ASSERT_TRUE(Player().PlayerFlag()->HasNewPlayerFlag()) << "only the unlock of that content is held back";
    // Called only to take out the one queued entry; the next check then proves that the unlock was
    // not waiting behind it.
    Player().PlayerFlag()->GetNewPlayerFlag();
    EXPECT_FALSE(Player().PlayerFlag()->HasNewPlayerFlag());
}

TEST_F(MailFieldAttendanceFlagTest, ListenersRunAfterEachAppliedListUntilCleared) {
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    std::vector<std::size_t> seenCounts;
    flags.RegisterListener([&] { seenCounts.push_back(flags.Values().size()); });
    // The 100 tells the two listeners apart, so the result also shows that they run in the order
    // of registration.
    flags.RegisterListener([&] { seenCounts.push_back(100 + flags.Values().size()); });

    flags.AddOrUpdate(std::vector{Flag(1, PlayerFlagType::ContentUnlock, "Shop")});
    flags.AddOrUpdate(std::vector<PlayerFlagDataRecord>{});
    flags.AddOrUpdate(std::nullopt);
    flags.AddOrUpdate(Flag(2, PlayerFlagType::ContentUnlock, "Gear"));
    flags.ClearListener();
    flags.AddOrUpdate(std::vector{Flag(3, PlayerFlagType::ContentUnlock, "Patrol")});

    // The first pair comes from the list with one flag, the second from the empty list, which
    // still notifies with the count at 1. Neither nullopt nor the single record notifies: the
    // latter would have shown 2 and 102. After ClearListener the last list goes unnoticed.
    EXPECT_EQ(seenCounts, (std::vector<std::size_t>{1, 101, 1, 101}));
}

}  // namespace
}  // namespace tqv::test
