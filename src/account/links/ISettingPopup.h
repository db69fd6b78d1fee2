#pragma once
// The settings popup; the run's pause screen opens it over itself.
namespace tqv {

class ISettingPopup {
public:
    virtual ~ISettingPopup() = default;
};

}  // namespace tqv
