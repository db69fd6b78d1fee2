// The patrol popups and the evolve page clicked through against the real server: a collection, an
// immediate patrol for energy, an evolve step, and a collection refused when nothing is gathered.
#include "LobbyE2eFixture.h"
#include "framework/UIManager.h"
#include "packets/CheatRequestPackets/CheatPatrolTime.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "platform/ScrollList.h"
#include "screens/evolve/UISinglePlayEvolvePage.h"

namespace tqv::test {
namespace {

TEST_F(LobbyE2e, PatrolCollectsPatrolsAtOnceForEnergyAndRefusesAnEmptyCollection) {
    EnterLobby();
    CheatRequestPackets::CheatPatrolTime away;
    away.Hours = 2;
    Step("CheatPatrolTime 2h", away);
    Step("PlayerPatrolCheck", RequestPackets::PlayerPatrolCheck{});
    ASSERT_TRUE(Visible("UIPatrolPopup"));
    ASSERT_TRUE(Visible("UIPatrolPopup/btnGet"));

    ClickAndSettle("UIPatrolPopup/btnGet");
    EXPECT_TRUE(Visible("UIPatrolResultPopup"));
    ClickAndSettle("UIPatrolResultPopup/btnClose");
    ASSERT_TRUE(Visible("UIPatrolPopup/btnGetDisable"));
    ExpectRefusedClick("UIPatrolPopup/btnGetDisable", "UIToast");

    ClickAndSettle("UIPatrolPopup/btnImmediate");
    ASSERT_TRUE(Visible("UIImmediatePatrolPopup/btnEnergy"));
    ClickAndSettle("UIImmediatePatrolPopup/btnEnergy");
    EXPECT_FALSE(Visible("UIImmediatePatrolPopup"));
    EXPECT_TRUE(Visible("UIPatrolResultPopup"));
    ClickAndSettle("UIPatrolResultPopup/btnClose");
    ClickAndSettle("UIPatrolPopup/btnClose");
}

TEST_F(LobbyE2e, EvolveBuysTheFirstStep) {
    EnterLobby();
    StageCurrency(CurrencyType::Gold, 600);
    auto* page = UIManager::Instance().OpenUI<UISinglePlayEvolvePage>();
    ASSERT_NE(page, nullptr);
    const int first = page->ls->Count() - 1;
    page->ls->ScrollTo(first);
    const std::string row = "UISinglePlayEvolvePage/SinglePlayEvolveSlot_" + std::to_string(first);
    ASSERT_TRUE(Visible(row + "/goRedDotNormal"));
    ClickAndSettle(row + "/btnNormal");
    ClickAndSettle("UISinglePlayEvolvePage/SinglePlayEvolveTooltip/btnUnlock");
    EXPECT_EQ(Player().Evolve()->Values().size(), 1u);
    page->ls->ScrollTo(first);
    EXPECT_TRUE(Visible(row + "/btnNormal/normalActivated"));
}

}  // namespace
}  // namespace tqv::test
