/*
 * Builds the child objects of a result reward slot and stores their pointers in the slot's fields,
 * which its show and hide methods use later. Both faces fill the same 140 by 140 area and neither
 * is hidden here.
 */
#include "screens/slots/ResultRewardFaces.h"

#include <string>

#include "framework/TemplateWidgets.h"
#include "screens/slots/ResultRewardSlot.h"

namespace tqv {

using platform::GameObject;
using widgets::AddChild;
using widgets::AddImage;

namespace {

constexpr int kGearTierPips = 3;

}  // namespace

void AddResultRewardFaces(GameObject& root, ResultRewardSlot& slot) {
    GameObject& gear = AddChild(root, "gearSlot", {140, 140});
    slot.gearSlot = &gear;
    slot.imageGrade = AddImage(gear, "imageGrade", {140, 140});
    slot.imageGear = AddImage(gear, "imageGear", {90, 90});
    slot.imagePart = AddImage(gear, "imagePart", {30, 30}, {-50, 50});
    // Pips sit 16 apart, at x 20, 36 and 52; their order in tiers is the order they light up.
    for (int i = 0; i < kGearTierPips; ++i)
        slot.tiers.push_back(&AddChild(gear, "tier" + std::to_string(i), {12, 12}, {20.0f + 16 * i, 50}));
    GameObject& crn = AddChild(root, "crnSlot", {140, 140});
    slot.crnSlot = &crn;
    slot.imageBgCrn = AddImage(crn, "imageBgCrn", {140, 140});
    slot.imageCrn = AddImage(crn, "imageCrn", {90, 90}, {0, 10});
    slot.textAmount = widgets::AddLabel(crn, "textAmount", {140, 30}, {0, -50});
}

}  // namespace tqv
