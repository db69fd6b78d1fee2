#pragma once
// One HTTP exchange as one libcurl transfer on the calling thread.
//
// - The transfer waits in curl_multi_poll, which the call's Abort wakes, so an abort ends it at
//   once instead of at libcurl's next progress tick.
// - The body limit holds while the bytes arrive: a Content-Length above it refuses the body before
//   it starts, the progress callback counts the bytes received (still encoded) and the write
//   callback the bytes after gzip or deflate decoding, so a small reply that unpacks to a huge one
//   never takes more than the limit in memory.
// - Only the headers the request names are sent, besides those HTTP itself needs (Host,
//   Content-Length, and Accept-Encoding for the decoding): libcurl's default "Accept: */*",
//   "Expect: 100-continue" and a POST's form Content-Type are taken out.
//   Request headers carry the bearer token: nothing here logs them, and libcurl's own verbose
//   output stays off.
#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "platform/Http.h"

namespace platform {

class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, HttpCall& call) : request_(request), call_(call) {}
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    HttpResponse Run();

private:
    static size_t Receive(char* data, size_t size, size_t count, void* self);
    static int Progress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);
    void SetOptions(CURL* easy, curl_slist* headers, char* errorBuffer);
    CURLcode Perform(CURL* easy);

    const HttpRequest& request_;
    HttpCall& call_;
    std::string body_;
    bool tooLarge_ = false;
};

}  // namespace platform
