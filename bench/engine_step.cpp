// One frame of the engine: 300 objects with 5 updating components each, with and without 3,000
// idle widget components (components that override no per-frame hook) in a screen tree.
// The difference between the two is what an idle component costs per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"

namespace {

constexpr int kUpdatingObjects = 300;
constexpr int kUpdatersPerObject = 5;
constexpr int kWidgetPanels = 30;
constexpr int kWidgetsPerPanel = 100;
constexpr float kFrame = 1.0f / 60.0f;

long updates = 0;

class Updater : public platform::Component {
public:
    void Update() override { ++updates; }
};

// Stands for a text, an image or a button: set up once, nothing to do per frame.
class IdleWidget : public platform::Component {
public:
    void OnEnable() override { ++shown_; }

private:
    int shown_ = 0;
};

void BuildUpdatingObjects() {
    platform::GameObject* stage = platform::GameObject::Create("stage");
    for (int i = 0; i < kUpdatingObjects; ++i) {
        platform::GameObject* mob =
            platform::GameObject::Create("mob" + std::to_string(i), &stage->transform());
        for (int c = 0; c < kUpdatersPerObject; ++c)
            mob->AddComponent<Updater>();
    }
}

void BuildIdleWidgets() {
    platform::GameObject* canvas = platform::GameObject::Create("canvas");
    for (int p = 0; p < kWidgetPanels; ++p) {
        platform::GameObject* panel =
            platform::GameObject::Create("panel" + std::to_string(p), &canvas->transform());
        for (int w = 0; w < kWidgetsPerPanel; ++w)
            platform::GameObject::Create("widget" + std::to_string(w), &panel->transform())
                ->AddComponent<IdleWidget>();
    }
}

void MeasureSteps(benchmark::State& state, bool withIdleWidgets) {
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    platform::Engine::Reset();
    BuildUpdatingObjects();
    if (withIdleWidgets)
        BuildIdleWidgets();
    platform::Engine::Run(3, kFrame);  // past Start and the first structural changes
    updates = 0;
    for (auto _ : state)
        platform::Engine::Step(kFrame);
    state.counters["updates/frame"] =
        benchmark::Counter(static_cast<double>(updates) / static_cast<double>(state.iterations()));
    platform::Engine::Reset();
}

void BM_StepUpdatingObjects(benchmark::State& state) {
    MeasureSteps(state, false);
}
BENCHMARK(BM_StepUpdatingObjects);

void BM_StepUpdatingObjectsAndIdleWidgets(benchmark::State& state) {
    MeasureSteps(state, true);
}
BENCHMARK(BM_StepUpdatingObjectsAndIdleWidgets);

}  // namespace

BENCHMARK_MAIN();
