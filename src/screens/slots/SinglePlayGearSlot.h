#pragma once
// One gear: grade frame, part icon, picture, level and tier pips, with the optional recommend and
// can-level-up marks. A tap reports the slot to its owner.
#include <functional>
#include <optional>
#include <vector>

#include "account/PlayerGear.h"
#include "data/GearGradeData.h"
#include "data/GearTypeData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayGearSlot : public platform::Component {
public:
    using ClickCallback = std::function<void(SinglePlayGearSlot&)>;

    // Set in the template; the covers and the pips may be absent.
    platform::Image* imageGrade = nullptr;
    platform::Image* imagePart = nullptr;
    platform::Image* imageSlot = nullptr;
    platform::Text* textLevel = nullptr;
    platform::GameObject* recommendCover = nullptr;
    platform::GameObject* canLevelupCover = nullptr;
    std::vector<platform::GameObject*> tiers;

    // Keeps the gear, then builds from its rows and level; a gear whose rows are missing is
    // logged and keeps the slot's looks.
    void Build(const PlayerGear& gear, ClickCallback clickCallback);
    // A gear from the tables; the kept owned gear stays as it was.
    void Build(const tqv::GearGradeData& gradeData, const tqv::GearTypeData& typeData, int level,
               ClickCallback clickCallback);
    void SetTiers(const tqv::GearGradeData& gradeData);
    // Owned gear only: marked when no equipped gear has its part or the equipped one is of a lower grade.
    void ShowRecommend();
    // Owned gear only: marked when the gold and the part's scrolls held pay its next level.
    void ShowCanLevelUp();
    virtual void OnClickSlot();

    // None for a slot built from the tables only.
    const PlayerGear* SinglePlayPlayerGear() const {
        return singlePlayPlayerGear ? &*singlePlayPlayerGear : nullptr;
    }
    const tqv::GearGradeData* GearGradeData() const { return gearGradeData ? &*gearGradeData : nullptr; }
    const tqv::GearTypeData* GearTypeData() const { return gearTypeData ? &*gearTypeData : nullptr; }

private:
    ClickCallback clickCallback;
    std::optional<PlayerGear> singlePlayPlayerGear;
    std::optional<tqv::GearGradeData> gearGradeData;
    std::optional<tqv::GearTypeData> gearTypeData;
};

}  // namespace tqv
