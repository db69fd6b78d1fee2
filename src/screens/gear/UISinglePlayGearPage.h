#pragma once
// The lobby page on which the player dresses the unit: the six worn gear parts around its figure,
// the worn buddies, its attack and health, and an inventory of three tabs (spare gear, every buddy
// of the table, scrolls and jokers). It sends nothing itself; the popups it opens do.
#include <cstdint>
#include <string>
#include <vector>

#include "account/PlayerCurrency.h"
#include "account/PlayerGear.h"
#include "account/links/ISinglePlayGearPage.h"
#include "data/BuddyData.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class Animator;
class GameObject;
class ScrollList;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayGearSlot;

class UISinglePlayGearPage : public UIBase, public ISinglePlayGearPage {
public:
    enum class PageState { Gear = 0, Buddy = 1, Crn = 2 };
    enum class SortState { Grade = 0, Level = 1, Part = 2 };

    // Set in the template.
    std::vector<platform::Transform*> slots;  // one anchor per gear part, index part - 1
    std::vector<platform::Transform*> buddySlots;
    std::vector<platform::GameObject*> buddySlotUnlocks;
    std::vector<platform::Text*> buddySlotUnlockLvTexts;
    platform::GameObject* unitSkeleton = nullptr;
    platform::Text* txtAtk = nullptr;
    platform::Animator* animAtk = nullptr;
    platform::Text* txtHp = nullptr;
    platform::Animator* animHp = nullptr;
    platform::GameObject* TabGearSelected = nullptr;
    platform::GameObject* TabBuddySelected = nullptr;
    platform::GameObject* TabCrnSelected = nullptr;
    platform::ScrollList* gearScrollRect = nullptr;
    platform::ScrollList* buddyScrollRect = nullptr;
    platform::ScrollList* crnScrollRect = nullptr;
    platform::GameObject* InvenEmpty = nullptr;
    platform::GameObject* goRedDotMerge = nullptr;
    platform::GameObject* btnSort = nullptr;
    platform::Text* textSortState = nullptr;
    float animDelay = 1.0f;  // seconds a stat count-up takes
    std::string textStatAnimKey = "StatChange";

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;
    void OnClickBackButton() override;
    void Update() override;

    // ISinglePlayGearPage.
    void Refresh() override;
    void SetUnitSkeleton() override;
    void PlayAnimBuddySlot(const std::vector<std::int64_t>& playerBuddyIds) override;

    // Counts the stat texts up or down to the stat manager's values.
    void RefreshUnitStat();
    // Shown when some owned gear, worn ones included, has the materials to be merged.
    void ShowMergeRedDot();

    void OnClickGearTab();
    void OnClickBuddyTab();
    void OnClickCrnTab();
    void OnClickSort();
    void OnClickGradeUp();
    void OnClickViewStatButton();
    void OnCilckSkin();
    void OnClickSkeleton();
    void OnClickGearSlot(SinglePlayGearSlot& slot);
    void OnClickBuddySlot(const BuddyData& buddyData);

private:
    // One stat text counting towards its new value.
    struct StatCountUp {
        bool running = false;
        float value = 0;
        float target = 0;
        float speed = 0;
    };

    static std::vector<PlayerGear> SortGears(std::vector<PlayerGear> gears, SortState sort);
    void SetUpLists();
    void SetPageState(PageState state);
    void ClearSlots();
    void BuildEquipGearSlots();
    void BuildEquipBuddySlots();
    void SetUnitStat();
    void BuildInvenSlots();
    void ShowSortLabel();
    void PlayAnimStat(StatCountUp& countUp, float cur, float next, platform::Animator* anim,
                      platform::Text* text);
    void StepCountUp(StatCountUp& countUp, platform::Animator* anim, platform::Text* text, float dt);
    void PlayIdle();
    void PlaySkeleton(const std::string& animation);
    void OnSkeletonComplete(const std::string& animation);

    // The recycled lists: a row object from the tab's pool, and a row filled with entry index.
    platform::GameObject* GetObject(PageState list);
    void ProvideData(platform::GameObject& row, PageState list, int index);
    platform::ScrollList* ListOf(PageState state) const;

    PageState pageState = PageState::Gear;
    SortState curSortState = SortState::Grade;
    int curAtk = 0;
    int curHp = 0;
    bool animForStatChange = false;
    StatCountUp corAtkAnim;
    StatCountUp corHpAnim;
    std::vector<platform::Handle<platform::GameObject>> equipGearSlots;
    std::vector<platform::Handle<platform::GameObject>> equipBuddySlots;
    std::vector<PlayerGear> playerGearsExceptEquip;
    std::vector<BuddyData> buddyDatas;
    std::vector<PlayerCurrency> playerCurrency;
};

}  // namespace tqv
