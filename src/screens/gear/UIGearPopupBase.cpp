/*
 * Draws the gear display that the popups have in common. ShowGear writes the texts, pictures,
 * level and base stat into the widgets the template has set, then lets ShowSkillEffects fill the
 * effect rows. Those rows are created on first need, kept through handles and reused by later
 * calls, so each call first hides what the previous gear left. Row i of the table below, effect i
 * of the type row and slot i belong together.
 */
#include "screens/gear/UIGearPopupBase.h"

#include <array>
#include <string>

#include "base/InvariantFormat.h"
#include "data/EnumInfo.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/slots/GearPictures.h"
#include "screens/slots/SinglePlayGearEffSlot.h"

namespace tqv {
namespace {

// Effect row i carries the icon of the grade that unlocks it and is active above that grade's
// predecessor.
struct EffectRow {
    const char* gradeLabel;
    // Compared with a strict "greater than", so it relies on the grades being declared in rising
    // order. An Uncommon gear activates the first row, but not the second.
    GearGradeType activeAbove;
};
constexpr std::array<EffectRow, 5> kEffectRows{{
    {"Uncommon", GearGradeType::Common},
    {"Rare", GearGradeType::Uncommon},
    {"Elite", GearGradeType::Rare},
    {"Epic", GearGradeType::Elite2},
    {"Legend", GearGradeType::Epic3},
}};

constexpr const char* kEffSlotTemplate = "SinglePlayGearEffSlot";
constexpr float kEffRowHeight = 64;

// A widget the template does not set is skipped, here and in SetSprite.
void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

void SetSprite(platform::Image* image, const std::string& name) {
    if (image)
        image->spriteName = name;
}

}  // namespace

void UIGearPopupBase::ShowGear(const GearGradeData& gradeData, const GearTypeData& typeData, int level) {
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textName, texts.GetText(typeData.DisplayName));
    SetText(textDesc, texts.GetText(typeData.Description));
    // The key is built from the grade's enum name: Rare gives "GearGrade_Rare_Name".
    SetText(textGrade,
            texts.GetText("GearGrade_" + std::string(EnumName(gradeData.GearGradeType)) + "_Name"));
    SetSprite(imageSlotGrade, GearPictures::GradeFrame(gradeData.GearGradeType));
    SetSprite(imageSlotPart, GearPictures::PartIcon(typeData.GearPartType));
    SetSprite(imageSlotGear, gradeData.IconImagePath);
    SetText(textSlotLevel, std::to_string(level) + "/" + std::to_string(gradeData.MaxLevel));
    SetTier(gradeData.GearGradeType);
    SetText(textStatType, std::string(EnumName(gradeData.BaseStatType)));
    // Levels count from 1, so level 1 shows the bare base value. With base 100 and 10 per level,
    // level 3 shows 100 + 10 * 2 = 120.
    SetText(textStat, base::FormatGrouped(gradeData.BaseStatValue + gradeData.StatAdd * (level - 1)));
    ShowSkillEffects(gradeData, typeData);
}

void UIGearPopupBase::SetTier(GearGradeType grade) {
    GearPictures::ShowTiers(tiers, grade);
}

std::vector<SinglePlaySkillEffect> UIGearPopupBase::SetGearSkillEffects(const GearTypeData& typeData) {
    // None effects stay in the list to keep the positions, since the caller pairs effect i with
    // grade row i.
    return {{typeData.Skill1EffectType, typeData.Skill1EffectValues},
            {typeData.Skill2EffectType, typeData.Skill2EffectValues},
            {typeData.Skill3EffectType, typeData.Skill3EffectValues},
            {typeData.Skill4EffectType, typeData.Skill4EffectValues},
            {typeData.Skill5EffectType, typeData.Skill5EffectValues}};
}

void UIGearPopupBase::ShowSkillEffects(const GearGradeData& gradeData, const GearTypeData& typeData) {
    // Done before the container check, so that an early return cannot leave rows of the previous
    // gear showing.
    for (const auto& row : singleplayGearEffSlots)
        if (SinglePlayGearEffSlot* slot = row.Get())
            slot->gameObject().SetActive(false);
    if (!gearEffSlotContainer)
        return;
    const std::vector<SinglePlaySkillEffect> effects = SetGearSkillEffects(typeData);
    for (std::size_t i = 0; i < kEffectRows.size(); ++i) {
        // A row is made when it has never existed or when its object has since been destroyed; in
        // the second case the new one takes over the old index.
        if (singleplayGearEffSlots.size() <= i || !singleplayGearEffSlots[i].Get()) {
            SinglePlayGearEffSlot* made =
                InstantiateTemplate<SinglePlayGearEffSlot>(kEffSlotTemplate, gearEffSlotContainer);
            if (!made) {
                // The later rows would need the same template, so one message is logged and the
                // loop ends.
                Log::Error("UIGearPopupBase: no " + std::string(kEffSlotTemplate) +
                           " template for the effect rows");
                return;
            }
            made->gameObject().SetName(std::string(kEffSlotTemplate) + "_" + std::to_string(i));
            // Rows hang downwards from the container's origin: row 3 sits at y = -192.
            if (auto* rect = made->gameObject().GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition({0, -kEffRowHeight * static_cast<float>(i)});
            if (singleplayGearEffSlots.size() <= i)
                singleplayGearEffSlots.emplace_back(made);
            else
                singleplayGearEffSlots[i] = platform::Handle<SinglePlayGearEffSlot>(made);
        }
        SinglePlayGearEffSlot* slot = singleplayGearEffSlots[i].Get();
        const EffectRow& row = kEffectRows[i];
        // A row whose grade is not reached is still drawn, just as inactive; only an effect of
        // type None hides it.
        slot->Build(effects[i], gradeData.GearGradeType > row.activeAbove, row.gradeLabel);
        slot->gameObject().SetActive(effects[i].skillEffectType != SkillEffectType::None);
    }
}

}  // namespace tqv
