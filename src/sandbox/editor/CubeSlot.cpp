/*
 * Shows one cube's picture and name and reports its selection to the registered listener.
 */
#include "sandbox/editor/CubeSlot.h"

#include "framework/AssetManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace tqv {

void CubeSlot::Build(int, const std::string& imagePath) {
    if (imageTile)
        imageTile->SetSprite(AssetManager::Instance().GetSpriteAssetInAtlas(imagePath, "Image").get());
    DeselectSlot();
}

void CubeSlot::RegisterSelectListener(const std::string& cubeKey, SelectListener listener) {
    // The key kept here is what the listener receives on selection.
    cubeType = cubeKey;
    selectListener = std::move(listener);
    if (textCubeName)
        textCubeName->text = cubeKey;
}

void CubeSlot::SelectSlot() {
    // The listener runs before the mark goes on, so one that deselects all slots, this one
    // included, does not remove the new mark.
    if (selectListener)
        selectListener(cubeType);
    if (imageSelect)
        imageSelect->gameObject().SetActive(true);
}

void CubeSlot::DeselectSlot() {
    if (imageSelect)
        imageSelect->gameObject().SetActive(false);
}

}  // namespace tqv
