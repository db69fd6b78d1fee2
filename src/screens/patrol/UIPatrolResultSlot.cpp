/*
 * Fills one result slot according to the record's data type. Build first hides every face through
 * HideSlot, then shows the one that fits, so a slot can be built again for another kind of reward.
 */
#include "screens/patrol/UIPatrolResultSlot.h"

#include <string>

#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/widgets/PartSetters.h"

namespace tqv {

using widgets::SetSprite;
using widgets::SetText;
using widgets::Show;

namespace {

// "x1,000"
std::string CountText(std::int64_t count) {
    std::string text = "x";
    // Grouped digits come from the invariant formatter, so 1000 reads the same in every language.
    text += base::FormatGrouped(count);
    return text;
}

}  // namespace

void UIPatrolResultSlot::HideSlot() {
    // The inherited faces are hidden by the base class; the exp face belongs to this class and
    // needs its own line.
    HideRewardFaces();
    Show(expSlot, false);
}

void UIPatrolResultSlot::Build(const ValuableDropResultDataRecord& record) {
    HideSlot();
    switch (record.DataType) {
        case DataType::Gear:
            ShowGear(record.DataId);
            return;
        case DataType::Currency:
            Show(crnSlot, true);
            BuildCurrency(record);
            return;
        case DataType::AccountExp:
            Show(expSlot, true);
            SetSprite(imageExp, "Icon_exp");
            SetText(textExp, CountText(record.RewardCount));
            // Exp has no currency row to take a background from, so the currency background is
            // hidden; BuildCurrency turns it on again.
            Show(imageBgCrn ? &imageBgCrn->gameObject() : nullptr, false);
            return;
        default:
            return;
    }
}

void UIPatrolResultSlot::BuildCurrency(const ValuableDropResultDataRecord& record) {
    const DataManager* tables = DataManager::Instance();
    // The row supplies both icon and background; without it the error is logged and no sprite or
    // amount is set.
    const CurrencyData* currency = tables ? tables->Currency().GetByDataId(record.DataId) : nullptr;
    if (!currency) {
        Log::Error("UIPatrolResultSlot: no currency row " + std::to_string(record.DataId));
        return;
    }
    SetSprite(imageCrn, currency->IconImage);
    SetSprite(imageBgCrn, currency->BackgroundImage);
    Show(imageBgCrn ? &imageBgCrn->gameObject() : nullptr, true);
    SetText(textAmount, CountText(record.RewardCount));
}

}  // namespace tqv
