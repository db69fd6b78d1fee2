// One libcurl easy handle per exchange, so exchanges on different workers share nothing.
// Abort works through the transfer-progress callback, which libcurl calls often during a transfer
// and about once a second while it waits. Request headers carry the bearer token: nothing here logs
// them, and libcurl's own verbose output stays off.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "platform/Http.h"

namespace platform {
namespace {

constexpr double maxConnectSeconds = 10;

HttpResponse Failure(HttpResponse::Error error, std::string text) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

HttpResponse::Error ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpResponse::Error::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResponse::Error::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpResponse::Error::HostNotFound;
        // The connection could not be opened or broke during the exchange.
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            return HttpResponse::Error::ConnectionFailed;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpResponse::Error::Aborted;
        default:
            return HttpResponse::Error::Other;
    }
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
    return std::any_of(request.headers.begin(), request.headers.end(), [&](const auto& header) {
        return std::equal(
            header.first.begin(), header.first.end(), name.begin(), name.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    });
}

// The request's header lines; none when a name or value would break the header block.
struct HeaderList {
    curl_slist* lines = nullptr;
    ~HeaderList() { curl_slist_free_all(lines); }
    bool Add(const std::string& line) {
        curl_slist* grown = curl_slist_append(lines, line.c_str());
        if (grown == nullptr)
            return false;
        lines = grown;
        return true;
    }
};

bool BuildHeaders(const HttpRequest& request, HeaderList& list) {
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            return false;
        // "Name;" is libcurl's way of sending a header with an empty value.
        if (!list.Add(value.empty() ? name + ";" : name + ": " + value))
            return false;
    }
    // Without this, libcurl waits for a "100 Continue" before sending larger bodies.
    if (!HasHeader(request, "Expect") && !list.Add("Expect:"))
        return false;
    return true;
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

int CheckAborted(void* call, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return call != nullptr && static_cast<const HttpCall*>(call)->Aborted() ? 1 : 0;
}

long Milliseconds(double seconds) {
    return static_cast<long>(std::ceil(seconds * 1000));
}

HttpResponse Exchange(const HttpRequest& request, const HttpCall* call) {
    if (request.method != "GET" && request.method != "POST")
        return Failure(HttpResponse::Error::Other, "unsupported method " + request.method);
    HeaderList headers;
    if (!BuildHeaders(request, headers))
        return Failure(HttpResponse::Error::Other, "a request header has an invalid name or value");
    if (call != nullptr && call->Aborted())
        return Failure(HttpResponse::Error::Aborted, "aborted");

    CurlHttpClient::GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        return Failure(HttpResponse::Error::Other, "cannot create a transfer");
    CURL* easy = handle.get();

    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.lines);
    // An empty list asks for every encoding libcurl can decode (gzip, deflate, ...) and decodes it.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, CheckAborted);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, call);
    if (request.timeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         Milliseconds(std::min(request.timeoutSeconds, maxConnectSeconds)));
    }
    if (request.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = curl_easy_perform(easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.error = ErrorOf(code);
    if (code != CURLE_OK)
        response.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    return response;
}

}  // namespace

void CurlHttpClient::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::shared_ptr<HttpCall> CurlHttpClient::Send(HttpRequest request,
                                               std::function<void(HttpResponse)> onDone) {
    auto call = std::make_shared<HttpCall>();
    WorkerPool::Shared().Queue([call, request = std::move(request), onDone = std::move(onDone)] {
        HttpResponse response = Exchange(request, call.get());
        if (onDone)
            onDone(std::move(response));
    });
    return call;
}

HttpResponse CurlHttpClient::SendBlocking(const HttpRequest& request) {
    return Exchange(request, nullptr);
}

}  // namespace platform
