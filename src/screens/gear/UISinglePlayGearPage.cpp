/*
 * Shows the worn gear and buddies, the dressed figure, the two main stats and one of three lists
 * chosen by pageState. OnCreated gives the lists their callbacks; OnOpen and Refresh then return
 * the worn slots to their pools and rebuild the page from the account. BuildInvenSlots fills the
 * data vector of the open tab before it sets the list's count, because ProvideData reads that
 * vector by row index. RefreshUnitStat starts count-ups that Update advances. Stored callbacks
 * hold a handle to the page and do nothing once it is gone.
 */
#include "screens/gear/UISinglePlayGearPage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IBuddyEquipSlot.h"
#include "account/links/IBuddyPopup.h"
#include "account/links/IBuddySlot.h"
#include "account/links/ISinglePlayGearGradeUpPopup.h"
#include "account/links/ISinglePlayLobbyButtons.h"
#include "account/links/ISkinPopup.h"
#include "account/links/IStatPopup.h"
#include "base/InvariantFormat.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/StatManager.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AssetKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/UIManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ScrollList.h"
#include "platform/Skeleton.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "screens/gear/UISinglePlayGearPopup.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv {
namespace {

constexpr const char* kEquipGearSlotPool = "SinglePlayEquipGearSlot";
constexpr const char* kEquipBuddySlotPool = "UIBuddyEquipSlot";
constexpr const char* kGearSlotPool = "SinglePlayGearSlot";
constexpr const char* kBuddySlotPool = "UIBuddySlot";
constexpr const char* kCurrencySlotPool = "SinglePlayCurrencySlot";
constexpr float kRowHeight = 150;
constexpr int kVisibleRows = 8;
constexpr int kSkeletonAnimations = 7;  // "idle" and "etc_1" to "etc_6"

const char* PoolOf(UISinglePlayGearPage::PageState state) {
    switch (state) {
        case UISinglePlayGearPage::PageState::Gear:
            return kGearSlotPool;
        case UISinglePlayGearPage::PageState::Buddy:
            return kBuddySlotPool;
        case UISinglePlayGearPage::PageState::Crn:
            return kCurrencySlotPool;
    }
    // Reached only by a value outside the enum.
    return kGearSlotPool;
}

// The name is the last part of a text key: Level gives "GearPageSortLevel".
const char* SortName(UISinglePlayGearPage::SortState sort) {
    switch (sort) {
        case UISinglePlayGearPage::SortState::Grade:
            return "Grade";
        case UISinglePlayGearPage::SortState::Level:
            return "Level";
        case UISinglePlayGearPage::SortState::Part:
            return "Part";
    }
    return "Grade";
}

// Lets callers pass widgets the template may not have.
void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// A slot taken from the pool sits at the anchor's origin at scale 1.
void Place(platform::GameObject& object) {
    object.transform().SetLocalPosition({0, 0, 0});
    object.transform().SetLocalScale({1, 1, 1});
}

MyPlayer* Account() {
    // Null until the player data is ready; callers then skip their part or show an empty list.
    return MyPlayer::IsReady() ? &MyPlayer::Instance() : nullptr;
}

// The cast drops the fraction, as the int casts for curAtk and curHp do, so the label agrees with
// the compared values: 1234.9 counts as 1234.
std::string StatText(float value) {
    return base::FormatGrouped(static_cast<std::int64_t>(value));
}

// The four keys of each sort, each compared so that the earlier gear goes first.
int Compare(const PlayerGear& a, const PlayerGear& b, UISinglePlayGearPage::SortState sort) {
    // A gear whose table row is missing is compared as None instead of being dropped.
    const GearGradeData* gradeA = a.GearGradeData();
    const GearGradeData* gradeB = b.GearGradeData();
    const GearTypeData* typeA = a.GearTypeData();
    const GearTypeData* typeB = b.GearTypeData();
    // Grade and level are b minus a, which puts the higher first; part and type are a minus b,
    // which puts the lower enum value first. With levels 5 and 3 the key is 3 - 5 = -2, so a goes
    // first.
    const int grade = static_cast<int>(gradeB ? gradeB->GearGradeType : GearGradeType::None) -
                      static_cast<int>(gradeA ? gradeA->GearGradeType : GearGradeType::None);
    const int level = b.Level() - a.Level();
    const int part = static_cast<int>(typeA ? typeA->GearPartType : GearPartType::None) -
                     static_cast<int>(typeB ? typeB->GearPartType : GearPartType::None);
    const int type = static_cast<int>(typeA ? typeA->GearType : GearType::None) -
                     static_cast<int>(typeB ? typeB->GearType : GearType::None);
    using SortState = UISinglePlayGearPage::SortState;
    // One row per sort order. The chosen key leads and the others break ties.
    const int keys[3][4] = {
        {grade, level, part, type}, {level, grade, part, type}, {part, grade, level, type}};
    const int row = sort == SortState::Grade ? 0 : sort == SortState::Level ? 1 : 2;
    // The first key that differs decides. Two gears equal in all four give 0 and keep their given
    // order through the stable sort.
    for (const int key : keys[row])
        if (key != 0)
            return key;
    return 0;
}

// Turns a stepped grade name into its family name: "Elite2" becomes "Elite".
std::string WithoutDigits(std::string_view name) {
    std::string letters;
    for (const char c : name)
        if (c < '0' || c > '9')
            letters += c;
    return letters;
}

// The number of material gears and jokers the account holds for merging the gear.
int MergeMaterials(const PlayerGear& gear, const GearGradeUpData& gradeUp,
                   const std::vector<PlayerGear*>& owned) {
    const GearTypeData* type = gear.GearTypeData();
    if (!type)
        return 0;
    int count = 0;
    for (const PlayerGear* other : owned) {
        // A gear cannot be its own material.
        if (other->Id() == gear.Id())
            continue;
        const GearGradeData* otherGrade = other->GearGradeData();
        const GearTypeData* otherType = other->GearTypeData();
        // A material has to be of the same part and of exactly the grade the merge row asks for; a
        // higher grade does not count.
        if (!otherGrade || !otherType || otherType->GearPartType != type->GearPartType ||
            otherGrade->GearGradeType != gradeUp.MaterialGearGradeType)
            continue;
        if (gradeUp.IsSameGearType && otherType->GearType != type->GearType)
            continue;
        ++count;
    }
    // Jokers do not stand in for a gear when the merge demands the same type.
    if (gradeUp.IsSameGearType)
        return count;
    // The name joins the part and the gear's grade without its step: part WP at Elite2 gives
    // "JokerWPElite". The grade row is used unchecked here because ShowMergeRedDot has already
    // skipped gears without one.
    const std::string joker = "Joker" + std::string(EnumName(type->GearPartType)) +
                              WithoutDigits(EnumName(gear.GearGradeData()->GearGradeType));
    // A name that matches no currency adds nothing. The amount is capped at MaterialCount while
    // still 64 bits wide, so the narrowing to int is given no huge balance, and more than that
    // number would not change the answer.
    if (const std::optional<CurrencyType> jokerType = ParseEnum<CurrencyType>(joker))
        if (const PlayerCurrency* held = MyPlayer::Instance().Currency()->GetByCurrencyType(*jokerType))
            count += static_cast<int>(std::min<std::int64_t>(held->Amount(), gradeUp.MaterialCount));
    return count;
}

}  // namespace

void UISinglePlayGearPage::OnCreated() {
    SetUpLists();
    const platform::Handle<UISinglePlayGearPage> live(this);
    // Set once for the life of the page. The callback goes through a handle because the skeleton
    // stores it.
    if (auto* skeleton =
            unitSkeleton ? unitSkeleton->GetComponentInChildren<platform::SkeletonAnimation>(true) : nullptr)
        skeleton->onComplete = [live](const std::string& animation) {
            if (UISinglePlayGearPage* page = live.Get())
                page->OnSkeletonComplete(animation);
        };
}

// Setting the lists up again drops their rows.
void UISinglePlayGearPage::SetUpLists() {
    const platform::Handle<UISinglePlayGearPage> live(this);
    for (const PageState state : {PageState::Gear, PageState::Buddy, PageState::Crn}) {
        platform::ScrollList* list = ListOf(state);
        // A missing list is logged and skipped, so the other tabs still work.
        if (!list) {
            Log::Error("UISinglePlayGearPage: the template has no list for the " +
                       std::string(PoolOf(state)) + " rows");
            continue;
        }
        // The old rows go before the callbacks are replaced, so no row remains from the previous
        // use.
        list->SetCount(0);
        // Each list's callbacks capture their own state, so a list is filled from its own data
        // whatever pageState says at that moment.
        list->Setup(
            [live, state](platform::Transform&) -> platform::GameObject* {
                UISinglePlayGearPage* page = live.Get();
                return page ? page->GetObject(state) : nullptr;
            },
            [live, state](platform::GameObject& row, int index) {
                if (UISinglePlayGearPage* page = live.Get())
                    page->ProvideData(row, state, index);
            },
            kRowHeight, kVisibleRows);
    }
}

void UISinglePlayGearPage::OnOpen() {
    UIBase::OnOpen();
    // Tells the lobby buttons which page is open, but does not create them if they do not exist.
    if (auto* buttons = ScreenLinks::IfExisting<ISinglePlayLobbyButtons>())
        buttons->SetPageState(ISinglePlayLobbyButtons::Page::Gear);
    // Each opening starts on the gear tab sorted by grade. The fields are set directly because
    // SetPageState would return early on an unchanged tab, or run Refresh too soon on a changed
    // one.
    pageState = PageState::Gear;
    curSortState = SortState::Grade;
    Show(TabGearSelected, true);
    Show(TabBuddySelected, false);
    Show(TabCrnSelected, false);
    ShowSortLabel();
    // A rise animation cut off by an earlier close must not count as still pending.
    animForStatChange = false;
    ClearSlots();
    BuildEquipGearSlots();
    BuildEquipBuddySlots();
    SetUnitSkeleton();
    // Sets the numbers at once. Refresh uses RefreshUnitStat instead, so only changes made while
    // the page is open are animated.
    SetUnitStat();
    BuildInvenSlots();
}

// Rebuilds what is shown but keeps the tab and the sort order. It also sends the list back to the
// top, through BuildInvenSlots.
void UISinglePlayGearPage::Refresh() {
    ClearSlots();
    BuildEquipGearSlots();
    BuildEquipBuddySlots();
    SetUnitSkeleton();
    RefreshUnitStat();
    BuildInvenSlots();
}

void UISinglePlayGearPage::OnClose() {
    UIBase::OnClose();
    // The worn slots are returned and the lists drop their rows first; the pools are cleared after
    // that, when the page no longer uses those objects.
    ClearSlots();
    SetUpLists();
    for (const char* pool : {kEquipGearSlotPool, kGearSlotPool, kCurrencySlotPool, kBuddySlotPool})
        ObjectPoolManager::Instance().Clear(pool);
    // Update must not carry on an old count-up; the next opening writes the numbers afresh.
    corAtkAnim.running = false;
    corHpAnim.running = false;
}

void UISinglePlayGearPage::OnClickBackButton() {
    UIBase::OnClickBackButton();
    // Back leads to the main page, so the lobby buttons are switched along with it.
    if (auto* buttons = ScreenLinks::IfExisting<ISinglePlayLobbyButtons>())
        buttons->SetPageState(ISinglePlayLobbyButtons::Page::Main);
}

void UISinglePlayGearPage::ClearSlots() {
    // An object destroyed in the meantime yields null and is skipped. The vectors are emptied
    // below so that a second call cannot return the same object twice.
    for (const auto& slot : equipGearSlots)
        if (platform::GameObject* object = slot.Get())
            ObjectPoolManager::Instance().Return(kEquipGearSlotPool, object);
    for (const auto& slot : equipBuddySlots)
        if (platform::GameObject* object = slot.Get())
            ObjectPoolManager::Instance().Return(kEquipBuddySlotPool, object);
    equipGearSlots.clear();
    equipBuddySlots.clear();
}

void UISinglePlayGearPage::BuildEquipGearSlots() {
    const MyPlayer* account = Account();
    if (!account)
        return;
    const platform::Handle<UISinglePlayGearPage> live(this);
    for (const auto& [part, gear] : account->Gear()->Equips()) {
        if (!gear)
            continue;
        // Part values start at 1 because 0 is None, so part 1 goes to slots[0].
        const int index = static_cast<int>(part) - 1;
        if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index]) {
            Log::Error("UISinglePlayGearPage: no anchor for the worn " + std::string(EnumName(part)));
            continue;
        }
        platform::GameObject* object =
            ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kEquipGearSlotPool, slots[index]);
        auto* slot = object ? object->GetComponent<SinglePlayGearSlot>() : nullptr;
        // The other parts would need the same template, so the method stops after one message.
        if (!slot) {
            Log::Error("UISinglePlayGearPage: no " + std::string(kEquipGearSlotPool) + " template");
            return;
        }
        object->SetName(kEquipGearSlotPool);
        Place(*object);
        // Recorded so that ClearSlots can give the object back.
        equipGearSlots.emplace_back(object);
        slot->Build(*gear, [live](SinglePlayGearSlot& tapped) {
            if (UISinglePlayGearPage* page = live.Get())
                page->OnClickGearSlot(tapped);
        });
        // Called after Build, since the mark concerns the gear just set. GearChore reads it on the
        // weapon's slot to decide on a level-up.
        slot->ShowCanLevelUp();
    }
}

void UISinglePlayGearPage::BuildEquipBuddySlots() {
    const MyPlayer* account = Account();
    const DataManager* tables = DataManager::Instance();
    if (!account || !tables)
        return;
    // Entry i of this list governs buddy place i, so the order of the unlock steps is the order of
    // the places.
    const std::vector<const EvolveData*> unlocks =
        tables->Evolve().GetAllBySkillEffectType(SkillEffectType::BuddyUnlock);
    for (std::size_t i = 0; i < unlocks.size(); ++i) {
        // The lock stays on until the account has the evolve step. Its label names that step.
        if (i < buddySlotUnlocks.size())
            Show(buddySlotUnlocks[i], account->Evolve()->GetByDataId(*unlocks[i]) == nullptr);
        if (i < buddySlotUnlockLvTexts.size() && buddySlotUnlockLvTexts[i])
            buddySlotUnlockLvTexts[i]->text = unlocks[i]->DisplayName;
    }
    const platform::Handle<UISinglePlayGearPage> live(this);
    const std::vector<PlayerBuddy*> equips = account->Buddy()->Equips();
    for (std::size_t i = 0; i < equips.size(); ++i) {
        // An empty place, or a buddy without a table row, gets no slot; the places after it keep
        // their index.
        const tqv::BuddyData* data = equips[i] ? equips[i]->Data() : nullptr;
        if (!data)
            continue;
        if (i >= buddySlots.size() || !buddySlots[i]) {
            Log::Error("UISinglePlayGearPage: no anchor for buddy slot " + std::to_string(i));
            continue;
        }
        platform::GameObject* object =
            ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kEquipBuddySlotPool, buddySlots[i]);
        auto* slot = object ? object->GetComponent<IBuddyEquipSlot>() : nullptr;
        if (!slot) {
            Log::Error("UISinglePlayGearPage: no " + std::string(kEquipBuddySlotPool) +
                       " template with a buddy equip slot; the buddy places stay empty");
            // The object is not in equipBuddySlots yet, so ClearSlots would never return it.
            if (object)
                ObjectPoolManager::Instance().Return(kEquipBuddySlotPool, object);
            return;
        }
        Place(*object);
        equipBuddySlots.emplace_back(object);
        slot->Build(*data, [live](const tqv::BuddyData& buddy) {
            if (UISinglePlayGearPage* page = live.Get())
                page->OnClickBuddySlot(buddy);
        });
    }
}

// Plays the animation on the worn slots of the given buddies. The ids are those of the account's
// own buddies while a slot knows only its table row, so they are first translated to data ids; an
// id the account does not hold is ignored.
void UISinglePlayGearPage::PlayAnimBuddySlot(const std::vector<std::int64_t>& playerBuddyIds) {
    const MyPlayer* account = Account();
    if (!account)
        return;
    std::vector<int> dataIds;
    for (const std::int64_t id : playerBuddyIds)
        if (const PlayerBuddy* buddy = account->Buddy()->GetById(id))
            dataIds.push_back(buddy->DataId());
    for (const auto& handle : equipBuddySlots) {
        platform::GameObject* object = handle.Get();
        auto* slot = object ? object->GetComponent<IBuddyEquipSlot>() : nullptr;
        if (slot && slot->GetBuddyData() &&
            std::ranges::find(dataIds, slot->GetBuddyData()->Id) != dataIds.end())
            slot->PlayAnimation();
    }
}

void UISinglePlayGearPage::SetUnitSkeleton() {
    const MyPlayer* account = Account();
    if (!account || !unitSkeleton)
        return;
    // Collects the skin names in the order they are applied. A worn buddy skin replaces the look
    // of the gear except for the weapon: with a weapon and two other parts on, the list holds two
    // names with a skin and three without.
    std::vector<std::string> skins;
    const PlayerBuddy* skin = account->Buddy()->Skin();
    const tqv::BuddyData* skinData = skin ? skin->Data() : nullptr;
    if (skinData)
        skins.push_back(skinData->SkinName);
    for (const auto& [part, gear] : account->Gear()->Equips()) {
        const GearGradeData* grade = gear ? gear->GearGradeData() : nullptr;
        if (grade && (!skinData || part == GearPartType::WP))
            skins.push_back(grade->SkinPath);
    }
    PlayerSkinComposer::ApplySkinOnSinglePlayScreen(unitSkeleton, skins);
}

void UISinglePlayGearPage::OnSkeletonComplete(const std::string& animation) {
    // The flag marks an etc_1 started by a stat rise. The same animation started by a tap on the
    // figure is left alone while the flag is down.
    if (!animForStatChange || animation != "etc_1")
        return;
    animForStatChange = false;
    PlayIdle();
}

void UISinglePlayGearPage::PlaySkeleton(const std::string& animation) {
    if (auto* skeleton =
            unitSkeleton ? unitSkeleton->GetComponentInChildren<platform::SkeletonAnimation>(true) : nullptr)
        if (skeleton->Data())
            skeleton->SetAnimation(animation, true);
}

void UISinglePlayGearPage::PlayIdle() {
    PlaySkeleton("idle");
}

void UISinglePlayGearPage::SetUnitStat() {
    const StatManager& stats = StatManager::Instance();
    // Whole-number baselines that the next RefreshUnitStat compares with.
    curAtk = static_cast<int>(stats.Damage());
    curHp = static_cast<int>(stats.Health());
    // A count-up still running would overwrite the labels in the next Update.
    corAtkAnim.running = false;
    corHpAnim.running = false;
    if (txtAtk)
        txtAtk->text = StatText(stats.Damage());
    if (txtHp)
        txtHp->text = StatText(stats.Health());
}

void UISinglePlayGearPage::RefreshUnitStat() {
    const StatManager& stats = StatManager::Instance();
    // Compared as whole numbers, so a change that does not show, such as 100.2 to 100.9, starts no
    // animation.
    const int atk = static_cast<int>(stats.Damage());
    const int hp = static_cast<int>(stats.Health());
    // With no change the label is simply rewritten. A count-up still under way goes on and ends at
    // this same number.
    if (atk == curAtk) {
        if (txtAtk)
            txtAtk->text = StatText(stats.Damage());
    } else {
        // Counts from the last settled value, even when an earlier count-up has not reached it
        // yet.
        PlayAnimStat(corAtkAnim, static_cast<float>(curAtk), static_cast<float>(atk), animAtk, txtAtk);
    }
    if (hp == curHp) {
        if (txtHp)
            txtHp->text = StatText(stats.Health());
    } else {
        PlayAnimStat(corHpAnim, static_cast<float>(curHp), static_cast<float>(hp), animHp, txtHp);
    }
    // Health decides first, and attack counts only when health is unchanged. Health 500 to 520
    // with attack 100 to 90 is a rise; health 500 to 480 with attack 100 to 150 is not.
    const bool rose = hp > curHp || (hp == curHp && atk > curAtk);
    // Replaced only now, because the count-ups and the comparison above need the old values.
    curAtk = atk;
    curHp = hp;
    // Comes after the count-ups are started, as one that finishes at once plays idle and would
    // replace this animation.
    if (rose) {
        animForStatChange = true;
        PlaySkeleton("etc_1");
    }
}

void UISinglePlayGearPage::PlayAnimStat(StatCountUp& countUp, float cur, float next, platform::Animator* anim,
                                        platform::Text* text) {
    if (anim)
        anim->SetBool(textStatAnimKey, true);
    countUp.running = true;
    countUp.value = cur;
    countUp.target = next;
    // The speed is fitted to the distance, so any change takes animDelay seconds: 100 to 160 in
    // 0.5 seconds runs at 120 per second. Without a positive delay the speed is 0, which means
    // arriving at once.
    countUp.speed = animDelay > 0 ? std::abs(next - cur) / animDelay : 0;
    // A speed of 0 counts as arrived in StepCountUp, so this single call writes the target and
    // switches the animator off again.
    if (countUp.speed <= 0)
        StepCountUp(countUp, anim, text, 0);
    else if (text)
        text->text = StatText(cur);
}

void UISinglePlayGearPage::StepCountUp(StatCountUp& countUp, platform::Animator* anim, platform::Text* text,
                                       float dt) {
    if (!countUp.running)
        return;
    const float step = countUp.speed * dt;
    const bool up = countUp.value < countUp.target;
    // Clamped to the target in either direction, so the value cannot overshoot: at 155 with target
    // 160, a step of 10 gives 160. This is also what makes the equality test below reliable for
    // floats.
    countUp.value =
        up ? std::min(countUp.target, countUp.value + step) : std::max(countUp.target, countUp.value - step);
    const bool arrived = countUp.speed <= 0 || countUp.value == countUp.target;
    // At speed 0 the value has not moved, so the target itself is written.
    if (text)
        text->text = StatText(arrived ? countUp.target : countUp.value);
    if (!arrived)
        return;
    countUp.running = false;
    if (anim)
        anim->SetBool(textStatAnimKey, false);
    // The figure goes back to idle as soon as either count-up arrives, even if the rise animation
    // has not completed.
    PlayIdle();
}

void UISinglePlayGearPage::Update() {
    const float dt = platform::Time::DeltaTime();
    StepCountUp(corAtkAnim, animAtk, txtAtk, dt);
    StepCountUp(corHpAnim, animHp, txtHp, dt);
}

// Takes the list by value and returns it sorted, so the caller's data keeps its order. Compare
// gives a negative number when a goes first.
std::vector<PlayerGear> UISinglePlayGearPage::SortGears(std::vector<PlayerGear> gears, SortState sort) {
    std::ranges::stable_sort(
        gears, [sort](const PlayerGear& a, const PlayerGear& b) { return Compare(a, b, sort) < 0; });
    return gears;
}

void UISinglePlayGearPage::BuildInvenSlots() {
    // Only the open tab's list is shown, and the sort button belongs to the gear tab alone.
    Show(gearScrollRect ? &gearScrollRect->gameObject() : nullptr, pageState == PageState::Gear);
    Show(buddyScrollRect ? &buddyScrollRect->gameObject() : nullptr, pageState == PageState::Buddy);
    Show(crnScrollRect ? &crnScrollRect->gameObject() : nullptr, pageState == PageState::Crn);
    Show(btnSort, pageState == PageState::Gear);
    const MyPlayer* account = Account();
    const DataManager* tables = DataManager::Instance();
    int count = 0;
    switch (pageState) {
        case PageState::Crn:
            playerCurrency.clear();
            if (account)
                for (const PlayerCurrency* currency : account->Currency()->Values()) {
                    // Chosen by the currency's enum name, so a new currency with "Scroll" or
                    // "Joker" in its name is listed without a change here. Amounts of zero are
                    // left out.
                    const std::string_view name = EnumName(currency->GetRecord().CurrencyType);
                    const bool listed = name.find("Scroll") != std::string_view::npos ||
                                        name.find("Joker") != std::string_view::npos;
                    if (listed && currency->Amount() > 0)
                        playerCurrency.push_back(*currency);
                }
            count = static_cast<int>(playerCurrency.size());
            break;
        case PageState::Buddy:
            buddyDatas.clear();
            // Lists the buddy table as a whole, without asking which buddies the account owns.
            if (tables)
                buddyDatas.assign(tables->Buddy().All().begin(), tables->Buddy().All().end());
            count = static_cast<int>(buddyDatas.size());
            break;
        case PageState::Gear: {
            // The gears are copied, so later changes in the account show only after the next
            // Refresh.
            std::vector<PlayerGear> spare;
            if (account)
                for (const PlayerGear* gear : account->Gear()->GearsExceptEquips())
                    spare.push_back(*gear);
            playerGearsExceptEquip = SortGears(std::move(spare), curSortState);
            count = static_cast<int>(playerGearsExceptEquip.size());
            break;
        }
    }
    if (platform::ScrollList* list = ListOf(pageState)) {
        // The data vector has to be complete by now, because the list's rows are filled from it by
        // index.
        list->SetCount(count);
        list->ScrollTo(0);
    }
    // Worked out only on the gear tab; on the other tabs the dot keeps its last state.
    if (pageState == PageState::Gear)
        ShowMergeRedDot();
    Show(InvenEmpty, count == 0);
}

platform::ScrollList* UISinglePlayGearPage::ListOf(PageState state) const {
    switch (state) {
        case PageState::Gear:
            return gearScrollRect;
        case PageState::Buddy:
            return buddyScrollRect;
        case PageState::Crn:
            return crnScrollRect;
    }
    return nullptr;
}

// Hands the list an object from the tab's pool, placed under the list's content. Null goes back to
// the list when the pool has no template, with an error logged.
platform::GameObject* UISinglePlayGearPage::GetObject(PageState list) {
    platform::ScrollList* scroll = ListOf(list);
    platform::GameObject* object = ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, PoolOf(list),
                                                                     scroll ? &scroll->Content() : nullptr);
    if (object)
        object->transform().SetLocalScale({1, 1, 1});
    else
        Log::Error("UISinglePlayGearPage: no " + std::string(PoolOf(list)) + " template for the list");
    return object;
}

void UISinglePlayGearPage::ProvideData(platform::GameObject& row, PageState list, int index) {
    // The index in the name is what GearChore searches for, as in "SinglePlayGearSlot_0".
    row.SetName(std::string(PoolOf(list)) + "_" + std::to_string(index));
    const platform::Handle<UISinglePlayGearPage> live(this);
    switch (list) {
        case PageState::Gear:
            // A row of the wrong kind, or an index beyond the current data, leaves the row as it
            // is.
            if (auto* slot = row.GetComponent<SinglePlayGearSlot>();
                slot && index < static_cast<int>(playerGearsExceptEquip.size())) {
                slot->Build(playerGearsExceptEquip[index], [live](SinglePlayGearSlot& tapped) {
                    if (UISinglePlayGearPage* page = live.Get())
                        page->OnClickGearSlot(tapped);
                });
                // GearChore equips the rows that carry this mark.
                slot->ShowRecommend();
            }
            return;
        case PageState::Buddy:
            if (auto* slot = row.GetComponent<IBuddySlot>();
                slot && index < static_cast<int>(buddyDatas.size()))
                slot->Build(buddyDatas[index], [live](const tqv::BuddyData& buddy) {
                    if (UISinglePlayGearPage* page = live.Get())
                        page->OnClickBuddySlot(buddy);
                });
            return;
        case PageState::Crn:
            if (auto* slot = row.GetComponent<SinglePlayCurrencySlot>();
                slot && index < static_cast<int>(playerCurrency.size())) {
                slot->Build(playerCurrency[index]);
                slot->ActiveTooltip(&transform());
            }
            return;
    }
}

// Lights the dot as soon as one gear has enough materials. For each gear MergeMaterials goes
// through the owned gears again, so the cost grows with the square of their number.
void UISinglePlayGearPage::ShowMergeRedDot() {
    const MyPlayer* account = Account();
    const DataManager* tables = DataManager::Instance();
    bool mergeable = false;
    if (account && tables) {
        const std::vector<PlayerGear*>& owned = account->Gear()->Values();
        for (const PlayerGear* gear : owned) {
            const GearGradeData* grade = gear->GearGradeData();
            const GearGradeUpData* gradeUp =
                grade ? tables->GearGradeUp().GetByGradeType(grade->GearGradeType) : nullptr;
            // No merge row, or a material grade of None, means the gear cannot be merged.
            if (!gradeUp || gradeUp->MaterialGearGradeType == GearGradeType::None)
                continue;
            // With a MaterialCount of 2, one fitting gear and one joker are enough, provided the
            // merge does not demand the same type.
            if (MergeMaterials(*gear, *gradeUp, owned) >= gradeUp->MaterialCount) {
                mergeable = true;
                break;
            }
        }
    }
    Show(goRedDotMerge, mergeable);
}

void UISinglePlayGearPage::SetPageState(PageState state) {
    // A tap on the open tab changes nothing, so its scroll position is kept.
    if (state == pageState)
        return;
    pageState = state;
    Show(TabGearSelected, state == PageState::Gear);
    Show(TabBuddySelected, state == PageState::Buddy);
    Show(TabCrnSelected, state == PageState::Crn);
    // The tab is stored first, because Refresh builds the list that pageState names.
    Refresh();
}

void UISinglePlayGearPage::OnClickGearTab() {
    SetPageState(PageState::Gear);
}

void UISinglePlayGearPage::OnClickBuddyTab() {
    SetPageState(PageState::Buddy);
}

void UISinglePlayGearPage::OnClickCrnTab() {
    SetPageState(PageState::Crn);
}

void UISinglePlayGearPage::OnClickSort() {
    // Cycles from Grade to Level to Part and back to Grade.
    curSortState = curSortState == SortState::Grade   ? SortState::Level
                   : curSortState == SortState::Level ? SortState::Part
                                                      : SortState::Grade;
    ShowSortLabel();
    Refresh();
}

void UISinglePlayGearPage::ShowSortLabel() {
    if (textSortState)
        textSortState->text =
            LocalizeManager::Instance().GetText(std::string("GearPageSort") + SortName(curSortState));
}

void UISinglePlayGearPage::OnClickGearSlot(SinglePlayGearSlot& slot) {
    // A slot without a gear opens nothing.
    const PlayerGear* gear = slot.SinglePlayPlayerGear();
    if (!gear)
        return;
    if (auto* popup = UIManager::Instance().OpenUI<UISinglePlayGearPopup>())
        popup->Build(*gear);
}

void UISinglePlayGearPage::OnClickBuddySlot(const tqv::BuddyData& buddyData) {
    // Opened through its link, which can give null; the tap is then only logged.
    if (auto* popup = ScreenLinks::Open<IBuddyPopup>())
        popup->Build(buddyData);
    else
        Log::Error("UISinglePlayGearPage: the buddy popup cannot be opened");
}

void UISinglePlayGearPage::OnCilckSkin() {
    if (!ScreenLinks::Open<ISkinPopup>())
        Log::Error("UISinglePlayGearPage: the skin popup cannot be opened");
}

void UISinglePlayGearPage::OnClickViewStatButton() {
    if (!ScreenLinks::Open<IStatPopup>())
        Log::Error("UISinglePlayGearPage: the stat popup cannot be opened");
}

void UISinglePlayGearPage::OnClickGradeUp() {
    if (!ScreenLinks::Open<ISinglePlayGearGradeUpPopup>())
        Log::Error("UISinglePlayGearPage: the merge screen cannot be opened");
}

void UISinglePlayGearPage::OnClickSkeleton() {
    const int pick = platform::Random::Engine().Range(0, kSkeletonAnimations);
    // Pick 0 is idle and any other pick n is "etc_n", so 4 plays "etc_4".
    PlaySkeleton(pick == 0 ? std::string("idle") : "etc_" + std::to_string(pick));
}

}  // namespace tqv
