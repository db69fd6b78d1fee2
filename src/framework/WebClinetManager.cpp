/*
 * Turns an address and its limits into one GET request and sends it through the current HTTP
 * client.
 */
#include "framework/WebClinetManager.h"

namespace tqv {

platform::HttpResponse WebClinetManager::SendGetRequest(const std::string& uri, double timeoutSeconds,
                                                        std::size_t maxBodyBytes) {
    platform::HttpRequest request;
    request.method = "GET";
    request.url = uri;
    request.timeoutSeconds = timeoutSeconds;
    request.maxBodyBytes = maxBodyBytes;
    // Blocks, so a call from the main thread holds up the frame until the response or the timeout.
    return platform::HttpClient::Current().SendBlocking(request);
}

}  // namespace tqv
