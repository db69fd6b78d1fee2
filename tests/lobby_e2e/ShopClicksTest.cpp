// The shop's screens clicked through against the real server: a free, a key, a diamond and a ten
// pull, the daily free diamonds and a daily product, a patrol-gold product and an energy refill,
// each compared with the server's database; and a pull the account cannot afford, refused with its
// alert and nothing changed.
#include "LobbyE2eFixture.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayEnergyPopup.h"
#include "account/links/ISinglePlayShopPage.h"
#include "framework/AdsManager.h"
#include "framework/LocalizeManager.h"

namespace tqv::test {
namespace {

constexpr const char* kPage = "UISinglePlayShopPage/";
constexpr const char* kResult = "UISinglePlayGachaResultPopup/";

class ShopClicks : public LobbyE2e {
protected:
    void SetUp() override {
        LobbyE2e::SetUp();
        EnterLobby();
        // The shop's and the gear's tutorials played, so no guided overlay waits behind a pull.
        for (const TutorialType tutorial : {TutorialType::Shop, TutorialType::Gear}) {
            RequestPackets::PlayerTutorial played;
            played.TutorialType = tutorial;
            Step("PlayerTutorial " + std::string(EnumName(tutorial)), played);
        }
        AdsManager::Instance().InitAds();
        ASSERT_TRUE(StepUntil([] { return AdsManager::Instance().IsRewardedAdReady(); }));
        ASSERT_NE(ScreenLinks::Open<ISinglePlayShopPage>(), nullptr);
        ASSERT_TRUE(Visible("UISinglePlayShopPage"));
    }

    // Taps through the result popup the pull opened, as a player leaves it.
    void LeaveResult() {
        ASSERT_TRUE(Visible("UISinglePlayGachaResultPopup"));
        if (Visible(kResult + std::string("btnSkip10"))) {
            ASSERT_TRUE(platform::UiDriver::Click(kResult + std::string("btnSkip10")));
            ASSERT_TRUE(platform::UiDriver::Click(kResult + std::string("resultView10/btnClose")));
        } else {
            ASSERT_TRUE(platform::UiDriver::Click(kResult + std::string("btnNext")));
        }
        EXPECT_FALSE(Visible("UISinglePlayGachaResultPopup"));
    }
};

TEST_F(ShopClicks, PullsOfEveryKindMatchTheServer) {
    ClickAndSettle(kPage + std::string("btnGachaKeyGoldFree"));
    LeaveResult();
    EXPECT_TRUE(Visible(kPage + std::string("gachaKeyGoldFreeTimer")));

    StageCurrency(CurrencyType::GachaKeySilver, 1);
    ClickAndSettle(kPage + std::string("btnGearGachaSilverKey"));
    LeaveResult();

    StageCurrency(CurrencyType::Diamond, 300);
    ClickAndSettle(kPage + std::string("btnGearGachaGoldKey"));
    LeaveResult();

    StageCurrency(CurrencyType::Diamond, 2700);
    ClickAndSettle(kPage + std::string("btnGear10GachaGoldKey"));
    LeaveResult();
}

TEST_F(ShopClicks, DailyFreeDiamondsADailyProductAndAPatrolGoldProductMatchTheServer) {
    ASSERT_TRUE(Visible(kPage + std::string("UIDailyProductSlot_0/redDot")));
    ClickAndSettle(kPage + std::string("UIDailyProductSlot_0/btnSlot"));
    EXPECT_TRUE(Visible(kPage + std::string("UIDailyProductSlot_0/adCover")));

    StageCurrency(CurrencyType::Gold, 100000);
    StageCurrency(CurrencyType::Diamond, 1000);
    bool bought = false;
    for (int slot = 1; !bought && Visible(kPage + std::string("UIDailyProductSlot_") + std::to_string(slot));
         ++slot) {
        const std::string path = kPage + std::string("UIDailyProductSlot_") + std::to_string(slot);
        if (Visible(path + "/singlePlayGearSlot"))
            continue;
        ClickAndSettle(path + "/btnSlot");
        ClickAndSettle("UIBuyCurrencyConfirmPopup/btnBuy");
        EXPECT_TRUE(Visible(path + "/disableCover"));
        bought = true;
    }
    EXPECT_TRUE(bought) << "the day's line-up has a product that is no gear";

    if (Visible(kPage + std::string("UIGoldProductSlot_1"))) {
        ClickAndSettle(kPage + std::string("UIGoldProductSlot_1/btnSlot"));
        ClickAndSettle("UIBuyCurrencyConfirmPopup/btnBuy");
    }
}

TEST_F(ShopClicks, AnEnergyRefillByDiamondsMatchesTheServer) {
    StageCurrency(CurrencyType::Diamond, 50);
    ASSERT_NE(ScreenLinks::Open<ISinglePlayEnergyPopup>(), nullptr);
    ClickAndSettle("UISinglePlayEnergyPopup/btnEnergyDia");
    EXPECT_FALSE(Visible("UISinglePlayEnergyPopup"));
    EXPECT_TRUE(Visible("UIToast"));
    EXPECT_EQ(Player().Spec()->EnergyDiaPurchaseCount(), 1);
}

TEST_F(ShopClicks, AnUnaffordablePullIsRefusedWithItsAlert) {
    ExpectRefusedClick(kPage + std::string("btnSpecialGacha10"), "UIToast");
    EXPECT_EQ(TextAt("UIToast/textDesc"), LocalizeManager::Instance().GetText("WarningGacha"));
}

}  // namespace
}  // namespace tqv::test
