/*
 * Builds the widgets of a skill card under a root object and hands their pointers to the
 * SkillCard, with sizes and places taken from the layout. The picture, texts, markers and level
 * pips are finished here, while the break-through grid goes back to the caller still empty.
 */
#include "screens/run/SkillCardTemplate.h"

#include "framework/TemplateWidgets.h"
#include "screens/run/SkillCard.h"
#include "screens/widgets/TemplateCover.h"

namespace tqv {

using platform::GameObject;
using widgets::AddChild;
using widgets::AddLabel;

// The object name doubles as the label's text, so a marker named "goBTType" also displays that
// word.
GameObject& AddSkillTypeMarker(GameObject& parent, const std::string& name, platform::Vector2 position) {
    GameObject& marker = AddChild(parent, name, {60, 24}, position);
    AddLabel(marker, "text", {60, 24}, {0, 0}, name);
    return marker;
}

GameObject& AddSkillCardFace(GameObject& root, SkillCard& card, const SkillCardLayout& layout) {
    card.imgSkill = widgets::AddImage(root, "imgSkill", layout.pictureSize, layout.picturePosition);
    card.textName = AddLabel(root, "textName", layout.nameSize, layout.namePosition);
    card.textDesc = AddLabel(root, "textDesc", layout.descSize, layout.descPosition);
    // The four markers lie on one another at markerPosition, so they are readable only while a
    // single one is active.
    card.goAttackType = &AddSkillTypeMarker(root, "goAttackType", layout.markerPosition);
    card.goPassiveType = &AddSkillTypeMarker(root, "goPassiveType", layout.markerPosition);
    card.goBTType = &AddSkillTypeMarker(root, "goBTType", layout.markerPosition);
    card.goETCType = &AddSkillTypeMarker(root, "goETCType", layout.markerPosition);
    GameObject& grid = AddChild(root, "goGridSkilllevel", layout.gridSize, layout.gridPosition);
    card.goGridSkilllevel = &grid;
    // Pips must be appended in index order, because goLevels is read by position: 2k is the owned
    // pip of level k+1 and 2k+1 its new one. Six levels give 12 pips; pip 3, level 2 as the new
    // one, sits at firstPipX + 3 * pipStep.
    for (int i = 0; i < 2 * kMaxSkillLevelPips; ++i)
        card.goLevels.push_back(&widgets::AddCover(grid, "goLevel" + std::to_string(i), layout.pipSize,
                                                   {layout.firstPipX + layout.pipStep * i, 0}));
    GameObject& btGrid = AddChild(root, "goGridBTSkillLevel", layout.gridSize, layout.gridPosition);
    card.goGridBTSkillLevel = &btGrid;
    return btGrid;
}

}  // namespace tqv
