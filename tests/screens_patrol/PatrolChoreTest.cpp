// Autoplay's patrol visit through a stand-in lobby button: it collects what is gathered, dismisses
// the result and closes the popup; with nothing gathered it only opens and closes the popup.
#include <chrono>

#include "PatrolScreenFixture.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "platform/Ui.h"
#include "screens/patrol/PatrolChore.h"
#include "screens/patrol/UIPatrolPopup.h"

namespace tqv::test {
namespace {

// Steps the chore by hand and checks the screens and the request queue between steps. The set-up
// builds a lobby button whose click opens the patrol popup, then makes and begins the chore; the
// gathered amount is set before the first step. Collecting takes three steps, with the reply
// delivered between the second and third, while an empty patrol takes two.
class PatrolChoreVisit : public PatrolScreenFixture {
protected:
    void SetUp() override {
        PatrolScreenFixture::SetUp();
        platform::GameObject* lobby = platform::GameObject::Create("UISinglePlayLobby");
        platform::GameObject* button = platform::GameObject::Create("btnPatrol", &lobby->transform());
        button->AddComponent<platform::Button>()->onClick.AddListener(
            [] { UIManager::Instance().OpenUI<UIPatrolPopup>(); });
        chore_ = PatrolChore::Make();
        chore_.begin();
    }
    static void HoldPatrol(std::int64_t gold) {
        PlayerPatrolDataRecord record;
        record.Chapter = 1;
        record.Gold = gold;
        // Counted back from the server's clock, so the record is one hour old whatever the
        // device's time.
        record.LastRewardAt = ApiNetworkManager::Instance().ServerTime() - std::chrono::hours(1);
        Player().Patrol()->AddOrUpdate(record);
    }

    AutoPlayChore chore_;
};

TEST_F(PatrolChoreVisit, CollectsDismissesTheResultAndCloses) {
    HoldPatrol(300);
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    EXPECT_TRUE(Visible("UIPatrolPopup"));
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    ASSERT_EQ(PostQueued(), 1u);
    ASSERT_TRUE(Posted<RequestPackets::PlayerPatrolGet>(0));
    ReplyPackets::PlayerPatrolGetResult result;
    result.ReplyCode = ReplyCode::Success;
    ValuableDropResultDataRecord gold;
    gold.DataType = DataType::Currency;
    // The drop names a row of the currency table, so its id is looked up by type instead of using
    // the enum value.
    gold.DataId = DataManager::Instance()->Currency().GetByCurrencyType(CurrencyType::Gold)->Id;
    gold.RewardCount = 300;
    result.ValuableDropResultDataRecords = std::vector<ValuableDropResultDataRecord>{gold};
    // The reply must have opened the result popup before the chore steps again, since the last
    // step dismisses it.
    Answer(0, result, [] { return Visible("UIPatrolResultPopup"); });
    EXPECT_EQ(chore_.step(), ChoreStatus::Done);
    EXPECT_FALSE(Visible("UIPatrolResultPopup"));
    EXPECT_FALSE(Visible("UIPatrolPopup"));
}

TEST_F(PatrolChoreVisit, WithNothingGatheredOnlyOpensAndCloses) {
    HoldPatrol(0);
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    EXPECT_EQ(chore_.step(), ChoreStatus::Done);
    // Checked after the chore is done, so a request queued by either step would be caught.
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_FALSE(Visible("UIPatrolPopup"));
}

}  // namespace
}  // namespace tqv::test
