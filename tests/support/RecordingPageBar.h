#pragma once
// A stand-in for the lobby's page bar link that records the pages other screens select on it.
#include <vector>

#include "account/links/ISinglePlayLobbyButtons.h"

namespace tqv::test {

class RecordingPageBar : public ISinglePlayLobbyButtons {
public:
    void RefreshRedDot() override {}
    void SetPageState(Page page) override { pages.push_back(static_cast<int>(page)); }
    void CheckFirstEvolveIndicator() override {}

    std::vector<int> pages;
};

}  // namespace tqv::test
