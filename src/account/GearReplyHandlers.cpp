/*
 * Applies the replies about gear to the account and brings the gear screens up to date. Each
 * handler passes its reply or equip record to the gear component first and refreshes stats,
 * popups, page and dots afterwards. Handlers whose popup compares amounts take a copy of the held
 * balances before that step, because the component's update would otherwise erase the difference.
 * Level-down and grade-down share their final step, and both merge replies share the result popup
 * and the completion of the merge popup.
 */
#include "account/GearReplyHandlers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "account/links/ISinglePlayGearGradeUpResultPopup.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "account/links/ISinglePlayGearPage.h"
#include "account/links/ISinglePlayGearPopup.h"
#include "account/links/ISinglePlayLobby.h"
#include "data/EnumInfo.h"
#include "packets/ReplyPackets/PlayerGearEquipRefreshResult.h"
#include "packets/ReplyPackets/PlayerGearEquipResult.h"
#include "packets/ReplyPackets/PlayerGearGradeDownResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "packets/ReplyPackets/PlayerGearLevelUpResult.h"
#include "packets/ReplyPackets/PlayerGearUnequipResult.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

using CurrencyRecords = std::optional<std::vector<PlayerCurrencyDataRecord>>;

// The balances held now of the currencies the reply lists, for the result popups to show against
// the reply's. A currency the account does not hold counts as 0.
std::vector<PlayerCurrencyDataRecord> OldAmounts(const CurrencyRecords& records) {
    std::vector<PlayerCurrencyDataRecord> old;
    if (!records)
        return old;
    const MyPlayerCurrencyComponent& currencies = *MyPlayer::Instance().Currency();
    for (const PlayerCurrencyDataRecord& record : *records) {
        // Copying the reply's record keeps its other fields, and only the amount is replaced
        // below. If 500 are held and the reply says 800, the entry here says 500.
        PlayerCurrencyDataRecord held = record;
        const PlayerCurrency* currency = currencies.GetByCurrencyType(record.CurrencyType);
        if (!currency)
            platform::EngineLog::Error(std::string(EnumName(record.CurrencyType)) +
                                       " IS NOT IN MY PLAYER CURRENCY!!!");
        // A currency that is not held is logged but still gets an entry, so the result has the
        // same length and order as the reply's list.
        held.Amount = currency ? currency->Amount() : 0;
        old.push_back(held);
    }
    return old;
}

void RefreshGearPageIfOpen() {
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayGearPage>())
        page->Refresh();
}

void RefreshGearPopupIfOpen() {
    if (auto* popup = ScreenLinks::IfOpen<ISinglePlayGearPopup>())
        popup->Refresh();
}

// The equip record is applied before the stats are refreshed, because they depend on what is worn.
// The gear popup is closed, while the page stays open and is redrawn.
void HandlePlayerGearEquipResult(const ReplyPackets::PlayerGearEquipResult& result) {
    MyPlayer::Instance().Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    LobbyRefresh::Stats();
    LobbyRefresh::ButtonDots();
    if (ScreenLinks::IsExist<ISinglePlayGearPopup>())
        ScreenLinks::Close<ISinglePlayGearPopup>();
    RefreshGearPageIfOpen();
}

void HandlePlayerGearUnequipResult(const ReplyPackets::PlayerGearUnequipResult& result) {
    // Taking gear off also arrives as an equip record, so it goes through the same call as putting
    // it on.
    MyPlayer::Instance().Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    LobbyRefresh::Stats();
    LobbyRefresh::ButtonDots();
    if (ScreenLinks::IsOpen<ISinglePlayGearPopup>())
        ScreenLinks::Close<ISinglePlayGearPopup>();
    RefreshGearPageIfOpen();
}

// An evolve step that opens a buddy place asks for this record; a place more than before starts
// the Buddy tutorial until it is finished.
void HandlePlayerGearEquipRefreshResult(const ReplyPackets::PlayerGearEquipRefreshResult& result) {
    MyPlayer& player = MyPlayer::Instance();
    // Must be read before UpdateGearEquip, which changes the ids being counted.
    const std::size_t placesBefore = player.Gear()->EquipBuddyIds().size();
    player.Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    MyPlayerPlayerFlagComponent& flags = *player.PlayerFlag();
    // Going from 1 place to 2 adds the tutorial, unless CheckTutorial already reports it. Going
    // from 2 to 2 adds nothing, so a repeated reply has no such effect.
    if (player.Gear()->EquipBuddyIds().size() > placesBefore && !flags.CheckTutorial(TutorialType::Buddy)) {
        // The flag is added before the lobby looks for newly unlocked contents, so that the lobby
        // can find it. Without a lobby the flag is added all the same.
        flags.AddTuto(TutorialType::Buddy);
        if (auto* lobby = ScreenLinks::Get<ISinglePlayLobby>())
            lobby->CheckNewContentsUnlock();
    }
    LobbyRefresh::Stats();
    LobbyRefresh::ButtonDots();
}

// The gear component takes the whole reply. The open popup and page are redrawn only after that,
// and the header follows.
void HandlePlayerGearLevelUpResult(const ReplyPackets::PlayerGearLevelUpResult& result) {
    MyPlayer::Instance().Gear()->HandlePlayerGearLevelUpResult(result);
    LobbyRefresh::Stats();
    RefreshGearPopupIfOpen();
    RefreshGearPageIfOpen();
    LobbyRefresh::AccountInfo();
    LobbyRefresh::ButtonDots();
}

// The level-down popup shows the amounts before against after; without it open, the header shows
// the new amounts.
template <class LevelDownReply>
void CompleteLevelDown(const LevelDownReply& result, const std::vector<PlayerCurrencyDataRecord>& old) {
    auto* popup = ScreenLinks::IfOpen<ISinglePlayGearLevelDownPopup>();
    // Returning here leaves the header to the popup, which has both the old amounts and the
    // changed gear. The other two cases, no popup or no record, fall through to the header
    // refresh.
    if (popup && result.PlayerGearDataRecord) {
        popup->CompleteLevelDown(old, *result.PlayerGearDataRecord);
        return;
    }
    // An open popup gets this far only when the gear record is missing, so the log is not written
    // for a closed popup.
    if (popup)
        platform::EngineLog::Error(std::string(result.ClassName()) + " WITHOUT PlayerGearDataRecord");
    LobbyRefresh::AccountInfo();
}

void HandlePlayerGearLevelDownResult(const ReplyPackets::PlayerGearLevelDownResult& result) {
    // Has to come before the component takes the reply. With 200 held and 350 in the reply the
    // popup can show 200 against 350; taken afterwards, both amounts would be 350.
    const std::vector<PlayerCurrencyDataRecord> old = OldAmounts(result.CurrencyDataRecords);
    MyPlayer::Instance().Gear()->HandlePlayerGearLevelDownResult(result);
    LobbyRefresh::Stats();
    CompleteLevelDown(result, old);
    RefreshGearPopupIfOpen();
    RefreshGearPageIfOpen();
    LobbyRefresh::ButtonDots();
}

// Follows the level-down handler step by step and completes the same level-down popup. In addition
// it refreshes the lobby dots.
void HandlePlayerGearGradeDownResult(const ReplyPackets::PlayerGearGradeDownResult& result) {
    const std::vector<PlayerCurrencyDataRecord> old = OldAmounts(result.CurrencyDataRecords);
    MyPlayer::Instance().Gear()->HandlePlayerGearGradeDownResult(result);
    LobbyRefresh::Stats();
    CompleteLevelDown(result, old);
    RefreshGearPopupIfOpen();
    RefreshGearPageIfOpen();
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

// Called after the result popup has been opened, and does nothing when the merge popup is closed.
void CompleteGradeUpIfOpen() {
    if (auto* merge = ScreenLinks::IfOpen<ISinglePlayGearGradeUpPopup>())
        merge->CompleteGradeUp();
}

// Merging changes no equipped gear, so the stats stay as they are.
void HandlePlayerGearGradeUpResult(const ReplyPackets::PlayerGearGradeUpResult& result) {
    const std::vector<PlayerCurrencyDataRecord> old = OldAmounts(result.PlayerCurrencyDataRecords);
    MyPlayer::Instance().Gear()->HandlePlayerGearGradeUpResult(result);
    // Without the merged gear there is no id to show, so the result popup stays unopened. The
    // error is logged, and the merge popup, page and dots are still brought up to date.
    if (!result.GardeUpGearDataRecord)
        platform::EngineLog::Error("PlayerGearGradeUpResult WITHOUT GardeUpGearDataRecord");
    else if (auto* popup = ScreenLinks::Open<ISinglePlayGearGradeUpResultPopup>())
        popup->BuildOne(result.GardeUpGearDataRecord->Id, old);
    CompleteGradeUpIfOpen();
    RefreshGearPageIfOpen();
    LobbyRefresh::ButtonDots();
}

void HandlePlayerGearGradeUpAvailableResult(const ReplyPackets::PlayerGearGradeUpAvailableResult& result) {
    const std::vector<PlayerCurrencyDataRecord> old = OldAmounts(result.PlayerCurrencyDataRecords);
    MyPlayer::Instance().Gear()->HandlePlayerGearGradeUpAvailableResult(result);
    // Stays empty when the reply has no merged gear; the result popup is then still opened, with
    // an empty list.
    std::vector<std::int64_t> mergedIds;
    if (result.GardeUpGearDataRecords) {
        for (const PlayerGearDataRecord& merged : *result.GardeUpGearDataRecords)
            mergedIds.push_back(merged.Id);
    }
    // The popup gets ids and not records, so the component must have taken the reply by now for
    // the ids to lead to the merged gear.
    if (auto* popup = ScreenLinks::Open<ISinglePlayGearGradeUpResultPopup>())
        popup->BuildAll(mergedIds, old);
    CompleteGradeUpIfOpen();
    RefreshGearPageIfOpen();
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
}

}  // namespace

// The level-down and grade-down replies have separate handlers because each calls its own method
// of the gear component; what they share sits in CompleteLevelDown.
void GearReplyHandlers::Register(ReplyHandlerTable& table) {
    table.Add<ReplyPackets::PlayerGearEquipResult>(&HandlePlayerGearEquipResult);
    table.Add<ReplyPackets::PlayerGearUnequipResult>(&HandlePlayerGearUnequipResult);
    table.Add<ReplyPackets::PlayerGearEquipRefreshResult>(&HandlePlayerGearEquipRefreshResult);
    table.Add<ReplyPackets::PlayerGearLevelUpResult>(&HandlePlayerGearLevelUpResult);
    table.Add<ReplyPackets::PlayerGearLevelDownResult>(&HandlePlayerGearLevelDownResult);
    table.Add<ReplyPackets::PlayerGearGradeDownResult>(&HandlePlayerGearGradeDownResult);
    table.Add<ReplyPackets::PlayerGearGradeUpResult>(&HandlePlayerGearGradeUpResult);
    table.Add<ReplyPackets::PlayerGearGradeUpAvailableResult>(&HandlePlayerGearGradeUpAvailableResult);
}

}  // namespace tqv
