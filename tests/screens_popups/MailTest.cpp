// The mailbox over its real templates: the list in the store's order with its marks, reading a
// mail (and a refused read), the detail popup's reward slots and buttons, and the claims.
#include "PopupScreenFixture.h"
#include "account/links/IMailDetailPopup.h"
#include "account/links/IMailPopup.h"
#include "packets/ReplyPackets/PlayerMailReadResult.h"
#include "packets/ReplyPackets/PlayerMailRewardResult.h"
#include "packets/RequestPackets/PlayerMailRead.h"
#include "packets/RequestPackets/PlayerMailReward.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/mail/UICurrencyRewardSlot.h"

namespace tqv::test {
namespace {

// Puts mails straight into the account's store, opens the list or the detail popup over them, taps
// by object path and checks what is shown and what is posted. Where a tap sends a request, the
// test first confirms it with PostQueued, then builds a reply and hands it to AnswerLast, which
// steps frames until the reply has been applied. The replies carry records made by the same
// MailRecord helper, so a held mail and its updated form differ just in the read and taken flags.
// Mails must be held before the list is opened or the detail is built.
class Mail : public PopupScreenFixture {
protected:
    static RewardInformation Reward(DataType type, int id, std::int64_t amount) {
        RewardInformation reward;
        reward.DataType = type;
        reward.DataId = id;
        reward.Amount = amount;
        return reward;
    }
    static PlayerMailDataRecord MailRecord(std::int64_t id, const std::string& title, bool read, bool taken,
                                           std::vector<RewardInformation> rewards) {
        PlayerMailDataRecord record;
        record.Id = id;
        record.Read = read;
        // Despite its name, the flag says that the rewards were already taken, not that the mail
        // has some. A mail with IsReward false and an empty reward list has nothing to claim.
        record.IsReward = taken;
        // The last argument is the day: 3 and 10 give the 2024-05-03 and 2024-05-10 that the list
        // test reads from the row.
        record.CreateAt = At(9, 30, 0, 3);
        record.ExpiredAt = At(23, 59, 59, 10);
        MailContent content;
        content.Title = title;
        content.Content = title + " text";
        // An empty list leaves Rewards as a new MailContent has it, so a mail without rewards is
        // not the same as one given an empty list.
        if (!rewards.empty())
            content.Rewards = std::move(rewards);
        record.MailContent = content;
        return record;
    }
    static void Hold(const PlayerMailDataRecord& record) { Player().Mail()->AddOrUpdate(record); }
    // Rows are named by their place in the list, not by mail id: a lone mail with id 7 is still
    // Row(0).
    static std::string Row(int index) { return "UIMailPopup/UIMailSlot_" + std::to_string(index); }
    static std::string RewardSlot(int index) {
        return "UIMailDetailPopup/rewardSlotContainer/UICurrencyRewardSlot_" + std::to_string(index);
    }
    static void OpenList() { ASSERT_NE(ScreenLinks::Open<IMailPopup>(), nullptr); }
    // The replies applied: the last request answered with the reply.
    void AnswerLast(const ReplyPacket& reply) {
        // A request must have been posted already. With a count of zero the unsigned subtraction
        // would wrap round to a huge index, which is why the callers check PostQueued first.
        const std::size_t index = http_->Count() - 1;
        bool applied = false;
        http_->Answer(index, PacketSerializer::SerializeReplyText(reply));
        // Stops as soon as the sender is idle. The sleep lets real time pass between frames, and
        // the limit of 200 turns makes a reply that is never applied fail the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 200 && !applied; ++i) {
            Frame();
            applied = Network().SenderA().IsIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Frame();
        ASSERT_TRUE(applied);
    }
};

TEST_F(Mail, TheListShowsTheMailsInTheStoresOrderWithTheirMarks) {
    struct Case {
        std::int64_t id;
        const char* title;
        bool read;
        bool taken;
        std::vector<RewardInformation> rewards;
        bool rewardMark;
    };
    // The ids 30, 10, 20 follow neither sort order, so a list sorted by id would put a wrong title
    // in some row. The reward mark needs both rewards and an untaken flag: the first mail has
    // both, the second has no rewards, and the third has had its 500 taken.
    const std::vector<Case> cases = {
        {30, "Welcome", false, false, {Reward(DataType::Currency, 2, 100)}, true},
        {10, "Patch notes", true, false, {}, false},
        {20, "Gift taken", true, true, {Reward(DataType::Currency, 1, 500)}, false},
    };
    for (const Case& c : cases)
        Hold(MailRecord(c.id, c.title, c.read, c.taken, c.rewards));
    OpenList();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        const std::string row = Row(static_cast<int>(i));
        EXPECT_EQ(TextAt(row + "/textName"), c.title);
        EXPECT_EQ(TextAt(row + "/sendDate"), "2024-05-03");
        EXPECT_EQ(TextAt(row + "/expireDate"), "2024-05-10");
        EXPECT_EQ(Visible(row + "/goRead"), c.read);
        EXPECT_EQ(Visible(row + "/goUnread"), !c.read);
        EXPECT_EQ(Visible(row + "/goReward"), c.rewardMark);
    }
    Frame();
    EXPECT_FALSE(Visible("UIMailPopup/goEmpty"));
}

TEST_F(Mail, AnEmptyMailboxHasNoRowsAndSaysSo) {
    OpenList();
    Frame();
    EXPECT_FALSE(Visible(Row(0)));
    EXPECT_TRUE(Visible("UIMailPopup/goEmpty"));
}

TEST_F(Mail, TappingAnUnreadMailMarksItReadOnTheServerThenOpensIt) {
    Hold(MailRecord(7, "Welcome", false, false, {Reward(DataType::Currency, 2, 100)}));
    OpenList();
    ASSERT_TRUE(Click(Row(0)));
    ASSERT_EQ(PostQueued(), 1u);
    const auto read = Posted<RequestPackets::PlayerMailRead>(0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->MailIds, std::vector<std::int64_t>{7});
    // The tap alone opens nothing; the detail appears once the server has confirmed the read.
    EXPECT_FALSE(Visible("UIMailDetailPopup"));

    ReplyPackets::PlayerMailReadResult reply;
    reply.ReplyCode = ReplyCode::Success;
    // The record has the same id, 7, and differs from the held one in its read flag, so the
    // changes checked below come from the reply.
    reply.PlayerMailDataRecords = {
        {MailRecord(7, "Welcome", true, false, {Reward(DataType::Currency, 2, 100)})}};
    AnswerLast(reply);
    EXPECT_TRUE(Player().Mail()->GetMailById(7)->Read());
    EXPECT_TRUE(Visible(Row(0) + "/goRead"));
    EXPECT_FALSE(Visible(Row(0) + "/goUnread"));
    EXPECT_TRUE(Visible("UIMailDetailPopup"));
    EXPECT_EQ(TextAt("UIMailDetailPopup/textTitle"), "Welcome");
    EXPECT_EQ(TextAt("UIMailDetailPopup/textDesc"), "Welcome text");
}

TEST_F(Mail, ARefusedReadMarksNothingAndOpensNothing) {
    Hold(MailRecord(7, "Welcome", false, false, {}));
    OpenList();
    ASSERT_TRUE(Click(Row(0)));
    ASSERT_EQ(PostQueued(), 1u);
    ReplyPackets::PlayerMailReadResult reply;
    reply.ReplyCode = ReplyCode::FailedNotExist;
    AnswerLast(reply);
    EXPECT_FALSE(Visible(Row(0) + "/goRead"));
    EXPECT_TRUE(Visible(Row(0) + "/goUnread"));
    EXPECT_FALSE(Visible("UIMailDetailPopup"));
}

TEST_F(Mail, TappingAReadMailOpensItWithoutAsking) {
    Hold(MailRecord(8, "Patch notes", true, false, {}));
    OpenList();
    ASSERT_TRUE(Click(Row(0)));
    // No reply is given here, so the detail has to open from the tap itself.
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_TRUE(Visible("UIMailDetailPopup"));
    EXPECT_EQ(TextAt("UIMailDetailPopup/textTitle"), "Patch notes");
}

TEST_F(Mail, TheDetailReusesItsSlotsAndCoversTakenRewards) {
    std::vector<RewardInformation> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(Reward(DataType::Currency, 1, 100 * (i + 1)));
    Hold(MailRecord(1, "Five", true, false, five));
    Hold(MailRecord(2, "Three taken", true, true,
                    {Reward(DataType::AccountExp, 0, 40), Reward(DataType::ValuableDrop, 3, 2),
                     Reward(DataType::Currency, 2, 9)}));
    auto* detail = ScreenLinks::Open<IMailDetailPopup>();
    ASSERT_NE(detail, nullptr);
    // Build finds the mail in the store by its id, so the detail can be tested without the list
    // being open.
    detail->Build(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Visible(RewardSlot(i))) << i;
        EXPECT_FALSE(Visible(RewardSlot(i) + "/receivedCover")) << i;
    }
    EXPECT_TRUE(Visible("UIMailDetailPopup/btnGet"));
    EXPECT_FALSE(Visible("UIMailDetailPopup/btnConfirm"));

    // The same popup goes from five rewards to three. Slots 0 to 2 are filled again and get their
    // cover, slots 3 and 4 are hidden but not destroyed, and the container therefore still has
    // five children.
    detail->Build(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Visible(RewardSlot(i))) << i;
        EXPECT_TRUE(Visible(RewardSlot(i) + "/receivedCover")) << i;
    }
    EXPECT_FALSE(Visible(RewardSlot(3)));
    EXPECT_FALSE(Visible(RewardSlot(4)));
    EXPECT_EQ(platform::UiDriver::Find("UIMailDetailPopup/rewardSlotContainer")->transform().ChildCount(), 5);
    EXPECT_FALSE(Visible("UIMailDetailPopup/btnGet"));
    EXPECT_TRUE(Visible("UIMailDetailPopup/btnConfirm"));
}

TEST_F(Mail, AGearOrBuddyRewardLeavesItsCurrencySlotAsItWas) {
    Hold(MailRecord(1, "Gold", true, false, {Reward(DataType::Currency, 1, 300)}));
    Hold(MailRecord(2, "Gear", true, false, {Reward(DataType::Gear, 101, 1)}));
    auto* detail = ScreenLinks::Open<IMailDetailPopup>();
    detail->Build(1);
    const std::string before = TextAt(RewardSlot(0) + "/textCount");
    EXPECT_EQ(before, "x300");
    detail->Build(2);
    // Mail 2 is shown in the same slot 0. A Gear reward does not write the count text, so it still
    // reads x300 from mail 1 and not x1.
    EXPECT_EQ(TextAt(RewardSlot(0) + "/textCount"), before);
}

TEST_F(Mail, OnlyAMailWithRewardsStillToTakeIsClaimed) {
    struct Case {
        const char* name;
        bool taken;
        std::vector<RewardInformation> rewards;
        bool sent;
    };
    const Case cases[] = {
        {"rewards to take", false, {Reward(DataType::Currency, 1, 300)}, true},
        {"rewards taken", true, {Reward(DataType::Currency, 1, 300)}, false},
        {"no rewards", false, {}, false},
    };
    std::int64_t id = 0;
    std::size_t posted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(MailRecord(++id, c.name, true, c.taken, c.rewards));
        auto* detail = ScreenLinks::Open<IMailDetailPopup>();
        detail->Build(id);
        // Shown by hand where the popup hides it, to press it all the same.
        platform::UiDriver::Find("UIMailDetailPopup/btnGet")->SetActive(true);
        ASSERT_TRUE(Click("UIMailDetailPopup/btnGet"));
        const std::size_t now = PostQueued();
        // PostQueued is a running total over the whole test, so each case compares it with the
        // total after the case before: 1 - 0 for the first, then 1 - 1 for the two that must send
        // nothing.
        EXPECT_EQ(now - posted, c.sent ? 1u : 0u);
        if (c.sent) {
            const auto reward = Posted<RequestPackets::PlayerMailReward>(now - 1);
            ASSERT_TRUE(reward);
            EXPECT_EQ(reward->MailId, id);
            ReplyPackets::PlayerMailRewardResult reply;
            reply.ReplyCode = ReplyCode::Success;
            reply.PlayerMailDataRecord = MailRecord(id, c.name, true, true, c.rewards);
            AnswerLast(reply);
            EXPECT_FALSE(Visible("UIMailDetailPopup")) << "the reply closes the detail";
        } else {
            EXPECT_EQ(TextAt("UIToast/textDesc"), "UIPatrolPopup_NotExistReward");
            // Without a request there is no reply to close the detail, so it is closed by hand
            // before the next case opens it.
            ScreenLinks::Close<IMailDetailPopup>();
        }
        posted = now;
    }
}

TEST_F(Mail, AClaimRefreshesTheOpenListsRewardMark) {
    Hold(MailRecord(4, "Gift", true, false, {Reward(DataType::Currency, 2, 50)}));
    OpenList();
    EXPECT_TRUE(Visible(Row(0) + "/goReward"));
    ASSERT_TRUE(Click(Row(0)));
    ASSERT_TRUE(Click("UIMailDetailPopup/btnGet"));
    // The mail was already read, so tapping its row posted nothing and this single request is the
    // claim.
    ASSERT_EQ(PostQueued(), 1u);
    ReplyPackets::PlayerMailRewardResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerMailDataRecord = MailRecord(4, "Gift", true, true, {Reward(DataType::Currency, 2, 50)});
    AnswerLast(reply);
    EXPECT_FALSE(Visible(Row(0) + "/goReward"));
    EXPECT_TRUE(Visible("UIMailPopup"));
}

}  // namespace
}  // namespace tqv::test
