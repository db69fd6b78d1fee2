#pragma once
// Services answer on the main thread on a later frame, as the outside services they stand for do.
// A service that is gone by then (replaced by another) drops its answer.
#include <utility>

#include "platform/Engine.h"

namespace platform {

template <typename Service, typename Job>
void CompleteLater(Service& service, Job job) {
    Engine::RunLater([weak = service.weak_from_this(), job = std::move(job)]() mutable {
        if (auto self = weak.lock())
            job(*self);
    });
}

}  // namespace platform
