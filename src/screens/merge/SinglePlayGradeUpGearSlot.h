#pragma once
// One entry of the merge list: an owned gear, or one unit of a joker currency that stands in for a
// material gear; also the merge screen's current and next-grade previews. Its covers mark an
// equipped gear, an entry that cannot be used now (a shown lock cover ignores clicks), an entry
// put into a material place and a gear that can be merged.
#include <functional>
#include <optional>
#include <vector>

#include "account/PlayerCurrency.h"
#include "account/PlayerGear.h"
#include "data/GearGradeData.h"
#include "data/GearGradeType.h"
#include "data/GearTypeData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayGradeUpGearSlot : public platform::Component {
public:
    enum class SlotType { Gear = 0, Joker = 1 };
    using ClickCallback = std::function<void(SinglePlayGradeUpGearSlot&)>;

    // Set in the template.
    platform::Image* imageGrade = nullptr;
    platform::Image* imagePart = nullptr;
    platform::Image* imageSlot = nullptr;
    platform::Text* textLevel = nullptr;
    std::vector<platform::GameObject*> tiers;
    platform::GameObject* equipCover = nullptr;
    platform::GameObject* lockCover = nullptr;
    platform::GameObject* selectCover = nullptr;
    platform::GameObject* gradeUpCover = nullptr;

    // An owned gear.
    void Build(const PlayerGear& gear, ClickCallback callback);
    // A table-only preview at a level; no covers.
    void Build(const GearGradeData& gearGradeData, const GearTypeData& gearTypeData, float level);
    // One unit of a joker currency, with the screen's id of that unit.
    void Build(int id, const PlayerCurrency& currency, ClickCallback callback);

    void SetTier(GearGradeType gradeType);
    void HideTiers();
    void HideAllCover();
    void ShowLockCover(bool isLock);
    void ShowGradeUpCover(bool canGradeUp);
    void ShowEquipCover(bool isEquipped);
    void ShowSelectCover(bool isSelect);
    bool IsLocked() const;

    // Marks the entry as put into a material place; its clicks go to callback from now on.
    void SelectForMaterial(ClickCallback callback);
    void DeselectForMaterial();
    void OnClickSlot();

    SlotType GetSlotType() const { return slotType; }
    bool IsJoker() const { return slotType == SlotType::Joker; }
    bool IsSelectMaterial() const { return isSelectMaterial; }
    int JokerId() const { return jokerId; }
    const std::optional<PlayerGear>& SinglePlayPlayerGear() const { return singlePlayPlayerGear; }
    const std::optional<PlayerCurrency>& SinglePlayPlayerCurrency() const { return singlePlayPlayerCurrency; }

private:
    bool CanGradeUp(const PlayerGear& gear, const GearGradeData& grade, const GearTypeData& type) const;

    SlotType slotType = SlotType::Gear;
    ClickCallback clickCallback;
    ClickCallback clickCallbackForMaterial;
    std::optional<PlayerGear> singlePlayPlayerGear;
    std::optional<PlayerCurrency> singlePlayPlayerCurrency;
    int jokerId = 0;
    bool isSelectMaterial = false;
};

}  // namespace tqv
