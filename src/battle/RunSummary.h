#pragma once
// What a finished run was, as the run manager reports it at the run's end: the client's headless
// summary line reads the last one.
#include <optional>

namespace tqv {

struct RunSummary {
    enum class Ending { Clear, Death, Exit };

    int chapter = 0;
    float seconds = 0;
    int kills = 0;
    int level = 0;
    Ending ending = Ending::Exit;
    // The gold the run gathered.
    long long gold = 0;

    // Called by the run manager once per run, when the run ends.
    static void Publish(const RunSummary& summary);
    // The last run published; none before the first.
    static std::optional<RunSummary> Last();
    // How many runs were published since the start (or the last reset).
    static int Count();
};

}  // namespace tqv
