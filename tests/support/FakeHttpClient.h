/*
 * Send appends an exchange under the mutex and returns at once; its position in the list is the
 * index by which a test later inspects, answers or fails it. Answer and Fail both build a response
 * and go through Complete, which runs the stored callback on the calling thread. Exchanges are
 * never erased, so an index stays valid for the client's life, and at() throws for one not sent
 * yet.
 */
#pragma once
// An HTTP client that answers nothing by itself: it keeps every request (sent from the worker
// threads) and lets the test complete each one with the response it chooses.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Http.h"

namespace tqv::test {

class FakeHttpClient : public platform::HttpClient {
public:
    struct Exchange {
        platform::HttpRequest request;
        std::function<void(platform::HttpResponse)> onDone;
        std::shared_ptr<platform::HttpCall> call;
    };

    std::shared_ptr<platform::HttpCall> Send(platform::HttpRequest request,
                                             std::function<void(platform::HttpResponse)> onDone) override {
        auto call = std::make_shared<platform::HttpCall>();
        std::lock_guard lock(mutex_);
        exchanges_.push_back({std::move(request), std::move(onDone), call});
        return call;
    }

    // Blocking requests fail at once and are not recorded, so they don't shift the indexes.
    platform::HttpResponse SendBlocking(const platform::HttpRequest&) override {
        platform::HttpResponse response;
        response.error = platform::HttpResponse::Error::Other;
        return response;
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return exchanges_.size();
    }

    // Returns a copy, since a later Send may reallocate the list once the lock is gone.
    platform::HttpRequest Request(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return exchanges_.at(index).request;
    }

    bool Aborted(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return exchanges_.at(index).call->Aborted();
    }

    // Waits (real time, no frames) until the workers have handed over `count` requests.
    bool WaitForCount(std::size_t count) const {
        // Gives up after 5000 sleeps of 1 ms, at least five seconds. The mutex is free during each
        // sleep, so workers can get into Send.
        for (int i = 0; i < 5000; ++i) {
            if (Count() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    void Complete(std::size_t index, platform::HttpResponse response) {
        std::function<void(platform::HttpResponse)> onDone;
        {
            // The callback is moved out under the lock but runs after its release: it may send a
            // follow-up request, and Send locks this same non-recursive mutex.
            std::lock_guard lock(mutex_);
            onDone = std::move(exchanges_.at(index).onDone);
        }
        if (onDone)
            onDone(std::move(response));
    }

    void Answer(std::size_t index, std::string body, long status = 200) {
        platform::HttpResponse response;
        response.status = status;
        response.body = std::move(body);
        Complete(index, std::move(response));
    }

    void Fail(std::size_t index, platform::HttpResponse::Error error, std::string text) {
        platform::HttpResponse response;
        response.error = error;
        response.errorText = std::move(text);
        Complete(index, std::move(response));
    }

private:
    mutable std::mutex mutex_;
    std::vector<Exchange> exchanges_;
};

}  // namespace tqv::test
