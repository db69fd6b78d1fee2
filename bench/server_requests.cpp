// One request at a time through the local server's router, without HTTP: a new account's Login,
// a returning account's Login and a Ping, each from its frame to the base64 text of its reply.
// What a request costs the server's cores (CPU: every thread of the process), apart from the
// network and the queueing of a burst.
// Run it with 2>/dev/null: the server logs every request to stderr.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "AccountShards.h"
#include "ContentTree.h"
#include "RequestRouter.h"
#include "ServerOptions.h"
#include "base/Base64.h"
#include "data/TableScrambler.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"
#include "support/ScratchFolder.h"

namespace {

using namespace tqv;
using namespace tqv::server;

class LocalRouter {
public:
    LocalRouter() : data_("server_requests") {
        options_.dataDir = data_.Path();
        options_.contentDir = std::filesystem::path(TQV_SOURCE_DIR) / "content";
        options_.xorKey = TableScrambler::kDefaultKey;
        ContentTree::BuildResult built = ContentTree::Build(options_.contentDir / "tables", options_.xorKey);
        if (!built.tree)
            throw std::runtime_error(built.error);
        content_ = std::move(built.tree);
        shards_ = std::make_unique<AccountShards>(options_.dataDir);
        router_ = std::make_unique<RequestRouter>(*content_, *shards_, options_, SystemServerClock());
        router_->WarmUp();
    }

    RouterAnswer Send(const RequestPacket& request, const std::string& token = {}) {
        const Bytes frame = PacketSerializer::Serialize(request);
        return router_->Handle(request.Name(), frame, token.empty() ? std::string() : "Bearer " + token);
    }

    // Signs the sign-in in and gives the token of its account.
    std::string SignIn(const std::string& hashId) {
        const RouterAnswer answer = Send(LoginOf(hashId));
        auto decoded = PacketDeserializer::DeserializeReplyText(answer.body);
        const auto* reply =
            decoded.Ok() ? dynamic_cast<const ReplyPackets::LoginResult*>(decoded.value.get()) : nullptr;
        if (reply == nullptr || !reply->PlayerSpec)
            throw std::runtime_error("the login was not answered");
        return reply->PlayerSpec->GameApiJwtToken;
    }

    static RequestPackets::Login LoginOf(const std::string& hashId) {
        RequestPackets::Login login;
        login.KeyAdd = true;
        login.HashId = hashId;
        login.LoginType = LoginType::Normal;
        return login;
    }

private:
    test::ScratchFolder data_;
    ServerOptions options_;
    std::unique_ptr<ContentTree> content_;
    std::unique_ptr<AccountShards> shards_;
    std::unique_ptr<RequestRouter> router_;
};

void BM_LoginNewAccount(benchmark::State& state) {
    LocalRouter router;
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(router.Send(LocalRouter::LoginOf("new-" + std::to_string(next++))));
    }
}
BENCHMARK(BM_LoginNewAccount)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_LoginReturningAccount(benchmark::State& state) {
    LocalRouter router;
    router.SignIn("returning");
    const RequestPackets::Login login = LocalRouter::LoginOf("returning");
    for (auto _ : state) {
        benchmark::DoNotOptimize(router.Send(login));
    }
}
BENCHMARK(BM_LoginReturningAccount)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_Ping(benchmark::State& state) {
    LocalRouter router;
    const std::string token = router.SignIn("pinging");
    for (auto _ : state) {
        benchmark::DoNotOptimize(router.Send(RequestPackets::Ping{}, token));
    }
}
BENCHMARK(BM_Ping)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
