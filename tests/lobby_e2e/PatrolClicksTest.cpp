// The patrol popups and the evolve page clicked through against the real server: a collection, an
// immediate patrol for energy, an evolve step, and a collection refused when nothing is gathered.
#include "LobbyE2eFixture.h"
#include "framework/UIManager.h"
#include "packets/CheatRequestPackets/CheatAccountSetEnergy.h"
#include "packets/CheatRequestPackets/CheatAccountSetLevel.h"
#include "packets/CheatRequestPackets/CheatChapterClear.h"
#include "packets/CheatRequestPackets/CheatEvolveAtData.h"
#include "packets/CheatRequestPackets/CheatPatrolTime.h"
#include "packets/RequestPackets/PlayerGearEquipRefresh.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "platform/ScrollList.h"
#include "screens/evolve/UISinglePlayEvolvePage.h"

namespace tqv::test {
namespace {

TEST_F(LobbyE2e, PatrolCollectsPatrolsAtOnceForEnergyAndRefusesAnEmptyCollection) {
    EnterLobby();
    // Patrol opens with the first chapter cleared, the immediate patrol with the fourth evolve step.
    CheatRequestPackets::CheatChapterClear cleared;
    cleared.Chapter = 1;
    Step("CheatChapterClear 1", cleared);
    CheatRequestPackets::CheatEvolveAtData evolved;
    evolved.EvolveDataId = 4;
    // The steps it grants open a buddy place, which the cheat's reply leaves to this refresh.
    Perform(evolved);
    Step("PlayerGearEquipRefresh", RequestPackets::PlayerGearEquipRefresh{});
    CheatRequestPackets::CheatAccountSetEnergy energy;
    energy.Energy = 30;
    Step("CheatAccountSetEnergy 30", energy);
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
    // Evolve opens at level 3.
    CheatRequestPackets::CheatAccountSetLevel level;
    level.Level = 3;
    Step("CheatAccountSetLevel 3", level);
    StageCurrency(CurrencyType::Gold, 600);
    auto* page = UIManager::Instance().OpenUI<UISinglePlayEvolvePage>();
    ASSERT_NE(page, nullptr);
    const int first = page->ls->Count() - 1;
    page->ls->ScrollTo(first);
    Settle();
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
