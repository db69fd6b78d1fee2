#pragma once
// In-game analytics record of one spawned mob: spawn time, mob id and hp.
#include <memory>
#include <string>

#include "framework/IGameAnalyticsData.h"

namespace tqv {

class MobHp : public IGameAnalyticsData {
public:
    static std::shared_ptr<MobHp> Create(float time, int mobId, int hp);

    std::string OutputTitleLine() const override { return "Spawn Time\tMob Id\t Hp"; }
    std::string OuputLine() const override;

    float Time() const { return time_; }
    int MobId() const { return mobId_; }
    int Hp() const { return hp_; }

private:
    float time_ = 0;
    int mobId_ = 0;
    int hp_ = 0;
};

}  // namespace tqv
