// A pattern mob's skill cycle on the shipped pattern table: when each row fires, how a stun shifts
// it, and where the skills go when their mob dies.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MobSkillFixture.h"
#include "battle/SinglePlayMobSkill.h"
#include "data/MobSkillPatternData.h"
#include "platform/Templates.h"
#include "platform/Time.h"

namespace tqv::test {
namespace {

// The shipped pattern 10: its rows in id order, by template key and delay.
constexpr int kPattern = 10;

struct Firing {
    std::string key;
    double at;
};
std::vector<Firing> firings;

// Stands in for a kind: notes when it fires.
class RecordingSkill : public SinglePlayMobSkill {
public:
    void Active() override {
        firings.push_back({gameObject().TemplateName(), platform::Time::TimeSinceStart()});
    }
};

class MobSkillCycleTest : public MobSkillFixture {
protected:
    void AddMoreContent() override {
        firings.clear();
        for (const MobSkillPatternData* row : Rows())
            platform::Templates::Register(
                row->TemplateKey, [](platform::GameObject& root) { root.AddComponent<RecordingSkill>(); });
    }

    static std::vector<const MobSkillPatternData*> Rows() {
        auto rows = DataManager::Instance()->MobSkillPattern().GetAllByPatternId(kPattern);
        std::ranges::sort(rows, [](auto* a, auto* b) { return a->Id < b->Id; });
        return rows;
    }

    // The firing times the cycle should give from a spawn at `start`: the first 3 s after it, each
    // next one its row's delay after the one before (plus the firing frame, which counts no time).
    static std::vector<Firing> Expected(double start, int count) {
        const auto rows = Rows();
        std::vector<Firing> expected;
        double at = start + 3;
        for (int i = 0; i < count; ++i) {
            const auto* row = rows[static_cast<std::size_t>(i) % rows.size()];
            if (i > 0)
                at += row->Delay + kFrame;
            expected.push_back({row->TemplateKey, at});
        }
        return expected;
    }

    void ExpectFirings(const std::vector<Firing>& expected) const {
        ASSERT_GE(firings.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(firings[i].key, expected[i].key) << i;
            // The timer passes its mark within a frame or two of it.
            EXPECT_NEAR(firings[i].at, expected[i].at, 2.5 * kFrame) << i;
        }
    }
};

TEST_F(MobSkillCycleTest, RowsFireAtTheirDelaysAfterTheStartDelay) {
    ASSERT_EQ(Rows().size(), 3u);
    const double start = platform::Time::TimeSinceStart();
    SpawnMob({5, 0, 5}, kPattern);
    Seconds(3 + 5 + 5 + 6 + 1);
    ExpectFirings(Expected(start, 4));
}

TEST_F(MobSkillCycleTest, StunFreezesTheTimerWithoutResettingIt) {
    const double start = platform::Time::TimeSinceStart();
    Mob* mob = SpawnMob({5, 0, 5}, kPattern);
    Seconds(1);
    mob->Stun(2);
    Seconds(3 + 2 + 5 + 1);
    std::vector<Firing> expected = Expected(start + 2, 2);
    ExpectFirings(expected);
}

TEST_F(MobSkillCycleTest, ADeadMobsSkillsGoBackToThePoolSoManyDeathsReuseThem) {
    std::set<const SinglePlayMobSkill*> seen;
    std::set<std::string> keys;
    for (int life = 0; life < 12; ++life) {
        Mob* mob = SpawnMob({5, 0, 5}, kPattern);
        Seconds(3.5f);
        for (const auto& [key, skill] : mob->Skills()) {
            seen.insert(skill);
            keys.insert(key);
        }
        mob->Suicide();
        Frames(2);
        mob->Destroy();
    }
    // One object per key used, however many mobs lived and died.
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(seen.size(), keys.size());
}

}  // namespace
}  // namespace tqv::test
