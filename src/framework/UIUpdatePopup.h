#pragma once
// Tells the player that this build cannot go on and offers the store page. The loading page opens
// it when the server names no tables for this build or the tables cannot be loaded.
#include <string>

#include "framework/UIBase.h"

namespace tqv {

class UIUpdatePopup : public UIBase {
public:
    // Store pages of the two mobile platforms; the build setting's store page when left empty.
    std::string aosUrl;
    std::string iosUrl;

    // The button: opens the store page (aosUrl; the other address is not used).
    void GoToUpdate();
    void OnCreated() override;
    void OnDestroyed() override {}
};

}  // namespace tqv
