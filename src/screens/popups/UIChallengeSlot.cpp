/*
 * Build binds the slot to a stage and writes its title; a tap saves that stage and the game mode
 * as preferences, then loads the scene.
 */
#include "screens/popups/UIChallengeSlot.h"

#include <string>

#include "framework/AssetManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/Text.h"

namespace tqv {

void UIChallengeSlot::Build(int stage) {
    chapter = stage;
    if (!text)
        return;
    std::string title = kTitle;
    // Overwrites the three characters of "{0}", so kTitle must start with it: stage 7 reads "7.
    // ...".
    title.replace(0, 3, std::to_string(stage));
    text->text = title;
}

void UIChallengeSlot::OnClickChapter() {
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChallengeChapterKey, chapter);
    MyPlayerPrefs::SetString(PlayerPrefsKey::GameMode, PlayerPrefsKey::GameModeChallenge);
    AssetManager::Instance().LoadScene("SingleModeScene");
}

}  // namespace tqv
