// The whole data set build (read, bind, index every table) against a bare pugixml parse of the
// same bytes, on the sample set and on a set scaled about twenty times; and the keyed id look-up
// against a linear scan of the same rows.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "data/TableDocument.h"

namespace tqv {
namespace {

// The unchanged copy 0 counts as one of these, so a table of 50 rows grows to 1000.
constexpr int kScale = 20;

// Serves the tables from memory, so that a timed Build contains no file access and works on the
// same bytes as the bare parse.
class MemoryTables : public IByteReader {
public:
    explicit MemoryTables(std::map<std::string, std::string> documents) : documents_(std::move(documents)) {}
    // Only the file name is looked up, which is why the callers can pass an empty folder to Build.
    ByteReadResult LoadData(const std::string&, const std::string& fileName) override {
        const auto found = documents_.find(fileName);
        return found == documents_.end() ? ByteReadResult::Failed("no " + fileName)
                                         : ByteReadResult::Found(found->second);
    }
    const std::map<std::string, std::string>& Documents() const { return documents_; }

private:
    std::map<std::string, std::string> documents_;
};

// The set is built on the first call and then held by the static for the rest of the program, so
// references into it stay valid after the returned pointer is gone.
std::shared_ptr<const DataManager> SampleSet() {
    static const auto sample = DataManager::Build(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                                  std::make_shared<ClientDataByteReader>())
                                   .root;
    return sample;
}

std::map<std::string, std::string> SampleDocuments() {
    std::map<std::string, std::string> documents;
    for (TableBytes& table : SampleSet()->GetDataStrings()) {
        documents[table.name] = std::move(table.bytes);
    }
    return documents;
}

// Gives one copy of a table's rows keys of their own, changing the rows in place. Rows with an Id
// are shifted by number, and the others get a suffix on their Name. The choice is made at compile
// time, so a row type needs only the member its branch uses.
template <typename Row>
void Repeat(std::vector<Row>& rows, int copy, int stride) {
    if constexpr (requires(Row row) { row.Id; }) {
        for (Row& row : rows) {
            // The stride is above the largest Id, so copies of non-negative Ids cannot overlap:
            // with a largest Id of 55 the stride is 56, and copy 2 moves Id 3 to 115.
            row.Id += copy * stride;
        }
    } else if (copy > 0) {
        for (Row& row : rows) {
            row.Name += "#";
            row.Name += std::to_string(copy);
        }
    }
}

// Every table's rows repeated kScale times with new keys, written by the table writer.
std::map<std::string, std::string> ScaledDocuments() {
    std::map<std::string, std::string> documents = SampleDocuments();
    SampleSet()->VisitTables([&](const auto& manager) {
        using Row = typename std::decay_t<decltype(manager)>::Row;
        const std::vector<Row> original(manager.All().begin(), manager.All().end());
        int stride = 1;
        if constexpr (requires(Row row) { row.Id; }) {
            for (const Row& row : original) {
                stride = std::max(stride, row.Id + 1);
            }
        }
        std::vector<Row> scaled;
        for (int copy = 0; copy < kScale; ++copy) {
            // Each round starts from the untouched rows, because Repeat edits in place and the
            // shifts would otherwise add up.
            std::vector<Row> rows = original;
            Repeat(rows, copy, stride);
            scaled.insert(scaled.end(), rows.begin(), rows.end());
        }
        // Stored under the table's own name, so the scaled text replaces the sample text and
        // MemoryTables finds it.
        documents[manager.GetBytes().name] = TableDocument::Write(scaled);
    });
    return documents;
}

void BuildDataSet(benchmark::State& state, const std::map<std::string, std::string>& documents) {
    auto reader = std::make_shared<MemoryTables>(documents);
    std::size_t bytes = 0;
    for (const auto& [name, text] : documents) {
        bytes += text.size();
    }
    for (auto _ : state) {
        auto built = DataManager::Build("", reader);
        if (!built.root) {
            state.SkipWithError(built.error.c_str());
            return;
        }
        // The result is destroyed at the end of each pass, so its destruction is part of the
        // measured time.
        benchmark::DoNotOptimize(built.root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void ParseOnly(benchmark::State& state, const std::map<std::string, std::string>& documents) {
    std::size_t bytes = 0;
    for (const auto& [name, text] : documents) {
        bytes += text.size();
    }
    for (auto _ : state) {
        for (const auto& [name, text] : documents) {
            // load_buffer parses a copy of the text, so the const documents can be parsed again in
            // the next pass. The tree is freed inside the loop, as the built set is in
            // BuildDataSet.
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_DataManagerBuild_Sample(benchmark::State& state) {
    BuildDataSet(state, SampleDocuments());
}
void BM_PugixmlParse_Sample(benchmark::State& state) {
    ParseOnly(state, SampleDocuments());
}
void BM_DataManagerBuild_Scaled(benchmark::State& state) {
    // The argument is complete before the loop starts, so the scaling itself is not timed.
    BuildDataSet(state, ScaledDocuments());
}
void BM_PugixmlParse_Scaled(benchmark::State& state) {
    ParseOnly(state, ScaledDocuments());
}

std::shared_ptr<const DataManager> ScaledSet() {
    static const auto scaled = DataManager::Build("", std::make_shared<MemoryTables>(ScaledDocuments())).root;
    return scaled;
}

void BM_RewardById_Index(benchmark::State& state) {
    if (!ScaledSet()) {
        state.SkipWithError("the scaled set does not load");
        return;
    }
    // The reference outlives the temporary pointer because the static in ScaledSet keeps the set
    // alive.
    const auto& rewards = ScaledSet()->Reward();
    const auto rows = rewards.All();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rewards.GetByDataId(rows[next].Id));
        // Jumps through the table instead of walking it in order: with 1000 rows the indexes go 0,
        // 919, 838. The step is prime, so all rows are visited before one repeats, unless their
        // number is a multiple of 7919. The table must not be empty.
        next = (next + 7919) % rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}

void BM_RewardById_LinearScan(benchmark::State& state) {
    if (!ScaledSet()) {
        state.SkipWithError("the scaled set does not load");
        return;
    }
    const auto rows = ScaledSet()->Reward().All();
    std::size_t next = 0;
    for (auto _ : state) {
        // The Id comes from an existing row, so the scan ends in a hit, and its cost grows with
        // the position of that row.
        const int id = rows[next].Id;
        const RewardData* found = nullptr;
        for (const RewardData& row : rows) {
            if (row.Id == id) {
                found = &row;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
        // The same step as in BM_RewardById_Index, so both benchmarks ask for the same Ids in the
        // same order.
        next = (next + 7919) % rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}

BENCHMARK(BM_DataManagerBuild_Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParse_Sample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataManagerBuild_Scaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParse_Scaled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewardById_Index);
BENCHMARK(BM_RewardById_LinearScan);

}  // namespace
}  // namespace tqv

BENCHMARK_MAIN();
