/*
 * Shows one cell's picture and light, tolerating an unset image or light object; the cell shares
 * ownership of the sprite because the image is handed only a raw pointer.
 */
#include "screens/run/UISlotMachineSlot.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

namespace tqv {

void UISlotMachineSlot::Build(const std::shared_ptr<platform::Sprite>& img) {
    sprite_ = img;
    if (slot)
        slot->SetSprite(img.get());
    Select(false);
}

void UISlotMachineSlot::Select(bool isSelect) {
    if (imgSelect)
        imgSelect->SetActive(isSelect);
}

bool UISlotMachineSlot::IsSelected() const {
    return imgSelect && imgSelect->ActiveSelf();
}

}  // namespace tqv
