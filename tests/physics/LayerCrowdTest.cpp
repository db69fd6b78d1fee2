// A crowd of triggers in one cell on several layers: contacts come only for the layer pairs that
// collide, and a layer change is seen at the next step.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/PhysicsTestSupport.h"

namespace platform::test {
namespace {

class LayerCrowdTest : public PhysicsTest {
protected:
    GameObject* Member(const std::string& name, int layer, float x) {
        GameObject* object = SphereAt(name, {x, 0, 0}, 0.5f, true);
        object->SetLayer(layer);
        object->AddComponent<ContactJournal>(journal, step);
        return object;
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
            return line.find(" " + name + "+") != std::string::npos;
        }));
    }
};

TEST_F(LayerCrowdTest, OnlyCollidingLayerPairsMeet) {
    constexpr int kCrowd = 3;
    constexpr int kHunter = 4;
    constexpr int kOther = 5;
    Physics::IgnoreLayerCollision(kCrowd, kCrowd);
    Physics::IgnoreLayerCollision(kCrowd, kOther);
    for (int i = 0; i < 6; ++i)
        Member("crowd" + std::to_string(i), kCrowd, 0.05f * static_cast<float>(i));
    Member("hunterA", kHunter, 0.1f);
    Member("hunterB", kHunter, 0.2f);
    GameObject* other = Member("other", kOther, 0.15f);
    FixedStep();
    struct Case {
        const char* name;
        int contacts;
    };
    // crowd: the two hunters; hunters: the six crowd, each other and other; other: the hunters.
    const Case cases[] = {{"crowd0", 2}, {"crowd5", 2}, {"hunterA", 8}, {"hunterB", 8}, {"other", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Heard(c.name), c.contacts) << c.name;

    journal.clear();
    other->SetLayer(kHunter);
    FixedStep();
    EXPECT_EQ(Heard("other"), 6);
    EXPECT_EQ(Heard("crowd0"), 1);
}

}  // namespace
}  // namespace platform::test
