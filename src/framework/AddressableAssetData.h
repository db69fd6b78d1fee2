#pragma once
// One entry of the asset manager: a group loaded by label, or a single asset loaded by address.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"

namespace tqv {

// Called once a load completes, with (success, label or address).
using LoadCompleteAssetCallback = std::function<void(bool success, const std::string& address)>;

struct AddressableAssetData {
    std::string address;
    std::shared_ptr<platform::AssetLoadOperation> handle;
    LoadCompleteAssetCallback loadCompleteCallback;
    // Every object of a group, or the one asset of a single load; filled as the loader delivers.
    std::vector<std::shared_ptr<platform::Object>> assets;
    // Tells this load's completions apart from those of an earlier load of the same address.
    int loadId = 0;
};

}  // namespace tqv
