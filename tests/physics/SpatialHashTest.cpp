// The spatial hash must find exactly what testing every pair finds: random seeded scenes of every
// shape, turned and scaled, with bodies and child colliders, huge colliders and ignored layers,
// moved between steps, for several cell sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/PhysicsShapes.h"

namespace platform::test {
namespace {

using Contacts = std::map<std::pair<std::string, std::string>, int>;

// Counts the contacts its object hears, by other collider, and logs them in the order heard.
class ContactCounter : public Component, public TriggerListener {
public:
    ContactCounter(Contacts& contacts, Journal& order) : contacts_(contacts), order_(order) {}
    void OnTriggerEnter(Collider& other) override {
        // A count and not a flag, because a body's listener can hear the same other collider
        // through several of its own colliders. If body3 and part3_0 both touch loose7, the entry
        // for body3 and loose7 is 2.
        ++contacts_[Key(other)];
        order_.push_back(Key(other).first + "+" + Key(other).second);
    }
    void OnTriggerExit(Collider& other) override {
        // Expected holds no zero entries, so an ended contact must be erased for the maps to
        // compare equal. An exit without an enter leaves -1 behind and makes the comparison fail.
        if (--contacts_[Key(other)] == 0)
            contacts_.erase(Key(other));
        order_.push_back(Key(other).first + "-" + Key(other).second);
    }

private:
    // The object names serve as collider identity, which works because Build gives each object a
    // unique name and a single collider.
    std::pair<std::string, std::string> Key(Collider& other) const {
        return {gameObject().Name(), other.gameObject().Name()};
    }
    Contacts& contacts_;
    Journal& order_;
};

// One run of the comparison: the seed fixes the scene and its moves, the cell size fixes the grid
// under it.
struct HashCase {
    const char* name;
    unsigned seed;
    float cellSize;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes.
void PrintTo(const HashCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds and moves a random scene and works out by brute force what the physics world should
// report. All randomness comes from one generator, so adding, removing or reordering a draw
// changes everything that follows it for a given seed.
class RandomScene : public PhysicsTest {
protected:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    // The distribution includes both ends, hence n - 1: Below(3) gives 0, 1 or 2. n must be at
    // least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // The field is wide but only 4 high, which keeps it crowded enough for many contacts. Braced
    // initializers are evaluated left to right, so the draws come in a fixed order.
    Vector3 Place() { return {Uniform(-30, 30), Uniform(-2, 2), Uniform(-30, 30)}; }

    void AddCollider(GameObject& object) {
        Collider* collider = nullptr;
        const int kind = Below(3);
        // About one collider in 60 is huge, so that it spans many cells: before scaling, the box
        // of 50 by 50 covers about 100 cells a side when a cell is 0.5.
        const bool huge = Below(60) == 0;
        if (kind == 0) {
            auto* sphere = object.AddComponent<SphereCollider>();
            sphere->radius = huge ? 12 : Uniform(0.1f, 1.5f);
            collider = sphere;
        } else if (kind == 1) {
            auto* box = object.AddComponent<BoxCollider>();
            box->size =
                huge ? Vector3{50, 1, 50} : Vector3{Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)};
            collider = box;
        } else {
            auto* capsule = object.AddComponent<CapsuleCollider>();
            capsule->radius = Uniform(0.1f, 1);
            capsule->height = huge ? 40 : Uniform(0.2f, 4);
            capsule->direction = Below(3);
            collider = capsule;
        }
        collider->center = {Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f)};
        // Two in three are triggers, because a pair of solids never makes a contact.
        collider->isTrigger = Below(3) != 0;
        colliders_.push_back(collider);
    }

    GameObject* AddObject(const std::string& name, Transform* parent) {
        GameObject* object = GameObject::Create(name, parent);
        // A child is placed within 1 of its parent on x and z, so the parts of a body overlap
        // often and the rule that they do not touch each other is put to work.
        object->transform().SetPosition(
            parent ? parent->Position() + Vector3{Uniform(-1, 1), 0, Uniform(-1, 1)} : Place());
        object->transform().SetEulerAngles({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)});
        object->transform().SetLocalScale({Uniform(0.5f, 2), Uniform(0.5f, 2), Uniform(0.5f, 2)});
        object->SetLayer(Below(4));
        object->AddComponent<ContactCounter>(heard_, journal);
        return object;
    }

    // Makes 40 bodies with three colliders each, one on the body and two on children, and 260
    // loose colliders: 380 in all. Layers 1 and 2 ignore each other, and objects are spread over
    // layers 0 to 3.
    void Build() {
        Physics::IgnoreLayerCollision(1, 2);
        for (int i = 0; i < 40; ++i) {
            GameObject* mob = AddObject("body" + std::to_string(i), nullptr);
            bodies_.push_back(mob->AddComponent<Rigidbody>());
            AddCollider(*mob);
            for (int c = 0; c < 2; ++c)
                AddCollider(
                    *AddObject("part" + std::to_string(i) + "_" + std::to_string(c), &mob->transform()));
        }
        for (int i = 0; i < 260; ++i)
            AddCollider(*AddObject("loose" + std::to_string(i), nullptr));
    }

    // Moves bodies through MovePosition, which takes effect at the next step, and loose colliders
    // through their transform, which changes at once. Colliders attached to a body are left to
    // follow it. Call it only after the checks of a round, or the shapes would no longer match
    // what the last step saw.
    void Move() {
        for (Rigidbody* body : bodies_)
            if (Below(2) == 0)
                body->MovePosition(body->transform().Position() + Vector3{Uniform(-3, 3), 0, Uniform(-3, 3)});
        for (Collider* collider : colliders_)
            if (!collider->attachedRigidbody() && Below(3) == 0)
                collider->transform().SetPosition(Place());
    }

    // What every listener should have heard, from testing every pair.
    Contacts Expected() const {
        Contacts expected;
        // A contact is heard by the collider's own object and by its body's object. When both are
        // the same object there is only one listener, so the second count is skipped. part3_0
        // touching loose7 counts for part3_0 and for body3.
        auto tell = [&](const Collider& self, const Collider& other) {
            ++expected[{self.gameObject().Name(), other.gameObject().Name()}];
            Rigidbody* body = self.attachedRigidbody();
            if (body && &body->gameObject() != &self.gameObject())
                ++expected[{body->gameObject().Name(), other.gameObject().Name()}];
        };
        for (std::size_t i = 0; i < colliders_.size(); ++i)
            for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
                const Collider& a = *colliders_[i];
                const Collider& b = *colliders_[j];
                if (!a.isTrigger && !b.isTrigger)
                    continue;
                if (&a.gameObject() == &b.gameObject())
                    continue;
                // The null check matters: two loose colliders both have a null body and would
                // otherwise pass as parts of one body.
                if (a.attachedRigidbody() && a.attachedRigidbody() == b.attachedRigidbody())
                    continue;
                if (Physics::GetIgnoreLayerCollision(a.gameObject().Layer(), b.gameObject().Layer()))
                    continue;
                WorldShape sa;
                WorldShape sb;
                a.ComputeWorldShape(sa);
                b.ComputeWorldShape(sb);
                if (!ShapesOverlap(sa, sb))
                    continue;
                // The pair loop visits each pair once, so both directions are told here.
                tell(a, b);
                tell(b, a);
            }
        return expected;
    }

    // Compares OverlapSphere and Raycast with a plain loop over all colliders, at 40 random places
    // each.
    void CheckQueries() {
        std::vector<Collider*> found;
        for (int probe = 0; probe < 40; ++probe) {
            WorldShape sphere;
            // With both points in one place the shape is a plain ball, the same one the query is
            // given.
            sphere.a = sphere.b = Place();
            sphere.radius = Uniform(0.1f, 6);
            Physics::OverlapSphere(sphere.a, sphere.radius, found);
            std::vector<Collider*> expected;
            // No filter by trigger or layer: OverlapSphere is expected to return every collider
            // that overlaps.
            for (Collider* collider : colliders_) {
                WorldShape shape;
                collider->ComputeWorldShape(shape);
                if (ShapesOverlap(sphere, shape))
                    expected.push_back(collider);
            }
            // Only the set of colliders matters here, so both lists are sorted before they are
            // compared.
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(found, expected) << "probe " << probe;
        }
        for (int r = 0; r < 40; ++r) {
            const Ray ray{Place(),
                          Vector3{Uniform(-1, 1), Uniform(-0.3f, 0.3f), Uniform(-1, 1)}.Normalized()};
            // Starts at the full reach of the ray and shrinks to the nearest hit so far, so
            // farther shapes drop out early. Testing for no nearest yet lets a first hit at
            // exactly 60 count.
            float best = 60;
            Collider* nearest = nullptr;
            for (Collider* collider : colliders_) {
                WorldShape shape;
                collider->ComputeWorldShape(shape);
                ShapeHit hit;
                // Triggers are passed over, as the raycast is expected to report solid colliders
                // only.
                if (!collider->isTrigger && RayHitsShape(ray.origin, ray.direction, best, shape, hit) &&
                    (hit.distance < best || !nearest)) {
                    best = hit.distance;
                    nearest = collider;
                }
            }
            RaycastHit hit;
            const bool any = Physics::Raycast(ray, 60, hit);
            EXPECT_EQ(any ? hit.collider : nullptr, nearest) << "ray " << r;
        }
    }

    std::mt19937 random_;
    // Kept in the order of creation and not owned. The pointers die with the scene, so a reset
    // must be followed by clearing this list and bodies_.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    Contacts heard_;
};

class SpatialHashTest : public RandomScene, public ::testing::WithParamInterface<HashCase> {};

TEST_P(SpatialHashTest, FindsWhatTestingEveryPairFinds) {
    random_.seed(GetParam().seed);
    Physics::SetCellSize(GetParam().cellSize);
    Build();
    for (int round = 0; round < 6; ++round) {
        FixedStep();
        // Exits take their enters back out, so after each step heard_ should equal the contacts
        // that hold right now, not a history.
        EXPECT_EQ(heard_, Expected()) << "round " << round;
        CheckQueries();
        Move();
    }
    // Guards against a scene so sparse that the comparisons would pass on nearly empty maps.
    EXPECT_GT(heard_.size(), 50u);
}

// The cell sizes run from smaller than most colliders to larger than most, so both colliders
// spread over many cells and cells shared by many colliders occur.
const HashCase kHashCases[] = {
    {"SmallCells", 1, 0.5f},
    {"DefaultCells", 2, Physics::kDefaultCellSize},
    {"LargeCells", 3, 7},
    {"OtherSeed", 4, 1.3f},
};

INSTANTIATE_TEST_SUITE_P(Scenes, SpatialHashTest, ::testing::ValuesIn(kHashCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContactOrderTest : public RandomScene {
protected:
    // Plays the whole scene from a fresh engine and returns a copy of the events. It is called
    // several times within one test, so it has to repeat the reset and clear the lists, counts and
    // journal itself. The step counter runs on, which does no harm because ContactCounter writes
    // no step numbers.
    Journal Run(float cellSize) {
        tqv::base::ResetRegistry::ResetAll();
        colliders_.clear();
        bodies_.clear();
        heard_.clear();
        journal.clear();
        random_.seed(11);
        Physics::SetCellSize(cellSize);
        Build();
        for (int round = 0; round < 4; ++round) {
            FixedStep();
            Move();
        }
        return journal;
    }
};

// Events come in the order the colliders joined, whatever the grid.
TEST_F(ContactOrderTest, TheSameSceneHearsTheSameEventsInTheSameOrder) {
    const Journal first = Run(0.5f);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(Run(0.5f), first);
    // Cells twelve times as wide group the colliders quite differently, so an order that leaked
    // from the grid would show here.
    EXPECT_EQ(Run(6), first);
}

}  // namespace
}  // namespace platform::test
