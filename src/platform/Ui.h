#pragma once
// The UI widget model. Widgets are components on GameObjects that carry a RectTransform; a screen
// is a tree of such objects under a Canvas. Nothing here draws: the window layer reads the model.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace platform {

class Sprite;

// Rectangle placement of a UI node inside its parent.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // The node's own rectangle in its local space (origin at the pivot).
    Rect LocalRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::vector<Vector3> WorldCorners() const;
};

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
};

class Image : public Graphic {
public:
    std::string spriteName;   // what the window draws; empty draws a plain rectangle
    Sprite* sprite = nullptr; // the sprite asset when one was assigned
    float fillAmount = 1;
    void SetSprite(Sprite* s);
};

class Selectable : public Component {
public:
    bool interactable = true;
};

class Button : public Selectable {
public:
    Event<> onClick;
    // Runs onClick when the button can be pressed; false when it is inactive or not interactable.
    bool Press();
};

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);                      // notifies when changed
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

private:
    bool isOn_ = false;
};

class Slider : public Selectable {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    float Value() const { return value_; }
    void SetValue(float v);                     // clamped, notifies when changed
    void SetValueWithoutNotify(float v);

private:
    float value_ = 0;
};

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);      // notifies onValueChanged when changed

private:
    std::string text_;
};

// A recycling list: only the visible rows exist as objects; rows are filled by a callback.
class ScrollList : public Component {
public:
    using RowFactory = std::function<GameObject*(Transform& content)>;
    using RowBinder = std::function<void(GameObject& row, int index)>;

    // itemHeight in UI units; visibleCount rows are kept and rebound while scrolling.
    void Setup(RowFactory factory, RowBinder binder, float itemHeight, int visibleCount);
    void SetCount(int count);       // rebinds the visible rows
    int Count() const { return count_; }
    void ScrollTo(int index);
    int FirstVisible() const { return first_; }
    void Refresh();
    // The row object bound to index, or none when it is not visible.
    GameObject* RowFor(int index) const;

private:
    RowFactory factory_;
    RowBinder binder_;
    float itemHeight_ = 100;
    int visible_ = 0;
    int count_ = 0;
    int first_ = 0;
    std::vector<GameObject*> rows_;
};

// Finds widgets by name path across the loaded scenes and acts on them as a player would.
// A path is a sequence of object names "Screen/child/grandchild"; the first name is searched
// anywhere in the hierarchy (depth first), the rest as descendants of it in order.
class UiDriver {
public:
    // The object at the path, or none. Inactive objects are found too.
    static GameObject* Find(const std::string& path);
    static bool IsVisible(const std::string& path);  // found and active in the hierarchy
    // Presses the button at the path; false (with a logged error) when it is missing, hidden,
    // inactive or not interactable.
    static bool Click(const std::string& path);
    // The text of the Text component at the path; empty when missing.
    static std::string GetText(const std::string& path);
    static bool SetInput(const std::string& path, const std::string& text);
    static bool SetToggle(const std::string& path, bool on);
    static bool SetSlider(const std::string& path, float value);
    // Every path of an active button, for logs and autoplay.
    static std::vector<std::string> VisibleButtons();
};

}  // namespace platform
