/*
 * Turns pointer and keyboard input into hover events, clicks, slider moves and text edits on a
 * list of laid-out nodes. Down, Move and Up run Hover first, so handlers hear exits and enters
 * before the press or release is dealt with. Down stores what was hit, Move drags a held slider,
 * and Up compares the stored press with what now lies under the point before it acts. State kept
 * between calls is held in handles, since an object may be destroyed in the meantime; node indices
 * hold only for the list passed in.
 */
#include "platform/UiPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/ScrollList.h"
#include "platform/Toggle.h"
#include "platform/UiPointerHandler.h"
#include "platform/UiRaycast.h"

namespace platform {
namespace {

// Null when the object has no node, as for one that was inactive when the layout was resolved.
const UiNode* NodeOf(const std::vector<UiNode>& nodes, const GameObject& object) {
    for (const UiNode& node : nodes)
        if (node.object == &object)
            return &node;
    return nullptr;
}

// Calls the event on every enabled pointer handler of the object; whether it has any. A handler
// may add components, so the list is walked by index.
template <typename Event>
bool Send(GameObject& object, Event event) {
    bool handled = false;
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        // UiPointerHandler does not derive from Component, so this casts across to another base;
        // components without it give null and are skipped.
        auto* handler = dynamic_cast<UiPointerHandler*>(component);
        if (!handler || !component->IsAlive() || !component->Enabled())
            continue;
        handled = true;
        (handler->*event)();
    }
    return handled;
}

bool Contains(const std::vector<Handle<GameObject>>& objects, const Handle<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// The click goes to the nearest object with a handler, from the hit node up.
void SendClick(const std::vector<UiNode>& nodes, int hit) {
    for (int i = hit; i >= 0; i = nodes[i].parent)
        if (Send(*nodes[i].object, &UiPointerHandler::OnPointerClick))
            return;
}

// Sliders and input fields fall through: SlideTo moves the former, Up focuses the latter.
void Activate(Selectable& selectable) {
    if (auto* button = dynamic_cast<Button*>(&selectable)) {
        button->Press();
        return;
    }
    if (auto* toggle = dynamic_cast<Toggle*>(&selectable))
        toggle->SetIsOn(!toggle->IsOn());
}

}  // namespace

void UiPointer::Down(const std::vector<UiNode>& nodes, Vector2 point) {
    int hit = Hover(nodes, point);
    pressedObject_ = hit < 0 ? Handle<GameObject>() : Handle<GameObject>(nodes[hit].object);
    Selectable* target = UiRaycast::SelectableAt(nodes, point);
    // Pressing the focused field again keeps its edit open; another target, or none, submits the
    // text before the new press is stored.
    if (Focused() && Focused() != target)
        EndEdit();
    pressed_ = Handle<Selectable>(target);
    sliding_ = Handle<Slider>(dynamic_cast<Slider*>(target));
    SlideTo(nodes, point);
}

void UiPointer::Move(const std::vector<UiNode>& nodes, Vector2 point) {
    Hover(nodes, point);
    SlideTo(nodes, point);
}

void UiPointer::Up(const std::vector<UiNode>& nodes, Vector2 point) {
    int hit = Hover(nodes, point);
    GameObject* pressedObject = pressedObject_.Get();
    pressedObject_.Reset();
    if (pressedObject && hit >= 0 && nodes[hit].object == pressedObject)
        SendClick(nodes, hit);
    // Read after the click handlers ran, with the point tested again below, so a selectable they
    // destroyed or made non-interactable is not activated.
    Selectable* pressed = pressed_.Get();
    pressed_.Reset();
    sliding_.Reset();
    if (!pressed || UiRaycast::SelectableAt(nodes, point) != pressed)
        return;
    if (auto* field = dynamic_cast<InputField*>(pressed)) {
        focused_ = Handle<InputField>(field);
        return;
    }
    Activate(*pressed);
}

void UiPointer::Scroll(const std::vector<UiNode>& nodes, Vector2 point, float notches) {
    ScrollList* list = UiRaycast::ScrollListAt(nodes, point);
    if (!list)
        return;
    // With row 5 first, 2 notches ask for row 3. Less than half a notch rounds to 0 and keeps the
    // row.
    list->ScrollTo(list->FirstVisible() - static_cast<int>(std::lround(notches)));
}

void UiPointer::Type(const std::string& utf8) {
    if (InputField* field = Focused())
        field->SetText(field->GetText() + utf8);
}

void UiPointer::Backspace() {
    InputField* field = Focused();
    if (!field || field->GetText().empty())
        return;
    std::string text = field->GetText();
    // UTF-8 continuation bytes have the form 10xxxxxx, so step back over them to the lead byte:
    // for "é" (C3 A9) both bytes go.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
    field->SetText(text);
}

void UiPointer::EndEdit() {
    InputField* field = Focused();
    // Focus is dropped before Submit, so code run by the submit already finds no focused field.
    focused_.Reset();
    if (field)
        field->Submit(field->GetText());
}

void UiPointer::Leave() {
    for (const Handle<GameObject>& object : hovered_)
        if (GameObject* live = object.Get())
            Send(*live, &UiPointerHandler::OnPointerExit);
    hovered_.clear();
}

int UiPointer::Hover(const std::vector<UiNode>& nodes, Vector2 point) {
    int hit = UiRaycast::TopmostTarget(nodes, point);
    under_.clear();
    for (int i = hit; i >= 0; i = nodes[i].parent)
        under_.emplace_back(nodes[i].object);
    // Moving from one button to its sibling in a panel exits the first and enters the second; the
    // panel is in both lists and hears nothing.
    for (const Handle<GameObject>& object : hovered_)
        if (GameObject* live = object.Get(); live && !Contains(under_, object))
            Send(*live, &UiPointerHandler::OnPointerExit);
    for (const Handle<GameObject>& object : under_)
        if (GameObject* live = object.Get(); live && !Contains(hovered_, object))
            Send(*live, &UiPointerHandler::OnPointerEnter);
    std::swap(hovered_, under_);
    return hit;
}

// A field that stops being interactable keeps its handle but gets no text; it takes typing again
// once it is interactable.
InputField* UiPointer::Focused() const {
    InputField* field = focused_.Get();
    return field && field->IsInteractable() ? field : nullptr;
}

void UiPointer::SlideTo(const std::vector<UiNode>& nodes, Vector2 point) {
    Slider* slider = sliding_.Get();
    if (!slider || !slider->IsInteractable())
        return;
    const UiNode* node = NodeOf(nodes, slider->gameObject());
    if (!node || node->rect.width <= 0)
        return;
    // A rect from x 100, 200 wide, and a pointer at 150 give t 0.25, so a 0 to 10 slider goes to
    // 2.5. Past either end the clamp holds it at that end.
    float t = std::clamp((point.x - node->rect.x) / node->rect.width, 0.0f, 1.0f);
    slider->SetValue(slider->minValue + (slider->maxValue - slider->minValue) * t);
}

}  // namespace platform
