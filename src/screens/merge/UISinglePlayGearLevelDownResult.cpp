/*
 * Build compares the old currency records with the amounts held now, shows the gear at once and
 * leaves the currencies to Update, which reveals them one by one. OnClose passes the gear and the
 * growth of each currency to the reward overlay. The records keep their old amounts, and Grown
 * works out the difference from the snapshot that Build took. OnOpen clears this shared state, so
 * it has to run before Build, not after.
 */
#include "screens/merge/UISinglePlayGearLevelDownResult.h"

#include <string>

#include "account/PlayerGear.h"
#include "account/ScreenLinks.h"
#include "account/links/IUIRewardMoveAction.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "screens/common/TemplateCopy.h"
#include "screens/merge/MergeRules.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv {
namespace {

constexpr float kSlotSpacing = 160;

}  // namespace

void UISinglePlayGearLevelDownResult::OnOpen() {
    UIBase::OnOpen();
    singlePlayerCurrencies.clear();
    records.clear();
    isMakeStart = false;
    curMakeDelay = 0;
    slotIdx = 0;
}

void UISinglePlayGearLevelDownResult::OnClose() {
    UIBase::OnClose();
    ClearSlots();
    // Filled from the records and not from the slots, so closing before all are revealed still
    // passes on every gain. The copies carry the growth as their amount: 500 before and 800 now is
    // passed on as 300.
    std::vector<PlayerCurrencyDataRecord> flown;
    for (const PlayerCurrencyDataRecord& record : records) {
        if (Grown(record) <= 0)
            continue;
        PlayerCurrencyDataRecord grown = record;
        grown.Amount = Grown(record);
        flown.push_back(grown);
    }
    // With neither a gear nor a gain, the overlay is not opened at all.
    if (!gearRecord && flown.empty())
        return;
    if (auto* overlay = ScreenLinks::Get<IUIRewardMoveAction>()) {
        overlay->AddReward(gearRecord, flown);
        ScreenLinks::Open<IUIRewardMoveAction>();
    }
}

void UISinglePlayGearLevelDownResult::Build(const std::vector<PlayerCurrencyDataRecord>& old,
                                            const std::optional<PlayerGearDataRecord>& gear) {
    ClearSlots();
    gearRecord = gear;
    if (gear) {
        // A temporary object that serves to find the grade and type rows of the record.
        const PlayerGear owned(*gear);
        const GearGradeData* grade = owned.GearGradeData();
        const GearTypeData* type = owned.GearTypeData();
        auto* slot = grade && type
                         ? InstantiateTemplate<SinglePlayGearSlot>("SinglePlayGearSlot", materialContainer)
                         : nullptr;
        if (slot) {
            slot->gameObject().SetName("SinglePlayGearSlot_0");
            slot->Build(*grade, *type, 1, nullptr);
            // Takes index 0, so the first currency lands at x 160; without a gear it starts at x
            // 0.
            materialSlots.push_back(&slot->gameObject());
        } else {
            Log::Error("UISinglePlayGearLevelDownResult: cannot show gear row " +
                       std::to_string(gear->DataId));
        }
    }
    singlePlayerCurrencies.clear();
    records.clear();
    for (const PlayerCurrencyDataRecord& record : old) {
        // Stored before Grown is called, since Grown reads it from the map. Later changes to the
        // account do not alter the amounts shown.
        singlePlayerCurrencies[record.CurrencyType] = MergeRules::OwnedAmount(record.CurrencyType);
        // Drops currencies that were spent: 10 before and 7 now gives -3.
        if (Grown(record) >= 0)
            records.push_back(record);
    }
    isMakeStart = true;
    curMakeDelay = 0;
    slotIdx = 0;
}

void UISinglePlayGearLevelDownResult::Update() {
    if (!isMakeStart)
        return;
    // Ends the reveal at once when no record was kept.
    if (slotIdx >= records.size()) {
        isMakeStart = false;
        return;
    }
    curMakeDelay += platform::Time::DeltaTime();
    // With a delay of 0.1 and frames of 0.04 seconds, the third frame reaches 0.12 and shows a
    // slot. The timer then restarts at 0 without the extra 0.02, and a frame shows one slot at
    // most.
    if (curMakeDelay < makeDelay)
        return;
    curMakeDelay = 0;
    // The index moves on even when MakeSlot fails, so a missing currency row is logged once and
    // does not hold up the rest.
    MakeSlot(records[slotIdx++]);
    if (slotIdx >= records.size())
        isMakeStart = false;
}

void UISinglePlayGearLevelDownResult::MakeSlot(const PlayerCurrencyDataRecord& record) {
    const CurrencyData* row = DataManager::Instance()->Currency().GetByCurrencyType(record.CurrencyType);
    auto* slot =
        row ? InstantiateTemplate<SinglePlayCurrencySlot>("SinglePlayCurrencySlot", materialContainer)
            : nullptr;
    if (!slot) {
        Log::Error("UISinglePlayGearLevelDownResult: cannot show currency " +
                   std::string(EnumName(record.CurrencyType)));
        return;
    }
    slot->gameObject().SetName("SinglePlayCurrencySlot_" + std::to_string(materialSlots.size()));
    slot->gameObject().transform().SetLocalPosition({materialSlots.size() * kSlotSpacing, 0, 0});
    slot->Build(*row, Grown(record));
    materialSlots.push_back(&slot->gameObject());
}

void UISinglePlayGearLevelDownResult::ClearSlots() {
    for (platform::GameObject* slot : materialSlots) {
        slot->SetActive(false);
        platform::Destroy(slot);
    }
    materialSlots.clear();
}

// Held now (when the result was built) minus held before.
std::int64_t UISinglePlayGearLevelDownResult::Grown(const PlayerCurrencyDataRecord& record) const {
    const auto held = singlePlayerCurrencies.find(record.CurrencyType);
    // A currency missing from the snapshot counts as 0 held.
    return (held == singlePlayerCurrencies.end() ? 0 : held->second) - record.Amount;
}

}  // namespace tqv
