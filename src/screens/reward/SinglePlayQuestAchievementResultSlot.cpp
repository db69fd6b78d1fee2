/*
 * Shows one reward as a point total, a gear or an icon with an amount. Both Build overloads call
 * HideSlot before showing the face they need, so a slot can be built again with another kind
 * without the old face remaining.
 */
#include "screens/reward/SinglePlayQuestAchievementResultSlot.h"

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

// The inherited call covers the gear and currency faces; the point face belongs to this class and
// has to be hidden separately.
void SinglePlayQuestAchievementResultSlot::HideSlot() {
    HideRewardFaces();
    Show(pointSlot, false);
}

void SinglePlayQuestAchievementResultSlot::Build(int point) {
    HideSlot();
    Show(pointSlot, true);
    SetText(textPoint, std::to_string(point));
}

void SinglePlayQuestAchievementResultSlot::Build(const RewardDataRecord& record) {
    HideSlot();
    // Gear leaves before the currency face is shown, and its RewardCount is not displayed.
    if (record.DataType == DataType::Gear) {
        ShowGear(record.DataId);
        return;
    }
    Show(crnSlot, true);
    const DataManager* tables = DataManager::Instance();
    std::string amount = "x";
    amount += base::FormatGrouped(record.RewardCount);
    switch (record.DataType) {
        case DataType::AccountExp:
            // Experience is not looked up in a table, so its icon name is fixed here.
            SetSprite(imageCrn, "Icon_exp");
            SetText(textAmount, amount);
            return;
        case DataType::Currency:
            if (const CurrencyData* currency =
                    tables ? tables->Currency().GetByDataId(record.DataId) : nullptr) {
                SetSprite(imageCrn, currency->IconImage);
                SetSprite(imageBgCrn, currency->BackgroundImage);
            } else {
                // A missing row is logged but does not drop the reward: the face stays visible and
                // the amount is still written below.
                Log::Error("SinglePlayQuestAchievementResultSlot: no currency row " +
                           std::to_string(record.DataId));
            }
            SetText(textAmount, amount);
            return;
        case DataType::ValuableDrop:
            if (const ValuableDropData* drop =
                    tables ? tables->ValuableDrop().GetByDataId(record.DataId) : nullptr) {
                SetSprite(imageCrn, drop->IconImage);
                SetSprite(imageBgCrn, drop->BackgroundImage);
            } else {
                Log::Error("SinglePlayQuestAchievementResultSlot: no valuable drop row " +
                           std::to_string(record.DataId));
            }
            SetText(textAmount, amount);
            return;
        default:
            return;
    }
}

}  // namespace tqv
