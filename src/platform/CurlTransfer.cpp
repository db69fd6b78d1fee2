/*
 * Runs one GET or POST from start to finish on the calling thread and turns every outcome into an
 * HttpResponse. Run checks the request, sets up an easy handle and lets Perform drive it through a
 * multi handle, while libcurl calls Receive and Progress back on this object. The two callbacks
 * and Run share body_ and tooLarge_: the flag records why a callback ended the transfer, which the
 * curl code alone does not tell. The request and the call are held by reference and must outlive
 * Run.
 */
#include "platform/CurlTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

#include "base/AsciiCase.h"

namespace platform {
namespace {

constexpr double kMaxConnectSeconds = 10;
// The longest wait between two looks at the transfer; libcurl's own timers and a wake end it sooner.
constexpr int kPollMilliseconds = 1000;

HttpResponse Failure(HttpResponse::Error error, std::string text) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

// Codes without a case of their own, such as a TLS failure, become Other.
HttpResponse::Error ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpResponse::Error::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResponse::Error::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpResponse::Error::HostNotFound;
        // The connection could not be opened, or broke before the whole reply had come.
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return HttpResponse::Error::ConnectionFailed;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpResponse::Error::TooLarge;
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
    // Header names do not depend on case, so a caller's "content-type" counts as Content-Type.
    return std::any_of(request.headers.begin(), request.headers.end(),
                       [&](const auto& header) { return tqv::base::EqualsIgnoringCase(header.first, name); });
}

// The request's header lines; none when a name or value would break the header block.
struct HeaderList {
    curl_slist* lines = nullptr;
    ~HeaderList() { curl_slist_free_all(lines); }
    bool Add(const std::string& line) {
        curl_slist* grown = curl_slist_append(lines, line.c_str());
        // On failure libcurl returns null and leaves the old list intact, so lines keeps it for
        // the destructor to free.
        if (grown == nullptr)
            return false;
        lines = grown;
        return true;
    }
};

bool BuildHeaders(const HttpRequest& request, HeaderList& list) {
    for (const auto& [name, value] : request.headers) {
        // A line break in a value would start a further header line, and a colon in a name would
        // move the point where the name ends. One bad header refuses the whole request.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
            return false;
        // "Name;" is libcurl's way of sending a header with an empty value.
        if (!list.Add(value.empty() ? name + ";" : name + ": " + value))
            return false;
    }
    // "Name:" takes out a header libcurl would add by itself. Without "Expect:", libcurl waits for a
    // "100 Continue" before sending larger bodies; without "Content-Type:", it calls a POST body a form.
    for (const char* added : {"Accept", "Expect", "Content-Type"}) {
        // A header the caller named is left alone, since the removing line would contradict it.
        if (!HasHeader(request, added) && !list.Add(std::string(added) + ":"))
            return false;
    }
    return true;
}

long Milliseconds(double seconds) {
    // Rounds up, so 0.0004 seconds becomes 1 ms; a 0 would make libcurl fall back to its default
    // instead of a short limit.
    return static_cast<long>(std::ceil(seconds * 1000));
}

// The result of the one transfer of a multi handle that has stopped running.
CURLcode FinishedResult(CURLM* multi) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            return message->data.result;
    }
    // Without a finished message the transfer counts as failed, which ErrorOf maps to
    // ConnectionFailed.
    return CURLE_GOT_NOTHING;
}

}  // namespace

HttpResponse CurlTransfer::Run() {
    if (request_.method != "GET" && request_.method != "POST")
        return Failure(HttpResponse::Error::Other, "unsupported method " + request_.method);
    // Declared before the easy handle and so freed after it: libcurl uses the list without copying
    // it.
    HeaderList headers;
    if (!BuildHeaders(request_, headers))
        return Failure(HttpResponse::Error::Other, "a request header has an invalid name or value");
    if (call_.Aborted())
        return Failure(HttpResponse::Error::Aborted, "aborted");

    CurlHttpClient::GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        return Failure(HttpResponse::Error::Other, "cannot create a transfer");
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SetOptions(handle.get(), headers.lines, errorBuffer);
    const CURLcode code = Perform(handle.get());

    // Tested before the code is mapped, because a refusal in Receive comes back as a write error
    // and one in Progress as an abort, which ErrorOf would report as Other and Aborted.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED)
        return Failure(HttpResponse::Error::TooLarge,
                       "the body is larger than " + std::to_string(request_.maxBodyBytes) + " bytes");
    // An abort wins even over a transfer that completed in the meantime, and its body is dropped.
    if (call_.Aborted())
        return Failure(HttpResponse::Error::Aborted, "aborted");
    HttpResponse response;
    // Read on failure too, so a reply that broke off after its status line still reports the
    // status. A status such as 404 is not a curl error: error stays None and the body is
    // delivered.
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.error = ErrorOf(code);
    if (code != CURLE_OK)
        response.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    else
        response.body = std::move(body_);
    return response;
}

void CurlTransfer::SetOptions(CURL* easy, curl_slist* headers, char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not work with transfers on several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // An empty list asks for every encoding libcurl can decode (gzip, deflate, ...) and decodes it.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // The progress callback runs only when NOPROGRESS is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    const auto largestOffset = static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max());
    // The limit is capped at the largest curl_off_t, as a bigger one would turn negative in the
    // cast.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<std::uint64_t>(request_.maxBodyBytes, largestOffset)));
    // A timeout of 30 gives 30000 ms in all and 10000 ms to connect; a timeout of 3 gives 3000 ms
    // for both. At zero or below, libcurl's defaults apply.
    if (request_.timeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         Milliseconds(std::min(request_.timeoutSeconds, kMaxConnectSeconds)));
    }
    if (request_.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer rather than a copy, so the request's body must stay unchanged
        // until the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
}

CURLcode CurlTransfer::Perform(CURL* easy) {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle(curl_multi_init(), curl_multi_cleanup);
    CURLM* multi = handle.get();
    if (!multi || curl_multi_add_handle(multi, easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    // curl_multi_wakeup is the one multi function that may be called from another thread, which
    // lets Abort end the poll below.
    call_.SetWake([multi] { curl_multi_wakeup(multi); });
    // Stands when the loop ends because of an abort. The loop tests the flag before each step, so
    // an abort that came before the wake was set is seen as well.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    while (!call_.Aborted()) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
        // No running transfer means that this one has finished, well or badly; its result waits in
        // the message queue.
        if (running == 0) {
            result = FinishedResult(multi);
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            break;
        }
    }
    // Cleared before the multi handle is freed on return, so a later Abort has no wake that points
    // to it.
    call_.SetWake({});
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, easy);
    return result;
}

size_t CurlTransfer::Receive(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // The subtraction below cannot wrap, as body_ never grows past the limit. With a limit of 100
    // and 90 bytes held, a block of 10 is taken and one of 11 refused.
    const size_t bytes = size * count;
    // Any other count than the one given ends the transfer.
    if (bytes > transfer.request_.maxBodyBytes - transfer.body_.size()) {
        transfer.tooLarge_ = true;
        return 0;
    }
    try {
        transfer.body_.append(data, bytes);
    } catch (const std::bad_alloc&) {
        transfer.tooLarge_ = true;
        return 0;
    }
    return bytes;
}

int CurlTransfer::Progress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // The sign is tested first, because a negative count would become a huge unsigned one.
    if (received > 0 && static_cast<std::uint64_t>(received) > transfer.request_.maxBodyBytes) {
        transfer.tooLarge_ = true;
        return 1;
    }
    // Any value but 0 makes libcurl end the transfer, so an abort also takes effect while
    // curl_multi_perform is busy.
    return transfer.call_.Aborted() ? 1 : 0;
}

}  // namespace platform
