#pragma once
// HTTP through libcurl on a small worker pool. The request's blocking exchange runs on a worker;
// its completion callback runs on that worker too, so callers hand results to the main thread
// (Engine::PostToMainThread) or poll a ManualResetEvent.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initiallySet = false) : set_(initiallySet) {}
    void Set();
    void Reset();
    bool IsSet() const;
    // True when set within the timeout.
    bool Wait(double timeoutSeconds);

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool set_;
};

// Runs queued jobs in order on a few threads. Destruction drops the jobs not yet started and joins
// the threads; a job queued after that is dropped.
class WorkerPool {
public:
    explicit WorkerPool(int threads = 4);
    ~WorkerPool();
    void Queue(std::function<void()> job);
    static WorkerPool& Shared();

private:
    void Work();
    std::mutex mutex_;
    std::condition_variable available_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

struct HttpResponse {
    enum class Error { None, Timeout, ConnectionFailed, HostNotFound, Aborted, TooLarge, Other };
    Error error = Error::None;
    long status = 0;        // HTTP status; 0 when no response arrived
    std::string body;       // decoded (gzip and deflate are undone)
    std::string errorText;  // libcurl's text for a transport error
    bool Ok() const { return error == Error::None && status >= 200 && status < 300; }
};

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    // The whole exchange, on the steady clock; 0 waits for as long as the server takes.
    double timeoutSeconds = 100;
    // The most body bytes accepted, received and after decoding; a larger body ends the transfer
    // with Error::TooLarge and no body.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{64} << 20;
};

// A request in flight; Abort ends it with Error::Aborted, from any thread.
class HttpCall {
public:
    void Abort();
    bool Aborted() const { return aborted_; }
    // The transport's way to end its wait at once: runs on Abort, or now when already aborted.
    // An empty function takes it away again before the transport's state goes.
    void SetWake(std::function<void()> wake);

private:
    std::atomic<bool> aborted_{false};
    std::mutex wakeMutex_;
    std::function<void()> wake_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Runs the exchange on the worker pool; onDone runs on the worker.
    virtual std::shared_ptr<HttpCall> Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;
    // Blocking exchange on the calling thread.
    virtual HttpResponse SendBlocking(const HttpRequest& request) = 0;

    static HttpClient& Current();
    static void Set(std::shared_ptr<HttpClient> client);  // nullptr restores the libcurl client
};

// Each exchange is one libcurl transfer that a call's Abort or Close ends at once.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    std::shared_ptr<HttpCall> Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    HttpResponse SendBlocking(const HttpRequest& request) override;
    // Ends every exchange in flight with Error::Aborted and refuses later ones the same way, so that
    // no thread waits on a server when the process leaves; the number of exchanges it ended.
    int Close();
    // The number of exchanges still running; safe from any thread.
    int InFlight() const;
    // Sets libcurl up once; safe from any thread.
    static void GlobalInit();

private:
    class Transfers;
    std::shared_ptr<Transfers> transfers_;
};

}  // namespace platform
