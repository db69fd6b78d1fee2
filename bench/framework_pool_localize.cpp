// Pool churn, text look-ups and cached asset look-ups. "allocs/iter" counts global operator new
// calls per iteration after warm-up.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "support/AllocationCount.h"

namespace {

using tqv::AssetManager;

// One engine with the "IngameRes" group loaded, built once for every benchmark.
void PrepareWorld() {
    static bool prepared = false;
    if (prepared)
        return;
    // The asset group and the text table live in singletons, so the later benchmarks reuse what
    // the first one set up.
    prepared = true;
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    // The name has to match the asset's name in the group file written below.
    platform::Templates::Register("Mob", [](platform::GameObject& root) { root.SetTag("Mob"); });
    auto root = std::filesystem::temp_directory_path() / "tqv_bench_framework";
    std::filesystem::create_directories(root / "groups");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the loader opens the folder.
    std::ofstream(root / "groups" / "IngameRes.json")
        << R"({"label": "IngameRes", "assets": [{"name": "Mob", "type": "Template"}]})";
    platform::AssetLoader::Open(root.string());
    bool loaded = false;
    AssetManager::Instance().LoadAll("IngameRes", [&loaded](bool, const std::string&) { loaded = true; });
    // LoadAll reports through its callback, so the engine is run until that has set the flag.
    platform::Engine::RunUntil([&loaded] { return loaded; }, 10);

    // Returns the same two entries whatever table is asked for, so no text file is needed.
    tqv::LocalizeManager::Instance().SetTableSource([](const std::string&, const std::string&) {
        return std::optional(std::vector<tqv::LocalizeEntry>{
            {"Short", "Gold", "", "", ""},
            {"Reward", "You got {0} gold and {1} gems!", "", "", ""},
        });
    });
    // Comes after SetTableSource, so that the source is in place by the time it runs.
    tqv::LocalizeManager::Instance().Initialize();
}

// The body runs once before the counter is read, so what only a first call allocates, such as a
// pool's first object, stays out of the result. The body must leave things as it found them,
// because it runs again and again.
template <typename Body>
void MeasureAllocations(benchmark::State& state, Body body) {
    body();  // warm-up
    const std::uint64_t before = platform::test::AllocationCount();
    for (auto _ : state)
        body();
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(platform::test::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_PoolGetReturn(benchmark::State& state) {
    PrepareWorld();
    auto& pool = tqv::ObjectPoolManager::Instance();
    // The strings are made outside the body, so that building them is not counted as a cost of the
    // pool.
    const std::string assetKey = "IngameRes", name = "Mob";
    MeasureAllocations(state, [&] {
        platform::GameObject* mob = pool.Get(assetKey, name);
        benchmark::DoNotOptimize(mob);
        // Handing the object back in the same pass means that no more than one is out at a time
        // and the next Get can reuse it.
        pool.Return(name, mob);
    });
}
BENCHMARK(BM_PoolGetReturn);

// Baseline for the pool: the engine's own cost of hiding and showing an object, which Get and
// Return each do once.
void BM_SetActivePair(benchmark::State& state) {
    PrepareWorld();
    platform::GameObject* object = platform::GameObject::Create("Plain");
    MeasureAllocations(state, [&] {
        // Each pass ends with the object active, so both calls of the next pass change its state.
        object->SetActive(false);
        object->SetActive(true);
    });
}
BENCHMARK(BM_SetActivePair);

void BM_GetTextHit(benchmark::State& state) {
    PrepareWorld();
    auto& localize = tqv::LocalizeManager::Instance();
    const std::string key = "Short";
    MeasureAllocations(state, [&] { benchmark::DoNotOptimize(localize.GetText(key)); });
}
BENCHMARK(BM_GetTextHit);

void BM_GetTextWithParameters(benchmark::State& state) {
    PrepareWorld();
    auto& localize = tqv::LocalizeManager::Instance();
    const std::string key = "Reward";
    // The "Reward" text has two placeholders, {0} and {1}, and gets two numbers, so this adds the
    // formatting to the plain look-up of BM_GetTextHit.
    MeasureAllocations(state, [&] { benchmark::DoNotOptimize(localize.GetText(key, 1200, 35)); });
}
BENCHMARK(BM_GetTextWithParameters);

void BM_GetAssetCacheHit(benchmark::State& state) {
    PrepareWorld();
    auto& assets = AssetManager::Instance();
    const std::string label = "IngameRes", name = "Mob";
    // PrepareWorld has already loaded this group, so the loading is not measured.
    MeasureAllocations(state,
                       [&] { benchmark::DoNotOptimize(assets.GetAsset<platform::GameObject>(label, name)); });
}
BENCHMARK(BM_GetAssetCacheHit);

}  // namespace

BENCHMARK_MAIN();
