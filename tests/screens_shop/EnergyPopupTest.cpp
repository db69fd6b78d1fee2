// The energy popup over the shipped settings (50 diamonds a refill, 5 diamond and 3 advert refills
// a day): the price is checked before the day's limit, a refill closes the popup, and its toast
// waits for the server's success.
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "packets/ReplyPackets/EnergyPurchaseByDiamondResult.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/EnergyPurchaseByDiamond.h"
#include "screens/shop/UISinglePlayEnergyPopup.h"

namespace tqv::test {
namespace {

// Drives the energy popup by clicks on its buttons and reads what comes out: the request queued
// for the server, the toast, the alert on the price label and the analytics event. A table of
// account states feeds one parameterised test for both buttons; two plain tests cover the labels
// and the handling of replies. The tests go through Open, which writes the balance and both used
// counts into the account before the popup opens.
constexpr const char* kPopup = "UISinglePlayEnergyPopup";

class EnergyPopup : public ShopScreenFixture {
protected:
    // The counts are refills already used today, not refills left. A failed ASSERT here returns
    // from this helper only, so the calling test runs on.
    void Open(std::int64_t diamonds, int diaUsed, int adUsed) {
        Hold(CurrencyType::Diamond, diamonds);
        Player().Spec()->UpdateEnergyDiaPurchaseCount(diaUsed);
        Player().Spec()->UpdateEnergyAdPurchaseCount(adUsed);
        ASSERT_NE(UIManager::Instance().OpenUI<UISinglePlayEnergyPopup>(), nullptr);
    }
};

struct EnergyCase {
    const char* button;
    std::int64_t diamonds;
    int diaUsed;
    int adUsed;
    // "EnergyPurchaseByDiamond", "EnergyPurchaseByAdvertisement", or empty when refused.
    const char* request;
    // The toast of a refusal.
    const char* refusal;
};

// The rows sit on both sides of each limit. 50 diamonds with 4 refills used is the last purchase
// allowed; 49 with 5 used breaks both rules and expects the price toast, which pins the order of
// the checks. The first advert row has no diamonds and all 5 diamond refills used, so neither may
// block an advert refill.
const EnergyCase kEnergyCases[] = {
    {"btnEnergyDia", 50, 4, 0, "EnergyPurchaseByDiamond", ""},
    {"btnEnergyDia", 49, 0, 0, "", "WarningPurchaseEnergyDia"},
    {"btnEnergyDia", 49, 5, 0, "", "WarningPurchaseEnergyDia"},
    {"btnEnergyDia", 50, 5, 0, "", "WarningPurchaseEnergyDiaMax"},
    {"btnEnergyAd", 0, 5, 2, "EnergyPurchaseByAdvertisement", ""},
    {"btnEnergyAd", 0, 0, 3, "", "WarningPurchaseEnergyAdMax"},
};

class EnergyCheck : public EnergyPopup, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyCheck, ThePriceComesBeforeTheLimit) {
    const EnergyCase& energy = GetParam();
    LoadAdvert();
    Open(energy.diamonds, energy.diaUsed, energy.adUsed);
    ASSERT_TRUE(Click(kPopup + std::string("/") + energy.button));
    // Copied into std::string so that the comparisons below go by content, not by pointer.
    const std::string request = energy.request;
    if (request.empty()) {
        EXPECT_EQ(PostQueued(), 0u);
        EXPECT_EQ(Toast(), Text(energy.refusal));
        EXPECT_TRUE(Visible(kPopup));
        const bool shortOfDiamonds = std::string(energy.refusal) == "WarningPurchaseEnergyDia";
        // Only the price refusal sets off the price label; a refusal for the day's limit must
        // leave its trigger history empty.
        EXPECT_EQ(Triggers(kPopup + std::string("/textDiaAmount")),
                  shortOfDiamonds ? std::vector<std::string>{"TextAlert"} : std::vector<std::string>{});
        EXPECT_EQ(Analytics().Count("BuyEnergy"), 0);
        return;
    }
    ASSERT_EQ(PostQueued(), 1u);
    const bool byAds = request == "EnergyPurchaseByAdvertisement";
    EXPECT_EQ(byAds ? Posted<RequestPackets::EnergyPurchaseByAdvertisement>(0).has_value()
                    : Posted<RequestPackets::EnergyPurchaseByDiamond>(0).has_value(),
              true);
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_EQ(Toast(), "") << "the toast waits for the reply";
    // The event carries the balance from before the purchase: the first row logs PlayerDia=50. The
    // whole string is compared, so the order of the parameters counts too.
    EXPECT_EQ(Event("BuyEnergy"),
              std::string("BuyEnergy BuyEnergyByAds=") + (byAds ? "1" : "0") +
                  " PlayerLevel=9 PlayerGold=0 PlayerDia=" + std::to_string(energy.diamonds));
}

INSTANTIATE_TEST_SUITE_P(Table, EnergyCheck, ::testing::ValuesIn(kEnergyCases));

TEST_F(EnergyPopup, ShowsThePricesAndTheRefillsLeftToday) {
    // 2 of 5 and 1 of 3 are used, so the labels read 3 and 2 left.
    Open(0, 2, 1);
    EXPECT_EQ(TextAt("UISinglePlayEnergyPopup/textDiaAmount"), "50");
    EXPECT_EQ(TextAt("UISinglePlayEnergyPopup/textDiaEnergyAmount"), "30");
    EXPECT_EQ(TextAt("UISinglePlayEnergyPopup/textAdEnergyAmount"), "10");
    EXPECT_EQ(TextAt("UISinglePlayEnergyPopup/textDiaEnergyCount"), "3 / 5");
    EXPECT_EQ(TextAt("UISinglePlayEnergyPopup/textAdEnergyCount"), "2 / 3");
}

TEST_F(EnergyPopup, TheRefillToastShowsOnTheServersSuccessOnly) {
    Open(120, 0, 0);
    ASSERT_TRUE(Click("UISinglePlayEnergyPopup/btnEnergyDia"));
    ASSERT_EQ(PostQueued(), 1u);
    ReplyPackets::EnergyPurchaseByDiamondResult refused;
    refused.ReplyCode = ReplyCode::FailedNotEnoughCurrency;
    // A refusal leaves no new count to wait for, so the wait is for the sender to fall idle.
    Answer(0, refused, [] { return Network().SenderA().IsIdle(); });
    Frames(2);
    EXPECT_NE(Toast(), Text("PurchaseEnergyDia"));

    // The first click closed the popup, so it is opened again; PostQueued counts on from the first
    // request, hence 2 below and index 1 in the answer.
    UIManager::Instance().OpenUI<UISinglePlayEnergyPopup>();
    ASSERT_TRUE(Click("UISinglePlayEnergyPopup/btnEnergyDia"));
    ASSERT_EQ(PostQueued(), 2u);
    ReplyPackets::EnergyPurchaseByDiamondResult granted;
    granted.ReplyCode = ReplyCode::Success;
    granted.Energy = 35;
    granted.LastEnergyUpdatedAt = Now();
    granted.EnergyDiaPurchaseCount = 1;
    // Open set this count to 0, so reading 1 proves that the account has taken the reply in.
    Answer(1, granted, [] { return Player().Spec()->EnergyDiaPurchaseCount() == 1; });
    Frames(2);
    EXPECT_EQ(Toast(), Text("PurchaseEnergyDia"));
}

}  // namespace
}  // namespace tqv::test
