/*
 * Applies the replies of the daily shop and the patrol-gold shop, for bought and free products
 * alike. Register ties each reply type to its handler. A handler first writes the reply's records
 * into the player, then hands over the rewards, and only then touches the screens, because the
 * shop blocks redraw from the account and would otherwise show the old state. The handlers keep no
 * state of their own between replies.
 */
#include "account/ShopReplyHandlers.h"

#include <optional>
#include <vector>

#include "account/AccountReplies.h"
#include "account/LobbyRefresh.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayShopPage.h"
#include "packets/ReplyPackets/PlayerDailyShopBuyResult.h"
#include "packets/ReplyPackets/PlayerDailyShopFreeDiaResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopBuyResult.h"
#include "packets/ReplyPackets/PlayerPatrolGoldShopFreeResult.h"

namespace tqv {
namespace {

// The patrol-gold shop grants one reward, applied and shown as a list of one.
std::optional<std::vector<RewardDataRecord>> OneReward(const std::optional<RewardDataRecord>& reward) {
    // An absent reward stays absent instead of becoming an empty list, so the popup and the reward
    // handling get the same "none" that a daily-shop reply can carry.
    if (!reward)
        return std::nullopt;
    return std::vector<RewardDataRecord>{*reward};
}

void RefreshDailyBlock() {
    // IfOpen gives null for a closed or unbound page, which skips the redraw; Get could create the
    // page just to refresh it.
    if (ISinglePlayShopPage* shop = ScreenLinks::IfOpen<ISinglePlayShopPage>())
        shop->RefreshDaily();
}

void ShowRewardsAndDots(const std::optional<std::vector<RewardDataRecord>>& rewards) {
    LobbyRefresh::RewardPopup(0, rewards);
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

// The reply's balances already count the currencies spent, so their rewards are skipped.
void HandleDailyShopBuy(const ReplyPackets::PlayerDailyShopBuyResult& result, MyPlayer& player) {
    player.Currency()->AddOrUpdate(result.PlayerCurrencyDataRecords);
    player.DailyShop()->AddOrUpdate(result.PlayerDailyShopDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(
        result.RewardDataRecords, AccountReplies::CurrencyDataIds(result.PlayerCurrencyDataRecords));
    RefreshDailyBlock();
    ShowRewardsAndDots(result.RewardDataRecords);
}

void HandleDailyShopFreeDia(const ReplyPackets::PlayerDailyShopFreeDiaResult& result, MyPlayer& player) {
    player.DailyShop()->AddOrUpdate(result.PlayerDailyShopDataRecord);
    // No currency ids are passed, since this handler sets no balances from the reply; currency
    // rewards are not held back here.
    player.RewardFlag()->HandleRewardDataRecords(result.RewardDataRecords);
    RefreshDailyBlock();
    ShowRewardsAndDots(result.RewardDataRecords);
}

// The shop page is left as it is: the purchase changes no block of it.
void HandlePatrolGoldShopBuy(const ReplyPackets::PlayerPatrolGoldShopBuyResult& result, MyPlayer& player) {
    // Stays empty when the reply has no currency record, so no reward is skipped; with one record
    // it holds that currency's id, and a reward of the same currency is not added on top of the
    // new balance.
    std::vector<int> counted;
    if (result.PlayerCurrencyDataRecord) {
        player.Currency()->AddOrUpdate(*result.PlayerCurrencyDataRecord);
        counted = AccountReplies::CurrencyDataIds(std::vector{*result.PlayerCurrencyDataRecord});
    }
    const auto rewards = OneReward(result.RewardDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(rewards, counted);
    ShowRewardsAndDots(rewards);
}

void HandlePatrolGoldShopFree(const ReplyPackets::PlayerPatrolGoldShopFreeResult& result, MyPlayer& player) {
    player.DailyInfo()->AddOrUpdate(result.PlayerDailyInfoDataRecord);
    const auto rewards = OneReward(result.RewardDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(rewards);
    // Comes after the daily info update, from which the redrawn block must see the new record.
    if (ISinglePlayShopPage* shop = ScreenLinks::IfOpen<ISinglePlayShopPage>())
        shop->RefreshGold();
    ShowRewardsAndDots(rewards);
}

}  // namespace

void ShopReplyHandlers::Register(ReplyHandlerTable& table) {
    AccountReplies::Add<ReplyPackets::PlayerDailyShopBuyResult>(table, &HandleDailyShopBuy);
    AccountReplies::Add<ReplyPackets::PlayerDailyShopFreeDiaResult>(table, &HandleDailyShopFreeDia);
    AccountReplies::Add<ReplyPackets::PlayerPatrolGoldShopBuyResult>(table, &HandlePatrolGoldShopBuy);
    AccountReplies::Add<ReplyPackets::PlayerPatrolGoldShopFreeResult>(table, &HandlePatrolGoldShopFree);
}

}  // namespace tqv
