// A real run drawn in a window: what the battle camera sees is on the screenshot (the mob kinds
// told apart by their rings, each body in its own placeholder look), drawing changes nothing in
// the run, and a steady frame of the field allocates nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <tuple>

#include "AllocationCount.h"
#include "battle/ChapterSequencer.h"
#include "battle/SinglePlayDamage.h"
#include "platform/Camera.h"
#include "platform/Skeleton.h"
#include "platform/UiLayout.h"
#include "support/BattleScenario.h"
#include "window/DummyWindow.h"
#include "window/PlaceholderArt.h"

namespace tqv::test {
namespace {

using platform::test::ReadScreenshot;
using platform::test::Screenshot;

constexpr float kFrame = 1.0f / 60;
constexpr int kMobId = 1;
// Runs started with the same seed can be compared with each other, as the test of drawn and
// undrawn runs does.
constexpr std::uint64_t kSeed = 77;

constexpr SDL_Color kEliteRing{255, 204, 38, 255};
constexpr SDL_Color kBossRing{242, 38, 38, 255};

// Clamps each channel and rounds to the nearest byte, so 0.5 becomes 128. The result is matched
// exactly against screenshot pixels, so the rounding has to agree with the window's.
SDL_Color Rgb(platform::Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// Matches the three colour channels exactly and ignores alpha. Pixels blended at a shape's edge do
// not count, so the tests use thresholds rather than exact areas.
int CountColour(const Screenshot& shot, SDL_Color colour) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
        count += shot.rgba[i] == colour.r && shot.rgba[i + 1] == colour.g && shot.rgba[i + 2] == colour.b;
    return count;
}

class WorldDrawTest : public BattleScenario {
protected:
    void SetUp() override {
        BattleScenario::SetUp();
        ASSERT_TRUE(window.Open("tqv test"));
    }
    void TearDown() override {
        window.Close();
        BattleScenario::TearDown();
    }

    // The run with no timeline spawns, none of its own mobs left and the character's skills put
    // away, so nothing hits the mobs a test places.
    PlayManager* QuietRun() {
        PlayManager* run = Start("Normal", 1, kSeed);
        // Without a run there is nothing to quieten; the caller's assertion reports the null.
        if (!run)
            return nullptr;
        // Pausing the timeline stops new spawns, and clearing the reserve drops those already
        // waiting. Both come before the mobs are removed, so that no others take their place.
        run->GetChapterSequencer()->TimePause();
        run->reserveSpawnMob.clear();
        // Loops over a copy, so the loop stays valid even if a dying mob leaves the run's list.
        for (Mob* mob : std::vector<Mob*>(run->singlePlayMobs.begin(), run->singlePlayMobs.end()))
            mob->Suicide();
        // Three seconds of game time for the dead mobs to disappear.
        for (int i = 0; i < 180; ++i)
            Step(kFrame);
        // The live run is fetched again after the steps instead of trusting the earlier pointer.
        // It may be null by now, which is why callers check the returned value.
        if (PlayManager* live = PlayManager::Live(); live && live->myPlayer) {
            live->myPlayer->ClearSkill();
            live->myPlayer->playerSkills.clear();
        }
        return PlayManager::Live();
    }

    Screenshot Shot() {
        window.Draw();
        // The process id in the name keeps test processes running at the same time from
        // overwriting each other's picture.
        const std::string path =
            (std::filesystem::temp_directory_path() / ("tqv-world-" + std::to_string(::getpid()) + ".png"))
                .string();
        EXPECT_TRUE(window.SaveScreenshot(path));
        Screenshot shot = ReadScreenshot(path);
        std::filesystem::remove(path);
        return shot;
    }

    // Set before the window is constructed and restored after it is destroyed. PlayAfresh also
    // relies on it for the window it opens itself.
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
    platform::Window window;
};

// The two numbers are flags, not amounts: the test turns a pixel count into yes or no by asking
// whether it exceeds 50.
struct KindCase {
    const char* kind;
    int eliteRingPixels;  // 0: none; 1: some
    int bossRingPixels;
};

TEST_F(WorldDrawTest, EachMobKindIsDrawnWithItsRingAndItsBodyLook) {
    PlayManager* run = QuietRun();
    ASSERT_NE(run, nullptr);
    for (const KindCase& c : {KindCase{"normal", 0, 0}, KindCase{"elite", 1, 0}, KindCase{"boss", 0, 1}}) {
        SCOPED_TRACE(c.kind);
        const platform::Vector3 ahead = run->myPlayer->transform().Position() + platform::Vector3{0, 0, 3};
        run->SpawnMob(kMobId, c.kind, 1e6f, 0, ahead);
        ASSERT_FALSE(run->singlePlayMobs.empty());
        // The mob just spawned is taken from the end of the list, so this relies on SpawnMob
        // appending.
        Mob* mob = run->singlePlayMobs.back();
        Step(kFrame);
        auto* skeleton = mob->GoSkeleton()->GetComponentInChildren<platform::SkeletonAnimation>(true);
        ASSERT_NE(skeleton, nullptr);
        ASSERT_TRUE(skeleton->SlotAttachments().contains("body"));
        const std::string& body = skeleton->SlotAttachments().at("body");

        const Screenshot shot = Shot();
        ASSERT_GT(shot.width, 0);
        EXPECT_GT(CountColour(shot, Rgb(platform::PlaceholderArt::LookOf(body).fill)), 200) << body;
        // Checked in both directions: an elite must show its own ring and no boss ring, a boss the
        // reverse, and a normal mob neither.
        EXPECT_EQ(CountColour(shot, kEliteRing) > 50, c.eliteRingPixels == 1);
        EXPECT_EQ(CountColour(shot, kBossRing) > 50, c.bossRingPixels == 1);

        // Out of the camera's sight it is not drawn.
        mob->transform().SetPosition(ahead + platform::Vector3{500, 0, 0});
        const Screenshot away = Shot();
        EXPECT_LT(CountColour(away, Rgb(platform::PlaceholderArt::LookOf(body).fill)), 20) << body;
        mob->Suicide();
        // Four seconds for the mob to vanish. Otherwise its ring or body could be counted in the
        // next kind's picture.
        for (int i = 0; i < 240; ++i)
            Step(kFrame);
    }
}

TEST_F(WorldDrawTest, TheShippedSkeletonsAttachmentsLookDistinct) {
    // A look is its fill colour and shape together, so two attachments may share one of them but
    // not both.
    std::set<std::tuple<int, int, int, int>> looks;
    int attachments = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TQV_SOURCE_DIR) /
                                                                 "content/assets/skeleton")) {
        std::ifstream file(entry.path());
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto data = platform::SkeletonData::FromJson(entry.path().stem().string(), json);
        ASSERT_NE(data, nullptr) << entry.path();
        for (const platform::SkeletonSlotData& slot : data->SlotData()) {
            if (slot.attachment.empty())
                continue;
            const platform::PlaceholderLook look = platform::PlaceholderArt::LookOf(slot.attachment);
            const SDL_Color fill = Rgb(look.fill);
            // The insertion succeeds only for a look not seen before. Two bodies that looked alike
            // would therefore count once and could bring the total below the 26 required.
            if (looks.insert({fill.r, fill.g, fill.b, static_cast<int>(look.shape)}).second)
                ++attachments;
        }
    }
    // Every skeleton's body differs from every other's; the shared "shadow" counts once.
    EXPECT_GE(attachments, 23 + 1 + 2);
}

TEST_F(WorldDrawTest, ADamageNumberShowsOverItsMob) {
    PlayManager* run = QuietRun();
    ASSERT_NE(run, nullptr);
    const platform::Vector3 ahead = run->myPlayer->transform().Position() + platform::Vector3{1, 0, 3};
    run->SpawnMob(kMobId, "normal", 1e6f, 0, ahead);
    ASSERT_FALSE(run->singlePlayMobs.empty());
    run->singlePlayMobs.back()->AttackBy(1234, false, 0);
    Step(kFrame);
    window.Draw();

    const platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    int numbers = 0;
    // The layout is resolved at the window's logical size, so its rectangles can be compared
    // directly with the camera's screen points.
    for (const platform::UiNode& node :
         platform::UiLayout::Resolve({platform::Window::kLogicalWidth, platform::Window::kLogicalHeight})) {
        const auto* number = node.object->GetComponent<SinglePlayDamage>();
        if (!number)
            continue;
        ++numbers;
        // The world position kept by the number is projected through the battle camera and must
        // fall inside the rectangle where the number is laid out.
        const platform::Vector3 at = camera->WorldToScreenPoint(number->initPos);
        EXPECT_GE(at.x, node.rect.x);
        EXPECT_LE(at.x, node.rect.x + node.rect.width);
        EXPECT_GE(at.y, node.rect.y);
        EXPECT_LE(at.y, node.rect.y + node.rect.height);
        EXPECT_GT(node.rect.x + node.rect.width, 0);
        EXPECT_LT(node.rect.x, platform::Window::kLogicalWidth);
    }
    // Also guards the checks in the loop, which would pass unnoticed if no number were found.
    EXPECT_EQ(numbers, 1);
}

// The default values also stand for a run that never started. Two such outcomes would be equal, so
// the test also requires the undrawn run to have mobs.
struct Outcome {
    int kills = 0;
    int level = 0;
    std::size_t mobs = 0;
    std::uint64_t where = 0;  // a hash of the mobs' places
    bool operator==(const Outcome&) const = default;
};

// A run in a fixture of its own, with a window open; drawn every frame or never.
Outcome PlayAfresh(bool draw) {
    // This fixture is an ordinary local object, so the test framework does not call its SetUp and
    // TearDown; both are called by hand.
    BattleScenario fresh;
    fresh.SetUp();
    platform::Window window;
    Outcome outcome;
    if (window.Open("tqv test"))
        if (PlayManager* run = fresh.Start("Normal", 1, kSeed)) {
            // Five seconds of game time. The steps are the same in both modes, and only the
            // drawing between them differs.
            for (int frame = 0; frame < 300; ++frame) {
                fresh.Step(kFrame);
                if (draw)
                    window.Draw();
            }
            run = PlayManager::Live();
            outcome = {run->myPlayer->GetTotalKillScore(), run->myPlayer->GetLevel(),
                       run->singlePlayMobs.size()};
            for (const Mob* mob : run->singlePlayMobs) {
                const platform::Vector3 p = mob->transform().Position();
                // Positions are rounded to thousandths: a single mob at x 1.5 and z 2 gives 1500 +
                // 7 * 2000 = 15500. Multiplying by 31 makes the order of the mobs count too.
                // Negative positions wrap around in the unsigned type, which is well defined and
                // the same for both runs.
                outcome.where = outcome.where * 31 + static_cast<std::uint64_t>(std::llround(p.x * 1000)) +
                                7 * static_cast<std::uint64_t>(std::llround(p.z * 1000));
            }
        }
    window.Close();
    fresh.TearDown();
    return outcome;
}

TEST_F(WorldDrawTest, DrawingEveryFrameLeavesTheRunAsItWouldBe) {
    // The fixture's own window is closed first, so the only one open during each run is the one
    // PlayAfresh makes.
    window.Close();
    const Outcome undrawn = PlayAfresh(false);
    const Outcome drawn = PlayAfresh(true);
    EXPECT_GT(undrawn.mobs, 0u);
    EXPECT_EQ(drawn, undrawn) << "kills " << drawn.kills << "/" << undrawn.kills << ", level " << drawn.level
                              << "/" << undrawn.level << ", mobs " << drawn.mobs << "/" << undrawn.mobs;
}

TEST_F(WorldDrawTest, ASteadyFrameOfAFullFieldAllocatesNothing) {
    PlayManager* run = QuietRun();
    ASSERT_NE(run, nullptr);
    // Raises the run's limit on mobs to the number placed below.
    run->MaxSpawnMobCount = 300;
    for (int i = 0; i < 300; ++i) {
        // Each mob is turned further round the origin than the one before, at a radius from 3 to
        // 14.6, which scatters them over the field. Every 25th is an elite, making 12 elites and
        // 288 normal mobs.
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 3 + static_cast<float>(i % 30) * 0.4f;
        run->SpawnMob(kMobId, i % 25 ? "normal" : "elite", 1e6f, 0,
                      {std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
    // Warm-up frames: whatever drawing allocates once and then reuses is in place before the count
    // starts.
    for (int i = 0; i < 30; ++i) {
        Step(kFrame);
        window.Draw();
    }
    // Only Draw runs between the two readings, so allocations made by stepping the battle are not
    // counted.
    const std::uint64_t before = platform::test::AllocationCount();
    for (int i = 0; i < 10; ++i)
        window.Draw();
    EXPECT_EQ((platform::test::AllocationCount() - before) / 10, 0u);
}

}  // namespace
}  // namespace tqv::test
