#include "framework/WebClinetManager.h"

namespace tqv {

platform::HttpResponse WebClinetManager::SendGetRequest(const std::string& uri) {
    platform::HttpRequest request;
    request.method = "GET";
    request.url = uri;
    request.timeoutSeconds = kTimeoutSeconds;
    return platform::HttpClient::Current().SendBlocking(request);
}

}  // namespace tqv
