#pragma once
// Blocking download for the content-server table reader: the calling thread waits for the whole
// body. The response tells success from failure (transport error or a non-2xx status); the caller
// decides what a failure means.
#include <cstddef>
#include <string>

#include "framework/MBSingletonBase.h"
#include "platform/Http.h"

namespace tqv {

class WebClinetManager : public MBSingletonBase<WebClinetManager> {
public:
    static constexpr double kTimeoutSeconds = 100;

    // A body over maxBodyBytes ends the download with HttpResponse::Error::TooLarge.
    platform::HttpResponse SendGetRequest(
        const std::string& uri, double timeoutSeconds = kTimeoutSeconds,
        std::size_t maxBodyBytes = platform::HttpRequest::kDefaultMaxBodyBytes);
};

}  // namespace tqv
