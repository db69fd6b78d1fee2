#pragma once
// A component that hears the pointer over the UI (UiPointer calls it while it is enabled): enter
// and exit as the pointer comes onto and leaves its object or one of its children, click when a
// press and its release land on its object.
namespace platform {

class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerClick() {}
};

}  // namespace platform
