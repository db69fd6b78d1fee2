#pragma once
// Shared parts of the engine-core tests: a fixture that resets the engine, and a component that
// records its lifecycle calls into a journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"

namespace platform::test {

using Journal = std::vector<std::string>;

// Frames this short run no fixed step unless many pile up.
constexpr float kShortFrame = 0.001f;

// Hooks write to `journal`, a member so that it outlives the objects torn down by TearDown.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        Engine::Reset();
        SceneManager::ClearRegistry();
        Templates::ClearRegistry();
    }
    Journal journal;
};

// Writes "<object>.<hook>" for every lifecycle call.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& hook) { journal_.push_back(gameObject().Name() + "." + hook); }

private:
    Journal& journal_;
};

// Runs a callback from its Update.
class OnUpdate : public Component {
public:
    explicit OnUpdate(std::function<void()> action) : action_(std::move(action)) {}
    void Update() override { action_(); }

private:
    std::function<void()> action_;
};

inline Journal Only(const Journal& journal, const std::string& hook) {
    Journal result;
    for (const auto& line : journal)
        if (line.ends_with("." + hook))
            result.push_back(line);
    return result;
}

}  // namespace platform::test
