/*
 * Runs the shop's three sections: gacha pools, daily products and patrol gold. Refresh redraws
 * them from the player's data and the tables, and Update keeps just the free-pull countdowns
 * moving. Clicks on gacha buttons end in SendPull, which logs the pull and sends the request: free
 * pulls pass through RequestFree and an advert first, paid ones through a balance check. Nothing
 * handles the reply here, so the page shows new balances and counts at its next Refresh. Product
 * slots are created on demand, kept, and hidden when a section has fewer entries.
 */
#include "screens/shop/UISinglePlayShopPage.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "data/GameShopType.h"
#include "framework/AdsManager.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/ConstKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/Gacha.h"
#include "packets/RequestPackets/GachaByKey.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/GachaTen.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/common/TemplateCopy.h"
#include "screens/shop/ShopNotices.h"
#include "screens/shop/ShopValues.h"
#include "screens/shop/UIDailyProductSlot.h"
#include "screens/shop/UIGoldProductSlot.h"

namespace tqv {
namespace {

using Page = ISinglePlayLobbyButtons::Page;

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

// The pool's row; none (logged) when the table lacks it.
const GachaPoolData* Pool(int poolId) {
    const DataManager* tables = DataManager::Instance();
    const GachaPoolData* pool = tables ? tables->GachaPool().GetByDataId(poolId) : nullptr;
    if (!pool)
        Log::Error("UISinglePlayShopPage: no gacha pool", poolId);
    return pool;
}

// Null has several causes: no pool row, no ready player, or no record for this pool. Callers treat
// them alike, as a pool without any pulls yet.
const PlayerGachaInformation* Record(int poolId) {
    const GachaPoolData* pool = Pool(poolId);
    return pool && MyPlayer::IsReady() ? MyPlayer::Instance().Gacha()->GetByDataId(*pool) : nullptr;
}

// Without a record there is no earlier free pull to wait for, so the pull counts as free.
bool CanFree(const PlayerGachaInformation* record) {
    return !record || record->CanFree();
}

void LogGacha(int poolId, bool isTen, bool showAds, CurrencyType cost) {
    std::vector<AnalyticsParameter> parameters{
        shop::TextParameter(AnalyticsParamKey::GachaPoolId, std::to_string(poolId)),
        shop::IntParameter(AnalyticsParamKey::GachaIsTen, isTen ? 1 : 0),
        shop::IntParameter(AnalyticsParamKey::GachaShowAds, showAds ? 1 : 0),
        shop::TextParameter(AnalyticsParamKey::GachaCostType, std::string(EnumName(cost)))};
    shop::AddPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::Gacha, parameters);
}

// The request type decides both what is sent and whether the event is marked as a ten-pull, so the
// two cannot disagree. Any type used here needs a GachaPoolDataId field. The event is logged
// before the server has answered.
template <class Request>
void SendPull(int poolId, bool showAds, CurrencyType cost) {
    LogGacha(poolId, std::is_same_v<Request, RequestPackets::GachaTen>, showAds, cost);
    Request request;
    request.GachaPoolDataId = poolId;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

// A missing pool gives an empty text, which blanks the label rather than leaving an old count on
// it.
std::string CeilingText(const std::string& key, int poolId) {
    const GachaPoolData* pool = Pool(poolId);
    if (!pool)
        return {};
    return LocalizeManager::Instance().GetText(
        key, std::to_string(UISinglePlayShopPage::CeilingCount(*pool, Record(poolId))));
}

}  // namespace

// Pulls left until the ceiling. With a ceiling of 50 and 30 pulls recorded, 20 are left; at 50
// pulls the difference is 0, and the pool's full count is returned as the start of the next round.
// Without a record the full count applies. A pool with no ceiling is logged and gives 0.
std::int64_t UISinglePlayShopPage::CeilingCount(const GachaPoolData& pool,
                                                const PlayerGachaInformation* record) {
    if (pool.CeilingCounts.empty()) {
        Log::Error("UISinglePlayShopPage: gacha pool without a ceiling", pool.Id);
        return 0;
    }
    const std::int64_t full = pool.CeilingCounts[0];
    if (!record)
        return full;
    if (record->CeilingCounts().empty()) {
        Log::Error("UISinglePlayShopPage: gacha record without a ceiling", pool.Id);
        return full;
    }
    const std::int64_t left = record->CeilingCounts()[0] - record->Count();
    return left == 0 ? full : left;
}

// Chooses the pool for a single silver pull. The tutorial pool is used until either it has a
// record or the silver pool has a count above 0; from then on the silver pool is used. A silver
// record with a count of 0 does not end the tutorial choice.
int UISinglePlayShopPage::SilverSinglePoolId() {
    const PlayerGachaInformation* silver = Record(ConstKey::GachaKeySilverPoolId);
    const bool pulled = Record(ConstKey::GachaKeySilverTutorialPoolId) || (silver && silver->Count() > 0);
    return pulled ? ConstKey::GachaKeySilverPoolId : ConstKey::GachaKeySilverTutorialPoolId;
}

void UISinglePlayShopPage::OnOpen() {
    UIBase::OnOpen();
    if (auto* buttons = ScreenLinks::Get<ISinglePlayLobbyButtons>())
        buttons->SetPageState(Page::Shop);
    Refresh();
}

void UISinglePlayShopPage::OnClickBackButton() {
    UIBase::OnClickBackButton();
    if (auto* buttons = ScreenLinks::Get<ISinglePlayLobbyButtons>())
        buttons->SetPageState(Page::Main);
}

// Runs each frame but rewrites only the countdown texts; whether the free button or its timer is
// visible is settled in RefreshKeyBlock.
void UISinglePlayShopPage::Update() {
    RefreshGachaFreeText();
}

void UISinglePlayShopPage::Refresh() {
    RefreshGacha();
    RefreshDaily();
    RefreshGold();
}

// Draws one key pool. The free button and its timer are opposites, so one of them shows at a time.
// With 3 keys the price reads "1/3" beside the key's icon; with none it is the diamond cost beside
// the diamond icon. PullByKeyOrDiamonds prefers keys by the same test, so both must change
// together for the label to match what is spent.
void UISinglePlayShopPage::RefreshKeyBlock(int poolId, CurrencyType key, platform::GameObject* freeButton,
                                           platform::GameObject* freeTimer, platform::Image* costIcon,
                                           platform::Text* cost) {
    const GachaPoolData* pool = Pool(poolId);
    if (!pool)
        return;
    const PlayerGachaInformation* record = Record(poolId);
    Show(freeButton, CanFree(record));
    Show(freeTimer, !CanFree(record));
    const std::int64_t keys = shop::OwnedAmount(key);
    const CurrencyType paid = keys > 0 ? key : CurrencyType::Diamond;
    if (costIcon)
        costIcon->spriteName = shop::CurrencyIcon(paid);
    SetText(cost, keys > 0 ? "1/" + base::FormatGrouped(keys) : base::FormatGrouped(pool->DiamondCost));
}

void UISinglePlayShopPage::RefreshGacha() {
    RefreshKeyBlock(ConstKey::GachaKeyGoldPoolId, CurrencyType::GachaKeyGold, btnGachaKeyGoldFree,
                    gachaKeyGoldFreeTimer, imageGachaKeyGoldCostIcon, textGachaKeyGoldCost);
    SetText(textGachaKeyGoldCellingCount,
            CeilingText("UISinglePlayShopPage_GachaGoldCeiling", ConstKey::GachaKeyGoldPoolId));

    RefreshKeyBlock(ConstKey::GachaKeySilverPoolId, CurrencyType::GachaKeySilver, btnGachaKeySilverFree,
                    gachaKeySilverFreeTimer, imageGachaKeySilverCostIcon, textGachaKeySilverCost);
    // The price labels keep their previous text when the pool row is missing.
    if (const GachaPoolData* silver = Pool(ConstKey::GachaKeySilverPoolId))
        SetText(textGacha10KeySilverCost, base::FormatGrouped(silver->DiamondCostTen));

    SetText(textGacha10BoxCellingCount,
            CeilingText("UISinglePlayShopPage_Gacha10Ceiling", ConstKey::Gacha10PoolId));
    if (const GachaPoolData* box = Pool(ConstKey::Gacha10PoolId))
        SetText(textGacha10BoxCost, base::FormatGrouped(box->DiamondCostTen));

    if (const GachaPoolData* special = Pool(ConstKey::SpecialGachaPoolId)) {
        SetText(textSpGachaCost, base::FormatGrouped(special->DiamondCost));
        SetText(textSpGacha10Cost, base::FormatGrouped(special->DiamondCostTen));
    }
    SetText(textSpGachaCeilingCount,
            CeilingText("UISinglePlayShopPage_SpGachaCeiling", ConstKey::SpecialGachaPoolId));
}

void UISinglePlayShopPage::RefreshGachaFreeText() {
    // Server time, not the device clock, so changing the device's clock does not shift the
    // countdown.
    const DateTime now = ApiNetworkManager::Instance().ServerTime();
    if (const PlayerGachaInformation* gold = Record(ConstKey::GachaKeyGoldPoolId))
        SetText(textGachaKeyGoldFreeTime, shop::FormatDaysHoursMinutes(gold->NextFreeAt() - now));
    if (const PlayerGachaInformation* silver = Record(ConstKey::GachaKeySilverPoolId))
        SetText(textGachaKeySilverFreeTime, shop::FormatDaysHoursMinutes(silver->NextFreeAt() - now));
}

void UISinglePlayShopPage::RefreshDaily() {
    // Hiding everything first lets the slots be reused: after a day with five rows, a day with
    // three leaves the last two slots hidden instead of showing old products.
    for (UIDailyProductSlot* slot : uiDailyProductSlots)
        slot->gameObject().SetActive(false);
    const PlayerDailyShop* daily = MyPlayer::IsReady() ? MyPlayer::Instance().DailyShop()->Value() : nullptr;
    Show(titleDaily, daily != nullptr);
    if (!daily)
        return;
    SetText(textRefreshDaily, LocalizeManager::Instance().GetText("UINewbieWeeklyQuestPopup_RefreshUntil",
                                                                  shop::FormatDateTime(daily->UntilAt())));
    if (UIDailyProductSlot* free = DailySlot(0)) {
        free->BuildFreeDia(*daily);
        free->gameObject().SetActive(true);
    }
    const std::vector<const DailyShopData*> rows = daily->DailyShopDatas();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Slot 0 belongs to the free entry, so row i goes to slot i + 1: three rows fill slots 1
        // to 3.
        if (UIDailyProductSlot* slot = DailySlot(i + 1)) {
            slot->Build(*rows[i]);
            slot->gameObject().SetActive(true);
        }
    }
}

void UISinglePlayShopPage::RefreshGold() {
    Show(titleGold, false);
    Show(goldProductSlotContainer ? &goldProductSlotContainer->gameObject() : nullptr, false);
    // Gold is priced from the patrol's income, so without a patrol the section stays hidden, title
    // included.
    if (!MyPlayer::IsReady() || !MyPlayer::Instance().Patrol()->Value())
        return;
    Show(titleGold, true);
    Show(goldProductSlotContainer ? &goldProductSlotContainer->gameObject() : nullptr, true);
    for (UIGoldProductSlot* slot : uiGoldProductSlots)
        slot->gameObject().SetActive(false);
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return;
    std::vector<const GameShopData*> rows;
    for (const GameShopData& row : tables->GameShop().All())
        if (row.GameShopType == GameShopType::PatrolGold && row.ProductDataType == DataType::PatrolGold)
            rows.push_back(&row);
    // Sorting by Id ties each slot to the same product on every refresh, whatever order the table
    // returns.
    std::sort(rows.begin(), rows.end(),
              [](const GameShopData* a, const GameShopData* b) { return a->Id < b->Id; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (UIGoldProductSlot* slot = GoldSlot(i)) {
            slot->Build(*rows[i]);
            slot->gameObject().SetActive(true);
        }
    }
}

// Grows the list until the index exists. Asking for index 4 with two slots present creates those
// numbered 2, 3 and 4. A failed copy returns null at once, since the loop would otherwise never
// reach its end; the caller then skips that entry.
UIDailyProductSlot* UISinglePlayShopPage::DailySlot(std::size_t index) {
    while (uiDailyProductSlots.size() <= index) {
        auto* slot =
            InstantiateTemplate<UIDailyProductSlot>(kDailyProductSlotTemplate, dailyProductSlotContainer);
        if (!slot)
            return nullptr;
        slot->gameObject().SetName(std::string(kDailyProductSlotTemplate) + "_" +
                                   std::to_string(uiDailyProductSlots.size()));
        uiDailyProductSlots.push_back(slot);
    }
    return uiDailyProductSlots[index];
}

UIGoldProductSlot* UISinglePlayShopPage::GoldSlot(std::size_t index) {
    while (uiGoldProductSlots.size() <= index) {
        auto* slot =
            InstantiateTemplate<UIGoldProductSlot>(kGoldProductSlotTemplate, goldProductSlotContainer);
        if (!slot)
            return nullptr;
        slot->gameObject().SetName(std::string(kGoldProductSlotTemplate) + "_" +
                                   std::to_string(uiGoldProductSlots.size()));
        uiGoldProductSlots.push_back(slot);
    }
    return uiGoldProductSlots[index];
}

// Tests the free pull before loading the advert, so nobody watches one for a pull that is not due.
// The complete argument is the page method that sends the pull once the advert has paid.
void UISinglePlayShopPage::RequestFree(int poolId, void (UISinglePlayShopPage::*complete)()) {
    if (!CanFree(Record(poolId))) {
        shop::ShowToast("UISinglePlayShopPage_GachaFreeFailByAds");
        return;
    }
    // The page may be destroyed while the advert plays; the handle then yields null and no pull is
    // sent.
    AdsManager::Instance().LoadRewardAds([live = platform::Handle<UISinglePlayShopPage>(this), complete] {
        if (UISinglePlayShopPage* page = live.Get())
            (page->*complete)();
    });
}

void UISinglePlayShopPage::OnClickGearGachaGoldFree() {
    RequestFree(ConstKey::GachaKeyGoldPoolId, &UISinglePlayShopPage::CompleteAdsGoldKey);
}

void UISinglePlayShopPage::OnClickGearGachaSilverFree() {
    RequestFree(ConstKey::GachaKeySilverPoolId, &UISinglePlayShopPage::CompleteAdsSilverKey);
}

void UISinglePlayShopPage::CompleteAdsGoldKey() {
    SendPull<RequestPackets::GachaFree>(ConstKey::GachaKeyGoldPoolId, true, CurrencyType::None);
}

// Uses the silver pool directly, without SilverSinglePoolId, because the free timer shown for
// silver belongs to that pool.
void UISinglePlayShopPage::CompleteAdsSilverKey() {
    SendPull<RequestPackets::GachaFree>(ConstKey::GachaKeySilverPoolId, true, CurrencyType::None);
}

void UISinglePlayShopPage::Shortfall(platform::Animator* costLabel) {
    shop::AlertShortfall(costLabel, textAlertAnimKey, "WarningGacha");
}

// Spends a key if one is owned, otherwise diamonds, otherwise warns. The two pools are separate
// because a silver pull may go to the tutorial pool while its price comes from the silver pool,
// the one shown on the button. With no keys, a cost of 300 and 250 diamonds, nothing is sent and
// the cost label is animated; exactly 300 is enough.
void UISinglePlayShopPage::PullByKeyOrDiamonds(int poolId, int pricePoolId, CurrencyType key,
                                               platform::Animator* costLabel) {
    const GachaPoolData* pricePool = Pool(pricePoolId);
    if (!pricePool)
        return;
    if (shop::OwnedAmount(key) > 0)
        SendPull<RequestPackets::GachaByKey>(poolId, false, key);
    else if (shop::OwnedAmount(CurrencyType::Diamond) >= pricePool->DiamondCost)
        SendPull<RequestPackets::Gacha>(poolId, false, CurrencyType::Diamond);
    else
        Shortfall(costLabel);
}

// The price and the request type both follow isTen, so the balance is checked against the same
// kind of pull that is sent.
void UISinglePlayShopPage::PullByDiamonds(int poolId, bool isTen, platform::Animator* costLabel) {
    const GachaPoolData* pool = Pool(poolId);
    if (!pool)
        return;
    if (shop::OwnedAmount(CurrencyType::Diamond) < (isTen ? pool->DiamondCostTen : pool->DiamondCost))
        Shortfall(costLabel);
    else if (isTen)
        SendPull<RequestPackets::GachaTen>(poolId, false, CurrencyType::Diamond);
    else
        SendPull<RequestPackets::Gacha>(poolId, false, CurrencyType::Diamond);
}

void UISinglePlayShopPage::OnClickGearGachaGoldKey() {
    PullByKeyOrDiamonds(ConstKey::GachaKeyGoldPoolId, ConstKey::GachaKeyGoldPoolId,
                        CurrencyType::GachaKeyGold, animTextGachaKeyGold);
}

// Despite its name this spends diamonds on the ten-pull box pool; gold keys are not looked at.
void UISinglePlayShopPage::OnClickGear10GachaGoldKey() {
    PullByDiamonds(ConstKey::Gacha10PoolId, true, animTextGacha10Box);
}

void UISinglePlayShopPage::OnClickGearGachaSilverKey() {
    PullByKeyOrDiamonds(SilverSinglePoolId(), ConstKey::GachaKeySilverPoolId, CurrencyType::GachaKeySilver,
                        animTextGachaKeySilver);
}

// Ten silver pulls cost diamonds even when silver keys are owned, and they go to the silver pool,
// not the tutorial one.
void UISinglePlayShopPage::OnClickGear10GachaSilverKey() {
    PullByDiamonds(ConstKey::GachaKeySilverPoolId, true, animTextGacha10KeySilver);
}

void UISinglePlayShopPage::OnClickSpecialGacha() {
    PullByDiamonds(ConstKey::SpecialGachaPoolId, false, animTextSpGacha);
}

void UISinglePlayShopPage::OnClickSpecialGacha10() {
    PullByDiamonds(ConstKey::SpecialGachaPoolId, true, animTextSpGacha10);
}

}  // namespace tqv
