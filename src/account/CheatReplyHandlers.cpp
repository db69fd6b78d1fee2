/*
 * Applies the replies of the developer commands to the account held by MyPlayer and refreshes what
 * shows it. Register ties each reply class to a free function or to an instance of a template, and
 * the functions keep no state of their own. A handler writes the reply's records into the player's
 * components first and refreshes afterwards, since a refresh that ran earlier would draw the old
 * values. Where a record is optional it is tested before it is read, and the refresh that follows
 * does not depend on it.
 */
#include "account/CheatReplyHandlers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IAccountLevelProductScreen.h"
#include "account/links/IMailDetailPopup.h"
#include "account/links/IMailPopup.h"
#include "account/links/INewbieWeeklyQuestPopup.h"
#include "account/links/IPeriodProductScreen.h"
#include "account/links/ISinglePlayShopPage.h"
#include "data/DataManager.h"
#include "data/RewardFlagType.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResetResult.h"
#include "packets/CheatReplyPackets/CheatAccountLevelProductResult.h"
#include "packets/CheatReplyPackets/CheatAccountSetEnergyResult.h"
#include "packets/CheatReplyPackets/CheatAccountSetLevelResult.h"
#include "packets/CheatReplyPackets/CheatChapterClearResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAddResult.h"
#include "packets/CheatReplyPackets/CheatCurrencyAllZeroResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopFreeDiaTimeResult.h"
#include "packets/CheatReplyPackets/CheatDailyShopRenewResult.h"
#include "packets/CheatReplyPackets/CheatEvolveAtDataResult.h"
#include "packets/CheatReplyPackets/CheatEvolveClearResult.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatReplyPackets/CheatGearDeleteResult.h"
#include "packets/CheatReplyPackets/CheatImmediatelyPatrolResetResult.h"
#include "packets/CheatReplyPackets/CheatLoginDaysResult.h"
#include "packets/CheatReplyPackets/CheatMailResult.h"
#include "packets/CheatReplyPackets/CheatMailRewardResult.h"
#include "packets/CheatReplyPackets/CheatNoticeMailResult.h"
#include "packets/CheatReplyPackets/CheatPatrolTimeResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestDayAddResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestModuleResult.h"
#include "packets/CheatReplyPackets/CheatPeriodPointQuestPointResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductExpiredDayResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductResult.h"
#include "packets/CheatReplyPackets/CheatPeriodProductRewardDayResult.h"
#include "packets/CheatReplyPackets/CheatQuestTypeValueResult.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

using namespace CheatReplyPackets;

MyPlayer& Player() {
    return MyPlayer::Instance();
}

// For changes that the account header shows as well, such as balances and the level. Dots below is
// the same without the header.
void HeaderAndDots() {
    LobbyRefresh::AccountInfo();
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

void Dots() {
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

// The record is optional. Without it the held balances stay as they are, and the header and dots
// are still refreshed.
void HandleCurrencyAdd(const CheatCurrencyAddResult& result) {
    if (result.PlayerCurrencyDataRecord)
        Player().Currency()->AddOrUpdate(*result.PlayerCurrencyDataRecord);
    HeaderAndDots();
}

// The reply's list replaces the account's currencies.
void HandleCurrencyAllZero(const CheatCurrencyAllZeroResult& result) {
    Player().Currency()->Refresh(result.PlayerCurrencyDataRecords);
    HeaderAndDots();
}

// A reply without a gear record adds nothing, but the dots are refreshed all the same.
void HandleGearAdd(const CheatGearAddResult& result) {
    if (result.PlayerGearDataRecord)
        Player().Gear()->AddOrUpdate(*result.PlayerGearDataRecord);
    Dots();
}

// The gear leaves the account before the equip record that no longer names it is applied.
void HandleGearDelete(const CheatGearDeleteResult& result) {
    MyPlayerGearComponent* gear = Player().Gear();
    // DeleteByIds takes a list of ids, so the single id is wrapped in an array of one element.
    const std::int64_t removed[] = {result.RemovePlayerGearId};
    gear->DeleteByIds(removed);
    gear->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    // An unset myEvent must not be called, hence the test. It is raised after both the deletion
    // and the equip update, so a listener finds the two in agreement.
    if (gear->myEvent)
        gear->myEvent();
    Dots();
}

void HandleAccountSetLevel(const CheatAccountSetLevelResult& result) {
    // The experience goes in first and the level second. Keep this order when touching the call.
    Player().Spec()->SetExpLevel(result.Exp, result.Level);
    HeaderAndDots();
}

// The reply's evolve records are merged into the held ones; HandleEvolveClear is the counterpart
// that empties them.
void HandleEvolveAtData(const CheatEvolveAtDataResult& result) {
    Player().Evolve()->AddOrUpdate(result.PlayerEvolveDataRecords);
    Dots();
}

// The parameter is unnamed because nothing in the reply is read: its arrival alone tells that the
// evolve steps are to be emptied.
void HandleEvolveClear(const CheatEvolveClearResult&) {
    Player().Evolve()->Clear();
    Dots();
}

void HandleAccountSetEnergy(const CheatAccountSetEnergyResult& result) {
    // The amount and the time of its last update both come from the reply and go in together, so
    // the client does not pair a new amount with an older time.
    Player().Spec()->HandleEnergyUpdated(result.Energy, result.LastEnergyUpdatedAt);
    LobbyRefresh::AccountInfo();
    LobbyRefresh::LobbyDots();
}

void HandleLoginDays(const CheatLoginDaysResult& result) {
    Player().Spec()->UpdateLoginDays(result.LoginDays);
    LobbyRefresh::LobbyDots();
}

// Serves the patrol time and the patrol reset replies, which both carry PlayerPatrolDataRecord. It
// only stores the record and refreshes no screen or dots.
template <class Reply>
void HandlePatrol(const Reply& result) {
    Player().Patrol()->AddOrUpdate(result.PlayerPatrolDataRecord);
}

// Serves the free dia time and the renew replies. The page pointer is null unless the shop is
// open, and then only its daily part is redrawn.
template <class Reply>
void HandleDailyShop(const Reply& result) {
    Player().DailyShop()->AddOrUpdate(result.PlayerDailyShopDataRecord);
    if (ISinglePlayShopPage* shop = ScreenLinks::IfOpen<ISinglePlayShopPage>())
        shop->RefreshDaily();
}

template <class Reply>
void HandlePeriodPointQuest(const Reply& result) {
    if (result.PlayerPeriodPointQuestDataRecord)
        Player().PeriodPointQuest()->AddOrUpdate(*result.PlayerPeriodPointQuestDataRecord);
    // The popup's content and its red dot are refreshed by separate calls, so both are needed
    // here. The lobby dots follow outside this block because they must be updated with the popup
    // closed too.
    if (INewbieWeeklyQuestPopup* popup = ScreenLinks::IfOpen<INewbieWeeklyQuestPopup>()) {
        popup->Refresh();
        popup->RefreshRedDot();
    }
    LobbyRefresh::LobbyDots();
}

// What these commands change comes back in the reply base's records, which the dispatch applies.
void CheckClassOnly(const ReplyPacket&) {}

// The highest chapter number among the rows of the records' chapter row ids; none when no record
// names a known row.
std::optional<int> HighestChapter(const std::optional<std::vector<PlayerClearFieldDataRecord>>& records) {
    // The tables can be absent. That case ends like a reply without records: no highest chapter,
    // and HandleChapterClear then leaves the saved selection alone.
    const DataManager* tables = DataManager::Instance();
    if (!records || !tables)
        return std::nullopt;
    // Starts empty instead of at 0, so that "no known row" cannot be mistaken for a chapter
    // number.
    std::optional<int> highest;
    for (const PlayerClearFieldDataRecord& record : *records) {
        const ChapterData* row = tables->Chapter().GetByDataId(record.DataId);
        if (!row) {
            // An unknown row id is logged and skipped, and the remaining records still count.
            platform::EngineLog::Error("CheatChapterClearResult: NO CHAPTER ROW " +
                                       std::to_string(record.DataId));
            continue;
        }
        // For the first known row value_or yields that row's own chapter, so the maximum is the
        // chapter itself. Rows of chapters 3, 5 and 4 give 3, then 5, then 5 again. Several
        // records of one chapter do no harm.
        highest = std::max(highest.value_or(row->Chapter), row->Chapter);
    }
    return highest;
}

// As a run's end without its result screen; the lobby then offers the last playable chapter when
// the highest chapter of the records is at most one below it, cleared or not.
void HandleChapterClear(const CheatChapterClearResult& result) {
    MyPlayer& player = Player();
    // Serves only as a carrier for the experience and level, so that the spec component's handling
    // of a run's end can be reused. Its other fields keep their initial values.
    ReplyPackets::GameEndResult expLevel;
    expLevel.Exp = result.Exp;
    expLevel.Level = result.Level;
    player.Spec()->HandleGameEndResult(expLevel);
    // The clear records go in before GetLastPlayable is asked below, so that its answer can take
    // the new clears into account.
    player.ClearField()->AddOrUpdate(result.PlayerClearFieldDataRecords);
    player.RewardFlag()->HandleValuableDropDataRecords(result.ValuableDropResultDataRecords);
    player.Patrol()->AddOrUpdate(result.PlayerPatrolDataRecord);
    player.DailyShop()->AddOrUpdate(result.PlayerDailyShopDataRecord);

    // Looks at the chapters in this reply alone, not at all those the account has cleared.
    const std::optional<int> highest = HighestChapter(result.PlayerClearFieldDataRecords);
    const ChapterData* lastPlayable = player.ClearField()->GetLastPlayable();
    // With chapter 8 as the last playable one, a highest chapter of 7 or 8 stores 8 as the
    // selection, while 6 leaves the player's earlier selection in place. Both values must exist
    // before they are compared.
    if (highest && lastPlayable && *highest >= lastPlayable->Chapter - 1)
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, lastPlayable->Chapter);
    LobbyRefresh::AccountInfo();
}

// The common end of the period product and account level product handlers. It runs after the open
// screen has been refreshed.
void ProductScreensEnd() {
    LobbyRefresh::AccountInfo();
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

// One body for the product, expired day and reward day replies, which share the record's field
// name. Without a record the held products stay, and the screen and lobby are still refreshed.
template <class Reply>
void HandlePeriodProduct(const Reply& result) {
    if (result.PlayerPeriodProductDataRecord)
        Player().PeriodProduct()->AddOrUpdate(*result.PlayerPeriodProductDataRecord);
    if (IPeriodProductScreen* screen = ScreenLinks::IfOpen<IPeriodProductScreen>())
        screen->Refresh();
    ProductScreensEnd();
}

template <class Reply>
void HandleMail(const Reply& result) {
    if (result.PlayerMailDataRecord)
        Player().Mail()->AddOrUpdate(*result.PlayerMailDataRecord);
    // The detail popup and the mail list are tested separately, as either may be open without the
    // other.
    if (IMailDetailPopup* detail = ScreenLinks::IfOpen<IMailDetailPopup>())
        detail->Refresh();
    if (IMailPopup* mails = ScreenLinks::IfOpen<IMailPopup>())
        mails->Refresh();
}

// Reads nothing from a reply, so callers must have changed the account before they call it.
void RefreshAccountLevelProductScreen() {
    if (IAccountLevelProductScreen* screen = ScreenLinks::IfOpen<IAccountLevelProductScreen>())
        screen->Refresh();
    ProductScreensEnd();
}

void HandleAccountLevelProductReset(const CheatAccountLevelProductResetResult&) {
    Player().AccountLevelProduct()->Clear();
    // The flags of the free rewards are held apart from the product records, so clearing the
    // products does not reach them. Only this one flag type is cleared.
    Player().RewardFlag()->Clear(RewardFlagType::AccountLevelProductRewardFree);
    RefreshAccountLevelProductScreen();
}

void HandleAccountLevelProduct(const CheatAccountLevelProductResult& result) {
    if (result.PlayerAccountLevelProductDataRecord)
        Player().AccountLevelProduct()->AddOrUpdate(*result.PlayerAccountLevelProductDataRecord);
    RefreshAccountLevelProductScreen();
}

}  // namespace

// A template handler has to be instantiated for the same reply class that Add names, as in the
// patrol entries. A new reply can share a template if it has the fields the template reads.
void CheatReplyHandlers::Register(ReplyHandlerTable& table) {
    table.Add<CheatCurrencyAddResult>(&HandleCurrencyAdd);
    table.Add<CheatCurrencyAllZeroResult>(&HandleCurrencyAllZero);
    table.Add<CheatGearAddResult>(&HandleGearAdd);
    table.Add<CheatGearDeleteResult>(&HandleGearDelete);
    table.Add<CheatAccountSetLevelResult>(&HandleAccountSetLevel);
    table.Add<CheatEvolveAtDataResult>(&HandleEvolveAtData);
    table.Add<CheatEvolveClearResult>(&HandleEvolveClear);
    table.Add<CheatAccountSetEnergyResult>(&HandleAccountSetEnergy);
    table.Add<CheatLoginDaysResult>(&HandleLoginDays);
    table.Add<CheatPatrolTimeResult>(&HandlePatrol<CheatPatrolTimeResult>);
    table.Add<CheatImmediatelyPatrolResetResult>(&HandlePatrol<CheatImmediatelyPatrolResetResult>);
    table.Add<CheatDailyShopFreeDiaTimeResult>(&HandleDailyShop<CheatDailyShopFreeDiaTimeResult>);
    table.Add<CheatDailyShopRenewResult>(&HandleDailyShop<CheatDailyShopRenewResult>);
    table.Add<CheatPeriodPointQuestDayAddResult>(&HandlePeriodPointQuest<CheatPeriodPointQuestDayAddResult>);
    // CheckClassOnly takes the base class, so the one function fits the three reply classes
    // registered with AddForEveryCode.
    table.AddForEveryCode<CheatPeriodPointQuestModuleResult>(&CheckClassOnly);
    table.Add<CheatPeriodPointQuestPointResult>(&HandlePeriodPointQuest<CheatPeriodPointQuestPointResult>);
    table.Add<CheatChapterClearResult>(&HandleChapterClear);
    table.AddForEveryCode<CheatQuestTypeValueResult>(&CheckClassOnly);
    table.Add<CheatPeriodProductResult>(&HandlePeriodProduct<CheatPeriodProductResult>);
    table.Add<CheatPeriodProductExpiredDayResult>(&HandlePeriodProduct<CheatPeriodProductExpiredDayResult>);
    table.Add<CheatPeriodProductRewardDayResult>(&HandlePeriodProduct<CheatPeriodProductRewardDayResult>);
    table.Add<CheatMailResult>(&HandleMail<CheatMailResult>);
    table.AddForEveryCode<CheatNoticeMailResult>(&CheckClassOnly);
    table.Add<CheatMailRewardResult>(&HandleMail<CheatMailRewardResult>);
    table.Add<CheatAccountLevelProductResetResult>(&HandleAccountLevelProductReset);
    table.Add<CheatAccountLevelProductResult>(&HandleAccountLevelProduct);
}

}  // namespace tqv
