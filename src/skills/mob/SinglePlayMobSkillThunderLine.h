#pragma once
// The boss's striped lightning: on every activation 3 to 14 parallel strips, alternating with
// safe gaps across the map bounds, delay apart (all at once when delay is 0).
#include "platform/Routine.h"
#include "skills/mob/SelfSteppingMobSkill.h"
#include "skills/mob/SinglePlayMobThunderLine.h"

namespace tqv {

class SinglePlayMobSkillThunderLine : public SelfSteppingMobSkill<SinglePlayMobThunderLine> {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    static constexpr int kMinCount = 3;
    static constexpr int kMaxCountExcluded = 15;

    void Active() override;

    // Strip i of n: its centre and the strips' scale, from the bounds cut into 2n - 1 slots.
    platform::Vector3 StripCenter(int i, int n) const;
    platform::Vector3 StripScale(int n) const;

    platform::Vector3 maxMapPos{14, 0, 14};
    platform::Vector3 minMapPos{-14, 0, -14};
    platform::Vector3 mapScale{31.25f, 1, 31.25f};
    Direction direction = Direction::Vertical;
    platform::Vector3 scale{};
    platform::Vector3 center{};

private:
    platform::Routine MakeThunderWave();
    void MakeOne(int i);
};

}  // namespace tqv
