#pragma once
// Frame-rate overlay: a green label along the bottom edge with the application's version, the
// smoothed frame time and the frames per second. It lives for the whole application and releases
// the asset groups when the application quits. The text is built again only when a shown figure
// or the text table changes, so a steady frame allocates nothing.
#include <array>
#include <string>

#include "platform/Component.h"

namespace platform {
class Text;
}

namespace tqv {

class FPSCheck : public platform::Component {
public:
    static constexpr const char* kTextKey = "TQVMainScene_FPSCheck";

    int fontSize = 0;  // 0 means 50; the label's size is 2 x screen height / fontSize

    float SmoothedDeltaTime() const { return deltaTime_; }
    // The overlay's text for the current smoothed frame time.
    std::string LabelText() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CreateLabel();

    using Figure = std::array<char, 16>;

    float deltaTime_ = 0;
    platform::Text* label_ = nullptr;
    Figure shownMs_{};
    Figure shownFps_{};
    int shownRevision_ = -1;  // of the text table the label was built from
    int quittingListenerId_ = 0;
};

}  // namespace tqv
