// 64 players at once against a real tqv-server on 127.0.0.1: each signs a new account in with
// Login, then sends 50 Pings (other counts as arguments: players, then pings, then "new" or "kept"
// for one mode only). Run once with a new connection per request, as the game client sends them,
// and once over kept-alive connections. Then the same players ping a bare HTTP server of the same
// library and settings that answers every request at once with a ready ping reply: what the
// connections, the HTTP library and the players' own decoding cost on this machine, without the
// game server. Prints p50/p99/max of Login and Ping per mode, requests that got no reply, and the
// kernel's count of connections dropped from a full listen queue (each one is retried by the client
// a second later).
// Run it with 2>/dev/null: the server logs every request to stderr.
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "data/TableScrambler.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"
#include "support/ScratchFolder.h"

namespace {

using namespace tqv;
using namespace tqv::server;
using Clock = std::chrono::steady_clock;

int players = 64;
int pingsPerPlayer = 50;

struct Samples {
    std::vector<double> loginMs;
    std::vector<double> pingMs;
    int unanswered = 0;
};

// The kernel's ListenDrops (TcpExt): SYNs dropped because a listen queue was full.
long long ListenDrops() {
    std::ifstream netstat("/proc/net/netstat");
    std::string names;
    std::string values;
    while (std::getline(netstat, names) && std::getline(netstat, values)) {
        if (!names.starts_with("TcpExt:")) {
            continue;
        }
        std::istringstream nameWords(names);
        std::istringstream valueWords(values);
        std::string name;
        std::string value;
        while (nameWords >> name && valueWords >> value) {
            if (name == "ListenDrops") {
                return std::stoll(value);
            }
        }
    }
    return 0;
}

// One player's client: a new connection per request, or one kept-alive connection.
class Player {
public:
    Player(int port, bool keepAlive) : port_(port), keepAlive_(keepAlive) {
        if (keepAlive_) {
            kept_ = MakeClient();
            kept_->set_keep_alive(true);
        }
    }

    // The decoded reply and the milliseconds it took; null when none came back.
    std::unique_ptr<ReplyPacket> Send(const RequestPacket& request, const std::string& token, double& ms) {
        const Bytes frame = PacketSerializer::Serialize(request);
        httplib::Headers headers;
        if (!token.empty()) {
            headers.emplace("Authorization", "Bearer " + token);
        }
        const auto start = Clock::now();
        std::unique_ptr<httplib::Client> fresh = keepAlive_ ? nullptr : MakeClient();
        httplib::Client& client = keepAlive_ ? *kept_ : *fresh;
        std::string path = "/";
        path += request.Name();
        const auto result =
            client.Post(path, headers, std::string(frame.begin(), frame.end()), "application/octet-stream");
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!result || result->status != 200) {
            return nullptr;
        }
        auto decoded = PacketDeserializer::DeserializeReplyText(result->body);
        if (!decoded.Ok() || decoded.value->ReplyCode != ReplyCode::Success) {
            return nullptr;
        }
        return std::move(decoded.value);
    }

private:
    // The game client's HTTP library sends without Nagle's delay; so does this one.
    std::unique_ptr<httplib::Client> MakeClient() const {
        auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client->set_tcp_nodelay(true);
        return client;
    }

    int port_;
    bool keepAlive_;
    std::unique_ptr<httplib::Client> kept_;
};

// Pings only, with no account: for the bare server.
void PingOnly(int port, bool keepAlive, int /*index*/, std::barrier<>& start, Samples& mine) {
    Player player(port, keepAlive);
    start.arrive_and_wait();
    for (int i = 0; i < pingsPerPlayer; ++i) {
        double ms = 0;
        if (player.Send(RequestPackets::Ping{}, "token", ms) == nullptr) {
            ++mine.unanswered;
        }
        mine.pingMs.push_back(ms);
    }
}

void Play(int port, bool keepAlive, int index, std::barrier<>& start, Samples& mine) {
    Player player(port, keepAlive);
    start.arrive_and_wait();
    RequestPackets::Login login;
    login.KeyAdd = true;
    login.HashId = "load-" + std::to_string(keepAlive) + "-" + std::to_string(index);
    login.LoginType = LoginType::Normal;
    double ms = 0;
    const std::unique_ptr<ReplyPacket> signedIn = player.Send(login, {}, ms);
    mine.loginMs.push_back(ms);
    const auto* loginReply = dynamic_cast<const ReplyPackets::LoginResult*>(signedIn.get());
    if (loginReply == nullptr || !loginReply->PlayerSpec) {
        ++mine.unanswered;
        return;
    }
    const std::string token = loginReply->PlayerSpec->GameApiJwtToken;
    for (int i = 0; i < pingsPerPlayer; ++i) {
        const std::unique_ptr<ReplyPacket> pong = player.Send(RequestPackets::Ping{}, token, ms);
        mine.pingMs.push_back(ms);
        if (pong == nullptr) {
            ++mine.unanswered;
        }
    }
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

using PlayerRun = void (*)(int port, bool keepAlive, int index, std::barrier<>& start, Samples& mine);

// Runs every player against the port and prints one row of figures; false when a request went
// unanswered or a connection was dropped.
bool Measure(const char* label, int port, bool keepAlive, PlayerRun run) {
    const long long dropsBefore = ListenDrops();
    std::vector<Samples> perPlayer(static_cast<std::size_t>(players));
    std::barrier<> start(players);
    std::vector<std::thread> threads;
    for (int i = 0; i < players; ++i) {
        threads.emplace_back(run, port, keepAlive, i, std::ref(start), std::ref(perPlayer[i]));
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const long long drops = ListenDrops() - dropsBefore;

    Samples all;
    for (const Samples& samples : perPlayer) {
        all.loginMs.insert(all.loginMs.end(), samples.loginMs.begin(), samples.loginMs.end());
        all.pingMs.insert(all.pingMs.end(), samples.pingMs.begin(), samples.pingMs.end());
        all.unanswered += samples.unanswered;
    }
    std::fprintf(stdout, "%-20s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %10d %12lld\n", label,
                 Percentile(all.loginMs, 0.5), Percentile(all.loginMs, 0.99), Percentile(all.loginMs, 1),
                 Percentile(all.pingMs, 0.5), Percentile(all.pingMs, 0.99), Percentile(all.pingMs, 1),
                 all.unanswered, drops);
    return all.unanswered == 0 && drops == 0;
}

bool RunMode(bool keepAlive) {
    tqv::test::ScratchFolder data("server_load");
    ServerOptions options;
    options.dataDir = data.Path();
    options.contentDir = std::filesystem::path(TQV_SOURCE_DIR) / "content";
    options.xorKey = TableScrambler::kDefaultKey;
    GameServer::StartResult started = GameServer::Start(options);
    if (!started.server) {
        std::fprintf(stdout, "server did not start: %s\n", started.error.c_str());
        return false;
    }
    return Measure(keepAlive ? "keep-alive" : "new-connection", started.server->Port(), keepAlive, &Play);
}

// The game server's HTTP settings: no Nagle delay, a wide listen queue, a worker per player.
class BareServer : public httplib::Server {
public:
    BareServer() {
        set_tcp_nodelay(true);
        new_task_queue = [] { return new httplib::ThreadPool(128); };
        ReplyPackets::PingResult pong;
        pong.ReplyCode = ReplyCode::Success;
        // As large as the game server's usual ping reply.
        pong.PingPlayerSpec.emplace();
        pong.PlayerDailyInfoDataRecord.emplace();
        pong.PlayerPatrolDataRecord.emplace();
        reply_ = PacketSerializer::SerializeReplyText(pong);
        Post(R"(/([A-Za-z0-9_]+))", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply_, "text/plain");
        });
    }

    int Start() {
        const int port = bind_to_any_port("127.0.0.1");
        if (port <= 0 || ::listen(svr_sock_, 1024) != 0) {
            return -1;
        }
        listening_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return port;
    }

    ~BareServer() override {
        stop();
        if (listening_.joinable()) {
            listening_.join();
        }
    }

private:
    std::string reply_;
    std::thread listening_;
};

bool RunBare(bool keepAlive) {
    BareServer bare;
    const int port = bare.Start();
    if (port <= 0) {
        std::fprintf(stdout, "bare server did not start\n");
        return false;
    }
    return Measure(keepAlive ? "bare keep-alive" : "bare new-connection", port, keepAlive, &PingOnly);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        players = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        pingsPerPlayer = std::max(0, std::atoi(argv[2]));
    std::fprintf(stdout, "%d players, Login then %d Pings each; milliseconds\n", players, pingsPerPlayer);
    std::fprintf(stdout, "%-20s %9s %9s %9s %9s %9s %9s %10s %12s\n", "mode", "login p50", "login p99",
                 "login max", "ping p50", "ping p99", "ping max", "unanswered", "listen drops");
    const std::string only = argc > 3 ? argv[3] : "";
    const bool fresh = only == "kept" || RunMode(false);
    const bool kept = only == "new" || RunMode(true);
    const bool bareFresh = only == "kept" || RunBare(false);
    const bool bareKept = only == "new" || RunBare(true);
    return fresh && kept && bareFresh && bareKept ? 0 : 1;
}
