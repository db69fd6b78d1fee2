#include "framework/WebClinetManager.h"

namespace tqv {

platform::HttpResponse WebClinetManager::SendGetRequest(const std::string& uri, double timeoutSeconds) {
    platform::HttpRequest request;
    request.method = "GET";
    request.url = uri;
    request.timeoutSeconds = timeoutSeconds;
    return platform::HttpClient::Current().SendBlocking(request);
}

}  // namespace tqv
