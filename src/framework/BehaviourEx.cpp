/*
 * Reaches objects below a component by name and reads or changes their text, colour or active
 * state. The getter and the setters go through FindChild, which does the logging, and
 * FindChildComponent adds the step from object to component, so they need only a null check. No
 * result is kept: each look-up walks the hierarchy again. The event and angle helpers are static
 * and use no component state.
 */
#include "framework/BehaviourEx.h"

#include <cmath>

#include "framework/TransformExtends.h"
#include "platform/Button.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Text.h"

namespace tqv {
namespace {

void LogMissingChild(const std::string& childName) {
    platform::EngineLog::Error("하이어라키에 오브젝트 없음 : " + childName);
}

}  // namespace

// Asks the hierarchy directly instead of through FindChild, so a missing name is a plain false and
// is not logged as an error.
bool BehaviourEx::Exist(const std::string& childName) const {
    return TransformExtends::GetChildRecursively(transform(), childName) != nullptr;
}

platform::GameObject* BehaviourEx::FindChild(const std::string& childName) const {
    platform::Transform* found = TransformExtends::GetChildRecursively(transform(), childName);
    if (!found) {
        LogMissingChild(childName);
        return nullptr;
    }
    return &found->gameObject();
}

std::vector<platform::GameObject*> BehaviourEx::FindChildAll(const std::string& childName) const {
    std::vector<platform::GameObject*> found;
    for (platform::Transform* child : TransformExtends::FindChildrenRecursively(transform(), childName))
        found.push_back(&child->gameObject());
    if (found.empty())
        LogMissingChild(childName);
    return found;
}

// A missing child is logged by FindChild; a child without a T gives null with no log entry from
// here.
template <typename T>
T* BehaviourEx::FindChildComponent(const std::string& childName) const {
    platform::GameObject* child = FindChild(childName);
    return child ? child->GetComponent<T>() : nullptr;
}

// An empty result can mean a missing child, a child without a text component or a text that is
// empty.
std::string BehaviourEx::GetText(const std::string& childName) const {
    auto* text = FindChildComponent<platform::Text>(childName);
    return text ? text->text : std::string();
}

void BehaviourEx::SetText(const std::string& childName, const std::string& text) const {
    if (auto* label = FindChildComponent<platform::Text>(childName))
        label->text = text;
}

void BehaviourEx::SetTextColor(const std::string& childName, platform::Color color) const {
    if (auto* label = FindChildComponent<platform::Text>(childName))
        label->color = color;
}

void BehaviourEx::SetColor(const std::string& childName, platform::Color color) const {
    if (auto* image = FindChildComponent<platform::Image>(childName))
        image->color = color;
}

void BehaviourEx::SetActive(const std::string& childName, bool active) const {
    if (platform::GameObject* child = FindChild(childName))
        child->SetActive(active);
}

void BehaviourEx::AddClickEvent(platform::Button& button, std::function<void()> callback) {
    button.onClick.RemoveAllListeners();
    // An empty callback therefore just clears the button's click.
    if (callback)
        button.onClick.AddListener(std::move(callback));
}

// Unlike AddClickEvent this keeps the listeners already there, so registering the same callback
// twice calls it twice per change.
void BehaviourEx::AddInputEvent(platform::InputField& field,
                                std::function<void(const std::string&)> callback) {
    field.onValueChanged.AddListener([callback = std::move(callback)](const std::string& text) {
        if (callback)
            callback(text);
    });
}

float BehaviourEx::GetAngle(platform::Vector3 from, platform::Vector3 to) {
    // With from at the origin and to at (0, 0, 1) the direction is (0, 0, -1), atan2 gives 180 and
    // the result is 0; to at (1, 0, 0) gives -90 - 180 = -270, the same heading as 90. Results lie
    // between -360 and 0.
    const platform::Vector3 direction = (from - to).Normalized();
    return std::atan2(direction.x, direction.z) * platform::kRad2Deg - 180.0f;
}

float BehaviourEx::GetAngleForUi(platform::Vector3 from, platform::Vector3 to) {
    // With from at the origin, to at (1, 0) gives 180 - 90 = 90 and to at (0, 1) gives -90 - 90 =
    // -180.
    const platform::Vector3 direction = (from - to).Normalized();
    return std::atan2(direction.y, direction.x) * platform::kRad2Deg - 90.0f;
}

}  // namespace tqv
