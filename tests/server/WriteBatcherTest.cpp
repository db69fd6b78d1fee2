/*
 * Runs 64 works through one WriteBatcher from as many threads, each with its own connection to the
 * same database file, then counts the rows of each value to see which writes were kept. The
 * failing works fail after their insert has run, so an absent row shows a rollback, not a skipped
 * write. The threads share the batcher, the file path and an atomic counter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Database.h"
#include "WriteBatcher.h"
#include "support/ScratchFolder.h"

namespace tqv::server::test {
namespace {

using tqv::test::ScratchFolder;

std::int64_t CountRows(Database& db, std::int64_t value) {
    SqlStatement& count = db.Prepare("SELECT COUNT(*) FROM rows WHERE value = ?1");
    count.BindInt(1, value);
    count.Step();
    const std::int64_t rows = count.Int(0);
    count.Reset();
    return rows;
}

// Many requests at once, each on its own connection: every third refuses after writing, every
// seventh throws after writing; only the others' rows are kept, each once.
TEST(WriteBatcher, ConcurrentWorksKeepOnlyWhatSucceededEachInItsOwnSavepoint) {
    ScratchFolder folder("write_batcher");
    const auto file = folder.Path() / "batch.db";
    // The table must exist before any thread prepares its insert.
    Database(file).Execute("CREATE TABLE rows (value INTEGER NOT NULL)");
    WriteBatcher batcher;
    std::atomic<int> rethrown = 0;

    constexpr int kRequests = 64;
    std::vector<std::thread> requests;
    for (int value = 1; value <= kRequests; ++value) {
        requests.emplace_back([&, value] {
            Database own(file);
            try {
                batcher.Run(own, [value](Database& db) {
                    SqlStatement& insert = db.Prepare("INSERT INTO rows (value) VALUES (?1)");
                    insert.BindInt(1, value);
                    insert.Run();
                    // Comes before the refusal, so 21, 42 and 63, divisible by both 7 and 3, throw
                    // and count towards the expected 64 / 7 = 9.
                    if (value % 7 == 0)
                        throw std::runtime_error("failed mid-way");
                    return value % 3 != 0;
                });
            } catch (const std::runtime_error&) {
                ++rethrown;
            }
        });
    }
    for (std::thread& request : requests)
        request.join();

    Database check(file);
    for (int value = 1; value <= kRequests; ++value) {
        const bool kept = value % 7 != 0 && value % 3 != 0;
        EXPECT_EQ(CountRows(check, value), kept ? 1 : 0) << value;
    }
    EXPECT_EQ(rethrown.load(), kRequests / 7);
}

}  // namespace
}  // namespace tqv::server::test
