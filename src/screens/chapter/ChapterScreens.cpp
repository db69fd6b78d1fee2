/*
 * Registers the chapter templates, binds the two popups to their interfaces and adds the autoplay
 * chore that claims chapter rewards.
 */
#include "screens/chapter/ChapterScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "account/links/IChapterRewardPopup.h"
#include "account/links/IChapterSelectPopup.h"
#include "screens/autoplay/AutoPlayChores.h"
#include "screens/chapter/ChapterRewardPopup.h"
#include "screens/chapter/ChapterSelectPopup.h"
#include "screens/chapter/ChapterTemplates.h"
#include "screens/quest/ClaimChore.h"

namespace tqv {
namespace {

// Offers the get button as the only thing to claim; the popup shows it only while its goal is
// reached.
std::string ChapterRewardClaim() {
    return ClaimChore::FirstVisible({"ChapterRewardPopup/btnGet"});
}

}  // namespace

void RegisterChapterScreens() {
    RegisterChapterTemplates();
    ScreenLinks::BindScreen<IChapterSelectPopup, ChapterSelectPopup>();
    ScreenLinks::BindScreen<IChapterRewardPopup, ChapterRewardPopup>();
    // Both lambdas below hold this one object, so Step continues from the state Begin set, and the
    // chore lives as long as either lambda does.
    auto chore = std::make_shared<ClaimChore>("UISinglePlayLobby/btnChapterReward", "ChapterRewardPopup",
                                              std::vector<ClaimChore::Page>{{"", &ChapterRewardClaim}});
    AutoPlayChores::Add(
        {12, "chapter-rewards", [chore] { chore->Begin(); }, [chore] { return chore->Step(); }});
}

}  // namespace tqv
