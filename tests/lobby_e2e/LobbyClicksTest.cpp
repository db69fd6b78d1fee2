// The lobby's main page against the real server: the start button spends the run's energy on both
// sides.
#include "LobbyE2eFixture.h"
#include "screens/lobby/UISinglePlayLobby.h"

namespace tqv::test {
namespace {

TEST_F(LobbyE2e, TheStartButtonStartsARunOnBothSides) {
    EnterLobby();
    ASSERT_GE(Player().Spec()->NowEnergy(), UISinglePlayLobby::kStartEnergy);
    const int energy = Player().Spec()->NowEnergy();
    ClickAndSettle("UISinglePlayLobby/btnStart");
    EXPECT_EQ(Player().Spec()->NowEnergy(), energy - UISinglePlayLobby::kStartEnergy);
}

}  // namespace
}  // namespace tqv::test
