#pragma once
// The chapter select popup. The lobby opens it; nothing else is asked of it.
namespace tqv {

class IChapterSelectPopup {
public:
    virtual ~IChapterSelectPopup() = default;
};

}  // namespace tqv
