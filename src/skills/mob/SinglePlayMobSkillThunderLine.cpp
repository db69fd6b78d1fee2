/*
 * Draws a strip count, derives the common strip scale from it and then lays the strips by index,
 * at once or from a wave routine. The count must be drawn first, since both the scale and the
 * centres divide the map by it.
 */
#include "skills/mob/SinglePlayMobSkillThunderLine.h"

#include "platform/Random.h"

namespace tqv {

void SinglePlayMobSkillThunderLine::Active() {
    count = platform::Random::Engine().Range(kMinCount, kMaxCountExcluded);
    scale = StripScale(count);
    if (delay != 0) {
        StartWave(MakeThunderWave());
        return;
    }
    for (int i = 0; i < count; ++i)
        MakeOne(i);
}

// n strips and the n - 1 gaps between them make 2n - 1 equal slots. For 3 vertical strips and
// mapScale.x 31.25, the width is 62.5 / 5 = 12.5.
platform::Vector3 SinglePlayMobSkillThunderLine::StripScale(int n) const {
    const float m = static_cast<float>(2 * n - 1);
    if (direction == Direction::Vertical)
        return {mapScale.x * 2 / m, mapScale.y, mapScale.z * 2};
    return {mapScale.x * 2, mapScale.y, mapScale.z * 2 / m};
}

platform::Vector3 SinglePlayMobSkillThunderLine::StripCenter(int i, int n) const {
    const float m = static_cast<float>(2 * n - 1);
    // Strips take the even slots, and the half moves the point to the slot's middle. With 3 strips
    // over -14 to 14 a slot is 5.6 wide, so the centres are -11.2, 0 and 11.2.
    const float slot = static_cast<float>(2 * i) + 0.5f;
    if (direction == Direction::Vertical)
        return {minMapPos.x + (maxMapPos.x - minMapPos.x) / m * slot, 0.5f, 0};
    return {0, 0.5f, minMapPos.z + (maxMapPos.z - minMapPos.z) / m * slot};
}

platform::Routine SinglePlayMobSkillThunderLine::MakeThunderWave() {
    const int n = count;
    for (int i = 0; i < n; ++i) {
        MakeOne(i);
        co_await platform::WaitForSeconds{delay};
    }
}

void SinglePlayMobSkillThunderLine::MakeOne(int i) {
    SinglePlayMobThunderLine* strip = Make();
    if (!strip)
        return;
    center = StripCenter(i, count);
    strip->Init(this, center, scale);
}

}  // namespace tqv
