/*
 * Drives the UI by name path, as a player would, for callers that hold no widget pointers. A path
 * is split into names, living objects in the loaded scenes are searched depth first, and Find
 * picks one match. Actions then go through a common check that the object is active and has an
 * interactable widget; a failed check is logged and reported as false or null. Queries such as
 * GetText skip that check and log nothing.
 */
#include "platform/UiDriver.h"

#include <functional>

#include "platform/Button.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/InputField.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace platform {
namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    // Empty segments are dropped, so "/a//b/" gives a and b. At the last segment end equals the
    // size, start moves past it and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

void ForEachObject(const std::function<void(GameObject&)>& visit) {
    // Objects waiting for their end-of-frame destruction are already gone for a player.
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        // Returning here skips the whole subtree below a destroyed object as well.
        if (!object.IsAlive())
            return;
        visit(object);
        for (Transform* child : object.transform().Children())
            walk(child->gameObject());
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->RootObjects())
            walk(*root);
}

// Collects, depth first, every descendant of node that fits names[next...].
void MatchRest(GameObject& node, const std::vector<std::string>& names, size_t next,
               std::vector<GameObject*>& matches) {
    // All names are used up, so node itself is the match.
    if (next == names.size()) {
        matches.push_back(&node);
        return;
    }
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        for (Transform* child : object.transform().Children()) {
            GameObject& c = child->gameObject();
            if (!c.IsAlive())
                continue;
            // Levels may be skipped: "Panel/Ok" matches Panel > Row > Ok. The walk continues below
            // a match too, since a deeper object can carry the same name.
            if (c.Name() == names[next])
                MatchRest(c, names, next + 1, matches);
            walk(c);
        }
    };
    walk(node);
}

std::vector<GameObject*> Matches(const std::string& path) {
    std::vector<GameObject*> matches;
    std::vector<std::string> names = SplitPath(path);
    if (names.empty())
        return matches;
    // The first name may match at any depth, not just at a root. With a > a > b, the path "a/b"
    // collects b twice, once from each a; Find is unaffected because it returns a single match.
    ForEachObject([&](GameObject& object) {
        if (object.Name() == names[0])
            MatchRest(object, names, 1, matches);
    });
    return matches;
}

void LogRefusal(const std::string& action, const std::string& path, const std::string& reason) {
    EngineLog::Error("UI: cannot " + action + " '" + path + "': " + reason);
}

// The widget T at the path when a player could act on it; logs why not otherwise.
template <typename T>
T* ActionableWidget(const std::string& action, const std::string& path, const std::string& missingWidget) {
    // Checks run from the object to the widget, so the log names the first obstacle. Find prefers
    // active matches, so "inactive" means that no match was active.
    GameObject* object = UiDriver::Find(path);
    if (!object) {
        LogRefusal(action, path, "missing");
        return nullptr;
    }
    if (!object->ActiveInHierarchy()) {
        LogRefusal(action, path, "inactive");
        return nullptr;
    }
    T* widget = object->GetComponent<T>();
    if (!widget) {
        LogRefusal(action, path, missingWidget);
        return nullptr;
    }
    if (!widget->IsInteractable()) {
        LogRefusal(action, path, "not interactable");
        return nullptr;
    }
    return widget;
}

std::string NamePath(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

}  // namespace

GameObject* UiDriver::Find(const std::string& path) {
    std::vector<GameObject*> matches = Matches(path);
    // An active match wins over an earlier inactive one, which matters when several screens use
    // the same names. The inactive fallback lets callers tell a hidden object from a missing one.
    for (GameObject* match : matches)
        if (match->ActiveInHierarchy())
            return match;
    return matches.empty() ? nullptr : matches.front();
}

bool UiDriver::IsVisible(const std::string& path) {
    GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

bool UiDriver::Click(const std::string& path) {
    Button* button = ActionableWidget<Button>("click", path, "no button");
    // True needs both an actionable button and a Press that reports success.
    return button && button->Press();
}

std::string UiDriver::GetText(const std::string& path) {
    GameObject* object = Find(path);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    // A missing object, a missing label and an empty label all give an empty string.
    return text ? text->text : std::string();
}

bool UiDriver::SetInput(const std::string& path, const std::string& text) {
    InputField* field = ActionableWidget<InputField>("set input", path, "no input field");
    if (!field)
        return false;
    field->Submit(text);
    return true;
}

bool UiDriver::SetToggle(const std::string& path, bool on) {
    Toggle* toggle = ActionableWidget<Toggle>("set toggle", path, "no toggle");
    if (!toggle)
        return false;
    // True means the toggle could be operated; if it already had this state, no listener is
    // called.
    toggle->SetIsOn(on);
    return true;
}

bool UiDriver::SetSlider(const std::string& path, float value) {
    Slider* slider = ActionableWidget<Slider>("set slider", path, "no slider");
    if (!slider)
        return false;
    // The slider may store a different value, for example 1 when given 5 in the range 0 to 1, and
    // the result is still true.
    slider->SetValue(value);
    return true;
}

std::vector<std::string> UiDriver::VisibleButtons() {
    std::vector<std::string> paths;
    ForEachObject([&](GameObject& object) {
        for (Button* button : object.GetComponents<Button>())
            if (button->IsInteractable()) {
                paths.push_back(NamePath(object));
                // One interactable button is enough, so an object with several is listed once.
                break;
            }
    });
    return paths;
}

}  // namespace platform
