/*
 * Answers the gear requests: wearing, raising and lowering levels, and raising and lowering
 * grades. A handler finds the gear under the account, resolves its table rows, makes its checks
 * and then writes through GearStore and CurrencyStore. Handlers share no state of their own, so
 * the stores carry the results between steps, and replies and quest sums that read them must come
 * after the writes. Merges are split into PlanMerge, which only reads, and Carry, which applies
 * the plan; the single merge and the merge of everything both go through that pair.
 */
#include "GearHandlers.h"

// A merge raises one gear a grade by consuming material gears (and, where the grade-up row allows,
// the part's joker in place of some of them). A material's levels are paid back in gold and
// scrolls, since its level is lost with it. The merge of everything mergeable takes the grades
// Common, Uncommon and Rare in turn, each over the gears held after the grade before, so three
// merged commons can go on into an uncommon merge; it names only the raised gears that survive.

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "CurrencyStore.h"
#include "GearStore.h"
#include "HandlerReplies.h"
#include "QuestCounter.h"
#include "ServerLog.h"
#include "packets/ReplyPackets/PlayerGearEquipRefreshResult.h"
#include "packets/ReplyPackets/PlayerGearEquipResult.h"
#include "packets/ReplyPackets/PlayerGearGradeDownResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpAvailableResult.h"
#include "packets/ReplyPackets/PlayerGearGradeUpResult.h"
#include "packets/ReplyPackets/PlayerGearLevelDownResult.h"
#include "packets/ReplyPackets/PlayerGearLevelUpResult.h"
#include "packets/ReplyPackets/PlayerGearUnequipResult.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearEquipRefresh.h"
#include "packets/RequestPackets/PlayerGearGradeDown.h"
#include "packets/RequestPackets/PlayerGearGradeUp.h"
#include "packets/RequestPackets/PlayerGearGradeUpAvailable.h"
#include "packets/RequestPackets/PlayerGearLevelDown.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "packets/RequestPackets/PlayerGearLevelUpPossible.h"
#include "packets/RequestPackets/PlayerGearUnequip.h"
#include "shared/SharedUtilities.h"

namespace tqv::server {
namespace {

// A held gear's grade row and type row; the type names the part it is worn in.
struct GearRows {
    const GearGradeData* grade = nullptr;
    const GearTypeData* type = nullptr;

    GearPartType Part() const { return type->GearPartType; }
};

// Follows the gear's DataId to its grade row and from there to its type row. A missing row, or a
// part that is None or outside the enum, gives nullopt, so code holding a GearRows can dereference
// both pointers and pass Part() to ScrollOf without checking again.
std::optional<GearRows> RowsOf(const DataManager& tables, const PlayerGearDataRecord& gear) {
    const GearGradeData* grade = tables.GearGrade().GetByDataId(gear.DataId);
    const GearTypeData* type = grade ? tables.GearType().GetByDataId(grade->GearTypeDataId) : nullptr;
    if (type == nullptr || type->GearPartType == GearPartType::None || !IsEnumMember(type->GearPartType)) {
        return std::nullopt;
    }
    return GearRows{grade, type};
}

// A gear of the account with its rows, or why the request is refused: FailedNotExist for an
// unknown gear or another account's, FailedNoData for a gear the tables do not know.
struct HeldGear {
    PlayerGearDataRecord gear;
    GearRows rows;
    // Check this first: on a refusal gear and rows keep their defaults, and the row pointers are
    // null.
    ReplyCode refusal = ReplyCode::Success;
};

// The gear is looked up before its rows, so an unknown id is reported as FailedNotExist and
// FailedNoData is left for a gear that exists but has no usable rows.
HeldGear FindHeld(RequestContext& context, std::int64_t gearId) {
    const std::optional<PlayerGearDataRecord> gear =
        GearStore(context.Db()).Find(context.AccountId(), gearId);
    if (!gear) {
        return {.refusal = ReplyCode::FailedNotExist};
    }
    const std::optional<GearRows> rows = RowsOf(context.Tables(), *gear);
    if (!rows) {
        return {.refusal = ReplyCode::FailedNoData};
    }
    return {*gear, *rows};
}

// Maps a part to its scroll currency by a fixed offset between the two enums: part value 1 gives
// currency value 5. Renumbering either enum breaks the mapping without a compile error.
CurrencyType ScrollOf(GearPartType part) {
    return static_cast<CurrencyType>(static_cast<int>(part) + 4);
}

struct Cost {
    std::int64_t gold = 0;
    std::int64_t scrolls = 0;
};

// What raising a gear from level 1 to the level cost, by the level table (a level without a row
// cost nothing).
Cost CostOfLevels(const DataManager& tables, int level) {
    // The row of level n holds the price of going from n to n + 1, so the target level's own row
    // is left out. Level 4 adds rows 1, 2 and 3; level 1 adds none and costs zero. A negative
    // price counts as zero, and the sums saturate instead of overflowing.
    Cost cost;
    for (int paid = 1; paid < level; ++paid) {
        const GearLevelData* row = tables.GearLevel().GetByLevel(paid);
        if (row != nullptr) {
            cost.gold = CurrencyStore::SaturatingSum(cost.gold, std::max<std::int64_t>(0, row->GoldCost));
            cost.scrolls =
                CurrencyStore::SaturatingSum(cost.scrolls, std::max<std::int64_t>(0, row->ScrollCount));
        }
    }
    return cost;
}

// The balances of the currencies a request touched, each once, in the order first touched.
class TouchedCurrencies {
public:
    // The linear search keeps each currency single even when several materials refund the same
    // one.
    void Touch(CurrencyType type) {
        if (std::ranges::find(types_, type) == types_.end()) {
            types_.push_back(type);
        }
    }
    // The amounts are read when this is called, not when a currency was touched, so call it after
    // the last change of the request.
    std::vector<PlayerCurrencyDataRecord> Balances(RequestContext& context) const {
        CurrencyStore currencies(context.Db());
        std::vector<PlayerCurrencyDataRecord> balances;
        for (const CurrencyType type : types_) {
            balances.push_back(currencies.Get(context.AccountId(), type));
        }
        return balances;
    }

private:
    std::vector<CurrencyType> types_;
};

// Pays the gold and the part's scrolls back and marks both as touched, even when an amount is
// zero, so the reply then carries both balances.
void Refund(RequestContext& context, GearPartType part, Cost cost, TouchedCurrencies& touched) {
    CurrencyStore currencies(context.Db());
    currencies.Add(context.AccountId(), CurrencyType::Gold, cost.gold);
    currencies.Add(context.AccountId(), ScrollOf(part), cost.scrolls);
    touched.Touch(CurrencyType::Gold);
    touched.Touch(ScrollOf(part));
}

// Tests ranges of enum values, so each family's grades must stay contiguous and in order. Grades
// outside the three ranges have no family counter and give None.
QuestType FamilyGetOf(GearGradeType grade) {
    if (grade >= GearGradeType::Elite0 && grade <= GearGradeType::Elite2) {
        return QuestType::GearGradeEliteGet;
    }
    if (grade >= GearGradeType::Epic0 && grade <= GearGradeType::Epic3) {
        return QuestType::GearGradeEpicGet;
    }
    if (grade >= GearGradeType::Legend0 && grade <= GearGradeType::Legend1) {
        return QuestType::GearGradeLegendGet;
    }
    return QuestType::None;
}

// ---- Wearing

template <class Reply>
Reply WithEquipRecord(RequestContext& context) {
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    // Taken from the store at this moment, so a handler must make its equipment change before
    // calling this.
    reply.PlayerGearEquipDataRecord =
        GearStore(context.Db()).EquipRecord(context.AccountId(), context.Tables());
    return reply;
}

// The part comes from the gear's type row and not from the request, so a client cannot put a gear
// in a part it does not belong to.
ReplyPackets::PlayerGearEquipResult HandlePlayerGearEquip(RequestContext& context,
                                                          const RequestPackets::PlayerGearEquip& request) {
    using Reply = ReplyPackets::PlayerGearEquipResult;
    const HeldGear held = FindHeld(context, request.GearId);
    if (held.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(held.refusal);
    }
    GearStore(context.Db()).Equip(context.AccountId(), held.rows.Part(), held.gear.Id);
    // Must follow Equip, because the level sum is read from the stored equipment.
    GearHandlers::ReachEquippedLevels(context);
    return WithEquipRecord<Reply>(context);
}

ReplyPackets::PlayerGearUnequipResult HandlePlayerGearUnequip(
    RequestContext& context, const RequestPackets::PlayerGearUnequip& request) {
    using Reply = ReplyPackets::PlayerGearUnequipResult;
    GearStore gears(context.Db());
    // Uses the plain lookup instead of FindHeld, so a gear whose table rows are missing can still
    // be taken off.
    if (!gears.Find(context.AccountId(), request.GearId)) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    const std::optional<GearPartType> part = gears.EquippedPart(context.AccountId(), request.GearId);
    // The gear is held but not worn, so there is no part to clear.
    if (!part) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    gears.Unequip(context.AccountId(), *part);
    return WithEquipRecord<Reply>(context);
}

ReplyPackets::PlayerGearEquipRefreshResult HandlePlayerGearEquipRefresh(
    RequestContext& context, const RequestPackets::PlayerGearEquipRefresh&) {
    // Changes nothing; it only sends the current equipment again.
    return WithEquipRecord<ReplyPackets::PlayerGearEquipRefreshResult>(context);
}

// ---- Levels

// Why the gear cannot take one more level now; Success when it can.
ReplyCode OneLevelRefusal(RequestContext& context, const PlayerGearDataRecord& gear, const GearRows& rows) {
    // The limit belongs to the grade row, so the same gear may go higher after a merge if the next
    // grade's row allows it.
    if (gear.Level >= rows.grade->MaxLevel) {
        return ReplyCode::FailedMaxLevel;
    }
    const GearLevelData* cost = context.Tables().GearLevel().GetByLevel(gear.Level);
    // A negative price would pass both balance checks below, so it is treated as missing data.
    if (cost == nullptr || cost->GoldCost < 0 || cost->ScrollCount < 0) {
        return ReplyCode::FailedNoData;
    }
    CurrencyStore currencies(context.Db());
    // Gold is tested before scrolls, so a player short of both is told about the gold.
    if (currencies.Get(context.AccountId(), CurrencyType::Gold).Amount < cost->GoldCost) {
        return ReplyCode::FailedNotEnoughGold;
    }
    if (currencies.Get(context.AccountId(), ScrollOf(rows.Part())).Amount < cost->ScrollCount) {
        return ReplyCode::FailedNotEnoughCurrency;
    }
    return ReplyCode::Success;
}

// A held gear that can take one more level now, or why the request is refused.
HeldGear FindLevelable(RequestContext& context, std::int64_t gearId) {
    // A refusal from FindHeld is passed on untouched, since the level check needs the rows that
    // only a successful lookup fills in.
    HeldGear held = FindHeld(context, gearId);
    if (held.refusal == ReplyCode::Success) {
        held.refusal = OneLevelRefusal(context, held.gear, held.rows);
    }
    return held;
}

// Spends the given price and stores the gear, for one level or several. It does not check the
// maximum level or the table itself; both callers go through FindLevelable first.
ReplyPackets::PlayerGearLevelUpResult RaiseLevels(RequestContext& context, PlayerGearDataRecord gear,
                                                  const GearRows& rows,
                                                  SharedUtilities::GearLevelUpAvailable paid) {
    CurrencyStore currencies(context.Db());
    ReplyPackets::PlayerGearLevelUpResult reply;
    const std::optional<PlayerCurrencyDataRecord> gold =
        currencies.Spend(context.AccountId(), CurrencyType::Gold, paid.gold);
    const std::optional<PlayerCurrencyDataRecord> scrolls =
        currencies.Spend(context.AccountId(), ScrollOf(rows.Part()), paid.scrolls);
    if (!gold || !scrolls) {
        return HandlerReplies::Refused<ReplyPackets::PlayerGearLevelUpResult>(
            ReplyCode::FailedNotEnoughCurrency);
    }
    gear.Level += paid.levels;
    GearStore(context.Db()).Put(context.AccountId(), gear);
    // The two counters measure different things: a gear going from level 5 to 8 counts three
    // enhancements, but reaches level 8.
    QuestCounter::Count(context, QuestType::GearEnhance, paid.levels);
    QuestCounter::Reach(context, QuestType::GearLevel, gear.Level);
    // Runs after Put, since the sum of worn levels is read from the store and would otherwise miss
    // this raise.
    GearHandlers::ReachEquippedLevels(context);

    reply.ReplyCode = ReplyCode::Success;
    reply.CurrencyDataRecords = std::vector<PlayerCurrencyDataRecord>{*gold, *scrolls};
    reply.PlayerGearDataRecord = gear;
    return reply;
}

ReplyPackets::PlayerGearLevelUpResult HandlePlayerGearLevelUp(
    RequestContext& context, const RequestPackets::PlayerGearLevelUp& request) {
    using Reply = ReplyPackets::PlayerGearLevelUpResult;
    const HeldGear held = FindLevelable(context, request.GearId);
    if (held.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(held.refusal);
    }
    // The pointer is not null here, because OneLevelRefusal has already refused a level without a
    // row.
    const GearLevelData& cost = *context.Tables().GearLevel().GetByLevel(held.gear.Level);
    return RaiseLevels(context, held.gear, held.rows, {1, cost.GoldCost, cost.ScrollCount});
}

ReplyPackets::PlayerGearLevelUpResult HandlePlayerGearLevelUpPossible(
    RequestContext& context, const RequestPackets::PlayerGearLevelUpPossible& request) {
    using Reply = ReplyPackets::PlayerGearLevelUpResult;
    // Asking for one level first gives the player an exact reason, such as too little gold, before
    // the number of affordable levels is worked out.
    const HeldGear held = FindLevelable(context, request.GearId);
    if (held.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(held.refusal);
    }
    const PlayerGearDataRecord& gear = held.gear;
    const GearRows& rows = held.rows;
    CurrencyStore currencies(context.Db());
    // The number of levels and their total price come from one call on the current balances, so
    // RaiseLevels receives a price that belongs to those levels.
    const SharedUtilities::GearLevelUpAvailable paid = SharedUtilities::GetGearLevelUpAvailableData(
        context.Tables(), currencies.Get(context.AccountId(), CurrencyType::Gold).Amount,
        currencies.Get(context.AccountId(), ScrollOf(rows.Part())).Amount, gear.Level, *rows.grade);
    // One level was affordable just above, so a result of no levels or a negative price is put
    // down to the tables.
    if (paid.levels <= 0 || paid.gold < 0 || paid.scrolls < 0) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }
    return RaiseLevels(context, gear, rows, paid);
}

// Stores the gear back at level 1 (its levels refunded into touched): the successful reply of a
// level-down or grade-down.
template <class Reply>
Reply BackToFirstLevel(RequestContext& context, PlayerGearDataRecord& gear,
                       const TouchedCurrencies& touched) {
    // Whatever else the caller has changed in the gear, such as a grade-down's new DataId, is
    // stored by the same Put. The refund must already be made, because its size depends on the
    // level overwritten here.
    gear.Level = 1;
    GearStore(context.Db()).Put(context.AccountId(), gear);
    Reply reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.CurrencyDataRecords = touched.Balances(context);
    reply.PlayerGearDataRecord = gear;
    return reply;
}

ReplyPackets::PlayerGearLevelDownResult HandlePlayerGearLevelDown(
    RequestContext& context, const RequestPackets::PlayerGearLevelDown& request) {
    using Reply = ReplyPackets::PlayerGearLevelDownResult;
    HeldGear held = FindHeld(context, request.GearId);
    if (held.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(held.refusal);
    }
    PlayerGearDataRecord& gear = held.gear;
    const GearRows& rows = held.rows;
    // Level 1 has had nothing paid into it, so there is nothing to give back.
    if (gear.Level <= 1) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedMinLevel);
    }
    TouchedCurrencies touched;
    // A gear at level 3 gets back the prices of rows 1 and 2. This comes before the reset to level
    // 1, after which the cost would be zero.
    Refund(context, rows.Part(), CostOfLevels(context.Tables(), gear.Level), touched);
    return BackToFirstLevel<Reply>(context, gear, touched);
}

// ---- Grades

// The jokers a grade-down gives back: one per material of the merges inside the grade family
// that led from the grade reached to the gear's grade.
std::int64_t JokersBack(const DataManager& tables, GearGradeType grade, GearGradeType down) {
    // A grade-up row describes the merge that leaves its own grade, so only rows below the current
    // grade have been passed through. As an example, with down at Elite0 and the gear at Elite2,
    // rows for Elite0 and Elite1 that take Elite0 materials with counts 1 and 2 give 3 jokers. An
    // Elite2 row is not counted, since that merge has not happened.
    std::int64_t jokers = 0;
    for (const GearGradeUpData* step : tables.GearGradeUp().GetDataByMaterialGradeType(down)) {
        if (step->GearGradeType < grade) {
            jokers += std::max(0, step->MaterialCount);
        }
    }
    return jokers;
}

ReplyPackets::PlayerGearGradeDownResult HandlePlayerGearGradeDown(
    RequestContext& context, const RequestPackets::PlayerGearGradeDown& request) {
    using Reply = ReplyPackets::PlayerGearGradeDownResult;
    const DataManager& tables = context.Tables();
    HeldGear held = FindHeld(context, request.GearId);
    if (held.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(held.refusal);
    }
    PlayerGearDataRecord& gear = held.gear;
    const GearRows& rows = held.rows;
    const GearGradeType grade = rows.grade->GearGradeType;
    const GearGradeType down = SharedUtilities::GetDownGradeType(grade);
    // None means the gear's grade has no lower grade to go back to.
    if (down == GearGradeType::None) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedInvalid);
    }
    // Looks for the same gear type at the lower grade, so the gear changes grade but not kind.
    const GearGradeData* lowered = tables.GearGrade().GetData(rows.type->Id, down);
    if (lowered == nullptr) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNoData);
    }

    TouchedCurrencies touched;
    // The refusals are all above this line; from here on the stores change.
    Refund(context, rows.Part(), CostOfLevels(tables, gear.Level), touched);
    const CurrencyType joker = SharedUtilities::GetCurrencyTypeGearGradeDown(rows.Part(), grade);
    // The amount can be zero. The joker is still touched below, so its balance is in the reply
    // either way.
    CurrencyStore(context.Db()).Add(context.AccountId(), joker, JokersBack(tables, grade, down));
    touched.Touch(joker);
    // Only the table row changes. The gear keeps its own Id, so references to that Id still find
    // it.
    gear.DataId = lowered->Id;
    return BackToFirstLevel<Reply>(context, gear, touched);
}

// One merge, checked: the gear raised, its rows, the row of the grade it reaches, the materials
// and the jokers standing in for the rest.
struct Merge {
    PlayerGearDataRecord target;
    GearRows rows;
    const GearGradeData* raised = nullptr;
    // In a planned merge, the number of materials plus jokers equals the row's MaterialCount.
    std::vector<PlayerGearDataRecord> materials;
    std::int64_t jokers = 0;
    // Stays None when no joker is used.
    CurrencyType joker = CurrencyType::None;
};

// The merge is filled in only when refusal is Success, so callers test that first.
struct MergePlan {
    ReplyCode refusal = ReplyCode::Success;
    Merge merge;
};

MergePlan Refuse(ReplyCode code) {
    MergePlan plan;
    plan.refusal = code;
    return plan;
}

// Checks a whole merge without writing anything, so a refusal at any point leaves the account as
// it was. The order of the checks decides which code a request with several problems gets.
MergePlan PlanMerge(RequestContext& context, const PlayerGearDataRecord& target,
                    std::span<const std::int64_t> materialIds, std::int64_t jokers) {
    const DataManager& tables = context.Tables();
    GearStore gears(context.Db());
    const std::optional<GearRows> rows = RowsOf(tables, target);
    if (!rows) {
        return Refuse(ReplyCode::FailedNoData);
    }
    const GearGradeType grade = rows->grade->GearGradeType;
    const GearGradeUpData* gradeUp = tables.GearGradeUp().GetByGradeType(grade);
    // A missing row, a row without a material grade, and a grade at or past the maximum all mean
    // that the gear can rise no further.
    if (gradeUp == nullptr || gradeUp->MaterialGearGradeType == GearGradeType::None ||
        grade >= GearGradeUpDataManager::GetMaxGradeType()) {
        return Refuse(ReplyCode::FailedMaxLevel);
    }
    // A merge always climbs one enum step within the same gear type, so the grade values must stay
    // consecutive.
    const GearGradeData* raised =
        tables.GearGrade().GetData(rows->type->Id, static_cast<GearGradeType>(static_cast<int>(grade) + 1));
    if (raised == nullptr) {
        return Refuse(ReplyCode::FailedNoData);
    }
    // A negative count would hide surplus materials: three materials and -1 jokers would add up to
    // a valid 2.
    if (jokers < 0) {
        return Refuse(ReplyCode::FailedInvalid);
    }
    // The offer must match the count exactly. With a MaterialCount of 2, one material and one
    // joker pass, one material alone is too few, and three materials are refused rather than
    // having one consumed for nothing.
    const std::int64_t offered = static_cast<std::int64_t>(materialIds.size()) + jokers;
    if (offered < gradeUp->MaterialCount) {
        return Refuse(ReplyCode::FailedNotEnoughMaterialCount);
    }
    if (offered > gradeUp->MaterialCount) {
        return Refuse(ReplyCode::FailedInvalidMaterial);
    }

    Merge merge{target, *rows, raised, {}, jokers, CurrencyType::None};
    if (jokers > 0) {
        merge.joker = SharedUtilities::GetCurrencyTypeGearGradeUp(rows->Part(), grade);
        // A joker has no gear type to compare, so it cannot stand in where the row demands the
        // same type. It is also refused where the part and grade have no joker currency.
        if (gradeUp->IsSameGearType || merge.joker == CurrencyType::None) {
            return Refuse(ReplyCode::FailedInvalidMaterial);
        }
        if (CurrencyStore(context.Db()).Get(context.AccountId(), merge.joker).Amount < jokers) {
            return Refuse(ReplyCode::FailedNotEnoughCurrency);
        }
    }
    for (std::size_t i = 0; i < materialIds.size(); ++i) {
        const std::int64_t id = materialIds[i];
        // The target cannot be its own material, and no gear may be counted twice. The search
        // covers only the ids before position i: in 7, 9, 7 the third id is found at position 0
        // and refused.
        if (id == target.Id ||
            std::find(materialIds.begin(), materialIds.begin() + i, id) != materialIds.begin() + i) {
            return Refuse(ReplyCode::FailedInvalidMaterial);
        }
        const std::optional<PlayerGearDataRecord> material = gears.Find(context.AccountId(), id);
        if (!material) {
            return Refuse(ReplyCode::FailedNotExist);
        }
        const std::optional<GearRows> materialRows = RowsOf(tables, *material);
        // A material must be unworn, of the grade the row asks for and of the target's part. With
        // IsSameGearType set, the type must match too. The worn check keeps a merge from deleting
        // a gear the player has equipped.
        if (!materialRows || gears.EquippedPart(context.AccountId(), id) ||
            materialRows->grade->GearGradeType != gradeUp->MaterialGearGradeType ||
            materialRows->Part() != rows->Part() ||
            (gradeUp->IsSameGearType && materialRows->type->GearType != rows->type->GearType)) {
            return Refuse(ReplyCode::FailedInvalidMaterial);
        }
        merge.materials.push_back(*material);
    }
    return MergePlan{ReplyCode::Success, std::move(merge)};
}

// Carries out a checked merge; returns the raised gear's record.
PlayerGearDataRecord Carry(RequestContext& context, const Merge& merge, std::vector<std::int64_t>& deleted,
                           TouchedCurrencies& touched) {
    GearStore gears(context.Db());
    // PlanMerge has already compared this balance with the joker count, so Carry should run right
    // after it, with no spending in between.
    if (merge.jokers > 0) {
        CurrencyStore(context.Db()).Spend(context.AccountId(), merge.joker, merge.jokers);
        touched.Touch(merge.joker);
    }
    for (const PlayerGearDataRecord& material : merge.materials) {
        // A level 1 material would refund zero, and skipping it keeps currencies that did not
        // change out of the reply.
        if (material.Level > 1) {
            // The target's part picks the scroll for the material as well, which holds because
            // PlanMerge demands equal parts.
            Refund(context, merge.rows.Part(), CostOfLevels(context.Tables(), material.Level), touched);
        }
        gears.Remove(context.AccountId(), material.Id);
        deleted.push_back(material.Id);
    }
    // The raised gear keeps the target's Id and level and only moves to the new grade row, so no
    // refund is due for it.
    PlayerGearDataRecord raised = merge.target;
    raised.DataId = merge.raised->Id;
    gears.Put(context.AccountId(), raised);

    QuestCounter::Count(context, QuestType::GearGradeUp, 1);
    const QuestType family = FamilyGetOf(merge.raised->GearGradeType);
    // The family counter moves only when the merge enters a family. Elite0 to Elite1 stays in the
    // elite family and adds nothing, while a step from a grade below Elite0 into it counts one
    // elite gear.
    if (family != FamilyGetOf(merge.rows.grade->GearGradeType) && family != QuestType::None) {
        QuestCounter::Count(context, family, 1);
    }
    return raised;
}

ReplyPackets::PlayerGearGradeUpResult HandlePlayerGearGradeUp(
    RequestContext& context, const RequestPackets::PlayerGearGradeUp& request) {
    using Reply = ReplyPackets::PlayerGearGradeUpResult;
    const std::optional<PlayerGearDataRecord> target =
        GearStore(context.Db()).Find(context.AccountId(), request.GearId);
    // Only existence is checked here; PlanMerge resolves the target's rows itself and reports
    // missing data.
    if (!target) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotExist);
    }
    const MergePlan plan =
        PlanMerge(context, *target, request.MaterialGearIds, request.MaterialJokerCurrencyCount);
    if (plan.refusal != ReplyCode::Success) {
        return HandlerReplies::Refused<Reply>(plan.refusal);
    }
    Reply reply;
    TouchedCurrencies touched;
    // Carry appends the consumed gears straight to the reply and records the currencies, whose
    // balances are read on the next line, after the merge is complete.
    reply.GardeUpGearDataRecord = Carry(context, plan.merge, reply.DeletedGearIds, touched);
    reply.PlayerCurrencyDataRecords = touched.Balances(context);
    reply.ReplyCode = ReplyCode::Success;
    return reply;
}

// The grade rows of the held gears of the grade that hold enough identical gears for a merge, in
// the order of their first gear: the rule the gear screens show as mergeable.
std::vector<int> MergeableGradeIds(const DataManager& tables, GearGradeType grade,
                                   std::span<const PlayerGearDataRecord> gears) {
    const GearGradeUpData* gradeUp = tables.GearGradeUp().GetByGradeType(grade);
    // From Elite0 upwards gears are not merged automatically, so the player has to choose those
    // merges one by one.
    if (grade >= GearGradeType::Elite0 || gradeUp == nullptr) {
        return {};
    }
    // A vector of id and count keeps the order in which ids first appear in the gears, which a
    // sorted map would lose.
    std::vector<std::pair<int, int>> countById;
    for (const PlayerGearDataRecord& gear : gears) {
        const GearGradeData* row = tables.GearGrade().GetByDataId(gear.DataId);
        if (row == nullptr || row->GearGradeType != grade) {
            continue;
        }
        const auto counted = std::ranges::find(countById, row->Id, &std::pair<int, int>::first);
        if (counted == countById.end()) {
            countById.emplace_back(row->Id, 1);
        } else {
            ++counted->second;
        }
    }
    std::vector<int> ids;
    for (const auto& [id, count] : countById) {
        // One more than the materials, because the target is itself one of the identical gears: a
        // MaterialCount of 2 needs 3 of them.
        if (count >= gradeUp->MaterialCount + 1) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Of the gears of one grade row, the gear to raise (the one worn, else the highest level) and
// materials for it, lowest levels first.
std::pair<PlayerGearDataRecord, std::vector<std::int64_t>> PickMerge(RequestContext& context,
                                                                     std::vector<PlayerGearDataRecord> group,
                                                                     int materialCount) {
    // The group must not be empty; the caller passes at least materialCount + 1 gears, which also
    // makes the material list come out full.
    GearStore gears(context.Db());
    // A worn gear has to be the target, since PlanMerge refuses it as a material.
    auto target = std::ranges::find_if(group, [&](const PlayerGearDataRecord& gear) {
        return gears.EquippedPart(context.AccountId(), gear.Id).has_value();
    });
    if (target == group.end()) {
        // Raising the highest level keeps the most levels in place, as materials lose theirs for a
        // refund. Among equal levels the first gear wins.
        target = std::ranges::max_element(group, {}, &PlayerGearDataRecord::Level);
    }
    // Copied before the erase, which removes the element the iterator points to.
    const PlayerGearDataRecord raised = *target;
    group.erase(target);
    // The stable sort keeps gears of equal level in their held order, so the same gears give the
    // same choice.
    std::ranges::stable_sort(group, {}, &PlayerGearDataRecord::Level);
    std::vector<std::int64_t> materials;
    for (const PlayerGearDataRecord& gear : group) {
        if (static_cast<int>(materials.size()) < materialCount) {
            materials.push_back(gear.Id);
        }
    }
    return {raised, materials};
}

ReplyPackets::PlayerGearGradeUpAvailableResult HandlePlayerGearGradeUpAvailable(
    RequestContext& context, const RequestPackets::PlayerGearGradeUpAvailable&) {
    using Reply = ReplyPackets::PlayerGearGradeUpAvailableResult;
    const DataManager& tables = context.Tables();
    // A working copy that is updated after every merge to match the store, so later rounds pick
    // from the gears that are really left.
    std::vector<PlayerGearDataRecord> held = GearStore(context.Db()).All(context.AccountId());
    Reply reply;
    TouchedCurrencies touched;
    std::vector<std::int64_t> raisedIds;
    for (const GearGradeType grade : {GearGradeType::Common, GearGradeType::Uncommon, GearGradeType::Rare}) {
        // The zero for a missing row is never used, because MergeableGradeIds then returns no ids.
        const int materialCount = tables.GearGradeUp().GetByGradeType(grade)
                                      ? tables.GearGradeUp().GetByGradeType(grade)->MaterialCount
                                      : 0;
        for (const int gradeId : MergeableGradeIds(tables, grade, held)) {
            // Repeats until too few identical gears remain. With 7 alike and 2 materials per
            // merge, the group shrinks from 7 to 4 to 1, giving two merges: each takes out two
            // materials and the raised gear, which now has another DataId.
            while (true) {
                std::vector<PlayerGearDataRecord> group;
                std::ranges::copy_if(held, std::back_inserter(group),
                                     [gradeId](const auto& gear) { return gear.DataId == gradeId; });
                if (static_cast<int>(group.size()) < materialCount + 1) {
                    break;
                }
                const auto [target, materials] = PickMerge(context, std::move(group), materialCount);
                // No jokers are offered, so the merge of everything never spends them.
                const MergePlan plan = PlanMerge(context, target, materials, 0);
                if (plan.refusal != ReplyCode::Success) {
                    ServerLog::Write("merge of gear grade " + std::to_string(gradeId) +
                                     " skipped: " + std::string(EnumName(plan.refusal)));
                    // Leaving the loop is necessary, since a refused plan changes nothing and the
                    // same gears would be picked again without end. The other grade rows still get
                    // their turn.
                    break;
                }
                const PlayerGearDataRecord raised = Carry(context, plan.merge, reply.DeletedGearIds, touched);
                // Consumed gears leave the copy too, or a later round would choose ids that no
                // longer exist in the store.
                std::erase_if(held, [&](const PlayerGearDataRecord& gear) {
                    return std::ranges::find(materials, gear.Id) != materials.end();
                });
                // Puts the new grade row into the copy, which is what lets this gear join a group
                // of the next grade.
                std::ranges::replace_if(
                    held, [&](const auto& gear) { return gear.Id == raised.Id; }, raised);
                // A gear can be raised again in a later grade, but its id is noted only once.
                if (std::ranges::find(raisedIds, raised.Id) == raisedIds.end()) {
                    raisedIds.push_back(raised.Id);
                }
            }
        }
    }
    // With no gear consumed the request achieved nothing, so it is refused instead of answered
    // with an empty success.
    if (reply.DeletedGearIds.empty()) {
        return HandlerReplies::Refused<Reply>(ReplyCode::FailedNotEnoughMaterialCount);
    }
    std::vector<PlayerGearDataRecord> raised;
    // A common raised to uncommon may then be used up as material for a rare, in which case it is
    // missing from held and is left out. Survivors are copied from held, so a gear raised twice
    // shows its final grade.
    for (const std::int64_t id : raisedIds) {
        const auto survivor = std::ranges::find(held, id, &PlayerGearDataRecord::Id);
        if (survivor != held.end()) {
            raised.push_back(*survivor);
        }
    }
    reply.ReplyCode = ReplyCode::Success;
    reply.GardeUpGearDataRecords = std::move(raised);
    reply.PlayerCurrencyDataRecords = touched.Balances(context);
    return reply;
}

}  // namespace

// Counts one gear obtained and, for a grade in the elite, epic or legend ranges, one for that
// family. Merges do not come through here, because Carry counts them by its own rule.
void GearHandlers::CountGearGained(RequestContext& context, GearGradeType grade) {
    QuestCounter::Count(context, QuestType::GearGet, 1);
    if (const QuestType family = FamilyGetOf(grade); family != QuestType::None) {
        QuestCounter::Count(context, family, 1);
    }
}

// Reports the sum of the worn gears' levels as stored, so call it after the equipment or level
// change has been written.
void GearHandlers::ReachEquippedLevels(RequestContext& context) {
    QuestCounter::Reach(context, QuestType::EquipGearLevel,
                        GearStore(context.Db()).EquippedLevelSum(context.AccountId()));
}

// The handlers live in an unnamed namespace, so a new one does nothing until it is added here.
void GearHandlers::Register(HandlerTable& table) {
    table.Add(&HandlePlayerGearEquip);
    table.Add(&HandlePlayerGearUnequip);
    table.Add(&HandlePlayerGearEquipRefresh);
    table.Add(&HandlePlayerGearLevelUp);
    table.Add(&HandlePlayerGearLevelUpPossible);
    table.Add(&HandlePlayerGearLevelDown);
    table.Add(&HandlePlayerGearGradeUp);
    table.Add(&HandlePlayerGearGradeUpAvailable);
    table.Add(&HandlePlayerGearGradeDown);
}

}  // namespace tqv::server
