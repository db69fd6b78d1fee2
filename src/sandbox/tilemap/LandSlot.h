#pragma once
// A plot's entry in a list of plots; tapping it makes the plot and its game mode the chosen ones.
#include <functional>
#include <memory>
#include <optional>

#include "data/LandTileData.h"
#include "framework/GameModeSettingSO.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class LandSlot : public platform::Component {
public:
    platform::Text* textUserName = nullptr;
    platform::Text* textDesc = nullptr;
    platform::Text* textCoordinate = nullptr;
    platform::Image* imageTile = nullptr;
    platform::GameObject* selected = nullptr;
    std::optional<LandTileData> landTileData;
    platform::Handle<GameModeSettingSO> gameModeSetting;
    std::function<void()> clickCallback;

    void Build(const LandTileData& data, GameModeSettingSO* setting, std::function<void()> callback);
    void OnClickSlot();
    void SelectSlot(bool isSelect);
    void Show(bool isShow);

private:
    std::shared_ptr<platform::Sprite> tileSprite_;  // the image holds it by pointer
};

}  // namespace tqv
