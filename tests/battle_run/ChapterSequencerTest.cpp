/*
 * Runs chapter timelines with hand-made time steps and checks what they spawn, which effects they
 * raise and when they report their end. Most cases build rows with Row, play them through
 * RunTimeline and compare the resulting Journal, one entry per update, with the expected one. Two
 * further tests drive a timeline directly for pausing, time scaling, time listeners and the values
 * handed to a spawn. The last loads the shipped tables, which must be initialised before a
 * timeline can load a chapter by its key, and plays each chapter until it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ChapterSequencer.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"

namespace tqv::test {
namespace {

// Parameters cover what differs between cases. The mob id, rates, range and zoom are fixed, and
// they come back in expected strings such as "7 elite 1.1 1.5 2.0" and "zoom 1.2/3", so changing
// one here means changing those too.
SequenceData Row(const std::string& type, float time, int begin = 0, int atOnce = 0, float gap = 0,
                 float duration = 0, const std::string& mobType = "normal") {
    SequenceData row{};
    row.SequenceKey = "Test";
    row.MobId = 7;
    row.MobType = mobType;
    row.SpawnRange = 1.1f;
    row.HpRate = 1.5f;
    row.AtkRate = 2;
    row.EventTime = time;
    row.EventType = type;
    row.BeginSpawnCount = begin;
    row.SpawnCountAtOnce = atOnce;
    row.SpawnTimeGap = gap;
    row.Duration = duration;
    row.ZoomRate = 1.2f;
    return row;
}

// What a timeline did on each update: spawns raised and effects, and when it reported its end.
struct Journal {
    std::vector<int> spawnsPerUpdate;
    std::vector<std::string> effects;
    // Counted from 0; -1 means that the end was never reported.
    int endedOnUpdate = -1;
};

Journal RunTimeline(const std::vector<SequenceData>& rows, int updates, float dt = 1) {
    Journal journal;
    int spawns = 0;
    ChapterSequencer::Effects effects;
    effects.bossWarning = [&journal](bool begin) { journal.effects.push_back(begin ? "warn+" : "warn-"); };
    effects.manyWarning = [&journal] { journal.effects.push_back("many"); };
    effects.zoom = [&journal](float rate, float seconds) {
        // Cut to three characters, so 1.2 reads "1.2" instead of "1.200000".
        journal.effects.push_back("zoom " + std::to_string(rate).substr(0, 3) + "/" +
                                  std::to_string(static_cast<int>(seconds)));
    };
    ChapterSequencer timeline([&spawns](int, const std::string&, float, float, float) { ++spawns; },
                              std::move(effects));
    for (const SequenceData& row : rows)
        timeline.Add(row);
    // Declared outside the loop because the end listener captures it by reference and reads the
    // update that is running at that moment.
    int update = 0;
    timeline.OnEnd.AddListener([&journal, &update] { journal.endedOnUpdate = update; });
    for (update = 0; update < updates; ++update) {
        // Set back before each update, so each entry holds only the spawns of its own step.
        spawns = 0;
        timeline.Update(dt);
        journal.spawnsPerUpdate.push_back(spawns);
    }
    return journal;
}

struct EventCase {
    std::string name;
    std::vector<SequenceData> rows;
    std::vector<int> spawnsPerUpdate;
    std::vector<std::string> effects;
    int endedOnUpdate;
};

// Lets gtest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

class TimelineEventTest : public ::testing::TestWithParam<EventCase> {};

// Time advances 1 s per update, so the first update runs at t = 1.
TEST_P(TimelineEventTest, RaisesItsSpawnsAndEffectsAndEndsAsItsKindSays) {
    const EventCase& c = GetParam();
    // The length of the expected spawn list also sets how many updates are run, so trailing zeros
    // in a case are there to give the end time to be reported.
    const Journal journal = RunTimeline(c.rows, static_cast<int>(c.spawnsPerUpdate.size()));
    EXPECT_EQ(journal.spawnsPerUpdate, c.spawnsPerUpdate);
    EXPECT_EQ(journal.effects, c.effects);
    EXPECT_EQ(journal.endedOnUpdate, c.endedOnUpdate);
}

// In the repeat case with gap 2 and duration 4, 3 mobs come at t = 1 and 2 more at t = 3 and t =
// 5, where the duration runs out; the end is reported one update later, at index 5. With gap 0 the
// first update brings the opening 3 and a repeat of 2 together, hence 5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TimelineEventTest,
    ::testing::Values(
        EventCase{"SpawnOnceWaitsForItsTime", {Row("SpawnOnce", 2, 4)}, {0, 4, 0, 0}, {}, 2},
        EventCase{"SpawnRepeatBeginsThenRepeatsEveryGapUntilItsDuration",
                  {Row("SpawnRepeat", 1, 3, 2, 2, 4)},
                  {3, 0, 2, 0, 2, 0, 0},
                  {},
                  5},
        EventCase{"SpawnRepeatWithGapZeroRepeatsEveryUpdate",
                  {Row("SpawnRepeat", 1, 3, 2, 0, 2)},
                  {5, 2, 2, 0},
                  {},
                  3},
        EventCase{"SpawnRepeatWithDurationZeroEndsOnItsFirstUpdate",
                  {Row("SpawnRepeat", 1, 3, 2, 5, 0)},
                  {3, 0, 0},
                  {},
                  1},
        EventCase{"BossWarningLastsItsDuration",
                  {Row("BossWarning", 1, 0, 0, 0, 2)},
                  {0, 0, 0, 0, 0},
                  {"warn+", "warn-"},
                  3},
        EventCase{"ManyWarningEndsAtOnce", {Row("ManyWarning", 1)}, {0, 0}, {"many"}, 1},
        EventCase{"SubBossSpawnsOne", {Row("SubBoss", 1, 9, 9, 0, 0, "elite")}, {1, 0}, {}, 1},
        EventCase{"BossSpawnsOne", {Row("Boss", 1, 9, 9, 0, 0, "boss")}, {1, 0}, {}, 1},
        EventCase{"ZoomOutZoomsOverItsDuration", {Row("ZoomOut", 1, 0, 0, 0, 3)}, {0, 0}, {"zoom 1.2/3"}, 1},
        EventCase{"AnUnknownKindNeverEnds", {Row("Teleport", 0, 5)}, {0, 0, 0, 0}, {}, -1},
        EventCase{"EventsEndingAtOnceReportTheEndOnTheNextUpdate",
                  {Row("SpawnOnce", 0, 1), Row("Boss", 0), Row("SubBoss", 0), Row("ManyWarning", 0),
                   Row("ZoomOut", 0)},
                  {3, 0, 0},
                  {"many", "zoom 1.2/0"},
                  1}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return info.param.name; });

TEST(ChapterSequencer, HeldTimelineStandsStillAndTimeListenersRunOnce) {
    int spawns = 0;
    ChapterSequencer timeline([&spawns](int, const std::string&, float, float, float) { ++spawns; });
    timeline.Add(Row("SpawnOnce", 2, 1));
    int heard = 0;
    timeline.AddTimeListener(1.5f, [&heard] { ++heard; });
    timeline.TimePause();
    // While paused, even a step past both the listener's time and the event's leaves the clock at
    // 0 and is not made up for later.
    timeline.Update(5);
    EXPECT_EQ(timeline.CurrentTime(), 0);
    EXPECT_EQ(spawns, 0);
    timeline.TimeResume();
    // At double speed a step of 1 s moves the clock to 2, past the listener at 1.5 and onto the
    // event at 2.
    timeline.SetMultipleTime(2);
    timeline.Update(1);
    EXPECT_EQ(timeline.CurrentTime(), 2);
    EXPECT_EQ(spawns, 1);
    timeline.Update(1);
    // Read after a further update, so a listener that ran again once its time had passed would
    // show up as 2.
    EXPECT_EQ(heard, 1);
}

TEST(ChapterSequencer, HandsEachSpawnTheRowsMobAndRates) {
    std::vector<std::string> spawned;
    ChapterSequencer timeline(
        [&spawned](int mobId, const std::string& type, float range, float hp, float atk) {
            spawned.push_back(std::to_string(mobId) + " " + type + " " + std::to_string(range).substr(0, 3) +
                              " " + std::to_string(hp).substr(0, 3) + " " + std::to_string(atk).substr(0, 3));
        });
    timeline.Add(Row("SpawnOnce", 0, 1, 0, 0, 0, "elite"));
    // A step of 0 is enough: an event at time 0 is due without the clock moving.
    timeline.Update(0);
    EXPECT_EQ(spawned, (std::vector<std::string>{"7 elite 1.1 1.5 2.0"}));
}

// Every chapter timeline of the shipped table uses only the seven kinds and comes to its end;
// each boss and sub-boss row brings exactly one mob.
TEST(ShippedSequenceData, EveryChapterTimelineEnds) {
    ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                        std::make_shared<ClientDataByteReader>())
                    .ok);
    const std::set<std::string> kinds = {"SpawnOnce", "SpawnRepeat", "BossWarning", "ManyWarning",
                                         "SubBoss",   "Boss",        "ZoomOut"};
    const DataManager& tables = *DataManager::Instance();
    int chapters = 0;
    for (const GameData& game : tables.Game().All()) {
        const auto rows = tables.ChapterSequence().GetAllBySequenceKey(game.SequenceKey);
        ASSERT_FALSE(rows.empty()) << game.SequenceKey;
        int bossRows = 0;
        for (const SequenceData* row : rows) {
            EXPECT_TRUE(kinds.count(row->EventType)) << game.SequenceKey << " row " << row->Id;
            // The comparison gives a bool, so each matching row adds 1.
            bossRows += row->EventType == "Boss" || row->EventType == "SubBoss";
        }
        int bossSpawns = 0;
        ChapterSequencer timeline([&bossSpawns](int, const std::string& type, float, float, float) {
            // Counts by mob type and not by event kind, so any spawn row that carries one of these
            // types adds to it as well. That is why the check below asks for at least as many
            // spawns as boss rows and not for an equal number.
            bossSpawns += type == "boss" || type == "elite";
        });
        timeline.Load(game.SequenceKey);
        bool ended = false;
        timeline.OnEnd.AddListener([&ended] { ended = true; });
        // The limit of 3600 steps turns a timeline that never ends, as one with an unknown kind
        // would, into a failed check instead of a hang.
        for (int second = 0; second < 3600 && !ended; ++second)
            timeline.Update(1);
        EXPECT_TRUE(ended) << game.SequenceKey;
        EXPECT_GE(bossSpawns, bossRows) << game.SequenceKey;
        ++chapters;
    }
    EXPECT_GE(chapters, 5);
    // The tables are a shared instance, so they are dropped here to keep them from reaching other
    // tests.
    DataManager::Reset();
}

}  // namespace
}  // namespace tqv::test
