#pragma once
// What the merge and level-down screens read of the account and the tables: owned amounts, a
// gear's grade, part and type, and the stat a gear shows at its level.
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "account/MyPlayer.h"
#include "account/PlayerGear.h"
#include "data/CurrencyType.h"
#include "data/DataManager.h"
#include "data/GearGradeData.h"
#include "data/GearGradeType.h"
#include "data/GearPartType.h"
#include "data/GearType.h"
#include "data/GearTypeData.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/AnalyticsParameter.h"
#include "framework/LocalizeManager.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"

namespace tqv::MergeRules {

// A currency the player does not hold counts 0.
inline std::int64_t OwnedAmount(CurrencyType type) {
    const MyPlayerCurrencyComponent* currencies =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency() : nullptr;
    const PlayerCurrency* held = currencies ? currencies->GetByCurrencyType(type) : nullptr;
    return held ? held->Amount() : 0;
}

inline GearGradeType GradeOf(const PlayerGear& gear) {
    const GearGradeData* grade = gear.GearGradeData();
    return grade ? grade->GearGradeType : GearGradeType::None;
}

inline GearPartType PartOf(const PlayerGear& gear) {
    const GearTypeData* type = gear.GearTypeData();
    return type ? type->GearPartType : GearPartType::None;
}

inline GearType TypeOf(const PlayerGear& gear) {
    const GearTypeData* type = gear.GearTypeData();
    return type ? type->GearType : GearType::None;
}

inline int TypeIdOf(const PlayerGear& gear) {
    const GearGradeData* grade = gear.GearGradeData();
    return grade ? grade->GearTypeDataId : 0;
}

// baseStatValue + statAdd x (level - 1).
inline std::int64_t StatAt(const GearGradeData& grade, int level) {
    return grade.BaseStatValue + grade.StatAdd * (level - 1);
}

inline void Toast(const std::string& key) {
    if (UIToast* toast = UIManager::Instance().GetUI<UIToast>()) {
        toast->SetText(LocalizeManager::Instance().GetText(key));
        toast->Open();
    }
}

// The closing parameters of every lobby event: level as text, gold and diamonds as 64-bit numbers.
inline void AddPlayerParameters(std::vector<AnalyticsParameter>& parameters) {
    const MyPlayerSpecComponent* spec = MyPlayer::IsReady() ? MyPlayer::Instance().Spec() : nullptr;
    parameters.emplace_back(typeid(std::string), AnalyticsParamKey::PlayerLevel,
                            std::to_string(spec ? spec->Level() : 0));
    parameters.emplace_back(typeid(std::int64_t), AnalyticsParamKey::PlayerGold,
                            OwnedAmount(CurrencyType::Gold));
    parameters.emplace_back(typeid(std::int64_t), AnalyticsParamKey::PlayerDia,
                            OwnedAmount(CurrencyType::Diamond));
}

}  // namespace tqv::MergeRules
