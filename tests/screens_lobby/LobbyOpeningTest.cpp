// The lobby's opening flow and its per-frame check: the level-up reward is claimed exactly once
// per gained level, its reply (good or refused) lets the new-content announcement go on, and the
// announcement waits while another screen is open.
#include <algorithm>

#include "LobbyScreenFixture.h"
#include "framework/UIDecisionPopup.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelUpRewardResult.h"

namespace tqv::test {
namespace {

// Drives the lobby frame by frame against queued requests and checks the order of its opening
// steps. A gained level makes the lobby post a claim, and while that is unanswered a pending
// unlock isn't announced. Answering the claim either applies the reward and opens the level-up
// popup, whose closing leads to the announcement, or leads there directly on a refusal. The tests
// change the account first, let the lobby react, and read the posted request names and the open
// counts.
class LobbyOpening : public LobbyScreenFixture {
protected:
    // Raises the level through the same handler that takes a game's end result. The new level is
    // relative to the current one, so each call gains one level.
    static void GainLevel() {
        ReplyPackets::GameEndResult result;
        result.Level = Player().Spec()->Level() + 1;
        Player().Spec()->HandleGameEndResult(result);
    }
    // A content the account has just unlocked, waiting to be announced.
    static void PendNewContent() {
        PlayerFlagDataRecord record;
        record.Id = 40;
        record.Type = PlayerFlagType::ContentUnlock;
        record.Value = "Shop";
        // The flag is stored as owned and then also handed in as new; the second call is what
        // leaves it waiting for the announcement.
        Player().PlayerFlag()->AddOrUpdate(record);
        Player().PlayerFlag()->AddNewPlayerFlag(record);
    }
    int Sent(const std::string& name) {
        const std::vector<std::string> names = PostedNames();
        return static_cast<int>(std::ranges::count(names, name));
    }
    // Gives the position of the first request with that name. If none was posted the result equals
    // the number of requests, which is no valid index, so the request must be out before its
    // answer is given.
    std::size_t IndexOf(const std::string& name) {
        const std::vector<std::string> names = PostedNames();
        return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    }
    // An account without a Gold record counts as 0, which lets the refused claim be compared with
    // a plain number.
    static std::int64_t Gold() {
        const PlayerCurrency* gold = Player().Currency()->GetByCurrencyType(CurrencyType::Gold);
        return gold ? gold->Amount() : 0;
    }
    void AnswerLevelUp(ReplyCode code) {
        ReplyPackets::PlayerAccountLevelUpRewardResult reply;
        reply.ReplyCode = code;
        // The reward is put into the reply whatever the code is, so the refused case proves that
        // the lobby ignores records that did arrive.
        reply.RewardDataRecords = std::vector<RewardDataRecord>{{1, DataType::Currency, 5, 77, 500}};
        UISinglePlayLobby* lobby = UIManager::Instance().GetUI<UISinglePlayLobby>();
        // The condition handed to Answer holds once the lobby has ended its claim check. It uses
        // the lobby pointer, so the lobby must be open when this is called.
        Answer(IndexOf("PlayerAccountLevelUpReward"), reply,
               [lobby] { return !lobby->IsCheckingLevelupReward; });
    }
};

struct ClaimCase {
    const char* when;
    bool beforeOpening;
    bool whileOpen;
    int claims;
};

class LobbyLevelUpClaim : public LobbyOpening, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(LobbyLevelUpClaim, IsSentOncePerGainedLevel) {
    if (GetParam().beforeOpening)
        GainLevel();
    OpenLobby();
    if (GetParam().whileOpen)
        GainLevel();
    // Ten frames give the per-frame check many chances to send a second claim for the same level.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Sent("PlayerAccountLevelUpReward"), GetParam().claims);
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyLevelUpClaim,
                         ::testing::Values(ClaimCase{"no level gained", false, false, 0},
                                           ClaimCase{"a level gained before the lobby opens", true, false, 1},
                                           ClaimCase{"a level gained while the lobby is open", false, true,
                                                     1}));

TEST_F(LobbyOpening, AClaimedRewardShowsTheLevelUpPopupWhoseCloseAnnouncesNewContents) {
    GainLevel();
    PendNewContent();
    OpenLobby();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(opened_["UINewContentPopup"], 0) << "held back while the claim is outstanding";

    AnswerLevelUp(ReplyCode::Success);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(levelUp_->built, 1);
    EXPECT_EQ(opened_["UISinglePlayLevelUpPopup"], 1);
    // The announcement is expected directly after the close, with no frame in between.
    levelUp_->Close();
    EXPECT_EQ(opened_["UINewContentPopup"], 1);
}

TEST_F(LobbyOpening, ARefusedClaimAppliesNothingAndGoesOnToTheAnnouncement) {
    GainLevel();
    PendNewContent();
    OpenLobby();
    AnswerLevelUp(ReplyCode::Failed);
    EXPECT_EQ(Gold(), 0);
    // Here -1 goes with a popup that was never opened; the successful claim leaves 1.
    EXPECT_EQ(levelUp_->built, -1);
    EXPECT_EQ(opened_["UISinglePlayLevelUpPopup"], 0);
    EXPECT_EQ(opened_["UINewContentPopup"], 1);
}

TEST_F(LobbyOpening, NewContentsWaitWhileAnotherScreenIsOpen) {
    OpenLobby();
    UIManager::Instance().OpenUI<UIDecisionPopup>();
    PendNewContent();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(opened_["UINewContentPopup"], 0);

    UIManager::Instance().CloseUI<UIDecisionPopup>();
    // One frame after the close is enough, because the unlock stayed pending and the per-frame
    // check finds it.
    Frame();
    EXPECT_EQ(opened_["UINewContentPopup"], 1);
}

TEST_F(LobbyOpening, TheBackKeyAsksToLeaveAndKeepsTheLobby) {
    OpenLobby();
    UIManager::RequestClose();
    EXPECT_TRUE(Visible("UISinglePlayLobby"));
    EXPECT_TRUE(Visible("UIDecisionPopup"));
}

}  // namespace
}  // namespace tqv::test
