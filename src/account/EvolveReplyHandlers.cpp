/*
 * Applies the reply of an evolve step. The step's record and the new balances go into MyPlayer
 * first, and the stats, header, dots and an open evolve page are refreshed from them. If the step
 * unlocks a buddy, a further request then asks for the equip record, which arrives as a reply of
 * its own.
 */
#include "account/EvolveReplyHandlers.h"

#include <string>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayEvolvePage.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyPackets/PlayerEvolveResult.h"
#include "packets/RequestPackets/PlayerGearEquipRefresh.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

// Absent tables and an unknown id end alike: the error is logged and the answer is false, so no
// further request is sent.
bool OpensBuddyPlace(int evolveDataId) {
    const DataManager* tables = DataManager::Instance();
    const EvolveData* step = tables ? tables->Evolve().GetByDataId(evolveDataId) : nullptr;
    if (!step) {
        platform::EngineLog::Error("EvolveData " + std::to_string(evolveDataId) + " IS NOT IN THE TABLE");
        return false;
    }
    return step->SkillEffectType == SkillEffectType::BuddyUnlock;
}

void HandlePlayerEvolveResult(const ReplyPackets::PlayerEvolveResult& result) {
    MyPlayer& player = MyPlayer::Instance();
    if (result.PlayerEvoloveDataRecord)
        player.Evolve()->AddOrUpdate(*result.PlayerEvoloveDataRecord);
    player.Currency()->AddOrUpdate(result.CurrencyDataRecords);
    LobbyRefresh::Stats();
    LobbyRefresh::AccountInfo();
    LobbyRefresh::ButtonDots();
    LobbyRefresh::LobbyDots();
    if (auto* page = ScreenLinks::IfOpen<ISinglePlayEvolvePage>())
        page->Refresh();
    // The record is optional, so it is tested again before its DataId is read.
    if (result.PlayerEvoloveDataRecord && OpensBuddyPlace(result.PlayerEvoloveDataRecord->DataId))
        ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerGearEquipRefresh{});
}

}  // namespace

void EvolveReplyHandlers::Register(ReplyHandlerTable& table) {
    table.Add<ReplyPackets::PlayerEvolveResult>(&HandlePlayerEvolveResult);
}

}  // namespace tqv
