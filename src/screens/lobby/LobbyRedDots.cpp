/*
 * Answers yes-or-no questions about the signed-in account for the lobby's buttons. Each public
 * rule fetches the account, and the tables where it needs them, afresh on every call, gives up
 * with false when one is missing, and then hands the comparison to the small helpers above it.
 * Nothing is cached or changed between calls, so the rules may be asked in any order and as often
 * as the account changes. A record that points to a missing chapter or gear level row is logged
 * and passed over, and the rest of the account is still judged.
 */
#include "screens/lobby/LobbyRedDots.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/Log.h"

namespace tqv {
namespace {

// Turns "not ready" into a null pointer, so that a rule needs one test and never touches
// Instance() before the account is ready.
MyPlayer* Account() {
    return MyPlayer::IsReady() ? &MyPlayer::Instance() : nullptr;
}

// A currency the account has no record of counts as 0, so callers can compare the result with a
// cost directly.
std::int64_t Owned(const MyPlayer& player, CurrencyType type) {
    const PlayerCurrency* currency = player.Currency()->GetByCurrencyType(type);
    return currency ? currency->Amount() : 0;
}

// A template because the daily, weekly and achievement collections are all passed through it; it
// asks only that the elements be pointers with these two methods.
template <class Quests>
bool AnyRewardToTake(const Quests& quests) {
    return std::ranges::any_of(quests,
                               [](const auto* quest) { return quest->CanGetReward() && !quest->IsReward(); });
}

// A row counts when its points are reached and its Id is not among the received flags. With 60
// points, rows at 20, 40 and 80 and the first one received, the row at 40 makes this true. pointOf
// picks the column, as the daily and weekly rows name it differently.
template <class Rows, class PointOf>
bool AnyPointRewardReached(const Rows& rows, int totalPoint, const std::vector<PlayerRewardFlag*>& received,
                           PointOf pointOf) {
    return std::ranges::any_of(rows, [&](const auto& row) {
        const bool taken = std::ranges::any_of(
            received, [&row](const PlayerRewardFlag* flag) { return flag->DataId() == row.Id; });
        return pointOf(row) <= totalPoint && !taken;
    });
}

// "Abc12" becomes "Abc": grades that differ only by a number share one joker name. The cast to
// unsigned char is needed because isdigit is undefined for negative char values.
std::string WithoutDigits(std::string_view name) {
    std::string letters;
    for (const char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            letters += c;
    return letters;
}

GearPartType PartOf(const PlayerGear& gear) {
    const GearTypeData* type = gear.GearTypeData();
    return type ? type->GearPartType : GearPartType::None;
}

GearGradeType GradeOf(const PlayerGear& gear) {
    const GearGradeData* grade = gear.GearGradeData();
    return grade ? grade->GearGradeType : GearGradeType::None;
}

// Tells whether this one gear could be raised a grade now. The materials are the other gears of
// the same part and of the material grade, plus jokers where the grade-up row allows any gear
// type. With a MaterialCount of 2, one fitting gear and one joker are enough.
bool CanMerge(const MyPlayer& player, const DataManager& tables, const PlayerGear& gear) {
    const GearTypeData* type = gear.GearTypeData();
    const GearGradeData* grade = gear.GearGradeData();
    if (!type || !grade)
        return false;
    const GearGradeUpData* gradeUp = tables.GearGradeUp().GetByGradeType(grade->GearGradeType);
    if (!gradeUp || gradeUp->MaterialGearGradeType == GearGradeType::None)
        return false;
    // The gear is kept from counting as its own material by comparing addresses, which works only
    // while the caller passes an element of this same collection and not a copy.
    std::int64_t materials = std::ranges::count_if(player.Gear()->Values(), [&](const PlayerGear* other) {
        if (other == &gear || PartOf(*other) != type->GearPartType ||
            GradeOf(*other) != gradeUp->MaterialGearGradeType)
            return false;
        const GearTypeData* otherType = other->GearTypeData();
        // With IsSameGearType set, sharing the part is not enough: the other gear must also have a
        // type row naming the same gear type.
        return !gradeUp->IsSameGearType || (otherType && otherType->GearType == type->GearType);
    });
    // Jokers stand in only where the gear type is free; a same-type grade-up must be paid with
    // real gears.
    if (!gradeUp->IsSameGearType) {
        // The joker is found by the spelling of its CurrencyType member: "Joker", the part's name,
        // then the grade's name without digits. The grade is that of the gear being raised, not of
        // the material. Renaming a member of any of these enums silently breaks the match, and a
        // name that fits no currency just adds nothing.
        const std::string joker = "Joker" + std::string(EnumName(type->GearPartType)) +
                                  WithoutDigits(EnumName(grade->GearGradeType));
        for (const EnumMember& member : EnumMembers<CurrencyType>())
            if (member.name == joker)
                materials += Owned(player, static_cast<CurrencyType>(member.value));
    }
    return materials >= gradeUp->MaterialCount;
}

// The scroll of part types 1 to 6 is the currency type 4 higher; other parts have none.
std::int64_t OwnedScrolls(const MyPlayer& player, GearPartType part) {
    const int value = static_cast<int>(part);
    // The range test comes before the cast because the addition relies on the numeric values of
    // both enums: part 1 reads currency 5 and part 6 reads currency 10, while any other part would
    // land on an unrelated currency.
    if (value < static_cast<int>(GearPartType::WP) || value > static_cast<int>(GearPartType::CosBottoms))
        return 0;
    return Owned(player, static_cast<CurrencyType>(value + 4));
}

// The next step is one above the highest owned in the group, so a group with nothing owned starts
// at step 1, and owning steps 1 and 3 leads to step 4, not back to 2. Null means the table has no
// such step, as when the group is complete.
const EvolveData* NextEvolveStep(const MyPlayer& player, const DataManager& tables, int groupId) {
    int highest = 0;
    for (const Entities::PlayerEvolve* evolve : player.Evolve()->Values()) {
        // Records of all groups come in one collection, so the group has to be read from the table
        // row; a record without a row is ignored.
        const EvolveData* row = tables.Evolve().GetByDataId(evolve->DataId());
        if (row && row->GroupId == groupId)
            highest = std::max(highest, row->Step);
    }
    const int next = highest + 1;
    for (const EvolveData& row : tables.Evolve().All())
        if (row.GroupId == groupId && row.Step == next)
            return &row;
    return nullptr;
}

// Shared by the gold and the stone rule, which differ in group, currency and cost column; the
// column comes in as a pointer to member. Both the player's level and the amount held must reach
// the step's values, and meeting them exactly is enough.
bool EvolveReached(int groupId, CurrencyType payment, std::int64_t EvolveData::*cost) {
    const MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    if (!player || !tables)
        return false;
    const EvolveData* step = NextEvolveStep(*player, *tables, groupId);
    return step && player->Spec()->Level() >= step->Level && Owned(*player, payment) >= step->*cost;
}

// CanFree is asked only of an existing record; an account without one for the pool counts as
// having the draw open.
bool FreeDrawOrNoRecord(const MyPlayer& player, const DataManager& tables, int poolId) {
    const GachaPoolData* pool = tables.GachaPool().GetByDataId(poolId);
    const PlayerGachaInformation* information = pool ? player.Gacha()->GetByDataId(*pool) : nullptr;
    return !information || information->CanFree();
}

}  // namespace

bool LobbyRedDots::Quest() {
    const MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    if (!player || !tables)
        return false;
    if (AnyRewardToTake(player->DailyQuest()->Values()) || AnyRewardToTake(player->WeeklyQuest()->Values()) ||
        AnyRewardToTake(player->Achievement()->Values()))
        return true;
    // Reached only when no single quest or achievement has a reward waiting. Each period's total
    // is compared with its own table and its own received list, so daily points never count
    // towards weekly rewards.
    if (AnyPointRewardReached(tables->DailyQuestReward().All(), player->DailyQuest()->TotalQuestPoint(),
                              player->DailyQuest()->RecievedPointRewards(),
                              [](const DailyQuestRewardData& row) { return row.DailyQuestPoint; }))
        return true;
    return AnyPointRewardReached(tables->WeeklyQuestReward().All(), player->WeeklyQuest()->TotalQuestPoint(),
                                 player->WeeklyQuest()->RecievedPointRewards(),
                                 [](const WeeklyQuestRewardData& row) { return row.WeeklyQuestPoint; });
}

bool LobbyRedDots::Attendance() {
    const MyPlayer* player = Account();
    return player && (!player->Attendance()->GetRewardablePoints().empty() ||
                      !player->Attendance()->GetRewardableDays().empty());
}

bool LobbyRedDots::ChapterReward() {
    const MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    if (!player || !tables)
        return false;
    for (const PlayerClearField* field : player->ClearField()->Values()) {
        // The number of rewards taken doubles as the index of the next goal: 0 and 1 are the time
        // goals, 2 is the clear, and 3 means that nothing is left. This holds only while the
        // rewards are taken in order and the table returns its goals in that order.
        const std::size_t taken = field->FirstRewardDataIds().size();
        if (taken >= 3)
            continue;
        const ChapterData* chapter = tables->Chapter().GetByChapter(field->DataId());
        if (!chapter) {
            Log::Error("LobbyRedDots: no chapter row for the clear record of chapter " +
                       std::to_string(field->DataId()));
            // Skips this record alone, so a later chapter can still raise the dot.
            continue;
        }
        const std::vector<const ChapterFirstRewardData*> goals =
            tables->ChapterFirstReward().GetAllByGroupId(chapter->ChapterFirstRewardGroupId);
        // The record holds minutes and the goal seconds: a best of 5 minutes is 300 and reaches a
        // RewardValue of 300.
        const double bestSeconds = static_cast<double>(field->BestMinutes()) * 60;
        if (taken < 2) {
            // The size test keeps a reward group with fewer rows than expected from being read
            // past its end; such a chapter raises no dot here.
            if (taken < goals.size() && bestSeconds >= goals[taken]->RewardValue)
                return true;
        } else if (field->IsClear()) {
            return true;
        }
    }
    return false;
}

bool LobbyRedDots::Patrol() {
    const MyPlayer* player = Account();
    const PlayerPatrol* patrol = player ? player->Patrol()->Value() : nullptr;
    if (!patrol)
        return false;
    // Anything already gathered is enough by itself; the check is asked only when gold, exp and
    // drops are all empty.
    if (patrol->Gold() > 0 || patrol->Exp() > 0 || !patrol->GetRecord().ValuableDropInfos.empty())
        return true;
    return patrol->IsCheckable();
}

// The unlock is tested here and not in NewbieWeeklyQuest, which judges the rewards alone.
bool LobbyRedDots::NewbieWeeklyQuestButton() {
    const MyPlayer* player = Account();
    return player && player->PeriodPointQuest()->GetByContentType(ContentType::NewbieWeeklyQuest) &&
           player->PlayerFlag()->CheckContentUnlock(ContentType::NewbieWeeklyQuest);
}

bool LobbyRedDots::NewbieWeeklyQuest() {
    const MyPlayer* player = Account();
    const PlayerPeriodPointQuest* quest =
        player ? player->PeriodPointQuest()->GetByContentType(ContentType::NewbieWeeklyQuest) : nullptr;
    if (!quest)
        return false;
    if (quest->IsRewardablePointReward())
        return true;
    // A module belonging to a later day does not count even when it is rewardable: with day 2
    // open, a module of day 3 is passed over.
    const int openDay = quest->GetOpenDay();
    return std::ranges::any_of(quest->Modules(), [openDay](const PlayerPeriodPointQuestModule* module) {
        const PeriodPointQuestModuleData* data = module->Data();
        return module->Rewardable() && data && data->Day <= openDay;
    });
}

bool LobbyRedDots::Mail() {
    const MyPlayer* player = Account();
    return player && (player->Mail()->HasRewardable() || player->Mail()->HasReadable());
}

bool LobbyRedDots::Shop() {
    const MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    if (!player || !tables)
        return false;
    if (const PlayerDailyShop* shop = player->DailyShop()->Value()) {
        // Two values raise the dot, None and Advertise; any other means that this offer adds
        // nothing, and the next one is looked at.
        const DailyShopFreeDiaType type = shop->GetFreeDiaType();
        if (type == DailyShopFreeDiaType::None || type == DailyShopFreeDiaType::Advertise)
            return true;
    }
    const PlayerDailyInfo* daily = player->DailyInfo()->Value();
    // The patrol-gold offer needs both records: its state is kept in the daily info, but it counts
    // only for an account that has a patrol.
    if (player->Patrol()->Value() && daily) {
        const PatrolGoldShopFreeType type = daily->GetPatrolGoldShopFreeType();
        if (type == PatrolGoldShopFreeType::None || type == PatrolGoldShopFreeType::Advertise)
            return true;
    }
    if (Owned(*player, CurrencyType::GachaKeySilver) > 0 || Owned(*player, CurrencyType::GachaKeyGold) > 0)
        return true;
    return FreeDrawOrNoRecord(*player, *tables, 5) || FreeDrawOrNoRecord(*player, *tables, 4);
}

bool LobbyRedDots::GearEquip() {
    const MyPlayer* player = Account();
    if (!player)
        return false;
    const std::map<GearPartType, PlayerGear*> equips = player->Gear()->Equips();
    for (const PlayerGear* gear : player->Gear()->GearsExceptEquips()) {
        // A part missing from the map and a part mapped to null both count as empty. Otherwise
        // grades are compared by their enum order, which must therefore ascend; an equal grade
        // raises no dot, and gear levels play no role.
        const auto equipped = equips.find(PartOf(*gear));
        if (equipped == equips.end() || !equipped->second || GradeOf(*gear) > GradeOf(*equipped->second))
            return true;
    }
    return false;
}

bool LobbyRedDots::GearMerge() {
    const MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    if (!player || !tables)
        return false;
    // Every gear may scan the whole collection again, so the work grows with the square of the
    // gear count until one match is found.
    return std::ranges::any_of(player->Gear()->Values(),
                               [&](const PlayerGear* gear) { return CanMerge(*player, *tables, *gear); });
}

bool LobbyRedDots::GearLevelUp() {
    const MyPlayer* player = Account();
    const DataManager* tables = DataManager::Instance();
    if (!player || !tables)
        return false;
    for (const auto& [part, gear] : player->Gear()->Equips()) {
        const GearGradeData* grade = gear ? gear->GearGradeData() : nullptr;
        if (!grade || gear->Level() == grade->MaxLevel)
            continue;
        // The cost row is looked up by the gear's current level, so it is the price of leaving
        // that level.
        const GearLevelData* cost = tables->GearLevel().GetByLevel(gear->Level());
        if (!cost) {
            Log::Error("LobbyRedDots: no GearLevelData for level " + std::to_string(gear->Level()));
            continue;
        }
        // Gold and scrolls must both suffice for the same gear. Each gear is measured against the
        // full amounts held, as one affordable level is enough.
        if (Owned(*player, CurrencyType::Gold) >= cost->GoldCost &&
            OwnedScrolls(*player, part) >= cost->ScrollCount)
            return true;
    }
    return false;
}

bool LobbyRedDots::EvolveByGold() {
    return EvolveReached(1, CurrencyType::Gold, &EvolveData::GoldCost);
}

bool LobbyRedDots::EvolveByStone() {
    return EvolveReached(2, CurrencyType::PotentialStone, &EvolveData::EvolveStoneCost);
}

bool LobbyRedDots::FirstEvolve() {
    const MyPlayer* player = Account();
    // Any evolve record, of either group, ends this rule.
    return player && player->PlayerFlag()->CheckTutorial(TutorialType::Evolve) &&
           player->Evolve()->Values().empty();
}

}  // namespace tqv
