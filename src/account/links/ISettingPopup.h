#pragma once
// The settings popup: volumes, vibration, damage numbers, account and links. The lobby opens it; nothing else
// is asked of it.
namespace tqv {

class ISettingPopup {
public:
    virtual ~ISettingPopup() = default;
};

}  // namespace tqv
