#pragma once
// One gacha result: a gear (grade frame, part icon, picture) or a currency amount.
#include <cstdint>
#include <optional>

#include "account/PlayerCurrency.h"
#include "account/PlayerGear.h"
#include "data/CurrencyData.h"
#include "data/GearGradeData.h"
#include "data/GearTypeData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayGachaResultSlot : public platform::Component {
public:
    // Set in the template: the two views and what each shows.
    platform::GameObject* goGear = nullptr;
    platform::GameObject* goCurrency = nullptr;
    platform::Image* imageCurrency = nullptr;
    platform::Text* textCount = nullptr;
    platform::Image* imageGear = nullptr;
    platform::Image* imageGrade = nullptr;
    platform::Image* imagePart = nullptr;

    // A row missing from the tables is logged and leaves the slot as it was. Each Build keeps the
    // other view's record as it was.
    void Build(const PlayerCurrency& currency);
    void Build(const CurrencyData& currencyData, std::int64_t amount);
    void Build(const PlayerGear& gear);
    void Build(const GearGradeData& gradeData, const GearTypeData& typeData);

    const CurrencyData* SinglePlayCurrencyData() const {
        return singlePlayCurrencyData ? &*singlePlayCurrencyData : nullptr;
    }
    const PlayerGear* SinglePlayPlayerGear() const {
        return singlePlayPlayerGear ? &*singlePlayPlayerGear : nullptr;
    }

private:
    std::optional<CurrencyData> singlePlayCurrencyData;
    std::optional<PlayerGear> singlePlayPlayerGear;
};

}  // namespace tqv
