// The gear page and its detail popup against the real server: a new account's worn weapon taken
// off and put on again, levelled once and as far as the purse goes, and the next level the scrolls
// no longer pay refused with its toast; both sides compared after each click.
#include "LobbyE2eFixture.h"
#include "framework/UIManager.h"
#include "screens/gear/UISinglePlayGearPage.h"

namespace tqv::test {
namespace {

constexpr const char* kWeapon = "UISinglePlayGearPage/slots_0/SinglePlayEquipGearSlot";
constexpr const char* kSpare = "UISinglePlayGearPage/gearScrollRect/SinglePlayGearSlot_0";
constexpr const char* kPopup = "UISinglePlayGearPopup";

class GearClicks : public LobbyE2e {
protected:
    // The page as the page bar opens it.
    void OpenGearPage() {
        ASSERT_NE(UIManager::Instance().OpenUI<UISinglePlayGearPage>(), nullptr);
        ASSERT_TRUE(Visible("UISinglePlayGearPage"));
    }
    static std::string Popup(const std::string& child) { return std::string(kPopup) + "/" + child; }
    static int WornWeaponLevel() {
        const auto equips = Player().Gear()->Equips();
        const auto weapon = equips.find(GearPartType::WP);
        return weapon != equips.end() && weapon->second ? weapon->second->Level() : 0;
    }
};

TEST_F(GearClicks, TheWeaponComesOffGoesOnAndLevelsUp) {
    EnterLobby();
    OpenGearPage();
    ASSERT_TRUE(Visible(kWeapon));
    EXPECT_FALSE(Visible(kSpare));

    ASSERT_TRUE(ClickAndSettle(kWeapon));
    ASSERT_TRUE(ClickAndSettle(Popup("btnUnequip")));
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_FALSE(Visible(kWeapon));
    ASSERT_TRUE(Visible(kSpare));
    EXPECT_TRUE(Visible(std::string(kSpare) + "/recommendCover"));

    ASSERT_TRUE(ClickAndSettle(kSpare));
    ASSERT_TRUE(ClickAndSettle(Popup("btnEquip")));
    EXPECT_FALSE(Visible(kPopup));
    ASSERT_TRUE(Visible(kWeapon));
    EXPECT_FALSE(Visible(kSpare));

    ASSERT_EQ(WornWeaponLevel(), 1);
    ASSERT_TRUE(ClickAndSettle(kWeapon));
    ASSERT_TRUE(ClickAndSettle(Popup("btnLevelup")));
    EXPECT_EQ(WornWeaponLevel(), 2);
    EXPECT_EQ(TextAt(Popup("textSlotLevel")).substr(0, 2), "2/");
}

// The scrolls held pay a few levels at once; the next level is then refused.
TEST_F(GearClicks, TheWeaponLevelsAsFarAsThePurseGoesAndNoFurther) {
    EnterLobby();
    OpenGearPage();
    ASSERT_TRUE(ClickAndSettle(kWeapon));
    ASSERT_TRUE(ClickAndSettle(Popup("btnLevelupOnce")));
    const int level = WornWeaponLevel();
    EXPECT_GT(level, 2);
    EXPECT_EQ(TextAt(Popup("textSlotLevel")).substr(0, 2), std::to_string(level) + "/");
    ASSERT_TRUE(Visible(Popup("btnLevelup")));

    ExpectRefusedClick(Popup("btnLevelup"), "UIToast");
    EXPECT_EQ(WornWeaponLevel(), level);
    EXPECT_NE(TextAt(Popup("currencyField/textLevelupScroll")).find("<color=#ff0000>"), std::string::npos);
}

}  // namespace
}  // namespace tqv::test
