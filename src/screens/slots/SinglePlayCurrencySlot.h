#pragma once
// One currency-like amount: a currency, account exp, a valuable drop or patrol gold, as its icon,
// its background and "x" count. Once given a tooltip parent, a tap explains what it is.
#include <cstdint>
#include <optional>
#include <string>

#include "account/PlayerCurrency.h"
#include "data/CurrencyData.h"
#include "data/ValuableDropData.h"
#include "platform/Component.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencySlot : public platform::Component {
public:
    enum class SlotType { crn = 0, exp = 1, valuableDrop = 2, patrolGold = 3 };

    // Set in the template.
    platform::Image* bgImage = nullptr;
    platform::Image* imageSlot = nullptr;
    platform::Text* textCount = nullptr;

    // Each Build resets what it does not set and switches the tooltip off. A currency whose type
    // has no table row is logged and shows only its amount.
    void Build(const PlayerCurrency& currency);
    void Build(const CurrencyData& currencyData, std::int64_t amount);
    void BuildExp(std::int64_t amount);
    void Build(const ValuableDropData& dropData, std::int64_t amount);
    void BuildPatrolGold(const std::string& imageKey, const std::string& bgImageKey, std::int64_t amount);
    // Taps explain the slot from now on, the tooltip opening under parent (none: the slot itself).
    void ActiveTooltip(platform::Transform* parent);
    void OnClickSlot();

    SlotType GetSlotType() const { return slotType; }
    const CurrencyData* SinglePlayCurrencyData() const {
        return singlePlayCurrencyData ? &*singlePlayCurrencyData : nullptr;
    }

private:
    void Reset(SlotType type, std::int64_t amount);
    // Shows the background with the sprite when it names one, hides it otherwise.
    void SetBackground(const std::string& sprite);

    SlotType slotType = SlotType::crn;
    std::optional<CurrencyData> singlePlayCurrencyData;
    std::optional<ValuableDropData> valuableDropData;
    platform::Transform* tooltipParent = nullptr;
};

}  // namespace tqv
