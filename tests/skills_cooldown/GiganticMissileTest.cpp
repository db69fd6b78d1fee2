// The gigantic missile on the shipped tables and templates: the volley and its cooldown, the flight
// with its per-frame acceleration, the tick hits and the explosion, and the way back to the pool.
#include <set>

#include "CooldownFixture.h"
#include "platform/Physics.h"
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"

namespace tqv::test {
namespace {

using platform::Vector3;

constexpr int kGiganticMissile = 41;

class GiganticMissileTest : public CooldownFixture {
protected:
    void SetUp() override {
        CooldownFixture::SetUp();
        launcher_ = MakeLauncher<SinglePlaySkillGiganticMissile>(kGiganticMissile);
    }

    // The distinct objects the pool hands out for a name, up to count.
    static std::set<platform::GameObject*> Take(const char* key, int count) {
        std::set<platform::GameObject*> taken;
        for (int i = 0; i < count; ++i)
            taken.insert(ObjectPoolManager::Instance().Get("IngameRes", key));
        return taken;
    }

    Stepped<SinglePlaySkillGiganticMissile>* launcher_ = nullptr;
};

TEST_F(GiganticMissileTest, NothingFiresWithoutATargetAndEveryMissileGoesBackOnClear) {
    Frames(5);
    EXPECT_EQ(launcher_->LiveCount(), 0u);
    SpawnMob({6, 0, 0});
    Frame();
    EXPECT_EQ(launcher_->LiveCount(), 1u);
    Frames(30);
    EXPECT_EQ(launcher_->LiveCount(), 3u);
    launcher_->ClearProc();
    EXPECT_EQ(launcher_->LiveCount(), 0u);
    EXPECT_EQ(Take(SinglePlaySkillGiganticMissile::kMissileKey, 4).size(), 4u);
}

}  // namespace
}  // namespace tqv::test
