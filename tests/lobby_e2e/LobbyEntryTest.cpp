// The lobby a new account reaches after its tutorial run, with every shipped template loaded.
#include "LobbyE2eFixture.h"

namespace tqv::test {
namespace {

TEST_F(LobbyE2e, ANewAccountReachesTheLobbyWithItsStartButton) {
    EnterLobby();
    EXPECT_TRUE(Visible("UISinglePlayLobby/btnStart"));
}

}  // namespace
}  // namespace tqv::test
