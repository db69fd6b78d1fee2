/*
 * Turns component and pointer events into sounds from the item's list. Each event goes through
 * PlayAtItem to the positional ExcuteSound, while button clicks use the UI overload. Every entry
 * is offered the trigger and decides itself whether it matches, so several can play for one event.
 */
#include "framework/SoundItem.h"

#include "framework/SoundManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

namespace tqv {

using Trigger = SoundInterface::SoundTriggerType;

void SoundItem::Awake() {
    auto* button = GetComponent<platform::Button>();
    if (!button)
        return;
    // The listener holds a handle instead of this, because the button's list may still call it
    // after the item is gone.
    button->onClick.AddListener([handle = platform::Handle<SoundItem>(this)] {
        if (SoundItem* item = handle.Get())
            item->ExcuteSound(Trigger::OnButton);
    });
}

void SoundItem::Start() {
    PlayAtItem(Trigger::OnStart);
}
void SoundItem::OnEnable() {
    PlayAtItem(Trigger::OnEnable);
}
void SoundItem::OnDisable() {
    PlayAtItem(Trigger::OnDisable);
}
void SoundItem::OnDestroy() {
    PlayAtItem(Trigger::OnDestroy);
}
void SoundItem::OnPointerEnter() {
    PlayAtItem(Trigger::OnEnter);
}
void SoundItem::OnPointerExit() {
    PlayAtItem(Trigger::OnExit);
}
void SoundItem::OnPointerClick() {
    PlayAtItem(Trigger::OnClick);
}

void SoundItem::ExcuteSound(Trigger type) {
    if (!SoundManager::Exists())
        return;
    for (const SoundInterface& sound : Sound)
        sound.Excute(type);
}

void SoundItem::ExcuteSound(Trigger type, platform::Vector3 position) {
    if (!SoundManager::Exists())
        return;
    // The item's transform is passed as the parent, so a pooled sound follows the item after it
    // starts.
    for (const SoundInterface& sound : Sound)
        sound.Execute(type, position, &transform());
}

void SoundItem::PlayAtItem(Trigger type) {
    ExcuteSound(type, transform().Position());
}

}  // namespace tqv
