/*
 * Plays sound through SDL's disk driver, so that what a speaker would get lands in a file the
 * tests can measure. The fixture sets the environment variables, then opens the output in SetUp,
 * and DiskOutput reads the growing file. A test notes how many samples are written, makes a
 * change, and judges the stretch that follows the mark plus the latency. The last test does
 * without the fixture, because it needs a device that fails to open.
 */
#include "window/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "framework/ServiceStateFixture.h"
#include "framework/SoundManager.h"
#include "platform/Application.h"
#include "platform/EngineLog.h"
#include "platform/SilentAudioBackend.h"
#include "support/ScopedGlobals.h"
#include "support/ScratchFolder.h"
#include "window/ClipSynth.h"

namespace platform::test {
namespace {

using Samples = std::vector<std::int16_t>;
using tqv::test::ScopedEnvironment;

// What was mixed before a change but not yet written when it came: more than the device's buffer.
constexpr std::size_t kLatency = 4096;
constexpr std::size_t kQuietStretch = 8192;
// Upper bound on the wait in After: a device that stops writing leads to a short result and a
// failed check, not to a test that hangs.
constexpr auto kPatience = std::chrono::seconds(30);

// Gives 0 for an empty vector, so a read that brought nothing looks like silence; checks for
// silence therefore compare whole vectors, length included.
int Peak(const Samples& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The file of SDL's "disk" audio driver: the device's stream (mono, 16-bit) as it is played.
class DiskOutput {
public:
    explicit DiskOutput(std::filesystem::path file) : file_(std::move(file)) {}

    // Counts 0 while the file does not exist yet, and drops an odd trailing byte of a sample that
    // is only half written.
    std::size_t Written() const {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file_, error);
        return error ? 0 : static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }

    // `count` samples played after a change made when `mark` samples had been written.
    Samples After(std::size_t mark, std::size_t count) const {
        // With a mark of 10000 and a count of 8192, reading starts at sample 14096 and waits until
        // 22288 samples are in the file. What lies between mark and start may still have been
        // mixed before the change.
        const std::size_t from = mark + kLatency;
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (Written() < from + count && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Samples samples(count);
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * sizeof(std::int16_t)));
        in.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(count * sizeof(std::int16_t)));
        // Cut to what was really read, so after a timeout the result is shorter than `count`
        // rather than padded with zeros that would pass for silence.
        samples.resize(static_cast<std::size_t>(in.gcount()) / sizeof(std::int16_t));
        return samples;
    }

private:
    std::filesystem::path file_;
};

// Member order matters: the folder exists before the paths built from it, and the variables are
// set before SetUp opens the device. TearDown closes the device first, while the folder and the
// variables are still in place.
class SdlAudioBackendTest : public tqv::test::ServiceStateFixture {
protected:
    void SetUp() override {
        ServiceStateFixture::SetUp();
        output.emplace();
        ASSERT_TRUE(output->IsOpen());
    }
    void TearDown() override {
        output.reset();
        ServiceStateFixture::TearDown();
    }

    // The cast to a reference throws when another backend is current, so no test goes on to
    // measure the wrong one.
    static SdlAudioBackend& Backend() { return dynamic_cast<SdlAudioBackend&>(AudioBackend::Current()); }

    tqv::test::ScratchFolder folder{"sdl_audio"};
    ScopedEnvironment driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnvironment file{"SDL_DISKAUDIOFILE", (folder.Path() / "out.raw").c_str()};
    // Faster than real time, so the tests need not wait for what they listen to.
    ScopedEnvironment delay{"SDL_DISKAUDIODELAY", "1"};
    DiskOutput disk{folder.Path() / "out.raw"};
    std::optional<SdlAudioOutput> output;
};

TEST_F(SdlAudioBackendTest, MusicPlaysAtItsVolumeAndStartsOverAfterItsEnd) {
    const Samples music = ClipSynth::Make("BGM_Lobby", ClipKind::Music);
    const std::size_t mark = disk.Written();
    Backend().Play({"BGM_Lobby", "SoundManager", 0.5f, true, false, false, 1});
    // One and a half clip lengths: for a clip of 100000 samples, 150000 are read, and the last
    // 50000 can only hold sound if the music has started over.
    const Samples heard = disk.After(mark, music.size() * 3 / 2);
    ASSERT_EQ(heard.size(), music.size() * 3 / 2);
    // The first full length heard covers the whole loop wherever it begins, so it contains the
    // clip's loudest sample. The tolerance of 1 absorbs rounding when an odd peak is halved.
    EXPECT_NEAR(Peak(heard), Peak(music) / 2, 1);
    EXPECT_GT(Peak(Samples(heard.begin() + static_cast<std::ptrdiff_t>(music.size()), heard.end())), 0);
    EXPECT_EQ(Backend().PlayingVoices(), 1);
}

TEST_F(SdlAudioBackendTest, OneShotsPlayOverTheMusicAndStoppingTheObjectSilencesAll) {
    Backend().Play({"BGM_Lobby", "SoundManager", 1, true, false, false, 1});
    // UI_Win is played twice on purpose: each play gets a voice of its own, which makes four with
    // the music.
    for (const char* shot : {"UI_Win", "UI_toast_on", "UI_Win"})
        Backend().Play({shot, "SoundManager", 1, false, true, false, 2});
    EXPECT_EQ(Backend().PlayingVoices(), 4);
    // Stopping goes by the object's name, so a name that played nothing leaves all four voices
    // running.
    Backend().Stop("Elsewhere");
    EXPECT_EQ(Backend().PlayingVoices(), 4);

    Backend().Stop("SoundManager");
    EXPECT_EQ(Backend().PlayingVoices(), 0);
    EXPECT_EQ(disk.After(disk.Written(), kQuietStretch), Samples(kQuietStretch, 0));
}

TEST_F(SdlAudioBackendTest, TheStoredMusicVolumeAndTheWindowFocusReachTheSpeaker) {
    using tqv::MyPlayerPrefs;
    using tqv::PlayerPrefsKey;
    using tqv::SoundManager;
    WriteFile("sound.json", R"({"Bgm": [{"Key": "BGM_Lobby", "Clip": "BGM_Lobby", "Length": 96}],
        "UI": [], "Effect": [], "Unit": [], "Ambience": []})");
    WriteGroup("Data", R"([{"name": "SoundDataSO", "type": "SoundDataSO", "file": "sound.json"}])");
    WriteGroup("Template",
               R"([{"name": "SoundManager", "type": "Template"}, {"name": "Sound", "type": "Template"}])");
    LoadGroup("Data");
    LoadGroup("Template");
    // The two volumes multiply: 0.5 times 0.5 is 0.25, hence the quarter of the clip's peak
    // expected below.
    MyPlayerPrefs::SetFloat(PlayerPrefsKey::VolumeMaster, 0.5f);
    MyPlayerPrefs::SetFloat(PlayerPrefsKey::VolumeBgm, 0.5f);
    SoundManager::Instance().Initialize();
    const Samples music = ClipSynth::Make("BGM_Lobby", ClipKind::Music);

    std::size_t mark = disk.Written();
    SoundManager::PlayBgm("BGM_Lobby");
    EXPECT_NEAR(Peak(disk.After(mark, music.size())), Peak(music) / 4, 1);

    Application::SetFocused(false);
    // The file keeps growing while After waits, so the mark is taken anew for each change; an old
    // one would point at sound from before it.
    mark = disk.Written();
    Engine::Step(0.02f);
    EXPECT_EQ(disk.After(mark, kQuietStretch), Samples(kQuietStretch, 0));

    Application::SetFocused(true);
    mark = disk.Written();
    Engine::Step(0.02f);
    // After the focus returns the music may go on from any position, so a full clip length is read
    // to be sure of meeting its peak.
    EXPECT_NEAR(Peak(disk.After(mark, music.size())), Peak(music) / 4, 1);
}

TEST(SdlAudioOutputTest, WhenTheDeviceCannotOpenTheGameStaysSilentAndSaysSoOnce) {
    struct Case {
        const char* name;
        const char* driver;
        const char* file;
    };
    for (const Case& c : {Case{"unknown driver", "no-such-driver", nullptr},
                          Case{"device fails", "disk", "/nonexistent-folder/out.raw"}}) {
        SCOPED_TRACE(c.name);
        // Created inside the loop, so each case sets up its own environment and none of it reaches
        // the next.
        ScopedEnvironment driver("SDL_AUDIODRIVER", c.driver), file("SDL_DISKAUDIOFILE", c.file);
        LogCapture log;
        {
            // The inner block ends the output's life before the log is counted, so lines written
            // while it closes count towards the single one allowed.
            SdlAudioOutput output;
            EXPECT_FALSE(output.IsOpen());
            // After a failed open the current backend must be the silent one, which still takes
            // plays and records them, so callers need no special case.
            auto* silent = dynamic_cast<SilentAudioBackend*>(&AudioBackend::Current());
            ASSERT_NE(silent, nullptr);
            silent->Play({"UI_Win", "SoundManager", 1, false, true, false, 1});
            EXPECT_EQ(silent->plays.size(), 1u);
        }
        EXPECT_EQ(std::count_if(
                      log.Lines().begin(), log.Lines().end(),
                      [](const LogLine& line) { return line.text.find("SdlAudio") != std::string::npos; }),
                  1);
        // Keeps the backend this case left behind from carrying over into the next case or test.
        AudioBackend::Set(nullptr);
    }
}

}  // namespace
}  // namespace platform::test
