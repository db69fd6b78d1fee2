/*
 * Shows one goal with its chapter and cover, or hides the whole slot when the chapter has no table
 * row.
 */
#include "screens/chapter/ChapterRewardSlot.h"

#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace tqv {

void ChapterRewardSlot::Build(int chapter, const std::string& achieve, bool disable) {
    const DataManager* tables = DataManager::Instance();
    // Returning here leaves the old texts in place under the hidden root; a later call with a
    // valid chapter rewrites them and shows it again.
    if (!tables || !tables->Chapter().GetByChapter(chapter)) {
        if (root)
            root->SetActive(false);
        return;
    }
    if (disableSlot)
        disableSlot->SetActive(disable);
    if (root)
        root->SetActive(true);
    if (textAchieve)
        textAchieve->text = achieve;
    if (textChapter)
        textChapter->text = LocalizeManager::Instance().GetText("ChapterRewardSlot_Chapter", chapter);
}

}  // namespace tqv
