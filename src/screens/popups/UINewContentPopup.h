#pragma once
// Announces the contents newly unlocked for the account, oldest first: the content's icon and
// name; a tap flies the icon to the content's button, then the next content follows, until none is
// left and the popup closes.
#include <string>
#include <vector>

#include "account/links/INewContentPopup.h"
#include "data/ContentType.h"
#include "framework/UIBase.h"
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "screens/popups/ContentTarget.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace tqv {

class UINewContentPopup : public UIBase, public INewContentPopup {
public:
    // Set in the template.
    platform::Image* Image = nullptr;
    platform::Text* textTitle = nullptr;
    std::vector<ContentTarget> targets;
    float time = 1.0f;
    platform::AnimationCurve moveCurve;

    void OnCreated() override;
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;
    void Close() override;
    void Update() override;

    // INewContentPopup
    platform::Event<>& OnCloseCallback() override { return onCloseCallback; }

    void Refresh();
    void OnClick();
    void CheckNext();
    void LogEvent(ContentType contentType);

private:
    platform::Vector3 TargetOf(ContentType contentType) const;

    float curTime = 0;
    platform::Vector3 defaultImagePos{};
    platform::Vector3 targetPos{};
    bool isMove = false;
    bool isOpen = false;
    platform::Event<> onCloseCallback;
};

}  // namespace tqv
