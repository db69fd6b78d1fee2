#pragma once
// One open mail: title, content and rewards.
namespace tqv {

class IMailDetailPopup {
public:
    virtual ~IMailDetailPopup() = default;
    // Redraws the open mail.
    virtual void Refresh() = 0;
};

}  // namespace tqv
