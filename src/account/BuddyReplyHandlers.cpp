/*
 * Applies the buddy replies to the account and then updates the screens that show them. The
 * account is changed first in each handler, because the screens are refreshed from it afterwards.
 * Unlock, level-up and breakthrough replies carry a buddy and balances, while equip, unequip, swap
 * and skin replies carry the gear places. Screens are reached through ScreenLinks, and one that is
 * not there is skipped.
 */
#include "account/BuddyReplyHandlers.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyGetPopup.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/ISinglePlayGearPage.h"
#include "account/links/ISinglePlayLobby.h"
#include "packets/ReplyPackets/PlayerBuddyBreakthroughResult.h"
#include "packets/ReplyPackets/PlayerBuddyEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerBuddyLevelUpResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinEquipResult.h"
#include "packets/ReplyPackets/PlayerBuddySkinUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddySwapResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnequipResult.h"
#include "packets/ReplyPackets/PlayerBuddyUnlockResult.h"

namespace tqv {
namespace {

// A template because the reply classes share these two fields by name but no common type is used
// here. The buddy is optional and a reply without one still updates the balances.
template <class BuddyReply>
void StoreBuddyAndCurrencies(const BuddyReply& result) {
    MyPlayer& player = MyPlayer::Instance();
    if (result.PlayerBuddyDataRecord)
        player.Buddy()->AddOrUpdate(*result.PlayerBuddyDataRecord);
    player.Currency()->AddOrUpdate(result.PlayerCurrencyDataRecords);
}

// The popup and the gear page are refreshed only when open, the account info in either case.
void RefreshBuddyScreens() {
    if (auto* popup = ScreenLinks::IfOpen<IBuddyPopup>())
        popup->Refresh();
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayGearPage>())
        page->Refresh();
    LobbyRefresh::AccountInfo();
}

void CloseBuddyPopupIfOpen() {
    if (ScreenLinks::IsOpen<IBuddyPopup>())
        ScreenLinks::Close<IBuddyPopup>();
}

void SetLobbySkeletonsIfExisting() {
    if (auto* lobby = ScreenLinks::IfExisting<ISinglePlayLobby>())
        lobby->SetSkeletons();
}

// Once the Buddy tutorial is done, a newly unlocked buddy leads on to equipping one.
void HandlePlayerBuddyUnlockResult(const ReplyPackets::PlayerBuddyUnlockResult& result) {
    StoreBuddyAndCurrencies(result);
    // The announcement needs the buddy's data id, so a reply without a buddy opens nothing. The
    // buddy is already stored by the time the popup is built.
    if (result.PlayerBuddyDataRecord) {
        if (auto* announcement = ScreenLinks::Open<IBuddyGetPopup>())
            announcement->Build(result.PlayerBuddyDataRecord->DataId);
    }
    RefreshBuddyScreens();
    MyPlayerPlayerFlagComponent& flags = *MyPlayer::Instance().PlayerFlag();
    // Both flags are tested so that the step is added once: a later unlock finds BuddyEquip set
    // and leaves it alone.
    if (flags.CheckTutorial(TutorialType::Buddy) && !flags.CheckTutorial(TutorialType::BuddyEquip))
        flags.AddTuto(TutorialType::BuddyEquip);
}

// Serves both the single level-up and the level-up by as much as is available, whose replies are
// stored and shown in the same way.
template <class LevelUpReply>
void HandleBuddyLevelUp(const LevelUpReply& result) {
    StoreBuddyAndCurrencies(result);
    RefreshBuddyScreens();
}

// Stores the buddy and the balances only; no screen is refreshed from here.
void HandlePlayerBuddyBreakthroughResult(const ReplyPackets::PlayerBuddyBreakthroughResult& result) {
    StoreBuddyAndCurrencies(result);
}

// The reply's buddies that sit in no place yet, each once, in the reply's order; empty places and
// buddies the account does not hold are left out.
std::vector<std::int64_t> NewlyEquippedBuddyIds(const std::optional<PlayerGearEquipDataRecord>& equip) {
    std::vector<std::int64_t> newly;
    if (!equip)
        return newly;
    // Collects the ids in place before the reply is applied. Places can be empty, which shows as a
    // null pointer.
    std::vector<std::int64_t> equipped;
    for (const PlayerBuddy* buddy : MyPlayer::Instance().Buddy()->Equips()) {
        if (buddy)
            equipped.push_back(buddy->Id());
    }
    for (const std::int64_t id : equip->EquipBuddyIds) {
        // With 5 and 7 in place, a reply of 0, 7, 9, 9 yields only 9: 0 is an empty place, 7 was
        // there before, and the second 9 is already in the list.
        if (id != 0 && std::ranges::find(equipped, id) == equipped.end() &&
            std::ranges::find(newly, id) == newly.end())
            newly.push_back(id);
    }
    return newly;
}

void HandlePlayerBuddyEquipResult(const ReplyPackets::PlayerBuddyEquipResult& result) {
    // Must run before UpdateGearEquip: it compares the reply with the places as they were, and
    // afterwards no difference would be left to animate.
    const std::vector<std::int64_t> newly = NewlyEquippedBuddyIds(result.PlayerGearEquipDataRecord);
    MyPlayer::Instance().Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    CloseBuddyPopupIfOpen();
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayGearPage>()) {
        // The page is redrawn with the new buddies first, and the slot animation then plays on top
        // of that.
        page->Refresh();
        page->PlayAnimBuddySlot(newly);
    }
    SetLobbySkeletonsIfExisting();
}

// Follows the equip reply, but nothing is newly placed, so no slot is animated.
void HandlePlayerBuddyUnequipResult(const ReplyPackets::PlayerBuddyUnequipResult& result) {
    MyPlayer::Instance().Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    CloseBuddyPopupIfOpen();
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayGearPage>())
        page->Refresh();
    SetLobbySkeletonsIfExisting();
}

// A swap refreshes the gear page but, unlike equip and unequip, leaves the lobby's skeletons as
// they are.
void HandlePlayerBuddySwapResult(const ReplyPackets::PlayerBuddySwapResult& result) {
    MyPlayer::Instance().Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    CloseBuddyPopupIfOpen();
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayGearPage>())
        page->Refresh();
}

// Equipping and removing a skin both arrive as a new gear record. Only the unit's look changes, so
// the page sets its skeleton again instead of refreshing as a whole.
template <class SkinReply>
void HandleBuddySkin(const SkinReply& result) {
    MyPlayer::Instance().Gear()->UpdateGearEquip(result.PlayerGearEquipDataRecord);
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayGearPage>())
        page->SetUnitSkeleton();
}

}  // namespace

// The reply type is named for each entry, and the template handlers are instantiated here for the
// replies that share them.
void BuddyReplyHandlers::Register(ReplyHandlerTable& table) {
    table.Add<ReplyPackets::PlayerBuddyUnlockResult>(&HandlePlayerBuddyUnlockResult);
    table.Add<ReplyPackets::PlayerBuddyLevelUpResult>(
        &HandleBuddyLevelUp<ReplyPackets::PlayerBuddyLevelUpResult>);
    table.Add<ReplyPackets::PlayerBuddyLevelUpAvailableResult>(
        &HandleBuddyLevelUp<ReplyPackets::PlayerBuddyLevelUpAvailableResult>);
    table.Add<ReplyPackets::PlayerBuddyBreakthroughResult>(&HandlePlayerBuddyBreakthroughResult);
    table.Add<ReplyPackets::PlayerBuddyEquipResult>(&HandlePlayerBuddyEquipResult);
    table.Add<ReplyPackets::PlayerBuddyUnequipResult>(&HandlePlayerBuddyUnequipResult);
    table.Add<ReplyPackets::PlayerBuddySwapResult>(&HandlePlayerBuddySwapResult);
    table.Add<ReplyPackets::PlayerBuddySkinEquipResult>(
        &HandleBuddySkin<ReplyPackets::PlayerBuddySkinEquipResult>);
    table.Add<ReplyPackets::PlayerBuddySkinUnequipResult>(
        &HandleBuddySkin<ReplyPackets::PlayerBuddySkinUnequipResult>);
}

}  // namespace tqv
