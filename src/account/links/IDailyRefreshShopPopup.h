#pragma once
// The daily refresh shop popup. The lobby opens it; nothing else is asked of it.
namespace tqv {

class IDailyRefreshShopPopup {
public:
    virtual ~IDailyRefreshShopPopup() = default;
};

}  // namespace tqv
