/*
 * Build is the centre of this screen: it copies gears and joker balances out of the account, sorts
 * and filters the copies, sizes the list and, while a gear is picked, creates its material places.
 * A tap in the Ready state goes to PickGear, which fills the preview slots and switches to
 * InputMaterial; later taps fill a place, empty it, or cancel the pick through BackToReady.
 * PickedGear ties the two states together: it reads curGearSlot only in InputMaterial, so both the
 * state and that slot must be set before Build runs. OnClickGradeUp turns the filled places into a
 * request.
 */
#include "screens/merge/UISinglePlayGearGradeUpPopup.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <utility>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/CurrencyDataManager.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerGearGradeUp.h"
#include "packets/RequestPackets/PlayerGearGradeUpAvailable.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/merge/MergeRules.h"
#include "screens/merge/SinglePlayGradeUpGearSlot.h"
#include "screens/merge/SinglePlayGradeUpMaterialSlot.h"
#include "shared/SharedUtilities.h"

namespace tqv {
namespace {

using MergeRules::GradeOf;
using MergeRules::PartOf;
using MergeRules::TypeOf;

constexpr float kCellHeight = 150;
constexpr int kVisibleCells = 12;
// Horizontal step between neighbouring material places.
constexpr float kMaterialSpacing = 160;

// A label the template leaves unset is skipped, so callers need no null checks of their own.
void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// Null both when the tables are absent and when the grade has no grade-up row, so callers test the
// result before they read a material rule from it.
const GearGradeUpData* GradeUpOf(GearGradeType grade) {
    const DataManager* tables = DataManager::Instance();
    return tables ? tables->GearGradeUp().GetByGradeType(grade) : nullptr;
}

// Jokers are recognised by the name of the enum value alone: a currency whose name contains
// "Joker", in that exact case, is listed, so naming a new currency decides whether it shows up
// here.
bool IsJokerCurrency(CurrencyType type) {
    return EnumName(type).find("Joker") != std::string_view::npos;
}

// Cells one joker balance gives: none for a negative balance.
std::int64_t CellsOf(const PlayerCurrency& joker) {
    return std::max<std::int64_t>(0, joker.Amount());
}

}  // namespace

void UISinglePlayGearGradeUpPopup::OnCreated() {
    if (!ls) {
        Log::Error("UISinglePlayGearGradeUpPopup: the template has no list");
        return;
    }
    // The list callbacks hold a handle instead of a bare this and test it on each call, so a call
    // that arrives when the screen is gone does nothing.
    const platform::Handle<UISinglePlayGearGradeUpPopup> live(this);
    ls->Setup(
        [live](platform::Transform& content) -> platform::GameObject* {
            UISinglePlayGearGradeUpPopup* screen = live.Get();
            return screen ? screen->GetObject(content) : nullptr;
        },
        [live](platform::GameObject& cell, int index) {
            if (UISinglePlayGearGradeUpPopup* screen = live.Get())
                screen->ProvideData(cell, index);
        },
        kCellHeight, kVisibleCells);
}

// The state goes back to Ready before Build, because curGearSlot may still hold the gear picked
// during an earlier opening; in Ready, PickedGear ignores it and the full list is shown.
void UISinglePlayGearGradeUpPopup::OnOpen() {
    UIBase::OnOpen();
    materialSlots.clear();
    sortPartType = GearPartType::None;
    SetTextSort();
    SetState(GradeUpState::Ready);
    ShowPreviewSlots(false);
    ClearText();
    Build();
}

// The material places are destroyed and the cell pool emptied, but the two preview slots stay for
// the next opening.
void UISinglePlayGearGradeUpPopup::OnClose() {
    UIBase::OnClose();
    ClearMaterialSlots();
    ObjectPoolManager::Instance().Clear(kCellPool);
}

// Refills the lists from the account on every call, so it can follow any change of pick, sort or
// holdings. Callers clear the material places first, otherwise cells bound from here would still
// be matched against places of the previous pick.
void UISinglePlayGearGradeUpPopup::Build() {
    playerGears.clear();
    playerJokers.clear();
    if (MyPlayer::IsReady()) {
        for (const PlayerGear* gear : MyPlayer::Instance().Gear()->Values())
            if (gear)
                playerGears.push_back(*gear);
        for (const PlayerCurrency* currency : MyPlayer::Instance().Currency()->Values())
            if (currency && IsJokerCurrency(currency->GetRecord().CurrencyType))
                playerJokers.push_back(*currency);
    }
    // Highest grade first, then highest level, then part and type in enum order. Gears equal in
    // all four keep the order the account gave them.
    std::stable_sort(playerGears.begin(), playerGears.end(), [](const PlayerGear& a, const PlayerGear& b) {
        if (GradeOf(a) != GradeOf(b))
            return GradeOf(a) > GradeOf(b);
        if (a.Level() != b.Level())
            return a.Level() > b.Level();
        if (PartOf(a) != PartOf(b))
            return PartOf(a) < PartOf(b);
        return TypeOf(a) < TypeOf(b);
    });
    const PlayerGear* picked = PickedGear();
    // A picked gear's part overrides the sort filter, as materials come from the same part.
    // sortPartType itself is left alone, so cancelling the pick brings back the filter the player
    // had chosen.
    const GearPartType part = picked ? PartOf(*picked) : sortPartType;
    if (part != GearPartType::None) {
        std::erase_if(playerGears, [part](const PlayerGear& gear) { return PartOf(gear) != part; });
        std::erase_if(playerJokers, [part](const PlayerCurrency& joker) {
            return CurrencyDataManager::GetJokerPartType(joker.GetRecord().CurrencyType) != part;
        });
    }

    // Gears take the first indexes and joker units the rest: 4 gears and 3 units give 7 cells,
    // where index 5 is joker unit 1. ProvideData relies on this layout.
    const int total = static_cast<int>(playerGears.size()) + JokerCellCount();
    if (ls) {
        ls->SetCount(total);
        ls->ScrollTo(0);
    }
    // The two buttons exclude each other: sorting is offered only before a pick, merging only
    // after one.
    Show(btnGradeUp, StateInputMaterial());
    Show(btnSort, !StateInputMaterial());
    Show(invenEmpty, total <= 0);
    if (picked)
        BuildMaterialSlots(*picked);
}

// Rebuilds with the state unchanged: a pick survives, but its places come back empty.
void UISinglePlayGearGradeUpPopup::Refresh() {
    ClearMaterialSlots();
    Build();
}

void UISinglePlayGearGradeUpPopup::SetState(GradeUpState state) {
    curState = state;
}

// Hiding statInfo goes with blanking the labels; PickGear shows it again once it has filled them.
void UISinglePlayGearGradeUpPopup::ClearText() {
    Show(statInfo, false);
    SetText(textName, "");
    SetText(textMaxLevel, "");
    SetText(textMaxLevelNext, "");
    SetText(textStat, "");
    SetText(textStatNext, "");
    SetText(textNeedMaterial, "");
}

// None stands for "no filter" and has its own text; a part builds its key from the prefix and its
// enum name.
void UISinglePlayGearGradeUpPopup::SetTextSort() {
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textSort, sortPartType == GearPartType::None
                          ? texts.GetText("GearGradeUpSortAll")
                          : texts.GetText("GearPartEnum" + std::string(EnumName(sortPartType))));
}

// A finished merge resets the screen just as a cancelled pick does, and the Build inside rereads
// the account, so the list shows what the account holds by then.
void UISinglePlayGearGradeUpPopup::CompleteGradeUp() {
    BackToReady();
}

// Serves list cells and the picked gear's preview slot alike. In Ready a gear is picked and a
// joker ignored, since a joker can only be material.
void UISinglePlayGearGradeUpPopup::OnClickGradeUpGearSlot(SinglePlayGradeUpGearSlot& slot) {
    if (!StateInputMaterial()) {
        if (!slot.IsJoker() && slot.SinglePlayPlayerGear())
            PickGear(*slot.SinglePlayPlayerGear());
        return;
    }
    const PlayerGear* picked = PickedGear();
    // Tapping the picked gear again, in the list or in the preview, cancels the pick. This test
    // comes before PutIntoMaterialSlot so that a gear cannot become its own material.
    if (!slot.IsJoker() && slot.SinglePlayPlayerGear() && picked &&
        slot.SinglePlayPlayerGear()->Id() == picked->Id()) {
        BackToReady();
        return;
    }
    PutIntoMaterialSlot(slot);
}

// Handles a tap on a cell marked as material: the place that holds the entry is looked up and told
// to react.
void UISinglePlayGearGradeUpPopup::OnClickGearSlotForMaterial(SinglePlayGradeUpGearSlot& slot) {
    for (SinglePlayGradeUpMaterialSlot* material : materialSlots) {
        if (material && material->Holds(slot)) {
            // The place is given the tapped cell first, because after scrolling the entry may be
            // shown by another cell than the one it was put in from.
            material->KeepEntry(slot);
            material->OnClickSlot();
            return;
        }
    }
    // A mark no place backs: drop it.
    slot.DeselectForMaterial();
}

void UISinglePlayGearGradeUpPopup::OnClickGradeUp() {
    const PlayerGear* picked = PickedGear();
    if (!picked)
        return;
    // No places means BuildMaterialSlots found no grade-up row. Without this check the loop below
    // would pass over nothing and a request with no materials would go out.
    if (materialSlots.empty()) {
        Log::Error("UISinglePlayGearGradeUpPopup: gear " + std::to_string(picked->Id()) +
                   " has no material places; its grade has no grade-up row");
        MergeRules::Toast("WarningGearGradeUp");
        return;
    }
    RequestPackets::PlayerGearGradeUp request;
    // Every place must be filled: the first one still showing its requirement stops the merge
    // before anything is logged or sent. Gears are sent by id but jokers only as a count, so
    // places holding gear 11, gear 12 and a joker give the ids 11 and 12 and a count of 1.
    for (const SinglePlayGradeUpMaterialSlot* material : materialSlots) {
        if (material->IsMaterial()) {
            MergeRules::Toast("WarningGearGradeUp");
            return;
        }
        if (material->IsGear())
            request.MaterialGearIds.push_back(material->SinglePlayPlayerGear()->Id());
        else
            ++request.MaterialJokerCurrencyCount;
    }
    request.GearId = picked->Id();
    std::vector<AnalyticsParameter> parameters;
    parameters.emplace_back(typeid(std::string), AnalyticsParamKey::GearGradeId,
                            std::to_string(picked->DataId()));
    parameters.emplace_back(typeid(std::string), AnalyticsParamKey::GearTypeId,
                            std::to_string(MergeRules::TypeIdOf(*picked)));
    parameters.emplace_back(typeid(int), AnalyticsParamKey::GearLevel, static_cast<int>(picked->Level()));
    MergeRules::AddPlayerParameters(parameters);
    // The event records the attempt: it is logged before the request leaves, whatever the answer
    // will be.
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::GearGradeUp, parameters);
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

// Other gears of the part at the material grade, of the gear's own type when the record asks,
// else plus the part's joker of the gear's grade.
bool UISinglePlayGearGradeUpPopup::CanMergeAll() {
    if (!MyPlayer::IsReady())
        return false;
    const std::vector<PlayerGear*>& gears = MyPlayer::Instance().Gear()->Values();
    // Each gear is tried as the one to raise, and the first with enough materials settles the
    // answer. The cost grows with the square of the number of gears, as every candidate scans the
    // whole list.
    for (const PlayerGear* gear : gears) {
        const GearGradeType grade = gear ? GradeOf(*gear) : GearGradeType::None;
        const GearGradeUpData* gradeUp = GradeUpOf(grade);
        // Grades above Rare are left out even when they have a grade-up row.
        if (static_cast<int>(grade) > static_cast<int>(GearGradeType::Rare) || !gradeUp)
            continue;
        std::int64_t count = 0;
        for (const PlayerGear* other : gears) {
            if (!other || other->Id() == gear->Id() || GradeOf(*other) != gradeUp->MaterialGearGradeType)
                continue;
            if (gradeUp->IsSameGearType ? MergeRules::TypeIdOf(*other) == MergeRules::TypeIdOf(*gear)
                                        : PartOf(*other) == PartOf(*gear))
                ++count;
        }
        // Jokers count only when any type of the part will do. With a MaterialCount of 3, two
        // matching gears and one joker are enough; if the same type is required, those two gears
        // alone are not.
        if (!gradeUp->IsSameGearType)
            count +=
                MergeRules::OwnedAmount(SharedUtilities::GetCurrencyTypeGearGradeUp(PartOf(*gear), grade));
        if (count >= gradeUp->MaterialCount)
            return true;
    }
    return false;
}

// The local check only spares a pointless request; which gears get merged is not part of what is
// sent.
void UISinglePlayGearGradeUpPopup::OnClickAllGradeUp() {
    if (!CanMergeAll()) {
        MergeRules::Toast("WarningGearAllGradeUp");
        return;
    }
    std::vector<AnalyticsParameter> parameters;
    MergeRules::AddPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::GearGradeUpAll, parameters);
    ApiNetworkManager::Instance().SenderA().Send(RequestPackets::PlayerGearGradeUpAvailable{});
}

// Steps through the parts in the fixed order below and wraps to None: Ring leads to CosBottoms,
// and CosBottoms back to the unfiltered list.
void UISinglePlayGearGradeUpPopup::OnClickSort() {
    static constexpr GearPartType kOrder[] = {
        GearPartType::None,   GearPartType::WP,   GearPartType::Neck,      GearPartType::CosHat,
        GearPartType::CosTop, GearPartType::Ring, GearPartType::CosBottoms};
    const auto* at = std::find(std::begin(kOrder), std::end(kOrder), sortPartType);
    // The end test has to come first, since at + 1 may not be formed from the end pointer. A part
    // missing from the order also restarts at None.
    sortPartType = (at == std::end(kOrder) || at + 1 == std::end(kOrder)) ? kOrder[0] : *(at + 1);
    SetTextSort();
    ClearMaterialSlots();
    Build();
}

platform::GameObject* UISinglePlayGearGradeUpPopup::GetObject(platform::Transform& content) {
    platform::GameObject* cell =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kCellPool, &content);
    // A pooled cell can come back with another scale, so it is reset here.
    if (cell)
        cell->transform().SetLocalScale({1, 1, 1});
    return cell;
}

// Binds one recycled cell to an index: the entry first, then the cover that shows whether it can
// be used, then the material mark.
void UISinglePlayGearGradeUpPopup::ProvideData(platform::GameObject& cell, int index) {
    auto* slot = cell.GetComponent<SinglePlayGradeUpGearSlot>();
    if (!slot) {
        Log::Error("UISinglePlayGearGradeUpPopup: list cell " + std::to_string(index) + " is no gear slot");
        return;
    }
    cell.SetName(std::string(kCellPool) + "_" + std::to_string(index));
    const platform::Handle<UISinglePlayGearGradeUpPopup> live(this);
    auto onClick = [live](SinglePlayGradeUpGearSlot& clicked) {
        if (UISinglePlayGearGradeUpPopup* screen = live.Get())
            screen->OnClickGradeUpGearSlot(clicked);
    };
    const PlayerGear* picked = PickedGear();
    const GearGradeUpData* gradeUp = PickedGradeUp();
    const int gearCount = static_cast<int>(playerGears.size());
    if (index < gearCount) {
        const PlayerGear& gear = playerGears[index];
        slot->Build(gear, onClick);
        if (picked && gear.Id() == picked->Id()) {
            slot->ShowSelectCover(true);
        } else if (picked) {
            // Usable means the material grade, plus the picked gear's type where the record asks
            // for it. The part needs no test, because Build has already dropped other parts.
            const bool usable = gradeUp && GradeOf(gear) == gradeUp->MaterialGearGradeType &&
                                (!gradeUp->IsSameGearType || TypeOf(gear) == TypeOf(*picked));
            slot->ShowLockCover(!usable);
        }
    } else {
        // Walks the balances to find the joker that owns this unit. With 4 gears and balances of 2
        // and 3, index 7 gives 3; that is not below 2, so 2 is taken off, and the remaining 1
        // falls within the second joker.
        std::int64_t jokerId = index - gearCount;
        const PlayerCurrency* joker = nullptr;
        for (const PlayerCurrency& candidate : playerJokers) {
            if (jokerId < CellsOf(candidate)) {
                joker = &candidate;
                break;
            }
            jokerId -= CellsOf(candidate);
        }
        if (!joker) {
            Log::Error("UISinglePlayGearGradeUpPopup: no joker for list cell " + std::to_string(index));
            return;
        }
        // The slot gets the position among all joker units, not the remainder within one balance,
        // so units of different jokers never share an id.
        slot->Build(index - gearCount, *joker, onClick);
        cell.SetActive(true);
        if (picked) {
            const GearGradeType jokerGrade =
                CurrencyDataManager::GetJokerGradeType(joker->GetRecord().CurrencyType);
            // A joker has no gear type, so it stays locked whenever the record demands the same
            // type.
            slot->ShowLockCover(!gradeUp || jokerGrade != gradeUp->MaterialGearGradeType ||
                                gradeUp->IsSameGearType);
        }
    }
    // The mark follows the material places, whichever cell shows the entry now.
    for (SinglePlayGradeUpMaterialSlot* material : materialSlots)
        material->ForgetEntryUnlessHeld(*slot);
    // The search stops at the first match, as PutIntoMaterialSlot never lets one entry into two
    // places. Marking the cell also swaps its click handler, so the next tap goes to
    // OnClickGearSlotForMaterial.
    for (SinglePlayGradeUpMaterialSlot* material : materialSlots) {
        if (material->Holds(*slot)) {
            material->KeepEntry(*slot);
            slot->SelectForMaterial([live](SinglePlayGradeUpGearSlot& clicked) {
                if (UISinglePlayGearGradeUpPopup* screen = live.Get())
                    screen->OnClickGearSlotForMaterial(clicked);
            });
            break;
        }
    }
}

void UISinglePlayGearGradeUpPopup::PickGear(const PlayerGear& gear) {
    const GearGradeData* grade = gear.GearGradeData();
    const GearTypeData* type = gear.GearTypeData();
    // Checked before anything changes, so a gear with missing rows leaves the screen in Ready with
    // its list intact.
    if (!grade || !type) {
        Log::Error("UISinglePlayGearGradeUpPopup: gear " + std::to_string(gear.Id()) +
                   " has no grade or type row");
        return;
    }
    ClearText();
    SetState(GradeUpState::InputMaterial);
    MakeGearSlots();
    const platform::Handle<UISinglePlayGearGradeUpPopup> live(this);
    if (curGearSlot)
        curGearSlot->Build(gear, [live](SinglePlayGradeUpGearSlot& clicked) {
            if (UISinglePlayGearGradeUpPopup* screen = live.Get())
                screen->OnClickGradeUpGearSlot(clicked);
        });
    const DataManager& tables = *DataManager::Instance();
    // The next grade is the enum value one higher: a value of 2 looks for 3. It is empty past the
    // last value, and next is also null when the table has no row for that grade and gear type.
    const auto nextGrade = EnumFromValue<GearGradeType>(static_cast<int>(grade->GearGradeType) + 1);
    const GearGradeData* next =
        nextGrade ? tables.GearGrade().GetData(grade->GearTypeDataId, *nextGrade) : nullptr;
    if (next && nextGearSlot)
        nextGearSlot->Build(*next, *type, static_cast<float>(gear.Level()));
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textName, texts.GetText(type->DisplayName));
    SetText(textMaxLevel, std::to_string(grade->MaxLevel));
    // Without a next grade the right-hand figures repeat the current ones and the next preview
    // slot is hidden. Both stats use the gear's present level, so the difference comes from the
    // grade alone.
    SetText(textMaxLevelNext, std::to_string(next ? next->MaxLevel : grade->MaxLevel));
    SetText(textStatName, std::string(EnumName(grade->BaseStatType)));
    SetText(textStat, base::FormatGrouped(MergeRules::StatAt(*grade, gear.Level())));
    SetText(textStatNext, base::FormatGrouped(MergeRules::StatAt(next ? *next : *grade, gear.Level())));
    Show(statInfo, true);
    if (curGearSlot)
        Show(&curGearSlot->gameObject(), true);
    if (nextGearSlot)
        Show(&nextGearSlot->gameObject(), next != nullptr);
    // Places left from before go first; Build then finds the new pick through PickedGear and
    // creates fresh ones.
    ClearMaterialSlots();
    Build();
}

// The state changes before Build, so that PickedGear returns null there and the list falls back to
// the sort filter.
void UISinglePlayGearGradeUpPopup::BackToReady() {
    ClearText();
    SetState(GradeUpState::Ready);
    ShowPreviewSlots(false);
    ClearMaterialSlots();
    Build();
}

// Creates each preview slot once and reuses it for later picks. The two are checked separately, so
// one that could not be made is tried again at the next pick.
void UISinglePlayGearGradeUpPopup::MakeGearSlots() {
    if (!curGearSlot && curGearSlotParent) {
        curGearSlot = InstantiateTemplate<SinglePlayGradeUpGearSlot>(kCellPool, curGearSlotParent);
        if (curGearSlot)
            curGearSlot->gameObject().SetName("curGearSlot");
    }
    if (!nextGearSlot && nextGearSlotParent) {
        nextGearSlot = InstantiateTemplate<SinglePlayGradeUpGearSlot>(kCellPool, nextGearSlotParent);
        if (nextGearSlot)
            nextGearSlot->gameObject().SetName("nextGearSlot");
    }
}

// The vector is emptied along with the objects, since other methods use its pointers without a
// null check.
void UISinglePlayGearGradeUpPopup::ClearMaterialSlots() {
    for (SinglePlayGradeUpMaterialSlot* material : materialSlots) {
        material->gameObject().SetActive(false);
        platform::Destroy(&material->gameObject());
    }
    materialSlots.clear();
}

void UISinglePlayGearGradeUpPopup::BuildMaterialSlots(const PlayerGear& gear) {
    ClearMaterialSlots();
    const GearGradeUpData* gradeUp = GradeUpOf(GradeOf(gear));
    const GearGradeData* grade = gear.GearGradeData();
    // Leaves the places empty, the state OnClickGradeUp reports when the player tries to merge.
    if (!gradeUp || !grade) {
        Log::Error("UISinglePlayGearGradeUpPopup: no grade-up row for gear " + std::to_string(gear.Id()));
        return;
    }
    // None tells the place that any type of the part is accepted.
    const GearType type = gradeUp->IsSameGearType ? TypeOf(gear) : GearType::None;
    for (int i = 0; i < gradeUp->MaterialCount; ++i) {
        auto* material =
            InstantiateTemplate<SinglePlayGradeUpMaterialSlot>(kMaterialTemplate, materialSlotContainer);
        if (!material)
            return;
        material->gameObject().SetName(std::string(kMaterialTemplate) + "_" + std::to_string(i));
        // Centres the row on the container: three places sit at -160, 0 and 160, two at -80 and
        // 80. Dividing by 2.0f keeps the half step an even count needs.
        material->gameObject().transform().SetLocalPosition(
            {(i - (gradeUp->MaterialCount - 1) / 2.0f) * kMaterialSpacing, 0, 0});
        material->BuildMaterial(gradeUp->MaterialGearGradeType, PartOf(gear), type, grade->IconImagePath);
        materialSlots.push_back(material);
    }
    const std::string_view typeName =
        gradeUp->IsSameGearType ? EnumName(TypeOf(gear)) : EnumName(PartOf(gear));
    SetText(textNeedMaterial, LocalizeManager::Instance().GetText("GearGradeUpNeedMaterial",
                                                                  EnumName(gradeUp->MaterialGearGradeType),
                                                                  typeName, gradeUp->MaterialCount));
}

void UISinglePlayGearGradeUpPopup::ShowPreviewSlots(bool show) {
    if (curGearSlot)
        Show(&curGearSlot->gameObject(), show);
    if (nextGearSlot)
        Show(&nextGearSlot->gameObject(), show);
}

// Puts the entry into the first empty place and marks its cell. With all places full the tap has
// no effect.
void UISinglePlayGearGradeUpPopup::PutIntoMaterialSlot(SinglePlayGradeUpGearSlot& slot) {
    // An entry goes in once at most; otherwise one gear could fill several places and its id be
    // sent repeatedly.
    for (const SinglePlayGradeUpMaterialSlot* material : materialSlots) {
        if (material->Holds(slot)) {
            Log::Print("UISinglePlayGearGradeUpPopup: that entry is in a material place already");
            return;
        }
    }
    const auto empty =
        std::find_if(materialSlots.begin(), materialSlots.end(),
                     [](const SinglePlayGradeUpMaterialSlot* material) { return material->IsMaterial(); });
    if (empty == materialSlots.end())
        return;
    if (slot.IsJoker() && slot.SinglePlayPlayerCurrency())
        (*empty)->BuildJoker(slot.JokerId(), *slot.SinglePlayPlayerCurrency(), slot);
    else if (slot.SinglePlayPlayerGear())
        (*empty)->BuildGear(*slot.SinglePlayPlayerGear(), slot);
    else
        return;
    const platform::Handle<UISinglePlayGearGradeUpPopup> live(this);
    slot.SelectForMaterial([live](SinglePlayGradeUpGearSlot& clicked) {
        if (UISinglePlayGearGradeUpPopup* screen = live.Get())
            screen->OnClickGearSlotForMaterial(clicked);
    });
}

int UISinglePlayGearGradeUpPopup::JokerCellCount() const {
    std::int64_t cells = 0;
    // Each balance is capped before it is added and the sum after, so huge 64-bit balances cannot
    // overflow and the cast to int is exact. Balances of 600 and 700 give 600, then 999 instead of
    // 1300.
    for (const PlayerCurrency& joker : playerJokers)
        cells = std::min(kMaxJokerCells, cells + std::min(kMaxJokerCells, CellsOf(joker)));
    return static_cast<int>(cells);
}

// Being in InputMaterial is not enough: the result is also null when the preview slot could not be
// made or holds no gear, so callers test it in either state.
const PlayerGear* UISinglePlayGearGradeUpPopup::PickedGear() const {
    if (!StateInputMaterial() || !curGearSlot || !curGearSlot->SinglePlayPlayerGear())
        return nullptr;
    return &*curGearSlot->SinglePlayPlayerGear();
}

const GearGradeUpData* UISinglePlayGearGradeUpPopup::PickedGradeUp() const {
    const PlayerGear* picked = PickedGear();
    return picked ? GradeUpOf(GradeOf(*picked)) : nullptr;
}

}  // namespace tqv
