/*
 * Applies the replies around a run: energy, renaming, the start, the end and a revival. These
 * handlers take only the reply and fetch MyPlayer themselves, and the table runs them only on
 * Success. Each updates the account first and then tells the screens or the play manager. The end
 * of a run is the delicate case, since the gained exp needs the account as it was before the run,
 * while the best time and the next chapter need it afterwards.
 */
#include "account/RunReplyHandlers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IPlayManager.h"
#include "account/links/IRevivalPopup.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/ISinglePlayResult.h"
#include "data/DataManager.h"
#include "framework/AssetManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "packets/ReplyPackets/EnergyPurchaseByAdvertisementResult.h"
#include "packets/ReplyPackets/EnergyPurchaseByDiamondResult.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameRevivalByStoneResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/ReplyPackets/NameChangeResult.h"
#include "packets/ReplyPackets/PlayerEnergyRefreshResult.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

constexpr const char* kBattleScene = "SingleModeScene";

void HandleNameChangeResult(const ReplyPackets::NameChangeResult& result) {
    MyPlayer::Instance().Spec()->NameChange(result.Name);
}

void HandleEnergyPurchaseByAdvertisementResult(
    const ReplyPackets::EnergyPurchaseByAdvertisementResult& result) {
    MyPlayerSpecComponent* spec = MyPlayer::Instance().Spec();
    // The energy amount and the time it was last updated are passed together, as in the other
    // energy replies here.
    spec->HandleEnergyUpdated(result.Energy, result.LastEnergyUpdatedAt);
    spec->UpdateEnergyAdPurchaseCount(result.EnergyAdPurchaseCount);
    LobbyRefresh::AccountInfo();
}

void HandleEnergyPurchaseByDiamondResult(const ReplyPackets::EnergyPurchaseByDiamondResult& result) {
    MyPlayer& player = MyPlayer::Instance();
    // The currency record is optional; the energy and the purchase count are applied either way.
    if (result.PlayerCurrencyDataRecord)
        player.Currency()->AddOrUpdate(*result.PlayerCurrencyDataRecord);
    player.Spec()->HandleEnergyUpdated(result.Energy, result.LastEnergyUpdatedAt);
    player.Spec()->UpdateEnergyDiaPurchaseCount(result.EnergyDiaPurchaseCount);
    LobbyRefresh::AccountInfo();
}

void HandlePlayerEnergyRefreshResult(const ReplyPackets::PlayerEnergyRefreshResult& result) {
    MyPlayer::Instance().Spec()->HandleEnergyUpdated(result.Energy, result.LastEnergyUpdatedAt);
    LobbyRefresh::AccountInfo();
}

// The battle scene takes over from here; a build without it logs the failed load and stays.
void HandleGameStartResult(const ReplyPackets::GameStartResult& result) {
    MyPlayer& player = MyPlayer::Instance();
    // The energy in the start reply is stored before the account info is redrawn, so the display
    // shows the amount left after starting.
    player.Spec()->HandleEnergyUpdated(result.Energy, result.LastEnergyUpdatedAt);
    LobbyRefresh::AccountInfo();
    ScreenLinks::Close<ISinglePlayLobby>();
    // The flag listeners are dropped before the battle scene is loaded.
    player.PlayerFlag()->ClearListener();
    AssetManager::Instance().LoadScene(kBattleScene);
}

// The chapter row of the run's clear-field record; none (logged) without the record or its row.
const ChapterData* RunChapterRow(const ReplyPackets::GameEndResult& result) {
    // A null return does not stop the end of the run: the caller goes on without a best time or a
    // new chapter choice.
    if (!result.PlayerClearFieldDataRecord) {
        platform::EngineLog::Error("GameEndResult WITHOUT PlayerClearFieldDataRecord");
        return nullptr;
    }
    const DataManager* tables = DataManager::Instance();
    const int dataId = result.PlayerClearFieldDataRecord->DataId;
    const ChapterData* row = tables ? tables->Chapter().GetByDataId(dataId) : nullptr;
    if (!row)
        platform::EngineLog::Error("GameEndResult: NO CHAPTER ROW " + std::to_string(dataId));
    return row;
}

// The account's clear-field entry of the chapter row: entries are keyed by the row's id.
const PlayerClearField* ClearFieldOf(const ChapterData& row) {
    // Null when the account holds no entry for the chapter; the caller then leaves the best time
    // unset.
    const auto& fields = MyPlayer::Instance().ClearField()->Values();
    const auto found = std::find_if(fields.begin(), fields.end(), [&row](const PlayerClearField* field) {
        return field->DataId() == row.Id;
    });
    return found == fields.end() ? nullptr : *found;
}

// The exp gained, as the screen's int field holds it.
int GainedExp(std::int64_t expAfter, std::int64_t expBefore) {
    // The subtraction is done in 64 bits and only then clamped, so the cast cannot overflow. 1500
    // after and 1200 before give 300; a gain of 3000000000 gives 2147483647.
    const std::int64_t gained = expAfter - expBefore;
    return static_cast<int>(
        std::clamp<std::int64_t>(gained, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Applies the run to the account and hands the result screen its figures; the run's manager then
// shows the screen. A chapter that opens a new one makes the lobby offer that one next.
void HandleGameEndResult(const ReplyPackets::GameEndResult& result) {
    MyPlayer& player = MyPlayer::Instance();
    ISinglePlayResult* screen = ScreenLinks::Get<ISinglePlayResult>();
    // Must come before player.HandleGameEndResult below: Spec still holds the exp from before the
    // run here, and reading it after the update would lose the difference.
    if (screen)
        screen->SetExp(GainedExp(result.Exp, player.Spec()->Exp()));
    const ChapterData* runChapter = RunChapterRow(result);

    player.HandleGameEndResult(result);

    if (screen) {
        // A reply without drops sets an empty list, so the screen is always given a value.
        screen->SetReward(
            result.ValuableDropResultDataRecords.value_or(std::vector<ValuableDropResultDataRecord>{}));
        // Looked up after the run is applied, so the entry already reflects this reply.
        const PlayerClearField* field = runChapter ? ClearFieldOf(*runChapter) : nullptr;
        // The account keeps minutes and the screen is given seconds: a best of 12 minutes is
        // passed as 720.
        if (field)
            screen->SetBestTime(field->BestMinutes() * 60);
    }
    ScreenLinks::Close<ISinglePlayResult>();
    // Called once the screen has its figures, because the manager shows them next.
    if (IPlayManager* playManager = ScreenLinks::Get<IPlayManager>())
        playManager->SetGameReward();

    if (result.PlayerDailyShopDataRecord)
        player.DailyShop()->AddOrUpdate(result.PlayerDailyShopDataRecord);

    // Read after the update, so a chapter opened by this run already counts.
    const ChapterData* lastPlayable = player.ClearField()->GetLastPlayable();
    // With chapter 6 last playable, clearing 5 passes (5 >= 5) and 6 is saved, while replaying 3
    // fails and leaves the player's choice alone. A non-null runChapter also proves that the
    // clear-field record exists, which makes the dereference valid.
    if (runChapter && lastPlayable && result.PlayerClearFieldDataRecord->IsClear &&
        runChapter->Chapter >= lastPlayable->Chapter - 1)
        MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, lastPlayable->Chapter);
}

void HandleGameRevivalByStoneResult(const ReplyPackets::GameRevivalByStoneResult& result) {
    // The currency is updated before the popup closes and play resumes.
    if (result.PlayerCurrencyDataRecord)
        MyPlayer::Instance().Currency()->AddOrUpdate(*result.PlayerCurrencyDataRecord);
    ScreenLinks::Close<IRevivalPopup>();
    // Without a play manager the currency change and the closing still stand; only the revival
    // call is skipped.
    if (IPlayManager* playManager = ScreenLinks::Get<IPlayManager>())
        playManager->PlayerRevive(false);
}

}  // namespace

void RunReplyHandlers::Register(ReplyHandlerTable& table) {
    // These go straight to the table, since the handlers take the reply alone and need no player
    // argument.
    table.Add<ReplyPackets::NameChangeResult>(&HandleNameChangeResult);
    table.Add<ReplyPackets::EnergyPurchaseByAdvertisementResult>(&HandleEnergyPurchaseByAdvertisementResult);
    table.Add<ReplyPackets::EnergyPurchaseByDiamondResult>(&HandleEnergyPurchaseByDiamondResult);
    table.Add<ReplyPackets::PlayerEnergyRefreshResult>(&HandlePlayerEnergyRefreshResult);
    table.Add<ReplyPackets::GameStartResult>(&HandleGameStartResult);
    table.Add<ReplyPackets::GameEndResult>(&HandleGameEndResult);
    table.Add<ReplyPackets::GameRevivalByStoneResult>(&HandleGameRevivalByStoneResult);
}

}  // namespace tqv
