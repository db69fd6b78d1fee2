// Encode and decode of a login reply with 1,000 gears and 200 mails, against nlohmann-json's own
// dump and parse of the same body: the cost of the protocol's rules and of the frame on top.
#include <benchmark/benchmark.h>

#include <string>

#include "packets/JsonHelper.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketFrame.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/LoginResult.h"

namespace {

using namespace tqv;

ReplyPackets::LoginResult MakeLogin() {
    ReplyPackets::LoginResult login;
    login.ReplyCode = ReplyCode::Success;
    // A fixed time instead of the clock keeps the encoded reply the same from run to run. The
    // parse result is dereferenced unchecked, so the text must stay valid.
    const DateTime now = *DateTime::ParseIso8601("2024-05-01T13:05:09.1234567Z");
    auto& gears = login.PlayerGearDataRecords.emplace();
    for (int i = 0; i < 1000; ++i) {
        // DataId runs from 10000 to 10299 and Level from 0 to 49. The Ids need more than 32 bits
        // and have 13 digits each in the JSON.
        gears.push_back(
            {.DataId = 10'000 + i % 300, .Id = 9'000'000'000'000 + i, .Level = i % 50, .PlayerId = 77});
    }
    auto& mails = login.PlayerMailDataRecords.emplace();
    for (int i = 0; i < 200; ++i) {
        MailContent content{.Content = "Thank you for playing. Here is a small gift for today.",
                            .Rewards = std::vector<RewardInformation>{{100, 1, DataType::Currency},
                                                                      {5, 2, DataType::Currency},
                                                                      {1, 3001, DataType::Gear}},
                            .Title = "Daily gift " + std::to_string(i)};
        // A third of the mails, 67 of 200, are marked as rewarded and every second one as read, so
        // both values of each flag occur.
        mails.push_back({.ExpiredAt = now + std::chrono::hours(24 * 7),
                         .Id = 5'000'000'000 + i,
                         .IsReward = i % 3 == 0,
                         .MailContent = std::move(content),
                         .Read = i % 2 == 0,
                         .CreateAt = now});
    }
    login.PlayerSpec.emplace();
    login.PlayerSpec->Name = "Player";
    // One long string without characters that JSON has to escape.
    login.PlayerSpec->GameApiJwtToken = std::string(300, 't');
    return login;
}

// Built once and shared, so the frame, the JSON body and the encode benchmark all start from the
// same reply.
const ReplyPackets::LoginResult& Login() {
    static const ReplyPackets::LoginResult login = MakeLogin();
    return login;
}

const Bytes& LoginFrame() {
    static const Bytes frame = PacketSerializer::Serialize(Login());
    return frame;
}

// The view stays valid because the static string lives until the program ends.
std::string_view LoginBody() {
    static const std::string body = JsonHelper::ToJson(Login());
    return body;
}

void EncodeLoginResult(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PacketSerializer::Serialize(Login()));
    }
    // Encode and decode both count the bytes of the finished frame, so their rates can be compared
    // directly. The two raw benchmarks count the JSON body alone.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LoginFrame().size()));
}
BENCHMARK(EncodeLoginResult)->Unit(benchmark::kMicrosecond);

void DecodeLoginResult(benchmark::State& state) {
    for (auto _ : state) {
        auto reply = PacketDeserializer::DeserializeReply(LoginFrame());
        if (!reply.Ok()) {
            // Once an error is reported the loop has to be left by hand, hence the break.
            state.SkipWithError(reply.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(reply.value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LoginFrame().size()));
}
BENCHMARK(DecodeLoginResult)->Unit(benchmark::kMicrosecond);

void RawDumpOfTheSameJson(benchmark::State& state) {
    // Parsed before the loop, so only the dump is timed.
    const nlohmann::json tree = nlohmann::json::parse(LoginBody());
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.dump());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LoginBody().size()));
}
BENCHMARK(RawDumpOfTheSameJson)->Unit(benchmark::kMicrosecond);

void RawParseOfTheSameJson(benchmark::State& state) {
    for (auto _ : state) {
        // The parsed tree is a temporary, so freeing it is timed along with the parse.
        benchmark::DoNotOptimize(nlohmann::json::parse(LoginBody()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LoginBody().size()));
}
BENCHMARK(RawParseOfTheSameJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
