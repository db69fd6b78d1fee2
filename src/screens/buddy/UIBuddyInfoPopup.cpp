/*
 * Fills a preview of a buddy from its table row, without asking whether the account owns it. Build
 * puts the popup in its view-only state, and SetBuy, called afterwards, turns it into an offer. A
 * tap on buy closes the popup and then runs the caller's callback, which does the actual purchase.
 */
#include "screens/buddy/UIBuddyInfoPopup.h"

#include <cstdint>
#include <string>

#include "base/InvariantFormat.h"
#include "framework/LocalizeManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {
namespace {

void SetText(platform::Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

}  // namespace

void UIBuddyInfoPopup::Build(const BuddyData& data) {
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textGrade, buddylook::GradeName(data.BuddyGradeType));
    SetText(textBuddyName, texts.GetText(data.DisplayName));
    SetText(textStatType, "Atk");
    SetText(textBuddyDesc, texts.GetText(data.DisplayDescription));
    const BuddySkillData* skill = buddylook::FirstSkill(data);
    // A buddy without a usable skill gets empty texts, so the skill of the buddy shown before does
    // not remain.
    SetText(textSkillName, skill ? texts.GetText(skill->SkillName) : std::string());
    SetText(textSkillDesc, skill ? texts.GetText(skill->SkillDesc) : std::string());
    // The cast drops any fraction: a base damage of 12.7 is shown as 12.
    SetText(textStatValue, base::FormatGrouped(static_cast<std::int64_t>(data.BaseDamage)));
    SetText(textLevel, texts.GetText("BuddyLevel", 1));
    if (imageGrade)
        imageGrade->spriteName = buddylook::GradeFrame(data.BuddyGradeType);
    if (imageBuddy)
        imageBuddy->spriteName = data.IconImage;
    // Removes the offer of an earlier use, both button and callback. This is why SetBuy must come
    // after Build; called before, it would be undone here.
    if (btnBuy)
        btnBuy->SetActive(false);
    buyCallback = nullptr;
}

void UIBuddyInfoPopup::SetBuy(std::function<void()> callback) {
    buyCallback = std::move(callback);
    if (btnBuy)
        btnBuy->SetActive(true);
}

void UIBuddyInfoPopup::OnClickBuy() {
    // Copied before Close, so the call below does not depend on what closing does to the popup's
    // members. Closing first also lets the callback open another screen without this one in front.
    std::function<void()> callback = buyCallback;
    Close();
    if (callback)
        callback();
}

}  // namespace tqv
