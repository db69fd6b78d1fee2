// The shop page over the shipped gacha pools: what each block shows from the account, which pull
// each button asks the server for (or the alert it shows instead), the free pulls by advert, and
// the daily and patrol-gold blocks.
#include <string>
#include <vector>

#include "ShopScreenFixture.h"
#include "framework/LocalizeManager.h"
#include "packets/RequestPackets/Gacha.h"
#include "packets/RequestPackets/GachaByKey.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/GachaTen.h"
#include "screens/shop/UISinglePlayShopPage.h"
#include "support/RecordingPageBar.h"

namespace tqv::test {
namespace {

// Opens the shop page on an account prepared by the fixture's helpers, presses its buttons and
// compares labels, icons, posted requests and analytics events. The rules for paid pulls sit in
// one table, a row for each button and account state, and the ceilings in another that reuses a
// single open page. The account is filled before the page opens; when balances or records change
// later, the tests call RefreshGacha or RefreshDaily before they read the labels. The free-pull
// count-down needs only a frame.
constexpr const char* kPage = "UISinglePlayShopPage/";
// One label for each paid button. A refusal checks the whole list, so an alert on a neighbour's
// label fails as well.
const std::vector<std::string> kCostLabels = {"textGachaKeyGoldCost",   "textGacha10BoxCost",
                                              "textGachaKeySilverCost", "textGacha10KeySilverCost",
                                              "textSpGachaCost",        "textSpGacha10Cost"};

class ShopPage : public ShopScreenFixture {
protected:
    UISinglePlayShopPage& Open() {
        auto* page = UIManager::Instance().OpenUI<UISinglePlayShopPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    std::string Shown(const std::string& name) { return TextAt(kPage + name); }

    // "Gacha 5", "GachaByKey 7", "GachaTen 6" or "GachaFree 4" of the request posted with that index.
    std::string PostedPull(std::size_t index) {
        // Posted gives a value only when the request is of the type asked for, so the types are
        // tried in turn. "?" stands for none of them and shows up in the failed comparison.
        if (const auto pull = Posted<RequestPackets::GachaByKey>(index))
            return "GachaByKey " + std::to_string(pull->GachaPoolDataId);
        if (const auto pull = Posted<RequestPackets::GachaTen>(index))
            return "GachaTen " + std::to_string(pull->GachaPoolDataId);
        if (const auto pull = Posted<RequestPackets::GachaFree>(index))
            return "GachaFree " + std::to_string(pull->GachaPoolDataId);
        if (const auto pull = Posted<RequestPackets::Gacha>(index))
            return "Gacha " + std::to_string(pull->GachaPoolDataId);
        return "?";
    }
};

// One press of one button on an account with these balances. The pull text is the request, the
// pool and the cost type: its last word is checked against the event, the rest against the posted
// request.
struct PullCase {
    const char* button;
    std::int64_t goldKeys;
    std::int64_t silverKeys;
    std::int64_t diamonds;
    // The silver history: 0 none, 4 a pool 4 record with one pull, 40 a pool 4 record without
    // pulls, 7 a tutorial pool record.
    int silverRecord;
    // "Gacha 5 Diamond"; empty for a refusal.
    const char* pull;
    // The cost label that plays the alert on a refusal.
    const char* alertLabel;
};

// Prices are tested at the exact amount and one below. A single pull takes a key first, even with
// no diamonds, while ten-pulls and special pulls ignore keys: 3 gold keys with 2,699 diamonds are
// refused. The single silver pull asks for pool 7 until the account has a pull in pool 4 or a pool
// 7 record, then for pool 4; a pool 4 record with 0 pulls does not count. Ten silver pulls ask for
// pool 4 even without a history.
const PullCase kPullCases[] = {
    {"btnGearGachaGoldKey", 1, 0, 0, 0, "GachaByKey 5 GachaKeyGold", ""},
    {"btnGearGachaGoldKey", 0, 0, 300, 0, "Gacha 5 Diamond", ""},
    {"btnGearGachaGoldKey", 0, 0, 299, 0, "", "textGachaKeyGoldCost"},
    {"btnGear10GachaGoldKey", 3, 0, 2700, 0, "GachaTen 6 Diamond", ""},
    {"btnGear10GachaGoldKey", 3, 0, 2699, 0, "", "textGacha10BoxCost"},
    {"btnGearGachaSilverKey", 0, 1, 0, 0, "GachaByKey 7 GachaKeySilver", ""},
    {"btnGearGachaSilverKey", 0, 1, 0, 4, "GachaByKey 4 GachaKeySilver", ""},
    {"btnGearGachaSilverKey", 0, 1, 0, 40, "GachaByKey 7 GachaKeySilver", ""},
    {"btnGearGachaSilverKey", 0, 1, 0, 7, "GachaByKey 4 GachaKeySilver", ""},
    {"btnGearGachaSilverKey", 0, 0, 150, 0, "Gacha 7 Diamond", ""},
    {"btnGearGachaSilverKey", 0, 0, 150, 4, "Gacha 4 Diamond", ""},
    {"btnGearGachaSilverKey", 0, 0, 149, 7, "", "textGachaKeySilverCost"},
    {"btnGear10GachaSilverKey", 0, 5, 1350, 0, "GachaTen 4 Diamond", ""},
    {"btnGear10GachaSilverKey", 0, 5, 1349, 0, "", "textGacha10KeySilverCost"},
    {"btnSpecialGacha", 0, 0, 500, 0, "Gacha 8 Diamond", ""},
    {"btnSpecialGacha", 2, 2, 499, 0, "", "textSpGachaCost"},
    {"btnSpecialGacha10", 0, 0, 4500, 0, "GachaTen 8 Diamond", ""},
    {"btnSpecialGacha10", 0, 0, 4499, 0, "", "textSpGacha10Cost"},
};

class PaidPull : public ShopPage, public ::testing::WithParamInterface<PullCase> {};

TEST_P(PaidPull, AsksForItsPoolOrAlertsItsOwnCostLabel) {
    const PullCase& pull = GetParam();
    Hold(CurrencyType::GachaKeyGold, pull.goldKeys);
    Hold(CurrencyType::GachaKeySilver, pull.silverKeys);
    Hold(CurrencyType::Diamond, pull.diamonds);
    // 4 and 40 both give a pool 4 record and differ only in its pulls, 1 against 0.
    if (pull.silverRecord == 4 || pull.silverRecord == 40)
        HoldGacha(4, pull.silverRecord == 4 ? 1 : 0, {30}, Now());
    if (pull.silverRecord == 7)
        HoldGacha(7, 1, {10}, Now());
    Open();
    ASSERT_TRUE(Click(kPage + std::string(pull.button)));
    const std::string pulled = pull.pull;
    if (pulled.empty()) {
        EXPECT_EQ(PostQueued(), 0u);
        EXPECT_EQ(Toast(), Text("WarningGacha"));
        // The label named in the row must have exactly one alert and the others none.
        for (const std::string& label : kCostLabels)
            EXPECT_EQ(Triggers(kPage + label), label == pull.alertLabel
                                                   ? std::vector<std::string>{"TextAlert"}
                                                   : std::vector<std::string>{})
                << label;
        EXPECT_EQ(Analytics().Count("Gacha"), 0);
        return;
    }
    ASSERT_EQ(PostQueued(), 1u);
    // "GachaByKey 5 GachaKeyGold" is split at its last space into "GachaByKey 5" and
    // "GachaKeyGold"; the pool, "5", is then what follows the space left in the first part.
    const std::string request = pulled.substr(0, pulled.rfind(' '));
    const std::string cost = pulled.substr(pulled.rfind(' ') + 1);
    EXPECT_EQ(PostedPull(0), request);
    const std::string pool = request.substr(request.find(' ') + 1);
    const bool ten = request.starts_with("GachaTen");
    // PlayerDia is the balance from before the pull: the row with 300 diamonds logs 300, though
    // the pull costs just that.
    EXPECT_EQ(Event("Gacha"), "Gacha GachaPoolId=" + pool + " GachaIsTen=" + (ten ? "1" : "0") +
                                  " GachaShowAds=0 GachaCostType=" + cost +
                                  " PlayerLevel=9 PlayerGold=0 PlayerDia=" + std::to_string(pull.diamonds));
    EXPECT_EQ(Toast(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, PaidPull, ::testing::ValuesIn(kPullCases),
                         [](const ::testing::TestParamInfo<PullCase>& info) {
                             // Drops the leading "btn" and adds the row's index, as in
                             // "GearGachaGoldKey_0". Several rows share a button, and test names
                             // within a suite must be unique.
                             return std::string(info.param.button).substr(3) + "_" +
                                    std::to_string(info.index);
                         });

// Without a record the count and the ceilings are not used; the last field is the number expected
// in the label.
struct CeilingCase {
    int pool;
    const char* label;
    const char* key;
    bool withRecord;
    std::int64_t count;
    std::vector<std::int64_t> ceilings;
    std::int64_t shown;
};

TEST_F(ShopPage, CeilingsCountDownToTheNextRewardAndShowTheFullCeilingWhenReached) {
    // The label shows the next ceiling minus the pulls: 20 - 5 = 15. At 20 of 20 nothing would be
    // left, so the full 20 shows. With ceilings 50 and 20 and 27 pulls, 20 is already passed and
    // 50 - 27 = 23 counts, though 50 is listed first. No record, or a record without ceilings,
    // gives the full ceiling.
    const std::vector<CeilingCase> cases = {
        {5, "textGachaKeyGoldCellingCount", "UISinglePlayShopPage_GachaGoldCeiling", false, 0, {}, 20},
        {5, "textGachaKeyGoldCellingCount", "UISinglePlayShopPage_GachaGoldCeiling", true, 5, {20}, 15},
        {5, "textGachaKeyGoldCellingCount", "UISinglePlayShopPage_GachaGoldCeiling", true, 20, {20}, 20},
        {5, "textGachaKeyGoldCellingCount", "UISinglePlayShopPage_GachaGoldCeiling", true, 27, {50, 20}, 23},
        {5, "textGachaKeyGoldCellingCount", "UISinglePlayShopPage_GachaGoldCeiling", true, 3, {}, 20},
        {6, "textGacha10BoxCellingCount", "UISinglePlayShopPage_Gacha10Ceiling", false, 0, {}, 30},
        {6, "textGacha10BoxCellingCount", "UISinglePlayShopPage_Gacha10Ceiling", true, 10, {30}, 20},
        {8, "textSpGachaCeilingCount", "UISinglePlayShopPage_SpGachaCeiling", false, 0, {}, 50},
        {8, "textSpGachaCeilingCount", "UISinglePlayShopPage_SpGachaCeiling", true, 50, {50}, 50},
    };
    UISinglePlayShopPage& page = Open();
    for (const CeilingCase& ceiling : cases) {
        SCOPED_TRACE(std::string(ceiling.label) + " count " + std::to_string(ceiling.count));
        // The page and the account are shared by all rows, so the records are emptied first;
        // otherwise a row would start with the records of the rows before it.
        Player().Gacha()->Refresh(std::vector<PlayerGachaInformationDataRecord>{});
        if (ceiling.withRecord)
            HoldGacha(ceiling.pool, ceiling.count, ceiling.ceilings, Now());
        // The page is already open, so it has to be told to read the new record.
        page.RefreshGacha();
        EXPECT_EQ(Shown(ceiling.label),
                  LocalizeManager::Instance().GetText(ceiling.key, std::to_string(ceiling.shown)));
    }
}

TEST_F(ShopPage, APoolWithoutCeilingsCountsZero) {
    // The pool has an id and nothing else, and there is no record to fall back on. CeilingCount is
    // static, so no page is opened.
    GachaPoolData pool;
    pool.Id = 9;
    EXPECT_EQ(UISinglePlayShopPage::CeilingCount(pool, nullptr), 0);
}

TEST_F(ShopPage, KeyBlocksShowTheKeysHeldOrTheDiamondPriceAndEveryPriceComesFromThePools) {
    // One gold key and no silver key puts the two blocks in different states: gold shows keys,
    // silver its diamond price.
    Hold(CurrencyType::GachaKeyGold, 1);
    Open();
    EXPECT_EQ(Shown("textGachaKeyGoldCost"), "1/1");
    EXPECT_EQ(Sprite(kPage + std::string("imageGachaKeyGoldCostIcon")), "Currency_GachaKeyGold");
    EXPECT_EQ(Shown("textGachaKeySilverCost"), "150");
    EXPECT_EQ(Sprite(kPage + std::string("imageGachaKeySilverCostIcon")), "Currency_Diamond");
    EXPECT_EQ(Shown("textGacha10KeySilverCost"), "1,350");
    EXPECT_EQ(Shown("textGacha10BoxCost"), "2,700");
    EXPECT_EQ(Shown("textSpGachaCost"), "500");
    EXPECT_EQ(Shown("textSpGacha10Cost"), "4,500");

    Hold(CurrencyType::GachaKeyGold, 0);
    // 1,200 keys tell the two numbers of the label apart: "1/1,200" is the keys needed, then the
    // keys held, which "1/1" above cannot show. The holding also gets its thousands separator.
    Hold(CurrencyType::GachaKeySilver, 1200);
    UIManager::Instance().GetUI<UISinglePlayShopPage>()->RefreshGacha();
    EXPECT_EQ(Shown("textGachaKeyGoldCost"), "300");
    EXPECT_EQ(Sprite(kPage + std::string("imageGachaKeyGoldCostIcon")), "Currency_Diamond");
    EXPECT_EQ(Shown("textGachaKeySilverCost"), "1/1,200");
}

TEST_F(ShopPage, AFreePullNotYetDueShowsItsCountDownWhichNeverGoesBelowZero) {
    // The gold pull comes back after two days: one hour gone leaves 47 hours, "1d 23h 0m", and 90
    // minutes more leave 45.5 hours, "1d 21h 30m". The silver pull was taken three days ago and is
    // due.
    HoldGacha(5, 1, {20}, Now() - std::chrono::hours(1));
    HoldGacha(4, 1, {30}, Now() - std::chrono::days(3));
    Open();
    Frame();
    EXPECT_FALSE(Visible(kPage + std::string("btnGachaKeyGoldFree")));
    EXPECT_TRUE(Visible(kPage + std::string("gachaKeyGoldFreeTimer")));
    EXPECT_EQ(Shown("textGachaKeyGoldFreeTime"), "1d 23h 0m");
    clock_->Advance(std::chrono::minutes(90));
    // Moving the clock does not change the label by itself; the next frame does, without a refresh
    // call.
    Frame();
    EXPECT_EQ(Shown("textGachaKeyGoldFreeTime"), "1d 21h 30m");
    // Silver is due: its button shows and its hidden count-down reads no time left.
    EXPECT_TRUE(Visible(kPage + std::string("btnGachaKeySilverFree")));
    EXPECT_FALSE(Visible(kPage + std::string("gachaKeySilverFreeTimer")));
    EXPECT_EQ(Shown("textGachaKeySilverFreeTime"), "0d 0h 0m");

    // The gold button is hidden, so its handler is called directly. It must answer with a toast
    // and post nothing.
    UIManager::Instance().GetUI<UISinglePlayShopPage>()->OnClickGearGachaGoldFree();
    EXPECT_EQ(Toast(), Text("UISinglePlayShopPage_GachaFreeFailByAds"));
    EXPECT_EQ(PostQueued(), 0u);
}

TEST_F(ShopPage, AFreePullAfterTheAdvertAsksForTheFreeDraw) {
    // The account has no gacha records, so both free pulls are due from the start. The advert must
    // be ready before the click.
    LoadAdvert();
    Hold(CurrencyType::Diamond, 40);
    Open();
    EXPECT_TRUE(Visible(kPage + std::string("btnGachaKeyGoldFree")));
    EXPECT_FALSE(Visible(kPage + std::string("gachaKeyGoldFreeTimer")));
    ASSERT_TRUE(Click(kPage + std::string("btnGachaKeySilverFree")));
    ASSERT_EQ(PostQueued(), 1u);
    // The free silver pull asks for pool 4 even without a history, where the paid one would ask
    // for pool 7.
    EXPECT_EQ(PostedPull(0), "GachaFree 4");
    // A free pull is logged with the advert flag set and the cost type None, and the 40 diamonds
    // stay as they were.
    EXPECT_EQ(Event("Gacha"),
              "Gacha GachaPoolId=4 GachaIsTen=0 GachaShowAds=1 GachaCostType=None PlayerLevel=9 PlayerGold=0 "
              "PlayerDia=40");
}

TEST_F(ShopPage, AnAdvertThatDoesNotPaySendsNothing) {
    LoadAdvert();
    // The advert is ready but gives no reward when shown. The click itself still works, so the
    // empty queue and the missing event come from the unpaid advert.
    platform::FakeServices::Ads().SetShowRewarded(false);
    Open();
    ASSERT_TRUE(Click(kPage + std::string("btnGachaKeyGoldFree")));
    EXPECT_EQ(PostQueued(), 0u);
    EXPECT_EQ(Analytics().Count("Gacha"), 0);
}

TEST_F(ShopPage, OpeningSelectsTheShopOnThePageBarAndTheBackKeyReturnsToMain) {
    // The link hands out the address of this local bar, so the bar must outlive each use of the
    // link in the test.
    RecordingPageBar bar;
    ScreenLinks::Binding<ISinglePlayLobbyButtons> binding;
    binding.get = [&bar] { return &bar; };
    ScreenLinks::Bind<ISinglePlayLobbyButtons>(std::move(binding));
    Open();
    UIManager::RequestClose();
    EXPECT_FALSE(Visible("UISinglePlayShopPage"));
    // Page 2 is selected by the opening and page 1 by the close; the list keeps the order and
    // would show a repeated selection.
    EXPECT_EQ(bar.pages, (std::vector<int>{2, 1}));
}

TEST_F(ShopPage, TheDailyAndGoldBlocksHideWithoutADailyShopOrAPatrol) {
    // The account holds no daily shop and no patrol here, so both titles and their slots must stay
    // hidden.
    Open();
    EXPECT_FALSE(Visible(kPage + std::string("titleDaily")));
    EXPECT_FALSE(Visible(kPage + std::string("UIDailyProductSlot_0")));
    EXPECT_FALSE(Visible(kPage + std::string("titleGold")));
    EXPECT_FALSE(Visible(kPage + std::string("goldProductSlotContainer")));
}

TEST_F(ShopPage, TheDailyBlockListsTheFreeDiamondsThenTheDaysProducts) {
    // Slot 0 is kept for the free diamonds, so the products start at slot 1: product 1 goes to
    // slot 1 and product 5 to slot 2. The flag set on product 5 is what brings up the cover on its
    // slot.
    HoldDailyShop({{1, false}, {5, true}}, 0, DateTime());
    // The gold block needs the patrol; the daily info says that none of its free refills is used
    // yet.
    HoldPatrol(1);
    HoldDailyInfo(0);
    Open();
    EXPECT_TRUE(Visible(kPage + std::string("titleDaily")));
    // The time in the text is the UntilAt that HoldDailyShop gives the record.
    EXPECT_EQ(Shown("textRefreshDaily"), LocalizeManager::Instance().GetText(
                                             "UINewbieWeeklyQuestPopup_RefreshUntil", "2024-05-01 23:59:00"));
    EXPECT_EQ(Shown("UIDailyProductSlot_0/textPrice"), Text("UIDailyProductSlot_FreeDia"));
    EXPECT_EQ(Shown("UIDailyProductSlot_1/textPrice"), "x20");
    EXPECT_FALSE(Visible(kPage + std::string("UIDailyProductSlot_1/disableCover")));
    EXPECT_TRUE(Visible(kPage + std::string("UIDailyProductSlot_2/disableCover")));
    // Two products and the free diamonds fill slots 0 to 2, so there must be no fourth slot.
    EXPECT_FALSE(Visible(kPage + std::string("UIDailyProductSlot_3")));

    // A smaller line-up hides the slots it no longer needs.
    HoldDailyShop({{1, false}}, 0, DateTime());
    // HoldDailyShop writes the same record id again, so the line-up is replaced rather than added
    // to. One product now needs slots 0 and 1 only.
    UIManager::Instance().GetUI<UISinglePlayShopPage>()->RefreshDaily();
    EXPECT_TRUE(Visible(kPage + std::string("UIDailyProductSlot_1")));
    EXPECT_FALSE(Visible(kPage + std::string("UIDailyProductSlot_2")));

    EXPECT_TRUE(Visible(kPage + std::string("titleGold")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Visible(kPage + std::string("UIGoldProductSlot_") + std::to_string(i))) << i;
    // With the free count at 0 the first gold slot is free, while the second already has a price.
    EXPECT_EQ(Shown("UIGoldProductSlot_0/textPrice"), Text("ChargeFree"));
    EXPECT_EQ(Shown("UIGoldProductSlot_1/textPrice"), "40");
}

}  // namespace
}  // namespace tqv::test
