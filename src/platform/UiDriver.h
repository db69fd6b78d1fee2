#pragma once
// Finds widgets by name path across the loaded scenes and acts on them as a player would.
// A path is a sequence of object names "Screen/child/grandchild": the first name is searched
// anywhere in the loaded scenes (scene order, each scene depth first, the DontDestroyOnLoad scene
// last), the rest as descendants in order, each depth first. When several objects fit the path,
// the first one active in the hierarchy wins, else the first one.
#include <string>
#include <vector>

namespace platform {

class GameObject;

class UiDriver {
public:
    // The object at the path, or none. Inactive objects are found too.
    static GameObject* Find(const std::string& path);
    static bool IsVisible(const std::string& path);  // found and active in the hierarchy
    // Presses the button at the path; false, with the logged error
    // "UI: cannot click '<path>': <reason>", when it is missing, inactive, has no button or is not
    // interactable.
    static bool Click(const std::string& path);
    // The text of the Text component at the path; empty when missing.
    static std::string GetText(const std::string& path);
    // Types the text into the input field (onValueChanged, then onEndEdit); false (logged) like Click.
    static bool SetInput(const std::string& path, const std::string& text);
    static bool SetToggle(const std::string& path, bool on);
    static bool SetSlider(const std::string& path, float value);
    // The root-first name path of every button a player can press now, for logs and autoplay.
    static std::vector<std::string> VisibleButtons();
};

}  // namespace platform
