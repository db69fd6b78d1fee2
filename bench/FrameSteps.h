#pragma once
// Steps the engine one frame per benchmark iteration and reports the frames' mean and 99th
// percentile in microseconds and the heap allocations per frame ("mean_us", "p99_us",
// "allocs_per_frame"). `afterFrame` runs after each frame, outside the timing. Gives the number
// of frames stepped (at least 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "FrameSamples.h"
#include "platform/Engine.h"
#include "support/AllocationCount.h"

template <class AfterFrame>
double StepFrames(benchmark::State& state, float frame, AfterFrame afterFrame) {
    std::vector<double> samples;
    samples.reserve(1 << 16);
    const std::uint64_t allocationsBefore = platform::test::AllocationCount();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        platform::Engine::Step(frame);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        afterFrame();
    }
    const std::uint64_t allocations = platform::test::AllocationCount() - allocationsBefore;
    const FrameSummary summary = Summarize(samples);
    const double frames = static_cast<double>(std::max<std::size_t>(1, samples.size()));
    state.counters["mean_us"] = summary.mean;
    state.counters["p99_us"] = summary.p99;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    return frames;
}
