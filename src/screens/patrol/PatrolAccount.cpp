/*
 * Stateless readers that walk from the account or the tables down to one value and fall back to
 * null, 0 or false when a link is missing. Chapter and the two immediate-patrol checks build on
 * Patrol, so they share its fallback.
 */
#include "screens/patrol/PatrolAccount.h"

#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "framework/AnalyticsParamKey.h"

namespace tqv {

PlayerPatrol* PatrolAccount::Patrol() {
    // IsReady is asked before Instance, so the account is not touched until it exists.
    const MyPlayerPatrolComponent* patrol = MyPlayer::IsReady() ? MyPlayer::Instance().Patrol() : nullptr;
    return patrol ? patrol->Value() : nullptr;
}

const ChapterData* PatrolAccount::Chapter() {
    const PlayerPatrol* patrol = Patrol();
    return patrol ? patrol->ChapterData() : nullptr;
}

int PatrolAccount::Level() {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    return spec ? spec->Level() : 0;
}

int PatrolAccount::NowEnergy() {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    return spec ? spec->NowEnergy() : 0;
}

std::int64_t PatrolAccount::Owned(CurrencyType currencyType) {
    const MyPlayerCurrencyComponent* currencies =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency() : nullptr;
    const PlayerCurrency* owned = currencies ? currencies->GetByCurrencyType(currencyType) : nullptr;
    return owned ? owned->Amount() : 0;
}

int PatrolAccount::MaxPatrolRewardHours() {
    const DataManager* tables = DataManager::Instance();
    return tables ? tables->Setting().MaxPatrolRewardHours() : 0;
}

int PatrolAccount::AdLimit() {
    const DataManager* tables = DataManager::Instance();
    return tables ? tables->Setting().ImmediatelyPatrolByAdCount() : 0;
}

bool PatrolAccount::CanImmediateByEnergy() {
    const PlayerPatrol* patrol = Patrol();
    // True also means that Patrol is not null, which UIImmediatePatrolPopup::OnClickEnergy relies
    // on.
    return patrol && patrol->ImmediatelyPatrolCount() < patrol->MaxImmediatelyPatrolCount();
}

bool PatrolAccount::CanImmediateByAd() {
    const PlayerPatrol* patrol = Patrol();
    // Strictly below: a limit of 2 allows a patrol at counts 0 and 1. Without tables the limit is
    // 0, so a count of 0 is refused too.
    return patrol && patrol->ImmediatelyPatrolByAdCount() < AdLimit();
}

void PatrolAccount::AppendPlayerParameters(std::vector<AnalyticsParameter>& parameters) {
    // Appends without clearing, so a caller's own parameters stay in front.
    parameters.emplace_back(typeid(std::string), AnalyticsParamKey::PlayerLevel, std::to_string(Level()));
    parameters.emplace_back(typeid(std::int64_t), AnalyticsParamKey::PlayerGold, Owned(CurrencyType::Gold));
    parameters.emplace_back(typeid(std::int64_t), AnalyticsParamKey::PlayerDia, Owned(CurrencyType::Diamond));
}

}  // namespace tqv
