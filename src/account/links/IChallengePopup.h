#pragma once
// The list of challenge stages. The lobby opens it; nothing else is asked of it.
namespace tqv {

class IChallengePopup {
public:
    virtual ~IChallengePopup() = default;
};

}  // namespace tqv
