#pragma once
// The account's new level with the rewards claimed for it. Closing it raises its close event and
// flies the rewards to their counters.
#include <optional>
#include <vector>

#include "account/links/ISinglePlayLevelUpPopup.h"
#include "framework/UIBase.h"
#include "platform/Object.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UISinglePlayLevelUpPopup : public UIBase, public ISinglePlayLevelUpPopup {
public:
    // Set in the template.
    platform::Text* textLevel = nullptr;
    platform::Transform* slotContainer = nullptr;

    // ISinglePlayLevelUpPopup
    void Build(const std::optional<std::vector<RewardDataRecord>>& rewards) override;
    platform::Event<>& OnCloseCallback() override { return onCloseCallback; }

    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnOpen() override;
    void OnClose() override;

private:
    std::vector<platform::Handle<platform::GameObject>> slots;
    std::vector<RewardDataRecord> rewards;
    platform::Event<> onCloseCallback;
};

}  // namespace tqv
