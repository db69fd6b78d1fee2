// Autoplay's "lobby-popups" chore: it closes the level-up popup and plays a tutorial through by
// tapping its hole, also one that a popup held back, then reports done with the lobby free; with
// nothing in the way it is done at once.
#include "LobbyScreenFixture.h"
#include "framework/UIDecisionPopup.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/ReplyPackets/PlayerTutorialResult.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/lobby/LobbyPopupsChore.h"

namespace tqv::test {
namespace {

class LobbyPopupsChoreTest : public LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        chore_ = LobbyPopupsChore::Make();
        chore_.begin();
    }
    // Steps the chore once a frame while no request is in flight, answering the tutorial requests;
    // whether it reported done within the frames.
    bool RunChore(int frames = 400) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            const std::size_t posted = PostQueued();
            for (; nextToAnswer_ < posted; ++nextToAnswer_) {
                ReplyPackets::PlayerTutorialResult reply;
                reply.ReplyCode = ReplyCode::Success;
                http_->Answer(nextToAnswer_, PacketSerializer::SerializeReplyText(reply));
            }
            if (!Network().IsIdle())
                continue;
            if (chore_.step() == ChoreStatus::Done)
                return true;
        }
        return false;
    }

    AutoPlayChore chore_;
    std::size_t nextToAnswer_ = 1;
};

TEST_F(LobbyPopupsChoreTest, ItIsRegisteredFirst) {
    const std::vector<std::string> names = AutoPlayChores::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "lobby-popups");
}

TEST_F(LobbyPopupsChoreTest, WithNothingInTheWayItIsDoneAtOnce) {
    OpenLobby();
    EXPECT_EQ(chore_.step(), ChoreStatus::Done);
}

TEST_F(LobbyPopupsChoreTest, ItClosesTheLevelUpPopup) {
    OpenLobby();
    platform::GameObject* popup = platform::GameObject::Create("UISinglePlayLevelUpPopup");
    platform::GameObject* close = platform::GameObject::Create("btnClose", &popup->transform());
    close->AddComponent<platform::Button>()->onClick.AddListener([this, popup] {
        levelUp_->Close();
        popup->SetActive(false);
    });
    levelUp_->open = true;
    EXPECT_TRUE(RunChore());
    EXPECT_FALSE(levelUp_->open);
}

TEST_F(LobbyPopupsChoreTest, ItPlaysAQueuedTutorialThrough) {
    AddFlag(1, PlayerFlagType::ContentUnlock, "Patrol");
    OpenLobby();
    EXPECT_TRUE(RunChore());
    EXPECT_FALSE(Visible("UITutorial"));
    EXPECT_EQ(Analytics().Count("funnel_10_tuto_end"), 1);
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
}

TEST_F(LobbyPopupsChoreTest, ItClosesWhatHoldsBackAQueuedTutorial) {
    OpenLobby();
    UIManager::Instance().OpenUI<UIDecisionPopup>();
    Player().PlayerFlag()->AddTuto(TutorialType::Patrol);
    EXPECT_TRUE(RunChore());
    EXPECT_FALSE(Visible("UIDecisionPopup"));
    EXPECT_EQ(Analytics().Count("funnel_10_tuto_end"), 1);
    EXPECT_EQ(UIManager::GetUIStackCount(), 1);
}

}  // namespace
}  // namespace tqv::test
