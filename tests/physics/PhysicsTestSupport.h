#pragma once
// Shared parts of the physics tests: a fixture that resets the engine and the physics world, scene
// builders for colliders, and a listener that journals its trigger contacts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"

namespace platform::test {

using Journal = std::vector<std::string>;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { tqv::base::ResetRegistry::ResetAll(); }
    void TearDown() override { tqv::base::ResetRegistry::ResetAll(); }

    // One frame that runs exactly one fixed step.
    void FixedStep() {
        ++step;
        Engine::Step(Time::FixedDeltaTime());
    }

    int step = 0;
    Journal journal;
};

// Writes "<step> <own object>+<other object>" on enter and "-" on exit, then runs the hook if any.
class ContactJournal : public Component, public TriggerListener {
public:
    ContactJournal(Journal& journal, const int& step) : journal_(journal), step_(step) {}
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        Note('-', other);
        if (onExit)
            onExit(other);
    }
    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onExit;

private:
    void Note(char kind, Collider& other) {
        journal_.push_back(std::to_string(step_) + " " + gameObject().Name() + kind +
                           other.gameObject().Name());
    }
    Journal& journal_;
    const int& step_;
};

inline GameObject* SphereAt(const std::string& name, Vector3 position, float radius, bool trigger,
                            Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    auto* collider = object->AddComponent<SphereCollider>();
    collider->radius = radius;
    collider->isTrigger = trigger;
    return object;
}

}  // namespace platform::test
