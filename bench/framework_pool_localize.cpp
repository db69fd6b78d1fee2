// Pool churn, text look-ups and cached asset look-ups. "allocs/iter" counts global operator new
// calls per iteration after warm-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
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

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// The replacement new above allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using tqv::AssetManager;

// One engine with the "IngameRes" group loaded, built once for every benchmark.
void PrepareWorld() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    platform::Templates::Register("Mob", [](platform::GameObject& root) { root.SetTag("Mob"); });
    auto root = std::filesystem::temp_directory_path() / "tqv_bench_framework";
    std::filesystem::create_directories(root / "groups");
    std::ofstream(root / "groups" / "IngameRes.json")
        << R"({"label": "IngameRes", "assets": [{"name": "Mob", "type": "Template"}]})";
    platform::AssetLoader::Open(root.string());
    bool loaded = false;
    AssetManager::Instance().LoadAll("IngameRes", [&loaded](bool, const std::string&) { loaded = true; });
    platform::Engine::RunUntil([&loaded] { return loaded; }, 10);

    tqv::LocalizeManager::Instance().SetTableSource([](const std::string&, const std::string&) {
        return std::optional(std::vector<tqv::LocalizeEntry>{
            {"Short", "Gold", "", "", ""},
            {"Reward", "You got {0} gold and {1} gems!", "", "", ""},
        });
    });
    tqv::LocalizeManager::Instance().Initialize();
}

template <typename Body>
void MeasureAllocations(benchmark::State& state, Body body) {
    body();  // warm-up
    const long before = allocations.load();
    for (auto _ : state)
        body();
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
}

void BM_PoolGetReturn(benchmark::State& state) {
    PrepareWorld();
    auto& pool = tqv::ObjectPoolManager::Instance();
    const std::string assetKey = "IngameRes", name = "Mob";
    MeasureAllocations(state, [&] {
        platform::GameObject* mob = pool.Get(assetKey, name);
        benchmark::DoNotOptimize(mob);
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
    MeasureAllocations(state, [&] { benchmark::DoNotOptimize(localize.GetText(key, 1200, 35)); });
}
BENCHMARK(BM_GetTextWithParameters);

void BM_GetAssetCacheHit(benchmark::State& state) {
    PrepareWorld();
    auto& assets = AssetManager::Instance();
    const std::string label = "IngameRes", name = "Mob";
    MeasureAllocations(state,
                       [&] { benchmark::DoNotOptimize(assets.GetAsset<platform::GameObject>(label, name)); });
}
BENCHMARK(BM_GetAssetCacheHit);

}  // namespace

BENCHMARK_MAIN();
