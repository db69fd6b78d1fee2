/*
 * Checks the libcurl client against a real HTTP server on the loopback address. SetUp registers
 * the routes, binds a free port and serves from a second thread; TearDown releases blocked
 * handlers, stops the server and joins the thread. Requests go through SendBlocking or Send, and
 * the tests compare status, body and error kind of the response, or what the server received.
 * Handlers run on server threads, so the state they share with a test is guarded by a mutex or
 * passed through an event.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include "platform/EngineLog.h"
#include "platform/Http.h"
#include "support/ScopedGlobals.h"

using platform::CurlHttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::ManualResetEvent;

namespace {

// windowBits 31 gives the gzip format, 15 the zlib format that "deflate" means in HTTP.
std::string Compress(const std::string& text, int windowBits) {
    // Zeroing leaves the allocator fields null, which makes zlib use its own; deflateInit2 reads
    // them.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is asked after the init, so it allows for the chosen format. With that much
    // room, a single deflate call with Z_FINISH packs the whole text.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    // zlib's input pointer is not const by default, but deflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the upper bound down to the bytes written. The count lives in the
    // stream, so it is read before the stream is ended.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// The gzip form of that many zero bytes, packed a slice at a time: about 1 KB per MB.
std::string GzipOfZeros(std::size_t bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // One block of 1 MiB is fed again and again, so memory stays small however many bytes are
    // asked for.
    const std::string zeros(std::size_t{1} << 20, '\0');
    std::string packed;
    char out[1 << 16];
    std::size_t left = bytes;
    // The body runs at least once, so even zero bytes reach Z_FINISH and give a complete, empty
    // gzip stream.
    do {
        const std::size_t slice = std::min(left, zeros.size());
        left -= slice;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(slice);
        // `left` is already reduced by this slice, so zero means that this is the last one.
        // Finishing earlier would end the stream before all input is in.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that more output is waiting, so deflate is called again
        // until it leaves room. Moving on at once could lose data or overwrite input not yet
        // taken.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            packed.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (left > 0);
    deflateEnd(&stream);
    return packed;
}

// About 1 MB of gzip that unpacks to 1 GB.
const std::string& GzipBomb() {
    // Built on first use and then shared. Initialisation of a local static is thread-safe, which
    // matters because both a test and a server handler call this.
    static const std::string bomb = GzipOfZeros(std::size_t{1} << 30);
    return bomb;
}

std::string LongText() {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "<ChapterData><Id>" + std::to_string(i) + "</Id></ChapterData>\n";
    return text;
}

// A real HTTP server on a free loopback port, run on its own thread for the test's length.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The handler runs on a server thread while the test thread reads the copy through
                // Received.
                std::lock_guard lock(mutex_);
                received_ = request;
            }
            // 201 and not the usual 200, so a client that merely assumed success would be noticed.
            response.status = 201;
            response.set_content("got " + request.body, "application/octet-stream");
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("status body", "application/octet-stream");
        });
        server_.Get("/binary", [](const httplib::Request&, httplib::Response& response) {
            // The length is given because the text holds zero bytes; without it the string would
            // end up empty.
            response.set_content(std::string("\x00\x01\xff\x00tail", 8), "application/octet-stream");
        });
        server_.Get(R"(/(gzip|deflate))", [](const httplib::Request& request, httplib::Response& response) {
            bool gzip = request.matches[1] == "gzip";
            response.set_header("Content-Encoding", gzip ? "gzip" : "deflate");
            response.set_content(Compress(LongText(), gzip ? 31 : 15), "application/octet-stream");
        });
        server_.Get("/gzip-bomb", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(GzipBomb(), "application/octet-stream");
        });
        server_.Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'),
                                 "application/octet-stream");
        });
        // No Content-Length: the size shows only as the chunks arrive.
        server_.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t size = std::stoul(request.matches[1]);
            response.set_chunked_content_provider(
                "application/octet-stream", [size](std::size_t offset, httplib::DataSink& sink) {
                    // The server calls this repeatedly with the offset reached so far. A size of
                    // 1000 takes ten slices of 100, and the next call ends the body.
                    if (offset >= size) {
                        sink.done();
                        return true;
                    }
                    const std::string slice(std::min<std::size_t>(100, size - offset), 'x');
                    return sink.write(slice.data(), slice.size());
                });
        });
        // Promises 1000 bytes, sends 10, then drops the connection.
        server_.Get("/cut-off", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(1000, "application/octet-stream",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("0123456789", 10);
                                              // Returning false reports failure, which ends the
                                              // reply 990 bytes short.
                                              return false;
                                          });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Set before blocking, so a test can wait until its request has really arrived.
            slowArrived_.Set();
            std::unique_lock lock(mutex_);
            // Holds the reply back until TearDown; within a test this route never answers.
            released_.wait(lock, [this] { return release_; });
            response.set_content("late", "application/octet-stream");
        });
        // Binding comes before the thread starts, so the port is known and Url can be used as soon
        // as SetUp is done.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and leave the server thread running.
        for (int i = 0; i < 10000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The loop above gives the server about 10 s at least to come up, then the test fails
        // instead of hanging.
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        {
            // Blocked handlers have to be released before the server is stopped and joined, or the
            // join could wait forever. The flag is changed under the mutex so that a handler about
            // to wait cannot miss the wake-up.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        // If SetUp failed before it started the thread, TearDown still runs, and joining an empty
        // thread would throw.
        if (thread_.joinable())
            thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    HttpRequest Get(const std::string& path) const {
        HttpRequest request;
        request.method = "GET";
        request.url = Url(path);
        // Generous for loopback, so that a slow machine does not turn other results into timeouts.
        request.timeoutSeconds = 20;
        return request;
    }

    // Returns a copy made under the lock, so the caller can read it while the server goes on.
    httplib::Request Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    // Used directly and not through HttpClient::Current, so these tests do not depend on which
    // client is installed.
    CurlHttpClient client_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    // Guarded by mutex_, like received_.
    bool release_ = false;
    ManualResetEvent slowArrived_;
    httplib::Request received_;
};

TEST_F(HttpClientTest, PostCarriesBodyAndHeadersAndGivesTheStatus) {
    // No method is set; the server must see POST, which is therefore the default.
    HttpRequest request;
    request.url = Url("/echo");
    // The length of 11 keeps the zero byte in the middle; a client that treated the body as a C
    // string would send 5 bytes.
    request.body = std::string("frame\0bytes", 11);
    request.headers = {{"Content-Type", "application/octet-stream"},
                       {"Authorization", "Bearer secret-token"},
                       {"OsName", "Linux"},
                       {"TimeZoneInfo", "Asia/Seoul"}};
    request.timeoutSeconds = 20;
    platform::LogCapture log;

    HttpResponse response = client_.SendBlocking(request);

    EXPECT_EQ(response.error, HttpResponse::Error::None) << response.errorText;
    EXPECT_EQ(response.status, 201);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "got " + request.body);
    httplib::Request received = Received();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, request.body);
    EXPECT_EQ(received.get_header_value("Authorization"), "Bearer secret-token");
    EXPECT_EQ(received.get_header_value("OsName"), "Linux");
    EXPECT_EQ(received.get_header_value("TimeZoneInfo"), "Asia/Seoul");
    EXPECT_EQ(received.get_header_value("Content-Type"), "application/octet-stream");
    // The capture was opened before the request, so it would show a client that logs the
    // Authorization value.
    EXPECT_FALSE(log.Contains("secret-token"));
}

TEST_F(HttpClientTest, StatusCodesArriveWithTheirBody) {
    // 302 must come back as it is and not be followed. The error codes count as delivered replies:
    // the transport error is None while Ok is false.
    for (int status : {200, 302, 404, 500, 503}) {
        SCOPED_TRACE(status);
        HttpResponse response = client_.SendBlocking(Get("/status/" + std::to_string(status)));
        EXPECT_EQ(response.error, HttpResponse::Error::None) << response.errorText;
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.Ok(), status < 300);
        EXPECT_EQ(response.body, "status body");
    }
}

TEST_F(HttpClientTest, GetReturnsBinaryBodiesExactly) {
    HttpResponse response = client_.SendBlocking(Get("/binary"));
    EXPECT_TRUE(response.Ok()) << response.errorText;
    EXPECT_EQ(response.body, std::string("\x00\x01\xff\x00tail", 8));
}

TEST_F(HttpClientTest, CompressedBodiesAreDecoded) {
    // The request names gzip both times, so the deflate reply has to be decoded although it was
    // not asked for.
    for (std::string encoding : {"gzip", "deflate"}) {
        SCOPED_TRACE(encoding);
        HttpRequest request = Get("/" + encoding);
        // The game names the encoding itself; decoding must not depend on libcurl's own header.
        request.headers["Accept-Encoding"] = "gzip";
        HttpResponse response = client_.SendBlocking(request);
        EXPECT_TRUE(response.Ok()) << response.errorText;
        EXPECT_EQ(response.body, LongText());
    }
}

TEST_F(HttpClientTest, AReplyThatUnpacksPastTheDefaultLimitIsRefusedWithoutItsBody) {
    // Packed first, so that packing takes none of the request's time.
    ASSERT_LT(GzipBomb().size(), std::size_t{2} << 20);
    // The packed size was checked to be under 2 MiB, while the unpacked body is 1 GiB. The request
    // leaves maxBodyBytes at its default, so the limit has to count decoded bytes.
    HttpResponse response = client_.SendBlocking(Get("/gzip-bomb"));
    EXPECT_EQ(response.error, HttpResponse::Error::TooLarge) << response.errorText;
    EXPECT_FALSE(response.Ok());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, ABodyOverTheLimitIsRefusedWithOrWithoutItsLengthAhead) {
    struct Case {
        std::string path;
        HttpResponse::Error error;
    };
    // The limit is inclusive: 1000 bytes pass and 1001 do not. The sized replies announce their
    // length in a header; the chunked ones can be refused only while the data comes in.
    const Case cases[] = {{"/sized/1000", HttpResponse::Error::None},
                          {"/sized/1001", HttpResponse::Error::TooLarge},
                          {"/chunked/1000", HttpResponse::Error::None},
                          {"/chunked/5000", HttpResponse::Error::TooLarge}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest request = Get(c.path);
        request.maxBodyBytes = 1000;
        HttpResponse response = client_.SendBlocking(request);
        EXPECT_EQ(response.error, c.error) << response.errorText;
        // A refused reply gives no partial body, not even the first 1000 bytes.
        EXPECT_EQ(response.body.size(), c.error == HttpResponse::Error::None ? 1000u : 0u);
    }
}

TEST_F(HttpClientTest, OnlyTheHeadersTheRequestNamesAreSent) {
    HttpRequest bare;
    bare.url = Url("/echo");
    // Large enough that libcurl would otherwise ask for a "100 Continue" first.
    bare.body = std::string(std::size_t{2} << 20, 'x');
    bare.timeoutSeconds = 20;
    HttpResponse bareResponse = client_.SendBlocking(bare);
    ASSERT_TRUE(bareResponse.Ok()) << bareResponse.status << " " << bareResponse.errorText;
    httplib::Request received = Received();
    // libcurl adds headers of its own to a POST, such as Accept and a form Content-Type. The
    // client must suppress those the request does not name.
    for (const char* added : {"Accept", "Expect", "Content-Type", "User-Agent"})
        EXPECT_FALSE(received.has_header(added)) << added << ": " << received.get_header_value(added);
    EXPECT_EQ(received.body.size(), bare.body.size());

    // A copy of the first request, large body included, so the headers are the only difference.
    HttpRequest named = bare;
    named.headers = {{"Accept", "application/octet-stream"}, {"Content-Type", "application/octet-stream"}};
    HttpResponse namedResponse = client_.SendBlocking(named);
    ASSERT_TRUE(namedResponse.Ok()) << namedResponse.status << " " << namedResponse.errorText;
    received = Received();
    for (const auto& [name, value] : named.headers) {
        // The count shows that the named value replaces a default one and is not sent next to it.
        EXPECT_EQ(received.get_header_value_count(name), 1u) << name;
        EXPECT_EQ(received.get_header_value(name), value);
    }
}

TEST_F(HttpClientTest, AReplyCutOffMidBodyIsAFailedConnection) {
    HttpResponse response = client_.SendBlocking(Get("/cut-off"));
    // Status and headers had arrived in order, yet the missing bytes make the whole reply a
    // failure, and the 10 received ones are dropped.
    EXPECT_EQ(response.error, HttpResponse::Error::ConnectionFailed) << response.errorText;
    EXPECT_FALSE(response.Ok());
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.errorText.empty());
}

TEST_F(HttpClientTest, TransportFailuresAreToldApart) {
    HttpRequest slow = Get("/slow");
    // The route does not answer before TearDown, so the request can end only through this limit.
    slow.timeoutSeconds = 0.3;
    EXPECT_EQ(client_.SendBlocking(slow).error, HttpResponse::Error::Timeout);

    // A port that is bound but not listening refuses connections.
    int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system pick a free one; getsockname reads it back after
    // the bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    HttpRequest refused = Get("/");
    refused.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // The socket is kept open during the request, so no other program can take the port and
    // answer.
    HttpResponse refusedResponse = client_.SendBlocking(refused);
    ::close(socketFd);
    EXPECT_EQ(refusedResponse.error, HttpResponse::Error::ConnectionFailed);
    // No reply arrived, so there is no HTTP status to report.
    EXPECT_EQ(refusedResponse.status, 0);
    EXPECT_FALSE(refusedResponse.errorText.empty());

    HttpRequest unknownHost = Get("/");
    // The .invalid domain is reserved and never resolves in public DNS.
    unknownHost.url = "http://tqv-no-such-host.invalid/";
    EXPECT_EQ(client_.SendBlocking(unknownHost).error, HttpResponse::Error::HostNotFound);
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentSafelyAreRefused) {
    HttpRequest injected = Get("/binary");
    // The line break would end this header and start another one in the request.
    injected.headers["OsVersion"] = "Linux\r\nX-Injected: 1";
    HttpRequest unsupported = Get("/binary");
    unsupported.method = "DELETE";
    HttpRequest localFile = Get("/binary");
    // libcurl can also read local files through this scheme, so the client must restrict what it
    // accepts.
    localFile.url = "file:///etc/passwd";
    for (const HttpRequest& request : {injected, unsupported, localFile}) {
        SCOPED_TRACE(request.url);
        HttpResponse response = client_.SendBlocking(request);
        // The first two ask for a route that does answer, so a request sent despite its fault
        // would come back with a body.
        EXPECT_EQ(response.error, HttpResponse::Error::Other);
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(HttpClientTest, SendCompletesOnAWorker) {
    // The callback writes to these locals from another thread, so they have to live until it has
    // run; waiting for the event ensures that.
    ManualResetEvent done;
    HttpResponse received;
    std::thread::id worker;
    HttpRequest request;
    request.url = Url("/echo");
    request.body = "ping";
    client_.Send(request, [&](HttpResponse response) {
        received = std::move(response);
        worker = std::this_thread::get_id();
        // Set last, so that the response and thread id are complete when the waiting test reads
        // them.
        done.Set();
    });
    ASSERT_TRUE(done.Wait(30));
    EXPECT_EQ(received.status, 201);
    EXPECT_EQ(received.body, "got ping");
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AbortEndsARequestInFlight) {
    ManualResetEvent done;
    HttpResponse received;
    auto call = client_.Send(Get("/slow"), [&](HttpResponse response) {
        received = std::move(response);
        done.Set();
    });
    // Waits until the server holds the request; an earlier Abort might hit a call that has not
    // been sent yet.
    ASSERT_TRUE(slowArrived_.Wait(30));
    EXPECT_FALSE(done.IsSet());
    call->Abort();
    // The handler is still blocked, so the completion comes from the abort. The callback must run
    // in this case too, with Aborted as its error.
    ASSERT_TRUE(done.Wait(30));
    EXPECT_EQ(received.error, HttpResponse::Error::Aborted);
    EXPECT_FALSE(received.Ok());
}

TEST(HttpClientCurrentTest, DefaultsToLibcurlAndCanBeReplaced) {
    // Sends nothing and never calls back; the test compares its address only.
    class StubClient : public platform::HttpClient {
    public:
        std::shared_ptr<platform::HttpCall> Send(HttpRequest, std::function<void(HttpResponse)>) override {
            return nullptr;
        }
        HttpResponse SendBlocking(const HttpRequest&) override { return {}; }
    };
    auto stub = std::make_shared<StubClient>();
    const tqv::test::ScopedHttpClient stubInstalled(stub);
    EXPECT_EQ(&platform::HttpClient::Current(), stub.get());
    // A null client brings back the default one. The two scopes are nested and end in reverse
    // order, so the stub's scope is the last to end.
    const tqv::test::ScopedHttpClient defaultInstalled(nullptr);
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&platform::HttpClient::Current()), nullptr);
}

}  // namespace
