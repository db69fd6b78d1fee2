#pragma once
// A running load of one asset group or address; its results are filled when it completes.
#include <memory>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Object.h"

namespace platform {

class AssetLoadOperation : public AsyncOperation {
public:
    const std::vector<std::shared_ptr<Object>>& Results() const { return results_; }
    std::vector<std::shared_ptr<Object>>& MutableResults() { return results_; }
    // Released by AssetLoader::Release; a released load delivers nothing.
    bool Released() const { return released_; }

private:
    friend class AssetLoader;
    std::vector<std::shared_ptr<Object>> results_;
    bool released_ = false;
};

}  // namespace platform
