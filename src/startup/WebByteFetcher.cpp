/*
 * Turns an HTTP response into the table reader's result: the body on success, otherwise a short
 * reason.
 */
#include "startup/WebByteFetcher.h"

#include "framework/WebClinetManager.h"

namespace tqv {

ByteReadResult WebByteFetcher::Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes) {
    platform::HttpResponse response =
        WebClinetManager::Instance().SendGetRequest(url, timeoutSeconds, maxBodyBytes);
    if (response.Ok()) {
        return ByteReadResult::Found(std::move(response.body));
    }
    // Tested before the status, so the reason names the limit even if a status came with the
    // response.
    if (response.error == platform::HttpResponse::Error::TooLarge) {
        return ByteReadResult::Failed("the body is over the limit of " + std::to_string(maxBodyBytes) +
                                      " bytes");
    }
    // Any non-zero status is reported as such, for example "status 404"; with 0 the client's own
    // error text is used.
    return ByteReadResult::Failed(response.status != 0 ? "status " + std::to_string(response.status)
                                                       : response.errorText);
}

}  // namespace tqv
