#pragma once
// The chapter carousel; the lobby's chapter button opens it, and choosing a chapter refreshes the
// lobby's chapter display.
namespace tqv {

class IChapterSelectPopup {
public:
    virtual ~IChapterSelectPopup() = default;
    // The name, description and select button (or unlock hint) of the chapter at the centre.
    virtual void ShowChapterInfo() = 0;
};

}  // namespace tqv
