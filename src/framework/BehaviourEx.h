#pragma once
// Scene-component base with child look-ups by name. Children are searched depth first from the
// component's own object (which counts as a candidate), inactive objects included. A look-up that
// finds nothing logs "하이어라키에 오브젝트 없음 : <name>" as an error and gives none; the setters
// then do nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Button;
class GameObject;
class InputField;
}  // namespace platform

namespace tqv {

class BehaviourEx : public platform::Component {
public:
    bool Exist(const std::string& childName) const;
    platform::GameObject* FindChild(const std::string& childName) const;
    std::vector<platform::GameObject*> FindChildAll(const std::string& childName) const;

    std::string GetText(const std::string& childName) const;
    void SetText(const std::string& childName, const std::string& text) const;
    void SetTextColor(const std::string& childName, platform::Color color) const;
    // The colour of the child's image.
    void SetColor(const std::string& childName, platform::Color color) const;
    void SetActive(const std::string& childName, bool active) const;

    // Replaces every listener of the button's click by the callback.
    static void AddClickEvent(platform::Button& button, std::function<void()> callback);
    // Calls the callback with the new text whenever the field's text changes.
    static void AddInputEvent(platform::InputField& field, std::function<void(const std::string&)> callback);

    // Heading in degrees on the ground plane from the direction (from - to), less 180.
    static float GetAngle(platform::Vector3 from, platform::Vector3 to);
    // Angle in degrees on the screen plane from the direction (from - to), less 90.
    static float GetAngleForUi(platform::Vector3 from, platform::Vector3 to);

private:
    template <typename T>
    T* FindChildComponent(const std::string& childName) const;
};

}  // namespace tqv
