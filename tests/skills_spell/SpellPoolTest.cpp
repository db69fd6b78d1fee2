// Every launcher of the spell skills gives back all it has in play when it is cleared, each object
// once, also one whose life ended since its launcher's last step.
#include <functional>
#include <string>

#include "SpellFixture.h"
#include "base/LogCapture.h"
#include "skills/player/Projectile.h"
#include "skills/player/cooldown/SinglePlaySkillDarkStar.h"
#include "skills/player/cooldown/SinglePlaySkillDubbleSuriken.h"
#include "skills/player/cooldown/SinglePlaySkillFireRay.h"
#include "skills/player/cooldown/SinglePlaySkillFireRays.h"
#include "skills/player/cooldown/SinglePlaySkillFireStorm.h"
#include "skills/player/cooldown/SinglePlaySkillLittleWitch.h"
#include "skills/player/cooldown/SinglePlaySkillTornado.h"
#include "skills/player/cooldown/SinglePlaySkillTwinStar.h"

namespace tqv::test {
namespace {

// The using-declaration makes MakeLauncher public here, because the lambdas in the case table call
// it through a SpellPoolTest reference. The class TEST_F derives from this fixture could not reach
// a protected base member that way.
class SpellPoolTest : public SpellFixture {
public:
    // Returns the launcher as a plain PlayerSkill, so one table can hold launchers of unrelated
    // types.
    template <typename T>
    PlayerSkill* Make(int skillId) {
        return MakeLauncher<T>(skillId);
    }
    using SpellFixture::MakeLauncher;
};

TEST_F(SpellPoolTest, ClearProcReturnsEveryProjectileOnce) {
    // The mob stands in range before any launcher runs. The shuriken launcher throws nothing
    // without a target, and its case would then stop at the emptiness check.
    SpawnMob({2, 0, 0});
    const struct {
        const char* key;
        std::function<PlayerSkill*(SpellPoolTest&)> make;
    } cases[] = {
        {"SinglePlayWitchMissileHaze",
         [](SpellPoolTest& t) -> PlayerSkill* {
             // The key of this case belongs to the Haze missile, so the witch has to be switched
             // to that type while she is set up.
             return t.MakeLauncher<SinglePlaySkillLittleWitch>(45, [](SinglePlaySkillLittleWitch& witch) {
                 witch.witchType = SinglePlaySkillLittleWitch::WitchType::Haze;
             });
         }},
        {"SinglePlayDarkStar", [](SpellPoolTest& t) { return t.Make<SinglePlaySkillDarkStar>(46); }},
        {"SinglePlayDubbleSuriken",
         [](SpellPoolTest& t) { return t.Make<SinglePlaySkillDubbleSuriken>(10); }},
        {"SinglePlayTwinStar", [](SpellPoolTest& t) { return t.Make<SinglePlaySkillTwinStar>(14); }},
        {"SinglePlayFireRay", [](SpellPoolTest& t) { return t.Make<SinglePlaySkillFireRay>(15); }},
        {"SinglePlayFireRays", [](SpellPoolTest& t) { return t.Make<SinglePlaySkillFireRays>(47); }},
        {"SinglePlayFireStorm", [](SpellPoolTest& t) { return t.Make<SinglePlaySkillFireStorm>(11); }},
        {"SinglePlayTornado", [](SpellPoolTest& t) { return t.Make<SinglePlaySkillTornado>(12); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        PlayerSkill* launcher = c.make(*this);
        Frames(20);
        const auto inPlay = InPlay(c.key);
        // Guards the access to inPlay[0], and keeps a launcher that fired nothing from passing as
        // one that cleared everything.
        ASSERT_FALSE(inPlay.empty());
        // Ended in the physics step, before the launcher's next step.
        inPlay[0]->GetComponent<Projectile>()->Destroy();
        // Opened after the Destroy, so that the check below judges the messages of ClearProc
        // alone.
        base::LogCapture log;
        launcher->ClearProc();
        EXPECT_TRUE(InPlay(c.key).empty());
        EXPECT_FALSE(log.Contains("already pooled"));
        // The cases share one scene; a launcher left enabled would go on working during the frames
        // of the next case.
        launcher->SetEnabled(false);
    }
}

}  // namespace
}  // namespace tqv::test
