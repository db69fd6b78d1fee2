#pragma once
// A breakable gold box on the field; breaking it drops gold that grows with the box's age.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tqv {

class PlayManager;

class SinglePlayGoldBox : public platform::Component {
public:
    static constexpr const char* PoolName = "SinglePlayGoldBox";

    // Placed at pos, made at the chapter time makeTime.
    void Init(float makeTime, const platform::Vector3& pos);
    // Drops its gold, leaves the play manager's list and goes back to the pool "SinglePlayGoldBox";
    // a box already broken (two hits in one step) does nothing.
    void Remove();
    void AttackBy() { Remove(); }

    float makeTime = 0;
    PlayManager* playManager = nullptr;

private:
    bool removed_ = false;
};

}  // namespace tqv
