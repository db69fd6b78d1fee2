/*
 * Sorts its own copy of the samples, so the caller's vector keeps its order, and returns zeros
 * when there are none.
 */
#pragma once
// The mean and 99th percentile of measured frame times.
#include <algorithm>
#include <cstddef>
#include <vector>

struct FrameSummary {
    double mean = 0;
    double p99 = 0;
};

inline FrameSummary Summarize(std::vector<double> samples) {
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (const double sample : samples)
        sum += sample;
    // With 200 samples the percentile index is 198, the second largest time.
    return {sum / static_cast<double>(samples.size()),
            samples[std::min(samples.size() - 1, samples.size() * 99 / 100)]};
}
