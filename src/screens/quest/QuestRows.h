#pragma once
// What the quest, achievement and module lists share: the order of their rows, their gauges and
// the small steps their slots take on widgets.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "screens/common/TemplateCopy.h"
#include "screens/slots/SinglePlayCurrencySlot.h"

namespace tqv::questrows {

// Claimable first, then in progress, then taken; within each by data id.
enum class ClaimClass { Claimable = 0, InProgress = 1, Taken = 2 };

inline ClaimClass ClassOf(bool claimable, bool taken) {
    if (taken)
        return ClaimClass::Taken;
    return claimable ? ClaimClass::Claimable : ClaimClass::InProgress;
}

// Sorts rows by their class, then by data id ascending. classOf and dataIdOf read one row.
template <typename Row, typename ClassOf, typename DataIdOf>
void SortByClaim(std::vector<Row>& rows, ClassOf classOf, DataIdOf dataIdOf) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const ClaimClass ca = classOf(a);
        const ClaimClass cb = classOf(b);
        if (ca != cb)
            return ca < cb;
        return dataIdOf(a) < dataIdOf(b);
    });
}

// The quests (daily, weekly, achievements) in row order.
template <typename Quest>
std::vector<Quest*> InClaimOrder(const std::vector<Quest*>& quests) {
    std::vector<Quest*> rows;
    for (Quest* quest : quests)
        if (quest)
            rows.push_back(quest);
    SortByClaim(
        rows, [](const Quest* quest) { return ClassOf(quest->CanGetReward(), quest->IsReward()); },
        [](const Quest* quest) { return quest->DataId(); });
    return rows;
}

// value / total; 0 when the total is not above 0, so a missing target never fills a gauge.
inline float Ratio(std::int64_t value, std::int64_t total) {
    return total > 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(total)) : 0.0f;
}

inline void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

inline void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

inline void SetGauge(platform::Slider* gauge, float ratio) {
    if (gauge)
        gauge->SetValueWithoutNotify(ratio);
}

// "{0}/{1}".
inline std::string Progress(std::int64_t value, std::int64_t total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

// A refusal as a toast with the text of the key.
inline void Toast(const std::string& key) {
    UIToast* toast = UIManager::Instance().GetUI<UIToast>();
    if (!toast)
        return;
    toast->SetText(LocalizeManager::Instance().GetText(key));
    toast->Open();
}

// The currency slot under the anchor, made from the "SinglePlayCurrencySlot" template on first
// use; none when there is no anchor or no template.
inline SinglePlayCurrencySlot* PlacedCurrencySlot(platform::Transform* anchor) {
    if (!anchor)
        return nullptr;
    for (platform::Transform* child : anchor->Children())
        if (auto* slot = child->gameObject().GetComponent<SinglePlayCurrencySlot>())
            return slot;
    SinglePlayCurrencySlot* slot =
        InstantiateTemplate<SinglePlayCurrencySlot>("SinglePlayCurrencySlot", anchor);
    if (slot)
        slot->transform().SetLocalScale(platform::Vector3::One());
    return slot;
}

// Builds the slot with a currency, valuable drop, account exp or patrol gold (as gold) reward row;
// false, leaving the slot as it was, for another type or a row whose currency or drop is missing.
inline bool ShowReward(SinglePlayCurrencySlot& slot, const RewardData& reward) {
    const DataManager& tables = *DataManager::Instance();
    switch (reward.DataType) {
        case DataType::Currency:
            if (const CurrencyData* currency = tables.Currency().GetByDataId(reward.DataKey)) {
                slot.Build(*currency, reward.Amount);
                return true;
            }
            break;
        case DataType::PatrolGold:
            if (const CurrencyData* gold = tables.Currency().GetByCurrencyType(CurrencyType::Gold)) {
                slot.Build(*gold, reward.Amount);
                return true;
            }
            break;
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop = tables.ValuableDrop().GetByDataId(reward.DataKey)) {
                slot.Build(*drop, reward.Amount);
                return true;
            }
            break;
        case DataType::AccountExp:
            slot.BuildExp(reward.Amount);
            return true;
        default:
            return false;
    }
    Log::Error("reward row", reward.Id, "names no table row:", reward.DataKey);
    return false;
}

}  // namespace tqv::questrows
