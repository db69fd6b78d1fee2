/*
 * Proves that a physics step allocates no memory once the scene has settled, even with trigger
 * events and queries running in it. Bodies walk in circles among still trigger spheres, so that
 * the same contacts begin and end in each period. A warm-up lets containers grow to their working
 * size; after it the allocation count must stand still over three more periods.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "support/AllocationCount.h"

namespace platform::test {
namespace {

constexpr int kPeriod = 20;  // steps after which the scene repeats

class Counter : public Component, public TriggerListener {
public:
    // All counters add to one total owned by the test.
    explicit Counter(long& events) : events_(events) {}
    void OnTriggerEnter(Collider&) override { ++events_; }
    void OnTriggerExit(Collider&) override { ++events_; }

private:
    long& events_;
};

// Moves its body around a circle each fixed step and queries the world around it.
class Walker : public Component {
public:
    Walker(float phase, std::vector<Collider*>& buffer) : phase_(phase), buffer_(buffer) {}
    void FixedUpdate() override {
        // The tick is reduced modulo the period before the angle is computed, so positions repeat
        // exactly after 20 steps. A growing angle would round differently each time round and
        // could bring new contacts.
        const float angle = 2 * 3.14159265f * static_cast<float>(++ticks_ % kPeriod) / kPeriod + phase_;
        GetComponent<Rigidbody>()->MovePosition({phase_ * 3 + 2 * std::cos(angle), 0, 2 * std::sin(angle)});
        // The buffer is shared by all walkers, so its capacity is reused from call to call.
        Physics::OverlapSphere(transform().Position(), 1.5f, buffer_);
        RaycastHit hit;
        Physics::Raycast(transform().Position() + Vector3{0, 5, 0}, {0, -1, 0}, 10, hit);
    }

private:
    float phase_;
    std::vector<Collider*>& buffer_;
    int ticks_ = 0;
};

class PhysicsAllocationTest : public PhysicsTest {};

TEST_F(PhysicsAllocationTest, ASteadyStepWithContactsAndQueriesAllocatesNothing) {
    long events = 0;
    std::vector<Collider*> buffer;
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<BoxCollider>()->size = {100, 0.1f, 100};
    for (int i = 0; i < 60; ++i) {
        GameObject* mob = SphereAt("mob" + std::to_string(i), {}, 0.5f, false);
        mob->AddComponent<Rigidbody>();
        mob->AddComponent<Walker>(static_cast<float>(i) * 0.37f, buffer);
        mob->AddComponent<Counter>(events);
    }
    for (int i = 0; i < 120; ++i)
        SphereAt("orb" + std::to_string(i),
                 {static_cast<float>(i % 30) - 5, 0, static_cast<float>(i / 30) - 2}, 0.3f, true)
            ->AddComponent<Counter>(events);
    // Two full periods, so the measured steps meet nothing that has not happened before.
    for (int i = 0; i < 2 * kPeriod; ++i)
        FixedStep();
    // Drops the warm-up's events, so the check at the end speaks for the measured steps alone.
    events = 0;
    const auto before = AllocationCount();
    for (int i = 0; i < 3 * kPeriod; ++i)
        FixedStep();
    EXPECT_EQ(AllocationCount() - before, 0u);
    // Guards against an empty success: without contacts, zero allocations would prove little.
    EXPECT_GT(events, 100);
}

}  // namespace
}  // namespace platform::test
