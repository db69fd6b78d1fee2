#pragma once
// A stand-in for the lobby's main page that counts the tutorials other screens start on it.
#include "account/links/ISinglePlayLobby.h"

namespace tqv::test {

class RecordingLobby : public ISinglePlayLobby {
public:
    void Refresh() override {}
    void RefreshChapter() override {}
    void RefreshRedDot() override {}
    void SetSkeletons() override {}
    void CheckNewContentsUnlock() override {}
    void StartTutorial() override { ++tutorialStarts; }

    int tutorialStarts = 0;
};

}  // namespace tqv::test
