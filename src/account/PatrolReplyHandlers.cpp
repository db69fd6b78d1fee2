/*
 * Applies the four patrol replies to the account and then brings the lobby's popups and dots in
 * line. Account changes come first in every handler, so a popup that refreshes or opens afterwards
 * can read the new state. The templates accept any reply with the same member names, which lets
 * the normal and the advertisement collection share their code. Register must run before replies
 * arrive, as it is what puts the handlers in the table.
 */
#include "account/PatrolReplyHandlers.h"

#include <optional>
#include <vector>

#include "account/AccountReplies.h"
#include "account/LobbyRefresh.h"
#include "account/ScreenLinks.h"
#include "account/links/IImmediatePatrolPopup.h"
#include "account/links/IPatrolPopup.h"
#include "account/links/IPatrolResultPopup.h"
#include "packets/ReplyPackets/PlayerPatrolCheckResult.h"
#include "packets/ReplyPackets/PlayerPatrolGetResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyByAdResult.h"
#include "packets/ReplyPackets/PlayerPatrolImmediatelyResult.h"

namespace tqv {
namespace {

// The patrol, the account's exp and level, and the drops, which no currency record counted.
template <class Reply>
void ApplyCollection(const Reply& result, MyPlayer& player) {
    player.Patrol()->AddOrUpdate(result.PlayerPatrolDataRecord);
    player.Spec()->SetExpLevel(result.Exp, result.Level);
    // The list of currency ids is left at its empty default, so no currency drop is skipped.
    player.RewardFlag()->HandleValuableDropDataRecords(result.ValuableDropResultDataRecords);
}

void RefreshPatrolPopup() {
    if (IPatrolPopup* popup = ScreenLinks::IfOpen<IPatrolPopup>())
        popup->Refresh();
}

// The result popup is built before it opens.
void ShowResult(const std::optional<std::vector<ValuableDropResultDataRecord>>& drops) {
    if (IPatrolResultPopup* popup = ScreenLinks::Get<IPatrolResultPopup>())
        popup->Build(drops.value_or(std::vector<ValuableDropResultDataRecord>{}));
    ScreenLinks::Open<IPatrolResultPopup>();
}

// Both immediate patrols end alike: the offer closes and only the page bar's dots change.
template <class Reply>
void EndImmediatePatrol(const Reply& result) {
    // The offer may already be closed when the reply arrives.
    if (ScreenLinks::IsOpen<IImmediatePatrolPopup>())
        ScreenLinks::Close<IImmediatePatrolPopup>();
    RefreshPatrolPopup();
    ShowResult(result.ValuableDropResultDataRecords);
    LobbyRefresh::ButtonDots();
}

void HandlePatrolCheck(const ReplyPackets::PlayerPatrolCheckResult& result, MyPlayer& player) {
    player.Patrol()->AddOrUpdate(result.PlayerPatrolDataRecord);
    ScreenLinks::Open<IPatrolPopup>();
    LobbyRefresh::LobbyDots();
}

void HandlePatrolGet(const ReplyPackets::PlayerPatrolGetResult& result, MyPlayer& player) {
    ApplyCollection(result, player);
    RefreshPatrolPopup();
    ShowResult(result.ValuableDropResultDataRecords);
    // A normal collection changes the lobby's dots as well as the page bar's, unlike the immediate
    // patrols.
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
}

void HandlePatrolImmediatelyByAd(const ReplyPackets::PlayerPatrolImmediatelyByAdResult& result,
                                 MyPlayer& player) {
    ApplyCollection(result, player);
    EndImmediatePatrol(result);
}

// The energy form also spends energy, applied before the drops.
void HandlePatrolImmediately(const ReplyPackets::PlayerPatrolImmediatelyResult& result, MyPlayer& player) {
    // The steps of ApplyCollection are written out because the energy has to go between the level
    // and the drops.
    player.Patrol()->AddOrUpdate(result.PlayerPatrolDataRecord);
    player.Spec()->SetExpLevel(result.Exp, result.Level);
    // This computes the energy with the cap of the products held so far; a dropped product that
    // raises the cap asks for its own refresh afterwards.
    player.Spec()->HandleEnergyUpdated(result.Energy, result.LastEnergyUpdateAt);
    player.RewardFlag()->HandleValuableDropDataRecords(result.ValuableDropResultDataRecords);
    EndImmediatePatrol(result);
}

}  // namespace

void PatrolReplyHandlers::Register(ReplyHandlerTable& table) {
    // Each reply type is paired with the handler that takes it; a further patrol reply needs its
    // own entry here.
    AccountReplies::Add<ReplyPackets::PlayerPatrolCheckResult>(table, &HandlePatrolCheck);
    AccountReplies::Add<ReplyPackets::PlayerPatrolGetResult>(table, &HandlePatrolGet);
    AccountReplies::Add<ReplyPackets::PlayerPatrolImmediatelyByAdResult>(table, &HandlePatrolImmediatelyByAd);
    AccountReplies::Add<ReplyPackets::PlayerPatrolImmediatelyResult>(table, &HandlePatrolImmediately);
}

}  // namespace tqv
