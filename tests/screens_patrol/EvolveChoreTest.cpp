// Autoplay's evolve visit through a stand-in page bar: it buys the step whose red dot shows and
// goes back to the main page; with nothing affordable it only opens and leaves the page.
#include "PatrolScreenFixture.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "screens/evolve/EvolveChore.h"
#include "screens/evolve/UISinglePlayEvolvePage.h"
#include "support/StandInPageBar.h"

namespace tqv::test {
namespace {

class EvolveChoreVisit : public PatrolScreenFixture {
protected:
    void SetUp() override {
        PatrolScreenFixture::SetUp();
        StandInPageBar::Make({{"btnEvolve", [] { UIManager::Instance().OpenUI<UISinglePlayEvolvePage>(); }},
                              {"btnMain", [] { UIManager::Instance().CloseUI<UISinglePlayEvolvePage>(); }}});
        chore_ = EvolveChore::Make();
        chore_.begin();
    }

    AutoPlayChore chore_;
};

TEST_F(EvolveChoreVisit, BuysTheAffordableStepAndLeaves) {
    HoldSpec(1);
    Hold(CurrencyType::Gold, 600);
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    EXPECT_TRUE(Visible("UISinglePlayEvolvePage"));
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    ASSERT_EQ(PostQueued(), 1u);
    const auto sent = Posted<RequestPackets::PlayerEvolve>(0);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->EvolveDataId, 1);
    EXPECT_EQ(chore_.step(), ChoreStatus::Done);
    EXPECT_FALSE(Visible("UISinglePlayEvolvePage"));
}

TEST_F(EvolveChoreVisit, WithNothingAffordableOnlyOpensAndLeaves) {
    HoldSpec(1);
    Hold(CurrencyType::Gold, 599);
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    EXPECT_EQ(chore_.step(), ChoreStatus::Working);
    EXPECT_EQ(chore_.step(), ChoreStatus::Done);
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_FALSE(Visible("UISinglePlayEvolvePage"));
}

}  // namespace
}  // namespace tqv::test
