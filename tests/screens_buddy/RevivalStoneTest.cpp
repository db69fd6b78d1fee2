// The stone revival while its request is in flight: no other choice can be made, a refusal gives
// the choices back, and the reply revives only while the run still waits in its revival state.
#include "BuddyScreenFixture.h"
#include "account/links/IPlayManager.h"
#include "account/links/IRevivalPopup.h"
#include "packets/ReplyPackets/GameRevivalByStoneResult.h"

namespace tqv::test {
namespace {

// Brings every test to the same point: two stones held, one revival of each kind left, the popup
// open and the stone request queued but not answered. Each test then decides how the reply
// arrives.
class StoneRevival : public BuddyScreenFixture {
protected:
    void SetUp() override {
        BuddyScreenFixture::SetUp();
        ScreenLinks::Binding<IPlayManager> binding;
        // Asks for the live run on each call instead of keeping a pointer taken at binding time.
        binding.get = [] { return static_cast<IPlayManager*>(PlayManager::Live()); };
        ScreenLinks::Bind<IPlayManager>(std::move(binding));
        Hold(CurrencyType::RevivalStone, 2);
        PlayManager::Instance().revivalADCount = 1;
        PlayManager::Instance().revivalStoneCount = 1;
        ScreenLinks::Open<IRevivalPopup>();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on
        // request 0 being there.
        ASSERT_TRUE(Click("UIRevivalPopup/btnRevivalStone"));
        ASSERT_EQ(PostQueued(), 1u);
    }
    // A refusal and a success carry the same currency record; only the code differs.
    static ReplyPackets::GameRevivalByStoneResult Reply(ReplyCode code) {
        ReplyPackets::GameRevivalByStoneResult reply;
        reply.ReplyCode = code;
        reply.PlayerCurrencyDataRecord = PlayerCurrencyDataRecord{1, CurrencyType::RevivalStone, 104, 77};
        return reply;
    }
};

TEST_F(StoneRevival, WhileInFlightNoOtherChoiceCanBeMade) {
    EXPECT_FALSE(Click("UIRevivalPopup/btnClose"));
    EXPECT_FALSE(Click("UIRevivalPopup/btnRevivalAD"));
    EXPECT_FALSE(Click("UIRevivalPopup/btnRevivalStone"));
    // Still the one request from SetUp: the second tap on the stone button added none.
    EXPECT_EQ(PostQueued(), 1u);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Visible("UIRevivalPopup"));
}

TEST_F(StoneRevival, ARefusalGivesTheChoicesBack) {
    // The condition waits for the close button to work again, which is the visible sign that the
    // refusal has been handled.
    Answer(0, Reply(ReplyCode::Failed), [] {
        return platform::UiDriver::Find("UIRevivalPopup/btnClose")
            ->GetComponent<platform::Button>()
            ->interactable;
    });
    EXPECT_TRUE(Visible("UIRevivalPopup"));
    EXPECT_EQ(PlayManager::Instance().revivalStoneCount, 1);
    ASSERT_TRUE(Click("UIRevivalPopup/btnClose"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"EndGame"});
}

TEST_F(StoneRevival, TheReplyRevivesOnlyWhileTheRunWaitsInItsRevivalState) {
    PlayManager& run = PlayManager::Instance();
    // The run ends while the request is in flight. The popup still closes and the stone balance
    // still drops from 2 to 1, as the reply says, but no revival is used up.
    run.state = PlayManager::STATE::GameEnd;
    Answer(0, Reply(ReplyCode::Success), [] { return !Visible("UIRevivalPopup"); });
    EXPECT_EQ(run.revivalStoneCount, 1) << "the run had ended: no revival";
    EXPECT_EQ(run.state, PlayManager::STATE::GameEnd);
    EXPECT_EQ(Player().Currency()->GetByCurrencyType(CurrencyType::RevivalStone)->Amount(), 1);

    ScreenLinks::Open<IRevivalPopup>();
    ASSERT_TRUE(Click("UIRevivalPopup/btnRevivalStone"));
    // The answered request stays in the queue, so the new one has index 1.
    ASSERT_EQ(PostQueued(), 2u);
    // Set after the tap and before the reply: what counts is the state when the reply arrives, not
    // when the request was sent.
    run.state = PlayManager::STATE::Revive;
    Answer(1, Reply(ReplyCode::Success), [] { return !Visible("UIRevivalPopup"); });
    EXPECT_EQ(run.revivalStoneCount, 0);
    EXPECT_NE(run.state, PlayManager::STATE::Revive);
}

}  // namespace
}  // namespace tqv::test
