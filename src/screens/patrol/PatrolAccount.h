#pragma once
// What the patrol popups read of the account and the settings, each safe before the account, its
// patrol record or the tables exist (amounts and limits read 0).
#include <cstdint>
#include <vector>

#include "data/CurrencyType.h"
#include "framework/AnalyticsParameter.h"

namespace tqv {

struct ChapterData;
class PlayerPatrol;

struct PatrolAccount {
    // None before the first patrol record.
    static PlayerPatrol* Patrol();
    // The patrol chapter's rates; none when the patrol or its chapter row is missing.
    static const ChapterData* Chapter();
    static int Level();
    static int NowEnergy();
    // A currency the account does not hold counts 0.
    static std::int64_t Owned(CurrencyType currencyType);
    static int MaxPatrolRewardHours();
    // Immediate patrols the settings allow by advertisement.
    static int AdLimit();
    // By energy: below the patrol's maximum; by advertisement: below the settings' limit.
    static bool CanImmediateByEnergy();
    static bool CanImmediateByAd();
    // The tail of the lobby events: "PlayerLevel" (text), "PlayerGold" and "PlayerDia".
    static void AppendPlayerParameters(std::vector<AnalyticsParameter>& parameters);
};

}  // namespace tqv
