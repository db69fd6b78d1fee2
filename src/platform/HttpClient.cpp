/*
 * Holds the process-wide HTTP client behind a mutex, creating the libcurl one on first use and
 * dropping the current one on reset.
 */
#include <mutex>

#include "base/ResetRegistry.h"
#include "platform/Http.h"

namespace platform {
namespace {

struct ClientSlot {
    std::mutex mutex;
    std::shared_ptr<HttpClient> client;
};

ClientSlot& Slot() {
    static ClientSlot slot;
    return slot;
}

}  // namespace

HttpClient& HttpClient::Current() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.client)
        slot.client = std::make_shared<CurlHttpClient>();
    // The slot keeps ownership; the reference is good only while this client is kept alive, and
    // Set may release it.
    return *slot.client;
}

void HttpClient::Set(std::shared_ptr<HttpClient> client) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.client = std::move(client);
}

namespace {

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Services, "platform::HttpClient",
                                       [] { HttpClient::Set(nullptr); }};

}  // namespace

}  // namespace platform
