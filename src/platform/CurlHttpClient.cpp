// One libcurl transfer per exchange, so exchanges on different workers share nothing. The client
// keeps the calls of its exchanges in flight so that Close can end them all.
#include <curl/curl.h>

#include <mutex>
#include <vector>

#include "platform/CurlTransfer.h"
#include "platform/Http.h"

namespace platform {

class CurlHttpClient::Transfers {
public:
    // Runs the exchange unless the client is closed, which ends it at once as aborted.
    HttpResponse Run(const HttpRequest& request, const std::shared_ptr<HttpCall>& call) {
        if (!Add(call)) {
            HttpResponse closed;
            closed.error = HttpResponse::Error::Aborted;
            closed.errorText = "the HTTP client is closed";
            return closed;
        }
        HttpResponse response = CurlTransfer(request, *call).Run();
        Remove(call.get());
        return response;
    }

    int Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        for (const auto& call : calls_)
            call->Abort();
        return static_cast<int>(calls_.size());
    }

    int InFlight() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(calls_.size());
    }

private:
    bool Add(std::shared_ptr<HttpCall> call) {
        std::lock_guard lock(mutex_);
        if (closed_)
            return false;
        calls_.push_back(std::move(call));
        return true;
    }

    void Remove(const HttpCall* call) {
        std::lock_guard lock(mutex_);
        std::erase_if(calls_, [call](const auto& kept) { return kept.get() == call; });
    }

    std::mutex mutex_;
    bool closed_ = false;
    std::vector<std::shared_ptr<HttpCall>> calls_;
};

CurlHttpClient::CurlHttpClient() : transfers_(std::make_shared<Transfers>()) {}

void CurlHttpClient::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<HttpCall> CurlHttpClient::Send(HttpRequest request,
                                               std::function<void(HttpResponse)> onDone) {
    auto call = std::make_shared<HttpCall>();
    // The job keeps the list of transfers alive, so the client may go before its exchanges end.
    WorkerPool::Shared().Queue(
        [transfers = transfers_, call, request = std::move(request), onDone = std::move(onDone)] {
            HttpResponse response = transfers->Run(request, call);
            if (onDone)
                onDone(std::move(response));
        });
    return call;
}

HttpResponse CurlHttpClient::SendBlocking(const HttpRequest& request) {
    return transfers_->Run(request, std::make_shared<HttpCall>());
}

int CurlHttpClient::InFlight() const {
    return transfers_->InFlight();
}

int CurlHttpClient::Close() {
    return transfers_->Close();
}

}  // namespace platform
