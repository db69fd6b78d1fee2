#pragma once
// One open mail: title, content and rewards.
#include <cstdint>

namespace tqv {

class IMailDetailPopup {
public:
    virtual ~IMailDetailPopup() = default;
    // Shows the account's mail of that id.
    virtual void Build(std::int64_t playerMailId) = 0;
    // Redraws the open mail.
    virtual void Refresh() = 0;
};

}  // namespace tqv
