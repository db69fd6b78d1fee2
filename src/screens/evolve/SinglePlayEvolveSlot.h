#pragma once
// One row of the evolve page: its normal-line step and, on the last row of a level, the add-line
// step of that level, each with its icon, owned and locked covers and a red dot on the step that
// can be bought next.
#include "platform/Component.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

struct EvolveData;
class UISinglePlayEvolvePage;

class SinglePlayEvolveSlot : public platform::Component {
public:
    static constexpr int kNormalLine = 1;
    static constexpr int kAddLine = 2;

    // Set in the template.
    platform::Image* imageNormal = nullptr;
    platform::Button* btnNormal = nullptr;
    platform::GameObject* normalActivated = nullptr;
    platform::GameObject* normalDisable = nullptr;
    platform::GameObject* goRedDotNormal = nullptr;
    platform::Image* imageAdd = nullptr;
    platform::Button* btnAdd = nullptr;
    platform::GameObject* addActivated = nullptr;
    platform::GameObject* addDisable = nullptr;
    platform::GameObject* goRedDotAdd = nullptr;
    platform::GameObject* levelImage = nullptr;
    platform::Text* textLevel = nullptr;

    const EvolveData* singlePlayEvolveDataGroup1 = nullptr;
    const EvolveData* singlePlayEvolveDataGroup2 = nullptr;
    UISinglePlayEvolvePage* uiSinglePlayEvolvePage = nullptr;
    int id = 0;

    void Build(int index, UISinglePlayEvolvePage& evolvePage);
    void HideButton();
    void OnClickNormal();
    void OnClickAdd();

    // The step of the line that comes after the highest one owned (step 1 when none is owned).
    static const EvolveData* NextStep(int groupId);
    static bool IsOwned(const EvolveData& step);
};

}  // namespace tqv
