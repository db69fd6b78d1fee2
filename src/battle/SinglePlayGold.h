#pragma once
// Gold dropped by a broken gold box: Small, Medium or Large by the box's age.
#include "battle/Item.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayGold : public Item {
public:
    enum class GoldType { Small = 0, Medium = 1, Large = 2 };
    static constexpr const char* PoolName = "SinglePlayGold";

    using Item::Init;
    // Placed without an indicator, showing only the look of its type.
    void Init(const platform::Vector3& pos, GoldType type, int amount);
    void ActiveItem() override;
    void ReturnObject() override;

    GoldType goldType = GoldType::Small;
    int goldAmount = 0;
    platform::Handle<platform::GameObject> goSmall;
    platform::Handle<platform::GameObject> goMedium;
    platform::Handle<platform::GameObject> goLarge;
};

}  // namespace tqv
