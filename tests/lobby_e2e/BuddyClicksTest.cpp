// The buddy popup and the skin popup clicked through against the real server: a refused unlock and
// equip, then unlock, both level-ups, equip, unequip, skin equip and unequip, with the account
// compared with the server's database after each click.
#include "LobbyE2eFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/ISkinPopup.h"
#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "packets/CheatRequestPackets/CheatAccountSetLevel.h"
#include "packets/RequestPackets/PlayerEvolve.h"

namespace tqv::test {
namespace {

class BuddyClicks : public LobbyE2e {
protected:
    // The gear page opens the popup, then builds it with the buddy's row.
    static void OpenBuddy(int dataId) {
        const BuddyData* row = DataManager::Instance()->Buddy().GetByDataId(dataId);
        ASSERT_NE(row, nullptr);
        ScreenLinks::Open<IBuddyPopup>()->Build(*row);
    }
    static std::string Toast(const std::string& key) { return LocalizeManager::Instance().GetText(key); }
    static const PlayerBuddy* Ember() { return Player().Buddy()->GetByDataId(1); }
};

TEST_F(BuddyClicks, UnlockLevelUpEquipAndWearABuddyThroughItsPopups) {
    EnterLobby();
    // The most precious buddy costs more diamonds than a new account holds.
    OpenBuddy(6);
    ExpectRefusedClick("UIBuddyPopup/btnUnlock", "UIToast");
    EXPECT_EQ(TextAt("UIToast/textDesc"), Toast("WarningUnlockBuddy"));

    StageCurrency(CurrencyType::Diamond, 1000);
    StageCurrency(CurrencyType::Gold, 100000);
    OpenBuddy(1);
    ClickAndSettle("UIBuddyPopup/btnUnlock");
    ASSERT_NE(Ember(), nullptr);
    EXPECT_TRUE(Visible("UIBuddyGetPopup"));
    ClickAndSettle("UIBuddyGetPopup/btnClose");
    EXPECT_FALSE(Visible("UIBuddyPopup/lockCover"));

    ClickAndSettle("UIBuddyPopup/btnLevelup");
    EXPECT_EQ(Ember()->Level(), 2);
    ClickAndSettle("UIBuddyPopup/btnLevelupAvailable");
    EXPECT_GT(Ember()->Level(), 2);

    // No buddy slot is open yet.
    ExpectRefusedClick("UIBuddyPopup/btnEquip", "UIToast");
    EXPECT_EQ(TextAt("UIToast/textDesc"), Toast("EmptyBuddySlotNotExist"));

    // The evolve step that opens the first buddy slot.
    CheatRequestPackets::CheatAccountSetLevel level;
    level.Level = 2;
    Step("CheatAccountSetLevel 2", level);
    for (const int step : {1, 2}) {
        RequestPackets::PlayerEvolve evolve;
        evolve.EvolveDataId = step;
        Step("PlayerEvolve " + std::to_string(step), evolve);
    }
    ASSERT_EQ(Player().Buddy()->UnlockBuddySlotCount(), 1);

    OpenBuddy(1);
    ClickAndSettle("UIBuddyPopup/btnEquip");
    EXPECT_FALSE(Visible("UIBuddyPopup"));
    ASSERT_EQ(Player().Buddy()->Equips().size(), 1u);
    EXPECT_EQ(Player().Buddy()->Equips()[0], Ember());

    OpenBuddy(1);
    ClickAndSettle("UIBuddyPopup/btnUnequip");
    EXPECT_EQ(Player().Buddy()->Equips()[0], nullptr);

    ScreenLinks::Open<ISkinPopup>();
    ASSERT_TRUE(platform::UiDriver::Click("UISkinPopup/UISkinSlot_0"));
    ClickAndSettle("UISkinPopup/btnEquip");
    ASSERT_NE(Player().Buddy()->Skin(), nullptr);
    EXPECT_EQ(Player().Buddy()->Skin()->DataId(), 1);

    ScreenLinks::Open<ISkinPopup>();
    EXPECT_TRUE(Visible("UISkinPopup/UISkinSlot_0/equipCover"));
    ASSERT_TRUE(platform::UiDriver::Click("UISkinPopup/UISkinSlot_0"));
    ClickAndSettle("UISkinPopup/btnUnequip");
    EXPECT_EQ(Player().Buddy()->Skin(), nullptr);
}

}  // namespace
}  // namespace tqv::test
