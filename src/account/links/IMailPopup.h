#pragma once
// The mail list.
namespace tqv {

class IMailPopup {
public:
    virtual ~IMailPopup() = default;
    // Rebuilds the list from the account's mails.
    virtual void Refresh() = 0;
};

}  // namespace tqv
