#pragma once
// A wandering automatic player: every 0.3 to 0.5 s it picks a direction that drifts back towards
// the map's origin.
#include "battle/AIBase.h"

namespace tqv {

class AI1 : public AIBase {
public:
    float _updateTimeGapMin = 0.3f;
    float _updateTimeGapMax = 0.5f;

protected:
    void OnInit(SinglePlayer& player) override;
    void OnUpdate(SinglePlayer& player) override;
    bool CheckUpdate(SinglePlayer& player) override;

private:
    double _nextUpdateTime = 0;
};

}  // namespace tqv
