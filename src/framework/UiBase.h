#pragma once
// A second, older screen base kept beside UIBase (which every screen uses), with rectangle and
// segment helpers for screen-space checks.
#include <any>

#include "framework/BehaviourEx.h"
#include "platform/Math.h"

namespace platform {
class RectTransform;
}  // namespace platform

namespace tqv {

class UiBase : public BehaviourEx {
public:
    // Set in the editor.
    bool _hideHudOnOpen = false;
    bool _overPopup = false;
    bool _useBlur = false;

    // OnClose, then hides the object.
    virtual void Close();
    virtual void OnOpen(const std::any& parameter) = 0;
    virtual void OnClose() = 0;

    // Whether the object is active in the hierarchy.
    bool IsOpend() const;
    // Removes every listener of the button's click.
    static void RemoveClickEvent(platform::Button& button);
    // The rectangle at the transform's first world corner with its own rectangle's size.
    static platform::Rect GetWorldRect(const platform::RectTransform& rect);
    static bool CheckForOverlap(const platform::RectTransform& a, const platform::RectTransform& b);
    // Overlap of the rectangles at each transform's local position with its rectangle's size.
    static bool CheckOverlaps(const platform::RectTransform& a, const platform::RectTransform& b);
    // Intersection of the segments a1-a2 and b1-b2 in the x-y plane (z taken along a1-a2);
    // intersection is zero whenever the result is false.
    static bool Intersects(platform::Vector3 a1, platform::Vector3 a2, platform::Vector3 b1,
                           platform::Vector3 b2, platform::Vector3& intersection);
};

}  // namespace tqv
