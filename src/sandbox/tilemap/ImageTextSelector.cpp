/*
 * Looks the value up as an atlas sprite and switches on the image or the text accordingly.
 */
#include "sandbox/tilemap/ImageTextSelector.h"

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "platform/GameObject.h"

namespace tqv {

void ImageTextSelector::Build(const std::string& value) {
    sprite_ = AssetManager::Instance().GetSpriteAssetInAtlas(path + value, AssetKey::ImageKey);
    if (text) {
        text->gameObject().SetActive(!sprite_);
        if (!sprite_)
            text->text = value;
    }
    if (image) {
        image->gameObject().SetActive(sprite_ != nullptr);
        // Runs on a miss too, so the image lets go of the previous sprite.
        image->SetSprite(sprite_.get());
    }
}

}  // namespace tqv
