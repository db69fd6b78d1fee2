/*
 * Stores what a claimed reward changed in the account, then brings the screens up to date. The
 * claim handlers share one path: the record that marks the claim goes to its component, the reward
 * records go to RewardFlag, the screen concerned is refreshed, and the rewards and dots are shown.
 * Reading or refreshing mail grants nothing and so skips the reward steps. Records must be stored
 * before a screen refreshes, or it would redraw the old state. Templates serve pairs of reply
 * classes that carry the same fields.
 */
#include "account/RewardReplyHandlers.h"

#include "account/AccountReplies.h"
#include "account/LobbyRefresh.h"
#include "account/ScreenLinks.h"
#include "account/links/IAccountLevelProductScreen.h"
#include "account/links/IAttendancePopup.h"
#include "account/links/IChapterRewardPopup.h"
#include "account/links/IMailDetailPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/IPeriodProductScreen.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardFreeResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardNormalResult.h"
#include "packets/ReplyPackets/PlayerAccountLevelRewardPremiumResult.h"
#include "packets/ReplyPackets/PlayerAttendancePointRewardResult.h"
#include "packets/ReplyPackets/PlayerAttendanceRewardResult.h"
#include "packets/ReplyPackets/PlayerChapterFirstRewardResult.h"
#include "packets/ReplyPackets/PlayerMailReadResult.h"
#include "packets/ReplyPackets/PlayerMailRefreshResult.h"
#include "packets/ReplyPackets/PlayerMailRewardResult.h"
#include "packets/ReplyPackets/PlayerPeriodProductDailyRewardResult.h"

namespace tqv {
namespace {

// Does nothing when the screen is not open, so handlers can call it without asking which screen
// the claim came from.
template <class Screen>
void RefreshIfOpen() {
    if (Screen* screen = ScreenLinks::IfOpen<Screen>())
        screen->Refresh();
}

// The usual last step of a claim. The points argument is 0 because these replies carry reward
// records only; an absent list is passed on as it is.
void ShowRewardsAndDots(const std::optional<std::vector<RewardDataRecord>>& rewards) {
    LobbyRefresh::RewardPopup(0, rewards);
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

// The flag marks the day or the milestone taken.
template <class Reply>
void HandleAttendanceReward(const Reply& result, MyPlayer& player) {
    // The marker record is optional and is dereferenced only when present; without it the rewards
    // are still handled and shown.
    if (result.PlayerRewardFlagDataRecord)
        player.RewardFlag()->AddOrUpdate(*result.PlayerRewardFlagDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(result.RewardDataRecords);
    RefreshIfOpen<IAttendancePopup>();
    ShowRewardsAndDots(result.RewardDataRecords);
}

void HandleMailRead(const ReplyPackets::PlayerMailReadResult& result, MyPlayer& player) {
    // The whole optional list is passed on, with no presence test here. No mail popup is refreshed
    // on a read, only the lobby's dots.
    player.Mail()->AddOrUpdate(result.PlayerMailDataRecords);
    LobbyRefresh::LobbyDots();
}

void HandleMailRefresh(const ReplyPackets::PlayerMailRefreshResult& result, MyPlayer& player) {
    player.Mail()->AddOrUpdate(result.PlayerMailDataRecords);
    // Unlike a read, a refresh may change what either mail popup shows, so both are redrawn if
    // open, after the new records are stored.
    RefreshIfOpen<IMailDetailPopup>();
    RefreshIfOpen<IMailPopup>();
    LobbyRefresh::LobbyDots();
}

// The claimed mail's detail closes; the list shows it without rewards.
void HandleMailReward(const ReplyPackets::PlayerMailRewardResult& result, MyPlayer& player) {
    // A claim returns one mail, where read and refresh return a list. It is stored before the list
    // popup redraws, so the list shows the claimed state.
    if (result.PlayerMailDataRecord)
        player.Mail()->AddOrUpdate(*result.PlayerMailDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(result.RewardDataRecords);
    if (ScreenLinks::IsOpen<IMailDetailPopup>())
        ScreenLinks::Close<IMailDetailPopup>();
    RefreshIfOpen<IMailPopup>();
    ShowRewardsAndDots(result.RewardDataRecords);
}

// The chapter reward popup is rebuilt whether shown or not, so it opens on the next goal.
void HandleChapterFirstReward(const ReplyPackets::PlayerChapterFirstRewardResult& result, MyPlayer& player) {
    // The clear-field record holds the progress the popup's final Refresh depends on, so it is
    // stored first.
    if (result.PlayerClearFieldDataRecord)
        player.ClearField()->AddOrUpdate(*result.PlayerClearFieldDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(result.RewardDataRecords);
    LobbyRefresh::LobbyDots();
    LobbyRefresh::RewardPopup(0, result.RewardDataRecords);
    // Get is used where the other handlers use IfOpen, since the popup has to be refreshed while
    // hidden too; null is still possible and skipped.
    if (IChapterRewardPopup* popup = ScreenLinks::Get<IChapterRewardPopup>())
        popup->Refresh();
}

// Common ending of the free and the bought tracks. Callers store their own claim marker first,
// because the product screen is refreshed in here.
void ShowAccountLevelRewards(const std::optional<std::vector<RewardDataRecord>>& rewards, MyPlayer& player) {
    player.RewardFlag()->HandleRewardDataRecords(rewards);
    RefreshIfOpen<IAccountLevelProductScreen>();
    ShowRewardsAndDots(rewards);
}

// The free track marks its level with a reward flag.
void HandleAccountLevelRewardFree(const ReplyPackets::PlayerAccountLevelRewardFreeResult& result,
                                  MyPlayer& player) {
    if (result.PlayerRewardFlagDataRecord)
        player.RewardFlag()->AddOrUpdate(*result.PlayerRewardFlagDataRecord);
    ShowAccountLevelRewards(result.RewardDataRecords, player);
}

// The bought tracks mark the level in the product's own record.
template <class Reply>
void HandleAccountLevelProductReward(const Reply& result, MyPlayer& player) {
    // The record goes to AccountLevelProduct, not RewardFlag, which is why the free track has a
    // handler of its own.
    if (result.PlayerAccountLevelProductDataRecord)
        player.AccountLevelProduct()->AddOrUpdate(*result.PlayerAccountLevelProductDataRecord);
    ShowAccountLevelRewards(result.RewardDataRecords, player);
}

void HandlePeriodProductDailyReward(const ReplyPackets::PlayerPeriodProductDailyRewardResult& result,
                                    MyPlayer& player) {
    // The product's record is stored before its screen refreshes, so the screen reads the day as
    // claimed.
    if (result.PlayerPeriodProductDataRecord)
        player.PeriodProduct()->AddOrUpdate(*result.PlayerPeriodProductDataRecord);
    player.RewardFlag()->HandleRewardDataRecords(result.RewardDataRecords);
    RefreshIfOpen<IPeriodProductScreen>();
    ShowRewardsAndDots(result.RewardDataRecords);
}

}  // namespace

void RewardReplyHandlers::Register(ReplyHandlerTable& table) {
    using namespace ReplyPackets;
    // The template is instantiated per reply class, because the table looks handlers up by class:
    // the daily and the point reward share one body but need two entries.
    AccountReplies::Add<PlayerAttendanceRewardResult>(table,
                                                      &HandleAttendanceReward<PlayerAttendanceRewardResult>);
    AccountReplies::Add<PlayerAttendancePointRewardResult>(
        table, &HandleAttendanceReward<PlayerAttendancePointRewardResult>);
    AccountReplies::Add<PlayerMailReadResult>(table, &HandleMailRead);
    AccountReplies::Add<PlayerMailRefreshResult>(table, &HandleMailRefresh);
    AccountReplies::Add<PlayerMailRewardResult>(table, &HandleMailReward);
    AccountReplies::Add<PlayerChapterFirstRewardResult>(table, &HandleChapterFirstReward);
    AccountReplies::Add<PlayerAccountLevelRewardFreeResult>(table, &HandleAccountLevelRewardFree);
    // The normal and premium tracks likewise share one body under two entries.
    AccountReplies::Add<PlayerAccountLevelRewardNormalResult>(
        table, &HandleAccountLevelProductReward<PlayerAccountLevelRewardNormalResult>);
    AccountReplies::Add<PlayerAccountLevelRewardPremiumResult>(
        table, &HandleAccountLevelProductReward<PlayerAccountLevelRewardPremiumResult>);
    AccountReplies::Add<PlayerPeriodProductDailyRewardResult>(table, &HandlePeriodProductDailyReward);
}

}  // namespace tqv
