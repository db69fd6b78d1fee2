// The daily shop's and the patrol-gold shop's entries on the shop page over the shipped tables:
// the free-diamond cycle, the products of the day with their purchase confirmation, and the gold
// entries with their free offer.
#include <chrono>
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "account/links/IDailyRefreshShopPopup.h"
#include "account/links/IGearInfoPopup.h"
#include "base/InvariantFormat.h"
#include "framework/LocalizeManager.h"
#include "packets/RequestPackets/PlayerDailyShopBuy.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopBuy.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopFree.h"
#include "platform/ScrollList.h"
#include "screens/shop/UIBuyCurrencyConfirmPopup.h"
#include "screens/shop/UISinglePlayShopPage.h"

namespace tqv::test {
namespace {

// Both end in a slash, so the name of a child can follow directly. They are plain character
// pointers, so one operand of each + has to be a std::string, which is why the tests write
// kConfirm + std::string("textPrice").
constexpr const char* kPage = "UISinglePlayShopPage/";
constexpr const char* kConfirm = "UIBuyCurrencyConfirmPopup/";

// Builds the path of a slot on the page, or of a child inside it. Slot("UIGoldProductSlot_1",
// "textPrice") gives "UISinglePlayShopPage/UIGoldProductSlot_1/textPrice"; with an empty child no
// slash is added and the path names the slot itself.
std::string Slot(const std::string& slot, const std::string& child = "") {
    return kPage + slot + (child.empty() ? "" : "/" + child);
}

// Records what the daily shop asks of the gear info popup.
class RecordingGearInfo : public IGearInfoPopup {
public:
    // Each call becomes one line of text in the order of arrival, so a test can compare the ids,
    // the number of calls and their order in a single check.
    void Build(const GearGradeData& grade, const GearTypeData& type) override {
        calls.push_back("Build " + std::to_string(grade.Id) + " " + std::to_string(type.Id));
    }
    // The callback is kept and not run: the test calls it later in place of a press on the buy
    // button.
    void SetBuy(const std::string& imageKey, std::int64_t price, std::function<void()> buy) override {
        calls.push_back("SetBuy " + imageKey + " " + std::to_string(price));
        buyCallback = std::move(buy);
    }
    std::vector<std::string> calls;
    std::function<void()> buyCallback;
};

class ShopSlots : public ShopScreenFixture {
protected:
    // The tests set up the shop, the balances and the clock before calling this, so the page is
    // filled from them. A failed assertion here leaves only this helper, not the test that called
    // it.
    void OpenPage() { ASSERT_NE(UIManager::Instance().OpenUI<UISinglePlayShopPage>(), nullptr); }
    // Expected texts are looked up by key, so a reworded translation does not break the tests.
    static std::string Name(const std::string& key) { return LocalizeManager::Instance().GetText(key); }
};

// One state of the free offer and what the slot must show for it, followed by what a click must
// do.
struct FreeDiaCase {
    int freeDiaCount;
    int minutesSinceClaim;
    bool redDot;
    bool adCover;
    bool disableCover;
    bool countDown;
    // "free", "advert", "no advert" (the advert is not shown), or the toast of a refusal.
    const char* click;
};

// The number of claims picks the offer and the minutes matter only after the second one. One claim
// a minute ago already offers the advert; two claims ten minutes ago still have to wait; two
// claims thirty minutes ago are exactly at the end of the wait. Three claims are the day's limit,
// however long ago the last one was.
const FreeDiaCase kFreeDiaCases[] = {
    {0, 600, true, false, false, false, "free"},
    {1, 1, true, true, false, false, "advert"},
    {2, 10, false, true, false, true, "UIDailyProductSlot_Buy_FreeDia_Cool"},
    {2, 30, false, true, false, false, "advert"},
    {3, 600, false, false, true, false, "UIDailyProductSlot_Buy_Max"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ShopSlots already has.
class FreeDiaCycle : public ShopSlots, public ::testing::WithParamInterface<FreeDiaCase> {};

TEST_P(FreeDiaCycle, ShowsAndAnswersTheOfferOfTheDaysClaimCount) {
    const FreeDiaCase& free = GetParam();
    // Loaded for every row, so the free claim is shown to play no advert even when one is ready.
    LoadAdvert();
    HoldDailyShop({}, free.freeDiaCount, Now() - std::chrono::minutes(free.minutesSinceClaim));
    OpenPage();
    // Slot 0 holds the free offer; the products given to HoldDailyShop start at slot 1, which is
    // why the list can be empty here.
    const std::string slot = "UIDailyProductSlot_0";
    EXPECT_EQ(TextAt(Slot(slot, "textProductName")), Name("Currency_Diamond_Name"));
    EXPECT_EQ(TextAt(Slot(slot, "textPrice")), Name("UIDailyProductSlot_FreeDia"));
    EXPECT_FALSE(Visible(Slot(slot, "imagePriceCrn")));
    EXPECT_FALSE(Visible(Slot(slot, "discountCover")));
    EXPECT_EQ(Visible(Slot(slot, "redDot")), free.redDot);
    EXPECT_EQ(Visible(Slot(slot, "adCover")), free.adCover);
    EXPECT_EQ(Visible(Slot(slot, "disableCover")), free.disableCover);
    EXPECT_EQ(Visible(Slot(slot, "textFreediaCooltime")), free.countDown);
    if (free.countDown) {
        // The wait is thirty minutes and the row with a countdown claimed ten minutes ago, which
        // leaves twenty.
        EXPECT_EQ(TextAt(Slot(slot, "textFreediaCooltime")), "00:20:00");
    }

    // Counted before the click, so that only adverts shown by this click make a difference.
    const std::size_t advertsBefore = platform::FakeServices::Ads().Shows().size();
    // The button takes the click even under the disabled cover; a refusal is answered with a
    // toast, not with a dead button.
    ASSERT_TRUE(Click(Slot(slot, "btnSlot")));
    const std::string click = free.click;
    if (click == "free" || click == "advert") {
        ASSERT_EQ(PostQueued(), 1u);
        EXPECT_TRUE(Posted<RequestPackets::PlayerDailyShopFreeDia>(0));
        EXPECT_EQ(platform::FakeServices::Ads().Shows().size(), advertsBefore + (click == "advert" ? 1 : 0));
        // A claim paid for with an advert still counts as free: BuyProductIsFree is 1 in both
        // cases and only BuyProductByAds tells them apart.
        EXPECT_EQ(Event("BuyProduct"),
                  std::string("BuyProduct ShopType=Daily ProductId=0 BuyProductIsFree=1 ") +
                      "BuyProductByAds=" + (click == "advert" ? "1" : "0") +
                      " PlayerLevel=9 PlayerGold=0 PlayerDia=0");
        return;
    }
    // From here on the click was refused: no request may leave, no advert may play, and the toast
    // gives the reason.
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(Toast(), Name(free.click));
    EXPECT_EQ(platform::FakeServices::Ads().Shows().size(), advertsBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, FreeDiaCycle, ::testing::ValuesIn(kFreeDiaCases));

TEST_F(ShopSlots, TheCoolDownCountsDownAndDisappearsByItself) {
    // Claimed 29 minutes ago, so one minute of the thirty is left.
    HoldDailyShop({}, 2, Now() - std::chrono::minutes(29));
    OpenPage();
    const std::string countDown = Slot("UIDailyProductSlot_0", "textFreediaCooltime");
    EXPECT_EQ(TextAt(countDown), "00:01:00");
    // Moving the clock changes nothing on screen until a frame runs. After 45 of the 60 seconds,
    // 15 remain.
    clock_->Advance(std::chrono::seconds(45));
    Frame();
    EXPECT_EQ(TextAt(countDown), "00:00:15");
    // Lands exactly on the thirtieth minute: the text has to be gone at zero, not one second
    // later.
    clock_->Advance(std::chrono::seconds(15));
    Frame();
    EXPECT_FALSE(Visible(countDown));
}

TEST_F(ShopSlots, ABoughtProductIsSoldOutAndAnswersWithSoldOut) {
    // Each pair is a product id and whether it was bought, in slot order: product 1 fills slot 1
    // and product 2 fills slot 2.
    HoldDailyShop({{1, true}, {2, false}}, 0, Now());
    OpenPage();
    EXPECT_TRUE(Visible(Slot("UIDailyProductSlot_1", "disableCover")));
    EXPECT_FALSE(Visible(Slot("UIDailyProductSlot_1", "discountCover")));
    EXPECT_FALSE(Visible(Slot("UIDailyProductSlot_2", "disableCover")));
    EXPECT_TRUE(Visible(Slot("UIDailyProductSlot_2", "discountCover")));
    EXPECT_EQ(TextAt(Slot("UIDailyProductSlot_2", "textDiscount")),
              LocalizeManager::Instance().GetText("UIDailyProductSlot_Discount", 15));
    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_1", "btnSlot")));
    EXPECT_EQ(Toast(), Name("UIDailyProductSlot_Buy_Max"));
    // The refusal comes before the confirmation, so a bought product never gets as far as asking
    // for its price.
    EXPECT_FALSE(Visible("UIBuyCurrencyConfirmPopup"));
    EXPECT_EQ(PostQueued(), 0u);
}

TEST_F(ShopSlots, AProductIsConfirmedThenBoughtWhenItsCurrencySuffices) {
    HoldDailyShop({{1, false}, {3, false}}, 0, Now());
    // One gold short of the 2000 that product 3 costs, while the 20 diamonds are exactly the price
    // of product 1. The two purchases test both sides of the limit.
    Hold(CurrencyType::Gold, 1999);
    Hold(CurrencyType::Diamond, 20);
    OpenPage();
    EXPECT_EQ(TextAt(Slot("UIDailyProductSlot_1", "textPrice")), "x20");
    EXPECT_EQ(Sprite(Slot("UIDailyProductSlot_1", "imagePriceCrn")), "Currency_Diamond");

    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_2", "btnSlot")));
    // The confirmation opens even though the gold does not suffice; the balance is checked when
    // its buy button is pressed.
    ASSERT_TRUE(Visible("UIBuyCurrencyConfirmPopup"));
    EXPECT_EQ(TextAt(kConfirm + std::string("textPrice")), "x2000");
    ASSERT_TRUE(Click(kConfirm + std::string("btnBuy")));
    // The refused purchase closes the popup too, so the next product starts from a fresh
    // confirmation.
    EXPECT_FALSE(Visible("UIBuyCurrencyConfirmPopup"));
    EXPECT_EQ(Toast(), Name("UIDailyProductSlot_Buy_NotEnoughCrn"));
    EXPECT_EQ(PostQueued(), 0u);

    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_1", "btnSlot")));
    // Name and description are those of the thing bought, here gold, while the price icon below
    // shows the currency paid with, here diamonds.
    EXPECT_EQ(TextAt(kConfirm + std::string("textName")), Name("Currency_Gold_Name"));
    EXPECT_EQ(TextAt(kConfirm + std::string("textDesc")), Name("Currency_Gold_Desc"));
    EXPECT_EQ(Sprite(kConfirm + std::string("imagePrice")), "Currency_Diamond");
    ASSERT_TRUE(Click(kConfirm + std::string("btnBuy")));
    ASSERT_EQ(PostQueued(), 1u);
    const auto buy = Posted<RequestPackets::PlayerDailyShopBuy>(0);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->Index, 0);
    // The balances are those held at the press: 1999 and 20, with the price not yet taken off.
    EXPECT_EQ(Event("BuyProduct"),
              "BuyProduct ShopType=Daily ProductId=1 BuyProductIsFree=0 BuyProductByAds=0 PlayerLevel=9 "
              "PlayerGold=1999 PlayerDia=20");
}

TEST_F(ShopSlots, TheConfirmationShowsAValuableDropAsItselfNotAsTheCurrencyOfItsId) {
    // Product 9 gives a valuable drop whose own id is 1, and product 11 gives account experience.
    // Neither is a currency, so the id alone is not enough to choose a name; the kind of product
    // has to be looked at as well.
    HoldDailyShop({{9, false}, {11, false}}, 0, Now());
    OpenPage();
    EXPECT_EQ(TextAt(Slot("UIDailyProductSlot_1", "textProductName")), Name("ValuableDrop_1_Name"));
    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_1", "btnSlot")));
    EXPECT_EQ(TextAt(kConfirm + std::string("textName")), Name("ValuableDrop_1_Name"));
    EXPECT_EQ(TextAt(kConfirm + std::string("textDesc")), Name("ValuableDrop_1_Desc"));
    // Nothing is bought here, so the popup is closed by hand before the second product opens it
    // again.
    UIManager::Instance().CloseUI<UIBuyCurrencyConfirmPopup>();
    EXPECT_EQ(TextAt(Slot("UIDailyProductSlot_2", "textProductName")), Name("AccountExp"));
    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_2", "btnSlot")));
    EXPECT_EQ(TextAt(kConfirm + std::string("textName")), Name("AccountExp"));
}

TEST_F(ShopSlots, AGearProductOpensTheGearInfoWithABuyButtonOnlyWhileNotBought) {
    RecordingGearInfo info;
    // Whether the shop looks the popup up or opens it, it is handed this recorder. The lambdas
    // hold a reference to info, so they may only be called while this test runs.
    ScreenLinks::Binding<IGearInfoPopup> binding;
    binding.get = [&info] { return &info; };
    binding.open = [&info] { return &info; };
    ScreenLinks::Bind<IGearInfoPopup>(std::move(binding));
    Hold(CurrencyType::Diamond, 80);
    HoldDailyShop({{13, false}, {14, true}}, 0, Now());
    OpenPage();
    // The expected type id comes from the grade's own row, so only the grade number 102 is fixed
    // here.
    const GearGradeData* grade = DataManager::Instance()->GearGrade().GetByDataId(102);
    ASSERT_NE(grade, nullptr);
    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_1", "btnSlot")));
    // The whole list is compared: Build has to come first, then SetBuy, and nothing else.
    EXPECT_EQ(info.calls, (std::vector<std::string>{"Build 102 " + std::to_string(grade->GearTypeDataId),
                                                    "SetBuy Currency_Diamond 80"}));
    ASSERT_TRUE(info.buyCallback);
    // A gear purchase goes out straight from the callback, without the currency confirmation in
    // between. The 80 diamonds held are exactly the price.
    info.buyCallback();
    ASSERT_EQ(PostQueued(), 1u);
    // The index is not the place in the held list: product 13 is held first and sent as 4, while
    // product 1, also held first in the test above, is sent as 0.
    EXPECT_EQ(Posted<RequestPackets::PlayerDailyShopBuy>(0)->Index, 4);

    // Cleared so that the second click is counted alone. The callback of the first click is still
    // stored, so the missing buy button is proved by the calls and not by buyCallback.
    info.calls.clear();
    ASSERT_TRUE(Click(Slot("UIDailyProductSlot_2", "btnSlot")));
    // A bought gear can still be looked at, so Build is the only call expected.
    ASSERT_EQ(info.calls.size(), 1u);
    EXPECT_TRUE(info.calls[0].starts_with("Build 802"));
}

struct FreeGoldCase {
    int freeCount;
    bool redDot;
    bool adCover;
    bool disableCover;
    // "free", "advert" or the toast of a refusal.
    const char* click;
};

// There is no wait between these claims, so the count alone decides: the first is free, the second
// costs an advert and the third is refused, one claim earlier than for the diamonds.
const FreeGoldCase kFreeGoldCases[] = {
    {0, true, false, false, "free"},
    {1, true, true, false, "advert"},
    {2, false, false, true, "UIDailyProductSlot_Buy_Max"},
};

class FreeGold : public ShopSlots, public ::testing::WithParamInterface<FreeGoldCase> {};

TEST_P(FreeGold, TheFreeEntryIsFreeThenByAdvertThenSoldOut) {
    const FreeGoldCase& free = GetParam();
    LoadAdvert();
    // The gold on offer depends on the patrol chapter, so the amounts expected below hold for
    // chapter 1.
    HoldPatrol(1);
    HoldDailyInfo(free.freeCount);
    OpenPage();
    const std::string slot = "UIGoldProductSlot_0";
    EXPECT_EQ(TextAt(Slot(slot, "textProductName")),
              LocalizeManager::Instance().GetText("PatrolGoldName", "600"));
    EXPECT_EQ(TextAt(Slot(slot, "textPrice")), Name("ChargeFree"));
    EXPECT_FALSE(Visible(Slot(slot, "imagePriceCrn")));
    EXPECT_EQ(Visible(Slot(slot, "redDot")), free.redDot);
    EXPECT_EQ(Visible(Slot(slot, "adCover")), free.adCover);
    EXPECT_EQ(Visible(Slot(slot, "disableCover")), free.disableCover);
    ASSERT_TRUE(Click(Slot(slot, "btnSlot")));
    const std::string click = free.click;
    if (click == "free" || click == "advert") {
        ASSERT_EQ(PostQueued(), 1u);
        EXPECT_TRUE(Posted<RequestPackets::PlayerPatrolGoldShopFree>(0));
        // Slots count from 0 and gold products from 1, so slot 0 reports ProductId 1.
        EXPECT_EQ(Event("BuyProduct"),
                  std::string("BuyProduct ShopType=Gold ProductId=1 BuyProductIsFree=1 ") +
                      "BuyProductByAds=" + (click == "advert" ? "1" : "0") +
                      " PlayerLevel=9 PlayerGold=0 PlayerDia=0");
        return;
    }
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(Toast(), Name(free.click));
}

INSTANTIATE_TEST_SUITE_P(Table, FreeGold, ::testing::ValuesIn(kFreeGoldCases));

TEST_F(ShopSlots, APatrolGoldProductIsConfirmedWithItsGoldAndBought) {
    HoldPatrol(1);
    HoldDailyInfo(0);
    // One diamond short of the price of 40, so the first attempt has to be refused.
    Hold(CurrencyType::Diamond, 39);
    OpenPage();
    const std::string slot = "UIGoldProductSlot_1";
    EXPECT_FALSE(Visible(Slot(slot, "redDot")));
    EXPECT_EQ(TextAt(Slot(slot, "textPrice")), "40");
    EXPECT_EQ(Sprite(Slot(slot, "imageProduct")), "PatrolGold_2");
    ASSERT_TRUE(Click(Slot(slot, "btnSlot")));
    // The text takes the gold as a ready string, so the expected 1200 goes through the same
    // grouping as a displayed amount.
    const std::string gold = base::FormatGrouped(4 * 300);
    EXPECT_EQ(TextAt(kConfirm + std::string("textName")),
              LocalizeManager::Instance().GetText("PatrolGoldName", gold));
    EXPECT_EQ(TextAt(kConfirm + std::string("textDesc")),
              LocalizeManager::Instance().GetText("PatrolGoldDesc", gold));
    EXPECT_EQ(TextAt(kConfirm + std::string("textPrice")), "40");
    ASSERT_TRUE(Click(kConfirm + std::string("btnBuy")));
    EXPECT_EQ(Toast(), Name("UIDailyProductSlot_Buy_NotEnoughCrn"));
    EXPECT_EQ(PostQueued(), 0u);

    // Exactly the price is enough, and the earlier refusal must not block a second attempt.
    Hold(CurrencyType::Diamond, 40);
    ASSERT_TRUE(Click(Slot(slot, "btnSlot")));
    ASSERT_TRUE(Click(kConfirm + std::string("btnBuy")));
    ASSERT_EQ(PostQueued(), 1u);
    // Slot 1 sends product 2, by the same shift of one as in the free entry.
    EXPECT_EQ(Posted<RequestPackets::PlayerPatrolGoldShopBuy>(0)->GameShopDataId, 2);
}

TEST_F(ShopSlots, AGoldEntryWithoutAPatrolChapterShowsOnlyItsDisabledCover) {
    // No chapter has this number, so the amount of gold cannot be worked out and the entry stays
    // without a name.
    HoldPatrol(999);
    HoldDailyInfo(0);
    OpenPage();
    EXPECT_TRUE(Visible(Slot("UIGoldProductSlot_1", "disableCover")));
    EXPECT_EQ(TextAt(Slot("UIGoldProductSlot_1", "textProductName")), "");
    // The click is taken but leads nowhere: neither a confirmation nor a request follows.
    ASSERT_TRUE(Click(Slot("UIGoldProductSlot_1", "btnSlot")));
    EXPECT_FALSE(Visible("UIBuyCurrencyConfirmPopup"));
    EXPECT_EQ(PostQueued(), 0u);
}

TEST_F(ShopSlots, TheDailyRefreshShopOpensWithItsLayoutAndAnEmptyList) {
    ASSERT_NE(ScreenLinks::Open<IDailyRefreshShopPopup>(), nullptr);
    EXPECT_TRUE(Visible("UIDailyRefreshShopPopup"));
    platform::GameObject* list =
        platform::UiDriver::Find("UIDailyRefreshShopPopup/totalBuyDayRewardSlotContainer");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetComponent<platform::ScrollList>()->Count(), 0);
    // Opening this popup must not ask the server for anything.
    EXPECT_EQ(PostQueued(), 0u);
    ASSERT_TRUE(Click("UIDailyRefreshShopPopup/btnClose"));
    EXPECT_FALSE(Visible("UIDailyRefreshShopPopup"));
}

}  // namespace
}  // namespace tqv::test
