#pragma once
// The lobby's daily refresh shop popup; it receives no data, so opening it is all the lobby does.
namespace tqv {

class IDailyRefreshShopPopup {
public:
    virtual ~IDailyRefreshShopPopup() = default;
};

}  // namespace tqv
