// The account fill of a large login reply and the reply dispatch of one frame. The fill runs on a
// standalone MyPlayer over the sample tables; the dispatch runs through the network manager's frame
// with the real reply handler installed. "per_reply" is the frame's time divided by its replies;
// "allocs" counts global operator new calls per fill or per reply.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "account/MyPlayer.h"
#include "account/ReplyPacketHandler.h"
#include "data/DataManager.h"
#include "data/IByteReader.h"
#include "network/ApiNetworkManager.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/ReplyPackets/TokenResult.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "support/AllocationCount.h"

namespace {

using namespace tqv;

// Runs the body and adds the allocations it made to the count.
template <typename Body>
void CountAllocations(std::uint64_t& count, Body body) {
    // The counter is a running total, so the difference across the body leaves out whatever the
    // benchmark allocated before or between bodies.
    const std::uint64_t before = platform::test::AllocationCount();
    body();
    count += platform::test::AllocationCount() - before;
}

// Call it after the loop, when state.iterations() is final. With perIteration 1000, a count of
// 50000 over 10 iterations is reported as 5 per reply.
void ReportAllocations(benchmark::State& state, std::uint64_t count, double perIteration = 1) {
    state.counters["allocs"] =
        static_cast<double>(count) / (static_cast<double>(state.iterations()) * perIteration);
}

constexpr int kGears = 1000;
constexpr int kMails = 200;
constexpr int kCurrencies = 30;
constexpr int kBuddies = 20;
constexpr int kRewardFlags = 50;
constexpr int kClearFields = 10;
constexpr int kRepliesPerFrame = 1000;
// Five content unlocks and five tutorials, as built in FrameReplies. The set arrives 333 times a
// frame, yet the account must end up with just these ten.
constexpr std::size_t kFlags = 10;

// The sample data set of the repository, one XML document per record class.
class TableFolderReader : public IByteReader {
public:
    explicit TableFolderReader(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Ignores the first argument: the folder is fixed at construction and the file name alone
    // picks the document. A file that can't be opened becomes a failed result with the name and
    // folder in its message.
    ByteReadResult LoadData(const std::string&, const std::string& fileName) override {
        // Binary mode hands the bytes on unchanged, without line end translation on Windows.
        std::ifstream file(folder_ / (fileName + ".xml"), std::ios::binary);
        if (!file)
            return ByteReadResult::Failed("no " + fileName + " in " + folder_.string());
        std::ostringstream text;
        text << file.rdbuf();
        return ByteReadResult::Found(text.str());
    }

private:
    std::filesystem::path folder_;
};

void PrepareTables() {
    static bool prepared = false;
    if (prepared)
        return;
    // Set before the load, so that a failed load is logged once and not repeated by the next
    // benchmark. The benchmarks still run then, and the check after their loops has to catch the
    // missing data.
    prepared = true;
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    const auto tables = std::filesystem::path(TQV_SOURCE_DIR) / "content" / "tables";
    if (!DataManager::Initialize("tables", std::make_shared<TableFolderReader>(tables)).ok)
        platform::EngineLog::Error("THE SAMPLE TABLES DID NOT LOAD FROM " + tables.string());
}

// The result is dereferenced unchecked, so the day has to give a real January date. The callers
// pass 1 and 20.
DateTime Day(int day) {
    return *DateTime::FromUtc(std::chrono::year(2030) / std::chrono::January / day);
}

// Builds the same reply on each call. Ids count up from 1 within each record list, so no two
// records of a list share one, and the list sizes are the constants that CheckFilled compares
// against.
ReplyPackets::LoginResult LargeLogin() {
    ReplyPackets::LoginResult login;
    login.ReplyCode = ReplyCode::Success;

    std::vector<PlayerGearDataRecord> gears;
    // DataId cycles through 100 to 139 and Level through 1 to 30, so 25 gears share each DataId:
    // gear 1 and gear 41 both get 101.
    for (int i = 1; i <= kGears; ++i)
        gears.push_back({.DataId = 100 + i % 40, .Id = i, .Level = 1 + i % 30, .PlayerId = 7});
    login.PlayerGearDataRecords = std::move(gears);

    std::vector<PlayerMailDataRecord> mails;
    for (int i = 1; i <= kMails; ++i) {
        // The text ends in the mail's number, so the contents differ, and the two default rewards
        // give each mail a nested vector as well.
        MailContent content{.Content = "Thanks for playing, here is a gift number " + std::to_string(i),
                            .Rewards = std::vector<RewardInformation>(2),
                            .Title = "Gift " + std::to_string(i)};
        mails.push_back(
            {.ExpiredAt = Day(20), .Id = i, .MailContent = std::move(content), .CreateAt = Day(1)});
    }
    login.PlayerMailDataRecords = std::move(mails);

    std::vector<PlayerCurrencyDataRecord> currencies;
    // The type follows i from 1 to 30, so no two currency records have the same type.
    for (int i = 1; i <= kCurrencies; ++i)
        currencies.push_back(
            {.Amount = 1000 * i, .CurrencyType = static_cast<CurrencyType>(i), .Id = i, .PlayerId = 7});
    login.PlayerCurrencyDataRecords = std::move(currencies);

    std::vector<PlayerBuddyDataRecord> buddies;
    for (int i = 1; i <= kBuddies; ++i)
        buddies.push_back({.BreakthroughStep = i % 3, .DataId = i, .Id = i, .Level = 5, .PlayerId = 7});
    login.PlayerBuddyDataRecords = std::move(buddies);

    std::vector<PlayerRewardFlagDataRecord> rewardFlags;
    // The flag type cycles through 1 to 3: record 1 gets type 2, record 2 gets type 3 and record 3
    // gets type 1.
    for (int i = 1; i <= kRewardFlags; ++i)
        rewardFlags.push_back({.DataId = i,
                               .Id = i,
                               .IsReward = true,
                               .PlayerId = 7,
                               .RewardFlagType = static_cast<RewardFlagType>(1 + i % 3),
                               .Value = std::to_string(i)});
    login.PlayerRewardFlagDataRecords = std::move(rewardFlags);

    std::vector<PlayerClearFieldDataRecord> fields;
    for (int i = 1; i <= kClearFields; ++i)
        fields.push_back(
            {.BestMinutes = 12.5f, .DataId = i, .FirstRewardDataIds = {i, i + 1}, .Id = i, .IsClear = true});
    login.PlayerClearFieldDataRecords = std::move(fields);

    login.PlayerGearEquipDataRecord =
        PlayerGearEquipDataRecord{.EquipBuddyIds = {1, 2, 0},
                                  .EquipInformations = {{GearPartType::WP, 1}, {GearPartType::Neck, 2}},
                                  .Id = 1,
                                  .PlayerId = 7};
    login.PlayerDailyInfoDataRecord = PlayerDailyInfoDataRecord{};
    login.PlayerPatrolDataRecord = PlayerPatrolDataRecord{};
    // The optional needs a value before its fields can be written through the arrow below.
    login.PlayerSpec = PlayerSpec{};
    login.PlayerSpec->Level = 12;
    login.PlayerSpec->LastPingAt = Day(1);
    return login;
}

// A fill that dropped records (a table that did not load, say) would measure less work.
void CheckFilled(benchmark::State& state, const MyPlayer& player) {
    // The sizes must match exactly, so surplus records fail as well as lost ones. After the
    // repeated fills of BM_SecondLogin the gears must still number 1000, which shows that a login
    // with known Ids does not append them again.
    if (player.Gear()->Values().size() != kGears || player.Mail()->Values().size() != kMails ||
        player.Currency()->Values().size() != kCurrencies || player.Buddy()->Values().size() != kBuddies ||
        player.RewardFlag()->Values().size() != kRewardFlags)
        state.SkipWithError("the account does not hold every record of the login");
}

void BM_FirstLogin(benchmark::State& state) {
    PrepareTables();
    const ReplyPackets::LoginResult login = LargeLogin();
    // An optional lets each iteration destroy the account and build a new one in the same place.
    std::optional<MyPlayer> player;
    std::uint64_t allocated = 0;
    for (auto _ : state) {
        // Tearing down the old account and initializing the new one happen with the clock stopped
        // and outside CountAllocations, so the figures cover only the fill of an empty account.
        state.PauseTiming();
        player.reset();
        player.emplace();
        player->Initialize();
        state.ResumeTiming();
        // The login is const, so each iteration gets the same full reply again.
        CountAllocations(allocated, [&] { player->HandleLoginResult(login); });
        benchmark::DoNotOptimize(player->Gear()->Values().data());
    }
    // The loop body has run at least once by now, so the optional holds the account of the last
    // iteration.
    CheckFilled(state, *player);
    ReportAllocations(state, allocated);
}
BENCHMARK(BM_FirstLogin)->Unit(benchmark::kMicrosecond);

// The account already holds what this login brings, as after the first login of the session.
void BM_SecondLogin(benchmark::State& state) {
    PrepareTables();
    const ReplyPackets::LoginResult login = LargeLogin();
    MyPlayer player;
    player.Initialize();
    // This first fill is neither timed nor counted. It makes each measured fill meet an account
    // that already has these records.
    player.HandleLoginResult(login);
    std::uint64_t allocated = 0;
    for (auto _ : state) {
        CountAllocations(allocated, [&] { player.HandleLoginResult(login); });
        benchmark::DoNotOptimize(player.Gear()->Values().data());
    }
    CheckFilled(state, player);
    ReportAllocations(state, allocated);
}
BENCHMARK(BM_SecondLogin)->Unit(benchmark::kMicrosecond);

PlayerFlagDataRecord Flag(std::int64_t id, PlayerFlagType type, std::string value) {
    return {.Id = id, .PlayerId = 7, .Type = type, .Value = std::move(value)};
}

// A third token refreshes, a third pings, a third is a token carrying a set of flag records.
std::vector<std::shared_ptr<ReplyPacket>> FrameReplies() {
    auto token = std::make_shared<ReplyPackets::TokenResult>();
    token->ReplyCode = ReplyCode::Success;
    token->JwtToken = "fresh-token";
    token->ExpireTime = Day(1);

    auto ping = std::make_shared<ReplyPackets::PingResult>();
    ping->ReplyCode = ReplyCode::Success;
    ping->PlayerDailyInfoDataRecord = PlayerDailyInfoDataRecord{};
    ping->PlayerPatrolDataRecord = PlayerPatrolDataRecord{};

    // Copied from the plain token, so both kinds carry the same JwtToken and the check after the
    // loop holds whichever of them is applied last.
    auto flagged = std::make_shared<ReplyPackets::TokenResult>(*token);
    std::vector<PlayerFlagDataRecord> flags;
    const char* contents[] = {"Patrol", "Evolve", "Shop", "Inventory", "Attendance"};
    for (int i = 0; i < 5; ++i)
        flags.push_back(Flag(1 + i, PlayerFlagType::ContentUnlock, contents[i]));
    const char* tutorials[] = {"InGame", "Evolve", "Gear", "Buddy", "Shop"};
    // These Ids run from 10 to 14, clear of the 1 to 5 above. "Evolve" and "Shop" occur in both
    // lists, so only the Id and the type tell those flags apart.
    for (int i = 0; i < 5; ++i)
        flags.push_back(Flag(10 + i, PlayerFlagType::Tutorial, tutorials[i]));
    flagged->PlayerFlagDataRecords = std::move(flags);

    std::vector<std::shared_ptr<ReplyPacket>> replies;
    // The 1000 entries share three packets: 334 point to the token, 333 to the ping and 333 to the
    // flagged token. Refilling the queue therefore copies pointers, not packets.
    for (int i = 0; i < kRepliesPerFrame; ++i) {
        switch (i % 3) {
            case 0:
                replies.push_back(token);
                break;
            case 1:
                replies.push_back(ping);
                break;
            default:
                replies.push_back(flagged);
        }
    }
    return replies;
}

void BM_DispatchOneFrame(benchmark::State& state) {
    PrepareTables();
    // The handler, the network manager and the shared player must all be set up before the first
    // Step, which already dispatches a full queue.
    ReplyPacketHandler::Install();
    ApiNetworkManager& network = ApiNetworkManager::Instance();
    network.Initialize();
    MyPlayer::Instance().Initialize();
    const std::vector<std::shared_ptr<ReplyPacket>> replies = FrameReplies();
    const auto queue = [&] {
        for (const auto& reply : replies)
            network.Receiveds().push_back({0, reply});
    };
    queue();
    platform::Engine::Step(1.0f / 60);  // the flags are held from here on

    std::uint64_t allocated = 0;
    for (auto _ : state) {
        // The step empties the queue, so it is refilled for each iteration, with the clock stopped
        // and outside the allocation count.
        state.PauseTiming();
        queue();
        state.ResumeTiming();
        CountAllocations(allocated, [] { platform::Engine::Step(1.0f / 60); });
    }
    // Checks the end state: nothing left in the queue, the token taken over, and the flag set held
    // once however often it arrived.
    if (!network.Receiveds().empty() || network.JwtToken() != "fresh-token" ||
        MyPlayer::Instance().PlayerFlag()->Values().size() != kFlags)
        state.SkipWithError("the frame did not apply every reply");
    ReportAllocations(state, allocated, kRepliesPerFrame);
    // The rate flag gives replies per second over all iterations and the invert flag turns that
    // into seconds per reply: a frame of 2 ms shows as 2 us.
    state.counters["per_reply"] = benchmark::Counter(
        kRepliesPerFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DispatchOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
