// One fixed step of a crowded battle: 300 mob bodies (spheres moved by position every step), 1,000
// trigger projectiles flying straight, 150 orb triggers lying still and the player's pickup
// trigger. Our physics (spatial hash, trigger contacts to listeners) against the same bodies in
// Box2D 2.4 (sensors, a contact listener, one world step per fixed step). Layers keep the contacts
// the battle has: projectiles with mobs, the pickup with orbs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace {

// Both benchmarks build their worlds from these counts and sizes, so a change here alters the two
// sides alike and keeps their times comparable.
constexpr int kMobs = 300;
constexpr int kProjectiles = 1000;
constexpr int kOrbs = 150;
constexpr float kArena = 24;  // half the side of the square the bodies stay in
constexpr float kMobRadius = 0.5f;
constexpr float kProjectileRadius = 0.2f;
constexpr float kOrbRadius = 0.3f;
constexpr float kPickupRadius = 2;
constexpr float kProjectileSpeed = 10;
constexpr float kPi = 3.14159265f;

// Used by the platform physics only; the Box2D side expresses the same pairs as category and mask
// bits. The enum is unscoped so that its values pass as the int layers AddSphere and IgnoreAllBut
// take.
enum Layer { kMob = 8, kProjectile = 9, kOrb = 10, kPlayer = 11 };

// Where everything starts and how it moves, shared by both worlds.
struct Crowd {
    struct Mob {
        // Orbit radius from 2 to 23, angle in radians, speed in radians per unit of time. At
        // radius 20 and speed 0.1 a mob moves 2 units per unit of time.
        float orbit, angle, speed;  // circles the player
    };
    struct Projectile {
        // (dx, dz) is a unit heading; Advance scales it by kProjectileSpeed.
        float x, z, dx, dz;
    };
    std::vector<Mob> mobs;
    std::vector<Projectile> projectiles;
    std::vector<std::pair<float, float>> orbs;

    Crowd() {
        // The fixed seed gives each benchmark's own Crowd the same start. All bodies draw from
        // this one generator in turn, so an added draw or a changed count shifts every value drawn
        // after it.
        std::mt19937 random(7);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        for (int i = 0; i < kMobs; ++i)
            mobs.push_back({uniform(2, kArena - 1), uniform(0, 2 * kPi), uniform(0.05f, 0.2f)});
        for (int i = 0; i < kProjectiles; ++i) {
            const float heading = uniform(0, 2 * kPi);
            projectiles.push_back(
                {uniform(-kArena, kArena), uniform(-kArena, kArena), std::cos(heading), std::sin(heading)});
        }
        for (int i = 0; i < kOrbs; ++i)
            orbs.emplace_back(uniform(-kArena, kArena), uniform(-kArena, kArena));
    }

    // Brings a coordinate back in from the opposite edge: 24.1 becomes -23.9, while exactly 24
    // stays. It shifts by one arena width at most, so a single step must stay shorter than 48.
    static float Wrap(float v) {
        if (v > kArena)
            return v - 2 * kArena;
        if (v < -kArena)
            return v + 2 * kArena;
        return v;
    }
    // Computed afresh from the angle each time, so a mob stays on its circle however many steps
    // run.
    static std::pair<float, float> MobAt(const Mob& mob) {
        return {mob.orbit * std::cos(mob.angle), mob.orbit * std::sin(mob.angle)};
    }
    // Moves only the plan; each benchmark's step then pushes the new positions into its own
    // bodies.
    void Advance(float dt) {
        for (Mob& mob : mobs)
            mob.angle += mob.speed * dt;
        for (Projectile& p : projectiles) {
            p.x = Wrap(p.x + p.dx * kProjectileSpeed * dt);
            p.z = Wrap(p.z + p.dz * kProjectileSpeed * dt);
        }
    }
};

// Shared by both benchmarks, and each one zeroes it after its warm-up steps.
long contactEvents = 0;

class ContactCounter : public platform::Component, public platform::TriggerListener {
public:
    // Enter and exit both count, so a projectile that passes right through a mob adds two.
    void OnTriggerEnter(platform::Collider&) override { ++contactEvents; }
    void OnTriggerExit(platform::Collider&) override { ++contactEvents; }
};

// Listeners sit on one side of each contact (the projectile, the pickup), as Box2D's one listener
// hears each contact once.
platform::Rigidbody* AddSphere(const std::string& name, float x, float z, float radius, bool trigger,
                               int layer, bool withBody, bool listens) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition({x, 0, z});
    auto* sphere = object->AddComponent<platform::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    if (listens)
        object->AddComponent<ContactCounter>();
    // Null for a body-less sphere such as an orb; callers that keep the pointer must pass withBody
    // as true.
    return withBody ? object->AddComponent<platform::Rigidbody>() : nullptr;
}

// Sets the pair of this layer with each of the four layers, itself included. For kMob with
// {kProjectile}, mob-mob, mob-orb and mob-player are ignored and mob-projectile stays. The caller
// names every kept pair from both sides, so no later call undoes an earlier one.
void IgnoreAllBut(int layer, std::initializer_list<int> keep) {
    for (int other : {kMob, kProjectile, kOrb, kPlayer}) {
        bool kept = false;
        for (int k : keep)
            kept = kept || k == other;
        platform::Physics::IgnoreLayerCollision(layer, other, !kept);
    }
}

// The timed step includes advancing the crowd and handing over positions as well as the physics;
// BM_Box2DStep carries the same crowd work.
void BM_OurPhysicsStep(benchmark::State& state) {
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    platform::Engine::Reset();
    IgnoreAllBut(kMob, {kProjectile});
    IgnoreAllBut(kProjectile, {kMob});
    IgnoreAllBut(kOrb, {kPlayer});
    IgnoreAllBut(kPlayer, {kOrb});
    Crowd crowd;
    std::vector<platform::Rigidbody*> mobs;
    std::vector<platform::Rigidbody*> projectiles;
    // Bodies are added in crowd order because step pairs mobs[i] with crowd.mobs[i], and
    // projectiles likewise.
    for (int i = 0; i < kMobs; ++i) {
        auto [x, z] = Crowd::MobAt(crowd.mobs[i]);
        mobs.push_back(AddSphere("mob", x, z, kMobRadius, false, kMob, true, false));
    }
    for (const auto& p : crowd.projectiles)
        projectiles.push_back(
            AddSphere("projectile", p.x, p.z, kProjectileRadius, true, kProjectile, true, true));
    for (auto [x, z] : crowd.orbs)
        AddSphere("orb", x, z, kOrbRadius, true, kOrb, false, false);
    // Neither the pickup nor the orbs are ever moved, so their contacts begin during warm-up and
    // the events counted later come from projectiles meeting mobs.
    AddSphere("pickup", 0, 0, kPickupRadius, true, kPlayer, true, true);

    const float dt = platform::Time::FixedDeltaTime();
    auto step = [&] {
        crowd.Advance(dt);
        for (int i = 0; i < kMobs; ++i) {
            auto [x, z] = Crowd::MobAt(crowd.mobs[i]);
            mobs[i]->MovePosition({x, 0, z});
        }
        for (int i = 0; i < kProjectiles; ++i)
            projectiles[i]->MovePosition({crowd.projectiles[i].x, 0, crowd.projectiles[i].z});
        platform::Engine::Step(dt);
    };
    // Bodies that start out overlapping report their contacts in these untimed steps, which keeps
    // that burst out of the figures.
    for (int i = 0; i < 10; ++i)
        step();
    contactEvents = 0;
    for (auto _ : state)
        step();
    state.counters["contact events/step"] =
        benchmark::Counter(static_cast<double>(contactEvents) / static_cast<double>(state.iterations()));
    platform::Engine::Reset();
}
BENCHMARK(BM_OurPhysicsStep)->Unit(benchmark::kMicrosecond);

class Box2DCounter : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++contactEvents; }
    void EndContact(b2Contact*) override { ++contactEvents; }
};

// Box2D lets two fixtures touch only if each one's mask holds the other's category: a mob
// (category 1, mask 2) meets a projectile (category 2, mask 1), but not another mob. The arena's z
// is passed as Box2D's y.
b2Body* AddCircle(b2World& world, b2BodyType type, float x, float y, float radius, std::uint16_t category,
                  std::uint16_t mask) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    def.gravityScale = 0;
    def.fixedRotation = true;
    // The world owns the body, and CreateFixture clones the shape, so the local definitions may go
    // out of scope.
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // The literal 1 has to match kMobBit in BM_Box2DStep. Sensors report contacts without pushing
    // bodies apart.
    fixture.isSensor = category != 1;  // every body but the mobs is a sensor
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
    return body;
}

void BM_Box2DStep(benchmark::State& state) {
    constexpr std::uint16_t kMobBit = 1, kProjectileBit = 2, kOrbBit = 4, kPlayerBit = 8;
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    Box2DCounter listener;
    world->SetContactListener(&listener);
    Crowd crowd;
    std::vector<b2Body*> mobs;
    std::vector<b2Body*> projectiles;
    // Box2D makes contacts only when a body is dynamic: mobs and projectiles are dynamic bodies driven
    // by velocity, the orbs static.
    for (int i = 0; i < kMobs; ++i) {
        auto [x, z] = Crowd::MobAt(crowd.mobs[i]);
        mobs.push_back(AddCircle(*world, b2_dynamicBody, x, z, kMobRadius, kMobBit, kProjectileBit));
    }
    for (const auto& p : crowd.projectiles)
        projectiles.push_back(
            AddCircle(*world, b2_dynamicBody, p.x, p.z, kProjectileRadius, kProjectileBit, kMobBit));
    for (auto [x, z] : crowd.orbs)
        AddCircle(*world, b2_staticBody, x, z, kOrbRadius, kOrbBit, kPlayerBit);
    AddCircle(*world, b2_dynamicBody, 0, 0, kPickupRadius, kPlayerBit, kOrbBit);

    const float dt = platform::Time::FixedDeltaTime();
    auto step = [&] {
        crowd.Advance(dt);
        for (int i = 0; i < kMobs; ++i) {
            auto [x, z] = Crowd::MobAt(crowd.mobs[i]);
            const b2Vec2 at = mobs[i]->GetPosition();
            // The velocity that covers the remaining distance in one step: from 3.0 to 3.1 with a
            // dt of 0.02 it is 5. Measuring from the body's actual position keeps small errors
            // from adding up.
            mobs[i]->SetLinearVelocity({(x - at.x) / dt, (z - at.y) / dt});
        }
        for (int i = 0; i < kProjectiles; ++i) {
            const auto& p = crowd.projectiles[i];
            // An ordinary move is 10 * dt, below the threshold of 1 while dt is under 0.1, whereas
            // a wrap changes a coordinate by nearly 48. Box2D caps how far velocity can carry a
            // body in one step, so such a jump needs SetTransform.
            const b2Vec2 at = projectiles[i]->GetPosition();
            // A wrapped projectile jumps, as the pooled ones do when they are fired again.
            if (std::fabs(p.x - at.x) > 1 || std::fabs(p.z - at.y) > 1)
                projectiles[i]->SetTransform({p.x, p.z}, 0);
            else
                projectiles[i]->SetLinearVelocity({(p.x - at.x) / dt, (p.z - at.y) / dt});
        }
        // Eight velocity and three position iterations; the listener is called from inside this
        // step.
        world->Step(dt, 8, 3);
    };
    for (int i = 0; i < 10; ++i)
        step();
    contactEvents = 0;
    for (auto _ : state)
        step();
    state.counters["contact events/step"] =
        benchmark::Counter(static_cast<double>(contactEvents) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
