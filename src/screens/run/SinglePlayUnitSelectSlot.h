#pragma once
// One playable character in the unit select: its figure, four stats and its start skill's picture.
// A tap reports the character's row.
#include <functional>

#include "data/PlayerData.h"
#include "platform/Component.h"

namespace platform {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayUnitSelectSlot : public platform::Component {
public:
    // Set in the template.
    platform::SkeletonAnimation* skeletonGraphic = nullptr;
    platform::Text* textStat = nullptr;
    platform::Image* imgStartSkill = nullptr;

    void Build(const PlayerData& playerData, std::function<void(const PlayerData&)> clickCallback);
    // A missing skeleton asset is logged and leaves the figure empty.
    void SetSkelGraphic();
    // Damage, health, speed and jump power, one a line.
    void SetStat();
    void SetStartSkill();
    void OnClickSlot();

private:
    const PlayerData* singlePlayPlayerData = nullptr;
    std::function<void(const PlayerData&)> clickCallback;
};

}  // namespace tqv
